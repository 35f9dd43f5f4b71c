// The text-output window: items, sets, enabling by kind, the preview and
// the way on to the target window and the export settings.
#include "tests/print/prnwin_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/datainit.h"
#include "common/print/pvfile.h"
#include "platform/files.h"
#include "platform/qt/twips.h"
#include "platform/settings.h"
#include "print/core/prnsettei.h"
#include "print/fmdcnokoriprn.h"
#include "print/fmdcprnfrm.h"
#include "print/fmdcprnsettei.h"
#include "print/fmdcprnsettei1.h"
#include "print/fmdcprnsettei3.h"
#include "tests/common/work_folder.h"

namespace hm::test {
namespace {

class PrnSettei1Win : public PrnWinTest {
protected:
  void TearDown() override {
    PrnWinTest::TearDown();
    sPreViewKill();
    gOut = OutputState{};
  }
  fmdcPrnSettei1* open1(int16_t kind) {
    SaveSetting(kAppName, "CSVOUT0", "CSVBANGO", std::to_string(kind));
    return open<fmdcPrnSettei1>("fmdcPrnSettei1");
  }
  static double topOf(QWidget* w) { return Twips::fromPixels(w->y()); }
  ScopedWorkFolder work;
};

TEST_F(PrnSettei1Win, ItemsNumberInTickingOrderAndRefuseTheLast) {
  school(3);
  fmdcPrnSettei1* w = open1(4);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "テキスト出力 ＆ 設定");
  expectTextsFit(w, "text output");
  auto& box = w->chkItem[kFamTea];
  auto& no = w->txtItem[kFamTea];
  ASSERT_TRUE(box[1]->isEnabled());
  box[1]->click();  // クラス名 of subject 1, class 2, room 3, ID 4
  EXPECT_EQ(no[0]->text(), "1");
  EXPECT_EQ(no[1]->text(), "");
  EXPECT_EQ(no[3]->text(), "2");
  EXPECT_EQ(no[2]->text(), "3");
  EXPECT_EQ(topOf(box[0]), 240);
  EXPECT_EQ(topOf(box[3]), 480);
  EXPECT_EQ(topOf(box[2]), 720);
  box[1]->click();
  EXPECT_EQ(no[1]->text(), "4");
  for (int i : {0, 1, 3}) box[static_cast<std::size_t>(i)]->click();
  box[2]->click();  // the last one
  EXPECT_TRUE(box[2]->isChecked());
  EXPECT_EQ(dialogs.shown.back().text, "少なくとも一行の明細行を指定する必要があります。");
  EXPECT_EQ(dialogs.shown.back().title, "出力設定");
}

TEST_F(PrnSettei1Win, EnablingByKindAndResize) {
  school(3);
  fmdcPrnSettei1* w = open1(4);
  ASSERT_TRUE(w);
  struct Case {
    int16_t kind;
    bool tea, tate, common, gakuji;
  };
  for (const Case& c : {Case{4, true, false, true, false}, Case{7, true, true, true, false},
                        Case{37, false, false, false, true}, Case{6, false, false, false, false}}) {
    w->Option3[static_cast<std::size_t>(c.kind)]->click();
    EXPECT_EQ(gPrnSet.PrnBANGO, c.kind);
    EXPECT_EQ(GetSetting(kAppName, "CSVOUT0", "CSVBANGO"), std::to_string(c.kind));
    EXPECT_EQ(w->itemFrame[kFamTea]->isEnabled(), c.tea) << c.kind;
    EXPECT_EQ(w->ChkTate->isEnabled(), c.tate) << c.kind;
    EXPECT_EQ(w->CheckMoji->isEnabled(), c.common) << c.kind;
    EXPECT_EQ(w->comPrnSetOK[4]->isEnabled(), c.gakuji) << c.kind;
  }
  struct Size {
    double height, frame, preview;
  };
  for (const Size& s : {Size{6000, 1000, 620}, Size{7000, 1000, 620}, Size{9000, 2520, 2140}}) {
    w->Move(0, 0, 10300, s.height);
    QCoreApplication::processEvents();
    EXPECT_NEAR(Twips::fromPixels(w->Frame3->height()), s.frame, 15) << s.height;
    EXPECT_NEAR(Twips::fromPixels(w->Preview->height()), s.preview, 15) << s.height;
  }
}

TEST_F(PrnSettei1Win, SetSwitchAsksANameAndLeadCharacter) {
  school(3);
  fmdcPrnSettei1* w = open1(5);
  ASSERT_TRUE(w);
  dialogs.inputAnswers.push_back("四組");
  w->Option2_DblClick(3);
  EXPECT_EQ(gOut.gstrCSVReg, "3");
  EXPECT_EQ(GetSetting(kAppName, "USER", "gstrCSVReg"), "3");
  EXPECT_EQ(GetSetting(kAppName, "CSVOUT3", "SetteiName"), "四組");
  EXPECT_EQ(w->Option2[3]->text().toStdString(), "四組");
  EXPECT_EQ(dialogs.shown.back().title, "出力設定名変更");

  if (!w->CheckMoji->isChecked()) w->CheckMoji->click();
  ASSERT_TRUE(w->OptionMoji[2]->isEnabled());
  dialogs.inputAnswers.push_back("a,b");
  w->OptionMoji[2]->click();
  EXPECT_NE(gTxtSet.FMOJIS, "a,b");
  dialogs.inputAnswers.push_back("※");
  w->OptionMoji[2]->click();
  EXPECT_EQ(gTxtSet.FMOJIS, "※");
  EXPECT_EQ(w->OptionMoji[2]->text().toStdString(), "他(指定文字：※ )");
}

TEST_F(PrnSettei1Win, PreviewShowsTheWritersLinesAndOutputOpensTheTargets) {
  school(2);
  fmdcPrnSettei1* w = open1(5);
  ASSERT_TRUE(w);
  // The load ran the class timetables' writer into the preview file.
  const std::string shown = w->Preview->toPlainText().toStdString();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], '\n');
  EXPECT_NE(shown.find(Trim(gData.ClassTbl[1].Name.view())), std::string::npos);
  EXPECT_EQ(gPrnRun.TextPreview, 0);
  // No preview file: the hint.
  sPreViewKill();
  w->sPVSet();
  EXPECT_EQ(w->Preview->toPlainText().toStdString(),
            "\nプレビューするには、オプションを設定してから「現在の設定でプレビューを表示(更新)」のボタンをクリックします");

  w->Option3[36]->click();
  w->comPrnSetOK[2]->click();
  QCoreApplication::processEvents();
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormLoad("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Caption(), " 授業設定出力");
  EXPECT_EQ(t->comSenPrn[0]->text().toStdString(), "出力");
}

