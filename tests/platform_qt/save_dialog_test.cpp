// The platform's save dialog asks before it replaces a file: the question the
// file commands rely on when they offer a name that is taken.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/qt/appfont.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

template <class W>
W* shownTopLevel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<W*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// The user's order: the name offered is kept and confirmed; the question
// comes, No keeps the dialog open, and only Yes chooses the file.
TEST(QtDialogsTest, SaveDialogAsksBeforeReplacingTheNameOffered) {
  test::ensureQtApp();
  ASSERT_TRUE(sQtJapaneseLoad(*QCoreApplication::instance())) << "qt6-translations-l10n is not installed";
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("school.v2.hme")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("another timetable");
  f.close();
  FileDialogRequest req;
  req.save = true;
  req.title = "出力先のファイル名を指定";
  req.initialDir = dir.path().toStdString();
  req.fileName = "school.v2.hme";
  req.defaultExt = "hme";
  req.filter = "時間割データ (*.hme)|*.hme";
  req.overwritePrompt = true;

  std::vector<std::string> offered, questions;
  int step = 0, ticks = 0;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (++ticks > 200) {  // never hang the suite: give up and close what is open
      if (auto* box = shownTopLevel<QMessageBox>()) box->reject();
      if (auto* dlg = shownTopLevel<QFileDialog>()) dlg->reject();
      return;
    }
    QMessageBox* box = shownTopLevel<QMessageBox>();
    QFileDialog* dlg = shownTopLevel<QFileDialog>();
    if (box && (step == 1 || step == 3)) {
      questions.push_back(box->text().toStdString());
      box->button(step == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
      ++step;
    } else if (!box && dlg && (step == 0 || step == 2)) {
      if (auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        offered.push_back(name->text().toStdString());
      QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
      ++step;
    }
  });
  driver.start(50);
  QtDialogs dialogs;
  const std::string chosen = dialogs.fileDialog(req);
  driver.stop();
  EXPECT_EQ(step, 4);
  EXPECT_EQ(offered, (std::vector<std::string>{"school.v2.hme", "school.v2.hme"}));
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_NE(questions[0].find("school.v2.hme"), std::string::npos) << questions[0];
  EXPECT_EQ(questions[0].find("already exists"), std::string::npos) << questions[0];  // Qt's Japanese
  EXPECT_EQ(chosen, dir.filePath(QStringLiteral("school.v2.hme")).toStdString());
  QFile again(dir.filePath(QStringLiteral("school.v2.hme")));
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), QByteArray("another timetable"));  // the dialog only chooses
}

}  // namespace
}  // namespace hm
