// The main window's close whose question is answered キャンセル gives the keys
// back where the user was, whatever the close's leaving did with them on its
// way: a typed character, read back by the control it lands in. The close
// question comes up as a real box over the window and is answered by Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "common/datainit.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "editors/editorsinit.h"
#include "editors/frmjyugyo.h"
#include "editors/frmsjyugyo.h"
#include "mainwin/formopen.h"
#include "master/frmmastera.h"
#include "options/optionsinit.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"
#include "tests/platform_qt/key_lands.h"
#include "tests/platform_qt/shown_boxes.h"
#include "tests/print/prnwin_fixture.h"
#include "views/grids/tenall.h"
#include "views/viewsinit.h"

namespace hm::test {
namespace {


class CancelledClose : public PrnWinTest {
protected:
  void SetUp() override {
    PrnWinTest::SetUp();
    sViewsInit();
    sMasterInit();
    sEditorsInit();
    sOptionsInit();
    sItteInit();
    sDataInit();
    for (int f : {0, 1, 11, 12, 13, 14, 16, 17, 18, 19, 50}) gUi.GuideFlg[f] = 1;
    gTenall.TipShown = true;
    frmJyugyo::mintEditStop = 0;
    frmSJyugyo::mintEditStop = 0;
    frmSJyugyo::mintSJyuNo = 0;
    SchoolBuilder b(5, 6);
    gData.ClassTbl[b.addClass()].Name = "1A";
    gData.RoomTbl[b.addRoom()].Name = "1A";
    gData.LessonTbl[b.addSubject()].Name = "国語";
    gData.TeachTbl[b.addTeacher()].Name = "山田";
    lesson = b.addLesson(1, 1, 1, 1, {1});
    const int16_t g = b.addGroup({{1, 1, 1, 1, 0b1u}}, {1});
    gData.SJyugyoTbl[g].Name = "選択A";
    sKomaGridSET();
    gData.AppState = kAppLoaded;
    gData.DataFolder = dir.path().toStdString() + "/";
    gData.DataName = "t.hme";
    makeMain().resize(1400, 900);
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    main->subMenuSET();
    boxes.answerKey = Qt::Key_Escape;
  }
  void TearDown() override {
    PrnWinTest::TearDown();
    sQuitRequestClear();
  }

public:
  Form* shown(const char* name) {
    sFormOpen(name);
    flushDeletes();
    return fFormFind(name);
  }

  QTemporaryDir dir;
  ShownBoxes boxes;
  ScopedDialogService service{&boxes};
  int16_t lesson = 0;
};

TEST_F(CancelledClose, AMainCloseCancelledGivesTheKeysBackToTheControlTheUserWasIn) {
  struct Row {
    const char* name;
    const char* window;
    // Puts the keys where the user has them; returns the control that is to
    // take the character typed after the cancelled close.
    std::function<QWidget*(CancelledClose&, Form*)> keys;
  };
  const Row rows[] = {
      // 略称１'s leaving gives the keys to 略称２.
      {"GroupShortName1", "frmSJyugyo",
       [](CancelledClose&, Form* f) -> QWidget* {
         auto* w = static_cast<frmSJyugyo*>(f);
         QTest::mouseClick(w->TextRY1, Qt::LeftButton, {}, QPoint(4, w->TextRY1->height() / 2));
         return w->TextRY1;
       }},
      // The ID editor over the grid: its leaving commits it and hides it.
      {"LessonIdEditor", "frmJyugyo",
       [](CancelledClose& t, Form* f) -> QWidget* {
         auto* w = static_cast<frmJyugyo*>(f);
         QWidget* vp = w->grdJyu->viewport();
         QTest::mouseClick(vp, Qt::LeftButton, {}, w->grdJyu->cellRect(t.lesson, 1).center());
         QTest::keyClick(vp, Qt::Key_Return);
         QCoreApplication::processEvents();
         EXPECT_TRUE(w->TextName->isVisible());
         QTest::keyClicks(w->TextName, "ZQ9");
         return w->grdJyu;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Form* w = shown(r.window);
    ASSERT_TRUE(w && w->isVisible());
    QWidget* control = r.keys(*this, w);
    if (HasFatalFailure()) return;
    QWidget* had = QApplication::focusWidget();
    ASSERT_TRUE(had && w->isAncestorOf(had));
    gData.DataChanged = 1;
    boxes.texts.clear();
    EXPECT_FALSE(main->close());
    ASSERT_EQ(boxes.texts, std::vector<std::string>{"現在の編集内容をファイルに保存しますか"});
    fSettled([&] { return main->isActiveWindow() && !QApplication::activeModalWidget(); });
    QWidget* landed = fKeyLandsIn('k');
    EXPECT_TRUE(landed == control || (landed && control->isAncestorOf(landed)))
        << "the typed key landed in " << fWidgetName(landed) << ", not in " << fWidgetName(control);
    EXPECT_EQ(main->ActiveForm(), w);
    w->Unload();
    flushDeletes();
  }
}

}  // namespace
}  // namespace hm::test
