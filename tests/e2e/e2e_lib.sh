# Helpers of the end-to-end tests: a private folder, qx started on the X display that
# xvfb-run gave (under openbox when QX_E2E_WM=openbox), and waits that poll instead of
# sleeping blindly.
set -euo pipefail

QX=${QX:?the qx program}
WORK=$(mktemp -d /tmp/qx-e2e-XXXXXX)
mkdir -m 700 "$WORK/runtime"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$WORK/runtime
export USER_INI=$WORK/user.ini
export HOME=$WORK
QX_PID=
WM_PID=

cleanup() {
  if [[ -n "$QX_PID" ]] && kill -0 "$QX_PID" 2>/dev/null; then
    kill "$QX_PID" 2>/dev/null || true
  fi
  if [[ -n "$WM_PID" ]]; then
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  if [[ -n "${QX_E2E_SHOTS:-}" ]]; then
    mkdir -p "$QX_E2E_SHOTS"
    import -window root "$QX_E2E_SHOTS/failure-$(basename "$0" .sh).png" 2>/dev/null || true
  fi
  exit 1
}

# poll COMMAND...: runs COMMAND until it succeeds, for up to thirty seconds (a slow machine
# under load, a sanitizer build); fails after that.
poll() {
  local end=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# The window manager, when the test runs under one: started on the display and waited for.
wm_running() {
  wmctrl -m >/dev/null 2>&1
}

wm_up_or_gone() {
  wm_running || ! kill -0 "$WM_PID" 2>/dev/null
}

if [[ "${QX_E2E_WM:-}" == openbox ]]; then
  for _ in 1 2 3; do
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    poll wm_up_or_gone || true
    wm_running && break
    sleep 0.5
  done
  wm_running || fail "openbox does not start; log: $(cat "$WORK/openbox.log")"
fi

# start_qx ARGS...: starts qx and sets WINDOW to its main window.
start_qx() {
  "$QX" "$@" >"$WORK/qx.log" 2>&1 &
  QX_PID=$!
  WINDOW=$(wait_window "^Text Editor-") || fail "no main window; log: $(cat "$WORK/qx.log")"
  focus "$WINDOW"
}

# focus WINDOW: the pointer onto the window and the keyboard focus to it (without a window
# manager nothing else does either).
focus() {
  xdotool mousemove --window "$1" 150 60
  wait_for "window $1 has the focus" take_focus "$1"
}

# take_focus WINDOW: polled, asks for the focus again each time, since a window manager may
# pass over a request made while it still handles the window that went.
take_focus() {
  if [[ -n "$WM_PID" ]]; then
    xdotool windowactivate "$1" 2>/dev/null || true
  else
    xdotool windowfocus "$1" 2>/dev/null || true
  fi
  has_focus "$1"
}

visible_window() {
  FOUND=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
  [[ -n "$FOUND" ]]
}

# geometry WINDOW: "x y width height" of the window on the screen.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END {print x, y, w, h}'
}

framed_by_wm() {
  [[ -z "$WM_PID" ]] || xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= [0-9]'
}

# settled WINDOW: polled, succeeds once the window is framed (under a window manager) and has
# kept its place and size for half a second: qx places a window again once its frame is
# known, so a click computed from the first place could miss.
PLACE=
STILL=0
settled() {
  local now
  now=$(geometry "$1")
  if framed_by_wm "$1" && [[ -n "$now" && "$now" == "$PLACE" ]]; then
    STILL=$((STILL + 1))
  else
    STILL=0
  fi
  PLACE=$now
  ((STILL >= 5))
}

# wait_settled WINDOW: waits until the window stands still where it was put.
wait_settled() {
  PLACE=
  STILL=0
  poll settled "$1"
}

# wait_window NAME: the id of the first visible window whose title matches NAME, once it has
# settled.
wait_window() {
  poll visible_window "$1" || return 1
  wait_settled "$FOUND" || return 1
  echo "$FOUND"
}

no_window() {
  ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# wait_gone NAME: waits until no visible window's title matches NAME.
wait_gone() {
  poll no_window "$1" || fail "a window \"$1\" stays open"
}

has_focus() {
  [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]] ||
    xdotool getwindowfocus -f 2>/dev/null | grep -qx "$1"
}

# wait_for WHAT COMMAND...: polls COMMAND until it succeeds; fails with WHAT if it never does.
wait_for() {
  local what=$1
  shift
  poll "$@" || fail "$what"
}

title_is() {
  [[ "$(xdotool getwindowname "$WINDOW" 2>/dev/null)" == "$1" ]]
}

file_is() {
  [[ -f "$1" ]] && cmp -s "$1" <(printf '%b' "$2")
}

qx_ended() {
  ! kill -0 "$QX_PID" 2>/dev/null
}

# wait_exit: waits for qx to end and checks that it ended well.
wait_exit() {
  wait_for "qx ends" qx_ended
  local status=0
  wait "$QX_PID" || status=$?
  QX_PID=
  [[ $status -eq 0 ]] || fail "qx ended with $status; log: $(cat "$WORK/qx.log")"
}

# discard_and_exit DIALOG: Discard in the unsaved-changes dialog, then F3 ends qx.
discard_and_exit() {
  focus "$1"
  keys alt+d
  wait_gone "^Warning: Unsaved Changes$"
  focus "$WINDOW"
  keys F3
  wait_exit
}

# keys KEY...: presses keys in the focused window, one after the other.
keys() {
  xdotool key --clearmodifiers --delay 60 "$@"
}

type_text() {
  xdotool type --clearmodifiers --delay 40 "$1"
}

shot() {
  if [[ -n "${QX_E2E_SHOTS:-}" ]]; then
    mkdir -p "$QX_E2E_SHOTS"
    sleep 0.3
    import -window root "$QX_E2E_SHOTS/$1.png"
  fi
}
