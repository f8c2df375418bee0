#!/usr/bin/env bash
# Sets up, builds the game (Release) and starts it in the current directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" --play
cmake --preset release -S "$root" -DBRISKEL_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target briskel
exec "$root/build/release/briskel" "$@"
