#include "common/sinkiapply.h"

#include <algorithm>

#include "common/childwin.h"
#include "common/datainit.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/shiken.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kKindKeys[5] = {"SYOU", "TYUU", "KOUK", "TANK", "DAIG"};
constexpr const char* kKindMarks[5] = {"小", "中", "高", "専", "大"};

std::string twoDigits(int k) { return (k < 10 ? "0" : "") + std::to_string(k); }

void sUndoForget() {
  gUndo.ItteMode = kItteOff;
  sItteKiokuClear();
}

// A count box as applying takes it: its whole value, or def when that is
// outside 1..limit.
int16_t countOrDefault(std::string& box, int limit, int16_t def) {
  int16_t n = 0;
  const std::string t = Trim(toNarrow(box));
  if (!IsNumeric(t) || !CInt(Val(t), n) || n < 1 || n > limit) {
    box = std::to_string(def);
    return def;
  }
  return n;
}

// The lunch option that qualifies for the periods, 0 when none does.
int16_t lunchOf(const SinkiForm& f, int periods) {
  for (int16_t n : kLunchOptions)
    if (f.Lunch == n && n < periods) return n;
  return 0;
}

template <class Rec>
void adaptMaster(Rec& r, SinkiModeValue mode) {
  const TimetableData& d = gData;
  const std::string mark = Trim(r.GakuMark.view());
  if (mark.empty()) r.GakuMark = d.SchoolGakuMark;
  else r.GakuMark = mark;
  if (mode != kSinkiChange) {
    r.Grid = d.SchoolGrid;
    return;
  }
  // Forbidden and blocked cells are the record's own and stay.
  for (int day = 1; day <= d.Nissuu; ++day)
    for (int p = 1; p <= d.Jigensuu; ++p)
      if (!isForbiddenCode(r.Grid.at(day, p))) r.Grid.at(day, p) = d.SchoolGrid.at(day, p);
}

template <class Rec>
void adaptMasters(std::vector<Rec>& tbl, int16_t cnt, SinkiModeValue mode) {
  const int n = std::min<int>(cnt, static_cast<int>(tbl.size()) - 1);
  for (int i = 0; i <= n; ++i) adaptMaster(tbl[i], mode);
}

// The school week as it stood before a change of the basic settings.
struct OldWeek {
  SlotGrid grid;
  int days = 0, periods = 0;
};

// A piece keeps its slot on a lesson slot or swap source of the new week;
// one outside the new counts would stay placed but out of sight. A slot the
// change left with its code keeps its pieces whatever the code: the fixed
// homeroom pieces stand on their ＬＨＲ period, and a change of the names
// alone must not take them off.
bool keepsSlot(int day, int period, const OldWeek* old) {
  const TimetableData& d = gData;
  if (day < 1 || day > d.Nissuu || period < 1 || period > d.Jigensuu) return false;
  const int16_t c = d.SchoolGrid.at(day, period);
  if (old && day <= old->days && period <= old->periods && old->grid.at(day, period) == c) return true;
  return c != kSlotNone && c != kSlotSatTarget && c != kSlotLHR;
}

// A piece that loses its slot is taken off, and with it the other pieces of
// its consecutive block: half a block left placed would be a block no
// placement could have made.
template <class Rec>
void adaptPieces(Rec& r, int16_t base, const OldWeek* old) {
  r.Grid = gData.SchoolGrid;
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  std::array<bool, kMaxKoma + 1> off{};
  for (int j = 1; j <= n; ++j) {
    if (keepsSlot(r.Day[j], r.Period[j], old)) continue;
    off[j] = true;
    if (r.BlockId[j] == 0) continue;
    for (int k = 1; k <= n; ++k)
      if (r.BlockId[k] == r.BlockId[j]) off[k] = true;
  }
  for (int j = 1; j <= n; ++j) {
    if (!off[j]) continue;
    r.Day[j] = 0;
    r.Period[j] = 0;
    const int s = r.Stat[j];
    if (s >= base && s <= base + 3) continue;
    r.Stat[j] = s >= base + 10 && s <= base + 13 ? static_cast<int16_t>(s - 10) : base;
  }
}

