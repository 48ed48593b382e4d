#!/usr/bin/env bash
# Plays the real game under Xvfb as a player would: the intro, the splash ended with Enter, the main menu with its
# tune, Enter on "new game", the logo video before Stage 1, and Stage 1 on the screen with its InterfaceBar. The
# sound goes to SDL's disk audio driver, whose file must hold the menu tune, not silence.
set -euo pipefail
source "$(dirname "$0")/xvfb_common.sh" "$@"

(cd / && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  exec "$work/blixes") >"$work/game.log" 2>&1 &
game_pid=$!

intro=$(find_window 'Vesto Media Player') || { echo "the intro video did not appear"; cat "$work/game.log"; exit 1; }
wait_gone "$intro" || { echo "the intro did not end"; exit 1; }
window=$(find_window 'The Blixes') || { echo "the game's window did not appear"; cat "$work/game.log"; exit 1; }
sleep 1

# Enter ends the splash; the menu fades in and its tune plays.
xdotool key --window "$window" Return
sleep 3
import -window "$window" "$work/menu.png"

# Enter on the first item starts a new game: the loading dialog, then the logo video, then Stage 1.
xdotool key --window "$window" Return
logo=$(find_window 'Vesto Media Player') || { echo "the logo video did not play before Stage 1"; cat "$work/game.log"; exit 1; }
echo "the logo video plays"
wait_gone "$logo" || { echo "the logo video did not end"; exit 1; }
# The game goes on once the player has ended, and draws a frame of play every tick.
for _ in $(seq 100); do pgrep -f "$work/vantor2" >/dev/null || break; sleep 0.1; done
sleep 2
import -window "$window" "$work/stage.png"

# Stage 1 is on the screen, not the menu: most of the picture changed, and the InterfaceBar below the view is a
# drawn picture of its own.
changed=$(compare -metric AE -fuzz 10% "$work/menu.png" "$work/stage.png" null: 2>&1 || true)
echo "pixels changed from the menu to the Stage: $changed"
awk -v c="$changed" 'BEGIN { exit !(c > 200000) }' || { echo "the Stage did not replace the menu"; exit 1; }
convert "$work/stage.png" -crop 800x100+0+500 "$work/bar.png"
bar_colours=$(convert "$work/bar.png" -format '%k' info:)
echo "the InterfaceBar shows $bar_colours colours"
[ "$bar_colours" -gt 100 ] || { echo "no InterfaceBar under the view"; exit 1; }

close_game "$window"

# The menu tune reached the audio device: the recording is not silence.
[ -s "$work/audio.raw" ] || { echo "nothing was played to the audio device"; exit 1; }
rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/audio.raw" -n stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')
echo "the recorded sound has an RMS amplitude of $rms"
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || { echo "the recorded sound is silent"; exit 1; }
echo "menu game test passed"
