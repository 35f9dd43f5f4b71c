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

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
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
#include "tests/platform/no_new_files.h"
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

// What happens to the machine between the drawing and the end of the test
// routine's document.
std::function<void()> gBeforeEnd;

void drawTitlePage(PrintTarget& t, int16_t) {
  PrnFrame f(t);
  gPrnRun.FitSize = gPrnSet.FontSize;
  if (prnPageSet(t) != 0) return;
  t.FontSize = 18;
  if (!f.step([&] { return t.Print(gPrnRun.PageTitle); })) return;
  if (!f.step([&] { return t.Box(0, 600, 6000, 3000); })) return;
  if (gBeforeEnd) gBeforeEnd();
  f.finish();
}

// The process's file-size limit for a scope, with SIGXFSZ ignored so that a
// write over it fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

// An environment variable for a scope.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    old_ = qgetenv(name);
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
    gBeforeEnd = nullptr;
    prnKindEntry(kSpareKind) = PrnKindEntry{};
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

  // The scripted answers; onMessage runs as a message box comes up, for what
  // a user does before answering it.
  struct Dialogs : ScriptedDialogs {
    std::function<void(const MsgBoxRequest&)> onMessage;
    MsgAnswer msgBox(const MsgBoxRequest& req) override {
      if (onMessage) onMessage(req);
      return ScriptedDialogs::msgBox(req);
    }
  };
  QTemporaryDir dir;
  QString pdf;
  MemorySettingsStore settings;
  Dialogs dialogs;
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

// The title page printed again over a good PDF, the file asked for again.
class PrnPdfAgainTest : public PrnPdfTest {
protected:
  void SetUp() override {
    PrnPdfTest::SetUp();
    if (IsSkipped()) return;
    gData.JikanwariName = "2年";
    gPrnSet.PrnBANGO = kSpareKind;
    prnKindEntry(kSpareKind).draw[kPrnPlain] = drawTitlePage;
    prnOutput();
    previous = fileBytes(pdf);
    ASSERT_TRUE(previous.startsWith("%PDF"));
    askForTheFileAgain();
  }
  // The next print to PDF starts afresh and is given the same file.
  void askForTheFileAgain() {
    dialogs.shown.clear();
    dialogs.fileAnswers.assign({pdf.toStdString()});
    gPrnRun.Mode = kPrnToPrinter;
  }
  // The next print asks for the file again and replaces it.
  void expectTheNextPrintReplacesTheFile() {
    askForTheFileAgain();
    prnOutput();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});
    EXPECT_NE(fileBytes(pdf), previous);
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
  }
  // The names in a folder, blank-separated.
  static std::string names(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString();
  }
  QByteArray previous;
};

// A file-size limit below the new document: the PDF engine's own writes
// would be cut short without a word; the previous file stays byte for byte
// and the run reports the full disk instead of its end.
TEST_F(PrnPdfAgainTest, AFileSizeLimitKeepsThePreviousPdfAndIsReported) {
  {
    FileSizeLimit limit(static_cast<rlim_t>(previous.size() / 2));
    prnOutput();
  }
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"ディスクの空き容量が不足しています。"});
  EXPECT_EQ(fileBytes(pdf), previous);
  EXPECT_EQ(names(dir.path()), "out.pdf");

  // The same print without the limit replaces the file.
  expectTheNextPrintReplacesTheFile();
}

// The folder of the file removed while the pages are drawn: the final save
// fails, and the run says so instead of saying that it finished.
TEST_F(PrnPdfAgainTest, AFolderGoneBeforeTheEndIsReportedNotFinished) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  pdf = dir.filePath("sub/out.pdf");
  dialogs.fileAnswers.assign({pdf.toStdString()});
  gBeforeEnd = [&] { ASSERT_TRUE(QDir(dir.path()).rename("sub", "gone")); };
  prnOutput();
  EXPECT_EQ(dialogs.messages(),
            std::vector<std::string>{"パスまたはフォルダが無効です。ディスクに書き込みできません。"});
  EXPECT_EQ(names(dir.filePath("gone")), "");
  EXPECT_FALSE(QFile::exists(pdf));
}

