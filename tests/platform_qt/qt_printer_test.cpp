/*
 * Drives the printers object and its drawing target through whole documents and checks what they
 * report, what the page measures and what ends up on disk. The fixture gives each of its tests a
 * fresh temporary folder and the PDF printer aimed at a file in it. The first drawing call opens a
 * document on the target, NewPage continues it, and EndDoc or Abort closes it, so a test may run
 * several documents one after another on one target. The last test reads the finished file back
 * with outside tools instead of relying on the target's own answers.
 */
#include "platform/qt/qt_printer.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

// Gives back an empty string both when the program does not start and when it runs past 30
// seconds. The exit code is not looked at, so callers judge the output or the files written.
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The application must exist before the printer.
struct QtAppFirst {
  QtAppFirst() { test::ensureQtApp(); }
};

// Base classes are built before members, so the application exists by the time prn is constructed.
// As a member of the fixture, QtAppFirst would have to stand above prn.
class QtPrinterTest : public ::testing::Test, private QtAppFirst {
protected:
  // A failed ASSERT here makes gtest skip the test body, so no test draws on another printer or
  // without its folder.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(prn.setCurrent(kPdfPrinterName));
    prn.setPdfFile(pdf());
  }
  QString pdf() const { return dir.filePath("page.pdf"); }

  // Declared before prn and so destroyed after it: the folder is removed only once the printers
  // object is gone.
  QTemporaryDir dir;
  QtPrinters prn;
};

TEST(PaperTableTest, CodesAndPageSizesMapBothWays) {
  const std::pair<int16_t, QPageSize::PageSizeId> cases[] = {
      {1, QPageSize::Letter}, {5, QPageSize::Legal},  {8, QPageSize::A3},       {9, QPageSize::A4},
      {11, QPageSize::A5},    {12, QPageSize::JisB4}, {13, QPageSize::JisB5},   {43, QPageSize::Postcard},
      {66, QPageSize::A2},
  };
  for (const auto& [code, id] : cases) {
    EXPECT_EQ(fPageSizeId(code), id) << code;
    EXPECT_EQ(fPaperCode(QPageSize(id)), code) << code;
  }
  // One way only, and so outside the table: 173 leads to JisB5 as 13 does, but JisB5 leads back to
  // 13.
  EXPECT_EQ(fPageSizeId(173), QPageSize::JisB5);
  EXPECT_EQ(fPageSizeId(517), QPageSize::Custom);
  // A size that matches no listed paper gets 256, the code values() also reports after
  // setPaperDimensions.
  EXPECT_EQ(fPaperCode(QPageSize(QSizeF(100, 100), QPageSize::Millimeter)), 256);
}

TEST_F(QtPrinterTest, ThePdfPrinterIsAlwaysListedAndTakesTheDeviceValues) {
  const std::vector<std::string> names = prn.printerNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), kPdfPrinterName);
  EXPECT_EQ(prn.currentName(), kPdfPrinterName);

  ASSERT_TRUE(prn.setPaperSize(9));
  ASSERT_TRUE(prn.setOrientation(2));
  EXPECT_GE(prn.target().ScaleWidth(), prn.target().ScaleHeight());
  ASSERT_TRUE(prn.setOrientation(1));
  EXPECT_LT(prn.target().ScaleWidth(), prn.target().ScaleHeight());
  // Refused values must leave the settings alone: Orientation is still read as 1 further down.
  EXPECT_FALSE(prn.setOrientation(3));
  EXPECT_FALSE(prn.setPaperSize(517));
  ASSERT_TRUE(prn.setPaperDimensions(3290, 4830));
  DeviceSettings d;
  ASSERT_TRUE(prn.values(d));
  EXPECT_EQ(d.PaperSize, 256);
  EXPECT_EQ(d.PaperWidth, 3290);
  EXPECT_EQ(d.PaperLength, 4830);
  EXPECT_EQ(d.Orientation, 1);
  EXPECT_EQ(d.PrintQuality, 600);
  ASSERT_TRUE(prn.setCopies(2));
  ASSERT_TRUE(prn.values(d));
  EXPECT_EQ(d.Copies, 2);
  EXPECT_FALSE(prn.setDuplex(2));  // a file has no sides
}

TEST_F(QtPrinterTest, TheDialogAnswerComesBackAsDeviceValues) {
  // The hook answers in place of a user. It accepts the dialog untouched, so the paper and
  // orientation that come back are those passed in.
  prn.dialogHook = [](QDialog& dlg) {
    dlg.accept();
    return true;
  };
  DeviceSettings d;
  d.DeviceName = kPdfPrinterName;
  d.PaperSize = 8;
  d.Orientation = 2;
  d.Copies = 1;
  d.Duplex = 1;
  d.DefaultSource = 7;
  ASSERT_TRUE(prn.printDialog(d, 2064));
  EXPECT_EQ(d.PaperSize, 8);
  EXPECT_EQ(d.Orientation, 2);
  prn.dialogHook = [](QDialog& dlg) {
    dlg.reject();
    return false;
  };
  EXPECT_FALSE(prn.printDialog(d, 0x40));
}

