// Insert, cut, copy, paste, delete and open on the tile lists of classes,
// rooms, subjects and teachers and on the tile list of lesson groups.
#include <string>
#include <type_traits>
#include <vector>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/popitems.h"
#include "common/refresh.h"
#include "common/renumber.h"
#include "common/tileclip.h"
#include "engine/edits/lessons/listedit_cmds.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm::listedit {

namespace {

constexpr const char* kCopyMark = "(複写)";

// What differs between the four master kinds.
template <class R>
struct Kind {
  std::vector<R>& tbl;
  int16_t& cnt;
  KomaSlotRows& slot;
  KomaSlotNoRows& slotNo;
  MasterClip<R>& clip;
  void (*push)(int32_t);
  void (*renumber)();
  const char* list;    // the tile list
  const char* prefix;  // of the pop-up items
  int16_t sel;
};

Kind<ClassRec> classKind() {
  TimetableData& d = gData;
  return {d.ClassTbl, d.ClassCnt, d.KomaSlotC, d.KomaSlotNoC, gClip.C, sItteKiokuCls, subClsNoSet, "frmClassA", "popC",
          gUi.PopClassNo};
}
Kind<RoomRec> roomKind() {
  TimetableData& d = gData;
  return {d.RoomTbl, d.RoomCnt, d.KomaSlotR, d.KomaSlotNoR, gClip.R, sItteKiokuRoom, subRomNoSet, "frmRoomA", "popR",
          gUi.PopRoomNo};
}
Kind<LessonRec> subjectKind() {
  TimetableData& d = gData;
  return {d.LessonTbl, d.LessonCnt, d.KomaSlotL, d.KomaSlotNoL, gClip.L, sItteKiokuLes, subLsnNoSet, "frmLessonA",
          "popL", gUi.PopSubjectNo};
}
Kind<TeachRec> teacherKind() {
  TimetableData& d = gData;
  return {d.TeachTbl, d.TeachCnt, d.KomaSlotT, d.KomaSlotNoT, gClip.T, sItteKiokuTea, subTeaNoSet, "frmTeachA", "popT",
          gUi.PopTeacherNo};
}

// Refreshes after a command; the class list repaints itself after an insert.
void refresh(Master k, bool insert) {
  if (k == Master::Class && insert) callForms("frmClassA", "Form_Paint");
  else sAllFormReDisp();
  if (k == Master::Class) sClassJRePaint();
  if (k == Master::Teacher) sTeachJRePaint();
}

template <class F>
void withKind(Master k, F f) {
  switch (k) {
    case Master::Class: f(classKind()); break;
    case Master::Room: f(roomKind()); break;
    case Master::Subject: f(subjectKind()); break;
    case Master::Teacher: f(teacherKind()); break;
    case Master::Group: break;
  }
}

template <class T, class A>
void growTo(std::vector<T, A>& v, int need) {
  if (static_cast<int>(v.size()) < need) v.resize(static_cast<std::size_t>(need));
}

template <class R>
void copyAt(Kind<R>& k, int from, int to) {
  k.tbl[to] = k.tbl[from];
  k.slot[to] = k.slot[from];
  k.slotNo[to] = k.slotNo[from];
}

// Every reference to master own number o, as the renumbering rewrites them.
std::vector<ClipRef> fRefsTo(Master k, int o) {
  const TimetableData& d = gData;
  std::vector<ClipRef> out;
  auto lessonField = [k](const JyugyoRec& j) {
    return k == Master::Class ? j.Class : k == Master::Room ? j.Room : k == Master::Subject ? j.Lesson : j.Teach;
  };
  auto rowField = [k](const SRow& r) {
    return k == Master::Class ? r.Class : k == Master::Room ? r.Room : k == Master::Subject ? r.Lesson : r.Teach;
  };
  for (int j = 1; j <= d.JyugyoCnt; ++j)
    if (lessonField(d.JyugyoTbl[j]) == o) out.push_back({ClipReferrer::Lesson, static_cast<int16_t>(j), 0, 0});
  for (int g = 1; g <= d.SJyugyoCnt; ++g)
    for (int r = 1; r <= std::min<int>(d.SJyugyoTbl[g].RowCnt, kMaxSRows); ++r)
      if (rowField(d.SJyugyoTbl[g].Rows[r]) == o)
        out.push_back({ClipReferrer::MemberRow, static_cast<int16_t>(g), static_cast<int16_t>(r), 0});
  if (k == Master::Class)
    for (int t = 1; t <= d.TeachCnt; ++t)
      if (d.TeachTbl[t].HomeClass == o) out.push_back({ClipReferrer::Teacher, static_cast<int16_t>(t), 0, 0});
  if (k == Master::Room) {
    for (int c = 1; c <= d.ClassCnt; ++c)
      if (d.ClassTbl[c].HomeRoom == o) out.push_back({ClipReferrer::Class, static_cast<int16_t>(c), 0, 0});
    for (int l = 1; l <= d.LessonCnt; ++l)
      if (d.LessonTbl[l].UseRoom == o) out.push_back({ClipReferrer::Subject, static_cast<int16_t>(l), 0, 0});
  }
  if (k == Master::Subject)
    for (int i = 1; i <= std::min<int>(gOpt.AbcCnt, kAbcRows); ++i) {
      const AbcRec& a = gOpt.AbcTbl[i];
      // Row -1 remembers a switched-off row (A negated).
      if (a.A == o || a.A == -o)
        out.push_back({ClipReferrer::SameDay, static_cast<int16_t>(i), static_cast<int16_t>(a.A < 0 ? -1 : 0), 0});
      if (a.B == o) out.push_back({ClipReferrer::SameDay, static_cast<int16_t>(i), 0, 1});
      if (a.C == o) out.push_back({ClipReferrer::SameDay, static_cast<int16_t>(i), 0, 2});
    }
  return out;
}

// Points the kept references at position p where they still read none.
void sRefsGiveBack(Master k, const std::vector<ClipRef>& refs, int16_t p) {
  TimetableData& d = gData;
  auto field = [k](auto& x) -> int16_t& {
    return k == Master::Class ? x.Class : k == Master::Room ? x.Room : k == Master::Subject ? x.Lesson : x.Teach;
  };
  for (const ClipRef& r : refs) {
    int16_t* f = nullptr;
    int16_t value = p;
    switch (r.Kind) {
      case ClipReferrer::Lesson:
        if (r.Index >= 1 && r.Index <= d.JyugyoCnt) f = &field(d.JyugyoTbl[r.Index]);
        break;
      case ClipReferrer::MemberRow:
        if (r.Index >= 1 && r.Index <= d.SJyugyoCnt && r.Row >= 1 && r.Row <= d.SJyugyoTbl[r.Index].RowCnt &&
            r.Row <= kMaxSRows)
          f = &field(d.SJyugyoTbl[r.Index].Rows[r.Row]);
        break;
      case ClipReferrer::Teacher:
        if (r.Index >= 1 && r.Index <= d.TeachCnt) f = &d.TeachTbl[r.Index].HomeClass;
        break;
      case ClipReferrer::Class:
        if (r.Index >= 1 && r.Index <= d.ClassCnt) f = &d.ClassTbl[r.Index].HomeRoom;
        break;
      case ClipReferrer::Subject:
        if (r.Index >= 1 && r.Index <= d.LessonCnt) f = &d.LessonTbl[r.Index].UseRoom;
        break;
      case ClipReferrer::SameDay:
        if (r.Index >= 1 && r.Index <= std::min<int>(gOpt.AbcCnt, kAbcRows)) {
          AbcRec& a = gOpt.AbcTbl[r.Index];
          f = r.Field == 0 ? &a.A : r.Field == 1 ? &a.B : &a.C;
          if (r.Row < 0) value = static_cast<int16_t>(-p);
        }
        break;
      case ClipReferrer::Room: break;
    }
    if (f && *f == 0) *f = value;
  }
}

// References inside a placed master record to a kind that no longer has
// that many records read as none.
void sOwnRefsFit(ClassRec& r) {
  if (r.HomeRoom < 0 || r.HomeRoom > gData.RoomCnt) r.HomeRoom = 0;
}
void sOwnRefsFit(RoomRec&) {}
void sOwnRefsFit(LessonRec& r) {
  if (r.UseRoom < 0 || r.UseRoom > gData.RoomCnt) r.UseRoom = 0;
}
void sOwnRefsFit(TeachRec& r) {
  if (r.HomeClass < 0 || r.HomeClass > gData.ClassCnt) r.HomeClass = 0;
}

template <class R>
R fNewMaster(int16_t no) {
  const TimetableData& d = gData;
  R r{};
  r.No = no;
  r.Name = "新規";
  r.Ryaku1 = "新規";
  r.Ryaku2 = "新規";
  r.GakuMark = d.SchoolGakuMark;
  r.Grid = d.SchoolGrid;
  // Capacity, or for a subject the word that follows the used room.
  r.Syuyou = 1;
  return r;
}

void sMenuAfterPlace(const char* prefix) {
  const std::string p = prefix;
  sPopItemEnable(p + "CUT", true);
  sPopItemCaption(p + "INS", "新規挿入");
}

void sMenuAfterTake(const char* prefix, bool cut) {
  const std::string p = prefix;
  sPopItemEnable(p + "PASTE", true);
  sPopItemEnable(p + "CUT", !cut);
  sPopItemCaption(p + "INS", "挿入");
}

// Makes room at sel for one more record: count + 1, records sel.. move up.
// One more record at the end, remembered as not existing before, its tile loaded.
template <class R>
void sGrowOne(Kind<R>& k) {
  k.push(k.cnt + 1);
  ++k.cnt;
  growTo(k.tbl, k.cnt + 1);
  growTo(k.slot, k.cnt + 1);
  growTo(k.slotNo, k.cnt + 1);
  DoEvents();
  callForms(k.list, "Picture1_Load", {static_cast<int32_t>(k.cnt)});
}

template <class R>
void sOpenGap(Kind<R>& k, int sel) {
  sGrowOne(k);
  for (int c = k.cnt; c >= sel + 1; --c) {
    k.push(c - 1);
    copyAt(k, c - 1, c);
  }
}

// Closes the gap of sel: records after it move down, count - 1.
template <class R>
void sCloseGap(Kind<R>& k, int sel) {
  callForms(k.list, "Picture1_Unload", {static_cast<int32_t>(k.cnt)});
  for (int i = sel + 1; i <= k.cnt; ++i) {
    k.push(i - 1);
    copyAt(k, i, i - 1);
  }
  k.push(k.cnt);
  --k.cnt;
}

void sPageBackIfEmptied(const char* list, int cnt) {
  if (cnt < gUi.PopPageTop) callForms(list, "Command3_Click", {int32_t{1}});
}

// Puts the pending clip with its grids at sel. A cut record was renumbered
// away: it lands without a number of its own, and the references it had
// come back from the clip (returned, to be given back after the renumbering).
template <class R>
std::vector<ClipRef> fClipPlace(Kind<R>& k, int sel) {
  std::vector<ClipRef> giveBack;
  k.tbl[sel] = k.clip.Rec;
  k.slot[sel] = k.clip.Slot;
  k.slotNo[sel] = k.clip.SlotNo;
  if (k.clip.Cut) {
    k.tbl[sel].No = 0;
    giveBack = std::move(k.clip.Refs);
  }
  sOwnRefsFit(k.tbl[sel]);
  return giveBack;
}

// The end of an insert or paste: the clip is placed, the kind renumbered.
template <class R>
void sPlaced(Master m, Kind<R>& k, int sel, const std::vector<ClipRef>& giveBack) {
  k.clip.Pending = 0;
  k.clip.Cut = false;
  k.clip.Refs.clear();
  sMenuAfterPlace(k.prefix);
  k.renumber();
  if (!giveBack.empty()) {
    sRefsGiveBack(m, giveBack, static_cast<int16_t>(sel));
    sKomaGridSET();
  }
}

// ----- lesson groups: the record alone, renumbered and rebuilt

void sGroupIns() {
  TimetableData& d = gData;
  const int sel = gUi.PopGroupNo;
  if (sel < 1 || sel > d.SJyugyoCnt + 1) return;
  sMousePtrSET(11);
  sItteStepOpen();
  sItteKiokuSJyu(d.SJyugyoCnt + 1);
  ++d.SJyugyoCnt;
  growTo(d.SJyugyoTbl, d.SJyugyoCnt + 1);
  DoEvents();
  callForms("frmSentakuA", "Picture1_Load", {static_cast<int32_t>(d.SJyugyoCnt)});
  for (int c = d.SJyugyoCnt; c >= sel + 1; --c) {
    sItteKiokuSJyu(c - 1);
    d.SJyugyoTbl[c] = d.SJyugyoTbl[c - 1];
  }
  if (gClip.PendingSA != 0) {
    d.SJyugyoTbl[sel] = gClip.SA;
  } else {
    SJyugyoRec g{};
    g.No = d.SJyugyoCnt;
    g.Name = "新規";
    g.Ryaku1 = "新規";
    g.Ryaku2 = "新規";
    g.Grid = d.SchoolGrid;
    d.SJyugyoTbl[sel] = g;
  }
  gClip.PendingSA = 0;
  sMenuAfterPlace("popSA");
  subSJyuNoSet(d.SJyugyoCnt);
  sAllFormReDisp();
  sMousePtrSET(0);
  DoEvents();
}

void sGroupCut(bool keep) {
  TimetableData& d = gData;
  const int sel = gUi.PopGroupNo;
  if (sel < 1 || sel > d.SJyugyoCnt) return;
  sMousePtrSET(11);
  sItteStepOpen();
  if (keep) {
    gClip.SA = d.SJyugyoTbl[sel];
    gClip.PendingSA = 1;
    sMenuAfterTake("popSA", true);
  } else {
    gClip.PendingSA = 0;
    sMenuAfterPlace("popSA");
  }
  callForms("frmSentakuA", "Picture1_Unload", {static_cast<int32_t>(d.SJyugyoCnt)});
  for (int i = sel + 1; i <= d.SJyugyoCnt; ++i) {
    sItteKiokuSJyu(i - 1);
    d.SJyugyoTbl[i - 1] = d.SJyugyoTbl[i];
  }
  sItteKiokuSJyu(d.SJyugyoCnt);
  --d.SJyugyoCnt;
  sPageBackIfEmptied("frmSentakuA", d.SJyugyoCnt);
  subSJyuNoSet(d.SJyugyoCnt);
  sAllFormReDisp();
  sMousePtrSET(0);
  DoEvents();
}

void sGroupCopy() {
  const TimetableData& d = gData;
  const int sel = gUi.PopGroupNo;
  if (sel < 1 || sel > d.SJyugyoCnt) return;
  gClip.SA = d.SJyugyoTbl[sel];
  gClip.PendingSA = 1;
  sMenuAfterTake("popSA", false);
  DoEvents();
}

// Only a pending group is pasted: whole, with its own number, rows and pieces.
void sGroupPaste() {
  TimetableData& d = gData;
  const int sel = gUi.PopGroupNo;
  if (sel < 1 || sel > d.SJyugyoCnt || gClip.PendingSA == 0) return;
  sItteStepOpen();
  sItteKiokuSJyu(sel);
  d.SJyugyoTbl[sel] = gClip.SA;
  gClip.PendingSA = 0;
  sMenuAfterPlace("popSA");
  subSJyuNoSet(d.SJyugyoCnt);
  sAllFormReDisp();
  DoEvents();
}

}  // namespace

