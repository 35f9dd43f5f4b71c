#!/usr/bin/env bash
# The main window's close (the manager's close, Alt+F4) with an entry that
# only its own window applies, as a user meets it. Run by run_desktop.sh:
#   main_close_entries.sh BUILDER FILE.hme
# 1. 基本設定の変更 open, "Z2" typed at the end of 時間割名: the close asks the
#    window's own question first; キャンセル keeps the program, the window and
#    the keys in the box ("9" typed lands there); はい then applies the frame,
#    the file's question follows and its はい saves the name "…Z29".
#    The same with 時間割名の変更 and its own question: "Q7", then "8" after
#    キャンセル, are in the name the file holds.
# 2. キャンパスセットオプション's 先生欄が空白の授業…も駒入れする ticked: the
#    close asks the file's question (the file holds the tick in teacher 0's
#    line), and its はい saves it.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" file="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

w="$HOME/w"
mkdir -p "$w"

# はい to 終了の確認, then the save dialog given PATH; the program ends.
save_at_close() {
  box_answer "終了の確認" Return "$2"
  local dialog
  dialog=$(wait_window "ファイル名を指定") || failed "はい brought no save dialog ($2)"
  xdotool windowactivate --sync "$dialog" key ctrl+a
  xdotool type --delay 10 "$1"
  xdotool key Return
  wait_until prog_ended || failed "the program did not end after the save ($2)"
  [ -f "$1" ] || failed "$1 was not written ($2)"
}
start_on() { builder_on "$builder" "$file" "$w/$1"; }

# 1. 設定と表示 ▸ 基本設定の変更 ▸ 基本設定変更: its caution and guide, then
# the keys in 学校名; Return goes on to 時間割名.
start_on a.hme
frame_name_end
xdotool type --delay 20 Z2
xdotool key alt+F4
wait_other_named 1 "設定変更の終了" ||
  failed "the close did not ask 「基本設定の変更を有効にして終了しますか」 (boxes: $(other_windows | wc -l), alive: $(prog_alive && echo yes || echo no))"
[ "$(other_named "終了の確認")" -eq 0 ] || failed "the file's question came before the window's"
box_answer "設定変更の終了" Escape "the main close"
prog_check || failed "キャンセル did not keep the program"
xdotool type --delay 20 9
xdotool key alt+F4
box_answer "設定変更の終了" Return "the second close"
save_at_close "$w/c.hme" "the frame applied"
grep -q "Z29" "$w/c.hme" || failed "c.hme does not hold the name typed before and after キャンセル: $(iconv -f cp932 -t utf-8 "$w/c.hme" | sed -n 4p)"
echo "ok: the close asked the frame window's question, キャンセル kept the entry and the keys, はい saved it"

# 設定と表示 ▸ 基本設定の変更 ▸ 時間割名変更: the keys in 新しい時間割名.
start_on e.hme
frame_menu 2
xdotool key End
xdotool type --delay 20 Q7
xdotool key alt+F4
wait_other_named 1 "時間割名の変更" ||
  failed "the close did not ask 「時間割名を変更しますか」 (boxes: $(other_windows | wc -l), alive: $(prog_alive && echo yes || echo no))"
box_answer "時間割名の変更" Escape "the main close"
prog_check || failed "キャンセル did not keep the program"
xdotool type --delay 20 8
xdotool key alt+F4
box_answer "時間割名の変更" Return "the second close"
save_at_close "$w/f.hme" "the name taken"
grep -q "Q78" "$w/f.hme" || failed "f.hme does not hold the name typed before and after キャンセル: $(iconv -f cp932 -t utf-8 "$w/f.hme" | sed -n 4p)"
echo "ok: the close asked the name window's question, キャンセル kept the entry and the keys, はい saved it"

# 2. 設定と表示 ▸ オプション ▸ キャンパスセットオプション, its first tick.
start_on b.hme
menu_keys e Up Up Up Up Right
wait_until popups_shown 2 || failed "no オプション submenu"
# The window opens with the keys on 閉じる; Tab goes on to the first tick.
xdotool key --delay 40 Down Down Return Tab space
xdotool key alt+F4
wait_other_named 1 "終了の確認" || failed "the close after the tick asked nothing (alive: $(prog_alive && echo yes || echo no))"
save_at_close "$w/d.hme" "the tick"
teacher0=$(awk '/^"TEACH:"/{getline; getline; print; exit}' "$w/d.hme")
case $teacher0 in 0,10,*) ;; *) failed "d.hme's teacher 0 does not hold the tick: $teacher0" ;; esac
echo "ok: the close asked after the campus-set tick, はい saved it"
