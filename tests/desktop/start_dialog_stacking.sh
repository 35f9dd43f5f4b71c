#!/usr/bin/env bash
# harumonen's start-up dialog stands above harumonen's own main window and
# above no other program's window. A click on the main window leaves the
# dialog in front of it; the builder, started meanwhile, comes in front of
# the dialog and stays there while the dialog's timer ticks, also once the
# user has clicked in it; harumonen's main window brought back to the front
# brings the dialog with it. Then the other order: the builder showing a
# message box (バージョン情報), harumonen started with a record, its
# 「指定された時間割には残り駒があります」 answered; each click on the
# builder's caption brings the builder and its box above the dialog, however
# the click falls between the dialog's timer ticks. Run by run_desktop.sh:
#   start_dialog_stacking.sh HARUMONEN BUILDER FILE.hme FILE.hmj
# (FILE.hmj names FILE.hme's base name as its timetable, which has pieces left.)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
annual="$1" builder="$2" school="$3" record="$4"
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

# The frameless start-up dialog, titled as the program, found among the
# windows other than the main windows (empty when it does not come).
find_dialog() {
  wait_until box_up harumonen
  dialog=$(window_named harumonen)
}

prog_start annual "年間実績" "$annual" || fail_all "harumonen's start"
annual_pid=$pid annual_main=$main annual_log=$log
find_dialog
[ -n "$dialog" ] || fail_all "no start-up dialog"
wait_until above "$dialog" "$annual_main" || fail_all "the start-up dialog opened under harumonen's main window"
echo "ok: the start-up dialog opens above harumonen's main window"

# A click on the main window's client area, at its lower left, away from the
# centred dialog.
main_geometry
xdotool mousemove $((mx + 30)) $((my + mh - 30)) sleep 0.05 click 1
# Once the click has activated harumonen, the dialog stays in front through a tick of its timer.
wait_until active_is "$annual_main" "$dialog" || fail_all "the click on harumonen's main window activated neither it nor the dialog"
holds_for 15 above "$dialog" "$annual_main" || fail_all "a click on harumonen's main window put it over the start-up dialog"
echo "ok: a click on the main window leaves the dialog in front of it"

prog_start builder "ハルモのルカノ" "$builder" || fail_all "the builder's start"
builder_pid=$pid builder_main=$main
# Up in front, and there through three ticks of the dialog's timer.
wait_until above "$builder_main" "$dialog" && holds_for 35 above "$builder_main" "$dialog" ||
  fail_all "harumonen's start-up dialog stands over the builder started after it"
echo "ok: the builder started after it stands over the dialog"
main_geometry
xdotool mousemove $((mx + mw / 2)) $((my + mh - 30)) sleep 0.05 click 1
# The click activates the builder: its main window, or its own start-up
# dialog above it when that is up.
builder_active() { active_is "$builder_main" $(other_windows); }
wait_until builder_active ||
  fail_all "the click on the builder's window activated none of the builder's windows"
holds_for 25 above "$builder_main" "$dialog" ||
  fail_all "harumonen's start-up dialog came over the builder the user clicked in"
echo "ok: the dialog's timer leaves it under the builder's window"

pid=$annual_pid main=$annual_main log=$annual_log
timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$annual_main" 2>/dev/null
wait_until above "$annual_main" "$builder_main" || fail_all "harumonen's main window did not come to the front"
wait_until above "$dialog" "$annual_main" || fail_all "the start-up dialog stayed behind harumonen's main window brought to the front"
echo "ok: harumonen's main window brought to the front brings the dialog with it"
prog_check || fail_all "harumonen at the end"
stop_all

# The other order: the builder's message box up first.
cp "$school" "$record" "$HOME/"
prog_start builder "ハルモのルカノ" "$builder" "$HOME/$(basename "$school")" || fail_all "the builder's start with a file"
builder_pid=$pid builder_main=$main builder_log=$log
menu_keys h Down Return
wait_until box_up バージョン情報
box=$(window_named バージョン情報)
[ -n "$box" ] || fail_all "no バージョン情報 from the builder"
builder_geometry() { pid=$builder_pid main=$builder_main log=$builder_log; main_geometry; }

# The remaining pieces are told before the main window is up: answered by a
# click on the box's OK (its bottom right), as the user does.
answered=""
answer_pieces() {
  local w qx qy qw qh
  for w in $(other_windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = 確認 ] || continue
    eval "$(xwininfo -id "$w" | awk '/Absolute upper-left X/{print "qx="$4} /Absolute upper-left Y/{print "qy="$4}
      /^  Width/{print "qw="$2} /^  Height/{print "qh="$2}')"
    xdotool mousemove $((qx + qw - 45)) $((qy + qh - 20)) sleep 0.05 click 1
    answered=1
  done
}
start_answer=answer_pieces
prog_start annual "年間実績" "$annual" "$HOME/$(basename "$record")" || fail_all "harumonen's start with a record"
start_answer=""
annual_pid=$pid annual_main=$main annual_log=$log
[ -n "$answered" ] || fail_all "harumonen told nothing of the remaining pieces"
find_dialog
[ -n "$dialog" ] || fail_all "no start-up dialog after the record"
wait_until above "$dialog" "$annual_main" || fail_all "the start-up dialog opened under harumonen's main window (with a record)"
echo "ok: with a record, the start-up dialog opens above harumonen's main window"

# Back in harumonen (by the window manager, as from a task bar), then a
# click on the builder's caption, at eight points between two of the
# dialog's ticks.
for phase in 0 1 2 3 4 5 6 7; do
  timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$annual_main" 2>/dev/null
  sleep "0.$((phase * 125))"
  builder_geometry
  xdotool mousemove $((mx + mw - 120)) $((my - ft / 2)) sleep 0.05 click 1
  # Once the builder is in front, through a tick and the moment the program
  # still counts itself active after it.
  both_above() { above "$box" "$dialog" && above "$builder_main" "$dialog"; }
  wait_until both_above && holds_for 13 both_above ||
    fail_all "harumonen's start-up dialog stands over the builder's バージョン情報 after a click on the builder's caption (try $((phase + 1)))"
done
echo "ok: each click on the builder's caption brings the builder and its box above the dialog"
pid=$annual_pid main=$annual_main log=$annual_log
prog_check || fail_all "harumonen at the end (with a record)"
stop_all
