// The display options, the extra options and the mask dialogs as the user
// meets them: opened from the menus and from each other, boxes ticked, the
// backup path typed, classes masked.
#include <QTimer>
#include <functional>

#include "common/refresh.h"
#include "options/frmmasksel.h"
#include "options/frmoptioncs.h"
#include "options/frmoptionv.h"
#include "tests/options/options_fixture.h"

namespace hm::test {
namespace {

class OptionVWindow : public OptionsTest {
protected:
  // The polls run on this fixture and die with it, not in a later test.
  QObject timers_;
  void SetUp() override {
    OptionsTest::SetUp();
    // A close of the main window in an earlier test asked the application
    // to quit; that request ends every modal loop at once until a main loop
    // has run.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  static frmOptionV* optV() { return qobject_cast<frmOptionV*>(fFormFind("frmOptionV")); }
  static frmOptionCS* optCS() { return qobject_cast<frmOptionCS*>(fFormFind("frmOptionCS")); }
  // Runs act on the modal dialog of the class once it shows.
  void whenShown(const char* cls, std::function<void(MaskSelForm&)> act, int tries = 50) {
    auto* f = qobject_cast<MaskSelForm*>(fFormFind(cls));
    if (!f || !f->isVisible()) {
      if (tries > 0) QTimer::singleShot(20, &timers_, [this, cls, act, tries] { whenShown(cls, act, tries - 1); });
      return;
    }
    act(*f);
  }
  static void classes(int n) {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < n; ++i) gData.ClassTbl[b.addClass()].Name = std::to_string(i + 1) + "年組";
    gData.AppState = kAppLoaded;
  }
};

TEST_F(OptionVWindow, ANewUserTicksBlueFramesAndMasksEveryClass) {
  mdi2018& m = makeMain();
  m.resize(1280, 900);
  m.show();
  classes(12);
  m.menu("menuOptionV").Click();  // 表示 ＆ その他オプション
  frmOptionV* v = optV();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->Visible());
  EXPECT_EQ(v->Caption(), "オプション(表示他)");
  expectTextsFit(v, "as opened");
  EXPECT_FALSE(v->Check[kVCheckItteV]->isEnabled());

  QTest::mouseClick(v->Check[kVCheckItteVA], Qt::LeftButton);  // 記憶している変更を青枠で表示する
  EXPECT_EQ(gUndo.ItteView, kItteViewAll);
  EXPECT_TRUE(m.menu("menuItteViewAll").Checked());
  EXPECT_FALSE(m.menu("menuItteView").Checked());
  EXPECT_EQ(opt("OPTION", "ITTEVIEW"), "2");

  v->Command3->click();  // ｷｬﾝﾊﾟｽｾｯﾄｵﾌﾟｼｮﾝを開く
  frmOptionCS* cs = optCS();
  ASSERT_NE(cs, nullptr);
  EXPECT_EQ(cs->Caption(), "キャンパスセット・オプション設定");
  expectTextsFit(cs, "as opened");
  EXPECT_FALSE(cs->CommandMASKC->isEnabled());
  QTest::mouseClick(cs->Check[kCSCheckMASKC], Qt::LeftButton);  // クラスマスクを使用する
  EXPECT_TRUE(cs->CommandMASKC->isEnabled());
  EXPECT_EQ(opt("OPTION", "OPTMASKC"), "1");

  bool fits = false;
  QTimer::singleShot(0, &timers_, [&] {
    whenShown("frmMClassSEL", [&](MaskSelForm& d) {
      fits = true;
      expectTextsFit(&d, "class mask");
      EXPECT_FALSE(d.comSenPrn1[4]->isVisible());
      d.comSenPrn1[2]->click();  // 全選択
      d.comSenPrn1[0]->click();  // 閉じる
    });
  });
  cs->CommandMASKC->click();  // クラスマスクの設定, modal
  EXPECT_TRUE(fits);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(gData.ClassTbl[i].Mask, 1) << i;
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_FALSE(isLoaded("frmMClassSEL"));

  // The related-information views switch CSv3 through sOptionCSv3Call.
  gOpt.CSv3 = 1;
  sOptionCSv3Call();
  EXPECT_TRUE(cs->Check[kCSCheckv3]->isChecked());
  EXPECT_EQ(opt("OPTION", "CSv3"), "1");

