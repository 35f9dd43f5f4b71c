// The band-slide tool's rule-B rows with the user's window state (the
// builder's are tests/rules/leave_states_test.cpp): 帯スライドのオプション
// maximised, or minimised by its own button or its window menu's 最小化, with
// an entry in its box, before the main window's close, a menu command and
// the save. The
// entry is stored as the window goes, or refused with the window back and the
// keys in the box, and the road then meets it as it stands.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/bandslide/slide_rows.h"

namespace hm::obi {
namespace {

using test::Road;
using test::WinState;

struct SlideStateRow {
  const SlideEntry* entry;
  WinState state;
  Road road;
};

class SlideLeaveStates : public SlideRows, public ::testing::WithParamInterface<SlideStateRow> {
protected:
  QTemporaryDir dir;
};

TEST_P(SlideLeaveStates, TheEntryOfAMaximisedOrMinimisedWindowIsTakenByTheRoad) {
  const SlideStateRow& row = GetParam();
  const SlideEntry& e = *row.entry;
  openTyped(e);
  if (HasFatalFailure()) return;
  boxes.texts.clear();
  test::roadWinState(sub, row.state);
  if (HasFatalFailure()) return;
  test::roadWinStateExpect(sub, row.state, box, e.refusal, boxes.texts);
  EXPECT_TRUE(e.stored()) << (e.refusal ? "the refused entry is not stored" : "the entry is stored as it goes");
  boxes.texts.clear();
  boxes.answer = MsgAnswer::Cancel;
  gObi.EditState = 1;
  int menuRan = 0;
  main->menus().item("menuMKHelp")->Click = [&menuRan] { ++menuRan; };
  const QString saved = QDir(dir.path()).filePath(QStringLiteral("slide.hme"));
  boxes.file = saved.toStdString();
  if (row.road == Road::CloseCancel) {
    EXPECT_FALSE(main->close());
  } else if (row.road == Road::Save) {
    test::roadKey(Qt::Key_F, Qt::AltModifier);
    if (!test::roadChoose(QString::fromUtf8("名前を付けて保存"))) {
      ASSERT_TRUE(e.refusal);
    }
  } else {
    test::roadKey(Qt::Key_E, Qt::AltModifier);
    if (!test::roadChoose(QString::fromUtf8("マークヘルプ"))) {
      ASSERT_TRUE(e.refusal);
    }
  }
  test::roadMenusClose();
  flushAll();
  std::vector<std::string> messages;
  for (const std::string& m : boxes.texts)
    if (m != "現在の編集内容をファイルに保存しますか") messages.push_back(m);
  if (e.refusal) {
    EXPECT_EQ(messages, std::vector<std::string>{e.refusal});
    EXPECT_TRUE(e.stored()) << "the refused entry is not stored";
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keys stay in the box";
    EXPECT_EQ(menuRan, 0) << "the command does not run";
    EXPECT_FALSE(QFile::exists(saved)) << "nothing is saved";
    return;
  }
  EXPECT_TRUE(e.stored());
  for (const std::string& m : messages) ADD_FAILURE() << "message: " << m;
  if (row.road == Road::CloseCancel)
    EXPECT_FALSE(boxes.titles.empty()) << "the close question";
  else if (row.road == Road::Save)
    EXPECT_TRUE(QFile::exists(saved)) << "the save writes the file";
  else
    EXPECT_EQ(menuRan, 1);
}

std::vector<SlideStateRow> slideStateRows() {
  std::vector<SlideStateRow> r;
  for (const SlideEntry& e : kSlideEntries)
    for (WinState s : {WinState::Maximised, WinState::Minimised, WinState::MinimisedByMenu})
      for (Road road : {Road::CloseCancel, Road::Menu, Road::Save}) r.push_back({&e, s, road});
  return r;
}

INSTANTIATE_TEST_SUITE_P(BandSlide, SlideLeaveStates, ::testing::ValuesIn(slideStateRows()),
                         [](const ::testing::TestParamInfo<SlideStateRow>& i) {
                           return std::string(i.param.entry->name) + "_" + test::winStateName(i.param.state) + "_" +
                                  test::roadName(i.param.road);
                         });

}  // namespace
}  // namespace hm::obi
