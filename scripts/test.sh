#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the full build, then
# the Qt-free libraries once more under AddressSanitizer and UBSan.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
bash scripts/deps.sh
bash scripts/build.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
status=0
(cd build && ctest --output-on-failure -j"$jobs") || status=1

# -O1: the sanitizers' own recommended level; they instrument every access
# and check as at -O0, and the tests run several times faster. Asserts stay on.
[ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DHM_HEADLESS_ONLY=ON -DHM_SANITIZE=ON -DHM_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$jobs") || status=1
exit $status
