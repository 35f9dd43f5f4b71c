// The easy lesson setting with its lesson wizard, as a user drives it from the
// main menu: 授業の簡単設定 on a small school, 授業追加登録 ウイザード through
// the teacher, subject and class pick dialogs, 完了, and the lessons are in
// the timetable, beyond the reach of 一手戻し.
#include <algorithm>
#include <QTimer>
#include <functional>
#include <memory>
#include <tuple>

#include "common/itte.h"
#include "editors/editorsinit.h"
#include "editors/frmjsel.h"
#include "engine/edits/wizards/jyugyo_kpick.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

class KantanPickEndToEnd : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    sEditorsInit();
    sItteInit();
    // A close of the main window in an earlier test asked the application
    // to quit; that request ends every modal loop until a main loop has run.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    ticks = std::make_unique<QObject>();
  }
  void TearDown() override {
    // A look still pending after a failed test would act on the test's
    // locals, gone by now, in the event turns of the tear-down.
    ticks.reset();
    SetupTest::TearDown();
  }
  // Runs act on the window once it shows (the modal windows block the caller).
  void onShown(const char* name, std::function<void(Form*)> act, int tries = 400) {
    QTimer::singleShot(5, ticks.get(), [this, name, act, tries] {
      Form* f = fFormFind(name);
      if (f && f->Visible()) {
        shown.push_back(name);
        act(f);
      } else if (tries > 0) {
        onShown(name, act, tries - 1);
      }
    });
  }
  static void tick(frmJSel* d, int i) { d->chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(true); }
  // Class, subject, teacher and units of each lesson, in table order.
  static std::vector<std::tuple<int, int, int, int>> lessons() {
    std::vector<std::tuple<int, int, int, int>> v;
    for (int i = 1; i <= gData.JyugyoCnt; ++i) {
      const JyugyoRec& j = gData.JyugyoTbl[i];
      v.emplace_back(j.Class, j.Lesson, j.Teach, j.KomaCnt);
    }
    return v;
  }
  std::vector<std::string> shown;
  std::unique_ptr<QObject> ticks;
};

TEST_F(KantanPickEndToEnd, LessonsPickedInTheWizardAreRegisteredWhenTheSettingIsAccepted) {
  school(2, 0);
  mdi2018& m = makeMain();
  m.show();
  int rowsAfterPick = 0;
  onShown("frmSetteiWZ2", [&](Form* f) {
    auto* w = static_cast<frmSetteiWZ2*>(f);
    expectTextsFit(w, "easy setting");
    const int rowsBefore = w->grdJyu->Rows();
    // 先生Ｃ teaches 国語 and 先生Ａ 数学, two periods each, to both classes alone.
    onShown("frmKTeachSEL", [](Form* t) {
      auto* d = static_cast<frmJSel*>(t);
      tick(d, 3), tick(d, 1);
      d->comSenPrn1[0]->click();
    });
    onShown("frmKLessonSEL", [this](Form* l) {
      auto* d = static_cast<frmJSel*>(l);
      dialogs.inputAnswers = {"2", "2"};
      tick(d, 1), tick(d, 2);
      EXPECT_EQ(d->LblTeach->text().toStdString(), " 先生Ｃ(国語)、先生Ａ(数学)");
      d->comSenPrn1[0]->click();
    });
    onShown("frmKClassSEL", [](Form* c) {
      auto* d = static_cast<frmJSel*>(c);
      d->comSenPrn1[2]->click();  // 全選択
      d->Option1[kKPickSingle]->click();
      d->comSenPrn1[0]->click();  // 完 了
    });
    w->Command5->click();
    rowsAfterPick = w->grdJyu->Rows() - rowsBefore;
    expectTextsFit(w, "picked rows");
    // 完了 of the one grade's page; a question to save the rows is answered No.
    dialogs.msgAnswers = {MsgAnswer::No};
    w->ComTugi->click();
  });
  m.menu("menuKantanJ").action()->trigger();
  // The wizard is not modal: the menu returns as it opens, and the wizard's
  // load may turn the loop before the window shows, so the first look can
  // find it hidden and the walk go on in later turns.
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 4 && !isLoaded("frmSetteiWZ2"); }, 10000))
      << shown.size() << " of the four windows shown";

  EXPECT_EQ(shown, (std::vector<std::string>{"frmSetteiWZ2", "frmKTeachSEL", "frmKLessonSEL", "frmKClassSEL"}));
  EXPECT_EQ(rowsAfterPick, 2);
  EXPECT_FALSE(isLoaded("frmSetteiWZ2"));
  using L = std::tuple<int, int, int, int>;
  EXPECT_EQ(lessons(), (std::vector<L>{{1, 1, 3, 2}, {2, 1, 3, 2}, {1, 2, 1, 2}, {2, 2, 1, 2}}));
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_TRUE(m.isEnabled());
  // The picked rows are changes of the setting: 完了 offered to save them.
  EXPECT_TRUE(std::any_of(dialogs.shown.begin(), dialogs.shown.end(),
                          [](const auto& s) { return s.text == "簡単設定の内容をファイルに保存しますか？"; }));

  // The accepted setting starts a fresh undo history: 一手戻し has nothing to
  // take back, and the lessons stay.
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_FALSE(m.menu("menuItteModosi").Enabled());
  m.menu("menuItteModosi").action()->trigger();
  EXPECT_EQ(lessons().size(), 4u);
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().title, "授業の簡単設定終了");
}

}  // namespace
}  // namespace hm::test
