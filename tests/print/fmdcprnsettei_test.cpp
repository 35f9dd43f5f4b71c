// The print settings window 印刷設定 with its live preview.
#include "tests/print/prnwin_fixture.h"

#include <QTest>

#include "platform/qt/font_dialog.h"
#include "platform/qt/twips.h"
#include "platform/settings.h"
#include "print/fmdcprnsettei.h"
#include "tests/platform_qt/leave_roads.h"
#include "tests/platform_qt/shown_boxes.h"

namespace hm::test {
namespace {

class PrnSetteiWin : public PrnWinTest {
protected:
  fmdcPrnSettei* openSettei() { return open<fmdcPrnSettei>("fmdcPrnSettei"); }
};

TEST_F(PrnSetteiWin, OpensOnTheTeacherSheetWithItsControls) {
  school(6);
  gPrnSet.PrnBANGO = 35;  // left by the text window
  fmdcPrnSettei* w = openSettei();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "印刷設定");
  EXPECT_EQ(gPrnSet.PrnBANGO, 4);
  EXPECT_TRUE(w->optSenakuPrn1[4]->isChecked());
  EXPECT_TRUE(w->Frame4->isEnabled());
  EXPECT_FALSE(w->Frame5->isEnabled());
  EXPECT_FALSE(w->chkItem[kFamCls][0]->isEnabled());
  EXPECT_TRUE(w->CheckSIZE->isEnabled());
  EXPECT_FALSE(w->CheckKeiN->isEnabled());
  EXPECT_EQ(w->lblFontSET[3]->text().toStdString(), "10 ポイント");
  EXPECT_EQ(w->lblFontSET[1]->text().toStdString(), "LBP");
  EXPECT_EQ(GetSetting(kAppName, "Print", "ErrPrinter", "x"), "");
  EXPECT_EQ(gUi.GuideFlg[kGuideFlgPrnSettei], 1);
  EXPECT_EQ(w->optSenakuPrn1[5]->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
  expectTextsFit(w, "kind 4");
  w->optSenakuPrn1[8]->setChecked(true);
  w->optSenakuPrn1_Click(8);
  EXPECT_EQ(GetSetting(kAppName, "Print0", "PrnBANGO", ""), "8");
  EXPECT_TRUE(w->Frame5->isEnabled());
  EXPECT_TRUE(w->CheckKeiN->isEnabled() && w->CheckPrnALL->isEnabled());
  EXPECT_FALSE(w->Option3[4]->isEnabled());
  w->ChkTate->click();
  EXPECT_FALSE(w->CheckPrnALL->isEnabled());
  EXPECT_EQ(gPrnSet.Tateflg, 1);
  expectTextsFit(w, "kind 8");
}

TEST_F(PrnSetteiWin, ItemsTickInOrderAndTheLastIsRefused) {
  fmdcPrnSettei* w = openSettei();
  ASSERT_TRUE(w);
  w->chkItem[kFamTea][1]->click();  // クラス名 off
  EXPECT_EQ(gPrnSet.TPFlg, (ItemOrder{3, 1, 0, 3, 2}));
  EXPECT_EQ(w->txtItem[kFamTea][1]->text(), "");
  EXPECT_EQ(w->txtItem[kFamTea][3]->text(), "2");
  // The rows follow the print order: 教室名 in row 2.
  EXPECT_EQ(w->chkItem[kFamTea][3]->y(), Twips::toPixels(480));
  w->chkItem[kFamTea][1]->click();
  EXPECT_EQ(w->txtItem[kFamTea][1]->text(), "4");
  for (int i : {0, 1, 2}) w->chkItem[kFamTea][i]->click();
  w->chkItem[kFamTea][3]->click();
  EXPECT_TRUE(w->chkItem[kFamTea][3]->isChecked());
  EXPECT_EQ(dialogs.messages().back(), "少なくとも一行の明細行を指定する必要があります。");
}

TEST_F(PrnSetteiWin, MarginsFontAndSetNames) {
  fmdcPrnSettei* w = openSettei();
  ASSERT_TRUE(w);
  // A cancelled font dialog still switches the automatic fit off.
  w->CheckSIZE->click();
  EXPECT_EQ(gPrnSet.Pagesizeflg, 1);
  fontDialog() = [](FontChoice&) { return false; };
  w->comPrnSetFont_Click();
  EXPECT_FALSE(w->CheckSIZE->isChecked());
  EXPECT_EQ(gPrnSet.Pagesizeflg, 0);
  EXPECT_EQ(gPrnSet.Pagesizeflg2, 0);
  fontDialog() = [](FontChoice& c) {
    c.name = "ＭＳ 明朝";
    c.size = 12;
    return true;
  };
  w->comPrnSetFont_Click();
  EXPECT_EQ(w->lblFontSET[3]->text().toStdString(), "12 ポイント");
  EXPECT_EQ(GetSetting(kAppName, "Print0", "FontName", ""), "ＭＳ 明朝");
  // A set without a name asks for one; eight characters show at 7 points.
  dialogs.inputAnswers.push_back("八文字の印刷設定");
  w->Option2[1]->setChecked(true);
  w->Option2_Click(1);
  EXPECT_EQ(w->Option2[1]->text().toStdString(), "八文字の印刷設定");
  EXPECT_DOUBLE_EQ(w->Option2[1]->font().pointSizeF(), 7);
  expectTextsFit(w, "named set");
  // Left margin 5, then 閉じる: it is saved.
  w->cmbPrnSet3->setCurrentIndex(5);
  w->cmbPrnSet3_Click();
  w->comPrnSetOK_Click(0);
  EXPECT_EQ(GetSetting(kAppName, "Print1", "XOffset", ""), "5");
  flushDeletes();
  EXPECT_FALSE(isLoaded("fmdcPrnSettei"));
}

TEST_F(PrnSetteiWin, LivePreviewFitsAndZoomsToItsLimit) {
  school(4);
  gPrnSet.PrnBANGO = 5;
  fmdcPrnSettei* w = openSettei();
  ASSERT_TRUE(w);
  EXPECT_NEAR(w->PicPreView->Height(), 5000, 15);
  EXPECT_NEAR(w->PicPreView->Width(), 5000 * 11000 / 16000.0, 15);
  EXPECT_GT(dark(w->PicPreView->image()), 200);
  EXPECT_EQ(w->Label9->text().toStdString(), " 1 頁");
  prn.page.setSize(16000, 11000, 16838, 11906);
  w->PicPreView_Paint();
  EXPECT_NEAR(w->PicPreView->Width(), 5000, 15);
  w->CheckZoom->click();
  EXPECT_EQ(gPrnSet.EViewZ, 1);
  EXPECT_TRUE(w->VBar->isVisible());
  EXPECT_NEAR(w->PicPreView->Width(), 10000, 30);
  while (w->PicPreView->Width() < 50000 && dialogs.messages().empty()) w->Command1_Click(4);
  w->Command1_Click(4);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"これ以上拡大できません"});
  EXPECT_EQ(dialogs.shown.back().title, "拡大表示の限界");
  const int16_t z = gPrnSet.EViewZ;
  w->Command1_Click(5);
  EXPECT_EQ(gPrnSet.EViewZ, z - 1);
  EXPECT_LE(w->PicPreView->Left(), 0);
  EXPECT_GE(w->PicPreView->Left() + w->PicPreView->Width(), 5100 - 15);
}

