/*
 * Draws up the geometry, icons and tips of the exam sheet and handles a mouse release on one of
 * its periods. A release either toggles the period as exam time for the whole grade, or opens the
 * period's lesson group, creating it if needed, and leaves its number in gShiken.TestSJyuInfo for
 * the subject dialog before placing it. Days, periods, classes and groups are 1-based, and 0
 * stands for none.
 */
#include "engine/exam/shiken_sheet.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/kantancmd.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "common/refresh.h"
#include "common/shiken.h"
#include "platform/dialogs.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

template <class Tbl>
std::string nameOf(const Tbl& tbl, int i) {
  return i >= 0 && i < static_cast<int>(tbl.size()) ? Trim(tbl[i].Name.view()) : std::string();
}

int weekDays() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int weekPeriods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }

bool classValid(int cls) {
  const TimetableData& d = gData;
  return cls >= 1 && cls <= d.ClassCnt && cls < static_cast<int>(d.ClassTbl.size());
}

bool groupValid(int g) {
  const TimetableData& d = gData;
  return g >= 1 && g <= d.SJyugyoCnt && g < static_cast<int>(d.SJyugyoTbl.size());
}

// Names and count are copied at this moment, so the group must have its final starting name before
// the call. ReopenNo is non-zero only for an existing group, and the list code uses it to decide
// whether to restore ticks.
void infoSET(int16_t g, int16_t existing) {
  const SJyugyoRec& grp = gData.SJyugyoTbl[g];
  TestSJyuInfoRec& info = gShiken.TestSJyuInfo;
  info.SJyuNo = g;
  info.Existing = existing;
  info.ReopenNo = existing ? g : 0;
  info.KomaCnt = grp.KomaCnt;
  info.Name = Trim(grp.Name.view());
  info.Ryaku1 = Trim(grp.Ryaku1.view());
  info.Ryaku2 = Trim(grp.Ryaku2.view());
}

// The new exam-period group at (day, period) of class cls; returns its index.
int16_t groupNew(int cls, int grade, int day, int period) {
  TimetableData& d = gData;
  // The undo record is taken for the coming index while the count is still the old one, before the
  // group exists.
  sItteKiokuSJyu(d.SJyugyoCnt + 1);
  ++d.SJyugyoCnt;
  const int16_t g = d.SJyugyoCnt;
  if (static_cast<int>(d.SJyugyoTbl.size()) < g + 1) d.SJyugyoTbl.resize(g + 1);
  SJyugyoRec grp = d.SJyugyoTmpl;
  grp.No = g;
  grp.Grid = d.SchoolGrid;
  grp.Name = "";
  grp.Ryaku1 = "";
  grp.Ryaku2 = "";
  grp.TextA[0] = grp.TextB[0] = grp.TextC[0] = "待機";
  grp.TextA[1] = grp.TextB[1] = grp.TextC[1] = "待機";
  grp.KomaCnt = 1;
  grp.RowCnt = 1;
  // Row 0 acts as the pattern: the subject and teacher steps copy its mark to the rows they fill,
  // so it is marked along with row 1.
  grp.Rows[0].KomaMark.setChar(1, "○");
  grp.Rows[1].KomaMark.setChar(1, "○");
  grp.BlockId[1] = 1;
  grp.BlockHead[1] = 1;
  grp.Day[1] = static_cast<int16_t>(day);
  grp.Period[1] = static_cast<int16_t>(period);
  grp.Stat[1] = kStatGroupFixed;
  grp.Rows[1].Class = static_cast<int16_t>(cls);
  if (grade > 0) {
    const ShikenRec& r = gShiken.ShikenGakunen[grade];
    grp.Rows[1].Room = r.ShikenRoom;
    grp.Name = r.Gakunen;
  }
  // The record has to be in the table before the editor is told about index g.
  d.SJyugyoTbl[g] = grp;

  // The lesson-group editor shows the new group: an open editor gets it in
  // its chooser, a closed one is loaded and fills its chooser with it.
  const std::string name = Trim(grp.Name.view());
  callForms("frmSJyugyo", "ComboS_AddItem", {name, static_cast<int32_t>(g)});
  callFormLoading("frmSJyugyo", "ComboS.ListIndex", {static_cast<int32_t>(g)});
  callForms("frmSJyugyo", "Form_Paint");
  return g;
}

}  // namespace

