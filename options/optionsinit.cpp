/*
 * Ties the name of each option window to a function that creates it, so that code can open a
 * window by its name without including its header. Nothing is created here: a window is built when
 * its factory is called, and the caller receives it as a plain Form pointer.
 */
#include "options/optionsinit.h"

#include "mainwin/formopen.h"
#include "options/frmaichoice.h"
#include "options/frmbulkopt.h"
#include "options/frmmasksel.h"
#include "options/frmmlessonsel.h"
#include "options/frmoption.h"
#include "options/frmoptioncs.h"
#include "options/frmoptionv.h"
#include "options/frmteachka.h"

namespace hm {

void sOptionsInit() {
  setFormFactory("frmOption", [] { return static_cast<Form*>(new frmOption); });
  setFormFactory("frmOptionV", [] { return static_cast<Form*>(new frmOptionV); });
  setFormFactory("frmOptionCS", [] { return static_cast<Form*>(new frmOptionCS); });
  setFormFactory("frmMClassSEL", [] { return static_cast<Form*>(new frmMClassSEL); });
  setFormFactory("frmMASKLessonSEL", [] { return static_cast<Form*>(new frmMASKLessonSEL); });
  setFormFactory("frmTeachOPTSel", [] { return static_cast<Form*>(new frmTeachOPTSel); });
  setFormFactory("frmLessonOPTSel", [] { return static_cast<Form*>(new frmLessonOPTSel); });
  setFormFactory("frmTeachOPTSet", [] { return static_cast<Form*>(new frmTeachOPTSet); });
  setFormFactory("frmLessonOPTSet", [] { return static_cast<Form*>(new frmLessonOPTSet); });
  // The key matches the name that the frmTeachKA constructor hands to its Form base.
  setFormFactory("frmTeachKA", [] { return static_cast<Form*>(new frmTeachKA); });
  setFormFactory("frmMTeachSEL", [] { return static_cast<Form*>(new frmMTeachSEL); });
  setFormFactory("frmMLessonSEL", [] { return static_cast<Form*>(new frmMLessonSEL); });
  sChoiceChainInit();
}

}  // namespace hm
