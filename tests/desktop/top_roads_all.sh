#!/usr/bin/env bash
# The roads of every top-level window of the list (top_roads.sh, a window a
# run), run side by side, each on a display and window manager of its own
# (run_desktop.sh), at most TOP_JOBS at once (6): they mostly wait on the
# programs and the manager. Prints each window's rows and their count, then
# what failed; fails when a row did.
#   top_roads_all.sh LIST BUILDER TOOL HARUMONEN FILE.hme RECORD.hmj [FAMILY...]
#
# Skipped (77) on a machine without the X tools it drives.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
list="$1" builder="$2" tool="$3" annual="$4" school="$5" record="$6"
shift 6
only=("$@")
jobs=${TOP_JOBS:-6}
for needed in Xvfb openbox xdotool xprop wmctrl xmessage pdfinfo; do
  command -v "$needed" >/dev/null || { echo "$needed is not installed"; exit 77; }
done
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

n=0
while IFS=$'\t' read -r prog family _; do
  case $prog in "#"* | "") continue ;; esac
  if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qxF "$family"; then continue; fi
  case $prog in
    Builder) bin=$builder files=$school ;;
    BandSlide) bin=$tool files=$school ;;
    Annual) bin=$annual files="$record:$school" ;;
    *) echo "FAILED: the list names a program it has no binary for: $prog"; exit 1 ;;
  esac
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  n=$((n + 1))
  log="$logs/$(printf '%02d' "$n") $prog $family"
  bash "$here/run_desktop.sh" bash "$here/top_roads.sh" "$list" "$prog" "$bin" "$files" "$family" >"$log" 2>&1 &
done <"$list"
wait

status=0 rows=0 known=0
for log in "$logs"/*; do
  name=$(basename "$log" | cut -d' ' -f2-)
  grep -q "^-- " "$log" || { echo "FAILED: $name: no rows ran"; tail -n 20 "$log"; status=1; continue; }
  grep -h "^-- " "$log" | sed "s/^-- /$(cut -d' ' -f1 <<<"$name") /"
  # (the rows that met a fault listed in top_findings.txt, by name)
  grep -h "^known: " "$log" | sed 's/^known: \([^:]*\):.*/    known: \1/'
  rows=$((rows + $(sed -n 's/^-- .*: \([0-9]*\) desktop roads.*/\1/p' "$log")))
  known=$((known + $(sed -n 's/^-- .*, \([0-9]*\) known$/\1/p' "$log")))
  if grep -q "^FAILED" "$log"; then
    grep -v "^ok: " "$log" | grep -v "^-- " | sed 's/^/    /'
    status=1
  fi
done
echo "$n top-level windows, $rows desktop roads, $known of them meeting a fault listed"
exit "$status"
