/*
 * Ties five window names to functions that build the windows, so that each one is created only
 * when the factory calls its function.
 */
#include "proposals/proposalsinit.h"

#include "mainwin/formopen.h"
#include "proposals/frmjiteachsel.h"
#include "proposals/frmkmkakikae.h"
#include "proposals/frmrsel.h"
#include "proposals/frmteian.h"
#include "proposals/frmteianv.h"

namespace hm {

void sProposalsInit() {
  setFormFactory("frmTEIAN", [] { return static_cast<Form*>(new frmTEIAN); });
  setFormFactory("frmJiTeachSEL", [] { return static_cast<Form*>(new frmJiTeachSEL); });
  setFormFactory("frmKMKakikae", [] { return static_cast<Form*>(new frmKMKakikae); });
  setFormFactory("frmTeianV", [] { return static_cast<Form*>(new frmTeianV); });
  setFormFactory("frmRSel", [] { return static_cast<Form*>(new frmRSel); });
  // Static because its address is handed on and must stay valid after this function returns.
  static RSelChooser chooser;
  setRoomPushChooser(&chooser);
}

}  // namespace hm
