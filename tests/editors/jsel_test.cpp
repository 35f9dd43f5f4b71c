// The new-lesson wizard's ordered check lists offscreen: the steps, their
// refusals, the units and shares questions, and the chain from the lesson
// table's 追加登録 as a new user drives it.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "common/itte.h"
#include "common/komagrid.h"
#include "editors/editorsinit.h"
#include "editors/frmjsel.h"
#include "editors/frmjyugyo.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"
#include "tests/common/slot_compare.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/views_fixture.h"

namespace hm {
namespace {

class JSel : public test::ViewsTest {
protected:
  void SetUp() override {
    ViewsTest::SetUp();
    setSettingsStore(&store);
    sMainwinInit();
    sEditorsInit();
    sItteInit();
    frmJSel::EndMode = {};
    gJunList = JunResultLists{};
    b = SchoolBuilder(5, 6);
    for (const char* n : {"1A", "1B", "1C", "1D"}) gData.ClassTbl[b.addClass()].Name = n;
    for (const char* n : {"理科室", "1B"}) gData.RoomTbl[b.addRoom()].Name = n;
    for (const char* n : {"国語", "数学", "英語"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"山田", "佐藤", "鈴木"}) gData.TeachTbl[b.addTeacher()].Name = n;
    j = b.addLesson(1, 1, 1, 1, {1});
    sKomaGridSET();
  }
  void TearDown() override {
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main.data();
    ViewsTest::TearDown();
  }
  void onShown(const char* name, std::function<void(frmJSel*)> act, int tries = 400) {
    QTimer::singleShot(5, [this, name, act, tries] {
      Form* f = fFormFind(name);
      if (f && f->Visible()) {
        shown.push_back(name);
        act(static_cast<frmJSel*>(f));
      } else if (tries > 0) {
        onShown(name, act, tries - 1);
      }
    });
  }
  static void tick(frmJSel* d, int i) { d->chkSenPrn1[i]->setChecked(true); }

  MemorySettingsStore store;
  SchoolBuilder b{5, 6};
  int16_t j = 0;
  std::vector<std::string> shown;
  QPointer<mdi2018> main;
};

TEST_F(JSel, TeacherStepOrdersRefusesAndHandsOver) {
  onShown("frmJTeachSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "teacher step");
    EXPECT_EQ(d->Caption(), "授業の先生設定");
    d->comSenPrn1[0]->click();
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(dialogs.shown.back().text, "何も選択されていません。対象のチェックボックスをクリックして選択してください。");
    // The close box checks like 次 へ.
    d->close();
    EXPECT_TRUE(d->Visible());
    tick(d, 3), tick(d, 1), tick(d, 2);
    EXPECT_EQ(d->txtSenPrin[3]->text().toStdString(), "1");
    d->txtSenPrin[2]->setText("1");
    d->txtSenPrin_LostFocus(2);
    EXPECT_EQ(d->txtSenPrin[3]->text().toStdString(), "2");
    d->comSenPrn1[0]->click();
  });
  onShown("frmJLessonSEL", [this](frmJSel* d) {
    EXPECT_EQ(fJunCount(gJunList.JunTea), 3);
    EXPECT_EQ(fJunItem(gJunList.JunTea, 1), 2);
    EXPECT_EQ(fJunItem(gJunList.JunTea, 2), 3);
    EXPECT_EQ(gJunList.JunRows, 3);
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 佐藤、鈴木、山田");
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->comSenPrn1[1]->click();
  });
  sJyugyoNewWizard();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(gData.JyugyoCnt, j) << "a cancel creates nothing";
  EXPECT_EQ(dialogs.shown.back().text, "授業の登録をキャンセルしますか");

