/*
 * Registers window factories by form name, so that openers need no concrete class; sMasterInit()
 * includes sMasterViewInit(), which can also be called alone for just the tile lists and what
 * sSheetInit() sets up.
 */
#include "mainwin/formopen.h"
#include "master/frmcolor.h"
#include "master/frmjid.h"
#include "master/frmmastera.h"
#include "master/frmsentakua.h"
#include "master/frmsheet.h"
#include "master/frmsort.h"
#include "master/frmspick.h"

namespace hm {

void sMasterViewInit() {
  for (TileKind k : {TileKind::Class, TileKind::Room, TileKind::Subject, TileKind::Teacher})
    setFormFactory(fTileListName(k), [k] { return static_cast<Form*>(new frmMasterA(k)); });
  sSheetInit();
}

void sMasterInit() {
  sMasterViewInit();
  setFormFactory("frmColor", [] { return static_cast<Form*>(new frmColor); });
  sSortInit();
  sSPickInit();
  sJIDInit();
  sSentakuAInit();
}

}  // namespace hm