void sMasterIns(Master m) {
  if (m == Master::Group) return sGroupIns();
  withKind(m, [m](auto k) {
    using R = std::decay_t<decltype(k.tbl[0])>;
    const int sel = k.sel;
    if (sel < 1 || sel > k.cnt + 1) return;
    sMousePtrSET(11);
    sItteStepOpen();
    sOpenGap(k, sel);
    std::vector<ClipRef> giveBack;
    if (k.clip.Pending != 0) {
      giveBack = fClipPlace(k, sel);
    } else {
      k.tbl[sel] = fNewMaster<R>(k.cnt);
      k.slot[sel] = KomaSlotRow{};
      k.slotNo[sel] = KomaSlotNoRow{};
    }
    sPlaced(m, k, sel, giveBack);
    refresh(m, true);
    sMousePtrSET(0);
    DoEvents();
  });
}

void sMasterCut(Master m) {
  if (m == Master::Group) return sGroupCut(true);
  withKind(m, [m](auto k) {
    const int sel = k.sel;
    if (sel < 1 || sel > k.cnt) return;
    sMousePtrSET(11);
    sItteStepOpen();
    k.clip.Rec = k.tbl[sel];
    k.clip.Slot = k.slot[sel];
    k.clip.SlotNo = k.slotNo[sel];
    k.clip.Pending = 1;
    k.clip.Cut = true;
    k.clip.Refs = fRefsTo(m, k.tbl[sel].No);
    sCloseGap(k, sel);
    sMenuAfterTake(k.prefix, true);
    sPageBackIfEmptied(k.list, k.cnt);
    // Renumbered at once: until the clip lands, nothing names a record by a
    // number that has moved, and references to the cut record read none.
    k.renumber();
    refresh(m, false);
    sMousePtrSET(0);
    DoEvents();
  });
}

