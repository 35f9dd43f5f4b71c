#pragma once
// Fixture of the lesson-view window tests: the views and the main window's
// services registered, undo on, guide boxes off; a small school built in
// code; the detail windows of a kind that are open.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "common/itte.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "tests/engine/school_builder.h"
#include "tests/views/main_views_fixture.h"
#include "views/lessons/jdetail.h"
#include "views/viewsinit.h"

namespace hm::test {

class JViewsTest : public MainViewsTest {
protected:
  void SetUp() override {
    MainViewsTest::SetUp();
    sMainwinInit();
    sViewsInit();
    sItteInit();
    gOpt.GUIDEMSG = 1;
  }
  void smallSchool(int classes) {
    using namespace school;
    week(5, 6);
    for (int i = 1; i <= classes; ++i) gData.ClassTbl[addClass()].Name = "C" + std::to_string(i);
    gData.RoomTbl[addRoom()].Name = "R1";
    gData.LessonTbl[addSubject()].Name = "国語";
    gData.LessonTbl[addSubject()].Name = "数学";
    gData.TeachTbl[addTeacher()].Name = "山田";
    gData.TeachTbl[addTeacher()].Name = "佐藤";
  }
  // The main window shown and active, the lesson editors a line's Return
  // or double click opens registered as bare windows (the grid walks read
  // where the keys go, not what the editors do); editorsClose closes them.
  void activeMainWithBareEditors() {
    main = new mdi2018;
    main->resize(1280, 900);
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    for (const char* editor : kEditors) setFormFactory(editor, [editor] { return new Form(editor); });
  }
  static void editorsClose() {
    for (const char* editor : kEditors)
      if (Form* f = fFormFind(editor)) f->Unload();
  }
  static constexpr const char* kEditors[] = {"frmJyugyo", "frmSJyugyo"};
  static std::vector<JDetailWindow*> details(const char* name) {
    std::vector<JDetailWindow*> v;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* d = qobject_cast<JDetailWindow*>(w); d && d->isLoaded() && d->ClassName() == name) v.push_back(d);
    return v;
  }
};

}  // namespace hm::test
