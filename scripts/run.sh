#!/usr/bin/env bash
# Installs what is missing, builds, and starts the timetable builder with an
# optional timetable file.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh"
exec "$here/build/apps/devidada2018" "$@"
