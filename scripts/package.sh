#!/usr/bin/env bash
# Sets up, builds the game with Debian's hardening flags and makes its Debian
# package, build/package/briskel_VERSION_ARCH.deb. Install it with
#   sudo apt install ./build/package/briskel_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh --package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
rm -f build/package/briskel_*.deb
cpack --config build/package/CPackConfig.cmake -B build/package >/dev/null
rm -rf build/package/_CPack_Packages
ls build/package/briskel_*.deb
