#!/usr/bin/env bash
# The installed game under a virtual X server, started with an empty home folder as
# from a desktop menu: it makes its data folder, keeps bk.cfg and briskel.ini there,
# and comes back as it was left: fullscreen after a --fullscreen run, a window of
# the --scale size after a --window --scale run.
#   desktop_installed.sh INSTALLED_BRISKEL X11_POKE
set -euo pipefail

source "$(dirname "$0")/desktop_lib.sh" "$@"

DESTDIR="$work/root" cmake --install "$(dirname "$briskel")/.." --prefix /usr >/dev/null
program="$work/root/usr/games/briskel"
export HOME="$work/home"
unset XDG_DATA_HOME BRISKEL_DATA_DIR
mkdir "$HOME"
data="$HOME/.local/share/briskel"

# Starts the program with the given options from the home folder, waits for the
# window, does what $DURING names (a function, if any), closes the window and waits
# for a normal end. `size` is the window's size as it first showed.
run() {
  (cd "$HOME" && BRISKEL_PLATFORM_TRACE=1 SDL_AUDIODRIVER=dummy exec "$program" "$@") >"$work/out.txt" 2>"$work/err.txt" &
  pid=$!
  "$poke" wait BRISKEL 10 || fail "no window appeared with '$*'"
  wait_for_frames 5
  size=$("$poke" size BRISKEL)
  [ -z "${DURING:-}" ] || "$DURING"
  "$poke" close BRISKEL
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "exit status $status with '$*'"
}
switches() { grep -c 'fullscreen o[nf]' "$work/err.txt" || true; }
# Alt+Enter until fullscreen has been switched $1 times in this run. The first key
# can come before the window has the keyboard: try again.
switch_fullscreen() {
  for _ in 1 2 3 4 5; do
    "$poke" key BRISKEL Alt_L+Return
    for _ in $(seq 20); do [ "$(switches)" -ge "$1" ] && return; sleep 0.1; done
  done
  fail "fullscreen was not switched $1 times"
}
fullscreen_on() { switch_fullscreen 1; }
# The player makes the window bigger, then goes fullscreen and back, then quits.
resize_and_switch() {
  "$poke" resize BRISKEL 900 700
  for _ in $(seq 20); do [ "$("$poke" size BRISKEL)" = "900 700" ] && break; sleep 0.1; done
  sleep 0.3
  switch_fullscreen 1
  switch_fullscreen 2
  sleep 0.3
}
shown() { grep -o 'window shown ([a-z]*)' "$work/err.txt" | head -1; }

run
[ -d "$data" ] || fail "no data folder made"
[ "$(stat -c %a "$data")" = 700 ] || fail "the data folder is not private"
[ "$(stat -c %s "$data/bk.cfg")" -eq 22175 ] || fail "bk.cfg is not 22175 bytes"
[ -s "$data/briskel.ini" ] || fail "no briskel.ini"
[ -z "$(ls -A "$HOME" | grep -v '^.local$')" ] || fail "files left in the home folder: $(ls -A "$HOME")"
[ "$(shown)" = "window shown (windowed)" ] || fail "the first start was not in a window: $(shown)"

# A bk.cfg brought from another machine is read as it is: with a name in its first
# saved game, it is found at the next start and written back byte for byte.
cp "$data/bk.cfg" "$work/brought.cfg"
printf 'Traveller' | dd of="$work/brought.cfg" bs=1 seek=5 conv=notrunc 2>/dev/null
cp "$work/brought.cfg" "$data/bk.cfg"
run
grep -q 'Reading configuration file' "$work/out.txt" || fail "the brought bk.cfg was not read"
cmp -s "$work/brought.cfg" "$data/bk.cfg" || fail "the brought bk.cfg was not kept as it is"

run --fullscreen
[ "$(shown)" = "window shown (fullscreen)" ] || fail "--fullscreen: $(shown)"
grep -qx 'fullscreen = yes' "$data/briskel.ini" || fail "fullscreen not remembered"
run
[ "$(shown)" = "window shown (fullscreen)" ] || fail "the start after --fullscreen: $(shown)"

run --window --scale 2
[ "$size" = "640 480" ] || fail "--scale 2 gave a window of $size"
run
[ "$(shown)" = "window shown (windowed)" ] || fail "the start after --window: $(shown)"
[ "$size" = "640 480" ] || fail "the window came back at $size, not 640 480"

# Fullscreen chosen in play (Alt+Enter) is remembered too, and so is the window's
# size behind it, for the day the player leaves fullscreen.
DURING=fullscreen_on run
grep -qx 'fullscreen = yes' "$data/briskel.ini" || fail "Alt+Enter's fullscreen not remembered"
grep -qx 'window = 640x480' "$data/briskel.ini" || fail "closed in fullscreen: $(cat "$data/briskel.ini")"
run
[ "$(shown)" = "window shown (fullscreen)" ] || fail "the start after Alt+Enter: $(shown)"

# A window resized by the player is remembered at that size, not at the screen's
# size it had for a moment in fullscreen.
DURING=resize_and_switch run --window
grep -qx 'fullscreen = no' "$data/briskel.ini" || fail "fullscreen left on: $(cat "$data/briskel.ini")"
grep -qx 'window = 900x700' "$data/briskel.ini" || fail "the resized window: $(cat "$data/briskel.ini")"

# A window bigger than the screen (1280 x 1024 here) opens at the largest whole
# multiple that fits, saying so.
run --scale 16
[ "$size" = "1280 960" ] || fail "--scale 16 gave a window of $size on a 1280x1024 screen"
grep -q 'does not fit the screen' "$work/err.txt" || fail "no word that --scale 16 does not fit"

# A damaged briskel.ini is read past with a warning; the game still starts.
printf 'fullscreen = maybe\nwindow = 800x600\n\x01\x02\n' >"$data/briskel.ini"
run
grep -q 'briskel.ini line 1: fullscreen is yes or no, ignored' "$work/err.txt" || fail "no warning for line 1"
grep -q 'briskel.ini line 3' "$work/err.txt" || fail "no warning for line 3"
[ "$size" = "800 600" ] || fail "the good line was not used: $size"
echo "installed game: data folder made, window remembered"
