#!/usr/bin/env bash
# Ctrl+F, a text and Enter find and select it in the modeless find dialog; Ctrl+R, From top
# and Change All replace every match; one Ctrl+Z takes the whole Change All back.
source "$(dirname "$0")/e2e_lib.sh"

# owned_by_main DIALOG: the dialog's frame is transient for the main window, so it stays above
# it and follows it; checked where xprop is at hand.
owned_by_main() {
  command -v xprop >/dev/null || return 0
  local owner
  owner=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [[ -n "$owner" ]] && (( owner == WINDOW ))
}

file=$WORK/find.txt
printf 'alpha beta gamma beta\r\n' >"$file"
start_qx "$file"
keys ctrl+f
dialog=$(wait_window "^Find Text$") || fail "no find dialog"
focus "$dialog"
owned_by_main "$dialog" || fail "the find dialog is not owned by the main window"
type_text "beta"
keys Return
shot find-dialog
keys Escape
wait_gone "^Find Text$"
focus "$WINDOW"
type_text "X"
keys ctrl+s
wait_for "the match was selected and typed over" file_is "$file" 'alpha X gamma beta\r\n'

keys ctrl+r
dialog=$(wait_window "^Replace Text$") || fail "no replace dialog"
focus "$dialog"
owned_by_main "$dialog" || fail "the replace dialog is not owned by the main window"
keys ctrl+a
type_text "a"
keys Tab
type_text "o"
keys alt+t alt+a
shot replace-dialog
keys Escape
wait_gone "^Replace Text$"
focus "$WINDOW"
keys ctrl+s
wait_for "every match is replaced" file_is "$file" 'olpho X gommo beto\r\n'
keys ctrl+z ctrl+s
wait_for "one undo restores the text" file_is "$file" 'alpha X gamma beta\r\n'
keys F3
wait_exit
grep -q '^FindText=a$' "$WORK/qx.ini" || fail "qx.ini lacks the find text"
grep -q '^ReplaceText=o$' "$WORK/qx.ini" || fail "qx.ini lacks the replacement"
echo "passed"
