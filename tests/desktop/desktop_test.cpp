// The windows on a real display with a window manager, driven by pointer
// presses and releases that go through the X server (xdotool), as a user's
// would: the input comes back after the print preview, the progress window
// stays above the live overview, a cascade keeps the windows' sizes, the
// teacher list keeps every teacher on its pages when the main window is
// maximised over tiled windows, windows
// open where they can be reached, in a small main window too, the new-timetable form takes a click while
// the main window is shown, a click that moves the focus from a box that
// checks its entry is not lost, the easy lesson setting's row menu takes a
// click while the main window is disabled, the captions and icons are the
// programs', a road from a new timetable to its save goes by real key
// presses alone, Tab in the lesson table's cell editors keeps the grid, and
// the boxes that store and refresh every view as they are left (the detail
// sheets', the option window's) let the keys and clicks send the focus on,
// each entry staying on the record it was typed for, an entry still in its
// box is stored before the close question asks (an option's number typed
// after a save too, which makes the close ask), an entry left for another
// child window's caption is saved and a lesson ID typed in its cell is stored
// when the table closes by Ctrl+F4 or its close box, and 開く chosen by its
// keys during a run is refused with the busy message. A key typed after a
// cancelled main close lands where the user was, one typed after a press on
// the main window under the easy lesson wizard lands in the wizard, and a
// minimised child's icon opens its window menu again right after Escape.
// Run by tests/desktop/run_desktop.sh under Xvfb and openbox.
#include "tests/print/prnwin_fixture.h"

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "common/filecmd.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "common/kantan/kantan.h"
#include "mainwin/formopen.h"
#include "mainwin/frmautoreport.h"
#include "views/grids/frmtenall2.h"
#include "views/grids/gridshare.h"
#include "views/lessons/jdetail.h"
#include "views/viewsinit.h"
#include "proposals/proposalsinit.h"
#include "mainwin/qtrunui.h"
#include "common/sheetopen.h"
#include "common/runui.h"
#include "mainwin/frmcname.h"
#include "master/frmmastera.h"
#include "master/frmsheet.h"
#include "engine/edits/sheets/sheet_edit.h"
#include "common/guideflags.h"
#include "options/frmoption.h"
#include "options/optionsinit.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/app_icon.h"
#include "platform/qt/menus.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/twips.h"
#include "print/fmdcprnfrm.h"
#include "print/fmdcprnsettei.h"
#include "print/fmdcprnsettei1.h"
#include "print/frmpreview.h"
#include "editors/editorsinit.h"
#include "editors/frmjsel.h"
#include "editors/frmjyugyo.h"
#include "editors/frmsjyugyo.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "setup/frmsetteiwz2.h"
#include "setup/frmsetteiwzs.h"
#include "setup/frmsinki.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/window_rules.h"
#include "setup/setupinit.h"
#include "tests/master/room_entries.h"
#include "tests/master/tile_pages.h"
#include "tests/platform_qt/leave_roads.h"
#include "tests/platform_qt/typed_key.h"

namespace hm::test {
namespace {

QString xdotool(const QStringList& args) {
  QProcess p;
  p.start("xdotool", args);
  p.waitForFinished(10000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Turns the event loop until the condition holds, at most ms milliseconds.
bool waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// The window manager and the program work as the machine lets them: on two
// cores with the sanitizer build beside the run, a window's framing,
// placing, activating or closing, and a key's or click's way through the X
// server, can take seconds. Every wait on the display has this room and
// still ends as soon as its condition holds.
constexpr int kManagerMs = 20000;
bool waitForManager(const std::function<bool()>& done) { return waitFor(done, kManagerMs); }

// A rectangle as a message tells it: "x,y wxh".
std::string rectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// Where the keys are and which child window is active, as a message tells
// them: the control's class and the caption of the window it lies in; the
// active child's class.
std::string keysOn() {
  const QWidget* f = QApplication::focusWidget();
  if (!f) return "nothing";
  return std::string(f->metaObject()->className()) + " in 「" + f->window()->windowTitle().toStdString() + "」";
}
std::string activeChild() {
  const MdiForm* m = MdiForm::instance();
  const Form* f = m ? m->ActiveForm() : nullptr;
  return f ? f->ClassName() : std::string("none");
}

// Key presses on the display, as a user's (xdotool key: through the X server).
void keys(const QStringList& names) { xdotool(QStringList{"key", "--delay", "60"} + names); }

// The pop-up menu up now, if any.
QMenu* menuUp() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// A window of the ウィンドウ menu chosen by its number, as the user reads it
// there.
testing::AssertionResult windowChosen(const QString& caption) {
  keys({"alt+w"});
  if (!waitForManager([] { return menuUp() != nullptr; }))
    return testing::AssertionFailure() << "no ウィンドウ menu; keys on "
                                       << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
  for (QAction* a : menuUp()->actions())
    if (a->text().contains(caption)) {
      keys({a->text().mid(1, 1)});
      if (waitForManager([] { return !menuUp(); })) return testing::AssertionSuccess();
      return testing::AssertionFailure() << "the menu stays";
    }
  return testing::AssertionFailure() << "no entry " << caption.toStdString();
}

// A road of steps driven from a timer, which also runs inside the modal
// windows' own loops: each step waits until its condition holds, then acts;
// an action that answers false is tried again at the next turn (its
// condition is not asked again). True when
// every step was done within ms milliseconds; where is the step reached.
struct RoadStep {
  const char* what;
  std::function<bool()> ready;
  std::function<bool()> act;
};
bool runRoad(const std::vector<RoadStep>& road, std::string& where, int ms = 30000) {
  std::size_t next = 0;
  int tries = 0;  // of the step begun, which goes on once it has begun
  QElapsedTimer clock;
  clock.start();
  QTimer timer;
  timer.setInterval(120);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // A road stuck while a dialog's own loop runs would never come back to
    // its wait: past the limit the dialog goes, and the road says where it
    // stopped.
    if (clock.elapsed() > ms) {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
      return;
    }
    if (next >= road.size() || (tries == 0 && !road[next].ready())) return;
    if (++tries > 40) return;  // an action that never succeeds: stuck here
    if (road[next].act()) ++next, tries = 0;
  });
  timer.start();
  const bool done = waitFor([&] { return next >= road.size(); }, ms);
  where = next < road.size() ? road[next].what : "done";
  return done;
}

// Tab until the control has the focus: false while it has not.
bool tabTo(QWidget* w) {
  if (!w) return false;
  if (QApplication::focusWidget() == w) return true;
  keys({"Tab"});
  return false;
}

// Down in an open menu until the entry of that text is lit: false till then.
bool downTo(QMenu* menu, const char* text) {
  if (!menu || !menu->isVisible()) return false;
  if (menu->activeAction() && menu->activeAction()->text() == QString::fromUtf8(text)) return true;
  keys({"Down"});
  return false;
}

QAbstractButton* buttonOf(Form* f, const char* text) {
  if (!f) return nullptr;
  for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
    if (b->text() == QString::fromUtf8(text)) return b;
  return nullptr;
}

bool activeForm(const char* name) {
  Form* f = fFormFind(name);
  return f && f->isVisible() && f->isActiveWindow();
}

// A press and release of the left button at a point of a widget.
void pointerClick(QWidget* w, QPoint at) {
  const QPoint g = w->mapToGlobal(at);
  // --sync waits for a move, which never comes when the pointer is there.
  if (QCursor::pos() != g) xdotool({"mousemove", "--sync", QString::number(g.x()), QString::number(g.y())});
  QCoreApplication::processEvents();
  xdotool({"click", "1"});
}
void pointerClick(QWidget* w) { pointerClick(w, w->rect().center()); }

// The condition holds all through ms milliseconds of the event loop: a state
// that has to stay (a window kept in front), asked once it has come.
bool holdsFor(const std::function<bool()>& done, int ms = 300) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    if (!done()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

// Waits until what read gives holds still, within the manager's room: the
// manager's last configure and the layout it brings are over.
template <class Read>
bool settles(Read read) {
  return waitForManager([&] {
    const auto now = read();
    return holdsFor([&] { return read() == now; });
  });
}

// The window (a child window, or one of its own) placed: shown, and its
// place on the screen holding still, before its controls are read or
// pressed where they lie.
bool placed(QWidget* w) {
  return settles([&] { return w && w->isVisible() ? QRect(w->mapToGlobal(QPoint()), w->size()) : QRect(); }) && w &&
         w->isVisible();
}

// The keys with a text the program took, each counted once (Qt hands a
// press a control leaves on to its parents, the same event again).
struct KeysTaken : QObject {
  KeysTaken() { qApp->installEventFilter(this); }
  ~KeysTaken() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && o->isWidgetType()) {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (!k->text().isEmpty() && k->timestamp() != last_) {
        last_ = k->timestamp();
        ++count;
      }
    }
    return false;
  }
  int count = 0;

private:
  quint64 last_ = 0;
};

// Text typed on the display (xdotool type), as a user's; true once the
// program has taken each of its keys, wherever they went.
bool typeTaken(const char* text) {
  KeysTaken taken;
  const QString t = QString::fromUtf8(text);
  xdotool({"type", "--delay", "60", t});
  return waitForManager([&] { return taken.count >= t.size(); });
}

// The main window's close box on its caption, by the window manager.
void mainCloseBox(QWidget& m) {
  const QRect f = m.frameGeometry();
  const int caption = m.geometry().top() - f.top();
  xdotool({"mousemove", "--sync", QString::number(f.right() - caption / 2 - 2), QString::number(f.top() + caption / 2)});
  xdotool({"click", "1"});
}

// The program has dealt with every key and click sent to the display before
// now: a change of the main window's property CUT_BUFFER0 (an atom of the
// protocol's own, 9), sent through the X server behind them, has come back
// as its PropertyNotify (28), which the server hands on in the order the
// events came; and what the program posted while dealing with them has run
// (a call queued after it comes back). The sign a read waits on before it
// takes what the keys did as done.
struct PropertyMarks : QAbstractNativeEventFilter {
  PropertyMarks() { qApp->installNativeEventFilter(this); }
  ~PropertyMarks() override { qApp->removeNativeEventFilter(this); }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const unsigned char*>(message);
    quint32 atom = 0;
    std::memcpy(&atom, e + 8, sizeof atom);
    if ((e[0] & 0x7f) == 28 && atom == 9) ++count;
    return false;
  }
  int count = 0;
};
testing::AssertionResult displayDealtWith(const QWidget& window) {
  PropertyMarks marks;
  static int sent = 0;
  QProcess::execute("xprop", {"-id", QString::number(window.winId()), "-f", "CUT_BUFFER0", "8s", "-set", "CUT_BUFFER0",
                              QString::number(++sent)});
  if (!waitForManager([&] { return marks.count > 0; }))
    return testing::AssertionFailure() << "the property set on " << window.windowTitle().toStdString()
                                       << " never came back";
  bool ran = false;
  QMetaObject::invokeMethod(
      qApp, [&] { ran = true; }, Qt::QueuedConnection);
  if (!waitForManager([&] { return ran; })) return testing::AssertionFailure() << "a queued call never ran";
  return testing::AssertionSuccess();
}

// The parts of a road, one after another.
std::vector<RoadStep> roadOf(std::initializer_list<std::vector<RoadStep>> parts) {
  std::vector<RoadStep> road;
  for (const std::vector<RoadStep>& p : parts) road.insert(road.end(), p.begin(), p.end());
  return road;
}

// 授業の設定's first lesson: a click on its 授業ID cell (a double click's time
// after the last press, so that it is taken as no second click), then Return
// on the cell drawn current.
std::vector<RoadStep> idCellSteps(QPointer<frmJyugyo> w) {
  return {
      {"the ID cell", [] { return true; },
       [w] {
         QTest::qWait(QApplication::doubleClickInterval() + 50);
         return pointerClick(w->grdJyu->viewport(), w->grdJyu->cellRect(1, 1).center()), true;
       }},
      {"the cell current", [w] { return w->grdJyu->hasFocus() && w->grdJyu->Row() == 1 && w->grdJyu->Col() == 1; },
       [] { return keys({"Return"}), true; }},
  };
}

// ファイル > 上書き保存 by the pointer, up to the file written.
std::vector<RoadStep> savedByThePointer(mdi2018& m) {
  QMenu* file = m.menus().item("menuFile")->action()->menu();
  return {
      {"ファイル", [] { return true; },
       [&m, file] { return pointerClick(m.menuBar(), m.menuBar()->actionGeometry(file->menuAction()).center()), true; }},
      {"ファイル open", [file] { return file->isVisible(); },
       [&m, file] {
         return pointerClick(file, file->actionGeometry(m.menus().item("menuSave")->action()).center()), true;
       }},
      {"the file written", [] { return gData.DataChanged == 0; }, [] { return true; }},
  };
}

// golden.hme copied into the folder as NAME: the copy's path.
std::string goldenCopy(const QTemporaryDir& dir, const char* name) {
  const std::string path = dir.path().toStdString() + "/" + name;
  return QFile::copy(QString::fromUtf8(HM_TEST_DATA "/golden.hme"), QString::fromStdString(path)) ? path : std::string();
}
// The file read as the one the program has open, so that 上書き保存 writes it.
bool openedAs(const std::string& path) {
  if (path.empty() || fDataLoad(path) != 0) return false;
  const std::size_t slash = path.rfind('/');
  gData.DataFolder = path.substr(0, slash + 1);
  gData.DataName = path.substr(slash + 1);
  gData.AppState = kAppLoaded;
  return true;
}

class Desktop : public PrnWinTest {
protected:
  void SetUp() override {
    PrnWinTest::SetUp();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs the X display of run_desktop.sh";
    QApplication::setWindowIcon(fAppIcon(AppIconKind::Timetable));
    sSetupInit();
  }
  mdi2018& shownMain() {
    mdi2018& m = makeMain();
    m.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m, kManagerMs));
    probe = new QPushButton("x", &m);
    probe->setGeometry(4, m.height() - 30, 40, 24);
    probe->show();
    probe->raise();
    QObject::connect(probe, &QPushButton::clicked, [this] { ++probeClicks; });
    return m;
  }
  // The option window opened from its menu (with the main window active
  // under it when active), 一日の授業時間を制限する ticked so that its day box
  // (5 時間まで) takes entries; nullptr when it does not come so.
  frmOption* optionWithTheDayBox(mdi2018& m, bool active) {
    gData.AppState = kAppLoaded;
    m.subMenuSET();
    m.menu("menuOption1").Click();
    auto* w = static_cast<frmOption*>(fFormFind("frmOption"));
    if (!w) return nullptr;
    const auto up = [&] { return w->isVisible() && w->isEnabled() && (!active || m.isActiveWindow()); };
    if (!(active ? waitForManager(up) : waitForManager(up))) return nullptr;
    if (!w->Check[kCheckJIKAN]->isChecked()) w->Check[kCheckJIKAN]->click();
    return waitForManager([&] { return w->Text[kBoxDAY]->isEnabled(); }) ? w : nullptr;
  }
  // The first room's sheet shown (brought to the front first when front);
  // nullptr when it does not come on the screen.
  frmSheetS* roomSheetShown(bool front = false) {
    sSheetStartSET(SheetKind::Room, 1);
    auto* r = static_cast<frmSheetS*>(fFormNew("frmRoomS"));
    if (!r) return nullptr;
    r->Show();
    if (front) r->ZOrder();
    return QTest::qWaitForWindowExposed(r, kManagerMs) ? r : nullptr;
  }
  // 時間割情報 shown and the sheet moved to its right, so that the road's
  // presses on the one never fall on the other: 時間割情報.
  Form* besideTheInfo(QWidget* sheet) {
    sInfoVisible();
    Form* info = fFormFind("frmAutoReport");
    if (info) sheet->parentWidget()->move(info->parentWidget()->geometry().right() + 4, 0);
    return info;
  }
  // 授業の設定 opened by its menu, active with its grid shown; nullptr when it
  // does not come.
  frmJyugyo* lessonTableOpened(mdi2018& m) {
    m.menu("menuJyugyo").Click();
    auto* w = static_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
    return w && waitForManager([&] { return w->isActiveWindow() && w->grdJyu->isVisible(); }) ? w : nullptr;
  }
  // 簡単授業設定 on golden.hme, its set-up kept as the menu starts it, on the
  // screen; nullptr when it does not come.
  frmSetteiWZ2* wizardOpened() {
    if (fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme") != 0) return nullptr;
    sKantanKeepStart();
    sFormOpen("frmSetteiWZ2");
    auto* w = qobject_cast<frmSetteiWZ2*>(fFormFind("frmSetteiWZ2"));
    return w && QTest::qWaitForWindowExposed(w, kManagerMs) ? w : nullptr;
  }
  // 先生のタイル表示 opened by its menu with its first tile shown; nullptr
  // when it does not come.
  frmMasterA* teacherTilesOpened(mdi2018& m) {
    m.menu("menuTAIRUT").Click();
    auto* list = static_cast<frmMasterA*>(fFormFind("frmTeachA"));
    return list && waitForManager([&] { return list->Picture1.count(1) && list->Picture1[1]->isVisible(); }) ? list
                                                                                                             : nullptr;
  }
  // The main window shown over a school of six classes with the room
  // lists' and sheets' guides seen, as loaded from a file.
  mdi2018& roomsShown() {
    sMasterInit();
    school(6);
    gUi.GuideFlg[kGuideFlgRoomA] = gUi.GuideFlg[kGuideFlgRoomS] = 1;
    mdi2018& m = shownMain();
    gData.AppState = kAppLoaded;
    return m;
  }
  // A small main window over a school of three classes, and 先生の詳細
  // placed against its client area's bottom right corner: the sheet with
  // its name box, the point a click on that box aims at and the client
  // area, read once it is there; the sheet null when the manager does not
  // size the window or the sheet does not get there.
  struct CornerSheet {
    QPointer<frmSheetS> sheet;
    QLineEdit* box = nullptr;
    QPoint at;
    QRect room;
  };
  CornerSheet teacherSheetInTheCorner() {
    sMasterInit();
    school(3);
    mdi2018& m = shownMain();
    m.resize(760, 560);
    if (!waitForManager([&] { return m.frameGeometry() != m.geometry() && m.width() == 760; })) return {};
    gData.AppState = kAppLoaded;
    m.subMenuSET();
    sSheetStartSET(SheetKind::Teach, 1);
    auto* sheet = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
    if (!sheet) return {};
    sheet->Show();
    const QWidget* viewport = m.mdiArea()->viewport();
    const QWidget* sub = sheet->parentWidget();
    // (the manager may size the main window once more after its width reads
    // right: the sheet goes to the corner of the area as it is then)
    QRect room;
    const bool there = waitForManager([&] {
      if (viewport->rect() != room) {
        room = viewport->rect();
        sheet->Move(Twips::fromPixels(room.width()), Twips::fromPixels(room.height()));
      }
      return room.contains(sub->geometry()) && sub->geometry().bottom() == room.bottom();
    });
    if (!there) return {};
    QLineEdit* box = sheet->txtName[1];
    return {sheet, box, box->mapToGlobal(QPoint(4, box->height() / 2)), room};
  }
  // The corner sheet back where it was on the screen, so that a click aimed
  // at its name box lands in it and a letter typed over the selected entry
  // is what it then holds; the sheet closed.
  void cornerSheetTakesAClickAndTheKeys(const CornerSheet& c) {
    QLineEdit* box = c.box;
    const QWidget* sub = c.sheet->parentWidget();
    EXPECT_TRUE(waitForManager([&] { return box->mapToGlobal(QPoint(4, box->height() / 2)) == c.at; }))
        << "the sheet is back where it was: its window at " << rectText(sub->geometry()) << ", the box at "
        << box->mapToGlobal(QPoint(4, box->height() / 2)).x() << ","
        << box->mapToGlobal(QPoint(4, box->height() / 2)).y() << ", was " << c.at.x() << "," << c.at.y();
    pointerClick(box, box->mapFromGlobal(c.at));
    ASSERT_TRUE(waitForManager([&] { return box->hasFocus(); }))
        << "the click lands in the box it was aimed at: the keys on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    keys({"ctrl+a"});
    EXPECT_TRUE(typeTaken("q")) << "the q typed was taken";
    EXPECT_EQ(box->text().toStdString(), "q");
    if (c.sheet) c.sheet->Unload();
    flushDeletes();
  }
  // A pointer click on the main window: whether it reached it. One that
  // should not is given a second and a half (the program has dealt with a
  // click by then on a loaded machine too; one that should waits the
  // manager's room).
  bool mainTakesAClick(bool expected = true) {
    const int before = probeClicks;
    pointerClick(probe);
    const auto reached = [&] { return probeClicks > before; };
    return expected ? waitForManager(reached) : waitFor(reached, 1500);
  }
  QPushButton* probe = nullptr;
  int probeClicks = 0;
};

