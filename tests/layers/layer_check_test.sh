#!/usr/bin/env bash
# layer_check_test.sh LAYER_CHECK ROOT: the include check passes on the tree, and on a copy of the tree it fails,
# naming the file and the line, once one include goes up the ladder, sideways on a rung, or nowhere.
set -euo pipefail
check=$1
root=$2
ladder=$root/tests/layers/ladder.txt
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

"$check" "$root" "$ladder"

failed=0
# Each case: the file, the line its bad include is put on, the include, and what the check must say.
while IFS='|' read -r file line header expected; do
  rm -rf "$copy/src" "$copy/tools"
  cp -r "$root/src" "$root/tools" "$copy/"
  if ! "$check" "$copy" "$ladder" >/dev/null; then
    echo "the copy of the tree fails before its change" >&2
    exit 1
  fi
  sed -i "${line}i #include \"$header\"" "$copy/$file"
  if out=$("$check" "$copy" "$ladder" 2>&1); then
    echo "FAIL: $file:$line including \"$header\" passed the check" >&2
    failed=1
  elif ! grep -qF "$file:$line: includes \"$header\"$expected" <<<"$out"; then
    echo "FAIL: $file:$line including \"$header\": the check said" >&2
    echo "$out" >&2
    failed=1
  else
    echo "caught: $(grep -F "$file:$line:" <<<"$out")"
  fi
done <<'CASES'
src/world/TileGrid.h|3|game/Game.h| of src/game, a layer above src/world
src/drawing/Blitter.cpp|2|world/Stage.h| of src/world, a layer above src/drawing
src/enemies/EnemyStep.cpp|2|scripts/PropTrigger.h| of src/scripts, a sibling of src/enemies on its rung
src/sound/SoundSystem.cpp|2|render/StageFrame.h| of src/render, a sibling of src/sound on its rung
src/main/blixes.cpp|1|sim/Sim.h| of tools, a sibling of src/main on its rung
src/data/Picture.h|3|data/NoSuchHeader.h|, which is no file of src/ or tools/
CASES
exit $failed
