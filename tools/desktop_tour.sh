#!/usr/bin/env bash
# Plays the opening of a game in the real window under Xvfb and takes screenshots of
# the 3x window: the title, the greeting, the first moves of level 1, the game menu
# and the exit screen.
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
"$poke" wait BRISKEL 10
sleep 3.7; shot title
"$poke" key BRISKEL space; sleep 4; shot greeting
"$poke" key BRISKEL space; sleep 1
for k in ${BRISKEL_TOUR_MOVES:-Up Up Right Right Right Down Down Down Left}; do
  "$poke" key BRISKEL "$k"; sleep 0.4
done
sleep 0.6; shot first_moves
"$poke" key BRISKEL Escape; sleep 0.6; shot game_menu
"$poke" key BRISKEL Return; sleep 5.5; shot exit_screen
"$poke" close BRISKEL
wait "$pid"
