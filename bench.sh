#!/usr/bin/env bash
# Builds the benchmarks in Release and prints the drawing budgets as ratios measured in one run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBLIXES_TESTS=OFF -DBLIXES_BENCH=ON
cmake --build build/bench -j"$(nproc)" --target frame_bench
exec build/bench/bench/frame_bench "$@"
