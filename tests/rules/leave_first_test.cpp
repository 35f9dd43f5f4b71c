// An entry still in a window's box when the user goes on elsewhere: a storing
// box of each window family of the builder against each road that ends the
// entry's stay there (the main window's close, a save, a menu command, the
// child window's own closes, another window taking the activation). Each row
// has its own main window, school and window: an accepted entry is stored
// (read back from the record, and from the written file where the file holds
// it); a refused one gives one message and nothing is closed, saved, run or
// switched.
#include <gtest/gtest.h>

#include <QFile>

#include "common/hmeread.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {
namespace {

struct Row {
  const Entry* entry;
  Road road;
};

class LeaveFirst : public LeaveWindows, public ::testing::WithParamInterface<Row> {};

TEST_P(LeaveFirst, TheEntryIsStoredOrRefusedBeforeTheRoadGoesOn) {
  const Entry& e = *GetParam().entry;
  const Road road = GetParam().road;
  QPointer<Form> w;
  QPointer<QMdiSubWindow> sub, other;
  QWidget* box = openAndType(e, w, sub, other);
  if (HasFatalFailure() || !box) return;
  if (!sub && road >= Road::CloseBox) GTEST_SKIP() << "a top-level window";
  const bool refused = e.refusal != nullptr;
  boxes.texts.clear();
  boxes.file = path();
  gData.DataChanged = 1;
  Walked did;
  walk(road, e, w, sub, other, did);
  if (HasFatalFailure()) return;
  const std::vector<std::string> messages = entryMessages();
  if (refused) {
    EXPECT_EQ(messages, std::vector<std::string>{e.refusal});
    EXPECT_TRUE(e.stored()) << "the refused entry is not stored";
    EXPECT_TRUE(w && w->isVisible()) << "the window stays";
    EXPECT_TRUE(main && main->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keys stay in the box";
    if (sub) EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub.data()) << "no other window takes over";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path()))) << "nothing is saved";
    EXPECT_EQ(did.menuRan, 0) << "the command does not run";
    EXPECT_FALSE(fFormFind("frmsinki")) << "no new timetable begun";
    return;
  }
  EXPECT_TRUE(e.stored()) << "the entry is stored";
  for (const std::string& m : messages) ADD_FAILURE() << "message: " << m;
  if (road == Road::CloseCancel || road == Road::CloseYesSave) {
    ASSERT_FALSE(boxes.titles.empty());
    EXPECT_EQ(boxes.titles[0], "終了の確認");
    EXPECT_EQ(did.closed, road == Road::CloseYesSave);
  }
  if (road == Road::Menu) EXPECT_EQ(did.menuRan, 1);
  if (did.closed && road != Road::CloseYesSave) EXPECT_FALSE(w && w->isVisible()) << "the window closes";
  if (road == Road::CloseCancel) EXPECT_TRUE(w && w->isVisible()) << "キャンセル keeps the window";
  // An option or print entry outlives its window in the settings store.
  if (e.kept && (!w || !w->isVisible())) EXPECT_TRUE(e.kept()) << "the settings store holds the entry";
  if (did.switched) {
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), other.data()) << "the other window takes over";
    // Item by item as the user found it: the save after the switch holds the entry.
    roadKey(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(roadChoose(QString::fromUtf8("上書き保存")));
    roadMenusClose();
    did.saved = true;
  }
  if (did.saved) {
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path()))) << "the file is written";
    if (e.inFile) {
      ASSERT_EQ(fDataLoad(path()), 0);
      EXPECT_TRUE(e.stored()) << "the file holds the entry";
    }
  }
}

std::vector<Row> rows() {
  std::vector<Row> r;
  for (const Entry& e : kEntries)
    for (int road = 0; road <= static_cast<int>(Road::Command); ++road) r.push_back({&e, static_cast<Road>(road)});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Builder, LeaveFirst, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& i) {
                           return std::string(i.param.entry->name) + "_" + roadName(i.param.road);
                         });

}  // namespace
}  // namespace hm::test
