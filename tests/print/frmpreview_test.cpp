// The preview window 印刷 ＆ プレビュー, the header dates and the titles
// window, and the way a new user prints through them.
#include "tests/print/prnwin_fixture.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>
#include <memory>

#include "platform/qt/qt_printer.h"
#include "platform/qt/twips.h"
#include "print/engine/prnoutput.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "print/fmdcprnfrm.h"
#include "print/fmdcprnsettei.h"
#include "print/fmdcprnsettei1.h"
#include "print/fmdcprnsetteit.h"
#include "print/frmdateset.h"
#include "print/frmpreview.h"

namespace hm::test {
namespace {

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

class PreViewWin : public PrnWinTest {
protected:
  // Three class sheets, one to a page.
  void threePages() {
    school(3);
    gPrnSet.PrnBANGO = 5;
    gPrnSet.Pagesizeflg = gPrnSet.Pagesizeflg2 = 1;
    gPrnSet.NumPerPage = 1;
    gPrnRun.TargetList[kPrnClass] = {3, 1, 2, 3};
  }
  frmPreView* preview() {
    gPrnRun.Mode = kPrnToPreview;
    prnOutput();
    QCoreApplication::processEvents();
    return qobject_cast<frmPreView*>(fFormFind("frmPreView"));
  }
};

// A close of the preview asked right after its print dialog's OK waits for
// the print: every page is printed and reported with the preview still up,
// and the preview goes after, bringing its settings window back. The close
// reaches the preview as the dialog takes OK (the window manager's close), or
// waits in the queue behind it (Alt+F4 typed right after the Return) and
// comes at the print's first turn of the loop.
TEST_F(PreViewWin, ACloseAskedAsItsPrintStartsWaitsForThePrint) {
  makeMain();
  for (const bool queued : {false, true}) {
    SCOPED_TRACE(queued ? "the close typed right after the Return" : "the manager's close at the OK");
    threePages();
    QPointer<frmPreView> w = preview();
    ASSERT_TRUE(w && w->windowHandle());
    WatchedDialogs watched;
    ScopedDialogService scope(&watched);
    std::vector<std::string> under;
    watched.at = [&](const std::string& what) { under.push_back(what + (w && w->isVisible() ? ": shown" : ": gone")); };
    prn.page.items.clear();
    prn.dialogAnswers.push_back({true, [&](DeviceSettings&) {
                                   if (queued) QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent);
                                   else windowSystemClose(w);
                                 }});
    w->Command2_Click(0);
    int pages = 1;
    for (const auto& it : prn.page.items) pages += it.op == RecordingPrintTarget::Op::NewPage;
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(under, std::vector<std::string>{"印刷が終了しました: shown"});
    EXPECT_TRUE(settle([&] { return !w || !w->isLoaded(); })) << "the close asked comes after the print";
    EXPECT_EQ(under.size(), 1u);
    flushDeletes();
  }
}

TEST_F(PreViewWin, PagesThroughAThreePagePrint) {
  makeMain();
  threePages();
  frmPreView* w = preview();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(w->Caption(), "印刷 ＆ プレビュー");
  EXPECT_TRUE(w->Command2[1]->isEnabled());
  EXPECT_FALSE(w->Command2[2]->isEnabled());
  EXPECT_GT(dark(w->PicPreView->image()), 100);
  expectTextsFit(w, "page 1");
  w->Command2_Click(1);
  EXPECT_EQ(w->Label9->text().toStdString(), " 2 頁");
  EXPECT_TRUE(w->Command2[1]->isEnabled() && w->Command2[2]->isEnabled());
  w->Command2_Click(1);
  EXPECT_EQ(w->Label9->text().toStdString(), " 3 頁");
  EXPECT_FALSE(w->Command2[1]->isEnabled());
  w->Command3_Click();
  EXPECT_EQ(w->Command3->text().toStdString(), "元のサイズ");
  EXPECT_EQ(w->Label9->text().toStdString(), " 3 頁");
  EXPECT_FALSE(w->Command2[1]->isEnabled());
  EXPECT_TRUE(w->Command2[2]->isEnabled());
  w->Command3_Click();
  // Cancel prints nothing; OK prints every page from page 1.
  w->Command2_Click(0);
  EXPECT_EQ(prn.dialogFlags.back(), 2072);
  EXPECT_TRUE(prn.page.items.empty());
  prn.dialogAnswers.push_back({true, nullptr});
  w->Command2_Click(0);
  int pages = 1;
  for (const auto& it : prn.page.items) pages += it.op == RecordingPrintTarget::Op::NewPage;
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(dialogs.messages().back(), "印刷が終了しました");
  EXPECT_EQ(gPrnRun.Mode, kPrnToPreview);
  EXPECT_EQ(w->Label9->text().toStdString(), " 3 頁");
  // Zoom: ticking doubles the page, 縮 at step 1 fits it again.
  const double fitted = w->PicPreView->Width();
  w->CheckZoom->click();
  EXPECT_NEAR(w->PicPreView->Width(), 2 * fitted, 20);
  EXPECT_TRUE(w->Command1[0]->isEnabled());
  w->Command1_Click(1);
  w->Command1_Click(1);
  w->Command1_Click(1);
  EXPECT_GE(w->PicPreView->Top() + w->PicPreView->Height(), w->Frame1->height() * Twips::perPixel() - 20);
  w->Command1_Click(5);
  EXPECT_FALSE(w->CheckZoom->isChecked());
  EXPECT_FALSE(w->Command1[0]->isEnabled());
  EXPECT_EQ(w->PicPreView->Top(), 0);
  // Closing brings back the settings window.
  w->Command11_Click();
  flushDeletes();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(isLoaded("fmdcPrnSettei"));
}

TEST_F(PreViewWin, HeaderDatesAndTitles) {
  gData.Nissuu = 5;
  const char* const days[5] = {"月", "火", "水", "木", "金"};
  for (int d = 1; d <= 5; ++d) gData.YoubiLabel[static_cast<std::size_t>(d)] = days[d - 1];
  gTxtSet.DATEs[1] = "1";  // nothing asked at the opening
  gPrnSet.DATE = 0;
  auto* t = open<fmdcPrnSetteiT>("fmdcPrnSetteiT");
  ASSERT_TRUE(t);
  expectTextsFit(t, "titles");
  // The name options share one line: each caption stands clear of the next
  // option's circle.
  for (int i = 0; i + 1 < 3; ++i) {
    QRadioButton* a = t->Option4[static_cast<std::size_t>(i)];
    QRadioButton* b = t->Option4[static_cast<std::size_t>(i + 1)];
    QStyleOptionButton opt;
    opt.initFrom(a);
    const int textEnd = a->x() + a->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, a).left() +
                        a->fontMetrics().horizontalAdvance(a->text());
    opt.initFrom(b);
    const int circle = b->x() + b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, b).left();
    EXPECT_GE(circle - textEnd, 4) << a->text().toStdString();
  }
  EXPECT_FALSE(t->CheckNNoPrintN->isEnabled());
  t->CheckNNoPrint->click();
  EXPECT_TRUE(t->CheckNNoPrintN->isEnabled());
  EXPECT_EQ(gPrnSet.gintNNoPage, 1);
  t->TextCMT->setText(" 職員室控え ");
  t->TextCMT_LostFocus();
  EXPECT_EQ(gPrnSet.CMTTEXT, "職員室控え");
  EXPECT_TRUE(t->ChkCMT->isChecked());
  EXPECT_EQ(gPrnSet.CMTFlg, 1);

  // The date window, not modal here so the test can drive it.
  gPrnWin.DateSel = 0;
  auto* d = open<frmDateSet>("frmDateSet");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Caption(), "日付の設定");
  expectTextsFit(d, "dates");
  dialogs.inputAnswers.push_back("2024/04/01");
  d->Command_Click(2);
  EXPECT_EQ(d->GridJigen->TextMatrix(5, 0), " 4/5 (金)");
  d->GridJigen->setRow(2);
  d->GridJigen_DblClick();
  EXPECT_TRUE(d->Text4->isVisible());
  d->Text4->setTextU8("4/2 遠足");
  d->Text4_Store();
  EXPECT_EQ(gPrnSet.DATEs[2], "4/2 遠足");
  // Closed by the title bar: the cell edit stays, the easy setting too.
  d->Unload();
  flushDeletes();
  EXPECT_EQ(gPrnSet.DATEs[2], "4/2 遠足");
  EXPECT_EQ(gPrnSet.DATEs[1], " 4/1 (月)");
  EXPECT_EQ(gPrnSet.DATEs[0], "5");

  // 基本設定に戻して終了 switches the print set's dates off through the titles window.
  t->CheckDATE->setChecked(true);
  t->Check_Click(t->CheckDATE);
  EXPECT_EQ(gPrnSet.DATE, 1);
  EXPECT_TRUE(t->CommandDate->isEnabled());
  d = open<frmDateSet>("frmDateSet");
  ASSERT_TRUE(d);
  d->Command2_Click(3);
  flushDeletes();
  EXPECT_EQ(gPrnSet.DATE, 0);
  EXPECT_FALSE(t->CheckDATE->isChecked());
  EXPECT_EQ(gPrnSet.DATEs[1], "");
}

