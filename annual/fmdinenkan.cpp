/*
 * Builds the main window's menus and toolbar and runs the commands behind them on the one record
 * held in gNen. A command that replaces the record first closes the child windows, then asks about
 * unsaved edits, then reads. The readers take their path from gNen.st.workPath and report failure
 * by leaving it empty, so a caller sets it before the call and tests it after, and gives the
 * record its new name only on success. Some menu methods are also published by name, so other
 * windows can call them without a pointer to this class.
 */
#include "annual/fmdinenkan.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "annual/core/nencalview.h"
#include "annual/core/nendata.h"
#include "annual/core/nenfile.h"
#include "annual/core/nenhelp.h"
#include "annual/core/nenrecord.h"
#include "annual/core/nenttread.h"
#include "annual/core/nenui.h"
#include "annual/nenwin.h"
#include "common/print/prnsettings.h"
#include "common/recent.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/help_key.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace hm::nen {

namespace {

// Set at the start of the constructor and cleared by the destructor, so instance() is null outside
// that span and callers such as frmCalSet test it before use.
fmdiNenkan* g_main = nullptr;

// 現在の設定状況 shown and drawn anew after a command changed what it lists:
// a read's own message may have let it be drawn before the record had its
// file name, and showing it again, shown already, draws nothing.
void reportShow() {
  // A hook stays an empty std::function until a window installs it, and calling an empty one
  // throws std::bad_function_call. The same test stands before the other hooks used below.
  if (nenUi().statusShow) nenUi().statusShow();
}

constexpr int kVersionMajor = 1, kVersionMinor = 0, kVersionRevision = 0;

std::string versionText() {
  return "V " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

// The toolbar's pictures, 16 × 16.
QIcon toolIcon(const std::string& key) {
  QPixmap pm(16, 16);
  // A new QPixmap holds undefined pixels, so the ground must be cleared before anything is drawn
  // on it.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(Qt::black);
  if (key == "new") {
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
  } else if (key == "open") {
    p.setBrush(QColor(255, 224, 96));
    p.drawRect(1, 5, 13, 9);
    p.drawRect(1, 3, 5, 2);
  } else if (key == "save") {
    p.setBrush(QColor(64, 64, 160));
    p.drawRect(1, 1, 13, 13);
    p.fillRect(4, 2, 8, 5, Qt::white);
  } else if (key == "print") {
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 6, 13, 6);
    p.fillRect(4, 2, 8, 4, Qt::white);
    p.drawRect(4, 2, 8, 4);
  } else {
    // The fallback picture: "help" lands here, and so would a key that has no branch of its own.
    p.setBrush(QColor(255, 255, 192));
    p.drawEllipse(1, 1, 13, 13);
    p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
  }
  return QIcon(pm);
}

}  // namespace

fmdiNenkan::fmdiNenkan(const std::string& commandLine) : MdiForm("fmdiNenkan") {
  // Order matters from here on: the menus must exist before the recent list is loaded into them,
  // and the toolbar before menuStart, because setRecordMenus looks up its buttons.
  g_main = this;
  setCaption(kNenCaption);
  buildMenus();
  // F1 anywhere in the program asks for help as the help buttons do: at the
  // topic of the window it is pressed in, else as the help menu does.
  sHelpKeySET(this, [](int topic) { subNenHelp(static_cast<int16_t>(topic)); });
  // The index must arrive as int32_t, since std::get throws when the argument holds another type.
  // A call without arguments does nothing.
  publish("fmdiFileItem_Click", [this](const FormArgs& a) {
    if (!a.empty()) fmdiFileItem_Click(static_cast<int>(std::get<int32_t>(a[0])));
  });
  publish("menuRecent_Click", [this](const FormArgs& a) {
    if (!a.empty()) menuRecent_Click(static_cast<int>(std::get<int32_t>(a[0])));
  });
  publish("mdiMenuSave", [this] { mdiMenuSave(); });
  publish("mdiMenuLock", [this] { mdiMenuLock(); });
  publish("mdiMenuRestore", [this] { mdiMenuRestore(); });
  publish("mdiMenuLoaded", [this] { mdiMenuLoaded(); });
  publishValue("calendarMode", [this] { return std::to_string(calendarMode); });

  // Load; every step goes on whatever the one before did.
  subNenRecentLoad();
  Move(Left(), Top(), 12800, 7800);
  {
    const ScreenTwips s = screenTwips();
    subNenPointer(11);
    // The window is sized before this, because the centring reads Width() and Height() back.
    // Taking 3 percent off the screen height sets it slightly above the middle: on a screen 16200
    // twips high, 15714 / 2 − 7800 / 2 puts the top at 3957.
    Move(std::lround(s.width) / 2 - std::lround(Width()) / 2,
         std::lround(std::nearbyint(s.height * 0.97)) / 2 - std::lround(Height()) / 2);
    subNenPointer(0);
  }
  btnnew();
  menuStart();
  subNenSettingLoad();
  // Without a file that exists the program starts with no record, and the record menus stay off as
  // menuStart left them.
  if (commandLine.empty() || !fncNenFileExist(commandLine)) return;
  NenState& st = gNen.st;
  st.workPath = st.loadedTimetable = commandLine;
  if (nenUi().progressShow) nenUi().progressShow(st.workPath + "を読み込み中です");
  subNenPointer(11);
  subNenFileRead();
  // A path still in workPath means the read went through; only then does the record take the
  // file's name.
  if (!st.workPath.empty()) {
    st.recordFile = commandLine;
    fNenPlanRule(st.recordFile);
  }
  // Cleared after the read and fNenPlanRule, so nothing they may have marked counts as an edit by
  // the user.
  st.modified = 0;
  subNenPointer(0);
  if (!st.recordFile.empty()) {
    captionSET(st.recordFile);
    mdiMenuLoaded();
  }
}

