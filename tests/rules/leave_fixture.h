#pragma once
// The builder's storing boxes, one of each window family, each on a main
// window and school of its own beside 時間割情報, and the roads that end an
// entry's stay there walked as the user walks them: the fixture of the
// tables in tests/rules (leave_*_test.cpp).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

#include "common/datainit.h"
#include "common/hmeread.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/sheetopen.h"
#include "editors/editorsinit.h"
#include "editors/frmjyugyo.h"
#include "editors/frmsjyugyo.h"
#include "mainwin/formopen.h"
#include "master/frmmastera.h"
#include "master/frmsheet.h"
#include "options/frmoption.h"
#include "options/frmoptionv.h"
#include "options/optionsinit.h"
#include "platform/qt/menus.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "print/fmdcprnsettei.h"
#include "print/fmdcprnsetteit.h"
#include "tests/common/school_builder.h"
#include "tests/platform_qt/leave_roads.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/platform_qt/shown_boxes.h"
#include "tests/print/prnwin_fixture.h"
#include "views/grids/tenall.h"
#include "views/viewsinit.h"

namespace hm::test {

constexpr const char* kCapacityRefused = "同時収容数は数字で入力してください";
constexpr const char* kLettersRefused = "文字数は１～９の範囲で指定してください";
constexpr const char* kPeriodsRefused = "時限数は１～一日の時限数までの範囲で指定してください";
constexpr const char* kCloseQuestion = "現在の編集内容をファイルに保存しますか";

class LeaveWindows;

struct Entry {
  const char* name;
  std::function<Form*(LeaveWindows&)> open;
  std::function<void(LeaveWindows&, Form*)> type;
  std::function<bool()> stored;
  const char* refusal;      // the one message of a refused entry, nullptr when accepted
  bool inFile;              // the timetable file holds it
  const char* closeButton;  // the window's own close button
  // What the settings store holds once the window or the program is gone
  // (an option or print entry's), read back from the store, not the globals.
  std::function<bool()> kept = nullptr;
};

// A key of the settings store as the store holds it.
inline std::string settingOf(const std::string& section, const char* key) {
  return GetSetting(kAppName, section, key, "<none>");
}

class LeaveWindows : public PrnWinTest {
protected:
  void SetUp() override {
    PrnWinTest::SetUp();
    sViewsInit();
    sMasterInit();
    sEditorsInit();
    sOptionsInit();
    sItteInit();
    sDataInit();
    gOpt.GUIDEMSG = 1;
    for (int f : {0, 1, 11, 12, 13, 14, 16, 17, 18, 19, 50}) gUi.GuideFlg[f] = 1;
    gTenall.TipShown = true;
    frmJyugyo::mintEditStop = 0;
    frmSJyugyo::mintEditStop = 0;
    frmSJyugyo::mintSJyuNo = 0;
    SchoolBuilder b(5, 6);
    gData.ClassTbl[b.addClass()].Name = "1A";
    gData.RoomTbl[b.addRoom()].Name = "1A";
    gData.LessonTbl[b.addSubject()].Name = "国語";
    gData.TeachTbl[b.addTeacher()].Name = "山田";
    lesson = b.addLesson(1, 1, 1, 1, {1});
    const int16_t g = b.addGroup({{1, 1, 1, 1, 0b1u}}, {1});
    gData.SJyugyoTbl[g].Name = "選択A";
    sKomaGridSET();
    gData.AppState = kAppLoaded;
    gData.DataFolder = dir.path().toStdString() + "/";
    gData.DataName = "t.hme";
    makeMain().resize(1400, 900);
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    main->subMenuSET();
    // The other child window: 時間割情報, beside the window the user types in.
    sInfoVisible();
    info = fFormFind("frmAutoReport");
    flushDeletes();
  }
  void TearDown() override {
    PrnWinTest::TearDown();
    sQuitRequestClear();
  }

 public:
  std::string path() const { return gData.DataFolder + gData.DataName; }
  QMdiSubWindow* frameOf(QWidget* w) const { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }
  void typeInto(QWidget* box, const char* text) { roadTypeInto(box, text); }