TEST_F(QtPrinterTest, APreviewMeasuresAndPlacesAsThePrinterDoes) {
  ASSERT_TRUE(prn.setPaperSize(9));
  PrintTarget& p = prn.target();
  p.FontSize = 10.5;
  // The preview keeps the printer's proportions, in its own size and in its pixels, so one scale
  // holds for both directions.
  const double w = 4500, h = w * p.ScaleHeight() / p.ScaleWidth();
  PreviewPrintTarget v(QSize(300, static_cast<int>(300 * h / w)), w, h, p.ScaleWidth(), p.ScaleHeight());
  // The font shrinks by the same factor as the page, so text measured in scale units should equal
  // the printer's. The tolerance is 0.2 percent: 10 units on a text 5000 wide.
  v.FontSize = p.FontSize * v.Height() / v.ScaleHeight();
  for (const char* text : {"時間割 1-1 国語", "ＭＳ Ｐゴシック", "WWW iii"})
    EXPECT_NEAR(v.TextWidth(text), p.TextWidth(text), p.TextWidth(text) * 0.002) << text;
  EXPECT_NEAR(v.TextHeight(), p.TextHeight(), p.TextHeight() * 0.002);

  v.DrawWidth = 1;
  v.Line(0, v.ScaleHeight() / 2, v.ScaleWidth() / 2, v.ScaleHeight() / 2);
  const QImage& img = v.image();
  // The line covers the left half only. In an image 300 pixels wide, pixel 75 must be dark and
  // pixel 225 still light.
  const int y = img.height() / 2;
  EXPECT_LT(qGray(img.pixel(img.width() / 4, y)), 128);
  EXPECT_GT(qGray(img.pixel(img.width() * 3 / 4, y)), 128);
}

