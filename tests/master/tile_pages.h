#pragma once
// The pages of a tile window as the user sees them, and size changes handed
// to a tile window while it lays out: for the tile-list tests offscreen and
// on the desktop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/tilelayout.h"
#include "platform/qt/form.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"

namespace hm::test {

// DoEvents turns the message loop as the program's does; `before` runs
// first at each turn. When an inner one ends, the turns go on plain.
class MessageLoopTurns {
public:
  explicit MessageLoopTurns(std::function<void(int turn)> before = nullptr) {
    ++depth();
    install(std::move(before));
  }
  ~MessageLoopTurns() {
    if (--depth() > 0) install(nullptr);
    else setDoEventsHook(nullptr);
  }
  MessageLoopTurns(const MessageLoopTurns&) = delete;
  MessageLoopTurns& operator=(const MessageLoopTurns&) = delete;

private:
  static int& depth() {
    static int n = 0;
    return n;
  }
  void install(std::function<void(int turn)> before) {
    setDoEventsHook([this, before = std::move(before)] {
      if (before) before(++turns_);
      sMessageLoopTurn();
    });
  }
  int turns_ = 0;
};

// The window manager's next size for a window (twips), queued as the
// manager's are: it arrives at the next turn of the message loop.
inline void queueSize(Form* w, double width, double height) {
  QMetaObject::invokeMethod(
      w, [w, width, height] { w->Move(w->Left(), w->Top(), width, height); }, Qt::QueuedConnection);
}

// A tile window given a size (twips) and then, while it repaints its page
// as every refresh of the views makes it do, a final size, queued at the
// second turn of the message loop that the repaint takes (after the page
// arithmetic, while the tiles are placed).
template <class W>
void resizeWhileLayingOut(W* w, double firstW, double firstH, double finalW, double finalH) {
  w->Move(w->Left(), w->Top(), firstW, firstH);
  {
    MessageLoopTurns turns([&](int turn) {
      if (turn == 2) queueSize(w, finalW, finalH);
    });
    w->Form_Paint();
  }
  QCoreApplication::processEvents();
}

// Size changes delivered while a tile list lays out the size before it; the
// sizes in twips, first and final, each step going on from the one before.
struct TileSizeStep {
  const char* what;
  double firstW, firstH, finalW, finalH;
  bool nextPage;  // 次頁 before the change
};
inline constexpr TileSizeStep kTileSizeSteps[] = {
    {"larger", 9000, 5000, 12000, 7000, false},
    {"smaller", 7000, 4000, 5000, 3800, false},
    {"larger again", 10000, 6000, 14000, 8000, false},
    {"a different page size on page 2", 8000, 4500, 6500, 4200, true},
    {"page 2, back to a wide page", 6000, 4200, 11000, 4500, true},
};

// The pages of a tile window as the user sees them. The page shown holds the
// tiles from its first one on, in order, row by row where the page
// arithmetic of the window's present size puts them (`expected`), each
// in the window and drawn, and no other tile; walked back to the first
// page by 前頁 and on through every page by 次頁, the pages show records 1 to
// count, each once.
template <class W>
void expectTilePages(W* w, int count, int32_t tileW, int32_t tileH, const std::function<TilePage()>& expected,
                     const std::string& tag) {
  auto inked = [](const QImage& img) {
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) colours.insert(img.pixel(x, y));
    return colours.size();
  };
  auto checkPage = [&](std::vector<int>& seen) {
    const TilePage pg = expected();
    const int first = w->page().TopTile;
    EXPECT_EQ(w->page().PageCols, pg.PageCols) << tag << ": columns of the present width";
    EXPECT_EQ(w->page().PageSize, pg.PageSize) << tag;
    EXPECT_EQ(first, pg.TopTile) << tag << ": first tile of the page";
    std::vector<int> shown;
    for (const auto& [i, t] : w->Picture1) {
      if (i < 1 || !t->isVisible()) continue;
      shown.push_back(i);
      const std::string at = tag + ": tile " + std::to_string(i) + " of the page from " + std::to_string(first);
      EXPECT_NEAR(t->Left(), fTileLeft(pg, i, tileW), 15) << at;
      EXPECT_NEAR(t->Top(), fTileTop(pg, i, tileH), 15) << at;
      // The page arithmetic may let the last column touch the frame.
      EXPECT_LT(t->geometry().center().x(), w->width()) << at << ": inside the window";
      EXPECT_GT(inked(t->image()), 1u) << at << ": drawn";
    }
    std::vector<int> want;
    for (int i = first; i <= count && i < first + pg.PageSize; ++i) want.push_back(i);
    EXPECT_EQ(shown, want) << tag << ": the tiles of the page";
    seen.insert(seen.end(), shown.begin(), shown.end());
  };
  std::vector<int> current;
  checkPage(current);
  for (int n = 0; w->page().TopTile > 1 && n < count; ++n) w->Command3_Click(1);
  std::vector<int> seen;
  for (int n = 0; n <= count; ++n) {
    checkPage(seen);
    const int32_t before = w->page().TopTile;
    w->Command3_Click(0);
    if (w->page().TopTile == before) break;
  }
  std::vector<int> all;
  for (int i = 1; i <= count; ++i) all.push_back(i);
  EXPECT_EQ(seen, all) << tag << ": every record once, in order";
}

// The same for a master tile list of the view's tile size, whose page
// arithmetic is that of the week frame in use.
template <class W>
void expectListPages(W* w, int count, ViewKind view, const std::string& tag) {
  const ViewGeom& g = gUi.View[view];
  auto expected = [&] {
    TilePage pg = w->page();
    double width = w->Width(), height = w->Height();
    sTilePageLayout(pg, width, height, g.Xp, g.Yp, gData.Nissuu, gData.Jigensuu, count);
    return pg;
  };
  expectTilePages(w, count, g.Xp, g.Yp, expected, tag);
}

}  // namespace hm::test
