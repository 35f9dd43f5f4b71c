// harumonen's 印刷対象の選択 after an output it started: the window comes back
// with the keys on the button the user pressed, whatever the output's road
// (the target choice's 印刷, the printer's dialog, 「印刷が終了しました」 as a
// real box answered by Return), so a Space then runs that output again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "annual/core/nendata.h"
#include "annual/fmdinenkan.h"
#include "annual/nenoutwin.h"
#include "annual/nenwin.h"
#include "mainwin/formopen.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "tests/annual/nen_fixture.h"
#include "tests/platform/own_temp.h"
#include "tests/platform_qt/shown_boxes.h"
#include "tests/platform_qt/typed_key.h"

namespace hm::nen {
namespace {

// A button's press as the user gives it: the pointer, or Space once the
// keys are on it.
void press(QPushButton* b, bool byKey) {
  if (byKey) {
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Space);
  } else {
    QTest::mouseClick(b, Qt::LeftButton);
  }
}

// Real boxes; the PDF printer's save dialog answered with the file named.
struct Boxes : test::ShownBoxes {
  std::string fileDialog(const FileDialogRequest&) override { return pdf; }
  std::string pdf;
};

TEST(NenChoiceKeys, AfterAPrintTheKeysAreBackOnTheButtonPressed) {
  const test::OwnTempDir dir("nen_choice_keys");
  MemorySettingsStore settings;
  Boxes boxes;
  nenTestBegin(&settings, &boxes);
  NenPdfPrinter prn;
  ASSERT_TRUE(prn.ready());
  QPointer<fmdiNenkan> main = new fmdiNenkan("");
  main->Show();
  ASSERT_TRUE(nenNewRecordEntered(*main, {1, 1, 1, 31}));
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->isActiveWindow(); }));
  main->fmdiFileItem_Click(5);
  for (const bool byKey : {false, true}) {
    auto* choice = qobject_cast<frmSenPrn1*>(fFormFind("frmSenPrn1"));
    ASSERT_TRUE(choice && choice->isVisible());
    QPushButton* pressed = choice->comSenakuPrn1[1];  // クラスの授業実績
    press(pressed, byKey);
    auto* cls = qobject_cast<fmdcPrnFrmSel*>(fFormFind("fmdcPrnFrm2"));
    ASSERT_TRUE(cls && cls->isVisible());
    cls->chkSen[1]->setChecked(true);
    boxes.pdf = (dir.path() / ("cls" + std::to_string(byKey) + ".pdf")).string();
    boxes.texts.clear();
    QTest::mouseClick(cls->comSen[0], Qt::LeftButton);  // 印刷
    ASSERT_EQ(boxes.texts, std::vector<std::string>{"印刷が終了しました"});
    ASSERT_TRUE(choice->isVisible());
    const test::TypedKey k = test::typeKey();
    auto* on = qobject_cast<QPushButton*>(k.receiver.data());
    EXPECT_EQ(on, pressed) << (byKey ? "pressed by Space: " : "pressed by the pointer: ") << k << ": "
                           << (on ? on->text().toStdString() : std::string("no button"));
  }
  nenTestEnd(main);
}

}  // namespace
}  // namespace hm::nen