TEST_F(Desktop, TheMainWindowTakesClicksAgainAfterThePreview) {
  mdi2018& m = shownMain();
  school(3);
  gData.AppState = kAppLoaded;
  ASSERT_TRUE(mainTakesAClick());
  main->menu("menuInsatuS").Click();
  auto* w = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  ASSERT_TRUE(w);
  pointerClick(w->optSenakuPrn1[5]);
  ASSERT_TRUE(waitForManager([&] { return w->optSenakuPrn1[5]->isChecked(); }));
  sPrnTargetMaxWidthSET(15000);
  w->comPrnSetOK_Click(1);
  flushDeletes();
  auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(t);
  t->comSenPrn_Click(2);
  t->comSenPrn_Click(0);
  auto* p = qobject_cast<frmPreView*>(fFormFind("frmPreView"));
  ASSERT_TRUE(p);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p, kManagerMs));
  EXPECT_FALSE(mainTakesAClick(false));
  pointerClick(p->Command11);
  ASSERT_TRUE(waitForManager([] { return fFormFind("frmPreView") == nullptr; }));
  EXPECT_TRUE(mainTakesAClick());
  (void)m;
  sPrnTargetMaxWidthSET(0);
}

TEST_F(Desktop, TheProgressWindowStaysAboveTheLiveOverview) {
  sStubOverviewSET();
  mdi2018& m = shownMain();
  RunUi& ui = runUi();
  ui.sRunWinOpen("時間割作成", "時間割作成処理のログ", "準備中");
  ui.sLiveViewShow(true);
  Form* overview = fFormFind("frmTenall2");
  Form* msg = fFormFind("frmMsg");
  ASSERT_TRUE(overview && msg);
  auto front = [&m] { return m.mdiArea()->subWindowList(QMdiArea::StackingOrder).last()->widget(); };
  EXPECT_EQ(front(), msg);
  pointerClick(overview, QPoint(overview->width() - 20, overview->height() - 20));
  ASSERT_TRUE(waitForManager([&] { return m.ActiveForm() == overview; })) << "the active child " << activeChild();
  EXPECT_EQ(front(), msg);
  ui.sRunWinClose();
}

TEST_F(Desktop, CascadeFromTheMenuKeepsTheWindowsSizes) {
  mdi2018& m = shownMain();
  gData.AppState = kAppLoaded;
  m.subMenuSET();
  std::vector<QMdiSubWindow*> subs;
  for (int k = 0; k < 3; ++k) {
    auto* f = new Form("frmTest" + std::to_string(k));
    f->Move(300 * k, 1500 * k, 4000 + 1000 * k, 3000 + 500 * k);
    f->Show();
    subs.push_back(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
  }
  std::vector<QSize> sizes;
  for (QMdiSubWindow* s : subs) sizes.push_back(s->size());
  QAction* window = m.menus().item("window")->action();
  pointerClick(m.menuBar(), m.menuBar()->actionGeometry(window).center());
  QMenu* menu = window->menu();
  ASSERT_TRUE(waitForManager([&] { return menu->isVisible(); }));
  QAction* cascade = m.menus().array("windowitem")->item(0)->action();
  pointerClick(menu, menu->actionGeometry(cascade).center());
  ASSERT_TRUE(waitForManager([&] { return subs[0]->pos() != subs[1]->pos() && subs[0]->x() == subs[0]->y(); }))
      << "cascaded: the first at " << rectText(subs[0]->geometry()) << ", the second at "
      << rectText(subs[1]->geometry());
  for (std::size_t k = 0; k < subs.size(); ++k) EXPECT_EQ(subs[k]->size(), sizes[k]) << k;
}

TEST_F(Desktop, WindowsOpenWhereTheyCanBeReached) {
  SaveSetting(kAppName, "Rect", "top", "-900");
  SaveSetting(kAppName, "Rect", "left", "0");
  mdi2018& m = shownMain();
  const QRect screen = m.screen()->availableGeometry();
  ASSERT_TRUE(waitForManager([&] { return m.frameGeometry() != m.geometry(); }))
      << "framed by the manager: the frame " << rectText(m.frameGeometry()) << ", the inside "
      << rectText(m.geometry());
  EXPECT_TRUE(waitForManager([&] { return screen.contains(m.frameGeometry().topLeft()); }))
      << m.frameGeometry().x() << "," << m.frameGeometry().y();
  m.setWindowState(Qt::WindowMaximized);
  const QRect room = m.mdiArea()->viewport()->rect();
  ASSERT_TRUE(waitForManager([&] { return m.mdiArea()->viewport()->rect() != room; }));
  auto* f = new Form("frmTest");
  f->Move(Twips::fromPixels(m.mdiArea()->viewport()->width() - 30), 200, 5000, 3000);
  f->Show();
  EXPECT_TRUE(m.mdiArea()->viewport()->rect().contains(f->parentWidget()->geometry()));
}

// What a maximised window of another size of screen leaves in the settings:
// a rectangle a little larger than this screen, a little above and left of it.
TEST_F(Desktop, AStoredRectangleLargerThanTheScreenOpensWholeOnIt) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  SaveSetting(kAppName, "Rect", "top", "-15");
  SaveSetting(kAppName, "Rect", "left", "-15");
  SaveSetting(kAppName, "Rect", "width", std::to_string((screen.width() + 2) * 15));
  SaveSetting(kAppName, "Rect", "height", std::to_string((screen.height() + 2) * 15));
  mdi2018& m = shownMain();
  ASSERT_TRUE(waitForManager([&] { return m.frameGeometry() != m.geometry(); }))
      << "framed by the manager: the frame " << rectText(m.frameGeometry()) << ", the inside "
      << rectText(m.geometry());
  EXPECT_TRUE(waitForManager([&] { return screen.contains(m.frameGeometry()); }))
      << m.frameGeometry().x() << "," << m.frameGeometry().y() << " " << m.frameGeometry().width() << "x"
      << m.frameGeometry().height();
}

// The automatic backup runs while the user works in the maximised overview,
// the status window having been opened first: the overview stays in front.
TEST_F(Desktop, TheBackupLeavesTheMaximisedOverviewInFront) {
  sMainwinInit();
  sViewsInit();
  gOpt.GUIDEMSG = 1;
  gTenall.TipShown = true;
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  sInfoShow();
  m.menu("menuITIRAN").Click();
  auto* g = static_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_TRUE(g);
  g->setWindowState(WindowStateMaximized);
  pointerClick(g->Pic1, QPoint(g->Pic1->width() - 8, g->Pic1->height() - 8));
  ASSERT_TRUE(waitForManager([&] { return m.ActiveForm() == g; })) << "the active child " << activeChild();
  // A folder of this run's own: runs at once on one machine would remove
  // each other's file.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string backup = folder.filePath(QStringLiteral("hm_desktop_backup.hme")).toStdString();
  gOpt.SAVEPATH = backup;
  SaveSetting(kAppName, "OPTION", "SAVEPATH", backup);
  gOpt.SAVEAUTO = 1;
  for (int i = 0; i < 10; ++i) m.Timer1.fire();
  ASSERT_TRUE(std::filesystem::exists(backup));
  std::filesystem::remove(backup);
  // Neither the backup nor the status window's timer brings another window
  // in front of the tile list.
  const auto gInFront = [&] {
    return m.ActiveForm() == g && m.mdiArea()->subWindowList(QMdiArea::StackingOrder).last()->widget() == g;
  };
  EXPECT_TRUE(holdsFor(gInFront)) << "after the backup";
  if (auto* r = static_cast<frmAutoReport*>(fFormFind("frmAutoReport"))) r->Timer1.fire();
  EXPECT_TRUE(holdsFor(gInFront)) << "after the status window's timer";
  Form* status = fFormFind("frmAutoReport");
  ASSERT_TRUE(status);
  EXPECT_NE(status->WindowState(), WindowStateMaximized);
}

// The main window at its first-start size has a client area smaller than the
// option window: that window opens at the area's top-left corner with its
// close box and 全解除 in view once the scroll bars it brings have come, and
// the teacher's detail sheet opened before it, in the area's bottom-right
// corner, is not covered by them.
TEST_F(Desktop, TheOptionWindowAndADetailSheetOpenInsideASmallMainWindow) {
  sOptionsInit();
  sMasterInit();
  school(3);
  mdi2018& m = shownMain();
  ASSERT_TRUE(waitForManager([&] { return m.frameGeometry() != m.geometry(); }))
      << "framed by the manager: the frame " << rectText(m.frameGeometry()) << ", the inside "
      << rectText(m.geometry());
  gData.AppState = kAppLoaded;
  m.subMenuSET();
  QWidget* viewport = m.mdiArea()->viewport();
  sSheetStartSET(SheetKind::Teach, 1);
  QPointer<Form> sheet = fFormNew("frmTeachS");
  ASSERT_TRUE(sheet);
  sheet->Show();
  sheet->Move(Twips::fromPixels(viewport->width()), Twips::fromPixels(viewport->height()));  // moved in to the corner
  ASSERT_TRUE(waitForManager([&] { return viewport->rect().contains(sheet->parentWidget()->geometry()); }));
  QPointer<Form> options;
  m.menu("menuOption1").Click();
  options = fFormFind("frmOption");
  ASSERT_TRUE(options && sheet);
  QWidget* box = options->parentWidget();
  ASSERT_GT(box->height(), viewport->height()) << "the option window is taller than the area";
  // The scroll bars come a turn of the event loop after the window.
  EXPECT_TRUE(waitForManager([&] { return viewport->width() < m.mdiArea()->width() - 4; }));
  EXPECT_TRUE(waitForManager([&] { return box->pos() == QPoint(0, 0); })) << box->x() << "," << box->y();
  EXPECT_LE(box->geometry().right(), viewport->rect().right()) << "the close box stays in view";
  const QRect sheetAt = sheet->parentWidget()->geometry();
  EXPECT_TRUE(viewport->rect().contains(sheetAt))
      << sheetAt.x() << "," << sheetAt.y() << " " << sheetAt.width() << "x" << sheetAt.height() << " in "
      << viewport->width() << "x" << viewport->height();
}

// 先生の詳細 against the client area's corner, and 印刷設定 opened at the
// area's top-left, larger than the area: its scroll bars move the sheet in;
// Ctrl+F4 closes 印刷設定, and the sheet is back where it was on the screen,
// so a click aimed at its box lands in it and the typed text goes there.
TEST_F(Desktop, AWindowBesideALargerOneIsBackWhereItWasWhenThatCloses) {
  const CornerSheet placed = teacherSheetInTheCorner();
  ASSERT_TRUE(placed.sheet);
  mdi2018& m = *main;
  QWidget* viewport = m.mdiArea()->viewport();
  m.menu("menuInsatuS").Click();
  QPointer<Form> settings = fFormFind("fmdcPrnSettei");
  ASSERT_TRUE(settings);
  ASSERT_TRUE(waitForManager([&] { return viewport->height() < placed.room.height(); }))
      << "印刷設定 brings the scroll bars: the area " << rectText(viewport->rect()) << ", before it "
      << rectText(placed.room);
  ASSERT_TRUE(waitForManager([&] { return settings->isActiveWindow() && m.ActiveForm() == settings; }))
      << "印刷設定 active: " << (settings->isActiveWindow() ? "its window is" : "its window is not")
      << ", the active child " << (m.ActiveForm() ? m.ActiveForm()->ClassName() : "none");
  keys({"ctrl+F4"});
  ASSERT_TRUE(waitForManager([&] { return !settings && viewport->rect() == placed.room; }))
      << "Ctrl+F4 closes 印刷設定: " << (settings ? "印刷設定 is still there" : "印刷設定 closed") << ", the area "
      << rectText(viewport->rect()) << ", before it " << rectText(placed.room);
  cornerSheetTakesAClickAndTheKeys(placed);
}

// 先生の詳細 against the client area's corner, and クラスの詳細 maximised
// beside it and closed by Ctrl+F4 while maximised: the teacher's sheet,
// active next, is handed the maximise; restored by the button at the right
// of the menu bar, it is back where it was on the screen, so a click aimed
// at its box lands in it and the typed text goes there.
TEST_F(Desktop, AWindowHandedTheMaximiseOfAClosedNeighbourIsRestoredWhereItWas) {
  const CornerSheet placed = teacherSheetInTheCorner();
  ASSERT_TRUE(placed.sheet);
  mdi2018& m = *main;
  QWidget* viewport = m.mdiArea()->viewport();
  auto* sub = qobject_cast<QMdiSubWindow*>(placed.sheet->parentWidget());
  sSheetStartSET(SheetKind::Class, 1);
  QPointer<Form> neighbour = fFormNew("frmClassS");
  ASSERT_TRUE(neighbour);
  neighbour->Show();
  neighbour->setWindowState(WindowStateMaximized);
  ASSERT_TRUE(waitForManager([&] {
    return neighbour->WindowState() == WindowStateMaximized && m.ActiveForm() == neighbour;
  })) << "クラスの詳細 maximised and active: state "
      << neighbour->WindowState() << ", the active child " << (m.ActiveForm() ? m.ActiveForm()->ClassName() : "none");
  keys({"ctrl+F4"});
  QWidget* corner = nullptr;
  ASSERT_TRUE(waitForManager([&] {
    corner = m.menuBar()->cornerWidget(Qt::TopRightCorner);
    return (!neighbour || !neighbour->Visible()) && sub->isMaximized() && corner && corner->isVisible();
  })) << "Ctrl+F4 closes クラスの詳細 and hands its maximise to the teacher's sheet: クラスの詳細 "
      << (neighbour && neighbour->Visible() ? "still shown" : "gone") << ", the sheet "
      << (sub->isMaximized() ? "maximised" : "not maximised") << ", the menu bar's buttons "
      << (corner && corner->isVisible() ? "shown" : "not shown");
  // The middle one of minimise, restore and close.
  pointerClick(corner, QPoint(corner->width() / 2, corner->height() / 2));
  ASSERT_TRUE(waitForManager([&] { return !sub->isMaximized(); })) << "the button restores the sheet: still maximised";
  EXPECT_TRUE(waitForManager([&] { return viewport->rect() == placed.room; }))
      << "the bars have gone: the area " << rectText(viewport->rect()) << ", before " << rectText(placed.room);
  cornerSheetTakesAClickAndTheKeys(placed);
}

TEST_F(Desktop, TheNewTimetableFormTakesAPointerClickWhileTheMainWindowIsShown) {
  mdi2018& m = shownMain();
  m.menuShinki_Click();
  auto* w = qobject_cast<frmsinki*>(fFormFind("frmsinki"));
  ASSERT_TRUE(w);
  ASSERT_TRUE(waitForManager([&] { return w->Check1[1]->isVisible(); }));
  const bool before = w->Check1[1]->isChecked();
  pointerClick(w->Check1[1], QPoint(6, w->Check1[1]->height() / 2));
  EXPECT_TRUE(waitForManager([&] { return w->Check1[1]->isChecked() != before; }));
  EXPECT_TRUE(mainTakesAClick());
}

// The pre-run dialog's limit box checks its entry when it loses the focus
// and turns the message loop: the click that took the focus to 開　始 still
// starts the run, the first time.
TEST_F(Desktop, AClickThatTakesTheFocusFromACheckingBoxIsNotLost) {
  shownMain();
  QPointer<frmCName> w = static_cast<frmCName*>(fFormLoad("frmCName"));
  ASSERT_TRUE(w);
  w->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kManagerMs));
  w->activateWindow();
  w->Text1->setFocus();
  ASSERT_TRUE(waitForManager([&] { return w->Text1->hasFocus(); })) << "the keys on " << keysOn();
  gRunUi.TimeLeft = 0;
  pointerClick(w->Command1[1]);
  EXPECT_TRUE(waitForManager([&] { return !w || !w->isLoaded(); })) << "one click closes the dialog";
  EXPECT_EQ(gRunUi.TimeLeft, gOpt.SEIGEN) << "and starts the run";
}

// A dialog whose buttons reach the bottom of the size its layout gives the
// whole window (the annual program's 年間実績の設定: 4344 × 1716 twips, its
// buttons at 1260, 336 high) keeps them in view once the window manager's
// frame has taken its share.
TEST_F(Desktop, ADialogsButtonsStayInsideItsFrame) {
  shownMain();
  QPointer<Form> f = new Form("frmFrameProbe", Form::Kind::Dialog);
  auto* ok = new QPushButton(QStringLiteral("Ｏ　Ｋ"), f);
  Twips::place(ok, 360, 1260, 1092, 336);
  f->Move(0, 0, 4344, 1716);
  f->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f, kManagerMs));
  ASSERT_TRUE(waitForManager([&] { return f->frameGeometry() != f->geometry(); }))
      << "framed by the manager: the frame " << rectText(f->frameGeometry()) << ", the inside "
      << rectText(f->geometry());
  EXPECT_TRUE(waitForManager([&] { return f->rect().contains(ok->geometry()); }))
      << "the button at " << ok->y() << "+" << ok->height() << " of " << f->height();
  f->Unload();
}

TEST_F(Desktop, CaptionsAndIconsAreThePrograms) {
  mdi2018& m = shownMain();
  const QString id = QString::number(m.winId());
  EXPECT_EQ(xdotool({"getwindowname", id}).toStdString(), Trim(m.Caption()));
  QProcess xprop;
  xprop.start("xprop", {"-id", id, "_NET_WM_ICON"});
  xprop.waitForFinished(5000);
  EXPECT_TRUE(QString::fromUtf8(xprop.readAllStandardOutput()).contains("Icon"));
  auto* f = new Form("frmTest");
  f->Show();
  auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
  EXPECT_EQ(sub->windowIcon().pixmap(16).toImage(), fAppIcon(AppIconKind::Timetable).pixmap(16).toImage());
}

// The user's road: the teacher list from the menu, a teacher's sheet by a
// double click on its tile, the option window, 並べて表示, and a double click
// on the main window's caption that maximises it, which tiles the windows
// again: the list ends laid out for the size it has, every teacher on its
// pages once.
TEST_F(Desktop, TheTeacherListKeepsEveryTeacherWhenTheMainWindowIsMaximisedOverTiledWindows) {
  sOptionsInit();
  sMasterInit();
  school(8);
  ASSERT_GT(gData.TeachCnt, 12);
  sAppStyleSET();
  MessageLoopTurns turns;
  mdi2018& m = shownMain();
  ASSERT_TRUE(waitForManager([&] { return m.frameGeometry() != m.geometry(); }))
      << "framed by the manager: the frame " << rectText(m.frameGeometry()) << ", the inside "
      << rectText(m.geometry());
  gData.AppState = kAppLoaded;
  m.subMenuSET();
  QPointer<frmMasterA> list = teacherTilesOpened(m);
  ASSERT_TRUE(list);
  const QPoint tile = list->Picture1[1]->mapToGlobal(list->Picture1[1]->rect().center());
  xdotool({"mousemove", "--sync", QString::number(tile.x()), QString::number(tile.y())});
  QCoreApplication::processEvents();
  xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
  ASSERT_TRUE(waitForManager([] { return fFormFind("frmTeachS") != nullptr; }));
  m.menu("menuOption1").Click();
  ASSERT_TRUE(waitForManager([] { return fFormFind("frmOption") != nullptr; }));
  m.windowitem_Click(1);  // 並べて表示
  // Tiled: every window's place holds.
  ASSERT_TRUE(settles([&] {
    QList<QRect> places;
    for (QMdiSubWindow* s : m.mdiArea()->subWindowList()) places << s->geometry();
    return places;
  }));
  const QRect frame = m.frameGeometry(), inner = m.geometry();
  xdotool({"mousemove", "--sync", QString::number(frame.center().x()),
           QString::number((frame.top() + inner.top()) / 2)});
  QCoreApplication::processEvents();
  xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
  ASSERT_TRUE(waitForManager([&] { return m.isMaximized(); }));
  // The manager's last configure and the area's re-tiling: the list is laid
  // out for the size it keeps.
  const ViewGeom& g = gUi.View[kViewT];
  const auto laidOut = [&] {
    if (!list) return false;
    TilePage pg = list->page();
    double width = list->Width(), height = list->Height();
    sTilePageLayout(pg, width, height, g.Xp, g.Yp, gData.Nissuu, gData.Jigensuu, gData.TeachCnt);
    return pg.PageCols == list->page().PageCols && pg.PageSize == list->page().PageSize;
  };
  EXPECT_TRUE(waitForManager([&] { return laidOut() && holdsFor(laidOut); }))
      << "the tiles laid out for the maximised area: " << list->page().PageCols << " columns, " << list->page().PageSize
      << " a page";
  ASSERT_TRUE(list);
  expectListPages(list.data(), gData.TeachCnt, kViewT, "maximised");
}

