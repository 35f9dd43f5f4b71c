#!/usr/bin/env bash
# The builder: 作成と手直し > 時間割の作成（駒入れ） > 作成（最初から）, 開　始 by
# Tab and Space; the run ends at once with 「時間割作成を完了しました。」 while
# the overview grid (ＡＩ一覧表示) is shown. While that message is up the
# window manager activates the main window, then Alt+E, Down ×8 and Return
# are typed, as a user who did not see the message would: the keys the
# message does not take are dropped, Return presses its OK. After it a
# control of the main window, where ＡＩ一覧表示 is drawn active, has the keys
# and keeps them, and Space presses it when it is a button. The keys are read by the probe
# HM_WINDOW_PROBE names. Run by run_desktop.sh:
#   make_box_keys.sh BUILDER FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" school="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

probe_on
cp "$school" "$HOME/school.hme"
box_window() {
  local w
  for w in $(other_windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return; }
  done
}

prog_start builder "ハルモのルカノ" "${probe_cmd[@]}" "$builder" "$HOME/school.hme" || failed "the builder's start"
in_main="ok * in ハルモのルカノ*"
# On a control: not on the child window's frame nor on the client area.
# shellcheck disable=SC2254
holds() {
  case $(keys_line) in "ok QMdi"*) return 1 ;; $in_main) return 0 ;; esac
  return 1
}
menu_keys m Right Return
wait_keys "ok QLineEdit in 時間割の作成: *" || failed "作成（最初から） opened no 時間割の作成 with the keys in its limit: $(keys_line)"
for _ in $(seq 6); do
  case $(keys_line) in *": 開　始") break ;; esac
  xdotool key Tab
  wait_keys "ok Q* in 時間割の作成: *"
done
wait_keys "ok QPushButton in 時間割の作成: 開　始" || failed "Tab never reached 開　始: $(keys_line)"
xdotool key space
finished() { cmd_said "box 時間割作成を完了しました。"; }
wait_until finished || failed "the run told no 「時間割作成を完了しました。」: $(tail -n1 "$probe_dir/$pid.cmds")"
box_up() { [ -n "$(box_window 時間割作成)" ]; }
wait_until box_up || failed "「時間割作成を完了しました。」 is not on the screen"

timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$main" 2>/dev/null
menu_keys e Down Down Down Down Down Down Down Down Return
box_gone() { [ -z "$(box_window 時間割作成)" ]; }
# Keys that came before the activation was back with the message went
# nowhere, Return too: once the program has dealt with them all, the user
# presses it again there.
prog_sync || failed "the program did not deal with the menu keys (it ended or hangs)"
if ! box_gone; then
  timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$(box_window 時間割作成)" key Return 2>/dev/null
  wait_until box_gone || failed "Return left 「時間割作成を完了しました。」 up"
fi
cmd_said "button OK" || failed "the message went without its OK: $(tail -n2 "$probe_dir/$pid.cmds" | tr '\n' ' ')"
wait_until holds || failed "after the message's OK no control of the main window has the keys: $(keys_line)"
holds_for 10 holds || failed "the keys left the main window's control: $(keys_line)"
echo "ok: after the message's OK the keys are on $(keys_line)"
# A button among them (ＡＩ一覧表示's 閉じる) is pressed by the next Space.
case $(keys_line) in
  "ok QPushButton in "*)
    control=$(keys_line)
    control=${control##*: }
    before=$(cmd_count "button $control")
    xdotool key space
    pressed() { [ "$(cmd_count "button $control")" -gt "$before" ]; }
    wait_until pressed || failed "Space after the message pressed nothing: $(tail -n1 "$probe_dir/$pid.cmds")"
    echo "ok: Space there presses $control" ;;
esac
prog_check || failed "the builder at the end"
prog_stop
