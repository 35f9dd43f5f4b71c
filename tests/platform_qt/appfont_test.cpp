// The faces the layouts name resolve to the metric-compatible IPA faces, at
// the screen's logical DPI; Qt's own dialogs speak Japanese.
#include "platform/qt/appfont.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>

#include "platform/qt/form.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/window_rules.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

TEST(AppFont, NamedFacesResolveToTheIpaFaces) {
  test::ensureQtApp();
  if (!QFontDatabase::families().contains(QStringLiteral("IPAPGothic")))
    GTEST_SKIP() << "fonts-ipafont-gothic is not installed (scripts/deps.sh)";
  const struct {
    const char* face;
    const char* family;
  } cases[] = {
      {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS UI Gothic", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ 明朝", "IPAMincho"},        {"ＭＳ Ｐ明朝", "IPAPMincho"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    EXPECT_EQ(QFontInfo(fJapaneseFont(9, c.face)).family().toStdString(), c.family);
  }
}

TEST(AppFont, PointsAreTakenAtTheLogicalDpi) {
  test::ensureQtApp();
  const QFont f = fJapaneseFont(9);
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.0);
  // 9 pt is 12 px at 96 dpi.
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  EXPECT_EQ(QFontInfo(f).pixelSize(), qRound(9 * dpi / 72));
}

TEST(AppFont, WindowsTakeTheWindowFaceNotTheApplicationFont) {
  test::ensureQtApp();
  const QFont app = QApplication::font();
  QFont other(QStringLiteral("DejaVu Serif"));
  other.setPointSizeF(14);
  QApplication::setFont(other);
  {
    Form w("frmCase");
    auto* label = new QLabel(QStringLiteral("時間割"), &w);
    EXPECT_EQ(label->font().family().toStdString(), kFaceUi);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), kFormFontPoints);
  }
  QApplication::setFont(app);
}

TEST(AppFont, FileDialogButtonsAreJapanese) {
  test::ensureQtApp();
  ASSERT_TRUE(sQtJapaneseLoad(*QCoreApplication::instance())) << "qt6-translations-l10n is not installed";
  QFileDialog dlg;
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  auto* box = dlg.findChild<QDialogButtonBox*>();
  ASSERT_NE(box, nullptr);
  QStringList texts;
  for (QAbstractButton* b : box->buttons()) texts << b->text();
  EXPECT_TRUE(texts.filter(QString::fromUtf8("開く")).size() == 1) << texts.join(", ").toStdString();
  EXPECT_TRUE(texts.filter(QString::fromUtf8("キャンセル")).size() == 1) << texts.join(", ").toStdString();
}

// The list speaks Japanese too, also on a machine whose locale is C or
// en_US: the kind of a folder, sizes and dates.
TEST(AppFont, FileDialogListIsJapanese) {
  test::ensureQtApp();
  ASSERT_TRUE(sQtJapaneseLoad(*QCoreApplication::instance())) << "qt6-translations-l10n is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  QFile f(dir.filePath(QStringLiteral("a.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("abc");
  f.close();
  QFileDialog dlg;
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  sFileDialogJapanese(dlg);
  dlg.setDirectory(dir.path());
  QAbstractItemModel* list = dlg.proxyModel();
  ASSERT_NE(list, nullptr);
  auto* files = qobject_cast<QFileSystemModel*>(dlg.proxyModel()->sourceModel());
  ASSERT_NE(files, nullptr);
  const QModelIndex root = dlg.proxyModel()->mapFromSource(files->index(dir.path()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount(root) == 2; }, 5000));
  const QLocale ja(QLocale::Japanese, QLocale::Japan);
  for (int r = 0; r < 2; ++r) {
    const QString name = list->index(r, 0, root).data().toString();
    SCOPED_TRACE(name.toStdString());
    const QFileInfo info(QDir(dir.path()).filePath(name));
    EXPECT_EQ(list->index(r, 3, root).data().toString().toStdString(),
              ja.toString(info.lastModified(), QLocale::ShortFormat).toStdString());
    if (info.isDir())
      EXPECT_EQ(list->index(r, 2, root).data().toString().toStdString(), "フォルダ");
    else
      EXPECT_EQ(list->index(r, 1, root).data().toString().toStdString(), "3 バイト");
  }
}

// The dialog as a request sets it up: the filter as the program names it,
// and the size, type and date columns as wide as their Japanese texts.
TEST(AppFont, FileDialogShowsTheFilterAndWholeColumns) {
  test::ensureQtApp();
  ASSERT_TRUE(sQtJapaneseLoad(*QCoreApplication::instance())) << "qt6-translations-l10n is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("フォルダの一つ")));
  for (const char* name : {"見本中学校.hme", "説明.txt"}) {
    QFile f(dir.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(123456, 'x'));
  }
  // As in a new user's home: no column widths kept from an earlier dialog,
  // so Qt starts from its own.
  QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog/treeViewHeader"));
  QFileDialog dlg;
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setViewMode(QFileDialog::Detail);
  FileDialogRequest req;
  req.initialDir = dir.path().toStdString();
  req.filter = "時間割データ (*.hme)|*.hme|すべてのファイル (*.*)|*.*";
  sFileDialogSET(dlg, req);
  auto* types = dlg.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->count(), 2);
  EXPECT_EQ(types->itemText(0).toStdString(), "時間割データ (*.hme)");
  EXPECT_EQ(types->itemText(1).toStdString(), "すべてのファイル (*.*)");
  dlg.show();
  auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 2; }, 5000));
  // The sizes and dates come in after the names.
  QTest::qWait(200);
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_GE(view->header()->sectionSize(c), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c));
    EXPECT_GE(view->header()->sectionSize(c), view->header()->sectionSizeHint(c));
  }
  // The dialog opens wide enough for them: the dates end inside the list
  // (626 px cut "2026/12/19" in half), nothing lies beyond a scroll, and the
  // dialog stays on the screen.
  QTest::qWait(100);
  const int dateNeed = std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(3),
                                view->header()->sectionSizeHint(3));
  EXPECT_LE(view->header()->sectionViewportPosition(3) + dateNeed, view->viewport()->width());
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(fAvailableArea(&dlg).contains(dlg.frameGeometry())) << dlg.width() << " x " << dlg.height();
  // A dialog the user made narrower is left as it is when the list changes.
  const int narrower = dlg.width() - 80;
  dlg.resize(narrower, dlg.height());
  QTest::qWait(50);
  dlg.setDirectory(QDir(dir.path()).filePath(QStringLiteral("フォルダの一つ")));
  QTest::qWait(200);
  dlg.setDirectory(dir.path());
  QTest::qWait(200);
  EXPECT_EQ(dlg.width(), narrower);
}

}  // namespace
}  // namespace hm
