#!/usr/bin/env bash
# The real program ended from outside under a virtual X server: SIGTERM (shutdown)
# and SIGHUP (log-out) at the title, SIGTERM in play and at the main menu with a
# game in progress, and the window closed in play. Each takes the saving path of a
# quit: the program ends with status 0 and bk.cfg holds the slots of that moment,
# which the next start finds.
#   desktop_signals.sh BRISKEL X11_POKE
set -euo pipefail

source "$(dirname "$0")/desktop_lib.sh" "$@"

# What every way out must have done: said it saves, written the file whole, left
# no temporary file.
check_saved() {
  grep -q "Saving Configuration ..." out.txt || fail "nothing saved after $1"
  [ "$(stat -c %s bk.cfg)" -eq 22175 ] || fail "bk.cfg is $(stat -c %s bk.cfg) bytes after $1"
  [ ! -e bk.cfg.tmp ] || fail "a temporary file was left behind after $1"
}

# The title, then the main menu scrolled in.
to_main_menu() { sleep 2; k space 4; }
# From play to the main menu ("Main Menu" of the game menu), there "Save game" into
# slot n; the highlight stays on "Save game".
save_into() {
  k Escape 0.8; k Return 4
  k Down; k Down; k Down; k Return 1
  for _ in $(seq 2 "$1"); do k Down; done
  k Return 1
}
# From the main menu, after a save, back into the game ("Resume current game").
resume() { k Up; k Return 4; }
# From the main menu, "Restore game" of slot n into play, past the greeting.
restore() {
  k Down; k Down; k Return 1
  for _ in $(seq 2 "$1"); do k Down; done
  k Return 4; k space 1
}

# At the title, with no file: the built-in tables are written.
start_in .
sleep 1
end_with TERM
grep -q "Configuration file not found..." out.txt || fail "the first run found a file"
check_saved TERM

# At the title, a file of our own making: the slow pointer, the speaker, no music,
# and noise in the slots (listed blank, kept as read) comes back byte for byte.
printf '\x40\x00\x01\x00\x00' >bk.cfg
head -c 22170 /dev/urandom >>bk.cfg
cp bk.cfg before.cfg
start_in .
sleep 1
end_with HUP
grep -q "Reading configuration file ..." out.txt || fail "the second run read no file"
check_saved HUP
cmp -s before.cfg bk.cfg || fail "the file read was not written back byte for byte"
rm bk.cfg

# In play: a new game, one move, saved into slot 1, resumed and moved on; the
# move after the save is the game's, not the file's.
start_in .
to_main_menu
k Down; k Return 1.5                # "Start a new game"
for c in Shift_L+a l i c e; do k "$c" 0.2; done
k Return 4; k space 1               # the level laid out, the greeting
k Left 0.8
save_into 1
resume
k Right 0.8
end_with TERM
check_saved "SIGTERM in play"
[ "$(slot_name 1)" = Alice ] || fail "slot 1 holds '$(slot_name 1)' after SIGTERM in play"
[ "$(slot_moves 1)" -eq 1 ] || fail "slot 1 holds $(slot_moves 1) moves after SIGTERM in play"

# At the main menu: slot 1 restored, one more move, saved into slot 2, and the
# signal while the main menu waits.
start_in .
grep -q "Reading configuration file ..." out.txt || fail "the start after SIGTERM in play read no file"
to_main_menu
restore 1
k Right 0.8
save_into 2
end_with TERM
check_saved "SIGTERM at the main menu"
[ "$(slot_moves 2)" -eq 2 ] || fail "slot 2 holds $(slot_moves 2) moves after SIGTERM at the main menu"
[ "$(slot_moves 1)" -eq 1 ] || fail "slot 1 changed"

# In play again: slot 2 restored, moved on, saved into slot 3, resumed, and the
# window closed.
start_in .
to_main_menu
restore 2
k Left 0.8
save_into 3
resume
end_with close
check_saved "the window closed in play"
[ "$(slot_moves 3)" -eq 3 ] || fail "slot 3 holds $(slot_moves 3) moves after the window was closed"
[ "$(slot_name 3)" = Alice ] || fail "slot 3 holds '$(slot_name 3)'"

# The next start finds all three slots and writes them back as they were.
cp bk.cfg before.cfg
start_in .
grep -q "Reading configuration file ..." out.txt || fail "the last start read no file"
to_main_menu
end_with HUP
cmp -s before.cfg bk.cfg || fail "the slots did not come back byte for byte"
echo "desktop signals: SIGTERM and SIGHUP at the title, SIGTERM in play and at the main menu," \
     "the window closed in play: status 0, slots of 1, 2 and 3 moves kept and found again"