// The way a new user prints: the menu, the class timetables, the preview,
// 印刷 to the PDF printer.
TEST_F(PreViewWin, FromTheMenuToAPdf) {
  for (const char* tool : {"pdftoppm", "pdfinfo"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("out.pdf");
  auto qt = std::make_unique<QtPrinters>();
  ASSERT_TRUE(qt->setCurrent(kPdfPrinterName));
  qt->dialogHook = [](QDialog& dlg) {
    dlg.accept();
    return true;
  };
  setPrinterService(qt.get());
  prnSetteiLoad(false);
  makeMain().show();
  school(3);
  gData.AppState = kAppLoaded;
  main->menu("menuInsatuS").Click();
  QCoreApplication::processEvents();
  auto* w = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  ASSERT_TRUE(w);
  w->optSenakuPrn1[5]->click();
  EXPECT_EQ(gPrnSet.PrnBANGO, 5);
  const QImage shot = w->grab().toImage();
  EXPECT_GT(dark(w->PicPreView->image()), 200);
  EXPECT_FALSE(shot.isNull());
  // 対象の選択とプレビュー＆印刷: the class targets; two classes ticked, the second first.
  sPrnTargetMaxWidthSET(15000);
  w->comPrnSetOK_Click(1);
  flushDeletes();
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  t->comSenPrn_Click(3);
  t->chkSen[2]->click();
  t->chkSen[1]->click();
  t->comSenPrn_Click(0);
  flushDeletes();
  auto* p = qobject_cast<frmPreView*>(fFormFind("frmPreView"));
  ASSERT_TRUE(p);
  EXPECT_GT(dark(p->PicPreView->image()), 200);
  dialogs.fileAnswers.push_back(pdf.toStdString());
  p->Command2_Click(0);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString info = run("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+[1-9]"))) << info.toStdString();
  run("pdftoppm", {"-r", "20", "-gray", "-f", "1", "-l", "1", pdf, dir.filePath("p")});
  const QStringList pgm = QDir(dir.path()).entryList({"p-*.pgm"});
  ASSERT_FALSE(pgm.isEmpty());
  EXPECT_GT(dark(QImage(QDir(dir.path()).filePath(pgm.first()))), 20);
  if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
    const QString text = run("pdftotext", {pdf, "-"});
    const int a = text.indexOf(QString::fromStdString(Trim(gData.ClassTbl[2].Name.view())));
    const int b = text.indexOf(QString::fromStdString(Trim(gData.ClassTbl[1].Name.view())));
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);
  }
  // Saved and read again, the class window opens with the same two numbered.
  const std::string file = dir.filePath("school.hme").toStdString();
  ASSERT_EQ(fDataSave(file), 0);
  ASSERT_EQ(fDataLoad(file), 0);
  EXPECT_EQ(gData.ClassTbl[2].ColorNo, 1);
  EXPECT_EQ(gData.ClassTbl[1].ColorNo, 2);
  p->Command11_Click();
  flushDeletes();
  sPrnTargetMaxWidthSET(0);
  closeAll();
  setPrinterService(&prn);
}

