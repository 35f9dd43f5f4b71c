#include "views/viewsutil.h"

#include <QWidget>

#include "platform/forms.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"

namespace hm {

namespace {

std::function<void(const std::string&)>& opener() {
  static std::function<void(const std::string&)> f;
  return f;
}

}  // namespace

void sMainMenuCheck(const std::string& item, bool checked) {
  if (MdiForm* main = MdiForm::instance())
    if (MenuItem* m = main->menus().item(item)) m->setChecked(checked);
}

bool fOwnEnabled(const QWidget* w) { return w && !w->testAttribute(Qt::WA_ForceDisabled); }

void sViewOpen(const std::string& className) {
  if (opener()) {
    opener()(className);
    return;
  }
  for (const FormInfo& f : loadedForms())
    if (f.className == className) {
      setFormWindowState(f.id, WindowStateNormal);
      formZOrder(f.id);
      return;
    }
}

void setViewOpener(std::function<void(const std::string&)> f) { opener() = std::move(f); }

}  // namespace hm
