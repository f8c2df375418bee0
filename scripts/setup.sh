#!/usr/bin/env bash
# Installs what building, playing and testing BRISKEL needs on Debian 12, and only
# what is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libadplug-dev libpng-dev
  libgtest-dev
  xvfb xauth libx11-dev libxtst-dev
  dpkg-dev file binutils desktop-file-utils appstream lintian man-db
  clang libclang-rt-14-dev
)
build=(g++ cmake ninja-build pkg-config libsdl2-dev libadplug-dev libpng-dev)
[ "${1:-}" = "--play" ] && packages=("${build[@]}")
# The Debian package: dpkg-shlibdeps works out its dependencies, strip and file
# prepare the program.
[ "${1:-}" = "--package" ] && packages=("${build[@]}" dpkg-dev file binutils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
