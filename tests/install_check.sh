#!/usr/bin/env bash
# What `cmake --install` puts in place, checked as a distribution would: the files,
# the desktop entry and the AppStream metainfo through their validators, the manual
# page rendered, and the installed program's command line without any display.
#   install_check.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
root="$work/root/usr"

expected=(
  games/briskel
  share/applications/briskel.desktop
  share/man/man6/briskel.6.gz
  share/doc/briskel/README.md
  share/doc/briskel/FIDELITY.md
  share/doc/briskel/FREEDOOM-LICENSE
  share/doc/briskel/copyright
  share/doc/briskel/changelog.gz
)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/briskel.png"); done
for f in "${expected[@]}"; do [ -s "$root/$f" ] || fail "not installed: $f"; done
[ -x "$root/games/briskel" ] || fail "the program is not executable"
metainfo=("$root"/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -s "${metainfo[0]}" ] || fail "no metainfo file"

# Each icon is a PNG of its own size.
for size in 16 32 48 64 128 256; do
  file "$root/share/icons/hicolor/${size}x${size}/apps/briskel.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a $size-pixel PNG"
done

desktop-file-validate "$root/share/applications/briskel.desktop" || fail "desktop-file-validate"
grep -q '^Categories=Game;LogicGame;$' "$root/share/applications/briskel.desktop" || fail "categories"
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli validate"
grep -q '<launchable type="desktop-id">briskel.desktop</launchable>' "${metainfo[0]}" || fail "launchable"
[ "$(grep -c '<screenshot' "${metainfo[0]}")" -ge 2 ] || fail "screenshots"

# The manual page renders, without a warning, and names every option.
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man6/briskel.6.gz" 2>"$work/man.err")
[ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "the manual page has warnings"; }
for option in --fullscreen --window --scale --data-dir --help --version bk.cfg briskel.ini; do
  grep -q -- "$option" <<<"$page" || fail "the manual page does not mention $option"
done

# --help and --version need no display; a wrong line ends with 2 before any window.
program="$root/games/briskel"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "--help failed"
grep -q -- "--scale N" <<<"$out" || fail "--help does not show the options"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) || fail "--version failed"
[ "$out" = "briskel $(sed -n 's/^briskel (\([^)]*\)).*/\1/p' "$build/packaging/changelog")" ] || fail "--version says '$out'"
# Only HOME may say where the data folder is, or the check that none is made would
# look in the wrong place.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u BRISKEL_DATA_DIR)
for wrong in --bogus "--scale 0" "--scale x" --scale; do
  status=0
  # shellcheck disable=SC2086
  "${nodisplay[@]}" HOME="$work/home" "$program" $wrong >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "'$wrong' ended with $status, not 2"
  grep -q "Try 'briskel --help'" "$work/err" || fail "'$wrong' gave no clear message"
  [ ! -e "$work/home" ] || fail "'$wrong' made the data folder"
done
# A data folder that cannot be made ends the game at once, saying why, and
# before any window.
mkdir -p "$work/blocked"
touch "$work/blocked/.local"
status=0
"${nodisplay[@]}" HOME="$work/blocked" "$program" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "an unmakeable data folder ended with $status, not 1"
grep -q "cannot keep its files in $work/blocked/.local/share/briskel" "$work/err" ||
  fail "an unmakeable data folder gave no clear message: $(cat "$work/err")"
grep -q "not a folder" "$work/err" || fail "no reason given: $(cat "$work/err")"
echo "install: ${#expected[@]} files, the validators and the manual page pass"
