// The HTML output window: page kinds, items, the settings stored at once,
// the way on to the target windows, and a new user's pages in a browser.
#include "tests/print/prnwin_fixture.h"

#include <QImage>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "common/datainit.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "print/fmdcprnfrm.h"
#include "print/fmdcprnsettei2.h"
#include "print/fmdcprnsetteit.h"
#include "print/frmdateset.h"
#include "tests/common/work_folder.h"
#include "tests/platform/watched_dialogs.h"

namespace hm::test {
namespace {

namespace fs = std::filesystem;

class PrnSettei2Win : public PrnWinTest {
protected:
  fmdcPrnSettei2* open2(int16_t kind) {
    gPrnSet.PrnBANGO = kind;
    return open<fmdcPrnSettei2>("fmdcPrnSettei2");
  }
  static std::string numberOf(fmdcPrnSettei2* w, int f, int i) {
    return w->txtItem[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)]->text().toStdString();
  }
  // A headless browser's picture of a page; null without a browser.
  QImage shot(const fs::path& page, const std::string& name) {
    if (std::system("command -v chromium >/dev/null 2>&1") != 0) return {};
    const fs::path png = work.root() / (name + ".png");
    const std::string cmd = "timeout 120 chromium --headless --no-sandbox --disable-gpu --user-data-dir=" +
                            (work.root() / "chromium").string() + " --window-size=800,600 --screenshot=" + png.string() +
                            " file://" + page.string() + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    return QImage(QString::fromStdString(png.string()));
  }
  ScopedWorkFolder work;
};

TEST_F(PrnSettei2Win, KindsItemsAndStoredAtOnce) {
  school(3);
  fmdcPrnSettei2* w = open2(4);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "HTML出力設定 & 出力");
  EXPECT_EQ(w->Left(), 0);
  EXPECT_EQ(w->Top(), 0);
  expectTextsFit(w, "html output");
  // Opened after a print of kind 4: the teacher pages.
  EXPECT_TRUE(w->Option2[14]->isChecked());
  EXPECT_EQ(gPrnSet.PrnBANGO, 14);
  EXPECT_TRUE(w->chkItem[0][0]->isEnabled());
  EXPECT_FALSE(w->chkItem[1][0]->isEnabled());
  EXPECT_TRUE(w->Optsize[2]->isChecked());

  w->Option2[15]->click();
  EXPECT_FALSE(w->chkItem[0][0]->isEnabled());
  auto& box = w->chkItem[1];
  box[1]->click();  // numbers 1, 2, 4, 3 become 1, -, 3, 2
  EXPECT_EQ(numberOf(w, 1, 0), "1");
  EXPECT_EQ(numberOf(w, 1, 1), "");
  EXPECT_EQ(numberOf(w, 1, 2), "3");
  EXPECT_EQ(numberOf(w, 1, 3), "2");
  box[1]->click();
  EXPECT_EQ(numberOf(w, 1, 1), "4");
  for (int i : {0, 1, 2}) box[static_cast<std::size_t>(i)]->click();
  box[3]->click();  // the last one
  EXPECT_TRUE(box[3]->isChecked());
  EXPECT_EQ(numberOf(w, 1, 3), "1");
  EXPECT_EQ(dialogs.shown.back().text, "少なくとも一行の明細行を指定する必要があります。");
  EXPECT_EQ(dialogs.shown.back().title, "HTML設定");

  // The frame switch and the elective settings are stored at once.
  w->CheckFRAME->click();
  EXPECT_EQ(GetSetting(kAppName, "Print0", "FRAME"), "1");
  if (!w->chksen->isChecked()) w->chksen->click();
  w->ChkScls->click();
  const bool compress = w->ChkScls->isChecked();
  w->chksen->click();
  EXPECT_EQ(GetSetting(kAppName, "Print0", "Senflg"), "0");
  EXPECT_FALSE(w->ChkScls->isEnabled());
  EXPECT_EQ(w->ChkScls->isChecked(), compress);

  // With a first date stored the date switch only enables its button.
  gPrnSet.DATEs[1] = "4/1";
  w->CheckDATE->click();
  EXPECT_TRUE(w->CommandDate->isEnabled());
  EXPECT_EQ(gPrnSet.DATE, 1);

  // The size, letters and the home page are stored when the window closes.
  w->Optsize[6]->click();
  w->optLetter[5]->click();
  w->Text1->setText("top.html");
  w->comPrnSetOK[0]->click();
  flushDeletes();
  EXPECT_EQ(GetSetting(kAppName, "HTML", "Size"), "+4");
  EXPECT_EQ(GetSetting(kAppName, "HTML", "home"), "top.html");
  EXPECT_EQ(GetSetting(kAppName, "Print0", "Letters"), "5");
  EXPECT_EQ(GetSetting(kAppName, "Print0", "CPFlg4"), "1");
}

TEST_F(PrnSettei2Win, OutputOpensTheTargetWindowOfTheKind) {
  school(3);
  fmdcPrnSettei2* w = open2(15);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->Option2[15]->isChecked());
  w->Option2[20]->click();  // 教室時間割ページ
  EXPECT_TRUE(w->chkItem[2][0]->isEnabled());
  w->comPrnSetOK[2]->click();
  flushDeletes();
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm5"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Caption(), "教室時間割HTML出力");
  EXPECT_EQ(t->comSenPrn[0]->text().toStdString(), "HTMLへ");
  // Left without output, the HTML window comes back.
  t->comSenPrn_Click(1);
  flushDeletes();
  EXPECT_TRUE(fFormFind("fmdcPrnSettei2"));
}

