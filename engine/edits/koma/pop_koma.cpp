/*
 * Carries out the pop-up menu commands for a piece in the grid views. The piece comes from the
 * shared ClickInfo, or from GrabInfo for rewriting and the related-items entries. Commands that
 * edit or propose first refuse while a run is active and check the references; many then go
 * through the masks and the completeness test before they act and redraw the views. Where a
 * command changes records itself, it opens an undo step and pushes the record first.
 */
#include "engine/edits/koma/pop_koma.h"

#include <string>

#include "common/globals.h"
#include "common/itte.h"
#include "common/occupancy.h"
#include "common/refresh.h"
#include "common/runui.h"
#include "engine/checks/slot/masks.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/edits/koma/jisyu_kantoku.h"
#include "engine/edits/koma/koma_del.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/slot_hazusi.h"
#include "engine/base/kanren.h"
#include "engine/base/search_nodes.h"
#include "platform/dialogs.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kMaskTitle = "マスクされています";

bool running() { return gData.BusyState != kBusyIdle || fRunActive(); }

// 0 passes as "none", so a caller that needs a real entry must still test for 1 or more.
bool inRange(int32_t v, int count) { return v >= 0 && v <= count; }

// Every reference of the pop-up piece lies inside its list (0 = none).
bool fClickUsable() {
  const TimetableData& d = gData;
  const KomaInfo& k = ClickInfo;
  if (!inRange(k.Teach, d.TeachCnt) || !inRange(k.Class, d.ClassCnt) || !inRange(k.Lesson, d.LessonCnt) ||
      !inRange(k.Room, d.RoomCnt))
    return false;
  // Index is checked for kinds 1 and 2 only. Any other kind passes, so code that uses Index must
  // look at Kind first.
  if (k.Kind == 1) return k.Index >= 1 && k.Index <= d.JyugyoCnt;
  if (k.Kind == 2) return k.Index >= 1 && k.Index <= d.SJyugyoCnt;
  return true;
}

bool fComplete() {
  const KomaInfo& k = ClickInfo;
  // Class and subject are required in any case; a missing teacher or room is accepted only when
  // its own option is 5 or more.
  return k.Class >= 1 && k.Lesson >= 1 && (k.Teach >= 1 || gOpt.GCSFLG >= 5) && (k.Room >= 1 || gOpt.GCSFLG2 >= 5);
}

bool inWeek(int day, int period) { return day >= 1 && day <= kMaxDays && period >= 1 && period <= kMaxPeriods; }

// The masked verdict of one entity's slot at the piece's day and period: its
// mask flag under the option, or the first entry listed at its slot.
template <class Tbl, class Chk>
bool entityMasked(int16_t option, const Tbl& tbl, int e, int kind, Chk chk) {
  const KomaInfo& k = ClickInfo;
  // The flag counts only with its option on, while the slot test below runs whatever the option
  // says. Slot lists start at entry 1.
  if (option >= 1 && e >= 1 && e < static_cast<int>(tbl.size()) && tbl[e].Mask >= 1) return true;
  if (!inWeek(k.Day, k.Period)) return false;
  const SlotRef ref = fSlotRef(kind, e, slotIndex(k.Day, k.Period));
  return ref && chk(ref.slot->SlotIdx[1], ref.no->SlotStat[1], 0) != 0;
}

// The mask checks 1..upTo; true (after its message) at the first hit.
bool fMasked(int upTo, const char* verb) {
  const TimetableData& d = gData;
  const OptionData& o = gOpt;
  const KomaInfo& k = ClickInfo;
  const std::string tail = std::string("が有効なため、") + verb;
  auto hit = [&](const char* what) {
    MsgBox(std::string(what) + tail, MsgButtons::OK, MsgIcon::None, kMaskTitle);
    return true;
  };
  // Cell (0, 0) is the switch for the whole proposal mask; the slot's own cell counts only while
  // that is 1.
  if (o.OptMaskGrid.at(0, 0) == 1 && inWeek(k.Day, k.Period) && o.OptMaskGrid.at(k.Day, k.Period) == 1)
    return hit("提案マスク");
  if (entityMasked(o.OPTMASKT, d.TeachTbl, k.Teach, 4, chkTeaMASK)) return hit("先生マスク");
  // Level 2 stops after the proposal and teacher masks; 3 and above add class and subject.
  if (upTo < 3) return false;
  if (entityMasked(o.OPTMASKC, d.ClassTbl, k.Class, 1, chkClsMASK)) return hit("クラスマスク");
  if (entityMasked(o.OPTMASKL, d.LessonTbl, k.Lesson, 3, chkLsnMASK)) return hit("科目マスク");
  return false;
}

