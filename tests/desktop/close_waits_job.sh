#!/usr/bin/env bash
# A close that reaches a window while its own job turns the event loop (a
# print, an output, a save, a window's road) waits for the job: the job is
# done whole first, the close comes after it. On the real programs:
#  - the builder's preview: its 印刷 and, right after the print dialog's
#    Return, Alt+F4, then the window manager's close of the preview: the PDF
#    has every page of the print made by Return alone when 印刷終了 comes,
#    with the preview still up; the manager's close takes it after;
#  - harumonen, 授業実績一括入力: O K and two main closes in one batch: the
#    question comes after the O K's road, and after its キャンセル the keys
#    are in the month view the O K opened; the record then saved holds the
#    input;
#  - the band-slide tool: its preview as the builder's (the manager's
#    close); 帯スライドの実行と保存, the file name and two main closes in one
#    batch: the slid file exists when 終了の確認 comes;
#  - the builder, クラス時間割出力's 出力: the file name and two main closes in
#    one batch: the file is written and its end told before the close asks.
# Boxes and keys are read by the probe HM_WINDOW_PROBE names. Run by
# run_desktop.sh (skipped without wmctrl or pdfinfo):
#   close_waits_job.sh BUILDER TOOL HARUMONEN FILE.hme FILE.hmj
# (FILE.hmj names FILE.hme's base name as its timetable.)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" tool="$2" annual="$3" school="$4" record="$5"
for t in wmctrl pdfinfo; do command -v "$t" >/dev/null || { echo "$t is not installed"; exit 77; }; done
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

probe_on
w="$HOME/w"
mkdir -p "$w"
wm_close() { wmctrl -i -c "$(printf '0x%x' "$1")"; }
said() { cmd_said "box $1"; }
# The box of TEXT came more than N times: a later one than the N counted.
said_more() { [ "$(cmd_count "box $1")" -gt "$2" ]; }
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/{print $2}'; }
# KEYS to the program and then two closes of its main window, sent while it
# is stopped: they reach it in one batch, as from a user ahead of it.
batched_with_two_closes() {
  kill -STOP "$pid"
  xdotool key --clearmodifiers "$@"
  wm_close "$main"
  wm_close "$main"
  kill -CONT "$pid"
}
# The file dialog of the caption takes NAME in its name box.
file_name() {
  wait_window "$1" >/dev/null || failed "no $1"
  wait_keys "ok QLineEdit in $1*" || failed "$1's name box has no keys: $(keys_line)"
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  wait_keys "*: $2" || failed "$1's name box does not hold $2: $(keys_line)"
}

# The preview: 印刷設定 ＆ プレビュー ＆ 印刷, 対象の選択とプレビュー＆印刷,
# 全選択 and the target window's take, OK (Ｏ Ｋ; the tool's 印刷).
preview="印刷 ＆ プレビュー"
preview_open() {
  tab_to "ok QPushButton in *: 対象の選択とプレビュー＆印刷" 80 || failed "no 対象の選択とプレビュー＆印刷: $(keys_line)"
  xdotool key space
  tab_to "ok QPushButton in *: 全選択" || failed "no 全選択 in the target window: $(keys_line)"
  xdotool key space
  tab_to "ok QPushButton in *: $1" || failed "no $1 in the target window: $(keys_line)"
  xdotool key space
  pw=$(wait_window "^$preview\$") || failed "no preview"
  wait_keys "ok * in $preview*" || failed "the preview has no keys: $(keys_line)"
}
# The preview's 印刷 up to its print dialog, the dialog active.
print_dialog() {
  tab_to "ok QPushButton in $preview: 印刷" || failed "no 印刷 in the preview: $(keys_line)"
  xdotool key space
  dialog_up() { d=$(xdotool getactivewindow 2>/dev/null); [ -n "$d" ] && [ "$d" != "$pw" ] && [ "$d" != "$main" ]; }
  wait_until dialog_up || failed "印刷 brought no print dialog"
}
# The print ends whole: when 印刷終了 comes the PDF is closed with PAGES pages
# and the preview is up; Return answers it.
print_whole() {
  local n
  wait_until said_more 印刷が終了しました "$3" || failed "$1: no 印刷終了"
  n=$(pages "$HOME/print.pdf")
  [ "$n" = "$2" ] || failed "$1: at 印刷終了 the PDF has ${n:-no} pages, the print $2"
  xwininfo -id "$pw" 2>/dev/null | grep -q IsViewable || failed "$1: the preview went under its print"
  box_answer 印刷終了 Return "$1"
  rm -f "$HOME/print.pdf"
  echo "ok: the preview's print, $1: the PDF whole ($2 pages) at 印刷終了, the preview up"
}
# The print made by Return alone, its pages in `whole`.
print_alone() {
  print_dialog
  xdotool key Return
  wait_until said_more 印刷が終了しました 0 || failed "Return alone: no 印刷終了"
  whole=$(pages "$HOME/print.pdf")
  [ "${whole:-0}" -ge 1 ] || failed "Return alone wrote no PDF"
  box_answer 印刷終了 Return "Return alone"
  rm -f "$HOME/print.pdf"
}
# Return and the manager's close of the preview in one batch (a close
# reaching the preview while the print dialog still blocks it would be
# dropped by the toolkit), the N-th print of the program: the print whole,
# then the preview gone.
print_then_manager_close() {
  print_dialog
  kill -STOP "$pid"
  xdotool key Return
  wm_close "$pw"
  kill -CONT "$pid"
  print_whole "Return and the manager's close" "$whole" "$1"
  gone() { ! xwininfo -id "$pw" 2>/dev/null | grep -q IsViewable; }
  wait_until gone || failed "the manager's close did not take the preview after its print"
  prog_check || failed "$prog_name after the preview's closes"
  echo "ok: the manager's close takes $prog_name's preview once its print is done"
}
builder_on "$builder" "$school" "$w/a.hme"
menu_keys f Down Down Down Down Down Return  # 印刷設定 ＆ プレビュー ＆ 印刷
wait_keys "ok *" || failed "印刷設定 has no keys: $(keys_line)"
preview_open "Ｏ Ｋ"
print_alone
print_dialog
xdotool key Return alt+F4
print_whole "Return and Alt+F4" "$whole" 1
# The preview still up (the Alt+F4 may have reached the dialog) or opened
# again.
xwininfo -id "$pw" 2>/dev/null | grep -q IsViewable || preview_open "Ｏ Ｋ"
print_then_manager_close 2
prog_stop

