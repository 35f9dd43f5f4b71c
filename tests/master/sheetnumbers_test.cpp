// The number boxes of the teacher and room sheets that check on Return and on
// their leaving: one refusal, one message, with real message boxes and keys.
// An entry still in its box when a command, the main window's close or a
// save comes: the box is left first, its check and its store run, and a
// refusal stops what was asked.
#include "master/frmsheet.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include "common/globals.h"
#include "common/hmeread.h"
#include "common/sheetopen.h"
#include "platform/qt/menus.h"
#include "platform/qt/window_rules.h"
#include "tests/master/master_fixture.h"
#include "tests/platform_qt/shown_boxes.h"

namespace hm {
namespace {

using namespace school;

// The sheets' guides already seen, and one class and one room to open.
void sClassAndRoom() {
  for (int f : {16, 17, 18, 19}) gUi.GuideFlg[f] = 1;
  gData.ClassTbl[addClass()].Name = "1組";
  gData.RoomTbl[addRoom()].Name = "理科室";
}

class SheetRefusal : public test::MasterTest {
protected:
  void SetUp() override {
    MasterTest::SetUp();
    sClassAndRoom();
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


constexpr const char* kCapacityRefused = "同時収容数は数字で入力してください";

class PendingEntry : public test::MasterTest {
protected:
  void SetUp() override {
    MasterTest::SetUp();
    sClassAndRoom();
    gData.RoomTbl[1].Syuyou = 1;
    main = new mdi2018;
    main->resize(1400, 900);
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    sSheetStartSET(SheetKind::Room, 1);
    sheet = static_cast<frmSheetS*>(fFormNew("frmRoomS"));
    ASSERT_TRUE(sheet);
    sheet->Show();
    QCoreApplication::processEvents();
  }
  // The user clicks into the box and types over its text.
  void type(QLineEdit* box, const char* text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->selectAll();
    const QString s = QString::fromUtf8(text);
    // Kana come as the input method's commit, not as keys.
    if (s.toLatin1() == QByteArray(text)) QTest::keyClicks(box, s);
    else box->insert(s);
  }
  QPointer<frmSheetS> sheet;
};

// The close box clicked with 3 in 同時収容数 (or a name in 担当者): the
// close question's answer does not matter, the entry is stored before it is
// asked, and the file a はい saves holds it. A refused entry gives its message
// and nothing is asked, closed, stored or saved. Each case on a sheet of its
// own, so that none reads what the one before it stored.
struct CloseCase {
  const char* road;
  QLineEdit* frmSheetS::*box;
  const char* typed;
  MsgAnswer answer;
};

class PendingEntryClose : public PendingEntry, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PendingEntryClose, TheMainWindowsCloseLeavesTheBoxFirst) {
  QTemporaryDir dir;
  const CloseCase& c = GetParam();
  QLineEdit* box = c.box ? sheet->*c.box : sheet->Text1[0];
  const std::string path = dir.filePath("t.hme").toStdString();
  dialogs.shown.clear();
  dialogs.msgAnswers = {c.answer};
  dialogs.fileAnswers = {path};
  gData.DataChanged = 1;
  type(box, c.typed);
  const bool refused = std::string(c.typed) == "abc";
  EXPECT_FALSE(main->close() && !(c.answer == MsgAnswer::Yes));
  if (refused) {
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kCapacityRefused});
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(gData.RoomTbl[1].Syuyou, 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    return;
  }
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown[0].title, "終了の確認");
  if (c.box) {
    EXPECT_EQ(gData.RoomTbl[1].Syuyou, 3);
  } else {
    EXPECT_EQ(gData.RoomTbl[1].Tantou, "佐藤");
  }
  if (c.answer == MsgAnswer::Yes) {
    ASSERT_EQ(fDataLoad(path), 0);
    EXPECT_EQ(gData.RoomTbl[1].Syuyou, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, PendingEntryClose,
                         ::testing::Values(CloseCase{"CapacityCancel", &frmSheetS::Text2, "3", MsgAnswer::Cancel},
                                           CloseCase{"PersonCancel", nullptr, "佐藤", MsgAnswer::Cancel},
                                           CloseCase{"CapacityRefused", &frmSheetS::Text2, "abc", MsgAnswer::Cancel},
                                           CloseCase{"CapacityYesAndSave", &frmSheetS::Text2, "3", MsgAnswer::Yes}),
                         [](const ::testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.road); });

// A command chosen from the menu with the entry in its box: left first; a
// refusal stops the command (the classic menus ran it unchecked).
TEST_F(PendingEntry, AMenuCommandLeavesTheBoxFirst) {
  type(sheet->Text2, "4");
  MenuItem* view = main->menus().item("menuView");
  ASSERT_TRUE(view);
  int ran = 0;
  view->Click = [&ran] { ++ran; };
  view->action()->trigger();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 4);
  EXPECT_EQ(QApplication::focusWidget(), sheet->Text2) << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
  type(sheet->Text2, "abc");
  view->action()->trigger();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kCapacityRefused});
  EXPECT_EQ(QApplication::focusWidget(), sheet->Text2);
}

