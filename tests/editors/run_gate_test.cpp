// What the user can reach while a creation run works on the tables, by the
// roads outside the menu bar: the views that stay open during a run open no
// editor and commit nothing (the busy message, the tables as they were), the
// options chosen meanwhile stand after the run's end, and a save chosen
// meanwhile is made once the run has ended. Each case runs during a real run,
// started from its menu entry and stopped at its first yield.
// The generator comes before any Qt header: it has a member named like a Qt keyword.
#include "bench/school_gen.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/options/optcs.h"
#include "common/options/optform.h"
#include "editors/editorsinit.h"
#include "engine/edits/lessons/jview_commit.h"
#include "options/frmoption.h"
#include "options/frmoptioncs.h"
#include "options/optionsinit.h"
#include "tests/mainwin/run_fixture.h"
#include "views/lessons/frmjohov.h"
#include "views/grids/frmtenall2.h"
#include "views/lessons/jdetail.h"
#include "views/viewsinit.h"

namespace hm::test {
namespace {

constexpr const char* kRunBusyText = "駒入れの作業中は他の操作を行わないでください";

// The lessons' references and counts, and the undo history.
std::vector<int> lessonsNow() {
  const TimetableData& d = gData;
  std::vector<int> v{d.JyugyoCnt, d.SJyugyoCnt, gUndo.ItteDepth, d.ClassCnt, d.TeachCnt};
  for (int l = 1; l <= d.JyugyoCnt; ++l) {
    const JyugyoRec& j = d.JyugyoTbl[l];
    v.insert(v.end(), {j.Class, j.Room, j.Lesson, j.Teach, j.KomaCnt});
  }
  for (int g = 1; g <= d.SJyugyoCnt; ++g)
    for (int r = 1; r <= d.SJyugyoTbl[g].RowCnt && r < static_cast<int>(d.SJyugyoTbl[g].Rows.size()); ++r) {
      const SRow& m = d.SJyugyoTbl[g].Rows[r];
      v.insert(v.end(), {m.Class, m.Room, m.Lesson, m.Teach});
    }
  return v;
}

// The windows in which the tables are edited.
bool anEditorIsOpen() {
  for (const char* n : {"frmJyugyo", "frmSJyugyo", "frmClassS", "frmRoomS", "frmTeachS", "frmLessonS"})
    if (fFormFind(n)) return true;
  return false;
}

class RunGate : public RunWindowTest {
protected:
  void SetUp() override {
    RunWindowTest::SetUp();
    sViewsInit();
    sEditorsInit();
    sOptionsInit();
    sItteInit();
    gOpt.GUIDEMSG = 1;
    gen::sSchoolGen(12, 7);
    sKomaGridSET();
    school = dir / "school.hme";
    EXPECT_EQ(fDataSave(school.string()), 0);
    gData = TimetableData{};
  }
  mdi2018& opened() {
    mdi2018& w = makeMain();
    w.resize(1280, 900);
    w.show();
    dialogs.fileAnswers.push_back(school.string());
    w.menuOpen_Click();
    EXPECT_EQ(gData.DataName, "school.hme");
    return w;
  }
  // The class's lesson detail window (クラス別授業確認 ▸ a class's tile) with
  // its first line current in the teacher column.
  static JDetailWindow* classDetail(mdi2018& w) {
    choose(w.menu("menuCJyugyo"));
    callForms("frmClassJA", "Picture1_DblClick", {int32_t{1}});
    auto* d = static_cast<JDetailWindow*>(fFormFind("frmClassJS"));
    if (!d) return nullptr;
    d->grdJyu->setRow(1);
    d->grdJyu->setCol(2);
    return d;
  }

  std::filesystem::path school;
};

// Every road that opens an editor from a window open during the run, and a
// view's own commit: the busy message once, no editor, the lessons as they
// were, and the run goes on.
TEST_F(RunGate, NoEditorOpensAndNoViewCommitsWhileARunGoesOn) {
  mdi2018& w = opened();
  struct Road {
    const char* name;
    std::function<void()> act;
  };
  JDetailWindow* detail = nullptr;
  const std::vector<Road> roads = {
      {"menu 授業", [&] { choose(w.menu("menuJyugyo")); }},
      {"menu 選択・合同・展開・TT授業", [&] { choose(w.menu("menuSjyugyo")); }},
      {"pop-up of a lesson view: 授業",
       [&] {
         MenuItem* item = w.menus().array("menuClassJM")->item(5);
         Menus::setPopupChooser([item](MenuItem*) { return item; });
         w.menus().PopupMenu(&w.menu("popupClassJ"));
         Menus::setPopupChooser(nullptr);
       }},
      {"detail line: double click", [&] { detail->grdJyu_DblClick(); }},
      {"detail line: Return",
       [&] {
         int key = 13;
         detail->grdJyu_KeyPress(key);
       }},
      {"detail line: Space",
       [&] {
         int key = 32;
         detail->grdJyu_KeyPress(key);
       }},
      {"detail line: the teacher's commit",
       [&] { EXPECT_FALSE(sJViewItemCommit(0, 1, 4, gData.JyugyoTbl[1].Teach == 1 ? 2 : 1)); }},
      {"detail line: the units' commit", [&] { EXPECT_FALSE(sJViewTaniCommit(1, gData.JyugyoTbl[1].KomaCnt + 1)); }},
      {"関連情報のグラフィック表示: a class's tile", [&] { static_cast<frmJohoV*>(fFormFind("frmJohoV"))->Tile_DblClick(1, 1); }},
      {"overview: 残り駒処理", [&] { static_cast<frmTenall2*>(fFormFind("frmTenall2"))->Command4->click(); }},
      {"overview: 赤駒自動振替", [&] { static_cast<frmTenall2*>(fFormFind("frmTenall2"))->Command12->click(); }},
  };
  runWith(w, [&] {
    detail = classDetail(w);
    ASSERT_NE(detail, nullptr) << "the detail window is a view and opens during the run";
    ASSERT_TRUE(sFormOpen("frmJohoV"));
    ASSERT_TRUE(sFormOpen("frmTenall2"));
    const std::vector<int> atStart = lessonsNow();
    for (const Road& r : roads) {
      SCOPED_TRACE(r.name);
      dialogs.shown.clear();
      r.act();
      EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kRunBusyText});
      EXPECT_FALSE(anEditorIsOpen());
      for (CellCombo* b : {detail->comboT, detail->comboC, detail->comboL, detail->comboR, detail->ComboN})
        EXPECT_FALSE(b && b->isVisible());
      EXPECT_EQ(lessonsNow(), atStart);
      EXPECT_TRUE(fRunActive());
    }
    dialogs.shown.clear();
  });
  // After the run the same line opens its editor (the line is a lesson
  // group's member) and its combo.
  ASSERT_TRUE(isLoaded("frmClassJS"));
  dialogs.shown.clear();
  detail->grdJyu->setRow(1);
  detail->grdJyu->setCol(2);
  detail->grdJyu_DblClick();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{});
  EXPECT_TRUE(anEditorIsOpen());
  EXPECT_TRUE(detail->comboT->isVisible());
}

