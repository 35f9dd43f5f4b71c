#!/usr/bin/env bash
# The roads over every top-level window of a program, generated from the
# list top_windows.txt, on the real program under the window manager with a
# second X program of the test's own (xmessage). For each window, in one
# program start where its roads allow (a start-up window is reached by a
# start each time), from the main window with nothing else up:
#   ReturnAltF4        its Return and Alt+F4 in one batch
#   ReturnWmClose      its Return and the manager's close in one batch
#   ReturnTwoMainCloses  its Return and two closes of the main window in one batch
#   VisitThen<button>  another program activated and the window again, then
#                      one of its buttons pressed (each, a row)
#   VisitThenCloseBox  the same, then its caption's close box
#   VisitThenSurface   (a window with no frame, so no close box) the same,
#                      then a press on its own surface at its top right
#   TwoCloses          two closes of the manager in one batch
# (a question, "answers" in the list, has its answers' rows instead:
# VisitThen<button> by the pointer, KeysThen<button> by Tab and Return)
#   VisitThenFinishThenReturns, FinishThenClicks
#                      where the list names the window's finishing button:
#                      it pressed (after a visit to the other program, or
#                      not), and each message that follows answered by
#                      Return, or by the pointer
#   HeldAt<Main|Startup>Map<wm|wm2|altf4>
#                      the program started with no file and held as its
#                      main window, or its start-up window, is first mapped,
#                      closed then (the manager's close of the main window,
#                      two, Alt+F4 on it): it ends, never left running
#                      without a window (the start-up window's rows; the
#                      main window's of a program with none)
#   <button>ThenMainClose  a start-up window's button by the pointer and the
#                      main window's close in one batch: the program ends or
#                      shows a window of its own, with the activation
# A batch is sent while the program is stopped, so that it arrives at once,
# as from a user ahead of a busy program; the window manager turns its part
# (Alt+F4, the closes sent to it) into the program's closes before the
# program goes on, so that the batch waits whole in the program's queue.
# What each row finds, once the program is settled (the manager and the
# program have dealt with all that was sent, no job is under way and the
# state holds; the probe of probe/window_probe.cpp reads its windows,
# where the keys are, its wait cursor; the files it wrote, PDFs by their
# pages), is what the same steps give one at a time, each waited for: the
# Return's road whole, then the close (or the close refused while the road
# was under way, as a close of a closing window is). Wherever the window is
# gone and the program shows only the windows it showed before, the
# activation is back with the window the user opened it from, and a key
# typed lands in the program. Run by run_desktop.sh:
#   top_roads.sh LIST PROGRAM BINARY FILES [FAMILY...]
# (FILES: the file the program opens and those it reads beside it, parted
# by ":", or "-" for none; FAMILY: only those windows' rows.)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
list="$1" program="$2" binary="$3" file="$4"
shift 4
only=("$@")
command -v wmctrl >/dev/null || { echo "wmctrl is not installed"; exit 77; }
command -v xmessage >/dev/null || { echo "xmessage is not installed"; exit 77; }
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

probe_on
w="$HOME/w"
mkdir -p "$w"
cd "$w" || exit 1
wm_close() { wmctrl -i -c "$(printf '0x%x' "$1")"; }
# The program's windows, as the probe last wrote them (its buttons left out).
windows_now() {
  local line
  while IFS= read -r line; do
    [[ $line == "button "* ]] || echo "$line"
  done 2>/dev/null <"$probe_dir/$pid.shown"
}

