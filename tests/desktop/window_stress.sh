#!/usr/bin/env bash
# Random window operations and keys on the three programs' main windows, with
# real key and pointer presses (run by run_desktop.sh): child windows opened
# from the menus, 重ねて表示, 並べて表示, アイコンの整列, caption double clicks
# on the main window and on child windows, their system menus (minimise,
# maximise, restore, close), the main window minimised and restored, resized
# by its frame's corner and by the window manager; between them keys pressed
# at whatever window has the focus (Return, Escape, Tab, Shift+Tab, the
# arrows, Space, Alt alone, Alt with each menu's letter, F10, F1, "abc" and
# "12" typed), so they reach the menus, message boxes and dialogs the keys and
# operations opened. After each step the program is alive, printed no warning
# of a broken animation, and its main window is framed on the screen; while
# it is the active program a control of its active window has the keys; its
# file (the timetable, harumonen's record) has changed only where a save
# command ran or a question to save was shown. At the end its main window
# still drops its ウィンドウ menu by Alt+W. The keys and the commands are read
# from inside the programs by the probe HM_WINDOW_PROBE names (a library the
# test command gives, loaded into each program); without it those two checks
# are left out.
#   window_stress.sh BUILDER TOOL ANNUAL FILE.hme FILE.hmj [SEED]
# FILE.hmj names FILE.hme's base name as its timetable; SEED, the run's seed,
# is given by the test command unless SEED is set in the environment.
# What a step leaves up (a menu, a message box, a dialog) takes the keys that
# follow; the run's own recovery closes it (Escape, Return, its close box, Tab
# and Space, a click on its bottom right button) before each window operation
# and once it has stayed up STALL key steps. A program ended by its own 終了
# (keys through its ファイル menu) is started again. Replaying a failure (the
# same keys and operations; what they meet may differ with the timing):
#   SEED=7 STEPS=52 PROGRAMS=builder VERBOSE=1 ctest -R desktop.WindowStress -V
# and a longer run with DESKTOP_TIMEOUT (run_desktop.sh) above SECONDS_MAX.
#   SEED=n        the seed (each program's sequence follows from it alone)
#   STEPS=n       the most steps a program (400 for the builder, 120 others)
#   SECONDS_MAX=n the most seconds a program (45 for the builder, 14 others)
#   PROGRAMS="builder tool annual"  which programs
#   PAUSE=s       the pause after a step (0.1)
#   MENU_PAUSE=s  the pause after a menu is opened by its key (0.15)
#   KEYS=n        key steps drawn to a window operation's (2; 0: no keys)
#   STALL=n       the key steps a window may stay up before it is closed (6)
#   VERBOSE=1     print each step with its time as it is taken
#   KEEP_LOGS=DIR copy each program's standard error there, and the core of
#                 a crash (the display's home goes with the run)
# A program that dies of a signal leaves a core; its stack is printed when
# gdb is installed.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" tool="$2" annual="$3" file="$4" annual_file="$5"
seed="${SEED:-${6:-20261219}}"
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

# The probe's reports: PID.keys, where the keys are; PID.cmds, the commands.
probe="${HM_WINDOW_PROBE:-}"
[ -f "$probe" ] || probe=""
probe_dir="$HOME/probe"
mkdir -p "$probe_dir"

stall="${STALL:-6}"
key_share="${KEYS:-2}"
# A crash leaves its core in the current folder, for its stack.
ulimit -c unlimited 2>/dev/null

failures=0
start_answer=""
step=0 op=""
history=()
prog_cmd=()
fail() {
  echo "FAILED: $prog_name at step $step ($op): $*"
  echo "--- the steps before it"
  printf '  %s\n' "${history[@]: -16}"
  log_tail
  core_stack
  echo "replay: SEED=$seed STEPS=$step SECONDS_MAX=900 DESKTOP_TIMEOUT=1000 PROGRAMS=$prog_name"
  failures=$((failures + 1))
}