// The options chosen in their windows during the run: the windows show the
// user's values, not the run's own (試行方針 at its depth, the masks
// suspended), and what the user chose stands after the run, in the settings,
// the windows and the file saved next.
TEST_F(RunGate, OptionsChosenDuringARunStandAfterIt) {
  mdi2018& w = opened();
  gOpt.SIKO = 6;  // 標準
  gOpt.SMASK = 0;
  gOpt.OPTMASKT = 1;
  gOpt.OPTMASKC = 0;
  int16_t sikoInRun = 0;
  runWith(w, [&] {
    sikoInRun = gOpt.SIKO;
    choose(w.menu("menuOption1"));
    auto* o = static_cast<frmOption*>(fFormFind("frmOption"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(gOpt.OPTMASKT, 0) << "the run suspends the teacher mask";
    EXPECT_TRUE(o->Option1.at(6)->isChecked()) << "the user's 試行方針, the run's is " << sikoInRun;
    EXPECT_TRUE(o->Check[kCheckMASKT]->isChecked()) << "the user's teacher mask";
    QTest::mouseClick(o->Check[kCheckMASKT], Qt::LeftButton);
    QTest::mouseClick(o->Option1.at(18), Qt::LeftButton);  // 熟考
    choose(w.menu("menuOptionCS"));
    auto* cs = static_cast<frmOptionCS*>(fFormFind("frmOptionCS"));
    ASSERT_NE(cs, nullptr);
    EXPECT_FALSE(cs->Check[kCSCheckMASKC]->isChecked());
    QTest::mouseClick(cs->Check[kCSCheckMASKC], Qt::LeftButton);
    EXPECT_EQ(gOpt.OPTMASKC, 0) << "the run's own value is left to it";
    dialogs.shown.clear();
  }, [] { return gOpt.SIKO != 6; });
  EXPECT_NE(sikoInRun, 6) << "the run tried at a depth of its own";
  EXPECT_EQ(gOpt.OPTMASKT, 0);
  EXPECT_EQ(gOpt.SIKO, 18);
  EXPECT_EQ(gOpt.OPTMASKC, 1);
  EXPECT_EQ(GetSetting(kAppName, "OPTION", "OPTMASKT", ""), "0");
  EXPECT_EQ(GetSetting(kAppName, "OPTION", "SIKO", ""), "18");
  EXPECT_EQ(GetSetting(kAppName, "OPTION", "OPTMASKC", ""), "1");
  auto* o = static_cast<frmOption*>(fFormFind("frmOption"));
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(o->Check[kCheckMASKT]->isChecked());
  EXPECT_TRUE(o->Option1.at(18)->isChecked());
  // The file saved next holds them.
  choose(w.menu("menuSave"));
  gOpt.OPTMASKT = 1;
  gOpt.SIKO = 2;
  ASSERT_EQ(fDataLoad(school.string()), 0);
  EXPECT_EQ(gOpt.OPTMASKT, 0);
  EXPECT_EQ(gOpt.SIKO, 18);
}

// 上書き保存 and 名前を付けて保存 chosen during the run say nothing and write
// nothing then; each is made once the run has ended.
TEST_F(RunGate, BothSavesDuringARunAreMadeAtItsEnd) {
  mdi2018& w = opened();
  const std::filesystem::path other = dir / "other.hme";
  for (const char* save : {"menuSave", "menuSaveAs"}) {
    SCOPED_TRACE(save);
    const std::filesystem::path target = std::string(save) == "menuSave" ? school : other;
    std::filesystem::remove(target);
    runWith(w, [&] {
      dialogs.shown.clear();
      dialogs.fileAnswers = {other.string()};
      choose(w.menu(save));
      EXPECT_TRUE(dialogs.shown.empty());
      EXPECT_EQ(dialogs.fileAnswers.size(), 1u) << "no file dialog during the run";
      EXPECT_FALSE(std::filesystem::exists(target));
      dialogs.shown.clear();
    });
    for (int i = 0; i < 50 && !std::filesystem::exists(target); ++i) QTest::qWait(20);
    EXPECT_TRUE(std::filesystem::exists(target)) << "saved once the run has ended";
    EXPECT_EQ(gData.DataChanged, 0);
  }
}

}  // namespace
}  // namespace hm::test
