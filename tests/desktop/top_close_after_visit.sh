#!/usr/bin/env bash
# A top-level set-up window closed by its ｷｬﾝｾﾙ after the user was elsewhere:
# another program (an xmessage of this test's own) activated and then the
# set-up window again, or the window minimised by the window manager and
# brought back. After ｷｬﾝｾﾙ (and its question answered はい, where it asks
# one) the activation is with the main window, the window the user opened it
# from, not with the other program: Alt+F typed then opens the main window's
# ファイル menu; the other program, gone to after that, keeps the activation.
# The same for a wizard finished by 完了 after the visit, through the messages
# its close brings up: once the last of them is answered.
# The keys are read by the probe HM_WINDOW_PROBE names.
#   harumonen: 年間実績の設定 (新規年間実績ファイルの作成 on the start-up window,
#     by Return, after another program; then ファイル > 新規作成, after a
#     minimise);
#   the builder: 簡単授業設定 (授業の簡単設定, 追加登録, 決　定, OK) and
#     名称の簡単設定's 簡単設定 (its notice answered), each after another program;
#     then 簡単設定 again, finished by あとで入力 on each page and 完了, its
#     notice and its question of the lessons registered answered.
# Run by run_desktop.sh:
#   top_close_after_visit.sh annual HARUMONEN
#   top_close_after_visit.sh builder BUILDER FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"
command -v xmessage >/dev/null || { echo "xmessage is not installed"; exit 77; }

probe_on
active() { xdotool getactivewindow 2>/dev/null; }
other=""
other_end() { [ -n "$other" ] && kill "$other" 2>/dev/null; other=""; }
trap other_end EXIT

# ｷｬﾝｾﾙ, and where it drops changes its question: はい, its default.
cancel_close() {
  tab_to "ok QPushButton in *: ｷｬﾝｾﾙ" 16 || failed "Tab never reached ｷｬﾝｾﾙ: $(keys_line)"
  xdotool key space
  asked_or_gone() { active_named 確認 || active_named "$main_name"; }
  wait_until asked_or_gone || failed "after ｷｬﾝｾﾙ ($visit) neither its question nor the main window has the activation: $(active_name)"
  if active_named 確認; then box_answer 確認 Return "ｷｬﾝｾﾙ's question after $visit"; fi
}
# 名称の簡単設定's wizard finished: あとで入力 on each of its pages, 次 へ, 次 へ,
# 完 了 by the keys; then the messages its close brings up answered by Return:
# the notice of the easy lesson setting, and whether to delete the lessons
# registered.
wizard_finish() {
  local next
  for next in "次 へ" "次 へ" "完 了"; do
    probe_step "button あとで入力（ここではなにもしない）" || failed "no あとで入力 on the page of $next"
    tab_to "ok QPushButton in *: $next" 16 || failed "Tab never reached $next: $(keys_line)"
    xdotool key space
    prog_sync || failed "the program did not deal with $next"
  done
  wait_until cmd_said "box 設定を終わったあとで、授業の簡単設定を行うと、学年単位に授業を一括登録できます。" ||
    failed "完了 ($visit) brought no notice of the easy lesson setting"
  box_answer 簡単設定 Return "the notice after 完了 ($visit)"
  box_answer 確認 Return "the question of the lessons registered after 完了 ($visit)"
}

# The set-up window SETTING, active, left for VISIT ("another program" or "a
# minimise by the window manager") and activated again, then closed by CLOSE
# (cancel_close unless given): the main window has the activation and its
# keys open its menu.
#   close_after_visit SETTING VISIT [CLOSE]
close_after_visit() {
  local setting=$1 visit=$2 close=${3:-cancel_close} top xw
  wait_active "$setting" || failed "no $setting to visit $visit from (active: $(active_name))"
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
  "$close"
  wait_active "$main_name" || failed "after $close ($visit) the activation is with: $(active_name)"
  xdotool key alt+f
  wait_until popups_shown 1 || failed "Alt+F after $close ($visit) opened no menu of the main window"
  xdotool key Escape
  wait_until popups_shown 0 >/dev/null
  if [ "$visit" = "another program" ]; then
    # Only the close's own hand-on is put right: the other program, gone to
    # after it, keeps the activation.
    xdotool windowactivate "$xw" 2>/dev/null
    wait_until active_is "$xw" || failed "xmessage did not take the activation after the close"
    holds_for 10 active_is "$xw" || failed "after the close the program took the activation back from xmessage"
  fi
  echo "ok: after $visit, $close on $setting gives the activation and the keys to the main window"
  other_end
}

if [ "$program" = annual ]; then
  prog_start annual "時間割 年間実績" "${probe_cmd[@]}" "$2" || exit 1
  main_name=$(xdotool getwindowname "$main")
  wait_active harumonen || failed "no start-up dialog"
  xdotool key Return
  close_after_visit 年間実績の設定 "another program"
  menu_keys f Return
  close_after_visit 年間実績の設定 "a minimise by the window manager"
else
  builder_on "$2" "$3" "$HOME/school.hme"
  main_name=$(xdotool getwindowname "$main")
  # 授業の簡単設定: the lessons kept and added to (its second choice).
  menu_keys e Down Return
  wait_keys "ok QRadioButton in *: 現在登録されている授業と選択授業を削除*" ||
    failed "授業の簡単設定 opened no choice of the lessons registered: $(keys_line)"
  xdotool key Down
  wait_keys "ok QRadioButton in *追加登録する" || failed "Down did not choose 追加登録: $(keys_line)"
  tab_to "ok QPushButton in *: 決　定" 6 || failed "Tab never reached 決　定: $(keys_line)"
  xdotool key space
  box_answer 確認 Return "the notice of 追加登録"
  close_after_visit "簡単授業設定（１年）" "another program"
  # 名称の簡単設定 ▸ 簡単設定, after its notice of the lessons registered.
  menu_keys e Right Return
  box_answer "警告：すでに授業が登録されています" Return "名称の簡単設定's notice"
  close_after_visit 簡単設定 "another program"
  menu_keys e Right Return
  box_answer "警告：すでに授業が登録されています" Return "名称の簡単設定's notice, again"
  close_after_visit 簡単設定 "another program" wizard_finish
fi
prog_check || failed "after the roads"
prog_stop
