#!/usr/bin/env bash
# The builder and the band-slide tool share one stored window rectangle. Run
# as a user would, by run_desktop.sh (a virtual display, openbox, a fresh
# home): the builder maximised with a double click on its caption and closed,
# the tool started with a file, closed, the builder again, then five
# alternating starts in the normal state, then each program three times
# started maximised, minimised, restored and shown normal (harumonen, when
# given, twice the same from its own normal start). Each start opens in the
# stored state with its caption on the screen, a window shown normal takes
# its normal rectangle again, place and size, and the rectangle does not
# creep.
#   shared_rect.sh BUILDER TOOL FILE.hme [HARUMONEN]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" tool="$2" file="$3" annual="${4:-}"
# The waits on the window manager (wm_ticks); this script keeps its own
# window helpers below, on its window variable.
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"
ini="$HOME/.config/devidada2018/settings.ini"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The frame's place and size on the screen, in pixels: "x,y wxh".
frame() {
  local x y w h l r t b
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
    /^  Width/{print "w="$2} /^  Height/{print "h="$2}')"
  read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)),$((y - t)) $((w + l + r))x$((h + t + b))"
}
frame_is() { [ "$(frame)" = "$1" ]; }
# The window stands still in its frame: the same place and size through
# three tenths of a second (the program places it again once it is framed).
settled() {
  local f
  f=$(frame)
  holds_for 3 frame_is "$f"
}

pid=""
win=""
# Starts the program and waits until its main window (not the builder's
# start-up dialog, whose caption is the program's too) is settled in its frame.
start() {
  "$@" >/dev/null 2>&1 &
  pid=$!
  win=""
  for _ in $(seq "$wm_ticks"); do
    win=$(main_window "ハルモのルカノ")
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { fail "no window from $1"; return 1; }
  for _ in $(seq "$wm_ticks"); do
    xprop -id "$win" _NET_FRAME_EXTENTS | grep -q = && break
    sleep 0.1
  done
  wait_until settled || fail "$1 did not settle in its frame"
}
maximised() { xprop -id "$win" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
# Waits until the window is (yes) or is not (no) maximised.
wait_maximised() {
  for _ in $(seq "$wm_ticks"); do
    if maximised; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
    sleep 0.1
  done
  return 1
}
# Waits until the window is (yes) or is not (no) shown on the screen.
wait_viewable() {
  for _ in $(seq "$wm_ticks"); do
    if xwininfo -id "$win" | grep -q IsViewable; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
    sleep 0.1
  done
  return 1
}
# The caption's line on the screen: the frame's top edge at 0 or below, its
# left edge at 0 or right of it, and no wider or higher than the screen.
on_screen() {
  local x y w h l r t b sw sh
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
    /^  Width/{print "w="$2} /^  Height/{print "h="$2}')"
  read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r sw sh < <(xdotool getdisplaygeometry)
  [ $((y - t)) -ge 0 ] && [ $((x - l)) -ge 0 ] && [ $((w + l + r)) -le "$sw" ] && [ $((h + t + b)) -le "$sh" ] ||
    { echo "frame at $((x - l)),$((y - t)) $((w + l + r))x$((h + t + b)) on ${sw}x${sh}"; return 1; }
}
# A double click on the middle of the caption toggles maximised.
caption_double_click() {
  local x y w t
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
    /^  Width/{print "w="$2}')"
  t=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g' | awk '{print $3}')
  # (--sync would wait for a move that never comes when the pointer is there)
  xdotool mousemove $((x + w / 2)) $((y - t / 2)) sleep 0.05 click --repeat 2 --delay 80 1
}
# Alt+F4 on the main window; a restored main window may give the start-up
# dialog, which stands above it, the focus, and the first Alt+F4 closes that.
close() {
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4 2>/dev/null
    for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null || break
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$1 did not close; its windows:"
    for w in $(xdotool search --onlyvisible --pid "$pid" "" 2>/dev/null); do xprop -id "$w" WM_NAME _NET_WM_WINDOW_TYPE | tr '\n' ' '; echo; done
    kill "$pid"
  fi
  wait "$pid" 2>/dev/null
}
rect() { grep -A5 '^\[rect\]' "$ini" | grep -E '^(top|left|width|height|state)=' | sort | tr '\n' ' '; }

start "$builder" || exit 1
caption_double_click
wait_maximised yes || fail "the builder did not maximise"
close builder
grep -q '^state=2' "$ini" || fail "the maximised builder stored $(rect)"
maxed=$(rect)

start "$tool" "$file" || exit 1
maximised || fail "the tool with a file opened normal after the maximised builder"
close tool
[ "$(rect)" = "$maxed" ] || fail "the tool changed the rectangle: $maxed -> $(rect)"

start "$builder" || exit 1
maximised || fail "the builder opened normal after the tool"
caption_double_click
wait_maximised no || fail "the builder did not go back to normal"
wait_until on_screen || fail "the restored builder is not on the screen"
close builder
normal=$(rect)
grep -q '^state=0' "$ini" || fail "the normal builder stored $normal"

size() { echo "$1" | tr ' ' '\n' | grep -E '^(width|height)='; }
# Where the manager put a window that was never shown normal is its own
# choice; one at the screen's corner is centred by the next start. From
# there on the rectangle stays as it is.
for k in 1 2 3 4 5; do
  if [ $((k % 2)) -eq 1 ]; then start "$tool" "$file"; else start "$builder"; fi || exit 1
  maximised && fail "start $k opened maximised"
  on_screen || fail "start $k is not on the screen"
  close "start $k"
  if [ "$k" -eq 1 ]; then
    [ "$(size "$(rect)")" = "$(size "$normal")" ] || fail "start 1 changed the size: $normal -> $(rect)"
    normal=$(rect)
  fi
  [ "$(rect)" = "$normal" ] || fail "start $k moved the rectangle: $normal -> $(rect)"
done

# The stored rectangle as a frame on the screen (twips are 15 to a pixel).
stored_frame() {
  local top left width height
  eval "$(grep -A5 '^\[rect\]' "$ini" | grep -E '^(top|left|width|height)=')"
  echo "$((left / 15)),$((top / 15)) $((width / 15))x$((height / 15))"
}
# harumonen's start window stands over its main window; 閉じる is its
# right-hand button (it has no caption).
start_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" "" 2>/dev/null); do
    [ "$w" != "$win" ] && [ "$(xdotool getwindowname "$w" 2>/dev/null)" = harumonen ] && echo "$w"
  done
}
no_start_window() { [ -z "$(start_windows)" ]; }
start_window_close() {
  local w x y ww
  for w in $(start_windows); do
    eval "$(xwininfo -id "$w" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
      /^  Width/{print "ww="$2}')"
    xdotool mousemove $((x + ww - 119)) $((y + 45)) sleep 0.05 click 1
  done
  wait_until no_start_window || fail "harumonen's start window stayed"
}
# Minimised from the maximised state, restored, and shown normal by a caption
# double click.
minimise_road() {
  xdotool windowminimize --sync "$win"
  wait_viewable no || fail "$1: did not minimise"
  xdotool windowactivate "$win" 2>/dev/null
  wait_viewable yes || fail "$1: did not come back"
  wait_maximised yes || fail "$1: not maximised again after the restore"
  wait_until settled || fail "$1: the maximised frame did not stand still (at $(frame))"
  caption_double_click
  wait_maximised no || fail "$1: did not go back to normal"
}