fmdiNenkan::~fmdiNenkan() {
  // The test keeps the pointer of a newer window when an older one is destroyed after it.
  if (g_main == this) g_main = nullptr;
}

fmdiNenkan* fmdiNenkan::instance() { return g_main; }

void fmdiNenkan::buildMenus() {
  Menus& m = menus();
  MenuItem* file = m.addMenu("menuFile", "ファイル(&F)");
  MenuArray* items = m.addArray(file, "fmdiFileItem");
  const char* captions[] = {"新規作成(&N)", "ファイルを開く(&O)", "上書き保存", "名前を付けて保存", "印刷設定",
                            "印刷 ＆ ファイル出力"};
  // The indexes 0 to 5 are the case numbers of fmdiFileItem_Click. Its case 6 has no entry in this
  // array: menuEnd calls it directly.
  for (int i = 0; i <= 5; ++i) items->Load(i)->setCaption(captions[i]);
  (*items)(0).setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  (*items)(1).setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  items->Click = [this](int i) { fmdiFileItem_Click(i); };
  MenuArray* recent = m.addArray(file, "menuRecent");
  // Entry 0 is the dash above the paths, so the stored paths begin at 1. menuRecent_Click uses the
  // same index as its settings key, so the two numberings must stay equal.
  recent->Load(0)->setCaption("-");
  recent->Click = [this](int i) { menuRecent_Click(i); };
  m.addItem(file, "menuEnd", "終了(&X)")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
  m["menuEnd"].Click = [this] { fmdiFileItem_Click(6); };

  MenuItem* jisseki = m.addMenu("menuJisseki", "授業実績(&G)");
  MenuArray* j = m.addArray(jisseki, "fmdiJissekiItem");
  // These numbers are command codes, not positions, so gaps are fine. fmdiJissekiItem_Click
  // switches on them and also keeps them in calendarMode, which frmCalSet reads; a changed number
  // must change in all of these places.
  j->Load(0)->setCaption("カレンダ設定");
  j->Load(1)->setCaption("休業一括設定");
  j->Load(2)->setCaption("休業一括解除");
  j->Load(3)->setCaption("休業・行事一括設定");
  j->Load(4)->setCaption("-");
  j->Load(11)->setCaption("授業実績入力");
  j->Load(12)->setCaption("授業実績一括入力");
  j->Load(13)->setCaption("授業実績一括解除");
  j->Load(21)->setCaption("時間割変更");
  j->Click = [this](int i) { fmdiJissekiItem_Click(i); };

  MenuItem* syukei = m.addMenu("menuSyukei", "実績集計(&S)");
  MenuArray* s = m.addArray(syukei, "fmdiSyukeiItem");
  s->Load(0)->setCaption("計算期間の指定");
  s->Load(10)->setCaption("クラスの授業実績の集計");
  s->Load(12)->setCaption("クラスの授業実績一覧");
  s->Load(20)->setCaption("先生の授業実績の集計");
  s->Load(22)->setCaption("先生の授業実績一覧");
  s->Load(30)->setCaption("期間内の授業可能時数集計");
  s->Click = [this](int i) { fmdiSyukeiItem_Click(i); };

  MenuItem* view = m.addMenu("menuView", "表示(&V)");
  m.addItem(view, "menuReport", "現在の設定状況");
  // Worked out anew each time the menu opens: the entry is off while the report is on screen, and
  // on when it is hidden or not loaded.
  view->Click = [this] {
    Form* report = fFormFind("frmReport");
    menu("menuReport").setEnabled(!(report && report->Visible()));
  };
  m["menuReport"].Click = [] {
    if (Form* f = fFormLoad("frmReport")) f->Show();
  };

  MenuItem* window = m.addMenu("menuWindow", "ウィンドウ(&W)");
  MenuArray* w = m.addArray(window, "fmdiWindowItem");
  w->Load(0)->setCaption("重ねて表示");
  w->Load(1)->setCaption("並べて表示");
  w->Load(2)->setCaption("アイコンの整列");
  // The index goes straight to Arrange, so the captions must stay in the order of its codes 0, 1
  // and 2.
  w->Click = [this](int i) { Arrange(i); };
  window->setWindowList(mdiArea());

  MenuItem* help = m.addMenu("menuHelp", "ヘルプ");
  m.addItem(help, "menuHelpItem", "ヘルプ(&H)");
  m.addItem(help, "menuVersion", "バージョン");
  help->Click = [this] { menu("menuVersion").setCaption("バージョン　" + versionText()); };
  m["menuHelpItem"].Click = [] { subNenHelp(0); };
  m["menuVersion"].Click = [] {
    MsgBox("現在のバージョン　" + versionText() + "　", MsgButtons::OK, MsgIcon::Information, "バージョン情報");
  };
}

