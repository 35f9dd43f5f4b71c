#include "proposals/proposalsinit.h"

#include "mainwin/formopen.h"
#include "proposals/frmrsel.h"
#include "proposals/frmteian.h"

namespace hm {

void sProposalsInit() {
  setFormFactory("frmTEIAN", [] { return static_cast<Form*>(new frmTEIAN); });
  setFormFactory("frmRSel", [] { return static_cast<Form*>(new frmRSel); });
  static RSelChooser chooser;
  setRoomPushChooser(&chooser);
}

}  // namespace hm
