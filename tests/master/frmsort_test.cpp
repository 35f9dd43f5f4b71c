// The reordering dialogs as windows, offscreen: the four designs, a click
// and a typed number, cancel and the close box, and the teacher dialog tried
// as a new user would from the teacher list on the golden timetable.
#include "master/frmsort.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "common/hmeread.h"
#include "common/komagrid.h"
#include "common/renumber.h"
#include "common/tjunfile.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/mainwin/when_shown.h"
#include "tests/master/master_fixture.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/platform/own_temp.h"

namespace hm {
namespace {

using namespace school;

// Each test fills the tables in gData first, then opens a reordering dialog by name and works its
// buttons and number boxes. While the dialog is open, fJunName reads the pending order from its
// state. gData is checked after closing, because cancelling must leave the tables as they were and
// accepting must write the order as one undo step. Events are processed after a closing click so
// that queued work is done before the results are read. The two tests that play a new user also
// check that the painted dialog is not blank.
class SortWindow : public test::MasterTest {
 protected:
  // The cast gives null both when no form was loaded and when the form is of another class, so
  // callers test the result before they use it.
  frmSort* open(const char* name) {
    Form* f = fFormLoad(name);
    if (f) f->Show();
    return qobject_cast<frmSort*>(f);
  }
  // The class table counts from 1 and the vector from 0, so element 0 is class 1. Trimming lets
  // the names be compared with plain literals.
  static std::vector<std::string> classNames() {
    std::vector<std::string> v;
    for (int i = 1; i <= gData.ClassCnt; ++i) v.push_back(Trim(gData.ClassTbl[i].Name));
    return v;
  }
};

TEST_F(SortWindow, FourDesignsHoldTheirTexts) {
  for (int i = 1; i <= 25; ++i) gData.ClassTbl[addClass()].Name = std::to_string(i) + "組";
  for (int i = 1; i <= 3; ++i) gData.RoomTbl[addRoom()].Name = "教室" + std::to_string(i);
  // Names of two, four and eleven characters, so the fit check sees short and long tiles.
  for (const char* n : {"国語", "数学Ⅰ", "英語コミュニケーション"}) gData.LessonTbl[addSubject()].Name = n;
  for (const char* n : {"山田", "佐藤", "鈴木"}) gData.TeachTbl[addTeacher()].Name = n;
  const std::pair<const char*, const char*> dialogs[] = {{"frmCSort", "クラスの並べ替え"},
                                                         {"frmRSort", "教室の並べ替え"},
                                                         {"frmLSort", "科目の並べ替え"},
                                                         {"frmTSort", "先生の並べ替え"}};
  for (const auto& [name, caption] : dialogs) {
    frmSort* w = open(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->Caption(), caption);
    test::expectTextsFit(w, name);
    // The sizes are tried only in a design that has a button with key 7; asking with count first
    // avoids indexing a button that is not there.
    if (w->Option4.count(7)) {
      w->Option4[7]->click();
      test::expectTextsFit(w, std::string(name) + " 小");
      w->Option4[13]->click();
      test::expectTextsFit(w, std::string(name) + " 大");
    }
    // Button 1 cancels. Each dialog is closed before the next opens, and none may leave an undo
    // step.
    w->comSenPrn3[1]->click();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(gUndo.ItteStep, 0) << "ｷｬﾝｾﾙ records nothing";
  // Cancelling drops the order but not the size: 13 was the last size clicked in frmTSort, the
  // last dialog of the loop.
  EXPECT_EQ(get("SIZE", "FontRatioT"), "13") << "the size chosen last is kept";
}

TEST_F(SortWindow, ClickAndTypedNumberMoveCancelAndCloseBox) {
  for (int i = 1; i <= 8; ++i) gData.ClassTbl[addClass()].Name = std::to_string(i);
  frmSort* w = open("frmCSort");
  ASSERT_NE(w, nullptr);
  w->txtSenPrin[5]->setText("2");
  // The handler is called directly, so the box needs no focus. The tile at position 5 moves to 2,
  // giving 1 5 2 3 4 6 7 8.
  w->txtSenPrin_KeyPress(5);
  EXPECT_EQ(fJunName(w->state(), 2), "5");
  EXPECT_EQ(w->txtSenPrin[5]->text().toStdString(), "5") << "the boxes read 1 .. 8 again";
  w->Option1[3]->setChecked(true);
  w->chkSenPrn3[1]->click();  // 末尾に
  EXPECT_EQ(fJunName(w->state(), 8), "1");
  EXPECT_EQ(w->chkSenPrn3[1]->checkState(), Qt::PartiallyChecked);
  w->comSenPrn3[1]->click();
  QCoreApplication::processEvents();
  // Both moves lived only in the dialog's state, so cancelling leaves the class table in its first
  // order.
  EXPECT_EQ(classNames(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  w = open("frmCSort");
  w->txtSenPrin[5]->setText("2");
  w->txtSenPrin_KeyPress(5);
  w->close();  // the close box accepts
  QCoreApplication::processEvents();
  // The reopened dialog started again from 1 .. 8, so the same typing gives the same single move,
  // now written to the table.
  EXPECT_EQ(classNames(), (std::vector<std::string>{"1", "5", "2", "3", "4", "6", "7", "8"}));
  // One step for two openings: the cancelled dialog added none.
  EXPECT_EQ(gUndo.ItteStep, 1);
}

// Return in a number box applies the number typed. The subject dialog keeps
// the keys in the box, which shows its tile's position again with the caret
// after it, so a blank typed next and Return move nothing; the others send
// them to 終了, whose Return takes the order.
TEST_F(SortWindow, ReturnInANumberBoxAppliesItAndSendsTheKeysOnOrKeepsThem) {
  // One record of each kind comes first because the lesson groups below refer to class, room,
  // subject and teacher 1.
  addClass();
  addRoom();
  addSubject();
  addTeacher();
  // With the first record this makes four of each kind, so position 3 is neither the first nor the
  // last in any of the dialogs.
  for (int i = 2; i <= 4; ++i) {
    gData.ClassTbl[addClass()].Name = std::to_string(i) + "組";
    gData.RoomTbl[addRoom()].Name = "教室" + std::to_string(i);
    gData.LessonTbl[addSubject()].Name = "科目" + std::to_string(i);
    gData.TeachTbl[addTeacher()].Name = "先生" + std::to_string(i);
  }
  for (int i = 1; i <= 4; ++i) gData.SJyugyoTbl[addGroup({row(1, 1, 1, 1, {1})}, {1})].Name = "選択" + std::to_string(i);
  sKomaGridSET();
  for (const char* name : {"frmCSort", "frmRSort", "frmLSort", "frmTSort", "frmSSort"}) {
    SCOPED_TRACE(name);
    // Taking the order may delete the dialog. The guarded pointer then turns null instead of
    // dangling, which the check after Return relies on.
    QPointer<frmSort> w = open(name);
    ASSERT_TRUE(w);
    w->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the focus checks below would
    // fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit* box = w->txtSenPrin[3];
    const std::string third = fJunName(w->state(), 3), first = fJunName(w->state(), 1);
    // With equal names the move from 3 to 1 could not be seen.
    ASSERT_NE(third, first);
    // The focus reason matters: a line edit reached by Tab selects its text, so the 1 typed next
    // replaces the 3 instead of being added to it.
    box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(box->selectedText().toStdString(), "3") << "the number box taking the keys selects its number";
    QTest::keyClick(box, Qt::Key_1);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(w);
    EXPECT_EQ(fJunName(w->state(), 1), third) << "the number typed is applied";
    if (std::string(name) == "frmLSort") {
      ASSERT_EQ(QApplication::focusWidget(), box);
      EXPECT_EQ(box->text().toStdString(), "3");
      EXPECT_FALSE(box->hasSelectedText()) << "「" << box->selectedText().toStdString() << "」 selected";
      // Moving the third entry to the front turns a b c d into c a b d, so position 3 now holds b
      // and position 2 the former first entry.
      const std::string atThree = fJunName(w->state(), 3);
      QTest::keyClick(box, Qt::Key_Space);
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_EQ(fJunName(w->state(), 3), atThree) << "a blank typed after the position moved the subject";
      EXPECT_EQ(fJunName(w->state(), 2), first);
      w->comSenPrn3[1]->click();
    } else {
      ASSERT_EQ(QApplication::focusWidget(), w->comSenPrn3[0]) << "the keys are not on 終了";
      QTest::keyClick(w->comSenPrn3[0], Qt::Key_Return);
      QCoreApplication::processEvents();
      EXPECT_TRUE(!w || !w->isVisible()) << "Return on 終了 did not take the order";
      // The result can be read only if the dialog was hidden and not deleted; 1 means the order
      // was accepted.
      if (w) {
        EXPECT_EQ(w->state().Result, 1);
      }
    }
    QCoreApplication::processEvents();
  }
}

TEST_F(SortWindow, ReadingAnOrderFileCannotBeCutShort) {
  for (const char* n : {"山田", "佐藤", "鈴木"}) gData.TeachTbl[addTeacher()].Name = n;
  const std::string path = test::fOwnTempPath("hm_sort_read.txt").string();
  // The header gives the number of lines, then each line holds a position and a quoted name. Two
  // of the three teachers are listed, in another order than the table's.
  ASSERT_EQ(fWriteTextCp932(path, "\"TJunDATA:\",2\r\n1,\"鈴木\"\r\n2,\"佐藤\"\r\n"), 0);
  frmSort* w = open("frmTSort");
  ASSERT_NE(w, nullptr);
  QPointer<frmSort> alive(w);
  // The answer is queued before the click, so the file prompt is met without anyone at the screen.
  dialogs.fileAnswers = {path};
  bool tried = false;
  // 終了 and the close box while the lines are being read: both wait.
  QTimer::singleShot(0, [&] {
    // The click on Command3 runs the whole reading before it returns. This can therefore be true
    // afterwards only if events were processed during the click, which is when a user could try to
    // close.
    tried = true;
    EXPECT_FALSE(w->comSenPrn3[0]->isEnabled());
    // A click on a disabled button does nothing, so the handler is called directly to show that it
    // too refuses while reading.
    w->comSenPrn3_Click(0);
    w->close();
  });
  w->Command3[1]->click();
  ASSERT_TRUE(tried);
  // Had either attempt deleted the dialog, the guarded pointer would be null and the checks on w
  // below would use a dead object.
  ASSERT_TRUE(alive) << "the dialog stays open";
  EXPECT_EQ(fJunName(w->state(), 1), "鈴木");
  EXPECT_EQ(fJunName(w->state(), 2), "佐藤");
  EXPECT_TRUE(w->comSenPrn3[0]->isEnabled());
  EXPECT_EQ(get("Recent", "TJFile"), path);
  std::filesystem::remove(path);
}

TEST_F(SortWindow, NewUserOrdersTeachersSavesTheOrderAndFinishes) {
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  ASSERT_GE(gData.TeachCnt, 3);
  main = new mdi2018;
  main->resize(1400, 900);
  main->show();
  frmMasterA* list = this->list("frmTeachA");
  ASSERT_NE(list, nullptr);
  const std::string path = test::fOwnTempPath("hm_sort_new_user.txt").string();
  dialogs.fileAnswers = {path};
  // Read before the dialog opens, since finishing it rewrites the teacher table.
  const std::string third = Trim(gData.TeachTbl[3].Name);
  bool seen = false;
  QObject ticks;  // the looks end with the test, before the locals they use
  // The steps are queued before Command4 is clicked because they must run while that click is
  // still in progress; seen is checked as soon as it returns.
  QTimer::singleShot(0, &ticks, [&] {
    test::sWhenShown("frmTSort", [&](Form& f) {
      auto& w = static_cast<frmSort&>(f);
      seen = true;
      test::expectTextsFit(&w, "opened");
      w.txtSenPrin[3]->setFocus();
      w.txtSenPrin[3]->setText("1");
      QTest::keyClick(w.txtSenPrin[3], Qt::Key_Return);
      EXPECT_EQ(fJunName(w.state(), 1), third);
      w.Command1->click();     // 学年順
      w.Command3[0]->click();  // 順番を保存
      const QImage shot = w.grab().toImage();
      EXPECT_FALSE(shot.isNull());
      // Every third pixel in both directions is compared with the top left one, taken as
      // background. More than 50 that differ show that something was painted.
      int inked = 0;
      for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3) inked += shot.pixel(x, y) != shot.pixel(0, 0);
      EXPECT_GT(inked, 50) << "the dialog is not blank";
      test::expectTextsFit(&w, "after the grade order");
      w.comSenPrn3[0]->click();  // 終了
    }, 100, &ticks);
  });
  list->Command4->click();
  ASSERT_TRUE(seen);
  EXPECT_EQ(get("Recent", "TJFile"), path);
  std::vector<TJunPair> pairs;
  ASSERT_EQ(fTJunRead(path, pairs), 0);
  ASSERT_EQ(static_cast<int>(pairs.size()), gData.TeachCnt);
  // The order was saved after the last move and then accepted, so file and table must agree. The
  // pairs count from 0 and the teachers from 1.
  for (int i = 1; i <= gData.TeachCnt; ++i) {
    EXPECT_EQ(pairs[i - 1].Pos, i);
    // The table name is cut to 12 characters before the comparison, so a longer name still matches
    // its entry in the file.
    EXPECT_EQ(Trim(Left(gData.TeachTbl[i].Name.str(), 12)), pairs[i - 1].Name) << i;
    EXPECT_EQ(gData.TeachTbl[i].No, i) << "renumbered by the list";
  }
  std::filesystem::remove(path);
}


TEST_F(SortWindow, NewUserOrdersLessonGroupsByGradeAtTheSmallSize) {
  const char* grades[] = {"中１年", "中２年", "中３年"};
  for (int i = 0; i < 3; ++i) {
    const int16_t c = addClass();
    gData.ClassTbl[c].Name = std::to_string(i + 1) + "組";
    gData.ClassTbl[c].Gakunen = grades[i];
  }
  addRoom();
  addSubject();
  addTeacher();
  // 25 groups, the later ones of the lower grades, names short and long.
  for (int i = 1; i <= 25; ++i) {
    // The class runs 3, 2, 1 and repeats: group 1 is in class 3 and group 3 in class 1. The grade
    // order must therefore bring 数学選択3 to the front.
    const int16_t g = addGroup({row(3 - (i - 1) % 3, 1, 1, 1, {1})}, {1});
    gData.SJyugyoTbl[g].Name = (i % 2 ? "数学選択" : "英語表現演習グループ") + std::to_string(i);
  }
  sKomaGridSET();
  frmSort* w = open("frmSSort");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "選択合同展開ＴＴ授業の並べ替え");
  EXPECT_EQ(w->Label1->text().toStdString(), "番号を入力するか、選択合同展開ＴＴ授業の名前をクリックして順番を指定します");
  test::expectTextsFit(w, "frmSSort opened");
  w->Option4[7]->click();  // 小
  EXPECT_EQ(get("SIZE", "FontRatioS"), "7");
  EXPECT_EQ(w->chkSenPrn3[1]->text().toStdString(), "数学選択1") << "6 characters after a repaint";
  w->Command1->click();  // 学年順
  EXPECT_EQ(fJunName(w->state(), 1), "数学選択3");
  test::expectTextsFit(w, "frmSSort after the grade order");
  const QImage shot = w->grab().toImage();
  int inked = 0;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) inked += shot.pixel(x, y) != shot.pixel(0, 0);
  EXPECT_GT(inked, 50) << "the dialog is not blank";
  w->Command2S[3]->click();  // クラス順
  // Each class here has its own grade, so ordering by class keeps the same group first.
  EXPECT_EQ(fJunName(w->state(), 1), "数学選択3");
  w->comSenPrn3[0]->click();  // 終了
  QCoreApplication::processEvents();
  EXPECT_EQ(gUndo.ItteStep, 1);
  // The numbers and the grid are brought up to date here, before the loop below reads No.
  subSJyuNoSet(gData.SJyugyoCnt);
  sKomaGridSET();
  for (int g = 1; g <= 25; ++g) {
    EXPECT_EQ(gData.SJyugyoTbl[g].No, g);
    // Of 25 groups, 8 fall to class 1 (3, 6 .. 24), 8 to class 2 (2, 5 .. 23) and 9 to class 3 (1,
    // 4 .. 25), hence the limits 8 and 16.
    EXPECT_EQ(gData.SJyugyoTbl[g].Rows[1].Class, g <= 8 ? 1 : g <= 16 ? 2 : 3) << g;
  }
  // Undoing the single step brings back the order before the dialog, with the first group made in
  // front.
  sItteModosu();
  EXPECT_EQ(Trim(gData.SJyugyoTbl[1].Name), "数学選択1");
}

}  // namespace
}  // namespace hm