// 日付や頁、メモなどの印刷設定 pressed in 印刷設定 while 時間割情報 is open:
// タイトルやメモの印刷設定 comes up in front with the print settings right
// behind it; the status window stays behind both.
TEST_F(Desktop, TheTitlesWindowOpensInFrontOfThePrintSettingsNotBehindTheStatusWindow) {
  mdi2018& m = shownMain();
  school(3);
  gData.AppState = kAppLoaded;
  m.subMenuSET();
  sInfoShow();
  m.menu("menuInsatuS").Click();
  auto* p = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  ASSERT_TRUE(p);
  ASSERT_TRUE(waitForManager([&] { return p->comPrnSetOK[5]->isVisible(); }));
  pointerClick(p->comPrnSetOK[5]);
  ASSERT_TRUE(waitForManager([] { return fFormFind("fmdcPrnSetteiT") != nullptr; }));
  const std::vector<std::string> order{"frmAutoReport", "fmdcPrnSettei", "fmdcPrnSetteiT"};
  const auto inFront = [&] { return shownChildren() == order && m.ActiveForm() == fFormFind("fmdcPrnSetteiT"); };
  EXPECT_TRUE(waitForManager(inFront) && holdsFor(inFront))
      << shownChildren().size() << " children shown, the front one "
      << (shownChildren().empty() ? "none" : shownChildren().back()) << ", the active child " << activeChild();
  EXPECT_EQ(shownChildren(), order);
  EXPECT_EQ(m.ActiveForm(), fFormFind("fmdcPrnSetteiT"));
}

// テキスト出力 ＆ 設定 opened over the overview after a run and closed by its
// 閉じる: the overview is in front and active again, the status window and the
// run's log window stay behind it.
TEST_F(Desktop, ClosingTheTextWindowLeavesTheOverviewInFront) {
  sMainwinInit();
  sViewsInit();
  gTenall.TipShown = true;
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  sInfoShow();
  runUi().sRunWinOpen("時間割作成", "時間割作成処理のログ", "準備中");
  runUi().sRunWinClose();
  m.menu("menuITIRAN").Click();
  auto* g = static_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_TRUE(g);
  pointerClick(g->Pic1, QPoint(g->Pic1->width() - 8, g->Pic1->height() - 8));
  ASSERT_TRUE(waitForManager([&] { return m.ActiveForm() == g; })) << "the active child " << activeChild();
  const std::vector<std::string> before = shownChildren();
  ASSERT_EQ(before, (std::vector<std::string>{"frmAutoReport", "fmLOG", "frmTenall2"}));
  m.menu("menuTEXTS").Click();
  auto* w = qobject_cast<fmdcPrnSettei1*>(fFormFind("fmdcPrnSettei1"));
  ASSERT_TRUE(w);
  ASSERT_TRUE(waitForManager([&] { return w->comPrnSetOK[0]->isVisible(); }));
  pointerClick(w->comPrnSetOK[0]);
  ASSERT_TRUE(waitForManager([] { return fFormFind("fmdcPrnSettei1") == nullptr; }));
  const auto inFront = [&] { return shownChildren() == before && m.ActiveForm() == g; };
  EXPECT_TRUE(waitForManager(inFront) && holdsFor(inFront))
      << shownChildren().size() << " children shown, the front one "
      << (shownChildren().empty() ? "none" : shownChildren().back()) << ", the active child " << activeChild();
  EXPECT_EQ(shownChildren(), before);
  EXPECT_EQ(m.ActiveForm(), g);
}

// 授業の簡単設定 keeps the main window disabled while it is open; its grid's
// row menu belongs to the main window and still takes a click.
TEST_F(Desktop, TheEasySettingsRowMenuTakesAClickWhileTheMainWindowIsDisabled) {
  mdi2018& m = shownMain();
  QPointer<frmSetteiWZ2> w = wizardOpened();
  ASSERT_TRUE(w);
  ASSERT_TRUE(waitForManager([&] { return w->frameGeometry() != w->geometry(); }))
      << "framed by the manager: the frame " << rectText(w->frameGeometry()) << ", the inside "
      << rectText(w->geometry());
  ASSERT_FALSE(m.isEnabled());
  const int rows = w->grdJyu->Rows();
  // Once the menu is up, a click on 新規行挿入.
  bool insertOn = false, clicked = false;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || clicked) return;
    clicked = true;
    QAction* insert = m.menus().item("popKNINS")->action();
    insertOn = menu->isEnabled() && insert->isEnabled();
    pointerClick(menu, menu->actionGeometry(insert).center());
  });
  poll.start();
  const QPoint cell = w->grdJyu->viewport()->mapToGlobal(w->grdJyu->cellRect(1, 0).center());
  xdotool({"mousemove", "--sync", QString::number(cell.x()), QString::number(cell.y())});
  xdotool({"click", "3"});
  EXPECT_TRUE(waitForManager([&] { return w && w->grdJyu->Rows() == rows + 1; }))
      << "a row added: " << (w ? std::to_string(w->grdJyu->Rows()) : std::string("the window gone")) << " rows, "
      << rows << " before";
  EXPECT_TRUE(clicked) << "the menu opened";
  EXPECT_TRUE(insertOn);
  poll.stop();
  if (QWidget* left = QApplication::activePopupWidget()) left->close();
  EXPECT_FALSE(m.isEnabled());
  dialogs.msgAnswers = {MsgAnswer::Yes};
  if (w) w->ComMAE->click();
  EXPECT_TRUE(waitForManager([&] { return m.isEnabled(); }));
}

// A letter typed after the user goes from child window to child window, read
// back from the boxes (real keys and presses, through the window manager).
// Ctrl+F6 and Ctrl+Tab from 教室(施設)の詳細's 同時収容数 to 時間割情報, which
// has no control: the 9 reaches no box and the entry is stored as typed; the
// Ctrl+F4 after it closes 時間割情報, not the sheet. The sheet maximised and
// restored by the button at the right of the menu bar, maximised with
// ウィンドウ → 時間割情報 and back, minimised and chosen from ウィンドウ: it is
// shown normal (from an icon) and its comment box, which had the keys, takes
// the letter.
TEST_F(Desktop, TheWindowGoneToOrRestoredTakesTheTypedKeyAtItsControl) {
  mdi2018& m = roomsShown();
  gData.RoomTbl[1].Syuyou = 1;
  gData.RoomTbl[1].Comment.clear();
  m.subMenuSET();
  // As the program opens them: 時間割情報 with the file, the room list, the
  // sheet from it.
  sInfoVisible();
  QPointer<Form> rooms = sFormOpen("frmRoomA");
  ASSERT_TRUE(rooms);
  QPointer<frmSheetS> r = roomSheetShown(true);
  ASSERT_TRUE(r);
  QMdiSubWindow* sheet = qobject_cast<QMdiSubWindow*>(r->parentWidget());
  ASSERT_TRUE(sheet);
  sheet->move(0, 0);
  rooms->parentWidget()->move(0, sheet->geometry().bottom() + 4);
  auto typed = [](const char* text) { typeTaken(text); };
  auto infoShown = [&] {
    sInfoVisible();
    Form* info = fFormFind("frmAutoReport");
    if (!info) return static_cast<Form*>(nullptr);
    info->parentWidget()->move(sheet->geometry().right() + 4, 0);
    // Next after the sheet for Ctrl+F6, as when it opens with the file.
    info->parentWidget()->lower();
    return info;
  };
  auto inBox = [&](QLineEdit* box, const char* text) -> testing::AssertionResult {
    r->ZOrder();
    if (!waitForManager([&] { return m.isActiveWindow() && m.ActiveForm() == r; }))
      return testing::AssertionFailure() << "the sheet not in front";
    pointerClick(box);
    if (!waitForManager([&] { return box->hasFocus(); })) return testing::AssertionFailure() << "the box has no keys";
    keys({"ctrl+a"});
    typed(text);
    if (box->text() != QString::fromUtf8(text)) return testing::AssertionFailure() << box->text().toStdString();
    return testing::AssertionSuccess();
  };

  for (const char* key : {"ctrl+F6", "ctrl+Tab"}) {
    SCOPED_TRACE(key);
    Form* info = infoShown();
    ASSERT_TRUE(info);
    ASSERT_TRUE(inBox(r->Text2, "4"));
    keys({key});
    EXPECT_TRUE(waitForManager([&] { return m.ActiveForm() == info; }))
        << "active " << (m.ActiveForm() ? m.ActiveForm()->ClassName() : "none");
    typed("9");
    EXPECT_EQ(r->Text2->text().trimmed().toStdString(), "4") << "the 9 went into the box behind";
    EXPECT_EQ(gData.RoomTbl[1].Syuyou, 4);
    QWidget* f = QApplication::focusWidget();
    EXPECT_TRUE(f && (f == info->parentWidget() || info->parentWidget()->isAncestorOf(f)))
        << "keys on " << (f ? f->metaObject()->className() : "nothing");
    keys({"ctrl+F4"});
    EXPECT_TRUE(waitForManager([] { return fFormFind("frmAutoReport") == nullptr; })) << "時間割情報 closed";
    EXPECT_TRUE(r && r->isVisible()) << "the sheet open";
    flushDeletes();
  }
  // From 時間割情報 so reached, the sheet comes back by ウィンドウ and by a
  // press on its box, with the keys.
  struct Back {
    const char* what;
    std::function<bool()> go;
    QLineEdit* takes;
  } backs[] = {
      {"ウィンドウ → the sheet", [&] { return static_cast<bool>(windowChosen("教室(施設)の詳細")); }, r->Text2},
      {"a press on the sheet's box", [&] { return pointerClick(r->Text1[0]), true; }, r->Text1[0]},
  };
  for (const Back& back : backs) {
    SCOPED_TRACE(back.what);
    Form* info = infoShown();
    ASSERT_TRUE(info);
    ASSERT_TRUE(inBox(r->Text2, "4"));
    back.takes->setText(back.takes == r->Text2 ? "4" : "");
    keys({"ctrl+F6"});
    ASSERT_TRUE(waitForManager([&] { return m.ActiveForm() == info; })) << "the active child " << activeChild();
    ASSERT_TRUE(displayDealtWith(m));
    if (back.takes == r->Text2) {
      ASSERT_TRUE(windowChosen("教室(施設)の詳細"));
    } else {
      ASSERT_TRUE(back.go());
    }
    EXPECT_TRUE(waitForManager([&] { return m.ActiveForm() == r && back.takes->hasFocus(); }))
        << "the keys on " << keysOn() << ", "
        << "the active child " << activeChild();
    keys({"End"});
    typed("1");
    EXPECT_EQ(back.takes->text().trimmed().toStdString(), back.takes == r->Text2 ? "41" : "1");
    back.takes->setText(back.takes == r->Text2 ? "4" : "");
  }

  QLineEdit* comment = r->Text1[2];
  struct Road {
    const char* what;
    std::function<bool()> go;
  } roads[] = {
      {"maximised, restored by the button at the right of the menu bar",
       [&] {
         sheet->showMaximized();
         QWidget* corner = nullptr;
         if (!waitForManager([&] {
               corner = m.menuBar()->cornerWidget(Qt::TopRightCorner);
               return sheet->isMaximized() && corner && corner->isVisible();
             }))
           return false;
         if (!placed(corner)) return false;
         // The middle one of minimise, restore and close.
         pointerClick(corner, QPoint(corner->width() / 2, corner->height() / 2));
         return waitForManager([&] { return !sheet->isMaximized(); });
       }},
      {"maximised, ウィンドウ → 時間割情報, ウィンドウ → the sheet",
       [&] {
         sheet->showMaximized();
         if (!waitForManager([&] { return sheet->isMaximized(); })) return false;
         if (!placed(sheet)) return false;
         return windowChosen("時間割情報") &&
                waitForManager([&] { return m.ActiveForm() == fFormFind("frmAutoReport"); }) &&
                windowChosen("教室(施設)の詳細") && waitForManager([&] { return m.ActiveForm() == r; });
       }},
      {"minimised, ウィンドウ → the sheet",
       [&] {
         sheet->showMinimized();
         if (!waitForManager([&] { return sheet->isMinimized(); })) return false;
         if (!placed(sheet)) return false;
         return windowChosen("教室(施設)の詳細") && waitForManager([&] { return !sheet->isMinimized(); });
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    ASSERT_TRUE(infoShown());
    ASSERT_TRUE(inBox(comment, "rika"));
    ASSERT_TRUE(road.go());
    typed("yw");
    EXPECT_EQ(comment->text().toStdString(), "rikayw");
    EXPECT_EQ(r->Text2->text().trimmed().toStdString(), "4");
    EXPECT_EQ(m.ActiveForm(), r);
    sheet->showNormal();
    EXPECT_TRUE(placed(sheet)) << "the sheet shown normal holds still: at " << rectText(sheet->geometry());
  }
  if (r) r->Unload();
  if (rooms) rooms->Unload();
  if (Form* info = fFormFind("frmAutoReport")) info->Unload();
  flushDeletes();
}

// 教室(施設)の詳細's capacity, person in charge and comment store and refresh
// every view when they lose the focus, which, with the room list and 時間割情報
// open, disables the sheet for a moment. Real keys and clicks: Return, Tab, a
// click on another box, on the grade list, on another window and back send
// the focus on and the next letters land there; an entry typed before 次へ or
// 前へ stays on its own room; a refused capacity keeps the focus and the room.
TEST_F(Desktop, TheRoomSheetsStoringBoxesLetTheFocusGoWhereKeysAndClicksSendIt) {
  sMasterInit();
  school(6);
  ASSERT_GE(gData.RoomCnt, 3);
  for (int room = 1; room <= 3; ++room) {
    RoomRec& rec = gData.RoomTbl[room];
    rec.Syuyou = 1;
    rec.Tantou.clear();
    rec.Comment.clear();
  }
  gUi.GuideFlg[kGuideFlgRoomA] = gUi.GuideFlg[kGuideFlgRoomS] = 1;
  mdi2018& m = shownMain();
  gData.AppState = kAppLoaded;
  QPointer<Form> rooms = sFormOpen("frmRoomA");
  ASSERT_TRUE(rooms);
  sInfoVisible();
  ASSERT_TRUE(fFormFind("frmAutoReport"));
  QPointer<frmSheetS> r = roomSheetShown(true);
  ASSERT_TRUE(r);
  ASSERT_TRUE(placed(r)) << "the sheet holds still: at " << rectText(r->parentWidget()->geometry());
  auto focusOn = [](QWidget* w) { return waitForManager([w] { return w->hasFocus(); }); };
  auto type = [](const char* text) { typeTaken(text); };
  // A click on the box, its text selected and typed over.
  auto retype = [&](QLineEdit* e, const char* text) {
    pointerClick(e);
    if (!focusOn(e)) return false;
    keys({"ctrl+a"});
    type(text);
    return e->text() == QString::fromUtf8(text);
  };
  auto settle = [&] { EXPECT_TRUE(displayDealtWith(m)); };
  QWidget* otherCaption = rooms->parentWidget();
  struct Road {
    const char* what;
    QLineEdit* from;
    const char* typed;
    std::function<void()> move;
    QLineEdit* to;
  } roads[] = {
      {"capacity, a click on the comment", r->Text2, "2", [&] { pointerClick(r->Text1[2]); }, r->Text1[2]},
      {"capacity, Return", r->Text2, "3", [&] { keys({"Return"}); }, r->Text1[0]},
      {"capacity, Tab", r->Text2, "2", [&] { keys({"Tab"}); }, r->Text1[0]},
      {"person in charge, a click on the comment", r->Text1[0], "kanri", [&] { pointerClick(r->Text1[2]); },
       r->Text1[2]},
      {"comment, a click on the person in charge", r->Text1[2], "rika", [&] { pointerClick(r->Text1[0]); },
       r->Text1[0]},
      {"capacity, the room list and back", r->Text2, "4",
       [&] {
         pointerClick(otherCaption, QPoint(otherCaption->width() / 2, 8));
         settle();
         pointerClick(r->Text1[2]);
       },
       r->Text1[2]},
  };
  for (const Road& road : roads) {
    ASSERT_TRUE(retype(road.from, road.typed)) << road.what;
    road.move();
    EXPECT_TRUE(focusOn(road.to)) << road.what;
    type("yw");
    EXPECT_EQ(road.from->text().toStdString(), road.typed) << road.what;
    EXPECT_TRUE(road.to->text().contains("yw")) << road.what << ": " << road.to->text().toStdString();
  }
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 4);
  EXPECT_EQ(gData.RoomTbl[1].Comment, "rika");
  // Tab from the second short name to the capacity beside it; a click on the
  // grade list from the capacity opens the list.
  pointerClick(r->txtName[2]);
  ASSERT_TRUE(focusOn(r->txtName[2]));
  keys({"Tab"});
  EXPECT_TRUE(focusOn(r->Text2));
  ASSERT_TRUE(retype(r->Text2, "1"));
  pointerClick(r->Combo2);
  EXPECT_TRUE(waitForManager([&] { return r->Combo2->view()->isVisible(); })) << "the grade list opens";
  keys({"Escape"});
  settle();

  // Typed, then 次へ or 前へ clicked: each room keeps its own entries.
  struct Step {
    QLineEdit* box;
    const char* typed;
    QPushButton* button;
    int from, to;
  } steps[] = {{r->Text2, "3", r->Command4, 1, 2},
               {r->Text1[0], "suzuki", r->Command4, 2, 3},
               {r->Text1[2], "memo", r->Command5, 3, 2}};
  std::array<RoomEntries, 4> want{};
  for (int room = 1; room <= 3; ++room) want[room] = fRoomEntries(room);
  for (const Step& st : steps) {
    ASSERT_TRUE(retype(st.box, st.typed)) << st.typed;
    pointerClick(st.button);
    ASSERT_TRUE(waitForManager([&] { return r && r->recNo() == st.to; })) << st.typed;
    settle();
    want[st.from][fRoomEntryOf(*r, st.box)] = st.typed;
    for (int room = 1; room <= 3; ++room) EXPECT_EQ(fRoomEntries(room), want[room]) << st.typed << ": room " << room;
    EXPECT_EQ(fRoomBoxes(*r), want[st.to]) << st.typed;
  }

  // A capacity out of range, then 次へ: the message (the program's own box),
  // and the box keeps the focus on the same room with the old capacity.
  QtDialogs real;
  ScopedDialogService boxes(&real);
  ASSERT_TRUE(retype(r->Text2, "11"));
  // The box's loop runs inside the click: Return is pressed from a timer.
  bool answered = false;
  QTimer answer;
  answer.setInterval(100);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (answered || !QApplication::activeModalWidget() || !QApplication::activeModalWidget()->isActiveWindow()) return;
    answered = true;
    keys({"Return"});
  });
  answer.start();
  pointerClick(r->Command4);
  EXPECT_TRUE(waitForManager([&] { return answered && !QApplication::activeModalWidget(); })) << "the range message";
  answer.stop();
  EXPECT_TRUE(focusOn(r->Text2));
  settle();
  EXPECT_EQ(r->recNo(), 2);
  EXPECT_EQ(gData.RoomTbl[2].Syuyou, 1);
  // The press the message took is no click of 次へ afterwards.
  keys({"ctrl+a"});
  type("2");
  pointerClick(r->Text1[0]);
  EXPECT_TRUE(focusOn(r->Text1[0]));
  settle();
  EXPECT_EQ(r->recNo(), 2);
  EXPECT_EQ(gData.RoomTbl[2].Syuyou, 2);
  (void)m;
}

