/*
 * Turns a grid of marked periods into a registered school event and clears the timetable around
 * it. The click functions only edit the marks in the form; fGyojiTouroku checks them, opens an
 * undo step, finds or appends the subject and the group, then hands control to the naming chain
 * through gSNameReq. The chain answers with a result code and with ticks in gChkList, which
 * takeOff and writeEvent read, so the lists are emptied before the chain runs and again after use.
 * On a cancel, undoRegistration restores the snapshot held in Keep.
 */
#include "engine/edits/wizards/gyoji.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/names/nameappend.h"
#include "common/refresh.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kGyoji = "行事";
constexpr const char* kWindow = "frmSetteiWZ3";
constexpr const char* kTitleNoTime = "行事時間の指定がありません";
constexpr int kFixed = kStatGroupFixed;

SNameChain* gChain = nullptr;

int days() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int periods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }
bool inFrame(int d, int p) { return d >= 1 && d <= days() && p >= 1 && p <= periods(); }

bool isEventGroup(const SJyugyoRec& g) { return Trim(g.TextA[0]) == kGyoji; }

void setType(SJyugyoRec& g, const std::string& type) {
  g.TextA[0] = type;
  g.TextB[0] = type;
  g.TextC[0] = type;
}

// Cycles a whole line: the first marked cell decides.
template <class Cell>
void toggleLine(int n, Cell cell) {
  // The scan stops at the first marked cell. A line of normal, cut, event finds cut and so becomes
  // normal throughout, while an entirely normal line becomes event throughout. The callback
  // returns a reference, which is how the second loop writes.
  int16_t first = kGyojiNormal;
  for (int i = 1; i <= n && first == kGyojiNormal; ++i) first = cell(i);
  const int16_t to = first == kGyojiNormal ? kGyojiEvent : first == kGyojiEvent ? kGyojiCut : kGyojiNormal;
  for (int i = 1; i <= n; ++i) cell(i) = to;
}

bool chosen(const std::vector<JunRec>& list, int idx) {
  return idx >= 1 && idx < static_cast<int>(list.size()) && list[idx].Chk == 1;
}

// The frame test comes first because a piece taken off the timetable has day and period 0, which
// must not reach the grid lookup.
bool marked(const GyojiForm& f, int d, int p) { return inFrame(d, p) && f.Mark.at(d, p) != kGyojiNormal; }

// Takes piece j off and, for a piece of a consecutive block, its whole block.
template <class Rec>
void pieceOff(Rec& r, int j, int blockLo, int blockHi) {
  // Each bound starts a range of three status values: with 11 and 21, status 12 or 23 clears every
  // piece sharing j's BlockId, while 10 clears j alone. Status and BlockId stay as they are, so
  // the block can still be matched after j's day and period are zeroed.
  const int st = r.Stat[j];
  r.Day[j] = 0;
  r.Period[j] = 0;
  if ((st >= blockLo && st <= blockLo + 2) || (st >= blockHi && st <= blockHi + 2)) {
    const int n = std::min<int>(r.KomaCnt, kMaxKoma);
    for (int k = 1; k <= n; ++k)
      if (r.BlockId[k] == r.BlockId[j]) r.Day[k] = r.Period[k] = 0;
  }
}

// The event subject: the first subject of that name, else a new one.
int16_t eventSubject(const std::string& name) {
  TimetableData& d = gData;
  // A subject keeps 16 characters of the name: a long name finds the subject
  // it made before.
  const std::string kept = Trim(FixStr<16>(name));
  for (int i = 1; i <= d.LessonCnt; ++i) {
    LessonRec& l = d.LessonTbl[i];
    l.Name = Trim(l.Name);
    if (Trim(l.Name) == kept) return static_cast<int16_t>(i);
  }
  // Subjects are recorded for undo only when one is about to be added, and before the append so
  // that the record holds the old table.
  sItteKiokuLes(0);
  LessonRec* l = fNameAppend(d.LessonTbl, d.LessonCnt);
  if (!l) return 0;
  const int16_t n = d.LessonCnt;
  sNameRecFrame(*l, n);
  l->Name = name;
  l->Ryaku1 = name;
  l->Ryaku2 = name;
  l->Syuyou = 1;
  sSlotRowsFit(d.KomaSlotL, d.KomaSlotNoL, n);
  d.KomaSlotL[n] = KomaSlotRow{};
  d.KomaSlotNoL[n] = KomaSlotNoRow{};
  return n;
}