# The files written since the row began, each whole: a PDF by its pages,
# read once for each size and time it has (pages_of, files_read sets files).
mark="$HOME/row.mark"
touch "$mark"
# The folder's files as a run of a row's steps begins: what one run wrote
# beside them goes before the next run begins, so that each run meets the
# folder as the first did (the print dialog asks before it overwrites a PDF
# an earlier run left).
kept="$HOME/row.kept"
steps_begin() {
  touch "$mark"
  ls -A "$w" >"$kept"
}
steps_clear() {
  local f
  [ -f "$kept" ] || return 0
  while IFS= read -r f; do
    grep -qxF -- "$f" "$kept" || rm -f -- "${w:?}/$f"
  done < <(ls -A "$w")
}
declare -A pages_of=()
files_read() {
  local name size stamp lines=()
  # (the program's own backups, hidden, are no file the road asked for)
  while read -r name size stamp; do
    case $name in
      *.pdf)
        [ -n "${pages_of[$name $size $stamp]+set}" ] ||
          pages_of[$name $size $stamp]=$(pdfinfo "$w/$name" 2>/dev/null | awk '/^Pages:/{print $2}')
        lines+=("$name ${pages_of[$name $size $stamp]} pages")
        ;;
      *) lines+=("$name $size bytes") ;;
    esac
  done < <(find "$w" -maxdepth 1 -type f -newer "$mark" ! -name '.*' -printf '%f %s %T@\n')
  files=""
  [ ${#lines[@]} -eq 0 ] || files=$(printf '%s\n' "${lines[@]}" | sort)
}
files_now() { files_read; [ -z "$files" ] || echo "$files"; }
# The program's state: ended, or its windows (the active one marked), the
# files written, and where the keys are (state_read sets state).
state_read() {
  files_read
  if prog_alive; then state=$(windows_now); else state="ended"; fi
  [ -z "$files" ] || state+=$'\n'$files
}
state_now() { state_read; echo "$state"; }
# Waits until the program is settled: the window manager and then the
# program have dealt with everything sent before (wm_sync, prog_sync), no
# job is under way (no wait cursor), and the state read after them has held
# over three such looks and four tenths of a second (the programs' late
# looks after a window's framing or activation take up to three).
#   settle [quick]   quick: nothing sent since the last wait, which left it
#                    settled: so at the first look if it is as then
settled=""
settle() {
  local last="" now n=0 since i keys
  since=$EPOCHREALTIME
  for ((i = 0; i < wm_ticks; i++)); do
    wm_sync "$other" "another program"
    prog_sync
    state_read
    keys=""
    read -r keys 2>/dev/null <"$probe_dir/$pid.keys"
    now="$pid|$state|$keys"
    [ "${1:-}" = quick ] && [ "$i" -eq 0 ] && [ "$now" = "$settled" ] && return 0
    if [ "$now" = "$last" ] && [[ $'\n'$now$'\n' != *$'\n'busy$'\n'* ]]; then
      n=$((n + 1))
      [ "$n" -ge 2 ] && [ $((${EPOCHREALTIME/./} - ${since/./})) -ge 400000 ] && { settled=$now; return 0; }
    else
      n=0 last=$now since=$EPOCHREALTIME
    fi
    nap
  done
  settled=""
  return 1
}

# The X window of the program that has the activation, if it is one.
active_ours() {
  local a
  a=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$(xdotool getwindowpid "$a" 2>/dev/null)" = "$pid" ] && echo "$a"
}

base=""
# The main window's caption, as the program names itself.
case $program in
  Builder) main_caption="ハルモのルカノ" ;;
  BandSlide) main_caption="帯スライドツール" ;;
  Annual) main_caption="年間実績" ;;
