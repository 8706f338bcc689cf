#!/usr/bin/env bash
# Options > Font: another family at 16 points, OK; the text shows in it, qx.ini keeps it, and
# after a restart the edit control uses it.
source "$(dirname "$0")/e2e_lib.sh"

file=$WORK/text.txt
printf 'Hello font world\nThe quick brown fox jumps over the lazy dog\n' >"$file"

# crop_text FILE: the edit control's first lines as the window shows them, below the menu bar.
crop_text() {
  import -window root "$WORK/screen.png"
  local X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  # Four pixels in from the left edge: the text cursor there is drawn only once the window has
  # taken the focus, which under a window manager can come after the shot.
  convert "$WORK/screen.png" -crop "340x56+$((X + 4))+$((Y + 20))" +repage "$1"
}

same_image() {
  [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == "0" ]]
}

# shown NAME: polled, succeeds once two shots in a row agree (the window has painted), and
# keeps the last as $WORK/NAME.png.
shown() {
  crop_text "$WORK/$1.next.png"
  if [[ -f "$WORK/$1.png" ]] && same_image "$WORK/$1.png" "$WORK/$1.next.png"; then
    if [[ -n "${QX_E2E_SHOTS:-}" ]]; then
      mkdir -p "$QX_E2E_SHOTS"
      cp "$WORK/$1.png" "$QX_E2E_SHOTS/font-text-$1.png"
    fi
    return 0
  fi
  mv "$WORK/$1.next.png" "$WORK/$1.png"
  return 1
}

# shown_unlike NAME OTHER: NAME's text is shown and differs from OTHER's.
shown_unlike() {
  shown "$1" && ! same_image "$WORK/$1.png" "$WORK/$2.png"
}

# shown_like NAME OTHER: NAME's text is shown and looks as OTHER's did.
shown_like() {
  shown "$1" && same_image "$WORK/$1.png" "$WORK/$2.png"
}

start_qx "$file"
wait_for "the text is shown" shown before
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
wait_for "the text changes its font" shown_unlike chosen before
shot font-chosen
keys F3
wait_exit
grep -qx "Face=DejaVu Serif" "$WORK/qx.ini" || fail "face not saved: $(grep -A2 '\[Font\]' "$WORK/qx.ini")"
grep -qx "Size=16" "$WORK/qx.ini" || fail "size not saved: $(grep -A2 '\[Font\]' "$WORK/qx.ini")"

start_qx "$file"
wait_for "after a restart the text is in the chosen font" shown_like restarted chosen
keys F3
wait_exit
echo "passed"
