// Filling the name boxes of the windows.
#include "mainwin/combos.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "common/datainit.h"
#include "common/itte.h"
#include "platform/qt/twips.h"
#include "tests/mainwin/mainwin_fixture.h"

namespace hm::test {
namespace {

class Combos : public WindowTest {
protected:
  void subjects(int n, const std::string& longName = "") {
    gData.LessonTbl.assign(n + 1, {});
    gData.LessonCnt = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) gData.LessonTbl[i].Name = "科目" + std::to_string(i);
    if (!longName.empty()) gData.LessonTbl[1].Name = longName;
  }
};

TEST_F(Combos, NameBoxIsRefilledOnlyWhenTheListChanged) {
  QComboBox box;
  int16_t stamp = 0;
  subjects(3);
  sComboLessonSET(box, stamp);  // stamps equal since start-up: untouched, even empty
  EXPECT_EQ(box.count(), 0);

  stamp = -1;
  subjects(20, "総合的な学習の時間Ａ");
  box.resize(100, 20);
  sComboLessonSET(box, stamp);
  EXPECT_EQ(box.count(), 21);
  EXPECT_EQ(box.itemText(0).toStdString(), "未設定");
  EXPECT_EQ(box.width(), Twips::toPixels(1920));
  EXPECT_EQ(box.maxVisibleItems(), 20);
  EXPECT_TRUE(box.isEnabled());
  EXPECT_TRUE(box.isHidden());  // the caller shows it where needed
  EXPECT_EQ(stamp, gUndo.HenkouStampL);

  box.setCurrentIndex(5);
  subjects(3);
  sHenkouStampUp(gUndo.HenkouStampL);
  sComboLessonSET(box, stamp);
  EXPECT_EQ(box.count(), 4);
  EXPECT_EQ(box.currentIndex(), -1);  // the old choice is gone

  QListWidget list;
  int16_t listStamp = -1;
  sComboLessonSET(list, listStamp);
  EXPECT_EQ(list.count(), 4);
}

TEST_F(Combos, DepartmentsGradesAndRefusedEntries) {
  QComboBox dept;
  sTeachKaCombo(dept);
  EXPECT_EQ(dept.count(), 1);
  EXPECT_FALSE(dept.isEnabled());  // no teachers

  gData.TeachTbl.assign(5, {});
  gData.TeachCnt = 4;
  gData.TeachTbl[2].Comment = "数学";
  gData.TeachTbl[3].Comment = "数学";
  gData.TeachTbl[4].Comment = "英語";
  QComboBox box;
  sTeachKaCombo(box);
  EXPECT_EQ(box.count(), 4);
  EXPECT_EQ(box.currentIndex(), 3);
  EXPECT_EQ(box.toolTip().toStdString(), "登録されている科コメントにチェックをつけます");
  EXPECT_TRUE(box.isEnabled());

  sDataInit();
  QComboBox grade;
  sGakunenCombo(grade, "中２年");
  EXPECT_EQ(grade.count(), 20);
  EXPECT_EQ(grade.currentIndex(), 8);
  sGakunenCombo(grade, "2年");
  EXPECT_EQ(grade.currentText().toStdString(), "ほか");

  QLineEdit edit;
  edit.setText("abc");
  sTextSelFocus(edit);
  EXPECT_EQ(edit.selectedText().toStdString(), "abc");
}

// The drop-down of a long name list: the lines the box is given, a scroll
// bar for the rest, and the list wide enough for its widest name, however
// narrow the box; the current line is shown whole after a Down scrolls it.
TEST_F(Combos, DropDownShowsItsLinesAndItsWidestEntryWhole) {
  QWidget window;
  window.resize(400, 300);
  auto* box = new QComboBox(&window);
  box->setGeometry(10, 10, 60, 20);
  int16_t stamp = -1;
  subjects(45, "総合的な学習の時間Ａ");
  sComboLessonSET(*box, stamp);
  box->setFixedWidth(60);
  window.show();
  box->setFocus();
  box->showPopup();
  QAbstractItemView* v = box->view();
  ASSERT_TRUE(v->isVisible());
  const int line = v->visualRect(v->model()->index(0, 0)).height();
  ASSERT_GT(line, 0);
  EXPECT_EQ(v->viewport()->height() / line, 20);
  EXPECT_GE(v->viewport()->width(), v->sizeHintForColumn(0));
  EXPECT_TRUE(v->verticalScrollBar()->isVisible());
  for (int i = 0; i < 30; ++i) QTest::keyClick(v, Qt::Key_Down);
  const QRect cur = v->visualRect(v->currentIndex());
  EXPECT_EQ(v->currentIndex().row(), 30);
  EXPECT_TRUE(v->viewport()->rect().contains(cur)) << "the current line is cut at the list's edge";
  box->hidePopup();
}

}  // namespace
}  // namespace hm::test
