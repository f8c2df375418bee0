#!/usr/bin/env bash
# Demos in the real program under a virtual X server. A run is recorded in
# fullscreen while two busy processes load both cores, from a file of saved games,
# with the keyboard, the mouse (taken by a click, then moved and clicked) and a
# game controller (a virtual one, steered through BRISKEL_TEST_CONTROLLER): a new
# game with arrow moves, the game menu, a restored level lost in a disposal unit,
# the statistics, and a restored level whose first move is into a teleporter; then
# the window is closed. The headless replay of the recording, and its playback in
# the window under the same load, must both end in exactly the recorded end dump
# (the playback, recorded in turn, must also hand over the same input at the same
# ticks). Then stops by the player, a playback that ends otherwise, and the
# recording's own errors: a file that exists, and a disk that fills.
#   desktop_demos.sh BRISKEL X11_POKE BRISKEL_REPLAY BRISKEL_MONKEY
set -euo pipefail

if [ "${1:-}" = --inside ]; then replay=$(realpath "$4"); monkey=$(realpath "$5"); fi
keep=${BRISKEL_KEEP_TEST:+$(realpath -m "$BRISKEL_KEEP_TEST")}
source "$(dirname "$0")/desktop_lib.sh" "$@"
busy=()
stop_busy() { for b in "${busy[@]}"; do kill "$b" 2>/dev/null || true; done; busy=(); }
start_busy() { for _ in 1 2; do (while :; do :; done) & busy+=($!); done; }
trap 'stop_busy; kill -9 "$pid" 2>/dev/null || true; [ -n "$keep" ] && cp -r "$work" "$keep"; rm -rf "$work"' EXIT

