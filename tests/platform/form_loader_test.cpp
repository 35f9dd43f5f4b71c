/*
 * Checks that a call to a window class that is not loaded runs its registered loader first, and
 * that a later call reaches that same window.
 */
#include "platform/form_loader.h"

#include <gtest/gtest.h>

#include <memory>

namespace hm {
namespace {

TEST(FormLoader, ACallLoadsTheWindowOnceAndThenReachesTheLoadedOne) {
  std::unique_ptr<StubForm> win;
  int loads = 0;
  setFormLoader("frmTestLoad", [&] {
    ++loads;
    win = std::make_unique<StubForm>("frmTestLoad", false);
    return win->id();
  });
  EXPECT_TRUE(callFormLoading("frmTestLoad", "grdJyu_ALL"));
  EXPECT_TRUE(callFormLoading("frmTestLoad", "Form_Paint"));
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(win->visible) << "loaded hidden";
  EXPECT_EQ(win->calls, (std::vector<std::string>{"grdJyu_ALL", "Form_Paint"}));
  EXPECT_FALSE(callFormLoading("frmNoSuchWindow", "Form_Paint"));
  // The loader captures locals by reference, so it must not outlive this test.
  setFormLoader("frmTestLoad", nullptr);
}

}  // namespace
}  // namespace hm
