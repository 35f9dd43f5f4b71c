#!/usr/bin/env bash
# The window manager's own requests to close, as a user, a task bar or a
# session manager gives them: two closes of a top-level window in a row (the
# manager's close twice, and Alt+F4 twice typed ahead of the stopped program),
# and its close while the window's question or refusal is up. A close asked
# of a window whose own close is under way is no second close: the window
# stays on the screen, its question or refusal keeps the road, and after
# キャンセル the program goes on with the window as it was. A box's text is
# read by the probe HM_WINDOW_PROBE names. Run by run_desktop.sh (skipped
# without wmctrl, which asks the manager to close):
#   wm_closes.sh BUILDER TOOL HARUMONEN FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" tool="$2" annual="$3" file="$4"
command -v wmctrl >/dev/null || { echo "wmctrl is not installed"; exit 77; }
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

w="$HOME/w"
mkdir -p "$w"

# The manager's close of a window (a decimal id, as xdotool gives it): the
# manager sends the program its WM_DELETE_WINDOW.
wm_close() { wmctrl -i -c "$(printf '0x%x' "$1")"; }
# Two closes of the window in a row (ROAD: the manager's close twice, or
# Alt+F4 twice on the window), sent while the program is stopped: both reach
# it in one batch, as from a user ahead of a busy program.
close_twice() {
  [ "$1" = "Alt+F4 twice" ] && xdotool windowactivate --sync "$2" 2>/dev/null
  kill -STOP "$pid"
  if [ "$1" = "Alt+F4 twice" ]; then
    xdotool key --clearmodifiers alt+F4
    xdotool key --clearmodifiers alt+F4
  else
    wm_close "$2"
    wm_close "$2"
  fi
  kill -CONT "$pid"
}
shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# Waits until N windows besides the main one have the caption, and checks
# that they stay so (a second question or the window's going comes later).
named_count_is() { test "$(other_named "$2")" -eq "$1"; }
named_stays() { wait_other_named "$1" "$2" && holds_for 5 named_count_is "$1" "$2"; }
# After ROAD, N windows of the caption stay (the question, and the window
# when the question bears its caption), the window WIN (NAME) shown under
# them; Escape answers the question キャンセル and the window stays.
#   question_keeps ROAD CAPTION N WIN NAME
question_keeps() {
  named_stays "$3" "$2" || failed "$1: not one question ($(other_named "$2") named $2)"
  shown "$4" || failed "$1: $5 is gone under its question"
  xdotool key Escape
  wait_other_named $(($3 - 1)) "$2" || failed "$1: Escape left the question up"
  holds_for 5 shown "$4" || failed "$1: キャンセル did not keep $5"
}
start_on() { builder_on "$builder" "$file" "$w/$1"; }

# The builder: 基本設定変更 holds "Z2" in 時間割名, so the main close asks
# its 「基本設定の変更を有効にして終了しますか」.
start_on a.hme
frame_name_end
xdotool type --delay 20 Z2
for road in "the manager's close twice" "Alt+F4 twice"; do
  close_twice "$road" "$main"
  named_stays 1 "設定変更の終了" || failed "$road: not one 設定変更の終了 ($(other_named 設定変更の終了))"
  shown "$main" || failed "$road: the main window is gone under its question"
  xdotool key Escape
  wait_other_named 0 "設定変更の終了" || failed "$road: Escape left the question up"
  prog_check || failed "$road: キャンセル did not keep the main window"
  echo "ok: the builder's main window, $road: one question, and キャンセル keeps it"
done
prog_stop

# 時間割の作成 (作成と手直し ▸ 時間割の作成（駒入れ） ▸ 作成（続き）): its close
# asks 「時間割作成を実行しますか」, a box of the window's own caption.
start_on b.hme
menu_keys m Right
wait_until popups_shown 2 || failed "no 時間割の作成（駒入れ） submenu"
xdotool key --delay 40 Down Down Down Down Down Return
make="時間割の作成"
wait_other_named 1 "$make" || failed "no $make window"
k=$(window_named "$make")
for road in "the manager's close twice" "Alt+F4 twice"; do
  close_twice "$road" "$k"
  question_keeps "$road" "$make" 2 "$k" "$make"
  echo "ok: $make, $road: one question, and キャンセル keeps the window"