// Lessons use 10..13 and groups 30..33, with the fixed states 10 higher. State 0 is neither normal
// nor fixed.
bool normalStat(int s) { return (s >= 10 && s <= 13) || (s >= 30 && s <= 33); }
bool fixedStat(int s) { return (s >= 20 && s <= 23) || (s >= 40 && s <= 43); }

void fixedRefusal(const char* text) { MsgBox(text, MsgButtons::OKCancel, MsgIcon::None, "確定授業です"); }

// Fills only part of the shared node: Kind, BlockLen, Day and Period keep their former values
// until sPopTeian sets them.
void teianKomaSet(int16_t mode) {
  KomaNode& t = gSearch.TeianKoma;
  t.Idx = static_cast<int16_t>(ClickInfo.Index);
  t.BlockHead = ClickInfo.FirstKoma;
  t.KomaNo = ClickInfo.KomaHead;
  TeianMode = mode;
}

int formOf(const char* name) {
  for (const FormInfo& f : loadedForms())
    if (f.className == name) return f.id;
  return 0;
}

}  // namespace

int fTenallViewKind() {
  const int id = formOf("frmTenall2");
  std::string v;
  // -1 stands for a form that is not loaded or does not give the property, so it cannot be
  // mistaken for view kind 0.
  if (id == 0 || !formProperty(id, "Option1", v)) return -1;
  return static_cast<int>(Val(v));
}

bool fPopKinseiEnabled() { return fTenallViewKind() == 0; }
bool fPopKanrenItemsEnabled() { return GrabInfo.KanrenKind != 3; }
bool fPopKanrenKinseiEnabled() { return GrabInfo.KanrenKind == 4; }
bool fPopNokoriEnabled() {
  const KomaInfo& k = ClickInfo;
  return k.Class != 0 || k.Lesson != 0 || k.Room != 0 || k.Teach != 0;
}

// Hands the clicked piece to the proposal form through gSearch.TeianKoma and TeianMode. Both are
// written before the state is looked at, so they change even when a fixed piece is then refused.
void sPopTeian(int16_t mode) {
  if (running() || !fClickUsable()) return;
  KomaInfo& k = ClickInfo;
  if (mode == 5) {
    // Mode 5 also takes pieces without a slot. Day and Period 0 lie outside the week, so the mask
    // tests tied to a slot are skipped for them.
    if (k.Day < 0) k.Day = 0;
    if (k.Period < 0) k.Period = 0;
  }
  if (fMasked(2, "提案できません") || !fComplete()) return;
  teianKomaSet(mode);
  const int s = k.KomaStat;
  if (normalStat(s) || (mode == 5 && s == 0)) {
    KomaNode& t = gSearch.TeianKoma;
    t.Kind = k.Kind;
    t.BlockLen = k.BlockLen;
    t.Day = k.Day;
    t.Period = k.Period;
    fFormShow("frmTEIAN", false);
  } else if (fixedStat(s)) {
    fixedRefusal("確定授業は提案できません。通常授業に変えてから作業して下さい");
  }
  if (mode == 2) sAllFormReDisp();
}

void sPopHazusi() {
  if (running() || !fClickUsable()) return;
  if (fMasked(4, "提案できません") || !fComplete()) return;
  const KomaInfo& k = ClickInfo;
  teianKomaSet(1);
  const int s = k.KomaStat;
  if (normalStat(s)) {
    // The block is found through the teacher's slot; without a teacher, which fComplete lets
    // through only under the option, the class's slot is used.
    if (k.Teach >= 1) subKomaHazusiTea(static_cast<int16_t>(k.Teach), k.Day, k.Period, 1);
    else subKomaHazusiCls(static_cast<int16_t>(k.Class), k.Day, k.Period, 1);
  } else if (fixedStat(s)) {
    fixedRefusal("確定授業は駒はずしできません。通常授業に変えてから作業して下さい");
  }
  sAllFormReDisp();
}

// Has no test for normal or fixed, since it switches between the two.
void sPopKakutei() {
  if (running() || !fClickUsable()) return;
  if (fMasked(2, "提案できません") || !fComplete()) return;
  const KomaInfo& k = ClickInfo;
  // Without a teacher the teacher slots would name some other teacher-less
  // block at that time: the clicked block itself is toggled.
  if (k.Teach >= 1) subKakuteiCHGTea(static_cast<int16_t>(k.Teach), k.Day, k.Period, 1);
  else subKakuteiCHGKoma(k.Kind, static_cast<int16_t>(k.Index), k.FirstKoma, 1);
  sAllFormReDisp();
}

