/*
 * Gives the opener one factory per editor window name, each call of which creates a new window.
 * Some names share a class and differ only in the constructor argument, a step number or a bool.
 */
#include "editors/editorsinit.h"

#include "editors/frmjdh.h"
#include "editors/frmjsel.h"
#include "editors/frmjsnend.h"
#include "editors/frmjyugyo.h"
#include "editors/frmosel.h"
#include "editors/frmschoice.h"
#include "editors/frmsjyugyo.h"
#include "editors/frmssel.h"
#include "engine/edits/lessons/gyo_edit.h"
#include "mainwin/formopen.h"

namespace hm {

void sEditorsInit() {
  setFormFactory("frmJyugyo", [] { return static_cast<Form*>(new frmJyugyo); });
  setFormFactory("frmSJyugyo", [] { return static_cast<Form*>(new frmSJyugyo); });
  // step is captured by value because the factory runs after the loop has ended. The names come
  // from the table, so its rows and the step numbers must stay matched.
  for (int step = 0; step < kGyoEditSteps; ++step)
    setFormFactory(kGyoEditStep[step].form, [step] { return static_cast<Form*>(new frmOSel(step)); });
  for (int step = 0; step < kJSelSteps; ++step)
    setFormFactory(kJSelStep[step].form, [step] { return static_cast<Form*>(new frmJSel(step)); });
  setFormFactory("frmSChoicee", [] { return static_cast<Form*>(new frmSChoice(false)); });
  setFormFactory("frmSTChoice", [] { return static_cast<Form*>(new frmSChoice(true)); });
  setFormFactory("frmJSNenDSEL", [] { return static_cast<Form*>(new frmJSNenDSEL); });
  // The bool must fit the name: frmJDH derives its own form name from it.
  setFormFactory("frmJDHDel", [] { return static_cast<Form*>(new frmJDH(false)); });
  setFormFactory("frmJDHHaz", [] { return static_cast<Form*>(new frmJDH(true)); });
  sSNameWindowsInit();
}

}  // namespace hm
