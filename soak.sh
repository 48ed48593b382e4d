#!/usr/bin/env bash
# Longer random play than the tests run: STAGE (every demo Stage unless given) for TICKS ticks (100000 unless
# given) with each of SEEDS ("first-last", 1-20 unless given), in the sanitizer build of ./test.sh. Every failing
# seed is reported with its key script, left in build/soak/.
#   ./soak.sh [STAGE|all] [TICKS] [SEEDS]
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
stage=${1:-all}
ticks=${2:-100000}
seeds=${3:-1-20}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBLIXES_SANITIZE=ON -DBLIXES_TESTS=ON >/dev/null
cmake --build build/test -j"$(nproc)" --target scenario_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build/soak
export BLIXES_SOAK_OUT=$PWD/build/soak BLIXES_SOAK_TICKS=$ticks BLIXES_SOAK_SEEDS=$seeds
[ "$stage" = all ] && stages="1 2 3 4 5" || stages=$stage
status=0
for s in $stages; do
  echo "== Stage $s: $ticks ticks, seeds $seeds"
  BLIXES_SOAK_STAGE=$s build/test/tests/scenario_tests --gtest_filter=RandomPlaySoak.* --gtest_brief=1 || status=1
done
[ "$status" -eq 0 ] && echo "every seed kept the invariants" || echo "failing scripts: $(ls build/soak/*.keys 2>/dev/null)"
exit $status