TEST_F(PrnSettei1Win, ExportSettingsButtonOpensTheFieldWindow) {
  school(2);
  fmdcPrnSettei1* w = open1(37);
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->comPrnSetOK[4]->isEnabled());
  w->comPrnSetOK[4]->click();
  QCoreApplication::processEvents();
  bool found = false;
  for (const FormInfo& f : loadedForms()) found = found || f.className == "fmdcPrnSettei3";
  EXPECT_TRUE(found);
}

// Tried as a new user would: the menu, class timetables, the preview, the
// output of two classes to a file holding the preview's lines; then the
// export settings, 設定例２ and the export file.
TEST_F(PrnSettei1Win, NewUserWritesClassTimetablesAndTheExport) {
  makeMain().show();
  school(2);
  gen::sSchoolPlaceFirstFit();
  sKomaGridSET();
  gData.AppState = kAppLoaded;
  sPrnTargetMaxWidthSET(15000);
  main->menu("menuTEXTS").Click();
  QCoreApplication::processEvents();
  auto* w = qobject_cast<fmdcPrnSettei1*>(fFormFind("fmdcPrnSettei1"));
  ASSERT_TRUE(w);
  w->Option3[5]->click();
  w->Command1->click();
  const std::string preview = w->Preview->toPlainText().toStdString();
  ASSERT_GT(preview.size(), 20u);
  w->comPrnSetOK[2]->click();
  flushDeletes();
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Caption(), "クラス時間割出力");
  t->comSenPrn_Click(2);  // 全選択: both classes, as the preview has them
  const std::string file = (work.root() / "class.csv").string();
  dialogs.fileAnswers.push_back(file);
  t->comSenPrn_Click(0);
  flushDeletes();
  std::string bytes;
  ASSERT_EQ(fReadBytes(file, bytes), 0);
  std::string lines;
  for (char c : fromCp932(bytes))
    if (c != '\r') lines += c;
  EXPECT_EQ("\n" + lines, preview + "\n");

  w = qobject_cast<fmdcPrnSettei1*>(fFormFind("fmdcPrnSettei1"));
  ASSERT_TRUE(w);
  w->Option3[37]->click();
  w->comPrnSetOK[4]->click();
  flushDeletes();
  auto* g = qobject_cast<fmdcPrnSettei3*>(fFormFind("fmdcPrnSettei3"));
  ASSERT_TRUE(g);
  expectTextsFit(g, "export fields");
  g->comSenPrn2[11]->click();
  g->comPrnSetOK[2]->click();
  flushDeletes();
  t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  t->comSenPrn_Click(2);
  const std::string out = (work.root() / "gakuji.txt").string();
  dialogs.fileAnswers.push_back(out);
  t->comSenPrn_Click(0);
  flushDeletes();
  bytes.clear();
  ASSERT_EQ(fReadBytes(out, bytes), 0);
  const std::string text = fromCp932(bytes);
  ASSERT_FALSE(text.empty());
  // 設定例２: eleven columns.
  const std::string first = text.substr(0, text.find("\r\n"));
  EXPECT_EQ(std::count(first.begin(), first.end(), ','), 10) << first;
  EXPECT_EQ(dialogs.messages().back(), "学事システム用データを書き出しました");
  sPrnTargetMaxWidthSET(0);
}