// HTML 出力 with テキスト出力 & 設定 open too: the HTML window stays shown
// under its target window, and once the target window has gone (its HTMLへ),
// it is the window drawn active under the save dialog and the end message,
// not the text window behind it; after the output it is in front as before.
TEST_F(PrnSettei2Win, TheHtmlWindowStaysTheUsersWindowThroughItsOutput) {
  expectTheUsersWindowThroughItsOutput<fmdcPrnSettei2>(
      "menuTEXTS", "menuhtmlS", "fmdcPrnSettei2", [](fmdcPrnSettei2& w) { w.Option2[15]->click(); },
      (work.root() / "class.html").string(), "the HTML window");
}

// A stored date switch without a first date asks for the dates while the
// window loads; キャンセル leaves them as they were.
TEST_F(PrnSettei2Win, StoredDateSwitchWithoutDatesOpensTheDateWindow) {
  school(2);
  gPrnSet.DATE = 1;
  gPrnSet.DATEs[1].clear();
  bool asked = false;
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<frmDateSet*>(fFormFind("frmDateSet"))) {
      asked = true;
      EXPECT_EQ(gPrnWin.DateSel, 0);
      d->Command2_Click(2);
    }
  });
  fmdcPrnSettei2* w = open2(15);
  ASSERT_TRUE(w);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(w->CheckDATE->isChecked());
  EXPECT_TRUE(w->CommandDate->isEnabled());
}

// The print set's date switch shows in the HTML window and in the print's
// titles window, open side by side: a tick in either, and the date window's
// 基本設定に戻して終了 opened from the HTML window, show in both at once.
TEST_F(PrnSettei2Win, TheDateSwitchShowsAsItStandsInEveryWindow) {
  school(2);
  fmdcPrnSettei2* h = open2(15);
  ASSERT_TRUE(h);
  if (h->CheckDATE->isChecked()) h->CheckDATE->click();
  auto* t = open<fmdcPrnSetteiT>(kFrmPrnSetteiT);
  ASSERT_TRUE(t);
  gPrnSet.DATEs[1] = " 4/1 (月)";
  const auto shown = [&](bool on, const char* after) {
    EXPECT_EQ(gPrnSet.DATE == 1, on) << after;
    for (auto [box, button] : {std::pair{h->CheckDATE, h->CommandDate}, std::pair{t->CheckDATE, t->CommandDate}}) {
      EXPECT_EQ(box->isChecked(), on) << after;
      EXPECT_EQ(button->isEnabled(), on) << after;
    }
  };
  shown(false, "the start");
  h->CheckDATE->click();
  shown(true, "the HTML window's tick");
  ASSERT_TRUE(dateWindowClosedBy(h->CommandDate, 3));
  shown(false, "基本設定に戻して終了");
  gPrnSet.DATEs[1] = " 4/1 (月)";
  t->CheckDATE->click();
  shown(true, "the titles window's tick");
  t->CheckDATE->click();
  shown(false, "the titles window's untick");
}

// HTML 出力's HTMLへ with the main close batched after the file name: the
// page is written and its end told first.
TEST_F(PrnSettei2Win, ThePageIsWrittenBeforeABatchedCloseAsks) {
  expectWrittenBeforeABatchedClose<fmdcPrnSettei2>(
      "menuhtmlS", "fmdcPrnSettei2", [](fmdcPrnSettei2& w) { w.Option2[15]->click(); }, work.root() / "c.html");
}

// Tried as a new user would: the menu, クラス時間割ページ, HTML 出力, two
// classes, HTMLへ, the save dialog; the page in a browser; then again with
// フレームを使用する.
TEST_F(PrnSettei2Win, NewUserWritesClassPagesAndFrames) {
  makeMain().show();
  school(3);
  gen::sSchoolPlaceFirstFit();
  sKomaGridSET();
  gData.AppState = kAppLoaded;
  sPrnTargetMaxWidthSET(15000);
  const fs::path out = work.root() / "web";
  fs::create_directories(out);
  for (bool frames : {false, true}) {
    if (!frames) main->menu("menuhtmlS").Click();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<fmdcPrnSettei2*>(fFormFind("fmdcPrnSettei2"));
    ASSERT_TRUE(w);
    w->Option2[15]->click();
    if (frames) w->CheckFRAME->click();
    w->comPrnSetOK[2]->click();
    flushDeletes();
    auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Caption(), "クラス時間割HTML出力");
    t->comSenPrn_Click(3);  // 全解除
    t->chkSen[2]->click();
    t->chkSen[1]->click();
    const fs::path file = out / (frames ? "frames.html" : "ClassJikan.html");
    dialogs.fileAnswers.push_back(file.string());
    t->comSenPrn_Click(0);
    flushDeletes();
    EXPECT_EQ(dialogs.messages().back(), "ファイルへの出力が終了しました");
    std::string bytes;
    ASSERT_EQ(fReadBytes(file.string(), bytes), 0);
    const std::string page = fromCp932(bytes);
    const std::string first = Trim(gData.ClassTbl[2].Name.view()), second = Trim(gData.ClassTbl[1].Name.view());
    if (frames) {
      std::string menu;
      ASSERT_EQ(fReadBytes((out / "frames000.html").string(), menu), 0);
      EXPECT_LT(fromCp932(menu).find(first), fromCp932(menu).find(second));
      EXPECT_TRUE(fs::exists(out / "frames002.html"));
      EXPECT_FALSE(fs::exists(out / "frames003.html"));
    } else {
      EXPECT_LT(page.find("<A NAME=\"" + first + "\""), page.find("<A NAME=\"" + second + "\""));
    }
    const QImage img = shot(file, frames ? "frames" : "single");
    if (!img.isNull()) { EXPECT_GT(dark(img), 500) << (frames ? "frames" : "single"); }
  }
  sPrnTargetMaxWidthSET(0);
}

}  // namespace
}  // namespace hm::test