# The stack of the thread that crashed, from the core the program left.
core_stack() {
  local core
  core=$(ls -t "$work"/core* 2>/dev/null | head -n1)
  [ -n "$core" ] || return 0
  if command -v gdb >/dev/null; then
    echo "--- the stack where it crashed"
    timeout 120 gdb -batch -nx -ex "bt 40" "${prog_cmd[0]}" "$core" 2>/dev/null | grep '^#' | uniq
  fi
  [ -n "${KEEP_LOGS:-}" ] && mkdir -p "$KEEP_LOGS" && mv "$core" "$KEEP_LOGS/$prog_name-$(date +%H%M%S)-$$.core"
  rm -f "$work"/core*
}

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

# --- keys at whatever window has the focus

# One key step, chosen by A and B: a key pressed, or a short text typed into
# the focused box ("abc" makes a number box tell of its 入力エラー). The
# menus' letters are menu_letters'.
menu_opened=""
key_op() {
  local keys=(Return Return Escape Tab Tab shift+Tab Up Down Down Left Right space alt F10 F1 abc 12) l k
  for l in $menu_letters; do keys+=("alt+$l"); done
  k=${keys[$((($1 * 100 + $2) % ${#keys[@]}))]}
  case $k in
    abc | 12) op="type \"$k\""; xdotool type --delay 40 "$k" ;;
    *) op="key $k"; xdotool key "$k" ;;
  esac
  # Alt and F10 bring the keys to the menu bar, where the ファイル menu's
  # 終了 may take them.
  case $k in alt* | F10) menu_opened=1 ;; esac
}

# Closes what waits, the newest first: pop-up menus by Escape, then each
# message box or dialog by Escape, Return, its close box (the manager's
# Alt+F4; a question that raises, as 時間割作成を実行しますか, is answered by
# its second button, the one that leaves without doing it), Tab and Space
# (the button after the focus) and a click at its bottom right button,
# whichever closes it first. Closing one may open another: the window with
# the focus goes first. What still stays up is told in the history.
declare -A tries=() since=()
stuck=0
recover() {
  local w x act round m
  for _ in 1 2 3; do
    [ -n "$(popup_window)" ] || break
    xdotool key Escape
    sleep 0.15
  done
  tries=()
  for round in $(seq 16); do
    act=$(xdotool getactivewindow 2>/dev/null)
    w=""
    for x in $(other_windows); do
      [ "${tries[$x]:-0}" -lt 5 ] || continue
      w=$x
      [ "$x" = "$act" ] && break
    done
    [ -n "$w" ] || break
    m=${tries[$w]:-0}
    tries[$w]=$((m + 1))
    close_by "$w" "$m" || continue
  done
  for w in $(other_windows); do
    history+=("   (\"$(xdotool getwindowname "$w" 2>/dev/null)\" stays up)")
    stuck=$((stuck + 1))
  done
  since=() menu_opened=""
  timeout 2 xdotool windowactivate --sync "$main" 2>/dev/null
  return 0
}
shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# The Mth way to close window W; true when it closed.
close_by() {
  local w=$1 name how x y ww wh before q
  name=$(xdotool getwindowname "$w" 2>/dev/null)
  timeout 2 xdotool windowactivate --sync "$w" 2>/dev/null
  case $2 in
    0) how=Escape; xdotool key Escape ;;
    1) how=Return; xdotool key Return ;;
    2)
      how="its close box"
      before=" $(other_windows | tr '\n' ' ') "
      xdotool key alt+F4
      sleep 0.3
      for q in $(other_windows); do
        case $before in *" $q "*) continue ;; esac
        shown "$w" || break
        history+=("   (answering \"$(xdotool getwindowname "$q" 2>/dev/null)\" by its second button)")
        timeout 2 xdotool windowactivate --sync "$q" 2>/dev/null
        xdotool key Tab space
        sleep 0.3
      done ;;
    3) how="Tab and Space"; xdotool key Tab space ;;
    *)
      how="a click on its bottom right button"
      eval "$(xwininfo -id "$w" 2>/dev/null | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
        /^  Width/{print "ww="$2} /^  Height/{print "wh="$2}')"
      xdotool mousemove $((x + ww - 45)) $((y + wh - 20)) sleep 0.05 click 1 ;;
  esac
  sleep 0.3
  shown "$w" && return 1
  history+=("   (closing \"$name\" by $how)")
  [ -n "${VERBOSE:-}" ] && echo "    (closing \"$name\" by $how)"
  return 0
}
# After a key step: what has stayed up STALL key steps is closed.
stall_check() {
  local w old=() now=()
  for w in $(other_windows); do now+=("$w"); done
  [ -n "$(popup_window)" ] && now+=(popup)
  for w in "${now[@]}"; do old+=("$w=${since[$w]:-$step}"); done
  since=()
  for w in "${old[@]}"; do since[${w%=*}]=${w#*=}; done
  for w in "${now[@]}"; do
    [ $((step - since[$w])) -ge "$stall" ] && { recover; return; }
  done
  return 0
}

# Where the keys are, as the probe tells: "nowhere: ..." while the program
# is active and no control of its active window has them. A window that has
# just closed or opened may leave them nowhere for a moment.
keys_check() {
  local line=""
  [ -n "$probe" ] || return 0
  for _ in $(seq 12); do
    line=$(cat "$probe_dir/$pid.keys" 2>/dev/null)
    case $line in nowhere:*) ;; *) return 0 ;; esac
    sleep 0.15
  done
  fail "the keys are nowhere: ${line#nowhere: }"
  return 1
}

