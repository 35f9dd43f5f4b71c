/*
 * Ties window names to functions that build them, so that code such as frmTestV can open frmClassT
 * or frmTTeachSEL by name without including its header. Registering builds no window: each lambda
 * runs its constructor only when called.
 */
#include "setup/setupinit.h"

#include "mainwin/formopen.h"
#include "setup/frmclasst.h"
#include "setup/frmmeisyoadd.h"
#include "setup/frmsetteiwz.h"
#include "setup/frmsetteiwz1.h"
#include "setup/frmsetteiwz2.h"
#include "setup/frmsetteiwz3.h"
#include "setup/frmsetteiwzs.h"
#include "setup/frmshikensel.h"
#include "setup/frmsinki.h"
#include "setup/frmtestv.h"

namespace hm {

void sSetupInit() {
  // The cast gives each lambda the return type Form*, whatever class it builds.
  setFormFactory("frmsinki", [] { return static_cast<Form*>(new frmsinki); });
  setFormFactory("frmSetteiWZS", [] { return static_cast<Form*>(new frmSetteiWZS); });
  setFormFactory("frmSetteiWZ", [] { return static_cast<Form*>(new frmSetteiWZ); });
  setFormFactory("frmSetteiWZ1a", [] { return static_cast<Form*>(new frmSetteiWZ1a); });
  setFormFactory("frmSetteiWZ1b", [] { return static_cast<Form*>(new frmSetteiWZ1b); });
  setFormFactory("frmSetteiWZ2a", [] { return static_cast<Form*>(new frmSetteiWZ2a); });
  setFormFactory("frmSetteiWZ2", [] { return static_cast<Form*>(new frmSetteiWZ2); });
  setFormFactory("frmMeisyoAdd", [] { return static_cast<Form*>(new frmMeisyoAdd); });
  setFormFactory("frmTestV", [] { return static_cast<Form*>(new frmTestV); });
  setFormFactory("frmClassT", [] { return static_cast<Form*>(new frmClassT); });
  // Four names share the class frmShikenSEL; the kind passed to the constructor is what tells the
  // windows apart, so a name must keep its own kind.
  setFormFactory("frmTSLessonSEL", [] { return static_cast<Form*>(new frmShikenSEL(ShikenSelKind::Lesson)); });
  setFormFactory("frmTSTeachSEL", [] { return static_cast<Form*>(new frmShikenSEL(ShikenSelKind::STeach)); });
  setFormFactory("frmTTeachSEL", [] { return static_cast<Form*>(new frmShikenSEL(ShikenSelKind::TTeach)); });
  setFormFactory("frmTClassSEL", [] { return static_cast<Form*>(new frmShikenSEL(ShikenSelKind::Class)); });
  setFormFactory("frmSetteiWZ3", [] { return static_cast<Form*>(new frmSetteiWZ3); });
}

}  // namespace hm
