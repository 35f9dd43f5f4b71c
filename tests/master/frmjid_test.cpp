// The lesson-ID dialog as a window, offscreen: both designs, the order
// numbers of the ticked items, the preview, 設 定 as one undo step, ｷｬﾝｾﾙ and
// the close box changing nothing, the count boxes and a new user composing
// 科目名 + クラス名 for all groups.
#include "master/frmjid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/forms.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/master/master_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

using namespace school;

class JidWindow : public test::MasterTest {
 protected:
  void SetUp() override {
    MasterTest::SetUp();
    const char* cls[] = {"1-1", "1-2", "1-3"};
    const char* les[] = {"数学", "国語", "英語"};
    for (int i = 0; i < 3; ++i) {
      addClass();
      addRoom();
      addSubject();
      addTeacher();
      gData.ClassTbl[i + 1].Name = cls[i];
      gData.LessonTbl[i + 1].Name = les[i];
    }
    addJyugyo(1, 1, 1, 1, {1});
    addJyugyo(2, 2, 2, 2, {1});
    addGroup({row(1, 1, 3, 1, {1}), row(2, 2, 3, 2, {1}), row(3, 3, 3, 3, {1})}, {1});
    gData.SJyugyoTbl[1].TextA[1] = "古い";
  }
  frmJID* open(int kind, int work) {
    gUi.JIDKind = static_cast<int16_t>(kind);
    if (kind) gUi.JIDSJyuNo = static_cast<int16_t>(work);
    else gUi.JIDJyuNo = static_cast<int16_t>(work);
    Form* f = fFormLoad("frmJID");
    if (f) f->Show();
    return qobject_cast<frmJID*>(f);
  }
  static void tick(QCheckBox* c) {
    c->click();
    QCoreApplication::processEvents();
  }
};

TEST_F(JidWindow, OrderNumbersPreviewAndApply) {
  // A long subject name widens the subject list, which keeps clear of the
  // target ID beside it.
  gData.LessonTbl[3].Name = "総合的な学習の時間";
  frmJID* w = open(0, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "授業ＩＤ（基本授業）の一括設定");
  EXPECT_TRUE(w->comboL->isVisible());
  EXPECT_EQ(w->comboL->currentIndex(), 1);
  test::expectTextsFit(w, "frmJID lessons");
  tick(w->chkJ[3]);
  tick(w->chkJ[0]);
  tick(w->chkJ[2]);
  EXPECT_EQ(w->txtJ[3]->text(), "1");
  EXPECT_EQ(w->txtJ[0]->text(), "2");
  EXPECT_EQ(w->txtJ[2]->text(), "3");
  tick(w->chkJ[0]);
  EXPECT_EQ(w->txtJ[3]->text(), "1");
  EXPECT_EQ(w->txtJ[2]->text(), "2");
  EXPECT_EQ(w->txtJ[0]->text(), "");
  tick(w->chkJ[3]);
  tick(w->chkJ[0]);
  EXPECT_EQ(w->preview(), "数学1-1");
  const int step = gUndo.ItteStep;
  w->comSenPrn3[0]->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(Trim(gData.JyugyoTbl[2].Jid.str()), "国語1-2");
  sItteModosu();
  EXPECT_EQ(Trim(gData.JyugyoTbl[2].Jid.str()), "");
  // The next opening numbers the ticked items in index order.
  w = open(0, 1);
  EXPECT_EQ(w->txtJ[0]->text(), "1");
  EXPECT_EQ(w->txtJ[2]->text(), "2");
  EXPECT_EQ(w->preview(), "1-1数学");
}

TEST_F(JidWindow, CancelAndCloseBoxChangeNothing) {
  gData.JyugyoTbl[1].Jid = "A";
  for (bool closeBox : {false, true}) {
    frmJID* w = open(0, 1);
    const int step = gUndo.ItteStep;
    if (closeBox) w->close();
    else w->comSenPrn3[1]->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(gUndo.ItteStep, step);
    EXPECT_EQ(Trim(gData.JyugyoTbl[1].Jid.str()), "A");
  }
}

