#include "mainwin/formopen.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <map>
#include <new>

#include "platform/form_loader.h"
#include "platform/qt/form.h"
#include "platform/runtime.h"

namespace hm {

namespace {

std::map<std::string, std::function<Form*()>>& factories() {
  static std::map<std::string, std::function<Form*()>> f;
  return f;
}

}  // namespace

void setFormFactory(const std::string& className, std::function<Form*()> make) {
  factories()[className] = std::move(make);
  // Calls by class name from the logic load the window hidden when needed.
  setFormLoader(className, [className] {
    Form* f = fFormLoad(className);
    return f && f->isLoaded() ? f->formId() : 0;
  });
}

bool fFormFactoryHas(const std::string& className) { return factories().count(className) != 0; }

std::vector<std::string> fFormFactoryNames() {
  std::vector<std::string> names;
  for (const auto& [name, make] : factories()) names.push_back(name);
  return names;
}

namespace {

// The first loaded window of the class (the lowest id); with openOnly, the
// first that is not running its unload handler.
Form* firstLoaded(const std::string& className, bool openOnly) {
  Form* found = nullptr;
  for (QWidget* w : QApplication::allWidgets()) {
    auto* f = qobject_cast<Form*>(w);
    if (!f || !f->isLoaded() || f->ClassName() != className || (openOnly && f->isClosing())) continue;
    if (!found || f->formId() < found->formId()) found = f;
  }
  return found;
}

}  // namespace

Form* fFormFind(const std::string& className) { return firstLoaded(className, false); }

Form* fFormLoad(const std::string& className) {
  // A window whose unload handler opens the same window again (the order
  // window's output reopening the text window, whose refresh waits on a new
  // order) gets another open one, else a new one: the closing one is gone a
  // moment later.
  if (Form* f = firstLoaded(className, true)) return f;
  return fFormNew(className);
}

Form* fFormNew(const std::string& className) {
  auto it = factories().find(className);
  if (it == factories().end() || !it->second) return nullptr;
  auto make = it->second;
  return make();
}

namespace {

// Shows a loaded window modeless, in front and in the normal state.
Form* shownInFront(QPointer<Form> f) {
  if (!f || !f->isLoaded()) return nullptr;
  f->Show();
  if (f) f->ZOrder();
  if (f) f->setWindowState(WindowStateNormal);
  DoEvents();
  return f && f->isLoaded() ? f.data() : nullptr;
}

}  // namespace

Form* sFormOpen(const std::string& className) { return shownInFront(fFormLoad(className)); }

void sInfoShow() {
  // Shown, not activated: the activation stays with the window the user was
  // in (the sheet whose box had the keys before the save or the cancelled
  // close), as the keys do.
  sInfoVisible();
  if (fFormFind("frmAutoReport")) callForms("frmAutoReport", "Form_Paint");
}

void sInfoVisible() {
  const bool opened = fFormFind("frmAutoReport") != nullptr;
  QPointer<Form> f = fFormLoad("frmAutoReport");
  if (!f || !f->isLoaded() || f->Visible()) return;
  auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
  QMdiArea* area = frame ? frame->mdiArea() : nullptr;
  QPointer<QMdiSubWindow> work = area ? area->currentSubWindow() : nullptr;
  f->Show();
  if (!f || !frame) return;
  if (!opened) frame->lower();
  if (work && work != frame && work->isVisible() && area->currentSubWindow() != work) area->setActiveSubWindow(work);
}

void sFormShowHookSET() {
  setFormShowHook([](const std::string& className, bool modal) {
    sFormShowNoMemorySET(false);
    try {
      if (!modal) return sFormOpen(className) != nullptr;
      QPointer<Form> f = fFormLoad(className);
      if (!f || !f->isLoaded()) return false;
      f->Show(true);
      return true;
    } catch (const std::bad_alloc&) {
      sFormShowNoMemorySET(true);
      return false;
    }
  });
  setFormShowNewHook([](const std::string& className) {
    sFormShowNoMemorySET(false);
    try {
      return shownInFront(fFormNew(className)) != nullptr;
    } catch (const std::bad_alloc&) {
      sFormShowNoMemorySET(true);
      return false;
    }
  });
}

bool fModalOpen() { return QApplication::activeModalWidget() != nullptr; }

void sFormUnload(const std::string& className) {
  while (Form* f = fFormFind(className))
    if (!f->Unload()) break;
}

}  // namespace hm