// テキスト出力 with HTML出力設定 & 出力 open too: the text window stays shown
// under its target window, and once the target window has gone (its 出力),
// it is the window drawn active under the save dialog and the end message,
// not the HTML window behind it; after the output it is in front as before.
// 日付の設定's 基本設定に戻して終了 switches the text set's dates off: the
// window's tick and its 日付設定 follow at once, and 閉じる stores what they
// show; キャンセル leaves the dates on.
TEST_F(PrnSettei1Win, TheDateSwitchFollowsTheDateWindowsReset) {
  school(2);
  fmdcPrnSettei1* w = open1(5);
  ASSERT_TRUE(w);
  if (w->CheckDATE->isChecked()) w->CheckDATE->click();
  gTxtSet.DATEs[1] = " 4/1 (月)";
  w->CheckDATE->click();
  ASSERT_TRUE(w->CheckDATE->isChecked());
  ASSERT_TRUE(w->CommandDate->isEnabled());
  for (const auto& [button, on] : {std::pair{2, true}, std::pair{3, false}}) {
    ASSERT_TRUE(dateWindowClosedBy(w->CommandDate, button)) << button;
    EXPECT_EQ(gTxtSet.DATE != 0, on) << button;
    EXPECT_EQ(w->CheckDATE->isChecked(), on) << button;
    EXPECT_EQ(w->CommandDate->isEnabled(), on) << button;
  }
  EXPECT_EQ(gTxtSet.DATEs[1], "");
  w->comPrnSetOK[0]->click();
  flushDeletes();
  EXPECT_EQ(GetSetting(kAppName, "CSVOUT0", "DATE", "none"), "0");
}

TEST_F(PrnSettei1Win, TheTextWindowStaysTheUsersWindowThroughItsOutput) {
  expectTheUsersWindowThroughItsOutput<fmdcPrnSettei1>(
      "menuhtmlS", "menuTEXTS", "fmdcPrnSettei1", [](fmdcPrnSettei1& w) { w.Option3[5]->click(); },
      (work.root() / "class.csv").string(), "the text window");
}