TEST_F(JidWindow, OpenedAgainWhileOpenTakesTheNewOpenersMode) {
  frmJID* w = open(1, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->FrameS->isVisible());
  frmJID* again = open(0, 2);
  ASSERT_EQ(again, w);
  // Read again at the next preview (and when the window comes forward).
  tick(w->chkJ[2]);
  EXPECT_EQ(w->Caption(), "授業ＩＤ（基本授業）の一括設定");
  EXPECT_TRUE(w->FrameJ->isVisible());
  EXPECT_FALSE(w->FrameS->isVisible());
  EXPECT_TRUE(w->Option1[2]->isEnabled());
  EXPECT_EQ(w->state().Mode, 0);
}

TEST_F(JidWindow, GuideIsQueuedOnce) {
  gUi.GuideFlg[kGuideFlgJID] = 0;
  frmJID* w = open(0, 1);
  EXPECT_EQ(gUi.GuideCnt, 1);
  EXPECT_EQ(gUi.GuideMsg[1], kJidGuide);
  EXPECT_EQ(gUi.GuideFlg[kGuideFlgJID], 1);
  w->comSenPrn3[1]->click();
  gUi.GuideCnt = 0;
  open(0, 1);
  EXPECT_EQ(gUi.GuideCnt, 0);
}

TEST_F(JidWindow, CountBoxKeys) {
  frmJID* w = open(1, 0);
  w->activateWindow();
  QApplication::setActiveWindow(w->window());
  QLineEdit* box = w->TextLetter[4];
  QRadioButton* opt = w->Opt[1][kJidSName][4];
  // A key on the option moves to its count box, which takes the option and
  // shows the count.
  QTest::keyClick(opt, Qt::Key_Space);
  EXPECT_TRUE(opt->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(GetSettingInt(kAppName, "JID", "OptSS", -1), 4);
  // Esc puts the count back.
  box->setText("7");
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_EQ(box->text(), "3");
  EXPECT_EQ(w->LetterN, 3);
  // Enter on a refused count keeps the focus and tells once.
  box->setText("0");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(w->LetterN, 3);
  // The refused count is selected: the next key replaces it.
  QTest::keyClick(box, Qt::Key_4);
  EXPECT_EQ(box->text(), "4");
}

TEST_F(JidWindow, NewUserComposesSubjectAndClassForAllGroups) {
  frmJID* w = open(1, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "授業ＩＤ（選択授業）の一括設定");
  EXPECT_FALSE(w->Option1[2]->isEnabled());
  EXPECT_FALSE(w->Option1[8]->isEnabled());
  test::expectTextsFit(w, "frmJID groups");
  tick(w->chkS[2]);
  tick(w->chkS[0]);
  w->Opt[1][kJidClass][11]->click();
  EXPECT_EQ(w->preview(), "英語1-123");
  // The count boxes: 12 is refused once, ３ accepted.
  w->TextLetter[0]->setText("12");
  w->letterCheck(0);
  EXPECT_EQ(dialogs.messages().back(), "文字数は１～９の範囲で指定してください");
  EXPECT_EQ(w->LetterN, 3);
  w->TextLetter[0]->setText("５");
  w->letterCheck(0);
  EXPECT_EQ(w->LetterN, 5);
  w->Option1[5]->click();
  EXPECT_TRUE(w->Frame5->isVisible());
  test::expectTextsFit(w, "frmJID table");
  w->Option1[0]->click();
  QImage shot = w->grab().toImage();
  EXPECT_GT(shot.width(), 0);
  EXPECT_NE(shot.pixel(10, 10), shot.pixel(shot.width() / 2, shot.height() / 2 + 40));
  w->comSenPrn3[0]->click();
  QCoreApplication::processEvents();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Trim(gData.SJyugyoTbl[1].TextA[k].str()), "英語1-123");
  sItteModosu();
  EXPECT_EQ(Trim(gData.SJyugyoTbl[1].TextA[1].str()), "古い");
}

}  // namespace
}  // namespace hm
