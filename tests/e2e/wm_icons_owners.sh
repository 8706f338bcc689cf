#!/usr/bin/env bash
# Under a window manager: the main window and its dialogs carry the program's icon; the
# dialogs the main window shows are tied to it (transient for it), the message boxes to no
# window.
source "$(dirname "$0")/e2e_lib.sh"

# icon_sizes WINDOW: the sizes of the window's icon, one a line ("16 x 16").
icon_sizes() {
  xprop -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]* x [0-9]*\)).*/\1/p'
}

has_icon() {
  icon_sizes "$1" | grep -qx '16 x 16' && icon_sizes "$1" | grep -qx '32 x 32'
}

# owner WINDOW: the window the window is transient for, in decimal; nothing for none.
owner() {
  local id
  id=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
  [[ -z "$id" ]] || echo $((id))
}

# dialog_of TITLE WHAT: waits for the dialog and checks its icon and that its owner is the
# main window.
dialog_of() {
  local dialog
  dialog=$(wait_window "$1") || fail "no $2"
  has_icon "$dialog" || fail "$2 has no icon: $(icon_sizes "$dialog" | tr '\n' ' ')"
  [[ "$(owner "$dialog")" == "$WINDOW" ]] || fail "$2 is transient for '$(owner "$dialog")', not $WINDOW"
  echo "$dialog"
}

large=$WORK/large.txt
head -c 1100000 /dev/zero | tr '\0' 'x' >"$large"

# The usage box comes up over the main window at once.
"$QX" "/?" >"$WORK/qx.log" 2>&1 &
QX_PID=$!
WINDOW=$(wait_window "^Text Editor-") || fail "no main window; log: $(cat "$WORK/qx.log")"
usage=$(wait_window "^Usage$") || fail "no usage box"
has_icon "$usage" || fail "the message box has no icon"
[[ -z "$(owner "$usage")" ]] || fail "the message box is transient for $(owner "$usage")"
focus "$usage"
keys Return
wait_gone "^Usage$"
has_icon "$WINDOW" || fail "the main window has no icon: $(icon_sizes "$WINDOW" | tr '\n' ' ')"
shot main-window-with-icon

focus "$WINDOW"
keys ctrl+f
find=$(wait_window "^Find Text$") || fail "no find dialog"
has_icon "$find" || fail "the find dialog has no icon"
[[ "$(owner "$find")" == "$WINDOW" ]] || fail "the find dialog is not transient for the main window"
focus "$find"
keys Escape
wait_gone "^Find Text$"

focus "$WINDOW"
keys alt+f
sleep 0.3
keys u
autosave=$(dialog_of "^Automatic Save Settings$" "automatic-save dialog")
focus "$autosave"
keys Escape
wait_gone "^Automatic Save Settings$"

for command in "f:^Select a font$:font dialog" "c:^Colors$:colours dialog"; do
  IFS=: read -r key title what <<<"$command"
  focus "$WINDOW"
  keys alt+o
  sleep 0.3
  keys "$key"
  dialog=$(dialog_of "$title" "$what")
  focus "$dialog"
  keys Escape
  wait_gone "$title"
done

focus "$WINDOW"
keys ctrl+o
open=$(dialog_of "^Open File$" "open dialog")
focus "$open"
keys ctrl+a
type_text "$large"
keys Return
warning=$(dialog_of "^Large File Warning$" "large-file warning")
focus "$warning"
keys Escape
wait_gone "^Large File Warning$"

focus "$WINDOW"
type_text "changed"
keys ctrl+n
query=$(dialog_of "^Warning: Unsaved Changes$" "unsaved-changes dialog")
discard_and_exit "$query"
echo "passed"
