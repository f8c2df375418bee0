#!/usr/bin/env bash
# The desktop asking the real program to stop (SIGTERM at shutdown, SIGHUP at
# log-out) under a virtual X server: it takes the same saving path as a quit, so
# bk.cfg is written whole, and a file it read comes back byte for byte.
#   desktop_signals.sh BRISKEL X11_POKE
set -euo pipefail

source "$(dirname "$0")/desktop_lib.sh" "$@"

# Starts the program, waits until the title is on show (frames keep coming), sends
# the signal and waits for the program to end with status 0.
run_until() {
  BRISKEL_PLATFORM_TRACE=1 SDL_AUDIODRIVER=dummy "$briskel" >out.txt 2>err.txt &
  pid=$!
  "$poke" wait BRISKEL 10 || fail "no window appeared"
  wait_for_frames 10
  sleep 1
  kill -s "$1" "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "still running 10 s after $1"
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "exit status $status after $1"
  grep -q "Saving Configuration ..." out.txt || fail "nothing saved after $1"
  [ "$(stat -c %s bk.cfg)" -eq 22175 ] || fail "bk.cfg is $(stat -c %s bk.cfg) bytes after $1"
  [ ! -e bk.cfg.tmp ] || fail "a temporary file was left behind after $1"
}

run_until TERM
grep -q "Configuration file not found..." out.txt || fail "the first run found a file"

# A file of our own making: the slow pointer, the speaker, no music, and noise in
# the slots (listed blank, kept as read).
printf '\x40\x00\x01\x00\x00' >bk.cfg
head -c 22170 /dev/urandom >>bk.cfg
cp bk.cfg before.cfg
run_until HUP
grep -q "Reading configuration file ..." out.txt || fail "the second run read no file"
cmp -s before.cfg bk.cfg || fail "the file read was not written back byte for byte"
echo "desktop signals: SIGTERM and SIGHUP saved bk.cfg, 22175 bytes, a file read came back unchanged"
