#pragma once
// engine/runs/ owns the automatic placement: pre-run checks, preparation,
// candidate slot lists, placement trials and passes, the run frame and the
// run drivers with their closing report; also the homeroom set-up.
//
// Creation runs of the automatic placement, and the lesson check.
//
//   subSakusei(mode)        時間割作成: 0 from scratch (groups, blocks, singles,
//                           then retries until nothing is left, a stop or the
//                           time limit), 1 fixed pieces only, 2 + lesson groups,
//                           3 + consecutive blocks, 4 continue with groups and
//                           blocks keeping what is placed
//   subSakuseiZoku(arg)     時間割作成（続き）: retry cycles on the current
//                           timetable; arg 1 or more asks for a subject to
//                           restrict the run to; gPlace.ShiteiMode set by the
//                           caller restricts it to chosen lessons or groups
//   subSakuseiAkagoma(arg)  the same cycles for the red pieces, without the
//                           time question and the nothing-left test
//   subJyugyoCHK            授業設定のチェック: the load checks in the log,
//                           nothing placed
//
// Results: −1 time question or subject choice cancelled, or stopped with
// pieces left; −2 refused at the overload check (or stopped during it); −3
// stopped during the preparation; −10 nothing left to place (continue run);
// 0 done (modes 1 to 4: nothing left by their passes); above 0 the pieces
// left at a time-out (mode 0, continue runs) or by the last passes (modes 2
// to 4). The starting command turns them into the closing message.
//
// The starting command marks the program busy, opens an undo step with all
// lessons and lesson groups, runs subLHRSet (lhr_set.h) and sKouhoWakuSET
// before calling a creation or continue run. The runs talk to the progress
// and log windows through runUi() (common/runui.h) and the creation log;
// they hold a RunActiveScope from start to end, leave StopReq at 0 and give
// back SIKO, TeianMode, SoftRiyuOff and the masks as they found them.
#include <cstdint>

namespace hm {

int16_t subSakusei(int16_t mode);
int16_t subSakuseiZoku(int16_t arg);
int16_t subSakuseiAkagoma(int16_t arg);
int16_t subJyugyoCHK();

}  // namespace hm
