#!/usr/bin/env bash
# Options > Font: another family at 16 points, OK; the text shows in it, qx.ini keeps it, and
# after a restart the edit control uses it.
source "$(dirname "$0")/e2e_lib.sh"

file=$WORK/text.txt
printf 'Hello font world\nThe quick brown fox jumps over the lazy dog\n' >"$file"

# text_shot NAME: the edit control's first lines as the window shows them, below the menu bar.
text_shot() {
  sleep 0.3
  import -window root "$WORK/screen.png"
  local X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  # Four pixels in from the left edge: the text cursor there is drawn only once the window has
  # taken the focus, which under a window manager can come after the shot.
  convert "$WORK/screen.png" -crop "340x56+$((X + 4))+$((Y + 20))" +repage "$WORK/$1.png"
  if [[ -n "${QX_E2E_SHOTS:-}" ]]; then
    mkdir -p "$QX_E2E_SHOTS"
    cp "$WORK/$1.png" "$QX_E2E_SHOTS/font-text-$1.png"
  fi
}

same_image() {
  [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == "0" ]]
}

start_qx "$file"
text_shot before
keys alt+o
sleep 0.3
keys f
dialog=$(wait_window "^Select a font$") || fail "no font dialog"
focus "$dialog"
shot font-dialog
# The family list has the focus: typing a name moves to it.
type_text "DejaVu Serif"
keys alt+s ctrl+a
type_text "16"
keys Return
wait_gone "^Select a font$"
focus "$WINDOW"
text_shot chosen
same_image "$WORK/before.png" "$WORK/chosen.png" && fail "the text did not change its font"
shot font-chosen
keys F3
wait_exit
grep -qx "Face=DejaVu Serif" "$WORK/qx.ini" || fail "face not saved: $(grep -A2 '\[Font\]' "$WORK/qx.ini")"
grep -qx "Size=16" "$WORK/qx.ini" || fail "size not saved: $(grep -A2 '\[Font\]' "$WORK/qx.ini")"

start_qx "$file"
text_shot restarted
same_image "$WORK/chosen.png" "$WORK/restarted.png" || fail "after a restart the text is not in the chosen font"
keys F3
wait_exit
echo "passed"