template <class Rec>
int16_t appendMaster(std::vector<Rec>& tbl, int16_t& cnt, const std::string& name, const std::string& grade) {
  const int16_t i = static_cast<int16_t>(cnt + 1);
  if (static_cast<int>(tbl.size()) < i + 1) tbl.resize(i + 1);
  tbl[i] = Rec{};
  Rec& r = tbl[i];
  r.No = i;
  r.Name = name;
  r.Ryaku1 = grade;
  r.Ryaku2 = grade;
  r.GakuMark = gData.SchoolGakuMark;
  r.Syuyou = 1;
  r.Grid = gData.SchoolGrid;
  cnt = i;
  return i;
}

}  // namespace

SinkiClose fSinkiUnload(SinkiForm& f) {
  if (f.ExitCode == kSinkiExitOpen) {
    static const char* const kAsk[3] = {"新規時間割の設定を有効にして終了しますか", "基本設定の変更を有効にして終了しますか",
                                        "試験時間割の基本設定を有効にして終了しますか"};
    static const char* const kTitle[3] = {"新規時間割の終了", "設定変更の終了", "試験時間割基本設定の終了"};
    const int m = std::clamp<int>(f.Mode, 0, 2);
    const MsgAnswer a = MsgBox(kAsk[m], MsgButtons::YesNoCancel, MsgIcon::None, kTitle[m]);
    // キャンセル keeps the window and forgets nothing that could still be
    // undone: the road that asked (a year change, the main close) stops.
    if (a == MsgAnswer::Cancel) {
      gUndo.ItteMode = f.SavedItteMode;
      f.ExitCode = kSinkiExitOpen;
      return SinkiClose::Stay;
    }
    f.ExitCode = a == MsgAnswer::Yes ? kSinkiExitYes : kSinkiExitNo;
  }
  sUndoForget();
  gUndo.ItteMode = f.SavedItteMode;
  if (f.ExitCode == kSinkiExitCancel || f.ExitCode == kSinkiExitNo) {
    gData.AppState = f.AppStateAtOpen;
    callForms(kMainFormName, "subMenuSET");
    gData.BusyState = kBusyIdle;
    return SinkiClose::Discarded;
  }
  sSinkiApply(f);
  return SinkiClose::Applied;
}

void sSinkiApply(SinkiForm& f) {
  TimetableData& d = gData;
  const auto mode = static_cast<SinkiModeValue>(std::clamp<int>(f.Mode, 0, 2));
  if (mode == kSinkiNew) {
    sDataInit();
    d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = d.JyugyoCnt = d.SJyugyoCnt = 0;
    gOpt.AbcCnt = 0;
  } else if (mode == kSinkiExam) {
    sKomaAllDel();
  }
  if (mode != kSinkiChange) {
    d.DataFile.clear();
    d.DataFolder.clear();
    d.DataName.clear();
    d.SaveDate.clear();
    d.SaveTime.clear();
    d.KomaSuu = 0;
    d.NokoriSuu = 0;
  }
  d.DataChanged = 1;
  d.AppState = kAppLoaded;
  callForms(kMainFormName, "subMenuSET");

  OldWeek old;
  const OldWeek* kept = nullptr;
  if (mode == kSinkiChange) {
    old = {d.SchoolGrid, d.Nissuu, d.Jigensuu};
    kept = &old;
  }
  d.SchoolGrid = f.Week;
  if (!f.SchoolName.empty()) SaveSetting(kAppName, "USER", "CNAME", f.SchoolName);
  d.SchoolName = f.SchoolName;
  if (!f.JikanName.empty()) SaveSetting(kAppName, "USER", "JNAME", f.JikanName);
  d.JikanwariName = f.JikanName;

  d.SchoolGakuMark = "　　　　　　";
  for (int k = 0; k < 5; ++k) {
    const int16_t v = f.Kind[k] == 1 ? 1 : 0;
    SaveSetting(kAppName, "USER", kKindKeys[k], std::to_string(v));
    d.GakuLevel[k + 1] = v;
    if (v == 1) d.SchoolGakuMark.setChar(k + 1, kKindMarks[k]);
  }

  d.Nissuu = countOrDefault(f.Count[0], kMaxDays, 5);
  d.Jigensuu = countOrDefault(f.Count[1], kMaxPeriods, 6);
  for (int k = 0; k <= kMaxDays; ++k) d.YoubiLabel[k] = f.Youbi[k];
  for (int k = 0; k <= kMaxPeriods; ++k) d.JigenLabel[k] = f.Jigen[k];
  if (d.HiruYasumi >= d.Jigensuu) d.HiruYasumi = 0;
  const int16_t lunch = lunchOf(f, d.Jigensuu);
  if (lunch > 0) d.HiruYasumi = lunch;
  if (mode != kSinkiExam) {
    // The stored counts are whole numbers, whatever fraction was typed.
    SaveSetting(kAppName, "USER", "NISSUU", std::to_string(d.Nissuu));
    for (int k = 1; k <= kMaxDays; ++k) SaveSetting(kAppName, "USER", "YOUBI" + twoDigits(k), f.Youbi[k]);
    SaveSetting(kAppName, "USER", "JIGENSUU", std::to_string(d.Jigensuu));
    for (int k = 1; k <= kMaxPeriods; ++k) SaveSetting(kAppName, "USER", "JIGEN" + twoDigits(k), f.Jigen[k]);
    if (lunch > 0) SaveSetting(kAppName, "USER", "HIRUYASUMI", std::to_string(lunch));
  } else {
    sShikenGakunenSET();
  }

  adaptMasters(d.ClassTbl, d.ClassCnt, mode);
  adaptMasters(d.RoomTbl, d.RoomCnt, mode);
  adaptMasters(d.LessonTbl, d.LessonCnt, mode);
  adaptMasters(d.TeachTbl, d.TeachCnt, mode);
  const int nj = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int i = 0; i <= nj; ++i) adaptPieces(d.JyugyoTbl[i], kStatLesson, kept);
  const int ns = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int i = 0; i <= ns; ++i) adaptPieces(d.SJyugyoTbl[i], kStatGroup, kept);

  sKomaGridSET();
  if (mode == kSinkiExam) sMotoJyugyoSET();
}

