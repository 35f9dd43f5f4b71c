#include "setup/setupinit.h"

#include "mainwin/formopen.h"
#include "setup/frmsetteiwzs.h"
#include "setup/frmsinki.h"

namespace hm {

void sSetupInit() {
  setFormFactory("frmsinki", [] { return static_cast<Form*>(new frmsinki); });
  setFormFactory("frmSetteiWZS", [] { return static_cast<Form*>(new frmSetteiWZS); });
}

}  // namespace hm