esac
# A box before the main window (a record's timetable with pieces left),
# answered by its default.
answer_first() {
  local o
  o=$(other_windows | head -n1)
  [ -n "$o" ] && timeout 2 xdotool windowactivate --sync "$o" key Return 2>/dev/null
}
start_answer=answer_first
# Starts the program (none: with no file; else on fresh copies of the
# files, the first opened) and waits until it is settled with its notices
# and guides answered and a start-up window closed; base: its windows then.
start() {
  local o f
  prog_stop
  if [ "$1" = none ]; then
    prog_start "$program" "$main_caption" "${probe_cmd[@]}" "$binary" || failed "the start"
  else
    for f in ${file//:/ }; do cp "$f" "$w/"; done
    f=${file%%:*}
    prog_start "$program" "$main_caption" "${probe_cmd[@]}" "$binary" "$w/$(basename "$f")" || failed "the start"
    for _ in $(seq 5); do
      settle
      o=$(other_windows | head -n1)
      [ -n "$o" ] || break
      # A start-up window by its 閉じる, a notice by its default.
      xdotool windowactivate --sync "$o" 2>/dev/null
      probe_step "button 閉じる" || timeout 2 xdotool windowactivate --sync "$o" key Return 2>/dev/null
    done
  fi
  settle || failed "the program did not settle after its start"
  base=$(windows_now)
  main_title=$(xdotool getwindowname "$main")
}

# Back to the base: every window besides it closed (a question answered by
# Escape, キャンセル), else a new start.
to_base() {
  local k o
  case ${opening%% *} in start | fresh) return 0 ;; esac
  # (a question its close asks answered by its default; a window left
  # otherwise after four tries by a new start)
  local now
  for k in 1 2 3 4; do
    prog_alive || break
    # (the row before ended settled)
    if [ "$k" -eq 1 ]; then settle quick; else settle; fi
    now=$(windows_now)
    [ "$now" = "$base" ] && return 0
    o=$(active_ours)
    [ -n "$o" ] && [ "$o" != "$main" ] || o=$(other_windows | tail -n1)
    [ -n "$o" ] || break
    if [[ $'\n'$now$'\n' == *$'\n'notice$'\n'* ]]; then timeout 2 xdotool windowactivate --sync "$o" key Return 2>/dev/null
    elif [ $((k % 2)) -eq 1 ]; then timeout 2 xdotool windowactivate --sync "$o" key Escape 2>/dev/null
    else wm_close "$o"; fi
  done
  start "$start_kind"
}

# Back to the base and the window opened again; where what the base holds
# does not open it any more (a question answered on the way back changed
# the program's state), from a new start.
reopen() {
  to_base
  open_window && return 0
  start "$start_kind"
  open_window
}

# Runs STEPS (parted by " > ", as top_windows.txt writes them), each
# settled; false at the first that could not be done. The window the user
# opens the next window from is kept (opener, and the windows shown then,
# opened_from): the one active before the last step that opens something
# (a menu entry, a button, a press, a close).
opener="" opened_from=""
do_steps() {
  local step rest=$1
  while [ -n "$rest" ]; do
    step=${rest%% > *}
    [ "$step" = "$rest" ] && rest="" || rest=${rest#* > }
    case $step in
      menu\ * | button\ * | right\ * | close) opener=$(active_ours) opened_from=$(windows_now) ;;
    esac
    case $step in
      menu\ * | button\ *) probe_step "$step" || return 1 ;;
      right\ *)
        press_on "where ${step#right }" 3 || return 1
        wait_until popup_up || return 1
        ;;
      fresh) start "$start_kind" ;;
      key\ *) xdotool key --delay 40 ${step#key } ;;
      close) wm_close "$main" ;;
      notice)
        for _ in 1 2 3; do
          grep -qx notice "$probe_dir/$pid.shown" || break
          xdotool key Return
          settle
        done
        ;;
      popup\ *)
        probe_step "$step" || return 1
        xdotool key Return
        ;;
    esac
    # (a notice's answers and a start wait for their own settling)
    case $step in notice | fresh) settle quick ;; *) settle ;; esac
  done
}