  // The user's window opened beside 時間割情報 (side by side: the user's at
  // the left) and the entry typed into its box; the box that has the keys.
  QWidget* openAndType(const Entry& e, QPointer<Form>& w, QPointer<QMdiSubWindow>& sub,
                       QPointer<QMdiSubWindow>& other) {
    if (!openBeside(e, w, sub, other)) return nullptr;
    return typeIn(e, w);
  }
  bool openBeside(const Entry& e, QPointer<Form>& w, QPointer<QMdiSubWindow>& sub, QPointer<QMdiSubWindow>& other) {
    w = e.open(*this);
    EXPECT_TRUE(w && w->isVisible());
    EXPECT_TRUE(info && info->isVisible());
    if (!w || !info) return false;
    sub = frameOf(w);
    other = frameOf(info);
    EXPECT_TRUE(other);
    if (sub && other) {
      sub->move(0, 0);
      other->move(main->mdiArea()->width() - other->width(), main->mdiArea()->height() - other->height());
      main->mdiArea()->setActiveSubWindow(sub);
    }
    return true;
  }
  QWidget* typeIn(const Entry& e, Form* w) {
    e.type(*this, w);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    QWidget* box = QApplication::focusWidget();
    EXPECT_TRUE(box && w->isAncestorOf(box));
    return box && w->isAncestorOf(box) ? box : nullptr;
  }

  // What a road did, as its walk asked it.
  struct Walked {
    bool closed = false, switched = false, saved = false;
    int menuRan = 0;  // 表示 > 情報表示 (the menu command) ran
  };

  // The road walked from the user in the box: the main window's close, a
  // save, a command or a child window's road. Each question met on it is
  // answered as answer says (the close roads' own answer by default).
  void walk(Road road, const Entry& e, Form* w, QMdiSubWindow* sub, QMdiSubWindow* other, Walked& did,
            std::optional<MsgAnswer> answer = std::nullopt) {
    const bool refused = e.refusal != nullptr;
    main->menus().item("menuView")->Click = [&did] { ++did.menuRan; };
    switch (road) {
      case Road::CloseCancel:
      case Road::CloseYesSave:
        boxes.answer = answer.value_or(road == Road::CloseCancel ? MsgAnswer::Cancel : MsgAnswer::Yes);
        did.closed = main->close();
        did.saved = boxes.answer == MsgAnswer::Yes;
        break;
      case Road::Save:
        roadKey(Qt::Key_F, Qt::AltModifier);
        // A refused entry keeps the menu from opening (its leaving to the bar).
        if (!roadChoose(QString::fromUtf8("上書き保存"))) {
          ASSERT_TRUE(refused);
        }
        did.saved = true;
        break;
      case Road::Menu:
        roadKey(Qt::Key_E, Qt::AltModifier);
        if (!roadChoose(QString::fromUtf8("情報表示"))) {
          ASSERT_TRUE(refused);
        }
        break;
      case Road::Command:
        // 新規 closes every child window once its save question is answered.
        boxes.answer = answer.value_or(MsgAnswer::No);
        roadKey(Qt::Key_F, Qt::AltModifier);
        if (!roadChoose(QString::fromUtf8("新規"))) {
          ASSERT_TRUE(refused);
        }
        did.closed = true;
        break;
      default:
        ASSERT_TRUE(sub);
        roadChild(road, w, sub, other, e.closeButton, refused, did.closed, did.switched);
        break;
    }
    roadMenusClose();
    flushDeletes();
  }

