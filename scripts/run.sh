#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program of the suite:
#   run.sh [file.hme]            the timetable builder
#   run.sh harumonen [file.hmj]  the annual-record program
#   run.sh harumoai_OB [file.hme] the band-slide tool
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"
# A warning never stops the user's build: a build the test command left
# failing on warnings is built once more with them printed only.
if ! bash "$here/scripts/build.sh"; then
  grep -qx 'HM_WERROR:BOOL=ON' "$here/build/CMakeCache.txt" || exit 1
  HM_WERROR=OFF bash "$here/scripts/build.sh"
fi
program=devidada2018
case "${1:-}" in
  devidada2018|harumonen|harumoai_OB) program="$1"; shift ;;
esac
exec "$here/build/apps/$program" "$@"
