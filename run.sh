#!/usr/bin/env bash
# Sets the machine up, builds the game in Release with its demo res/, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBLIXES_TESTS=OFF
cmake --build build/release -j"$(nproc)"
cd build/release
exec ./blixes
