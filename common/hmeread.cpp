#include "common/hmeread.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "common/autobackup.h"
#include "common/crlfcut.h"
#include "common/datainit.h"
#include "common/edition.h"
#include "common/globals.h"
#include "common/gridtext.h"
#include "common/helpers.h"
#include "common/hmecommon.h"
#include "common/hmetoken.h"
#include "common/itte.h"
#include "common/komablock.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "common/optset.h"
#include "common/tannin.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

bool gLoadGuard = false;

// Everything the file holds, read completely before any of it is put in place.
struct Loaded {
  // HeadData
  std::array<int16_t, 7> GakuLevel{};
  std::string SchoolName, JikanwariName;
  int16_t HiruYasumi = 0, Nissuu = 0, Jigensuu = 0;
  std::array<std::string, 15> YoubiLabel;
  std::array<std::string, 17> JigenLabel;
  SlotGrid SchoolGrid;
  std::string SaveDate, SaveTime;

  // Options the file carries.
  int16_t AbcCnt = 0;
  std::array<AbcRec, kAbcRows + 1> AbcTbl{};
  int16_t SIKO = 0, ABC = 0, ONAJI = 0, OPTMAX = 0, OPTREN = 0, OPTGOZEN = 0, YokoPacked = 0;
  int32_t Band = 0;
  int16_t OPTRENBRK = 0, OPTMASKT = 0;
  SlotGrid OptMask;
  std::string Packed, ColourText;

  std::vector<ClassRec> ClassTbl;
  std::vector<RoomRec> RoomTbl;
  std::vector<LessonRec> LessonTbl;
  std::vector<TeachRec> TeachTbl;
  std::vector<SJyugyoRec> SJyugyoTbl;
  std::vector<JyugyoRec> JyugyoTbl;
  int16_t ClassCnt = 0, RoomCnt = 0, LessonCnt = 0, TeachCnt = 0, SJyugyoCnt = 0, JyugyoCnt = 0;
  int32_t UseColorC = 0, UseColorR = 0, UseColorL = 0, UseColorT = 0, UseColorS = 0;

  KomaSlotRows KomaSlotC, KomaSlotR, KomaSlotL, KomaSlotT;
  KomaSlotNoRows KomaSlotNoC, KomaSlotNoR, KomaSlotNoL, KomaSlotNoT;

  // A repair changed a piece or a reference: the slot records of the file no
  // longer match the lessons.
  bool needRebuild = false;
};

// Tables grow as their records arrive, so a damaged count costs no more
// memory than the records the file really holds.
constexpr std::size_t kReserveCap = 1024;

template <class Rec, class A>
void startTable(std::vector<Rec, A>& tbl, int16_t cnt) {
  tbl.clear();
  tbl.reserve(std::min<std::size_t>(static_cast<std::size_t>(cnt) + 2, kReserveCap));
}

template <class Rec, class A>
void finishTable(std::vector<Rec, A>& tbl, int16_t cnt) {
  tbl.resize(static_cast<std::size_t>(cnt) + 2);
}

int32_t colourSwitch(int32_t color) { return color >= 1 ? 1 : 0; }

template <class Rec>
void setGridColour(Rec& r) {
  const GridColor c = sGridColorGET(r.Grid);
  r.Color = c.Color;
  r.ColorNo = c.ColorNo;
}

// Record 0 of a named table gives only the table's colour switch.
template <class Rec>
void clearZero(Rec& z, int32_t& useColor) {
  useColor = colourSwitch(z.Color);
  z.Name.clear();
  z.Ryaku1.clear();
  z.Ryaku2.clear();
}

// The tool's records keep shorter short names.
template <class Rec>
void toolWidths(Rec& r) {
  r.Ryaku1 = Left(r.Ryaku1.view(), kToolRyaku1);
  r.Ryaku2 = Left(r.Ryaku2.view(), kToolRyaku2);
}

