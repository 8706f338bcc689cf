#!/usr/bin/env bash
# Installs what is missing, builds and starts qx with the given arguments.
set -euo pipefail
# The build runs in the repository; qx runs in the caller's folder, so a relative file name
# means what the caller meant.
repo=$(cd "$(dirname "$0")" && pwd)

"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$repo/build" -G Ninja -DQX_WERROR=ON >/dev/null
cmake --build "$repo/build"
if [[ ! -x "$repo/build/qx" ]]; then
  echo "qx: there is no program yet; the build has only the libraries and tests."
  exit 1
fi
exec "$repo/build/qx" "$@"
