#include "common/refresh.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "common/helpers.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

struct ViewActions {
  std::string_view name;
  std::array<const char*, 3> procs;  // run in order; null ends the list
};

// What a refresh runs on each kind of view. Windows not listed (the main
// window, dialogs, print and output windows, the proposal graphic view) are
// left alone; the option window is handled apart.
constexpr ViewActions kViews[] = {
    {"frmJyugyo", {"grdJyu_ALL", "Form_DblClick", nullptr}},
    {"frmSJyugyo", {"SentakuCHG2", "grdSJyu_ALL", "Form_DblClick"}},
    {"frmClassJSA", {"Form_Paint", nullptr, nullptr}},
    {"frmClassS", {"Form_Paint", nullptr, nullptr}},
    {"frmClassT", {"Form_Paint", nullptr, nullptr}},
    {"frmClassJS", {"Form_Paint", nullptr, nullptr}},
    {"frmRoomS", {"Form_Paint", nullptr, nullptr}},
    {"frmRoomJS", {"Form_Paint", nullptr, nullptr}},
    {"frmLessonS", {"Form_Paint", nullptr, nullptr}},
    {"frmLessonJS", {"Form_Paint", nullptr, nullptr}},
    {"frmTeachS", {"Form_Paint", nullptr, nullptr}},
    {"frmTeachJS", {"Form_Paint", nullptr, nullptr}},
    {"frmClassA", {"Form_Paint", nullptr, nullptr}},
    {"frmClassJA", {"Form_Paint", nullptr, nullptr}},
    {"frmRoomA", {"Form_Paint", nullptr, nullptr}},
    {"frmRoomJA", {"Form_Paint", nullptr, nullptr}},
    {"frmLessonA", {"Form_Paint", nullptr, nullptr}},
    {"frmLessonJA", {"Form_Paint", nullptr, nullptr}},
    {"frmTeachA", {"Form_Paint", nullptr, nullptr}},
    {"frmTeachKA", {"Form_Paint", nullptr, nullptr}},
    {"frmTeachJA", {"Form_Paint", nullptr, nullptr}},
    {"frmNOKORI", {"Form_DblClick", nullptr, nullptr}},
    {"frmTenall2", {"Form_Paint", nullptr, nullptr}},
    {"frmTenav2", {"Form_Paint", nullptr, nullptr}},
    {"frmTenav3", {"Form_Paint", nullptr, nullptr}},
    {"frmTestV", {"Form_Paint", nullptr, nullptr}},
    {"frmSentakuA", {"Form_Paint", nullptr, nullptr}},
};

// The lesson views per room and per subject are repainted by the full
// refresh only; an edit that refreshes the other views leaves them as they are.
bool isRoomOrSubjectLessonView(std::string_view name) {
  return name == "frmRoomJS" || name == "frmLessonJS" || name == "frmRoomJA" || name == "frmLessonJA";
}

bool formShown(int id, const std::string& control) {
  std::string v;
  return formProperty(id, control + ".Visible", v) && (v == "True" || v == "-1" || v == "1" || v == "true");
}

void refreshOne(const FormInfo& f) {
  if (f.className == "frmOption") {
    // Only its same-day subject table follows the data.
    if (formShown(f.id, "Picture2")) {
      callForm(f.id, "LessonCHG");
      callForm(f.id, "Picture2_Paint");
    }
    return;
  }
  for (const ViewActions& v : kViews) {
    if (v.name != f.className) continue;
    for (const char* proc : v.procs) {
      if (!proc) break;
      // The window may have closed itself in the previous procedure.
      if (!callForm(f.id, proc) && !isFormLoaded(f.id)) break;
    }
    return;
  }
}

ReentryFlag& otherFlag() {
  static ReentryFlag f;
  return f;
}

ReentryFlag& enableFlag() {
  static ReentryFlag f;
  return f;
}

// The record index a detail or lesson view shows, kept as a label caption.
bool viewShows(int id, const char* label, int index) {
  std::string v;
  return formProperty(id, std::string(label) + ".Caption", v) && static_cast<int>(Val(v)) == index;
}

}  // namespace

void sAllFormReDisp() {
  sMousePtrSET(11);
  for (const FormInfo& f : loadedForms()) refreshOne(f);
  sMousePtrSET(0);
}

void sOtherFormReDisp(const std::string& callerClass) {
  ReentryGuard guard(otherFlag());
  if (!guard) return;
  for (const FormInfo& f : loadedForms()) {
    if (f.className == callerClass || isRoomOrSubjectLessonView(f.className)) continue;
    refreshOne(f);
  }
  DoEvents();
}

void sFormEnable(const std::string& windowClass, bool enabled) {
  ReentryGuard guard(enableFlag());
  if (!guard) return;
  for (const FormInfo& f : loadedForms())
    if (f.className != windowClass) setFormEnabled(f.id, enabled);
  DoEvents();
}

void sOptionCSv3Call() { callForms("frmOptionCS", "CSv3set"); }

void sJyugyoViewRePaint(const JyugyoRec& lesson) {
  if (lesson.KomaCnt <= 0) return;
  bool placed = false;
  for (int k = 1; k <= lesson.KomaCnt && k <= kMaxKoma; ++k)
    if (lesson.Day[k] >= 1 && lesson.Period[k] >= 1) placed = true;
  if (!placed) return;
  for (const FormInfo& f : loadedForms()) {
    const std::string& n = f.className;
    bool paint = false;
    if (n == "frmClassS" || n == "frmClassJS") paint = viewShows(f.id, "lblClass", lesson.Class);
    else if (n == "frmRoomS") paint = viewShows(f.id, "lblRoom", lesson.Room);
    else if (n == "frmLessonS") paint = viewShows(f.id, "lblLesson", lesson.Lesson);
    else if (n == "frmTeachS" || n == "frmTeachJS") paint = viewShows(f.id, "LblTeach", lesson.Teach);
    else if (n == "frmClassJA" || n == "frmTeachJA") paint = true;
    if (paint) callForm(f.id, "Form_Paint");
  }
}

void sTeachJRePaint() {
  for (const FormInfo& f : loadedForms())
    if (f.className == "frmTeachJA" || f.className == "frmTeachJS") callForm(f.id, "Form_Paint");
}

void sClassJRePaint() {
  for (const FormInfo& f : loadedForms())
    if (f.className == "frmClassJA" || f.className == "frmClassJS") callForm(f.id, "Form_Paint");
}

}  // namespace hm