TEST_F(PrnSetteiWin, HandOverClosesTheWindowAndKeepsTheChoices) {
  school(3);
  fmdcPrnSettei* w = openSettei();
  ASSERT_TRUE(w);
  w->optSenakuPrn1[5]->setChecked(true);
  w->optSenakuPrn1_Click(5);
  w->comPrnSetOK_Click(1);
  flushDeletes();
  EXPECT_FALSE(isLoaded("fmdcPrnSettei"));
  EXPECT_EQ(gPrnRun.Mode, kPrnToPreview);
  EXPECT_EQ(gPrnWin.TaisyoOK, "Ｏ Ｋ");
  EXPECT_EQ(gPrnWin.TaisyoCaption, "クラス時間割印刷　＆ プレビュー（対象を選択）");
  EXPECT_EQ(GetSetting(kAppName, "Print0", "PrnBANGO", ""), "5");
}

// The arrows choose the kinds down the left column of 帳票の選択, then down
// the right one and round, each choice as a click makes it; Tab leaves the
// kinds from the chosen one and comes back to it.
TEST_F(PrnSetteiWin, TheKindArrowsGoDownAColumnThenTheNext) {
  school(3);
  fmdcPrnSettei* w = openSettei();
  ASSERT_TRUE(w);
  w->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
  const std::vector<int> screen = {8, 5, 55, 7, 13, 4, 54, 11, 10, 56, 12, 1, 2, 3, 6};
  w->optSenakuPrn1[8]->click();
  w->optSenakuPrn1[8]->setFocus(Qt::MouseFocusReason);
  for (std::size_t i = 1; i <= screen.size(); ++i) {
    const int kind = screen[i % screen.size()];
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w->optSenakuPrn1[static_cast<std::size_t>(kind)]) << "Down to kind " << kind;
    EXPECT_EQ(gPrnSet.PrnBANGO, kind);
    EXPECT_EQ(GetSetting(kAppName, "Print0", "PrnBANGO", ""), std::to_string(kind));
  }
  for (std::size_t i = screen.size(); i-- > 0;) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w->optSenakuPrn1[static_cast<std::size_t>(screen[i])])
        << "Up to kind " << screen[i];
  }
  // From クラス時間割印刷 Down goes to the class sheets' changes below it.
  w->optSenakuPrn1[5]->click();
  w->optSenakuPrn1[5]->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(w->optSenakuPrn1[5], Qt::Key_Down);
  EXPECT_TRUE(w->optSenakuPrn1[55]->isChecked());
  EXPECT_TRUE(w->Frame5->isEnabled());
  QWidget* kind = QApplication::focusWidget();
  QTest::keyClick(kind, Qt::Key_Tab);
  QWidget* next = QApplication::focusWidget();
  EXPECT_FALSE(qobject_cast<QRadioButton*>(next) && next->parentWidget() == w->Frame16);
  QTest::keyClick(next, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), kind);
  EXPECT_TRUE(w->optSenakuPrn1[55]->isChecked());
}

