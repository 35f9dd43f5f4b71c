// The menu tree of the main window, its states and the menu-opening handlers.
#include <QKeySequence>
#include <initializer_list>
#include <utility>

#include "common/autoreport.h"
#include "common/globals.h"
#include "common/recent.h"
#include "common/runui.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"

namespace hm {

namespace {

// Builds the menu tree by name, gives commands a kind that says what happens to them during a run,
// and sets enabled states, check marks and captions from the shared data. The tree has to be built
// first, because the later methods look items up by the same names. subMenuSET applies the state
// of the application as a whole, while the opening handlers refresh a single menu from the counts
// of the moment. During a run the gate passes commands without a kind and holds back the marked
// ones.
struct Entry {
  const char* name;  // "-" a separator
  const char* caption;
};

// Adds entries to a menu; separators get names of their own.
void addEntries(Menus& m, MenuItem* parent, std::initializer_list<Entry> entries) {
  // The counter is static, so numbering goes on across calls and menus and a name such as bar7 is
  // given once. Separators whose caption changes later, like menuIttebar, are added by hand under
  // a fixed name instead.
  static int bars = 0;
  for (const Entry& e : entries) {
    // The name is turned into a std::string because comparing two char pointers would compare
    // addresses, not text.
    if (std::string(e.name) == "-") m.addItem(parent, "bar" + std::to_string(++bars), "-");
    else m.addItem(parent, e.name, e.caption);
  }
}

}  // namespace

void mdi2018::busyMessage() {
  if (gData.BusyState != kBusyIdle) sBusyMessage();
}

// fSakuseiRun sets runCommand_ before it prepares the data and clears it after the last redraw, so
// commands are also held in the stretches where fRunActive may not yet, or no longer, be true.
bool mdi2018::fRunHolds() const { return fRunActive() || runCommand_; }

// Refusing also tells the user why, so a caller that gets false need not show a message of its
// own.
bool mdi2018::fEditsAllowed() {
  if (!fRunHolds()) return true;
  // Also after the progress window has closed, while the run walks through
  // its last phases.
  sBusyMessage();
  return false;
}

// Outside a run every kind passes. During one the kind decides, and an item that was given none
// falls to the default and is let through, so a new editing command is held back only once
// commandKindsSET lists it.
bool mdi2018::fCommandAllowed(const MenuItem& item) {
  if (!fRunHolds()) return true;
  switch (item.Kind()) {
    case kCmdEdits:
      // The same gate the windows' own roads ask.
      return fEditAllowed();
    case kCmdEditsQuiet:
      // Undo and redo have this kind. They are refused without a message, unlike the editing
      // commands.
      return false;
    case kCmdEnds:
      // Ending during a run does not close anything at this point: the run is asked to stop, the
      // wish to end is remembered in endPending_, and the click itself is refused.
      gRun.StopReq = kStopRequested;
      endPending_ = true;
      return false;
    default:
      return true;
  }
}

// A new command that replaces, clears or rewrites the tables, or opens a
// window in which they are edited, is entered here; a command left out reads
// or shows, and runs also while a run goes on.
void mdi2018::commandKindsSET() {
  // Needs the finished tree of buildMenus, as the arrays and their items are used below without a
  // test for null.
  Menus& m = menus();
  static const char* const kEdits[] = {
      // ファイル: the timetable replaced.
      "menuShinki", "menuOpen",
      // 設定と表示: the wizards and imports, the basic settings and the year
      // change, the editors of the master data and the lessons, the deletions.
      "menuKantan", "menuKantanE", "menuKantanJK", "menuKantanJ", "menuKantanG", "menuKantanK", "menuKantanT",
      "menuKantanN", "menuJName", "menuJName2", "menuClass", "menuRoom", "menuLesson", "menuTeach", "menuJyugyo",
      "menuSjyugyoA", "menuSjyugyo", "menuJugyoDelNokori", "menuJugyoDel", "menuJugyoDel2", "menuJugyoDel3",
      "menuJugyoDelS", "menuJugyoDelJ", "menuJugyoJisuJ", "menuJugyoJisuS", "menuJugyoTTDel", "menuColor",
      // 一手戻し: the history the run's own step stands in.
      "menuIttecls", "menuItteLittle", "menuItteNot",
      // 作成と手直し: a second run, the lesson check, the pieces fixed,
      // unfixed, placed or taken off, the tile lists (editors as well).
      "menuSMake", "menuSMake4", "menuSHITEI6", "menuSHITEIs6", "menuchekSJ", "menuHAZUSHIZ", "menuHAZUSHIT",
      "menuSHITEI5", "menuSHITEIs5", "menuHAZUSHIDH", "menuSHITEIA", "menuSHITEI3", "menuSHITEIs3", "menuSHITEIB",
      "menuSHITEIC", "menuSHITEI4", "menuSHITEIs4", "menuTAIRUT", "menuTAIRUC", "menuTAIRUR", "menuTAIRUL",
      // The pop-up menus: list editing, the detail sheets, the piece commands.
      "popJNINS", "popJCINS", "popJCUT", "popJPASTE", "popJDEL", "popJEDIT", "popSJNINS", "popSJCINS", "popSJCUT",
      "popSJPASTE", "popSJDEL", "popSJEDIT", "pop1Huri", "pop1HuriK", "pop1ido", "pop1idoK", "pop2koma",
      "pop1Hazusi", "pop1HazusiK", "pop1Kinsei", "pop1KinseiK", "pop1TuKaku", "pop1TuKakuK", "pop1Jyugyou",
      "pop1JyugyouK", "pop2Jyugyou", "pop1Jisyu", "pop1Kakikae", "pop2komaDel"};
  // The list holds plain items only. Menu arrays and the pop-up names made of prefix and suffix
  // are marked in the loops that follow.
  for (const char* n : kEdits) m[n].setKind(kCmdEdits);
  // Joins each prefix with each suffix, as in popCINS or popSAOPEN, which makes 25 items. COPY is
  // left out because copying changes no table, so it stays usable during a run.
  for (const char* p : {"popC", "popR", "popL", "popT", "popSA"})
    for (const char* c : {"INS", "CUT", "PASTE", "DEL", "OPEN"}) m[std::string(p) + c].setKind(kCmdEdits);
  // Marking the array covers its elements as a group, so a creation command or a recent file needs
  // no entry of its own.
  for (const char* a : {"menuRecent", "menuSMake2", "menuSMake3", "menuDMake", "menuDMake2"})
    m.array(a)->setKind(kCmdEdits);
  // The lesson views' pop-up: the lists and the editors (1 to 6); the views' own details (7 to 10) only show.
  for (int i = 1; i <= 6; ++i) m.array("menuClassJM")->item(i)->setKind(kCmdEdits);
  m["menuItteModosi"].setKind(kCmdEditsQuiet);
  m["menuItteModosiUndo"].setKind(kCmdEditsQuiet);
  m["menuEnd"].setKind(kCmdEnds);
  // The menu gate judges a single item by its kind, while the edit gate on the next line answers
  // for edits that do not come from a menu. Both capture this window and both rest on fRunHolds,
  // so menus and windows agree on when a run is going on.
  m.setGate([this](MenuItem& item) { return fCommandAllowed(item); });
  setEditGate([this] { return fEditsAllowed(); });
}

// Items appear in the order in which they are added, and the name given here is the key by which
// handlers, kinds and states find them. Renaming an item means changing those places too.
void mdi2018::buildMenus() {
  Menus& m = menus();

  MenuItem* file = m.addMenu("menuFile", "ファイル(&F)");
  addEntries(m, file,
             {{"menuShinki", "新規"},
              {"menuOpen", "開く"},
              {"menuSave", "上書き保存"},
              {"menuSaveAs", "名前を付けて保存"},
              {"menuSaveAuto", "自動バックアップの設定"},
              {"-", ""},
              {"menuInsatuS", "印刷設定 ＆ プレビュー ＆ 印刷"},
              {"menuTEXTS", "テキストファイル(CSV)出力設定　＆　出力"},
              {"menuhtmlS", "HTMLファイル出力設定　＆　出力"}});
  // Element 0 is a fixed entry with the caption "-". The file names go into the elements from 1,
  // which syncRecentMenu loads when there is a list.
  m.addArray(file, "menuRecent")->Load(0)->setCaption("-");
  m.addItem(file, "menuEnd", "終了");

  MenuItem* settei = m.addMenu("menuSettei", "設定と表示(&E)");
  // The variable sub is used again for each submenu, so the entries of one must be added before
  // the next is created.
  MenuItem* sub = m.addSubmenu(settei, "menuKantanNM", "名称の簡単設定");
  addEntries(m, sub,
             {{"menuKantan", "簡単設定"},
              {"menuKantanE", "エクセル出力からの簡単設定"},
              {"menuKantanJK", "時間割ファイルからの簡単設定"}});
  addEntries(m, settei,
             {{"menuKantanJ", "授業の簡単設定"},
              {"menuKantanG", "行事の簡単設定"},
              {"menuKantanK", "会議の簡単設定"},
              {"menuKantanT", "試験時間割の作成"}});
  sub = m.addSubmenu(settei, "menuJNames", "基本設定の変更");
  addEntries(m, sub,
             {{"menuKantanN", "年度変更(持ち上がり）"}, {"menuJName", "基本設定変更"}, {"menuJName2", "時間割名変更"}});
  addEntries(m, settei,
             {{"-", ""}, {"menuClass", "クラス"}, {"menuRoom", "教室"}, {"menuLesson", "科目"}, {"menuTeach", "先生"},
              {"-", ""}});
  sub = m.addSubmenu(settei, "menuSyousaiSettei", "詳細表示の設定");
  addEntries(m, sub,
             {{"menuLock2", "全て上部を隠した表示にする"},
              {"menuUnlock2", "全て隠さず表示する"},
              {"menuZen12", "全て設定モードにする"},
              {"menuZen22", "全て手直しモードにする"}});
  addEntries(m, settei,
             {{"-", ""},
              {"menuJyugyo", "授業"},
              {"menuSjyugyoA", "選択・合同・展開･TT授業一覧"},
              {"menuSjyugyo", "選択・合同・展開･TT授業"},
              {"-", ""}});
  sub = m.addSubmenu(settei, "menuCRLTJyugyo", "授業の確認");
  addEntries(m, sub,
             {{"menuCJyugyoA", "全クラス授業時数一覧表"},
              {"-", ""},
              {"menuCJyugyo", "クラス別授業確認"},
              {"menuRJyugyo", "教室別授業確認"},
              {"menuLJyugyo", "科目別授業確認"},
              {"menuTJyugyo", "先生別授業確認"}});
  addEntries(m, settei, {{"-", ""}});
  sub = m.addSubmenu(settei, "menuJugyoDelete", "登録済み授業の削除");
  addEntries(m, sub,
             {{"menuJugyoDelNokori", "現在の残り駒を全て削除"},
              {"menuJugyoDel", "全授業の削除"},
              {"menuJugyoDel2", "指定学年の全授業を削除"},
              {"menuJugyoDel3", "指定時限・曜日の全授業を削除"},
              {"menuJugyoDelS", "選択・合同・展開・ＴＴ授業を全て削除"},
              {"menuJugyoDelJ", "選択・合同・展開・ＴＴ授業以外の授業を全て削除"}});
  sub = m.addSubmenu(settei, "menuJugyoJisu", "登録済み授業の単位数の変更");
  addEntries(m, sub,
             {{"menuJugyoJisuJ", "指定授業（単駒）の単位数を変更"}, {"menuJugyoJisuS", "指定選択授業の単位数を変更"}});
  addEntries(m, settei, {{"menuJugyoTTDel", "全授業の先生欄を未設定に"}, {"-", ""}});
  sub = m.addSubmenu(settei, "menuOption", "オプション");
  addEntries(m, sub,
             {{"menuOption1", "駒入れ ＆ 提案オプション"},
              {"menuOptionV", "表示 ＆ その他オプション"},
              {"menuOptionCS", "キャンパスセットオプション"}});
  addEntries(m, settei, {{"menuColor", "カラー自動設定"}, {"-", ""}, {"menuView", "情報表示"}, {"menuMKHelp", "マークヘルプ"}});

  MenuItem* itte = m.addMenu("menuItte", "一手戻し(&I)");
  // The shortcut can be pressed without opening the menu, so its enabled state cannot wait for
  // menuItte_Click and is kept up by itteItemsSET.
  m.addItem(itte, "menuItteModosi", "一手戻す")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // This entry and menuIttebarU are more than separators: menuItte_Click writes the number of
  // remembered steps into their captions and puts "-" back when there is nothing to count.
  m.addItem(itte, "menuIttebar", "-");
  m.addItem(itte, "menuItteModosiUndo", "一手戻しUndo")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  m.addItem(itte, "menuIttebarU", "-");
  m.addItem(itte, "menuIttecls", "記憶のクリア");
  m.addItem(itte, "menuIttebar2", "-");
  m.addItem(itte, "menuItteLittle", "処理優先の控えめ記憶");
  m.addItem(itte, "menuItteNot", "記憶しない");
  m.addItem(itte, "menuIttebar3", "-");
  m.addItem(itte, "menuItteViewAll", "記憶している変更を青枠で示す");
  m.addItem(itte, "menuItteView", "直前の一手の変更だけを青枠で示す");

  m.addBarItem("menuITIRAN0", "ＡＩ一覧表示(&V)");

  MenuItem* make = m.addMenu("menuMake", "作成と手直し(&M)");
  sub = m.addSubmenu(make, "menuMakes", "時間割の作成（駒入れ）");
  m.addItem(sub, "menuSMake", "作成（最初から）");
  // The index of a creation entry is not just a position; the click handler passes it on as the
  // argument of the run. menuDMake2 with 1 and menuDMake with 0 share one handler and differ only
  // by this number.
  m.addArray(sub, "menuDMake2")->Load(1)->setCaption("作成（指定科目のみ）");
  MenuArray* smake2 = m.addArray(sub, "menuSMake2");
  smake2->Load(1)->setCaption("作成（確定のみ）");
  smake2->Load(2)->setCaption("作成（確定＋選択授業のみ）");
  smake2->Load(3)->setCaption("作成（確定＋選択+連続授業のみ）");
  addEntries(m, sub, {{"-", ""}});
  m.addArray(sub, "menuDMake")->Load(0)->setCaption("作成（続き）");
  // Uses index 4 because menuSMake3 shares its handler with menuSMake2, which takes 1 to 3.
  // Starting again at 1 would run another creation command.
  m.addArray(sub, "menuSMake3")->Load(4)->setCaption("作成（続き＋選択+連続授業のみ）");
  addEntries(m, sub,
             {{"menuSMake4", "作成（続き　赤駒の自動振替）"},
              {"menuSHITEI6", "指定授業を駒入れ"},
              {"menuSHITEIs6", "指定選択授業を駒入れ"}});
  addEntries(m, make, {{"-", ""}, {"menuchekSJ", "授業設定のチェック"}, {"-", ""}});
  sub = m.addSubmenu(make, "menuKomaHazushi", "駒はずし");
  addEntries(m, sub,
             {{"menuHAZUSHIZ", "全駒はずし"},
              {"menuHAZUSHIT", "単駒すべて駒はずし"},
              {"menuSHITEI5", "指定授業を駒はずし"},
              {"menuSHITEIs5", "指定選択授業を駒はずし"},
              {"menuHAZUSHIDH", "指定時限・曜日の授業を駒はずし"}});
  addEntries(m, make, {{"-", ""}});
  sub = m.addSubmenu(make, "menuSHITEIsousa", "確定授業へ");
  addEntries(m, sub,
             {{"menuSHITEIA", "全授業を確定授業に"},
              {"menuSHITEI3", "指定授業を確定授業に"},
              {"menuSHITEIs3", "指定選択授業を確定授業に"}});
  addEntries(m, make, {{"-", ""}});
  sub = m.addSubmenu(make, "menuSHITEIssousa", "確定授業を解除");
  addEntries(m, sub,
             {{"menuSHITEIB", "全授業を確定解除"},
              {"menuSHITEIC", "単駒すべて確定解除"},
              {"menuSHITEI4", "指定授業を確定解除"},
              {"menuSHITEIs4", "指定選択授業を確定解除"}});
  addEntries(m, make,
             {{"-", ""},
              {"menuITIRAN", "ＡＩ一覧表示"},
              {"menuNOKORIKOMA", "残り駒表示"},
              {"menuTAIRUT", "先生のタイル表示"},
              {"menuTAIRUC", "クラスのタイル表示"},
              {"menuTAIRUR", "教室のタイル表示"},
              {"menuTAIRUL", "科目のタイル表示"},
              {"-", ""}});
  sub = m.addSubmenu(make, "menuTile", "タイル表示の設定");
  addEntries(m, sub,
             {{"menuLock", "全て上部を隠した表示にする"},
              {"menuUnlock", "全て隠さず表示する"},
              {"menuZen1", "全て設定モードにする"},
              {"menuZen2", "全て手直しモードにする"}});

  MenuItem* window = m.addMenu("window", "ウィンドウ(&W)");
  MenuArray* items = m.addArray(window, "windowitem");
  items->Load(0)->setCaption("重ねて表示");
  items->Load(1)->setCaption("並べて表示");
  items->Load(2)->setCaption("アイコンの整列");
  // Links the menu to the MDI area, so that area has to exist before the menus are built.
  window->setWindowList(mdiArea());

  MenuItem* help = m.addMenu("menuHelpA", "ヘルプ(&H)");
  addEntries(m, help, {{"menuHelp", "ヘルプの表示"}, {"menuVER", "バージョン"}});

  // Pop-up menus of the list, grid and overview windows. The list-editing
  // items take their enabled states and captions from the logic (popitems.h).
  struct Tile {
    const char* menu;
    const char* prefix;
  };
  // Five windows get the same seven entries under different prefixes. commandKindsSET puts these
  // names together in the same way, so a suffix changed here has to change there as well.
  for (const Tile& t : {Tile{"popupClass", "popC"}, Tile{"popupRoom", "popR"}, Tile{"popupLesson", "popL"},
                        Tile{"popupTeach", "popT"}, Tile{"popupSentakuA", "popSA"}}) {
    MenuItem* p = m.addMenu(t.menu, t.menu, false);
    const std::string px = t.prefix;
    m.addItem(p, px + "INS", "新規挿入");
    m.addItem(p, px + "CUT", "切り取り");
    m.addItem(p, px + "COPY", "コピー");
    m.addItem(p, px + "PASTE", "貼り付け");
    m.addItem(p, px + "DEL", "削除");
    // This separator does not follow the pattern for popSA: its name is popSABAR, where popC gives
    // popCbar.
    m.addItem(p, px == "popSA" ? "popSABAR" : px + "bar", "-");
    m.addItem(p, px + "OPEN", "詳細");
  }
  // Here the names are spelled out in full in the list of commandKindsSET, for example popJNINS
  // and popSJNINS, so a further prefix needs its entries added there by hand.
  for (const auto& [menu, px] : {std::pair<const char*, std::string>{"popupJyugyo", "popJ"}, {"popupSJyugyo", "popSJ"}}) {
    MenuItem* p = m.addMenu(menu, menu, false);
    m.addItem(p, px + "NINS", "新規行挿入");
    m.addItem(p, px + "CINS", "複写行挿入");
    m.addItem(p, px + "CUT", "切り取り");
    m.addItem(p, px + "COPY", "コピー");
    m.addItem(p, px + "PASTE", "貼り付け");
    m.addItem(p, px + "DEL", "行削除");
    m.addItem(p, px + "EDIT", "行編集");
  }
  MenuItem* k = m.addMenu("popupKmenu", "popupKmenu", false);
  m.addItem(k, "popKNINS", "新規行挿入");
  m.addItem(k, "popKCINS", "複写行挿入");
  m.addItem(k, "popKCUT", "切り取り");
  m.addItem(k, "popKCOPY", "コピー");
  m.addItem(k, "popKPASTE", "貼り付け");
  m.addItem(k, "popKDEL", "行削除");
  m.addItem(k, "popkbun", "分割");

  MenuItem* cj = m.addMenu("popupClassJ", "popupClassJ", false);
  MenuArray* jm = m.addArray(cj, "menuClassJM");
  static const char* const kClassJM[] = {"クラス", "教室",     "科目", "先生", "授業",
                                         "選択授業", "詳細", "詳細", "詳細", "詳細"};
  // Elements count from 1 and the caption table from 0, so element 1 takes the first caption. The
  // last four share one caption and can be told apart only by their index.
  for (int i = 1; i <= 10; ++i) jm->Load(i)->setCaption(kClassJM[i - 1]);

  MenuItem* it = m.addMenu("popITIRAN", "popITIRAN", false);
  addEntries(m, it,
             {{"pop1Kanren", "関連情報表示"},
              {"pop1Huri", "振替提案"},
              {"pop1ido", "移動提案"},
              {"pop1Hazusi", "駒はずし"},
              {"pop1Kinsei", "先生禁制"},
              {"pop1TuKaku", "確定-通常"},
              {"pop1Jyugyou", "授業設定を開く"},
              {"pop1Jisyu", "自習監督を設定"},
              {"pop1Kakikae", "駒書き換え"}});
  it = m.addMenu("popITIRANK", "popITIRANK", false);
  // The captions repeat those of the menu above, but items are found by name, so the entries here
  // carry names of their own ending in K.
  addEntries(m, it,
             {{"pop1HuriK", "振替提案"},
              {"pop1idoK", "移動提案"},
              {"pop1HazusiK", "駒はずし"},
              {"pop1KinseiK", "先生禁制"},
              {"pop1TuKakuK", "確定-通常"},
              {"pop1JyugyouK", "授業設定を開く"}});
  it = m.addMenu("popITIRANN", "popITIRANN", false);
  addEntries(m, it,
             {{"pop2Kanren", "関連情報表示"},
              {"pop2koma", "駒入れ提案"},
              {"pop2Jyugyou", "授業設定を開く"},
              {"pop2komaDel", "この駒を削除"}});
}

// Works in two parts. The file, window and top-level menus are set for whatever state the
// application is in; the undo items are touched only when a timetable is loaded.
void mdi2018::subMenuSET() {
  const int16_t s = gData.AppState;
  const bool loaded = s == kAppLoaded;
  // While the dialog for a new timetable is open the whole file menu is closed, even though the
  // entries inside it are enabled below.
  menu("menuFile").setEnabled(s != kAppNewDialog);
  for (const char* n : {"menuShinki", "menuOpen", "menuEnd"}) menu(n).setEnabled(true);
  for (const char* n : {"menuSave", "menuSaveAs", "menuSaveAuto", "menuInsatuS", "menuTEXTS", "menuhtmlS"})
    menu(n).setEnabled(loaded);
  if (MenuArray* recent = menus().array("menuRecent"))
    for (int k = 1; k <= gRecent.RecentNum; ++k)
      if (MenuItem* e = recent->item(k)) e->setEnabled(true);
  for (const char* n : {"menuSettei", "menuITIRAN0", "menuItte", "menuMake"}) menu(n).setEnabled(loaded);
  menu("window").setEnabled(s != kAppNoData);
  // Without a timetable the undo marks keep their last state, which does no harm as menuItte
  // itself has just been disabled.
  if (!loaded) return;

  const int16_t mode = gUndo.ItteMode;
  // The unlimited mode has no item of its own; it shows as neither of these two being checked.
  menu("menuItteLittle").setChecked(mode == kItteLimited);
  menu("menuItteNot").setChecked(mode == kItteOff);
  // The clear command is set here because itteItemsSET looks after undo and redo only. A depth of
  // 1 is enough, but not while the mode is off.
  const bool undoable = mode != kItteOff && gUndo.ItteDepth >= 1;
  menu("menuIttecls").setEnabled(undoable);
  itteItemsSET();
  menu("menuItteView").setChecked(gUndo.ItteView == kItteViewLast);
  menu("menuItteViewAll").setChecked(gUndo.ItteView == kItteViewAll);
}

void mdi2018::menuFile_Click() {
  MenuItem& autoItem = menu("menuSaveAuto");
  // Zero or less means no automatic backup. An interval of 10 gives a caption that says about 10
  // minutes.
  if (gOpt.SAVEAUTO <= 0) {
    autoItem.setChecked(false);
    autoItem.setCaption("自動バックアップの設定");
  } else {
    autoItem.setChecked(true);
    autoItem.setCaption("自動バックアップ（約" + std::to_string(gOpt.SAVEAUTO) + "分間隔）");
    // Opening the menu with an interval set also makes sure the timer is running, so this handler
    // does more than refresh the display.
    Timer1.setEnabled(true);
  }
  busyMessage();
}

void mdi2018::menuSettei_Click() {
  const TimetableData& d = gData;
  // Lesson windows need at least one class, teacher, subject and room. If just one of the four
  // tables is empty, all eight entries below are closed.
  const bool masters = d.ClassCnt >= 1 && d.TeachCnt >= 1 && d.LessonCnt >= 1 && d.RoomCnt >= 1;
  const bool lessons = d.JyugyoCnt > 0, groups = d.SJyugyoCnt > 0;
  for (const char* n : {"menuJyugyo", "menuSjyugyo", "menuSjyugyoA", "menuCJyugyoA", "menuCJyugyo", "menuRJyugyo",
                        "menuLJyugyo", "menuTJyugyo"})
    menu(n).setEnabled(masters);
  // Deleting everything makes sense as soon as either kind of record exists, while the entries for
  // one kind look at that kind alone. With 12 lessons and no group, menuJugyoDel is open and
  // menuJugyoDelS is closed.
  for (const char* n : {"menuJugyoDel", "menuJugyoDel2"}) menu(n).setEnabled(lessons || groups);
  for (const char* n : {"menuJugyoJisuJ", "menuJugyoDelJ"}) menu(n).setEnabled(lessons);
  for (const char* n : {"menuJugyoJisuS", "menuJugyoDelS"}) menu(n).setEnabled(groups);
  // The check mark follows InfoView, where -1 stands for shown. fSakuseiRun reads this mark at its
  // start to decide whether the report window is painted again at the end.
  menu("menuView").setChecked(gStatus.InfoView == -1);
  busyMessage();
}

void mdi2018::menuMake_Click() {
  TimetableData& d = gData;
  // The target selections follow the counts, keeping what was chosen.
  d.TaisyoSelC.resize(std::max<int>(d.ClassCnt, 0) + 1);
  // Each list has one entry more than there are records, because entry 0 is the answer of the
  // chooser: 20 rooms give 21 entries. Entries gained by growing are zero, that is, not chosen.
  d.TaisyoSelR.resize(std::max<int>(d.RoomCnt, 0) + 1);
  d.TaisyoSelL.resize(std::max<int>(d.LessonCnt, 0) + 1);
  d.TaisyoSelT.resize(std::max<int>(d.TeachCnt, 0) + 1);
  // While the application is busy the items keep the states they had. The lists above are fitted
  // to the counts even then.
  if (d.BusyState != kBusyIdle) {
    busyMessage();
    return;
  }
  // The limit goes back to zero at each opening of the menu while idle, so a value left from an
  // earlier command does not carry over to the next one.
  gRunUi.SakuseiLimit = 0;
  // One lesson or one group is enough to open the creation, fixing and tile commands listed below.
  const bool any = d.JyugyoCnt > 0 || d.SJyugyoCnt > 0;
  for (const char* n : {"menuSMake", "menuITIRAN", "menuNOKORIKOMA", "menuTAIRUC", "menuTAIRUR", "menuTAIRUL",
                        "menuTAIRUT", "menuZen1", "menuZen2", "menuSHITEI3", "menuSHITEI4", "menuSHITEI5",
                        "menuSHITEI6", "menuSHITEIA", "menuSHITEIB", "menuSHITEIC"})
    menu(n).setEnabled(any);
  // The pairs name array elements as buildMenus loaded them, with the same index numbers. A pair
  // without an element is skipped, so a wrong number here would show only as an entry that is not
  // updated.
  const std::pair<const char*, int> arrays[] = {{"menuDMake", 0},  {"menuDMake2", 1}, {"menuSMake2", 1},
                                                {"menuSMake2", 2}, {"menuSMake2", 3}, {"menuSMake3", 4}};
  for (const auto& [name, index] : arrays)
    if (MenuItem* e = menus().array(name)->item(index)) e->setEnabled(any);

  const std::pair<const char*, const char*> tiles[] = {
      {"menuTAIRUC", "frmClassA"}, {"menuTAIRUT", "frmTeachA"}, {"menuTAIRUR", "frmRoomA"}, {"menuTAIRUL", "frmLessonA"}};
  // All four marks are cleared first, since a window that has been closed is no longer among the
  // loaded forms and nothing in the next loop would take its mark away.
  for (const auto& [item, window] : tiles) menu(item).setChecked(false);
  for (const FormInfo& f : loadedForms())
    for (const auto& [item, window] : tiles)
      if (f.className == window) menu(item).setChecked(true);
}

void mdi2018::menuHelpA_Click() {
  // The number is put together when the menu opens, so it follows kVersion and the caption in
  // buildMenus can do without it.
  menu("menuVER").setCaption("バージョン　V " + std::to_string(kVersion[0]) + "." + std::to_string(kVersion[1]) + "." +
                             std::to_string(kVersion[2]));
}

// Lets waiting events be handled; no item of the submenu is changed.
void mdi2018::menuOption_Click() { DoEvents(); }

void mdi2018::syncRecentMenu() {
  // The array must have been built already, as it is used without a test.
  MenuArray* recent = menus().array("menuRecent");
  const std::vector<std::string> list = fRecentList();
  const int n = static_cast<int>(list.size());
  for (int k = 1; k <= n; ++k) {
    // The list counts from 0 and the array from 1, so entry 1 shows the first file and element 0
    // stays as it is.
    MenuItem* e = recent->Load(k);
    e->setCaption(list[k - 1]);
    // Needed because an entry may have been hidden by an earlier, shorter list. Going from five
    // files to three hides entries 4 and 5, and a later list of five has to bring them back.
    e->setVisible(true);
  }
  // Entries beyond the list stay loaded, empty and hidden.
  for (int k = n + 1; k <= recent->UBound(); ++k)
    if (MenuItem* e = recent->item(k)) {
      e->setCaption("");
      e->setVisible(false);
    }
}

}  // namespace hm
