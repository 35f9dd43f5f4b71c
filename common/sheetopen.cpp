/*
 * Finds the detail sheets by walking the loaded forms on each call, matching the window class of
 * the kind and reading the shown record back from the sheet's caption. A record reaches an open
 * sheet through its caption procedure and a new one through the start index; in both cases the
 * sheet state is stored in the record first.
 */
#include "common/sheetopen.h"

#include <string>

#include "common/globals.h"
#include "common/runui.h"
#include "common/sheetstate.h"
#include "platform/dialogs.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/text.h"

namespace hm {

namespace {

// Tries of a sheet that could not be created before the open is given up.
constexpr int kSheetTries = 3;

struct KindInfo {
  const char* window;
  const char* caption;  // "<label>.Caption"
};

KindInfo info(SheetKind k) {
  switch (k) {
    case SheetKind::Class: return {"frmClassS", "lblClass.Caption"};
    case SheetKind::Room: return {"frmRoomS", "lblRoom.Caption"};
    case SheetKind::Lesson: return {"frmLessonS", "lblLesson.Caption"};
    default: return {"frmTeachS", "LblTeach.Caption"};
  }
}

// An x outside 1..count or past the end of the table's vector is ignored, so a count larger than
// the table cannot cause a write out of bounds.
void writeState(SheetKind k, int x, int16_t state) {
  if (state < 0) return;
  TimetableData& d = gData;
  auto put = [&](auto& tbl, int count) {
    if (x >= 1 && x <= count && x < static_cast<int>(tbl.size())) tbl[x].SheetMode = state;
  };
  switch (k) {
    case SheetKind::Class: put(d.ClassTbl, d.ClassCnt); break;
    case SheetKind::Room: put(d.RoomTbl, d.RoomCnt); break;
    case SheetKind::Teach: put(d.TeachTbl, d.TeachCnt); break;
    case SheetKind::Lesson: put(d.LessonTbl, d.LessonCnt); break;
  }
}

}  // namespace

int fSheetShown(int formId, SheetKind kind) {
  std::string shown;
  if (!formProperty(formId, info(kind).caption, shown)) return -1;
  return static_cast<int>(Val(shown));
}

bool fSheetRetarget(SheetKind kind, int x, int16_t state, bool front) {
  const KindInfo k = info(kind);
  bool reused = false;
  for (const FormInfo& f : loadedForms()) {
    if (f.className != k.window || !isFormLoaded(f.id)) continue;
    if (!reused) {
      reused = true;
      writeState(kind, x, state);
      setFormWindowState(f.id, WindowStateNormal);
      if (front) formZOrder(f.id);
      // The new index goes in before Form_Paint, so that the redraw shows record x.
      callForm(f.id, k.caption, {Str(x)});
      callForm(f.id, "Form_Paint");
      continue;
    }
    // Later sheets close only if they already show x: with sheets on 3, 5 and 7 and x = 5, the
    // first turns to 5, the second closes and the third stays on 7.
    if (fSheetShown(f.id, kind) == x) unloadForm(f.id);
  }
  return reused;
}

void sSheetStartSET(SheetKind kind, int x) {
  const auto no = static_cast<int16_t>(x);
  switch (kind) {
    case SheetKind::Class: SheetClassNo = no; break;
    case SheetKind::Room: SheetRoomNo = no; break;
    case SheetKind::Teach: SheetTeachNo = no; break;
    case SheetKind::Lesson: SheetLessonNo = no; break;
  }
}

void sSheetNew(SheetKind kind, int x, int16_t state) {
  // A sheet edits the records and takes pieces off: the edit gate decides
  // whether one opens now, whichever road asked for it.
  if (!fEditAllowed()) return;
  sSheetStartSET(kind, x);
  writeState(kind, x, state);
  for (int t = 0; t < kSheetTries; ++t) {
    // Only a failure for want of memory is tried again; the message follows each such failure, the
    // last included.
    if (fFormShowNew(info(kind).window) || !fFormShowNoMemory()) return;
    MsgBox("メモリが不足しています", MsgButtons::OK, MsgIcon::None, "システムリソース不足");
  }
}

bool fSheetBringUp(SheetKind kind, int x) {
  for (const FormInfo& f : loadedForms()) {
    if (f.className != info(kind).window || fSheetShown(f.id, kind) != x) continue;
    setFormWindowState(f.id, WindowStateNormal);
    formZOrder(f.id);
    return true;
  }
  return false;
}

void sSheetsFront(SheetKind kind, int x) {
  // Unlike fSheetBringUp, this goes on past the first match and leaves the window state alone.
  for (const FormInfo& f : loadedForms())
    if (f.className == info(kind).window && fSheetShown(f.id, kind) == x) formZOrder(f.id);
}

}  // namespace hm
