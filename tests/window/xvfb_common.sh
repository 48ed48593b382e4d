# Shared by the window tests: a scratch folder with the game, its res/ and its players, an Xvfb display, and
# helpers to find and photograph the game's window. Source it with: game res vantor vantor2 (players optional).
game=$1
res=$2
player=${3:-}
player2=${4:-}
work=$(mktemp -d)
game_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$res" "$work/res"
cp "$game" "$work/blixes"
# The players live beside the game.
[ -n "$player" ] && cp "$player" "$work/vantor"
[ -n "$player2" ] && cp "$player2" "$work/vantor2"

display_number=$(( 90 + RANDOM % 100 ))
Xvfb ":$display_number" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display_number"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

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
