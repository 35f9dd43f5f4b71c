#!/usr/bin/env bash
# The builder maximised and restored over tiled child windows, as a new user
# does it by hand: a fresh home and the first-start window; 時間割を指定して開く
# a placed school, OK on the guide, 先生のタイル表示, a double click on a
# teacher (先生の詳細), 駒入れ ＆ 提案オプション, 並べて表示, then double clicks
# on the main window's caption. After each step the program is alive and its
# window framed on the screen. Run by run_desktop.sh:
#   maximise_tiled.sh BUILDER FILE.hme     (ROUNDS=n caption double clicks, 8)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" file="$2"
rounds="${ROUNDS:-8}"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

school="$HOME/school.hme"
cp "$file" "$school"
failed() {
  echo "FAILED at $1"
  log_tail
  prog_stop
  exit 1
}
# A step done: its sign (COMMAND) holds, then the program is alive and its
# window framed on the screen.
#   step WHAT COMMAND...
step() {
  local what=$1
  shift
  wait_until "$@" || failed "$what (no sign of it: $*)"
  prog_check || failed "$what"
  echo "ok: $what"
}
# The command of a menu entry has run (the probe records it after it).
ran() { grep -q "^command $1" "$probe_dir/$pid.cmds" 2>/dev/null; }
children() { [ "$(child_count w)" -eq "$1" ]; }
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /^  Width/{w=$2} /^  Height/{h=$2}
    END{print x, y, w, h}'
}

probe_on
prog_start builder "ハルモのルカノ" "${probe_cmd[@]}" "$builder" || failed "the start"
# The first-start window: 時間割を指定して開く is its top right button.
# It has no caption: the one window of the program beside the main window.
for _ in $(seq "$wm_ticks"); do
  start_win=$(other_windows | head -n1)
  [ -n "$start_win" ] && break
  sleep 0.1
done
[ -n "$start_win" ] || failed "the first-start window"
read -r x y w h < <(geometry_of "$start_win")
xdotool mousemove $((x + w - 107)) $((y + 18)) sleep 0.05 click 1
dialog=$(wait_window "ファイル名を指定") || failed "the file dialog"
xdotool windowactivate --sync "$dialog" type --delay 10 "$school"
xdotool key Return
guide=$(wait_window "ＡＩ手直し") || failed "the guide"
wait_until framed "$guide" || failed "the guide was not framed"
read -r x y w h < <(geometry_of "$guide")
xdotool mousemove $((x + w - 52)) $((y + h - 24)) sleep 0.05 click 1
step "時間割を指定して開く and OK on the guide" window_gone "$guide"
open0=$(child_count w)

menu_keys m Down Down Down Down Down Down Down Return
step "先生のタイル表示" children $((open0 + 1))
# The tile list opens at the bottom left of the client area, above the
# overview's scroll bar; its first tile is the first teacher.
main_geometry
xdotool mousemove $((mx + 23)) $((my + mh - 201)) sleep 0.05 click --repeat 2 --delay 80 1
step "a double click on a teacher (先生の詳細)" children $((open0 + 2))
menu_keys e Up Up Up Up Right Return
step "駒入れ ＆ 提案オプション" children $((open0 + 3))
menu_keys w Down Return
step "並べて表示" ran "並べて表示"
n=$(child_count w)
echo "$n child windows"
[ "$n" -ge 5 ] || failed "the sequence: 時間割情報, the overview, the tile list, the detail sheet and the options are not all open"

for k in $(seq "$rounds"); do
  if maximised; then want=no; else want=yes; fi
  main_caption_double_click
  wait_maximised "$want" || { prog_check || failed "caption double click $k"; echo "the main window did not change its state"; }
  step "caption double click $k (maximised: $want)"
done
prog_stop
echo "the builder survived $rounds changes of its main window's size over tiled windows"
