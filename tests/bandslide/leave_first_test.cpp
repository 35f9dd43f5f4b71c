// The band-slide tool's rows of the table of storing boxes against the roads
// that end an entry's stay (the builder's rows are in tests/rules):
// 帯スライドのオプション's 日数 and 開始の番号 against the main window's close
// (キャンセル; はい and 名前を付けて保存), 名前を付けて保存, 開く (which closes
// the window), a menu command, the window's own closes and another window
// taking the activation; 印刷設定's letter count against the main window's
// close answered いいえ or asking nothing (the timetable not changed), which
// ends the program with the window still open. Each row has its
// own main window: an accepted entry is in the settings store (read back from
// the store); a refused one gives one message and nothing is closed, saved,
// run or switched.
#include <filesystem>
#include <optional>

#include "common/globals.h"
#include "platform/settings.h"
#include "tests/bandslide/slide_rows.h"
#include "tests/platform_qt/typed_key.h"

namespace hm::obi {
namespace {

using test::Road;

struct SlideRow {
  const SlideEntry* entry;
  Road road;
  // The answer of the road's question where it is not the road's own (the
  // close's いいえ, 開く's はい) and whether the timetable is changed, so that
  // the close asks at all.
  std::optional<MsgAnswer> answer = std::nullopt;
  bool changed = true;
};

class SlideLeaveFirst : public SlideRows, public ::testing::WithParamInterface<SlideRow> {};

TEST_P(SlideLeaveFirst, TheEntryIsStoredOrRefusedBeforeTheRoadGoesOn) {
  const SlideEntry& e = *GetParam().entry;
  const Road road = GetParam().road;
  const bool changed = GetParam().changed;
  openTyped(e);
  if (HasFatalFailure()) return;
  const bool refused = e.refusal != nullptr;
  boxes.texts.clear();
  boxes.answer = MsgAnswer::Cancel;
  gObi.EditState = changed ? 1 : 0;
  int menuRan = 0;
  main->menus().item("menuMKHelp")->Click = [&menuRan] { ++menuRan; };
  bool closed = false, switched = false, saved = false;
  const std::string savedAs = (dir / "s.hme").string();
  boxes.file = savedAs;
  switch (road) {
    case Road::CloseCancel: EXPECT_FALSE(main->close()); break;
    case Road::CloseYesSave:
      boxes.answer = GetParam().answer.value_or(MsgAnswer::Yes);
      closed = main->close();
      saved = changed && boxes.answer == MsgAnswer::Yes;
      break;
    case Road::Save:
      test::roadKey(Qt::Key_F, Qt::AltModifier);
      // A refused entry keeps the menu from opening (its leaving to the bar).
      if (!test::roadChoose(QString::fromUtf8("名前を付けて保存"))) {
        ASSERT_TRUE(refused);
      }
      saved = true;
      break;
    case Road::Command:
      // 開く closes every child window once its save question is answered.
      // はい saves under the name asked first (the save dialog's answer),
      // then the open dialog gives the file to open.
      boxes.answer = GetParam().answer.value_or(MsgAnswer::No);
      if (boxes.answer == MsgAnswer::Yes) boxes.files = {savedAs};
      boxes.file = golden();
      test::roadKey(Qt::Key_F, Qt::AltModifier);
      if (!test::roadChoose(QString::fromUtf8("開く"))) {
        ASSERT_TRUE(refused);
      }
      closed = true;
      saved = boxes.answer == MsgAnswer::Yes;
      break;
    case Road::Menu:
      test::roadKey(Qt::Key_E, Qt::AltModifier);
      if (!test::roadChoose(QString::fromUtf8("マークヘルプ"))) {
        ASSERT_TRUE(refused);
      }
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
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub.data()) << "no other window takes over";
    EXPECT_EQ(menuRan, 0) << "the command does not run";
    EXPECT_FALSE(std::filesystem::exists(savedAs)) << "nothing is saved";
    const test::TypedKey k = test::typeKey();
    EXPECT_TRUE(test::controlTook(k, box)) << "the keys stay in the box: " << k;
    return;
  }
  EXPECT_TRUE(e.stored()) << "the entry is stored";
  for (const std::string& m : messages) ADD_FAILURE() << "message: " << m;
  if (road == Road::CloseCancel || road == Road::CloseYesSave) {
    EXPECT_EQ(boxes.titles.empty(), !changed) << "the close question, only for a changed timetable";
  }
  if (road == Road::CloseCancel) {
    EXPECT_TRUE(w && w->isVisible()) << "キャンセル keeps the window";
  }
  if (road == Road::CloseYesSave) {
    EXPECT_TRUE(closed) << "the program ends";
  }
  EXPECT_EQ(std::filesystem::exists(savedAs), saved) << "the file is written by a save only";
  if (road == Road::CloseYesSave && !saved) {
    EXPECT_TRUE(closed) << "いいえ, or no question, ends the program";
  }
  if (road == Road::Menu) {
    EXPECT_EQ(menuRan, 1);
  }
  if (closed) {
    EXPECT_FALSE(w && w->isVisible()) << "the window closes";
  }
  if (switched) {
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), other.data()) << "the other window takes over";
  }
}

std::vector<SlideRow> slideRows() {
  std::vector<SlideRow> r;
  for (const SlideEntry& e : kSlideEntries)
    for (Road road : {Road::CloseCancel, Road::CloseYesSave, Road::Save, Road::Command, Road::Menu, Road::Button,
                      Road::CloseBox, Road::WindowMenu, Road::CtrlF4, Road::Caption, Road::Press, Road::CtrlF6,
                      Road::CtrlTab, Road::WindowList})
      r.push_back({&e, road});
  r.push_back({&kPrintLetters, Road::CloseYesSave, MsgAnswer::No});
  r.push_back({&kPrintLetters, Road::CloseYesSave, MsgAnswer::Yes, false});
  // The other answers of the questions met: the close's いいえ, 開く's はい.
  r.push_back({&kSlideEntries[0], Road::CloseYesSave, MsgAnswer::No});
  r.push_back({&kSlideEntries[0], Road::Command, MsgAnswer::Yes});
  return r;
}

INSTANTIATE_TEST_SUITE_P(BandSlide, SlideLeaveFirst, ::testing::ValuesIn(slideRows()),
                         [](const ::testing::TestParamInfo<SlideRow>& i) {
                           const char* answered = !i.param.answer                      ? ""
                                                  : *i.param.answer == MsgAnswer::Yes ? "_Yes"
                                                                                      : "_No";
                           return std::string(i.param.entry->name) + "_" + test::roadName(i.param.road) + answered +
                                  (i.param.changed ? "" : "_Unchanged");
                         });

}  // namespace
}  // namespace hm::obi
