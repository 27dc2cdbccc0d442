#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless.
#   ./test.sh             normal build in build/
#   ./test.sh --sanitize  address and undefined-behaviour sanitizers in build-asan/
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh --tests
dir=build
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  opts=(-DCMAKE_BUILD_TYPE=Debug -DZOZ_SANITIZE=ON -DZOZ_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
# ZOZ_WERROR=ON (the CI's) fails the build on any compiler warning.
opts+=(-DZOZ_WERROR="${ZOZ_WERROR:-OFF}")
cmake -S . -B "$dir" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
