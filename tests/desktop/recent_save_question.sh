#!/usr/bin/env bash
# A changed timetable and another file chosen from the recent files, as a
# user does it: the question 保存の確認 (はい/いいえ) asks for no close button,
# and neither Escape nor Alt+F4 answers it: the edit stays and the file stays
# open. Answered はい, the changed timetable is saved under a new name, then
# the other file opens. Run by run_desktop.sh:
#   recent_save_question.sh BUILDER FILE.hme
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="$1" file="$2"
# shellcheck source=window_lib.sh
. "$here/window_lib.sh"

w="$HOME/w"
mkdir -p "$w"
cp "$file" "$w/a.hme"
cp "$file" "$w/b.hme"
sum() { md5sum <"$1" | cut -c1-32; }
a_sum=$(sum "$w/a.hme")
question="保存の確認"

caption_ends() { case $(xdotool getwindowname "$main") in *"$1") return 0 ;; esac; return 1; }

# b.hme into the recent files, then a.hme above it: each started from the
# command line, the first one ended with 終了 (the last entry of ファイル).
prog_start builder "ハルモのルカノ" "$builder" "$w/b.hme" || failed "the start with b.hme"
answer_all caption_ends b.hme || failed "the caption after the start: $(xdotool getwindowname "$main")"
xdotool windowactivate --sync "$main" 2>/dev/null
menu_keys f Up Return
wait_until prog_ended || failed "終了 did not end the program"
probe_on
prog_start builder "ハルモのルカノ" "${probe_cmd[@]}" "$builder" "$w/a.hme" || failed "the start with a.hme"
answer_all caption_ends a.hme || failed "the caption after the start: $(xdotool getwindowname "$main")"

# The change: 設定と表示 ▸ 基本設定の変更 ▸ 時間割名変更, a new name, Return.
xdotool windowactivate --sync "$main" 2>/dev/null
frame_menu 2
# Its window up with the keys in its box, 新しい時間割名.
wait_keys "ok QLineEdit in *" || failed "時間割名変更 gave no box the keys: $(keys_line)"
xdotool key ctrl+a
xdotool type --delay 20 "keptname"
wait_keys "ok QLineEdit in *: keptname" || failed "keptname typed into 新しい時間割名: $(keys_line)"
xdotool key Return
none_left() { [ "$(other_windows | wc -l)" -eq 0 ]; }
wait_until none_left || failed "a window is left after 時間割名変更: \"$(xdotool getwindowname "$(other_windows | head -n1)")\""

# ファイル ▸ the second recent file (b.hme, just above 終了).
xdotool windowactivate --sync "$main" 2>/dev/null
menu_keys f Up Up Return
wait_other_named 1 "$question" || failed "no $question after the recent file (the change was not made?)"
box=$(other_windows | head -n1)
# It asks the manager for no close button: Motif hints with the functions
# flag set and the close function left out (openbox draws one anyway, whose
# close request, as Alt+F4's below, the box refuses).
read -r mwm_flags mwm_functions _ < <(xprop -id "$box" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
[ -n "${mwm_functions:-}" ] && [ $((mwm_flags & 1)) -eq 1 ] && [ $((mwm_functions & 0x20)) -eq 0 ] ||
  failed "$question asks for a close button: $(xprop -id "$box" _MOTIF_WM_HINTS 2>/dev/null)"
echo "ok: $question came up asking for no close button"

# Each is looked at once the program has dealt with it (the probe's record).
sent_mark "key Esc"
timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$box" key Escape 2>/dev/null
wait_dealt "key Esc" || failed "the program did not deal with Escape on $question"
[ "$(other_named "$question")" -eq 1 ] || failed "Escape answered $question"
caption_ends a.hme || failed "Escape opened the other file: $(xdotool getwindowname "$main")"
sent_mark "close $question"
timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$box" key alt+F4 2>/dev/null
wait_dealt "close $question" || failed "the program was asked no close of $question by Alt+F4"
[ "$(other_named "$question")" -eq 1 ] || failed "Alt+F4 answered $question"
caption_ends a.hme || failed "Alt+F4 opened the other file: $(xdotool getwindowname "$main")"
prog_check || failed "the program with $question up"
[ "$(sum "$w/a.hme")" = "$a_sum" ] || failed "a.hme was written"
echo "ok: Escape and Alt+F4 left $question up, a.hme open and unsaved"

# はい (the default): the save dialog; the changed timetable goes to c.hme.
timeout "${WM_WAIT:-20}" xdotool windowactivate --sync "$box" key Return 2>/dev/null
dialog=$(wait_window "ファイル名を指定") || failed "はい brought no save dialog"
xdotool windowactivate --sync "$dialog" key ctrl+a
xdotool type --delay 10 "$w/c.hme"
xdotool key Return
answer_all caption_ends b.hme || failed "the other file did not open after the save: $(xdotool getwindowname "$main")"
[ -f "$w/c.hme" ] || failed "c.hme was not written"
grep -q keptname "$w/c.hme" || failed "c.hme does not hold the changed name"
[ "$(sum "$w/a.hme")" = "$a_sum" ] || failed "a.hme was written"
prog_check || failed "the program after b.hme opened"
prog_stop
echo "ok: はい saved the change as c.hme, then b.hme opened"
