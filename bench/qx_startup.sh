#!/usr/bin/env bash
# Runs the start-up benchmark of build/qx on a virtual X display and prints its figures
# (arguments go to the benchmark, e.g. --runs 5).
set -euo pipefail
cd "$(dirname "$0")/.."
xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/qx_startup_bench "$@" build/qx