// Every box of the four detail sheets, with the sheet's own list and 時間割情報
// open: a click on the next box takes the focus there, and the next digit.
TEST_F(Desktop, EveryDetailSheetsBoxLetsAClickTakeTheFocusWithTheListsOpen) {
  sMasterInit();
  school(6);
  for (int f : {kGuideFlgClassA, kGuideFlgRoomA, kGuideFlgLessonA, kGuideFlgTeachA, kGuideFlgClassS, kGuideFlgRoomS,
                kGuideFlgLessonS, kGuideFlgTeachS})
    gUi.GuideFlg[f] = 1;
  shownMain();
  gData.AppState = kAppLoaded;
  sInfoVisible();
  struct Kind {
    SheetKind kind;
    const char* list;
    const char* sheet;
  } kinds[] = {{SheetKind::Class, "frmClassA", "frmClassS"},
               {SheetKind::Lesson, "frmLessonA", "frmLessonS"},
               {SheetKind::Teach, "frmTeachA", "frmTeachS"},
               {SheetKind::Room, "frmRoomA", "frmRoomS"}};
  for (const Kind& k : kinds) {
    ASSERT_TRUE(sFormOpen(k.list)) << k.list;
    sSheetStartSET(k.kind, 2);
    QPointer<frmSheetS> w = static_cast<frmSheetS*>(fFormNew(k.sheet));
    ASSERT_TRUE(w) << k.sheet;
    w->Show();
    w->ZOrder();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kManagerMs));
    ASSERT_TRUE(placed(w));
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
      if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) boxes.push_back(e);
    ASSERT_GE(boxes.size(), 4u) << k.sheet;
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
      QLineEdit* from = boxes[i];
      QLineEdit* to = boxes[i + 1];
      pointerClick(from);
      ASSERT_TRUE(waitForManager([&] { return from->hasFocus(); })) << k.sheet << " box " << i;
      keys({"ctrl+a", "1"});
      pointerClick(to);
      EXPECT_TRUE(waitForManager([&] { return to->hasFocus(); })) << k.sheet << " box " << i + 1;
      keys({"ctrl+a"});
      typeTaken("2");
      EXPECT_EQ(from->text().toStdString(), "1") << k.sheet << " box " << i;
      EXPECT_EQ(to->text().toStdString(), "2") << k.sheet << " box " << i + 1;
    }
    w->Unload();
    if (Form* l = fFormFind(k.list)) l->Unload();
    EXPECT_TRUE(waitForManager([&] { return (!w || !w->isVisible()) && !fFormFind(k.list) && main->isActiveWindow(); }))
        << k.sheet
        << " and its list closed, the main window active: " << (main->isActiveWindow() ? "it is" : "it is not");
  }
}

// The keys in a box of the room sheet, a click or a right-click on a tile of
// the room list: the box's leaving redraws the tiles, which disables every
// other window for a moment; the sheet is enabled again, and its 閉じる
// closes it. The right-click's pop-up menu comes at once, the tiles laid out
// anew under the pointer notwithstanding.
TEST_F(Desktop, APressOnTheRoomListLeavesTheOpenSheetUsable) {
  roomsShown();
  sInfoVisible();
  ASSERT_TRUE(sFormOpen("frmRoomA"));
  auto* list = qobject_cast<frmMasterA*>(fFormFind("frmRoomA"));
  ASSERT_TRUE(list && list->Picture1.count(1));
  for (const char* button : {"1", "3"}) {
    SCOPED_TRACE(button);
    sSheetStartSET(SheetKind::Room, 2);
    QPointer<frmSheetS> w = static_cast<frmSheetS*>(fFormNew("frmRoomS"));
    ASSERT_TRUE(w);
    w->Show();
    w->ZOrder();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(placed(w));
    pointerClick(w->Text2);
    ASSERT_TRUE(waitForManager([&] { return w->Text2->hasFocus(); })) << "the keys on " << keysOn();
    // A tile the sheet leaves in sight.
    QPoint at;
    for (const auto& [i, tile] : list->Picture1)
      if (i >= 1 && tile->isVisible()) {
        const QPoint c = tile->mapToGlobal(tile->rect().center());
        if (QWidget* top = QApplication::widgetAt(c); top && (top == tile || tile->isAncestorOf(top))) at = c;
      }
    ASSERT_FALSE(at.isNull()) << "no tile in sight";
    // The pop-up menu runs its own loop: Escape shuts it once it is up.
    bool menuCame = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (menuCame || !qobject_cast<QMenu*>(QApplication::activePopupWidget())) return;
      menuCame = true;
      keys({"Escape"});
    });
    poll.start();
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    xdotool({"click", button});
    // The right-click's menu comes at once; the left one's never.
    if (button[0] == '3') {
      EXPECT_TRUE(waitForManager([&] { return menuCame; })) << "the first right-click opens the tile's menu";
    } else {
      EXPECT_TRUE(holdsFor([&] { return !menuCame; }, 600)) << "a left click opens no menu";
    }
    poll.stop();
    if (QApplication::activePopupWidget()) keys({"Escape"});
    EXPECT_TRUE(waitForManager([&] { return w && w->isEnabled(); })) << "the sheet stays disabled";
    if (!w) continue;
    pointerClick(w->Command1);
    EXPECT_TRUE(waitForManager([&] { return !w; })) << "閉じる does nothing";
    if (w) w->Unload();
    flushDeletes();
  }
  list->Unload();
}

// The option window's number boxes refresh the other views when they store,
// the room list among them, which disables the option window meanwhile: a
// click on the next box takes the focus there and the next digit with it.
TEST_F(Desktop, TheOptionWindowsNumberBoxesLetAClickTakeTheFocusWithTheRoomListOpen) {
  sMasterInit();
  sOptionsInit();
  school(6);
  gOpt.OPTMAX = 5;
  gOpt.OPT1JKN = 2;
  gUi.GuideFlg[kGuideFlgRoomA] = 1;
  shownMain();
  gData.AppState = kAppLoaded;
  ASSERT_TRUE(sFormOpen("frmRoomA"));
  sFormOpen("frmOption");
  QPointer<frmOption> w = qobject_cast<frmOption*>(fFormFind("frmOption"));
  ASSERT_TRUE(w);
  w->ZOrder();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kManagerMs));
  ASSERT_TRUE(placed(w));
  QLineEdit* day = w->Text[kBoxDAY];
  QLineEdit* free = w->Text[kBox1JKN];
  ASSERT_TRUE(day->isEnabled() && free->isEnabled());
  pointerClick(day);
  ASSERT_TRUE(waitForManager([&] { return day->hasFocus(); })) << "the keys on " << keysOn();
  keys({"ctrl+a", "4"});
  pointerClick(free);
  EXPECT_TRUE(waitForManager([&] { return free->hasFocus(); })) << "the keys on " << keysOn();
  keys({"ctrl+a"});
  typeTaken("1");
  EXPECT_EQ(day->text().toStdString(), "4");
  EXPECT_EQ(free->text().toStdString(), "1");
  EXPECT_EQ(gOpt.OPTMAX, 4);
}

// The keyboard alone: F10 and Return make a new timetable (Tab to 終　了 and
// Return, the focused button), the names' choice and the registered lessons'
// choice take Up and Down, Alt+E opens 授業の簡単設定, whose lesson wizard
// Return goes on in (its default button) and Esc cancels (its cancel
// button), and whose ｷｬﾝｾﾙ Return presses;
// 時間割名変更 takes a new name with Return (once: the box answers it, not
// the default button as well); 上書き保存 saves the new file.
TEST_F(Desktop, AKeyboardRoadMakesATimetableOpensTheEasyLessonSettingAndSaves) {
  sEditorsInit();
  mdi2018& m = shownMain();
  m.activateWindow();
  // A folder of this run's own: runs at once on one machine would remove
  // each other's file.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = folder.filePath(QStringLiteral("hm_keyboard_road.hme")).toStdString();
  dialogs.fileAnswers = {path};
  QMenu* file = m.menus().item("menuFile")->action()->menu();
  QMenu* settei = m.menus().item("menuSettei")->action()->menu();
  QMenu* basics = m.menus().item("menuJNames")->action()->menu();
  int wizardCancels = 0;
  const std::vector<RoadStep> road = {
      {"F10", [&] { return m.isActiveWindow(); }, [] { return keys({"F10"}), true; }},
      {"the menu bar lit", [&] { return m.menuBar()->hasFocus() && m.menuBar()->activeAction(); },
       [] { return keys({"Return"}), true; }},
      {"新規", [&] { return file->isVisible(); }, [&] { return downTo(file, "新規") && (keys({"Return"}), true); }},
      {"新規時間割's 終　了", [] { return activeForm("frmsinki"); },
       [] { return tabTo(buttonOf(fFormFind("frmsinki"), "終　了")) && (keys({"Return"}), true); }},
      // The new timetable asks how its names are set: Up from the first
      // choice goes round to the last (none), Tab and Return 決　定.
      {"the names' choice", [] { return fFormFind("frmSetteiWZS") && fFormFind("frmSetteiWZS")->isVisible(); },
       [] {
         auto* w = static_cast<frmSetteiWZS*>(fFormFind("frmSetteiWZS"));
         return tabTo(w->Option1[0]) && (keys({"Up"}), true);
       }},
      {"its 決　定", [] {
         auto* w = static_cast<frmSetteiWZS*>(fFormFind("frmSetteiWZS"));
         return w && w->Option1[9]->isChecked() && QApplication::focusWidget() == w->Option1[9];
       },
       [] {
         auto* w = static_cast<frmSetteiWZS*>(fFormFind("frmSetteiWZS"));
         return tabTo(w->Command1) && (keys({"Return"}), true);
       }},
      {"授業の簡単設定", [] { return !fFormFind("frmsinki") && gData.AppState == kAppLoaded && gData.BusyState == kBusyIdle; },
       [&] {
         school(2);  // the names the easy setting asks for
         return keys({"alt+e"}), true;
       }},
      {"授業の簡単設定's entry", [&] { return settei->isVisible(); },
       [&] { return downTo(settei, "授業の簡単設定") && (keys({"Return"}), true); }},
      // The school has lessons: Tab enters the choice at its selected option,
      // Down selects the next (keep the lessons), Tab and Return 決　定.
      {"the registered lessons' choice", [] { return fFormFind("frmSetteiWZ2a") && fFormFind("frmSetteiWZ2a")->isVisible(); },
       [] {
         auto* w = static_cast<frmSetteiWZ2a*>(fFormFind("frmSetteiWZ2a"));
         return tabTo(w->Option1[0]) && (keys({"Down"}), true);
       }},
      {"決　定", [] {
         auto* w = static_cast<frmSetteiWZ2a*>(fFormFind("frmSetteiWZ2a"));
         return w && w->Option1[1]->isChecked() && QApplication::focusWidget() == w->Option1[1];
       },
       [] {
         auto* w = static_cast<frmSetteiWZ2a*>(fFormFind("frmSetteiWZ2a"));
         return tabTo(w->Command1) && (keys({"Return"}), true);
       }},
      {"the lesson wizard", [] { return activeForm("frmSetteiWZ2"); },
       [] {
         auto* w = static_cast<frmSetteiWZ2*>(fFormFind("frmSetteiWZ2"));
         return tabTo(w->Command5) && (keys({"Return"}), true);
       }},
      // The wizard's teacher step: a teacher ticked from the keyboard, Return
      // presses 次 へ (the default button) from the check box.
      {"Return in the wizard's teacher step", [] { return activeForm("frmKTeachSEL"); },
       [] {
         auto* d = static_cast<frmJSel*>(fFormFind("frmKTeachSEL"));
         QCheckBox* first = d->chkSenPrn1[1];
         if (!tabTo(first)) return false;
         if (!first->isChecked()) return keys({"space"}), false;
         return keys({"Return"}), true;
       }},
      {"Esc in its subject step", [] { return activeForm("frmKLessonSEL"); },
       [&] {
         ++wizardCancels;
         return keys({"Escape"}), true;
       }},
      {"the setting's ｷｬﾝｾﾙ", [] { return !fFormFind("frmKLessonSEL") && activeForm("frmSetteiWZ2"); },
       [] {
         auto* w = static_cast<frmSetteiWZ2*>(fFormFind("frmSetteiWZ2"));
         return tabTo(w->ComMAE) && (keys({"Return"}), true);
       }},
      {"基本設定の変更", [] { return !fFormFind("frmSetteiWZ2") && gData.BusyState == kBusyIdle; },
       [] { return keys({"alt+e"}), true; }},
      {"its submenu", [&] { return settei->isVisible(); },
       [&] { return downTo(settei, "基本設定の変更") && (keys({"Right"}), true); }},
      {"時間割名変更", [&] { return basics->isVisible(); },
       [&] { return downTo(basics, "時間割名変更") && (keys({"Return"}), true); }},
      {"a new name and Return", [] { return activeForm("frmJName"); },
       [] {
         keys({"ctrl+a"});
         xdotool({"type", "--delay", "40", "kbname"});
         return keys({"Return"}), true;
       }},
      {"上書き保存", [] { return !fFormFind("frmJName") && gData.BusyState == kBusyIdle; },
       [] { return keys({"alt+f"}), true; }},
      {"上書き保存's entry", [&] { return file->isVisible(); },
       [&] { return downTo(file, "上書き保存") && (keys({"Return"}), true); }},
      {"the saved file", [&] { return std::filesystem::exists(path); }, [] { return true; }},
  };
  std::string where;
  const bool done = runRoad(road, where);
  if (!done)
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = qobject_cast<Form*>(w); f && f->isVisible()) std::printf("  open: %s\n", f->ClassName().c_str());
  EXPECT_TRUE(done) << "stopped at: " << where << "; focus "
                                    << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
  EXPECT_EQ(wizardCancels, 1);
  EXPECT_EQ(gData.JikanwariName, "kbname");
  EXPECT_GT(gData.JyugyoCnt, 0);  // kept, as chosen with Down
  EXPECT_TRUE(std::filesystem::exists(path));
}

// 授業の設定 opened from the menu: Tab in the 授業ID box and Shift+Tab in the
// 単位数 list, pressed on the display, take the entry as Enter does and leave
// the focus on the grid, so the next Return opens the cell's editor again
// instead of pressing 閉じる.
TEST_F(Desktop, TabInTheLessonTablesCellEditorsKeepsTheGrid) {
  sEditorsInit();
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  m.activateWindow();
  m.subMenuSET();
  QPointer<frmJyugyo> w = lessonTableOpened(m);
  ASSERT_TRUE(w);
  ASSERT_TRUE(placed(w));
  const int16_t jyu = 2;
  auto doubleClick = [&](int col) {
    const QPoint cell = w->grdJyu->viewport()->mapToGlobal(w->grdJyu->cellRect(jyu, col).center());
    xdotool({"mousemove", "--sync", QString::number(cell.x()), QString::number(cell.y())});
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
  };
  doubleClick(1);
  ASSERT_TRUE(waitForManager([&] { return w->TextName->hasFocus(); })) << "the keys on " << keysOn();
  keys({"ctrl+a"});
  xdotool({"type", "--delay", "40", "tabid"});
  keys({"Tab"});
  EXPECT_TRUE(waitForManager([&] { return !w->TextName->isVisible(); })) << "the box stayed over its cell";
  EXPECT_EQ(Trim(gData.JyugyoTbl[jyu].Jid.view()), "tabid");
  EXPECT_TRUE(waitForManager([&] { return w->grdJyu->hasFocus(); })) << "the keys on " << keysOn();
  keys({"Return"});
  EXPECT_TRUE(waitForManager([&] { return w && w->TextName->isVisible(); })) << "Return did not open the editor";
  ASSERT_TRUE(w) << "Return closed the window";
  keys({"Escape"});
  ASSERT_TRUE(waitForManager([&] { return w->grdJyu->hasFocus(); })) << "the keys on " << keysOn();

  const int16_t units = gData.JyugyoTbl[jyu].KomaCnt;
  doubleClick(6);
  ASSERT_TRUE(waitForManager([&] { return w->ComboN->hasFocus(); })) << "the keys on " << keysOn();
  keys({"Down"});
  keys({"shift+Tab"});
  EXPECT_TRUE(waitForManager([&] { return !w->ComboN->isVisible(); })) << "the list stayed over its cell";
  EXPECT_EQ(gData.JyugyoTbl[jyu].KomaCnt, units + 1);
  EXPECT_TRUE(waitForManager([&] { return w->grdJyu->hasFocus(); })) << "the keys on " << keysOn();
}

// 授業の設定 on a school longer than its view, by keys on the display: each
// Down reaches the next row, read back by the editor its Return opens, past
// the first screen; and three Downs typed 1 ms apart (queued in the server
// while the table redraws) each move the current row.
TEST_F(Desktop, TheLessonTableTakesEveryDownPastItsFirstScreenAndTypedAhead) {
  sEditorsInit();
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  ASSERT_GE(gData.JyugyoCnt, 2);
  ASSERT_GE(gData.TeachCnt, 2);
  while (gData.JyugyoCnt < 40) {
    const int16_t k = ++gData.JyugyoCnt;
    if (static_cast<int>(gData.JyugyoTbl.size()) < k + 2) gData.JyugyoTbl.resize(static_cast<std::size_t>(k) + 2);
    gData.JyugyoTbl[k] = gData.JyugyoTbl[1 + k % 2];
    gData.JyugyoTbl[k].No = k;
    gData.JyugyoTbl[k].Teach = static_cast<int16_t>(1 + k % gData.TeachCnt);
  }
  for (int16_t k = 1; k <= gData.JyugyoCnt; ++k) gData.JyugyoTbl[k].Jid = "L" + std::to_string(k);
  sKomaGridSET();
  m.activateWindow();
  m.subMenuSET();
  QPointer<frmJyugyo> w = lessonTableOpened(m);
  ASSERT_TRUE(w);
  FlexGrid* g = w->grdJyu;
  pointerClick(g->viewport(), g->cellRect(1, kJyuColId).center());
  ASSERT_TRUE(waitForManager([&] { return g->Row() == 1 && (g->hasFocus() || w->TextName->hasFocus()); }))
      << "the keys on " << keysOn();
  if (w->TextName->hasFocus()) keys({"Escape"});
  ASSERT_TRUE(waitForManager([&] { return g->hasFocus(); })) << "the keys on " << keysOn();
  // The ID the editor of the current cell opens with.
  const auto idRead = [&](int row) {
    keys({"Return"});
    if (!waitForManager([&] { return w->TextName->hasFocus(); })) return std::string("no editor");
    const std::string id = w->TextName->Text();
    keys({"Escape"});
    return waitForManager([&] { return g->hasFocus(); }) ? Trim(id)
                                                         : "the keys stay in the editor at row " + std::to_string(row);
  };
  int firstScreen = 1;
  while (g->cellRect(firstScreen + 1, kJyuColId).bottom() < g->viewport()->height()) ++firstScreen;
  ASSERT_LT(firstScreen + 3, gData.JyugyoCnt);
  for (int r = 2; r <= firstScreen + 3; ++r) {
    keys({"Down"});
    EXPECT_TRUE(waitForManager([&] { return g->Row() == r; })) << "Down to row " << r << " left row " << g->Row();
    EXPECT_EQ(idRead(r), "L" + std::to_string(r)) << "Return after the Down to row " << r;
  }
  keys({"ctrl+Home"});
  ASSERT_TRUE(waitForManager([&] { return g->Row() == 1; }));
  xdotool({"key", "--delay", "1", "Down", "Down", "Down"});
  EXPECT_TRUE(waitForManager([&] { return g->Row() == 4; }) && holdsFor([&] { return g->Row() == 4; }))
      << "three Downs typed ahead left row " << g->Row();
  EXPECT_EQ(idRead(4), "L4") << "Return after three Downs typed ahead";
  w->Unload();
  flushDeletes();
}