// What a cancelled chain must leave as it was when the undo memory is off
// (the chain's undo then restores nothing).
struct Keep {
  // These initialisers run when a Keep is created, so it has to be created before the step opens
  // and before any count is raised.
  int16_t lessons = gData.LessonCnt;
  int16_t groups = gData.SJyugyoCnt;
  int16_t modified = gData.DataChanged;
  int32_t step = gUndo.ItteStep, depth = gUndo.ItteDepth;
  int16_t group = 0;
  SJyugyoRec rec{};
  std::string name0, ryaku10, ryaku20;
};

void takeOff(const GyojiForm& f) {
  TimetableData& d = gData;
  const std::vector<JunRec>& T = gChkList.TeachChk;
  const std::vector<JunRec>& C = gChkList.ClassChk;
  for (int i = 1; i <= d.JyugyoCnt; ++i) {
    JyugyoRec& r = d.JyugyoTbl[i];
    if (r.KomaCnt < 1 || !(chosen(C, r.Class) || chosen(T, r.Teach))) continue;
    // Clearing a block also zeroes pieces this loop has yet to reach; marked() then rejects them
    // because day 0 is outside the frame.
    for (int j = std::min<int>(r.KomaCnt, kMaxKoma); j >= 1; --j)
      if (marked(f, r.Day[j], r.Period[j])) pieceOff(r, j, 11, 21);
  }
  for (int g = 1; g <= d.SJyugyoCnt; ++g) {
    SJyugyoRec& s = d.SJyugyoTbl[g];
    if (s.KomaCnt < 1 || isEventGroup(s)) continue;
    const int rows = std::clamp<int>(s.RowCnt, 0, kMaxSRows);
    for (int j = std::min<int>(s.KomaCnt, kMaxKoma); j >= 1; --j) {
      bool part = false;
      // A group piece is affected only through a row that takes part in it: if a chosen class sits
      // in row 2 and row 2 has no ○ for piece j, that row does not take the piece off.
      for (int r = 1; r <= rows && !part; ++r)
        part = s.Rows[r].KomaMark.charAt(j) == "○" && (chosen(C, s.Rows[r].Class) || chosen(T, s.Rows[r].Teach));
      if (part && marked(f, s.Day[j], s.Period[j])) pieceOff(s, j, 31, 41);
    }
  }
}

void writeEvent(const GyojiForm& f, SJyugyoRec& g) {
  TimetableData& d = gData;
  setType(g, kGyoji);
  int k = 0;
  for (int day = 1; day <= days(); ++day)
    for (int p = 1; p <= periods(); ++p) {
      const int16_t m = f.Mark.at(day, p);
      if (m == kGyojiEvent && k < kMaxKoma) {
        ++k;
        g.Day[k] = static_cast<int16_t>(day);
        g.Period[k] = static_cast<int16_t>(p);
        g.BlockId[k] = static_cast<int16_t>(k);
        g.BlockHead[k] = static_cast<int16_t>(k);
        g.Stat[k] = kStatGroupFixed;
        // Joins a period to the one before it on the same day. Events in periods 2, 3 and 4,
        // written as pieces 1 to 3, end as first, middle and last: a predecessor that is still
        // plain fixed becomes first, otherwise middle. BlockId is copied forward, so all three
        // carry 1. The test p > 1 stops a block from running over into the next day.
        if (p > 1 && f.Mark.at(day, p - 1) == kGyojiEvent && k > 1) {
          g.Stat[k - 1] = static_cast<int16_t>(kFixed + (g.Stat[k - 1] == kFixed ? kPlaceFirst : kPlaceMiddle));
          g.Stat[k] = static_cast<int16_t>(kFixed + kPlaceLast);
          g.BlockId[k] = g.BlockId[k - 1];
        }
      }
      if (m == kGyojiNormal) continue;
      const int16_t cls = m == kGyojiEvent ? kSlotLesson : kSlotNone;
      const int16_t tea = m == kGyojiEvent ? kSlotLesson : kSlotForbidden;
      if (m == kGyojiEvent) d.SchoolGrid.at(day, p) = kSlotLesson;
      for (int c = 1; c <= d.ClassCnt; ++c)
        if (chosen(gChkList.ClassChk, c)) d.ClassTbl[c].Grid.at(day, p) = cls;
      for (int t = 1; t <= d.TeachCnt; ++t)
        if (chosen(gChkList.TeachChk, t)) d.TeachTbl[t].Grid.at(day, p) = tea;
    }
}

