#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_settings.h"

namespace hm {
namespace {

TEST(QtSettingsStoreTest, PersistsPerApplicationAndFoldsCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    QtSettingsStore s(dir.path().toStdString());
    s.write("devidada2018", "Recent", "File1", "/tmp/時間割.hme");
    s.write("devidada2018", "OPTION", "SIKO", "6");
  }
  QtSettingsStore s(dir.path().toStdString());
  std::string v;
  ASSERT_TRUE(s.read("devidada2018", "recent", "FILE1", v));
  EXPECT_EQ(v, "/tmp/時間割.hme");
  EXPECT_FALSE(s.read("harumonen", "OPTION", "SIKO", v));
  s.remove("devidada2018", "RECENT", "");
  EXPECT_FALSE(s.read("devidada2018", "Recent", "File1", v));
  EXPECT_TRUE(s.read("devidada2018", "option", "siko", v));
}

// A description that already names its patterns is shown as it stands, not
// with them twice ("時間割データ (*.hme) (*.hme)").
TEST(QtDialogsTest, FileFilterBecomesQtFilter) {
  EXPECT_EQ(qtFileFilter("時間割データ (*.hme)|*.hme"), "時間割データ (*.hme)");
  EXPECT_EQ(qtFileFilter("時間割ファイル(*.hme)|*.hme|すべて|*.*"), "時間割ファイル(*.hme);;すべて (*.*)");
  EXPECT_EQ(qtFileFilter("旧形式|*.hmd;*.hme"), "旧形式 (*.hmd *.hme)");
  EXPECT_EQ(qtFileFilter("テキスト (*.csv)|*.txt"), "テキスト (*.csv) (*.txt)");
}

}  // namespace
}  // namespace hm
