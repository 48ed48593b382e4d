#!/usr/bin/env bash
# Kills the real program (SIGKILL) at many moments around its write of the saved game, Stage12.sav, at Stage 12's
# checkpoint, and checks after every kill that there is no saved game or the whole one; that a leftover temporary
# file of a killed write is never taken for it; and that the next save clears such leftovers away.
#   kill_during_save.sh BLIXES_TOOL RES KEYS TICKS
# KEYS plays Stage 12 to its checkpoint; TICKS ends the run a few ticks after the save.
set -euo pipefail
tool=$1
res=$2
keys=$3
ticks=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$res" "$work/res"
find "$work/res" -name '*.avi' -delete
saved="$work/res/Stage12/Stage12.sav"
rm -f "$saved"

run() { "$tool" sim --res "$work/res" --stage 12 --input "$keys" --ticks "$ticks" >/dev/null 2>&1; }

# What a whole run writes, and how long it takes.
start=$(date +%s%N)
run
duration=$(( ($(date +%s%N) - start) / 1000 ))
[ -s "$saved" ] || { echo "a whole run wrote no saved game"; exit 1; }
cp "$saved" "$work/whole.sav"
echo "a whole run takes ${duration} us and writes $(stat -c %s "$work/whole.sav") bytes"

# Leftovers of killed writes beside the saved game, which must never be taken for it.
decoy() {
  head -c 4000 /dev/urandom >"$work/res/Stage12/Stage12.sav.aB3xY9.tmp"
  head -c 12 /dev/urandom >"$work/res/Stage12/Stage12.sav.000000.tmp"
}

kills=0
none_seen=0
whole_seen=0
# Kill moments spread over the run's last sixth, where the save comes, to past its end.
for step in $(seq 0 23); do
  rm -f "$saved"
  decoy
  delay_us=$(( duration * 85 / 100 + duration * step * 20 / 2300 ))
  run &
  pid=$!
  sleep "$(awk -v d="$delay_us" 'BEGIN { printf "%.6f", d / 1000000 }')"
  kill -9 "$pid" 2>/dev/null || true
  pkill -9 -f "$work/res" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kills=$((kills + 1))
  if [ ! -e "$saved" ]; then
    none_seen=$((none_seen + 1))
  elif cmp -s "$saved" "$work/whole.sav"; then
    whole_seen=$((whole_seen + 1))
  else
    echo "after a kill at ${delay_us} us Stage12.sav is not the whole saved game ($(stat -c %s "$saved") bytes)"; exit 1
  fi
done
echo "$kills kills: no saved game $none_seen times, the whole one $whole_seen times, never anything else"
[ "$whole_seen" -gt 0 ] || { echo "no kill came after the save: the test did not reach the write"; exit 1; }

# A save after killed writes writes the whole file and clears its own leftovers away.
rm -f "$saved"
decoy
run
cmp -s "$saved" "$work/whole.sav" || { echo "the save after killed writes is not the whole saved game"; exit 1; }
leftovers=$(cd "$work/res/Stage12" && ls -A | grep -E '^Stage12\.sav\.[A-Za-z0-9]{6}\.tmp$' || true)
[ -z "$leftovers" ] || { echo "leftover temporary files stay: $leftovers"; exit 1; }
echo "kill during save test passed"
