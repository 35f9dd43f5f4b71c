/*
 * Ties class names to functions that create the windows, so that other code can open a window by
 * its name without including its header. Registering creates no window; each factory makes a new
 * one when it is called. The names must match those used for opening, such as fmdcPrnSettei in the
 * closing of the preview.
 */
#include "print/prnwininit.h"

#include <string>

#include "mainwin/formopen.h"
#include "print/fmdcnokoriprn.h"
#include "print/fmdcprnfrm.h"
#include "print/fmdcprnfrm3.h"
#include "print/fmdcprnfrm6.h"
#include "print/fmdcprnsettei.h"
#include "print/fmdcprnsettei1.h"
#include "print/fmdcprnsettei2.h"
#include "print/fmdcprnsettei3.h"
#include "print/fmdcprnsetteit.h"
#include "print/frmdateset.h"
#include "print/frmpreview.h"

namespace hm {

void sPrnTargetInit() {
  setFormFactory("fmdcPrnSettei", [] { return static_cast<Form*>(new fmdcPrnSettei); });
  setFormFactory("frmPreView", [] { return static_cast<Form*>(new frmPreView); });
  setFormFactory("frmDateSet", [] { return static_cast<Form*>(new frmDateSet); });
  setFormFactory("fmdcPrnFrm12", [] { return static_cast<Form*>(new fmdcPrnFrm12); });
  setFormFactory("fmdcPrnFrm3", [] { return static_cast<Form*>(new fmdcPrnFrm3); });
  setFormFactory("fmdcPrnFrm6", [] { return static_cast<Form*>(new fmdcPrnFrm6); });
  // One class serves three names. The number is captured by value because the factory runs after
  // the loop has ended: 5 registers fmdcPrnFrm5 and later creates fmdcPrnFrm(5).
  for (int which : {1, 2, 5})
    setFormFactory("fmdcPrnFrm" + std::to_string(which), [which] { return static_cast<Form*>(new fmdcPrnFrm(which)); });
}

void sPrnWinInit() {
  sPrnTargetInit();
  setFormFactory("fmdcPrnSetteiT", [] { return static_cast<Form*>(new fmdcPrnSetteiT); });
  setFormFactory("fmdcNokoriPrn", [] { return static_cast<Form*>(new fmdcNokoriPrn); });
  setFormFactory("fmdcPrnSettei1", [] { return static_cast<Form*>(new fmdcPrnSettei1); });
  setFormFactory("fmdcPrnSettei2", [] { return static_cast<Form*>(new fmdcPrnSettei2); });
  setFormFactory("fmdcPrnSettei3", [] { return static_cast<Form*>(new fmdcPrnSettei3); });
}

}  // namespace hm
