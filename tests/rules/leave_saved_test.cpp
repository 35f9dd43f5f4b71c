// The file just saved, nothing marked changed, when the user types the entry
// into a storing box of each window family, then closes the main window: the
// entry is a change like any other, so the close asks its question (for what
// the timetable file holds) and, answered はい, the file holds the entry; an
// option or print entry is in the settings store once the program is gone;
// a refused entry gives its one message and the program stays.
#include <gtest/gtest.h>

#include <QFile>

#include "common/hmeread.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {
namespace {

class LeaveSaved : public LeaveWindows, public ::testing::WithParamInterface<const Entry*> {};

TEST_P(LeaveSaved, TheMainCloseAsksForAnEntryTypedAfterASaveAndTheFileHoldsIt) {
  const Entry& e = *GetParam();
  QPointer<Form> w;
  QPointer<QMdiSubWindow> sub, other;
  ASSERT_TRUE(openBeside(e, w, sub, other));
  gData.DataChanged = 1;
  roadKey(Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(roadChoose(QString::fromUtf8("上書き保存")));
  roadMenusClose();
  flushDeletes();
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path())));
  ASSERT_EQ(gData.DataChanged, 0) << "the save leaves nothing marked changed";
  QFile::remove(QString::fromStdString(path()));
  QWidget* box = typeIn(e, w);
  if (HasFatalFailure() || !box) return;
  boxes.texts.clear();
  boxes.titles.clear();
  boxes.file = path();
  Walked did;
  walk(Road::CloseYesSave, e, w, sub, other, did);
  if (HasFatalFailure()) return;
  if (e.refusal) {
    EXPECT_EQ(entryMessages(), std::vector<std::string>{e.refusal});
    EXPECT_FALSE(did.closed) << "the program stays";
    EXPECT_TRUE(w && w->isVisible()) << "the window stays";
    EXPECT_TRUE(e.stored()) << "the refused entry is not stored";
    return;
  }
  for (const std::string& m : entryMessages()) ADD_FAILURE() << "message: " << m;
  EXPECT_TRUE(did.closed) << "the program ends";
  EXPECT_TRUE(e.stored()) << "the entry is stored";
  if (e.kept) {
    EXPECT_TRUE(e.kept()) << "the settings store holds the entry";
  }
  if (!e.inFile) return;
  ASSERT_FALSE(boxes.titles.empty()) << "the close asks its question";
  EXPECT_EQ(boxes.titles[0], "終了の確認");
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path()))) << "はい writes the file";
  ASSERT_EQ(fDataLoad(path()), 0);
  EXPECT_TRUE(e.stored()) << "the file holds the entry";
}

std::vector<const Entry*> savedRows() {
  std::vector<const Entry*> r;
  for (const Entry& e : kEntries) r.push_back(&e);
  return r;
}

INSTANTIATE_TEST_SUITE_P(Builder, LeaveSaved, ::testing::ValuesIn(savedRows()),
                         [](const ::testing::TestParamInfo<const Entry*>& i) { return std::string(i.param->name); });

}  // namespace
}  // namespace hm::test