done
prog_stop

# 名称の簡単設定 ▸ 簡単設定: the main close asks the wizard's own question; the
# manager's close of the wizard while it is up is refused, and the main close
# asks it again after キャンセル.
start_on c.hme
menu_keys e Right
wait_until popups_shown 2 || failed "no 名称の簡単設定 submenu"
xdotool key Return
wizard="簡単設定" ended="簡単設定の終了"
for _ in $(seq "$wm_ticks"); do
  [ "$(other_named "$wizard")" -eq 1 ] && break
  # The warning that lessons are registered comes first.
  [ "$(other_named "警告：すでに授業が登録されています")" -eq 1 ] && xdotool key Return
  sleep 0.1
done
wait_other_named 1 "$wizard" || failed "no $wizard window"
z=$(window_named "$wizard")
for road in "the main close, then the wizard's" "the main close again" "the wizard's close twice"; do
  if [ "$road" = "the wizard's close twice" ]; then close_twice "$road" "$z"; else wm_close "$main"; fi
  wait_other_named 1 "$ended" || failed "$road: no $ended"
  [ "$road" = "the main close, then the wizard's" ] && wm_close "$z"
  question_keeps "$road" "$ended" 1 "$z" "the wizard"
  echo "ok: $wizard, $road: one question, and キャンセル keeps the wizard"
done
prog_check || failed "after the wizard's roads"
prog_stop

# The band-slide tool on the file, nothing changed: two closes in a row end
# it once, with nothing left running.
for road in "the manager's close twice" "Alt+F4 twice"; do
  cp "$file" "$w/t.hme"
  prog_start tool "ハルモのルカノ" "$tool" "$w/t.hme" || failed "the tool's start"
  close_twice "$road" "$main"
  wait_until prog_ended || failed "the tool, $road: still running ($(other_windows | wc -l) windows)"
  prog_died >/dev/null
  [ "$end_status" -eq 0 ] || failed "the tool, $road: ended with status $end_status"
  echo "ok: the tool, $road: ended once"
done

# The tool's 帯スライドの設定 (ファイル ▸ its third entry), 31 over 開始の番号
# and Return: the refusal 「開始の番号は、帯の範囲内で指定してください」, a box
# of the program's title over the main window. The manager's close of the
# main window while it is up, once and twice in a row, is refused: the box
# stays with its owner, and after its OK the keys are back in 開始の番号 with
# 31, and the settings store holds what it held. A valid start typed then is
# stored: the window goes on taking entries.
probe_on
cp "$file" "$w/o.hme"
prog_start tool "帯スライドツール" "${probe_cmd[@]}" "$tool" "$w/o.hme" || failed "the tool's start"
xdotool windowactivate --sync "$main" 2>/dev/null
menu_keys f Down Down Return
in_start="ok QLineEdit in $(xdotool getwindowname "$main"):"
wait_keys "$in_start 5" || failed "帯スライドの設定 gave 日数 no keys: $(keys_line)"
xdotool key Tab Tab
wait_keys "$in_start 1" || failed "Tab Tab did not reach 開始の番号: $(keys_line)"
# The store's section of the tool's settings (Qt's file folds the names to
# lower case); 日数 and 時限数, left by Tab, are in it first.
obi() { sed -n '/^\[obi\]/,/^\[/p' "$HOME/.config/devidada2018/settings.ini" 2>/dev/null; }
obi_holds() { obi | grep -qx "$1"; }
wait_until obi_holds "hour=6" || failed "日数 and 時限数 left by Tab are not in the settings store: $(obi)"
stored=$(obi)
xdotool key ctrl+a
xdotool type --delay 20 31
xdotool key Return
refusal="harumoai_OB"
wait_other_named 1 "$refusal" || failed "31 and Return brought no refusal"
r=$(window_named "$refusal")
# The window a box stands for (WM_TRANSIENT_FOR), in decimal.
owner_of() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # 0x\([0-9a-f]*\).*/\1/p' | (read -r h && echo $((16#$h))); }
owned() { [ "$(owner_of "$r")" = "$main" ]; }
owned || failed "the refusal does not stand for the main window: $(owner_of "$r")"
for road in "the manager's close" "the manager's close twice"; do
  if [ "$road" = "the manager's close" ]; then wm_close "$main"; else close_twice "$road" "$main"; fi
  named_stays 1 "$refusal" || failed "$road: not one refusal ($(other_named "$refusal"))"
  { shown "$r" && owned; } || failed "$road: the refusal lost its owner (shown: $(shown "$r" && echo yes || echo no))"
  wait_keys "ok * in $refusal: *" || failed "$road: the keys are not in the refusal: $(keys_line)"
  prog_check || failed "$road: the main window is gone under the refusal"
  echo "ok: the tool's refusal, $road: the close is refused, the box stays with its owner"
