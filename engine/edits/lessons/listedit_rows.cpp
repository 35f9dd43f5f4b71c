// Row editing in the lesson table, in the member grid of the lesson-group
// editor and in the easy-setting grid.
#include <string>

#include "common/dlgreq.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/popitems.h"
#include "common/refresh.h"
#include "common/renumber.h"
#include "common/tileclip.h"
#include "engine/edits/koma/komaope.h"
#include "engine/edits/lessons/listedit_cmds.h"
#include "engine/edits/lessons/sjyugyo_edit.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm::listedit {

namespace {

constexpr const char* kJyugyo = "frmJyugyo";
constexpr const char* kSJyugyo = "frmSJyugyo";
// The 50 is written out in the text while fRowsFull tests kMaxSRows, so a change of that limit has
// to be carried into this message by hand.
constexpr const char* kRowsFull = "一つの選択合同展開ＴＴ授業に登録できるのは、50明細以下です";

// A clipped row names masters by index; those beyond today's counts read none.
template <class Rec>
void sRefsFit(Rec& r) {
  const TimetableData& d = gData;
  // With ClassCnt 10, class 12 becomes 0 and class 10 stays. The record is changed in place;
  // callers pass the clip itself, so a dropped reference stays dropped for later pastes of the
  // same clip.
  if (r.Class < 0 || r.Class > d.ClassCnt) r.Class = 0;
  if (r.Room < 0 || r.Room > d.RoomCnt) r.Room = 0;
  if (r.Lesson < 0 || r.Lesson > d.LessonCnt) r.Lesson = 0;
  if (r.Teach < 0 || r.Teach > d.TeachCnt) r.Teach = 0;
}

// A piece counts as placed only when both its day and its period are above 0.
template <class Rec>
bool fHasPlaced(const Rec& r) {
  for (int j = 1; j <= std::min<int>(r.KomaCnt, kMaxKoma); ++j)
    if (r.Day[j] > 0 && r.Period[j] > 0) return true;
  return false;
}

// ----- lesson table

bool fLessonRowOk(bool existing) {
  // With 10 lessons an existing row is 1 to 10; inserts and pastes also accept 11, the empty row
  // after the last lesson.
  const int r = gUi.PopLessonRow;
  return r >= 1 && r <= gData.JyugyoCnt + (existing ? 0 : 1);
}

// A new lesson starts with piece 1 as a block of its own, so BlockId and BlockHead both name piece
// 1. The caller runs subJyuNoSet once the record is in the table.
JyugyoRec fNewLesson() {
  JyugyoRec j{};
  j.Grid = gData.SchoolGrid;
  j.KomaMark.setChar(1, "○");
  j.BlockId[1] = 1;
  j.BlockHead[1] = 1;
  j.Stat[1] = kStatLesson;
  return j;
}

// Steps shared by both inserts: a new last lesson, lessons r.. move down.
void sLessonGap(int r) {
  TimetableData& d = gData;
  sItteStepOpen();
  // The row after the last is remembered before the count rises, so undo can tell that it did not
  // exist.
  sItteKiokuJyu(d.JyugyoCnt + 1);
  ++d.JyugyoCnt;
  if (static_cast<int>(d.JyugyoTbl.size()) < d.JyugyoCnt + 2) d.JyugyoTbl.resize(d.JyugyoCnt + 2);
  DoEvents();
  d.JyugyoTbl[0].Jid.clear();
  d.JyugyoTbl[0].Jid2.clear();
  d.JyugyoTbl[0].JidRyaku.clear();
  callForms(kJyugyo, "grdjyu_INS");
  // Runs from the end so that no lesson is overwritten before it has moved: with r = 3 and a new
  // count of 6 it copies 5 to 6, 4 to 5, 3 to 4. Each source is remembered before the next round
  // writes over it. Row r still holds its old lesson afterwards, and the caller must fill it. For
  // an insert after the last lesson the loop does nothing.
  for (int i = d.JyugyoCnt; i >= r + 1; --i) {
    sItteKiokuJyu(i - 1);
    d.JyugyoTbl[i] = d.JyugyoTbl[i - 1];
  }
}

// Lessons after r move up, count - 1.
void sLessonClose(int r) {
  TimetableData& d = gData;
  for (int i = r + 1; i <= d.JyugyoCnt; ++i) {
    sItteKiokuJyu(i - 1);
    d.JyugyoTbl[i - 1] = d.JyugyoTbl[i];
  }
  // The last row is remembered while it still counts as a lesson; its record stays in the table
  // beyond the new count.
  sItteKiokuJyu(d.JyugyoCnt);
  --d.JyugyoCnt;
}

// The clip goes in whole, without the copy mark that popJPASTE adds when it overwrites a lesson.
// It stays in gClip.J, so it can be inserted again; only the cut flag is cleared.
void sLessonCopyInsert() {
  const int r = gUi.PopLessonRow;
  sLessonGap(r);
  sRefsFit(gClip.J);
  gData.JyugyoTbl[r] = gClip.J;
  gClip.CutJ = 0;
  sPopItemEnable("popJCUT", true);
  subJyuNoSet();
  callForms(kJyugyo, "Form_DblClick");
  callForms(kJyugyo, "Form_Paint");
}

// Hands the row to the selection dialog through gRowEdit, which must be filled before the form is
// shown. Kind is 0 for a lesson, with group 0, and 1 for a member row. Callers open the undo step
// first.
void sRowEditShow(const SRow& rec, int16_t kind, int16_t group, int16_t row) {
  gRowEdit.Rec = rec;
  gRowEdit.Kind = kind;
  gRowEdit.Group = group;
  gRowEdit.Row = row;
  fFormShow("frmOTeachSEL", true);
  sAllFormReDisp();
  DoEvents();
}

// ----- member grid

bool fMemberOk(bool existing) {
  const TimetableData& d = gData;
  const int g = gUi.PopMemberGroup, m = gUi.PopMemberRow;
  // The group number is checked before RowCnt is read through it.
  if (g < 1 || g > d.SJyugyoCnt) return false;
  const int c = d.SJyugyoTbl[g].RowCnt;
  return m >= 1 && m <= c + (existing ? 0 : 1);
}

// Does no check of its own, so fMemberOk must have passed first. The reference points into
// SJyugyoTbl and does not survive a resize of that table.
SJyugyoRec& group() { return gData.SJyugyoTbl[gUi.PopMemberGroup]; }

// Asked before the undo step opens, so a refused insert leaves the data and the undo history as
// they were.
bool fRowsFull() {
  if (group().RowCnt < kMaxSRows) return false;
  MsgBox(kRowsFull, MsgButtons::OK, MsgIcon::Information, "これ以上挿入できません");
  return true;
}

// A member-row change leaves the group's pieces off: the group is placed anew.
void sGroupPiecesOff() { sSJyuPiecesOff(gUi.PopMemberGroup); }

// The three ID texts lie in arrays beside the rows and have to move with their row.
void sRowCopy(SJyugyoRec& s, int from, int to) {
  s.Rows[to] = s.Rows[from];
  s.TextA[to] = s.TextA[from];
  s.TextB[to] = s.TextB[from];
  s.TextC[to] = s.TextC[from];
}

// With marks set, the row takes part in each of the group's current pieces, as a newly inserted
// row does; without it the slot is simply emptied.
void sRowBlank(SJyugyoRec& s, int m, bool marks) {
  s.Rows[m] = SRow{};
  if (marks)
    for (int j = 1; j <= std::min<int>(s.KomaCnt, kMaxKoma); ++j) s.Rows[m].KomaMark.setChar(j, "○");
  s.TextA[m].clear();
  s.TextB[m].clear();
  s.TextC[m].clear();
}

// Opens the step, takes the pieces off and makes row m free (rows m.. move down).
void sMemberGap() {
  SJyugyoRec& s = group();
  const int m = gUi.PopMemberRow;
  sItteStepOpen();
  // The group is remembered before its pieces come off, so undo brings back the placement as well
  // as the rows.
  sItteKiokuSJyu(gUi.PopMemberGroup);
  sGroupPiecesOff();
  // References kept for a cut master name member rows by group and row number, and those positions
  // no longer fit once rows shift.
  sClipRefsDrop(ClipReferrer::MemberRow);
  ++s.RowCnt;
  callForms(kSJyugyo, "grdSJyu_INS");
  for (int k = s.RowCnt; k >= m + 1; --k) sRowCopy(s, k - 1, k);
}

// The clip carries a single ID text, taken from TextA, and it fills all three texts of the row.
void sClipRowPut(SJyugyoRec& s, int m) {
  sRefsFit(gClip.Row);
  s.Rows[m] = gClip.Row;
  s.TextA[m] = gClip.RowId;
  s.TextB[m] = gClip.RowId;
  s.TextC[m] = gClip.RowId;
}

void sMemberCopyInsert() {
  if (fRowsFull()) return;
  sMemberGap();
  sClipRowPut(group(), gUi.PopMemberRow);
  sPopItemEnable("popSJCUT", true);
  callForms(kSJyugyo, "Form_Paint");
}

// Steps of 切り取り and 行削除: step, pieces off, the row goes.
void sMemberRemove(bool keep) {
  SJyugyoRec& s = group();
  const int m = gUi.PopMemberRow;
  sItteStepOpen();
  sItteKiokuSJyu(gUi.PopMemberGroup);
  sGroupPiecesOff();
  sClipRefsDrop(ClipReferrer::MemberRow);
  if (keep) {
    sPopItemEnable("popSJPASTE", true);
    sPopItemEnable("popSJCINS", true);
    gClip.Row = s.Rows[m];
    gClip.RowId = s.TextA[m];
    gClip.CopiedRow = 1;
  }
  // Of 4 rows with row 2 removed, 3 goes to 2 and 4 to 3; slot 4 is then blanked while RowCnt
  // still names it, and the count falls to 3.
  for (int k = m + 1; k <= s.RowCnt; ++k) sRowCopy(s, k, k - 1);
  sRowBlank(s, s.RowCnt, false);
  --s.RowCnt;
  callForms(kSJyugyo, "grdSJyu_DEL");
}

// The destructor puts the pointer back on every way out, including the early returns into the copy
// inserts. Commands create it after their row check, so a refused command leaves the pointer
// alone.
struct Hourglass {
  Hourglass() { sMousePtrSET(11); }
  ~Hourglass() {
    sMousePtrSET(0);
    DoEvents();
  }
};

}  // namespace