// 科目の詳細 by the keys on the display: a room chosen in a line's list by
// Return, the list closed by Escape, and (in the tool's form of the window) a
// line's Return that brings its lesson up: each time the next Down moves to
// the next line, and the Return after it opens that line, not 次へ.
TEST_F(Desktop, TheLessonDetailGridHasTheKeysAfterItsListAndALinesReturn) {
  sEditorsInit();
  sViewsInit();
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  ASSERT_GE(gData.RoomCnt, 2);
  // Five lessons of the first subject, so that the keys have lines to walk.
  while (gData.JyugyoCnt < 8) {
    const int16_t k = ++gData.JyugyoCnt;
    if (static_cast<int>(gData.JyugyoTbl.size()) < k + 2) gData.JyugyoTbl.resize(static_cast<std::size_t>(k) + 2);
    gData.JyugyoTbl[k] = gData.JyugyoTbl[1];
    gData.JyugyoTbl[k].No = k;
    for (int j = 1; j <= kMaxKoma; ++j) gData.JyugyoTbl[k].Day[j] = gData.JyugyoTbl[k].Period[j] = 0;
  }
  sKomaGridSET();
  gData.AppState = kAppLoaded;
  m.activateWindow();
  m.subMenuSET();
  const int16_t subject = gData.JyugyoTbl[1].Lesson;
  for (bool early : {false, true}) {
    SCOPED_TRACE(early ? "the tool's form" : "the builder's form");
    gJViewEarly = early;
    ASSERT_FALSE(sJDetailOpen(JKind::Lesson, subject));
    auto* w = qobject_cast<JDetailWindow*>(fFormFind("frmLessonJS"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(waitForManager([&] { return w->isActiveWindow() && w->grdJyu->isVisible(); }))
        << "the lesson detail active: " << (w->isActiveWindow() ? "yes" : "no")
        << ", its grid shown: " << (w->grdJyu->isVisible() ? "yes" : "no");
    FlexGrid* g = w->grdJyu;
    ASSERT_GE(g->Rows(), 5);
    const auto& items = fJKindInfo(JKind::Lesson).items;
    const int roomCol = 2 + static_cast<int>(std::find(items.begin(), items.end(), 2) - items.begin());
    pointerClick(g->viewport(), g->cellRect(1, roomCol).center());
    ASSERT_TRUE(waitForManager([&] { return g->hasFocus() && g->Row() == 1; })) << "the keys on " << keysOn();
    const auto detailActive = [&] { return m.mdiArea()->activeSubWindow() == w->parentWidget(); };
    for (const char* close : early ? std::vector<const char*>{"line"} : std::vector<const char*>{"Return", "Escape"}) {
      SCOPED_TRACE(close);
      const int row = g->Row();
      keys({"Return"});
      if (!early) {
        ASSERT_TRUE(waitForManager([&] { return w->comboR->hasFocus(); })) << "Return opened no room list";
        keys({"Down", close});
        ASSERT_TRUE(waitForManager([&] { return !w->comboR->isVisible(); }));
      }
      // The line's record up in 授業の設定, the detail window in front again.
      EXPECT_TRUE(waitForManager([&] { return detailActive() && g->hasFocus(); }))
          << "the keys are on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
      keys({"Down"});
      EXPECT_TRUE(waitForManager([&] { return g->Row() == row + 1; })) << "the next Down left line " << g->Row();
    }
    EXPECT_TRUE(fFormFind("frmLessonJS")) << "a Return closed or paged the window";
    if (Form* f = fFormFind("frmLessonJS")) f->Unload();
    if (Form* f = fFormFind("frmJyugyo")) f->Unload();
    flushDeletes();
  }
  gJViewEarly = false;
}

// Qt's own message box in front now, if one is: its text.
QString modalBoxText() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box && box->isVisible() ? box->text() : QString();
}
// The same once the window manager has activated the box: a key pressed at
// it before then goes to the window under it, and the road waits in the
// box's own loop for good.
QString activeBoxText() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box && box->isVisible() && box->isActiveWindow() ? box->text() : QString();
}

// While a job is busy, a menu's opening shows the busy message. It comes up
// before the menu, the menu opens after it, and the keys that follow go on
// in the menu: Alt alone, Space, Escape on the box, Space, Down, Space killed
// the program, and so did a click on the menu's title followed by the same.
TEST_F(Desktop, TheBusyMessageOfAMenuComesFirstAndTheKeysGoOnInTheMenu) {
  school(2);
  mdi2018& m = shownMain();
  gData.AppState = kAppLoaded;
  m.subMenuSET();
  gData.BusyState = kBusyRun;
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  m.activateWindow();
  QMenu* file = m.menus().item("menuFile")->action()->menu();
  const QString busy = QString::fromUtf8("駒入れの作業中は他の操作を行わないでください");
  bool menuWithTheBox = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!modalBoxText().isEmpty() && QApplication::activePopupWidget()) menuWithTheBox = true;
  });
  watch.start(20);
  const auto boxUp = [&] { return activeBoxText() == busy; };
  const auto fileMenuUp = [&] { return modalBoxText().isEmpty() && file->isVisible(); };
  const auto closed = [&] { return !QApplication::activePopupWidget() && modalBoxText().isEmpty(); };
  const auto act = [](std::function<void()> f) { return [f] { return f(), true; }; };
  const std::vector<std::pair<const char*, std::function<void()>>> openings = {
      {"Alt alone, Space", [] { keys({"Alt_L", "space"}); }},
      {"a click on ファイル", [&] {
         QMenuBar* bar = m.menuBar();
         pointerClick(bar, bar->actionGeometry(file->menuAction()).center());
       }},
      {"Alt+F", [] { keys({"alt+f"}); }},
  };
  for (const auto& [road, open] : openings) {
    SCOPED_TRACE(road);
    bool boxBeforeMenu = true;
    const std::vector<RoadStep> steps = {
        {"the main window active", [&] { return m.isActiveWindow(); },
         [&, open = open] {
           if (m.menuBar()->hasFocus()) return keys({"Escape"}), false;
           return open(), true;
         }},
        {"the busy message", [&] { return boxUp(); },
         [&] { return boxBeforeMenu = !file->isVisible(), keys({"Escape"}), true; }},
        {"the menu after it", fileMenuUp, act([] { keys({"space"}); })},
        {"the message of the menu opened again", boxUp, act([] { keys({"Down", "space"}); })},
        {"the menu again", fileMenuUp, act([] { keys({"Down", "Escape", "Escape", "Escape"}); })},
        {"all closed", closed, act([] {})},
    };
    std::string where;
    EXPECT_TRUE(runRoad(steps, where, 15000))
        << "stopped at: " << where << "; active "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none")
        << ", popup " << (QApplication::activePopupWidget() != nullptr) << ", box " << modalBoxText().toStdString();
    EXPECT_TRUE(boxBeforeMenu) << "the box comes before the menu";
  }
  EXPECT_FALSE(menuWithTheBox) << "no menu was open while the box was up";
  gData.BusyState = kBusyIdle;
}

// 開く chosen by its keys while a run yields to the message loop: the menu
// opens after the busy message, as before, and 開く says the busy message
// itself, with no save question and no file dialog; the run goes on with
// the timetable it was started on. It used to read the other file under the
// run, which went on in the new tables.
TEST_F(Desktop, OpenChosenByKeysDuringARunIsRefusedAndTheRunGoesOn) {
  school(3);
  gData.DataName = "school.hme";
  gData.DataChanged = 1;
  mdi2018& m = shownMain();
  gData.AppState = kAppLoaded;
  m.subMenuSET();
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  RunActiveScope run;
  runUi().sRunWinOpen("時間割作成", "時間割作成処理のログ", "駒入れ中");
  QMenu* file = m.menus().item("menuFile")->action()->menu();
  const QString busy = QString::fromUtf8("駒入れの作業中は他の操作を行わないでください");
  // Any other box or dialog is what 開く would ask: noted, and answered so
  // that the test goes on (いいえ, or the dialog cancelled).
  QStringList others;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box && box->text() == busy) return;
    others << (box ? box->text() : w->windowTitle());
    if (box && box->button(QMessageBox::No)) box->button(QMessageBox::No)->click();
    else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else w->close();
  });
  watch.start(50);
  const auto boxUp = [&] { return activeBoxText() == busy; };
  const auto act = [](std::function<void()> f) { return [f] { return f(), true; }; };
  const std::vector<RoadStep> steps = {
      {"the main window active", [&] { return m.isActiveWindow(); }, act([] { keys({"alt+f"}); })},
      {"the busy message of ファイル", boxUp, act([] { keys({"Return"}); })},
      {"開く lit in the menu", [&] { return modalBoxText().isEmpty() && file->isVisible(); },
       [&] { return downTo(file, "開く"); }},
      {"開く chosen", [] { return true; }, act([] { keys({"Return"}); })},
      {"the busy message of 開く", [&] { return boxUp() && !file->isVisible(); }, act([] { keys({"Return"}); })},
      {"all closed", [] { return !QApplication::activePopupWidget() && !QApplication::activeModalWidget(); },
       [] { return true; }},
  };
  std::string where;
  EXPECT_TRUE(runRoad(steps, where, 15000)) << "stopped at: " << where;
  watch.stop();
  EXPECT_TRUE(others.isEmpty()) << others.join(" / ").toStdString();
  EXPECT_EQ(gData.DataName, "school.hme");
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_TRUE(fFormFind("frmMsg") != nullptr) << "the run's progress window stays";
  runUi().sRunWinClose();
}

// The busy road of a new user: 新規, 終　了 on 新規時間割, the name wizard
// up (the program busy). Keys typed ahead of a menu's busy message (they
// arrive together, as while the program was painting) go to the message:
// Return is its OK, no command runs and no second menu brings a second
// message. After the busy menu, Escape, Escape: the next keys act in the
// wizard, as they do without the menu.
TEST_F(Desktop, TheBusyMessageTakesTheKeysTypedAheadAndTheWizardHasThemAfterTheMenu) {
  mdi2018& m = shownMain();
  // The program's own boxes and dialogs, each noted as it is asked for.
  struct Noting : QtDialogs {
    using QtDialogs::QtDialogs;
    MsgAnswer msgBox(const MsgBoxRequest& req) override {
      seen.push_back(QString::fromStdString(req.text));
      return QtDialogs::msgBox(req);
    }
    std::string fileDialog(const FileDialogRequest& req) override {
      seen.push_back("a file dialog");
      return QtDialogs::fileDialog(req);
    }
    std::vector<QString> seen;
  } real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  std::vector<QString>& seen = real.seen;
  QMenu* file = m.menus().item("menuFile")->action()->menu();
  const QString busy = QString::fromUtf8("駒入れの作業中は他の操作を行わないでください");
  const auto wizard = [] { return static_cast<frmSetteiWZS*>(fFormFind("frmSetteiWZS")); };
  const auto boxUp = [&] { return activeBoxText() == busy; };
  const auto fileMenuUp = [&] { return modalBoxText().isEmpty() && file->isVisible(); };
  const auto act = [](std::function<void()> f) { return [f] { return f(), true; }; };
  const std::vector<std::pair<std::vector<const char*>, bool>> aheads = {
      {{"Alt_L", "space", "Down", "Return"}, true},
      {{"alt+f", "Return"}, true},
      {{"Alt_L", "space", "Right"}, false},
  };
  std::size_t ahead = 0;
  std::vector<RoadStep> road = {
      {"F10", [&] { return m.isActiveWindow(); }, [] { return keys({"F10"}), true; }},
      {"the menu bar lit", [&] { return m.menuBar()->hasFocus() && m.menuBar()->activeAction(); },
       [] { return keys({"Return"}), true; }},
      {"新規", [&] { return file->isVisible(); }, [&] { return downTo(file, "新規") && (keys({"Return"}), true); }},
      // Return on its guide message, then a click on 新規時間割's 終　了.
      {"a click on 新規時間割's 終　了", [] { return activeForm("frmsinki") || !modalBoxText().isEmpty(); },
       [] {
         if (!modalBoxText().isEmpty()) return !activeBoxText().isEmpty() && (keys({"Return"}), false);
         if (!activeForm("frmsinki")) return false;
         return pointerClick(buttonOf(fFormFind("frmsinki"), "終　了")), true;
       }},
  };
  for (std::size_t i = 0; i < aheads.size(); ++i) {
    road.push_back({"the wizard up, the program busy",
                    [&, i] {
                      auto* w = wizard();
                      return w && w->isVisible() && gData.BusyState != kBusyIdle && !QApplication::activeModalWidget() &&
                             !QApplication::activePopupWidget() && QApplication::focusWidget() == w->Option1[0] && ahead == i;
                    },
                    [&, i] {
                      seen.clear();
                      QStringList names;
                      for (const char* k : aheads[i].first) names << k;
                      // One xdotool call while this loop waits: the keys arrive together.
                      return keys(names), true;
                    }});
    if (!aheads[i].second)
      road.push_back({"the message, waiting for its OK", boxUp, [] { return keys({"Return"}), true; }});
    road.push_back({"the menu after the message", fileMenuUp, [&] {
                      return keys({"Escape"}), true;
                    }});
    road.push_back({"the menu closed", [] { return !QApplication::activePopupWidget(); },
                    [&] { return keys({"Escape"}), ++ahead, true; }});
    road.push_back({"the wizard has the keys", [&] { return !m.menuBar()->hasFocus(); }, [&, i] {
                      EXPECT_EQ(seen, std::vector<QString>{busy}) << "one message only, no command: keys " << i;
                      return true;
                    }});
  }
  // Without an activation of the test's own: Down, Down select the third option.
  road.push_back({"Down, Down", [] { return true; }, act([] { keys({"Down", "Down"}); })});
  // The wizard holds the user in a loop of its own, which its unloading ends.
  road.push_back({"the third option selected", [&] { return wizard() && wizard()->Option1[2]->isChecked(); },
                  [&] { return wizard()->Unload(), true; }});
  // Stuck (a command that ran opened its own windows): every modal window
  // closed, then the wizard, so that the test ends.
  QTimer stuck;
  QObject::connect(&stuck, &QTimer::timeout, [&] {
    stuck.setInterval(300);
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->close();
      return;
    }
    if (auto* w = wizard()) w->Unload();
  });
  stuck.start(40000);
  std::string where;
  EXPECT_TRUE(runRoad(road, where, 40000))
      << "stopped at: " << where << "; active "
      << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none") << ", focus "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none")
      << ", box " << modalBoxText().toStdString();
  stuck.stop();
  if (auto* w = wizard()) w->Unload();
  gData.BusyState = kBusyIdle;
}

// The window manager's close of the main window twice in a row, while a
// number box of the option window holds "abc": both closes come in one batch
// (the program reads none while it waits for wmctrl), the close's leaving
// refuses once with the main window on the screen under the message, and
// after its OK the keys are in the box, the program as it was.
TEST_F(Desktop, TwoWindowManagerClosesUnderTheClosesRefusalAreOne) {
  if (QStandardPaths::findExecutable("wmctrl").isEmpty()) GTEST_SKIP() << "wmctrl is not installed";
  sOptionsInit();
  school(2);
  mdi2018& m = shownMain();
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  QPointer<frmOption> w = optionWithTheDayBox(m, true);
  ASSERT_TRUE(w) << "the option window, its day box open";
  QLineEdit* box = w->Text[kBoxDAY];
  const QString before = box->text();
  box->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(waitForManager([&] { return box->hasFocus(); })) << "the keys on " << keysOn();
  box->selectAll();
  xdotool({"type", "--delay", "40", "abc"});
  ASSERT_TRUE(waitForManager([&] { return box->text() == "abc"; }));
  const QString id = QString("0x%1").arg(m.winId(), 0, 16);
  QProcess::execute("wmctrl", {"-i", "-c", id});
  QProcess::execute("wmctrl", {"-i", "-c", id});
  const auto onScreen = [&] { return m.isVisible() && m.windowHandle() && m.windowHandle()->handle(); };
  const QString refused = QString::fromUtf8("数字で入力してください");
  int messages = 0;
  bool shownUnder = false;
  const std::vector<RoadStep> road = {
      {"the refusal", [&] { return activeBoxText() == refused; },
       [&] { return ++messages, shownUnder = onScreen(), keys({"Return"}), true; }},
      {"back in the box", [&] { return modalBoxText().isEmpty() && box->hasFocus(); }, [] { return true; }},
  };
  std::string where;
  EXPECT_TRUE(runRoad(road, where, 15000)) << "stopped at: " << where << ", box text " << box->text().toStdString();
  EXPECT_TRUE(shownUnder) << "the main window under the refusal";
  EXPECT_TRUE(holdsFor([&] { return modalBoxText().isEmpty() && onScreen() && box->hasFocus(); }))
      << "one refusal, and the main window stays with the keys in the box";
  EXPECT_EQ(messages, 1);
  box->setText(before);
}

// A number box of the option window holding "abc" loses the focus to the
// menu bar (a menu's Alt letter, F10, Alt alone, a click on a menu title):
// its 入力エラー comes once the menu bar has done, the menu is closed while
// the message is up, and the focus is back in the box for the next keys.
// Closing the message after an Alt letter killed the program.
TEST_F(Desktop, ANumberBoxLeftForTheMenuBarSaysSoAndKeepsTheFocus) {
  sOptionsInit();
  school(2);
  mdi2018& m = shownMain();
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  QPointer<frmOption> w = optionWithTheDayBox(m, false);
  ASSERT_TRUE(w) << "the option window, its day box open";
  QLineEdit* box = w->Text[kBoxDAY];
  const QString before = box->text();
  const QString refused = QString::fromUtf8("数字で入力してください");
  bool menuWithTheBox = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!modalBoxText().isEmpty() && QApplication::activePopupWidget()) menuWithTheBox = true;
  });
  watch.start(20);
  const std::vector<std::pair<const char*, std::function<void()>>> roads = {
      {"Alt+H", [] { keys({"alt+h"}); }},
      {"Alt+E", [] { keys({"alt+e"}); }},
      {"Alt+I", [] { keys({"alt+i"}); }},
      {"Alt+M", [] { keys({"alt+m"}); }},
      {"F10", [] { keys({"F10"}); }},
      {"Alt alone", [] { keys({"Alt_L"}); }},
  };
  for (const auto& [road, leave] : roads) {
    for (const char* answer : {"Escape", "Return"}) {
      SCOPED_TRACE(std::string(road) + ", " + answer);
      const std::vector<RoadStep> steps = {
          {"the option window active", [&] { return w && w->isVisible() && m.isActiveWindow() && !QApplication::activePopupWidget(); },
           [&] { return box->setFocus(Qt::MouseFocusReason), true; }},
          {"abc typed", [&] { return box->hasFocus(); },
           [&] { return box->selectAll(), xdotool({"type", "--delay", "40", "abc"}), true; }},
          {"the menu bar takes the focus", [&] { return box->text() == "abc"; }, [&] { return leave(), true; }},
          {"the message", [&] { return activeBoxText() == refused; }, [&] { return keys({answer}), true; }},
          {"the focus back in the box", [&] { return modalBoxText().isEmpty() && box->hasFocus(); },
           [&] { return xdotool({"type", "--delay", "40", "7"}), true; }},
          {"the next key in the box", [&] { return box->text().endsWith("7"); }, [] { return true; }},
      };
      std::string where;
      EXPECT_TRUE(runRoad(steps, where, 15000))
          << "stopped at: " << where << "; focus "
          << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none")
          << ", box text " << box->text().toStdString();
      EXPECT_FALSE(QApplication::activePopupWidget());
      keys({"Escape"});
    }
  }
  EXPECT_FALSE(menuWithTheBox) << "no menu was open while the box was up";
  // A menu opened by a click on its title leaves the focus where it is: no
  // check, as with the classic menus. Escape there closes the menu and lights
  // its title, the bar's keyboard mode, which takes the focus as Alt does.
  QMenu* help = m.menus().item("menuHelpA")->action()->menu();
  bool messageWithTheMenu = false;
  const std::vector<RoadStep> click = {
      {"the option window active", [&] { return m.isActiveWindow() && !QApplication::activePopupWidget(); },
       [&] { return box->setFocus(Qt::MouseFocusReason), true; }},
      {"abc typed", [&] { return box->hasFocus(); },
       [&] {
         return box->selectAll(), xdotool({"type", "--delay", "40", "abc"}), true;
       }},
      {"a click on ヘルプ", [&] { return box->text() == "abc"; },
       [&] {
         QMenuBar* bar = m.menuBar();
         return pointerClick(bar, bar->actionGeometry(help->menuAction()).center()), true;
       }},
      {"the menu open", [&] { return help->isVisible(); },
       [&] { return displayDealtWith(m), messageWithTheMenu = !modalBoxText().isEmpty(), keys({"Escape"}), true; }},
      {"the message once the bar has the keys", [&] { return activeBoxText() == refused; },
       [] { return keys({"Escape"}), true; }},
      {"the focus back in the box", [&] { return modalBoxText().isEmpty() && box->hasFocus(); },
       [&] {
         return xdotool({"type", "--delay", "40", "7"}), true;
       }},
      {"the next key in the box", [&] { return box->text().endsWith("7"); }, [] { return true; }},
  };
  std::string where;
  EXPECT_TRUE(runRoad(click, where, 15000)) << "stopped at: " << where << ", box text " << box->text().toStdString();
  EXPECT_FALSE(messageWithTheMenu) << "the click itself checks nothing";
  box->setText(before);
}


