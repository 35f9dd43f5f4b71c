// The print target windows of teachers, classes and rooms.
#include "tests/print/prnwin_fixture.h"
#include "tests/common/school_builder.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "common/tjunfile.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/qt/qt_printer.h"
#include "print/fmdcnokoriprn.h"
#include "print/fmdcprnfrm.h"
#include "print/fmdcprnfrm3.h"
#include "print/fmdcprnfrm6.h"
#include "print/fmdcprnsettei.h"
#include "print/frmpreview.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/twips.h"

namespace hm::test {
namespace {

// Opens the target windows with a fixed width limit, so that the layout does not hang on the
// screen. The limit is global and goes back to 0 before the base class tears down.
class PrnFrmWin : public PrnWinTest {
protected:
  void SetUp() override {
    PrnWinTest::SetUp();
    sPrnTargetMaxWidthSET(15000);
  }
  void TearDown() override {
    sPrnTargetMaxWidthSET(0);
    PrnWinTest::TearDown();
  }
  // The print number, button text and caption are globals set ahead of the opening, so that the
  // new window finds them. which and kind have to match: 1 goes with 4 for teachers, 2 with 5 for
  // classes and 5 with 10 for rooms. The caption names classes in every case.
  fmdcPrnFrm* target(int which, int16_t kind) {
    gPrnSet.PrnBANGO = kind;
    gPrnWin.TaisyoOK = kTaisyoOKPrint;
    gPrnWin.TaisyoCaption = "クラス時間割印刷　＆ プレビュー（対象を選択）";
    return open<fmdcPrnFrm>(("fmdcPrnFrm" + std::to_string(which)).c_str());
  }
};

TEST_F(PrnFrmWin, ClassesTickInOrderAndConfirm) {
  school(4);
  gData.ClassTbl[1].ColorNo = 2;
  gData.ClassTbl[2].ColorNo = 1;
  // The remembered numbers 1 and 2 belong together, while 9 leaves a gap after them, so class 4
  // opens without a tick.
  gData.ClassTbl[4].ColorNo = 9;
  fmdcPrnFrm* w = target(2, 5);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "クラス時間割印刷　＆ プレビュー（対象を選択）");
  EXPECT_EQ(w->comSenPrn[0]->text().toStdString(), "Ｏ Ｋ");
  EXPECT_EQ(w->txtSen[1]->text(), "2");
  EXPECT_EQ(w->txtSen[2]->text(), "1");
  EXPECT_FALSE(w->chkSen[4]->isChecked());
  // Button 4 turns the page and is hidden while the whole list fits on one.
  EXPECT_FALSE(w->comSenPrn[4]->isVisible());
  expectTextsFit(w, "classes");
  w->chkSen[3]->click();
  EXPECT_EQ(w->txtSen[3]->text(), "3");
  // The digit is full-width on purpose and has to be read as 1. Class 3 moves to the front, class
  // 2 goes from 1 to 2 and class 1 from 2 to 3. The handler is called by hand because setText
  // alone does not move the focus.
  w->txtSen[3]->setText("１");
  w->txtSen_LostFocus(3);
  EXPECT_EQ(w->txtSen[3]->text(), "1");
  EXPECT_EQ(w->txtSen[2]->text(), "2");
  EXPECT_EQ(w->txtSen[1]->text(), "3");
  // Cancel leaves the remembered numbers.
  w->comSenPrn_Click(1);
  // Closed windows are deleted later, so the pending deletions are carried out before the loaded
  // forms are checked or a new window is opened.
  flushDeletes();
  EXPECT_EQ(gData.ClassTbl[1].ColorNo, 2);
  EXPECT_TRUE(isLoaded("fmdcPrnSettei"));
  for (const FormInfo& f : loadedForms())
    if (f.className == "fmdcPrnSettei") unloadForm(f.id);
  w = target(2, 5);
  // Button 3 clears the ticks, so the confirmation that follows finds nothing to print and has to
  // answer with the message.
  w->comSenPrn_Click(3);
  w->comSenPrn_Click(0);
  EXPECT_EQ(dialogs.messages().back(), "何も選択されていません。印刷対象のチェックボックスをクリックして選択してください。");
  w->chkSen[4]->click();
  w->chkSen[2]->click();
  w->comSenPrn_Click(0);
  flushDeletes();
  // Element 0 is the count; the classes follow in the order of the clicks, 4 before 2. Confirming
  // also writes the remembered numbers, which drops class 1 to 0 and gives class 4 the 1.
  EXPECT_EQ(gPrnRun.TargetList[kPrnClass], (std::vector<int16_t>{2, 4, 2}));
  EXPECT_EQ(gData.ClassTbl[1].ColorNo, 0);
  EXPECT_EQ(gData.ClassTbl[4].ColorNo, 1);
  EXPECT_TRUE(isLoaded("frmPreView"));
}

// A large school: the number boxes hold three-digit order numbers whole
// (101 showed as "I01"), on every page, for the print and the text output.
TEST_F(PrnFrmWin, ThreeDigitNumbersShowWhole) {
  SchoolBuilder b(5, 6);
  // Entry 1 becomes 1年2組 and entry 198 becomes 10年19組, so the list also has the longer names of a
  // two-digit year.
  for (int k = 1; k <= 198; ++k) gData.ClassTbl[b.addClass()].Name = std::to_string(k / 20 + 1) + "年" + std::to_string(k % 20 + 1) + "組";
  sKomaGridSET();
  sPrnTargetMaxWidthSET(12000);
  for (const bool text : {false, true}) {
    SCOPED_TRACE(text ? "text output" : "print");
    gPrnSet.PrnBANGO = 5;
    gPrnWin.TaisyoOK = text ? "出力" : kTaisyoOKPrint;
    gPrnWin.TaisyoCaption = text ? "クラス時間割出力" : "クラス時間割印刷　＆ プレビュー（対象を選択）";
    gPrnRun.TextOut = text ? 1 : 0;
    auto* w = open<fmdcPrnFrm>("fmdcPrnFrm2");
    ASSERT_TRUE(w);
    // Button 2 ticks every class in table order, which gives class 198 the number 198 and fills
    // the boxes with three digits.
    w->comSenPrn_Click(2);
    ASSERT_EQ(w->txtSen[198]->text(), "198");
    ASSERT_TRUE(w->comSenPrn[4]->isVisible());
    for (int turn = 0; turn < 3; ++turn) {
      expectTextsFit(w, "page " + std::to_string(w->page));
      w->comSenPrn_Click(4);
    }
    w->comSenPrn_Click(1);
    flushDeletes();
    // The second pass must open a fresh window with the text settings, so everything except the
    // main window is unloaded first.
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    flushDeletes();
  }
}

// 198 classes, teachers and rooms in a maximised main window and in a wide
// one: each target window stays inside the workspace, every check box of a
// page lies whole inside the window (the 15th column ran under its right
// edge), and the pages show every entry once.
TEST_F(PrnFrmWin, LargeListsStayInsideTheWorkspaceAndPageTheColumnsThatDoNotFit) {
  // The limit from SetUp is taken back, so that the windows measure themselves against the
  // workspace of the main window made next.
  sPrnTargetMaxWidthSET(0);
  mdi2018& m = makeMain();
  SchoolBuilder b(5, 6);
  for (int k = 1; k <= 198; ++k) {
    gData.ClassTbl[b.addClass()].Name = std::to_string(k / 20 + 1) + "年" + std::to_string(k % 20 + 1) + "組";
    gData.TeachTbl[b.addTeacher()].Name = "先生" + std::to_string(k);
    gData.RoomTbl[b.addRoom()].Name = "教室" + std::to_string(k);
  }
  sKomaGridSET();
  // Every check box of lists on the page shown inside the window; each entry
  // once over the pages.
  auto pagesHold = [&m](Form* w, const std::vector<std::vector<QCheckBox*>*>& lists, int pages,
                        const std::function<void()>& next) {
    // One pixel of rounding is allowed at the right edge, expressed in twips like the widths.
    EXPECT_LE(w->Left() + w->Width(), m.ScaleWidth() + Twips::perPixel());
    EXPECT_GE(w->Left(), 0);
    // One counter per entry runs over all pages. An entry that no page shows ends at 0 and one
    // shown on two pages ends at 2; both fail the check for exactly 1.
    std::vector<std::vector<int>> seen;
    for (auto* l : lists) seen.emplace_back(l->size(), 0);
    for (int p = 1; p <= pages; ++p) {
      SCOPED_TRACE("page " + std::to_string(p));
      for (std::size_t k = 0; k < lists.size(); ++k)
        for (std::size_t i = 1; i < lists[k]->size(); ++i) {
          QCheckBox* c = (*lists[k])[i];
          // Boxes of the other pages are hidden but still in the list. They are skipped here and
          // counted on the page that shows them.
          if (!c->isVisibleTo(w)) continue;
          ++seen[k][i];
          EXPECT_TRUE(w->rect().contains(c->geometry())) << c->text().toStdString() << " at " << c->x() << " of "
                                                         << w->width();
        }
      expectTextsFit(w, "page " + std::to_string(p));
      next();
    }
    for (std::size_t k = 0; k < lists.size(); ++k)
      for (std::size_t i = 1; i < seen[k].size(); ++i) EXPECT_EQ(seen[k][i], 1) << "list " << k << ", entry " << i;
  };
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "1600 x 1000");
    if (maximised) {
      m.showMaximized();
    } else {
      // Past the size the start-up asks for and applies at the show.
      m.show();
      QCoreApplication::processEvents();
      m.resize(1600, 1000);
    }
    QCoreApplication::processEvents();
    if (!maximised) {
      // At 15 twips to a pixel, 1600 pixels are 24000, so this confirms that the resize took
      // effect. A maximised width depends on the screen and is not checked.
      ASSERT_GT(m.ScaleWidth(), 23000);
    }
    struct Case {
      int which;
      int16_t kind;
      bool text;
    };
    // Classes run twice, for print and for text output, because the two differ in button text and
    // caption; teachers and rooms run for print.
    for (const Case& c : {Case{2, 5, false}, Case{2, 5, true}, Case{1, 4, false}, Case{5, 10, false}}) {
      SCOPED_TRACE("fmdcPrnFrm" + std::to_string(c.which) + (c.text ? " text" : ""));
      gPrnSet.PrnBANGO = c.kind;
      gPrnWin.TaisyoOK = c.text ? "出力" : kTaisyoOKPrint;
      gPrnWin.TaisyoCaption = c.text ? "クラス時間割出力" : "クラス時間割印刷　＆ プレビュー（対象を選択）";
      gPrnRun.TextOut = c.text ? 1 : 0;
      auto* w = open<fmdcPrnFrm>(("fmdcPrnFrm" + std::to_string(c.which)).c_str());
      ASSERT_TRUE(w);
      if (c.which != 1) {
        EXPECT_GT(w->size.pages, 1);  // 20 columns of classes or rooms
      }
      pagesHold(w, {&w->chkSen}, w->size.pages, [w] { w->comSenPrn_Click(4); });
      w->comSenPrn_Click(1);
      for (const FormInfo& f : loadedForms())
        if (f.className != "mdi2018") unloadForm(f.id);
      flushDeletes();
    }
    gPrnSet.PrnBANGO = 13;
    gPrnRun.TextOut = 0;
    auto* w = open<fmdcPrnFrm12>("fmdcPrnFrm12");
    ASSERT_TRUE(w);
    // Classes and teachers share this window and its page button, so both lists are counted during
    // the same turns.
    pagesHold(w, {&w->chkSenPrn2, &w->chkSenPrn1}, w->size.pages, [w] { w->comSenPrn1_Click(4); });
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    flushDeletes();
  }
}