class Reader {
public:
  Reader(std::string_view text, Loaded& l) : t_(text), l_(l) {}
  int run();

private:
  int header();
  int head();
  int option();
  int classes();
  int rooms();
  int subjects();
  int teachers();
  int groups();
  int lessons();
  template <class Rec, class Fix>
  int masters(const char* keyword, int16_t& cnt, std::vector<Rec>& tbl, int32_t& useColor, Fix fix);
  int slots(const char* keyword, int16_t cnt, KomaSlotRows& ks, KomaSlotNoRows& kn);

  int grid(SlotGrid& g) {
    std::string_view v;
    HME_TRY(t_.item(v));
    g = fStrToGrid(v, l_.Nissuu, l_.Jigensuu);
    return 0;
  }
  template <class Rec>
  int ownNumber(std::vector<Rec>& tbl, int i);
  template <class Rec>
  int pieces(Rec& r, bool drop, bool isLesson, bool counts);
  bool refCheck(int16_t& ref, int16_t cnt, bool dropsPieces, bool& drop, bool counts);

  HmeTokenizer t_;
  Loaded& l_;
};

int Reader::header() {
  int32_t version = 0, unused = 0;
  HME_TRY(t_.int32(version));
  // The tool knows no other version and reports it as a damaged file.
  if (version != 2000) return gEdition.tool ? kErrHmeKeyword : kErrHmeVersion;
  HME_TRY(t_.int32(unused));
  HME_TRY(t_.int32(unused));
  std::string_view v;
  HME_TRY(t_.item(v));
  if (!fHmeReadDate(v, l_.SaveDate)) return kErrHmeTypeMismatch;
  HME_TRY(t_.item(v));
  if (!fHmeReadTime(v, l_.SaveTime)) return kErrHmeTypeMismatch;
  return t_.int32(unused);
}

int Reader::head() {
  HME_TRY(t_.keyword("HEAD:"));
  for (int k = 1; k <= 6; ++k) HME_TRY(t_.int16(l_.GakuLevel[k]));
  HME_TRY(t_.text(l_.SchoolName));
  HME_TRY(t_.text(l_.JikanwariName));
  HME_TRY(t_.int16(l_.HiruYasumi));
  HME_TRY(t_.int16(l_.Nissuu));
  for (int k = 1; k <= 14; ++k) HME_TRY(t_.text(l_.YoubiLabel[k]));
  HME_TRY(t_.int16(l_.Jigensuu));
  for (int k = 1; k <= 16; ++k) HME_TRY(t_.text(l_.JigenLabel[k]));
  // Every grid, piece and slot record is read against this frame.
  if (l_.Nissuu < 1 || l_.Nissuu > kMaxDays || l_.Jigensuu < 1 || l_.Jigensuu > kMaxPeriods) return kErrHmeSubscript;
  // A negative lunch period comes from the stored setting and means none.
  if (l_.HiruYasumi > kMaxPeriods) return kErrHmeSubscript;
  return grid(l_.SchoolGrid);
}

int Reader::option() {
  HME_TRY(t_.keyword("OPTION:"));
  HME_TRY(t_.int16(l_.AbcCnt));
  if (l_.AbcCnt < 0 || l_.AbcCnt > kAbcRows) return kErrHmeSubscript;
  // Rows beyond the file's keep what they held.
  l_.AbcTbl = gOpt.AbcTbl;
  for (int r = 0; r <= l_.AbcCnt; ++r) {
    AbcRec& a = l_.AbcTbl[r];
    HME_TRY(t_.int16(a.AbcMark));
    HME_TRY(t_.int16(a.A));
    HME_TRY(t_.int16(a.B));
    HME_TRY(t_.int16(a.C));
  }
  for (int16_t* v : {&l_.SIKO, &l_.ABC, &l_.ONAJI, &l_.OPTMAX, &l_.OPTREN, &l_.OPTGOZEN, &l_.YokoPacked})
    HME_TRY(t_.int16(*v));
  HME_TRY(t_.int32(l_.Band));
  HME_TRY(t_.int16(l_.OPTRENBRK));
  HME_TRY(t_.int16(l_.OPTMASKT));
  HME_TRY(grid(l_.OptMask));
  HME_TRY(t_.text(l_.Packed));
  return t_.text(l_.ColourText);
}