wait_end() {
  for _ in $(seq "$1"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "still running"
  wait "$pid" || fail "exit status $?"
  pid=
}
events() { grep -v '^#' "$1" | grep -v '^sound\|^config\|^start'; }
ending() { grep '^#= ' "$1" | cut -c4-; }

# The controller steers like a game-port stick: held 3 to 6 ticks is one step in
# the main menu, 3 to 10 in play; 0.25 s is 5.
pad() { echo "$1 1" >>"$work/pad.txt"; sleep 0.25; echo "$1 0" >>"$work/pad.txt"; }
# A button pressed and let go at once, quicker than a tick: the game still gets it.
tap() { printf '%s 1\n%s 0\n' "$1" "$1" >>"$work/pad.txt"; }
click() { "$poke" click BRISKEL "$1"; }
step() { "$@"; sleep 0.7; }        # a move in play: the screen stays the same

"$monkey" --starting-file . && [ -s bk.cfg ] || fail "no starting file"   # slot 2: level 3, slot 5: level 6
cp bk.cfg start.cfg
: >pad.txt
start_busy
BRISKEL_TEST_CONTROLLER="$work/pad.txt" BRISKEL_PLATFORM_TRACE=1 SDL_AUDIODRIVER=dummy \
  "$briskel" --fullscreen --record "$work/run.demo" >out.txt 2>err.txt &
pid=$!
"$poke" wait BRISKEL 10 || fail "no window appeared"
wait_in title
then_in mainMenu key space
click 1; sleep 0.5                  # takes the mouse; that click is not a button press
grep -q "mouse captured" err.txt || fail "the click did not take the mouse"
step pad dpdown                     # "Start a new game"
then_in nameEntry click 1
for c in Shift_L+a l i c e; do key "$c"; sleep 0.2; done
then_in greeting key Return
then_in play key space              # level 1
step key Right; step key Right; step pad dpright
then_in gameMenu click 3            # the right button is Esc
then_in play key Escape             # back to the game
then_in gameMenu key Escape
then_in mainMenu key Return         # "Main Menu"
for _ in 1 2 3 4; do step key Down; done
then_in confirmDropGame key Return  # "Restore game": the moved game is not saved
then_in restoreSlots key n
step key Down
then_in play key Return             # slot 2: level 3
# Into the disposal unit at the top: up, left, up five times, left twice, up.
step "$poke" move BRISKEL 0 -200; step pad dpleft
for _ in 1 2 3 4 5; do step key Up; done
step key Left; step pad dpleft
then_in levelLost key Up
then_in play tap a
then_in gameMenu key Escape
step key Down; step key Down
then_in statistics key Return
then_in play key space
then_in gameMenu key Escape
then_in mainMenu key Return
for _ in 1 2 3 4; do step key Down; done
then_in confirmDropGame key Return
then_in restoreSlots key n
for _ in 1 2 3 4; do step key Down; done
then_in play click 1                # slot 5: level 6
step key Right                      # into the teleporter beside the start
sleep 2
"$poke" close BRISKEL
wait_end 100
stop_busy

grep -q "^config 22175 " run.demo || fail "the header does not name the bk.cfg the run started from"
events run.demo >run.events
for input in ' ext ' ' mouse ' ' buttons ' ' joystick '; do
  grep -q "$input" run.events || fail "no$input in the recording"
done
tail -1 run.events | grep -q ' close$' || fail "the recording does not end with the close"
ending run.demo | grep -q '^level: 6 score: 0 moves: 1 ' || fail "the run did not end one move into level 6"
# Level 6's fourteen teleporters: the one beside the start, 8,16, and the hall's.
ending run.demo | grep -Eq '\(in play (7,(3|5|7|9|11|13|15)|9,(2|4|6|8|10|12))\)' ||
  fail "the ball did not land on another teleporter"

# The lost level: the recording up to the key that dismissed its message (the
# controller's A), replayed headless and closed there, is level 3 started again.
lost=$(grep -n " joystick [0-9]* [0-9]* 1$" run.demo | head -1 | cut -d: -f1)
[ -n "$lost" ] || fail "no controller button press in the recording"
head -n "$lost" run.demo | grep -v '^#=' >lost.demo
echo "$(( $(tail -1 lost.demo | cut -d' ' -f1) + 40 )) close" >>lost.demo
mkdir lost && cp start.cfg lost/bk.cfg
"$replay" --dir lost lost.demo >lost.txt 2>&1 || { cat lost.txt; fail "the cut recording did not replay"; }
grep -q '^level: 3 score: 0 moves: 0 ' lost.txt || { cat lost.txt; fail "level 3 was not started again"; }

mkdir headless && cp start.cfg headless/bk.cfg
"$replay" --dir headless run.demo >replay.txt 2>replay_err.txt ||
  { cat replay_err.txt; fail "briskel-replay did not end as recorded"; }
diff <(ending run.demo) replay.txt || fail "the headless replay's dump differs"

# Played back in the window from the same file, under the same load; the player's
# keys go nowhere, and nothing is saved.
cp start.cfg bk.cfg
start_busy
SDL_AUDIODRIVER=dummy "$briskel" --fullscreen --playback run.demo --record again.demo >out.txt 2>err.txt &
pid=$!
"$poke" wait BRISKEL 10 || fail "no window for the playback"
sleep 5; key Down; key x
wait_end 1200
stop_busy
grep -q "the playback ended as recorded" err.txt || fail "the playback did not end as recorded"
grep -q "recorded from another" err.txt && fail "warned of another bk.cfg"
cmp -s bk.cfg start.cfg || fail "the playback changed bk.cfg"
diff <(events run.demo) <(events again.demo) || fail "the playback handed the game other input"
diff <(ending run.demo) <(ending again.demo) || fail "the playback's dump differs"

# A playback the player stops, with Esc twice or from outside, says so and is not
# compared with the recorded end; recorded, the stop is a close that replays alike.
for stop in Escape TERM; do
  SDL_AUDIODRIVER=dummy "$briskel" --playback run.demo --record "stop-$stop.demo" >out.txt 2>err.txt &
  pid=$!
  "$poke" wait BRISKEL 10 || fail "no window for the playback"
  sleep 2
  if [ $stop = Escape ]; then key Escape; sleep 0.3; key Escape; else kill -TERM "$pid"; fi
  wait_end 100
  grep -q "playback stopped ($([ $stop = Escape ] && echo "Esc pressed twice" || echo "asked to stop")) at tick" err.txt ||
    fail "no word of the stop by $stop"
  grep -q "ended as recorded" err.txt && fail "a playback stopped by $stop was compared with the recorded end"
  mkdir "stop-$stop" && cp start.cfg "stop-$stop/bk.cfg"
  "$replay" --dir "stop-$stop" "stop-$stop.demo" >replay.txt 2>replay_err.txt ||
    { cat replay_err.txt; fail "the recording of a playback stopped by $stop does not replay to its end"; }
done
cmp -s bk.cfg start.cfg || fail "a stopped playback changed bk.cfg"

# A playback that ends otherwise than its demo says ends with status 3.
printf 'config none\n60 close\n#= exit: 0\n#= tick: 1\n' >short.demo
status=0
SDL_AUDIODRIVER=dummy "$briskel" --playback short.demo >out.txt 2>err.txt || status=$?
[ "$status" -eq 3 ] || fail "a playback that did not end as recorded gave status $status"
grep -q "did not end as recorded: line 2" err.txt || fail "no word of where the ends part"

# A recording never replaces a file, not even the demo being played back.
cp run.demo keep.demo
status=0
SDL_AUDIODRIVER=dummy "$briskel" --playback run.demo --record ./run.demo >out.txt 2>err.txt || status=$?
[ "$status" -eq 1 ] || fail "recording over an existing file gave status $status"
grep -q "already exists" err.txt || fail "no message for an existing file"
cmp -s run.demo keep.demo || fail "the existing demo was changed"

# A disk that fills (a file-size limit) ends the recording with a message, not the game.
rm -f bk.cfg
(ulimit -f 1; exec env SDL_AUDIODRIVER=dummy "$briskel" --record full.demo) >out.txt 2>err.txt &
pid=$!
"$poke" wait BRISKEL 10 || fail "no window for the full disk"
sleep 3; "$poke" close BRISKEL
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 1 ] || fail "an incomplete demo gave status $status"
grep -q "the demo .*full.demo cannot be written" err.txt || fail "no message when the demo could not be written"
grep -q "the demo .*full.demo is incomplete" err.txt || fail "no message at the end for the incomplete demo"
[ "$(tail -c 1 full.demo | od -An -c | tr -d ' ')" = '\n' ] || fail "the incomplete demo ends in a part of a line"
"$replay" full.demo >/dev/null 2>replay_err.txt || [ $? -eq 1 ] ||
  { cat replay_err.txt; fail "the incomplete demo does not read"; }

# Nor is a demo recorded as one of the game's own files.
status=0
mkdir fresh
(cd fresh && SDL_AUDIODRIVER=dummy exec timeout 20 "$briskel" --record bk.cfg) >out.txt 2>err.txt || status=$?
[ "$status" -eq 1 ] && grep -q "the game keeps its bk.cfg there" err.txt && [ ! -e fresh/bk.cfg ] ||
  fail "a demo was recorded as bk.cfg"
# A run with no display to show it on is a demo of that, which replays alike.
(unset DISPLAY WAYLAND_DISPLAY; SDL_AUDIODRIVER=dummy exec "$briskel" --data-dir none --record none.demo) \
  >out.txt 2>err.txt || fail "the run with no display failed"
grep -q '^display no$' none.demo || fail "the demo does not say there was no display"
"$replay" none.demo >replay.txt 2>replay_err.txt || { cat replay_err.txt; fail "the run with no display replays otherwise"; }
echo "desktop demos: keys, mouse and controller recorded under load, replayed headless and played back in the window, all alike"