done
xdotool key Return
wait_other_named 0 "$refusal" || failed "Return left the refusal up"
wait_keys "$in_start 31" || failed "after OK the keys are not in 開始の番号 with 31: $(keys_line)"
[ "$(obi)" = "$stored" ] || failed "the refused start reached the settings store: $(obi)"
holds_for 5 prog_check_once || failed "the main window went after the refusal"
xdotool type --delay 20 2
xdotool key Return
wait_until obi_holds "start=2" || failed "the start typed after the refusal was not stored: $(obi)"
echo "ok: the tool's refusal answered, the window and 開始の番号 are as they were, and take the next entry"
prog_stop

# harumonen, first start: its start-up dialog closed twice in a row goes
# once; 新規作成 opens 年間実績の設定 with the keys in 年度.
setting="年間実績の設定"
prog_start annual "時間割 年間実績" "$annual" || failed "harumonen's start"
wait_other_named 1 harumonen || failed "no start-up dialog"
d=$(window_named harumonen)
close_twice "the manager's close twice" "$d"
wait_other_named 0 harumonen || failed "the start-up dialog stayed after two closes"
prog_check || failed "the start-up dialog's two closes"
menu_keys f Return
wait_other_named 1 "$setting" || failed "新規作成 opened no $setting"
s=$(window_named "$setting")
echo "ok: harumonen's start-up dialog closed twice in a row went once"
# O K with 1800: the refusal 「年度を西暦４桁(1901～2099)で入力してください」.
refusal="$setting（入力エラー）"
xdotool key ctrl+a
xdotool type --delay 20 1800
xdotool key Return
wait_other_named 1 "$refusal" || failed "1800 and O K brought no refusal"
wm_close "$s"
named_stays 1 "$refusal" || failed "the close of $setting took its refusal away"
shown "$s" || failed "$setting is gone under its refusal"
xdotool key Return
wait_other_named 0 "$refusal" || failed "Return left the refusal up"
holds_for 5 shown "$s" || failed "$setting is gone after its refusal"
echo "ok: $setting closed while its refusal is up stays"
# 2027: the main close, and two closes of the window, ask 「設定内容を保存しますか？」,
# a box of the window's own caption.
xdotool key ctrl+a
xdotool type --delay 20 2027
for road in "the main close, then the window's" "the main close twice" "the window's close twice"; do
  case $road in
    "the window's close twice") close_twice "$road" "$s" ;;
    "the main close twice") close_twice "$road" "$main" ;;
    *) wm_close "$main"; wait_other_named 2 "$setting" && wm_close "$s" ;;
  esac
  question_keeps "$road" "$setting" 2 "$s" "$setting"
  echo "ok: $setting, $road: one question, and キャンセル keeps the window"
done
prog_check || failed "after harumonen's roads"
prog_stop
