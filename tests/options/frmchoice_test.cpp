// The choice chain (先生選択 … 教室選択), the teacher mask and the subject of a
// limited run as the user meets them: from the 指定授業 menu commands, the
// placement options and 作成（指定科目のみ）.
// The generator comes before any Qt header: it has a member named like a Qt keyword.
#include "bench/school_gen.h"

#include <QFontInfo>
#include <QImage>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>

#include "common/datainit.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "common/runlog.h"
#include "engine/base/place_state.h"
#include "mainwin/frmcname.h"
#include "options/frmaichoice.h"
#include "options/frmmasksel.h"
#include "options/frmmlessonsel.h"
#include "print/core/prntarget.h"
#include "common/edition.h"
#include "tests/options/options_fixture.h"

namespace hm::test {
namespace {

class ChoiceWindows : public OptionsTest {
protected:
  void SetUp() override {
    OptionsTest::SetUp();
    // A close of the main window in an earlier test asked the application
    // to quit; that request ends every modal loop at once until a main loop
    // has run.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    gPlace = PlaceRunState{};
  }
  void TearDown() override {
    OptionsTest::TearDown();
    gPlace = PlaceRunState{};
  }

  // Acts on modal windows in turn: each step waits for its window to show.
  struct Step {
    std::string cls;
    std::function<void(Form&)> act;
  };
  void script(std::vector<Step> steps) {
    pending_ = std::deque<Step>(steps.begin(), steps.end());
    done_ = 0;
    QTimer::singleShot(0, &polls_, [this] { poll(200); });
  }
  void poll(int tries) {
    if (pending_.empty()) return;
    Form* f = fFormFind(pending_.front().cls);
    if (!f || !f->isVisible()) {
      if (tries > 0) QTimer::singleShot(10, &polls_, [this, tries] { poll(tries - 1); });
      return;
    }
    Step s = pending_.front();
    pending_.pop_front();
    ++done_;
    QTimer::singleShot(0, &polls_, [this] { poll(200); });
    s.act(*f);
  }
  static frmAIChoice& chain(Form& f) { return *qobject_cast<frmAIChoice*>(&f); }

  // Two classes, rooms and three subjects, four teachers: lesson 1 (class 1,
  // subject 1, teacher 1) and lesson 2 (class 2, subject 3, teacher 3), a
  // group with a row of teacher 2 (class 2, subject 2); teacher 4 teaches
  // nothing. Every piece is placed, none fixed.
  static void smallChainSchool() {
    sDataInit();  // the grade names
    SchoolBuilder b(5, 6);
    for (int i = 0; i < 2; ++i) b.addClass(), b.addRoom();
    for (const char* n : {"国語", "数学", "英語"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"青木", "井上", "上田", "遠藤"}) gData.TeachTbl[b.addTeacher()].Name = n;
    gData.ClassTbl[1].Name = "1年1組";
    gData.ClassTbl[2].Name = "1年2組";
    gData.RoomTbl[1].Name = "101";
    gData.RoomTbl[2].Name = "102";
    gData.TeachTbl[1].Gakunen = "高１年";
    gData.TeachTbl[4].Gakunen = "中１年";
    SchoolBuilder::placeJ(b.addLesson(1, 1, 1, 1, {1}), 1, 1, 1);
    SchoolBuilder::placeJ(b.addLesson(2, 2, 3, 3, {1}), 1, 2, 2);
    SchoolBuilder::placeS(b.addGroup({{2, 2, 2, 2, 1}}, {1}), 1, 3, 3);
    sKomaGridSET();
    gData.AppState = kAppLoaded;
  }
  static std::vector<int16_t> stats() {
    return {gData.JyugyoTbl[1].Stat[1], gData.JyugyoTbl[2].Stat[1], gData.SJyugyoTbl[1].Stat[1]};
  }
  static bool blank(QWidget* w) {
    const QImage img = w->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); y += 3)
      for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
    return colours.size() < 3;
  }

  std::deque<Step> pending_;
  int done_ = 0;
  // The looks still queued when a test ends go with it, not into the next.
  QObject polls_;
};