// Record i whose own number names an earlier record that already carries
// that number takes its index instead.
template <class Rec>
int Reader::ownNumber(std::vector<Rec>& tbl, int i) {
  if (tbl[i].No < 0) return kErrHmeSubscript;
  if (gEdition.tool) {
    toolWidths(tbl[i]);
    return 0;
  }
  fHmeOwnNumberFix(tbl, i);
  return 0;
}

// The four master tables share one layout: names, fields and the week grid
// of every record; `fix` repairs the kind's own fields. Record 0 is no record
// of its own: it keeps only the colour switch and its flags.
template <class Rec, class Fix>
int Reader::masters(const char* keyword, int16_t& cnt, std::vector<Rec>& tbl, int32_t& useColor, Fix fix) {
  HME_TRY(t_.keyword(keyword, &cnt));
  const int16_t n = cnt;
  if (n < 0) return kErrHmeSubscript;
  startTable(tbl, n);
  for (int i = 0; i <= n; ++i) {
    Rec& r = tbl.emplace_back();
    HME_TRY(fHmeReadNames(t_, r, true));
    HME_TRY(fHmeReadFields(t_, r));
    HME_TRY(grid(r.Grid));
    setGridColour(r);
    fix(r);
    HME_TRY(ownNumber(tbl, i));
  }
  finishTable(tbl, n);
  clearZero(tbl[0], useColor);
  return 0;
}

int Reader::classes() {
  return masters("CLASS:", l_.ClassCnt, l_.ClassTbl, l_.UseColorC, [](ClassRec& r) { sClassMaskGET(r); });
}

int Reader::rooms() {
  HME_TRY(masters("ROOM:", l_.RoomCnt, l_.RoomTbl, l_.UseColorR, [](RoomRec&) {}));
  l_.RoomTbl[0].Syuyou = gOpt.GCSFLG2 > 0 ? 10 : 1;
  // A home room beyond the rooms could only come from a damaged file.
  for (ClassRec& c : l_.ClassTbl)
    if (c.HomeRoom < 0 || c.HomeRoom > l_.RoomCnt) c.HomeRoom = 0;
  return 0;
}

int Reader::subjects() {
  HME_TRY(masters("LESSON:", l_.LessonCnt, l_.LessonTbl, l_.UseColorL, [this](LessonRec& r) {
    // A negative room carries a meaning of its own and stays.
    if (r.UseRoom > l_.RoomCnt) r.UseRoom = 0;
    sLessonFlagGET(r);
  }));
  // Same-day subject rows name subjects; a switched-off row keeps its sign.
  const int16_t n = l_.LessonCnt;
  for (int r = 0; r <= l_.AbcCnt; ++r) {
    AbcRec& a = l_.AbcTbl[r];
    if (std::abs(static_cast<int>(a.A)) > n) a.A = 0;
    if (a.B < 0 || a.B > n) a.B = 0;
    if (a.C < 0 || a.C > n) a.C = 0;
  }
  return 0;
}

int Reader::teachers() {
  HME_TRY(masters("TEACH:", l_.TeachCnt, l_.TeachTbl, l_.UseColorT, [this](TeachRec& r) {
    if (r.Syuyou == 0) r.Syuyou = 1;
    if (r.HomeClass >= 1 && r.HomeClass <= l_.ClassCnt) {
      r.HomeClassName = Trim(l_.ClassTbl[r.HomeClass].Name);
    } else {
      r.HomeClass = 0;
      r.HomeClassName.clear();
    }
  }));
  l_.TeachTbl[0].Syuyou = gOpt.GCSFLG > 0 ? 10 : 1;
  return 0;
}

