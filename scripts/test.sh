#!/usr/bin/env bash
# Sets up, builds and runs every test twice: in a normal (Release) build and in a
# build with the address and undefined-behaviour sanitizers; then a short run of the
# configuration-file fuzzer. Warnings are errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
jobs=$(nproc)
for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" -DBRISKEL_TESTS=ON -DBRISKEL_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The configuration-file fuzzer: clang's libFuzzer, over the hostile seed files and
# then new inputs for 45 seconds.
echo "== fuzz"
cmake --preset fuzz -DBRISKEL_WERROR=ON >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
