// The band-slide tool's rows of the table of storing boxes against the roads
// that end an entry's stay (the builder's rows are in tests/rules):
// 帯スライドのオプション's 日数 and 開始の番号 against the main window's close
// (キャンセル; はい and 名前を付けて保存), 名前を付けて保存, 開く (which closes
// the window), a menu command, the window's own closes and another window
// taking the activation. Each row has its own main window: an accepted entry
// is in the settings store (read back from the store); a refused one gives
// one message and nothing is closed, saved, run or switched.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <functional>

#include "bandslide/obislidewin.h"
#include "mainwin/formopen.h"
#include "platform/qt/menus.h"
#include "platform/settings.h"
#include "tests/bandslide/obiwin_fixture.h"
#include "tests/platform_qt/leave_roads.h"

namespace hm::obi {
namespace {

using test::Road;

struct SlideEntry {
  const char* name;
  QLineEdit* (*box)(frmMOption&);
  const char* typed;
  std::function<bool()> stored;
  const char* refusal;
};

const SlideEntry kSlideEntries[] = {
    {"Days", [](frmMOption& w) { return w.Text2[0]; }, "12",
     [] { return GetSetting(kAppName, "OBI", "Day", "") == "12"; }, nullptr},
    {"StartRefused", [](frmMOption& w) { return w.Text1; }, "31",
     [] { return GetSetting(kAppName, "OBI", "Start", "") != "31"; }, "開始の番号は、帯の範囲内で指定してください"},
};

struct SlideRow {
  const SlideEntry* entry;
  Road road;
};

class SlideLeaveFirst : public ObiWinFixture, public ::testing::WithParamInterface<SlideRow> {
protected:
  void SetUp() override {
    ObiWinFixture::SetUp();
    setDialogService(&boxes);
    Main(golden());
    flushAll();
  }
  test::RowBoxes boxes;
  static void flushAll() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
};

TEST_P(SlideLeaveFirst, TheEntryIsStoredOrRefusedBeforeTheRoadGoesOn) {
  const SlideEntry& e = *GetParam().entry;
  const Road road = GetParam().road;
  QPointer<mdi2010> main = mdi2010::instance();
  ASSERT_TRUE(main);
  main->resize(1200, 860);
  main->activateWindow();
  QApplication::setActiveWindow(main);
  Form* info = fFormFind("frmAutoReport");
  ASSERT_TRUE(info && info->isVisible()) << "the status window beside the settings";
  main->menu("menuketuO").Click();
  flushAll();
  QPointer<frmMOption> w = qobject_cast<frmMOption*>(fFormFind("frmMOption"));
  ASSERT_TRUE(w && w->isVisible());
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  QPointer<QMdiSubWindow> other = qobject_cast<QMdiSubWindow*>(info->parentWidget());
  ASSERT_TRUE(sub && other);
  sub->move(0, 0);
  other->move(main->mdiArea()->width() - other->width(), main->mdiArea()->height() - other->height());
  main->mdiArea()->setActiveSubWindow(sub);
  QLineEdit* box = e.box(*w);
  test::roadTypeInto(box, e.typed);
  if (HasFatalFailure()) return;
  const bool refused = e.refusal != nullptr;
  boxes.texts.clear();
  boxes.answer = MsgAnswer::Cancel;
  gObi.EditState = 1;
  int menuRan = 0;
  main->menus().item("menuMKHelp")->Click = [&menuRan] { ++menuRan; };
  bool closed = false, switched = false, saved = false;
  const std::string savedAs = (dir / "s.hme").string();
  boxes.file = savedAs;
  switch (road) {
    case Road::CloseCancel: EXPECT_FALSE(main->close()); break;
    case Road::CloseYesSave:
      boxes.answer = MsgAnswer::Yes;
      closed = main->close();
      saved = true;
      break;
    case Road::Save:
      test::roadKey(Qt::Key_F, Qt::AltModifier);
      // A refused entry keeps the menu from opening (its leaving to the bar).
      if (!test::roadChoose(QString::fromUtf8("名前を付けて保存"))) ASSERT_TRUE(refused);
      saved = true;
      break;
    case Road::Command:
      // 開く closes every child window once its save question is answered.
      boxes.answer = MsgAnswer::No;
      boxes.file = golden();
      test::roadKey(Qt::Key_F, Qt::AltModifier);
      if (!test::roadChoose(QString::fromUtf8("開く"))) ASSERT_TRUE(refused);
      closed = true;
      break;
    case Road::Menu:
      test::roadKey(Qt::Key_E, Qt::AltModifier);
      if (!test::roadChoose(QString::fromUtf8("マークヘルプ"))) ASSERT_TRUE(refused);
      break;
    default: test::roadChild(road, w, sub, other, "閉じる", refused, closed, switched); break;
  }
  test::roadMenusClose();
  flushAll();
  std::vector<std::string> messages;
  for (const std::string& m : boxes.texts)
    if (m != "現在の編集内容をファイルに保存しますか") messages.push_back(m);
  if (refused) {
    EXPECT_EQ(messages, std::vector<std::string>{e.refusal});
    EXPECT_TRUE(e.stored()) << "the refused entry is not stored";
    EXPECT_TRUE(w && w->isVisible()) << "the window stays";
    EXPECT_TRUE(main && main->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keys stay in the box";
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub.data()) << "no other window takes over";
    EXPECT_EQ(menuRan, 0) << "the command does not run";
    EXPECT_FALSE(std::filesystem::exists(savedAs)) << "nothing is saved";
    return;
  }
  EXPECT_TRUE(e.stored()) << "the entry is stored";
  for (const std::string& m : messages) ADD_FAILURE() << "message: " << m;
  if (road == Road::CloseCancel || road == Road::CloseYesSave) EXPECT_FALSE(boxes.titles.empty()) << "the close question";
  if (road == Road::CloseCancel) EXPECT_TRUE(w && w->isVisible()) << "キャンセル keeps the window";
  if (road == Road::CloseYesSave) EXPECT_TRUE(closed) << "the program ends";
  if (saved) EXPECT_TRUE(std::filesystem::exists(savedAs)) << "the file is written";
  if (road == Road::Menu) EXPECT_EQ(menuRan, 1);
  if (closed) EXPECT_FALSE(w && w->isVisible()) << "the window closes";
  if (switched) EXPECT_EQ(main->mdiArea()->activeSubWindow(), other.data()) << "the other window takes over";
}

std::vector<SlideRow> slideRows() {
  std::vector<SlideRow> r;
  for (const SlideEntry& e : kSlideEntries)
    for (Road road : {Road::CloseCancel, Road::CloseYesSave, Road::Save, Road::Command, Road::Menu, Road::Button,
                      Road::CloseBox, Road::WindowMenu, Road::CtrlF4, Road::Caption, Road::Press, Road::CtrlF6,
                      Road::CtrlTab, Road::WindowList})
      r.push_back({&e, road});
  return r;
}

INSTANTIATE_TEST_SUITE_P(BandSlide, SlideLeaveFirst, ::testing::ValuesIn(slideRows()),
                         [](const ::testing::TestParamInfo<SlideRow>& i) {
                           return std::string(i.param.entry->name) + "_" + test::roadName(i.param.road);
                         });

}  // namespace
}  // namespace hm::obi
