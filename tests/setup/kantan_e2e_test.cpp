// A new timetable from nothing, as a new user makes it through the windows:
// the frame, the generated names, the easy lesson setting read from a file,
// a creation run that places every piece, a save and the file reopened.
#include "bench/run_check.h"

#include <QTimer>
#include <tuple>

#include "mainwin/frmcname.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

class KantanEndToEnd : public SetupTest {
 protected:
  // The polls run on this fixture and die with it, not in a later test.
  QObject timers_;
  void SetUp() override {
    SetupTest::SetUp();
    // A close of the main window in an earlier test asked the application
    // to quit; that request ends every modal loop until a main loop has run.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  // Answers the pre-run dialog once it shows: the limit typed, then 開始.
  void answerPreRun(const std::string& limit, int tries = 100) {
    QTimer::singleShot(20, &timers_, [this, limit, tries] {
      auto* f = static_cast<frmCName*>(fFormFind("frmCName"));
      if (!f || !f->isVisible()) {
        if (tries > 0) answerPreRun(limit, tries - 1);
        return;
      }
      f->Text1->setText(QString::fromStdString(limit));
      f->Command1[1]->click();
    });
  }
  // What makes each lesson and group, in table order.
  static std::vector<std::tuple<int, int, int, int>> lessons() {
    std::vector<std::tuple<int, int, int, int>> v;
    for (int i = 1; i <= gData.JyugyoCnt; ++i) {
      const JyugyoRec& j = gData.JyugyoTbl[i];
      v.emplace_back(j.Class, j.Lesson, j.Teach, j.KomaCnt);
    }
    for (int i = 1; i <= gData.SJyugyoCnt; ++i) v.emplace_back(-i, gData.SJyugyoTbl[i].RowCnt, 0, gData.SJyugyoTbl[i].KomaCnt);
    return v;
  }
  // A click on slot (d, p) of the school-week grid.
  static void clickSlot(frmsinki* w, int d, int p) {
    const SinkiForm& f = w->frame();
    const QSize size = w->Picture1->size();
    const int days = fSinkiDays(f), periods = fSinkiPeriods(f);
    const QPoint at((2 * d - 1) * size.width() / (2 * days), (2 * p - 1) * size.height() / (2 * periods));
    QTest::mouseClick(w->Picture1, Qt::RightButton, Qt::NoModifier, at);
  }
};

TEST_F(KantanEndToEnd, NewSchoolWithItsLessonsFromAnEasySettingFileIsPlacedSavedAndReopened) {
  mdi2018& m = makeMain();
  m.show();
  m.menuShinki_Click();
  auto* sinki = find<frmsinki>("frmsinki");
  ASSERT_NE(sinki, nullptr);
  enter(sinki->Text1[0], QString::fromUtf8("ひがし中学校"));
  sinki->Check1[1]->click();
  enter(sinki->Text2[0], "5");
  enter(sinki->Text2[1], "6");
  clickSlot(sinki, 5, 6);  // no lesson
  clickSlot(sinki, 5, 6);  // ＬＨＲ
  ASSERT_EQ(sinki->frame().Week.at(5, 6), kSlotLHR);
  sinki->Command1[0]->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(gData.Nissuu, 5);
  ASSERT_EQ(gData.Jigensuu, 6);

  auto* wzs = find<frmSetteiWZS>("frmSetteiWZS");
  ASSERT_NE(wzs, nullptr);
  wzs->Command1->click();  // 詳細な簡単設定
  QCoreApplication::processEvents();
  auto* wz = find<frmSetteiWZ>("frmSetteiWZ");
  ASSERT_NE(wz, nullptr);
  wz->OptClass[0]->click();
  enter(wz->Text1[1], "2");
  wz->ComTUGI[0]->click();
  wz->OptLesson[0]->click();
  wz->ComTUGI[1]->click();
  wz->OptTeach[2]->click();
  dialogs.fileAnswers = {teacherFile({"田中,,,,,１－１", "鈴木", "佐藤", "高橋", "伊藤", "渡辺"})};
  wz->ComCSVFile[2]->click();
  dialogs.msgAnswers = {MsgAnswer::Yes};  // 引き続き、授業の簡単設定をおこないますか？
  wz->ComTUGI[2]->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(gData.ClassCnt, 6);
  ASSERT_EQ(Trim(gData.TeachTbl[7].Name), "担任");  // the homeroom lessons' stand-in
  const int16_t teachers = gData.TeachCnt;

  // The homeroom lessons of the LHR slot exist, so the choice comes first.
  auto* choice = find<frmSetteiWZ2a>("frmSetteiWZ2a");
  ASSERT_NE(choice, nullptr);
  choice->Command1->click();  // delete them and start again
  QCoreApplication::processEvents();
  auto* k = find<frmSetteiWZ2>("frmSetteiWZ2");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(gData.JyugyoCnt, 0);
  EXPECT_EQ(k->Caption(), "簡単授業設定（１年）");
  dialogs.fileAnswers = {std::string(HM_TEST_DATA) + "/easy_setting.hmx"};
  k->Command6->click();
  EXPECT_EQ(gData.TeachCnt, teachers);  // every teacher of the file is known
  k->ComTugi->click();
  k->ComTugi->click();
  ASSERT_EQ(k->ComTugi->text().toStdString(), "完了");
  dialogs.shown.clear();
  k->ComTugi->click();
  QCoreApplication::processEvents();
  ASSERT_FALSE(isLoaded("frmSetteiWZ2"));
  for (const auto& s : dialogs.shown) EXPECT_NE(s.title, "入力エラー") << s.text;
  EXPECT_EQ(gData.JyugyoCnt, 36);  // five subjects for six classes and six homeroom lessons
  EXPECT_NE(sLogText().find("授業を登録："), std::string::npos);
  EXPECT_GE(gData.SJyugyoCnt, 1);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_TRUE(m.isEnabled());
  const auto registered = lessons();

  // 作成（最初から） with a short limit places every piece.
  gOpt.SINTYOK = 0;
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::No};
  answerPreRun("10");
  m.menuSMake_Click();
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  const check::Remaining left = check::fRemaining();
  EXPECT_EQ(left.groups + left.blocks + left.singles, 0);
  int unplaced = 0;
  for (int i = 1; i <= gData.JyugyoCnt; ++i)
    for (int p = 1; p <= gData.JyugyoTbl[i].KomaCnt; ++p) unplaced += gData.JyugyoTbl[i].Day[p] == 0;
  for (int i = 1; i <= gData.SJyugyoCnt; ++i)
    for (int p = 1; p <= gData.SJyugyoTbl[i].KomaCnt; ++p) unplaced += gData.SJyugyoTbl[i].Day[p] == 0;
  EXPECT_EQ(unplaced, 0);
  std::string why;
  EXPECT_TRUE(check::fRebuildMatches(&why)) << why;

  const std::string file = (dir / "higashi.hme").string();
  dialogs.fileAnswers = {file};
  ASSERT_TRUE(m.menuSaveAs_Click());
  dialogs.fileAnswers = {file};
  m.menuOpen_Click();
  EXPECT_EQ(gData.DataName, "higashi.hme");
  EXPECT_EQ(lessons(), registered);
}

}  // namespace
}  // namespace hm::test
