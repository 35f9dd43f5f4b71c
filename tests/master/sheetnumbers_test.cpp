// The number boxes of the teacher and room sheets that check on Return and on
// their leaving: one refusal, one message, with real message boxes and keys.
#include "master/frmsheet.h"

#include <gtest/gtest.h>

#include <QTest>

#include "common/globals.h"
#include "common/sheetopen.h"
#include "tests/master/master_fixture.h"
#include "tests/platform_qt/shown_boxes.h"

namespace hm {
namespace {

using namespace school;

class SheetRefusal : public test::MasterTest {
protected:
  void SetUp() override {
    MasterTest::SetUp();
    for (int f : {16, 17, 18, 19}) gUi.GuideFlg[f] = 1;
    gData.ClassTbl[addClass()].Name = "1組";
    gData.RoomTbl[addRoom()].Name = "理科室";
    gData.LessonTbl[addSubject()].Name = "国語";
    const int16_t t = addTeacher();
    gData.TeachTbl[t].Name = "山田";
    gData.TeachTbl[t].DayMax = 4;
    gData.TeachTbl[t].MinFree = 1;
    main = new mdi2018;
    main->resize(1400, 900);
    main->show();
  }
  frmSheetS* open(SheetKind k, const char* name) {
    sSheetStartSET(k, 1);
    auto* f = static_cast<frmSheetS*>(fFormNew(name));
    if (f) f->Show();
    QCoreApplication::processEvents();
    return f;
  }
};

// A bad number refused on Return gives its message once (the box's own
// message box taking the activation is no leaving of the box), leaving the
// box with it still bad gives it once more, and the focus stays in the box.
TEST_F(SheetRefusal, ANumberBoxGivesOneMessageARefusal) {
  struct Case {
    SheetKind kind;
    const char* window;
    QLineEdit* frmSheetS::*box;
    const char* bad;
    const char* message;
  };
  const Case cases[] = {
      {SheetKind::Teach, "frmTeachS", &frmSheetS::TextDAY, "9", "時限数は１～一日の時限数までの範囲で指定してください"},
      {SheetKind::Teach, "frmTeachS", &frmSheetS::Text1JKN, "x", "半角数字で入力してください"},
      {SheetKind::Room, "frmRoomS", &frmSheetS::Text2, "11",
       "同時収容数は１～１０で指定してください。通常のホームルームでは「１」を指定してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    frmSheetS* w = open(c.kind, c.window);
    ASSERT_NE(w, nullptr);
    QLineEdit* box = w->*c.box;
    ASSERT_TRUE(box && box->isEnabled());
    test::ShownBoxes boxes;
    ScopedDialogService scope(&boxes);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    box->setText(QString::fromUtf8(c.bad));
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{c.message}) << "Return";
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{c.message, c.message})) << "Tab";
    EXPECT_EQ(QApplication::focusWidget(), box);
    box->setText("2");
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts.size(), 2u);
    EXPECT_NE(QApplication::focusWidget(), box);
    w->Unload();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(gData.TeachTbl[1].DayMax, 2);
  EXPECT_EQ(gData.TeachTbl[1].MinFree, 2);
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 2);
}

}  // namespace
}  // namespace hm
