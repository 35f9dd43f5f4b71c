// harumonen's rows of the table of storing boxes against the roads that end
// an entry's stay (the builder's rows are in tests/rules): 年間実績の設定 with a
// year typed in 年度, 授業実績の入力 after the day window stored a memo into
// it, the day window with a memo typed and 計算期間 with a new end day, against
// the toolbar's 上書き保存, the main close, a menu command, the switch between
// the top-level windows and the windows' own closes, each question answered
// はい, いいえ and キャンセル. Each row has its own main window and a record saved
// once: キャンセル keeps the window and its entry, いいえ drops only what its
// question names, はい ends in the file; after a cancelled close or a window
// gone the next key lands in the control the user had.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <functional>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenfile.h"
#include "annual/core/nenttread.h"
#include "annual/fmdinenkan.h"
#include "annual/nencalset.h"
#include "annual/nenday2.h"
#include "annual/nenforms.h"
#include "annual/nenjisuwin.h"
#include "annual/nenkikan.h"
#include "annual/nenwin.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/text.h"
#include "tests/annual/nen_fixture.h"
#include "tests/platform_qt/leave_roads.h"
#include "tests/platform_qt/main_window_again.h"
#include "tests/platform_qt/typed_key.h"

namespace hm::nen {
namespace {

namespace fs = std::filesystem;
using test::Road;

struct NenRow {
  const char* name;
  std::function<void(class NenLeaveFirst&)> run;
};

// The scripted answers given as a user gives them: each message comes up as a
// real modal box over the active window and the row's answer is pressed on
// it, so the window under it loses the keys and gets them back as it would.
class AnsweredBoxes : public ScriptedDialogs {
public:
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    // A message with only O K takes none of the row's answers.
    MsgAnswer a = MsgAnswer::OK;
    if (req.buttons == MsgButtons::OK) shown.push_back({"msgbox", req.text, req.title, req.buttons, req.icon});
    else a = ScriptedDialogs::msgBox(req);
    const QString text = QString::fromUtf8(a == MsgAnswer::Yes      ? "はい"
                                           : a == MsgAnswer::No     ? "いいえ"
                                           : a == MsgAnswer::Cancel ? "キャンセル"
                                                                    : "OK");
    auto* press = new QTimer;
    press->setInterval(5);
    QObject::connect(press, &QTimer::timeout, press, [press, text] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      if (!box->isActiveWindow()) {
        QApplication::setActiveWindow(box);
        return;
      }
      press->stop();
      press->deleteLater();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == text) {
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      ADD_FAILURE() << "no button " << text.toStdString() << " on " << req_text(box);
      box->reject();
    });
    press->start();
    QPointer<QWidget> before = QApplication::activeWindow();
    real_.msgBox(req);
    // The window manager gives the activation back to the window under the
    // box; the offscreen platform leaves it nowhere.
    if (!QApplication::activeWindow() && before) QApplication::setActiveWindow(before);
    return a;
  }

private:
  static std::string req_text(QMessageBox* box) { return box->text().toStdString(); }
  QtDialogs real_;
};

