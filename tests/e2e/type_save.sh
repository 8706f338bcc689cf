#!/usr/bin/env bash
# Starts qx with a file, types at its start, saves with Ctrl+S and exits with F3: the file
# holds the typed text in its own CR LF form and the settings are written.
source "$(dirname "$0")/e2e_lib.sh"

file=$WORK/notes.txt
printf 'first line\r\nsecond line\r\n' >"$file"
start_qx "$file"
title_is "Text Editor-$file" || fail "title $(xdotool getwindowname "$WINDOW")"
keys ctrl+Home
type_text "typed "
keys Return
shot main-window
keys ctrl+s
wait_for "the file is saved" file_is "$file" 'typed \r\nfirst line\r\nsecond line\r\n'
keys F3
wait_exit
[[ -f $WORK/qx.ini ]] || fail "no qx.ini beside USER_INI"
grep -q '^Face=' "$WORK/qx.ini" || fail "qx.ini lacks the font"
echo "passed"
