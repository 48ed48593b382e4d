#!/usr/bin/env bash
# Sets the machine up, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test (unit, scenario, and the window tests under Xvfb alone and with openbox).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBLIXES_SANITIZE=ON -DBLIXES_TESTS=ON
cmake --build build/test -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
