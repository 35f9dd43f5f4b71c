#!/usr/bin/env bash
# The builder and the band-slide tool share one stored window rectangle. Run
# as a user would, by run_desktop.sh (a virtual display, openbox, a fresh
# home): the builder maximised with a double click on its caption and closed,
# the tool started with a file, closed, the builder again, then five
# alternating starts in the normal state, then twice started maximised,
# minimised, restored and shown normal. Each start opens in the stored state
# with its caption on the screen, and the rectangle does not creep.
#   shared_rect.sh BUILDER TOOL FILE.hme
set -uo pipefail
builder="$1" tool="$2" file="$3"
ini="$HOME/.config/devidada2018/settings.ini"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

pid=""
win=""
start() {
  "$@" >/dev/null 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$pid" --name "ハルモのルカノ" 2>/dev/null | head -n1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { fail "no window from $1"; return 1; }
  for _ in $(seq 100); do
    xprop -id "$win" _NET_FRAME_EXTENTS | grep -q = && break
    sleep 0.1
  done
  sleep 1  # settled in its frame
}
maximised() { xprop -id "$win" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
# Waits until the window is (yes) or is not (no) maximised, at most 10 s.
wait_maximised() {
  for _ in $(seq 100); do
    if maximised; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
    sleep 0.1
  done
  return 1
}
# Waits until the window is (yes) or is not (no) shown on the screen.
wait_viewable() {
  for _ in $(seq 100); do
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
  xdotool mousemove --sync $((x + w / 2)) $((y - t / 2)) click --repeat 2 --delay 80 1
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
sleep 0.5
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
sleep 1
on_screen || fail "the restored builder is not on the screen"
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

# Started maximised, minimised, restored, shown normal and closed: the window
# keeps its normal size, run after run.
for k in 1 2; do
  start "$builder" || exit 1
  caption_double_click
  wait_maximised yes || fail "minimise run $k: the builder did not maximise"
  sleep 0.5
  close "minimise run $k (maximised)"
  start "$builder" || exit 1
  maximised || fail "minimise run $k opened normal"
  xdotool windowminimize --sync "$win"
  wait_viewable no || fail "minimise run $k: the builder did not minimise"
  xdotool windowactivate "$win" 2>/dev/null
  wait_viewable yes || fail "minimise run $k: the builder did not come back"
  maximised || fail "minimise run $k: not maximised again after the restore"
  sleep 0.5
  caption_double_click
  wait_maximised no || fail "minimise run $k: the builder did not go back to normal"
  sleep 1
  on_screen || fail "minimise run $k is not on the screen"
  close "minimise run $k"
  [ "$(size "$(rect)")" = "$(size "$normal")" ] || fail "minimise run $k changed the size: $normal -> $(rect)"
done

[ "$failures" -eq 0 ]