// A three-page print from page 3 writes three pages.
TEST_F(PreViewWin, PrintFromPageThreeWritesEveryPage) {
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("three.pdf");
  auto qt = std::make_unique<QtPrinters>();
  ASSERT_TRUE(qt->setCurrent(kPdfPrinterName));
  bool ok = false;
  qt->dialogHook = [&ok](QDialog& dlg) {
    if (ok) dlg.accept();
    return ok;
  };
  setPrinterService(qt.get());
  prnSetteiLoad(false);
  makeMain();
  threePages();
  frmPreView* w = preview();
  ASSERT_TRUE(w);
  w->Command2_Click(1);
  w->Command2_Click(1);
  w->Command2_Click(0);  // cancelled
  EXPECT_FALSE(QFile::exists(pdf));
  ok = true;
  dialogs.fileAnswers.push_back(pdf.toStdString());
  w->Command2_Click(0);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+3\\b")));
  closeAll();
  setPrinterService(&prn);
}


// The print settings and the main window after a preview, in the user's
// order: 印刷設定, a kind, 対象の選択とプレビュー＆印刷, OK, the preview,
// 閉じる. The settings window shows one kind, and a pointer click on the
// main window reaches it.
TEST_F(PreViewWin, AfterThePreviewTheWindowsAnswerAsBefore) {
  mdi2018& m = makeMain();
  m.show();
  school(3);
  gData.AppState = kAppLoaded;
  auto* probe = new QPushButton("x", &m);
  probe->setGeometry(4, m.height() - 30, 40, 24);
  probe->show();
  probe->raise();
  int clicks = 0;
  QObject::connect(probe, &QPushButton::clicked, [&] { ++clicks; });
  auto click = [&] {
    const int before = clicks;
    QTest::mouseClick(m.windowHandle(), Qt::LeftButton, {}, probe->mapTo(&m, probe->rect().center()));
    QCoreApplication::processEvents();
    return clicks - before;
  };
  ASSERT_EQ(click(), 1);
  auto checkedKinds = [](fmdcPrnSettei* w) {
    int n = 0;
    for (QRadioButton* o : w->optSenakuPrn1) n += o && o->isChecked();
    return n;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    main->menu("menuInsatuS").Click();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
    ASSERT_TRUE(w);
    EXPECT_EQ(checkedKinds(w), 1);
    w->optSenakuPrn1[round == 0 ? 5 : 4]->click();
    EXPECT_EQ(checkedKinds(w), 1);
    sPrnTargetMaxWidthSET(15000);
    w->comPrnSetOK_Click(1);
    flushDeletes();
    auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind(round == 0 ? "fmdcPrnFrm2" : "fmdcPrnFrm1"));
    ASSERT_TRUE(t);
    t->comSenPrn_Click(2);
    t->comSenPrn_Click(0);
    flushDeletes();
    auto* p = qobject_cast<frmPreView*>(fFormFind("frmPreView"));
    ASSERT_TRUE(p);
    EXPECT_EQ(click(), 0);  // the preview holds the input
    QTest::mouseClick(p->windowHandle(), Qt::LeftButton, {}, p->Command11->mapTo(p, p->Command11->rect().center()));
    flushDeletes();
    EXPECT_EQ(fFormFind("frmPreView"), nullptr);
    w = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(checkedKinds(w), 1);
    EXPECT_EQ(click(), 1);
    w->Unload();
    flushDeletes();
  }
  sPrnTargetMaxWidthSET(0);
}


