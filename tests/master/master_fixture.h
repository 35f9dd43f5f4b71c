#pragma once
// Fixture of the tile-list tests: the offscreen application and global data
// of the view tests, the lists registered with the opener, and a small school
// (tests/engine/school_builder.h) of 5 days and 6 periods.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/datainit.h"
#include "common/itte.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "master/frmmastera.h"
#include "platform/runtime.h"
#include "tests/engine/school_builder.h"
#include "tests/views/views_fixture.h"

namespace hm::test {

class MasterTest : public ViewsTest {
protected:
  void SetUp() override {
    ViewsTest::SetUp();
    sMainwinInit();
    sMasterInit();
    sItteInit();
    // The guides are shown once; these tests open the lists many times.
    for (int f : {11, 12, 13, 14, 50}) gUi.GuideFlg[f] = 1;
    sDataInit();
    school::week(5, 6);
  }
  void TearDown() override {
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main.data();
    ViewsTest::TearDown();
  }
  frmMasterA* list(const char* name) { return static_cast<frmMasterA*>(sFormOpen(name)); }
  QPointer<mdi2018> main;
};

// DoEvents turns the message loop as in the program, for the tests of what
// arrives while a window yields; `before` runs first at each turn. When an
// inner one ends, the turns go on plain.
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
      QCoreApplication::processEvents();
    });
  }
  int turns_ = 0;
};

// A tile window given a size in two steps, as the child windows tiled over
// the main window's area are when the main window is maximised: the first
// size, and the final one (twips) delivered in the second turn of the
// message loop that the layout of the first takes.
inline void resizeWhileLayingOut(Form* w, double firstW, double firstH, double finalW, double finalH) {
  {
    MessageLoopTurns turns([&](int turn) {
      if (turn == 2) w->Move(w->Left(), w->Top(), finalW, finalH);
    });
    w->Move(w->Left(), w->Top(), firstW, firstH);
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

}  // namespace hm::test
