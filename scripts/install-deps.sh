#!/usr/bin/env bash
# Installs the Debian packages qx needs to build, test and run, when any is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra poppler-utils cups-daemon cups-client cups-filters
  libxcb1-dev xvfb xauth xdotool imagemagick openbox wmctrl x11-utils
)

# The commands the end-to-end tests run, each with its package: a command gone from a package
# that counts as installed is installed again, so those tests never drop out unseen.
commands=(xvfb-run:xvfb Xvfb:xvfb xauth:xauth xdotool:xdotool openbox:openbox wmctrl:wmctrl
  xprop:x11-utils xwininfo:x11-utils)
runnable() {
  local path
  path=$(command -v "$1") && [[ -x "$path" ]]
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
reinstall=()
for c in "${commands[@]}"; do
  runnable "${c%%:*}" || reinstall+=("${c#*:}")
done

if [[ ${#missing[@]} -gt 0 || ${#reinstall[@]} -gt 0 ]]; then
  all=("${missing[@]}" "${reinstall[@]}")
  echo "Installing: ${all[*]}"
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  [[ ${#missing[@]} -eq 0 ]] ||
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
  [[ ${#reinstall[@]} -eq 0 ]] ||
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --reinstall --no-install-recommends "${reinstall[@]}" </dev/null
fi

for c in "${commands[@]}"; do
  if ! runnable "${c%%:*}"; then
    echo "${c%%:*} is missing although package ${c#*:} is installed: the end-to-end tests cannot run" >&2
    exit 1
  fi
done