void fmdiNenkan::btnnew() {
  tbrTool = addToolBar(QStringLiteral("tbrTool"));
  tbrTool->setMovable(false);
  tbrTool->setIconSize(QSize(16, 16));
  tbrTool->addSeparator();
  const std::pair<const char*, const char*> buttons[] = {
      {"new", "新規作成"}, {"open", "オープン"}, {"save", "上書き保存"}, {"print", "印刷"}};
  for (const auto& [key, tip] : buttons) {
    // Pictures only; the names are the tooltips.
    QAction* a = tbrTool->addAction(toolIcon(key), QString());
    // The object name is the button's identity: toolButton finds the button by it and the handler
    // below picks the command by it. Renaming one here means renaming it there.
    a->setObjectName(QString::fromUtf8(key));
    a->setToolTip(QString::fromUtf8(tip));
  }
  tbrTool->addSeparator();
  QAction* help = tbrTool->addAction(toolIcon("help"), QString());
  help->setObjectName(QStringLiteral("help"));
  help->setToolTip(QStringLiteral("ヘルプ"));
  // One handler serves the whole toolbar and passes on to the menu's own commands, so a button and
  // its menu entry run the same checks. "print" goes to case 5, the output window, not to the
  // print settings of case 4.
  connect(tbrTool, &QToolBar::actionTriggered, this, [this](QAction* a) {
    // The toolbar takes no focus: the entry still in its box is left first,
    // as before a menu command.
    if (!fPendingEntryLeave()) return;
    const std::string key = a->objectName().toStdString();
    if (key == "new") fmdiFileItem_Click(0);
    else if (key == "open") fmdiFileItem_Click(1);
    else if (key == "save") fmdiFileItem_Click(2);
    else if (key == "print") fmdiFileItem_Click(5);
    else if (key == "help") subNenHelp(0);
  });
  toolButton("save")->setEnabled(false);
  toolButton("print")->setEnabled(false);
}

// Returns null for a key no button has; separators have an empty name and so match none of the
// keys used here. The callers use the result untested, so btnnew must have run and the key must be
// one it set.
QAction* fmdiNenkan::toolButton(const std::string& key) const {
  for (QAction* a : tbrTool->actions())
    if (a->objectName().toStdString() == key) return a;
  return nullptr;
}

// Switches what needs a record: entries 2 to 5 (save, save as, print settings, output), their
// buttons and two whole menus. New, open, the recent files and exit stay usable without a record.
void fmdiNenkan::setRecordMenus(bool on) {
  MenuArray& items = *menus().array("fmdiFileItem");
  for (int i = 2; i <= 5; ++i) items(i).setEnabled(on);
  toolButton("save")->setEnabled(on);
  toolButton("print")->setEnabled(on);
  menu("menuJisseki").setEnabled(on);
  menu("menuSyukei").setEnabled(on);
}

