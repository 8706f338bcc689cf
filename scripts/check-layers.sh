#!/usr/bin/env bash
# Fails when a Qt header is included outside platform/gui (and its tests).
set -euo pipefail
cd "$(dirname "$0")/.."
offenders=$(grep -rlE '^\s*#\s*include\s*[<"]Q' platform/core platform/os platform/mle support controls editor \
  tests/platform/core tests/platform/os tests/platform/mle 2>/dev/null || true)
if [[ -n "$offenders" ]]; then
  echo "Qt headers included outside platform/gui:"
  echo "$offenders"
  exit 1
fi
echo "layer check: no Qt header outside platform/gui"