# Opens the window by its steps and sets target (its X window) and
# target_name (its caption); before_open: the windows the program shows
# besides it, and opener the window it was opened from (the main window
# where the one active then is gone).
target="" target_name="" before_open=""
open_window() {
  target="" target_name=""
  opener=$main opened_from=""
  if [ "${opening%% *}" = start ]; then
    start none
    # The start-up window comes after the main window is shown: the
    # activation with it, not with the main window.
    startup_active() { target=$(active_ours) && [ -n "$target" ] && [ "$target" != "$main" ]; }
    wait_until startup_active || target=""
    settle quick
    # What is left once the start-up window has gone: the main window.
    base=$(windows_now | grep -xF -e "active $(xdotool getwindowname "$main")" -e "shown $(xdotool getwindowname "$main")")
    opener=$main
  elif [ "$opening" = main ]; then
    target=$main
  else
    do_steps "$opening" || return 1
    target=$(active_ours)
    [ "$target" = "$main" ] && target=""
  fi
  [ -n "$target" ] || return 1
  target_name=$(xdotool getwindowname "$target" 2>/dev/null)
  window_there "$opener" || opener=$main
  # (the activation, waited for by the manager's word, changes the state
  # the look sees if it changes anything)
  xdotool windowactivate --sync "$target" 2>/dev/null
  settle quick
  # (a start-up window's: the main window's alone, as base; its own line,
  # untitled, is no caption the name the manager gives it matches)
  before_open=$base
  case $opening in
    main | start*) ;;
    *) before_open=$(windows_now | grep -vxF -e "active $target_name" -e "shown $target_name" -e notice) ;;
  esac
}

# The other program, started once: activated and left for the window again.
# (started again if it ends before its window is up)
other="" other_pid=""
for _ in 1 2 3; do
  xmessage -geometry +40+40 "another program" >/dev/null 2>"$HOME/xmessage.log" &
  other_pid=$!
  for ((i = 0; i < wm_ticks; i++)); do
    other=$(xdotool search --onlyvisible --classname "^xmessage$" 2>/dev/null | head -n1)
    [ -n "$other" ] && break 2
    kill -0 "$other_pid" 2>/dev/null || break
    nap
  done
  kill "$other_pid" 2>/dev/null
done
[ -n "$other" ] || failed "xmessage did not come up: $(cat "$HOME/xmessage.log")"
visit() {
  xdotool windowactivate --sync "$other" 2>/dev/null
  wait_until active_is "$other"
  xdotool windowactivate --sync "$target" 2>/dev/null
  wait_until active_is "$target" || return 1
  # (the program has taken the activation back before the press)
  wm_sync "$other" "another program"
  prog_sync
}

# Rows: what a row found wrong is said, the run goes on to the next.
rows=0 wrong=0 known_rows=0
# A row listed in top_findings.txt (program, row, the fault it meets) is a
# fault found and not mended yet: what it finds is printed as known and
# fails nothing; the list says what each waits for.
findings="$(dirname "$list")/top_findings.txt"
row_failed() {
  local known_as
  known_as=$(awk -F'\t' -v p="$program" -v r="$row" '$1 == p && $2 == r { print $3; exit }' "$findings" 2>/dev/null)
  if [ -n "$known_as" ]; then
    echo "known: $row: $known_as"
    echo "    (found: $1)"
    known_rows=$((known_rows + 1))
    return
  fi
  echo "FAILED: $row: $1"
  wrong=$((wrong + 1))
}
row_ok() { echo "ok: $row"; }

# After the window is gone and the program shows the windows it showed as
# the window opened: the activation with the opener, and a key typed
# reaches it.
shown_only() { sed 's/^active /shown /' | grep -vx -e notice -e busy | sort; }
opener_check() {
  local now
  prog_alive || return 0
  now=$(windows_now | shown_only)
  [ "$now" = "$(shown_only <<<"$before_open")" ] || return 0
  activation_check "$opener" "the window it was opened from"
}
# The activation with the program's window WANT (any window of the
# program's when empty; WHAT says which), the keys in it, and a key typed
# reaches the program.
activation_check() {
  local want=$1 what=$2 a name keys
  # Read once the manager and the program are settled: the activation
  # handed on by both by then.
  settle quick
  a=$(active_ours)
  if [ -z "$a" ] || { [ -n "$want" ] && [ "$a" != "$want" ]; }; then
    row_failed "the activation is with \"$(active_name)\", not $what${want:+ (\"$(xdotool getwindowname "$want" 2>/dev/null)\")}"
    return 1
  fi
  name=$(xdotool getwindowname "$a" 2>/dev/null)
  # (an untitled window, a start-up window, is named by the program's name
  # to the manager; the probe reads its empty title)
  local untitled=no
  [ "$name" = "$(basename "$binary")" ] && untitled=yes
  case "$untitled $(keys_line)" in
    "no ok "*" in $name"* | "no ok $name"*" has no control for them") ;;
    "yes ok "*" in" | "yes ok "*" in : "* | "yes ok  has no control for them") ;;
    *) row_failed "the keys are not with \"$name\", which has the activation: $(keys_line)"; return 1 ;;
  esac
  # Shift, which changes nothing, typed: the program's record of it.
  keys=$(grep -c '^key ' "$probe_dir/$pid.cmds")
  xdotool key shift
  key_came() { [ "$(grep -c '^key ' "$probe_dir/$pid.cmds")" -gt "$keys" ]; }
  wait_until key_came || { row_failed "a key typed after the window went did not reach the program"; return 1; }
}

