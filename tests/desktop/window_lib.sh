# Helpers for driving a program's main window on the virtual display with
# real key and pointer presses (sourced by the desktop scripts).
#   prog_start NAME MATCH PROGRAM [ARGS...]  starts it; pid, main, log set
#   prog_alive / prog_check             alive, main window framed on the screen
#   overview_start BUILDER FILE        the builder on a copy, ＡＩ一覧表示 open
#   window_named / wait_window / box_answer   the program's other windows
# A crash is told by the exit status, by a dead process and by Qt's warning
# of an animation left without values.

pid="" main="" log="" prog_name="" probed=""
mx=0 my=0 mw=0 mh=0 fl=0 fr=0 ft=0 fb=0 vx=0 vy=0
sw=0 sh=0
read -r sw sh < <(xdotool getdisplaygeometry)

# The window manager works as the machine lets it: with three desktop runs at
# once, one core each, its mapping, framing, placing, maximising or raising a
# window can take seconds. A wait on it has this room, in tenths of a second
# for the polling loops (WM_WAIT seconds, 20 unless given), and still ends as
# soon as its condition holds.
wm_ticks=$((${WM_WAIT:-20} * 10))

# A tenth of a second's pause without a process of its own (a read that
# times out on a pipe nobody writes): the waits below poll often, and on
# two cores a sleep started each time is a share of the run.
exec {nap_fd}<> <(:)
nap() { read -r -t "${1:-0.1}" -u "$nap_fd" _; return 0; }
# Waits until COMMAND holds, with the manager's room (wm_ticks): true as soon
# as it does; only the last try's output is shown.
wait_until() {
  local i
  for ((i = 0; i < wm_ticks; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    nap
  done
  "$@"
}
# The active window's name; a wait until the window of that name has the
# activation.
active_name() { xdotool getwindowname "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null; }
active_named() { [ "$(active_name)" = "$1" ]; }
wait_active() { wait_until active_named "$1"; }
# COMMAND holds all through TENTHS tenths of a second: a state that has to
# stay (a window kept above another while a timer ticks).
# Whether one of the windows given has the activation now (each call reads
# it again, so wait_until and holds_for can poll it).
active_is() { local a w; a=$(xdotool getactivewindow 2>/dev/null); for w; do [ "$a" = "$w" ] && return 0; done; return 1; }
holds_for() {
  local n=$1
  shift
  for _ in $(seq "$n"); do
    "$@" || return 1
    sleep 0.1
  done
  "$@"
}
# What the display does not show, told by the probe HM_WINDOW_PROBE names (a
# library the test command gives) loaded into a program started by
#   prog_start NAME MATCH "${probe_cmd[@]}" PROGRAM [ARGS...]
# once probe_on has set probe_cmd: keys_line is its line for the program
# (where the keys are, a line box's text; see probe/window_probe.cpp), and
# wait_keys PATTERN waits until that line matches the pattern (as case's).
probe="${HM_WINDOW_PROBE:-}"
[ -f "$probe" ] || probe=""
probe_dir="$HOME/probe"
probe_cmd=()
probe_on() {
  [ -n "$probe" ] || { echo "FAILED: no probe (HM_WINDOW_PROBE) to read the program's keys"; exit 1; }
  mkdir -p "$probe_dir"
  probe_cmd=(env LD_PRELOAD="$probe" HM_PROBE_DIR="$probe_dir")
}
keys_line() {
  local line=""
  read -r line 2>/dev/null <"$probe_dir/$pid.keys"
  echo "$line"
}
# The probe's report of the commands: whether LINE is one of them, and how
# many times it came ("box TEXT" a message, "button TEXT" a press).
cmd_said() { grep -qxF "$1" "$probe_dir/$pid.cmds" 2>/dev/null; }
cmd_count() { grep -cxF "$1" "$probe_dir/$pid.cmds" 2>/dev/null; }
wait_keys() {
  local line i
  for ((i = 0; i < wm_ticks; i++)); do
    line=$(keys_line)
    # shellcheck disable=SC2254
    case $line in $1) return 0 ;; esac
    nap
  done
  return 1
}
# A step asked of the probe (a line of PID.do, see probe/window_probe.cpp),
# and its word that it did it, once more than before (a step asked again):
# false when it could not.
step_count() { grep -cxF -e "did $1" -e "could not $1" "$probe_dir/$pid.cmds" 2>/dev/null; }
probe_step() {
  local before
  before=$(step_count "$1")
  : "${before:=0}"
  echo "$1" >>"$probe_dir/$pid.do"
  step_done() { [ "$(step_count "$1")" -gt "$before" ]; }
  wait_until step_done "$1" || return 1
  [ "$(tail -n1 < <(grep -xF -e "did $1" -e "could not $1" "$probe_dir/$pid.cmds"))" = "did $1" ]
}
# What the probe told of a step that reads (its line "STEP: ANSWER"): the
# answer, empty when the step could not be done (its window not shown).
probe_told() {
  probe_step "$1" >/dev/null || return 0
  awk -v p="$1: " 'index($0, p) == 1 { a = substr($0, length(p) + 1) } END { print a }' "$probe_dir/$pid.cmds"
}
# Where the keys are, by the probe's focus step: "CLASS in WINDOW, front
# CHILD" (the control, the window of ours it lies in, the child window in
# front); focus_in PATTERN: it matches the pattern (as case's).
focus_line() { probe_told focus; }
focus_in() {
  # shellcheck disable=SC2254
  case $(focus_line) in $1) return 0 ;; esac
  return 1
}
# A press of BUTTON (1), CLICKS times (1), at the point a step of the probe
# tells ("where CLASS N X Y", "bar ENTRY"); false when it could not.
press_on() {
  local x y
  probe_step "$1" || return 1
  read -r _ x y < <(grep '^at ' "$probe_dir/$pid.cmds" | tail -n1)
  xdotool mousemove "$x" "$y" sleep 0.05 click --repeat "${3:-1}" --delay 80 "${2:-1}"
}
# The program has dealt with every event sent to it so far: the probe's
# count of marks (see probe/window_probe.cpp) grown by a property set on its
# main window after them, its PID.keys and PID.shown written after them.
# False once the program has ended.
marks_now() {
  marks=0
  read -r marks 2>/dev/null <"$probe_dir/$pid.mark"
}
prog_sync() {
  local before
  marks_now
  before=$marks
  xprop -id "$main" -f CUT_BUFFER0 8s -set CUT_BUFFER0 "$before" 2>/dev/null || return 1
  local i
  for ((i = 0; i < wm_ticks * 5; i++)); do
    prog_alive || return 1
    marks_now
    [ "$marks" -gt "$before" ] && return 0
    nap 0.02
  done
  return 1
}
# The window manager has dealt with every event before now: it names anew a
# window of the test's own (WINDOW, named NAME, a count then added) whose
# name the test has just changed, and events reach it in their order. A
# close typed or sent before is with the program then.
#   wm_sync WINDOW NAME
wm_sync() {
  local id name i
  # (a name never given before, from a subshell too)
  name="$2 (${EPOCHREALTIME/./})"
  printf -v id '0x%x' "$1"
  wmctrl -i -r "$id" -N "$name" 2>/dev/null || return 1
  for ((i = 0; i < wm_ticks * 5; i++)); do
    [[ $(xprop -id "$1" _NET_WM_VISIBLE_NAME 2>/dev/null) == *"\"$name\""* ]] && return 0
    nap 0.02
  done
  return 1
}
# The window is framed by the manager.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; }

# The program's main window of a caption matching MATCH: never a window
# that stands for another (a start-up dialog of a caption as the program's).
main_window() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null); do
    xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id" && continue
    echo "$w"
    return
  done
}