void popJNINS() {
  if (!fLessonRowOk(false)) return;
  const Hourglass h;
  const int r = gUi.PopLessonRow;
  sLessonGap(r);
  gData.JyugyoTbl[r] = fNewLesson();
  sPopItemEnable("popJCUT", true);
  gClip.CutJ = 0;
  subJyuNoSet();
  callForms(kJyugyo, "Form_Paint");
}

void popJCINS() {
  if (!fLessonRowOk(false)) return;
  const Hourglass h;
  sLessonCopyInsert();
}

void popJCUT() {
  if (!fLessonRowOk(true)) return;
  const Hourglass h;
  TimetableData& d = gData;
  const int r = gUi.PopLessonRow;
  sItteStepOpen();
  sPopItemEnable("popJPASTE", true);
  sPopItemEnable("popJCINS", true);
  // The clip keeps the pieces where they lie, so the row can go back to them.
  const JyugyoRec before = d.JyugyoTbl[r];
  gClip.J = before;
  gClip.CutJ = 1;
  // The lesson is remembered before its pieces come off; sLessonClose then remembers the rows that
  // shift.
  sItteKiokuJyu(r);
  sJyuKomaAllHazusi(static_cast<int16_t>(r));
  callForms(kJyugyo, "grdjyu_DEL");
  sLessonClose(r);
  sPopItemEnable("popJCUT", false);
  if (fHasPlaced(before)) sJyugyoViewRePaint(before);
  // The derived records name lessons by position: rebuilt as after a delete.
  subJyuNoSet();
  callForms(kJyugyo, "Form_Paint");
}

