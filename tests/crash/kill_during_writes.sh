#!/usr/bin/env bash
# Kills the real program (SIGKILL) at many moments around its write of res/keys.vnt at shut-down, and checks after
# every kill that the file is the old one or the new one, whole; that a leftover temporary file of a killed write
# is never read in its place; and that the next run clears it away.
#   kill_during_writes.sh BLIXES_TOOL RES
set -euo pipefail
tool=$1
res=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Everything but the videos, which a headless run does not play.
cp -r "$res" "$work/res"
find "$work/res" -name '*.avi' -delete

# The old file: the demo's volumes (music 650). The run turns the music one step on (850) in the Sound Settings and
# ends through the normal shut-down, which writes the new file.
cp "$work/res/keys.vnt" "$work/old.vnt"
python3 - "$work/old.vnt" "$work/new.vnt" <<'PY'
import struct, sys
old = open(sys.argv[1], "rb").read()
assert len(old) == 48
fields = list(struct.unpack("<12i", old))
assert fields[10] == 650, fields
fields[10] = 850
open(sys.argv[2], "wb").write(struct.pack("<12i", *fields))
PY
cat >"$work/keys.txt" <<'KEYS'
50 down F4
51 up F4
56 down Return
57 up Return
60 down Escape
61 up Escape
KEYS
run() { "$tool" sim --res "$work/res" --stage 1 --input "$work/keys.txt" --ticks 70 >/dev/null 2>&1; }

# What a whole run writes, and how long it takes.
start=$(date +%s%N)
run
duration=$(( ($(date +%s%N) - start) / 1000 ))
cmp -s "$work/res/keys.vnt" "$work/new.vnt" || { echo "a whole run did not write the new Settings"; exit 1; }
echo "a whole run takes ${duration} us"

# Leftovers of killed writes beside the file, which must never be taken for it: two of the game's own temporary files
# ("keys.vnt.XXXXXX.tmp") and the fixed name older builds wrote through, each holding a third set of Settings.
decoy() {
  python3 - "$work/res" <<'PY'
import struct, sys, os
third = struct.pack("<12i", 37, 39, 38, 40, 17, 32, 87, 81, 75, 32, 1000, 1000)
for name in ("keys.vnt.tmp", "keys.vnt.aB3xY9.tmp", "keys.vnt.000000.tmp"):
    open(os.path.join(sys.argv[1], name), "wb").write(third)
PY
}

kills=0
old_seen=0
new_seen=0
# Kill moments spread from half the run's length to past its end, where the shut-down writes.
for step in $(seq 0 39); do
  cp "$work/old.vnt" "$work/res/keys.vnt"
  decoy
  delay_us=$(( duration / 2 + duration * step * 6 / 400 ))
  run &
  pid=$!
  sleep "$(awk -v d="$delay_us" 'BEGIN { printf "%.6f", d / 1000000 }')"
  kill -9 "$pid" 2>/dev/null || true
  pkill -9 -f "$work/res" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kills=$((kills + 1))
  if cmp -s "$work/res/keys.vnt" "$work/old.vnt"; then
    old_seen=$((old_seen + 1))
  elif cmp -s "$work/res/keys.vnt" "$work/new.vnt"; then
    new_seen=$((new_seen + 1))
  else
    echo "after a kill at ${delay_us} us keys.vnt is neither the old nor the new file:"; xxd "$work/res/keys.vnt"; exit 1
  fi
done
echo "$kills kills: the old file $old_seen times, the new one $new_seen times, never anything else"

# A run after a killed write reads the real file, not a leftover, and clears its own leftovers away.
cp "$work/old.vnt" "$work/res/keys.vnt"
decoy
run
cmp -s "$work/res/keys.vnt" "$work/new.vnt" || { echo "the run read a leftover temporary file"; xxd "$work/res/keys.vnt"; exit 1; }
leftovers=$(cd "$work/res" && ls -A | grep -E '^keys\.vnt\.[A-Za-z0-9]{6}\.tmp$' || true)
[ -z "$leftovers" ] || { echo "leftover temporary files stay: $leftovers"; exit 1; }
echo "kill during writes test passed"