void fmdiNenkan::menuStart() {
  menu("menuFile").setEnabled(true);
  setRecordMenus(false);
  menu("menuWindow").setEnabled(true);
  DoEvents();
}

void fmdiNenkan::mdiMenuLoaded() {
  menu("menuFile").setEnabled(true);
  setRecordMenus(true);
  menu("menuWindow").setEnabled(true);
  reportShow();
  DoEvents();
}

// Remembers the menu state for mdiMenuRestore in the order file, report visible, 授業実績, 実績集計. It
// has to run before mdiMenuLock, or the locked state is what gets remembered. There is one set of
// slots, so a second save before the restore overwrites the first.
void fmdiNenkan::mdiMenuSave() {
  Form* report = fFormFind("frmReport");
  memory_[0] = menu("menuFile").Enabled();
  memory_[1] = report && report->Visible();
  memory_[2] = menu("menuJisseki").Enabled();
  memory_[3] = menu("menuSyukei").Enabled();
  DoEvents();
}

// Turns off the two record menus and hides the report; the file menu is left as it is.
void fmdiNenkan::mdiMenuLock() {
  menu("menuJisseki").setEnabled(false);
  menu("menuSyukei").setEnabled(false);
  if (Form* f = fFormFind("frmReport")) f->Hide();
  DoEvents();
}

// Puts back what mdiMenuSave stored. With no save before it, the initial values of memory_ apply:
// the file menu on, the report hidden and both record menus off. The report is loaded again if it
// was visible and has been unloaded since.
void fmdiNenkan::mdiMenuRestore() {
  menu("menuFile").setEnabled(memory_[0]);
  if (memory_[1]) {
    if (Form* f = fFormLoad("frmReport")) f->Show();
  } else if (Form* f = fFormFind("frmReport")) {
    f->Hide();
  }
  menu("menuJisseki").setEnabled(memory_[2]);
  menu("menuSyukei").setEnabled(memory_[3]);
  DoEvents();
}

void fmdiNenkan::captionSET(const std::string& recordFile) {
  std::string caption = kNenCaption;
  if (!recordFile.empty()) caption.append(" ").append(recordFile);
  setCaption(caption);
}

// The menu entries 1..Num show the stored paths; a new entry is enabled.
void fmdiNenkan::subNenRecentLoad() {
  MenuArray& recent = *menus().array("menuRecent");
  const std::vector<std::string> paths = fRecentPaths(kNenAppName);
  // The first path goes to entry 1, leaving the dash at 0. This runs again after each added path,
  // so existing entries get a new caption.
  for (std::size_t k = 0; k < paths.size(); ++k) recent.Load(static_cast<int>(k) + 1)->setCaption(paths[k]);
}

void fmdiNenkan::subNenRecentAdd(const std::string& path) {
  // A record that has no file name yet leaves the list alone.
  if (path.empty()) return;
  fRecentPush(kNenAppName, path, 10);
  subNenRecentLoad();
}

// Returns true when the command may go on. It asks if the record is marked modified or if the
// calendar's working copy holds changes not yet taken over. A No clears only the mark; the data
// stay in memory until the caller replaces them.
bool fmdiNenkan::saveQuestion(bool exiting, bool fromFileMenu) {
  NenState& st = gNen.st;
  if (st.modified != 1 && !fNenCalWorkChanged()) return true;
  const MsgAnswer a =
      exiting ? MsgBox("現在の内容をファイルに保存しますか？", MsgButtons::YesNoCancel, MsgIcon::None, "保存しますか")
              : MsgBox("保存されていないファイルがあります。現在の内容を保存しますか？", MsgButtons::YesNoCancel,
                       MsgIcon::None, "ファイルを保存しますか");
  if (a == MsgAnswer::Cancel) return false;
  if (a == MsgAnswer::No) {
    st.modified = 0;
    return true;
  }
  // A save that did not write keeps the edits: the command stops.
  if (!fncNenFileSave(st.recordFile)) return false;
  // Only the commands new and open add the saved file to the recent list here; the recent list and
  // the program's end pass false.
  if (fromFileMenu) subNenRecentAdd(st.recordFile);
  captionSET(st.recordFile);
  return true;
}

// Takes the name from gNen.st.recordFile after the save and not from the caller, because 名前を付けて保存
// passes an empty name and the file's name is known only once it is written.
void fmdiNenkan::savedTo(bool written) {
  if (!written) return;
  subNenRecentAdd(gNen.st.recordFile);
  captionSET(gNen.st.recordFile);
  // 現在の設定状況 names the record's file as the caption does; the write's
  // own progress window, closing over it, redrew only what it uncovered.
  callForms("frmReport", "Form_Paint");
}

