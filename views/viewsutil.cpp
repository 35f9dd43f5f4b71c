/*
 * Helpers for menu marks, stored sizes, check boxes and opening windows by name. The one state
 * kept here is the installed opener, which setViewOpener replaces and sViewOpen consults on each
 * call.
 */
#include "views/viewsutil.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/globals.h"
#include "platform/forms.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// A static inside the function is built on first use, so the opener can be set whatever the order
// of static initialisation.
std::function<void(const std::string&)>& opener() {
  static std::function<void(const std::string&)> f;
  return f;
}

}  // namespace

void sMainMenuCheck(const std::string& item, bool checked) {
  if (MdiForm* main = MdiForm::instance())
    if (MenuItem* m = main->menus().item(item)) m->setChecked(checked);
}

std::string fSingleText(double v) {
  char buf[32];
  // %g keeps six significant digits, so 1234.5678 becomes 1234.57.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(static_cast<float>(v)));
  return buf;
}

double fAbsSetting(const std::string& section, const char* key, double def) {
  const std::string s = GetSetting(kAppName, section, key, "");
  if (s.empty() || !IsNumeric(s)) return def;
  // A stored -4500 comes back as 4500; def itself is returned unchanged.
  return std::fabs(Val(s));
}

bool fOwnEnabled(const QWidget* w) { return w && !w->testAttribute(Qt::WA_ForceDisabled); }

void sCheckQuiet(QAbstractButton* b, bool on) {
  // Signals stay blocked until the function returns, so handlers connected to the button do not
  // run.
  const QSignalBlocker quiet(b);
  b->setChecked(on);
}

void sCheckSet(QAbstractButton* b, int value, const std::function<void()>& click) {
  if ((b->isChecked() ? 1 : 0) == value) return;
  sCheckQuiet(b, value != 0);
  click();
}

void sViewOpen(const std::string& className) {
  if (opener()) {
    opener()(className);
    return;
  }
  // Only the first loaded window of the class is restored and raised; with none loaded nothing
  // happens.
  for (const FormInfo& f : loadedForms())
    if (f.className == className) {
      setFormWindowState(f.id, WindowStateNormal);
      formZOrder(f.id);
      return;
    }
}

void setViewOpener(std::function<void(const std::string&)> f) { opener() = std::move(f); }

}  // namespace hm
