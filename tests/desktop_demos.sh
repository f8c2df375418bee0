#!/usr/bin/env bash
# Demos in the real program under a virtual X server. A run is recorded while
# two busy processes load both cores: a new game with a typed name, arrow moves,
# the game menu opened and left, the window closed. The headless replay of the
# recording, and its playback in the window (itself recorded), must both end in
# exactly the recorded end dump and hand the game exactly the recorded input.
#   desktop_demos.sh BRISKEL X11_POKE BRISKEL_REPLAY
set -euo pipefail

if [ "${1:-}" = --inside ]; then replay=$(realpath "$4"); fi
source "$(dirname "$0")/desktop_lib.sh" "$@"
busy=()
stop_busy() { for b in "${busy[@]}"; do kill "$b" 2>/dev/null || true; done; busy=(); }
trap 'stop_busy; kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

wait_end() {
  for _ in $(seq "$1"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "still running"
  wait "$pid" || fail "exit status $?"
  pid=
}
events() { grep -v '^#' "$1" | grep -v '^sound\|^config'; }
ending() { grep '^#= ' "$1" | cut -c4-; }

for _ in 1 2; do (while :; do :; done) & busy+=($!); done
SDL_AUDIODRIVER=dummy "$briskel" --record "$work/run.demo" >out.txt 2>err.txt &
pid=$!
"$poke" wait BRISKEL 10 || fail "no window appeared"
sleep 4
k space 4                           # the title, then the main menu
k Down; k Return 1.5                # "Start a new game"
for c in Shift_L+a l i c e; do k "$c" 0.2; done
k Return 4
k space 1                           # the greeting
k Left 0.6; k Up 0.6; k Right 0.6; k Down 0.6
k Escape 1; k Escape 1              # the game menu, and back to the game
k Right 0.6
"$poke" close BRISKEL
wait_end 100
stop_busy

grep -q '^config none$' run.demo || fail "the header does not name the missing bk.cfg"
[ "$(events run.demo | grep -c ' ext ')" -ge 5 ] || fail "arrows missing from the recording"
events run.demo | tail -1 | grep -q ' close$' || fail "the recording does not end with the close"
ending run.demo | grep -q '^player: "Alice" game in progress: 1' || fail "the end dump lacks the game"

"$replay" run.demo >replay.txt 2>replay_err.txt || { cat replay_err.txt; fail "briskel-replay did not end as recorded"; }
diff <(ending run.demo) replay.txt || fail "the headless replay's dump differs"

# The recorded run left a bk.cfg here; played back in the same folder, as a player
# would, the run starts as it did, from none, and the file is left as it is.
cp bk.cfg left.cfg
SDL_AUDIODRIVER=dummy "$briskel" --playback run.demo --record again.demo >out.txt 2>err.txt &
pid=$!
"$poke" wait BRISKEL 10 || fail "no window for the playback"
k Down 0.5; k x 0.5                 # the player's keys do not reach the game
wait_end 600
grep -q "the playback ended as recorded" err.txt || fail "the playback did not end as recorded"
grep -q "recorded from another" err.txt && fail "warned of another bk.cfg"
cmp -s bk.cfg left.cfg || fail "the playback changed bk.cfg"
diff <(events run.demo) <(events again.demo) || fail "the playback handed the game other input"
diff <(ending run.demo) <(ending again.demo) || fail "the playback's dump differs"
echo "desktop demos: recorded under load, replayed headless and played back in the window, all alike"