// 個別に一日の授業時間を制限する ticked, a number typed over 時間まで, then
// Tab and Alt+F typed ahead of the program. The box's store refreshes every
// view, and the teacher tiles' repaint turns the message loop with the other
// windows disabled and the busy mark set: Alt+F waits for the store, then
// drops the ファイル menu, with no busy message; the keys after it go to the
// menu, not to the sheet's buttons.
TEST_F(Desktop, AMenuKeyTypedAheadOfANumberBoxLeftByTabOpensItsMenuAfterTheStore) {
  sMasterInit();
  school(6);
  bool slow = false;
  // The first turn after the keys waits for them to be queued, as a slow
  // machine's repaint does.
  MessageLoopTurns turns([&slow](int) {
    if (!slow) return;
    slow = false;
    QTest::qSleep(300);
  });
  mdi2018& m = shownMain();
  gData.AppState = kAppLoaded;
  m.subMenuSET();
  QPointer<frmMasterA> list = teacherTilesOpened(m);
  ASSERT_TRUE(list);
  // The sheet in its setting mode, its upper fields shown.
  *fSheetMode(SheetKind::Teach, 1) = 0;
  sSheetStartSET(SheetKind::Teach, 1);
  QPointer<frmSheetS> t = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
  ASSERT_TRUE(t);
  t->Show();
  t->ZOrder();
  ASSERT_TRUE(waitForManager([&] { return m.isActiveWindow() && m.ActiveForm() == t; }))
      << "the active child " << activeChild();
  if (!t->CheckJIKAN->isChecked()) t->CheckJIKAN->click();
  QLineEdit* box = t->TextDAY;
  ASSERT_TRUE(waitForManager([&] { return box->isEnabled(); }));
  const int before = std::abs(gData.TeachTbl[1].DayMax);
  const QString typed = QString::number(before == 2 ? 3 : 2);
  box->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(waitForManager([&] { return box->hasFocus(); })) << "the keys on " << keysOn();
  box->selectAll();
  xdotool({"type", "--delay", "40", typed});
  ASSERT_TRUE(waitForManager([&] { return box->text() == typed; }));
  bool busy = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] { busy = busy || !modalBoxText().isEmpty(); });
  watch.start(20);
  slow = true;
  xdotool({"key", "--delay", "12", "Tab", "alt+f"});
  QMenu* file = m.menus().item("menuFile")->action()->menu();
  EXPECT_TRUE(waitForManager([&] { return menuUp() == file; }))
      << "menu " << (menuUp() ? menuUp()->title().toStdString() : "none")
      << ", box up: " << modalBoxText().toStdString();
  EXPECT_EQ(std::abs(gData.TeachTbl[1].DayMax), typed.toInt()) << "the entry is stored";
  EXPECT_FALSE(busy) << "no busy message with no run going";
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  keys({"Escape", "Escape"});
  ASSERT_TRUE(waitForManager([] { return !menuUp() && modalBoxText().isEmpty(); }))
      << "after Escape the menu " << (menuUp() ? "is up" : "is gone") << ", the box 「" << modalBoxText().toStdString()
      << "」";
  if (t) t->Unload();
  if (list) list->Unload();
  flushDeletes();
}

// "abc" in the room sheet's 同時収容数, then, typed ahead of the program (one
// batch of keys while it is busy): ウィンドウ > 時間割情報, ウィンドウ > the sheet,
// Return, ウィンドウ > 時間割情報. The first choice's leaving refuses; nothing
// chosen after it is switched to under the refusal, Return answers the
// message, and the keys are back in the sheet's box, the sheet in front.
TEST_F(Desktop, WindowsChosenAheadOfARefusalWaitForItsAnswer) {
  mdi2018& m = roomsShown();
  gData.RoomTbl[1].Syuyou = 1;
  m.subMenuSET();
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  QPointer<frmSheetS> r = roomSheetShown();
  ASSERT_TRUE(r);
  Form* info = besideTheInfo(r);
  ASSERT_TRUE(info);
  QLineEdit* box = r->Text2;
  const QString refused = QString::fromUtf8("同時収容数は数字で入力してください");
  // The window list numbers the windows as they were opened: the sheet 1, 時間割情報 2.
  bool otherUnder = false;
  QTimer under;
  QObject::connect(&under, &QTimer::timeout, [&] {
    if (!modalBoxText().isEmpty() && m.ActiveForm() != r) otherUnder = true;
  });
  under.start(20);
  const std::vector<RoadStep> steps = {
      {"the sheet's box", [&] { return r && r->isVisible() && m.isActiveWindow(); },
       [&] { return pointerClick(box), true; }},
      {"typed over", [&] { return box->hasFocus(); },
       [&] { return keys({"ctrl+a"}), xdotool({"type", "--delay", "60", "abc"}), true; }},
      // One xdotool call while this loop waits: the keys arrive together.
      {"typed ahead", [&] { return box->text() == "abc"; },
       [] { return keys({"alt+w", "2", "alt+w", "1", "Return", "alt+w", "2"}), true; }},
      {"the refusal up, the sheet in front", [&] { return activeBoxText() == refused && m.ActiveForm() == r; },
       [] { return keys({"Return"}), true; }},
      {"back in the box", [&] { return modalBoxText().isEmpty() && box->hasFocus() && m.ActiveForm() == r; },
       [] { return xdotool({"type", "Z"}), true; }},
      {"Z in the box", [&] { return box->text() == "Z" || box->text() == "abcZ"; }, [] { return true; }},
  };
  std::string where;
  EXPECT_TRUE(runRoad(steps, where, kManagerMs))
      << "stopped at: " << where << "; box " << modalBoxText().toStdString() << "; text " << box->text().toStdString()
      << "; active " << (m.ActiveForm() ? m.ActiveForm()->ClassName() : "none");
  EXPECT_FALSE(otherUnder) << "another window came to the front under the refusal";
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 1);
  under.stop();
  if (r) {
    r->Text2->setText("1");
    r->Unload();
  }
  flushDeletes();
}

// The close box of the main window clicked with 3 typed into the room
// sheet's 同時収容数: the entry is stored before the close question asks,
// and キャンセル (Escape) keeps it; a click on the sheet's caption brings the
// keys back to the box. With "abc" there the box's message comes
// instead, the question never, and the program stays with the focus in the
// box; a click on the grade list's arrow then gives the message once more
// and opens no list. Real presses and keys, on the user's road.
TEST_F(Desktop, AnEntryInTheRoomSheetIsStoredBeforeTheCloseQuestion) {
  mdi2018& m = roomsShown();
  gData.RoomTbl[1].Syuyou = 1;
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  QPointer<frmSheetS> r = roomSheetShown();
  ASSERT_TRUE(r);
  // The information window that キャンセル brings up stands beside the sheet.
  Form* info = besideTheInfo(r);
  ASSERT_TRUE(info);
  ASSERT_TRUE(placed(r));
  QLineEdit* box = r->Text2;
  const QString question = QString::fromUtf8("現在の編集内容をファイルに保存しますか");
  const QString refused = QString::fromUtf8("同時収容数は数字で入力してください");
  struct Road {
    const char* typed;
    QString message;
  };
  for (const Road& road : {Road{"3", question}, Road{"abc", refused}}) {
    SCOPED_TRACE(road.typed);
    gData.DataChanged = 1;
    const std::vector<RoadStep> steps = {
        {"the sheet's box", [&] { return r && r->isVisible() && m.isActiveWindow(); },
         [&] { return pointerClick(box), true; }},
        {"typed over", [&] { return box->hasFocus(); },
         [&] { return keys({"ctrl+a"}), xdotool({"type", "--delay", "60", road.typed}), true; }},
        {"the close box", [&] { return box->text() == QString::fromUtf8(road.typed); }, [&] { return mainCloseBox(m), true; }},
        {"the box up", [&] { return activeBoxText() == road.message; }, [] { return keys({"Escape"}), true; }},
        // キャンセル shows the information window; the sheet keeps the
        // activation and its box the keys.
        {"back in the box",
         [&] { return modalBoxText().isEmpty() && box->hasFocus() && m.ActiveForm() == r && m.isActiveWindow(); },
         [] { return QTest::qWait(300), true; }},
        {"still there", [&] { return box->hasFocus() && m.ActiveForm() == r; }, [] { return true; }},
    };
    std::string where;
    EXPECT_TRUE(runRoad(steps, where, kManagerMs))
        << "stopped at: " << where << "; box " << modalBoxText().toStdString() << "; focus "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none") << " "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->windowTitle().toStdString() : "");
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(gData.RoomTbl[1].Syuyou, 3);
  }
  // "abc" still in the box: a click on the grade list's arrow is over with
  // the refusal, the list stays shut.
  int messages = 0;
  bool listOpen = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (r && r->Combo2->view()->isVisible()) listOpen = true;
  });
  watch.start(20);
  const std::vector<RoadStep> arrow = {
      {"the arrow", [&] { return box->hasFocus() && box->text() == "abc"; },
       [&] { return pointerClick(r->Combo2, QPoint(r->Combo2->width() - 6, r->Combo2->height() / 2)), true; }},
      {"the message", [&] { return activeBoxText() == refused; }, [&] { return ++messages, keys({"Return"}), true; }},
      {"back in the box", [&] { return modalBoxText().isEmpty() && box->hasFocus(); },
       [] { return QTest::qWait(400), true; }},
  };
  std::string where;
  EXPECT_TRUE(runRoad(arrow, where, 15000)) << "stopped at: " << where << "; box text " << box->text().toStdString()
                                           << (box->hasFocus() ? ", focused" : "");
  EXPECT_EQ(messages, 1);
  EXPECT_FALSE(listOpen) << "no list opens over the refused box";
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 3);
  // 上書き保存 from the menu by its keys with "4" in the box: stored, saved,
  // the information window shown, and the sheet keeps the activation and its
  // box the keys.
  QTemporaryDir folder;
  gData.DataFolder = folder.path().toStdString() + "/";
  gData.DataName = "keys.hme";
  const std::vector<RoadStep> save = {
      {"the box", [&] { return box->hasFocus(); },
       [&] { return keys({"ctrl+a"}), xdotool({"type", "--delay", "60", "4"}), keys({"alt+f"}), true; }},
      {"ファイル open", [&] { return menuUp() != nullptr; }, [&] { return downTo(menuUp(), "上書き保存"); }},
      {"上書き保存 lit", [] { return true; }, [] { return keys({"Return"}), true; }},
      {"saved", [&] { return !menuUp() && QFileInfo::exists(folder.filePath("keys.hme")); },
       [] { return QTest::qWait(400), true; }},
      {"back in the box", [&] { return box->hasFocus() && m.ActiveForm() == r && m.isActiveWindow(); },
       [] { return true; }},
  };
  EXPECT_TRUE(runRoad(save, where, 15000)) << "stopped at: " << where << "; active "
                                          << (m.ActiveForm() ? m.ActiveForm()->ClassName() : "none");
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 4);
  box->setText("3");
  r->Unload();
}

// オプション（駒入れ・手直し）: 一日の授業時間を制限する ticked and saved, then a
// new number typed into its box and the main window's close box: the close
// asks (the box's leaving marks the timetable changed before the question),
// キャンセル keeps the program, and the next save puts the number in the file.
TEST_F(Desktop, AnOptionTypedAfterASaveIsAskedForByTheClose) {
  sOptionsInit();
  school(6);
  gOpt.OPTMAX = -5;
  gUi.GuideFlg[kGuideFlgOption] = 1;
  mdi2018& m = shownMain();
  gData.AppState = kAppLoaded;
  QTemporaryDir folder;
  gData.DataFolder = folder.path().toStdString() + "/";
  gData.DataName = "opt.hme";
  const QString file = folder.filePath("opt.hme");
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  sFormOpen("frmOption");
  QPointer<frmOption> w = qobject_cast<frmOption*>(fFormFind("frmOption"));
  ASSERT_TRUE(w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kManagerMs));
  ASSERT_TRUE(placed(w));
  QCheckBox* tick = w->Check[kCheckJIKAN];
  QLineEdit* day = w->Text[kBoxDAY];
  const QString question = QString::fromUtf8("現在の編集内容をファイルに保存しますか");
  const std::vector<RoadStep> steps = {
      {"the tick", [&] { return m.isActiveWindow(); },
       [&] { return pointerClick(tick, QPoint(6, tick->height() / 2)), true; }},
      {"ファイル by its keys", [&] { return tick->isChecked() && day->isEnabled(); },
       [] { return keys({"alt+f"}), true; }},
      {"ファイル open", [&] { return menuUp() != nullptr; }, [&] { return downTo(menuUp(), "上書き保存"); }},
      {"上書き保存 lit", [] { return true; }, [] { return keys({"Return"}), true; }},
      {"saved", [&] { return !menuUp() && QFileInfo::exists(file) && gData.DataChanged == 0; },
       [&] { return pointerClick(day), true; }},
      {"typed over", [&] { return day->hasFocus(); }, [] { return keys({"ctrl+a", "2"}), true; }},
      {"the close box", [&] { return day->text() == "2"; }, [&] { return mainCloseBox(m), true; }},
      {"the question", [&] { return activeBoxText() == question; }, [] { return keys({"Escape"}), true; }},
      {"キャンセル", [&] { return modalBoxText().isEmpty(); }, [] { return QTest::qWait(300), true; }},
  };
  std::string where;
  EXPECT_TRUE(runRoad(steps, where, 20000))
      << "stopped at: " << where << "; box " << modalBoxText().toStdString() << "; main shown " << m.isVisible();
  EXPECT_TRUE(m.isVisible()) << "キャンセル keeps the program";
  EXPECT_EQ(gOpt.OPTMAX, 2);
  EXPECT_EQ(gData.DataChanged, 1);
  ASSERT_EQ(fDataSave(file.toStdString()), 0);
  gOpt.OPTMAX = 0;
  ASSERT_EQ(fDataLoad(file.toStdString()), 0);
  EXPECT_EQ(gOpt.OPTMAX, 2) << "the file holds the number";
}

// 3 typed into the room sheet's 同時収容数, a press on the caption of
// 時間割情報 beside it, then 上書き保存 by its keys: the file holds the 3.
TEST_F(Desktop, AnEntryInTheRoomSheetIsSavedAfterAPressOnAnotherWindowsCaption) {
  mdi2018& m = roomsShown();
  gData.RoomTbl[1].Syuyou = 1;
  QTemporaryDir dir;
  gData.DataFolder = dir.path().toStdString() + "/";
  gData.DataName = "t.hme";
  const std::string path = gData.DataFolder + gData.DataName;
  m.subMenuSET();
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  QPointer<frmSheetS> r = roomSheetShown();
  ASSERT_TRUE(r);
  Form* info = besideTheInfo(r);
  ASSERT_TRUE(info);
  ASSERT_TRUE(placed(r));
  QLineEdit* box = r->Text2;
  QWidget* caption = info->parentWidget();
  const std::vector<RoadStep> road = {
      {"the sheet's box", [&] { return r->isVisible() && m.isActiveWindow(); }, [&] { return pointerClick(box), true; }},
      {"typed over", [&] { return box->hasFocus(); },
       [&] { return keys({"ctrl+a"}), xdotool({"type", "--delay", "60", "3"}), true; }},
      {"the other caption", [&] { return box->text() == "3"; },
       [&] { return pointerClick(caption, QPoint(caption->width() / 2, 8)), true; }},
      {"時間割情報 active", [&] { return info->isActiveWindow() || m.ActiveForm() == info; }, [] { return true; }},
      // Read before any command: the switch stored it, not the save after it.
      {"the entry stored by the switch", [&] { return gData.RoomTbl[1].Syuyou == 3 && !std::filesystem::exists(path); },
       [] { return keys({"alt+f"}), true; }},
      {"ファイル open", [&] { return menuUp() != nullptr; }, [&] { return downTo(menuUp(), "上書き保存"); }},
      {"上書き保存 lit", [] { return true; }, [] { return keys({"Return"}), true; }},
      {"the file written", [&] { return std::filesystem::exists(path) && gData.DataChanged == 0; }, [] { return true; }},
  };
  std::string where;
  EXPECT_TRUE(runRoad(road, where, 15000)) << "stopped at: " << where << "; box " << modalBoxText().toStdString();
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 3);
  ASSERT_TRUE(std::filesystem::exists(path));
  ASSERT_EQ(fDataLoad(path), 0);
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 3) << "the file holds the entry";
}

// 授業の設定: "ZQ9" typed into the first row's 授業ID editor (a click on the
// cell, Return), then the window closed by Ctrl+F4, and again by the close box
// on its caption: the lesson takes the ID each time.
TEST_F(Desktop, ALessonIdTypedInItsCellIsStoredWhenTheTableIsClosedByItsFrameOrKeys) {
  sEditorsInit();
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  m.activateWindow();
  m.subMenuSET();
  for (const char* how : {"ctrl+F4", "close box"}) {
    SCOPED_TRACE(how);
    const std::string id = std::string("ZQ") + (how[0] == 'c' && how[1] == 't' ? "9" : "8");
    QPointer<frmJyugyo> w = lessonTableOpened(m);
    ASSERT_TRUE(w);
    ASSERT_TRUE(placed(w));
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    const std::vector<RoadStep> road = roadOf({
        idCellSteps(w),
        {
            {"the editor", [&] { return w->TextName->hasFocus(); },
             [&] { return keys({"ctrl+a"}), xdotool({"type", "--delay", "60", QString::fromStdString(id)}), true; }},
            {"typed", [&] { return w->TextName->text() == QString::fromStdString(id); },
             [&] {
               if (how[1] == 't') keys({"ctrl+F4"});
               else pointerClick(sub, fCaptionPartRect(sub, QStyle::SC_TitleBarCloseButton).center());
               return true;
             }},
            {"the window closed", [&] { return !w || !w->isVisible(); }, [] { return true; }},
        },
    });
    std::string where;
    EXPECT_TRUE(runRoad(road, where, 15000)) << "stopped at: " << where;
    EXPECT_EQ(Trim(gData.JyugyoTbl[1].Jid.view()), id);
    if (w) w->Unload();
    flushDeletes();
  }
}

