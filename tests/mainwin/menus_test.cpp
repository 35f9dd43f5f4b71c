// The main window's menu tree and its states.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "common/itte.h"
#include "engine/base/komainfo.h"
#include "platform/forms.h"
#include "tests/mainwin/mainwin_fixture.h"

namespace hm::test {
namespace {

// Checks the main window's menus by building a window on a reset fixture, setting the global data
// directly, calling the handler that runs when a menu opens or is clicked, and reading captions,
// marks and enabled states back. Nothing is drawn from a real timetable file: counts, modes and
// busy state are assigned by hand. Menu entries do not follow the globals by themselves, so after
// a change of state a test calls subMenuSET or the menu's own handler before it looks.
class Menus : public WindowTest {};

// The entries of a menu as shown: separators "-", submenus with their entries in brackets.
std::string dump(QMenu* m) {
  // The text grows depth first: a submenu is dumped by the same function and put in brackets after
  // its caption. The comma test looks at the text so far, so no comma leads a list. A menu holding
  // A, a separator and B with the single entry C gives "A,-,B[C]".
  std::string out;
  for (QAction* a : m->actions()) {
    if (!a->isVisible()) continue;
    if (!out.empty()) out += ",";
    if (a->isSeparator()) out += "-";
    else if (a->menu()) out += a->text().toStdString() + "[" + dump(a->menu()) + "]";
    else out += a->text().toStdString();
  }
  return out;
}

// The comparison is of whole strings, so a moved, renamed, added or newly hidden entry fails it.
// Half-width and full-width characters and the spaces inside captions count too.
TEST_F(Menus, TreeHasEveryEntryInOrder) {
  mdi2018& w = makeMain();
  std::vector<std::string> bar;
  for (QAction* a : w.menuBar()->actions())
    if (a->isVisible()) bar.push_back(a->text().toStdString());
  EXPECT_EQ(bar, (std::vector<std::string>{"ファイル(&F)", "設定と表示(&E)", "一手戻し(&I)", "ＡＩ一覧表示(&V)",
                                           "作成と手直し(&M)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
  EXPECT_EQ(dump(w.menu("menuFile").menu()),
            "新規,開く,上書き保存,名前を付けて保存,自動バックアップの設定,-,印刷設定 ＆ プレビュー ＆ 印刷,"
            "テキストファイル(CSV)出力設定　＆　出力,HTMLファイル出力設定　＆　出力,-,終了");
  EXPECT_EQ(dump(w.menu("menuSettei").menu()),
            "名称の簡単設定[簡単設定,エクセル出力からの簡単設定,時間割ファイルからの簡単設定],授業の簡単設定,"
            "行事の簡単設定,会議の簡単設定,試験時間割の作成,基本設定の変更[年度変更(持ち上がり）,基本設定変更,"
            "時間割名変更],-,クラス,教室,科目,先生,-,詳細表示の設定[全て上部を隠した表示にする,全て隠さず表示する,"
            "全て設定モードにする,全て手直しモードにする],-,授業,選択・合同・展開･TT授業一覧,選択・合同・展開･TT授業,-,"
            "授業の確認[全クラス授業時数一覧表,-,クラス別授業確認,教室別授業確認,科目別授業確認,先生別授業確認],-,"
            "登録済み授業の削除[現在の残り駒を全て削除,全授業の削除,指定学年の全授業を削除,指定時限・曜日の全授業を削除,"
            "選択・合同・展開・ＴＴ授業を全て削除,選択・合同・展開・ＴＴ授業以外の授業を全て削除],"
            "登録済み授業の単位数の変更[指定授業（単駒）の単位数を変更,指定選択授業の単位数を変更],"
            "全授業の先生欄を未設定に,-,オプション[駒入れ ＆ 提案オプション,表示 ＆ その他オプション,"
            "キャンパスセットオプション],カラー自動設定,-,情報表示,マークヘルプ");
  EXPECT_EQ(dump(w.menu("menuItte").menu()),
            "一手戻す,-,一手戻しUndo,-,記憶のクリア,-,処理優先の控えめ記憶,記憶しない,-,記憶している変更を青枠で示す,"
            "直前の一手の変更だけを青枠で示す");
  EXPECT_EQ(dump(w.menu("menuMake").menu()),
            "時間割の作成（駒入れ）[作成（最初から）,作成（指定科目のみ）,作成（確定のみ）,作成（確定＋選択授業のみ）,"
            "作成（確定＋選択+連続授業のみ）,-,作成（続き）,作成（続き＋選択+連続授業のみ）,作成（続き　赤駒の自動振替）,"
            "指定授業を駒入れ,指定選択授業を駒入れ],-,授業設定のチェック,-,駒はずし[全駒はずし,単駒すべて駒はずし,"
            "指定授業を駒はずし,指定選択授業を駒はずし,指定時限・曜日の授業を駒はずし],-,確定授業へ[全授業を確定授業に,"
            "指定授業を確定授業に,指定選択授業を確定授業に],-,確定授業を解除[全授業を確定解除,単駒すべて確定解除,"
            "指定授業を確定解除,指定選択授業を確定解除],-,ＡＩ一覧表示,残り駒表示,先生のタイル表示,クラスのタイル表示,"
            "教室のタイル表示,科目のタイル表示,-,タイル表示の設定[全て上部を隠した表示にする,全て隠さず表示する,"
            "全て設定モードにする,全て手直しモードにする]");
  EXPECT_EQ(dump(w.menu("window").menu()), "重ねて表示,並べて表示,アイコンの整列");
  EXPECT_EQ(dump(w.menu("menuHelpA").menu()), "ヘルプの表示,バージョン");
  EXPECT_EQ(dump(w.menu("popITIRAN").menu()),
            "関連情報表示,振替提案,移動提案,駒はずし,先生禁制,確定-通常,授業設定を開く,自習監督を設定,駒書き換え");
  EXPECT_EQ(dump(w.menu("popupJyugyo").menu()), "新規行挿入,複写行挿入,切り取り,コピー,貼り付け,行削除,行編集");
  // The states straight after creation, before any pop-up has been opened or any data counted.
  EXPECT_FALSE(w.menu("popCPASTE").Enabled());
  EXPECT_FALSE(w.menu("popJCINS").Enabled());
  EXPECT_TRUE(w.menu("popSJCINS").Enabled());
  EXPECT_EQ(w.Caption(), "ハルモのルカノ時間割  2018 Pro ");
}

TEST_F(Menus, StatesFollowTheApplicationState) {
  mdi2018& w = makeMain();
  struct Row {
    const char* name;
    bool s0, s1, s2;
  };
  // The three flags are the expected enabled state for application states 0, 1 and 2. For example
  // "window" is off with no data and on in the other two, while "menuFile" is off only in state 1.
  const Row rows[] = {
      {"menuFile", true, false, true},     {"menuShinki", true, true, true},  {"menuOpen", true, true, true},
      {"menuEnd", true, true, true},       {"menuSave", false, false, true},  {"menuSaveAs", false, false, true},
      {"menuSaveAuto", false, false, true}, {"menuInsatuS", false, false, true}, {"menuTEXTS", false, false, true},
      {"menuhtmlS", false, false, true},   {"menuSettei", false, false, true}, {"menuITIRAN0", false, false, true},
      {"window", false, true, true},       {"menuItte", false, false, true},  {"menuMake", false, false, true},
  };
  // One window goes through the states in turn, so entries must also come back: "menuFile" is on,
  // then off, then on again.
  for (int16_t state : {kAppNoData, kAppNewDialog, kAppLoaded}) {
    gData.AppState = state;
    w.subMenuSET();
    for (const Row& r : rows) {
      const bool want = state == 0 ? r.s0 : state == 1 ? r.s1 : r.s2;
      EXPECT_EQ(w.menu(r.name).Enabled(), want) << r.name << " in state " << state;
    }
    EXPECT_TRUE(w.menu("menuHelpA").Enabled());
  }
}

TEST_F(Menus, UndoEntriesFollowTheModeWhenLoaded) {
  mdi2018& w = makeMain();
  gData.AppState = kAppLoaded;
  struct Case {
    int16_t mode;
    int32_t depth;
    bool little, off, undo;
  };
  // The mode outranks the depth: mode 0 with three remembered steps still offers no undo, and mode
  // 1 offers it at depth 2 but not at depth 0. Mode 2 differs from mode 1 by the mark on
  // menuItteLittle.
  const Case cases[] = {{0, 3, false, true, false}, {1, 0, false, false, false}, {1, 2, false, false, true},
                        {2, 1, true, false, true}};
  for (const Case& c : cases) {
    gUndo.ItteMode = c.mode;
    gUndo.ItteDepth = c.depth;
    w.subMenuSET();
    EXPECT_EQ(w.menu("menuItteLittle").Checked(), c.little);
    EXPECT_EQ(w.menu("menuItteNot").Checked(), c.off);
    EXPECT_EQ(w.menu("menuItteModosi").Enabled(), c.undo);
    EXPECT_EQ(w.menu("menuIttecls").Enabled(), c.undo);
  }
  gUndo.ItteView = kItteViewAll;
  w.subMenuSET();
  EXPECT_TRUE(w.menu("menuItteViewAll").Checked());
  EXPECT_FALSE(w.menu("menuItteView").Checked());
}

TEST_F(Menus, OpeningSetteiAndMakeEnableByTheCounts) {
  mdi2018& w = makeMain();
  // Three of the four basic tables have an entry and the teachers have none, which is enough to
  // keep the lesson entries off.
  gData.ClassCnt = gData.RoomCnt = gData.LessonCnt = 1;
  w.menuSettei_Click();
  EXPECT_FALSE(w.menu("menuJyugyo").Enabled());
  EXPECT_FALSE(w.menu("menuTJyugyo").Enabled());
  EXPECT_FALSE(w.menu("menuJugyoDel").Enabled());
  gData.TeachCnt = 1;
  gData.SJyugyoCnt = 1;
  w.menuSettei_Click();
  EXPECT_TRUE(w.menu("menuJyugyo").Enabled());
  EXPECT_TRUE(w.menu("menuJugyoDel").Enabled());
  // The two unit-count entries follow separate counts: there is one group lesson and no plain
  // lesson, so only the group entry is on.
  EXPECT_TRUE(w.menu("menuJugyoJisuS").Enabled());
  EXPECT_FALSE(w.menu("menuJugyoJisuJ").Enabled());

  gData.SJyugyoCnt = 0;
  w.menuMake_Click();
  EXPECT_FALSE(w.menu("menuSMake").Enabled());
  EXPECT_FALSE(w.menus().array("menuSMake2")->item(2)->Enabled());
  gData.SJyugyoCnt = 1;
  // A limit left over from earlier; opening the menu outside a run must put it back to 0.
  gRunUi.SakuseiLimit = 5;
  w.menuMake_Click();
  EXPECT_TRUE(w.menu("menuSMake").Enabled());
  EXPECT_TRUE(w.menus().array("menuDMake")->item(0)->Enabled());
  EXPECT_EQ(gRunUi.SakuseiLimit, 0);
  // One group gives two elements because the groups are numbered from 1 and element 0 is spare.
  EXPECT_EQ(gData.TaisyoSelT.size(), 2u);
  EXPECT_TRUE(dialogs.shown.empty());

  // During a run: the busy message, the entries and the limit stay.
  gData.BusyState = kBusyRun;
  // With no lesson left, a recount would turn the entries off and clear the limit. That both stay
  // as they were shows that the busy check comes before any of that work.
  gData.SJyugyoCnt = 0;
  gRunUi.SakuseiLimit = 5;
  w.menuMake_Click();
  EXPECT_TRUE(w.menu("menuSMake").Enabled());
  EXPECT_EQ(gRunUi.SakuseiLimit, 5);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"駒入れの作業中は他の操作を行わないでください"});
}

TEST_F(Menus, OpeningFileShowsTheBackupIntervalAndStartsTheTimer) {
  mdi2018& w = makeMain();
  EXPECT_FALSE(w.Timer1.Enabled());
  gOpt.SAVEAUTO = 5;
  w.menuFile_Click();
  EXPECT_EQ(w.menu("menuSaveAuto").Caption(), "自動バックアップ（約5分間隔）");
  EXPECT_TRUE(w.menu("menuSaveAuto").Checked());
  EXPECT_TRUE(w.Timer1.Enabled());
  // A negative interval means the backup is off, so the caption loses its minutes and the mark
  // goes.
  gOpt.SAVEAUTO = -5;
  w.menuFile_Click();
  EXPECT_EQ(w.menu("menuSaveAuto").Caption(), "自動バックアップの設定");
  EXPECT_FALSE(w.menu("menuSaveAuto").Checked());
  w.menuHelpA_Click();
  EXPECT_EQ(w.menu("menuVER").Caption(), "バージョン　V 1.0.0");
}

TEST_F(Menus, RecentEntriesMirrorTheList) {
  // The list has to be in the store before the window is made, since the entries are read back
  // right after creation with no call between.
  settings.write(kAppName, "Recent", "Num", "2");
  settings.write(kAppName, "Recent", "1", "/b.hme");
  settings.write(kAppName, "Recent", "2", "/a.hme");
  mdi2018& w = makeMain();
  MenuArray* r = w.menus().array("menuRecent");
  EXPECT_EQ(r->item(1)->Caption(), "/b.hme");
  EXPECT_EQ(r->item(2)->Caption(), "/a.hme");
  // Adding a path already in the list moves it to the front instead of listing it twice: b, a
  // becomes a, b.
  w.subRecentAdd("/a.hme");
  EXPECT_EQ(r->item(1)->Caption(), "/a.hme");
  EXPECT_EQ(r->item(2)->Caption(), "/b.hme");
  // The answer is queued before the call that asks. With /a.hme gone, /b.hme moves up to entry 1
  // and entry 2 is hidden.
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  w.subRecentDel("/a.hme");
  EXPECT_EQ(r->item(1)->Caption(), "/b.hme");
  EXPECT_FALSE(r->item(2)->Visible());
}

// Three edits, one undo: the separators show what can be undone and redone.
TEST_F(Menus, UndoCaptionsAfterThreeEdits) {
  mdi2018& w = makeMain();
  gData.AppState = kAppLoaded;
  // Classes are numbered from 1, so one class needs two elements.
  gData.ClassTbl.assign(2, {});
  gData.ClassCnt = 1;
  gUndo.ItteMode = kItteUnlimited;
  for (int i = 0; i < 3; ++i) {
    // The order matters: open a step, record the class, then change it. Recorded after the change,
    // the step would hold the new name and undo would restore nothing.
    sItteStepOpen();
    sItteKiokuCls(1);
    gData.ClassTbl[1].Name = "組" + std::to_string(i);
  }
  // The counts in the separators are refreshed as the menu opens, so each check below opens it
  // again first.
  w.menuItte_Click();
  EXPECT_EQ(w.menu("menuIttebar").Caption(), " ( 3手記憶)");
  EXPECT_TRUE(w.menu("menuItteModosi").Enabled());
  EXPECT_EQ(w.menu("menuIttebarU").Caption(), "-");
  EXPECT_FALSE(w.menu("menuItteModosiUndo").Enabled());

  // One undo moves a step from one side to the other: 3 and none become 2 and 1, and the redo
  // further down turns that back.
  w.menuItteModosi_Click();
  w.menuItte_Click();
  EXPECT_EQ(w.menu("menuIttebar").Caption(), " ( 2手記憶)");
  EXPECT_EQ(w.menu("menuIttebarU").Caption(), " ( 1手記憶)");
  EXPECT_TRUE(w.menu("menuItteModosiUndo").Enabled());

  w.menuItteModosiUndo_Click();
  w.menuItte_Click();
  EXPECT_EQ(w.menu("menuIttebar").Caption(), " ( 3手記憶)");
  EXPECT_EQ(w.menu("menuIttebarU").Caption(), "-");

  // Busy: undo does nothing.
  gData.BusyState = kBusyRun;
  w.menuItteModosi_Click();
  EXPECT_EQ(gUndo.ItteDepth, 3);
}

TEST_F(Menus, UndoModesAndBlueFrames) {
  mdi2018& w = makeMain();
  gData.AppState = kAppLoaded;
  // The lesson count feeds the cap checked below, where 140 is twenty times these seven lessons.
  gData.JyugyoCnt = 7;
  gUndo.ItteMode = kItteLimited;
  w.subMenuSET();
  w.menuItteNot_Click();  // on: nothing remembered
  EXPECT_EQ(gUndo.ItteMode, kItteOff);
  EXPECT_TRUE(w.menu("menuItteNot").Checked());
  EXPECT_EQ(GetSetting(kAppName, "USER", "ITTE"), "0");
  w.menuItteNot_Click();  // off again: unlimited, not limited
  EXPECT_EQ(gUndo.ItteMode, kItteUnlimited);
  w.menuItteLittle_Click();
  EXPECT_EQ(gUndo.ItteMode, kItteLimited);
  EXPECT_EQ(gUndo.UndoCap[kUndoJyu], 140);
  // The mode is on, yet no step has been recorded, so there is nothing to take back.
  EXPECT_FALSE(w.menu("menuItteModosi").Enabled());

  w.menuItteViewAll_Click();
  EXPECT_EQ(gUndo.ItteView, kItteViewAll);
  // The two frame entries exclude each other: choosing this one replaces the other's view, and
  // choosing it a second time turns the frames off, which is stored as "0".
  w.menuItteView_Click();
  EXPECT_EQ(gUndo.ItteView, kItteViewLast);
  EXPECT_FALSE(w.menu("menuItteViewAll").Checked());
  w.menuItteView_Click();
  EXPECT_EQ(gUndo.ItteView, kItteViewNone);
  EXPECT_EQ(GetSetting(kAppName, "OPTION", "ITTEVIEW"), "0");
}


// The overview pop-ups set their items as they open: 先生禁制 by the overview
// grid's view, the related grid's items by the row kind, the strip's by the piece.
TEST_F(Menus, OverviewPopUpsSetTheirItemsAsTheyOpen) {
  mdi2018& w = makeMain();
  // The chooser picks nothing, so PopupMenu returns without waiting for a user, but the items are
  // still set first. The full name is needed because the test class here is also called Menus.
  hm::Menus::setPopupChooser([](MenuItem*) -> MenuItem* { return nullptr; });
  // Stands in for the overview under its form name; its Option1 property decides whether
  // pop1Kinsei is enabled, "1" for off and "0" for on.
  StubForm grid("frmTenall2");
  grid.properties["Option1"] = "1";
  w.menus().PopupMenu(&w.menu("popITIRAN"));
  EXPECT_FALSE(w.menu("pop1Kinsei").Enabled());
  grid.properties["Option1"] = "0";
  w.menus().PopupMenu(&w.menu("popITIRAN"));
  EXPECT_TRUE(w.menu("pop1Kinsei").Enabled());
  // Row kind 3 turns the related grid's items off and kind 4 turns them on, so going from one to
  // the other shows that the items are set afresh at each opening.
  GrabInfo.KanrenKind = 3;
  w.menus().PopupMenu(&w.menu("popITIRANK"));
  EXPECT_FALSE(w.menu("pop1HuriK").Enabled());
  EXPECT_FALSE(w.menu("pop1KinseiK").Enabled());
  GrabInfo.KanrenKind = 4;
  w.menus().PopupMenu(&w.menu("popITIRANK"));
  EXPECT_TRUE(w.menu("pop1JyugyouK").Enabled());
  EXPECT_TRUE(w.menu("pop1KinseiK").Enabled());
  // Both piece records are emptied, so the strip's pop-up finds no piece to remove.
  sKomaInfoCLR(GrabInfo);
  sKomaInfoCLR(ClickInfo);
  w.menus().PopupMenu(&w.menu("popITIRANN"));
  EXPECT_FALSE(w.menu("pop2komaDel").Enabled());
  // The chooser is static and outlives this test's window, so it is taken out here before other
  // tests run.
  hm::Menus::setPopupChooser(nullptr);
}

}  // namespace
}  // namespace hm::test