void sMasterCopy(Master m) {
  if (m == Master::Group) return sGroupCopy();
  withKind(m, [](auto k) {
    const int sel = k.sel;
    if (sel < 1 || sel > k.cnt) return;
    k.clip.Rec = k.tbl[sel];
    k.clip.Slot = k.slot[sel];
    k.clip.SlotNo = k.slotNo[sel];
    k.clip.Pending = 1;
    k.clip.Cut = false;
    k.clip.Refs.clear();
    sMenuAfterTake(k.prefix, false);
    DoEvents();
  });
}

void sMasterPaste(Master m) {
  if (m == Master::Group) return sGroupPaste();
  withKind(m, [m](auto k) {
    const int sel = k.sel;
    if (sel < 1 || sel > k.cnt) return;
    if (m == Master::Subject) sMousePtrSET(11);
    sItteStepOpen();
    k.push(sel);
    const int16_t own = k.tbl[sel].No;
    std::vector<ClipRef> giveBack;
    if (k.clip.Pending != 0) {
      giveBack = fClipPlace(k, sel);
    } else {
      // The settings go over under sel's own identity, marked as a copy.
      k.tbl[sel] = k.clip.Rec;
      sOwnRefsFit(k.tbl[sel]);
      k.tbl[sel].No = own;
      k.tbl[sel].Name = Trim(k.tbl[sel].Name) + kCopyMark;
      k.slot[sel] = KomaSlotRow{};
      k.slotNo[sel] = KomaSlotNoRow{};
    }
    sPlaced(m, k, sel, giveBack);
    refresh(m, false);
    if (m == Master::Subject) sMousePtrSET(0);
    DoEvents();
  });
}