void fmdiNenkan::mdiFileNew() {
  // The record has no file name from here on; the caption says so.
  gNen.st.recordFile.clear();
  captionSET("");
  fFormShow("frmSinki", false);
}

void fmdiNenkan::fmdiFileItem_Click(int index) {
  NenState& st = gNen.st;
  switch (index) {
    case 0:
      // The windows close before the question, because closing one can carry its edits into the
      // record, as the month view does, and the question must count them. A window that refuses to
      // close stops the command before anything is asked.
      if (!subNenFormAllUnload() || !saveQuestion(false, true)) return;
      mdiFileNew();
      return;
    case 1:
      if (!subNenFormAllUnload() || !saveQuestion(false, true)) return;
      // fncNenkanOpen has already set recordFile when it returns true, so the report, the recent
      // list and the caption show the new name.
      if (fncNenkanOpen()) {
        mdiMenuLoaded();
        subNenRecentAdd(st.recordFile);
        captionSET(st.recordFile);
      }
      // Reached after a cancelled or failed open too, so the report is brought back after
      // subNenFormAllUnload.
      reportShow();
      return;
    case 2:
      savedTo(fncNenFileSave(st.recordFile));
      return;
    case 3:
      savedTo(fncNenFileSave(""));
      return;
    case 4:
      if (!subNenFormAllUnload()) return;
      fFormShow("fmdcPrnSettei", false);
      return;
    case 5:
      if (!subNenFormAllUnload()) return;
      fFormShow("frmSenPrn1", false);
      return;
    case 6:
      // 終了 closes the month view first, as the other commands do; the
      // close box keeps it through its question.
      if (Form* view = fFormFind("frmCalSet"); view && !view->Unload()) return;
      // No save question here: MDIForm_Unload asks it as the window closes.
      close();
      return;
    default:
      return;
  }
}

// Returns true only when a file was chosen and read completely. Cancel, a missing file and a
// failed read all give false and leave the record's name as it was.
bool fmdiNenkan::fncNenkanOpen() {
  // The file dialog and DoEvents run the event loop, so a second open command can arrive while
  // this one is still under way; it is turned away.
  if (openBusy_) return false;
  openBusy_ = true;
  // Clears the flag on every way out, so an early return cannot leave the command blocked.
  struct Reset {
    bool& f;
    ~Reset() { f = false; }
  } reset{openBusy_};
  NenState& st = gNen.st;
  const std::string kept = st.recordFile;
  const std::string path = fncNenkanFileDlg(2);
  DoEvents();
  if (path.empty()) return false;
  if (nenUi().progressShow) nenUi().progressShow(path + "を読み込み中です");
  if (!fncNenFileExist(path)) {
    // The read below is not reached on this path, so the progress window has to be closed here.
    if (nenUi().progressClose) nenUi().progressClose();
    return false;
  }
  st.workPath = path;
  subNenFileRead();
  if (st.workPath.empty()) {
    // The record in memory is the one before (or the new one without its
    // timetable): its name stays.
    st.recordFile = kept;
    return false;
  }
  st.recordFile = path;
  fNenPlanRule(st.recordFile);
  st.modified = 0;
  return true;
}

void fmdiNenkan::menuRecent_Click(int index) {
  if (recentBusy_) return;
  recentBusy_ = true;
  subNenPointer(11);
  // Does the same as in fncNenkanOpen and also puts the pointer back, so each return below ends
  // the waiting state.
  struct Reset {
    bool& f;
    ~Reset() {
      f = false;
      subNenPointer(0);
    }
  } reset{recentBusy_};
  if (!subNenFormAllUnload()) return;
  // Fetched before the question, so a save made there cannot change which file was chosen.
  const std::string path = GetSetting(kNenAppName, "Recent", std::to_string(index), "");
  if (!saveQuestion(false, false)) return;
  NenState& st = gNen.st;
  DoEvents();
  // The path is empty when no setting is stored under the index; then nothing is read and only the
  // report is shown again.
  if (!path.empty()) {
    if (nenUi().progressShow) nenUi().progressShow(path + "を読み込み中です");
    if (!fncNenFileExist(path)) {
      if (nenUi().progressClose) nenUi().progressClose();
      MsgBox("ファイルが見つかりません。新規に年間実績を開始するか、ファイルを指定しなおしてください",
             MsgButtons::OK, MsgIcon::Critical, "確認");
    } else {
      const std::string kept = st.recordFile;
      st.workPath = path;
      subNenFileRead();
      if (st.workPath.empty()) {
        st.recordFile = kept;
      } else {
        // The same steps as after fncNenkanOpen, except that the recent list keeps its order: the
        // path is not pushed to it again.
        st.recordFile = path;
        fNenPlanRule(st.recordFile);
        st.modified = 0;
        mdiMenuLoaded();
        captionSET(st.recordFile);
      }
    }
  }
  reportShow();
  DoEvents();
}

