// The generated road table of the builder: each storing box of each window
// its menus, pop-ups and buttons open, crossed with the roads that end an
// entry's stay in its box (tests/roads/road_table.h).
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/roads/road_table.h"

namespace hm::test {
namespace {

TEST(RoadTableShow, Listed) {
  const RoadTable& t = builderRoadTable();
  for (const WindowSpot& w : t.windows) {
    std::string via;
    for (const OpenStep& s : w.opening.steps) {
      if (!s.menu.empty())
        for (const QString& m : s.menu) via += m.toStdString() + ">";
      else
        via += "[" + s.window + ":" + s.button.toStdString() + "]";
    }
    std::printf("%s via %s %s\n", w.opening.window.c_str(), via.c_str(), w.note.c_str());
    for (const BoxSpot& b : w.boxes)
      std::printf("   %s store %d value '%s' key %s/%s\n", b.name().c_str(), static_cast<int>(b.store), b.value.c_str(),
                  b.section.c_str(), b.key.c_str());
  }
  for (const std::string& u : t.unreached) std::printf("UNREACHED %s\n", u.c_str());
}

}  // namespace
}  // namespace hm::test
