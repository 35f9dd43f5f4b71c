/*
 * Changes one lesson or one group member row item by item, through a chain of dialogs described by
 * a table. gRowEdit names the row by index and carries a work record with the chosen values. The
 * row is looked up in gData afresh on each call, so one that has vanished gives nullptr or -1
 * instead of a stale pointer. Applying a step passes the row's old value and the work record's new
 * one to the change routines, then rebuilds the slot tables before the views are refreshed.
 */
#include "engine/edits/lessons/gyo_edit.h"

#include "common/dlgreq.h"
#include "common/globals.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "platform/forms.h"

namespace hm {

// The next names link the entries, and the nullptr in the last one ends the chain; moving an entry
// means relinking its neighbours.
const GyoEditStep kGyoEditStep[kGyoEditSteps] = {
    {"frmOTeachSEL", "授業の先生設定", "先生", kItemTeach, "frmOLessonSEL", "次 へ", "選択された先生に変更します",
     "先生などの設定を行わずに授業の登録を終わりますか",
     "何も選択されていません。対象の先生をクリックして選択してください。"},
    {"frmOLessonSEL", "授業の科目設定", "科目", kItemSubject, "frmOClassSEL", "次 へ", "選択された科目に変更します",
     "科目やクラスの設定を行わずに授業の登録を終わりますか",
     "何も選択されていません。対象の科目をクリックして選択してください。"},
    {"frmOClassSEL", "授業のクラス設定", "クラス", kItemClass, "frmORoomSEL", "次　へ",
     "選択されたクラスに変更します", "クラスや教室の設定を行わずに授業の登録を終わりますか",
     "何も選択されていません。対象のクラスをクリックして選択してください。"},
    {"frmORoomSEL", "授業の教室設定", "教室", kItemRoom, nullptr, "完 了", "選択された教室に変更します",
     "教室の設定を行わずに授業の登録を終わりますか",
     "何も選択されていません。対象の教室をクリックして選択してください。"},
};

namespace {

// The member row itself, or nullptr when it is gone.
SRow* memberNow() {
  TimetableData& d = gData;
  const RowEditReq& r = gRowEdit;
  if (r.Group < 1 || r.Group > d.SJyugyoCnt || r.Group >= static_cast<int>(d.SJyugyoTbl.size())) return nullptr;
  SJyugyoRec& g = d.SJyugyoTbl[r.Group];
  if (r.Row < 1 || r.Row > g.RowCnt || r.Row > kMaxSRows) return nullptr;
  return &g.Rows[r.Row];
}

int16_t* lessonField(JyugyoRec& j, int16_t item) {
  switch (item) {
    case kItemClass: return &j.Class;
    case kItemRoom: return &j.Room;
    case kItemSubject: return &j.Lesson;
    case kItemTeach: return &j.Teach;
    default: return nullptr;
  }
}

int16_t* rowField(SRow& s, int16_t item) {
  switch (item) {
    case kItemClass: return &s.Class;
    case kItemRoom: return &s.Room;
    case kItemSubject: return &s.Lesson;
    case kItemTeach: return &s.Teach;
    default: return nullptr;
  }
}

int16_t* fieldNow(int16_t item) {
  TimetableData& d = gData;
  const RowEditReq& r = gRowEdit;
  // With Kind 0, Row is a lesson index; otherwise it is the member row inside Group.
  if (r.Kind == 0) {
    if (r.Row < 1 || r.Row > d.JyugyoCnt || r.Row >= static_cast<int>(d.JyugyoTbl.size())) return nullptr;
    return lessonField(d.JyugyoTbl[r.Row], item);
  }
  SRow* s = memberNow();
  return s ? rowField(*s, item) : nullptr;
}

}  // namespace

int16_t fGyoEditCurrent(int16_t item) {
  const int16_t* f = fieldNow(item);
  return f ? *f : -1;
}

int16_t& fGyoEditItem(int16_t item) {
  // An item outside the four gets this shared dummy, so the returned reference is valid for every
  // argument.
  static int16_t none = 0;
  int16_t* f = rowField(gRowEdit.Rec, item);
  return f ? *f : none;
}

void sGyoEditTakeCurrent(int16_t item) {
  const int16_t v = fGyoEditCurrent(item);
  // Zero is taken over like any other value; only the -1 of a missing row is skipped.
  if (v >= 0) fGyoEditItem(item) = v;
}

void sGyoEditApply(int16_t item) {
  const RowEditReq& r = gRowEdit;
  const int16_t* f = fieldNow(item);
  if (f) {
    // The old value comes from the row itself, since the work record already holds the new one.
    const int16_t now = *f;
    if (r.Kind == 0) {
      sJyuKoumokuCHG(r.Row, item, now, fGyoEditItem(item));
      callForms("frmJyugyo", "grdJyu_ALL");
    } else {
      sSJyuKoumokuCHG(r.Group, item, now, fGyoEditItem(item), r.Row);
      callForms("frmSJyugyo", "grdSJyu_ALL");
    }
  }
  // Runs even when the row is gone and nothing was changed.
  sKomaGridSET();
  sAllFormReDisp();
}

}  // namespace hm