TEST_F(PrnFrmWin, RoomsWithoutRoomsAndTheGradeQuestion) {
  // Constructing the builder without adding anything gives a school that has no rooms.
  SchoolBuilder b(5, 6);
  (void)b;
  fmdcPrnFrm* w = target(5, 10);
  ASSERT_TRUE(w);
  EXPECT_EQ(dialogs.messages().back(), "教室が登録されていません。");
  EXPECT_EQ(dialogs.shown.back().title, "印刷対象がありません");
  w->Unload();
  flushDeletes();
  school(6);
  // All classes start in grade 1 and without a number, so only the two changed further down belong
  // to the grade that is picked.
  for (int c = 1; c <= gData.ClassCnt; ++c) {
    gData.ClassTbl[static_cast<std::size_t>(c)].ColorNo = 0;
    gData.ClassTbl[static_cast<std::size_t>(c)].Gakunen = "1";
  }
  gData.ClassTbl[4].ColorNo = 1;
  w = target(2, 5);
  ASSERT_GT(w->Combo2->count(), 3);
  // The grade is read from the list itself, so the test does not depend on what the entry says.
  const std::string grade = w->Combo2->itemText(3).toStdString();
  gData.ClassTbl[3].Gakunen = grade;
  gData.ClassTbl[5].Gakunen = grade;
  w->Combo2->setCurrentIndex(3);
  // The answer must be waiting before the click, since the question is asked inside it.
  dialogs.msgAnswers.push_back(MsgAnswer::OK);
  w->Combo_Click(2);
  EXPECT_EQ(dialogs.messages().back(), grade + "のクラスを追加します");
  // Class 4 keeps its 1 and the grade's classes are added behind it in table order, class 3 as 2
  // and class 5 as 3.
  EXPECT_EQ(w->txtSen[3]->text(), "2");
  EXPECT_EQ(w->txtSen[5]->text(), "3");
}