void popJCOPY() {
  const TimetableData& d = gData;
  const int r = gUi.PopLessonRow;
  // The empty row after the last lesson gets a message instead of a copy. Copying changes no
  // lesson, so no undo step is opened.
  if (r > d.JyugyoCnt) {
    MsgBox("空白の授業はコピーできません", MsgButtons::OK, MsgIcon::None, "授業のコピー");
  } else if (r >= 1) {
    sPopItemEnable("popJPASTE", true);
    sPopItemEnable("popJCINS", true);
    gClip.J = d.JyugyoTbl[r];
    sPopItemEnable("popJCUT", true);
    gClip.CutJ = 0;
  }
  DoEvents();
}

void popJPASTE() {
  if (!fLessonRowOk(false)) return;
  const Hourglass h;
  TimetableData& d = gData;
  const int r = gUi.PopLessonRow;
  // On the empty row after the last lesson there is nothing to overwrite, and the paste becomes an
  // insert.
  if (r > d.JyugyoCnt) return sLessonCopyInsert();
  sItteStepOpen();
  sItteKiokuJyu(r);
  sJyuKomaAllHazusi(static_cast<int16_t>(r));
  sRefsFit(gClip.J);
  // The overwritten lesson keeps its own number; everything else comes from the clip, with the
  // copy mark added to Jid.
  const int16_t own = d.JyugyoTbl[r].No;
  d.JyugyoTbl[r] = gClip.J;
  d.JyugyoTbl[r].No = own;
  d.JyugyoTbl[r].Jid = Trim(d.JyugyoTbl[r].Jid) + "(複写)";
  sPopItemEnable("popJCUT", true);
  gClip.CutJ = 0;
  callForms(kJyugyo, "grdjyu_PASTE");
  // The pasted pieces enter the derived records now, as an insert's would.
  subJyuNoSet();
  callForms(kJyugyo, "Form_Paint");
}

