// A setting that two windows show, open side by side: a change made in one
// shows in the other at once, so that neither shows what no longer holds.
#include <gtest/gtest.h>

#include "common/options/optview.h"
#include "mainwin/formopen.h"
#include "options/frmoptionv.h"
#include "options/optionsinit.h"
#include "print/core/prnsettei.h"
#include "print/core/txtsettei.h"
#include "print/fmdcprnsettei.h"
#include "print/fmdcprnsettei1.h"
#include "print/fmdcprnsettei2.h"
#include "tests/print/prnwin_fixture.h"

namespace hm::test {
namespace {

class SharedSettings : public PrnWinTest {
protected:
  void SetUp() override {
    PrnWinTest::SetUp();
    sOptionsInit();
  }
};

// カウントしない科目を先生の合計に含めない, in the print settings and in
// 表示 ＆ その他オプション: a tick in either, either way, shows in both and
// marks the timetable changed (the file holds the switch).
TEST_F(SharedSettings, TheNoCountTotalsSwitchShowsInBothWindows) {
  makeMain().show();
  school(2);
  gData.AppState = kAppLoaded;
  main->menu("menuInsatuS").Click();
  main->menu("menuOptionV").Click();
  flushDeletes();
  auto* print = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  auto* option = qobject_cast<frmOptionV*>(fFormFind("frmOptionV"));
  ASSERT_TRUE(print && option);
  QCheckBox* boxes[] = {print->CheckLCNT, option->Check[kVCheckLCNT]};
  const char* names[] = {"印刷設定", "表示 ＆ その他オプション"};
  for (int step = 0; step < 4; ++step) {
    const int by = step % 2;
    const bool on = !boxes[by]->isChecked();
    gData.DataChanged = 0;
    boxes[by]->click();
    flushDeletes();
    ASSERT_EQ(gOpt.OPTLCNT == 1, on) << names[by];
    for (int w = 0; w < 2; ++w) EXPECT_EQ(boxes[w]->isChecked(), on) << names[w] << " after a tick in " << names[by];
    EXPECT_EQ(gData.DataChanged, 1) << names[by];
  }
}

// The print settings, テキスト出力 & 設定 and HTML出力設定 & 出力 share the
// kind of the output under way, and the HTML window opens beside the other
// two: each window starts its output with the kind it shows, whichever of
// them set the shared kind last (the print or the text window first, then
// the HTML window; the HTML window with クラス時間割ページ first, then the
// print window and its クラス時間割印刷). The target window opened is the
// shown kind's.
TEST_F(SharedSettings, EachOutputWindowStartsItsOutputWithTheKindItShows) {
  makeMain().show();
  school(2);
  gData.AppState = kAppLoaded;
  sPrnTargetMaxWidthSET(15000);
  const auto shownKind = [](const auto& radios) {
    for (std::size_t k = 0; k < radios.size(); ++k)
      if (radios[k] && radios[k]->isChecked()) return static_cast<int16_t>(k);
    return int16_t{0};
  };
  struct Case {
    const char *first, *then, *acting;
  } cases[] = {{"menuInsatuS", "menuhtmlS", "fmdcPrnSettei"},
               {"menuTEXTS", "menuhtmlS", "fmdcPrnSettei1"},
               {"menuhtmlS", "menuInsatuS", "fmdcPrnSettei2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acting);
    main->menu(c.first).Click();
    flushDeletes();
    if (auto* h = qobject_cast<fmdcPrnSettei2*>(fFormFind("fmdcPrnSettei2"))) h->Option2[15]->click();
    main->menu(c.then).Click();
    flushDeletes();
    if (c.then == std::string("menuInsatuS")) {
      auto* p = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
      ASSERT_TRUE(p);
      p->optSenakuPrn1[5]->click();
    }
    std::string caption;
    if (auto* p = qobject_cast<fmdcPrnSettei*>(fFormFind(c.acting))) {
      const PrnKindButton* b = fPrnKindButton(shownKind(p->optSenakuPrn1));
      ASSERT_TRUE(b && b->taisyo);
      caption = b->taisyo;
      p->comPrnSetOK[4]->click();
    } else if (auto* t = qobject_cast<fmdcPrnSettei1*>(fFormFind(c.acting))) {
      const TxtKind* k = fTxtKind(shownKind(t->Option3));
      ASSERT_TRUE(k && k->taisyo);
      caption = k->taisyo;
      t->comPrnSetOK[2]->click();
    } else if (auto* h = qobject_cast<fmdcPrnSettei2*>(fFormFind(c.acting))) {
      ASSERT_TRUE(h->Option2[15]->isChecked());
      caption = "クラス時間割HTML出力";
      h->comPrnSetOK[2]->click();
    } else {
      FAIL() << "not open";
    }
    flushDeletes();
    EXPECT_EQ(gPrnWin.TaisyoCaption, caption);
    bool targetShown = false;
    for (const FormInfo& f : loadedForms())
      if (f.className.rfind("fmdcPrnFrm", 0) == 0 && f.visible) {
        Form* w = fFormFind(f.className);
        targetShown = targetShown || (w && w->Caption() == caption);
      }
    EXPECT_TRUE(targetShown) << "the shown kind's target window";
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    flushDeletes();
  }
}

}  // namespace
}  // namespace hm::test