# Started maximised, minimised, restored and shown normal: the window takes
# the normal rectangle it had before, place and size, whatever the manager did
# during the minimise, and closed it stores that rectangle, run after run, in
# either program.
normal=$(rect)
sed -i '/^\[rect\]/,/^\[/ s/^state=.*/state=2/' "$ini"
was=$(stored_frame)
for k in 1 2 3 4 5 6; do
  if [ $((k % 2)) -eq 1 ]; then name="the builder, minimise run $k"; start "$builder"
  else name="the tool, minimise run $k"; start "$tool" "$file"; fi || exit 1
  maximised || fail "$name opened normal"
  minimise_road "$name"
  wait_until frame_is "$was" || fail "$name: shown normal at $(frame), not at $was"
  close "$name"
  [ "$(rect)" = "$normal" ] || fail "$name stored $(rect), not $normal"
  sed -i '/^\[rect\]/,/^\[/ s/^state=.*/state=2/' "$ini"
done

# harumonen keeps no rectangle, but its window goes back to where it was as well.
if [ -n "$annual" ]; then
  for k in 1 2; do
    name="harumonen, minimise run $k"
    start "$annual" || exit 1
    start_window_close
    was=$(frame)
    caption_double_click
    wait_maximised yes || fail "$name: did not maximise"
    wait_until settled || fail "$name: the maximised frame did not stand still (at $(frame))"
    minimise_road "$name"
    wait_until frame_is "$was" || fail "$name: shown normal at $(frame), not at $was"
    close "$name"
  done
fi

[ "$failures" -eq 0 ]