// 授業の設定: "ZQ9" typed into the first row's 授業ID editor, then the window
// minimised by its own button, and again by its window menu's 最小化, then
// ファイル > 上書き保存 by its keys: the timetable is marked changed as the
// window goes, and the written file holds the ID.
TEST_F(Desktop, ALessonIdTypedInItsCellIsSavedAfterItsWindowIsMinimised) {
  sEditorsInit();
  QTemporaryDir dir;
  const std::string path = goldenCopy(dir, "golden.hme");
  ASSERT_FALSE(path.empty());
  mdi2018& m = shownMain();
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  for (const char* how : {"its button", "its window menu"}) {
    SCOPED_TRACE(how);
    const bool button = how[4] == 'b';
    const std::string id = button ? "ZQ9" : "ZQ8";
    ASSERT_TRUE(openedAs(path));
    ASSERT_EQ(gData.DataChanged, 0);
    m.activateWindow();
    m.subMenuSET();
    QPointer<frmJyugyo> w = lessonTableOpened(m);
    ASSERT_TRUE(w);
    ASSERT_TRUE(placed(w));
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    const std::vector<RoadStep> road = roadOf({
        idCellSteps(w),
        {
            {"the editor", [&] { return w->TextName->hasFocus(); },
             [&] { return keys({"ctrl+a"}), xdotool({"type", "--delay", "60", QString::fromStdString(id)}), true; }},
            {"typed", [&] { return w->TextName->text() == QString::fromStdString(id); },
             [&] {
               pointerClick(sub, fCaptionPartRect(sub, button ? QStyle::SC_TitleBarMinButton : QStyle::SC_TitleBarSysMenu)
                                     .center());
               return true;
             }},
            {"minimised", [&] { return sub->isMinimized() || (!button && menuUp()); },
             [&] { return sub->isMinimized() || (downTo(menuUp(), "最小化(&N)") && (keys({"Return"}), true)); }},
            {"an icon", [&] { return sub->isMinimized() && !menuUp(); }, [] { return true; }},
            {"marked changed", [] { return gData.DataChanged != 0; }, [] { return true; }},
        },
        savedByThePointer(m),
    });
    std::string where;
    EXPECT_TRUE(runRoad(road, where, 15000)) << "stopped at: " << where << "; box " << modalBoxText().toStdString();
    if (w) w->Unload();
    flushDeletes();
    ASSERT_EQ(fDataLoad(path), 0);
    EXPECT_EQ(Trim(gData.JyugyoTbl[1].Jid.view()), id) << "the file holds the ID";
  }
}

// 授業の設定 by its keys: a click on the first lesson's 授業ID, Down, Return
// with the pointer still over the clicked row, "ZZ", Return, ファイル >
// 上書き保存 by the pointer: the written file gives the ID to the second
// lesson, drawn current, and leaves the first as it was.
TEST_F(Desktop, ReturnAfterTheArrowKeysEditsTheLessonDrawnCurrentAndTheSaveWritesIt) {
  sEditorsInit();
  QTemporaryDir dir;
  const std::string path = goldenCopy(dir, "golden.hme");
  mdi2018& m = shownMain();
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  ASSERT_TRUE(openedAs(path));
  ASSERT_GE(gData.JyugyoCnt, 2);
  const std::string first = Trim(gData.JyugyoTbl[1].Jid.view());
  ASSERT_NE(first, "ZZ");
  m.activateWindow();
  m.subMenuSET();
  QPointer<frmJyugyo> w = lessonTableOpened(m);
  ASSERT_TRUE(w);
  FlexGrid* g = w->grdJyu;
  const std::vector<RoadStep> road = roadOf({
      {
          {"the ID cell", [] { return true; },
           [&] { return pointerClick(g->viewport(), g->cellRect(1, kJyuColId).center()), true; }},
          {"the cell current", [&] { return g->hasFocus() && g->Row() == 1 && g->Col() == kJyuColId; },
           [] { return keys({"Down"}), true; }},
          {"the row below current", [&] { return g->Row() == 2 && g->MouseRow() == 1; },
           [] { return keys({"Return"}), true; }},
          {"the editor", [&] { return w->TextName->hasFocus(); },
           [] { return xdotool({"type", "--delay", "60", "ZZ"}), true; }},
          {"typed", [&] { return w->TextName->text() == "ZZ"; }, [] { return keys({"Return"}), true; }},
          {"stored", [&] { return !w->TextName->isVisible() && gData.DataChanged != 0; }, [] { return true; }},
      },
      savedByThePointer(m),
  });
  std::string where;
  EXPECT_TRUE(runRoad(road, where, 15000)) << "stopped at: " << where << "; box " << modalBoxText().toStdString();
  if (w) w->Unload();
  flushDeletes();
  ASSERT_EQ(fDataLoad(path), 0);
  EXPECT_EQ(Trim(gData.JyugyoTbl[2].Jid.view()), "ZZ") << "the lesson drawn current holds the typed ID";
  EXPECT_EQ(Trim(gData.JyugyoTbl[1].Jid.view()), first) << "the lesson under the pointer is as it was";
}

// ウィンドウ → a child window, by its keys, with the keys in 印刷設定's
// 最長…文字まで: the chosen window comes to the front with the activation and
// its control has the keys, so the next letter goes there, not into the box
// now behind. A list opened over the sheet and shut by Escape gives the keys
// back to its combo, the sheet still active.
TEST_F(Desktop, AWindowChosenFromTheWindowMenuHasTheKeys) {
  mdi2018& m = roomsShown();
  m.subMenuSET();
  QPointer<frmSheetS> r = roomSheetShown();
  ASSERT_TRUE(r);
  // The user was in the sheet's 同時収容数 before.
  ASSERT_TRUE(placed(r));
  pointerClick(r->Text2);
  ASSERT_TRUE(waitForManager([&] { return r->Text2->hasFocus(); })) << "the keys on " << keysOn();
  const QString before2 = r->Text2->text();
  m.menu("menuInsatuS").Click();
  QPointer<fmdcPrnSettei> p = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  ASSERT_TRUE(p);
  ASSERT_TRUE(waitForManager([&] { return p->TextLetter->isVisible(); }));
  QLineEdit* left = p->TextLetter;
  const QString before = left->text();
  std::optional<ControlTexts> texts;
  // The sheet's entry by its number, as the user reads it in the menu.
  auto sheetEntry = [&] {
    for (QAction* a : menuUp()->actions())
      if (a->text().contains(QString::fromUtf8("教室(施設)の詳細"))) return keys({a->text().mid(1, 1)}), true;
    return false;
  };
  const std::vector<RoadStep> road = {
      {"印刷設定 in front", [&] { return m.isActiveWindow() && m.ActiveForm() == p; },
       [&] { return pointerClick(left), true; }},
      {"its box", [&] { return left->hasFocus(); }, [] { return keys({"alt+w"}), true; }},
      {"ウィンドウ open", [&] { return menuUp() != nullptr; }, sheetEntry},
      {"the sheet active", [&] { return !menuUp() && m.ActiveForm() == r; },
       [&] { return texts.emplace(), xdotool({"type", "--delay", "60", "7"}), true; }},
      // Read back where it went: the box the user was in took the 7.
      {"the 7 typed in the sheet's box", [&] { return r && controlTook(texts->changed(), r->Text2); },
       [] { return keys({"BackSpace"}), true; }},
      {"the 7 taken back", [&] { return r->Text2->text() == before2; }, [&] { return pointerClick(r->Combo2), true; }},
      {"the list open", [&] { return r->Combo2->view()->isVisible(); }, [] { return keys({"Escape"}), true; }},
      {"back on the combo",
       [&] {
         return !r->Combo2->view()->isVisible() && r->Combo2->hasFocus() && m.ActiveForm() == r && m.isActiveWindow();
       },
       [] { return true; }},
  };
  std::string where;
  EXPECT_TRUE(runRoad(road, where, 15000))
      << "stopped at: " << where << "; active " << (m.ActiveForm() ? m.ActiveForm()->ClassName() : "none") << "; "
      << (texts ? texts->changed() : TypedKey{}) << "; keys on "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
  EXPECT_EQ(left->text(), before) << "the 7 went into the box behind";
  if (r) r->Unload();
  if (p) p->Unload();
  flushDeletes();
}

// 授業の設定 with its 授業ID editor open: "ZQ" typed, then the window
// maximised by its caption's button, or (maximised before) restored by the
// button at the right of the menu bar. The editor stays open with the keys:
// the 7 typed after lands in it.
TEST_F(Desktop, TheLessonTableMaximisedOrRestoredKeepsTheKeysInItsOpenIdEditor) {
  sEditorsInit();
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  m.activateWindow();
  m.subMenuSET();
  QPointer<frmJyugyo> w = lessonTableOpened(m);
  ASSERT_TRUE(w);
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_TRUE(sub);
  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore ? "restored by the menu bar's button" : "maximised by the caption's button");
    QWidget* corner = nullptr;
    if (restore) {
      sub->showMaximized();
      ASSERT_TRUE(waitForManager([&] {
        corner = m.menuBar()->cornerWidget(Qt::TopRightCorner);
        return sub->isMaximized() && corner && corner->isVisible();
      }));
    } else {
      sub->showNormal();
      ASSERT_TRUE(waitForManager([&] { return !sub->isMaximized() && w->grdJyu->isVisible(); }))
          << "shown normal: " << (sub->isMaximized() ? "still maximised" : "normal") << ", the grid "
          << (w->grdJyu->isVisible() ? "shown" : "hidden");
    }
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QWidget* vp = w->grdJyu->viewport();
    pointerClick(vp, w->grdJyu->cellRect(1, 1).center());
    ASSERT_TRUE(waitForManager([&] { return w->grdJyu->hasFocus() && w->grdJyu->Row() == 1 && w->grdJyu->Col() == 1; }))
        << "the keys on " << keysOn();
    keys({"Return"});
    ASSERT_TRUE(waitForManager([&] { return w->TextName->hasFocus(); })) << "the keys on " << keysOn();
    keys({"ctrl+a"});
    xdotool({"type", "--delay", "60", "ZQ"});
    ASSERT_TRUE(waitForManager([&] { return w->TextName->text() == "ZQ"; }));
    if (restore) {
      // The middle one of minimise, restore and close.
      pointerClick(corner, QPoint(corner->width() / 2, corner->height() / 2));
      ASSERT_TRUE(waitForManager([&] { return !sub->isMaximized(); }));
    } else {
      pointerClick(sub, fCaptionPartRect(sub, QStyle::SC_TitleBarMaxButton).center());
      ASSERT_TRUE(waitForManager([&] { return sub->isMaximized(); }));
    }
    xdotool({"type", "--delay", "60", "7"});
    EXPECT_TRUE(waitForManager([&] { return w->TextName->text() == "ZQ7"; }))
        << "editor " << (w->TextName->isVisible() ? "open" : "closed") << " with \""
        << w->TextName->text().toStdString() << "\"; keys on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    EXPECT_TRUE(w->TextName->isVisible());
    keys({"Escape"});
    ASSERT_TRUE(waitForManager([&] { return !w->TextName->isVisible(); }));
  }
  if (w) w->Unload();
  flushDeletes();
}

// 選択・合同・展開・TT授業の設定: "Q1" (then Q2…) typed over 略称１, then the window
// maximised by its caption's button; (maximised before the typing) restored
// by the button at the right of the menu bar or by Alt+minus and
// 元のサイズに戻す; Ctrl+F6 twice; ウィンドウ to 時間割情報 and back; or
// 上書き保存. The box still holds the entry (no refill from the record over it), the
// End and BackSpace typed after change 略称１, not 略称２ (略称１'s leaving gives
// the keys to 略称２ only on Tab), and the file saved last holds the box's text.
TEST_F(Desktop, TheGroupEditorKeepsTheShortNameAndTheKeysThroughStatesSwitchesAndASave) {
  sEditorsInit();
  QTemporaryDir dir;
  const std::string path = goldenCopy(dir, "school.hme");
  mdi2018& m = shownMain();
  ASSERT_TRUE(openedAs(path));
  m.activateWindow();
  m.subMenuSET();
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  sInfoVisible();
  QPointer<Form> info = fFormFind("frmAutoReport");
  ASSERT_TRUE(info);
  m.menu("menuSjyugyo").Click();
  QPointer<frmSJyugyo> s = static_cast<frmSJyugyo*>(fFormFind("frmSJyugyo"));
  ASSERT_TRUE(s);
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(s->parentWidget());
  ASSERT_TRUE(sub);
  ASSERT_TRUE(waitForManager([&] { return s->isVisible() && m.isActiveWindow() && m.ActiveForm() == s; }))
      << "the active child " << activeChild();
  auto maximised = [&] {
    if (!sub->isMaximized()) sub->showMaximized();
    return waitForManager([&] { return sub->isMaximized() && m.menuBar()->cornerWidget(Qt::TopRightCorner); });
  };
  struct Row {
    const char* road;
    bool maximisedFirst;
    std::function<bool()> go;
  };
  const Row rows[] = {
      {"maximised by the caption's button", false,
       [&] {
         pointerClick(sub, fCaptionPartRect(sub, QStyle::SC_TitleBarMaxButton).center());
         return waitForManager([&] { return sub->isMaximized(); });
       }},
      {"restored by the menu bar's button", true,
       [&] {
         QWidget* corner = m.menuBar()->cornerWidget(Qt::TopRightCorner);
         if (!corner || !corner->isVisible()) return false;
         // The middle one of minimise, restore and close.
         pointerClick(corner, QPoint(corner->width() / 2, corner->height() / 2));
         return waitForManager([&] { return !sub->isMaximized(); });
       }},
      {"Alt+minus, 元のサイズに戻す", true,
       [&] {
         keys({"alt+minus"});
         if (!waitForManager([&] { return menuUp() != nullptr; })) return false;
         keys({"r"});
         return waitForManager([&] { return !sub->isMaximized() && !menuUp(); });
       }},
      {"Ctrl+F6 twice", false,
       [&] {
         keys({"ctrl+F6"});
         if (!waitForManager([&] { return m.ActiveForm() == info; })) return false;
         keys({"ctrl+F6"});
         return waitForManager([&] { return m.ActiveForm() == s; });
       }},
      {"ウィンドウ to 時間割情報 and back", false,
       [&] {
         return windowChosen(info->windowTitle()) && waitForManager([&] { return m.ActiveForm() == info; }) &&
                windowChosen(s->windowTitle()) && waitForManager([&] { return m.ActiveForm() == s; });
       }},
      {"上書き保存", false,
       [&] {
         gData.DataChanged = 1;
         keys({"alt+f"});
         if (!waitForManager([&] { return menuUp() != nullptr; })) return false;
         while (menuUp() && !downTo(menuUp(), "上書き保存")) QTest::qWait(80);
         keys({"Return"});
         return waitForManager([&] { return gData.DataChanged == 0 && !menuUp(); });
       }},
  };
  QLineEdit* ry1 = s->TextRY1;
  QLineEdit* ry2 = s->TextRY2;
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.road);
    // Each row's own entry: the record may hold the one before.
    const QString typed = QStringLiteral("Q%1").arg(++n);
    if (row.maximisedFirst) {
      ASSERT_TRUE(maximised());
    }
    else if (sub->isMaximized()) {
      sub->showNormal();
      ASSERT_TRUE(waitForManager([&] { return !sub->isMaximized(); }));
    }
    pointerClick(ry1, QPoint(6, ry1->height() / 2));
    ASSERT_TRUE(waitForManager([&] { return ry1->hasFocus(); })) << "the keys on " << keysOn();
    keys({"ctrl+a"});
    xdotool({"type", "--delay", "60", typed});
    ASSERT_TRUE(waitForManager([&] { return ry1->text() == typed; }));
    const QString second = ry2->text().trimmed();
    ASSERT_TRUE(row.go());
    EXPECT_EQ(ry1->text().trimmed(), typed) << "the box keeps the entry";
    const ControlTexts before;
    keys({"End", "BackSpace"});
    EXPECT_TRUE(waitForManager([&] { return before.changed().control != nullptr; }));
    const TypedKey k = before.changed();
    EXPECT_TRUE(controlTook(k, ry1)) << k;
    EXPECT_EQ(ry2->text().trimmed(), second);
    EXPECT_EQ(m.ActiveForm(), s.data());
  }
  const std::string last = ry1->text().trimmed().toStdString();
  const int16_t group = frmSJyugyo::mintSJyuNo;
  gData.DataChanged = 1;
  keys({"alt+f"});
  ASSERT_TRUE(waitForManager([&] { return menuUp() != nullptr; }));
  ASSERT_TRUE(waitForManager([&] { return downTo(menuUp(), "上書き保存"); }));
  keys({"Return"});
  ASSERT_TRUE(waitForManager([&] { return gData.DataChanged == 0 && !menuUp(); }))
      << "saved: the change mark " << gData.DataChanged << ", the menu " << (menuUp() ? "up" : "gone");
  if (s) s->Unload();
  if (info) info->Unload();
  flushDeletes();
  ASSERT_EQ(fDataLoad(path), 0);
  EXPECT_EQ(Trim(gData.SJyugyoTbl[group].Ryaku1.view()), last) << "the file holds the box's text";
}

// 先生の詳細 with the keys in 校務: "k" typed, the sheet maximised by its
// caption's button and restored by the button at the right of the menu bar,
// then each return to it after 時間割情報 (Ctrl+F6, ウィンドウ, Ctrl+Shift+F6)
// gives 校務 the keys: the letter typed after each lands there.
TEST_F(Desktop, TheTeacherSheetRestoredFromMaximisedHasTheKeysInItsBoxOnEveryReturn) {
  sMasterInit();
  school(6);
  gData.TeachTbl[1].Koumu.clear();
  mdi2018& m = shownMain();
  gData.AppState = kAppLoaded;
  m.subMenuSET();
  sInfoVisible();
  QPointer<Form> info = fFormFind("frmAutoReport");
  ASSERT_TRUE(info);
  sSheetStartSET(SheetKind::Teach, 1);
  QPointer<frmSheetS> t = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
  ASSERT_TRUE(t);
  t->Show();
  t->ZOrder();
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(t->parentWidget());
  ASSERT_TRUE(sub);
  ASSERT_TRUE(waitForManager([&] { return m.isActiveWindow() && m.ActiveForm() == t; }))
      << "the active child " << activeChild();
  QLineEdit* koumu = t->Text1[0];
  ASSERT_TRUE(koumu);
  pointerClick(koumu, QPoint(6, koumu->height() / 2));
  ASSERT_TRUE(waitForManager([&] { return koumu->hasFocus(); })) << "the keys on " << keysOn();
  xdotool({"type", "--delay", "60", "k"});
  ASSERT_TRUE(waitForManager([&] { return koumu->text() == "k"; }));
  pointerClick(sub, fCaptionPartRect(sub, QStyle::SC_TitleBarMaxButton).center());
  QWidget* corner = nullptr;
  ASSERT_TRUE(waitForManager([&] {
    corner = m.menuBar()->cornerWidget(Qt::TopRightCorner);
    return sub->isMaximized() && corner && corner->isVisible();
  }));
  // The middle one of minimise, restore and close.
  pointerClick(corner, QPoint(corner->width() / 2, corner->height() / 2));
  ASSERT_TRUE(waitForManager([&] { return !sub->isMaximized(); }));
  const struct {
    const char* road;
    std::function<bool()> away, back;
  } returns[] = {
      {"Ctrl+F6", [] { return keys({"ctrl+F6"}), true; }, [] { return keys({"ctrl+F6"}), true; }},
      {"ウィンドウ", [&] { return static_cast<bool>(windowChosen(info->windowTitle())); },
       [&] { return static_cast<bool>(windowChosen(t->windowTitle())); }},
      {"Ctrl+Shift+F6", [] { return keys({"ctrl+shift+F6"}), true; }, [] { return keys({"ctrl+shift+F6"}), true; }},
  };
  QString expected = "k";
  for (const auto& r : returns) {
    SCOPED_TRACE(r.road);
    ASSERT_TRUE(r.away());
    ASSERT_TRUE(waitForManager([&] { return m.ActiveForm() == info; })) << "the active child " << activeChild();
    ASSERT_TRUE(r.back());
    ASSERT_TRUE(waitForManager([&] { return m.ActiveForm() == t; })) << "the active child " << activeChild();
    expected += "m";
    xdotool({"type", "--delay", "60", "m"});
    EXPECT_TRUE(waitForManager([&] { return koumu->text() == expected; }))
        << "校務 holds \"" << koumu->text().toStdString() << "\"; keys on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    expected = koumu->text();
  }
  if (t) t->Unload();
  if (info) info->Unload();
  flushDeletes();
}

