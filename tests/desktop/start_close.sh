#!/usr/bin/env bash
# The user closes a program as it starts, with no file: the manager's close
# of its main window (once, or twice in a row) at the moment the manager has
# mapped it, before it was ever active and before the start-up window comes,
# and at the moment the start-up window is mapped. The program is held there
# (the probe HM_WINDOW_PROBE names stops it as that window is first
# exposed), the closes are sent, and it goes on with them in its queue. Nothing is there to ask, so each close ends the
# program, as it does later: never a process left running with a start-up
# window alone, or with no window at all. The builder, harumonen
# (each with its start-up window) and the band-slide tool (none). Run by
# run_desktop.sh (skipped without wmctrl, which asks the manager to close):
#   start_close.sh BUILDER TOOL HARUMONEN
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" tool="$2" annual="$3"
command -v wmctrl >/dev/null || { echo "wmctrl is not installed"; exit 77; }
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"
probe_on

wm_close() { wmctrl -i -c "$(printf '0x%x' "$1")"; }
# The process is stopped (its state in /proc).
held() { [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = T ]; }
# The program's windows on the screen: id and name.
windows_listed() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    echo "$w $(xdotool getwindowname "$w" 2>/dev/null)"
  done
}
# start_closed NAME MATCH PROGRAM CLOSES MOMENT: one start, its main window
# (caption matching MATCH) closed CLOSES times as the window of the MOMENT
# (main, startup) is mapped.
start_closed() {
  local name="$1" match="$2" program="$3" closes="$4" moment="$5" k at
  at="at the main window's map"
  [ "$moment" = main ] || at="at the start-up window's map"
  prog_name="$name" log="$HOME/$name.log" main=""
  "${probe_cmd[@]}" HM_PROBE_HOLD_AT_MAP="$moment" "$program" >"$log" 2>&1 &
  pid=$!
  wait_until held || failed "$name: not held $at ($(prog_alive && echo running || prog_died))"
  main=$(main_window "$match")
  [ -n "$main" ] || failed "$name: held $at with no main window mapped [$(windows_listed | tr '\n' ';')]"
  [ "$moment" = main ] || [ -n "$(other_windows)" ] || failed "$name: held $at with no start-up window"
  for ((k = 0; k < closes; k++)); do wm_close "$main"; done
  wm_sync "$main" closing || failed "$name: the manager did not answer"
  kill -CONT "$pid"
  wait_until prog_ended ||
    failed "$name, $closes close(s) $at: still running, with the windows [$(windows_listed | tr '\n' ';')]"
  prog_died >/dev/null
  [ "$end_status" -eq 0 ] || failed "$name, $closes close(s) $at: ended with status $end_status"
  echo "ok: $name, $closes close(s) $at: ended"
}

for closes in 1 2; do
  for moment in main startup; do
    start_closed harumonen "時間割 年間実績" "$annual" "$closes" "$moment"
    start_closed builder "ハルモのルカノ時間割" "$builder" "$closes" "$moment"
  done
  start_closed tool "帯スライドツール" "$tool" "$closes" main
done
