#pragma once
// Fixture of the option window tests: the main window's fixture (offscreen
// Qt, reset globals, in-memory settings, scripted dialogs) with the overview
// grid and the option windows registered, and a golden timetable at hand.
#include <QTest>

#include "common/hmeread.h"
#include "mainwin/formopen.h"
#include "options/frmoption.h"
#include "options/optionsinit.h"
#include "tests/common/school_builder.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/views_state.h"
#include "views/viewsinit.h"

namespace hm::test {

class OptionsTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    resetViews();
    sViewsInit();
    sOptionsInit();
    gOpt.GUIDEMSG = 1;
    gTenall.TipShown = true;
  }
  void TearDown() override {
    WindowTest::TearDown();
    resetViews();
  }
  static void resetViews() { resetViewsState(); }
  // A week of 5 days and 6 periods with a lunch break and five subjects.
  static void smallSchool() {
    SchoolBuilder b(5, 6);
    for (const char* n : {"国語", "数学", "英語", "理科", "社会"}) gData.LessonTbl[b.addSubject()].Name = n;
    gData.HiruYasumi = 4;
    gData.AppState = kAppLoaded;
  }
  void loadGolden() { ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0); }
  frmOption* open() {
    sFormOpen("frmOption");
    return qobject_cast<frmOption*>(fFormFind("frmOption"));
  }
  // Types a text into a box and presses Enter.
  static void enter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);  // as typed: key clicks carry ASCII only
    QTest::keyClick(box, Qt::Key_Return);
  }
  std::string opt(const std::string& section, const std::string& key) {
    return GetSetting(kAppName, section, key, "<none>");
  }
};

}  // namespace hm::test
