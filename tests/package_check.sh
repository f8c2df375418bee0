#!/usr/bin/env bash
# The Debian package made from a build: its contents, its dependency line (found
# by dpkg-shlibdeps from what the program links), and lintian without an error.
#   package_check.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=("$work"/briskel_*.deb)
[ -f "${deb[0]}" ] || fail "no package made"

contents=$(dpkg-deb -c "${deb[0]}" | awk '{print $6}')
for f in ./usr/games/briskel ./usr/share/applications/briskel.desktop ./usr/share/man/man6/briskel.6.gz \
         ./usr/share/doc/briskel/copyright ./usr/share/doc/briskel/changelog.gz \
         ./usr/share/icons/hicolor/256x256/apps/briskel.png; do
  grep -qx -- "$f" <<<"$contents" || fail "the package lacks $f"
done
grep -q '^./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "the package lacks its metainfo"
# Its documents gzipped, as Debian keeps them, but for the copyright notice.
for f in README.md FIDELITY.md FREEDOOM-LICENSE; do
  grep -qx -- "./usr/share/doc/briskel/$f.gz" <<<"$contents" || fail "the package lacks $f.gz"
done

# The dependencies are those of the libraries the program links: the package of
# each library it names (not what those pull in) must stand in the Depends line.
depends=$(dpkg-deb -f "${deb[0]}" Depends)
echo "Depends: $depends"
dpkg-deb -x "${deb[0]}" "$work/root"
program="$work/root/usr/games/briskel"
linked=$(ldd "$program")
depended=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for name in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
  lib=$(awk -v n="$name" '$1 == n && $3 ~ /^\// {print $3}' <<<"$linked")
  [ -n "$lib" ] || fail "$name is not found"
  owner=$(dpkg -S "$(realpath "$lib")" 2>/dev/null || dpkg -S "$lib" 2>/dev/null || true)
  owner=$(head -1 <<<"$owner" | cut -d: -f1)
  [ -n "$owner" ] || fail "no package holds $lib"
  grep -qxF "$owner" <<<"$depended" || fail "$name comes from $owner, which Depends lacks"
done
for needed in libsdl2-2.0-0 libadplug libpng16-16 libc6 libstdc++6; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed"
done

# lintian ends with 1 when it reports an error, and with more when it could not
# look at all: that must not pass for a clean package.
status=0
lintian --tag-display-limit 0 -I "${deb[0]}" >"$work/lintian.txt" 2>"$work/lintian.err" || status=$?
cat "$work/lintian.txt"
[ "$status" -le 1 ] || { cat "$work/lintian.err"; fail "lintian could not check the package (status $status)"; }
! grep -q '^E:' "$work/lintian.txt" || fail "lintian reports errors"
echo "package: $(grep -c '^W:' "$work/lintian.txt" || true) lintian warnings," \
     "$(grep -c '^I:' "$work/lintian.txt" || true) notes, no error"