// The chain's cancel took the step back when the memory was on; with it off,
// or without the chain, this puts back what the registration added.
void undoRegistration(const Keep& keep, bool chainUndid) {
  TimetableData& d = gData;
  // When the chain was shown, its cancel has undone the step already; undoing again here would
  // take back an earlier one.
  if (!chainUndid) sItteModosu();
  if (gUndo.ItteMode == kItteOff) {
    d.LessonCnt = keep.lessons;
    d.SJyugyoCnt = keep.groups;
    if (keep.group >= 1 && keep.group < static_cast<int>(d.SJyugyoTbl.size())) d.SJyugyoTbl[keep.group] = keep.rec;
    if (!d.SJyugyoTbl.empty()) {
      d.SJyugyoTbl[0].Name = keep.name0;
      d.SJyugyoTbl[0].Ryaku1 = keep.ryaku10;
      d.SJyugyoTbl[0].Ryaku2 = keep.ryaku20;
    }
    sKomaGridSET();
  }
  // Undone steps can no longer be redone once a step was opened: the redo
  // bound equals the step count again.
  gUndo.ItteStep = keep.step;
  gUndo.ItteDepth = keep.depth;
  gUndo.ItteRedoStep = keep.step;
  gUndo.ItteRedoDepth = keep.depth;
  d.DataChanged = keep.modified;
}

}  // namespace

void sGyojiComboSET(GyojiForm& f) {
  TimetableData& d = gData;
  f.GyojiNo = 0;
  // The entry at position 0 makes each group's list position equal its table index, which
  // fGyojiComboPick relies on.
  f.ComboList.assign(1, "参照しない");
  const int last = d.SJyugyoCnt - (gSNameReq.Mode == 0 ? 1 : 0);
  for (int i = 1; i <= last; ++i) {
    SJyugyoRec& g = d.SJyugyoTbl[i];
    g.Name = Trim(g.Name);
    f.ComboList.push_back(Trim(g.Name));
    if (isEventGroup(g)) f.GyojiNo = static_cast<int16_t>(i);
  }
  f.ComboPos = 0;
}

bool fGyojiComboPick(GyojiForm& f, int pos) {
  const TimetableData& d = gData;
  if (pos >= 1 && pos <= d.SJyugyoCnt && isEventGroup(d.SJyugyoTbl[pos])) {
    f.GyojiNo = static_cast<int16_t>(pos);
    f.ComboPos = f.GyojiNo;
    return true;
  }
  MsgBox("行事を選択してください。行事以外は指定できません。", MsgButtons::OK, MsgIcon::Critical,
         "行事以外が選択されています");
  f.ComboPos = f.GyojiNo;
  return false;
}

void sGyojiCellClick(GyojiForm& f, int day, int period) {
  if (!inFrame(day, period)) return;
  int16_t& m = f.Mark.at(day, period);
  // Relies on the mark values being 0, 1 and 2 in cycle order: a cut, 2, becomes (2 + 1) % 3 = 0,
  // normal.
  m = static_cast<int16_t>((m + 1) % 3);
}

void sGyojiDaySET(GyojiForm& f, int day) {
  if (day < 1 || day > days()) return;
  toggleLine(periods(), [&](int p) -> int16_t& { return f.Mark.at(day, p); });
}

void sGyojiJigenSET(GyojiForm& f, int period) {
  if (period < 1 || period > periods()) return;
  toggleLine(days(), [&](int d) -> int16_t& { return f.Mark.at(d, period); });
}

void sGyojiAllClear(GyojiForm& f) {
  for (int d = 1; d <= days(); ++d)
    for (int p = 1; p <= periods(); ++p) f.Mark.at(d, p) = kGyojiNormal;
}