  // What a road walked from the user in the box must find: a refused entry
  // gives one message and nothing is closed, saved, run or switched; an
  // accepted one is stored, read back from the written file where the file
  // holds it.
  void expectWalked(Road road, const Entry& e, QPointer<Form>& w, QPointer<QMdiSubWindow>& sub,
                    QPointer<QMdiSubWindow>& other, QWidget* box, Walked& did) {
    const bool refused = e.refusal != nullptr;
    const std::vector<std::string> messages = entryMessages();
    if (refused) {
      EXPECT_EQ(messages, std::vector<std::string>{e.refusal});
      EXPECT_TRUE(e.stored()) << "the refused entry is not stored";
      EXPECT_TRUE(w && w->isVisible()) << "the window stays";
      EXPECT_TRUE(main && main->isVisible());
      if (sub) {
        EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub.data()) << "no other window takes over";
      }
      EXPECT_FALSE(QFile::exists(QString::fromStdString(path()))) << "nothing is saved";
      EXPECT_EQ(did.menuRan, 0) << "the command does not run";
      EXPECT_FALSE(fFormFind("frmsinki")) << "no new timetable begun";
      roadRefusedTypeOver(box);
      return;
    }
    EXPECT_TRUE(e.stored()) << "the entry is stored";
    for (const std::string& m : messages) ADD_FAILURE() << "message: " << m;
    if (road == Road::CloseCancel || road == Road::CloseYesSave) {
      ASSERT_FALSE(boxes.titles.empty());
      EXPECT_EQ(boxes.titles[0], "終了の確認");
      EXPECT_EQ(did.closed, road == Road::CloseYesSave);
    }
    if (road == Road::Menu) {
      EXPECT_EQ(did.menuRan, 1);
    }
    if (did.closed && road != Road::CloseYesSave) {
      EXPECT_FALSE(w && w->isVisible()) << "the window closes";
    }
    if (road == Road::CloseCancel) {
      EXPECT_TRUE(w && w->isVisible()) << "キャンセル keeps the window";
    }
    // An option or print entry outlives its window in the settings store
    // (a minimised window is still open: its controls are hidden, its frame is not).
    const bool gone = !w || !(sub ? sub->isVisible() : w->isVisible());
    if (e.kept && gone) {
      EXPECT_TRUE(e.kept()) << "the settings store holds the entry";
    }
    if (did.switched) {
      EXPECT_EQ(main->mdiArea()->activeSubWindow(), other.data()) << "the other window takes over";
      // Item by item as the user found it: the save after the switch holds the entry.
      roadKey(Qt::Key_F, Qt::AltModifier);
      ASSERT_TRUE(roadChoose(QString::fromUtf8("上書き保存")));
      roadMenusClose();
      did.saved = true;
    }
    if (did.saved) {
      ASSERT_TRUE(QFile::exists(QString::fromStdString(path()))) << "the file is written";
      if (e.inFile) {
        ASSERT_EQ(fDataLoad(path()), 0);
        EXPECT_TRUE(e.stored()) << "the file holds the entry";
      }
    }
  }

  // The messages of the road other than the close question: those about the entry.
  std::vector<std::string> entryMessages() const {
    std::vector<std::string> m;
    for (const std::string& t : boxes.texts)
      if (t != kCloseQuestion) m.push_back(t);
    return m;
  }

  QTemporaryDir dir;
  RowBoxes boxes;
  ScopedDialogService shownBoxes{&boxes};
  Form* info = nullptr;
  int16_t lesson = 0;
};

inline Form* openSheet(SheetKind k, const char* name) {
  sSheetStartSET(k, 1);
  Form* f = fFormNew(name);
  if (f) f->Show();
  QCoreApplication::processEvents();
  return f;
}
template <class W>
inline W* as(Form* f) {
  return static_cast<W*>(f);
}
inline Form* shown(const char* name) {
  sFormOpen(name);
  flushDeletes();
  return fFormFind(name);
}

// The grid's cell clicked, Return opens its editor.
inline void cellEditor(LeaveWindows& t, frmJyugyo* w, int row, int col) {
  QWidget* vp = w->grdJyu->viewport();
  QTest::mouseClick(vp, Qt::LeftButton, {}, w->grdJyu->cellRect(row, col).center());
  QTest::keyClick(vp, Qt::Key_Return);
  QCoreApplication::processEvents();
  (void)t;
}

// 一日の最大時限数: its check ticked by a click enables the box.
inline void optionDay(LeaveWindows& t, frmOption* w, const char* typed) {
  if (!w->Text[kBoxDAY]->isEnabled()) QTest::mouseClick(w->Check[kCheckJIKAN], Qt::LeftButton, {}, QPoint(6, 6));
  t.typeInto(w->Text[kBoxDAY], typed);
}

inline int gUnitsChosen = 0;

// A member row's cell of 選択・合同・展開・TT授業の設定, pressed and opened by
// a double click, as the user opens its editor or its list.
inline void memberCell(frmSJyugyo* w, int row, int col) {
  QWidget* vp = w->grdSJyu->viewport();
  const QPoint at = w->grdSJyu->cellRect(row, col).center();
  QTest::mouseClick(vp, Qt::LeftButton, {}, at);
  QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
}

