#include "platform/qt/form.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/forms.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

// A child window that publishes a procedure and a value, and can refuse to close.
class SheetForm : public Form {
public:
  explicit SheetForm(int classNo) : Form("frmClassS"), classNo_(classNo) {
    publish("Form_Paint", [this] { ++paints; });
    publishValue("lblClass.Caption", [this] { return std::to_string(classNo_); });
  }
  int paints = 0;
  bool refuse = false;

protected:
  void Form_Unload(int& cancel) override { cancel = refuse ? 1 : 0; }

private:
  int classNo_;
};

class FormTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    Twips::setDpiOverride(96);
    mdi = new MdiForm("mdi2018");
    mdi->resize(800, 600);
    mdi->Show();
  }
  void TearDown() override {
    delete mdi;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Twips::setDpiOverride(0);
    EXPECT_EQ(loadedFormCount(), 0);
  }
  MdiForm* mdi = nullptr;
};

TEST_F(FormTest, WindowsRegisterInLoadOrderAndAnswerCallsByName) {
  auto* a = new SheetForm(3);
  auto* b = new SheetForm(5);
  const auto forms = loadedForms();
  ASSERT_EQ(forms.size(), 3u);
  EXPECT_EQ(forms[0].className, "mdi2018");
  EXPECT_EQ(forms[1].className, "frmClassS");
  EXPECT_FALSE(forms[1].visible);  // loaded, not shown yet
  a->Show();
  EXPECT_TRUE(loadedForms()[1].visible);
  EXPECT_EQ(callForms("frmClassS", "Form_Paint"), 2);
  EXPECT_EQ(a->paints, 1);
  EXPECT_EQ(b->paints, 1);
  std::string v;
  EXPECT_TRUE(formProperty(b->formId(), "lblClass.Caption", v));
  EXPECT_EQ(v, "5");
  EXPECT_FALSE(callForm(a->formId(), "grdJyu_ALL"));
  EXPECT_TRUE(setFormEnabled(a->formId(), false));
  EXPECT_FALSE(a->isEnabled());
}

TEST_F(FormTest, UnloadRunsTheWindowsOwnCloseHandlingWhichMayRefuse) {
  auto* a = new SheetForm(1);
  auto* b = new SheetForm(2);
  a->Show();
  b->Show();
  b->refuse = true;
  QPointer<SheetForm> pa(a);
  for (const FormInfo& f : loadedForms())
    if (f.className != "mdi2018") unloadForm(f.id);
  EXPECT_EQ(loadedFormCount() - 1, 1);  // the refusing window stays
  EXPECT_FALSE(a->isLoaded());
  EXPECT_TRUE(b->isLoaded());
  EXPECT_TRUE(b->Visible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pa.isNull());  // an unloaded window deletes itself
}

TEST_F(FormTest, ChildWindowGeometryAndStateInTwips) {
  auto* a = new SheetForm(1);
  a->Move(1500, 300, 6000, 4500);
  a->Show();
  EXPECT_DOUBLE_EQ(a->Left(), 1500);
  EXPECT_DOUBLE_EQ(a->Top(), 300);
  EXPECT_DOUBLE_EQ(a->Width(), 6000);
  EXPECT_DOUBLE_EQ(a->Height(), 4500);
  EXPECT_LT(a->ScaleWidth(), a->Width());
  EXPECT_TRUE(setFormWindowState(a->formId(), WindowStateMaximized));
  EXPECT_EQ(a->WindowState(), WindowStateMaximized);
  EXPECT_EQ(loadedForms()[1].windowState, WindowStateMaximized);
  a->setWindowState(WindowStateNormal);
  EXPECT_EQ(a->WindowState(), WindowStateNormal);
  a->ZOrder();
  EXPECT_EQ(mdi->ActiveForm(), a);
  a->setCaption("ＡＩ一覧表示");
  EXPECT_EQ(a->Caption(), "ＡＩ一覧表示");
}

// A window outside the main window's area keeps its size through moves and
// single-side changes, before and after it is shown, frame included.
TEST_F(FormTest, TopLevelWindowKeepsItsSizeThroughMoves) {
  for (bool shown : {false, true}) {
    auto* dlg = new Form("frmColor", Form::Kind::Dialog);
    dlg->Move(600, 450, 5325, 5600);
    if (shown) dlg->Show();
    QTest::qWait(100);  // a window manager frames the window after the show
    const std::string tag = shown ? "shown" : "hidden";
    for (int i = 0; i < 4; ++i) {
      dlg->setTop(dlg->Top() + 150);
      dlg->setLeft(dlg->Left() + 150);
      dlg->Move(dlg->Left(), dlg->Top());
      QTest::qWait(20);
    }
    dlg->setWidth(dlg->Width());
    dlg->setHeight(dlg->Height());
    QTest::qWait(20);
    EXPECT_DOUBLE_EQ(dlg->Width(), 5325) << tag;
    EXPECT_DOUBLE_EQ(dlg->Height(), 5595) << tag;  // 373 pixels
    EXPECT_DOUBLE_EQ(dlg->Left(), 1200) << tag;
    EXPECT_DOUBLE_EQ(dlg->Top(), 1050) << tag;
    dlg->Unload();
  }
}

TEST_F(FormTest, ModalDialogReturnsWhenItHidesItself) {
  auto* dlg = new Form("frmCName", Form::Kind::Dialog);
  bool shownWhileRunning = false;
  QTimer::singleShot(0, dlg, [&] {
    shownWhileRunning = dlg->Visible();
    dlg->Hide();
  });
  dlg->Show(true);
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_FALSE(dlg->Visible());
  EXPECT_TRUE(dlg->isLoaded());  // hidden, still loaded
  dlg->Unload();
  EXPECT_FALSE(dlg->isLoaded());
}

}  // namespace
}  // namespace hm