# Starts a program with its output in a log of its own and waits until its
# main window (caption matching MATCH) is framed by the manager.
#   prog_start NAME MATCH PROGRAM [ARGS...]
prog_start() {
  prog_name="$1" match="$2"
  shift 2
  log="$HOME/$prog_name.log"
  # Started through the probe (probe_cmd), it tells when the loop turns.
  probed=""
  case "$*" in *LD_PRELOAD=*) probed=1 ;; esac
  "$@" >"$log" 2>&1 &
  pid=$!
  main=""
  for i in $(seq "$wm_ticks"); do
    main=$(main_window "$match")
    [ -n "$main" ] && break
    kill -0 "$pid" 2>/dev/null || break
    # A message box before the main window: start_answer answers it.
    [ $((i % 10)) -eq 0 ] && [ -n "${start_answer:-}" ] && "$start_answer"
    sleep 0.1
  done
  [ -n "$main" ] || { echo "no main window from $prog_name"; return 1; }
  wait_until prog_up || { echo "$prog_name's main window was not framed, shown and placed"; return 1; }
  main_geometry
}
# The program's start is over: its main window framed and shown by the
# manager, its place holding still (the manager's placing done), and, where
# the probe is loaded, its loop turning (the probe has looked where the keys
# are).
prog_up() {
  local before
  framed "$main" && xwininfo -id "$main" 2>/dev/null | grep -q IsViewable &&
    { [ -z "$probed" ] || [ -s "$probe_dir/$pid.keys" ]; } || return 1
  before=$(main_place)
  sleep 0.2
  [ "$(main_place)" = "$before" ]
}
main_place() { xwininfo -id "$main" 2>/dev/null | grep -E "Absolute|^  (Width|Height)"; }

