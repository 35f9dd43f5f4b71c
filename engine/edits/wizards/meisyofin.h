#pragma once
// Finishing a name set-up when its window closes: the wizard frmSetteiWZ and
// the set-ups from spreadsheet output (frmSetteiWZ1a) and from a timetable
// file (frmSetteiWZ1b).
//
// fMeisyoClose runs first: the close box asks whether to apply (Cancel keeps
// the window); 完了 and Yes empty the undo memory, read the names (the
// window's reading), set up the homeroom lessons and leave the timetable
// loaded and modified; ｷｬﾝｾﾙ and No put AppState back and leave the program
// idle. Nothing of an applied set-up can be undone.
//
// fMeisyoFollow runs after the window has hidden itself: when kinds were left
// for later (or, for the set-ups from files, a list is empty) a message tells
// of the easy lesson setting, otherwise the question "引き続き、授業の簡単設定を
// おこないますか？" is asked. Yes: true, the easy lesson setting takes over
// (the set-ups from files first make the program idle). Otherwise, when
// lessons existed before, "現在登録されている授業を削除しますか": Yes drops
// every lesson and lesson group and sets up the homeroom lessons again, No
// clears the references to names that are gone (sJyugyoRefCHK); the derived
// slot records are rebuilt and the program becomes idle: false.
#include <cstdint>
#include <functional>

namespace hm {

enum class MeisyoSetUp { Wizard, FromText, FromJikan };
enum class MeisyoClose { Stay, Discarded, Applied };

struct MeisyoFin {
  MeisyoSetUp Kind = MeisyoSetUp::Wizard;
  int16_t* ExitCode = nullptr;  // the window's exit code
  int16_t AppStateAtOpen = 0;
  std::function<void()> Read;          // the window's reading
  std::function<int16_t()> LaterMask;  // the wizard's, read after the reading
  int32_t LessonsBefore = 0;           // set by the apply: lessons and groups after the reading
  int16_t LeftEmpty = 0;               // set by the apply of the set-ups from files
};

MeisyoClose fMeisyoClose(MeisyoFin& f);
bool fMeisyoFollow(MeisyoFin& f);

}  // namespace hm