// A reference outside 1..cnt (0 included) becomes 0; when it is one the
// record cannot do without, the record's pieces come off the timetable.
// Returns true when the value changed.
bool Reader::refCheck(int16_t& ref, int16_t cnt, bool dropsPieces, bool& drop, bool counts) {
  if (ref >= 1 && ref <= cnt) return false;
  if (dropsPieces) drop = true;
  if (ref == 0) return false;
  ref = 0;
  if (counts) l_.needRebuild = true;
  return true;
}

// Pieces 1..KomaCnt with the repairs of the file's tolerances; counts is
// false for element 0, which is no record of its own.
template <class Rec>
int Reader::pieces(Rec& r, bool drop, bool isLesson, bool counts) {
  HME_TRY(t_.int16(r.KomaCnt));
  if (r.KomaCnt < 0 || r.KomaCnt > kMaxKoma) return kErrHmeSubscript;
  for (int j = 1; j <= r.KomaCnt; ++j) {
    HME_TRY(t_.int16(r.Day[j]));
    HME_TRY(t_.int16(r.Period[j]));
    HME_TRY(t_.int16(r.Stat[j]));
    HME_TRY(t_.int16(r.BlockId[j]));
    HME_TRY(t_.int16(r.BlockHead[j]));
    const int16_t day0 = r.Day[j], period0 = r.Period[j];
    if (isLesson) {
      if (r.Day[j] < 0) r.Day[j] = 0;
      if (r.Period[j] < 0) r.Period[j] = 0;
    }
    if (drop) r.Day[j] = r.Period[j] = 0;
    // Block numbers written before the pieces moved down are shifted back.
    if (r.BlockHead[j] > j) {
      r.BlockId[j] = static_cast<int16_t>(r.BlockId[j] + j - r.BlockHead[j]);
      r.BlockHead[j] = static_cast<int16_t>(j);
      if (r.BlockId[j] <= 0) r.BlockId[j] = static_cast<int16_t>(j);
      if (counts) l_.needRebuild = true;
    }
    if (counts && (r.Day[j] != day0 || r.Period[j] != period0)) l_.needRebuild = true;
    // A frame cut down after placing keeps its unfixed pieces on the days and
    // periods it lost; only a place beyond the grid itself is damage.
    if (r.Day[j] < 0 || r.Day[j] > kMaxDays || r.Period[j] < 0 || r.Period[j] > kMaxPeriods)
      return kErrHmeSubscript;
    if (r.BlockId[j] < 1 || r.BlockId[j] > r.KomaCnt || r.BlockHead[j] < 0) return kErrHmeSubscript;
  }
  if (counts && fKomaBlockRepair(r)) l_.needRebuild = true;
  return 0;
}

