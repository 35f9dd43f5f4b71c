// The roads that take the user away from a box and back without a Tab into
// it (a change of its window's state, a switch away and back, a save, a menu
// closed by Escape, another program) give the box back as the user left it:
// the next letters go where the caret stood, or in place of the part of the
// text the user had selected. Read as the whole text of the box after the
// user's next keys.
#include <gtest/gtest.h>

#include <QMenuBar>

#include "common/childwin.h"
#include "master/frmsheet.h"
#include "platform/qt/picture_box.h"
#include "print/fmdcprnfrm.h"
#include "tests/platform_qt/caret_roads.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {
namespace {

class CaretRoads : public LeaveWindows {};

// And the builder's save, with the keys in the box.
const CaretRoad kSaveRoad = {"上書き保存", nullptr, [](MdiForm&, QMdiSubWindow*, QMdiSubWindow*) {
                               roadKey(Qt::Key_F, Qt::AltModifier);
                               ASSERT_TRUE(roadChoose(QString::fromUtf8("上書き保存")));
                             }};

std::vector<CaretRoad> builderRoads() {
  std::vector<CaretRoad> roads(std::begin(kCaretRoads), std::end(kCaretRoads));
  roads.push_back(kSaveRoad);
  return roads;
}

// The keys of a box's two cases: the entry typed over the box, the road,
// then the next keys; with `select`, Shift+Left before the road selects the
// entry's last character.
struct CaretCase {
  const char* typed;
  bool select;
  const char* next;
  const char* whole;  // the box's whole text after the next keys, blanks of its field aside
};
const std::vector<CaretCase> kTextCases = {{"Q1", false, "z", "Q1z"}, {"R7Z", true, "xy", "R7xy"}};
// A count of units (up to 32), and a room's capacity (1 to 10): the
// entry and the whole text after the next keys within what the box takes.
const std::vector<CaretCase> kUnitCases = {{"1", false, "2", "12"}, {"24", true, "3", "23"}};
const std::vector<CaretCase> kCapacityCases = {{"1", false, "0", "10"}, {"10", true, "0", "10"}};

// A box (a line box, or the list whose line it types into) and its cases.
struct CaretBox {
  const char* name;
  std::function<Form*()> open;
  std::function<QWidget*(Form*)> box;
  const std::vector<CaretCase>& cases = kTextCases;
  const char* other = "frmAutoReport";  // the window the roads go to and back from
};

// The room sheet as the user opens it: a double click on the first room's
// tile in 教室(施設)'s list, which stays open beside it as the other window
// of the roads (時間割情報 closed). The list's refresh after every store
// disables and enables the other windows.
Form* roomFromList() {
  if (Form* i = fFormFind("frmAutoReport")) i->Unload();
  flushDeletes();
  Form* list = shown("frmRoomA");
  if (!list) return nullptr;
  for (PictureBox* tile : list->findChildren<PictureBox*>())
    if (tile->isVisible() && tile->isEnabled()) {
      const QPoint at(21, 30);
      QTest::mousePress(tile, Qt::LeftButton, {}, at);
      QTest::mouseRelease(tile, Qt::LeftButton, {}, at);
      QTest::mouseDClick(tile, Qt::LeftButton, {}, at);
      break;
    }
  QCoreApplication::processEvents();
  return fFormFind("frmRoomS");
}

QLineEdit* lineOf(QWidget* box) {
  if (auto* c = qobject_cast<QComboBox*>(box)) return c->lineEdit();
  return qobject_cast<QLineEdit*>(box);
}

TEST_F(CaretRoads, NoRoadButTabMovesTheCaretOrTheSelectionOfABox) {
  const auto room = [] { return roomFromList(); };
  const CaretBox boxes_[] = {
      {"選択・合同・展開・TT授業の設定 略称１", [] { return shown("frmSJyugyo"); },
       [](Form* f) -> QWidget* { return as<frmSJyugyo>(f)->TextRY1; }},
      {"選択・合同・展開・TT授業の設定 略称２", [] { return shown("frmSJyugyo"); },
       [](Form* f) -> QWidget* { return as<frmSJyugyo>(f)->TextRY2; }},
      {"選択・合同・展開・TT授業の設定 単位数", [] { return shown("frmSJyugyo"); },
       [](Form* f) -> QWidget* { return as<frmSJyugyo>(f)->ComboN; }, kUnitCases},
      {"クラスの詳細 略称１", [] { return openSheet(SheetKind::Class, "frmClassS"); },
       [](Form* f) -> QWidget* { return as<frmSheetS>(f)->txtName[1]; }},
      {"教室(施設)の詳細 名称", room, [](Form* f) -> QWidget* { return as<frmSheetS>(f)->txtName[0]; }, kTextCases,
       "frmRoomA"},
      {"教室(施設)の詳細 担当", room, [](Form* f) -> QWidget* { return as<frmSheetS>(f)->Text1[0]; }, kTextCases,
       "frmRoomA"},
      {"教室(施設)の詳細 同時収容数", room, [](Form* f) -> QWidget* { return as<frmSheetS>(f)->Text2; },
       kCapacityCases, "frmRoomA"},
      {"教室(施設)の詳細 コメント", room, [](Form* f) -> QWidget* { return as<frmSheetS>(f)->Text1[2]; }, kTextCases,
       "frmRoomA"},
  };
  for (const CaretBox& b : boxes_) {
    QPointer<Form> f = b.open();
    ASSERT_TRUE(f);
    QPointer<QMdiSubWindow> sub = frameOf(f), other = frameOf(fFormFind(b.other));
    ASSERT_TRUE(sub && other);
    boxes.file = path();
    for (const CaretRoad& road : builderRoads())
      for (const CaretCase& c : b.cases) {
        SCOPED_TRACE(std::string(b.name) + ", " + road.name + ", " + c.typed + (c.select ? " selected" : ""));
        if (!fWindowNormal(sub)) sub->showNormal();
        main->mdiArea()->setActiveSubWindow(sub);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fWindowNormal(sub) && main->mdiArea()->activeSubWindow() == sub; }));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        if (road.before) road.before(*main, sub, other);
        if (HasFatalFailure()) return;
        QWidget* keys = b.box(f);
        QLineEdit* box = lineOf(keys);
        ASSERT_TRUE(box);
        typeInto(keys, c.typed);
        if (HasFatalFailure()) return;
        if (c.select) QTest::keyClick(keys, Qt::Key_Left, Qt::ShiftModifier);
        gData.DataChanged = 1;
        road.go(*main, sub, other);
        if (HasFatalFailure()) return;
        roadMenusClose();
        for (const char* k = c.next; *k; ++k) typeKey(static_cast<Qt::Key>(QChar(*k).toUpper().unicode()));
        EXPECT_EQ(Trim(box->text().toStdString()), c.whole);
      }
    f->Unload();
    flushDeletes();
  }
}