// クラス時間割出力's 出力 with the main close batched after the file name:
// the file is written and its end told first.
TEST_F(PrnSettei1Win, TheTextFileIsWrittenBeforeABatchedCloseAsks) {
  expectWrittenBeforeABatchedClose<fmdcPrnSettei1>(
      "menuTEXTS", "fmdcPrnSettei1", [](fmdcPrnSettei1& w) { w.Option3[5]->click(); }, work.root() / "t.csv");
}

// Tried as a new user would: teacher timetables as text, the teacher target
// window with its 出力, two teachers ticked in the order 鈴木, 山田, the save
// dialog answered; the file read back by Python's cp932 codec and csv module
// holds the sheets' lines.
TEST_F(PrnSettei1Win, NewUserWritesTwoTeacherSheets) {
  makeMain().show();
  SchoolBuilder b(5, 6);
  const char* days[] = {"", "月", "火", "水", "木", "金"};
  for (int d = 1; d <= 5; ++d) gData.YoubiLabel[static_cast<std::size_t>(d)] = days[d];
  const char* periods[] = {"", "１", "２", "３", "４", "５", "６"};
  for (int p = 1; p <= 6; ++p) gData.JigenLabel[static_cast<std::size_t>(p)] = periods[p];
  const int16_t c = b.addClass(), r = b.addRoom(), l1 = b.addSubject(), l2 = b.addSubject();
  const int16_t t1 = b.addTeacher(), t2 = b.addTeacher(), t3 = b.addTeacher();
  gData.ClassTbl[c].Name = "1-1";
  gData.RoomTbl[r].Name = "理科室";
  gData.LessonTbl[l1].Name = "国語";
  gData.LessonTbl[l2].Name = "数学";
  gData.TeachTbl[t1].Name = "山田";
  gData.TeachTbl[t2].Name = "鈴木";
  gData.TeachTbl[t3].Name = "佐藤";
  const int16_t j1 = b.addLesson(c, r, l1, t1, {1}), j2 = b.addLesson(c, r, l2, t2, {1});
  gData.JyugyoTbl[j1].Jid = "J1";
  gData.JyugyoTbl[j2].Jid = "J2";
  SchoolBuilder::placeJ(j1, 1, 1, 1);
  SchoolBuilder::placeJ(j2, 1, 2, 2);
  sKomaGridSET();
  gData.AppState = kAppLoaded;
  sPrnTargetMaxWidthSET(15000);
  main->menu("menuTEXTS").Click();
  QCoreApplication::processEvents();
  auto* w = qobject_cast<fmdcPrnSettei1*>(fFormFind("fmdcPrnSettei1"));
  ASSERT_TRUE(w);
  w->Option3[4]->click();
  w->comPrnSetOK[2]->click();
  flushDeletes();
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm1"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Caption(), "先生時間割出力");
  EXPECT_EQ(t->comSenPrn[0]->text().toStdString(), "出力");
  expectTextsFit(t, "teachers for text");
  t->comSenPrn_Click(3);  // 全解除
  t->chkSen[static_cast<std::size_t>(t2)]->click();
  t->chkSen[static_cast<std::size_t>(t1)]->click();
  const std::string file = (work.root() / "先生.txt").string();
  dialogs.fileAnswers.push_back(file);
  t->comSenPrn_Click(0);
  flushDeletes();
  sPrnTargetMaxWidthSET(0);
  EXPECT_EQ(dialogs.messages().back(), "ファイルへの出力が終了しました");

  // The golden lines: per teacher a blank line, the name, the day heads and
  // per period the items subject, class, room, ID; then the hours.
  auto row = [](const std::string& first, std::map<int, std::string> cells) {
    std::string s = "\"" + first + "\"";
    for (int d = 1; d <= 12; ++d) s += ",\"" + (cells.count(d) ? cells[d] : std::string()) + "\"";
    return s;
  };
  std::vector<std::string> want = {"\"＜先生の授業時間割＞\""};
  struct Sheet {
    const char* name;
    int day, period;
    const char *subject, *id;
  };
  for (const Sheet& s : {Sheet{"鈴木", 2, 2, "数学", "J2"}, Sheet{"山田", 1, 1, "国語", "J1"}}) {
    want.push_back("\" \"");
    want.push_back(std::string("\"先生名\",\" ") + s.name + "\"");
    want.push_back(row(" ", {{1, "月"}, {2, "火"}, {3, "水"}, {4, "木"}, {5, "金"}}));
    for (int p = 1; p <= 6; ++p) {
      const bool here = p == s.period;
      auto at = [&](const std::string& text) { return here ? std::map<int, std::string>{{s.day, " " + text}} : std::map<int, std::string>{}; };
      want.push_back(row(periods[p], at(s.subject)));
      want.push_back(row(" ", at("1-1")));
      want.push_back(row(" ", at("理科室")));
      want.push_back(row(" ", at(s.id)));
    }
    want.push_back("\"合計時間\",1,\" 時間\"");
  }
  std::string bytes;
  ASSERT_EQ(fReadBytes(file, bytes), 0);
  std::string wantText;
  for (const std::string& l : want) wantText += l + "\r\n";
  EXPECT_EQ(fromCp932(bytes), wantText);

  if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const std::string script = (work.root() / "check.py").string();
  std::ofstream(script) << "import csv, sys\n"
                           "with open(sys.argv[1], encoding='cp932', newline='') as f:\n"
                           "    rows = list(csv.reader(f))\n"
                           "assert rows[0] == ['＜先生の授業時間割＞'], rows[0]\n"
                           "names = [r[1] for r in rows if r and r[0] == '先生名']\n"
                           "assert names == [' 鈴木', ' 山田'], names\n"
                           "sheet = [r for r in rows if len(r) not in (1, 2, 3)]\n"
                           "assert len(sheet) == 2 * (1 + 6 * 4) and {len(r) for r in sheet} == {13}, len(sheet)\n"
                           "assert rows[-1] == ['合計時間', '1', ' 時間'], rows[-1]\n";
  EXPECT_EQ(std::system(("python3 " + script + " " + file).c_str()), 0);
}

