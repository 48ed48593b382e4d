# Shared by the window tests: a scratch folder with the game, its res/ and its players, an Xvfb display (with a
# window manager when asked), and helpers to find and photograph the game's window. Source it with:
#   [--screen WIDTHxHEIGHT] [--window-manager none|openbox] game res vantor vantor2 (players optional)
# The screen is 1024 x 768 unless told, larger than the game's 800 x 600, so that full screen must grow the window.
screen=1024x768
window_manager=none
while [ $# -gt 0 ]; do
  case $1 in
    --screen) screen=$2; shift 2 ;;
    --window-manager) window_manager=$2; shift 2 ;;
    *) break ;;
  esac
done
case $window_manager in none|openbox) ;; *) echo "unknown window manager $window_manager"; exit 2 ;; esac
screen_width=${screen%x*}
screen_height=${screen#*x}
game=$1
res=$2
player=${3:-}
player2=${4:-}
work=$(mktemp -d)
game_pid=""
xvfb_pid=""
wm_pid=""
helper_pids=()  # programs a test starts beside the game
cleanup() {
  # Whatever has ended already is not an error of the test.
  for pid in "${helper_pids[@]}" $game_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$res" "$work/res"
cp "$game" "$work/blixes"
# The players live beside the game.
[ -n "$player" ] && cp "$player" "$work/vantor"
[ -n "$player2" ] && cp "$player2" "$work/vantor2"

# Xvfb picks a display number no other server uses and writes it once it takes connections.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display_number" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display_number" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$work/display_number")"
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

# The name of the running window manager, as it announces itself on the root window; empty without one.
running_window_manager() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id #/ {print $NF}')
  [ -n "$check" ] || return 0
  xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

if [ "$window_manager" = openbox ]; then
  # Its own configuration folder: the user's openbox settings do not reach the test.
  mkdir -p "$work/config"
  XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do [ "$(running_window_manager)" = Openbox ] && break; sleep 0.1; done
  [ "$(running_window_manager)" = Openbox ] || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }
fi
echo "Xvfb ${screen}, window manager: $window_manager"

# Waits for a viewable window with this exact title; prints its id.
find_window() {
  local title=$1 id=""
  for _ in $(seq 300); do
    id=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until the window of this id is gone.
wait_gone() {
  for _ in $(seq 200); do
    xwininfo -id "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# What the window shows of itself: "x y width height map-state wm-state full-screen", the position on the
# screen, the map state of xwininfo (IsViewable, IsUnMapped, IsUnviewable), the window manager's WM_STATE (Normal,
# Iconic, or None where no window manager set one) and whether _NET_WM_STATE holds full screen (FullScreen or
# Windowed).
window_state() {
  local info wm full=Windowed
  info=$(xwininfo -id "$1" 2>/dev/null) || { echo "gone"; return 0; }
  wm=$(xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}')
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN && full=FullScreen
  awk -v wm="${wm:-None}" -v full="$full" '
    /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} /Map State:/ {m = $3}
    END {print x, y, w, h, m, wm, full}' <<<"$info"
}

# True when the window is viewable, not iconic, and covers the whole screen; with a window manager, as its
# full-screen window.
covers_screen() {
  local x y w h map wm full
  read -r x y w h map wm full <<<"$(window_state "$1")"
  [ "$map" = IsViewable ] && [ "$wm" != Iconic ] && [ "$x" = 0 ] && [ "$y" = 0 ] &&
    [ "$w" = "$screen_width" ] && [ "$h" = "$screen_height" ] &&
    { [ "$window_manager" = none ] || [ "$full" = FullScreen ]; }
}

# Waits until the window covers the screen; prints its state either way.
wait_covers_screen() {
  for _ in $(seq 100); do
    covers_screen "$1" && { window_state "$1"; return 0; }
    sleep 0.1
  done
  window_state "$1"
  return 1
}

# Waits until the window shows a drawn picture (not a flat fill) that has stopped changing and, when a third
# argument names a picture, differs from that one in most pixels; leaves it in the file of the second argument.
wait_settled_picture() {
  local window=$1 out=$2 unlike=${3:-} previous="$work/settling.png" colours same differ
  rm -f "$previous"
  for _ in $(seq 100); do
    import -window "$window" "$out"
    colours=$(convert "$out" -format '%k' info:)
    if [ "$colours" -gt 200 ] && [ -f "$previous" ]; then
      same=$(compare -metric AE "$previous" "$out" null: 2>&1 || true)
      differ=$(( screen_width * screen_height ))
      [ -n "$unlike" ] && differ=$(compare -metric AE -fuzz 10% "$unlike" "$out" null: 2>&1 || true)
      awk -v s="$same" -v d="$differ" -v n=$(( screen_width * screen_height / 2 )) 'BEGIN { exit !(s == 0 && d > n) }' &&
        return 0
    fi
    cp "$out" "$previous"
    sleep 0.1
  done
  return 1
}

# Closes the game with Alt+F4 and checks its clean end.
close_game() {
  xdotool key --window "$1" alt+F4
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not end after Alt+F4"; exit 1; fi
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" = 0 ] || { echo "the game ended with status $status"; cat "$work/game.log"; exit 1; }
}