TEST_F(PrnFrmWin, TeachersOrderFileAndSizes) {
  school(2);
  const int n = gData.TeachCnt;
  ASSERT_GE(n, 3);
  for (int t = 1; t <= n; ++t) gData.TeachTbl[static_cast<std::size_t>(t)].ColorNo = 0;
  gData.TeachTbl[3].Name = "佐\"藤";  // written as the timetable file writes it, and found again
  fmdcPrnFrm* w = target(1, 4);
  ASSERT_TRUE(w);
  expectTextsFit(w, "teachers");
  // Every row shows: the window is as high as its rows need.
  EXPECT_GE(w->ScaleHeight(), 750 + std::min(n, 20) * 250.0);
  // Teacher 3 is clicked before teacher 1, so a file written in table order instead of the chosen
  // order would fail.
  w->chkSen[3]->click();
  w->chkSen[1]->click();
  QTemporaryDir dir;
  const std::string path = dir.filePath("order.txt").toStdString();
  dialogs.fileAnswers.push_back(path);
  w->Command4_Click(0);
  std::string bytes;
  ASSERT_EQ(fReadBytes(path, bytes), 0);
  const std::string a = "佐＂藤", b = Trim(gData.TeachTbl[1].Name.view());
  // The first line carries the number of entries, and each further line an order number and a
  // name. The ASCII quote in the name is written full-width because it would otherwise end the
  // quoted text early.
  EXPECT_EQ(fromCp932(bytes), "\"TJunDATA:\",2\r\n1,\"" + a + "\"\r\n2,\"" + b + "\"\r\n");
  EXPECT_EQ(fTJunLastPath(), path);
  // Read back after another choice: only those two, in the file's order.
  w->comSenPrn_Click(2);
  dialogs.fileAnswers.push_back(path);
  // All teachers are ticked at this point, so the read has to clear the old choice as well as set
  // the new one; teacher 2 ends with an empty box.
  w->Command4_Click(1);
  EXPECT_EQ(w->txtSen[3]->text(), "1");
  EXPECT_EQ(w->txtSen[1]->text(), "2");
  EXPECT_EQ(w->txtSen[2]->text(), "");
  EXPECT_EQ(w->model.max(), 2);
}

