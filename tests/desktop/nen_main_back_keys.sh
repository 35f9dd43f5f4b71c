#!/usr/bin/env bash
# harumonen's 年間実績の設定 up over its main window with the keys in 年度,
# the main window minimised and brought back by its activation: the window
# the user was in, 年間実績の設定, has the activation and the keys again, not
# the main window behind it. Run by run_desktop.sh:
#   nen_main_back_keys.sh HARUMONEN
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
annual="$1"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

setting="年間実績の設定"
active_name() { xdotool getwindowname "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null; }
wait_active() {
  for _ in $(seq "$wm_ticks"); do
    [ "$(active_name)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

prog_start annual "年間実績" "$annual" || exit 1
# The start-up dialog's first button, 新規年間実績ファイルの作成, by Return.
wait_active harumonen || failed "no start-up dialog"
xdotool key Return
wait_active "$setting" || failed "Return on the start-up dialog opened no $setting"
xdotool key ctrl+a
xdotool type --delay 60 202
sleep 0.3
xdotool windowminimize "$main"
for _ in $(seq "$wm_ticks"); do minimised && break; sleep 0.1; done
minimised || failed "the main window was not minimised"
xdotool windowactivate "$main"
for _ in $(seq "$wm_ticks"); do minimised || break; sleep 0.1; done
wait_active "$setting" || failed "the main window brought back kept the activation (active: $(active_name))"
echo "ok: $setting has the keys again after the main window came back"
xdotool key Escape
sleep 0.5
prog_check || failed "after the road"
prog_stop