int Reader::groups() {
  HME_TRY(t_.keyword("SJYUGYO:", &l_.SJyugyoCnt));
  const int16_t n = l_.SJyugyoCnt;
  if (n < 0) return kErrHmeSubscript;
  startTable(l_.SJyugyoTbl, n);
  for (int i = 0; i <= n; ++i) {
    SJyugyoRec& r = l_.SJyugyoTbl.emplace_back();
    bool drop = false;
    HME_TRY(t_.int16(r.No));
    HME_TRY(t_.text(r.Name));
    HME_TRY(t_.text(r.Ryaku1));
    HME_TRY(t_.text(r.Ryaku2));
    sHmeFlattenNames(r);
    if (Trim(r.Ryaku1).empty()) r.Ryaku1 = r.Name.view();
    if (Trim(r.Ryaku2).empty()) r.Ryaku2 = r.Name.view();  // cut to its 8 characters
    HME_TRY(t_.int16(r.Spare));
    HME_TRY(grid(r.Grid));
    HME_TRY(t_.int16(r.RowCnt));
    if (r.RowCnt < 0 || r.RowCnt > kMaxSRows) return kErrHmeSubscript;
    for (int k = 0; k <= r.RowCnt; ++k) {
      SRow& w = r.Rows[k];
      HME_TRY(t_.int16(w.Class));
      HME_TRY(t_.int16(w.Lesson));
      HME_TRY(t_.int16(w.Room));
      HME_TRY(t_.int16(w.Teach));
      HME_TRY(t_.text(w.KomaMark));
      std::string_view text;
      HME_TRY(t_.item(text));
      if (k >= 1) {
        const bool counts = i >= 1;
        refCheck(w.Class, l_.ClassCnt, true, drop, counts);
        refCheck(w.Room, l_.RoomCnt, gOpt.GCSFLG2 <= 0, drop, counts);
        refCheck(w.Lesson, l_.LessonCnt, true, drop, counts);
        refCheck(w.Teach, l_.TeachCnt, gOpt.GCSFLG <= 0, drop, counts);
      }
      sHmeRowTextSplit(text, r, k);
      if (gEdition.tool) {
        // One text of 16 characters per member row.
        r.TextB[k].clear();
        r.TextC[k].clear();
      }
    }
    if (gEdition.tool) toolWidths(r);
    if (Trim(r.TextA[0]).empty() && !gEdition.tool) {
      const char* type = fHmeGroupType(Trim(r.Name));
      r.TextA[0] = type;
      r.TextB[0] = type;
      r.TextC[0] = type;
    }
    HME_TRY(pieces(r, drop, false, i >= 1));
    setGridColour(r);
  }
  finishTable(l_.SJyugyoTbl, n);
  clearZero(l_.SJyugyoTbl[0], l_.UseColorS);
  return 0;
}

int Reader::lessons() {
  HME_TRY(t_.keyword("JUGYO:", &l_.JyugyoCnt));
  const int16_t n = l_.JyugyoCnt;
  if (n < 0) return kErrHmeSubscript;
  startTable(l_.JyugyoTbl, n);
  for (int i = 0; i <= n; ++i) {
    JyugyoRec& r = l_.JyugyoTbl.emplace_back();
    bool drop = false;
    HME_TRY(t_.int16(r.No));
    HME_TRY(t_.text(r.Jid));
    HME_TRY(t_.text(r.Jid2));
    HME_TRY(t_.text(r.JidRyaku));
    HME_TRY(t_.int16(r.Spare));
    HME_TRY(grid(r.Grid));
    HME_TRY(t_.int16(r.Class));
    HME_TRY(t_.int16(r.Lesson));
    HME_TRY(t_.int16(r.Room));
    HME_TRY(t_.int16(r.Teach));
    HME_TRY(t_.text(r.KomaMark));
    r.Jid = sCrLfCut(r.Jid);
    r.Jid2 = sCrLfCut(r.Jid2);
    r.JidRyaku = sCrLfCut(r.JidRyaku);
    if (gEdition.tool) {
      r.Jid2 = Left(r.Jid2.view(), kToolRyaku1);
      r.JidRyaku = Left(r.JidRyaku.view(), kToolRyaku2);
    }
    const bool counts = i >= 1;
    refCheck(r.Class, l_.ClassCnt, true, drop, counts);
    refCheck(r.Room, l_.RoomCnt, gOpt.GCSFLG2 <= 0, drop, counts);
    refCheck(r.Lesson, l_.LessonCnt, true, drop, counts);
    refCheck(r.Teach, l_.TeachCnt, gOpt.GCSFLG <= 0, drop, counts);
    HME_TRY(pieces(r, drop, true, counts));
  }
  finishTable(l_.JyugyoTbl, n);
  JyugyoRec& z = l_.JyugyoTbl[0];
  z.Jid.clear();
  z.Jid2.clear();
  z.JidRyaku.clear();
  z.Class = z.Room = z.Lesson = z.Teach = 0;
  return 0;
}

