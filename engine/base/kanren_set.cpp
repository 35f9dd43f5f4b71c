// The related-information list of a pop-up piece and its showing.
#include <algorithm>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/base/kanren.h"
#include "platform/form_loader.h"
#include "platform/forms.h"

namespace hm {

namespace {

enum : int16_t { kKClass = 1, kKRoom = 2, kKSubject = 3, kKTeach = 4 };

// Appends one entry at KanrenCount + 1, leaving element 0 unused. From the one-element list that
// sKanrenSET starts with, the first call resizes to indices 0..64, so 64 entries fit before the
// next call grows it to 0..128.
void add(int16_t kind, int index) {
  // Grown in steps: every growth lets the message loop run.
  if (static_cast<int>(gData.KanrenList.size()) <= KanrenCount + 1) sKanrenReDim(static_cast<int16_t>(KanrenCount + 64));
  ++KanrenCount;
  // The reference is taken after the resize, since growing the list can move its elements.
  KanrenRec& e = gData.KanrenList[KanrenCount];
  e.Kind = kind;
  e.Index = static_cast<int16_t>(index);
}

// teacher (when set), subject, class, room (when set), as a piece lists them.
void addPiece(int teach, int subject, int cls, int room) {
  if (teach >= 1) add(kKTeach, teach);
  add(kKSubject, subject);
  add(kKClass, cls);
  if (room >= 1) add(kKRoom, room);
}

// Counts how many of pieces 1..KomaCnt carry blockId; element 0 is skipped. With block ids 1, 1,
// 3, 3, 3 and blockId 3 the result is 3.
template <class Rec>
int16_t blockLen(const Rec& r, int blockId) {
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  return static_cast<int16_t>(std::count(r.BlockId.begin() + 1, r.BlockId.begin() + n + 1, blockId));
}

// What one lesson or member row of the row's entity involves, besides it.
void addRelated(int view, int teach, int subject, int cls, int room) {
  // Each branch leaves out the kind of the row itself, because sKanrenSET has already listed that
  // entity once.
  if (view == 0) {
    add(kKSubject, subject);
    add(kKClass, cls);
    if (room >= 1) add(kKRoom, room);
  } else if (view == 1) {
    if (teach >= 1) add(kKTeach, teach);
    add(kKSubject, subject);
    if (room >= 1) add(kKRoom, room);
  } else {
    if (teach >= 1) add(kKTeach, teach);
    add(kKSubject, subject);
    add(kKClass, cls);
  }
}

// A view outside 0..2 matches nothing.
bool sameEntity(int view, int entity, int teach, int cls, int room) {
  return (view == 0 && teach == entity) || (view == 1 && cls == entity) || (view == 2 && room == entity);
}

}  // namespace

void sKanrenSET(KomaInfo& k, int view) {
  TimetableData& d = gData;
  KanrenCount = 0;
  d.KanrenList.clear();
  // Leaves just element 0, the state that add expects when KanrenCount is 0.
  sKanrenReDim(0);
  if (k.Kind == 1 && k.Index >= 1 && k.Index < static_cast<int>(d.JyugyoTbl.size())) {
    const JyugyoRec& r = d.JyugyoTbl[k.Index];
    // The counted length is stored in the caller's piece, so later users of the same piece see it
    // too.
    if (k.BlockLen == 0) k.BlockLen = blockLen(r, k.FirstKoma);
    for (int p = 0; p < k.BlockLen; ++p) addPiece(r.Teach, r.Lesson, r.Class, r.Room);
  } else if (k.Kind == 2 && k.Index >= 1 && k.Index < static_cast<int>(d.SJyugyoTbl.size())) {
    const SJyugyoRec& g = d.SJyugyoTbl[k.Index];
    if (k.BlockLen == 0) k.BlockLen = blockLen(g, k.FirstKoma);
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    // Walks the piece numbers of the block: FirstKoma 3 with BlockLen 2 tests pieces 3 and 4. A
    // member row is listed only for pieces whose bit is set in its KomaMark, so rows that sit out
    // the whole block add nothing.
    for (int p = k.FirstKoma; p < k.FirstKoma + k.BlockLen; ++p)
      for (int m = 1; m <= rows; ++m) {
        const SRow& row = g.Rows[m];
        if (fKomaMarkOn(fKomaMarkBits(row.KomaMark), p)) addPiece(row.Teach, row.Lesson, row.Class, row.Room);
      }
  } else if (k.Kind == 0 && view >= 0 && view <= 2 && (view == 0 ? k.Teach : view == 1 ? k.Class : k.Room) >= 1) {
    const int entity = view == 0 ? k.Teach : view == 1 ? k.Class : k.Room;
    add(view == 0 ? kKTeach : view == 1 ? kKClass : kKRoom, entity);
    // The smaller of the stored count and the last valid index; an empty table gives -1 and the
    // loop does not run.
    const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
    for (int i = 1; i <= lessons; ++i) {
      const JyugyoRec& r = d.JyugyoTbl[i];
      if (sameEntity(view, entity, r.Teach, r.Class, r.Room)) addRelated(view, r.Teach, r.Lesson, r.Class, r.Room);
    }
    // Collapses the repeats from the lessons before the groups are added, which keeps the list
    // short. It lowers KanrenCount, and add carries on from the new end.
    sKanrenNarabi();
    const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
    for (int s = 1; s <= groups; ++s) {
      const SJyugyoRec& g = d.SJyugyoTbl[s];
      for (int m = 1; m <= std::clamp<int>(g.RowCnt, 0, kMaxSRows); ++m) {
        const SRow& row = g.Rows[m];
        if (sameEntity(view, entity, row.Teach, row.Class, row.Room))
          addRelated(view, row.Teach, row.Lesson, row.Class, row.Room);
      }
    }
  }
  // Runs for every path, so an invalid piece ends here with an empty list.
  sKanrenNarabi();
}

void sKanrenShow() {
  const bool list = gOpt.CSv3 != 0;
  const char* window = list ? "frmTenav3" : "frmJohoV";
  // When the form cannot be shown, none of the calls below are made.
  if (!fFormShow(window, false)) return;
  const int id = fFormLoadedId(window);
  // Must come before the paint, which would otherwise draw from what the form loaded earlier.
  if (list) callForm(id, "Form_Load");
  callForm(id, "Form_Paint");
  formZOrder(id);
  setFormWindowState(id, WindowStateNormal);
}

}  // namespace hm
