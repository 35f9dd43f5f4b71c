#!/usr/bin/env bash
# Configures (once) and builds the whole project into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache keys on paths relative to the checkout, so a fresh clone elsewhere
# reuses what an earlier build compiled.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
jobs=$(nproc)
# HM_WERROR=ON (the test command's) makes a warning in the project's own files
# fail the build, in an existing build too. Not given, a new build only prints
# warnings and an existing one keeps its setting, so that nothing is rebuilt.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHM_WERROR="${HM_WERROR:-OFF}"
elif [ -n "${HM_WERROR:-}" ] && ! grep -qx "HM_WERROR:BOOL=$HM_WERROR" build/CMakeCache.txt; then
  cmake -B build -DHM_WERROR="$HM_WERROR"
fi
cmake --build build -j"$jobs"
