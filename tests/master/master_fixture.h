#pragma once
// Fixture of the tile-list tests: the offscreen application and global data
// of the view tests, the lists registered with the opener, and a small school
// (tests/engine/school_builder.h) of 5 days and 6 periods.
#include <gtest/gtest.h>

#include <QPointer>

#include "common/datainit.h"
#include "common/itte.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "master/frmmastera.h"
#include "tests/engine/school_builder.h"
#include "tests/master/tile_pages.h"
#include "tests/views/main_views_fixture.h"

namespace hm::test {

class MasterTest : public MainViewsTest {
protected:
  void SetUp() override {
    MainViewsTest::SetUp();
    sMainwinInit();
    sMasterInit();
    sItteInit();
    // The guides are shown once; these tests open the lists many times.
    for (int f : {11, 12, 13, 14, 50}) gUi.GuideFlg[f] = 1;
    sDataInit();
    school::week(5, 6);
  }
  frmMasterA* list(const char* name) { return static_cast<frmMasterA*>(sFormOpen(name)); }
};

}  // namespace hm::test