int Reader::slots(const char* keyword, int16_t cnt, KomaSlotRows& ks, KomaSlotNoRows& kn) {
  HME_TRY(t_.keyword(keyword));
  DoEvents();
  sSlotExtentNote(l_.Nissuu, l_.Jigensuu);
  ks.clear();
  kn.clear();
  ks.reserve(std::min<std::size_t>(static_cast<std::size_t>(cnt) + 2, kReserveCap));
  kn.reserve(std::min<std::size_t>(static_cast<std::size_t>(cnt) + 2, kReserveCap));
  for (int i = 0; i <= cnt; ++i) {
    KomaSlotRow& srow = ks.emplace_back();
    KomaSlotNoRow& nrow = kn.emplace_back();
    for (int d = 0; d <= l_.Nissuu; ++d)
      for (int p = 0; p <= l_.Jigensuu; ++p) {
        KomaSlot& s = srow[slotIndex(d, p)];
        KomaSlotNo& no = nrow[slotIndex(d, p)];
        HME_TRY(t_.int16(s.SlotCnt));
        const int16_t entries = s.SlotCnt;
        if (entries < 0 || entries > kSlotEntries) return kErrHmeSubscript;
        // Entry 0 repeats SlotCnt and carries the unused SlotHead[0].
        HME_TRY(t_.int16(s.SlotCnt));
        HME_TRY(t_.int16(s.SlotHead[0]));
        HME_TRY(t_.int16(no.FirstKoma[0]));
        HME_TRY(t_.byte(no.SlotStat[0]));
        if (s.SlotCnt != entries) return kErrHmeSubscript;
        for (int e = 1; e <= entries; ++e) {
          HME_TRY(t_.int16(s.SlotIdx[e]));
          HME_TRY(t_.int16(s.SlotHead[e]));
          HME_TRY(t_.int16(no.FirstKoma[e]));
          HME_TRY(t_.byte(no.SlotStat[e]));
          // The entry names a lesson (KomaStat 10..29) or a group (30..49).
          const int stat = no.SlotStat[e];
          const int16_t tableCnt = stat >= 10 && stat < 30 ? l_.JyugyoCnt : stat >= 30 && stat < 50 ? l_.SJyugyoCnt : -1;
          if (s.SlotIdx[e] < 0 || s.SlotIdx[e] > tableCnt) return kErrHmeSubscript;
          if (s.SlotHead[e] < 0 || s.SlotHead[e] > kMaxKoma || no.FirstKoma[e] < 0 || no.FirstKoma[e] > kMaxKoma)
            return kErrHmeSubscript;
        }
        HME_TRY(t_.int16(no.SlotFileInt));
        for (uint8_t& b : no.SlotFileByte) HME_TRY(t_.byte(b));
      }
  }
  finishTable(ks, cnt);
  finishTable(kn, cnt);
  return 0;
}

int Reader::run() {
  HME_TRY(header());
  HME_TRY(head());
  HME_TRY(option());
  HME_TRY(classes());
  HME_TRY(rooms());
  HME_TRY(subjects());
  HME_TRY(teachers());
  HME_TRY(groups());
  HME_TRY(lessons());
  HME_TRY(slots("J-CLASS:", l_.ClassCnt, l_.KomaSlotC, l_.KomaSlotNoC));
  HME_TRY(slots("J-Room:", l_.RoomCnt, l_.KomaSlotR, l_.KomaSlotNoR));
  HME_TRY(slots("J-Lesson:", l_.LessonCnt, l_.KomaSlotL, l_.KomaSlotNoL));
  return slots("J-Teach:", l_.TeachCnt, l_.KomaSlotT, l_.KomaSlotNoT);
}

// ---------------------------------------------------------------------------
// Putting a completely read file in place

