#!/usr/bin/env bash
# Plays the opening of a game in the real window under Xvfb and takes screenshots of
# the 3x window: the title, the main menu, the name entry, the greeting, the first
# moves of level 1, the game menu, the slot menu and the exit screen.
#   tools/desktop_tour.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
if [ "${1:-}" != --inside ]; then
  exec xvfb-run -a -s "-screen 0 960x720x24 -nolisten tcp" bash "$0" --inside "$@"
fi
build=$(realpath "${2:-build/release}")
out=$(realpath "${3:-docs/screens}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
poke="$build/tools/x11_poke"
shot() { import -window root "$out/$1.png"; }

SDL_AUDIODRIVER=dummy "$build/briskel" >/dev/null 2>&1 &
pid=$!
k() { "$poke" key BRISKEL "$1"; sleep "${2:-0.3}"; }
"$poke" wait BRISKEL 10
sleep 3.7; shot title
k space 4; shot main_menu
k Down; k Return 1.5
for c in Shift_L+a l i c e; do k "$c" 0.2; done
sleep 0.5; shot name_entry
k Return 4; shot greeting
k space 1
for key in ${BRISKEL_TOUR_MOVES:-Up Up Right Right Right Down Down Down Left}; do k "$key" 0.4; done
sleep 0.6; shot first_moves
k Escape 0.6; shot game_menu
k Return 4
k Down; k Down; k Down; k Return 1; k Down; shot slot_menu
k Return 1
k Escape 1; k y 8; shot exit_screen
"$poke" close BRISKEL
wait "$pid"
