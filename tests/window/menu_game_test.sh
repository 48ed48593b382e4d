#!/usr/bin/env bash
# Plays the real game under Xvfb as a player would: the intro, the splash ended with Enter, the main menu with its
# tune, Enter on "new game", the logo video before Stage 1, and Stage 1 on the screen with its InterfaceBar: the
# game's window mapped, not iconic and covering the screen, and the picture drawn over the whole screen. The sound
# goes to SDL's disk audio driver, whose file must hold the menu tune, not silence.
set -euo pipefail
source "$(dirname "$0")/xvfb_common.sh" "$@"

(cd / && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  exec "$work/blixes") >"$work/game.log" 2>&1 &
game_pid=$!

intro=$(find_window 'Vesto Media Player') || { echo "the intro video did not appear"; cat "$work/game.log"; exit 1; }
wait_gone "$intro" || { echo "the intro did not end"; exit 1; }
window=$(find_window 'The Blixes') || { echo "the game's window did not appear"; cat "$work/game.log"; exit 1; }
# Every change of the window's state from here on is recorded: a minimise that is undone at once shows too.
xprop -spy -id "$window" WM_STATE _NET_WM_STATE >"$work/window_states.log" 2>&1 &
spy_pid=$!
helper_pids+=("$spy_pid")
state=$(wait_covers_screen "$window") || { echo "after the intro the window does not cover the screen: $state"; exit 1; }
wait_settled_picture "$window" "$work/splash.png" || { echo "the splash picture did not show"; exit 1; }

# Enter ends the splash; the menu fades in and its tune plays.
xdotool key --window "$window" Return
wait_settled_picture "$window" "$work/menu.png" "$work/splash.png" || { echo "the main menu did not show"; exit 1; }

# Enter on the first item starts a new game: the loading dialog, then the logo video, then Stage 1.
xdotool key --window "$window" Return
logo=$(find_window 'Vesto Media Player') || { echo "the logo video did not play before Stage 1"; cat "$work/game.log"; exit 1; }
echo "the logo video plays"
wait_gone "$logo" || { echo "the logo video did not end"; exit 1; }
for _ in $(seq 100); do pgrep -f "$work/vantor2" >/dev/null || break; sleep 0.1; done
pgrep -f "$work/vantor2" >/dev/null && { echo "the logo video's player did not end"; exit 1; }

# The screen, photographed whole: what a player sees, whether or not the game's window covers it.
shoot_screen() { import -window root "$1"; }
# Stage 1 is on the screen when the InterfaceBar fills the bottom sixth of the whole screen (a drawn picture,
# not a flat fill) and no corner of the screen is black.
stage_on_screen() {
  local shot=$1 corner
  local cw=$(( screen_width / 16 )) ch=$(( screen_height / 16 ))
  local bar
  bar=$(convert "$shot" -crop "${screen_width}x$(( screen_height / 6 ))+0+$(( screen_height - screen_height / 6 ))" \
        +repage -format '%k' info:)
  [ "$bar" -gt 100 ] || return 1
  for corner in "+0+0" "+$(( screen_width - cw ))+0" "+0+$(( screen_height - ch ))" \
                "+$(( screen_width - cw ))+$(( screen_height - ch ))"; do
    convert "$shot" -crop "${cw}x${ch}${corner}" +repage -format '%[fx:mean]' info: |
      awk '{ exit !($1 > 0.05) }' || return 1
  done
}

# The game goes on once the player has ended: its window comes back over the whole screen with Stage 1.
seen=""
for _ in $(seq 100); do
  if covers_screen "$window"; then
    shoot_screen "$work/screen.png"
    stage_on_screen "$work/screen.png" && { seen=yes; break; }
  fi
  sleep 0.1
done
[ -n "$seen" ] || {
  echo "Stage 1 did not come on the screen after the logo video; the window: $(window_state "$window")"
  exit 1
}
echo "Stage 1 is on the screen; the window: $(window_state "$window")"

# And it stays there while play goes on: a focus change left over from the video player does not minimise the
# game or take it out of full screen.
for _ in $(seq 30); do
  covers_screen "$window" || {
    echo "the game's window left the screen during Stage 1: $(window_state "$window")"
    exit 1
  }
  sleep 0.1
done
shoot_screen "$work/screen.png"
stage_on_screen "$work/screen.png" || { echo "Stage 1 is no longer drawn over the whole screen"; exit 1; }
import -window "$window" "$work/stage.png"
kill "$spy_pid" 2>/dev/null || true
wait "$spy_pid" 2>/dev/null || true
if grep -qE 'Iconic|_NET_WM_STATE_HIDDEN' "$work/window_states.log"; then
  echo "the game's window was minimised between the intro and Stage 1:"
  cat "$work/window_states.log"
  exit 1
fi

# Stage 1 is on the screen, not the menu: most of the picture changed, and the InterfaceBar below the view is a
# drawn picture of its own.
changed=$(compare -metric AE -fuzz 10% "$work/menu.png" "$work/stage.png" null: 2>&1 || true)
echo "pixels changed from the menu to the Stage: $changed"
awk -v c="$changed" -v n=$(( screen_width * screen_height * 5 / 12 )) 'BEGIN { exit !(c > n) }' ||
  { echo "the Stage did not replace the menu"; exit 1; }
convert "$work/stage.png" -crop "${screen_width}x$(( screen_height / 6 ))+0+$(( screen_height - screen_height / 6 ))" \
  "$work/bar.png"
bar_colours=$(convert "$work/bar.png" -format '%k' info:)
echo "the InterfaceBar shows $bar_colours colours"
[ "$bar_colours" -gt 100 ] || { echo "no InterfaceBar under the view"; exit 1; }

if [ "$window_manager" != none ]; then
  # A real focus loss still minimises the game: another program's window takes the focus. Activating the game
  # again brings it back over the whole screen.
  xmessage -name other-program "another program" >/dev/null 2>&1 &
  other_pid=$!
  helper_pids+=("$other_pid")
  iconic=""
  for _ in $(seq 100); do
    read -r _ _ _ _ map wm _ <<<"$(window_state "$window")"
    [ "$wm" = Iconic ] && [ "$map" != IsViewable ] && { iconic=yes; break; }
    sleep 0.1
  done
  kill "$other_pid" 2>/dev/null || true
  wait "$other_pid" 2>/dev/null || true
  [ -n "$iconic" ] || { echo "the game was not minimised when it lost the focus: $(window_state "$window")"; exit 1; }
  echo "another program's window took the focus and the game was minimised"
  xdotool windowactivate "$window" 2>/dev/null || true
  state=$(wait_covers_screen "$window") || { echo "the game did not come back when activated: $state"; exit 1; }
  echo "activated again, the game covers the screen: $state"
fi

close_game "$window"

# The menu tune reached the audio device: the recording is not silence.
[ -s "$work/audio.raw" ] || { echo "nothing was played to the audio device"; exit 1; }
rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/audio.raw" -n stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')
echo "the recorded sound has an RMS amplitude of $rms"
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || { echo "the recorded sound is silent"; exit 1; }
echo "menu game test passed"