# The state of the steps one at a time (each waited for) and of the batch:
#   compare WHAT "STEPS" where each step is return, close (the target's),
#   main (the main window's close)
send() {
  local s
  for s in "$@"; do
    case $s in
      return) xdotool key --clearmodifiers Return ;;
      altf4) xdotool key --clearmodifiers alt+F4 ;;
      close) wm_close "$target" ;;
      main) wm_close "$main" ;;
      press:*)
        IFS=: read -r _ px py <<<"$s"
        xdotool mousemove "$px" "$py" sleep 0.05 click 1
        ;;
    esac
  done
}
window_there() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# The steps one at a time, each waited for; the state after each is kept
# (known, by the steps so far: Alt+F4 is the manager's close of the window
# active, of the window as when it was typed ahead).
declare -A known=()
one_by_one() {
  local s done=""
  for s in "$@"; do
    [ "$s" = altf4 ] && s=close
    done="${done:+$done }$s"
    if prog_alive; then
      case $s in
        return | close | press:*) window_there "$target" && send "$s" ;;
        *) send "$s" ;;
      esac
      settle
    fi
    state_read
    known[$done]=$state
  done
}
batched() {
  xdotool windowactivate --sync "$target" 2>/dev/null
  wm_sync "$other" "another program"
  prog_sync
  kill -STOP "$pid"
  send "$@"
  # The manager's own part of the batch (Alt+F4 and the closes sent to it
  # made the program's closes) done before the program goes on: the whole
  # batch waits in its queue.
  wm_sync "$other" "another program"
  kill -CONT "$pid"
  settle
  state_read
}
# The state the steps give one at a time, from the window just opened,
# set in steps_got: a window's rows share their first steps' states.
steps_state() {
  local key=${*//altf4/close}
  if [ -z "${known[$key]+set}" ]; then
    steps_clear; reopen || return 1
    steps_begin
    one_by_one "$@"
  fi
  steps_got=${known[$key]}
}
# A batch's row: its state is the steps' one at a time, or (the close
# refused while the Return's road ran) that of the steps without the last.
batch_row() {
  local name=$1 sound fewer got
  shift
  row="$family $name"
  rows=$((rows + 1))
  steps_state "$@" || { row_failed "the window did not open by: $opening"; return; }
  sound=$steps_got
  steps_state "${@:1:$(($# - 1))}" || { row_failed "the window did not open again"; return; }
  fewer=$steps_got
  steps_clear; reopen || { row_failed "the window did not open again"; return; }
  steps_begin
  batched "$@"
  got=$state
  if [ "$got" != "$sound" ] && [ "$got" != "$fewer" ]; then
    row_failed "in one batch the program ends as
$(sed 's/^/      /' <<<"$got")
    not as one at a time:
$(sed 's/^/      /' <<<"$sound")"
    return
  fi
  opener_check && row_ok
}

# A row of a visit to the other program and back, then a press by the
# pointer at X Y (a button, the close box, the surface of a window with no
# frame, which STAYS up: "stays").
visit_row() {
  local name=$1 x=$2 y=$3 stays=${4:-}
  row="$family VisitThen$name"
  rows=$((rows + 1))
  steps_clear; reopen || { row_failed "the window did not open by: $opening"; return; }
  steps_begin
  visit || { row_failed "the window did not take the activation back from the other program (\"$target_name\" opened, \"$(active_name)\" active; the program shows $(windows_now | tr '\n' ';'))"; return; }
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  settle
  # (a question's answer may end the program: whole, with status 0)
  if [ "$finish" = answers ] && prog_ended; then
    prog_died >/dev/null
    [ "$end_status" -eq 0 ] && row_ok || row_failed "the program ended with status $end_status"
    return
  fi
  prog_check >/dev/null || { row_failed "$(prog_check)"; return; }
  # (STAYS: a press that opens and closes nothing; the window keeps the
  # activation and the keys)
  if [ -n "$stays" ]; then
    window_there "$target" || { row_failed "the window went by a press on its surface"; return; }
    activation_check "$target" "the window pressed on" && row_ok
    return
  fi
  opener_check && row_ok
}

# A press by the pointer on the active window's button CAPTION (its texts
# without their spaces and access keys, as the probe's steps take them),
# where the probe last saw it.
plain() { sed 's/(&.)//g; s/&//g; s/[ 　]//g' <<<"$1"; }
click_button() {
  local bx by caption
  while read -r _ bx by caption; do
    [ "$(plain "$caption")" = "$(plain "$1")" ] || continue
    xdotool mousemove "$bx" "$by" sleep 0.05 click 1
    return 0
  done < <(grep '^button ' "$probe_dir/$pid.shown")
  return 1
}
# The message up answered by HOW: return, or click (a press on its button
# with the keys, the one Return takes).
answer_message() {
  local on
  if [ "$1" = return ]; then xdotool key --clearmodifiers Return; return; fi
  on=$(keys_line)
  [[ $on == "ok QPushButton in "*": "* ]] || { row_failed "the message's keys are on no button to press: $on"; return 1; }
  click_button "${on#*: }" || { row_failed "no button \"${on#*: }\" on the message to press"; return 1; }
}
# After the window's finishing button (the last of the steps FINISH of
# top_windows.txt, pressed by the pointer) and after each message that
# follows it, answered by HOW (return, click): while a message is up it has
# the activation, never another program; once none is, the activation is
# with the window if it stayed, else with the window it was opened from
# (with a window of the program's where the road opened another), and a key
# reaches it. VISIT: another program activated and the window again first.
#   finish_row NAME VISIT HOW
finish_row() {
  local name=$1 visit=$2 how=$3 steps last after k now
  row="$family $name"
  rows=$((rows + 1))
  steps_clear; reopen || { row_failed "the window did not open by: $opening"; return; }
  steps_begin
  if [ "$visit" = visit ]; then
    visit || { row_failed "the window did not take the activation back from the other program"; return; }
  fi
  steps=${finish% > *} last=${finish##* > }
  [ "$steps" = "$finish" ] && steps=""
  # (the steps open nothing the row's window is opened from)
  local from=$opener
  [ -z "$steps" ] || do_steps "$steps" || { row_failed "the finish's steps could not be taken: $steps"; return; }
  opener=$from
  settle quick
  click_button "${last#button }" ||
    { row_failed "no button \"${last#button }\" on the window to finish it by (its buttons: $(grep '^button ' "$probe_dir/$pid.shown" | cut -d' ' -f4- | tr '\n' ';'))"; return; }
  after="${last#button }"
  for k in 1 2 3 4 5 6; do
    settle || { row_failed "the program did not settle after $after"; return; }
    prog_alive || break
    now=$(windows_now)
    [[ $'\n'$now$'\n' == *$'\n'notice$'\n'* ]] || break
    if ! active_ours >/dev/null; then
      row_failed "after $after a message is up and the activation is with \"$(active_name)\""
      return
    fi
    after="the message \"$(active_name)\" answered by $how"
    answer_message "$how" || return
  done
  prog_alive || { prog_died >/dev/null; [ "$end_status" -eq 0 ] || { row_failed "after $after the program ended with status $end_status"; return; }; row_ok; return; }
  prog_check >/dev/null || { row_failed "after $after: $(prog_check)"; return; }
  if window_there "$target"; then activation_check "$target" "the window, still up after $after" && row_ok
  elif [ "$(windows_now | shown_only)" = "$(shown_only <<<"$before_open")" ]; then
    activation_check "$opener" "the window it was opened from, after $after" && row_ok
  else activation_check "" "a window of the program's, after $after" && row_ok; fi
}
# A question's answers by the keys: Tab to each of its buttons, then Return;
# then as after any close of the window.
answer_rows() {
  local caption
  while read -r _ _ _ caption; do
    [ -n "${caption:-}" ] || continue
    row="$family KeysThen$(sed 's/[ 　]//g' <<<"$caption")"
    rows=$((rows + 1))
    steps_clear; reopen || { row_failed "the window did not open by: $opening"; continue; }
    steps_begin
    keys_to "ok QPushButton in $target_name: $caption" Tab 8 ||
      { row_failed "Tab never reached $caption: $(keys_line)"; continue; }
    xdotool key Return
    settle || { row_failed "the program did not settle after $caption"; continue; }
    if prog_ended; then
      prog_died >/dev/null
      [ "$end_status" -eq 0 ] && row_ok || row_failed "the program ended with status $end_status"
      continue
    fi
    prog_check >/dev/null || { row_failed "$(prog_check)"; continue; }
    opener_check && row_ok
  done <<<"$1"
}

# The program's start with no file, held (by the probe) as the window of
# MOMENT is first mapped (main, startup) and given CLOSES then (wm: the
# manager's close of the main window, wm2 two, altf4: the main window
# activated and Alt+F4 typed): the program ends; or, where Alt+F4 went to
# the start-up window, shows its main window with the activation.
held_row() {
  local moment=$1 closes=$2 k
  row="$family HeldAt${moment^}Map$closes"
  rows=$((rows + 1))
  prog_stop
  held() { [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = T ]; }
  "${probe_cmd[@]}" HM_PROBE_HOLD_AT_MAP="$moment" "$binary" >"$log" 2>&1 &
  pid=$!
  wait_until held || { row_failed "not held at the $moment window's map ($(prog_alive && echo running || prog_died))"; prog_stop; return; }
  main=$(main_window "$main_caption")
  [ -n "$main" ] || { row_failed "held with no main window mapped"; kill -CONT "$pid"; prog_stop; return; }
  case $closes in
    wm) wm_close "$main" ;;
    wm2) wm_close "$main"; wm_close "$main" ;;
    altf4)
      xdotool windowactivate "$main" 2>/dev/null
      wait_until active_is "$main" ||
        { row_failed "the held main window never had the activation for Alt+F4 (active: \"$(active_name)\")"; kill -CONT "$pid"; prog_stop; return; }
      xdotool key --clearmodifiers alt+F4
      ;;
  esac
  wm_sync "$other" "another program"
  kill -CONT "$pid"
  ended_or_shown() {
    prog_ended && return 0
    [ "$closes" = altf4 ] && window_there "$main" && [ -z "$(other_windows)" ] && active_is "$main"
  }
  if ! wait_until ended_or_shown; then
    row_failed "$closes at the $moment window's map: still running, with [$(for x in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do xdotool getwindowname "$x"; done | tr '\n' ';')] and the activation with \"$(active_name)\""
  elif prog_ended; then
    prog_died >/dev/null
    if [ "$end_status" -eq 0 ]; then row_ok; else row_failed "$closes at the $moment window's map: ended with status $end_status"; fi
  else
    row_ok
  fi
  # (the next row starts the program as it needs)
  prog_stop
}
# The start-up window's buttons, each pressed by the pointer with the main
# window's close in one batch (BUTTONS: the probe's lines of them): the
# program ends (with status 0), or shows a window of its own with the
# activation (the close waits for the window the button's road opens and
# is taken by it, or is refused while it is up), never without a window.
startup_batch_rows() {
  local bx by caption
  while read -r _ bx by caption; do
    [ -n "${caption:-}" ] || continue
    row="$family $(sed 's/[ 　]//g' <<<"$caption")ThenMainClose"
    rows=$((rows + 1))
    steps_clear; reopen || { row_failed "the window did not open by: $opening"; continue; }
    steps_begin
    batched "press:$bx:$by" main
    if prog_ended; then
      prog_died >/dev/null
      [ "$end_status" -eq 0 ] && row_ok || row_failed "the program ended with status $end_status"
    else
      activation_check "" "a window of the program's" && row_ok
    fi
  done <<<"$1"
}