void applyOptions(const Loaded& l, const std::string& userSet) {
  OptionData& o = gOpt;
  o.AbcCnt = l.AbcCnt;
  o.AbcTbl = l.AbcTbl;
  o.SIKO = l.SIKO;
  o.ABC = l.ABC;
  o.ONAJI = l.ONAJI;
  o.OPTMAX = l.OPTMAX;
  o.OPTREN = l.OPTREN;
  o.OPTGOZEN = l.OPTGOZEN;
  if (l.YokoPacked > 1) {
    o.OPTTCLSREN = 1;
    o.OPTYOKO = static_cast<int16_t>(l.YokoPacked - 100);
  } else {
    o.OPTTCLSREN = 0;
    o.OPTYOKO = l.YokoPacked;
  }
  o.OPTRENBRK = l.OPTRENBRK;
  o.OPTMASKT = l.OPTMASKT;
  o.OptMaskGrid = l.OptMask;
  // AUTONUM in the hundreds and thousands, OPTLCNT in the tens, OPTTEICOLOR
  // in the units; a text that is no number (the band-slide tool writes
  // "dummy") gives 0 everywhere.
  std::string q = "0000";
  q += l.Packed;
  q = Right(q, 4);
  o.AUTONUM = static_cast<int16_t>(fHmeLeadingNumber(Left(q, 2)));
  o.OPTLCNT = static_cast<int16_t>(fHmeLeadingNumber(Mid(q, 3, 1)));
  o.OPTTEICOLOR = static_cast<int16_t>(fHmeLeadingNumber(Mid(q, 4, 1)));
  std::string c = "0000";
  c += l.ColourText;
  o.JidColorSrc = l.ColourText == "dummy" ? int16_t{0} : static_cast<int16_t>(fHmeLeadingNumber(Left(Right(c, 4), 1)));
  // A band value of 0 clears the check box and keeps the number in force.
  if (l.Band == 0) o.OBIFLG = static_cast<int16_t>(-std::abs(static_cast<int>(o.OBIFLG)));
  else o.OBIFLG = static_cast<int16_t>(static_cast<uint32_t>(l.Band) & 0xFFFF);

  // The file's options pass through set "0"; the user's own set then comes
  // back into force.
  if (gEdition.tool) return;  // no option sets: the file's options stay current
  o.gstrOptReg.assign(1, '0');  // (not = "0": a false -Wrestrict of GCC 12)
  sOptSetSave();
  o.gstrOptReg = userSet;
  sOptSetLoad();
}

void putInPlace(Loaded& l, const std::string& userSet) {
  TimetableData& d = gData;
  d.GakuLevel = l.GakuLevel;
  d.SchoolName = std::move(l.SchoolName);
  d.JikanwariName = std::move(l.JikanwariName);
  d.HiruYasumi = l.HiruYasumi;
  d.Nissuu = l.Nissuu;
  d.YoubiLabel = std::move(l.YoubiLabel);
  d.Jigensuu = l.Jigensuu;
  d.JigenLabel = std::move(l.JigenLabel);
  d.SchoolGrid = l.SchoolGrid;
  d.SaveDate = l.SaveDate;
  d.SaveTime = l.SaveTime;

  applyOptions(l, userSet);

  d.ClassTbl = std::move(l.ClassTbl);
  d.ClassCnt = l.ClassCnt;
  d.RoomTbl = std::move(l.RoomTbl);
  d.RoomCnt = l.RoomCnt;
  d.LessonTbl = std::move(l.LessonTbl);
  d.LessonCnt = l.LessonCnt;
  d.TeachTbl = std::move(l.TeachTbl);
  d.TeachCnt = l.TeachCnt;
  d.SJyugyoTbl = std::move(l.SJyugyoTbl);
  d.SJyugyoCnt = l.SJyugyoCnt;
  d.JyugyoTbl = std::move(l.JyugyoTbl);
  d.JyugyoCnt = l.JyugyoCnt;
  d.UseColorC = l.UseColorC;
  d.UseColorR = l.UseColorR;
  d.UseColorL = l.UseColorL;
  d.UseColorT = l.UseColorT;
  d.UseColorS = l.UseColorS;

  // The snapshot the lesson-swap prints compare with is the file's own.
  d.LoadedSlotC = l.KomaSlotC;
  d.LoadedSlotNoC = l.KomaSlotNoC;
  d.LoadedSlotR = l.KomaSlotR;
  d.LoadedSlotNoR = l.KomaSlotNoR;
  d.LoadedSlotT = l.KomaSlotT;
  d.LoadedSlotNoT = l.KomaSlotNoT;
  gLoaded = {d.ClassCnt, d.RoomCnt, d.TeachCnt};
  d.KomaSlotC = std::move(l.KomaSlotC);
  d.KomaSlotNoC = std::move(l.KomaSlotNoC);
  d.KomaSlotR = std::move(l.KomaSlotR);
  d.KomaSlotNoR = std::move(l.KomaSlotNoR);
  d.KomaSlotL = std::move(l.KomaSlotL);
  d.KomaSlotNoL = std::move(l.KomaSlotNoL);
  d.KomaSlotT = std::move(l.KomaSlotT);
  d.KomaSlotNoT = std::move(l.KomaSlotNoT);

  d.TaisyoSelC.resize(static_cast<std::size_t>(d.ClassCnt) + 2);
  d.TaisyoSelR.resize(static_cast<std::size_t>(d.RoomCnt) + 2);
  d.TaisyoSelL.resize(static_cast<std::size_t>(d.LessonCnt) + 2);
  d.TaisyoSelT.resize(static_cast<std::size_t>(d.TeachCnt) + 2);

  // The tool keeps the homeroom texts as read.
  if (d.ClassCnt > 0 && d.TeachCnt > 0 && !gEdition.tool)
    for (int16_t c = 1; c <= d.ClassCnt; ++c) sTanninStrSET(c);
  if (l.needRebuild) sKomaGridSET();
}