// A preview first, then the text output from the menu, as a user goes: the
// text is written to the file and no preview opens.
TEST_F(PreViewWin, TextOutputAfterAPreviewWritesTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  makeMain().show();
  school(2);
  gData.AppState = kAppLoaded;
  sPrnTargetMaxWidthSET(15000);
  main->menu("menuInsatuS").Click();
  QCoreApplication::processEvents();
  auto* w = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  ASSERT_TRUE(w);
  w->optSenakuPrn1[5]->click();
  w->comPrnSetOK_Click(1);
  flushDeletes();
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  t->comSenPrn_Click(2);
  t->comSenPrn_Click(0);
  flushDeletes();
  auto* p = qobject_cast<frmPreView*>(fFormFind("frmPreView"));
  ASSERT_TRUE(p);
  p->Command11->click();
  flushDeletes();
  if (Form* f = fFormFind("fmdcPrnSettei")) f->Unload();
  flushDeletes();

  main->menu("menuTEXTS").Click();
  QCoreApplication::processEvents();
  auto* x = qobject_cast<fmdcPrnSettei1*>(fFormFind("fmdcPrnSettei1"));
  ASSERT_TRUE(x);
  x->Option3[5]->click();
  x->comPrnSetOK[2]->click();
  flushDeletes();
  t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  t->comSenPrn_Click(2);
  const std::string file = dir.filePath("class.csv").toStdString();
  dialogs.fileAnswers.push_back(file);
  t->comSenPrn_Click(0);
  flushDeletes();
  EXPECT_EQ(fFormFind("frmPreView"), nullptr);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
  sPrnTargetMaxWidthSET(0);
}

// Tab in the date box over a day's cell stores the date as Enter does and
// leaves the focus on the day list.
TEST_F(PreViewWin, TabInTheDateBoxStoresItAndKeepsTheDayList) {
  gData.Nissuu = 5;
  gPrnWin.DateSel = 0;
  auto* d = open<frmDateSet>("frmDateSet");
  ASSERT_TRUE(d);
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  d->GridJigen->setRow(3);
  d->GridJigen_DblClick();
  ASSERT_TRUE(d->Text4->isVisible());
  d->Text4->setTextU8("4/3 遠足");
  QTest::keyClick(d->Text4, Qt::Key_Tab);
  EXPECT_EQ(gPrnSet.DATEs[3], "4/3 遠足");
  EXPECT_FALSE(d->Text4->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), d->GridJigen);
  d->Unload();
  flushDeletes();
}

}  // namespace
}  // namespace hm::test