void fmdiNenkan::fmdiJissekiItem_Click(int index) {
  const int kept = calendarMode;
  // Set before any window opens, because frmCalSet copies calendarMode once, in its constructor.
  // If a window refuses to close, the old mode comes back, as the view still open was built for
  // it.
  calendarMode = index;
  if (!subNenFormAllUnload()) {
    calendarMode = kept;
    return;
  }
  switch (index) {
    // One window serves both commands; the mode set above decides whether it shows the calendar
    // settings or the lesson record.
    case 0:
    case 11:
      fFormShow("frmCalSet", false);
      break;
    case 1:
      fFormShow("frmKikan3", false);
      break;
    case 2:
      fFormShow("frmKikan4", false);
      break;
    case 3:
      // frmCalChilSet fills itself from the current day in gNen.st while it is built, so day 1 is
      // prepared through the month view first. The argument is an int32_t because DayPrepare reads
      // it as one. MonthDraw afterwards shows what the dialog changed.
      if (fFormShow("frmCalSet", false)) {
        for (const FormInfo& f : loadedForms())
          if (f.className == "frmCalSet") callForm(f.id, "DayPrepare", {int32_t{1}});
        fFormShow("frmCalChilSet", true);
        callForms("frmCalSet", "MonthDraw");
        DoEvents();
      }
      break;
    case 12:
      fFormShow("frmKikan2", false);
      break;
    case 13:
      fFormShow("frmKikan5", false);
      break;
    case 21:
      jikanChange();
      break;
    default:
      break;
  }
}

// Replaces only the timetable under the record. There is no save question, since the record stays
// in memory; it is marked modified instead, because its head now names another timetable file.
void fmdiNenkan::jikanChange() {
  NenData& n = gNen;
  const std::string path = fncNenkanFileDlg(1);
  if (path.empty()) return;
  subNenPointer(11);
  // Kept because the load may change loadedTimetable before it fails; the failure branch below
  // puts it back.
  const std::string keptLoaded = n.st.loadedTimetable;
  if (nenUi().progressShow) nenUi().progressShow(path + "を読み込み中です");
  n.st.workPath = path;
  sNenTimetableLoad(path);
  if (nenUi().progressClose) nenUi().progressClose();
  subNenPointer(0);
  // A timetable that could not be read leaves the record on the one before.
  if (n.st.workPath.empty()) {
    n.st.loadedTimetable = keptLoaded;
  } else {
    n.head.ttPath = path;
    n.st.loadedTimetable = path;
    n.st.modified = 1;
  }
  reportShow();
}

void fmdiNenkan::fmdiSyukeiItem_Click(int index) {
  // These codes also match the menu's Load indexes. If a window stays open, no summary is started.
  if (!subNenFormAllUnload()) return;
  switch (index) {
    case 0: fFormShow("frmKikan", true); break;
    case 10: fFormShow("frmJyuDilgClass", false); break;
    case 12: fFormShow("frmJyuDilgClassA", false); break;
    case 20: fFormShow("frmJyuDilgTea", false); break;
    case 22: fFormShow("frmJyuDilgTeaA", false); break;
    case 30: fFormShow("frmJisuSum", false); break;
    default: break;
  }
}

void fmdiNenkan::MDIForm_Unload(int& cancel) {
  // A window that keeps itself open keeps the program open too. 印刷設定
  // and the month view stay open through the question, as the builder's
  // print windows do: a キャンセル finds them as the user left them, and the
  // end keeps what 印刷設定 holds. The question counts what the view would
  // take as it closes; it closes after the question, its copies taken.
  if (!subNenFormAllUnload(true) || !saveQuestion(true, false)) {
    // Setting cancel keeps the program open. The two tests run in order, so the save question
    // comes only when the other windows have closed.
    cancel = 1;
    return;
  }
  // The answer is settled by now, so the result of Unload is not looked at.
  if (Form* view = fFormFind("frmCalSet")) view->Unload();
  prnSetteiOpenSave();
}

}  // namespace hm::nen
