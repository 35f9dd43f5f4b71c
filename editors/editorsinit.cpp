#include "editors/editorsinit.h"

#include "editors/frmjyugyo.h"
#include "mainwin/formopen.h"

namespace hm {

void sEditorsInit() {
  setFormFactory("frmJyugyo", [] { return static_cast<Form*>(new frmJyugyo); });
}

}  // namespace hm
