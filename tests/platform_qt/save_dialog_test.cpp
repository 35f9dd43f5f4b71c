// The platform's save dialog asks before it replaces a file: the question the
// file commands rely on when they offer a name that is taken.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeView>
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

// A timetable's save dialog as the programs ask for it, over the folder
// dir, the name offered, a replace asked before.
FileDialogRequest timetableSave(const char* title, const QTemporaryDir& dir, const char* name) {
  FileDialogRequest req;
  req.save = true;
  req.title = title;
  req.initialDir = dir.path().toStdString();
  req.fileName = name;
  req.defaultExt = "hme";
  req.filter = "時間割データ (*.hme)|*.hme";
  req.overwritePrompt = true;
  return req;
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
  const FileDialogRequest req = timetableSave("出力先のファイル名を指定", dir, "school.v2.hme");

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

// The side bar's コンピュータ lists the file system's root as its only entry
// and is no folder: 保　存 there opens the entry selected in the list, or
// does nothing; the dialog never chooses a name in a folder it did not show
// (it wrote the timetable into the root folder with no question).
TEST(QtDialogsTest, SaveInTheComputerViewOpensTheEntryAndChoosesNoName) {
  test::ensureQtApp();
  ASSERT_TRUE(sQtJapaneseLoad(*QCoreApplication::instance())) << "qt6-translations-l10n is not installed";
  QTemporaryDir dir;
  const FileDialogRequest req = timetableSave("名前を付けて保存", dir, "k5-probe.hme");

  struct Seen {
    bool shown = false;        // the dialog still up after 保　存
    QString folder;            // the folder the list shows then
    QString selected;          // the entry selected in the list then
  };
  std::vector<Seen> seen;
  int step = 0, ticks = 0;
  QTimer driver;
  auto list = [](QFileDialog* dlg) { return dlg->findChild<QTreeView*>(QStringLiteral("treeView")); };
  auto save = [](QFileDialog* dlg) {
    auto* box = dlg->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) QTest::mouseClick(b, Qt::LeftButton);
  };
  auto look = [&](QFileDialog* dlg) {
    Seen s;
    s.shown = dlg->isVisible();
    s.folder = dlg->directory().absolutePath();
    const QModelIndex at = list(dlg)->currentIndex();
    if (at.isValid() && list(dlg)->selectionModel()->isSelected(at)) s.selected = at.data(QFileSystemModel::FilePathRole).toString();
    seen.push_back(s);
  };
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QFileDialog* dlg = shownTopLevel<QFileDialog>();
    if (++ticks > 200) {  // never hang the suite
      if (auto* box = shownTopLevel<QMessageBox>()) box->reject();
      if (dlg) dlg->reject();
      return;
    }
    if (!dlg || shownTopLevel<QMessageBox>()) return;
    auto* side = dlg->findChild<QListView*>(QStringLiteral("sidebar"));
    if (step == 0) {
      // コンピュータ in the side bar: its place is the empty file address.
      ASSERT_NE(side, nullptr);
      for (int r = 0; r < side->model()->rowCount(); ++r) {
        const QModelIndex at = side->model()->index(r, 0);
        if (at.data(Qt::UserRole + 1).toUrl() == QUrl(QStringLiteral("file:"))) {
          QTest::mouseClick(side->viewport(), Qt::LeftButton, {}, side->visualRect(at).center());
          ++step;
        }
      }
      if (step == 0) dlg->reject();
    } else if (step == 1) {
      // 保　存 with the name still in its box, nothing selected in the list.
      list(dlg)->clearSelection();
      save(dlg);
      ++step;
    } else if (step == 2) {
      look(dlg);
      // The root entry selected, then 保　存: the root folder opens.
      QTreeView* v = list(dlg);
      ASSERT_GT(v->model()->rowCount(v->rootIndex()), 0);
      const QModelIndex entry = v->model()->index(0, 0, v->rootIndex());
      QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(entry).center());
      save(dlg);
      ++step;
    } else if (step == 3) {
      look(dlg);
      dlg->reject();
      ++step;
    }
  });
  driver.start(50);
  QtDialogs dialogs;
  const std::string chosen = dialogs.fileDialog(req);
  driver.stop();
  EXPECT_EQ(chosen, "") << "a name chosen in a folder the dialog did not show";
  ASSERT_EQ(seen.size(), 2u) << "step " << step;
  EXPECT_TRUE(seen[0].shown) << "保　存 in the computer view with nothing selected does nothing";
  EXPECT_TRUE(seen[1].shown);
  EXPECT_EQ(seen[1].folder.toStdString(), "/") << "保　存 on the selected entry opens it";
}

}  // namespace
}  // namespace hm
