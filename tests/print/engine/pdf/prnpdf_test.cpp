// The print engine on a real printer: a routine in the common frame, run by
// the dispatcher on the PDF printer after the print dialog, read back.
#include "bench/school_gen.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "common/datainit.h"
#include "common/globals.h"
#include "common/komagrid.h"
#include "common/print/prndlg.h"
#include "common/print/prnsettings.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_printer.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "print/engine/prnframe.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnpageset.h"
#include "print/engine/prnrun.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A spare kind for the test routine.
constexpr int16_t kSpareKind = 50;

void drawTitlePage(PrintTarget& t, int16_t) {
  PrnFrame f(t);
  gPrnRun.FitSize = gPrnSet.FontSize;
  if (prnPageSet(t) != 0) return;
  t.FontSize = 18;
  if (!f.step([&] { return t.Print(gPrnRun.PageTitle); })) return;
  if (!f.step([&] { return t.Box(0, 600, 6000, 3000); })) return;
  f.finish();
}

// The PDF printer behind the dispatcher: the print dialog answered OK, the
// file asked for afterwards answered with a file of a temporary folder.
class PrnPdfTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* tool : {"pdftoppm", "pdftotext", "pdfinfo"})
      if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    test::ensureQtApp();
    ASSERT_TRUE(dir.isValid());
    pdf = dir.filePath("out.pdf");
    setSettingsStore(&settings);
    dialogs.fileAnswers.push_back(pdf.toStdString());
    prn = std::make_unique<QtPrinters>();
    ASSERT_TRUE(prn->setCurrent(kPdfPrinterName));
    prn->dialogHook = [](QDialog& dlg) {
      dlg.accept();
      return true;
    };
    setPrinterService(prn.get());
    sDataInit();
    prnSetteiLoad(false);
    gPrnRun = PrintRunState{};
  }
  void TearDown() override {
    setPrinterService(nullptr);
    setSettingsStore(nullptr);
    gPrnRun = PrintRunState{};
  }
  // Dark pixels of a page at a low resolution.
  int darkPixels(int page) {
    run("pdftoppm", {"-r", "20", "-gray", "-f", QString::number(page), "-l", QString::number(page), pdf,
                     dir.filePath("p")});
    QDir d(dir.path());
    const QStringList pgm = d.entryList({"p-*.pgm"});
    if (pgm.isEmpty()) return -1;
    QImage img(d.filePath(pgm.first()));
    for (const QString& f : pgm) d.remove(f);
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
    return dark;
  }
  QString pageText(int page) {
    return run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"}).simplified();
  }

  QTemporaryDir dir;
  QString pdf;
  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  ScopedDialogService scoped{&dialogs};
  std::unique_ptr<QtPrinters> prn;
};

TEST_F(PrnPdfTest, ADispatchedRunPrintsARealPage) {
  gData.JikanwariName = "2年";
  gData.SaveDate = "2018/04/01";
  gData.SaveTime = "15:04:05";
  gData.Nissuu = 5;
  gData.Jigensuu = 6;
  gPrnRun = PrintRunState{};
  gPrnSet.PrnBANGO = kSpareKind;
  prnKindEntry(kSpareKind).draw[kPrnPlain] = drawTitlePage;
  prnOutput();
  prnKindEntry(kSpareKind) = PrnKindEntry{};

  EXPECT_EQ(gPrnDlg.PrnDlgCancelled, 0);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_GT(darkPixels(1), 20);
  // pdftotext gives the ideographic space back as a plain one.
  EXPECT_TRUE(pageText(1).contains(QString::fromUtf8("2年(2018/04/01 15:04:05 )"))) << pageText(1).toStdString();
}

// Class sheets of a generated school as a new user prints them: 30 classes,
// 5 days, four sheets a page fitted to the paper, four letters a name.
TEST_F(PrnPdfTest, ClassSheetsOfAGeneratedSchoolFourToAPage) {
  gen::sSchoolGen(30, 7);
  gData.Nissuu = 5;
  sKomaGridSET();
  gPrnSet.Orientation = 2;  // landscape
  gPrnSet.Pagesizeflg = 1;
  gPrnSet.NumPerPage = 4;
  gPrnSet.Letters = 4;
  gPrnRun.TargetList[kPrnClass] = {30};
  for (int16_t c = 1; c <= 30; ++c) gPrnRun.TargetList[kPrnClass].push_back(c);
  gPrnSet.PrnBANGO = 5;
  prnOutput();

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});
  ASSERT_TRUE(QFile::exists(pdf));
  const QString info = run("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+8\\b"))) << info.toStdString();
  for (int page = 1; page <= 8; ++page) {
    EXPECT_GT(darkPixels(page), 200) << page;
    const QString text = pageText(page);
    EXPECT_TRUE(text.contains(QString::fromUtf8("<クラスの時間割>"))) << page;
    for (int c = (page - 1) * 4 + 1; c <= std::min(30, page * 4); ++c) {
      const QString name = QString::fromStdString(Trim(gData.ClassTbl[c].Name.view()));
      EXPECT_TRUE(text.contains(name)) << "page " << page << " class " << name.toStdString();
    }
  }
}