class NenLeaveFirst : public ::testing::TestWithParam<NenRow> {
protected:
  void SetUp() override {
    nenTestBegin(&settings, &dlg);
    fs::create_directories(dir);
    main = new fmdiNenkan("");
    main->Show();
    ASSERT_TRUE(nenNewRecordSaved(*main, dlg, path()));
    dlg.shown.clear();
  }
  void TearDown() override {
    nenTestEnd(main);
    fs::remove_all(dir);
  }

public:
  std::string path() const { return (dir / "year.hmj").string(); }
  // A click into a box and its text typed over.
  static void typeInto(QLineEdit* box, const char* text) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(text));
  }
  // The toolbar's 上書き保存 pressed: the toolbar takes no focus.
  void toolbarSave() {
    auto* bar = main->findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    QWidget* button = bar->widgetForAction(main->toolButton("save"));
    ASSERT_TRUE(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  // The main window with the keys, as after the user's press on it.
  void mainActive() {
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QCoreApplication::processEvents();
  }
  // 新規作成 and a year typed into 年度 of 年間実績の設定.
  frmSinki* settingsTyped(const char* year) {
    main->fmdiFileItem_Click(0);
    auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
    if (!s) return nullptr;
    s->activateWindow();
    QApplication::setActiveWindow(s);
    test::roadTypeInto(s->txtNendo, year);
    return s;
  }
  // 授業実績入力: the month view in lesson-record mode.
  frmCalSet* calendar() {
    main->fmdiJissekiItem_Click(11);
    return qobject_cast<frmCalSet*>(fFormFind("frmCalSet"));
  }
  // The day window of day d over the month view, modal: the user's steps run
  // inside its loop; a window the steps left open is closed without saving.
  void dayWindow(frmCalSet* view, int d, const std::function<void(frmCalChilSet2&)>& steps) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      QPointer<frmCalChilSet2> w = qobject_cast<frmCalChilSet2*>(fFormFind("frmCalChilSet2"));
      if (!w) return;
      ran = true;
      steps(*w);
      if (w && w->isLoaded()) {
        w->ed.closeMode = 2;
        w->Unload();
      }
    });
    view->dayPrepare(d, gNen.calendarWork[d].weekday);
    fFormShow("frmCalChilSet2", true);
    EXPECT_TRUE(ran) << "the day window came up";
    windowManagerBack();
  }
  // The window manager gives the activation back to the main window when a
  // window of its own goes away; the offscreen platform leaves it nowhere.
  void windowManagerBack() {
    QCoreApplication::processEvents();
    if (!QApplication::activeWindow() && main) QApplication::setActiveWindow(main);
    QCoreApplication::processEvents();
  }
  // The day 2024/5/13 with a memo typed and taken by the day window's O K.
  int memoStored(frmCalSet* view, const char* memo) {
    const int d = fNenDayIndex(2024, {2024, 5, 13});
    dayWindow(view, d, [memo](frmCalChilSet2& w) {
      test::roadTypeInto(w.txtGyoji, memo);
      QTest::mouseClick(w.ComOkCancel[0], Qt::LeftButton);
    });
    return d;
  }
  // What the file holds, read into the tables.
  static void readBack(const std::string& file) {
    // The windows closed on the road still wait to be freed, and the one the
    // platform last activated may be one of them: the reader's message
    // (残り駒) comes up over a shown window all the same.
    gNen.st.workPath = file;
    subNenFileRead();
    EXPECT_FALSE(gNen.st.workPath.empty()) << "the file reads";
  }

  MemorySettingsStore settings;
  AnsweredBoxes dlg;
  QPointer<fmdiNenkan> main;
  fs::path dir = fs::temp_directory_path() / ("nenleave_" + std::to_string(::getpid()));
};

TEST_P(NenLeaveFirst, TheEntryIsStoredOrRefusedBeforeTheRoadGoesOn) { GetParam().run(*this); }

// The day window's close box (or ▼) with the memo typed, the question
// answered as given.
void dayRoad(NenLeaveFirst& t, bool nextDay, MsgAnswer answer) {
  frmCalSet* view = t.calendar();
  ASSERT_TRUE(view);
  const int d = fNenDayIndex(2024, {2024, 5, 13});
  int dayAfter = 0;
  t.dayWindow(view, d, [&](frmCalChilSet2& w) {
    QPointer<frmCalChilSet2> self(&w);
    test::roadTypeInto(w.txtGyoji, "m8");
    t.dlg.shown.clear();
    t.dlg.msgAnswers = {answer};
    if (nextDay) QTest::mouseClick(w.ComCal[1], Qt::LeftButton);
    else w.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{"設定内容を保存しますか？"});
    if (answer == MsgAnswer::Cancel) {
      ASSERT_TRUE(self && self->isVisible()) << "the window stays";
      EXPECT_EQ(self->ed.day, d);
      EXPECT_EQ(self->txtGyoji->text(), QStringLiteral("m8"));
      EXPECT_TRUE(self->ed.modified);
      // The close box leaves the keys in メモ (▼ has them after its press).
      if (!nextDay) {
        const test::TypedKey k = test::typeKey();
        EXPECT_TRUE(test::controlTook(k, self->txtGyoji)) << k;
      }
      return;
    }
    EXPECT_EQ(nextDay, self && self->isVisible());
    if (self && nextDay) dayAfter = self->ed.day;
  });
  if (answer == MsgAnswer::Cancel) return;
  EXPECT_EQ(dayAfter, nextDay ? d + 1 : 0);
  EXPECT_EQ(Trim(gNen.calendarWork[d].memo), answer == MsgAnswer::Yes ? "m8" : "");
}

// 年間実績の設定 with 2027 typed, the main close: はい to the settings, then
// the answer given to the save question.
void settingsYesThen(NenLeaveFirst& t, MsgAnswer answer) {
  ASSERT_TRUE(t.settingsTyped("2027"));
  t.dlg.shown.clear();
  t.dlg.fileRequests.clear();
  t.dlg.msgAnswers = {MsgAnswer::Yes, answer};
  EXPECT_EQ(t.main->close(), answer == MsgAnswer::No);
  EXPECT_EQ(t.dlg.messages(), (std::vector<std::string>{"設定内容を保存しますか？", "現在の内容をファイルに保存しますか？"}));
  EXPECT_TRUE(t.dlg.fileRequests.empty()) << "no save dialog";
  EXPECT_FALSE(fFormFind("frmSinki"));
  if (answer == MsgAnswer::Cancel) {
    ASSERT_TRUE(t.main && t.main->isVisible());
    EXPECT_EQ(gNen.head.year, 2027);
    EXPECT_EQ(gNen.st.modified, 1);
  }
  NenLeaveFirst::readBack(t.path());
  EXPECT_EQ(gNen.head.year, 2024) << "the saved record as it was";
}