// タイトルやメモの印刷設定 opened from 印刷設定, its beginner guide queued for
// the status window: the titles window is in front, the print settings next,
// and the status window stays behind them, also when it was closed before.
TEST_F(PrnSetteiWin, TheTitlesWindowOpensWithThePrintSettingsBeforeTheStatusWindow) {
  for (const bool statusOpen : {true, false}) {
    SCOPED_TRACE(statusOpen);
    gUi = UiState{};
    makeMain().resize(1280, 860);
    main->show();
    school(3);
    gData.AppState = kAppLoaded;
    main->activateWindow();
    if (statusOpen) sInfoShow();
    main->menu("menuInsatuS").Click();
    flushDeletes();
    auto* p = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
    ASSERT_TRUE(p);
    p->comPrnSetOK[5]->click();
    flushDeletes();
    EXPECT_EQ(shownChildren(), (std::vector<std::string>{"frmAutoReport", "fmdcPrnSettei", "fmdcPrnSetteiT"}));
    EXPECT_EQ(main->ActiveForm(), fFormFind("fmdcPrnSetteiT"));
    EXPECT_TRUE(main->menu("menuView").Checked());
    closeAll();
  }
}

// A bad number refused on Return shows its message once: the message box
// takes the window's activation, which is no leaving of the box. Leaving the
// box with the number still bad is a refusal of its own, with one message;
// the stored value stays, the box keeps the focus. Real boxes, real keys.
TEST_F(PrnSetteiWin, ANumberBoxGivesOneMessageARefusal) {
  makeMain().resize(1280, 860);
  main->show();
  fmdcPrnSettei* w = openSettei();
  ASSERT_TRUE(w);
  struct Case {
    QLineEdit* box;
    const char* bad;
    const char* message;
    int16_t PrintSettings::*stored;
    const char* good;
  };
  const Case cases[] = {
      {w->TextLetter, "10", "文字数は１～９の範囲で指定してください", &PrintSettings::Letters, "5"},
      {w->TextKeiMulti, "abc", "倍率は１～９９の範囲で指定してください", &PrintSettings::gintPrintKeiMulti, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ShownBoxes boxes;
    ScopedDialogService scope(&boxes);
    const int16_t before = gPrnSet.*c.stored;
    main->activateWindow();
    QApplication::setActiveWindow(main);
    c.box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    c.box->setText(QString::fromUtf8(c.bad));
    QTest::keyClick(c.box, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{c.message}) << "Return";
    EXPECT_EQ(gPrnSet.*c.stored, before);
    EXPECT_EQ(QApplication::focusWidget(), c.box);
    // The next key replaces the refused text.
    EXPECT_EQ(c.box->selectedText(), c.box->text()) << "Return: the refused text is selected";
    QTest::keyClick(c.box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{c.message, c.message})) << "Tab";
    EXPECT_EQ(gPrnSet.*c.stored, before);
    EXPECT_EQ(QApplication::focusWidget(), c.box);
    EXPECT_EQ(c.box->selectedText(), c.box->text()) << "Tab: the refused text is selected";
    c.box->setText(QString::fromUtf8(c.good));
    QTest::keyClick(c.box, Qt::Key_Return);
    QTest::keyClick(c.box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(gPrnSet.*c.stored, std::stoi(c.good));
    EXPECT_NE(QApplication::focusWidget(), c.box);
  }
}


// The window is wider than the workspace of the main window at its first
// start's size: the workspace is scrolled to its close box, with the keys in
// an option at its left (as it opens), and the close box closes it. The
// focus the frame gives back after the press scrolls nothing, else the window
// moves under the pointer before the release.
TEST_F(PrnSetteiWin, ItsCloseBoxClosesItWhenTheWorkspaceIsScrolledToIt) {
  makeMain().resize(787, 562);
  main->show();
  main->activateWindow();
  QApplication::setActiveWindow(main);
  QPointer<fmdcPrnSettei> w = openSettei();
  ASSERT_TRUE(w);
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_TRUE(sub);
  ASSERT_GT(sub->width(), main->mdiArea()->viewport()->width());
  QTest::mouseClick(w->Option2[0], Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w->Option2[0]);
  bool closed = false, switched = false;
  roadChild(Road::CloseBox, w, sub, nullptr, "閉じる", false, closed, switched);
  flushDeletes();
  EXPECT_FALSE(w && w->isVisible()) << "the window closes";
  closeAll();
}

// 最長…文字まで typed and the main window's close box clicked: the number is
// stored before the close question asks, whatever its answer; a refused one
// gives its message, is not stored, and nothing is asked. Each number on a
// window of its own.
class PrnSetteiClose : public PrnSetteiWin, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrnSetteiClose, TheMainWindowsCloseLeavesTheLetterBoxFirst) {
  makeMain().resize(1280, 860);
  main->show();
  main->activateWindow();
  QApplication::setActiveWindow(main);
  fmdcPrnSettei* w = openSettei();
  ASSERT_TRUE(w);
  const std::string typed = GetParam();
  const int16_t before = gPrnSet.Letters;
  ASSERT_NE(before, 5);
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  gData.DataChanged = 1;
  QTest::mouseClick(w->TextLetter, Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w->TextLetter);
  w->TextLetter->selectAll();
  QTest::keyClicks(w->TextLetter, QString::fromStdString(typed));
  EXPECT_FALSE(main->close());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  if (typed == "10") {
    EXPECT_EQ(dialogs.shown[0].text, "文字数は１～９の範囲で指定してください");
    EXPECT_EQ(QApplication::focusWidget(), w->TextLetter);
    EXPECT_EQ(gPrnSet.Letters, before);
  } else {
    EXPECT_EQ(dialogs.shown[0].title, "終了の確認");
    EXPECT_EQ(gPrnSet.Letters, 5);
  }
  closeAll();
}

INSTANTIATE_TEST_SUITE_P(Numbers, PrnSetteiClose, ::testing::Values("10", "5"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           return std::string(i.param) == "10" ? "Refused" : "Stored";
                         });

}  // namespace
}  // namespace hm::test