// A printout into a file replaces it only once its document has ended: the
// previous file stays whole while pages are drawn and after a cancelled
// printout, and no temporary is left beside it.
TEST_F(QtPrinterTest, AFileIsReplacedOnlyWhenItsDocumentEnds) {
  // An unreadable file gives empty bytes, which match neither "previous" nor the PDF header, so a
  // vanished file fails the checks too.
  auto bytes = [this] {
    QFile f(pdf());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  {
    QFile f(pdf());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("previous");
  }
  PrintTarget& t = prn.target();
  ASSERT_EQ(t.Box(0, 0, 1000, 1000), 0);
  ASSERT_EQ(t.NewPage(), 0);
  ASSERT_EQ(t.Box(0, 0, 1000, 1000), 0);
  EXPECT_EQ(bytes(), "previous");
  ASSERT_EQ(t.Abort(), 0);
  EXPECT_EQ(bytes(), "previous");

  // Drawing after Abort opens a new document on the same target.
  ASSERT_EQ(t.Box(0, 0, 1000, 1000), 0);
  EXPECT_EQ(bytes(), "previous");
  ASSERT_EQ(t.EndDoc(), 0);
  EXPECT_TRUE(bytes().startsWith("%PDF"));
  EXPECT_EQ(prn.qprinter().outputFileName(), pdf());
  // Hidden files are listed too, since a temporary may have a dot name.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.pdf"});
}

// A whole document whose file cannot be saved is kept: the next EndDoc saves
// it again, Abort gives it up, and neither leaves anything in the folder.
TEST_F(QtPrinterTest, ADocumentWhoseSaveFailedIsKeptForAnotherTry) {
  const QString sub = dir.filePath("sub"), file = sub + "/page.pdf";
  ASSERT_TRUE(QDir().mkdir(sub));
  prn.setPdfFile(file);
  PrintTarget& t = prn.target();
  ASSERT_EQ(t.Box(0, 0, 1000, 1000), 0);
  // rmdir succeeds only on an empty folder, so this also shows that the open document has put
  // nothing there yet.
  ASSERT_TRUE(QDir().rmdir(sub));
  EXPECT_EQ(t.EndDoc(), kErrPathNotFound);
  // Asked twice, because the first failure must not drop the document.
  EXPECT_EQ(t.EndDoc(), kErrPathNotFound);
  ASSERT_TRUE(QDir().mkdir(sub));
  EXPECT_EQ(t.EndDoc(), 0);
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
  }

  ASSERT_TRUE(QFile::remove(file));
  ASSERT_EQ(t.Box(0, 0, 1000, 1000), 0);
  ASSERT_TRUE(QDir().rmdir(sub));
  EXPECT_EQ(t.EndDoc(), kErrPathNotFound);
  EXPECT_EQ(t.Abort(), 0);
  ASSERT_TRUE(QDir().mkdir(sub));
  // Nothing is open after the abort: EndDoc succeeds and writes no file, although the folder is
  // back.
  EXPECT_EQ(t.EndDoc(), 0);
  EXPECT_TRUE(QDir(sub).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// No file named: the first drawing call asks for one. A cancel there holds
// for the document: every later call and its end say so without asking again
// (a print that draws on would otherwise ask once per line). Its end or abort
// gives it up, and the next document asks again.
TEST_F(QtPrinterTest, ACancelledChoiceOfTheFileHoldsUntilTheDocumentEnds) {
  ScriptedDialogs dialogs;
  ScopedDialogService scoped(&dialogs);
  auto asked = [&] {
    return std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                         [](const ScriptedDialogs::Shown& s) { return s.kind == "file"; });
  };
  prn.setPdfFile({});
  PrintTarget& t = prn.target();
  for (bool byAbort : {true, false}) {
    SCOPED_TRACE(byAbort);
    dialogs.shown.clear();
    // One answer is queued for four drawing calls, and the dialog count must stay at 1.
    dialogs.fileAnswers.assign({""});
    EXPECT_EQ(t.Print(" "), kPrintCancelled);
    EXPECT_EQ(t.Line(0, 0, 1000, 1000), kPrintCancelled);
    EXPECT_EQ(t.Box(0, 0, 1000, 1000), kPrintCancelled);
    EXPECT_EQ(t.NewPage(), kPrintCancelled);
    EXPECT_EQ(asked(), 1);
    // The two endings differ in their result: Abort reports success, while EndDoc still reports
    // the cancel.
    if (byAbort) {
      EXPECT_EQ(t.Abort(), 0);
    } else {
      EXPECT_EQ(t.EndDoc(), kPrintCancelled);
    }
  }
  EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

  dialogs.shown.clear();
  dialogs.fileAnswers.assign({pdf().toStdString()});
  EXPECT_EQ(t.Box(0, 0, 1000, 1000), 0);
  EXPECT_EQ(t.EndDoc(), 0);
  EXPECT_EQ(asked(), 1);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.pdf"});
}

// A frame and a text on two pages of the PDF printer, read back with the
// poppler tools.
TEST_F(QtPrinterTest, ARealPageHoldsTheFrameAndTheTextWhereDrawn) {
  for (const char* tool : {"pdfinfo", "pdftoppm", "pdftotext"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  ASSERT_TRUE(prn.setPaperSize(9));
  ASSERT_TRUE(prn.setOrientation(1));
  PrintTarget& t = prn.target();
  // At 20 units to a point, 56.7 units are a millimetre, so the margins are 15 mm (850.5) and 10
  // mm (567).
  const double left = 15 * 56.7, top = 10 * 56.7;
  for (int page = 1; page <= 2; ++page) {
    if (page == 2) {
      ASSERT_EQ(t.NewPage(), 0);
    }
    // A negative scale origin moves the drawing right and down: x 1000 lands 1850.5 units from the
    // left of the printable area.
    t.ScaleLeft = -left;
    t.ScaleTop = -top;
    t.FontSize = 20;
    t.DrawWidth = 5;
    ASSERT_EQ(t.Box(0, 0, 6000, 4000), 0);
    t.CurrentX = 1000;
    t.CurrentY = 1000;
    ASSERT_EQ(t.Print("印刷テスト"), 0);
    EXPECT_EQ(t.Page(), page);
  }
  ASSERT_EQ(t.EndDoc(), 0);
  ASSERT_TRUE(QFile::exists(pdf()));

  const QString info = run("pdfinfo", {pdf()});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << info.toStdString();
  EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

  // At 30 dots per inch the 6000 by 4000 frame is about 125 by 83 pixels, an outline of some 416,
  // well over the 100 dark pixels asked for.
  run("pdftoppm", {"-r", "30", "-gray", pdf(), dir.filePath("p")});
  for (const char* name : {"p-1.pgm", "p-2.pgm"}) {
    QImage img(dir.filePath(name));
    ASSERT_FALSE(img.isNull()) << name;
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100) << name;
  }

  // Where the text starts, in points from the sheet's corner.
  const QRectF area = prn.qprinter().pageRect(QPrinter::Point);
  // Here 1850.5 / 20 is about 92.5 points, added to the printable area's offset because pdftotext
  // measures from the sheet's corner.
  const double wantX = area.left() + (1000 + left) / 20;
  const double wantY = area.top() + (1000 + top) / 20;
  const QString bbox = run("pdftotext", {"-bbox", pdf(), "-"});
  const QRegularExpression word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">印刷テスト</word>");
  auto it = word.globalMatch(bbox);
  int found = 0;
  while (it.hasNext()) {
    const auto m = it.next();
    EXPECT_NEAR(m.captured(1).toDouble(), wantX, 3);
    EXPECT_NEAR(m.captured(2).toDouble(), wantY, 4);
    ++found;
  }
  // Both pages draw the text at the same place, so one hit is due from each. Without this count, a
  // text that was not found would pass unnoticed.
  EXPECT_EQ(found, 2) << bbox.toStdString();
}

}  // namespace
}  // namespace hm