// The month view holding a stored memo, put in the state given and closed by
// its own road; the main close's はい then writes the memo.
void calendarCloseRoad(NenLeaveFirst& t, Road road, Qt::WindowState state) {
  QPointer<frmCalSet> view = t.calendar();
  ASSERT_TRUE(view);
  const int d = t.memoStored(view, "m8");
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
  ASSERT_TRUE(sub);
  if (state == Qt::WindowMaximized) sub->showMaximized();
  if (state == Qt::WindowMinimized) sub->showMinimized();
  QCoreApplication::processEvents();
  t.mainActive();
  t.main->mdiArea()->setActiveSubWindow(sub);
  view->cmbNenGetu->setFocus();
  QCoreApplication::processEvents();
  t.dlg.shown.clear();
  t.dlg.msgAnswers = {MsgAnswer::Cancel};
  bool closed = false, switched = false;
  ASSERT_TRUE(test::roadChild(road, view, sub, nullptr, "O K", false, closed, switched));
  test::roadMenusClose();
  QCoreApplication::processEvents();
  t.dlg.msgAnswers.clear();
  EXPECT_FALSE(view && view->isLoaded()) << "the view closes";
  ASSERT_TRUE(t.main && t.main->isVisible());
  EXPECT_EQ(Trim(gNen.calendar[d].memo), "m8");
  EXPECT_EQ(gNen.st.modified, 1);
  t.dlg.msgAnswers = {MsgAnswer::Yes};
  EXPECT_TRUE(t.main->close());
  NenLeaveFirst::readBack(t.path());
  EXPECT_EQ(Trim(gNen.calendar[d].memo), "m8");
}

// 計算期間 by its menu, end day 20 chosen, closed by O K (OK) or by its close
// box with the answer given; then the main close saves what was taken.
void periodRoad(NenLeaveFirst& t, MsgAnswer answer) {
  const std::string endBefore = gNen.head.kikan.EndDay;
  bool modal = false;
  // The user's steps once the window is up (the menu's own turns of the
  // message loop come first).
  QTimer steps;
  steps.setInterval(5);
  QObject::connect(&steps, &QTimer::timeout, [&] {
    QPointer<frmKikanRange> k = qobject_cast<frmKikanRange*>(fFormFind("frmKikan"));
    if (!k || !k->isVisible()) return;
    steps.stop();
    modal = QApplication::activeModalWidget() == k.data();
    k->hinichi[1]->setCurrentIndex(19);
    t.dlg.shown.clear();
    t.dlg.msgAnswers = {answer};
    if (answer == MsgAnswer::OK) {
      QTest::mouseClick(k->ComOkCancel[0], Qt::LeftButton);
    } else {
      k->close();
      EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{"計算期間の設定内容を変更しますか？"});
    }
    QCoreApplication::processEvents();
    if (answer == MsgAnswer::Cancel) {
      ASSERT_TRUE(k && k->isVisible()) << "the window stays";
      EXPECT_EQ(k->hinichi[1]->currentText(), QStringLiteral("20"));
      QTest::mouseClick(k->ComOkCancel[0], Qt::LeftButton);
    }
    if (k && k->isLoaded()) {
      ADD_FAILURE() << "計算期間 still open";
      k->ComOkCancel[1]->click();
    }
  });
  steps.start();
  t.mainActive();
  test::roadKey(Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(test::roadChoose(QString::fromUtf8("計算期間の指定")));
  test::roadMenusClose();
  EXPECT_FALSE(fFormFind("frmKikan"));
  steps.stop();
  EXPECT_TRUE(modal) << "計算期間 is modal";
  const bool taken = answer != MsgAnswer::No;
  EXPECT_EQ(gNen.head.kikan.EndDay, taken ? "20" : endBefore);
  EXPECT_EQ(gNen.st.modified, taken ? 1 : 0) << "a new period is a change to save";
  t.dlg.shown.clear();
  t.dlg.msgAnswers = {MsgAnswer::Yes};
  EXPECT_TRUE(t.main->close());
  EXPECT_EQ(t.dlg.messages().size(), taken ? 1u : 0u) << "the close asks to save the period";
  NenLeaveFirst::readBack(t.path());
  EXPECT_EQ(gNen.head.kikan.EndDay, taken ? "20" : endBefore);
}

