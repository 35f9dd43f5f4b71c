#!/usr/bin/env bash
# 選択・合同・展開・TT授業の設定 maximised and restored by its window menu
# (Alt+minus) with the user's entry in a short-name box: the box is given
# back as the user left it. "Q1" typed over the name, maximised, restored,
# then "Z" goes after it (Q1Z), not before; with the Z selected by
# Shift+Left, maximised and restored again, "xy" replaces it (Q1xy). The box
# is read by the probe HM_WINDOW_PROBE names (loaded into the program). Run by
# run_desktop.sh:
#   group_restore_caret.sh BUILDER FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" file="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

probe_on
builder_on "$builder" "$file" "$HOME/school.hme"
dismiss_others
# 設定と表示 > 選択・合同・展開･TT授業, the 14th entry.
menu_keys e Down Down Down Down Down Down Down Down Down Down Down Down Down Return
wait_keys "ok * in *" || failed "the group editor did not open: $(keys_line)"
in_box="ok *CellText in *"
# A click on 略称１ (the editor opens at its own place in the client area,
# its short names at the right of its list boxes), its name typed over.
main_geometry
xdotool mousemove $((mx + 575)) $((my + 171)) sleep 0.05 click 1
wait_keys "$in_box: 2選*" || failed "the click on 略称１ gave it no keys: $(keys_line)"
xdotool key ctrl+a
xdotool type --delay 60 Q1
wait_keys "$in_box: Q1" || failed "Q1 typed over the short name: $(keys_line)"
# Maximised, then restored, by the child window's menu; the menu is read as
# gone (the keys back in a control) before the next key.
maximise_restore() {
  menu_keys minus x
  wait_keys "$in_box:*" || failed "the window menu's 最大化: $(keys_line)"
  menu_keys minus r
  wait_keys "$in_box:*" || failed "the window menu's 元のサイズに戻す: $(keys_line)"
}
maximise_restore
xdotool type Z
wait_keys "$in_box: Q1Z*" || failed "Z after a maximise and a restore did not go where the caret was: $(keys_line)"
echo "ok: the caret stayed where the user left it"
xdotool key shift+Left
maximise_restore
xdotool type --delay 60 xy
wait_keys "$in_box: Q1xy*" || failed "xy after a maximise and a restore did not replace the selection: $(keys_line)"
echo "ok: the selection stayed as the user made it"
prog_check || failed "after the roads"
prog_stop
