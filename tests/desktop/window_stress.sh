#!/usr/bin/env bash
# Random window operations on the three programs' main windows, with real key
# and pointer presses (run by run_desktop.sh): child windows opened from the
# menus, 重ねて表示, 並べて表示, アイコンの整列, caption double clicks on the
# main window and on child windows, their system menus (minimise, maximise,
# restore, close), the main window minimised and restored, resized by its
# frame's corner and by the window manager. After each step the program is
# alive, printed no warning of a broken animation, and its main window is
# framed on the screen.
#   window_stress.sh BUILDER TOOL ANNUAL FILE.hme FILE.hmj
# FILE.hmj names FILE.hme's base name as its timetable. Replaying a failure:
#   SEED=n        the seed (each program's sequence follows from it alone)
#   STEPS=n       the most steps a program (300 for the builder, 80 others)
#   SECONDS_MAX=n the most seconds a program (35 for the builder, 10 others)
#   PROGRAMS="builder tool annual"  which programs
#   PAUSE=s       the pause after a step (0.1)
#   MENU_PAUSE=s  the pause after a menu is opened by its key (0.15)
#   VERBOSE=1     print each step with its time as it is taken
#   KEEP_LOGS=DIR copy each program's standard error there (the display's
#                 home goes with the run)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" tool="$2" annual="$3" file="$4" annual_file="$5"
seed="${SEED:-20261219}"
programs="${PROGRAMS:-builder tool annual}"
pause="${PAUSE:-0.1}"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

work="$HOME/schools"
mkdir -p "$work"
cp "$file" "$work/"
cp "$annual_file" "$work/"
school="$work/$(basename "$file")"
cd "$work" || exit 1

failures=0
start_answer=""
step=0 op=""
history=()
fail() {
  echo "FAILED: $prog_name at step $step ($op): $*"
  echo "--- the steps before it"
  printf '  %s\n' "${history[@]: -12}"
  log_tail
  echo "replay: SEED=$seed STEPS=$step PROGRAMS=$prog_name"
  failures=$((failures + 1))
}

# A random number below N from the program's own sequence.
rnd() { echo $((RANDOM % $1)); }

keys_repeat() {
  local i out=()
  for ((i = 0; i < $2; i++)); do out+=("$1"); done
  echo "${out[@]}"
}

child_maximised() { xprop -id "$main" _NET_WM_NAME 2>/dev/null | grep -q ' - \['; }

# --- operations shared by the three main windows

op_arrange() {
  case $1 in
    0) op="重ねて表示"; menu_keys "$winkey" Return ;;
    1) op="並べて表示"; menu_keys "$winkey" Down Return ;;
    *) op="アイコンの整列"; menu_keys "$winkey" Down Down Return ;;
  esac
}

# The child window at the client area's top left corner: after 重ねて表示 or
# 並べて表示 the first one stands there. Its caption is double clicked, or its
# system menu (its icon, or the menu bar's when it is maximised) is opened
# and an entry chosen by its access key.
op_child_caption() {
  viewport_follow
  op="double click on a child window's caption"
  xdotool mousemove $((vx + 70)) $((vy + 10)) sleep 0.05 click --repeat 2 --delay 80 1
}
op_child_menu() {
  local keys=(n x r c) names=(最小化 最大化 元に戻す 閉じる)
  viewport_follow
  op="a child window's system menu: ${names[$1]}"
  if child_maximised; then xdotool mousemove $((vx + 9)) "$bar_y" sleep 0.05 click 1
  else xdotool mousemove $((vx + 10)) $((vy + 10)) sleep 0.05 click 1; fi
  sleep 0.25
  if [ -n "$(popup_window)" ]; then xdotool key "${keys[$1]}"; else op="$op (no menu)"; fi
}
op_child_drag() {
  viewport_follow
  op="drag of a child window's caption by $1,$2"
  xdotool mousemove $((vx + 70)) $((vy + 10)) sleep 0.05 mousedown 1 mousemove_relative 8 4 sleep 0.05 \
    mousemove_relative -- "$1" "$2" sleep 0.05 mouseup 1
}
op_activate() {
  if [ "$1" -eq 0 ]; then op="ctrl+Tab"; xdotool key ctrl+Tab
  else op="ウィンドウ, window $1"; menu_keys "$winkey" "$1"; sleep 0.1; xdotool key Escape; fi
}
op_close_active() { op="ctrl+W on the active child window"; xdotool key ctrl+w; }