main_geometry() {
  eval "$(xwininfo -id "$main" 2>/dev/null | awk '/Absolute upper-left X/{print "mx="$4} /Absolute upper-left Y/{print "my="$4}
    /^  Width/{print "mw="$2} /^  Height/{print "mh="$2}')"
  read -r fl fr ft fb < <(xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g')
  : "${fl:=0}" "${fr:=0}" "${ft:=0}" "${fb:=0}"
}

maximised() { xprop -id "$main" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED_VERT; }
minimised() { xprop -id "$main" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN; }

# Waits while the program lives until the main window is (yes) or is not (no)
# in the state the test tells: wait_state yes|no TEST.
wait_state() {
  for _ in $(seq "$wm_ticks"); do
    if "$2"; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
wait_maximised() { wait_state "$1" maximised; }
wait_minimised() { wait_state "$1" minimised; }

prog_alive() { kill -0 "$pid" 2>/dev/null; }
prog_ended() { ! prog_alive; }

# The program is alive, has printed no warning of a broken animation, and
# its main window is mapped with its frame on the screen (the manager may
# take a moment to put it there after a restore).
prog_check() {
  local k
  for k in $(seq "$wm_ticks"); do
    prog_check_once >/dev/null && return 0
    prog_alive || break
    grep -q "starting an animation without" "$log" && break
    sleep 0.1
  done
  prog_check_once
}
prog_check_once() {
  local info props
  prog_alive || { prog_died; return 1; }
  if grep -q "starting an animation without" "$log"; then
    echo "Qt warned of an animation without values"
    return 1
  fi
  props=$(xprop -id "$main" _NET_WM_STATE _NET_FRAME_EXTENTS 2>/dev/null)
  case $props in *_NET_WM_STATE_HIDDEN*) return 0 ;; esac
  info=$(xwininfo -id "$main" 2>/dev/null)
  eval "$(echo "$info" | awk '/Absolute upper-left X/{print "mx="$4} /Absolute upper-left Y/{print "my="$4}
    /^  Width/{print "mw="$2} /^  Height/{print "mh="$2}')"
  read -r fl fr ft fb < <(echo "$props" | sed -n 's/^_NET_FRAME_EXTENTS.*= //p' | sed 's/,//g')
  # A maximised window's frame may stand out by its border's width.
  local slack=8
  [ $((my - ft + slack)) -ge 0 ] && [ $((mx - fl + slack)) -ge 0 ] && [ $((mx + mw + fr)) -le $((sw + slack)) ] &&
    [ $((my + mh + fb)) -le $((sh + slack)) ] ||
    { echo "the main window's frame is off the screen: $((mx - fl)),$((my - ft)) $((mw + fl + fr))x$((mh + ft + fb))"; return 1; }
  case $info in *IsViewable*) ;; *) echo "the main window is not shown"; return 1 ;; esac
}