TEST_F(ChoiceWindows, TheChainOffersStepByStepAndFixesOnlyTheChosenLessons) {
  mdi2018& m = makeMain();
  m.resize(1280, 900);
  m.show();
  smallChainSchool();
  const std::vector<int16_t> before = stats();
  const int32_t depth = gUndo.ItteDepth;

  // ｷｬﾝｾﾙ at the class step: nothing changes, no undo step.
  script({{"frmAIT",
           [](Form& f) {
             frmAIChoice& d = chain(f);
             EXPECT_EQ(d.Caption(), "先生選択");
             EXPECT_FALSE(blank(&d));
             expectTextsFit(&d, "teachers");
             EXPECT_FALSE(d.chkSenPrn[4]->isEnabled()) << "遠藤 teaches nothing";
             EXPECT_TRUE(d.chkSenPrn[4]->isVisible());
             d.chkSenPrn[4]->click();
             d.comSenPrn[2]->click();  // 全選択
             EXPECT_FALSE(d.chkSenPrn[4]->isChecked());
             d.comSenPrn[0]->click();  // 次へ
           }},
          {"frmAIL",
           [](Form& f) {
             frmAIChoice& d = chain(f);
             expectTextsFit(&d, "subjects");
             d.comSenPrn[2]->click();
             d.comSenPrn[0]->click();
           }},
          {"frmAIC", [](Form& f) {
             frmAIChoice& d = chain(f);
             expectTextsFit(&d, "classes");
             d.comSenPrn[1]->click();  // ｷｬﾝｾﾙ
           }}});
  m.menu("menuSHITEI3").Click();  // 指定授業を確定授業に
  EXPECT_EQ(done_, 3);
  EXPECT_EQ(gUndo.ItteDepth, depth);
  EXPECT_EQ(stats(), before);
  EXPECT_FALSE(isLoaded("frmAIR"));

  // Two teachers ticked and the close box: the chain goes on with them; a
  // complete chain fixes their lesson and group only.
  script({{"frmAIT",
           [](Form& f) {
             frmAIChoice& d = chain(f);
             d.chkSenPrn[1]->click();
             d.chkSenPrn[2]->click();
             d.close();
           }},
          {"frmAIL",
           [](Form& f) {
             frmAIChoice& d = chain(f);
             EXPECT_TRUE(d.chkSenPrn[1]->isEnabled());
             EXPECT_TRUE(d.chkSenPrn[2]->isEnabled());
             EXPECT_FALSE(d.chkSenPrn[3]->isEnabled()) << "英語 is 上田's";
             d.comSenPrn[2]->click();
             d.comSenPrn[0]->click();
           }},
          {"frmAIC",
           [](Form& f) {
             frmAIChoice& d = chain(f);
             d.comSenPrn[2]->click();
             d.comSenPrn[0]->click();
           }},
          {"frmAIR", [](Form& f) {
             frmAIChoice& d = chain(f);
             EXPECT_EQ(d.comSenPrn[0]->text().toStdString(), "完了");
             expectTextsFit(&d, "rooms");
             d.comSenPrn[2]->click();
             d.comSenPrn[0]->click();
           }}});
  m.menu("menuSHITEI3").Click();
  EXPECT_EQ(done_, 4);
  EXPECT_EQ(gData.TaisyoSelT, (std::vector<int16_t>{2, 1, 1, 0, 0}));
  const std::vector<int16_t> after = stats();
  EXPECT_EQ(after[0], before[0] + 10) << "lesson of 青木 fixed";
  EXPECT_EQ(after[1], before[1]) << "上田 was not chosen";
  EXPECT_EQ(after[2], before[2] + 10) << "group of 井上 fixed";
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  m.menuItteModosi_Click();  // 一手戻す
  EXPECT_EQ(stats(), before);
}

