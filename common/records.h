#pragma once
// The records of the timetable data and the values of the shared enumerations.
// Records are plain structs of fixed-size fields (Integer = int16_t,
// Long = int32_t, fixed-length texts FixStr<N>); variable texts are
// std::string. Behaviour lives in the modules, not here.
//
// Every reference to another record is its index in that kind's table,
// 0 = none. Per-piece arrays and member rows are indexed from 1 as the data
// think of them; element 0 exists and is carried through the file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/fixstr.h"
#include "platform/zero_alloc.h"
#include "platform/color.h"

namespace hm {

// ---------------------------------------------------------------------------
// Frame limits and the slot grid

constexpr int kMaxDays = 12;      // days 1..12 (0 is the header column)
constexpr int kMaxPeriods = 16;   // periods 1..16 (0 is the header row)
constexpr int kGridDays = 13;     // days 0..12
constexpr int kGridPeriods = 17;  // periods 0..16
constexpr int kSlotCount = kGridDays * kGridPeriods;  // 221

// Slot number of cell (day d, period p): d + 13 * p. The slot grid and the
// derived slot records share this numbering.
constexpr int slotIndex(int day, int period) { return day + kGridDays * period; }

// One week of one record: a SlotCode per day 0..12 and period 0..16; day 0
// and period 0 are headers (day 0 carries colour and flags in files).
// Cells are addressed at(day, period), the way the slot-grid text lists them
// (each day's periods in turn); storage follows slotIndex().
struct SlotGrid {
  std::array<int16_t, kSlotCount> v{};