# end_status: the program's exit status (128 + the signal's number).
end_status=""
prog_died() {
  local rc
  wait "$pid" 2>/dev/null
  rc=$?
  end_status=$rc
  if [ "$rc" -gt 128 ]; then echo "$prog_name died of signal $((rc - 128)) ($(kill -l $((rc - 128)) 2>/dev/null))"
  else echo "$prog_name ended with status $rc"; fi
}

# The end of the program's output; the whole of it is kept in the folder
# KEEP_LOGS names, if any (the display's home goes with the run).
log_tail() {
  echo "--- last lines of $prog_name's output"
  tail -n "${1:-40}" "$log"
  if [ -n "${KEEP_LOGS:-}" ]; then
    mkdir -p "$KEEP_LOGS"
    cp "$log" "$KEEP_LOGS/$prog_name-$(date +%H%M%S)-$$.log"
  fi
}

# Ends the program if it is still there.
prog_stop() {
  if prog_alive; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 30); do prog_alive || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  return 0
}

# A double click on the middle of the main window's caption.
main_caption_double_click() {
  main_geometry
  xdotool mousemove $((mx + mw / 2)) $((my - ft / 2)) sleep 0.05 click --repeat 2 --delay 80 1
}

# A press on a button of the main window's caption, counted from the right:
# 0 the close box, 1 maximise, 2 minimise (the manager's theme draws them
# 16 px apart, the close box's middle 11 px in from the frame's right edge).
main_caption_button() {
  main_geometry
  xdotool mousemove $((mx + mw + fr - 11 - 16 * $1)) $((my - ft / 2)) sleep 0.05 click 1
}

# Opens a menu of the menu bar by its access key and presses KEYS in it, as
# Down Down Return: the first entry is selected when a menu is opened from
# the keyboard, and Up from it wraps to the last.
menu_keys() {
  xdotool key --clearmodifiers "alt+$1"
  sleep "${MENU_PAUSE:-0.15}"
  shift
  [ $# -gt 0 ] && xdotool key --delay 40 "$@"
}

# The menu pop-up shown by the program (an unmanaged window of its own).
popup_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$w" = "$main" ] && continue
    xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: yes" && { echo "$w"; return; }
  done
}
popup_up() { test -n "$(popup_window)"; }

# The program shows N pop-ups: a menu and the submenus open from it.
popups_shown() {
  local w n=0
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: yes" && n=$((n + 1))
  done
  [ "$n" -eq "$1" ]
}

# The top left corner of the client area, below the menu bar (where the
# ウィンドウ menu drops, W its key) and a tool bar of BAR pixels:
#   find_viewport W [BAR]   sets vx vy and bar_y (the menu bar's middle)
bar_y=0 below_top=0
find_viewport() {
  local p y
  menu_keys "$1"
  wait_until popups_shown 1 >/dev/null
  p=$(popup_window)
  main_geometry
  vx=$mx vy=$((my + 19))
  if [ -n "$p" ]; then
    y=$(xwininfo -id "$p" | awk '/Absolute upper-left Y/{print $4}')
    [ "$y" -gt "$my" ] && vy=$y
  fi
  bar_y=$(((my + vy) / 2))
  vy=$((vy + ${2:-0}))
  below_top=$((vy - my))
  xdotool key Escape Escape
  wait_until popups_shown 0 >/dev/null
}
# The client area follows the main window.
viewport_follow() {
  main_geometry
  vx=$mx vy=$((my + below_top)) bar_y=$((my + 9))
}

# The windows of the program other than the main window and its pop-ups:
# message boxes and dialogs that wait for an answer.
other_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$w" = "$main" ] && continue
    xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: yes" && continue
    echo "$w"
  done
}

