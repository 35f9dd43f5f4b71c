/*
 * Runs one action over the loaded child windows, with each public walker supplying only its own
 * filter and action to walk(). Closing is a request that a window can refuse, so callers judge the
 * outcome by the returned count or by what is still loaded. The entry-window close loops by itself
 * because it has to stop at the first refusal.
 */
#include "common/childwin.h"

#include <functional>

#include "common/globals.h"
#include "platform/forms.h"
#include "platform/runtime.h"

namespace hm {

namespace {

constexpr const char* kStatusForm = "frmAutoReport";

int walk(const std::function<void(const FormInfo&)>& act) {
  DoEvents();
  for (const FormInfo& f : loadedForms()) {
    // An earlier action or the events run by DoEvents may already have closed a listed window, so
    // its id is tested again just before use.
    if (f.className == kMainFormName || f.className == kToolMainFormName || !isFormLoaded(f.id)) continue;
    act(f);
    DoEvents();
  }
  DoEvents();
  return loadedFormCount() - 1;
}

void unloadClass(const char* name) {
  for (const FormInfo& f : loadedForms())
    if (f.className == name) unloadForm(f.id);
}

}  // namespace

int subFormsEnabled(bool enabled) {
  return walk([enabled](const FormInfo& f) { setFormEnabled(f.id, enabled); });
}

int subFormsUnload() {
  // The status window goes last: a window that keeps itself open (its own
  // question answered キャンセル) stops the command, and the status window
  // shown beside it stays shown.
  walk([](const FormInfo& f) {
    if (f.className != kStatusForm) unloadForm(f.id);
  });
  if (fChildWindowsStay()) return loadedFormCount() - 1;
  return walk([](const FormInfo& f) { unloadForm(f.id); });
}

int subFormsUnloadSakusei() {
  return walk([](const FormInfo& f) {
    // Only SINTYOK 1 spares the grid; with other values it is unloaded like the rest, and the
    // status window is not held back here.
    if (f.className == "frmTenall2" && gOpt.SINTYOK == 1) setFormWindowState(f.id, WindowStateNormal);
    else unloadForm(f.id);
  });
}

int subFormsUnloadExcept(const std::string& keep) {
  return walk([&keep](const FormInfo& f) {
    if (f.className != kStatusForm && f.className != keep) unloadForm(f.id);
  });
}

bool fChildWindowsStay() {
  for (const FormInfo& f : loadedForms())
    if (f.className != kMainFormName && f.className != kToolMainFormName && f.className != kStatusForm &&
        isFormLoaded(f.id))
      return true;
  return false;
}

bool fEntryFormsUnload() {
  for (const FormInfo& f : loadedForms()) {
    std::string held;
    if (!formProperty(f.id, kEntriesAtCloseValue, held) || held != "1") continue;
    // A failed unload stops the loop only if the window is still there; one that has gone
    // meanwhile counts as closed.
    if (!unloadForm(f.id) && isFormLoaded(f.id)) return false;
    DoEvents();
  }
  return true;
}

int subFormsUnloadHidden(const std::string& keep) {
  return walk([&keep](const FormInfo& f) {
    if (f.className != kStatusForm && f.className != keep && !f.visible) unloadForm(f.id);
  });
}

void subNokoriPrnUnload() { unloadClass("fmdcNokoriPrn"); }
void subPrnSetteiTUnload() { unloadClass("fmdcPrnSetteiT"); }

}  // namespace hm
