#!/usr/bin/env bash
# Failing disks under the real program: a directory it may not write in, and a
# limit on the size of the files it writes (ulimit -f) that makes its write fail
# part way. Each time the save says "Unable to open file!", bk.cfg stays as it
# was, no temporary file is left, and the program ends with status 0.
#   desktop_disks.sh BRISKEL X11_POKE
set -euo pipefail

source "$(dirname "$0")/desktop_lib.sh" "$@"

# Root may write anywhere: run as nobody then, with a copy of the X server's key
# that nobody may read.
player=()
if [ "$(id -u)" -eq 0 ]; then
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chmod 755 "$work"
  cp "$XAUTHORITY" xauthority
  chmod 644 xauthority
  export XAUTHORITY=$work/xauthority
fi

# A file the program reads and must leave as it was: the slow pointer, the speaker,
# no music, and noise in the slots (listed blank, kept as read).
mkdir game
printf '\x40\x00\x01\x00\x00' >game/bk.cfg
head -c 22170 /dev/urandom >>game/bk.cfg
cp game/bk.cfg before.cfg
[ ${#player[@]} -eq 0 ] || chown -R nobody game  # the player's directory and file

# Starts the program in game/ (through the words after the case's name), stops it
# with SIGTERM at the title and checks what the save said and left.
run_failing() {
  local case=$1; shift
  start_in game "$@"
  sleep 1
  end_with TERM
  grep -q "Reading configuration file ..." out.txt || fail "the file was not read ($case)"
  [ "$(tail -n 2 out.txt)" = "$(printf 'Saving Configuration ...\nUnable to open file!')" ] ||
    fail "the save did not say it failed ($case)"
  cmp -s before.cfg game/bk.cfg || fail "bk.cfg changed ($case)"
  [ ! -e game/bk.cfg.tmp ] || fail "a temporary file was left behind ($case)"
  echo "$case: $(tail -n 2 out.txt | tr '\n' ' ')"
}

chmod 555 game
run_failing "unwritable directory" "${player[@]}"
chmod 755 game
# 16 KiB: the write stops part way through the 22,175 bytes.
run_failing "file-size limit" "${player[@]}" bash -c 'ulimit -f 16 && exec "$@"' limited
echo "desktop disks: an unwritable directory and a write cut short left bk.cfg as it was"