inline const Entry kEntries[] = {
    {"ClassShortName", [](LeaveWindows&) { return openSheet(SheetKind::Class, "frmClassS"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->txtName[1], "R1x"); },
     [] { return Trim(gData.ClassTbl[1].Ryaku1) == "R1x"; }, nullptr, true, "閉じる"},
    {"SubjectComment", [](LeaveWindows&) { return openSheet(SheetKind::Lesson, "frmLessonS"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text1[2], "cm1"); },
     [] { return gData.LessonTbl[1].Comment == "cm1"; }, nullptr, true, "閉じる"},
    {"TeacherMemo", [](LeaveWindows&) { return openSheet(SheetKind::Teach, "frmTeachS"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text1[3], "memo"); },
     [] { return gData.TeachTbl[1].Memo == "memo"; }, nullptr, true, "閉じる"},
    {"RoomCapacity", [](LeaveWindows&) { return openSheet(SheetKind::Room, "frmRoomS"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text2, "3"); },
     [] { return gData.RoomTbl[1].Syuyou == 3; }, nullptr, true, "閉じる"},
    {"RoomCapacityRefused", [](LeaveWindows&) { return openSheet(SheetKind::Room, "frmRoomS"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text2, "abc"); },
     [] { return gData.RoomTbl[1].Syuyou == 1; }, kCapacityRefused, true, "閉じる"},
    {"LessonIdCell", [](LeaveWindows&) { return shown("frmJyugyo"); },
     [](LeaveWindows& t, Form* f) {
       auto* w = as<frmJyugyo>(f);
       cellEditor(t, w, t.lesson, 1);
       ASSERT_TRUE(w->TextName->isVisible());
       ASSERT_EQ(QApplication::focusWidget(), w->TextName);
       QTest::keyClick(w->TextName, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(w->TextName, "ZQ9");
     },
     [] { return Trim(gData.JyugyoTbl[1].Jid.view()) == "ZQ9"; }, nullptr, true, "閉じる"},
    {"LessonUnitsList", [](LeaveWindows&) { return shown("frmJyugyo"); },
     [](LeaveWindows& t, Form* f) {
       auto* w = as<frmJyugyo>(f);
       // A double click on the cell opens its list.
       QWidget* vp = w->grdJyu->viewport();
       const QPoint at = w->grdJyu->cellRect(t.lesson, 6).center();
       QTest::mouseClick(vp, Qt::LeftButton, {}, at);
       QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
       ASSERT_TRUE(w->ComboN->isVisible());
       ASSERT_EQ(QApplication::focusWidget(), w->ComboN);
       QTest::keyClick(w->ComboN, Qt::Key_Down);
       gUnitsChosen = std::stoi(w->ComboN->currentText().toStdString());
       ASSERT_NE(gUnitsChosen, 1);
     },
     [] { return gData.JyugyoTbl[1].KomaCnt == gUnitsChosen; }, nullptr, true, "閉じる"},
    {"GroupShortName", [](LeaveWindows&) { return shown("frmSJyugyo"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<frmSJyugyo>(f)->TextRY1, "RY1"); },
     [] { return Trim(gData.SJyugyoTbl[1].Ryaku1.view()) == "RY1"; }, nullptr, true, "閉じる"},
    {"GroupShortName2", [](LeaveWindows&) { return shown("frmSJyugyo"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<frmSJyugyo>(f)->TextRY2, "R2"); },
     [] { return Trim(gData.SJyugyoTbl[1].Ryaku2.view()) == "R2"; }, nullptr, true, "閉じる"},
    {"GroupMemberId", [](LeaveWindows&) { return shown("frmSJyugyo"); },
     [](LeaveWindows&, Form* f) {
       auto* w = as<frmSJyugyo>(f);
       memberCell(w, 1, 1);
       ASSERT_TRUE(w->TextName->isVisible());
       ASSERT_EQ(QApplication::focusWidget(), w->TextName);
       QTest::keyClick(w->TextName, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(w->TextName, "M1x");
     },
     [] { return Trim(gData.SJyugyoTbl[1].TextA[1].view()) == "M1x"; }, nullptr, true, "閉じる"},
    {"GroupMemberTeacherList", [](LeaveWindows&) { return shown("frmSJyugyo"); },
     [](LeaveWindows&, Form* f) {
       auto* w = as<frmSJyugyo>(f);
       memberCell(w, 1, 2);
       ASSERT_TRUE(w->comboT->isVisible());
       ASSERT_EQ(QApplication::focusWidget(), w->comboT);
       QTest::keyClick(w->comboT, Qt::Key_Up);
       ASSERT_EQ(w->comboT->ListIndex(), 0);
     },
     [] { return gData.SJyugyoTbl[1].Rows[1].Teach == 0; }, nullptr, true, "閉じる"},
    {"GroupUnitsList", [](LeaveWindows&) { return shown("frmSJyugyo"); },
     [](LeaveWindows&, Form* f) {
       auto* w = as<frmSJyugyo>(f);
       QTest::mouseClick(w->ComboN, Qt::LeftButton, {}, QPoint(4, w->ComboN->height() / 2));
       QCoreApplication::processEvents();
       ASSERT_EQ(QApplication::focusWidget(), w->ComboN);
       QTest::keyClick(w->ComboN, Qt::Key_Down);
       gUnitsChosen = w->ComboN->ListIndex();
       ASSERT_NE(gUnitsChosen, gData.SJyugyoTbl[1].KomaCnt);
     },
     [] { return gData.SJyugyoTbl[1].KomaCnt == gUnitsChosen; }, nullptr, true, "閉じる"},
    {"OptionPeriods", [](LeaveWindows&) { return shown("frmOption"); },
     [](LeaveWindows& t, Form* f) { optionDay(t, as<frmOption>(f), "3"); },
     // The number box writes its option's key as it is left, as a tick of
     // its check box does, and the timetable file holds it too: read back
     // from the settings store, not from memory.
     [] { return settingOf("OPTION", "OPTMAX") == "3"; }, nullptr, true, "閉じる",
     [] { return settingOf("OPTION", "OPTMAX") == "3"; }},
    {"OptionPeriodsRefused", [](LeaveWindows&) { return shown("frmOption"); },
     [](LeaveWindows& t, Form* f) { optionDay(t, as<frmOption>(f), "9"); },
     [] {
       const std::string v = settingOf("OPTION", "OPTMAX");
       return gOpt.OPTMAX != 9 && gOpt.OPTMAX != -9 && v != "9" && v != "-9";
     },
     kPeriodsRefused, true, "閉じる"},
    {"OptionBackupFolder", [](LeaveWindows&) { return shown("frmOptionV"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<frmOptionV>(f)->TextSavePath, (t.dir.path() + "/b.hme").toUtf8().constData()); },
     [] { return QString::fromStdString(gOpt.SAVEPATH).endsWith("/b.hme"); }, nullptr, false, "閉じる",
     [] { return QString::fromStdString(settingOf("OPTION", "SAVEPATH")).endsWith("/b.hme"); }},
    {"PrintLetters", [](LeaveWindows&) { return shown("fmdcPrnSettei"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<fmdcPrnSettei>(f)->TextLetter, "5"); },
     [] { return gPrnSet.Letters == 5; }, nullptr, false, "閉じる",
     [] { return settingOf("Print" + gOut.gstrPrtReg, "Letters") == "5"; }},
    {"PrintLettersRefused", [](LeaveWindows&) { return shown("fmdcPrnSettei"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<fmdcPrnSettei>(f)->TextLetter, "10"); },
     [] { return gPrnSet.Letters != 10; }, kLettersRefused, false, "閉じる"},
    {"TitlesMemo",
     [](LeaveWindows&) {
       gPrnSet.CMTFlg = 1;
       return shown("fmdcPrnSetteiT");
     },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<fmdcPrnSetteiT>(f)->TextCMT, "cmt"); },
     [] { return gPrnSet.CMTTEXT == "cmt"; }, nullptr, false, "閉じる",
     [] { return settingOf("Print" + gOut.gstrPrtReg, "CMTTEXT") == "cmt"; }},
};

}  // namespace hm::test