TEST_F(ChoiceWindows, TheGradeSelectionTicksAGreyedTeacherAndAnEmptyChoiceIsRefused) {
  smallChainSchool();
  gData.TaisyoSelT.clear();
  script({{"frmAIT", [this](Form& f) {
             frmAIChoice& d = chain(f);
             EXPECT_EQ(d.Combo2->itemText(1).toStdString(), "学年指定");
             EXPECT_EQ(d.Combo1->itemText(1).toStdString(), "科(ｺﾒﾝﾄ)指定");
             d.comSenPrn[0]->click();  // nothing ticked
             ASSERT_EQ(dialogs.shown.size(), 1u);
             EXPECT_EQ(dialogs.shown[0].title, "印刷対象を選択してください");
             EXPECT_TRUE(d.isVisible());
             dialogs.msgAnswers = {MsgAnswer::OK};
             d.Combo2->setCurrentIndex(2);
             d.Combo2_Click(2);  // "１年": also 高１年 and 中１年
             EXPECT_EQ(dialogs.shown.back().text, "１年の先生を追加します");
             EXPECT_TRUE(d.chkSenPrn[1]->isChecked());
             EXPECT_TRUE(d.chkSenPrn[4]->isChecked()) << "greyed, ticked by the grade";
             d.comSenPrn[3]->click();  // 全解除
             EXPECT_FALSE(d.chkSenPrn[4]->isChecked());
             d.chkSenPrn[3]->click();
             d.comSenPrn[0]->click();
           }}});
  fFormShow("frmAIT", true);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(gData.TaisyoSelT, (std::vector<int16_t>{1, 0, 0, 1, 0}));
  EXPECT_FALSE(isLoaded("frmAIT"));
}

TEST_F(ChoiceWindows, TheTeacherMaskWritesFlagsWithoutUndoAndMarksTheChangeModified) {
  mdi2018& m = makeMain();
  m.show();
  smallChainSchool();
  gData.TeachTbl[2].Mask = 1;
  gData.DataChanged = 0;
  frmOption* o = open();
  ASSERT_NE(o, nullptr);
  const int32_t depth = gUndo.ItteDepth;

  script({{"frmMTeachSEL", [](Form& f) {
             auto& d = *qobject_cast<MaskSelForm*>(&f);
             EXPECT_EQ(d.Caption(), "先生マスクの設定");
             EXPECT_TRUE(d.chkSenPrn1[2]->isChecked());
             d.close();  // untouched
           }}});
  o->CommandMASKT_Click();
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(gData.TeachTbl[2].Mask, 1);
  EXPECT_EQ(gData.TeachTbl[1].Mask, 0);
  EXPECT_EQ(gData.DataChanged, 0);

  script({{"frmMTeachSEL", [this](Form& f) {
             auto& d = *qobject_cast<MaskSelForm*>(&f);
             expectTextsFit(&d, "teacher mask");
             d.comSenPrn1[3]->click();  // 全解除
             dialogs.msgAnswers = {MsgAnswer::OK};
             d.Combo1->setCurrentIndex(2);
             d.Combo1_Click(2);  // the empty department of teacher 1: everyone
             for (int i = 1; i <= 4; ++i) EXPECT_TRUE(d.chkSenPrn1[i]->isChecked()) << i;
             d.comSenPrn1[3]->click();
             d.comSenPrn1[2]->click();  // 全選択
             d.Option4[13]->click();
             expectTextsFit(&d, "teacher mask 大");
             QTest::keyClick(&d, Qt::Key_Escape);  // no cancel: nothing
             EXPECT_TRUE(d.isVisible());
             QTest::keyClick(&d, Qt::Key_Return);  // 閉じる
           }}});
  o->CommandMASKT_Click();
  EXPECT_EQ(done_, 1);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(gData.TeachTbl[i].Mask, 1) << i;
  EXPECT_EQ(gData.DataChanged, 1);  // the flags are saved with the teachers
  EXPECT_EQ(gUndo.ItteDepth, depth);
  EXPECT_EQ(opt("SIZE", "FontRatioT"), "13");
}

TEST_F(ChoiceWindows, TheSubjectChoiceMarksFinishedSubjectsAndEscCancels) {
  smallChainSchool();
  gData.LessonTbl[1].Name = "国語表現と古典探究";  // long: a tip and a smaller font
  gData.LessonCnt = 4;
  gData.LessonTbl.resize(6);
  gData.LessonTbl[4].Name = "家庭";  // no lesson
  gPlace.SubjectFilter = 2;
  script({{"frmMLessonSEL", [](Form& f) {
             auto& d = static_cast<frmMLessonSEL&>(f);
             EXPECT_TRUE(d.OptionLL[2]->isChecked()) << "the earlier subject";
             EXPECT_EQ(d.OptionLL[2]->text().toStdString(), "数学(済)");
             EXPECT_TRUE(d.OptionLL[2]->font().strikeOut());
             EXPECT_FALSE(d.OptionLL[4]->isEnabled());
             EXPECT_FALSE(d.OptionLL[4]->font().strikeOut());
             EXPECT_EQ(d.OptionLL[1]->toolTip().toStdString(), "国語表現と古典探究");
             expectTextsFit(&d, "中");
             for (int size : {13, 7}) {
               d.Option4[size]->click();
               expectTextsFit(&d, size == 13 ? "大" : "小");
               EXPECT_TRUE(d.OptionLL[2]->isChecked());
             }
             d.OptionLL[3]->click();
             EXPECT_EQ(gPlace.SubjectFilter, 3);
             QTest::keyClick(&d, Qt::Key_Escape);
           }}});
  fFormShow("frmMLessonSEL", true);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(gPlace.SubjectFilter, 0);
  EXPECT_EQ(opt("SIZE", "FontRatioL"), "7");
}

