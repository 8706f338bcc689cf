#!/usr/bin/env bash
# Ctrl+N with unsaved changes shows the unsaved-changes dialog: Esc keeps the text, Discard
# starts the new document; nothing is written.
source "$(dirname "$0")/e2e_lib.sh"

file=$WORK/keep.txt
printf 'kept\n' >"$file"
start_qx "$file"
type_text "changed "
keys ctrl+n
dialog=$(wait_window "^Warning: Unsaved Changes$") || fail "no unsaved-changes dialog"
focus "$dialog"
shot unsaved-changes
keys Escape
wait_gone "^Warning: Unsaved Changes$"
title_is "Text Editor-$file" || fail "Cancel changed the document"
focus "$WINDOW"
keys ctrl+n
dialog=$(wait_window "^Warning: Unsaved Changes$") || fail "no dialog the second time"
focus "$dialog"
keys alt+d
wait_gone "^Warning: Unsaved Changes$"
wait_for "an untitled document" title_is "Text Editor-(Untitled)"
file_is "$file" 'kept\n' || fail "the file changed"
focus "$WINDOW"
keys F3
wait_exit
echo "passed"