op_main_caption() {
  op="double click on the main window's caption"
  main_caption_double_click
}
# The bottom right corner of the frame dragged by the pointer.
op_main_drag() {
  local x y dx=$1 dy=$2
  if maximised || minimised; then op="frame drag skipped (maximised)"; return; fi
  main_geometry
  x=$((mx + mw + fr - 2)) y=$((my + mh + fb - 2))
  # Stay on the screen and above the smallest size.
  [ $((x + dx)) -ge "$sw" ] && dx=$((sw - 2 - x))
  [ $((y + dy)) -ge "$sh" ] && dy=$((sh - 2 - y))
  [ $((mw + dx)) -lt 300 ] && dx=$((300 - mw))
  [ $((mh + dy)) -lt 250 ] && dy=$((250 - mh))
  op="frame corner drag by $dx,$dy"
  xdotool mousemove "$x" "$y" sleep 0.05 mousedown 1 sleep 0.05 mousemove_relative 3 3 sleep 0.05 \
    mousemove_relative -- $((dx / 2 - 3)) $((dy / 2 - 3)) sleep 0.05 \
    mousemove_relative -- $((dx - dx / 2)) $((dy - dy / 2)) sleep 0.05 mouseup 1
}
# A size set through the window manager.
op_main_size() {
  if maximised || minimised; then op="resize skipped (maximised)"; return; fi
  main_geometry
  local w=$((300 + $1 * (sw - mx - fl - fr - 300) / 100)) h=$((250 + $2 * (sh - my - ft - fb - 250) / 100))
  op="window manager resize to ${w}x$h"
  xdotool windowsize "$main" "$w" "$h"
}
op_main_minimise() {
  op="minimise and restore the main window"
  xdotool windowminimize "$main"
  sleep 0.4
  prog_alive || return
  timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowmap "$main"
}

# One step: N the operation's number among the program's own, A and B two
# numbers below 100 for it.
common_op() {
  local n=$1 a=$2 b=$3
  case $n in
    0 | 1 | 2 | 3) op_main_caption ;;
    4) op_main_drag $((a * 8 - 400)) $((b * 6 - 300)) ;;
    5) op_main_size "$a" "$b" ;;
    6) op_main_minimise ;;
    7) op_arrange $((a % 3)) ;;
    8) op_arrange $((a % 2)) ;;
    9) op_child_caption ;;
    10) op_child_menu $((a % 4)) ;;
    11) op_child_drag $((a * 4 - 200)) $((b * 3 - 150)) ;;
    12) op_activate $((a % 6)) ;;
    13) op_close_active ;;
  esac
}
common_ops=14

# --- the builder's own child windows

builder_open() {
  local a=$1 d
  case $((a % 14)) in
    0) op="ＡＩ一覧表示"; menu_keys v ;;
    1) op="残り駒表示"; menu_keys m $(keys_repeat Down 6) Return ;;
    2 | 3 | 4 | 5)
      d=$((a % 14 - 2))
      op="$(echo 先生 クラス 教室 科目 | cut -d' ' -f$((d + 1)))のタイル表示"
      menu_keys m $(keys_repeat Down $((7 + d))) Return ;;
    6 | 7)
      d=$((a % 4))
      op="$(echo クラス 教室 科目 先生 | cut -d' ' -f$((d + 1))) (設定と表示)"
      menu_keys e $(keys_repeat Down $((6 + d))) Return ;;
    8) op="授業"; menu_keys e $(keys_repeat Down 11) Return ;;
    9) op="選択・合同・展開･TT授業"; menu_keys e $(keys_repeat Down 13) Return ;;
    10)
      d=$((a % 5))
      op="授業の確認, entry $((d + 1))"
      menu_keys e $(keys_repeat Down 14) Right $(keys_repeat Down "$d") Return ;;
    11)
      d=$((a % 3))
      op="オプション, entry $((d + 1))"
      menu_keys e Up Up Up Up Right $(keys_repeat Down "$d") Return ;;
    12) op="情報表示 (時間割情報)"; menu_keys e Up Up Return ;;
    13) op="マークヘルプ"; menu_keys e Up Return ;;
  esac
}
# A detail sheet: 並べて表示 puts the active window, the tile list just
# opened, at the client area's top left corner; a double click on its first
# tile opens that tile's sheet.
builder_detail() {
  local d=$(($1 % 4))
  op="a detail sheet from the $(echo 先生 クラス 教室 科目 | cut -d' ' -f$((d + 1))) tiles"
  menu_keys m $(keys_repeat Down $((7 + d))) Return
  sleep 0.3
  menu_keys w Down Return
  sleep 0.3
  viewport_follow
  xdotool mousemove $((vx + 23)) $((vy + 103)) sleep 0.05 click --repeat 2 --delay 80 1
}
builder_op() {
  local n=$1 a=$2 b=$3
  if [ "$n" -lt "$common_ops" ]; then common_op "$n" "$a" "$b"
  elif [ "$n" -lt $((common_ops + 5)) ]; then builder_open "$a"
  else builder_detail "$a"; fi
}