void sMasterDel(Master m) {
  if (m == Master::Group) return sGroupCut(false);
  withKind(m, [m](auto k) {
    const int sel = k.sel;
    if (sel < 1 || sel > k.cnt) return;
    sMousePtrSET(11);
    sItteStepOpen();
    sCloseGap(k, sel);
    k.clip.Pending = 0;
    k.clip.Cut = false;
    k.clip.Refs.clear();
    sMenuAfterPlace(k.prefix);
    sPageBackIfEmptied(k.list, k.cnt);
    k.renumber();
    refresh(m, false);
    sMousePtrSET(0);
    DoEvents();
  });
}

int sMasterAppend(Master m) {
  int added = 0;
  withKind(m, [&added](auto k) {
    using R = std::decay_t<decltype(k.tbl[0])>;
    sItteStepOpen();
    sGrowOne(k);
    k.tbl[k.cnt] = fNewMaster<R>(k.cnt);
    k.slot[k.cnt] = KomaSlotRow{};
    k.slotNo[k.cnt] = KomaSlotNoRow{};
    added = k.cnt;
  });
  return added;
}

void sMasterOpen(Master m) {
  static const char* const kLists[] = {"frmClassA", "frmRoomA", "frmLessonA", "frmTeachA", "frmSentakuA"};
  const int16_t sel[] = {gUi.PopClassNo, gUi.PopRoomNo, gUi.PopSubjectNo, gUi.PopTeacherNo, gUi.PopGroupNo};
  const int i = static_cast<int>(m);
  // A list that is not open is loaded, hidden, to open the sheet.
  callFormLoading(kLists[i], "Picture1_DblClick", {static_cast<int32_t>(sel[i])});
}

}  // namespace hm::listedit