// The text output in the order a user takes it, every window opened from
// the main window's menus and nothing reset between the steps: what the
// print settings, a preview or a cancelled order window leave behind stays.
class TextOutputUserOrder : public PrnSettei1Win {
protected:
  void SetUp() override {
    PrnSettei1Win::SetUp();
    makeMain().show();
    school(2);
    gData.AppState = kAppLoaded;
    sPrnTargetMaxWidthSET(15000);
  }
  void TearDown() override {
    sPrnTargetMaxWidthSET(0);
    PrnSettei1Win::TearDown();
  }
  fmdcPrnSettei1* textWindow() {
    flushDeletes();
    return qobject_cast<fmdcPrnSettei1*>(fFormFind("fmdcPrnSettei1"));
  }
  // テキスト出力 of a kind from the text window.
  void output(int16_t kind) {
    fmdcPrnSettei1* w = textWindow();
    ASSERT_TRUE(w);
    w->Option3[static_cast<std::size_t>(kind)]->click();
    w->comPrnSetOK[2]->click();
    flushDeletes();
  }
  bool written(const std::string& file) {
    std::string bytes;
    return fReadBytes(file, bytes) == 0 && !bytes.empty();
  }
};

TEST_F(TextOutputUserOrder, ClassTimetablesAfterThePrintSettingsGoToTheFile) {
  main->menu("menuInsatuS").Click();
  flushDeletes();
  auto* p = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  ASSERT_TRUE(p);
  ASSERT_EQ(gPrnRun.Mode, kPrnToPreview);  // the live preview was painted
  p->comPrnSetOK_Click(0);
  flushDeletes();
  main->menu("menuTEXTS").Click();
  fmdcPrnSettei1* w = textWindow();
  ASSERT_TRUE(w);
  EXPECT_NE(w->Preview->toPlainText().toStdString().find(Trim(gData.ClassTbl[1].Name.view())), std::string::npos);
  output(5);
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  t->comSenPrn_Click(2);
  const std::string file = (work.root() / "class.csv").string();
  dialogs.fileAnswers.push_back(file);
  t->comSenPrn_Click(0);
  flushDeletes();
  EXPECT_TRUE(written(file));
  EXPECT_FALSE(isLoaded("frmPreView"));
  EXPECT_TRUE(isLoaded("fmdcPrnSettei1"));
}

