#!/usr/bin/env bash
# The band-slide tool on a just-opened timetable: 内容表示 > クラス, the keys
# on 名称にカラーを使用 by Tab, Space (the switch the file holds), then the
# main window's close box. The close asks 終了の確認 (the change marks the
# timetable changed); はい and the save dialog write the file, whose class
# table carries the switch turned. The keys are read by the probe
# HM_WINDOW_PROBE names. Run by run_desktop.sh:
#   tool_tick_save.sh TOOL FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tool="$1" school="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

probe_on
cp "$school" "$HOME/school.hme"
out="$HOME/ticked.hme"
# The class table's element 0 (its three lines), whose colour, in its grid's
# text, carries the switch.
class_head() { iconv -f cp932 -t utf-8 <"$1" | grep -A3 -m1 '^"CLASS:"' | tail -n3 | tr '\n' ' '; }
before=$(class_head "$HOME/school.hme")

prog_start tool "帯スライドツール" "${probe_cmd[@]}" "$tool" "$HOME/school.hme" || failed "the start"
xdotool windowactivate --sync "$main" 2>/dev/null
menu_keys e Return  # 内容表示 > クラス, its first entry
tick="ok QCheckBox in *: 名称にカラーを使用"
wait_keys "ok *" || failed "クラス gave no control the keys: $(keys_line)"
tab_to "$tick" || failed "Tab never reached 名称にカラーを使用: $(keys_line)"
sent_mark "button 名称にカラーを使用"
xdotool key space
# Ticked on over lists with no colours, the switch offers the automatic
# colouring (いいえ): the probe records its box as it comes, and the press
# once the switch's own work is over, the box answered.
asked() { grep -q "^box .*カラーを自動設定しますか" "$probe_dir/$pid.cmds" 2>/dev/null; }
pressed() { dealt_with "button 名称にカラーを使用"; }
settled() { asked || pressed; }
wait_until settled || failed "Space on 名称にカラーを使用 pressed nothing: $(tail -n1 "$probe_dir/$pid.cmds")"
if asked; then
  wait_until box_up "カラーの使用" || failed "the colouring's question was told but not shown"
  timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$(window_named "カラーの使用")" key Tab Return 2>/dev/null
  wait_until pressed || failed "いいえ to カラーの使用 did not end the switch's work"
fi
echo "ok: 名称にカラーを使用 pressed by Space"

main_caption_button 0
wait_until box_up "終了の確認" || failed "the main close asked nothing (ended: $(prog_alive && echo no || echo yes))"
echo "ok: the main close asks 終了の確認"
timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$(window_named "終了の確認")" key Return 2>/dev/null  # はい, its default
wait_until box_up "出力先のファイル名を指定" || failed "はい brought no save dialog"
timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$(window_named "出力先のファイル名を指定")" 2>/dev/null
xdotool key ctrl+a
xdotool type --delay 10 "$out"
xdotool key Return
written() { [ -s "$out" ]; }
wait_until written || failed "the save dialog wrote no $out"
wait_until prog_ended || failed "the tool did not end after the save"
after=$(class_head "$out")
[ "$after" != "$before" ] || failed "the written class table holds the switch as it was: $after"
echo "ok: はい wrote the file with the switch turned (${before##*-} -> ${after##*-})"
prog_stop
