#!/usr/bin/env bash
# F1 in ＡＩ一覧表示 with its grid focused gives the help's message, as
# everywhere else in the builder; F1 again while the message is up opens no
# second one, and one Return closes it.
# Then オプション（駒入れ・手直し） beside the overview, "x" in its number box:
# a press on the overview, or on ＡＩ一覧表示 in the menu bar, is refused
# (入力エラー) and its OK leaves the option window in front with the keys in
# the box; with the box mended and the keys on 標準, ＡＩ一覧表示 by the menu
# bar (its press, or Alt+V) brings the overview to the front with the keys
# on its own control, and a Tab typed then stays in it. The keys are read by
# the probe HM_WINDOW_PROBE names. Run by run_desktop.sh:
#   f1_overview.sh BUILDER FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" file="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

help="WindowsHelp Error"

probe_on
overview_start "$builder" "$file"
# The overview opens at the client area's top left; its grid lies under this
# point, right of the row names and below the buttons.
xdotool mousemove $((vx + 200)) $((vy + 150)) sleep 0.05 click 1
wait_keys "ok hm::PictureBox in *" || failed "the click gave the overview's grid no keys: $(keys_line)"
xdotool key F1
wait_other_named 1 "$help" || failed "F1 with the overview's grid focused gave no help message"
echo "ok: F1 in the overview's grid"
sent_mark "key F1"
xdotool key F1
wait_dealt "key F1" || failed "the program did not deal with F1 while the message was up"
[ "$(other_named "$help")" -eq 1 ] || failed "F1 while the message was up opened another ($(other_named "$help") shown)"
xdotool key Return
wait_other_named 0 "$help" || failed "one Return did not close the help message"
echo "ok: one help message at a time"

bar_press() { press_on "bar ＡＩ一覧表示" || failed "no ＡＩ一覧表示 in the menu bar"; }
# The overview's picture where the option window, opened at its left, leaves
# it uncovered.
overview_press() { press_on "where frmTenall2 0 600 300" || failed "no overview"; }
front_by_keys() { xdotool key --clearmodifiers alt+v; }
box=""
for road in "overview_press bar_press" "bar_press front_by_keys"; do
  refuse=${road% *} front=${road#* }
  probe_step "menu 設定と表示/オプション/駒入れ＆提案オプション" || failed "no option window"
  wait_until focus_in "* in frmOption, front frmOption" || failed "the option window has no keys: $(focus_line)"
  keys_to "ok QLineEdit in *" shift+Tab 30 || failed "Shift+Tab reached no number box: $(keys_line)"
  box=${box:-$(keys_line)}
  xdotool key ctrl+a
  xdotool type x
  wait_keys "ok QLineEdit in *: x" || failed "x typed into the number box: $(keys_line)"
  "$refuse"
  wait_until box_up 入力エラー || failed "$refuse: no refusal of the x ($(focus_line))"
  cmd_said "box 数字で入力してください" || failed "$refuse: the refusal says another thing"
  box_answer 入力エラー Return "$refuse"
  wait_until focus_in "QLineEdit in frmOption, front frmOption" ||
    failed "after $refuse's refusal the option window is not in front with the keys in the box: $(focus_line)"
  xdotool key ctrl+a
  xdotool type "${box##*: }"
  wait_keys "$box" || failed "the box mended: $(keys_line)"
  tab_to "ok QRadioButton in *: 標準" 10 || failed "Tab never reached 標準: $(keys_line)"
  "$front"
  in_overview="* in frmTenall2, front frmTenall2"
  wait_until focus_in "$in_overview" || failed "after $refuse's refusal $front brought the overview with no keys: $(focus_line)"
  sent_mark "key Tab"
  xdotool key Tab
  wait_dealt "key Tab" || failed "a Tab in the overview was not dealt with"
  focus_in "$in_overview" || failed "after $refuse's refusal and $front a Tab left the overview: $(focus_line)"
  echo "ok: refused by $refuse, the overview brought by $front has the keys"
done
prog_check || failed "after the overview's roads"
prog_stop
