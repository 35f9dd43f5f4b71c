// A close asked right after a save dialog's file name, as when the user's
// close is typed ahead of the write: the write comes first, then the close.
// Each road of the builder that writes a file after its save dialog, the
// window it was asked from and the main window closed at the dialog's last
// turn of the loop.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/kantan/kantan.h"
#include "mainwin/formopen.h"
#include "master/frmjid.h"
#include "master/frmmastera.h"
#include "master/frmsort.h"
#include "platform/files.h"
#include "setup/frmsetteiwz2.h"
#include "tests/print/prnwin_fixture.h"

namespace hm::test {
namespace {

class SaveThenClose : public PrnWinTest {
protected:
  void SetUp() override {
    PrnWinTest::SetUp();
    sMasterInit();
    setFormFactory("frmSetteiWZ2", [] { return static_cast<Form*>(new frmSetteiWZ2); });
    makeMain().resize(1200, 800);
    main->show();
    school(2);
    gData.AppState = kAppLoaded;
  }
  void TearDown() override {
    setFormFactory("frmSetteiWZ2", nullptr);
    PrnWinTest::TearDown();
  }
  // The close the user asks of a window: a child window's by its frame.
  static void userClose(QWidget* w) {
    if (!w) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->close();
    else if (w->windowHandle()) windowSystemClose(w);
  }
};

// A road: the window the save is asked from (opened), and its press of the
// save; the messages the road and the closes ask are answered in order, and
// those that come after the file name are asked.
struct SaveRoad {
  const char* name;
  std::function<QWidget*()> open;
  std::function<void(QWidget*)> press;
  std::vector<MsgAnswer> answers;
  std::vector<std::string> asked;
};

constexpr const char* kMainAsks = "現在の編集内容をファイルに保存しますか";
constexpr const char* kEasyAsks = "簡単設定の内容を有効にして終了しますか";

TEST_F(SaveThenClose, TheWriteComesBeforeTheCloseAsks) {
  auto form = [](const char* name) {
    return [name]() -> QWidget* {
      Form* f = fFormLoad(name);
      if (f) f->Show();
      QCoreApplication::processEvents();
      return f;
    };
  };
  const SaveRoad roads[] = {
      {"先生の並べ替えの順を保存", form("frmTSort"),
       [](QWidget* w) { static_cast<frmSort*>(w)->Command3[0]->click(); }, {MsgAnswer::Cancel}, {kMainAsks}},
      {"印刷対象の選択の先生の順を保存",
       [this] {
         gPrnSet.PrnBANGO = 4;
         gPrnWin.TaisyoOK = kTaisyoOKPrint;
         gPrnWin.TaisyoCaption = "先生時間割印刷";
         return static_cast<QWidget*>(open<fmdcPrnFrm>("fmdcPrnFrm1"));
       },
       [](QWidget* w) { static_cast<fmdcPrnFrm*>(w)->Command4[0]->click(); }, {MsgAnswer::Cancel}, {kMainAsks}},
      {"授業ＩＤの対応表の書き出し",
       [] {
         gUi.JIDKind = 0;
         gUi.JIDJyuNo = 1;
         Form* f = fFormLoad("frmJID");
         if (f) f->Show();
         QCoreApplication::processEvents();
         return static_cast<QWidget*>(f);
       },
       [](QWidget* w) { static_cast<frmJID*>(w)->ComPut->click(); }, {MsgAnswer::Yes, MsgAnswer::Cancel},
       {kMainAsks}},
      {"簡単授業設定の保存",
       [] {
         gKantanN = KantanSetting{};
         sKantanKeepStart();
         sFormOpen("frmSetteiWZ2");
         QCoreApplication::processEvents();
         return static_cast<QWidget*>(fFormFind("frmSetteiWZ2"));
       },
       // The main window is held by the set-up: its close asks the set-up's.
       [](QWidget* w) { static_cast<frmSetteiWZ2*>(w)->Command1->click(); },
       {MsgAnswer::Cancel, MsgAnswer::Cancel}, {kEasyAsks, kEasyAsks}},
      {"簡単授業設定の終了の保存",
       [] {
         gKantanN = KantanSetting{};
         sKantanKeepStart();
         sFormOpen("frmSetteiWZ2");
         QCoreApplication::processEvents();
         gKantanN.Changed = 1;
         return static_cast<QWidget*>(fFormFind("frmSetteiWZ2"));
       },
       // The set-up's own close is its road: the main close comes after the
       // registration with its messages.
       [](QWidget* w) { userClose(w); },
       {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::Cancel},
       {"登録した授業の中に重複登録があった可能性があります。簡単設定のログメッセージを確認して必要な修正を行ってください",
        "授業の簡単設定を行いました。作成した授業の時数をクラス毎、先生毎に確認して下さい。合計時間数欄のダブルクリックで詳細"
        "表示のウインドウが開きます。",
        kMainAsks}},
  };
  for (const SaveRoad& r : roads) {
    SCOPED_TRACE(r.name);
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "saved.txt";
    QPointer<QWidget> own = r.open();
    ASSERT_TRUE(own);
    gData.DataChanged = 1;
    WatchedDialogs watched;
    ScopedDialogService scope(&watched);
    // The window's close and the main window's, typed after the name's Return.
    watched.afterTheName(
        [&] {
          watched.seen.clear();
          if (own != main) userClose(own);
          userClose(main);
        },
        [&] { return std::filesystem::exists(file) ? "written" : "absent"; });
    watched.fileAnswers = {file.string()};
    watched.msgAnswers.assign(r.answers.begin(), r.answers.end());
    r.press(own);
    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_TRUE(settle([&] { return watched.msgAnswers.empty(); })) << "the closes ask once the road has ended";
    flushDeletes();
    std::vector<std::string> asked;
    for (const std::string& a : r.asked) asked.push_back(a + ": written");
    EXPECT_EQ(watched.seen, asked);
    EXPECT_TRUE(main && main->isVisible()) << "キャンセル keeps the program";
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    flushDeletes();
  }
}

}  // namespace
}  // namespace hm::test
