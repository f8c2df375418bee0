#!/usr/bin/env bash
# Saved games in the real program under a virtual X server: a first run starts a
# new game with a typed name, makes a move, saves it into slot 1 and quits; a second
# run in the same directory finds the slot, restores it, moves once more, saves into
# slot 2 and quits. The configuration file tells what each run kept.
#   desktop_saves.sh BRISKEL X11_POKE
set -euo pipefail

source "$(dirname "$0")/desktop_lib.sh" "$@"
# Keys go in when the game waits in the screen they are for, which its trace names.
start() {
  BRISKEL_PLATFORM_TRACE=1 SDL_AUDIODRIVER=dummy "$briskel" >out.txt 2>err.txt &
  pid=$!
  "$poke" wait BRISKEL 10 || fail "no window appeared"
  wait_in title
  then_in mainMenu key space
}
# From the game back to the main menu, "Save game" into slot n, and the quit.
save_and_quit() {
  then_in gameMenu key Escape
  then_in mainMenu key Return                      # "Main Menu"
  for _ in 1 2 3; do k Down; done
  then_in saveSlots key Return                     # "Save game"
  for _ in $(seq 2 "$1"); do k Down; done
  then_in mainMenu key Return
  then_in confirmQuit key Escape                   # the quit question
  then_in exitScreen key y
  key space
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "still running after the exit screen"
  wait "$pid" || fail "exit status $?"
  pid=
}

start
k Down
then_in nameEntry key Return        # "Start a new game"
for c in Shift_L+a l i c e; do k "$c" 0.2; done
then_in greeting key Return         # the main menu leaves, the level is laid out
then_in play key space
k Left 0.8
save_and_quit 1
[ "$(stat -c %s bk.cfg)" -eq 22175 ] || fail "bk.cfg is $(stat -c %s bk.cfg) bytes after the first run"
[ "$(slot_name 1)" = Alice ] || fail "slot 1 holds '$(slot_name 1)' after the first run"
[ "$(slot_moves 1)" -eq 1 ] || fail "slot 1 holds $(slot_moves 1) moves after the first run"
grep -q "Configuration file not found..." out.txt || fail "the first run found a file"

start
grep -q "Reading configuration file ..." out.txt || fail "the second run read no file"
k Down; k Down
then_in restoreSlots key Return     # "Restore game", past the two that need a game
then_in greeting key Return         # slot 1
then_in play key space
k Right 0.8
save_and_quit 2
[ "$(slot_name 2)" = Alice ] || fail "slot 2 holds '$(slot_name 2)'"
[ "$(slot_moves 2)" -eq 2 ] || fail "the restored game went on from $(($(slot_moves 2) - 1)) moves, not 1"
[ "$(slot_moves 1)" -eq 1 ] || fail "slot 1 changed"
echo "desktop saves: slot 1 saved, found, restored and carried on into slot 2"