TEST_F(TextOutputUserOrder, ACancelledRemainingPiecesPreviewEndsThePreviewRun) {
  main->menu("menuTEXTS").Click();
  fmdcPrnSettei1* w = textWindow();
  ASSERT_TRUE(w);
  w->Option3[6]->click();
  w->Command1->click();
  flushDeletes();
  auto* order = qobject_cast<fmdcNokoriPrn*>(fFormFind("fmdcNokoriPrn"));
  ASSERT_TRUE(order);
  order->comKekaNokori_Click(1);  // ｷｬﾝｾﾙ
  flushDeletes();
  EXPECT_EQ(gPrnRun.TextPreview, 0);
  // Teacher timetables open their target window, not a silent preview.
  output(4);
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm1"));
  ASSERT_TRUE(t);
  t->comSenPrn_Click(1);  // キャンセル: back to the text window
  flushDeletes();
  // The remaining pieces again: the order window, then the file asked for.
  output(6);
  order = qobject_cast<fmdcNokoriPrn*>(fFormFind("fmdcNokoriPrn"));
  ASSERT_TRUE(order);
  const std::string file = (work.root() / "nokori.csv").string();
  dialogs.fileAnswers.push_back(file);
  const std::size_t asked = dialogs.fileAnswers.size();
  order->comKekaNokori_Click(0);
  flushDeletes();
  EXPECT_LT(dialogs.fileAnswers.size(), asked);
  EXPECT_TRUE(written(file));
  EXPECT_FALSE(isLoaded("frmPreView"));
  // Back in the text window, which stayed open through its output: no order
  // window waits, and 閉じる leaves no window behind.
  w = textWindow();
  ASSERT_TRUE(w);
  EXPECT_FALSE(isLoaded("fmdcNokoriPrn"));
  w->comPrnSetOK[0]->click();
  flushDeletes();
  EXPECT_FALSE(isLoaded("fmdcNokoriPrn"));
  EXPECT_FALSE(isLoaded("fmdcPrnSettei1"));
  EXPECT_EQ(gPrnRun.TextPreview, 0);
}

// テキスト出力 ＆ 設定 opened over the overview and closed by 閉じる: the
// overview is in front and active again; the status window and the log
// window of the last run, opened before it, stay behind it.
TEST_F(TextOutputUserOrder, ClosingTheTextWindowLeavesTheOverviewInFront) {
  sStubOverviewSET();
  main->resize(1280, 860);
  main->activateWindow();
  sInfoShow();
  runUi().sRunWinOpen("時間割作成", "時間割作成処理のログ", "準備中");
  runUi().sRunWinClose();
  ASSERT_TRUE(sFormOpen("frmTenall2"));
  const std::vector<std::string> before = shownChildren();
  ASSERT_EQ(before, (std::vector<std::string>{"frmAutoReport", "fmLOG", "frmTenall2"}));
  main->menu("menuTEXTS").Click();
  fmdcPrnSettei1* w = textWindow();
  ASSERT_TRUE(w);
  ASSERT_EQ(main->ActiveForm(), w);
  w->comPrnSetOK[0]->setFocus();
  w->comPrnSetOK[0]->click();
  flushDeletes();
  EXPECT_FALSE(isLoaded("fmdcPrnSettei1"));
  EXPECT_EQ(shownChildren(), before);
  EXPECT_EQ(main->ActiveForm(), fFormFind("frmTenall2"));
}

}  // namespace
}  // namespace hm::test
