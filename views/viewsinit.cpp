#include "views/viewsinit.h"

#include "mainwin/formopen.h"
#include "views/frmmark.h"
#include "views/frmnokori.h"
#include "views/frmtenall2.h"
#include "views/viewsutil.h"

namespace hm {

void sViewsInit() {
  setFormFactory("frmTenall2", [] { return static_cast<Form*>(new frmTenall2); });
  setFormFactory("frmNOKORI", [] { return static_cast<Form*>(new frmNOKORI); });
  setFormFactory("frmMark", [] { return static_cast<Form*>(new frmMark); });
  setViewOpener([](const std::string& className) { sFormOpen(className); });
}

}  // namespace hm
