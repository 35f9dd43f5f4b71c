#!/usr/bin/env bash
# harumonen's start-up dialog stands above harumonen's own main window and
# above no other program's window. A click on the main window leaves the
# dialog in front of it; the builder, started meanwhile, comes in front of
# the dialog and stays there while the dialog's timer ticks, also once the
# user has clicked in it; harumonen's main window brought back to the front
# brings the dialog with it. Run by run_desktop.sh:
#   start_dialog_stacking.sh HARUMONEN BUILDER
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
annual="$1" builder="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

# The managed windows from the bottom up, as the manager stacks them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# //; s/,//g' | tr ' ' '\n'; }
# Whether window A (a decimal id, as xdotool gives it) stands above window B.
above() {
  local a b
  a=$(stacking | grep -n -x "$(printf '0x%x' "$1")" | cut -d: -f1)
  b=$(stacking | grep -n -x "$(printf '0x%x' "$2")" | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}
# Every program started here ends with the run, the failed check's too.
annual_pid="" builder_pid=""
stop_all() {
  for p in $annual_pid $builder_pid; do
    pid=$p
    prog_stop
  done
}
fail_all() {
  echo "FAILED: $1"
  log_tail
  stop_all
  exit 1
}

prog_start annual "年間実績" "$annual" || fail_all "harumonen's start"
annual_pid=$pid annual_main=$main annual_log=$log
dialog=""
for _ in $(seq 50); do
  for w in $(other_windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = harumonen ] && dialog=$w
  done
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail_all "no start-up dialog"
sleep 1.5
above "$dialog" "$annual_main" || fail_all "the start-up dialog opened under harumonen's main window"
echo "ok: the start-up dialog opens above harumonen's main window"

# A click on the main window's client area, at its lower left, away from the
# centred dialog.
main_geometry
xdotool mousemove $((mx + 30)) $((my + mh - 30)) sleep 0.05 click 1
sleep 1.5
above "$dialog" "$annual_main" || fail_all "a click on harumonen's main window put it over the start-up dialog"
echo "ok: a click on the main window leaves the dialog in front of it"

prog_start builder "ハルモのルカノ" "$builder" || fail_all "the builder's start"
builder_pid=$pid builder_main=$main
# Three ticks of the dialog's timer.
sleep 3.5
above "$builder_main" "$dialog" || fail_all "harumonen's start-up dialog stands over the builder started after it"
echo "ok: the builder started after it stands over the dialog"
main_geometry
xdotool mousemove $((mx + mw / 2)) $((my + mh - 30)) sleep 0.05 click 1
sleep 2.5
above "$builder_main" "$dialog" || fail_all "harumonen's start-up dialog came over the builder the user clicked in"
echo "ok: the dialog's timer leaves it under the builder's window"

pid=$annual_pid main=$annual_main log=$annual_log
timeout 3 xdotool windowactivate --sync "$annual_main" 2>/dev/null
sleep 1.5
above "$annual_main" "$builder_main" || fail_all "harumonen's main window did not come to the front"
above "$dialog" "$annual_main" || fail_all "the start-up dialog stayed behind harumonen's main window brought to the front"
echo "ok: harumonen's main window brought to the front brings the dialog with it"
prog_check || fail_all "harumonen at the end"
stop_all
