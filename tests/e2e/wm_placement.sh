#!/usr/bin/env bash
# Under a window manager: the first window is centred with its frame; moved and resized there
# it comes back in the same place and size, twice; closed maximised it comes back maximised
# and un-maximises to its old rectangle; maximised and restored it keeps that rectangle; a
# placement far off the screen comes back on it.
source "$(dirname "$0")/e2e_lib.sh"

# client: "x y width height" of the main window's client area on the screen.
client() {
  geometry "$WINDOW"
}

# frame: "x y width height" of the whole window with the window manager's frame.
frame() {
  local l r t b x y w h
  read -r l r t b < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r x y w h < <(client)
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

client_is() {
  [[ "$(client)" == "$1" ]]
}

maximised() {
  xprop -id "$WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}

not_maximised() {
  ! maximised
}

quit_qx() {
  focus "$WINDOW"
  keys F3
  wait_exit
}

# centred: the whole frame stands in the middle of the screen, give or take a pixel.
centred() {
  local x y w h
  read -r x y w h < <(frame)
  ((x + w / 2 - screen_width / 2 <= 1 && screen_width / 2 - x - w / 2 <= 1)) &&
    ((y + h / 2 - screen_height / 2 <= 1 && screen_height / 2 - y - h / 2 <= 1))
}

# on_screen: the whole frame is on the screen.
on_screen() {
  local x y w h
  read -r x y w h < <(frame)
  ((x >= 0 && y >= 0 && x + w <= screen_width && y + h <= screen_height))
}

# settle: waits until the window manager and qx have done placing the window.
settle() {
  wait_settled "$WINDOW" || fail "the window keeps moving: at $(client)"
}

placement() {
  grep -A5 '^\[MainForm\]' "$WORK/qx.ini" | grep -E '^(X|Y|Width|Height|Maximised)='
}

screen_width=1280
screen_height=1024

start_qx
wait_for "the frame is centred" centred

wmctrl -i -r "$WINDOW" -e 0,100,120,600,400
wait_for "the window manager's size" eval '[[ "$(client)" == *" 600 400" ]]'
settle
placed=$(client)
shot placed-by-the-window-manager
quit_qx
for round in 1 2; do
  start_qx
  wait_for "start $round: back at $placed" client_is "$placed"
  quit_qx
done
saved=$(placement)

start_qx
wmctrl -i -r "$WINDOW" -b add,maximized_vert,maximized_horz
wait_for "maximised" maximised
settle
quit_qx
grep -qx 'Maximised=True' "$WORK/qx.ini" || fail "not saved as maximised: $(placement)"
[[ "$(placement | grep -v Maximised)" == "$(grep -v Maximised <<<"$saved")" ]] ||
  fail "closed maximised, saved $(placement), not the restore rectangle $saved"
start_qx
wait_for "back maximised" maximised
wmctrl -i -r "$WINDOW" -b remove,maximized_vert,maximized_horz
wait_for "un-maximised" not_maximised
wait_for "un-maximised to $placed, at $(client)" client_is "$placed"
quit_qx

for round in 1 2 3; do
  start_qx
  wmctrl -i -r "$WINDOW" -b add,maximized_vert,maximized_horz
  wait_for "maximised" maximised
  settle
  wmctrl -i -r "$WINDOW" -b remove,maximized_vert,maximized_horz
  wait_for "un-maximised" not_maximised
  settle
  quit_qx
  [[ "$(placement)" == "$saved" ]] || fail "maximised and restored ($round), saved $(placement)"
done

sed -i 's/^X=.*/X=30000/; s/^Y=.*/Y=-30000/' "$WORK/qx.ini"
start_qx
wait_for "the frame is brought on the screen" on_screen
shot brought-back-on-the-screen
quit_qx
read -r x < <(sed -n 's/^X=//p' "$WORK/qx.ini")
read -r y < <(sed -n 's/^Y=//p' "$WORK/qx.ini")
(( x >= 0 && x < screen_width && y >= 0 && y < screen_height )) ||
  fail "saved off the screen again: $(placement)"
echo "passed"