void popJDEL() {
  if (!fLessonRowOk(true)) return;
  const Hourglass h;
  TimetableData& d = gData;
  const int r = gUi.PopLessonRow;
  sItteStepOpen();
  sItteKiokuJyu(r);
  const JyugyoRec before = d.JyugyoTbl[r];
  sJyuKomaAllHazusi(static_cast<int16_t>(r));
  callForms(kJyugyo, "grdjyu_DEL");
  sLessonClose(r);
  sPopItemEnable("popJCUT", true);
  gClip.CutJ = 0;
  subJyuNoSet();
  if (fHasPlaced(before)) sJyugyoViewRePaint(before);
  callForms(kJyugyo, "Form_Paint");
}

void popJEDIT() {
  const TimetableData& d = gData;
  const int r = gUi.PopLessonRow;
  if (r < 1) return;
  sItteStepOpen();
  sItteKiokuJyu(r);
  // Past the last lesson the dialog gets a blank row. The undo step is already open at this point,
  // before the dialog appears.
  SRow rec{};
  if (r <= d.JyugyoCnt) {
    const JyugyoRec& j = d.JyugyoTbl[r];
    rec.Class = j.Class;
    rec.Room = j.Room;
    rec.Lesson = j.Lesson;
    rec.Teach = j.Teach;
    rec.KomaMark = j.KomaMark;
    rec.RowNo = j.KamokuJun;
  }
  sRowEditShow(rec, 0, 0, static_cast<int16_t>(r));
}