run_window() {
  # (the window's own place and frame: not window_lib's mx, fr, ft…, which
  # every start sets to the main window's)
  local b bx by caption wx wy ww wr wt
  known=()
  # (a question's rows are its answers, by the pointer and by the keys)
  if [ "$finish" != answers ]; then
    batch_row ReturnAltF4 return altf4
    batch_row ReturnWmClose return close
    [ "$opening" = main ] || batch_row ReturnTwoMainCloses return main main
    batch_row TwoCloses close close
  fi
  # The buttons of the window, read once it is open; each pressed after a
  # visit, a row each.
  reopen || return
  local buttons
  buttons=$(grep '^button ' "$probe_dir/$pid.shown")
  eval "$(xwininfo -id "$target" | awk '/Absolute upper-left X/{print "wx="$4} /Absolute upper-left Y/{print "wy="$4} /^  Width/{print "ww="$2}')"
  read -r _ wr wt _ < <(xprop -id "$target" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g')
  while read -r _ bx by caption; do
    [ -n "${caption:-}" ] || continue
    visit_row "$(sed 's/[ 　]//g' <<<"$caption")" "$bx" "$by"
  done <<<"$buttons"
  # Its caption's close box; a window with no frame (a start-up window) has
  # none: a press on its own surface there, at its top right corner.
  if [ "$opening" != main ]; then
    if [ "${wt:-0}" -gt 0 ]; then visit_row CloseBox $((wx + ww + ${wr:-0} - 11)) $((wy - wt / 2))
    else visit_row Surface $((wx + ww - 11)) $((wy + 5)) stays; fi
  fi
  case $finish in
    "") ;;
    answers) answer_rows "$buttons" ;;
    *)
      finish_row VisitThenFinishThenReturns visit return
      finish_row FinishThenClicks stay click
      ;;
  esac
  # The program's start: closes as its main window and its start-up window
  # are first mapped (the main window's alone where it has no start-up
  # window), and each start-up window's button with the main close.
  local moment closes
  if [ "${opening%% *}" = start ]; then
    for moment in main startup; do
      for closes in wm wm2 altf4; do held_row "$moment" "$closes"; done
    done
    startup_batch_rows "$buttons"
  elif [ "$opening" = main ] && ! awk -F'\t' -v p="$program" '$1 == p && $3 == "start" { found = 1 } END { exit !found }' "$list"; then
    for closes in wm wm2 altf4; do held_row main "$closes"; done
  fi
}

start_kind=none
[ "$file" = - ] || start_kind=file
start "$start_kind"
while IFS=$'\t' read -r prog family opening finish; do
  case $prog in "#"* | "") continue ;; esac
  [ "$prog" = "$program" ] || continue
  if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qxF "$family"; then continue; fi
  # Each window's rows in a start of their own: a window's opening may
  # change what the program holds (新規).
  [ -z "${first_done:-}" ] || start "$start_kind"
  first_done=1
  if [ -n "${OPEN_ONLY:-}" ]; then
    to_base
    if open_window; then echo "opens: $family as \"$target_name\""; else echo "does not open: $family"; fi
    continue
  fi
  t0=$(date +%s)
  before=$rows known_before=$known_rows
  run_window
  echo "-- $family: $((rows - before)) desktop roads in $(($(date +%s) - t0)) s, $((known_rows - known_before)) known"
done <"$list"
kill "$other_pid" 2>/dev/null
prog_stop
echo "$program: $rows desktop roads, $wrong failed, $known_rows known"
[ "$wrong" -eq 0 ]