// A press on another control whose leaving the box refuses is over with the
// refusal: the list of 学年 does not open over the box, nothing is chosen.
TEST_F(PendingEntry, ARefusedPressOpensNoList) {
  test::ShownBoxes boxes;
  ScopedDialogService scope(&boxes);
  type(sheet->Text2, "abc");
  QComboBox* grade = sheet->Combo2;
  ASSERT_TRUE(grade && grade->isVisible());
  QTest::mouseClick(grade, Qt::LeftButton, {}, QPoint(grade->width() - 5, grade->height() / 2));
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kCapacityRefused});
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(main->focusWidget(), sheet->Text2) << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
  if (QWidget* list = QApplication::activePopupWidget()) list->close();
}

// A press on the sheet's own caption moves the window: the box keeps the
// keys and is not left (a refused entry gives no message).
TEST_F(PendingEntry, ACaptionPressIsNoLeaving) {
  test::ShownBoxes boxes;
  ScopedDialogService scope(&boxes);
  type(sheet->Text2, "abc");
  auto* sub = qobject_cast<QMdiSubWindow*>(sheet->parentWidget());
  ASSERT_TRUE(sub);
  const QPoint caption(sub->width() / 2, sub->widget()->geometry().top() / 2);
  QTest::mousePress(sub, Qt::LeftButton, {}, caption);
  QTest::mouseRelease(sub, Qt::LeftButton, {}, caption);
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(QApplication::focusWidget(), sheet->Text2);
  EXPECT_EQ(sheet->Text2->text(), "abc");
}


// The sheet's own close button on its caption acts as a press on a control:
// the box is left first, a refusal keeps the sheet open with the box's
// message, an accepted entry is stored as the sheet closes.
TEST_F(PendingEntry, TheSheetsCloseButtonLeavesTheBox) {
  test::ShownBoxes boxes;
  ScopedDialogService scope(&boxes);
  for (const char* typed : {"3", "abc"}) {
    SCOPED_TRACE(typed);
    if (!sheet) {
      sSheetStartSET(SheetKind::Room, 1);
      sheet = static_cast<frmSheetS*>(fFormNew("frmRoomS"));
      ASSERT_TRUE(sheet);
      sheet->Show();
      QCoreApplication::processEvents();
    }
    type(sheet->Text2, typed);
    auto* sub = qobject_cast<QMdiSubWindow*>(sheet->parentWidget());
    ASSERT_TRUE(sub);
    const QRect close = fCaptionPartRect(sub, QStyle::SC_TitleBarCloseButton);
    ASSERT_FALSE(close.isEmpty());
    QTest::mouseMove(sub, close.center());
    QTest::mouseClick(sub, Qt::LeftButton, {}, close.center());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (std::string(typed) == "abc") {
      EXPECT_EQ(boxes.texts, std::vector<std::string>{kCapacityRefused});
      ASSERT_TRUE(sheet && sheet->isVisible());
      EXPECT_EQ(main->focusWidget(), sheet->Text2);
    } else {
      EXPECT_TRUE(boxes.texts.empty());
      EXPECT_EQ(gData.RoomTbl[1].Syuyou, 3);
      EXPECT_FALSE(sheet && sheet->isVisible());
    }
  }
}

}  // namespace
}  // namespace hm