# harumonen: 授業実績一括入力 over its first day, O K and two main closes.
annual_on "$annual" "$school" "$record"
before=$(md5sum <"$HOME/$(basename "$record")")
menu_keys g Down Down Down Down Down Return  # 授業実績一括入力
tab_to "ok QPushButton in *: O K" || failed "no O K in 授業実績一括入力: $(keys_line)"
batched_with_two_closes space
question="現在の内容をファイルに保存しますか？"
wait_until said "$question" || failed "no question after the batched closes"
box_answer 保存しますか Escape "the bulk input's closes"
# The month view's month list or its ▲ ▼ (the range window has lists too,
# but no ▲ ▼, and it is gone).
in_view() { case $(keys_line) in "ok QComboBox in "* | "ok QPushButton in "*": ▲" | "ok QPushButton in "*": ▼") return 0 ;; esac; return 1; }
wait_until in_view || failed "after キャンセル the keys are not in the month view: $(keys_line)"
prog_check || failed "harumonen after キャンセル"
wm_close "$main"
box_answer 保存しますか Return "the record's save"
wait_until prog_ended || failed "harumonen did not end after はい"
[ "$(md5sum <"$HOME/$(basename "$record")")" != "$before" ] || failed "the saved record holds no bulk input"
echo "ok: harumonen asks after 授業実績一括入力's road, its month view kept through キャンセル, the input saved"

# The band-slide tool: 帯スライドの実行と保存, 入替え終了, s.hme and two closes.
cp "$school" "$w/t.hme"
prog_start tool "帯スライド" "${probe_cmd[@]}" "$tool" "$w/t.hme" || failed "the tool's start"
xdotool windowactivate --sync "$main" 2>/dev/null
menu_keys f Down Down Down Down Return  # 印刷設定 ＆ プレビュー ＆ 印刷
wait_keys "ok *" || failed "the tool's 印刷設定 has no keys: $(keys_line)"
preview_open 印刷
print_alone
print_then_manager_close 1
menu_keys f Down Down Down Return  # 帯スライドの実行と保存
tab_to "ok QPushButton in *: 帯スライドの実行と保存" || failed "no 帯スライドの実行と保存 button: $(keys_line)"
xdotool key space
box_answer 入替え終了 Return "the slide"
file_name 出力先のファイル名を指定 s.hme
batched_with_two_closes Return
wait_until said 現在の編集内容をファイルに保存しますか || failed "the tool's closes asked nothing"
[ -n "$(find "$HOME" -name s.hme)" ] || failed "終了の確認 came before s.hme was written"
box_answer 終了の確認 Escape "the tool's closes"
prog_check || failed "the tool after キャンセル"
echo "ok: the tool writes s.hme before the batched close asks"
prog_stop

# The builder: クラス時間割出力's 出力, t.csv and two closes.
builder_on "$builder" "$school" "$w/b.hme"
menu_keys f Down Down Down Down Down Down Return  # テキストファイル(CSV)出力設定 ＆ 出力
tab_to "ok QPushButton in *: テキスト出力" || failed "no テキスト出力: $(keys_line)"
xdotool key space
tab_to "ok QPushButton in *: 全選択" || failed "no 全選択 in the target window: $(keys_line)"
xdotool key space
tab_to "ok QPushButton in *: 出*力" || failed "no 出力 in the target window: $(keys_line)"
xdotool key space
file_name 出力先のテキストファイル名を指定 t.csv
batched_with_two_closes Return
wait_until said ファイルへの出力が終了しました || failed "the output told no end"
[ -s "$(find "$HOME" -name t.csv | head -n1)" ] || failed "the output's end came without t.csv"
! said 現在の編集内容をファイルに保存しますか || failed "the close asked before the output's end"
box_answer 終了 Return "the output's end"
# The close asked after: its question (キャンセル keeps the program), or the
# end of a program with nothing to save.
asked_or_ended() { said 現在の編集内容をファイルに保存しますか || prog_ended; }
wait_until asked_or_ended || failed "the batched close never came after the output"
if prog_alive; then
  box_answer 終了の確認 Escape "the builder's closes"
  prog_check || failed "the builder after キャンセル"
fi
echo "ok: the builder writes t.csv and tells its end before the batched close"
prog_stop
