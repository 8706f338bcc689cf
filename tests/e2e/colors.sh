#!/usr/bin/env bash
# Options > Colors: Background ticked, a click on the wheel's left rim (cyan), OK. The text
# area turns cyan, qx.ini keeps the colour, and the next start shows it again.
source "$(dirname "$0")/e2e_lib.sh"

# text_area_pixel: the colour of a pixel in the middle of the edit control, as "R G B".
text_area_pixel() {
  local main=$WINDOW x y WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$main")"
  x=$((X + WIDTH / 2))
  y=$((Y + HEIGHT / 2))
  import -window root -crop "1x1+$x+$y" -depth 8 txt:- |
    sed -nE 's/.*\(([0-9.]+),([0-9.]+),([0-9.]+).*/\1 \2 \3/p' | awk '{printf "%d %d %d", $1, $2, $3}'
}

cyan_ish() {
  local r g b
  read -r r g b <<<"$(text_area_pixel)"
  ((r < 80 && g > 180 && b > 180))
}

# sample_is_cyan DIALOG: the sample at (318, 100) of the colours dialog shows cyan.
sample_is_cyan() {
  local x y WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  x=$((X + 318))
  y=$((Y + 100))
  import -window root -crop "1x1+$x+$y" -depth 8 txt:- | grep -qi '#00FFFF'
}

start_qx
keys alt+o c
dialog=$(wait_window "^Colors$") || fail "no colours dialog"
focus "$dialog"
keys alt+b
# The wheel stands at (10, 32) of the dialog's client area, 141 pixels square with a margin
# of 10: its left rim is at x 20, its middle row at y 102.
xdotool mousemove --window "$dialog" 20 102
sleep 0.3
xdotool click 1
wait_for "the sample turns cyan" sample_is_cyan "$dialog"
shot colors-dialog
keys alt+o
wait_gone "^Colors$"
focus "$WINDOW"
wait_for "the text area is cyan, not $(text_area_pixel)" cyan_ish
shot colors-applied
keys F3
wait_exit
grep -qx 'Background=65535' "$WORK/qx.ini" || fail "qx.ini: $(grep -A2 '^\[Color\]' "$WORK/qx.ini")"

start_qx
wait_for "the text area is cyan after a restart, not $(text_area_pixel)" cyan_ish
keys F3
wait_exit
echo "passed"
