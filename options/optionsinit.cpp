#include "options/optionsinit.h"

#include "mainwin/formopen.h"
#include "options/frmmasksel.h"
#include "options/frmoption.h"
#include "options/frmoptioncs.h"
#include "options/frmoptionv.h"

namespace hm {

void sOptionsInit() {
  setFormFactory("frmOption", [] { return static_cast<Form*>(new frmOption); });
  setFormFactory("frmOptionV", [] { return static_cast<Form*>(new frmOptionV); });
  setFormFactory("frmOptionCS", [] { return static_cast<Form*>(new frmOptionCS); });
  setFormFactory("frmMClassSEL", [] { return static_cast<Form*>(new frmMClassSEL); });
  setFormFactory("frmMASKLessonSEL", [] { return static_cast<Form*>(new frmMASKLessonSEL); });
}

}  // namespace hm