TEST_F(PrnFrmWin, SubjectsKeepTheirTicksThroughTheRun) {
  school(2);
  // The extra check box ChkSjyugyo belongs to print number 34. The same window opened for 12
  // further down must hide it.
  gPrnSet.PrnBANGO = 34;
  gPrnRun.TextOut = 1;
  gPrnWin.TaisyoCaption = "科目名出力";
  gPrnWin.TaisyoOK = kTaisyoOKText;
  auto* w = open<fmdcPrnFrm6>("fmdcPrnFrm6");
  ASSERT_TRUE(w);
  ASSERT_GE(w->chkSenPrn2.size(), 4u);
  EXPECT_TRUE(w->ChkSjyugyo->isVisible());
  expectTextsFit(w, "subjects");
  w->chkSenPrn2[3]->click();
  w->chkSenPrn2[1]->click();
  w->comSenPrn2_Click(1);
  flushDeletes();
  // The choice is kept in LsnChosen after the window is gone, and the next window takes its ticks
  // from there even for another print number.
  EXPECT_EQ(gPrnWin.LsnChosen[3], 1);
  gPrnSet.PrnBANGO = 12;
  w = open<fmdcPrnFrm6>("fmdcPrnFrm6");
  EXPECT_TRUE(w->chkSenPrn2[3]->isChecked());
  EXPECT_FALSE(w->ChkSjyugyo->isVisible());
  w->comSenPrn2_Click(6);
  flushDeletes();
  // Subjects have no click order: 3 was ticked before 1, yet the list holds the count 2 and then 1
  // and 3 in table order.
  EXPECT_EQ(gPrnRun.TargetList[kPrnLesson], (std::vector<int16_t>{2, 1, 3}));
}