  // The next showing starts afresh and the close box is no stale cancel.
  shown.clear();
  onShown("frmJTeachSEL", [](frmJSel* d) {
    EXPECT_EQ(d->model().MaxJun(), 0);
    tick(d, 1);
    d->close();
  });
  onShown("frmJLessonSEL", [this](frmJSel* d) {
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->comSenPrn1[1]->click();
  });
  sJyugyoNewWizard();
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(JSel, FiltersTickByGradeDepartmentAndSearch) {
  gNames.GakunenName[1] = "１年";
  gNames.GakunenName[2] = "２年";
  gData.TeachTbl[1].Gakunen = "中１年";
  gData.TeachTbl[3].Gakunen = "高１年";
  gData.TeachTbl[2].Comment = "理科";
  onShown("frmJTeachSEL", [this](frmJSel* d) {
    EXPECT_EQ(d->Combo2->currentText().toStdString(), "学年指定");
    dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::OK};
    d->Combo2->setCurrentIndex(d->Combo2->findText(QString::fromUtf8("１年")));
    d->Combo2_Click();
    EXPECT_EQ(d->model().number(1), 1);
    EXPECT_EQ(d->model().number(3), 2);
    EXPECT_FALSE(d->model().ticked(2));
    d->Combo2->setCurrentIndex(d->Combo2->findText(QString::fromUtf8("２年")));
    d->Combo2_Click();
    EXPECT_EQ(dialogs.shown.back().text,
              "指定された学年の属性を持つ先生が見つかりませんでした。先生の詳細設定で学年の指定を確認してください");
    d->Combo1->setCurrentIndex(d->Combo1->findText(QString::fromUtf8("理科")));
    d->Combo1_Click();
    EXPECT_EQ(d->model().number(2), 3);
    d->comSenPrn1[3]->click();  // 全解除
    EXPECT_EQ(d->model().MaxJun(), 0);
    dialogs.inputAnswers = {"木", "無い"};
    d->Command6_Click();
    EXPECT_TRUE(d->model().ticked(3));
    d->Command6_Click();
    EXPECT_EQ(dialogs.shown.back().text, "[無い]を含む先生が見つかりませんでした");
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->comSenPrn1[1]->click();
  });
  sJyugyoNewWizard();
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(JSel, SubjectUnitsRoomsAndClassesMakeLessonsInOneUndoStep) {
  const DerivedSnapshot before = DerivedSnapshot::take();
  onShown("frmJTeachSEL", [](frmJSel* d) {
    tick(d, 1), tick(d, 2);
    d->comSenPrn1[0]->click();
  });
  onShown("frmJLessonSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "subject step");
    dialogs.inputAnswers = {"", "31", "４"};
    tick(d, 2);  // empty answer: no tick
    EXPECT_FALSE(d->chkSenPrn1[2]->isChecked());
    EXPECT_EQ(gJunList.SenJisu[2], 3);
    tick(d, 2);  // 31 asks again, then 4
    EXPECT_EQ(gJunList.SenJisu[2], 4);
    EXPECT_EQ(d->chkSenPrn1[2]->text().toStdString(), "数学(4)");
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 山田(数学)、佐藤(数学)");
    d->Check1->setChecked(true);
    d->comSenPrn1[0]->click();
  });
  onShown("frmJRoomSEL", [](frmJSel* d) {
    test::expectTextsFit(d, "room step");
    tick(d, 2);
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 山田(数学:1B)、佐藤(数学:1B)");
    d->comSenPrn1[0]->click();
  });
  onShown("frmJClassSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "class step");
    EXPECT_TRUE(d->chkSenPrn1[2]->isChecked()) << "the class named like the chosen room";
    EXPECT_TRUE(d->Option2[2]->isEnabled());
    tick(d, 1), tick(d, 3), tick(d, 4);
    dialogs.inputAnswers = {"-1", "1,3"};
    d->Option2[1]->setChecked(true);
    d->comSenPrn1[0]->click();
  });
  sJyugyoNewWizard();
  EXPECT_EQ(shown, (std::vector<std::string>{"frmJTeachSEL", "frmJLessonSEL", "frmJRoomSEL", "frmJClassSEL"}));
  ASSERT_EQ(gData.JyugyoCnt, j + 4);
  EXPECT_EQ(gUi.JyuAddRow, j + 4);
  const JyugyoRec& first = gData.JyugyoTbl[j + 1];
  EXPECT_EQ(first.Teach, 1);
  EXPECT_EQ(first.Class, 2);
  EXPECT_EQ(first.Room, 2);
  EXPECT_EQ(first.KomaCnt, 4);
  EXPECT_EQ(first.Stat[1], 11);
  EXPECT_EQ(gData.JyugyoTbl[j + 2].Teach, 2);
  EXPECT_EQ(gData.JyugyoTbl[j + 4].Class, 4);
  sItteModosu();
  EXPECT_EQ(gData.JyugyoCnt, j);
  EXPECT_EQ(derivedDiff(before, DerivedSnapshot::take(), false), "");
}

TEST_F(JSel, NewUserAddsLessonsFromTheLessonTable) {
  main = new mdi2018;
  main->resize(1280, 900);
  main->show();
  main->subMenuSET();
  main->menu("menuJyugyo").Click();
  auto* w = static_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
  ASSERT_NE(w, nullptr);
  onShown("frmJTeachSEL", [](frmJSel* d) {
    QTest::mouseClick(d->chkSenPrn1[3], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[3]->height() / 2));
    QImage shot = d->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "the teacher step is not blank";
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  onShown("frmJLessonSEL", [this](frmJSel* d) {
    dialogs.inputAnswers = {"2"};
    QTest::mouseClick(d->chkSenPrn1[1], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[1]->height() / 2));
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  onShown("frmJClassSEL", [](frmJSel* d) {
    QTest::mouseClick(d->chkSenPrn1[3], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[3]->height() / 2));
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  QTest::mouseClick(w->Command7, Qt::LeftButton);
  ASSERT_EQ(gData.JyugyoCnt, j + 1);
  const JyugyoRec& L = gData.JyugyoTbl[j + 1];
  EXPECT_EQ(L.Teach, 3);
  EXPECT_EQ(L.Lesson, 1);
  EXPECT_EQ(L.Class, 3);
  EXPECT_EQ(L.KomaCnt, 2);
  EXPECT_EQ(w->grdJyu->Row(), j + 1) << "the table selects the new lesson";
  EXPECT_EQ(w->grdJyu->TextMatrix(j + 1, 2), "鈴木");
}

}  // namespace
}  // namespace hm