// A status not listed, 0 included, shows the avail value itself as its icon.
ShikenIcon fShikenIcon(int stat, int avail) {
  switch (stat) {
    case 10: return {2, 1};
    case 11: case 12: case 13: return {58, 1};
    case 20: return {6, 1};
    case 21: case 22: case 23: return {62, 1};
    case 30: return {3, 2};
    case 31: case 32: case 33: return {59, 2};
    case 40: return {4, 2};
    case 41: case 42: case 43: return {60, 2};
    case 90: case 91: return {41, 0};
    case 99: return {49, 0};
    default: return {static_cast<int16_t>(avail), 0};
  }
}

// Tiles are sized apart from the column pitch, leaving gaps. A width of 1000 over 5 days gives
// tiles of 192 and columns of 196. The minimum of 1 keeps tiny windows from producing a zero size.
ShikenGeom fShikenGeom(double w, double h, int days, int periods) {
  ShikenGeom g;
  if (days < 1 || periods < 1) return g;
  g.KomaW = std::max(1, nearest(w / days * 0.96));
  g.ColW = std::max(1, nearest((w - 20) / days));
  g.KomaH = std::max(1, nearest(h / periods * 0.92));
  g.RowH = std::max(1, nearest((h - 20) / periods));
  return g;
}

ShikenTileGeom fShikenTileGeom(double tw, double th, int days, int periods) {
  ShikenTileGeom g;
  if (days < 1 || periods < 1) return g;
  g.Scale = tw / 20 / days;
  // The tighter direction sets the scale: 2000 by 1200 with 5 days and 6 periods gives 20 across
  // and 10 down, so Scale is 10 and NameH 220. That name strip is taken off the height before the
  // rows are divided.
  if (th / 20 / periods < g.Scale) g.Scale = th / 20 / periods;
  g.NameH = (g.Scale + 1) * 20;
  g.KomaW = std::max(1, nearest(tw / days * 0.8));
  g.KomaH = std::max(1, nearest((th - g.NameH) / periods * 0.8));
  g.ColW = std::max(1, nearest((tw - 20) / days));
  g.RowH = std::max(1, nearest((th - g.NameH - 20) / periods));
  return g;
}

// With columns of 196, x = 195 is day 1 and x = 196 is day 2. Day and period are also written when
// the point lies past the week and the result is false, so they may be used only after true.
bool fShikenSlotAt(const ShikenGeom& g, double x, double y, int& day, int& period) {
  if (g.ColW <= 0 || g.RowH <= 0 || x < 0 || y < 0) return false;
  day = static_cast<int>(std::floor(x / g.ColW)) + 1;
  period = static_cast<int>(std::floor(y / g.RowH)) + 1;
  return day <= weekDays() && period <= weekPeriods();
}

int16_t fShikenGradeOf(int cls) {
  if (cls < 1) return 0;
  for (int i = 1; i <= 19; ++i)
    if (gShiken.ShikenGakunen[i].ShikenCls == cls) return static_cast<int16_t>(i);
  return 0;
}

std::string fShikenTip(int cls, int day, int period) {
  const TimetableData& d = gData;
  if (!classValid(cls) || day < 1 || period < 1 || day > weekDays() || period > weekPeriods()) return "";
  const SlotRef ref = fSlotRef(1, cls, slotIndex(day, period));
  if (!ref) return "";
  const int n = ref.slot->SlotCnt;
  // Only the first entry is described; three entries in the slot add "、ほか2".
  const std::string tail = n < 2 ? std::string() : "、ほか" + std::to_string(n - 1);
  const int stat = n >= 1 ? ref.no->SlotStat[1] : 0;
  if (stat == 0) return "";
  const int e = ref.slot->SlotIdx[1];
  // Above 28 the entry's index refers to the lesson-group table, otherwise to the single-lesson
  // table.
  if (stat > 28) {
    if (e < 0 || e >= static_cast<int>(d.SJyugyoTbl.size())) return "";
    const SJyugyoRec& g = d.SJyugyoTbl[e];
    const int pos = ref.slot->SlotHead[1];
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    int row = 1;
    for (int r = 1; r <= rows; ++r) {
      // A group can hold several rows for one class, so the first row marked at this piece's
      // position is taken. If none is, row 1 is shown.
      if (g.Rows[r].Class == cls && pos >= 1 && pos <= kMaxKoma && g.Rows[r].KomaMark.charAt(pos) == "○") {
        row = r;
        break;
      }
    }
    const SRow& m = g.Rows[row];
    return "先生:" + nameOf(d.TeachTbl, m.Teach) + "、科目:" + Trim(g.Name.view()) + "(" +
           nameOf(d.LessonTbl, m.Lesson) + ")、教室:" + nameOf(d.RoomTbl, m.Room) + tail;
  }
  if (e < 0 || e >= static_cast<int>(d.JyugyoTbl.size())) return "";
  const JyugyoRec& j = d.JyugyoTbl[e];
  return "先生:" + nameOf(d.TeachTbl, j.Teach) + "、科目:" + nameOf(d.LessonTbl, j.Lesson) + "、教室:" +
         nameOf(d.RoomTbl, j.Room) + tail;
}

