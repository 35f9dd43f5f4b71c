#include "options/optionsinit.h"

#include "mainwin/formopen.h"
#include "options/frmoption.h"

namespace hm {

void sOptionsInit() {
  setFormFactory("frmOption", [] { return static_cast<Form*>(new frmOption); });
}

}  // namespace hm