TEST_F(PrnFrmWin, ClassesAndTeachersNumberedClassesFirst) {
  school(4);
  ASSERT_GE(gData.TeachCnt, 3);
  for (int i = 1; i <= gData.ClassCnt; ++i) gData.ClassTbl[static_cast<std::size_t>(i)].ColorNo = 0;
  for (int i = 1; i <= gData.TeachCnt; ++i) gData.TeachTbl[static_cast<std::size_t>(i)].ColorNo = 0;
  gData.ClassTbl[1].ColorNo = 1;
  gData.ClassTbl[2].ColorNo = 2;
  gData.ClassTbl[3].ColorNo = 3;
  gData.TeachTbl[2].ColorNo = 1;
  gData.TeachTbl[3].ColorNo = 1;  // a repeat: the lower index keeps it
  gPrnSet.PrnBANGO = 13;
  auto* w = open<fmdcPrnFrm12>("fmdcPrnFrm12");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "クラス先生一覧印刷");
  EXPECT_EQ(w->comSenPrn1[0]->text().toStdString(), "印  刷");
  // One numbering runs over both lists with the classes in front. Teacher 2 remembers 1, and
  // behind three classes that shows as 3 + 1 = 4.
  EXPECT_EQ(w->txtSenPrin1[2]->text(), "4");
  EXPECT_FALSE(w->chkSenPrn1[3]->isChecked());
  expectTextsFit(w, "classes and teachers");
  // Taking out a class closes the gap in both lists: class 3 moves from 3 to 2 and teacher 2 from
  // 4 to 3.
  w->chkSenPrn2[2]->click();  // untick the class numbered 2
  EXPECT_EQ(w->txtSenPrin2[3]->text(), "2");
  EXPECT_EQ(w->txtSenPrin1[2]->text(), "3");
  // A newly ticked class goes behind the last class and not to the very end, so it takes 3 and
  // pushes the teacher back to 4.
  w->chkSenPrn2[4]->click();
  EXPECT_EQ(w->txtSenPrin2[4]->text(), "3");
  EXPECT_EQ(w->txtSenPrin1[2]->text(), "4");
  // A teacher cannot be typed in front of the classes.
  w->chkSenPrn1[1]->click();
  EXPECT_EQ(w->txtSenPrin1[1]->text(), "5");
  w->txtSenPrin1[1]->setText("1");
  w->txtSen_LostFocus(1, 1);
  // The typed 1 is raised to the first place open to a teacher, behind the three classes, which is
  // 4. Teacher 2 moves on to 5.
  EXPECT_EQ(w->txtSenPrin1[1]->text(), "4");
  EXPECT_EQ(w->txtSenPrin1[2]->text(), "5");
  w->comSenPrn1_Click(6);
  flushDeletes();
  // Both lists start with their own count, and the shared numbering is gone: the teachers are 1
  // and 2 in that order, without the offset of the classes. The dropped repeat of teacher 3 is
  // cleared for good.
  EXPECT_EQ(gPrnRun.TargetList[kPrnClass], (std::vector<int16_t>{3, 1, 3, 4}));
  EXPECT_EQ(gPrnRun.TargetList[kPrnTeach], (std::vector<int16_t>{2, 1, 2}));
  EXPECT_EQ(gData.TeachTbl[3].ColorNo, 0);
}