// The print target windows' order-number boxes select their whole text when
// the user's Tab comes into them, not when the user comes back to the window.
TEST_F(CaretRoads, APrintTargetsOrderNumberIsSelectedByTabOnly) {
  gPrnSet.PrnBANGO = 1;
  gPrnWin.TaisyoOK = kTaisyoOKPrint;
  gPrnWin.TaisyoCaption = "先生時間割印刷　＆ プレビュー（対象を選択）";
  QPointer<Form> f = shown("fmdcPrnFrm1");
  ASSERT_TRUE(f);
  auto* w = as<fmdcPrnFrm>(f);
  QPointer<QMdiSubWindow> sub = frameOf(f), other = frameOf(info);
  ASSERT_TRUE(sub && other);
  QLineEdit* box = w->txtSen[1];
  boxes.file = path();
  // The number typed, or typed and selected (Shift+Left): the box's leaving
  // writes the number back into it as the window is left.
  for (const CaretRoad& road : builderRoads())
    for (const bool select : {false, true}) {
      SCOPED_TRACE(std::string(road.name) + (select ? ", selected" : ""));
      if (!fWindowNormal(sub)) sub->showNormal();
      main->mdiArea()->setActiveSubWindow(sub);
      ASSERT_TRUE(QTest::qWaitFor([&] { return fWindowNormal(sub) && main->mdiArea()->activeSubWindow() == sub; }));
      if (road.before) road.before(*main, sub, other);
      if (HasFatalFailure()) return;
      typeInto(box, "1");
      if (HasFatalFailure()) return;
      if (select) QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
      road.go(*main, sub, other);
      if (HasFatalFailure()) return;
      roadMenusClose();
      typeKey(Qt::Key_7);
      EXPECT_EQ(box->text().toStdString(), select ? "7" : "17");
    }
  // Tab into the box selects its number: the next key replaces it.
  box->setText(QStringLiteral("1"));
  w->comSenPrn[0]->setFocus(Qt::OtherFocusReason);
  QWidget* before = box->previousInFocusChain();
  while (before && before->focusPolicy() == Qt::NoFocus) before = before->previousInFocusChain();
  ASSERT_TRUE(before);
  before->setFocus(Qt::OtherFocusReason);
  roadKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), box);
  typeKey(Qt::Key_7);
  EXPECT_EQ(box->text().toStdString(), "7");
}

}  // namespace
}  // namespace hm::test
