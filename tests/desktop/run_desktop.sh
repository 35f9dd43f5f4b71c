#!/usr/bin/env bash
# Runs the desktop tests (the program given) on a virtual X display with a
# window manager, where xdotool's key and pointer presses reach the windows
# through the X server. Exits 77 (skipped) when Xvfb, openbox or xdotool is
# missing.
set -uo pipefail
test_program="$1"
shift
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
# xdotool and xprop read the windows' Japanese captions in the current locale;
# a machine with none set (a fresh system's C) takes the UTF-8 one glibc has.
case "$(locale charmap 2>/dev/null)" in
  UTF-8) ;;
  *) export LC_ALL=C.UTF-8 ;;
esac
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number, chosen by the server itself, and the window
# manager on it. Servers started side by side (the top-level table's) may
# take a number another is just leaving: a manager that cannot reach its
# server has both started again.
up() {
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # The manager is up once it has announced itself on the root window.
  for _ in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  echo "openbox did not start"
  return 1
}
for try in 1 2 3; do
  up && break
  [ "$try" -lt 3 ] || { cat "$work/openbox.log" "$work/xvfb.log"; exit 1; }
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  pids=()
  rm -f "$work/display"
done

# A fresh home and another current folder, as a new user starts the program.
# DESKTOP_TIMEOUT: the most seconds it may take (120), more for a long replay.
cd "$work"
HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb timeout "${DESKTOP_TIMEOUT:-120}" "$test_program" "$@"