TEST_F(PrnFrmWin, LessonGroupsAreFlagsKeptByEveryClose) {
  school(4);
  ASSERT_GE(gData.SJyugyoCnt, 2);
  const int n = gData.SJyugyoCnt;
  // The flags start shorter than the number of groups. Opening the window must lengthen them to n
  // + 2 and keep the flag already set for group 1.
  gPrnRun.GroupTargetFlags.assign(2, 0);
  gPrnRun.GroupTargetFlags[1] = 1;
  gPrnWin.TaisyoCaption = "選択授業設定印刷　＆ プレビュー（対象を選択）";
  gPrnWin.TaisyoOK = kTaisyoOKPrint;
  auto* w = open<fmdcPrnFrm3>("fmdcPrnFrm3");
  ASSERT_TRUE(w);
  ASSERT_EQ(static_cast<int>(w->chkSenPrn3.size()), n + 1);
  EXPECT_EQ(static_cast<int>(gPrnRun.GroupTargetFlags.size()), n + 2);
  EXPECT_TRUE(w->chkSenPrn3[1]->isChecked());
  EXPECT_FALSE(w->chkSenPrn3[2]->isChecked());
  EXPECT_FALSE(w->comSenPrn3[4]->isVisible());
  expectTextsFit(w, "groups");
  // Nothing ticked: the message, and the window stays.
  w->comSenPrn3_Click(3);
  // The flags follow the boxes at once, without a confirmation, which is why closing the window in
  // any way keeps them.
  EXPECT_EQ(gPrnRun.GroupTargetFlags[1], 0);
  w->comSenPrn3_Click(0);
  EXPECT_EQ(dialogs.messages().back(), "何も選択されていません。印刷対象のチェックボックスをクリックして選択してください。");
  EXPECT_TRUE(w->isVisible());
  // A cancel keeps the ticks for the next output.
  w->chkSenPrn3[2]->click();
  w->Unload();
  flushDeletes();
  EXPECT_EQ(gPrnRun.GroupTargetFlags[1], 0);
  EXPECT_EQ(gPrnRun.GroupTargetFlags[2], 1);
  w = open<fmdcPrnFrm3>("fmdcPrnFrm3");
  EXPECT_TRUE(w->chkSenPrn3[2]->isChecked());
  w->comSenPrn3_Click(1);
  flushDeletes();
}

TEST_F(PrnFrmWin, RemainingPiecesOrderCancelsByItsCloseBox) {
  school(3);
  gPrnSet.PrnBANGO = 6;
  auto* w = open<fmdcNokoriPrn>("fmdcNokoriPrn");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "残り駒　印刷順指定");
  EXPECT_EQ(w->lblKekaNokori->text().toInt(), gData.NokoriSuu);
  expectTextsFit(w, "remaining");
  w->Unload();  // the title bar
  flushDeletes();
  EXPECT_FALSE(isLoaded("frmPreView"));
  // Closing without an answer counts as a cancel: the settings window comes back and no preview
  // opens.
  EXPECT_TRUE(isLoaded("fmdcPrnSettei"));
  for (const FormInfo& f : loadedForms())
    if (f.className == "fmdcPrnSettei") unloadForm(f.id);
  flushDeletes();
  w = open<fmdcNokoriPrn>("fmdcNokoriPrn");
  w->optKekaNokori[2]->setChecked(true);
  // With the mode set to preview, confirming has to lead to the preview window.
  gPrnRun.Mode = kPrnToPreview;
  w->comKekaNokori_Click(0);
  flushDeletes();
  EXPECT_TRUE(isLoaded("frmPreView"));
  const std::vector<NokoriRec>& l = gData.NokoriList;
  // Entry 0 of the list holds the number of entries in Idx, so real entries start at 1 and the
  // comparison of neighbours at 2. Option 2 sorts by class, with equal classes allowed.
  for (int i = 2; i <= l[0].Idx; ++i) EXPECT_LE(l[static_cast<std::size_t>(i) - 1].Class, l[static_cast<std::size_t>(i)].Class);
}

