#pragma once
// The builder's rule-B table: a storing box of each window family (how the
// user opens its window, what is typed into it, where the entry is stored)
// and the walk of one row against a road that ends the entry's stay. Each
// table of tests/rules crosses the families with its own dimension. Each row
// has its own main window, school and window: an accepted entry is stored
// (read back from the record, and from the written file where the file holds
// it); a refused one gives one message and nothing is closed, saved, run or
// switched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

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
#include "platform/text.h"
#include "print/fmdcprnsettei.h"
#include "print/fmdcprnsetteit.h"
#include "tests/common/school_builder.h"
#include "tests/platform_qt/leave_roads.h"
#include "tests/platform_qt/shown_boxes.h"
#include "tests/print/prnwin_fixture.h"
#include "views/grids/tenall.h"
#include "views/viewsinit.h"


namespace hm::test {

class LeaveRows;

struct Entry {
  const char* name;
  std::function<Form*(LeaveRows&)> open;
  std::function<void(LeaveRows&, Form*)> type;
  std::function<bool()> stored;
  const char* refusal;      // the one message of a refused entry, nullptr when accepted
  bool inFile;              // the timetable file holds it
  const char* closeButton;  // the window's own close button
};

class LeaveRows : public PrnWinTest {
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
  // One row: the entry typed into its window, then the user's state (before,
  // when given: what the user does with the window before the road), then
  // the road and what it must find.
  void walk(const Entry& e, Road road, const std::function<void(Form*, QMdiSubWindow*)>& before = {});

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
inline void cellEditor(LeaveRows& t, frmJyugyo* w, int row, int col) {
  QWidget* vp = w->grdJyu->viewport();
  QTest::mouseClick(vp, Qt::LeftButton, {}, w->grdJyu->cellRect(row, col).center());
  QTest::keyClick(vp, Qt::Key_Return);
  QCoreApplication::processEvents();
  (void)t;
}

// 一日の最大時限数: its check ticked by a click enables the box.
inline void optionDay(LeaveRows& t, frmOption* w, const char* typed) {
  if (!w->Text[kBoxDAY]->isEnabled()) QTest::mouseClick(w->Check[kCheckJIKAN], Qt::LeftButton, {}, QPoint(6, 6));
  t.typeInto(w->Text[kBoxDAY], typed);
}

inline constexpr const char* kCapacityRefused = "同時収容数は数字で入力してください";
inline constexpr const char* kLettersRefused = "文字数は１～９の範囲で指定してください";
inline constexpr const char* kPeriodsRefused = "時限数は１～一日の時限数までの範囲で指定してください";
inline constexpr const char* kCloseQuestion = "現在の編集内容をファイルに保存しますか";
inline int gUnitsChosen = 0;

inline const Entry kEntries[] = {
    {"ClassShortName", [](LeaveRows&) { return openSheet(SheetKind::Class, "frmClassS"); },
     [](LeaveRows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->txtName[1], "R1x"); },
     [] { return Trim(gData.ClassTbl[1].Ryaku1) == "R1x"; }, nullptr, true, "閉じる"},
    {"SubjectComment", [](LeaveRows&) { return openSheet(SheetKind::Lesson, "frmLessonS"); },
     [](LeaveRows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text1[2], "cm1"); },
     [] { return gData.LessonTbl[1].Comment == "cm1"; }, nullptr, true, "閉じる"},
    {"TeacherMemo", [](LeaveRows&) { return openSheet(SheetKind::Teach, "frmTeachS"); },
     [](LeaveRows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text1[3], "memo"); },
     [] { return gData.TeachTbl[1].Memo == "memo"; }, nullptr, true, "閉じる"},
    {"RoomCapacity", [](LeaveRows&) { return openSheet(SheetKind::Room, "frmRoomS"); },
     [](LeaveRows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text2, "3"); },
     [] { return gData.RoomTbl[1].Syuyou == 3; }, nullptr, true, "閉じる"},
    {"RoomCapacityRefused", [](LeaveRows&) { return openSheet(SheetKind::Room, "frmRoomS"); },
     [](LeaveRows& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text2, "abc"); },
     [] { return gData.RoomTbl[1].Syuyou == 1; }, kCapacityRefused, true, "閉じる"},
    {"LessonIdCell", [](LeaveRows&) { return shown("frmJyugyo"); },
     [](LeaveRows& t, Form* f) {
       auto* w = as<frmJyugyo>(f);
       cellEditor(t, w, t.lesson, 1);
       ASSERT_TRUE(w->TextName->isVisible());
       ASSERT_EQ(QApplication::focusWidget(), w->TextName);
       QTest::keyClick(w->TextName, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(w->TextName, "ZQ9");
     },
     [] { return Trim(gData.JyugyoTbl[1].Jid.view()) == "ZQ9"; }, nullptr, true, "閉じる"},
    {"LessonUnitsList", [](LeaveRows&) { return shown("frmJyugyo"); },
     [](LeaveRows& t, Form* f) {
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
    {"GroupShortName", [](LeaveRows&) { return shown("frmSJyugyo"); },
     [](LeaveRows& t, Form* f) { t.typeInto(as<frmSJyugyo>(f)->TextRY1, "RY1"); },
     [] { return Trim(gData.SJyugyoTbl[1].Ryaku1.view()) == "RY1"; }, nullptr, true, "閉じる"},
    {"OptionPeriods", [](LeaveRows&) { return shown("frmOption"); },
     [](LeaveRows& t, Form* f) { optionDay(t, as<frmOption>(f), "3"); },
     [] { return gOpt.OPTMAX == 3; }, nullptr, true, "閉じる"},
    {"OptionPeriodsRefused", [](LeaveRows&) { return shown("frmOption"); },
     [](LeaveRows& t, Form* f) { optionDay(t, as<frmOption>(f), "9"); },
     [] { return gOpt.OPTMAX != 9 && gOpt.OPTMAX != -9; }, kPeriodsRefused, true, "閉じる"},
    {"OptionBackupFolder", [](LeaveRows&) { return shown("frmOptionV"); },
     [](LeaveRows& t, Form* f) { t.typeInto(as<frmOptionV>(f)->TextSavePath, (t.dir.path() + "/b.hme").toUtf8().constData()); },
     [] { return QString::fromStdString(gOpt.SAVEPATH).endsWith("/b.hme"); }, nullptr, false, "閉じる"},
    {"PrintLetters", [](LeaveRows&) { return shown("fmdcPrnSettei"); },
     [](LeaveRows& t, Form* f) { t.typeInto(as<fmdcPrnSettei>(f)->TextLetter, "5"); },
     [] { return gPrnSet.Letters == 5; }, nullptr, false, "閉じる"},
    {"PrintLettersRefused", [](LeaveRows&) { return shown("fmdcPrnSettei"); },
     [](LeaveRows& t, Form* f) { t.typeInto(as<fmdcPrnSettei>(f)->TextLetter, "10"); },
     [] { return gPrnSet.Letters != 10; }, kLettersRefused, false, "閉じる"},
    {"TitlesMemo",
     [](LeaveRows&) {
       gPrnSet.CMTFlg = 1;
       return shown("fmdcPrnSetteiT");
     },
     [](LeaveRows& t, Form* f) { t.typeInto(as<fmdcPrnSetteiT>(f)->TextCMT, "cmt"); },
     [] { return gPrnSet.CMTTEXT == "cmt"; }, nullptr, false, "閉じる"},
};

inline void LeaveRows::walk(const Entry& e, Road road, const std::function<void(Form*, QMdiSubWindow*)>& before) {
  QPointer<Form> w = e.open(*this);
  ASSERT_TRUE(w && w->isVisible());
  ASSERT_TRUE(info && info->isVisible());
  QPointer<QMdiSubWindow> sub = frameOf(w), other = frameOf(info);
  ASSERT_TRUE(other);
  if (!sub && road >= Road::CloseBox) GTEST_SKIP() << "a top-level window";
  if (sub) {
    // Side by side: the user's window at the left, 時間割情報 at the right.
    sub->move(0, 0);
    other->move(main->mdiArea()->width() - other->width(), main->mdiArea()->height() - other->height());
    main->mdiArea()->setActiveSubWindow(sub);
  }
  e.type(*this, w);
  if (HasFatalFailure()) return;
  QWidget* box = QApplication::focusWidget();
  ASSERT_TRUE(box && w->isAncestorOf(box));
  if (before) {
    before(w, sub);
    if (HasFatalFailure() || IsSkipped()) return;
  }
  const bool refused = e.refusal != nullptr;
  boxes.texts.clear();
  boxes.file = path();
  gData.DataChanged = 1;
  int menuRan = 0;
  main->menus().item("menuView")->Click = [&menuRan] { ++menuRan; };
  bool closed = false, switched = false, saved = false;
  switch (road) {
    case Road::CloseCancel:
    case Road::CloseYesSave:
      boxes.answer = road == Road::CloseCancel ? MsgAnswer::Cancel : MsgAnswer::Yes;
      closed = main->close();
      saved = road == Road::CloseYesSave;
      break;
    case Road::Save:
      roadKey(Qt::Key_F, Qt::AltModifier);
      // A refused entry keeps the menu from opening (its leaving to the bar).
      if (!roadChoose(QString::fromUtf8("上書き保存"))) ASSERT_TRUE(refused);
      saved = true;
      break;
    case Road::Menu:
      roadKey(Qt::Key_E, Qt::AltModifier);
      if (!roadChoose(QString::fromUtf8("情報表示"))) ASSERT_TRUE(refused);
      break;
    case Road::Command:
      // 新規 closes every child window once its save question is answered.
      boxes.answer = MsgAnswer::No;
      roadKey(Qt::Key_F, Qt::AltModifier);
      if (!roadChoose(QString::fromUtf8("新規"))) ASSERT_TRUE(refused);
      closed = true;
      break;
    default:
      ASSERT_TRUE(sub);
      roadChild(road, w, sub, other, e.closeButton, refused, closed, switched);
      break;
  }
  roadMenusClose();
  flushDeletes();
  // The close question is the road's own box, not a message about the entry.
  std::vector<std::string> messages;
  for (const std::string& m : boxes.texts)
    if (m != kCloseQuestion) messages.push_back(m);
  if (refused) {
    EXPECT_EQ(messages, std::vector<std::string>{e.refusal});
    EXPECT_TRUE(e.stored()) << "the refused entry is not stored";
    EXPECT_TRUE(w && w->isVisible()) << "the window stays";
    EXPECT_TRUE(main && main->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keys stay in the box";
    if (sub) EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub.data()) << "no other window takes over";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path()))) << "nothing is saved";
    EXPECT_EQ(menuRan, 0) << "the command does not run";
    EXPECT_FALSE(fFormFind("frmsinki")) << "no new timetable begun";
    return;
  }
  EXPECT_TRUE(e.stored()) << "the entry is stored";
  for (const std::string& m : messages) ADD_FAILURE() << "message: " << m;
  if (road == Road::CloseCancel || road == Road::CloseYesSave) {
    ASSERT_FALSE(boxes.titles.empty());
    EXPECT_EQ(boxes.titles[0], "終了の確認");
    EXPECT_EQ(closed, road == Road::CloseYesSave);
  }
  if (road == Road::Menu) EXPECT_EQ(menuRan, 1);
  if (closed && road != Road::CloseYesSave) EXPECT_FALSE(w && w->isVisible()) << "the window closes";
  if (switched) {
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), other.data()) << "the other window takes over";
    // Item by item as the user found it: the save after the switch holds the entry.
    roadKey(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(roadChoose(QString::fromUtf8("上書き保存")));
    roadMenusClose();
    saved = true;
  }
  if (saved) {
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path()))) << "the file is written";
    if (e.inFile) {
      ASSERT_EQ(fDataLoad(path()), 0);
      EXPECT_TRUE(e.stored()) << "the file holds the entry";
    }
  }
}

}  // namespace hm::test
