#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz and
# runs one target (or a comma-separated list), or all of them in turn, for SECONDS each (60 unless given), from the seeds of the demo res/ and
# the regression inputs. A new finding is saved as a regression input under tests/fuzz/regressions/TARGET/, with a
# one-line note of what it found; the exit status is 1 when anything was found.
#   ./fuzz.sh [TARGET[,TARGET...]|all] [SECONDS]        FUZZ_JOBS=N runs N targets at once; FUZZ_FORK=N runs each in N processes
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh scripts/packages.txt scripts/fuzz-packages.txt
target=${1:-all}
seconds=${2:-60}
build=$PWD/build/fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DBLIXES_FUZZ=ON \
  -DBLIXES_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_all
export BLIXES_FUZZ_RES=$build/res
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
rm -rf "$build/seeds" && "$build/fuzz_write_seeds" "$build/res" "$PWD/tests/fuzz/seeds" "$build/seeds" >/dev/null

if [ "$target" = all ]; then
  targets=$(cd "$build" && ls fuzz_* | sed -n 's/^fuzz_\(.*\)$/\1/p' | grep -v '^write_seeds$')
else
  targets=${target//,/ }
  for t in $targets; do
    [ -x "$build/fuzz_$t" ] || { echo "no fuzz target $t" >&2; exit 2; }
  done
fi

# Runs one target and moves its findings into the regression inputs; fails when it found something.
run_target() {
  local t=$1 corpus=$build/corpus/$1 findings=$build/findings/$1 regressions=$PWD/tests/fuzz/regressions/$1
  local log=$build/$1.log found=0 artifact name note
  mkdir -p "$corpus" "$findings" "$regressions"
  # Large pictures and backgrounds are cut to 64 KiB: the readers' checks come long before that.
  "$build/fuzz_$t" "$corpus" "$build/seeds/$t" "$regressions" -max_total_time="$seconds" -max_len=65536 \
    -rss_limit_mb=4096 -timeout=20 -artifact_prefix="$findings/" -print_final_stats=1 \
    ${FUZZ_FORK:+-fork=$FUZZ_FORK -ignore_crashes=0} >"$log" 2>&1 || true
  local runs
  runs=$(grep -m1 '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
  # A forked run reports its count on its progress lines instead.
  [ -n "$runs" ] || runs=$(grep -oE '^#[0-9]+:' "$log" | tail -n 1 | tr -d '#:' || true)
  echo "== $t: ${runs:-no} inputs in $seconds s"
  for artifact in "$findings"/*; do
    [ -f "$artifact" ] || continue
    name=$(basename "$artifact")
    [ -f "$regressions/$name" ] && { rm -f "$artifact"; continue; }
    mv "$artifact" "$regressions/$name"
    note=$(grep -m1 -E 'runtime error:|ERROR: AddressSanitizer|what\(\):|ERROR: libFuzzer' "$log" \
      | sed "s|$PWD/||g; s/^ *//" || true)
    echo "${note:-found by fuzz_$t}" >"$regressions/$name.note"
    echo "   new finding: $regressions/$name: ${note}"
    found=1
  done
  return $found
}

# FUZZ_JOBS targets run at once (1 unless set).
found=0
running=0
for t in $targets; do
  run_target "$t" &
  running=$((running + 1))
  if [ "$running" -ge "${FUZZ_JOBS:-1}" ]; then
    wait -n || found=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || found=1
  running=$((running - 1))
done
exit $found
