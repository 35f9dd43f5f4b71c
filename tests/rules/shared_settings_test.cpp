// A setting that two windows show, open side by side: a change made in one
// shows in the other at once, so that neither shows what no longer holds.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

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

// The print settings and HTML出力設定 & 出力, open side by side, share the
// name form, the letters, the lesson-group options and the item orders of
// the active set: after each change in either, both show what the set holds.
// The HTML window offers 1 to 6 letters (６文字以上, no cut): 7 to 9, at its
// opening or typed meanwhile in the print settings, become 6, so its output
// never cuts at a count it does not show; no other value changes by
// following the other window. The HTML output made then writes its file.
TEST_F(SharedSettings, ThePrintSetsValuesShowInBothWindowsAsTheSetHoldsThem) {
  makeMain().show();
  school(2);
  gData.AppState = kAppLoaded;
  sPrnTargetMaxWidthSET(15000);
  gPrnSet.Letters = 8;
  main->menu("menuInsatuS").Click();
  main->menu("menuhtmlS").Click();
  flushDeletes();
  auto* print = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  auto* html = qobject_cast<fmdcPrnSettei2*>(fFormFind("fmdcPrnSettei2"));
  ASSERT_TRUE(print && html);
  EXPECT_EQ(gPrnSet.Letters, 6) << "the HTML window offers 1 to 6";
  const auto on = [](const auto& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i] && buttons[i]->isChecked()) return std::to_string(i);
    return std::string("none");
  };
  const auto numbers = [](const auto& labels) {
    std::string s;
    for (QLabel* l : labels) s += "[" + l->text().toStdString() + "]";
    return s;
  };
  const auto orders = [](const ItemOrder& o) {
    std::string s;
    for (std::size_t i = 1; i <= 4; ++i) s += "[" + (o[i] > 0 ? std::to_string(o[i]) : std::string()) + "]";
    return s;
  };
  const auto printShows = [&] {
    return "略称" + on(print->Option1) + " 文字" + print->TextLetter->text().toStdString() + " 内訳" +
           on(print->OptSen) + " 1-12 " + std::to_string(print->ChkScls->isChecked()) + " 先生" +
           numbers(print->txtItem[kFamTea]) + " クラス" + numbers(print->txtItem[kFamCls]) + " 教室" +
           numbers(print->txtItem[kFamRom]);
  };
  const auto htmlShows = [&] {
    return "略称" + on(html->Option1) + " 文字" + on(html->optLetter) + " 内訳" +
           std::to_string(html->chksen->isChecked()) + " 1-12 " + std::to_string(html->ChkScls->isChecked()) +
           " 先生" + numbers(html->txtItem[0]) + " クラス" + numbers(html->txtItem[1]) + " 教室" +
           numbers(html->txtItem[2]);
  };
  // The set as each window shows it.
  const auto held = [&] {
    const PrintSettings& p = gPrnSet;
    return "略称" + std::to_string(p.Ryaku) + " 文字" + std::to_string(p.Letters) + " 内訳" +
           std::to_string(p.Senflg == 1) + " 1-12 " + std::to_string(p.SenClsflg != 0) + " 先生" + orders(p.TPFlg) + " クラス" + orders(p.CPFlg) + " 教室" + orders(p.RPFlg);
  };
  const auto typeLetters = [&](const char* n) {
    print->TextLetter->setFocus();
    print->TextLetter->setText(n);
    QTest::keyClick(print->TextLetter, Qt::Key_Return);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  } steps[] = {
      {"opened", [] {}},
      {"印刷設定: 略称２を使用", [&] { print->Option1[2]->click(); }},
      {"HTML: 略称１を使用", [&] { html->Option1[1]->click(); }},
      {"印刷設定: 最長 9 文字まで", [&] { typeLetters("9"); }},
      {"HTML: ２文字", [&] { html->optLetter[2]->click(); }},
      {"印刷設定: 最長 4 文字まで", [&] { typeLetters("4"); }},
      {"印刷設定: 内訳科目名を印字", [&] { print->OptSen[1]->click(); }},
      {"印刷設定: 1-12と印字", [&] { print->ChkScls->click(); }},
      {"HTML: 1-12と印字 off", [&] { html->ChkScls->click(); }},
      {"HTML: 選択授業名とその内容を詳細に出力 off", [&] { html->chksen->click(); }},
      {"印刷設定: 先生の帳票のクラス名 off", [&] { print->chkItem[kFamTea][1]->click(); }},
      {"HTML: 先生の出力のクラス名 on", [&] { html->chkItem[0][1]->click(); }},
      {"HTML: 先生の出力の授業ＩＤ off", [&] { html->chkItem[0][2]->click(); }},
      {"印刷設定: 印刷設定2", [&] { print->Option2[1]->click(); }},
  };
  dialogs.inputAnswers = {"二番"};
  for (const Step& s : steps) {
    s.act();
    flushDeletes();
    EXPECT_EQ(printShows(), held()) << "印刷設定 after " << s.what;
    EXPECT_EQ(htmlShows(), held()) << "HTML出力設定 & 出力 after " << s.what;
  }
  EXPECT_EQ(gPrnSet.SetteiName, "二番");

  // The print window's live preview drew beside it: the HTML output still
  // writes its page.
  html->Option2[15]->click();
  html->comPrnSetOK[2]->click();
  flushDeletes();
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  QTemporaryDir dir;
  const std::string file = dir.filePath("c.html").toStdString();
  dialogs.fileAnswers = {file};
  t->comSenPrn_Click(2);  // 全選択
  t->comSenPrn_Click(0);
  flushDeletes();
  EXPECT_TRUE(std::filesystem::exists(file)) << "the page written";
  EXPECT_EQ(fFormFind("frmPreView"), nullptr) << "no preview of a page";
  sPrnTargetMaxWidthSET(0);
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
