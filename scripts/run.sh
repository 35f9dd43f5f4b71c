#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program of the suite:
#   run.sh [file.hme]            the timetable builder
#   run.sh harumonen [file.hmj]  the annual-record program
#   run.sh harumoai_OB [file.hme] the band-slide tool
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh"
program=devidada2018
case "${1:-}" in
  devidada2018|harumonen|harumoai_OB) program="$1"; shift ;;
esac
exec "$here/build/apps/$program" "$@"
