#!/usr/bin/env bash
# F1 in ＡＩ一覧表示 with its grid focused gives the help's message, as
# everywhere else in the builder; F1 again while the message is up opens no
# second one, and one Return closes it. Run by run_desktop.sh:
#   f1_overview.sh BUILDER FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" file="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

help="WindowsHelp Error"

probe_on
overview_start "$builder" "$file"
# The overview opens at the client area's top left; its grid lies under this
# point, right of the row names and below the buttons.
xdotool mousemove $((vx + 200)) $((vy + 150)) sleep 0.05 click 1
wait_keys "ok hm::PictureBox in *" || failed "the click gave the overview's grid no keys: $(keys_line)"
xdotool key F1
wait_other_named 1 "$help" || failed "F1 with the overview's grid focused gave no help message"
echo "ok: F1 in the overview's grid"
sent_mark "key F1"
xdotool key F1
wait_dealt "key F1" || failed "the program did not deal with F1 while the message was up"
[ "$(other_named "$help")" -eq 1 ] || failed "F1 while the message was up opened another ($(other_named "$help") shown)"
xdotool key Return
wait_other_named 0 "$help" || failed "one Return did not close the help message"
echo "ok: one help message at a time"
prog_check || failed "after the help"
prog_stop
