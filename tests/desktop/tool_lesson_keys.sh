#!/usr/bin/env bash
# The band-slide tool's lesson views by the keys, on a timetable of 32
# lessons whose first rows are each another teacher's:
# - 内容表示 > 授業 (授業の設定内容), a click on the first row: three Downs
#   typed 1 ms apart reach the row three Downs one at a time reach;
# - 内容表示 > 先生別授業確認, a double click on the first teacher's tile
#   (先生の詳細), a click on its first line and Return: the line's lesson
#   comes up in 授業の設定内容 and the keys are back on the detail's grid, so
#   that Down moves to the next line and a second Return brings that line's
#   lesson up, the window neither closed nor paged to the next teacher.
# The rows are read back by the window's lines (先生の授業, の授業) and the
# keys by the probe HM_WINDOW_PROBE names. Run by run_desktop.sh:
#   tool_lesson_keys.sh TOOL FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tool="$1" school="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

probe_on
cp "$school" "$HOME/school.hme"
prog_start tool "帯スライドツール" "${probe_cmd[@]}" "$tool" "$HOME/school.hme" || failed "the start"
xdotool windowactivate --sync "$main" 2>/dev/null

# The texts of a window's labels (empty when it is not shown).
lines_of() { probe_told "labels $1"; }
lines_are() { [ "$(lines_of "$1")" = "$2" ]; }
lines_match() {
  # shellcheck disable=SC2254
  case $(lines_of "$1") in $2) return 0 ;; esac
  return 1
}
# A press (CLICKS of them) at X,Y of the window CLASS's Nth grid or picture.
press_at() { press_on "where $1" 1 "${2:-1}" || failed "no $1 on the screen"; }

# 授業の設定内容: Downs one at a time, then typed ahead.
probe_step "menu 内容表示/授業" || failed "no 授業"
# The grid is the window's fourth pointer surface, after the pictures of its
# information box; its first row below the heading.
press_at "frmJyugyo 3 30 30"
wait_until focus_in "hm::FlexGrid in frmJyugyo,*" || failed "the click gave the lesson table no keys: $(focus_line)"
wait_until lines_match frmJyugyo "*国語01先生の授業*" || failed "the click left another row than the first: $(lines_of frmJyugyo)"
top=$(lines_of frmJyugyo)
# Each row's lines differ from the one before's: a Down one at a time is
# waited for until its row's lines are shown.
before=""
row_left() { ! lines_are frmJyugyo "$before"; }
step_rows() {
  for _ in $(seq "$2"); do
    before=$(lines_of frmJyugyo)
    xdotool key "$1"
    wait_until row_left || failed "$1 did not leave the row: $before"
  done
}
step_rows Down 3
reached=$(lines_of frmJyugyo)
step_rows Up 3
lines_are frmJyugyo "$top" || failed "three Ups came back to another row than the first: $(lines_of frmJyugyo)"
# Typed so, a key comes while the one before is still handled about half
# the time on two cores: five tries, each from the first row.
for try in 1 2 3 4 5; do
  [ "$try" -eq 1 ] || xdotool key ctrl+Home
  wait_until lines_are frmJyugyo "$top" || failed "Ctrl+Home went to another row than the first: $(lines_of frmJyugyo)"
  xdotool key --delay 1 Down Down Down
  wait_until lines_are frmJyugyo "$reached" ||
    failed "three Downs typed 1 ms apart (try $try) reached: $(lines_of frmJyugyo); one at a time: $reached"
  prog_sync
  lines_are frmJyugyo "$reached" || failed "after three Downs typed ahead the row moved on: $(lines_of frmJyugyo)"
done
echo "ok: three Downs typed 1 ms apart reach the row three slow Downs reach (5 of 5)"

# 先生の詳細: a line's Return, then Down and Return. A line's lesson comes
# up as the lesson table's top row.
top_of() { probe_told "top $1"; }
table_top() { [ "$(top_of "frmJyugyo 3")" = "$1" ]; }
# The table closed (Ctrl+F4), for the line's Return to open it anew: the
# road where the keys were left off the detail.
table_gone() { ! probe_step "labels frmJyugyo" >/dev/null; }
xdotool key ctrl+F4
wait_until table_gone || failed "Ctrl+F4 left 授業の設定内容 open"
probe_step "menu 内容表示/先生別授業確認" || failed "no 先生別授業確認"
press_at "frmTeachJA 0 20 20" 2
wait_until lines_match frmTeachJS "合計*" || failed "the double click on the first tile opened no 先生の詳細"
total=$(lines_of frmTeachJS)
# The first line, below the grid's two heading lines.
press_at "frmTeachJS 0 30 50"
wait_until focus_in "hm::FlexGrid in frmTeachJS,*" || failed "the click gave the detail's grid no keys: $(focus_line)"
xdotool key Return
table_up() { [ -n "$(top_of "frmJyugyo 3")" ]; }
wait_until table_up || failed "the line's Return brought up no 授業の設定内容"
first=$(top_of "frmJyugyo 3")
wait_until focus_in "hm::FlexGrid in frmTeachJS,*" || failed "after the line's Return the keys are not on the detail's grid: $(focus_line)"
echo "ok: the line's Return brings its lesson up and gives the keys back to the grid"
xdotool key Down Return
moved() { ! table_top "$first"; }
wait_until moved || failed "Down and Return brought up no next line's lesson: the table's top row stays $first"
lines_are frmTeachJS "$total" || failed "Down and Return closed or paged 先生の詳細: $(lines_of frmTeachJS) (was $total)"
grep -qxE "button (次へ|前へ|閉じる)" "$probe_dir/$pid.cmds" && failed "a key pressed a button of 先生の詳細"
echo "ok: Down and Return brought up the next line's lesson, 先生の詳細 kept"
prog_check || failed "after the lesson views"
prog_stop
