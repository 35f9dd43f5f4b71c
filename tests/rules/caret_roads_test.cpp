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

// A box, and the keys of its two cases: the entry typed over the box, the
// road, then the next keys; with `select`, Shift+Left before the road
// selects the entry's last character.
struct CaretBox {
  const char* name;
  std::function<Form*()> open;
  std::function<QLineEdit*(Form*)> box;
};

struct CaretCase {
  const char* typed;
  bool select;
  const char* next;
  const char* whole;  // the box's whole text after the next keys, blanks of its field aside
};

TEST_F(CaretRoads, NoRoadButTabMovesTheCaretOrTheSelectionOfABox) {
  const CaretBox boxes_[] = {
      {"選択・合同・展開・TT授業の設定 略称１", [] { return shown("frmSJyugyo"); },
       [](Form* f) -> QLineEdit* { return as<frmSJyugyo>(f)->TextRY1; }},
      {"選択・合同・展開・TT授業の設定 略称２", [] { return shown("frmSJyugyo"); },
       [](Form* f) -> QLineEdit* { return as<frmSJyugyo>(f)->TextRY2; }},
      {"クラスの詳細 略称１", [] { return openSheet(SheetKind::Class, "frmClassS"); },
       [](Form* f) -> QLineEdit* { return as<frmSheetS>(f)->txtName[1]; }},
  };
  const CaretCase cases[] = {{"Q1", false, "z", "Q1z"}, {"R7Z", true, "xy", "R7xy"}};
  for (const CaretBox& b : boxes_) {
    QPointer<Form> f = b.open();
    ASSERT_TRUE(f);
    QPointer<QMdiSubWindow> sub = frameOf(f), other = frameOf(info);
    ASSERT_TRUE(sub && other);
    boxes.file = path();
    for (const CaretRoad& road : builderRoads())
      for (const CaretCase& c : cases) {
        SCOPED_TRACE(std::string(b.name) + ", " + road.name + ", " + c.typed + (c.select ? " selected" : ""));
        if (!fWindowNormal(sub)) sub->showNormal();
        main->mdiArea()->setActiveSubWindow(sub);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fWindowNormal(sub) && main->mdiArea()->activeSubWindow() == sub; }));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        if (road.before) road.before(*main, sub, other);
        if (HasFatalFailure()) return;
        QLineEdit* box = b.box(f);
        typeInto(box, c.typed);
        if (HasFatalFailure()) return;
        if (c.select) QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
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