// The subjects of a lower secondary school: a long name is set only as much
// smaller as its tile needs, so it stays readable.
TEST_F(ChoiceWindows, TheSubjectChoiceShowsASchoolsSubjectsReadably) {
  smallChainSchool();
  const char* const names[] = {"国語", "書写", "社会", "地理", "歴史", "公民", "数学", "理科", "理科第１分野",
                               "理科第２分野", "音楽", "美術", "保健体育", "体育", "保健", "技術", "家庭", "英語",
                               "道徳", "総合的な学習の時間", "学級活動", "生徒会活動"};
  gData.LessonCnt = 22;
  gData.LessonTbl.resize(24);
  for (int t = 1; t <= 22; ++t) gData.LessonTbl[static_cast<std::size_t>(t)].Name = names[t - 1];
  script({{"frmMLessonSEL", [](Form& f) {
             auto& d = static_cast<frmMLessonSEL&>(f);
             d.Option4[10]->click();
             expectTextsFit(&d, "中");
             for (int t = 1; t <= 22; ++t)
               EXPECT_GE(QFontInfo(d.OptionLL[static_cast<std::size_t>(t)]->font()).pixelSize(), 8) << t;
             d.comSenPrn1[1]->click();
           }}});
  fFormShow("frmMLessonSEL", true);
}

// 受持科目ｸﾗｽ選択 of the print windows: subjects, then the classes where
// they are taught; the teachers of both are handed over. The band-slide
// tool shows the same two steps in its own sizes.
TEST_F(ChoiceWindows, ThePrintWindowsAskSubjectsAndClassesForTheirTeachers) {
  smallChainSchool();
  for (bool tool : {false, true}) {
    SCOPED_TRACE(tool);
    gEdition.tool = tool;
    script({{"frmAIL",
             [tool](Form& f) {
               frmAIChoice& d = chain(f);
               for (int i = 1; i <= 3; ++i) EXPECT_TRUE(d.chkSenPrn[i]->isEnabled()) << "every taught subject";
               EXPECT_EQ(d.state().Height, tool ? 3900 : 7000);
               expectTextsFit(&d, "print subjects");
               d.chkSenPrn[2]->click();  // 数学
               d.comSenPrn[0]->click();
             }},
            {"frmAIC", [tool](Form& f) {
               frmAIChoice& d = chain(f);
               EXPECT_FALSE(d.chkSenPrn[1]->isEnabled());
               EXPECT_TRUE(d.chkSenPrn[2]->isEnabled());
               EXPECT_EQ(d.comSenPrn[0]->text().toStdString(), tool ? "完了" : "次へ");
               expectTextsFit(&d, "print classes");
               d.comSenPrn[2]->click();
               d.comSenPrn[0]->click();
             }}});
    EXPECT_EQ(fPrnAskTaughtTeachers(), (std::vector<int>{2}));
    EXPECT_EQ(done_, 2);
  }
  gEdition.tool = false;
  // ｷｬﾝｾﾙ at the subjects: nobody.
  script({{"frmAIL", [](Form& f) { chain(f).comSenPrn[1]->click(); }}});
  EXPECT_TRUE(fPrnAskTaughtTeachers().empty());
  EXPECT_FALSE(isLoaded("frmAIC"));
}