// The teacher list of a generated school as a new user prints it: every
// teacher, periods across and then down, each to a PDF of its own.
TEST_F(PrnPdfTest, TeacherListOfAGeneratedSchoolAcrossAndDown) {
  gen::sSchoolGen(30, 11);
  gen::sSchoolPlaceFirstFit();
  sKomaGridSET();
  const int n = gData.TeachCnt;
  ASSERT_GT(n, 1);
  gPrnRun.TargetList[kPrnTeach] = {static_cast<int16_t>(n)};
  for (int16_t t = 1; t <= n; ++t) gPrnRun.TargetList[kPrnTeach].push_back(t);
  const QString first = QString::fromStdString(Trim(gData.TeachTbl[1].Name.view()));
  const QString last = QString::fromStdString(Trim(gData.TeachTbl[static_cast<std::size_t>(n)].Name.view()));
  gPrnSet.PrnBANGO = 7;
  gPrnSet.Letters = 4;
  for (int16_t tate : {0, 1}) {
    pdf = dir.filePath(tate ? "tate.pdf" : "across.pdf");
    dialogs.fileAnswers.clear();
    dialogs.fileAnswers.push_back(pdf.toStdString());
    gPrnSet.Tateflg = tate;
    gPrnRun.Mode = kPrnToPrinter;
    prnOutput();
    ASSERT_TRUE(QFile::exists(pdf)) << tate;
    const QString info = run("pdfinfo", {pdf});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    const int pages = m.captured(1).toInt();
    EXPECT_GT(pages, 1) << tate;
    QString all;
    for (int page = 1; page <= pages; ++page) {
      EXPECT_GT(darkPixels(page), 200) << "form " << tate << " page " << page;
      all += pageText(page);
    }
    EXPECT_TRUE(all.contains(QString::fromUtf8("＜先生の授業一覧＞"))) << tate;
    EXPECT_TRUE(all.contains(first)) << tate << " " << first.toStdString();
    EXPECT_TRUE(all.contains(last)) << tate << " " << last.toStdString();
  }
  const auto m = dialogs.messages();
  EXPECT_EQ(std::count(m.begin(), m.end(), "印刷が終了しました"), 2);
}

// A 72 pt font with nine letters a name cannot hold one day or one row on
// A4 portrait: the list still ends, one slot group a page.
TEST_F(PrnPdfTest, AHugeFontStillEndsWithPages) {
  gen::sSchoolGen(4, 5);
  sKomaGridSET();
  gPrnSet.FontSize = 72;
  gPrnSet.Letters = 9;
  gPrnSet.Orientation = 1;
  gPrnRun.TargetList[kPrnClass] = {2, 1, 2};
  gPrnSet.PrnBANGO = 8;
  prnOutput();
  EXPECT_EQ(gPrnRun.ListDays, 1);
  EXPECT_EQ(gPrnRun.ListPerPage, 1);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString info = run("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+[1-9]"))) << info.toStdString();
  EXPECT_GT(darkPixels(1), 20);
}


// The all-details class list of a generated 60-class school printed to PDF,
// then previewed at its last page.
TEST_F(PrnPdfTest, AllDetailsClassListOfSixtyClasses) {
  gen::sSchoolGen(60, 3);
  gen::sSchoolPlaceFirstFit();
  sKomaGridSET();
  const int n = gData.ClassCnt;
  gPrnRun.TargetList[kPrnClass] = {static_cast<int16_t>(n)};
  for (int16_t c = 1; c <= n; ++c) gPrnRun.TargetList[kPrnClass].push_back(c);
  gPrnSet.PrnBANGO = 8;
  gPrnSet.PrnALL = 1;
  gPrnSet.Orientation = 2;
  prnOutput();
  ASSERT_TRUE(QFile::exists(pdf));
  const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", {pdf}));
  ASSERT_TRUE(m.hasMatch());
  const int pages = m.captured(1).toInt();
  EXPECT_GT(pages, 2);
  for (int page : {1, pages / 2, pages}) EXPECT_GT(darkPixels(page), 200) << page;
  const QString all = run("pdftotext", {pdf, "-"});
  EXPECT_TRUE(all.contains(QString::fromUtf8("＜クラスの授業一覧＞")));
  EXPECT_TRUE(all.contains(QString::fromStdString(Trim(gData.ClassTbl[1].Name.view()))));
  EXPECT_TRUE(all.contains(QString::fromStdString(Trim(gData.ClassTbl[static_cast<std::size_t>(n)].Name.view()))));

  RecordingPrintTarget picture(prn->target().ScaleWidth(), prn->target().ScaleHeight(), 9000, 6000);
  gPrnRun.Mode = kPrnToPreview;
  gPrnRun.WantedPage = static_cast<int16_t>(pages);
  gPrnRun.LastPage = static_cast<int16_t>(pages);
  prnPreviewPage(picture, gPrnRun.WantedPage);
  EXPECT_EQ(gPrnRun.PageNo, pages);
  EXPECT_EQ(gPrnRun.LastPage, pages);  // no page after the last
  gPrnRun.WantedPage = static_cast<int16_t>(pages - 1);
  prnPreviewPage(picture, gPrnRun.WantedPage);
  EXPECT_EQ(gPrnRun.LastPage, pages);
}

}  // namespace
}  // namespace hm
