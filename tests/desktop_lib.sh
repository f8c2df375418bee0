# What the tests of the real program under a virtual X server share; sourced by
# each of them with their own arguments:  source desktop_lib.sh "$@"
# It starts the script again inside xvfb-run, then leaves it in an empty working
# directory with `briskel` and `poke` set, `pid` for the program it starts, and
# fail() that prints what the program said.

if [ "${1:-}" != --inside ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/setup.sh installs it)"; exit 1; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" --inside "$@"
fi
briskel=$(realpath "$2")
poke=$(realpath "$3")
work=$(mktemp -d)
trap 'kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
pid=

fail() { echo "FAIL: $*"; echo "--- stdout"; cat out.txt 2>/dev/null || true; echo "--- stderr"; cat err.txt 2>/dev/null || true; exit 1; }

# Frames the traced program has presented so far (BRISKEL_PLATFORM_TRACE=1, its
# standard error in err.txt), and a wait of up to 10 s until there are at least N.
frames_shown() { grep -c '^briskel-platform: frame' err.txt || true; }
wait_for_frames() { for _ in $(seq 100); do [ "$(frames_shown)" -ge "$1" ] && break; sleep 0.1; done; }

# Starts the traced program with DIR as its current directory (its output still
# in out.txt and err.txt here), through the command words that follow (a wrapper
# such as setpriv, or none), and waits until its window shows frames.
start_in() {
  local dir=$1; shift
  (cd "$dir" && exec env BRISKEL_PLATFORM_TRACE=1 SDL_AUDIODRIVER=dummy "$@" "$briskel") \
    >"$work/out.txt" 2>"$work/err.txt" &
  pid=$!
  "$poke" wait BRISKEL 10 || fail "no window appeared"
  wait_for_frames 10
}

# Ends the program from outside, with a signal (TERM, HUP) or by closing its window
# (close), and waits up to 10 s for it to end with status 0.
end_with() {
  if [ "$1" = close ]; then "$poke" close BRISKEL; else kill -s "$1" "$pid"; fi
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "still running 10 s after $1"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "exit status $status after $1"
}

# A key (or keys: Shift_L+a) to the program's window, then a pause of $2 seconds.
k() { "$poke" key BRISKEL "$1"; sleep "${2:-0.3}"; }

# The player name and the moves of saved slot n (1 to 10) in bk.cfg.
slot_name() { dd if=bk.cfg bs=1 skip=$((5 + 1094 * ($1 - 1))) count=10 2>/dev/null | tr -d '\0'; }
slot_moves() { od -An -tu4 -j $((5 + 1094 * ($1 - 1) + 14)) -N4 bk.cfg | tr -d ' '; }

# The traced program names the screen it waits in when that changes. `then_in NAME
# COMMAND...` runs the command, then waits up to 30 s until the game waits in NAME
# once more; `wait_in NAME` waits until it has waited there at all.
waits() { grep -c "^briskel-platform: waiting in $1 " err.txt || true; }
then_in() {
  local name=$1 before; shift
  before=$(waits "$name")
  "$@"
  for _ in $(seq 300); do [ "$(waits "$name")" -gt "$before" ] && return; sleep 0.1; done
  fail "the game never waited in $name after: $*"
}
wait_in() {
  for _ in $(seq 300); do [ "$(waits "$1")" -ge 1 ] && return; sleep 0.1; done
  fail "the game never waited in $1"
}
key() { "$poke" key BRISKEL "$1"; }