// A generated school of 12 classes, 作成（指定科目のみ） with a 5-second limit:
// the subject chosen in the dialog is the only one whose pieces move.
TEST_F(ChoiceWindows, ALimitedRunPlacesOnlyTheChosenSubject) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("hm_choice_" + std::to_string(QCoreApplication::applicationPid()));
  fs::create_directories(dir);
  gen::sSchoolGen(12, 7);
  sKomaGridSET();
  const std::string school = (dir / "school.hme").string();
  ASSERT_EQ(fDataSave(school), 0);
  gData = TimetableData{};
  mdi2018& m = makeMain();
  m.show();
  dialogs.fileAnswers.push_back(school);
  m.menuOpen_Click();
  ASSERT_GT(gData.LessonCnt, 1);

  auto answerTime = [](const char* limit, int button) {
    return Step{"frmCName", [limit, button](Form& f) {
                  auto& c = *static_cast<frmCName*>(&f);
                  c.Text1->setText(QString::fromUtf8(limit));
                  c.Command1[button]->click();
                }};
  };
  int16_t chosen = 0;
  std::vector<int> days;
  auto snapshot = [&days] {
    days.clear();
    for (int l = 1; l <= gData.JyugyoCnt; ++l)
      for (int j = 1; j <= gData.JyugyoTbl[l].KomaCnt; ++j) days.push_back(gData.JyugyoTbl[l].Day[j]);
  };

  // ｷｬﾝｾﾙ: the run ends before its progress window (the report goes to the
  // log while the guide messages are on).
  sLogSet("");
  script({answerTime("5", 1), {"frmMLessonSEL", [](Form& f) { static_cast<frmMLessonSEL&>(f).comSenPrn1[1]->click(); }}});
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::OK};
  m.menuDMake_Click(1);
  EXPECT_EQ(done_, 2);
  EXPECT_FALSE(isLoaded("frmMsg"));
  EXPECT_NE(sLogText().find("時間割作成を中断しました"), std::string::npos) << sLogText();
  // Every run first sets the homeroom hours; the limited run starts here.
  snapshot();
  const std::vector<int> before = days;

  script({answerTime("5", 1), {"frmMLessonSEL", [&chosen](Form& f) {
                                  auto& d = static_cast<frmMLessonSEL&>(f);
                                  EXPECT_EQ(d.Caption(), "作成する科目の指定");
                                  EXPECT_FALSE(blank(&d));
                                  expectTextsFit(&d, "subjects");
                                  for (int t = 1; t < static_cast<int>(d.OptionLL.size()) && chosen == 0; ++t)
                                    if (d.OptionLL[t]->isEnabled() && !fLsnFinished(d.state(), t)) chosen = t;
                                  ASSERT_GT(chosen, 0);
                                  d.OptionLL[chosen]->click();
                                  d.comSenPrn1[0]->click();  // 開　始
                                }}});
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::No};
  m.menuDMake_Click(1);
  EXPECT_EQ(done_, 2);
  ASSERT_GT(chosen, 0);
  EXPECT_EQ(gPlace.SubjectFilter, chosen);
  int moved = 0, k = 0;
  for (int l = 1; l <= gData.JyugyoCnt; ++l)
    for (int j = 1; j <= gData.JyugyoTbl[l].KomaCnt; ++j, ++k) {
      const bool changed = gData.JyugyoTbl[l].Day[j] != before[static_cast<std::size_t>(k)];
      if (gData.JyugyoTbl[l].Lesson != chosen) { EXPECT_FALSE(changed) << "lesson " << l; }
      moved += changed;
    }
  EXPECT_GT(moved, 0);
  for (int g = 1; g <= gData.SJyugyoCnt; ++g) {
    const SJyugyoRec& r = gData.SJyugyoTbl[g];
    bool has = false;
    for (int row = 1; row <= r.RowCnt; ++row) has = has || r.Rows[row].Lesson == chosen;
    if (!has) {
      for (int j = 1; j <= r.KomaCnt; ++j) EXPECT_EQ(r.Day[j], 0) << "group " << g;
    }
  }

  // Reopened, the dialog shows the subject of the last limited run chosen.
  script({answerTime("5", 1), {"frmMLessonSEL", [chosen](Form& f) {
                                  auto& d = static_cast<frmMLessonSEL&>(f);
                                  EXPECT_TRUE(d.OptionLL[chosen]->isChecked());
                                  d.comSenPrn1[1]->click();
                                }}});
  m.menuDMake_Click(1);
  EXPECT_EQ(done_, 2);
  EXPECT_EQ(gPlace.SubjectFilter, 0);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace hm::test
