#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF
cmake --build build -j "$(nproc)"
if [ -x build/bin/kelvorant ]; then
  exec build/bin/kelvorant "$@"
else
  exec build/bin/kelvorant-sim league "$@"
fi