# How many of the windows besides the main one have the caption given.
other_named() {
  local w n=0
  for w in $(other_windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && n=$((n + 1))
  done
  echo "$n"
}
# Waits until N windows besides the main one have the caption (a box
# mapped or gone through the manager).
wait_other_named() {
  for _ in $(seq "$wm_ticks"); do
    [ "$(other_named "$2")" -eq "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# The first window besides the main one with the caption given (empty when
# there is none).
window_named() {
  local w
  for w in $(other_windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return; }
  done
}
box_up() { [ -n "$(window_named "$1")" ]; }
# Waits for a window of the program whose caption matches NAME (the main
# window too, and dialogs the manager has not framed yet) and prints it.
wait_window() {
  local w
  for _ in $(seq "$wm_ticks"); do
    w=$(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    prog_alive || return 1
    sleep 0.1
  done
  return 1
}
# Waits for the box of the caption, answers it with KEY and waits until it
# is gone; a wait that fails ends the run (WHAT says at which step).
#   box_answer CAPTION KEY WHAT
box_answer() {
  wait_other_named 1 "$1" || failed "no $1 ($3)"
  timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$(window_named "$1")" key "$2" 2>/dev/null
  wait_other_named 0 "$1" || failed "$1 stayed up after $2 ($3)"
}
# Answers the notices a read brings up (Return on each, in turn) until
# COMMAND holds with none of them left: the read's own sign that it is
# over, as its last notice answered or the caption naming the file read.
#   answer_all COMMAND...
answer_all() {
  local o
  for _ in $(seq "$wm_ticks"); do
    o=$(other_windows | head -n1)
    if [ -n "$o" ]; then
      timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$o" key Return 2>/dev/null
      wait_until window_gone "$o"
    elif "$@"; then
      return 0
    else
      sleep 0.1
    fi
  done
  return 1
}
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# The probe's record that the program has dealt with what was sent to it
# (see probe/window_probe.cpp): a key, as Qt names it ("key Esc", "key F1"),
# or a close asked of a window ("close CAPTION"). The count before the
# sending is taken by `sent_mark LINE`; `wait_dealt LINE` then waits until
# the record has come once more, before a check that nothing came of it.
sent_before=0
sent_mark() { sent_before=$(cmd_count "$1"); }
dealt_with() { [ "$(cmd_count "$1")" -gt "$sent_before" ]; }
wait_dealt() { wait_until dealt_with "$1"; }
# Presses Tab until the keys (keys_line) match PATTERN, at most TRIES times
# (20), and waits until they do; each press read once the program has dealt
# with it, so that none goes past the control on a loaded machine.
#   tab_to PATTERN [TRIES]   keys_to PATTERN KEY [TRIES]
tab_to() { keys_to "$1" Tab "${2:-20}"; }
keys_to() {
  for _ in $(seq "${3:-20}"); do
    # shellcheck disable=SC2254
    case $(keys_line) in $1) break ;; esac
    xdotool key "$2"
    prog_sync || sleep 0.1
  done
  wait_keys "$1"
}

# Starts the builder (through the probe once probe_on has run) on COPY, a
# copy of FILE, with its main window active; a failed start ends the run.
#   builder_on BUILDER FILE COPY
builder_on() {
  cp "$2" "$3"
  prog_start builder "ハルモのルカノ" "${probe_cmd[@]}" "$1" "$3" || failed "the start with $(basename "$3")"
  xdotool windowactivate --sync "$main" 2>/dev/null
}
# Starts harumonen (through the probe once probe_on has run) on copies of
# RECORD and FILE, the timetable it names, in the home: the notice of the
# timetable's pieces left answered, the start-up dialog closed by Tab to its
# 閉じる and Space, the main window active; a failed step ends the run.
#   annual_on HARUMONEN FILE.hme RECORD.hmj
annual_pieces() { box_up 確認 && timeout 2 xdotool windowactivate --sync "$(window_named 確認)" key Return 2>/dev/null; }
# The frameless start-up dialog, titled as the program.
annual_startup_up() { annual_pieces; box_up harumonen; }
annual_startup_gone() { ! box_up harumonen; }
annual_on() {
  cp "$2" "$3" "$HOME/"
  start_answer=annual_pieces
  prog_start annual "年間実績" "${probe_cmd[@]}" "$1" "$HOME/$(basename "$3")" || failed "harumonen's start"
  start_answer=""
  wait_until annual_startup_up || failed "no start-up dialog"
  timeout 2 xdotool windowactivate --sync "$(window_named harumonen)" 2>/dev/null
  tab_to "ok QPushButton in *: 閉じる" 8 || failed "Tab never reached the start-up dialog's 閉じる: $(keys_line)"
  xdotool key space
  wait_until annual_startup_gone || failed "閉じる left the start-up dialog up"
  xdotool windowactivate --sync "$main" 2>/dev/null
}
# 設定と表示 ▸ 基本設定の変更 ▸ its entry N (1 基本設定変更, 2 時間割名変更).
frame_menu() {
  menu_keys e Down Down Down Down Down Right
  wait_until popups_shown 2 || failed "no 基本設定の変更 submenu"
  local k keys=()
  for k in $(seq "$1"); do keys+=(Down); done
  xdotool key --delay 40 "${keys[@]}" Return
}
# 基本設定変更 open, its caution and guide answered, the keys at the end of
# 時間割名 (Return goes on from 学校名).
frame_name_end() {
  frame_menu 1
  box_answer "基本設定変更の注意" Return "基本設定変更"
  box_answer "ガイドメッセージ" Return "基本設定変更"
  xdotool key Return End
}

# Ends a run at a failed check, with what the program printed last.
failed() {
  echo "FAILED: $1"
  log_tail
  prog_stop
  exit 1
}

# Answers what waits: a pop-up menu left open, a message box or dialog.
dismiss_others() {
  local w n=0
  for w in $(popup_window); do xdotool key Escape; done
  for w in $(other_windows); do
    echo "    (closing \"$(xdotool getwindowname "$w" 2>/dev/null)\")"
    timeout 2 xdotool windowactivate --sync "$w" key Escape 2>/dev/null
    sleep 0.3
    if xwininfo -id "$w" 2>/dev/null | grep -q IsViewable; then
      timeout 2 xdotool windowactivate --sync "$w" key Return 2>/dev/null
      sleep 0.3
    fi
    n=$((n + 1))
  done
  [ "$n" -gt 0 ] && timeout 2 xdotool windowactivate --sync "$main" 2>/dev/null
  return 0
}

# Starts the builder on a copy of FILE in the home folder and opens
# ＡＩ一覧表示 by its menu keys; vx, vy: the client area's top left.
#   overview_start BUILDER FILE
overview_start() {
  local before k
  builder_on "$1" "$2" "$HOME/school.hme"
  find_viewport w
  before=$(child_count w)
  menu_keys v
  # Open once the ウィンドウ menu lists one window more; what asks first is
  # answered.
  for k in $(seq "${WM_WAIT:-20}"); do
    dismiss_others
    [ "$(child_count w)" -gt "$before" ] && break
  done
  [ "$k" -lt "${WM_WAIT:-20}" ] || failed "ＡＩ一覧表示 did not open"
  prog_check || failed "ＡＩ一覧表示"
}

# The number of child windows, read from the height of the ウィンドウ menu
# (key W): three arranging entries, a separator, then one line a window.
child_count() {
  local p h
  menu_keys "$1"
  wait_until popups_shown 1 >/dev/null
  p=$(popup_window)
  h=0
  [ -n "$p" ] && h=$(xwininfo -id "$p" | awk '/^  Height/{print $2}')
  xdotool key Escape Escape
  wait_until popups_shown 0 >/dev/null
  [ "$h" -gt 65 ] && echo $(((h - 65) / 21)) || echo 0
}
