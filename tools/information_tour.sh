#!/usr/bin/env bash
# Leafs through the eleven information pages in the real window under Xvfb and
# makes a contact sheet of them (the switchers page with three columns turned),
# so that the pages can be reviewed by looking.
#   tools/information_tour.sh [BUILD_DIR] [OUT_FILE]
set -euo pipefail
if [ "${1:-}" != --inside ]; then
  exec xvfb-run -a -s "-screen 0 960x720x24 -nolisten tcp" bash "$0" --inside "$@"
fi
build=$(realpath "${2:-build/release}")
out=$(realpath "${3:-docs/screens/information_pages.png}")
mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
poke="$build/tools/x11_poke"
k() { "$poke" key BRISKEL "$1"; sleep "${2:-0.3}"; }

SDL_AUDIODRIVER=dummy "$build/briskel" >/dev/null 2>&1 &
pid=$!
"$poke" wait BRISKEL 10
sleep 3.7
k space 4
# "Information" is the first item: the pages open with page 1 slid in.
k Return 4.5
for page in $(seq 1 11); do
  # The switchers page turns a column a second: three are turned here.
  [ "$page" = 6 ] && sleep 3.3
  import -window root "page$page.png"
  [ "$page" -lt 11 ] && k Right 1.6
done
k Escape 4
"$poke" close BRISKEL
wait "$pid"
montage page{1..11}.png -tile 4x3 -geometry 480x360+4+4 -filter point -background '#202020' "$out"
