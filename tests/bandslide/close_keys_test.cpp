// The band-slide tool's main close whose 終了の確認 is answered キャンセル: the
// keys are back in 帯スライドのオプション's box the user was in, a typed
// character read back by the control it lands in. The question is a real
// box, answered by Escape.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "bandslide/obislidewin.h"
#include "mainwin/formopen.h"
#include "tests/bandslide/obiwin_fixture.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/platform_qt/shown_boxes.h"

namespace hm::obi {
namespace {

class SlideCloseKeys : public ObiWinFixture {};

TEST_F(SlideCloseKeys, AMainCloseCancelledGivesTheKeysBackToTheOptionBox) {
  test::ShownBoxes boxes;
  boxes.answerKey = Qt::Key_Escape;
  setDialogService(&boxes);
  Main(golden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QPointer<mdi2010> main = mdi2010::instance();
  ASSERT_TRUE(main);
  main->resize(1200, 860);
  main->activateWindow();
  QApplication::setActiveWindow(main);
  main->menu("menuketuO").Click();
  QCoreApplication::processEvents();
  QPointer<frmMOption> w = qobject_cast<frmMOption*>(fFormFind("frmMOption"));
  ASSERT_TRUE(w && w->isVisible());
  QLineEdit* day = w->Text2[0];
  QTest::mouseClick(day, Qt::LeftButton, {}, QPoint(4, day->height() / 2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return day->hasFocus(); }));
  gObi.EditState = 1;
  EXPECT_FALSE(main->close());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"現在の編集内容をファイルに保存しますか"});
  (void)QTest::qWaitFor([&] { return main->isActiveWindow() && !QApplication::activeModalWidget(); });
  const test::TypedKey k = test::typeKey(Qt::Key_3);
  EXPECT_TRUE(test::controlTook(k, day)) << k;
  EXPECT_EQ(main->ActiveForm(), w.data());
  setDialogService(&dlg);
}

}  // namespace
}  // namespace hm::obi