// Button 2 toggles exam time and returns 0; other buttons open the period's group and return its
// number. The undo step is opened before anything is recorded or changed, and the class is
// recorded before its grid is touched.
int16_t sShikenRelease(int cls, int button, int day, int period) {
  TimetableData& d = gData;
  // Cleared before the early returns, so a group reopened by a previous release cannot be taken
  // for the current one.
  gShiken.TestSJyuInfo.ReopenNo = 0;
  // Off the class list or off the exam week nothing is read or written.
  if (!classValid(cls) || day < 1 || period < 1 || day > weekDays() || period > weekPeriods()) return 0;
  sItteStepOpen();
  d.DataChanged = 1;
  sItteKiokuCls(cls);
  const int grade = fShikenGradeOf(cls);
  if (button == 2) {
    int16_t& v = d.ClassTbl[cls].Grid.at(day, period);
    v = v != 0 ? 0 : 1;
    // The clicked class decides and the others receive its new value rather than being flipped
    // themselves. If it goes from 0 to 1, a class already at 1 stays at 1, and the grade ends up
    // uniform.
    const int16_t value = v;
    if (grade == 0) {
      MsgBox("この時間割は設定されているデータが不十分です。この時間割を元にして試験監督の時間割を作成すると、"
             "適切な試験時間割とならない可能性があります。",
             MsgButtons::OK, MsgIcon::Exclamation, "時間割のデータが試験時間割作成には不適切です");
    } else {
      const ShikenList& list = gShiken.ShikenGakunen[grade].Cls;
      for (int k = 1; k <= std::min<int>(list.Cnt, kShikenClassMax); ++k)
        if (classValid(list.Idx[k])) d.ClassTbl[list.Idx[k]].Grid.at(day, period) = value;
    }
    sAllFormReDisp();
    return 0;
  }
  if (d.ClassTbl[cls].Grid.at(day, period) == 0) {
    MsgBox("この時間は試験を行わない時間です。右クリックで試験時間に変更してから設定してください。", MsgButtons::OK,
           MsgIcon::Information, "登録できません");
    return 0;
  }
  sMousePtrSET(11);
  const SlotRef ref = fSlotRef(1, cls, slotIndex(day, period));
  const int n = ref ? ref.slot->SlotCnt : 0;
  // The first entry is the period's group; an entry that names no group (a
  // lesson put there by other means) gets a group of its own.
  const int first = n > 0 ? ref.slot->SlotIdx[1] : 0;
  // A slot whose first entry has a status below 30, such as 20, is treated as a single lesson and
  // leads to a new group.
  const bool reopen = n > 0 && ref.no->SlotStat[1] >= 30 && groupValid(first);
  int16_t g = 0;
  if (reopen) {
    g = static_cast<int16_t>(first);
    sItteKiokuSJyu(g);
    gShiken.TestSJyuInfo.ReopenNo = g;
    sMousePtrSET(0);
    if (grade > 0) {
      SJyugyoRec& grp = d.SJyugyoTbl[g];
      // Back to the bare grade name, because sTSLessonWrite appends the chosen subjects to it;
      // otherwise they would pile up with each reopening. This has to precede infoSET, which
      // copies the names.
      grp.Name = gShiken.ShikenGakunen[grade].Gakunen;
      grp.Ryaku1 = "";
      grp.Ryaku2 = "";
    }
    infoSET(g, 1);
  } else {
    g = groupNew(cls, grade, day, period);
    sMousePtrSET(0);
    infoSET(g, 0);
  }
  fFormShow("frmTSLessonSEL", true);
  DoEvents();
  // The dialog and DoEvents can let other code run, so the index is tested again before the
  // group's piece 1 is placed at the clicked day and period.
  if (groupValid(g)) {
    int16_t len = 1;
    subKakuteiGridAddS(g, 1, len, static_cast<int16_t>(day), static_cast<int16_t>(period));
  }
  callForms("frmTestV", "Picture1_Paint", {static_cast<int32_t>(cls)});
  sKomaGridSET();
  sAllFormReDisp();
  DoEvents();
  return g;
}

int16_t fShikenFirstClass() {
  const int16_t c = gKantan.TestClassTop;
  // A stored class that no longer lies within the class list gives 0 instead of a stale index.
  return classValid(c) ? c : 0;
}

}  // namespace hm