  int16_t& at(int day, int period) { return v[slotIndex(day, period)]; }
  int16_t at(int day, int period) const { return v[slotIndex(day, period)]; }
  void clear() { v.fill(0); }
  friend bool operator==(const SlotGrid&, const SlotGrid&) = default;
};


// ---------------------------------------------------------------------------
// SlotCode: values of a grid cell

enum SlotCode : int16_t {
  kSlotNone = 0,        // 授業枠なし (class 授業なし, room 授業不可)
  kSlotLesson = 1,      // 授業あり / 授業可
  kSlotSatSource = 9,   // 土曜振替元
  kSlotSatTarget = 17,  // 土曜振替先: no piece goes there
  kSlotLHR = 57,        // homeroom period
  kSlotForbidden = 90,  // 先生禁制 / 科目禁制
  kSlotForbidden2 = 91,
  kSlotBlocked = 99,
};
// Every value above 89 counts as forbidden.
constexpr bool isForbiddenCode(int code) { return code > 89; }

// ---------------------------------------------------------------------------
// KomaStat: tens digit = kind, units digit = place in a consecutive block

enum KomaStatBase : int16_t {
  kStatLesson = 10,       // 授業
  kStatLessonFixed = 20,  // 確定授業
  kStatGroup = 30,        // 選択授業など
  kStatGroupFixed = 40,   // 確定の選択授業など
};
enum KomaStatPlace : int16_t {
  kPlaceSingle = 0,
  kPlaceFirst = 1,
  kPlaceMiddle = 2,
  kPlaceLast = 3,
};
constexpr int komaStatBase(int stat) { return stat / 10 * 10; }
constexpr int komaStatPlace(int stat) { return stat % 10; }
constexpr bool komaStatIsGroup(int stat) { return stat >= 30; }
constexpr bool komaStatIsFixed(int stat) { return stat / 10 == 2 || stat / 10 == 4; }
// The place of piece k (0-based) in a block of len pieces.
constexpr int komaPlaceOf(int k, int len) {
  return len <= 1 ? kPlaceSingle : k == 0 ? kPlaceFirst : k == len - 1 ? kPlaceLast : kPlaceMiddle;
}

// ---------------------------------------------------------------------------
// State words

enum AppStateValue : int16_t { kAppNoData = 0, kAppNewDialog = 1, kAppLoaded = 2 };
enum BusyStateValue : int16_t { kBusyIdle = 0, kBusyRun = 1, kBusyTilePaint = 2 };
enum StopReqValue : int16_t { kStopGoOn = 0, kStopRequested = 1, kStopNothingToDo = 10 };
enum ItteModeValue : int16_t { kItteOff = 0, kItteUnlimited = 1, kItteLimited = 2 };
enum ItteViewValue : int16_t { kItteViewNone = 0, kItteViewLast = 1, kItteViewAll = 2 };

// ---------------------------------------------------------------------------
// Master records

constexpr int kMaxKoma = 32;      // pieces of a lesson or group
constexpr int kMaxSRows = 50;     // member rows a group record holds

// A class (クラス).
struct ClassRec {
  int32_t Color = 0;    // RGB, red in the lowest byte; 0 = none
  int16_t ColorNo = 0;  // 0..9999, carried through the file only
  int16_t No = 0;
  FixStr<16> Name;
  FixStr<16> Ryaku1;
  FixStr<8> Ryaku2;
  FixStr<6> GakuMark;   // character k = mark of school level k, or a blank
  int16_t HomeRoom = 0; // index in RoomTbl
  int16_t Syuyou = 0;   // lessons of the class one slot may hold
  int16_t SheetMode = 0;// tens 1 = upper part hidden, units 1 = adjustment mode
  SlotGrid Grid;        // 0 授業なし, 1 授業あり
  int16_t Mask = 0;     // 1 = masked (OPTMASKC)
  std::string Gakunen;
  std::string Comment;
  std::string Tannin;   // homeroom teachers, rebuilt from TeachRec::HomeClass
  std::string Extra;    // extra column of the name files; not in the timetable file
};

// A room or facility (教室（施設）): the layout of ClassRec.
struct RoomRec {
  int32_t Color = 0;
  int16_t ColorNo = 0;
  int16_t No = 0;
  FixStr<16> Name;
  FixStr<16> Ryaku1;
  FixStr<8> Ryaku2;
  FixStr<6> GakuMark;
  int16_t Reserved = 0; // where a class keeps HomeRoom; always 0
  int16_t Syuyou = 0;   // 同時収容数 1..10
  int16_t SheetMode = 0;
  SlotGrid Grid;        // 0 授業不可, 1 授業可
  int16_t Mask = 0;     // always 0
  std::string Gakunen;
  std::string Comment;
  std::string Tantou;   // person in charge
  std::string Extra;
};

// A subject (科目; file section "LESSON:"). Not a lesson: see JyugyoRec.
struct LessonRec {
  int32_t Color = 0;
  int16_t ColorNo = 0;
  int16_t NoCount = 0;   // periods not counted as lessons
  int16_t TwoPerDay = 0; // ２時限可
  int16_t NoRenzoku = 0; // 連続不可 (two units not on consecutive days)
  int16_t Gozen = 0;     // with two units one in the morning
  int16_t No = 0;
  FixStr<16> Name;
  FixStr<16> Ryaku1;
  FixStr<8> Ryaku2;
  FixStr<6> GakuMark;
  int16_t UseRoom = 0;   // index in RoomTbl
  int16_t Syuyou = 0;    // always 1
  int16_t SheetMode = 0;
  int16_t Mask = 0;      // 1 = masked (OPTMASKL)
  SlotGrid Grid;         // 1 授業可, 90 科目禁制
  std::string Gakunen;
  std::string Comment;   // subjects with the same text form a subject group
  std::string Extra;
};

// A teacher (先生).
struct TeachRec {
  int32_t Color = 0;
  int16_t ColorNo = 0;
  int16_t No = 0;
  FixStr<16> Name;
  FixStr<16> Ryaku1;
  FixStr<8> Ryaku2;
  FixStr<6> GakuMark;
  int16_t HomeClass = 0;  // index in ClassTbl
  int16_t Syuyou = 0;     // lessons the teacher may give in one slot
  int16_t SheetMode = 0;
  SlotGrid Grid;          // 1 授業可, 90 先生禁制
  int16_t Renzoku = 0;    // 連続可
  int16_t DayMax = 0;     // sign = check box, magnitude = periods a day
  int16_t Mask = 0;       // 1 = masked (OPTMASKT)
  int16_t NoBreak = 0;    // 休憩不要
  int16_t MinFree = 0;    // sign = check box, magnitude = free periods a day
  int16_t NoSameClass = 0;
  std::string Gakunen;
  std::string Comment;
  std::string HomeClassName;
  std::string Koumu;
  std::string Hijoukin;   // "非常勤" or empty
  std::string Memo;
  // The band-slide tool does not unpack the eighth item of the second file
  // line; it keeps the text as read and writes it back unchanged.
  std::string Packed;
};

// A lesson (授業): one teacher, one subject, one class, one room.
struct JyugyoRec {
  int16_t No = 0;
  FixStr<16> Jid;
  FixStr<16> Jid2;
  FixStr<8> JidRyaku;
  int16_t Spare = 0;
  SlotGrid Grid;          // the school week with the KomaStat of each placed piece
  int16_t Class = 0;
  int16_t Room = 0;
  int16_t Lesson = 0;     // subject index in LessonTbl
  int16_t Teach = 0;
  FixStr<32> KomaMark;    // character j "○" = the lesson has piece j
  int16_t KamokuJun = 0;  // sequence among the lessons of its subject (not in the file)
  // Piece j = 1..KomaCnt; a piece heads its block when BlockId[j] == BlockHead[j].
  int16_t KomaCnt = 0;
  std::array<int16_t, kMaxKoma + 1> BlockId{};
  std::array<int16_t, kMaxKoma + 1> Day{};
  std::array<int16_t, kMaxKoma + 1> Period{};
  std::array<int16_t, kMaxKoma + 1> Stat{};
  std::array<int16_t, kMaxKoma + 1> BlockHead{};
};

// A member row of a lesson group.
struct SRow {
  int16_t Class = 0;
  int16_t Room = 0;
  int16_t Lesson = 0;
  int16_t Teach = 0;
  FixStr<32> KomaMark;  // character j "○" = the row takes part in piece j
  int16_t RowNo = 0;    // sequence among the lessons of its subject (not in the file)
};

// A lesson group (選択・合同・展開・ＴＴ授業, meetings, events).
struct SJyugyoRec {
  int32_t Color = 0;
  int16_t ColorNo = 0;
  int16_t No = 0;
  FixStr<16> Name;
  FixStr<16> Ryaku1;
  FixStr<8> Ryaku2;
  int16_t Spare = 0;
  SlotGrid Grid;
  int16_t RowCnt = 0;                          // rows 1..RowCnt are members
  std::array<SRow, kMaxSRows + 1> Rows{};
  std::array<FixStr<16>, kMaxSRows + 1> TextA; // [0] = the group's lesson type
  std::array<FixStr<16>, kMaxSRows + 1> TextB;
  std::array<FixStr<16>, kMaxSRows + 1> TextC;
  int16_t KomaCnt = 0;
  std::array<int16_t, kMaxKoma + 1> BlockId{};
  std::array<int16_t, kMaxKoma + 1> Day{};
  std::array<int16_t, kMaxKoma + 1> Period{};
  std::array<int16_t, kMaxKoma + 1> Stat{};
  std::array<int16_t, kMaxKoma + 1> BlockHead{};
};

// Lesson types a group may carry in TextA[0] (blank = not set).
inline constexpr const char* kSJyugyoTypes[] = {
    "同時展開", "男女別展開", "ＴＴ(ﾁｰﾑﾃｨｰﾁﾝｸﾞ)", "少人数指導", "習熟度別", "選択", "合同",
    "総合",     "実習",       "抱き合わせ",       "会議",       "研修",     "行事", "その他"};

// ---------------------------------------------------------------------------
// Derived slot records: what lies at one slot of one class, room, subject or
// teacher. Up to 10 entries, entry e = 1..10.
//
// In the timetable file a slot is written as its 22 Integers: element 0 is
// SlotCnt, elements 1..10 SlotIdx[1..10], element 11 SlotHead[0] (unused but
// carried), elements 12..21 SlotHead[1..10]. SlotIdx[0] has no place there
// and stays 0.
constexpr int kSlotEntries = 10;

struct KomaSlot {
  int16_t SlotCnt = 0;                             // 0..10
  std::array<int16_t, kSlotEntries + 1> SlotIdx{};  // lesson or group index
  std::array<int16_t, kSlotEntries + 1> SlotHead{}; // BlockHead of the entered piece
};

struct KomaSlotNo {
  std::array<int16_t, kSlotEntries + 1> FirstKoma{}; // BlockId of the entered piece
  std::array<uint8_t, kSlotEntries + 1> SlotStat{};  // KomaStat; tens 1/2 lesson, 3/4 group
  int16_t SlotFileInt = 0;                          // carried through the file only
  std::array<uint8_t, 5> SlotFileByte{};            // carried through the file only
};

// The 221 slots of one entity, indexed by slotIndex(day, period).
using KomaSlotRow = std::array<KomaSlot, kSlotCount>;
using KomaSlotNoRow = std::array<KomaSlotNo, kSlotCount>;

// One row per class, room, subject or teacher. The tables of a large school
// run to hundreds of megabytes, so they grow without writing their new rows.
using KomaSlotRows = std::vector<KomaSlotRow, ZeroAlloc<KomaSlotRow>>;
using KomaSlotNoRows = std::vector<KomaSlotNoRow, ZeroAlloc<KomaSlotNoRow>>;

// Adds one entry to a slot. A slot holds at most 10 entries: an eleventh
// replaces the tenth and the count stays 10.
inline void sSlotEntryAdd(KomaSlot& s, KomaSlotNo& n, int16_t idx, int16_t head, int16_t firstKoma,
                          int16_t stat) {
  if (s.SlotCnt < 0) s.SlotCnt = 0;
  if (s.SlotCnt < kSlotEntries) ++s.SlotCnt;
  const int e = s.SlotCnt;
  s.SlotIdx[e] = idx;
  s.SlotHead[e] = head;
  n.FirstKoma[e] = firstKoma;
  n.SlotStat[e] = static_cast<uint8_t>(stat);
}

// ---------------------------------------------------------------------------
// Option tables

// A row of the table of subjects that may not meet on one day (option ABC).
// A row switched off (無効) holds subject A negated.
struct AbcRec {
  int16_t AbcMark = 0;
  int16_t A = 0;
  int16_t B = 0;
  int16_t C = 0;
};
constexpr int kAbcRows = 100;  // rows 0..100

// One entry of the remaining-piece list.
struct NokoriRec {
  int16_t Kind = 0;  // 0 lesson, 1 lesson group
  int16_t Idx = 0;   // lesson or group index (element 0: number of entries)
  int16_t Koma = 0;
  int16_t BlockId = 0;
  int16_t BlockLen = 0;
  int16_t Row = 0;   // member row, 0 for a lesson
  int16_t Class = 0;
  int16_t Room = 0;
  int16_t Lesson = 0;
  int16_t Teach = 0;
  int16_t IttePos = 0;
  int16_t Reserved = 0;
};

// An entry of the related-information list of the adjustment search.
struct KanrenRec {
  int16_t Row = 0;
  int16_t Kind = 0;
  int16_t Index = 0;
};

}  // namespace hm
