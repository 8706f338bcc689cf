#!/usr/bin/env bash
# File > Open through the desktop's file dialog: the chosen file becomes the document.
source "$(dirname "$0")/e2e_lib.sh"

mkdir "$WORK/texts"
file=$WORK/texts/chosen.txt
printf 'chosen text\nsecond\n' >"$file"
start_qx
keys alt+f
sleep 0.3
shot file-menu
keys o
dialog=$(wait_window "^Open File$") || fail "no open dialog"
focus "$dialog"
shot open-dialog
keys ctrl+a
type_text "$file"
keys Return
wait_gone "^Open File$"
wait_for "the chosen file is the document" title_is "Text Editor-$file"
focus "$WINDOW"
keys F3
wait_exit
grep -qx "LastDirectory=$WORK/texts/" "$WORK/qx.ini" || fail "last directory not kept"
echo "passed"