// The timetable file keeps the remembered order: a confirmed order that
// differs from it marks the timetable changed, in each target window, so
// that the main window's close asks for it; the same order confirmed again
// marks nothing.
TEST_F(PrnFrmWin, AConfirmedNewOrderIsAskedForByTheMainClose) {
  school(4);
  makeMain().show();
  ASSERT_GE(gData.TeachCnt, 2);
  ASSERT_GE(gData.LessonCnt, 2);
  // The remembered numbers are cleared so that the first confirmation in a window really differs
  // from what is stored.
  for (int i = 1; i <= gData.ClassCnt; ++i) gData.ClassTbl[static_cast<std::size_t>(i)].ColorNo = 0;
  for (int i = 1; i <= gData.TeachCnt; ++i) gData.TeachTbl[static_cast<std::size_t>(i)].ColorNo = 0;
  for (int i = 1; i <= gData.LessonCnt; ++i) gData.LessonTbl[static_cast<std::size_t>(i)].ColorNo = 0;
  const auto closeAll = [] {
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    flushDeletes();
  };
  // Each window confirmed by 適用して戻る: first with two entries ticked,
  // then again as it opens.
  struct Case {
    const char* name;
    // The lambdas return nothing because ASSERT_TRUE leaves its function with a plain return. A
    // failed one ends only that lambda, and the loop goes on to the next steps.
    std::function<void(bool tick)> confirm;
  };
  const Case cases[] = {
      {"classes", [&](bool tick) {
         fmdcPrnFrm* w = target(2, 5);
         ASSERT_TRUE(w);
         if (tick) {
           w->chkSen[3]->click();
           w->chkSen[1]->click();
         }
         w->comSenPrn_Click(6);
       }},
      {"teachers", [&](bool tick) {
         fmdcPrnFrm* w = target(1, 4);
         ASSERT_TRUE(w);
         if (tick) {
           w->chkSen[2]->click();
           w->chkSen[1]->click();
         }
         w->comSenPrn_Click(6);
       }},
      {"classes and teachers", [&](bool tick) {
         gPrnSet.PrnBANGO = 13;
         auto* w = open<fmdcPrnFrm12>("fmdcPrnFrm12");
         ASSERT_TRUE(w);
         if (tick) {
           // The earlier cases left their orders behind: classes 3 and 1, teachers 2 and 1. These
           // clicks therefore add class 2 and take teacher 1 out, which changes both lists.
           w->chkSenPrn2[2]->click();
           w->chkSenPrn1[1]->click();
         }
         w->comSenPrn1_Click(6);
       }},
      {"subjects", [&](bool tick) {
         gPrnSet.PrnBANGO = 12;
         auto* w = open<fmdcPrnFrm6>("fmdcPrnFrm6");
         ASSERT_TRUE(w);
         if (tick) w->chkSenPrn2[2]->click();
         w->comSenPrn2_Click(6);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool tick : {true, false}) {
      SCOPED_TRACE(tick ? "a new order" : "the order it had");
      // The mark is cleared before each confirmation, because the one from the previous round
      // would hide whether this round set it.
      gData.DataChanged = 0;
      c.confirm(tick);
      flushDeletes();
      EXPECT_EQ(gData.DataChanged, tick ? 1 : 0);
      closeAll();
      if (!tick) continue;
      dialogs.shown.clear();
      // Cancel keeps the main window open, which the remaining cases still need. After an
      // unchanged order the close is not tried, since only the mark is of interest then.
      dialogs.msgAnswers = {MsgAnswer::Cancel};
      EXPECT_FALSE(main->close()) << "キャンセル keeps the program";
      EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"現在の編集内容をファイルに保存しますか"});
    }
  }
}

// F1 in each target window asks for the topic its ﾍﾙﾌﾟ button opens, with the
// focus on a number box or on the window itself.
TEST_F(PrnFrmWin, F1AsksForTheTopicOfTheHelpButton) {
  school(3);
  makeMain().show();
  std::vector<int> asked;
  // The hook records the topic instead of opening any help and reports success. It captures the
  // local list by reference, so it has to be removed before the test returns.
  setHelpOpenHook([&asked](const std::string&, int topic) {
    asked.push_back(topic);
    return true;
  });
  gPrnWin.TaisyoOK = kTaisyoOKPrint;
  gPrnWin.TaisyoCaption = "時間割印刷　＆ プレビュー（対象を選択）";
  gPrnSet.PrnBANGO = 6;
  const std::pair<const char*, int> windows[] = {{"fmdcPrnFrm1", 1320}, {"fmdcPrnFrm2", 1330}, {"fmdcPrnFrm5", 1332},
                                                 {"fmdcPrnFrm12", 1320}, {"fmdcPrnFrm3", 1340}, {"fmdcPrnFrm6", 1334},
                                                 {"fmdcNokoriPrn", 1350}};
  for (const auto& [name, topic] : windows) {
    Form* w = open<Form>(name);
    ASSERT_TRUE(w) << name;
    // Setting the focus only takes hold in an active window, so the test waits for the activation
    // before it sends keys.
    w->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window())) << name;
    // A window without a number box gives a null pointer here; the loop then skips it and tries
    // the key on the window alone.
    QWidget* box = w->findChild<QLineEdit*>();
    for (QWidget* on : {box, static_cast<QWidget*>(w)}) {
      if (!on) continue;
      // Emptying the list for each key press makes the comparison exact: the right topic asked
      // twice fails as well as a wrong one.
      asked.clear();
      on->setFocus();
      QTest::keyClick(on, Qt::Key_F1);
      EXPECT_EQ(asked, std::vector<int>{topic}) << name << (on == box ? " number box" : "");
    }
    w->Unload();
    flushDeletes();
  }
  setHelpOpenHook(nullptr);
}

}  // namespace
}  // namespace hm::test
