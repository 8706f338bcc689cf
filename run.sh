#!/usr/bin/env bash
# Installs what is missing, builds and starts qx with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DQX_WERROR=ON >/dev/null
cmake --build build
if [[ ! -x build/qx ]]; then
  echo "qx: there is no program yet; the build has only the libraries and tests."
  exit 1
fi
exec build/qx "$@"
