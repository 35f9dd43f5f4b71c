#pragma once
// The shown-once flags of the beginner guides (gUi.GuideFlg): one number for
// each window that queues a guide, all kept in this one list. Two windows
// sharing a flag would keep the second one's guide from ever showing, so a
// new window takes a free number here and the check below refuses a repeat.
#include <array>
#include <cstddef>

namespace hm {

inline constexpr int kGuideFlgJyugyo = 0;       // 授業の設定
inline constexpr int kGuideFlgSJyugyo = 1;      // 選択・合同・展開・TT授業の設定
inline constexpr int kGuideFlgClassJA = 4;      // lesson views: tiles and details
inline constexpr int kGuideFlgTeachJA = 5;
inline constexpr int kGuideFlgLessonJA = 6;
inline constexpr int kGuideFlgClassJS = 7;
inline constexpr int kGuideFlgTeachJS = 8;
inline constexpr int kGuideFlgLessonJS = 9;
inline constexpr int kGuideFlgClassA = 11;      // master tile lists
inline constexpr int kGuideFlgRoomA = 12;
inline constexpr int kGuideFlgLessonA = 13;
inline constexpr int kGuideFlgTeachA = 14;
inline constexpr int kGuideFlgSetteiWZ1 = 15;   // name set-up wizard, its first page
inline constexpr int kGuideFlgClassS = 16;      // detail sheets
inline constexpr int kGuideFlgRoomS = 17;
inline constexpr int kGuideFlgLessonS = 18;
inline constexpr int kGuideFlgTeachS = 19;
inline constexpr int kGuideFlgTeian = 20;       // 提案の表示
inline constexpr int kGuideFlgPrnSen = 21;      // lesson-group print targets
inline constexpr int kGuideFlgPrn12 = 22;       // class-and-teacher print targets
inline constexpr int kGuideFlgJID = 23;         // 授業ＩＤの一括設定
inline constexpr int kGuideFlgRoomJA = 24;
inline constexpr int kGuideFlgRoomJS = 25;
inline constexpr int kGuideFlgClassJSA = 27;    // all-class hours table
inline constexpr int kGuideFlgSetteiWZ3 = 29;   // school-event wizard
inline constexpr int kGuideFlgSinki = 30;       // new timetable
inline constexpr int kGuideFlgSetteiWZ = 31;    // name set-up wizard
inline constexpr int kGuideFlgPreView = 32;     // print preview
inline constexpr int kGuideFlgPrnSettei = 33;   // print settings
inline constexpr int kGuideFlgPrnSetteiT = 34;  // titles and memos
inline constexpr int kGuideFlgPrnTea = 35;      // print targets: teachers, classes, rooms
inline constexpr int kGuideFlgPrnCls = 36;
inline constexpr int kGuideFlgPrnRom = 37;
inline constexpr int kGuideFlgPrnLsn = 38;      // subject print targets
inline constexpr int kGuideFlgOption = 39;      // option windows
inline constexpr int kGuideFlgOptionCS = 40;
inline constexpr int kGuideFlgOptionV = 41;
inline constexpr int kGuideFlgTeachKA = 42;     // teachers' unavailable halves in bulk
inline constexpr int kGuideFlgTeachOPTSel = 43; // per-teacher and per-subject options in bulk
inline constexpr int kGuideFlgTeachOPTSet = 44;
inline constexpr int kGuideFlgLessonOPTSel = 45;
inline constexpr int kGuideFlgLessonOPTSet = 46;
inline constexpr int kGuideFlgGakuji = 47;      // school-administration export
inline constexpr int kGuideFlgTxtSettei = 48;   // text output
inline constexpr int kGuideFlgHtmSettei = 49;   // HTML output
inline constexpr int kGuideFlgColor = 50;       // カラー自動設定

// Every flag above, for the check that none repeats.
inline constexpr std::array kGuideFlgAll = {
    kGuideFlgJyugyo,     kGuideFlgSJyugyo,     kGuideFlgClassJA,      kGuideFlgTeachJA,      kGuideFlgLessonJA,
    kGuideFlgClassJS,    kGuideFlgTeachJS,     kGuideFlgLessonJS,     kGuideFlgClassA,       kGuideFlgRoomA,
    kGuideFlgLessonA,    kGuideFlgTeachA,      kGuideFlgSetteiWZ1,    kGuideFlgClassS,       kGuideFlgRoomS,
    kGuideFlgLessonS,    kGuideFlgTeachS,      kGuideFlgTeian,        kGuideFlgPrnSen,       kGuideFlgPrn12,
    kGuideFlgJID,        kGuideFlgRoomJA,      kGuideFlgRoomJS,       kGuideFlgClassJSA,     kGuideFlgSetteiWZ3,
    kGuideFlgSinki,      kGuideFlgSetteiWZ,    kGuideFlgPreView,      kGuideFlgPrnSettei,    kGuideFlgPrnSetteiT,
    kGuideFlgPrnTea,     kGuideFlgPrnCls,      kGuideFlgPrnRom,       kGuideFlgPrnLsn,       kGuideFlgOption,
    kGuideFlgOptionV,    kGuideFlgOptionCS,    kGuideFlgTeachKA,      kGuideFlgTeachOPTSel,  kGuideFlgTeachOPTSet,
    kGuideFlgLessonOPTSel, kGuideFlgLessonOPTSet, kGuideFlgGakuji,    kGuideFlgTxtSettei,    kGuideFlgHtmSettei,
    kGuideFlgColor};

// The number of flags gUi.GuideFlg holds.
inline constexpr int kGuideFlags = 51;

constexpr bool fGuideFlgsDistinct() {
  for (std::size_t i = 0; i < kGuideFlgAll.size(); ++i) {
    if (kGuideFlgAll[i] < 0 || kGuideFlgAll[i] >= kGuideFlags) return false;
    for (std::size_t j = i + 1; j < kGuideFlgAll.size(); ++j)
      if (kGuideFlgAll[i] == kGuideFlgAll[j]) return false;
  }
  return true;
}
static_assert(fGuideFlgsDistinct(), "two windows share a guide flag, or a flag is outside GuideFlg");

}  // namespace hm
