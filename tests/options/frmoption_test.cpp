// The placement option window as the user meets it: opened from the overview
// grid, boxes ticked and typed into, sets switched, closed and opened again.
#include <QApplication>
#include <QTemporaryDir>

#include "common/hmewrite.h"
#include "common/options/optsetsel.h"
#include "common/optset.h"
#include "common/refresh.h"
#include "tests/options/options_fixture.h"
#include "views/grids/frmtenall2.h"

namespace hm::test {
namespace {

// Adds nothing to OptionsTest; a fixture class of its own groups these tests under the
// OptionWindow suite name.
class OptionWindow : public OptionsTest {};

TEST_F(OptionWindow, ANewUserSetsAnOptionSwitchesSetsAndComesBack) {
  mdi2018& m = makeMain();
  m.resize(1280, 900);
  m.show();
  loadGolden();
  m.menu("menuITIRAN").Click();
  auto* grid = qobject_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_NE(grid, nullptr);
  grid->Command3->click();  // オプション
  auto* w = qobject_cast<frmOption*>(fFormFind("frmOption"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Caption(), "オプション（駒入れ・手直し）");
  EXPECT_EQ(gUi.GuideCnt, 1);  // its guide, queued at the first load
  expectTextsFit(w, "as opened");

  const int16_t before = gOpt.OPTREN;
  // The click below is meant to tick the box, so the option has to start switched off, that is
  // zero or negative. A positive start would make the same click untick it.
  ASSERT_LE(before, 0);
  QTest::mouseClick(w->Check[kCheckREN], Qt::LeftButton);
  EXPECT_TRUE(w->Check[kCheckREN]->isChecked());
  EXPECT_TRUE(w->Text[kBoxRen]->isEnabled());
  // An option that is off keeps its number with the sign reversed, and ticking turns it positive
  // again. A start of -2 would be stored as "2", while 0 holds no number to bring back and gives
  // 3.
  EXPECT_EQ(opt("OPTION", "OPTREN"), std::to_string(std::abs(before) == 0 ? 3 : std::abs(before)));
  // The full-width digit must be accepted and come back as a plain "3" in both the box and gOpt.
  enter(w->Text[kBoxRen], QString::fromUtf8("３"));
  EXPECT_EQ(w->Text[kBoxRen]->text().toStdString(), "3");
  EXPECT_EQ(gOpt.OPTREN, 3);

  dialogs.inputAnswers = {""};  // set 2 has no name yet: Cancel
  QTest::mouseClick(w->Option2[2], Qt::LeftButton);
  EXPECT_EQ(gOpt.gstrOptReg, "2");
  EXPECT_EQ(w->Option2[2]->text().toStdString(), "オプション２");
  EXPECT_TRUE(w->Option2[2]->isChecked());
  QTest::mouseClick(w->Option2[0], Qt::LeftButton);
  EXPECT_EQ(gOpt.gstrOptReg, "0");
  EXPECT_EQ(gOpt.OPTREN, 3);

  w->Command1->click();  // 閉じる: hidden, still loaded
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(isLoaded("frmOption"));
  // The window was only hidden, so the pointer w from the first opening is still valid here.
  grid->Command3->click();
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(w->Check[kCheckREN]->isChecked());
  EXPECT_EQ(w->Text[kBoxRen]->text().toStdString(), "3");
  // The number is expected in two sections: OPTION0, which belongs to set 0, and OPTION, which
  // holds the current values.
  EXPECT_EQ(opt("OPTION0", "OPTREN"), "3");
  EXPECT_EQ(opt("OPTION", "OPTREN"), "3");

  // The close box unloads it; the next opening loads it again.
  ASSERT_TRUE(w->Unload());
  // From here the old w must not be used until it is looked up again after the menu click.
  flushDeletes();
  EXPECT_FALSE(isLoaded("frmOption"));
  m.menu("menuOption1").Click();
  w = qobject_cast<frmOption*>(fFormFind("frmOption"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Check[kCheckREN]->isChecked());
  EXPECT_EQ(w->Text[kBoxRen]->text().toStdString(), "3");
}

TEST_F(OptionWindow, NumberBoxesRefuseSelectAndRestore) {
  smallSchool();
  gOpt.OPTMAX = 5;
  gOpt.OPT1JKN = 2;
  frmOption* w = open();
  ASSERT_NE(w, nullptr);
  // Emptied after opening, so that messages() and shown[0] below can only come from the refused
  // entry.
  dialogs.shown.clear();

  enter(w->Text[kBox1JKN], "6");
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{"時限数は１日の時限数より少ない範囲で指定してください"});
  EXPECT_EQ(dialogs.shown[0].title, "入力エラー");
  EXPECT_TRUE(w->Text[kBox1JKN]->hasFocus());
  EXPECT_EQ(w->Text[kBox1JKN]->selectedText().toStdString(), "6");
  EXPECT_EQ(gOpt.OPT1JKN, 2);

  w->Text[kBoxDAY]->setFocus();  // leaving the refused box checks it again
  dialogs.shown.clear();
  // A valid number has to replace the refused 6 first, or leaving the box would bring up the
  // message again.
  w->Text[kBox1JKN]->setText("2");
  w->Text[kBoxDAY]->setFocus();
  w->Text[kBoxDAY]->setText("9");
  // Escape drops the typed 9 and puts back the 5 held in OPTMAX. It also moves the focus on
  // without a message, so the 9 never reaches gOpt.
  QTest::keyClick(w->Text[kBoxDAY], Qt::Key_Escape);
  EXPECT_EQ(w->Text[kBoxDAY]->text().toStdString(), "5");
  EXPECT_EQ(QApplication::focusWidget(), w->Check[kCheckJIKAN]);
  EXPECT_EQ(gOpt.OPTMAX, 5);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(OptionWindow, BandOnDisablesTheConditionsAndTheirBoxes) {
  smallSchool();
  gOpt.OBIFLG = 4;
  gOpt.ONAJI = 1;
  gOpt.OPT1JKN = 2;
  frmOption* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Check[kCheckObi]->isChecked());
  EXPECT_FALSE(w->Check[kCheck1Jikan]->isEnabled());
  EXPECT_FALSE(w->Text[kBox1JKN]->isEnabled());
  EXPECT_TRUE(w->Text[kBoxObi]->isEnabled());
  // Switching the band on turns ONAJI from 1 to -1 instead of clearing it, which lets the untick
  // below restore the 1.
  EXPECT_EQ(gOpt.ONAJI, -1);
  expectTextsFit(w, "band on");
  QTest::mouseClick(w->Check[kCheckObi], Qt::LeftButton);
  EXPECT_EQ(gOpt.ONAJI, 1);
  EXPECT_TRUE(w->Text[kBox1JKN]->isEnabled());
  EXPECT_FALSE(w->Text[kBoxObi]->isEnabled());
}

TEST_F(OptionWindow, SetNamesAndTheReleaseAll) {
  smallSchool();
  frmOption* w = open();
  ASSERT_NE(w, nullptr);
  dialogs.inputAnswers = {"七文字の名前だ"};
  QTest::mouseClick(w->Option2[1], Qt::LeftButton);
  EXPECT_EQ(w->Option2[1]->text().toStdString(), "七文字の名前だ");
  EXPECT_EQ(w->Option2[1]->font().pointSizeF(), 8);
  expectTextsFit(w, "set renamed");

  // Set directly in gOpt while set 1 is current. The release must untick the box yet still show
  // the 6, and the double-click must return to set 1 with OPTMAX at 6 again.
  gOpt.OPTMAX = 6;
  QTest::mouseClick(w->Option2[4], Qt::LeftButton);
  EXPECT_EQ(gOpt.OptSetTitle, "全解除");
  EXPECT_FALSE(w->Check[kCheckJIKAN]->isChecked());
  EXPECT_EQ(w->Text[kBoxDAY]->text().toStdString(), "6");
  EXPECT_TRUE(isLoaded("frmAutoReport"));  // its guide
  QTest::mouseDClick(w->Option2[4], Qt::LeftButton);
  EXPECT_EQ(gOpt.gstrOptReg, "1");
  EXPECT_TRUE(w->Option2[1]->isChecked());
  EXPECT_EQ(gOpt.OPTMAX, 6);
  EXPECT_TRUE(w->Check[kCheckJIKAN]->isChecked());
}

TEST_F(OptionWindow, SavingWhileReleasedLoadsTheWindowHiddenWithTheSetBefore) {
  loadGolden();
  // Given to set 0 before everything is released, so the ticked band box at the end proves that
  // this set's values came back with the save.
  gOpt.OBIFLG = 3;
  sOptSetSelect(4, false);
  QTemporaryDir dir;
  dialogs.shown.clear();
  ASSERT_EQ(fDataSave(dir.filePath("out.hme").toStdString()), 0);
  EXPECT_EQ(dialogs.shown.at(0).title, "オプションが変更されます");
  EXPECT_EQ(gOpt.gstrOptReg, "0");
  // This test never calls open(), so finding the window here means that it was loaded along the
  // way, and it must not have become visible.
  auto* w = qobject_cast<frmOption*>(fFormFind("frmOption"));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(w->Option2[0]->isChecked());
  EXPECT_TRUE(w->Check[kCheckObi]->isChecked());
}

}  // namespace
}  // namespace hm::test
