#!/usr/bin/env bash
# harumonen's 年間実績の設定 up over its main window with the keys in 年度,
# the main window minimised, by a press on its caption's minimise button (the
# press activates the main window first) and by the window manager, then
# brought back by its activation: the window the user was in, 年間実績の設定,
# has the activation and the keys again, not the main window behind it; a
# BackSpace typed then takes 年度's last digit. The box is read by the probe
# HM_WINDOW_PROBE names (loaded into the program). Run by run_desktop.sh:
#   nen_main_back_keys.sh HARUMONEN
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
annual="$1"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

probe_on
setting="年間実績の設定"

prog_start annual "時間割 年間実績" "${probe_cmd[@]}" "$annual" || exit 1
# The start-up dialog's first button, 新規年間実績ファイルの作成, by Return.
wait_active harumonen || failed "no start-up dialog"
xdotool key Return
wait_active "$setting" || failed "Return on the start-up dialog opened no $setting"

in_year="ok QLineEdit in $setting"
for road in "its minimise button" "the window manager"; do
  xdotool key ctrl+a
  xdotool type --delay 60 2027
  wait_keys "$in_year: 2027" || failed "2027 typed into 年度: $(keys_line)"
  if [ "$road" = "its minimise button" ]; then main_caption_button 2
  else xdotool windowminimize "$main"; fi
  wait_minimised yes || failed "the main window was not minimised by $road"
  xdotool windowactivate "$main"
  wait_minimised no || failed "the main window did not come back from its icon (minimised by $road)"
  wait_active "$setting" ||
    failed "the main window brought back (minimised by $road) kept the activation (active: $(active_name))"
  xdotool key BackSpace
  wait_keys "$in_year: 202" || failed "BackSpace after the main window came back (minimised by $road): $(keys_line)"
  echo "ok: $setting has the activation and the keys again after the main window, minimised by $road, came back"
done
prog_check || failed "after the roads"
prog_stop