  cs->Command1->click();  // 閉じる unloads
  flushDeletes();
  EXPECT_FALSE(isLoaded("frmOptionCS"));
}

TEST_F(OptionVWindow, TheUndoMenuSetsBothBoxesWithoutTheirClicks) {
  mdi2018& m = makeMain();
  m.show();
  m.menu("menuOptionV").Click();
  frmOptionV* v = optV();
  ASSERT_NE(v, nullptr);
  settings.clear();
  m.menu("menuItteView").Click();  // 直前の一手の変更だけを青枠で示す
  EXPECT_TRUE(v->Check[kVCheckItteVA]->isChecked());
  EXPECT_TRUE(v->Check[kVCheckItteV]->isChecked());
  EXPECT_TRUE(v->Check[kVCheckItteV]->isEnabled());
  EXPECT_TRUE(v->isEnabled());
  m.menu("menuItteView").Click();
  EXPECT_FALSE(v->Check[kVCheckItteVA]->isChecked());
  EXPECT_FALSE(v->Check[kVCheckItteV]->isEnabled());
  EXPECT_EQ(settings.size(), 1u) << "only the menu's own ITTEVIEW";
}

TEST_F(OptionVWindow, LoadShowsAKindKeptWhileOffAndTheGuidePairStaysSingle) {
  makeMain().show();
  gOpt.SSName = -2;
  gOpt.SINTYOK = -2;
  gOpt.GUIDEMSG = 0;
  gOpt.GUIDEMSGB = 1;
  sFormOpen("frmOptionV");
  frmOptionV* v = optV();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(settings.size(), 0u) << "the load writes nothing";
  EXPECT_EQ(gUi.GuideMsg[1], "表示などの動作についてのオプション条件を指定します");
  EXPECT_FALSE(v->Check[kVCheckSSName]->isChecked());
  EXPECT_TRUE(v->Option3[2]->isChecked());
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(v->Option3[k]->isEnabled());
  EXPECT_FALSE(v->Option2[0]->isChecked() || v->Option2[1]->isChecked());
  EXPECT_FALSE(v->Option2[0]->isEnabled());

  QTest::mouseClick(v->Check[kVCheckSSName], Qt::LeftButton);
  EXPECT_EQ(opt("OPTION", "SSName"), "2");
  EXPECT_TRUE(v->Option3[1]->isEnabled());
  QTest::mouseClick(v->Check[kVCheckGuide], Qt::LeftButton);
  EXPECT_FALSE(v->Check[kVCheckGuideB]->isChecked());
  EXPECT_EQ(opt("OPTION", "GUIDEMSGB"), "0");
  expectTextsFit(v, "elective labels on");
}

TEST_F(OptionVWindow, TheBackupPathIsTakenWhenTheEditIsCommitted) {
  makeMain().show();
  gOpt.SAVEPATH = "/tmp/自動バックアップ.hme";
  sFormOpen("frmOptionV");
  frmOptionV* v = optV();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->TextSavePath->text().toStdString(), "/tmp/自動バックアップ.hme");
  v->TextSavePath->setFocus();
  QTest::keyClicks(v->TextSavePath, "/no/such");  // keystrokes store and test nothing
  EXPECT_EQ(opt("OPTION", "SAVEPATH"), "<none>");
  EXPECT_TRUE(dialogs.shown.empty());
  enter(v->TextSavePath, QString::fromUtf8("  /no/such/folder/b.hme "));
  EXPECT_EQ(opt("OPTION", "SAVEPATH"), "/no/such/folder/b.hme");
  EXPECT_EQ(v->TextSavePath->text().toStdString(), "/no/such/folder/b.hme");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "保存先指定エラー");
  v->Command1->setFocus();  // leaving the box unchanged tests nothing more
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(OptionVWindow, TheSubjectMaskPagesAndChangesItsSize) {
  makeMain().show();
  SchoolBuilder b(5, 6);
  for (int i = 0; i < 30; ++i) gData.LessonTbl[b.addSubject()].Name = "科目の名前" + std::to_string(i + 1);
  gData.LessonTbl[3].Comment = "理科";
  SaveSetting(kAppName, "SIZE", "FontRatioL", "13");
  bool seen = false;
  QTimer::singleShot(0, &timers_, [&] {
    whenShown("frmMASKLessonSEL", [&](MaskSelForm& d) {
      seen = true;
      EXPECT_EQ(d.Caption(), "科目マスクの設定");
      EXPECT_TRUE(d.Option4[13]->isChecked());
      EXPECT_EQ(d.chkSenPrn1[1]->toolTip().toStdString(), "科目の名前1");
      expectTextsFit(&d, "size 13");
      d.Option4[7]->click();
      EXPECT_EQ(opt("SIZE", "FontRatioL"), "7");
      EXPECT_EQ(d.state().Rows, 26);
      expectTextsFit(&d, "size 7");
      dialogs.msgAnswers = {MsgAnswer::OK};
      d.Combo1->setCurrentIndex(2);
      d.Combo1_Click(2);  // the first subject group after 科(ｺﾒﾝﾄ)指定 is "" (subject 1 has none)
      dialogs.shown.clear();
      d.Command1->click();  // ﾍﾙﾌﾟ: this platform has no help viewer
      EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"ヘルプを開くことができません"});
      d.Unload();
    });
  });
  if (Form* f = fFormLoad("frmMASKLessonSEL")) f->Show(true);
  EXPECT_TRUE(seen);
  EXPECT_EQ(gData.LessonTbl[3].Mask, 0);
  EXPECT_EQ(gData.LessonTbl[1].Mask, 1);
}

}  // namespace
}  // namespace hm::test