tool_op() {
  local n=$1 a=$2 b=$3 d
  if [ "$n" -lt "$common_ops" ]; then common_op "$n" "$a" "$b"; return; fi
  # 内容表示: クラス 教室 科目 先生 一覧表示 授業 選択授業 クラス別 先生別 情報表示
  d=$((a % 10))
  op="内容表示, entry $((d + 1))"
  menu_keys e $(keys_repeat Down "$d") Return
}

annual_op() {
  local n=$1 a=$2 b=$3 d
  if [ "$n" -lt "$common_ops" ]; then common_op "$n" "$a" "$b"; return; fi
  case $((a % 3)) in
    0) d=$((a % 8)); op="授業実績, entry $((d + 1))"; menu_keys g $(keys_repeat Down "$d") Return ;;
    1) d=$((a % 6)); op="実績集計, entry $((d + 1))"; menu_keys s $(keys_repeat Down "$d") Return ;;
    *) op="現在の設定状況"; menu_keys v Return ;;
  esac
}

# harumonen tells of the timetable's remaining pieces and shows its start
# window over the main window, even when started with a file.
annual_start() {
  local w x y ww
  for w in $(other_windows); do
    if [ "$(xdotool getwindowname "$w")" = "確認" ]; then
      xdotool windowactivate --sync "$w" key Return
    elif [ "$(xdotool getwindowname "$w")" = harumonen ]; then
      # The start window has no caption; 閉じる is its right-hand button.
      eval "$(xwininfo -id "$w" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
        /^  Width/{print "ww="$2}')"
      xdotool mousemove $((x + ww - 119)) $((y + 45)) sleep 0.05 click 1
    fi
  done
}

# Runs one program through the random steps.
#   stress NAME MATCH WINKEY BAR OPS OPFUNC MAXSTEPS MAXSECONDS PROGRAM [ARGS...]
stress() {
  local name=$1 match=$2 bar=$4 nops=$5 opfunc=$6 max_steps=$7 max_seconds=$8
  winkey=$3
  shift 8
  RANDOM=$((seed + ${#name}))
  step=0 op="the start" history=()
  prog_start "$name" "$match" "$@" || { fail "it did not start"; return; }
  [ -n "$start_answer" ] && { "$start_answer"; sleep 0.5; }
  dismiss_others
  find_viewport "$winkey" "$bar"
  local started=$SECONDS n a b
  while [ "$step" -lt "$max_steps" ] && [ $((SECONDS - started)) -lt "$max_seconds" ]; do
    step=$((step + 1))
    n=$(rnd "$nops") a=$(rnd 100) b=$(rnd 100)
    "$opfunc" "$n" "$a" "$b"
    history+=("$step: $op")
    [ -n "${VERBOSE:-}" ] && echo "$(date +%S.%N | cut -c1-5) $step: $op"
    sleep "$pause"
    if [ -n "${VERBOSE:-}" ]; then dismiss_others; else dismiss_others >/dev/null; fi
    prog_check || { fail "the check after the step"; prog_stop; return; }
  done
  # A crash set off by the last step may come a moment later.
  sleep 1
  prog_check || { fail "the check after the last step"; prog_stop; return; }
  echo "$name: $step steps in $((SECONDS - started)) s, alive (SEED=$seed)"
  prog_stop
}

for p in $programs; do
  case $p in
    builder)
      stress builder "ハルモのルカノ" w 0 $((common_ops + 7)) builder_op "${STEPS:-300}" "${SECONDS_MAX:-35}" \
        "$builder" "$school" ;;
    tool)
      stress tool "帯スライドツール" w 0 $((common_ops + 3)) tool_op "${STEPS:-80}" "${SECONDS_MAX:-10}" \
        "$tool" "$school" ;;
    annual)
      start_answer=annual_start
      stress annual "年間実績 " w 31 $((common_ops + 3)) annual_op "${STEPS:-80}" "${SECONDS_MAX:-10}" \
        "$annual" "$work/$(basename "$annual_file")" ;;
  esac
done
[ "$failures" -eq 0 ]