# The program's file changed only where a save command ran or a question to
# save was shown since it last changed: the commands the probe wrote. The
# probe writes a command's record once the command has run, after the file
# it saved: the file is read first, then the records, and a file found
# changed waits for the record of the save that wrote it.
file_sum="" cmds_seen=0 save_asked=""
file_reset() {
  file_sum=$(md5sum <"$prog_file" 2>/dev/null) cmds_seen=0 save_asked=""
}
cmds_read() {
  local new
  new=$(tail -n +"$((cmds_seen + 1))" "$probe_dir/$pid.cmds" 2>/dev/null)
  [ -n "$new" ] && cmds_seen=$((cmds_seen + $(printf '%s\n' "$new" | wc -l)))
  case $new in *保存* | *保　存*) save_asked=1 ;; esac
}
file_check() {
  local now
  [ -n "$probe" ] || return 0
  now=$(md5sum <"$prog_file" 2>/dev/null)
  cmds_read
  [ "$now" = "$file_sum" ] && return 0
  file_sum=$now
  for _ in $(seq "$wm_ticks"); do
    [ -n "$save_asked" ] && break
    sleep 0.1
    cmds_read
  done
  [ -n "$save_asked" ] && { save_asked=""; return 0; }
  fail "$(basename "$prog_file") changed, though no save command ran and no question to save was shown"
  return 1
}

# The step's check. A program that ended with status 0 after keys went to
# the menu bar took its own 終了: it is started again.
ends=0
step_check() {
  if prog_check; then
    keys_check && file_check && return 0
    prog_stop
    return 1
  fi
  if ! prog_alive && [ "$end_status" = 0 ] && [ -n "$menu_opened" ]; then
    history+=("   (ended by its own 終了, started again)")
    [ -n "${VERBOSE:-}" ] && echo "    (ended by its own 終了, started again)"
    ends=$((ends + 1))
    prog_begin && return 0
  fi
  fail "the check after the step"
  prog_stop
  return 1
}

