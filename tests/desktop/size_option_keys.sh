#!/usr/bin/env bash
# A size option of ＡＩ一覧表示 clicked (the window is laid out again while it
# is disabled, after the naming question of an unnamed design) keeps the keys:
# Down then goes on to the next design, which asks its own name; Escape
# closes that question and the program is still there (the probe
# HM_WINDOW_PROBE names says it has dealt with the keys). Run by
# run_desktop.sh:
#   size_option_keys.sh BUILDER FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" file="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

naming="表示設定名変更"

probe_on
overview_start "$builder" "$file"
# The overview opens at the client area's top left; デザイン1 of 画面デザイン.
xdotool mousemove $((vx + 95)) $((vy + 53)) sleep 0.05 click 1
wait_other_named 1 "$naming" || failed "デザイン1 clicked asked no name"
xdotool type abc
xdotool key Return
wait_other_named 0 "$naming" || failed "the name's Return did not close the question"
xdotool key Down
wait_other_named 1 "$naming" || failed "Down after the size option did not go on to デザイン2 (the keys were not on the option)"
echo "ok: the size option kept the keys"
xdotool key Escape
wait_other_named 0 "$naming" || failed "Escape left デザイン2's name question up ($(other_named "$naming") shown)"
prog_sync || failed "the program did not deal with the keys (it ended or hangs)"
prog_check || failed "after the options"
prog_stop