// A range window opened by its menu entry (授業実績 > index), end day 20
// chosen with the keys in the end day's list, then closed by its close box
// (or the main window's) with the answer given: はい runs the window's work over the range, いいえ
// closes it with nothing done, キャンセル keeps it with the choice and the
// keys in the list.
// 授業実績 > 行事や休業の設定: the month view and, modal over it, the range
// window of the calendar with "m8" typed in its メモ, then its close box with
// the answer given: いいえ closes it with the days as they were, キャンセル
// keeps it with the memo and the keys in メモ.
void calendarRangeRoad(NenLeaveFirst& t, MsgAnswer answer) {
  const int d = fNenDayIndex(2024, {2024, 4, 1});
  const std::string memoBefore = Trim(gNen.calendarWork[d].memo);
  bool ran = false;
  QTimer steps;
  steps.setInterval(5);
  QObject::connect(&steps, &QTimer::timeout, [&] {
    QPointer<frmCalChilSet> w = qobject_cast<frmCalChilSet*>(fFormFind("frmCalChilSet"));
    if (!w || !w->isVisible()) return;
    steps.stop();
    ran = true;
    test::roadTypeInto(w->txtGyoji[0], "m8");
    t.dlg.shown.clear();
    t.dlg.msgAnswers = {answer};
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{"指定期間のカレンダに設定しますか？"});
    if (answer == MsgAnswer::Cancel) {
      ASSERT_TRUE(w && w->isVisible()) << "the window stays";
      EXPECT_EQ(w->txtGyoji[0]->text(), QStringLiteral("m8"));
      const test::TypedKey k = test::typeKey();
      EXPECT_TRUE(test::controlTook(k, w->txtGyoji[0])) << k;
      w->ComOkCancel[1]->click();
    }
    EXPECT_FALSE(w && w->isLoaded()) << "the window closes";
  });
  steps.start();
  t.main->fmdiJissekiItem_Click(3);
  steps.stop();
  EXPECT_TRUE(ran) << "the window came up";
  EXPECT_EQ(Trim(gNen.calendarWork[d].memo), memoBefore) << "nothing set on the days";
}

constexpr const char* kInputQuestion = "指定期間に授業実績データを一括して登録しますか？";

void rangeRoad(NenLeaveFirst& t, int menuIndex, const char* className, const char* question, MsgAnswer answer,
               bool mainClose = false) {
  t.main->fmdiJissekiItem_Click(menuIndex);
  QPointer<frmKikanRange> k = qobject_cast<frmKikanRange*>(fFormFind(className));
  ASSERT_TRUE(k && k->isVisible());
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(k->parentWidget());
  ASSERT_TRUE(sub);
  t.mainActive();
  t.main->mdiArea()->setActiveSubWindow(sub);
  k->hinichi[1]->setFocus();
  k->hinichi[1]->setCurrentIndex(19);
  QCoreApplication::processEvents();
  const int d = fNenDayIndex(2024, {2024, 4, 8});
  ASSERT_EQ(gNen.jisseki[d].entryCount, 0);
  t.dlg.shown.clear();
  t.dlg.msgAnswers = {answer};
  if (mainClose) {
    EXPECT_FALSE(t.main->close()) << "the program stays";
  } else {
    sub->close();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{question});
  if (answer == MsgAnswer::Cancel) {
    ASSERT_TRUE(k && k->isVisible()) << "the window stays";
    EXPECT_EQ(k->hinichi[1]->currentText(), QStringLiteral("20"));
    EXPECT_EQ(gNen.st.modified, 0);
    t.windowManagerBack();
    const test::TypedKey key = test::typeKey(Qt::Key_Down);
    EXPECT_TRUE(test::controlTook(key, k->hinichi[1])) << key;
    return;
  }
  EXPECT_FALSE(k && k->isLoaded()) << "the window closes";
  const bool ran = answer == MsgAnswer::Yes;
  EXPECT_EQ(gNen.st.modified, ran ? 1 : 0);
  EXPECT_EQ(gNen.jisseki[d].entryCount > 0, ran) << "the lessons of 2024/4/8 are filled in";
  EXPECT_EQ(fFormFind("frmCalSet") != nullptr, ran) << "the month view after the work";
}

