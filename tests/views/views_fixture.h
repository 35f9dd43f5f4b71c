#pragma once
// Fixture of the overview-grid tests: one offscreen QApplication with the
// window face, the global
// data and the grid windows' shared state reset, an in-memory settings store
// and scripted dialogs; DoEvents turns the Qt loop. A small school is built
// in code (tests/engine/school_builder.h) and drawn on recording surfaces.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "common/globals.h"
#include "engine/base/komainfo.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/forms.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/draw_surface.h"
#include "platform/runtime.h"
#include "tests/common/data_fixture.h"
#include "tests/platform_qt/qt_app.h"
#include "tests/views/views_state.h"
#include "views/grids/gridshare.h"
#include "views/grids/iconstrip.h"
#include "views/grids/tenall.h"

namespace hm::test {

// Cell and tile colours the windows paint: a flagged cell, a plain tile.
inline constexpr int32_t kPink = 0xFFC0FF;
inline constexpr int32_t kWhite = RGB(255, 255, 255);

// The icon-strip cell a recorded picture is, or -1.
inline int stripCellOf(const QImage& img) {
  for (int n = 0; n < 64; ++n)
    if (fPicClip1().GraphicCell(n).cacheKey() == img.cacheKey()) return n;
  return -1;
}

class ViewsTest : public DataTest {
protected:
  void SetUp() override {
    ensureProgramApp();
    DataTest::SetUp();
    resetViews();
    setDoEventsHook([] { sMessageLoopTurn(); });
  }
  void TearDown() override {
    for (const FormInfo& f : loadedForms()) unloadForm(f.id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    setDoEventsHook(nullptr);
    while (hourglassDepth() > 0) hourglassOff();
    resetViews();
    DataTest::TearDown();
  }
  static void resetViews() { resetViewsState(); }
};

}  // namespace hm::test
