#!/usr/bin/env bash
# The real program in a real (virtual) X server: it refuses politely without a
# display, shows frames with one, saves a screenshot on F12, and ends with status
# 0 and its configuration written when its window is closed.
#   desktop_smoke.sh BRISKEL X11_POKE
set -euo pipefail

source "$(dirname "$0")/desktop_lib.sh" "$@"

# No display to be had: the refusal, and status 0, whether the X driver is asked
# for or SDL is left to fall back on a driver that draws into memory.
for driver in x11 ""; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY ${driver:+SDL_VIDEODRIVER=$driver} timeout 10 "$briskel" >nodisplay.txt 2>/dev/null || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status without a display (driver '${driver:-default}')"
  grep -q "Sorry, BRISKEL requires a VGA card." nodisplay.txt || fail "no refusal without a display (driver '${driver:-default}')"
done

# With a display.
BRISKEL_PLATFORM_TRACE=1 "$briskel" >out.txt 2>err.txt &
pid=$!
"$poke" wait BRISKEL 10 || fail "no window appeared"
wait_for_frames 5
frames=$(frames_shown)
[ "$frames" -ge 5 ] || fail "only $frames frames presented"
# The ticks go on: the colour cycling keeps changing the picture.
wait_for_frames $((frames + 3))
later=$(frames_shown)
[ "$later" -ge $((frames + 3)) ] || fail "frames stopped at $later"
frames=$later
grep -q "VGA video detected" out.txt || fail "start-up lines missing"

"$poke" key BRISKEL F12
for _ in $(seq 50); do [ -s briskel001.png ] && break; sleep 0.1; done
[ -s briskel001.png ] || fail "F12 saved no screenshot"
# A 320 x 240 PNG: the signature, then the IHDR width and height.
header=$(od -An -tx1 -N24 briskel001.png | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "screenshot is not a PNG"
[ "${header:32:16}" = 00000140000000f0 ] || fail "screenshot is not 320 x 240"

"$poke" close BRISKEL
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "still running 5 s after its window was closed"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status after closing the window"
# Closing the window takes the saving path of a quit.
[ "$(stat -c %s bk.cfg 2>/dev/null || echo 0)" -eq 22175 ] || fail "no whole bk.cfg written when the window closed"
echo "desktop smoke: $frames frames, screenshot saved, closed with status 0, bk.cfg written"