# The main window still takes its menu keys: Alt+W drops the ウィンドウ menu.
menu_answers() {
  local right
  # A box that refuses its entry keeps the keys and the menu shut, as the
  # user meets it: its message is closed and the entry put right, by a
  # number the program's number boxes take (1 for a period or a band, 10 for
  # the try limit), and the menu asked for again.
  for right in "" 1 10; do
    if [ -n "$right" ]; then
      recover
      xdotool key --clearmodifiers ctrl+a
      xdotool type --delay 60 "$right"
      history+=("   (the refused entry put right: $right)")
    fi
    recover
    minimised && { timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowmap "$main"; }
    timeout 2 xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers "alt+$winkey"
    for _ in $(seq 30); do
      [ -n "$(popup_window)" ] && { xdotool key Escape Escape; return 0; }
      [ -n "$(other_windows)" ] && break
      sleep 0.1
    done
    [ -n "$(other_windows)" ] || return 1
  done
  return 1
}

# Starts the program (prog_cmd) and finds its client area.
prog_begin() {
  if [ -n "$probe" ]; then
    prog_start "$prog_name" "$match" env LD_PRELOAD="$probe" HM_PROBE_DIR="$probe_dir" "${prog_cmd[@]}" || return 1
  else
    prog_start "$prog_name" "$match" "${prog_cmd[@]}" || return 1
  fi
  file_reset
  [ -n "$start_answer" ] && { "$start_answer"; sleep 0.5; }
  recover
  find_viewport "$winkey" "$bar"
}

# Runs one program through the random steps, KEYS key draws to a window
# operation's.
#   stress NAME MATCH WINKEY BAR OPS OPFUNC MAXSTEPS MAXSECONDS PROGRAM [ARGS...]
stress() {
  local name=$1 nops=$5 opfunc=$6 max_steps=$7 max_seconds=$8
  match=$2 winkey=$3 bar=$4
  shift 8
  prog_cmd=("$@") prog_file="${!#}"
  # The draws stay in this shell: a subshell's RANDOM is seeded afresh.
  RANDOM=$((seed + ${#name}))
  prog_name=$name step=0 op="the start" history=() stuck=0 ends=0
  prog_begin || { fail "it did not start"; return; }
  local started=$SECONDS n a b
  while [ "$step" -lt "$max_steps" ] && [ $((SECONDS - started)) -lt "$max_seconds" ]; do
    step=$((step + 1))
    n=$((RANDOM % ((1 + key_share) * nops))) a=$((RANDOM % 100)) b=$((RANDOM % 100))
    if [ "$n" -ge "$nops" ]; then
      key_op "$a" "$b"
    else
      recover
      "$opfunc" "$n" "$a" "$b"
    fi
    history+=("$step: $op")
    [ -n "${VERBOSE:-}" ] && echo "$(date +%S.%N | cut -c1-5) $step: $op"
    sleep "$pause"
    [ "$n" -ge "$nops" ] && stall_check
    step_check || return
  done
  # A crash set off by the last step may come a moment later.
  sleep 1
  step_check || return
  menu_answers || { fail "Alt+W dropped no ウィンドウ menu at the end"; prog_stop; return; }
  echo "$name: $step steps in $((SECONDS - started)) s, alive (SEED=$seed; $ends ends by 終了, $stuck windows left up)"
  prog_stop
}

for p in $programs; do
  case $p in
    builder)
      menu_letters="f e i v m w h"
      stress builder "ハルモのルカノ" w 0 $((common_ops + 7)) builder_op "${STEPS:-400}" "${SECONDS_MAX:-45}" \
        "$builder" "$school" ;;
    tool)
      menu_letters="f e w h"
      stress tool "帯スライドツール" w 0 $((common_ops + 3)) tool_op "${STEPS:-120}" "${SECONDS_MAX:-14}" \
        "$tool" "$school" ;;
    annual)
      start_answer=annual_start menu_letters="f g s v w"
      stress annual "年間実績 " w 31 $((common_ops + 3)) annual_op "${STEPS:-120}" "${SECONDS_MAX:-14}" \
        "$annual" "$work/$(basename "$annual_file")" ;;
  esac
done
[ "$failures" -eq 0 ]