void sShikenGakunenSET() {
  TimetableData& d = gData;
  auto& g = gShiken.ShikenGakunen;
  for (int i = 0; i <= 19; ++i) {
    ShikenRec& r = g[i];
    r.ShikenCls = 0;
    r.Used = 0;
    r.Gakunen = Trim(gNames.GakunenName[i]);
    r.Cls.Cnt = r.KTea.Cnt = 0;
  }
  for (int j = 1; j <= d.ClassCnt && j < static_cast<int>(d.ClassTbl.size()); ++j) {
    const std::string grade = Trim(d.ClassTbl[j].Gakunen);
    for (int i = 1; i <= 19; ++i) {
      ShikenRec& r = g[i];
      if (grade != r.Gakunen) continue;
      if (r.Cls.Cnt >= kShikenClassMax) {
        MsgBox("登録されているクラス数が多すぎて対応できません", MsgButtons::OK, MsgIcon::Critical, "処理能力を超えています");
        continue;
      }
      r.Cls.Idx[++r.Cls.Cnt] = static_cast<int16_t>(j);
      r.Used = 1;
    }
  }
  for (int i = 1; i <= 19; ++i) {
    ShikenRec& r = g[i];
    const std::string name = r.Gakunen + "試験時間割";
    bool exists = false;
    for (int j = 1; j <= d.ClassCnt && j < static_cast<int>(d.ClassTbl.size()) && !exists; ++j) {
      ClassRec& c = d.ClassTbl[j];
      c.Name = Trim(c.Name.view());
      exists = Trim(c.Name.view()) == name;
    }
    if (exists) {
      r.Used = 0;
      continue;
    }
    if (r.Used != 1) continue;
    r.ShikenCls = appendMaster(d.ClassTbl, d.ClassCnt, name, r.Gakunen);
    r.ShikenRoom = appendMaster(d.RoomTbl, d.RoomCnt, name, r.Gakunen);
  }
}

void sMotoJyugyoSET() {
  TimetableData& d = gData;
  const int n = std::clamp<int>(d.JyugyoCnt, 0, static_cast<int>(d.JyugyoTbl.size()) - 1);
  gShiken.MotoJyugyo.assign(n + 2, JyugyoRec{});
  for (int k = 1; k <= n; ++k) gShiken.MotoJyugyo[k] = d.JyugyoTbl[k];
  gShiken.MotoJyugyo[0].No = static_cast<int16_t>(n);
  const int m = std::clamp<int>(d.SJyugyoCnt, 0, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  gShiken.MotoSJyugyo.assign(m + 2, SJyugyoRec{});
  for (int k = 1; k <= m; ++k) gShiken.MotoSJyugyo[k] = d.SJyugyoTbl[k];
  gShiken.MotoSJyugyo[0].No = static_cast<int16_t>(m);
  d.JyugyoCnt = 0;
  d.SJyugyoCnt = 0;
}

}  // namespace hm