const NenRow kRows[] = {
    // "abc" in 年度 of a new record's settings: the year is checked only
    // when the dialog takes its settings, so leaving the box checks nothing.
    // The toolbar's save writes the record in memory under a name asked for
    // (新規作成 emptied the file name), says nothing of the year, and the
    // dialog stays open with the entry as typed.
    {"SettingsYear_ToolbarSave",
     [](NenLeaveFirst& t) {
       t.dlg.msgAnswers = {MsgAnswer::No};
       t.main->fmdiFileItem_Click(0);
       auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
       ASSERT_TRUE(s && s->isVisible());
       t.dlg.shown.clear();
       fs::remove(t.path());
       t.typeInto(s->txtNendo, "abc");
       t.dlg.fileAnswers = {t.path()};
       t.toolbarSave();
       EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{});
       EXPECT_TRUE(t.dlg.fileAnswers.empty()) << "the save dialog asked for a name";
       EXPECT_TRUE(fs::exists(t.path())) << "the record is written";
       ASSERT_TRUE(fFormFind("frmSinki"));
       EXPECT_EQ(s->txtNendo->text(), QStringLiteral("abc"));
     }},
    // The day window's memo stored into 授業実績の入力 by its O K, the
    // month calendar still open: the toolbar's save writes the memo.
    {"DayMemo_ToolbarSave",
     [](NenLeaveFirst& t) {
       t.main->fmdiJissekiItem_Click(11);
       auto* view = qobject_cast<frmCalSet*>(fFormFind("frmCalSet"));
       ASSERT_TRUE(view && view->isVisible());
       const int d = fNenDayIndex(2024, {2024, 5, 13});
       bool typed = false;
       // The day window is modal: the user's steps run inside its loop.
       QTimer::singleShot(0, [&] {
         auto* day = qobject_cast<frmCalChilSet2*>(fFormFind("frmCalChilSet2"));
         if (!day) return;
         NenLeaveFirst::typeInto(day->txtGyoji, "m8");
         QTest::mouseClick(day->ComOkCancel[0], Qt::LeftButton);
         typed = true;
       });
       view->dayPrepare(d, gNen.calendarWork[d].weekday);
       fFormShow("frmCalChilSet2", true);
       ASSERT_TRUE(typed);
       ASSERT_TRUE(view->isVisible());
       ASSERT_EQ(Trim(gNen.calendarWork[d].memo), "m8") << "the day window stored it into the calendar";
       t.dlg.shown.clear();
       t.toolbarSave();
       EXPECT_TRUE(t.dlg.messages().empty());
       gNen.calendar[d].memo.clear();
       gNen.st.workPath = t.path();
       subNenFileRead();
       EXPECT_EQ(Trim(gNen.calendar[d].memo), "m8") << "the file holds the memo";
     }},
    // ---- 年間実績の設定 with 2027 typed in 年度 ----
    // The main close asks the settings question. キャンセル keeps the program,
    // the dialog and its year, and the next key lands in 年度.
    {"Settings_MainCloseCancel",
     [](NenLeaveFirst& t) {
       QPointer<frmSinki> s = t.settingsTyped("2027");
       ASSERT_TRUE(s);
       t.dlg.shown.clear();
       t.dlg.msgAnswers = {MsgAnswer::Cancel};
       EXPECT_FALSE(t.main->close());
       QCoreApplication::processEvents();
       EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{"設定内容を保存しますか？"});
       ASSERT_TRUE(t.main && s && s->isVisible());
       EXPECT_EQ(s->txtNendo->text(), QStringLiteral("2027"));
       const test::TypedKey k = test::typeKey();
       EXPECT_TRUE(test::controlTook(k, s->txtNendo)) << k;
     }},
    // はい builds the record of 2027, which then has no file: the close asks
    // to save it, and はい saves it under the name the user gives.
    {"Settings_MainCloseYesSave",
     [](NenLeaveFirst& t) {
       ASSERT_TRUE(t.settingsTyped("2027"));
       t.dlg.shown.clear();
       const std::string other = (t.dir / "new.hmj").string();
       t.dlg.msgAnswers = {MsgAnswer::Yes, MsgAnswer::Yes};
       t.dlg.fileAnswers = {other};
       EXPECT_TRUE(t.main->close());
       EXPECT_EQ(t.dlg.messages(),
                 (std::vector<std::string>{"設定内容を保存しますか？", "現在の内容をファイルに保存しますか？"}));
       ASSERT_TRUE(fs::exists(other)) << "the new record is written";
       NenLeaveFirst::readBack(other);
       EXPECT_EQ(gNen.head.year, 2027);
     }},
    // はい, then the save question: いいえ ends the program with nothing
    // written, キャンセル keeps it with the record of 2027 still to save.
    {"Settings_MainCloseYesThenNo", [](NenLeaveFirst& t) { settingsYesThen(t, MsgAnswer::No); }},
    {"Settings_MainCloseYesThenCancel", [](NenLeaveFirst& t) { settingsYesThen(t, MsgAnswer::Cancel); }},
    // いいえ drops the settings only: the program ends, the saved record of
    // 2024 as it was.
    {"Settings_MainCloseNo",
     [](NenLeaveFirst& t) {
       ASSERT_TRUE(t.settingsTyped("2027"));
       t.dlg.shown.clear();
       t.dlg.msgAnswers = {MsgAnswer::No};
       EXPECT_TRUE(t.main->close());
       EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{"設定内容を保存しますか？"});
       NenLeaveFirst::readBack(t.path());
       EXPECT_EQ(gNen.head.year, 2024);
     }},
    // ファイル > 新規作成 by keys: はい builds the record, and the command's
    // own question about the unsaved record follows; はい writes it.
    {"Settings_NewCommandYesSave",
     [](NenLeaveFirst& t) {
       ASSERT_TRUE(t.settingsTyped("2027"));
       t.dlg.shown.clear();
       const std::string other = (t.dir / "new.hmj").string();
       t.dlg.msgAnswers = {MsgAnswer::Yes, MsgAnswer::Yes};
       t.dlg.fileAnswers = {other};
       t.mainActive();
       test::roadKey(Qt::Key_F, Qt::AltModifier);
       ASSERT_TRUE(test::roadChoose(QString::fromUtf8("新規作成")));
       test::roadMenusClose();
       EXPECT_EQ(t.dlg.messages(), (std::vector<std::string>{"設定内容を保存しますか？",
                                                             "保存されていないファイルがあります。現在の内容を保存しますか？"}));
       ASSERT_TRUE(fs::exists(other));
       EXPECT_TRUE(fFormFind("frmSinki")) << "the command goes on to a new dialog";
       NenLeaveFirst::readBack(other);
       EXPECT_EQ(gNen.head.year, 2027);
     }},
    // 授業実績 > カレンダ設定 by keys: キャンセル stops the command.
    {"Settings_MenuCancel",
     [](NenLeaveFirst& t) {
       QPointer<frmSinki> s = t.settingsTyped("2027");
       ASSERT_TRUE(s);
       t.dlg.msgAnswers = {MsgAnswer::Cancel};
       t.mainActive();
       test::roadKey(Qt::Key_G, Qt::AltModifier);
       ASSERT_TRUE(test::roadChoose(QString::fromUtf8("カレンダ設定")));
       test::roadMenusClose();
       EXPECT_FALSE(fFormFind("frmCalSet"));
       ASSERT_TRUE(s && s->isVisible());
       EXPECT_EQ(s->txtNendo->text(), QStringLiteral("2027"));
     }},
    // The main window taken and the dialog again: the year stays and the
    // keys are in 年度.
    {"Settings_SwitchTopLevelWindows",
     [](NenLeaveFirst& t) {
       QPointer<frmSinki> s = t.settingsTyped("2027");
       ASSERT_TRUE(s);
       t.mainActive();
       s->activateWindow();
       QApplication::setActiveWindow(s);
       QCoreApplication::processEvents();
       const test::TypedKey k = test::typeKey();
       EXPECT_TRUE(test::controlTook(k, s->txtNendo)) << k;
       EXPECT_TRUE(t.dlg.messages().empty());
     }},

    // ---- 授業実績の入力 holding a memo the day window stored ----
    // After the day window, the keys are in the month view's month list.
    {"Calendar_DayWindowGone",
     [](NenLeaveFirst& t) {
       frmCalSet* view = t.calendar();
       ASSERT_TRUE(view);
       view->cmbNenGetu->setFocus();
       t.memoStored(view, "m8");
       const test::TypedKey k = test::typeKey(Qt::Key_Down);
       EXPECT_TRUE(test::controlTook(k, view->cmbNenGetu)) << k;
     }},
    // The view's own closes take its memo into the record, marked for the
    // save, whatever state the view was in; the main close then writes it.
    // (Ctrl+F4 may end the program as the menu's 終了 does: its question is
    // answered キャンセル.)
    {"Calendar_CloseBox", [](NenLeaveFirst& t) { calendarCloseRoad(t, Road::CloseBox, Qt::WindowNoState); }},
    {"Calendar_CtrlF4", [](NenLeaveFirst& t) { calendarCloseRoad(t, Road::CtrlF4, Qt::WindowNoState); }},
    {"Calendar_WindowMenuClose", [](NenLeaveFirst& t) { calendarCloseRoad(t, Road::WindowMenu, Qt::WindowNoState); }},
    {"Calendar_Maximised_CtrlF4", [](NenLeaveFirst& t) { calendarCloseRoad(t, Road::CtrlF4, Qt::WindowMaximized); }},
    {"Calendar_Minimised_WindowMenuClose",
     [](NenLeaveFirst& t) { calendarCloseRoad(t, Road::WindowMenu, Qt::WindowMinimized); }},
    // The main close asks with the view still open, counting its memo as a
    // change; キャンセル keeps the program, the view and its memo, which the
    // next close's はい writes.
    {"Calendar_MainCloseCancel",
     [](NenLeaveFirst& t) {
       QPointer<frmCalSet> view = t.calendar();
       const int d = t.memoStored(view, "m8");
       t.dlg.shown.clear();
       t.dlg.msgAnswers = {MsgAnswer::Cancel};
       EXPECT_FALSE(t.main->close());
       EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{"現在の内容をファイルに保存しますか？"});
       ASSERT_TRUE(t.main && t.main->isVisible());
       EXPECT_TRUE(view && view->isLoaded() && view->isVisible()) << "the view is as the user left it";
       EXPECT_EQ(Trim(gNen.calendarWork[d].memo), "m8");
       t.dlg.msgAnswers = {MsgAnswer::Yes};
       EXPECT_TRUE(t.main->close());
       NenLeaveFirst::readBack(t.path());
       EXPECT_EQ(Trim(gNen.calendar[d].memo), "m8");
     }},
    {"Calendar_MainCloseYesSave",
     [](NenLeaveFirst& t) {
       const int d = t.memoStored(t.calendar(), "m8");
       t.dlg.msgAnswers = {MsgAnswer::Yes};
       EXPECT_TRUE(t.main->close());
       NenLeaveFirst::readBack(t.path());
       EXPECT_EQ(Trim(gNen.calendar[d].memo), "m8");
     }},
    {"Calendar_MainCloseNo",
     [](NenLeaveFirst& t) {
       const int d = t.memoStored(t.calendar(), "m8");
       t.dlg.msgAnswers = {MsgAnswer::No};
       EXPECT_TRUE(t.main->close());
       NenLeaveFirst::readBack(t.path());
       EXPECT_EQ(Trim(gNen.calendar[d].memo), "");
     }},
    // 実績集計 > クラスの授業実績の集計 by keys closes the view: the memo is
    // taken and the record marked for the save.
    {"Calendar_MenuCommand",
     [](NenLeaveFirst& t) {
       const int d = t.memoStored(t.calendar(), "m8");
       t.mainActive();
       test::roadKey(Qt::Key_S, Qt::AltModifier);
       ASSERT_TRUE(test::roadChoose(QString::fromUtf8("クラスの授業実績の集計")));
       test::roadMenusClose();
       EXPECT_FALSE(fFormFind("frmCalSet"));
       EXPECT_TRUE(fFormFind("frmJyuDilgClass"));
       EXPECT_EQ(Trim(gNen.calendar[d].memo), "m8");
       EXPECT_EQ(gNen.st.modified, 1);
     }},
    // Saved with the view open and nothing typed since: 新規作成 has nothing
    // unsaved to ask about.
    {"Calendar_SavedThenNewCommand",
     [](NenLeaveFirst& t) {
       ASSERT_TRUE(t.calendar());
       t.toolbarSave();
       t.dlg.shown.clear();
       t.mainActive();
       test::roadKey(Qt::Key_F, Qt::AltModifier);
       ASSERT_TRUE(test::roadChoose(QString::fromUtf8("新規作成")));
       test::roadMenusClose();
       EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{});
       EXPECT_TRUE(fFormFind("frmSinki"));
     }},
    // Saved with the view open, then a memo: the close asks, and はい writes
    // the memo.
    {"Calendar_SavedThenMemo_MainCloseYesSave",
     [](NenLeaveFirst& t) {
       frmCalSet* view = t.calendar();
       ASSERT_TRUE(view);
       t.toolbarSave();
       const int d = t.memoStored(view, "m8");
       t.dlg.shown.clear();
       t.dlg.msgAnswers = {MsgAnswer::Yes};
       EXPECT_TRUE(t.main->close());
       EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{"現在の内容をファイルに保存しますか？"});
       NenLeaveFirst::readBack(t.path());
       EXPECT_EQ(Trim(gNen.calendar[d].memo), "m8");
     }},
    // Saved with the view open, then a lesson cleared in the day window,
    // which writes the day straight into the record: the close asks.
    {"Calendar_SavedThenLessonCleared_MainCloseAsks",
     [](NenLeaveFirst& t) {
       frmCalSet* view = t.calendar();
       ASSERT_TRUE(view);
       t.toolbarSave();
       t.dayWindow(view, fNenDayIndex(2024, {2024, 5, 13}), [](frmCalChilSet2& w) {
         // A press on the grid: the window and the grid take the keys.
         QApplication::setActiveWindow(&w);
         w.Grid1->setFocus();
         test::roadKey(Qt::Key_Delete);
         EXPECT_TRUE(w.ed.modified);
         QPointer<frmCalChilSet2> self(&w);
         QTest::mouseClick(w.ComOkCancel[0], Qt::LeftButton);
         EXPECT_FALSE(self && self->isLoaded()) << "O K closes the day window";
       });
       t.dlg.shown.clear();
       t.dlg.msgAnswers = {MsgAnswer::Cancel};
       EXPECT_FALSE(t.main->close());
       EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{"現在の内容をファイルに保存しますか？"});
     }},

    // ---- The day window of 2024/5/13 with "m8" typed in メモ ----
    // Its close box and ▼, each answer of 「設定内容を保存しますか？」:
    // キャンセル keeps the window on the day with the memo and the keys in
    // メモ; いいえ drops the memo; はい stores it into the month view.
    {"Day_CloseBoxCancel", [](NenLeaveFirst& t) { dayRoad(t, false, MsgAnswer::Cancel); }},
    {"Day_CloseBoxNo", [](NenLeaveFirst& t) { dayRoad(t, false, MsgAnswer::No); }},
    {"Day_CloseBoxYes", [](NenLeaveFirst& t) { dayRoad(t, false, MsgAnswer::Yes); }},
    {"Day_NextDayCancel", [](NenLeaveFirst& t) { dayRoad(t, true, MsgAnswer::Cancel); }},
    {"Day_NextDayNo", [](NenLeaveFirst& t) { dayRoad(t, true, MsgAnswer::No); }},
    {"Day_NextDayYes", [](NenLeaveFirst& t) { dayRoad(t, true, MsgAnswer::Yes); }},

    // ---- The range windows with end day 20 chosen ----
    // 授業実績一括入力 by each answer of its question; the other three share
    // its close, so キャンセル is asked of each, and of the main close.
    {"Range_InputCloseBoxYes",
     [](NenLeaveFirst& t) { rangeRoad(t, 12, "frmKikan2", kInputQuestion, MsgAnswer::Yes); }},
    {"Range_InputCloseBoxNo", [](NenLeaveFirst& t) { rangeRoad(t, 12, "frmKikan2", kInputQuestion, MsgAnswer::No); }},
    {"Range_InputCloseBoxCancel",
     [](NenLeaveFirst& t) { rangeRoad(t, 12, "frmKikan2", kInputQuestion, MsgAnswer::Cancel); }},
    {"Range_InputMainCloseCancel",
     [](NenLeaveFirst& t) { rangeRoad(t, 12, "frmKikan2", kInputQuestion, MsgAnswer::Cancel, true); }},
    {"Range_HolidayCloseBoxCancel",
     [](NenLeaveFirst& t) {
       rangeRoad(t, 1, "frmKikan3", "指定期間に休業を一括して設定しますか？", MsgAnswer::Cancel);
     }},
    {"Range_ResetCloseBoxCancel",
     [](NenLeaveFirst& t) {
       rangeRoad(t, 2, "frmKikan4", "指定期間の休業を一括解除しカレンダーの初期状態にしてよいですか？", MsgAnswer::Cancel);
     }},
    {"Range_DeleteCloseBoxCancel",
     [](NenLeaveFirst& t) {
       rangeRoad(t, 13, "frmKikan5", "指定期間の授業と行事の実績データを一括して削除しますか？", MsgAnswer::Cancel);
     }},

    {"CalendarRange_CloseBoxNo", [](NenLeaveFirst& t) { calendarRangeRoad(t, MsgAnswer::No); }},
    {"CalendarRange_CloseBoxCancel", [](NenLeaveFirst& t) { calendarRangeRoad(t, MsgAnswer::Cancel); }},

    // ---- 計算期間 with end day 20 chosen ----
    // Opened by 実績集計 > 計算期間の指定, it is modal. O K and the close box's
    // はい take the period and mark the record, so the close saves it;
    // いいえ keeps the stored one; キャンセル keeps the window with the choice.
    {"Period_OK", [](NenLeaveFirst& t) { periodRoad(t, MsgAnswer::OK); }},
    {"Period_CloseBoxYes", [](NenLeaveFirst& t) { periodRoad(t, MsgAnswer::Yes); }},
    {"Period_CloseBoxNo", [](NenLeaveFirst& t) { periodRoad(t, MsgAnswer::No); }},
    {"Period_CloseBoxCancel", [](NenLeaveFirst& t) { periodRoad(t, MsgAnswer::Cancel); }},
    // From the month view's 計算期間 button, modal as well; once it has gone
    // the month view the user was in has the keys.
    {"Period_FromTheMonthView",
     [](NenLeaveFirst& t) {
       QPointer<frmCalSet> view = t.calendar();
       ASSERT_TRUE(view);
       t.mainActive();
       bool modal = false;
       QTimer steps;
       steps.setInterval(5);
       QObject::connect(&steps, &QTimer::timeout, [&] {
         auto* k = qobject_cast<frmKikanRange*>(fFormFind("frmKikan"));
         if (!k || !k->isVisible()) return;
         steps.stop();
         modal = QApplication::activeModalWidget() == k;
         k->hinichi[1]->setCurrentIndex(19);
         QTest::mouseClick(k->ComOkCancel[0], Qt::LeftButton);
       });
       steps.start();
       QTest::mouseClick(view->ComOkCancel[3], Qt::LeftButton);
       steps.stop();
       EXPECT_TRUE(modal) << "計算期間 is modal";
       EXPECT_FALSE(fFormFind("frmKikan"));
       EXPECT_EQ(gNen.head.kikan.EndDay, "20");
       EXPECT_EQ(gNen.st.modified, 1);
       t.windowManagerBack();
       const test::TypedKey k = test::typeKey();
       EXPECT_TRUE(test::windowTook(k, view)) << k;
     }},
};

INSTANTIATE_TEST_SUITE_P(Annual, NenLeaveFirst, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<NenRow>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace hm::nen
