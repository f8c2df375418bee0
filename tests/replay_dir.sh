#!/usr/bin/env bash
# briskel-replay --dir: the headless program reads and writes bk.cfg in a real
# directory, so one run's file is the next run's.
#   replay_dir.sh BRISKEL_REPLAY
set -euo pipefail
replay=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; cat out.txt 2>/dev/null || true; exit 1; }

echo "60 close" >script.txt   # the player closes the window during the title
mkdir dir
"$replay" --dir dir script.txt >out.txt || fail "status $?"
grep -q "Configuration file not found..." out.txt || fail "the first run found a file"
[ "$(stat -c %s dir/bk.cfg)" -eq 22175 ] || fail "dir/bk.cfg is not 22175 bytes"
[ ! -e bk.cfg ] || fail "bk.cfg was written outside the directory"

printf '\x10' | dd of=dir/bk.cfg bs=1 conv=notrunc 2>/dev/null   # Fast
cp dir/bk.cfg before.cfg
"$replay" --dir dir script.txt >out.txt || fail "status $?"
grep -q "Reading configuration file ..." out.txt || fail "the second run read no file"
cmp -s before.cfg dir/bk.cfg || fail "the file read was not written back unchanged"

status=0
"$replay" --dir missing script.txt >out.txt 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a missing directory gave status $status"
echo "replay --dir: written, read and written back in the directory"
