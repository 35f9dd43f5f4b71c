/*
 * Ties window class names to functions that create the windows, and connects sViewOpen to the main
 * window's sFormOpen. Each lambda makes a new window when it is called. Windows of views/ can then
 * open others by name without including their headers, as frmNOKORI does with frmOption.
 */
#include "views/viewsinit.h"

#include "mainwin/formopen.h"
#include "views/lessons/frmclassjsa.h"
#include "views/lessons/frmjohov.h"
#include "views/grids/frmmark.h"
#include "views/nokori/frmnokori.h"
#include "views/grids/frmtenall2.h"
#include "views/grids/frmtenav2.h"
#include "views/grids/frmtenav3.h"
#include "views/lessons/jdetail.h"
#include "views/lessons/jtiles.h"
#include "views/viewsutil.h"

namespace hm {

void sViewsInit() {
  // The string is the lookup key, so it must match the name callers pass to the opener. The cast
  // gives the lambdas the common return type Form*.
  setFormFactory("frmTenall2", [] { return static_cast<Form*>(new frmTenall2); });
  setFormFactory("frmTenav2", [] { return static_cast<Form*>(new frmTenav2); });
  setFormFactory("frmTenav3", [] { return static_cast<Form*>(new frmTenav3); });
  setFormFactory("frmNOKORI", [] { return static_cast<Form*>(new frmNOKORI); });
  setFormFactory("frmMark", [] { return static_cast<Form*>(new frmMark); });
  setFormFactory("frmClassJA", [] { return static_cast<Form*>(new frmClassJA); });
  setFormFactory("frmTeachJA", [] { return static_cast<Form*>(new frmTeachJA); });
  setFormFactory("frmLessonJA", [] { return static_cast<Form*>(new frmLessonJA); });
  setFormFactory("frmRoomJA", [] { return static_cast<Form*>(new frmRoomJA); });
  // A detail window shows the entity its opening index names (gUi.OpenClassNo...).
  setFormFactory("frmClassJS", [] { return static_cast<Form*>(new frmClassJS); });
  setFormFactory("frmTeachJS", [] { return static_cast<Form*>(new frmTeachJS); });
  setFormFactory("frmLessonJS", [] { return static_cast<Form*>(new frmLessonJS); });
  setFormFactory("frmRoomJS", [] { return static_cast<Form*>(new frmRoomJS); });
  setFormFactory("frmClassJSA", [] { return static_cast<Form*>(new frmClassJSA); });
  setFormFactory("frmJohoV", [] { return static_cast<Form*>(new frmJohoV); });
  // Until this is installed, sViewOpen can only bring forward a window that is already loaded.
  setViewOpener([](const std::string& className) { sFormOpen(className); });
}

}  // namespace hm
