// harumonen's main window closed while 年間実績の設定 is up, its question
// 「設定内容を保存しますか？」 answered キャンセル: the dialog stays, and it has
// the activation and the keys back at the box the user was in, which the
// press on the main window's close box took them from. The question is a
// real box, answered by Escape; the character typed after it is read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "annual/core/nendata.h"
#include "annual/core/nenttread.h"
#include "annual/fmdinenkan.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "tests/annual/nen_fixture.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/platform_qt/shown_boxes.h"

namespace hm::nen {
namespace {

TEST(NenCloseKeys, TheSettingsDialogKeptByACancelledMainCloseHasTheKeysBack) {
  MemorySettingsStore settings;
  test::ShownBoxes boxes;
  boxes.answerKey = Qt::Key_Escape;
  nenTestBegin(&settings, &boxes);
  QPointer<fmdiNenkan> main = new fmdiNenkan("");
  main->Show();
  main->fmdiFileItem_Click(0);
  QPointer<frmSinki> s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  ASSERT_TRUE(s && s->isVisible());
  s->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return s->isActiveWindow(); }));
  QTest::mouseClick(s->txtNendo, Qt::LeftButton, {}, QPoint(4, s->txtNendo->height() / 2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return s->txtNendo->hasFocus(); }));
  // The press on the main window's close box gives it the activation.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->isActiveWindow(); }));
  boxes.texts.clear();
  EXPECT_FALSE(main->close());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"設定内容を保存しますか？"});
  ASSERT_TRUE(s && s->isVisible()) << "the dialog stays";
  (void)QTest::qWaitFor([&] { return s->isActiveWindow(); });
  const test::TypedKey k = test::typeKey(Qt::Key_5);
  EXPECT_TRUE(test::controlTook(k, s->txtNendo)) << k;
  EXPECT_TRUE(s->isActiveWindow());

  nenTestEnd(main);
}

}  // namespace
}  // namespace hm::nen
