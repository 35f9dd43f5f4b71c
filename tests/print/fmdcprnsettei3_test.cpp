// The school-administration export settings window.
#include "tests/print/prnwin_fixture.h"

#include "common/datainit.h"
#include "platform/settings.h"
#include "print/core/gakujiset.h"
#include "print/fmdcprnfrm.h"
#include "print/fmdcprnsettei3.h"

namespace hm::test {
namespace {

// Drives the export settings window through its controls and checks that ticked fields keep
// consecutive numbers, that closing stores them and that the output button leads to the class
// targets. Window and tests share the global gOut, so each test runs sGakujiChoiceLoad before
// opening the window.
class PrnSettei3Win : public PrnWinTest {
protected:
  void TearDown() override {
    PrnWinTest::TearDown();
    // gOut outlives the window; without this reset the field count would carry over into the next
    // test.
    gOut = OutputState{};
  }
  static std::string numberOf(fmdcPrnSettei3* w, int k) { return w->txtSenPrin[static_cast<std::size_t>(k)]->text().toStdString(); }
};

TEST_F(PrnSettei3Win, FirstStartNumbersAndClose) {
  school(3);
  gOut.gstrCSVReg = "1";
  sGakujiChoiceLoad();
  auto* w = open<fmdcPrnSettei3>("fmdcPrnSettei3");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "学事システム用の時間割出力の設定");
  EXPECT_EQ(w->comPrnSetOK[2]->text().toStdString(), "出 力");
  EXPECT_EQ(w->Left(), 0);
  EXPECT_EQ(w->Top(), 0);
  expectTextsFit(w, "export fields");
  // 設定例１ on a first start.
  for (int k : {1, 3, 4, 5, 6, 7, 8}) EXPECT_TRUE(w->chkSenPrn2[static_cast<std::size_t>(k)]->isChecked()) << k;
  EXPECT_EQ(numberOf(w, 8), "7");
  EXPECT_EQ(numberOf(w, 2), "");
  // Unticking closes the gap: field 8 drops from 7 to 6.
  w->chkSenPrn2[4]->click();  // numbered 3 of 7
  EXPECT_EQ(numberOf(w, 4), "");
  EXPECT_EQ(numberOf(w, 8), "6");
  EXPECT_EQ(gOut.GakujiCnt, 6);

  w->comSenPrn2[11]->click();
  // Field 2 had no number and now gets 12, behind the fields numbered before it.
  w->comSenPrn2[2]->click();
  EXPECT_EQ(numberOf(w, 2), "12");
  EXPECT_EQ(numberOf(w, 21), "21");
  EXPECT_EQ(gOut.GakujiCnt, 21);
  // A full-width number typed into a box moves the field there.
  w->txtSenPrin[5]->setText("３");
  // setText moves no focus, so the handler is called directly. Field 5 takes 3 and field 4 ends at
  // 4.
  w->txtSenPrin_LostFocus(5);
  EXPECT_EQ(numberOf(w, 5), "3");
  EXPECT_EQ(numberOf(w, 4), "4");

  w->comPrnSetOK[0]->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(GetSetting(kAppName, "GAKUJI1", "21"), "21");
  EXPECT_EQ(GetSetting(kAppName, "GAKUJI1", "5"), "3");
  // The leading space belongs to the stored text.
  EXPECT_EQ(GetSetting(kAppName, "GAKUJI1", "RENZOKU"), " 0");
}

TEST_F(PrnSettei3Win, OutputOpensTheClassTargets) {
  school(3);
  sGakujiChoiceLoad();
  auto* w = open<fmdcPrnSettei3>("fmdcPrnSettei3");
  ASSERT_TRUE(w);
  // Starting from zero shows that the 7 fields counted next come from button 10 alone.
  w->comSenPrn2[3]->click();  // 全解除
  EXPECT_EQ(gOut.GakujiCnt, 0);
  w->comSenPrn2[10]->click();
  EXPECT_EQ(gOut.GakujiCnt, 7);
  w->comPrnSetOK[2]->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(gPrnSet.PrnBANGO, 37);
  EXPECT_EQ(gTxtSet.CSVBANGO, 37);
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormLoad("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Caption(), "学事システム用出力");
  EXPECT_EQ(t->comSenPrn[0]->text().toStdString(), "出力");
}

}  // namespace
}  // namespace hm::test