// A folder that does not take the PDF from the start is told by the file
// writers' message, as a refusal at the end is, not as a printer error: a
// read-only folder (Retry offered; cancelled here) and a file where the folder
// should be (OK only). The previous PDF stays as it was.
TEST_F(PrnPdfAgainTest, AFolderThatRefusesFromTheStartIsToldAsAFileError) {
  QFile plain(dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  struct Case {
    bool readOnly;
    QString pdf;
    std::string message;
    MsgButtons buttons;
  };
  for (const Case& c : {Case{true, pdf, "ディスクに書き込みできません。", MsgButtons::RetryCancel},
                        Case{false, dir.filePath("plain/out.pdf"),
                             "パスまたはフォルダが無効です。ディスクに書き込みできません。", MsgButtons::OK}}) {
    SCOPED_TRACE(c.pdf.toStdString());
    dialogs.shown.clear();
    dialogs.fileAnswers.assign({c.pdf.toStdString()});
    dialogs.msgAnswers.assign({MsgAnswer::Cancel});
    gPrnRun.Mode = kPrnToPrinter;
    std::unique_ptr<test::NoNewFilesIn> refuse;
    if (c.readOnly) {
      refuse = std::make_unique<test::NoNewFilesIn>(dir.path().toStdString());
      if (!refuse->holds()) continue;  // this system lets us write into a read-only folder
    }
    prnOutput();
    refuse.reset();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.message});
    for (const auto& shown : dialogs.shown)
      if (shown.kind == "msgbox") {
        EXPECT_EQ(shown.buttons, c.buttons);
      }
    EXPECT_EQ(fileBytes(pdf), previous);
    EXPECT_EQ(names(dir.path()), "out.pdf plain");
  }
}

// The same folder, read-only from the start: the user makes it writable and
// answers Retry; the folder is tried again and the page is printed.
TEST_F(PrnPdfAgainTest, RetryOnceARefusingFolderTakesFilesPrintsThePdf) {
  test::NoNewFilesIn refuse(dir.path().toStdString());
  if (!refuse.holds()) GTEST_SKIP() << "this system lets us write into a read-only folder";
  int refusals = 0;
  dialogs.onMessage = [&](const MsgBoxRequest& req) {
    if (req.text != "ディスクに書き込みできません。") return;
    refuse.lift();
    dialogs.msgAnswers.push_front(++refusals == 1 ? MsgAnswer::Retry : MsgAnswer::Cancel);
  };
  prnOutput();
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"ディスクに書き込みできません。", "印刷が終了しました"}));
  EXPECT_NE(fileBytes(pdf), previous);
  EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
  EXPECT_EQ(names(dir.path()), "out.pdf");
  EXPECT_TRUE(pageText(1).contains(QString::fromUtf8("2年"))) << pageText(1).toStdString();
}

// The user cancels the PDF printer's own save dialog: the print ends without
// a word (no printer error, no end message), the dialog is not asked again,
// and nothing is written; the previous PDF stays as it was.
TEST_F(PrnPdfAgainTest, CancellingThePdfSaveDialogEndsThePrintQuietly) {
  prn->setPdfFile({});
  dialogs.fileAnswers.assign({""});
  prnOutput();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{});
  const auto asked = std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                                   [](const ScriptedDialogs::Shown& s) { return s.kind == "file"; });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(fileBytes(pdf), previous);
  EXPECT_EQ(names(dir.path()), "out.pdf");

  // The next print asks again and prints.
  expectTheNextPrintReplacesTheFile();
}

// A print killed half-way leaves nothing: not in the temporary folder, not
// beside the file, whose previous contents stay.
TEST_F(PrnPdfAgainTest, AKilledPrintLeavesNothingBehind) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  ScopedEnv env("TMPDIR", QFile::encodeName(tmp.path()));
  gBeforeEnd = [] { std::raise(SIGKILL); };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(60);
    prnOutput();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(names(tmp.path()), "");
  EXPECT_EQ(names(dir.path()), "out.pdf");
  EXPECT_EQ(fileBytes(pdf), previous);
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
