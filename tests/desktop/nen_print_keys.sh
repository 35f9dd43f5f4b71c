#!/usr/bin/env bash
# harumonen with a record: 印刷 ＆ ファイル出力 (印刷対象の選択), the keys
# on クラスの授業実績 by Tab, Space; in the class choice 全選択 and 印刷 (by
# Tab and Space), the print dialog's 印刷 to a PDF file, Return on
# 「印刷が終了しました」 (印刷終了): the
# choice comes back with the keys on クラスの授業実績, the button pressed, and
# a Space there opens the class choice again. The keys are read by the probe
# HM_WINDOW_PROBE names. Run by run_desktop.sh:
#   nen_print_keys.sh HARUMONEN FILE.hme FILE.hmj
# (FILE.hmj names FILE.hme's base name as its timetable.)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
annual="$1" school="$2" record="$3"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

probe_on
annual_on "$annual" "$school" "$record"
# Answers the box named by Return once it is up.
answer() {
  wait_until box_up "$1" || return 1
  timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$(window_named "$1")" key Return 2>/dev/null
}

choice="ok QPushButton in *"
menu_keys f Down Down Down Down Down Return  # 印刷 ＆ ファイル出力
wait_keys "$choice" || failed "印刷 ＆ ファイル出力 gave no button the keys: $(keys_line)"
target="$choice: クラスの授業実績"
tab_to "$target" 12 || failed "Tab never reached クラスの授業実績: $(keys_line)"
xdotool key space
wait_keys "$choice: 印刷" || failed "クラスの授業実績 opened no class choice with the keys on 印刷: $(keys_line)"
xdotool key Tab
wait_keys "$choice: 全選択" || failed "Tab from 印刷 is not on 全選択: $(keys_line)"
xdotool key space shift+Tab  # 全選択, then back on 印刷
wait_keys "$choice: 印刷" || failed "Shift+Tab from 全選択 is not on 印刷: $(keys_line)"
xdotool key space
# Qt's print dialog, its 印刷 by Return; the PDF file as it proposes it.
printing() { [ "$(other_windows | wc -l)" -ge 1 ]; }
wait_until printing || failed "印刷 brought no print dialog"
xdotool windowactivate --sync "$(other_windows | head -n1)" 2>/dev/null
xdotool key Return
finished() { cmd_said "box 印刷が終了しました"; }
wait_until finished || failed "no 「印刷が終了しました」 after the print dialog"
answer 印刷終了 || failed "「印刷が終了しました」 is not on the screen"
wait_keys "$target" || failed "after the print the keys are not back on クラスの授業実績: $(keys_line)"
echo "ok: after the print 印刷対象の選択 has the keys on クラスの授業実績 again"
before=$(cmd_count "button クラスの授業実績")
xdotool key space
again() { [ "$(cmd_count "button クラスの授業実績")" -gt "$before" ]; }
wait_until again || failed "Space after the print pressed another button: $(tail -n1 "$probe_dir/$pid.cmds")"
echo "ok: Space there presses クラスの授業実績"
prog_check || failed "harumonen at the end"
prog_stop
