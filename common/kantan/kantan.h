#pragma once
// common/kantan: the easy lesson setting without its windows. It owns the
// rows of the setting (KantanN), its group-name list, the counters of the
// last file read and the state the setting window keeps while it is open.
//
//   kantan.h     the rows, the group names and the window's state
//   kantanrow.h  the units text of a row (block mark, clamping), grades
//   kantanload.h reading a ".hmx" file (sKantanLoad)
//   kantansave.h writing a ".hmx" file (fKantanSave)
//   kantanpage.h storing the grade page of the grid (sUpdateKantanN)
//   kantanreg.h  registering the rows as lessons and lesson groups
//   kantangrid.h the pages, grid texts and checks of the setting window
//
// Finishing the setting runs the homeroom set-up and so lives with the
// engine's runs (engine/runs/kantan_end.h).
//
// A ".hmx" line holds seven ":"-separated fields: grade name, subjects,
// teachers, units, group name, class split, lesson ID.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

namespace hm {

// One row of the easy setting.
struct KantanNRec {
  int16_t Gakunen = 0;    // index into GakunenName; 16 ほか
  int16_t Lesson = 0;     // subject index, 0 = none
  int16_t Teach = 0;      // teacher index, 0 = none
  int16_t Tani = 0;       // units: pieces of every lesson or group made, 0..32
  std::string TaniText;   // units as typed or read ("4", "4②", "②")
  int16_t BlockLen = 0;   // 1 singles, 2 doubles, 3 triples, 0 not derived yet
  int16_t SNo = 0;        // index into KantanSName, 0 = a plain lesson row
  std::string ClassBun;   // class split, "1,2" or "1-2,3-4"
  std::string Jid;        // lesson ID
  int16_t Incomplete = 0; // 1 when read incomplete
  friend bool operator==(const KantanNRec&, const KantanNRec&) = default;
};

// The six record kinds as they stood when the setting window opened; a
// discard puts them back whatever the undo memory holds.
struct KantanKeep {
  bool Kept = false;
  std::vector<ClassRec> ClassTbl;
  std::vector<RoomRec> RoomTbl;
  std::vector<LessonRec> LessonTbl;
  std::vector<TeachRec> TeachTbl;
  std::vector<JyugyoRec> JyugyoTbl;
  std::vector<SJyugyoRec> SJyugyoTbl;
  int16_t ClassCnt = 0, RoomCnt = 0, LessonCnt = 0, TeachCnt = 0, JyugyoCnt = 0, SJyugyoCnt = 0;
};

struct KantanSetting {
  // The rows of every grade in table order (the order written and registered).
  std::vector<KantanNRec> KantanN;
  // Group names; entry 0 is the empty name of a plain row.
  std::vector<std::string> KantanSName{""};
  // Rows of the last file read whose teacher was 担任 / ダミー.
  int16_t KantanTanninCnt = 0;
  int16_t KantanDummyCnt = 0;
  // 0 before the opening guide, 1 after it, 2 after the follow-up guide.
  int16_t KantanGuideStep = 0;

  // The setting window while it is open.
  int16_t EndMode = 1;      // 1 undecided, 0 完了, 2 ｷｬﾝｾﾙ, 6/7 answered Yes/No
  int16_t Changed = 0;      // rows changed since loaded or saved
  std::string FileName;     // the ".hmx" last read or saved, "" none
  int16_t JyufukuAns = 0;   // duplicate answer: 0 not asked, 1 keep old only, 2 register as well
  int16_t StartAppState = 0;
  KantanKeep Keep;

  int16_t SaveBusy = 0;     // a write is running

  // The grid's pop-up menu: the row it opened on and the row copied last,
  // kept for the whole run, so a row copied in one opening of the window
  // can be pasted in a later one.
  int16_t PopRow = 0;
  std::array<std::string, 9> RowBuf;
};
inline KantanSetting gKantanN;

// Empties the rows and the group names (the window's opening, the reader).
void sKantanClear();
// Notes the six record kinds and AppState at the window's opening.
void sKantanKeepStart();
// Puts the noted record kinds back; false when nothing was noted.
bool fKantanKeepRestore();

}  // namespace hm
