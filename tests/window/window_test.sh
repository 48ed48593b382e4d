#!/usr/bin/env bash
# Starts the real game in a real window under Xvfb, checks that its window appears covering the screen and shows
# a picture, then closes it and checks the clean shut-down.
set -euo pipefail
source "$(dirname "$0")/xvfb_common.sh" "$@"

# The settings the game must write back on a clean exit: not the demo's.
python3 - "$work/res/keys.vnt" <<'PY'
import struct, sys
open(sys.argv[1], "wb").write(struct.pack("<12i", 37, 39, 38, 40, 17, 32, 87, 81, 75, 32, 150, 50))
PY
cp "$work/res/keys.vnt" "$work/expected.vnt"

# Started from another folder: the game finds res/ beside itself. No audio device is there: the game plays on in
# silence.
# The X server's client libraries and drivers keep memory to the end; leaks are checked headless.
(cd / && SDL_AUDIODRIVER=nosuchdevice ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" exec "$work/blixes") >"$work/game.log" 2>&1 &
game_pid=$!

if [ -n "$player" ]; then
  # The intro plays full-screen first, and ends by itself before the game's window shows.
  intro=""
  for _ in $(seq 100); do
    intro=$(xdotool search --name '^Vesto Media Player$' 2>/dev/null | head -n 1 || true)
    [ -n "$intro" ] && break
    sleep 0.1
  done
  [ -n "$intro" ] || { echo "the intro video did not appear"; cat "$work/game.log"; exit 1; }
  if xdotool search --name '^The Blixes$' 2>/dev/null | xargs -r -n1 sh -c 'xwininfo -id "$0" | grep -q IsViewable' 2>/dev/null; then
    echo "the game's window showed while the intro was playing"; exit 1
  fi
  wait_gone "$intro" || { echo "the intro did not end"; exit 1; }
  echo "the intro played and ended"
fi

window=$(find_window 'The Blixes') || { echo "no window titled 'The Blixes' appeared"; cat "$work/game.log"; exit 1; }

# Full screen: the window covers the whole screen, whatever its size, with a window manager or without one.
state=$(wait_covers_screen "$window") || { echo "the window does not cover the ${screen} screen: $state"; exit 1; }
echo "the window (x y width height map-state wm-state full-screen): $state"

# The window shows what the game drew (a window that never presented stays black): the splash picture, a drawn
# picture and not a flat fill, once its fade from black has begun.
for _ in $(seq 50); do
  import -window "$window" "$work/shot.png"
  mean=$(convert "$work/shot.png" -format '%[fx:mean]' info:)
  colours=$(convert "$work/shot.png" -format '%k' info:)
  awk -v m="$mean" -v c="$colours" 'BEGIN { exit !(m > 0.05 && c > 200) }' && break
  sleep 0.1
done
size=$(identify -format '%wx%h' "$work/shot.png")
[ "$size" = "$screen" ] || { echo "screenshot is $size"; exit 1; }
echo "mean brightness ${mean}, $colours colours"
awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' || { echo "the window is black: nothing was presented"; exit 1; }
[ "$colours" -gt 200 ] || { echo "the window does not show the splash picture"; exit 1; }

# Closing the window (Alt+F4) runs the normal shut-down, which writes the Settings.
rm -f "$work/res/keys.vnt"
close_game "$window"
cmp "$work/res/keys.vnt" "$work/expected.vnt" || { echo "the Settings were not written back"; exit 1; }
echo "window test passed"
