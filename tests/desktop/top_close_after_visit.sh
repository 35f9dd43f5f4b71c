#!/usr/bin/env bash
# harumonen's 年間実績の設定 (新規年間実績ファイルの作成 on the start-up
# window, by Return; then ファイル > 新規作成) closed by its ｷｬﾝｾﾙ after the
# user was elsewhere: another program (an xmessage of this test's own)
# activated and then 年間実績の設定 again, or 年間実績の設定 minimised by the
# window manager and brought back.
# After ｷｬﾝｾﾙ the activation is with the main window, the window the user
# opened it from, not with the other program: Alt+F typed then opens the main
# window's ファイル menu. The keys are read by the probe HM_WINDOW_PROBE names.
# Run by run_desktop.sh:
#   top_close_after_visit.sh HARUMONEN
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
annual="$1"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"
command -v xmessage >/dev/null || { echo "xmessage is not installed"; exit 77; }

probe_on
setting="年間実績の設定"
active() { xdotool getactivewindow 2>/dev/null; }
other=""
other_end() { [ -n "$other" ] && kill "$other" 2>/dev/null; other=""; }
trap other_end EXIT

prog_start annual "時間割 年間実績" "${probe_cmd[@]}" "$annual" || exit 1
main_name=$(xdotool getwindowname "$main")
for visit in "another program" "a minimise by the window manager"; do
  if [ "$visit" = "another program" ]; then
    wait_active harumonen || failed "no start-up dialog"
    xdotool key Return
  else
    menu_keys f Return
  fi
  wait_active "$setting" || failed "no $setting to visit $visit from"
  top=$(active)
  if [ "$visit" = "another program" ]; then
    xmessage -geometry +700+600 "another program" >/dev/null 2>&1 &
    other=$!
    xw=""
    for _ in $(seq "$wm_ticks"); do
      xw=$(xdotool search --onlyvisible --classname xmessage 2>/dev/null | head -n1)
      [ -n "$xw" ] && break
      sleep 0.1
    done
    [ -n "$xw" ] || failed "no xmessage window"
    xdotool windowactivate "$xw" 2>/dev/null
    for _ in $(seq "$wm_ticks"); do [ "$(active)" = "$xw" ] && break; sleep 0.1; done
    [ "$(active)" = "$xw" ] || failed "xmessage never had the activation"
  else
    xdotool windowminimize "$top"
    for _ in $(seq "$wm_ticks"); do
      xprop -id "$top" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN && break
      sleep 0.1
    done
  fi
  xdotool windowactivate "$top" 2>/dev/null
  wait_active "$setting" || failed "$setting did not come back after $visit (active: $(active_name))"
  tab_to "ok QPushButton in *: ｷｬﾝｾﾙ" 12 || failed "Tab never reached ｷｬﾝｾﾙ: $(keys_line)"
  xdotool key space
  wait_active "$main_name" || failed "after ｷｬﾝｾﾙ ($visit) the activation is with: $(active_name)"
  xdotool key alt+f
  wait_until popups_shown 1 || failed "Alt+F after ｷｬﾝｾﾙ ($visit) opened no menu of the main window"
  xdotool key Escape
  wait_until popups_shown 0 >/dev/null
  echo "ok: after $visit, ｷｬﾝｾﾙ on $setting gives the activation and the keys to the main window"
  other_end
done
prog_check || failed "after the roads"
prog_stop