// Switches a teacher's slot between forbidden and open. fComplete is not asked, because an empty
// slot is the usual target.
void sPopKinsei() {
  if (running() || !fClickUsable()) return;
  if (fMasked(2, "変更できません")) return;
  TimetableData& d = gData;
  const KomaInfo& k = ClickInfo;
  if (k.Teach < 1 || k.Teach > d.TeachCnt || !inWeek(k.Day, k.Period)) return;
  int16_t& cell = d.TeachTbl[k.Teach].Grid.at(k.Day, k.Period);
  const bool forbidden = cell == kSlotForbidden || cell == kSlotForbidden2;
  const bool noPiece = k.Class < 1 || k.Teach < 1 || k.Lesson < 1 || (k.Room < 1 && gOpt.GCSFLG2 < 5);
  // Only forbidding is refused over a piece; a slot already forbidden can be opened whatever lies
  // there.
  if (!forbidden && !noPiece) {
    MsgBox("この時限には授業があります", MsgButtons::OK, MsgIcon::None, "禁制の変更ができません");
    return;
  }
  // The step and the teacher are pushed before the cell is written, so undo holds the old value.
  sItteStepOpen();
  sItteKiokuTea(k.Teach);
  // Opening takes the school grid's value, not the one the cell had before it was forbidden;
  // switching twice may therefore not restore it.
  cell = forbidden ? d.SchoolGrid.at(k.Day, k.Period) : static_cast<int16_t>(kSlotForbidden);
  sAllFormReDisp();
}

// Only shows the record in its editor, so it is allowed during a run.
void sPopJyugyo() {
  if (!fClickUsable()) return;
  const KomaInfo& k = ClickInfo;
  if (k.Kind == 1) {
    if (!fFormShow("frmJyugyo", false)) return;
    const int id = fFormLoadedId("frmJyugyo");
    const auto row = static_cast<int32_t>(k.Index);
    callForm(id, "grdJyu.Row", {row});
    // Piece columns start after the leading ones: piece 1 is in column 7, piece 3 in column 9.
    callForm(id, "grdJyu.Col", {static_cast<int32_t>(k.KomaHead + 6)});
    callForm(id, "grdJyu.TopRow", {row});
    DoEvents();
    callForm(id, "grdJyu.SetFocus");
  } else if (k.Kind == 2) {
    if (fFormShow("frmSJyugyo", false))
      callForm(fFormLoadedId("frmSJyugyo"), "ComboS.ListIndex", {static_cast<int32_t>(k.Index)});
  }
}

void sPopJisyu() {
  if (running() || !fClickUsable()) return;
  const KomaInfo& k = ClickInfo;
  // Emptied first, so that nothing of an earlier request stays in a field not set below.
  JisyuReq = JisyuReqRec{};
  JisyuReq.Teach = static_cast<int16_t>(k.Teach);
  JisyuReq.Class = static_cast<int16_t>(k.Class);
  JisyuReq.Lesson = static_cast<int16_t>(k.Lesson);
  JisyuReq.Room = static_cast<int16_t>(k.Room);
  JisyuReq.Kind = k.Kind;
  JisyuReq.SRow = k.SRow;
  JisyuReq.Index = static_cast<int16_t>(k.Index);
  JisyuReq.FirstKoma = k.FirstKoma;
  JisyuReq.KomaHead = k.KomaHead;
  JisyuReq.KomaStat = k.KomaStat;
  JisyuReq.Period = k.Period;
  JisyuReq.Day = k.Day;
  fFormShow("frmJiTeachSEL", false);
}

void sPopKakikae() {
  if (running()) return;
  const TimetableData& d = gData;
  const KomaInfo& g = GrabInfo;
  // Stricter than fComplete: all four items must be present, whatever the options allow.
  if (g.Teach == 0 || g.Lesson == 0 || g.Class == 0 || g.Room == 0) return;
  if (!inRange(g.Teach, d.TeachCnt) || !inRange(g.Class, d.ClassCnt) || !inRange(g.Lesson, d.LessonCnt) ||
      !inRange(g.Room, d.RoomCnt))
    return;
  fFormShow("frmKMKakikae", true);
  sAllFormReDisp();
}

void sPopKomaDel() {
  if (running() || !fClickUsable() || !fComplete()) return;
  const KomaInfo& k = ClickInfo;
  // fClickUsable lets other kinds through, and the else branch below would push them as a group.
  if (k.Kind != 1 && k.Kind != 2) return;
  sItteStepOpen();
  gData.DataChanged = 1;
  if (k.Kind == 1) sItteKiokuJyu(k.Index);
  else sItteKiokuSJyu(k.Index);
  subNokoriKomaDel(k.Kind, static_cast<int16_t>(k.Index), k.FirstKoma, k.KomaHead, k.BlockLen);
  sAllFormReDisp();
}

void sPopKanren() {
  if (!fClickUsable()) return;
  // The view kind may be -1 here when the overview form is not loaded.
  sKanrenSET(ClickInfo, fTenallViewKind());
  sKanrenShow();
  DoEvents();
}

}  // namespace hm
