// The per-teacher and per-subject options in bulk as the user meets them:
// chosen in the chooser, ticked and typed in the check list, switched,
// cancelled and applied.
#include <QTimer>
#include <functional>

#include "options/frmbulkopt.h"
#include "tests/options/options_fixture.h"

namespace hm::test {
namespace {

// Drives the bulk option windows through their real controls and checks what reaches the teacher
// and subject records. The check list is modal and blocks the call that opens it, so each test
// first queues a timer whose whenShown() poll runs inside the modal loop, works the window and
// closes it. The assertions on the data follow once the opening call returns.
class BulkWindow : public OptionsTest {
protected:
  // The polls run on this fixture and die with it, not in a later test.
  QObject timers_;
  // A quit request left by a main window closed in an earlier test would end modal loops at once;
  // one short run of the main loop clears it.
  void SetUp() override {
    OptionsTest::SetUp();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  // Runs act on the modal check list once it shows.
  void whenShown(const char* cls, std::function<void(BulkSetForm&)> act, int tries = 50) {
    auto* f = qobject_cast<BulkSetForm*>(fFormFind(cls));
    if (!f || !f->isVisible()) {
      if (tries > 0) QTimer::singleShot(20, &timers_, [this, cls, act, tries] { whenShown(cls, act, tries - 1); });
      return;
    }
    act(*f);
  }
  static void teachers(int n) {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < n; ++i) gData.TeachTbl[b.addTeacher()].Name = "先生" + std::to_string(i + 1);
    gData.AppState = kAppLoaded;
  }
};

TEST_F(BulkWindow, TeacherDailyLimitChosenTickedTypedAndApplied) {
  makeMain().show();
  teachers(20);
  // A negative limit stands for an option that is off: its box reads 0, and applying the list must
  // keep the -4.
  gData.TeachTbl[2].DayMax = -4;
  sFormOpen("frmTeachOPTSel");
  auto* sel = qobject_cast<BulkSelForm*>(fFormFind("frmTeachOPTSel"));
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(sel->Caption(), "先生個別オプション一括変更");
  expectTextsFit(sel, "chooser");
  sel->selOpt[3]->click();

  bool seen = false;
  QTimer::singleShot(0, &timers_, [&] {
    whenShown("frmTeachOPTSet", [&](BulkSetForm& w) {
      seen = true;
      EXPECT_EQ(w.Caption(), "先生個別オプション「個別に一日の授業時間を制限する」の一括変更");
      EXPECT_EQ(w.Command3->text().toStdString(), "「個別に一日に最低Ｎ時間は空ける」へ");
      EXPECT_EQ(w.txtSenPrin[2]->text().toStdString(), "0");
      EXPECT_TRUE(w.txtSenPrin[1]->isVisible());
      expectTextsFit(&w, "daily limit");
      w.chkSenPrn1[1]->click();
      EXPECT_EQ(w.txtSenPrin[1]->text().toStdString(), "5");
      w.txtSenPrin[1]->setText(QString::fromUtf8("３"));
      // Setting the text moves no focus, so the handler is called directly; it turns the
      // full-width ３ into a plain 3.
      w.txtSenPrin_LostFocus(1);
      EXPECT_EQ(w.txtSenPrin[1]->text().toStdString(), "3");
      w.comSenPrn1[0]->click();  // 変 更
    });
  });
  // This click returns after the check list has closed, so the poll has to be queued before it.
  sel->comKekaNokori[0]->click();  // O　K
  EXPECT_TRUE(seen);
  EXPECT_EQ(gData.TeachTbl[1].DayMax, 3);
  EXPECT_EQ(gData.TeachTbl[2].DayMax, -4);
  EXPECT_EQ(gUi.TeaOptNo, 3);
  flushDeletes();
  EXPECT_FALSE(isLoaded("frmTeachOPTSel"));
  EXPECT_FALSE(isLoaded("frmTeachOPTSet"));
}

TEST_F(BulkWindow, ASwitchWritesTheFirstOptionAndCancelDropsTheSecond) {
  makeMain().show();
  SchoolBuilder b(5, 6);
  for (int i = 0; i < 3; ++i) gData.LessonTbl[b.addSubject()].Name = "科目" + std::to_string(i + 1);
  gUi.LsnOptNo = 0;
  bool seen = false;
  QTimer::singleShot(0, &timers_, [&] {
    whenShown("frmLessonOPTSet", [&](BulkSetForm& w) {
      seen = true;
      expectTextsFit(&w, "no-count");
      w.chkSenPrn1[1]->click();
      // Subject 1's tick is stored by the switch itself, so the later cancel can drop no more than
      // subject 2's tick for option 1.
      w.Command3->click();  // to option 1, writing option 0 first
      EXPECT_EQ(w.Caption(), "科目個別オプション「2単位の時に二日連続で配置しない（連続不可）」の一括変更");
      expectTextsFit(&w, "not on consecutive days");
      w.chkSenPrn1[2]->click();
      // The answer must be waiting before the click, since the confirmation is asked during it.
      dialogs.msgAnswers = {MsgAnswer::Yes};
      w.comSenPrn1[1]->click();  // ｷｬﾝｾﾙ
    });
  });
  // Opened directly, without the chooser, so LsnOptNo set above decides which option comes first.
  if (Form* f = fFormLoad("frmLessonOPTSet")) f->Show(true);
  EXPECT_TRUE(seen);
  EXPECT_EQ(gData.LessonTbl[1].NoCount, 1);
  EXPECT_EQ(gData.LessonTbl[2].NoRenzoku, 0);
  ASSERT_EQ(dialogs.shown.size(), 1u) << "the close after a confirmed cancel asks nothing more";
  EXPECT_EQ(dialogs.shown[0].text, "個別オプションの一括設定・変更をキャンセルしますか");
}

}  // namespace
}  // namespace hm::test
