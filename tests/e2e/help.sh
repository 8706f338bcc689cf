#!/usr/bin/env bash
# Help: F1 in the Find dialog opens the help window, Help > Keys and a dialog's Help button
# show their panels in the same window, and Help > Product Information shows the dialog,
# whose two link fields start the browser named in the user profile.
source "$(dirname "$0")/e2e_lib.sh"

cat >"$WORK/browser" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$@" >>"$0.record"
SCRIPT
chmod +x "$WORK/browser"
printf '[WPURLDEFAULTSETTINGS]\nDefaultBrowserExe=%s\n' "$WORK/browser" >"$USER_INI"

# recorded LINES: the browser was started with these arguments, in this order.
recorded() {
  [[ "$(cat "$WORK/browser.record" 2>/dev/null)" == "$1" ]]
}

help_windows() {
  xdotool search --onlyvisible --name "^Text Editor Help$" 2>/dev/null | wc -l
}

start_qx
keys ctrl+f
find=$(wait_window "^Find Text$") || fail "no find dialog"
focus "$find"
keys F1
help=$(wait_window "^Text Editor Help$") || fail "F1 in the find dialog shows no help"
shot help-find
focus "$find"
keys Escape
wait_gone "^Find Text$"

focus "$WINDOW"
keys alt+h Down Return
sleep 0.5
[[ $(help_windows) -eq 1 ]] || fail "Help > Keys: $(help_windows) help windows"
shot help-keys

focus "$WINDOW"
keys alt+f u
autosave=$(wait_window "^Automatic Save Settings$") || fail "no autosave dialog"
focus "$autosave"
keys alt+h
sleep 0.5
[[ $(help_windows) -eq 1 ]] || fail "the Help button: $(help_windows) help windows"
xdotool search --onlyvisible --name "^Automatic Save Settings$" >/dev/null ||
  fail "the Help button closed the dialog"
shot help-autosave
focus "$autosave"
keys Escape
wait_gone "^Automatic Save Settings$"

focus "$WINDOW"
keys alt+h p
about=$(wait_window "^Product Information$") || fail "no product information"
# The web field stands at (60, 125) of the dialog's design, the mail field at (60, 105).
# Each browser is waited for before the next click: two started at once may record in
# either order.
xdotool mousemove --window "$about" 100 40 click 1
wait_for "the web link starts the browser: $(cat "$WORK/browser.record" 2>/dev/null)" \
  recorded "http://qx.example.org"
xdotool mousemove --window "$about" 100 58 click 1
wait_for "the mail link starts the browser: $(cat "$WORK/browser.record" 2>/dev/null)" \
  recorded $'http://qx.example.org\nmailto:qx@example.org'
shot product-information
focus "$about"
keys Return
wait_gone "^Product Information$"

focus "$WINDOW"
keys F3
wait_exit
echo "passed"