void popSJNINS() {
  // The position check comes first because fRowsFull reads the group through it.
  if (!fMemberOk(false) || fRowsFull()) return;
  const Hourglass h;
  sMemberGap();
  sRowBlank(group(), gUi.PopMemberRow, true);
  sPopItemEnable("popSJCUT", true);
  callForms(kSJyugyo, "Form_Paint");
}

void popSJCINS() {
  if (!fMemberOk(false)) return;
  const Hourglass h;
  sMemberCopyInsert();
}

void popSJCUT() {
  if (!fMemberOk(true)) return;
  const Hourglass h;
  sMemberRemove(true);
  callForms(kSJyugyo, "Form_Paint");
}

void popSJCOPY() {
  if (!fMemberOk(true)) return;
  const SJyugyoRec& s = group();
  const int m = gUi.PopMemberRow;
  sPopItemEnable("popSJPASTE", true);
  sPopItemEnable("popSJCINS", true);
  gClip.Row = s.Rows[m];
  gClip.RowId = s.TextA[m];
  sPopItemEnable("popSJCUT", true);
  gClip.CopiedRow = 1;
  DoEvents();
}

void popSJPASTE() {
  if (!fMemberOk(false)) return;
  const Hourglass h;
  SJyugyoRec& s = group();
  const int m = gUi.PopMemberRow;
  if (m > s.RowCnt) return sMemberCopyInsert();
  sItteStepOpen();
  sItteKiokuSJyu(gUi.PopMemberGroup);
  sGroupPiecesOff();
  sClipRefsDrop(ClipReferrer::MemberRow);
  callForms(kSJyugyo, "grdSJyu_PASTE");
  sClipRowPut(s, m);
  sPopItemEnable("popSJCUT", true);
  callForms(kSJyugyo, "Form_Paint");
}

void popSJDEL() {
  if (!fMemberOk(true)) return;
  const Hourglass h;
  sMemberRemove(false);
  sPopItemEnable("popSJCUT", true);
  callForms(kSJyugyo, "Form_Paint");
}

void popSJEDIT() {
  const TimetableData& d = gData;
  const int g = gUi.PopMemberGroup, m = gUi.PopMemberRow;
  if (g < 1 || g > d.SJyugyoCnt || m < 1) return;
  sItteStepOpen();
  sItteKiokuSJyu(g);
  const SJyugyoRec& s = d.SJyugyoTbl[g];
  sRowEditShow(m <= std::min<int>(s.RowCnt, kMaxSRows) ? s.Rows[m] : SRow{}, 1, static_cast<int16_t>(g),
               static_cast<int16_t>(m));
}

void popKmenu(const char* first, const char* second, bool enableCut) {
  sMousePtrSET(11);
  callForms("frmSetteiWZ2", first);
  // A null second means that the item needs one grid procedure only.
  if (second) callForms("frmSetteiWZ2", second);
  if (enableCut) sPopItemEnable("popKCUT", true);
  sMousePtrSET(0);
  DoEvents();
}

void popkbun() {
  const std::string answer = InputBox("何クラス毎に分割しますか？", "行の分割", "");
  int16_t n = 0;
  // A count the grid can hold: numeric, within 16 bits and above 0. Commas
  // read as digit-group separators, so a list of counts such as 3,3,4 passes.
  const std::string digits = Replace(answer, ",", "");
  // The commas are dropped for this check alone: 3,3,4 is tested as 334, while the grid procedure
  // receives the answer as typed. An empty answer ends the command without a change.
  if (Trim(answer).empty() || !IsNumeric(digits) || !CInt(Val(digits), n) || n <= 0) return;
  sMousePtrSET(11);
  callForms("frmSetteiWZ2", "grdjyu_BUN", {answer});
  sMousePtrSET(0);
}

}  // namespace hm::listedit
