#include "editors/editorsinit.h"

#include "editors/frmjyugyo.h"
#include "editors/frmsjyugyo.h"
#include "mainwin/formopen.h"

namespace hm {

void sEditorsInit() {
  setFormFactory("frmJyugyo", [] { return static_cast<Form*>(new frmJyugyo); });
  setFormFactory("frmSJyugyo", [] { return static_cast<Form*>(new frmSJyugyo); });
}

}  // namespace hm