// ＡＩ一覧表示 opened again by its key while another child window is in front
// (the window is built disabled and shown before it is enabled): the keys are
// on one of its controls, so Alt+W drops the ウィンドウ menu at once. Also
// from the ウィンドウ menu, Alt+V being the bar's own entry.
TEST_F(Desktop, TheOverviewOpenedAgainByItsKeyHasTheKeys) {
  sMainwinInit();
  sViewsInit();
  sMasterInit();
  gTenall.TipShown = true;
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  gData.AppState = kAppLoaded;
  m.subMenuSET();
  auto overview = [] {
    Form* g = fFormFind("frmTenall2");
    return g && g->isVisible() && g->isEnabled() ? g : nullptr;
  };
  auto keysInOverview = [&] {
    QWidget* f = QApplication::focusWidget();
    return overview() && f && overview()->isAncestorOf(f);
  };
  auto act = [](QStringList k) {
    return [k] {
      if (!k.isEmpty()) keys(k);
      return true;
    };
  };
  for (const bool fromTheMenu : {false, true}) {
    SCOPED_TRACE(fromTheMenu ? "Alt+W, Alt+V" : "Alt+V");
    std::vector<RoadStep> road = {
        {"the main window active", [&] { return m.isActiveWindow(); }, act({"alt+v"})},
        {"the overview open", [&] { return overview() != nullptr; },
         [&] { return pointerClick(buttonOf(overview(), "閉じる")), true; }},
        {"the overview closed", [] { return fFormFind("frmTenall2") == nullptr; }, act({"alt+e"})},
        {"設定と表示 open", [&] { return menuUp() != nullptr; }, [&] { return downTo(menuUp(), "クラス"); }},
        {"クラス lit", [] { return true; }, act({"Return"})},
        {"クラス in front", [] { return activeForm("frmClassA") && QApplication::focusWidget(); },
         act(fromTheMenu ? QStringList{"alt+w"} : QStringList{})},
        {"the ウィンドウ menu", [&] { return !fromTheMenu || menuUp(); }, act({"alt+v"})},
        {"the overview open again", [&] { return overview() && overview()->isActiveWindow(); }, [] { return true; }},
        {"the keys on its control", keysInOverview, act({"alt+w"})},
        {"Alt+W drops the ウィンドウ menu", [&] { return menuUp() != nullptr; }, act({"Escape"})},
        {"the menu gone", [&] { return !menuUp(); }, [&] { return pointerClick(buttonOf(overview(), "閉じる")), true; }},
        {"the overview closed", [] { return fFormFind("frmTenall2") == nullptr; }, [] { return true; }},
    };
    std::string where;
    EXPECT_TRUE(runRoad(road, where)) << "stopped at: " << where;
    for (const char* name : {"frmTenall2", "frmClassA"})
      if (Form* f = fFormFind(name)) f->Unload();
    flushDeletes();
  }
}

// オプション（駒入れ・手直し） with "x" in its day box and ＡＩ一覧表示 beside
// it: a press on the overview is refused (入力エラー) and leaves the
// activation with the option window, drawn so, the keys in the box, also
// while the refusal is up (the workspace names it active, it is in front); with
// the box mended and the keys on 標準, ＡＩ一覧表示 (Alt+V) brings the overview
// to the front with the keys on its own control, and they stay there.
TEST_F(Desktop, TheOverviewBroughtToTheFrontAfterARefusalHasTheKeys) {
  sMainwinInit();
  sViewsInit();
  sOptionsInit();
  gTenall.TipShown = true;
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  m.menu("menuITIRAN0").Click();
  QPointer<Form> overview = fFormFind("frmTenall2");
  ASSERT_TRUE(overview);
  QPointer<frmOption> w = optionWithTheDayBox(m, true);
  ASSERT_TRUE(w);
  QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  QMdiSubWindow* over = qobject_cast<QMdiSubWindow*>(overview->parentWidget());
  sub->move(0, 0);
  over->move(std::min(sub->geometry().right() + 4, m.mdiArea()->viewport()->width() - 200), 0);
  QLineEdit* box = w->Text[kBoxDAY];
  QAbstractButton* standard = buttonOf(w, "標準");
  ASSERT_TRUE(standard);
  const auto keysIn = [](QWidget* f) {
    QWidget* now = QApplication::focusWidget();
    return f && now && (now == f || f->isAncestorOf(now));
  };
  const auto optionActive = [&] { return m.mdiArea()->activeSubWindow() == sub && m.ActiveForm() == w; };
  // What the workspace shows under the refusal, as read at the last look.
  std::string under = "not read";
  const auto workspaceRead = [&] {
    const auto name = [](const QMdiSubWindow* s) {
      return s && s->widget() ? s->widget()->objectName().toStdString() : std::string("none");
    };
    const QList<QMdiSubWindow*> order = m.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    under = "active " + name(m.mdiArea()->activeSubWindow()) + ", in front " + name(order.isEmpty() ? nullptr : order.back());
    return optionActive() && !order.isEmpty() && order.back() == sub;
  };
  const std::vector<RoadStep> steps = {
      {"the option window", [&] { return w->isVisible() && m.isActiveWindow(); },
       [&] { return pointerClick(box), true; }},
      {"x typed into the day box", [&] { return box->hasFocus(); },
       [&] { return keys({"ctrl+a"}), xdotool({"type", "x"}), true; }},
      {"a press on the overview", [&] { return box->text() == "x"; },
       [&] {
         // Where the overview shows beside the option window.
         const QRect shown = over->geometry().intersected(m.mdiArea()->viewport()->rect());
         const QPoint at = overview->mapFrom(m.mdiArea()->viewport(), shown.center() + QPoint(0, shown.height() / 4));
         return pointerClick(overview, at), true;
       }},
      {"the refusal up", [&] { return modalBoxText() == QString::fromUtf8("数字で入力してください"); },
       [] { return true; }},
      // Its OK pressed, as the user answers it.
      {"under the refusal the option window active and in front",
       [&] { return modalBoxText() == QString::fromUtf8("数字で入力してください") && workspaceRead(); },
       [] {
         auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
         return b && b->defaultButton() && (pointerClick(b->defaultButton()), true);
       }},
      {"the option window active, drawn so, the keys in the box",
       [&] { return modalBoxText().isEmpty() && m.isActiveWindow() && box->hasFocus() && optionActive(); },
       [&] { return holdsFor([&] { return box->hasFocus() && optionActive(); }, 500); }},
      {"mended", [] { return true; }, [&] { return keys({"ctrl+a"}), xdotool({"type", "3"}), true; }},
      {"3 in the box", [&] { return box->text() == "3"; }, [&] { return pointerClick(standard), true; }},
      {"the keys on 標準", [&] { return standard->hasFocus(); }, [] { return keys({"alt+v"}), true; }},
      {"the overview in front with the keys on its control",
       [&] { return m.ActiveForm() == overview && m.isActiveWindow() && keysIn(overview); },
       [&] { return holdsFor([&] { return m.ActiveForm() == overview && keysIn(overview); }, 1000); }},
  };
  std::string where;
  EXPECT_TRUE(runRoad(steps, where, kManagerMs))
      << "stopped at: " << where << "; box " << modalBoxText().toStdString() << "; active "
      << (m.ActiveForm() ? m.ActiveForm()->ClassName() : "none") << "; keys "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nowhere")
      << "; under the refusal the workspace read: " << under;
  for (const char* name : {"frmTenall2", "frmOption"})
    if (Form* f = fFormFind(name)) f->Unload();
  flushDeletes();
}

// The first widget a typed key reaches (the control that took it, or the
// window when no control had the keys), caught from the moment it is made.
struct KeyLanding : QObject {
  KeyLanding() { qApp->installEventFilter(this); }
  ~KeyLanding() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && !widget && o->isWidgetType()) widget = static_cast<QWidget*>(o);
    return false;
  }
  QPointer<QWidget> widget;
};
std::string widgetName(const QWidget* w) {
  if (!w) return "nothing";
  std::string name = w->metaObject()->className();
  if (!w->windowTitle().isEmpty()) name += " " + w->windowTitle().toStdString();
  return name;
}

// The main window's close box, 終了の確認 answered キャンセル by Escape, then a
// letter typed: it lands where the user was before the close, in 略称１ (its
// leaving gave the keys to 略称２) and in the lesson grid whose ID editor the
// close committed.
TEST_F(Desktop, AfterACancelledCloseTheTypedKeyLandsWhereTheUserWas) {
  sEditorsInit();
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  gData.AppState = kAppLoaded;
  m.activateWindow();
  m.subMenuSET();
  QtDialogs real("ハルモのルカノ時間割");
  ScopedDialogService service(&real);
  const QString question = QString::fromUtf8("現在の編集内容をファイルに保存しますか");
  struct Family {
    const char* menu;
    const char* form;
  };
  for (const Family& fam : {Family{"menuSjyugyo", "frmSJyugyo"}, Family{"menuJyugyo", "frmJyugyo"}}) {
    SCOPED_TRACE(fam.form);
    m.menu(fam.menu).Click();
    QPointer<Form> w = fFormFind(fam.form);
    ASSERT_TRUE(w);
    ASSERT_TRUE(waitForManager([&] { return w->isVisible() && m.isActiveWindow() && m.ActiveForm() == w; }))
        << "the active child " << activeChild();
    ASSERT_TRUE(placed(w));
    auto* s = qobject_cast<frmSJyugyo*>(w.data());
    auto* j = qobject_cast<frmJyugyo*>(w.data());
    QWidget* expected = s ? static_cast<QWidget*>(s->TextRY1) : static_cast<QWidget*>(j->grdJyu);
    std::unique_ptr<KeyLanding> landing;
    std::vector<RoadStep> road;
    if (s) {
      road.push_back({"略称１", [] { return true; }, [&] { return pointerClick(s->TextRY1, QPoint(6, s->TextRY1->height() / 2)), true; }});
      road.push_back({"the keys in 略称１", [&] { return s->TextRY1->hasFocus(); }, [] { return true; }});
    } else {
      road = idCellSteps(j);
      road.push_back({"the editor", [&] { return j->TextName->hasFocus(); }, [] { return true; }});
    }
    road.push_back({"the close box", [] { return true; }, [&] { return gData.DataChanged = 1, mainCloseBox(m), true; }});
    road.push_back({"終了の確認 up", [&] { return activeBoxText() == question; }, [] { return keys({"Escape"}), true; }});
    road.push_back({"the question gone", [&] { return modalBoxText().isEmpty() && m.isActiveWindow(); },
                    [&] { return displayDealtWith(m), landing = std::make_unique<KeyLanding>(), keys({"k"}), true; }});
    road.push_back({"the key landed", [&] { return landing && landing->widget; }, [] { return true; }});
    std::string where;
    EXPECT_TRUE(runRoad(road, where, 20000)) << "stopped at: " << where;
    QWidget* got = landing ? landing->widget.data() : nullptr;
    EXPECT_TRUE(got && (got == expected || expected->isAncestorOf(got)))
        << "the typed k landed in " << widgetName(got) << ", not in " << widgetName(expected);
    EXPECT_TRUE(m.isVisible());
    for (const char* name : {"frmJyugyo", "frmSJyugyo", "frmJCHG"})
      if (Form* f = fFormFind(name)) f->Unload();
    EXPECT_TRUE(waitForManager([&] {
      return !fFormFind("frmJyugyo") && !fFormFind("frmSJyugyo") && !fFormFind("frmJCHG") && m.isActiveWindow();
    })) << "the lesson windows closed, the main window active: "
        << (m.isActiveWindow() ? "it is" : "it is not");
    flushDeletes();
  }
}

// 簡単授業設定 up, the main window disabled behind it: a press on the main
// window's menu bar or client area gives it the activation (the window
// manager's), which goes back to the wizard, and the next key lands there.
TEST_F(Desktop, APressOnTheMainWindowUnderAWizardLeavesTheKeysWithTheWizard) {
  mdi2018& m = shownMain();
  QPointer<frmSetteiWZ2> w = wizardOpened();
  ASSERT_TRUE(w);
  ASSERT_TRUE(waitForManager([&] { return w->isActiveWindow() && w->frameGeometry() != w->geometry(); }))
      << "the wizard active: " << (w->isActiveWindow() ? "yes" : "no") << ", framed: the frame "
      << rectText(w->frameGeometry()) << ", the inside " << rectText(w->geometry());
  ASSERT_FALSE(m.isEnabled());
  QMenuBar* bar = m.menuBar();
  // Points of the main window outside the wizard.
  const QPoint barAt = bar->mapToGlobal(bar->actionGeometry(bar->actions().first()).center());
  const QRect wf = w->frameGeometry();
  QPoint clientAt = m.mapToGlobal(QPoint(m.width() - 20, m.height() - 60));
  if (wf.contains(clientAt)) clientAt = m.mapToGlobal(QPoint(20, m.height() - 60));
  for (const QPoint at : {barAt, clientAt}) {
    SCOPED_TRACE(at == barAt ? "the menu bar" : "the client area");
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    // The activation the press gives the main window, and the way back from it.
    bool moved = false;
    const QMetaObject::Connection watch = QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* now) { moved = moved || !w || now != w->windowHandle(); });
    xdotool({"click", "1"});
    waitForManager([&] { return moved; });
    QObject::disconnect(watch);
    EXPECT_TRUE(waitForManager([&] { return w && w->isActiveWindow(); })) << "the wizard is active again";
    KeyLanding landing;
    keys({"shift"});
    EXPECT_TRUE(waitForManager([&] { return landing.widget != nullptr; }));
    QWidget* got = landing.widget;
    EXPECT_TRUE(got && w && (got == w || w->isAncestorOf(got))) << "the key landed in " << widgetName(got);
  }
  dialogs.msgAnswers = {MsgAnswer::Yes};
  if (w) w->ComMAE->click();
  EXPECT_TRUE(waitForManager([&] { return m.isEnabled(); }));
}

// 提案の表示 up from the overview grid's pop-up, the main window disabled
// behind it: a press on the main window's menu bar or client area gives it
// the manager's activation, which goes back to 提案の表示: the window the
// manager draws active is the one with the keys, and the next key lands there.
TEST_F(Desktop, APressOnTheMainWindowUnderTheProposalsLeavesTheActivationWithThem) {
  sViewsInit();
  sProposalsInit();
  mdi2018& m = shownMain();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  m.menu("menuITIRAN").Click();
  auto* g = static_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_TRUE(g);
  g->Option1[1]->click();
  // The column of the first piece of class 1 placed by the run.
  int col = 0;
  for (int c = 1; c <= gTenall.XMAX && !col; ++c) {
    const auto& no = gData.KomaSlotNoC[1][slotIndex(gGrid.dayOf(c), gGrid.periodOf(c))];
    if (no.SlotStat[1] >= 10 && no.SlotStat[1] <= 13) col = c;
  }
  ASSERT_GT(col, 0);
  Menus::setPopupChooser([&](MenuItem* e) -> MenuItem* { return e->Name() == "popITIRAN" ? &m.menu("pop1Huri") : nullptr; });
  const double x = col * gTenall.Xdiff + gTenall.Xdiff / 2.0, y = 1.5 * gTenall.Ydiff;
  g->Pic1_MouseDown(2, 0, x, y);
  g->Pic1_MouseUp(2, 0, x, y);
  Menus::setPopupChooser(nullptr);
  QPointer<Form> w = fFormFind("frmTEIAN");
  ASSERT_TRUE(w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kManagerMs));
  const QString own = QString::number(w->winId());
  const auto drawnActive = [&] { return w && xdotool({"getactivewindow"}) == own; };
  ASSERT_TRUE(waitForManager([&] { return w->isActiveWindow() && drawnActive(); }))
      << "active for Qt: " << (w->isActiveWindow() ? "yes" : "no") << ", the display's active window "
      << xdotool({"getactivewindow"}).toStdString() << ", its own " << own.toStdString();
  ASSERT_FALSE(m.isEnabled());
  QMenuBar* bar = m.menuBar();
  const QPoint barAt = bar->mapToGlobal(bar->actionGeometry(bar->actions().first()).center());
  const QRect wf = w->frameGeometry();
  QPoint clientAt = m.mapToGlobal(QPoint(m.width() - 20, m.height() - 60));
  if (wf.contains(clientAt)) clientAt = m.mapToGlobal(QPoint(20, m.height() - 60));
  // The caption, away from its buttons and from 提案の表示.
  QPoint captionAt(m.frameGeometry().left() + 200, (m.frameGeometry().top() + m.geometry().top()) / 2);
  if (wf.contains(captionAt)) captionAt.setX(m.frameGeometry().right() - 300);
  const std::pair<const char*, QPoint> presses[] = {{"the menu bar", barAt}, {"the client area", clientAt}, {"the caption", captionAt}};
  // The activations the manager gives the main window.
  struct Activations : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::WindowActivate) ++count;
      return false;
    }
  } activations;
  m.installEventFilter(&activations);
  for (const auto& [where, at] : presses) {
    SCOPED_TRACE(where);
    const int before = activations.count;
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    xdotool({"click", "1"});
    // The activation the press gave, and the way back from it.
    EXPECT_TRUE(waitForManager([&] { return activations.count > before; })) << "the press activates the main window";
    EXPECT_TRUE(waitForManager([&] { return w && w->isActiveWindow() && drawnActive(); }))
        << "提案の表示 is drawn active again; the manager's active window is " << xdotool({"getactivewindow"}).toStdString()
        << ", the main window " << m.winId();
    KeyLanding landing;
    keys({"shift"});
    EXPECT_TRUE(waitForManager([&] { return landing.widget != nullptr; }));
    QWidget* got = landing.widget;
    EXPECT_TRUE(got && w && (got == w || w->isAncestorOf(got))) << "the key landed in " << widgetName(got);
  }
  m.removeEventFilter(&activations);
  if (w) w->Unload();
  EXPECT_TRUE(waitForManager([&] { return m.isEnabled(); }));
  for (const char* name : {"frmTenall2"})
    if (Form* f = fFormFind(name)) f->Unload();
  flushDeletes();
}

// A minimised child window's icon pressed opens its window menu; pressed
// again right after Escape closed that menu, the pointer left on the icon,
// it opens it again.
TEST_F(Desktop, AMinimisedChildsIconOpensItsWindowMenuAgainAfterEscape) {
  mdi2018& m = roomsShown();
  m.subMenuSET();
  // The fixture's probe button lies where the icons line up.
  probe->hide();
  QPointer<frmSheetS> r = roomSheetShown();
  ASSERT_TRUE(r);
  m.activateWindow();
  ASSERT_TRUE(waitForManager([&] { return m.isActiveWindow(); }));
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(r->parentWidget());
  ASSERT_TRUE(sub);
  sub->showMinimized();
  ASSERT_TRUE(waitForManager([&] { return sub->isMinimized(); }));
  // The icon laid in its row: where its menu button is.
  ASSERT_TRUE(settles([&] { return sub ? sub->geometry() : QRect(); }));
  const QPoint icon = sub->mapToGlobal(fCaptionPartRect(sub, QStyle::SC_TitleBarSysMenu).center());
  xdotool({"mousemove", "--sync", QString::number(icon.x()), QString::number(icon.y())});
  const auto windowMenuUp = [&sub] { return sub && QApplication::activePopupWidget() == sub->systemMenu(); };
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press == 0 ? "the first press" : "the press after Escape");
    // Two presses on the icon within the double-click time close the window.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // The menu opens on the press, as the user holds the button.
    xdotool({"mousedown", "1"});
    EXPECT_TRUE(waitForManager(windowMenuUp)) << "the window menu opens";
    xdotool({"mouseup", "1"});
    keys({"Escape"});
    ASSERT_TRUE(waitForManager([] { return !QApplication::activePopupWidget(); }));
    ASSERT_TRUE(sub) << "the window is still there";
  }
  if (r) r->Unload();
  flushDeletes();
}

}  // namespace
}  // namespace hm::test
