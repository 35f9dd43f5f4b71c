#!/usr/bin/env bash
# An older-format file opened with 開く, as a user does it, in a folder where the
# name it takes (school.v2.hme) is another timetable's, next to school.hme.
# 上書き保存 brings the save dialog with that name: Return on it asks before
# replacing, No keeps the other file and Escape gives the save up; the second
# 上書き保存, answered Yes, writes it; the third writes without a dialog.
# school.hme is never touched. Run by run_desktop.sh:
#   old_name_save.sh BUILDER OLD.hmd OTHER.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" old="$2" other="$3"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

w="$HOME/w"
mkdir -p "$w"
cp "$old" "$w/school.v2.hmd"
cp "$other" "$w/school.v2.hme"
cp "$other" "$w/school.hme"
sum() { md5sum <"$1" | cut -c1-32; }
other_sum=$(sum "$w/school.hme")
taken_sum=$(sum "$w/school.v2.hme")
old_sum=$(sum "$w/school.v2.hmd")

# Waits until the program shows N windows besides the main window.
wait_others() {
  for _ in $(seq "$wm_ticks"); do
    [ "$(other_windows | wc -l)" -eq "$1" ] && return 0
    prog_alive || return 1
    sleep 0.1
  done
  return 1
}
save_dialog() {
  xdotool windowactivate --sync "$main" 2>/dev/null
  menu_keys f Down Down Return
  wait_others 1 || failed "$1: no save dialog"
  case $(xdotool getwindowname "$(other_windows | head -n1)") in
    出力先のファイル名を指定) ;;
    *) failed "$1: not the save dialog" ;;
  esac
}

geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /^  Width/{w=$2} /^  Height/{h=$2}
    END{print x, y, w, h}'
}

probe_on
prog_start builder "ハルモのルカノ" "${probe_cmd[@]}" "$builder" || failed "the start"
# 開く from the first-start window: 時間割を指定して開く is its top right button.
wait_others 1 || failed "the first-start window"
read -r x y ww hh < <(geometry_of "$(other_windows | head -n1)")
xdotool mousemove $((x + ww - 107)) $((y + 18)) sleep 0.05 click 1
dialog=$(wait_window "ファイル名を指定") || failed "no open dialog"
xdotool windowactivate --sync "$dialog" type --delay 10 "$w/school.v2.hmd"
xdotool key Return
# The notice of the new format and the overview's guide, answered until the
# caption names the file taken and the guide, the read's last, has closed
# (the probe records it).
v2_named() { case $(xdotool getwindowname "$main") in *school.v2.hme) return 0 ;; esac; return 1; }
guided() { v2_named && cmd_said "close ＡＩ手直し"; }
answer_all guided || failed "the caption after 開く: $(xdotool getwindowname "$main"), or no guide"
echo "ok: 開く gives the caption $(xdotool getwindowname "$main")"

save_dialog "the first 上書き保存"
xdotool key Return
wait_others 2 || failed "no question before replacing school.v2.hme"
xdotool key Return  # No, the question's default
wait_others 1 || failed "No closed the save dialog"
xdotool key Escape
wait_others 0 || failed "Escape did not close the save dialog"
[ "$(sum "$w/school.v2.hme")" = "$taken_sum" ] || failed "school.v2.hme was replaced without a Yes"
echo "ok: the save dialog offered school.v2.hme and asked; No and Escape kept the other file"

save_dialog "the second 上書き保存"
xdotool key Return
wait_others 2 || failed "no question the second time"
xdotool key y
wait_others 0 || failed "Yes did not end the save"
written() { [ "$(sum "$w/school.v2.hme")" != "$taken_sum" ]; }
wait_until written || failed "Yes did not write school.v2.hme"
echo "ok: Yes wrote school.v2.hme"

# The third 上書き保存: once the probe records its command run, no dialog
# is up.
saves=$(grep -c "^command 上書き保存" "$probe_dir/$pid.cmds")
xdotool windowactivate --sync "$main"
menu_keys f Down Down Return
saved() { [ "$(grep -c "^command 上書き保存" "$probe_dir/$pid.cmds")" -gt "$saves" ]; }
wait_until saved || failed "the third 上書き保存 did not run (\"$(xdotool getwindowname "$(other_windows | head -n1)")\" up)"
[ "$(other_windows | wc -l)" -eq 0 ] || failed "the third 上書き保存 showed \"$(xdotool getwindowname "$(other_windows | head -n1)")\""
prog_check || failed "the program after the saves"
[ "$(sum "$w/school.hme")" = "$other_sum" ] || failed "school.hme was changed"
[ "$(sum "$w/school.v2.hmd")" = "$old_sum" ] || failed "school.v2.hmd was changed"
prog_stop
echo "ok: the third 上書き保存 wrote without a dialog; school.hme and school.v2.hmd as they were"