bool fGyojiGuide() {
  const std::string cr2 = "\r\r";
  return sGuideMsgSET(
      kGuideFlgSetteiWZ3,
      {std::string("クリックして行事の時間と授業カットの時間を指定します。続けてクリックすると[行事]-[授業カット]-[通常時間割]"
                   "の順に変更できます。") +
       cr2 + "行事と授業カットの時間を指定したら「指定の行事を設定する」ボタンをクリックします。続いて対象の先生、クラスを指定します。" +
       cr2 + "指定された先生の授業カット時間には先制禁制が設定され、指定されたクラスの授業カット時間は授業なしに設定されます。" +
       cr2 + "行事は「選択合同展開ＴＴ授業」の確定授業として登録されます。" + cr2 + "「一手戻し」で元に戻せます。"});
}

// The checks that can end in Stopped come before the undo step is opened, so those exits have no
// data to restore. After that point a cancelled run has to go through undoRegistration.
GyojiResult fGyojiTouroku(GyojiForm& f) {
  TimetableData& d = gData;
  const std::string name = Trim(f.Name);
  if (name.empty()) {
    MsgBox("行事名を入力してください", MsgButtons::OK, MsgIcon::Critical, "行事の名称が必要です");
    return GyojiResult::Stopped;
  }
  int E = 0, C = 0;
  for (int day = 1; day <= days(); ++day)
    for (int p = 1; p <= periods(); ++p) {
      E += f.Mark.at(day, p) == kGyojiEvent;
      C += f.Mark.at(day, p) == kGyojiCut;
    }
  if (E == 0 && C == 0) {
    MsgBox("行事の時間をクリックして設定してください", MsgButtons::OK, MsgIcon::Critical, kTitleNoTime);
    return GyojiResult::Stopped;
  }
  if (E == 0 && MsgBox("行事時間の指定が有りません。授業カットのみ設定しますか？", MsgButtons::YesNo, MsgIcon::None,
                       kTitleNoTime) != MsgAnswer::Yes)
    return GyojiResult::Stopped;
  // A group holds 32 pieces.
  if (E > kMaxKoma) {
    MsgBox("行事の時間は３２時限以内で指定してください", MsgButtons::OK, MsgIcon::Critical, "行事時間の指定が多すぎます");
    return GyojiResult::Stopped;
  }
  // Modify without a valid group number falls through to registering a new event.
  const bool modify = f.Modify && f.GyojiNo >= 1 && f.GyojiNo <= d.SJyugyoCnt;

  Keep keep;
  if (!d.SJyugyoTbl.empty()) {
    keep.name0 = d.SJyugyoTbl[0].Name.str();
    keep.ryaku10 = d.SJyugyoTbl[0].Ryaku1.str();
    keep.ryaku20 = d.SJyugyoTbl[0].Ryaku2.str();
  }
  if (modify) {
    keep.group = f.GyojiNo;
    keep.rec = d.SJyugyoTbl[f.GyojiNo];
  }
  // The step has to be open before the tables are recorded, and they are recorded before the first
  // change, or the undo would bring back altered data.
  sItteStepOpen();
  sItteKiokuJyu(0);
  sItteKiokuSJyu(0);
  // The new availability of the chosen classes and teachers is part of the
  // step, so that 一手戻し takes the whole event back.
  sItteKiokuCls(0);
  sItteKiokuTea(0);

  const int16_t subject = eventSubject(name);
  int16_t ev = f.GyojiNo;
  if (!modify) {
    ev = ++d.SJyugyoCnt;
    // Element 0 is not a group, so group 5 needs a vector of 6.
    if (static_cast<int>(d.SJyugyoTbl.size()) < ev + 1) d.SJyugyoTbl.resize(ev + 1);
    d.SJyugyoTbl[0].Name = "";
    d.SJyugyoTbl[0].Ryaku1 = "";
    d.SJyugyoTbl[0].Ryaku2 = "";
    SJyugyoRec g = d.SJyugyoTmpl;
    g.No = ev;
    g.Grid = d.SchoolGrid;
    g.Name = name;
    g.Ryaku1 = name;
    g.Ryaku2 = name;
    setType(g, kGyoji);
    g.KomaCnt = static_cast<int16_t>(E);
    g.TextA[1] = name;
    g.TextB[1] = name;
    g.TextC[1] = name;
    g.Rows[1].Lesson = subject;
    g.Stat[1] = kStatGroupFixed;
    g.BlockId[1] = 1;
    g.BlockHead[1] = 1;
    d.SJyugyoTbl[ev] = g;
  } else {
    setType(d.SJyugyoTbl[ev], kGyoji);
  }
  const SJyugyoRec& g = d.SJyugyoTbl[ev];
  gSNameReq = {Trim(g.Name), Trim(g.Ryaku1), Trim(g.Ryaku2), static_cast<int16_t>(E), ev,
               static_cast<int16_t>(modify ? 10 : 9)};
  gSNameReq.Result = 0;
  gChkList = JunLists{};

  const bool shown = fSNameChainRun();
  if (!shown || gSNameReq.Result != 0) {
    undoRegistration(keep, shown);
    gChkList = JunLists{};
    return GyojiResult::Cancelled;
  }

  // Old lessons come off before the event is written, and both calls need the ticks the chain
  // left, so gChkList is emptied only afterwards.
  takeOff(f);
  writeEvent(f, d.SJyugyoTbl[ev]);
  gChkList = JunLists{};
  f.GyojiNo = ev;
  sKomaGridSET();
  fFormShow("frmSJyugyo", false);
  // An editor that was open already lists the groups as they were.
  callForms("frmSJyugyo", "SentakuCHG2");
  callForms("frmSJyugyo", "ComboS.ListIndex", {static_cast<int32_t>(ev)});
  sOtherFormReDisp(kWindow);
  return GyojiResult::Done;
}

