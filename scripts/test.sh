#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the full build, then
# under AddressSanitizer and UBSan once more the Qt-free libraries' tests and
# the programs ended with every window open (the window libraries built too).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
bash scripts/deps.sh
# A warning in the project's own files fails both builds.
HM_WERROR=ON bash scripts/build.sh
jobs=$(nproc)
status=0

# -O0: the sanitizers instrument every access the source makes (none is
# optimised away first), and the build, the larger part of the pass, takes a
# quarter less time than at -O1 (the Qt-free libraries half); its tests take
# a fifth more, far less than that. Asserts stay on.
asan_flags="-O0 -g1"
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$asan_flags" \
    -DHM_SANITIZE_WINDOWS=ON -DHM_SANITIZE=ON -DHM_BUILD_BENCH=OFF -DHM_WERROR=ON
elif ! grep -qx 'HM_WERROR:BOOL=ON' build-asan/CMakeCache.txt ||
     ! grep -qx 'HM_SANITIZE_WINDOWS:BOOL=ON' build-asan/CMakeCache.txt ||
     ! grep -qx "CMAKE_CXX_FLAGS_DEBUG:STRING=$asan_flags" build-asan/CMakeCache.txt; then
  # One made before the pass built the window layer, or with other flags,
  # takes them on.
  cmake -B build-asan -DHM_HEADLESS_ONLY=OFF -DHM_SANITIZE_WINDOWS=ON -DHM_WERROR=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="$asan_flags"
fi
# The sanitizer build compiles while the tests run, in the scheduler's idle
# class: it takes only the time they leave idle (the desktop rows mostly wait
# on a window manager, and the longest road table ends alone), never theirs.
# Where the idle class is not allowed, the lowest priority.
idle=(chrt --idle 0)
"${idle[@]}" true 2>/dev/null || idle=(nice -n 19)
asan_log=build-asan/build.log
"${idle[@]}" cmake --build build-asan -j"$jobs" >"$asan_log" 2>&1 &
asan_build=$!

export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j"$jobs") || status=1

asan_built=0
wait "$asan_build" || asan_built=$?
cat "$asan_log"
if [ "$asan_built" -ne 0 ]; then
  echo "the sanitizer build failed" >&2
  exit 1
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$jobs") || status=1
exit $status
