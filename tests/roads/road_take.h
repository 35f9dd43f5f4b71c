#pragma once
// The entries a window holds for its own button (its OK, 設定, 印刷, 次へ:
// takeOf), each a cell of its program's table: the box given its value,
// the button pressed, and the entry found where the probe found the button
// puts it, the settings store or the file (as typed, where the probe saw it
// so). The child windows', the top-level windows' and the modal windows'
// other roads are their own tables' (road_table_test.cpp, road_top.h,
// road_modal.h).
#include <gtest/gtest.h>

#include <QPointer>
#include <span>
#include <string>
#include <vector>

#include "tests/roads/road_walk.h"

namespace hm::test {

// A cell of the own-button rows: a box of a window of the table.
struct TakeCell {
  int window = 0;
  int box = 0;
};

namespace road_take_detail {

// The boxes of the table held for their window's own button.
inline std::vector<TakeCell> takeCells(const ::hm::test::RoadTable& t) {
  std::vector<TakeCell> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    for (std::size_t j = 0; j < t.windows[i].boxes.size(); ++j) {
      const BoxSpot& b = t.windows[i].boxes[j];
      if (b.store == BoxStore::Held && !b.ownButton.empty()) r.push_back({static_cast<int>(i), static_cast<int>(j)});
    }
  return r;
}

inline std::string takeCellName(const ::hm::test::RoadTable& t, const TakeCell& c) {
  const WindowSpot& w = t.windows[static_cast<std::size_t>(c.window)];
  return w.opening.family + "_" + w.boxes[static_cast<std::size_t>(c.box)].name() + "_OwnTake";
}

}  // namespace road_take_detail

// The cells' fixture over a program's road windows (Windows: its walk);
// app: the program's name in the settings store.
template <class Windows>
class TakeRoadRows : public Windows {
protected:
  void runCell(const ::hm::test::RoadTable& t, const TakeCell& c, const char* app,
               std::span<const road_table_detail::Finding> findings) {
    using namespace road_table_detail;
    const WindowSpot& ws = t.windows[static_cast<std::size_t>(c.window)];
    const BoxSpot& bs = ws.boxes[static_cast<std::size_t>(c.box)];
    ScriptedDialogs q;
    ScopedDialogService scope(&q);
    QPointer<Form> w = this->openBy(ws.opening);
    ASSERT_TRUE(w) << "the window opens by " << describe(ws.opening.steps);
    const std::string before = this->savedBytes();
    const std::string keyBefore = GetSetting(app, bs.section, bs.key, "<none>");
    const StayedBox stay = this->giveAt(w, bs);
    ASSERT_TRUE(stay.box) << bs.name();
    std::vector<std::string> wrong;
    const auto check = [&wrong](bool ok, const std::string& what) {
      if (!ok) wrong.push_back(what);
    };
    // Held, the entry is in neither place before the button.
    if (!bs.key.empty() && keyBefore != bs.keyValue)
      check(GetSetting(app, bs.section, bs.key, "<none>") == keyBefore,
            "the entry waits for 「" + bs.ownButton + "」: " + bs.section + "/" + bs.key + " is as before");
    QAbstractButton* take = w ? Windows::buttonOf(w, QString::fromStdString(bs.ownButton)) : nullptr;
    check(take, "the window shows 「" + bs.ownButton + "」");
    if (take) userPress(take);
    QCoreApplication::processEvents();
    flushDeletes();
    if (!bs.key.empty()) {
      const std::string now = GetSetting(app, bs.section, bs.key, "<none>");
      check(now == bs.keyValue, "「" + bs.ownButton + "」 stores the entry: " + bs.section + "/" + bs.key + " = " + now +
                                    ", not " + bs.keyValue);
    }
    if (bs.inFile) {
      const std::string now = this->savedBytes();
      check(now != before && (!ws.plainTakes.count(bs.enabler) || now != ws.plainTakes.at(bs.enabler)), "「" + bs.ownButton + "」 puts the entry into the file: it differs "
                                                   "from the file the button leaves with nothing given");
      if (bs.literal) check(now.find(bs.value) != std::string::npos, "the file holds " + bs.value);
    }
    roadMenusClose();
    verdict(road_take_detail::takeCellName(t, c), wrong, findings);
  }
};

// A program's own-button cells, in its road table's file (Prefix: its
// suite's prefix; Windows: its road windows; table: its road table; app:
// its name in the settings store).
#define HM_TAKE_ROAD_ROWS(Prefix, Windows, table, app, findings)                                               \
  class Prefix##TakeRoads : public ::hm::test::TakeRoadRows<Windows>,                                          \
                            public ::testing::WithParamInterface<::hm::test::TakeCell> {};                   \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##TakeRoads);                                            \
  TEST_P(Prefix##TakeRoads, TheWindowsOwnButtonStoresTheEntry) { runCell(table(), GetParam(), app, findings); } \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##TakeRoads,                                                          \
                           ::testing::ValuesIn(::hm::test::road_take_detail::takeCells(table())),              \
                           [](const ::testing::TestParamInfo<::hm::test::TakeCell>& i) {                     \
                             return ::hm::test::road_table_detail::safe(                                       \
                                 ::hm::test::road_take_detail::takeCellName(table(), i.param));                \
                           })

}  // namespace hm::test
