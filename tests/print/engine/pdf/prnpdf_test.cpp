// The print engine on a real printer: a routine in the common frame, run by
// the dispatcher on the PDF printer after the print dialog, read back.
// Before Qt: the generator has a member named slots.
#include "bench/school_gen.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(PrnPdfTest, ADispatchedRunPrintsARealPage) {
  for (const char* tool : {"pdftoppm", "pdftotext"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  test::ensureQtApp();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("out.pdf");

  MemorySettingsStore settings;
  setSettingsStore(&settings);
  ScriptedDialogs dialogs;
  ScopedDialogService scoped(&dialogs);
  // The PDF printer asks where to write once the print dialog has chosen it.
  dialogs.fileAnswers.push_back(pdf.toStdString());
  QtPrinters prn;
  ASSERT_TRUE(prn.setCurrent(kPdfPrinterName));
  prn.dialogHook = [](QDialog& dlg) {
    dlg.accept();
    return true;
  };
  setPrinterService(&prn);
  prnSetteiLoad(false);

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
  setPrinterService(nullptr);
  setSettingsStore(nullptr);

  EXPECT_EQ(gPrnDlg.PrnDlgCancelled, 0);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});
  ASSERT_TRUE(QFile::exists(pdf));
  run("pdftoppm", {"-r", "30", "-gray", pdf, dir.filePath("p")});
  QImage img(dir.filePath("p-1.pgm"));
  ASSERT_FALSE(img.isNull());
  int dark = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
  EXPECT_GT(dark, 50);
  const QString text = run("pdftotext", {pdf, "-"});
  // pdftotext gives the ideographic space back as a plain one.
  EXPECT_TRUE(text.simplified().contains(QString::fromUtf8("2年(2018/04/01 15:04:05 )"))) << text.toStdString();
}

// Class sheets of a generated school as a new user prints them: 30 classes,
// 5 days, four sheets a page fitted to the paper, four letters a name.
TEST(PrnPdfTest, ClassSheetsOfAGeneratedSchoolFourToAPage) {
  for (const char* tool : {"pdftoppm", "pdftotext", "pdfinfo"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  test::ensureQtApp();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("sheets.pdf");

  MemorySettingsStore settings;
  setSettingsStore(&settings);
  ScriptedDialogs dialogs;
  ScopedDialogService scoped(&dialogs);
  dialogs.fileAnswers.push_back(pdf.toStdString());
  QtPrinters prn;
  ASSERT_TRUE(prn.setCurrent(kPdfPrinterName));
  prn.dialogHook = [](QDialog& dlg) {
    dlg.accept();
    return true;
  };
  setPrinterService(&prn);
  sDataInit();
  gen::sSchoolGen(30, 7);
  gData.Nissuu = 5;
  sKomaGridSET();
  prnSetteiLoad(false);
  gPrnSet.Orientation = 2;  // landscape
  gPrnSet.Pagesizeflg = 1;
  gPrnSet.NumPerPage = 4;
  gPrnSet.Letters = 4;
  gPrnRun = PrintRunState{};
  gPrnRun.TargetList[kPrnClass] = {30};
  for (int16_t c = 1; c <= 30; ++c) gPrnRun.TargetList[kPrnClass].push_back(c);
  gPrnSet.PrnBANGO = 5;
  prnOutput();
  setPrinterService(nullptr);
  setSettingsStore(nullptr);

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});
  ASSERT_TRUE(QFile::exists(pdf));
  const QString info = run("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+8\\b"))) << info.toStdString();
  run("pdftoppm", {"-r", "20", "-gray", pdf, dir.filePath("p")});
  for (int page = 1; page <= 8; ++page) {
    QImage img(dir.filePath(QString("p-%1.pgm").arg(page)));
    ASSERT_FALSE(img.isNull()) << page;
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200) << page;
  }
  for (int page = 1; page <= 8; ++page) {
    const QString text =
        run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"}).simplified();
    EXPECT_TRUE(text.contains(QString::fromUtf8("<クラスの時間割>"))) << page;
    for (int c = (page - 1) * 4 + 1; c <= std::min(30, page * 4); ++c) {
      const QString name = QString::fromStdString(Trim(gData.ClassTbl[c].Name.view()));
      EXPECT_TRUE(text.contains(name)) << "page " << page << " class " << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace hm