// The failure dialogue: true to run the failed step again.
bool failRetry(int err) {
  if (fHmeFailRetry(fHmeLoadFailText(err), err, "エラー")) return true;
  if (err != kErrPathAccess && err != kErrPathNotFound) DoEvents();
  return false;
}

void emptyData() {
  if (gEdition.dataInit) gEdition.dataInit();
  else sDataInit();
  TimetableData& d = gData;
  for (auto* a : {&d.LoadedSlotC, &d.LoadedSlotR, &d.LoadedSlotT}) a->clear();
  for (auto* a : {&d.LoadedSlotNoC, &d.LoadedSlotNoR, &d.LoadedSlotNoT}) a->clear();
  gLoaded = {};
  const int16_t mode = gUndo.ItteMode;
  gUndo.ItteMode = kItteOff;
  sItteKiokuClear();
  gUndo.ItteMode = mode;
}

struct GuardReset {
  ~GuardReset() { gLoadGuard = false; }
};

}  // namespace

bool fDataLoadBusy() { return gLoadGuard; }

int fDataLoad(const std::string& path) {
  if (gLoadGuard) return 1;
  gLoadGuard = true;
  GuardReset reset;
  if (!gEdition.tool) sOptSetSave();
  const std::string userSet = gOpt.gstrOptReg;

  if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".hmx") == 0) {
    MsgBox("指定のファイルが誤っています。このファイルは簡単設定のファイルです。メニュー「設定と表示」－「授業の簡単設定」で[簡単設定の読み込み]で指定して下さい",
           MsgButtons::OK, MsgIcon::Critical, "ファイル形式エラー");
    return 1;
  }

  std::string text;
  for (;;) {
    const int err = fReadTextCp932(path, text);
    if (err == 0) break;
    if (!failRetry(err)) return err;
  }

  emptyData();
  std::unique_ptr<Loaded> loaded;
  int err = 0;
  try {
    loaded = std::make_unique<Loaded>();
    err = Reader(text, *loaded).run();
  } catch (const std::bad_alloc&) {
    err = kErrOutOfMemory;
  }
  if (err != 0) {
    // What was read is dropped; the data stay as emptied.
    loaded.reset();
    failRetry(err);
    return err;
  }
  putInPlace(*loaded, userSet);

  if (!gEdition.tool && path == fAutoBackupPath())
    MsgBox("バックアップファイルからデータを読み込みました。この後、すぐに「名前を変えて保存」を行って下さい。",
           MsgButtons::OK, MsgIcon::Exclamation, "注意");
  return 0;
}

}  // namespace hm
