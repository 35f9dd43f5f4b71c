#pragma once
// Every window the builder registers, as its start registers them.
#include "editors/editorsinit.h"
#include "mainwin/qtrunui.h"
#include "master/frmmastera.h"
#include "options/optionsinit.h"
#include "print/prnwininit.h"
#include "proposals/proposalsinit.h"
#include "setup/setupinit.h"
#include "views/viewsinit.h"

namespace hm::test {

inline void sBuilderWinInit() {
  sMainwinInit();
  sViewsInit();
  sSetupInit();
  sEditorsInit();
  sOptionsInit();
  sProposalsInit();
  sMasterInit();
  sPrnWinInit();
}

}  // namespace hm::test