void setSNameChain(SNameChain* chain) { gChain = chain; }
SNameChain* fSNameChain() { return gChain; }

bool fSNameChainRun() { return gChain ? gChain->runSNameChain() : fFormShow("frmSName", true); }

bool ScriptedSNameChain::runSNameChain() {
  seen.push_back(gSNameReq);
  if (missing) return false;
  if (cancel) {
    gSNameReq.Result = 2;
    sItteModosu();
    return true;
  }
  TimetableData& d = gData;
  gChkList.TeachChk.assign(d.TeachCnt + 1, {});
  gChkList.ClassChk.assign(d.ClassCnt + 1, {});
  for (int16_t t : teachers) gChkList.TeachChk.at(t).Chk = 1;
  for (int16_t c : classes) gChkList.ClassChk.at(c).Chk = 1;
  SJyugyoRec& g = d.SJyugyoTbl.at(gSNameReq.Group);
  // The naming step's unit count.
  g.KomaCnt = gSNameReq.Tani;
  // Blanks the pieces past the new count: with 3 pieces, 4 up to kMaxKoma are zeroed so that a
  // modified group keeps no leftovers.
  for (int j = gSNameReq.Tani + 1; j <= kMaxKoma; ++j) g.Stat[j] = g.Day[j] = g.Period[j] = g.BlockId[j] = g.BlockHead[j] = 0;
  // Teachers and classes are paired by position and the shorter list is filled with 0: two
  // teachers and three classes give three rows, the last without a teacher. Entries beyond
  // kMaxSRows get no row, though their ticks stay.
  const std::size_t rows = std::min<std::size_t>(std::max(teachers.size(), classes.size()), kMaxSRows);
  g.RowCnt = static_cast<int16_t>(rows);
  for (std::size_t r = 1; r <= rows; ++r) {
    SRow& m = g.Rows[r];
    m.Teach = r <= teachers.size() ? teachers[r - 1] : 0;
    m.Class = r <= classes.size() ? classes[r - 1] : 0;
    m.Lesson = g.Rows[1].Lesson;
    for (int j = 1; j <= kMaxKoma; ++j) m.KomaMark.setChar(j, j <= gSNameReq.Tani ? "○" : "　");
  }
  return true;
}

// prev_ takes the old pointer before the body replaces it, so nested scopes unwind properly when
// destroyed in reverse order.
ScopedSNameChain::ScopedSNameChain(SNameChain* chain) : prev_(gChain) { gChain = chain; }
ScopedSNameChain::~ScopedSNameChain() { gChain = prev_; }

}  // namespace hm
