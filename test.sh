#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test headless;
# then builds and runs the whole suite again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/check-layers.sh

cmake -S . -B build -G Ninja -DQX_WERROR=ON >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"

# The sanitizers also watch the test listing at build time, so they are set up first.
(
  # A failed allocation returns null as the system's does, so the refusal paths run.
  export ASAN_OPTIONS=detect_stack_use_after_return=1:allocator_may_return_null=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitize.supp:print_suppressions=0
  cmake -S . -B build-sanitize -G Ninja -DQX_WERROR=ON -DQX_SANITIZE=ON -DQX_BENCH=OFF >/dev/null
  cmake --build build-sanitize
  ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$(nproc)"
)
