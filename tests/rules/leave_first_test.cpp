// An entry still in a window's box when the user goes on elsewhere: a storing
// box of each window family of the builder against each road that ends the
// entry's stay there (the main window's close, a save, a menu command, the
// child window's own closes, another window taking the activation). Each row
// has its own main window, school and window: an accepted entry is stored
// (read back from the record, from the written file where the file holds it,
// and from the settings store where the store keeps it); a refused one gives one message and nothing is closed, saved, run or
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
namespace {

class LeaveFirst;

struct Entry {
  const char* name;
  std::function<Form*(LeaveFirst&)> open;
  std::function<void(LeaveFirst&, Form*)> type;
  std::function<bool()> stored;
  const char* refusal;      // the one message of a refused entry, nullptr when accepted
  bool inFile;              // the timetable file holds it
  const char* closeButton;  // the window's own close button
  // The settings store holding the entry (read back from the store, not the
  // window's globals): nullptr when the store keeps none of it; atClose when
  // it reaches the store only as its window closes.
  std::function<bool()> kept = nullptr;
  bool atClose = false;
};

struct Row {
  const Entry* entry;
  Road road;
};

class LeaveFirst : public PrnWinTest, public ::testing::WithParamInterface<Row> {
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

  QTemporaryDir dir;
  RowBoxes boxes;
  ScopedDialogService shownBoxes{&boxes};
  Form* info = nullptr;
  int16_t lesson = 0;
};

Form* openSheet(SheetKind k, const char* name) {
  sSheetStartSET(k, 1);
  Form* f = fFormNew(name);
  if (f) f->Show();
  QCoreApplication::processEvents();
  return f;
}
template <class W>
W* as(Form* f) {
  return static_cast<W*>(f);
}
Form* shown(const char* name) {
  sFormOpen(name);
  flushDeletes();
  return fFormFind(name);
}

// The grid's cell clicked, Return opens its editor.
void cellEditor(LeaveFirst& t, frmJyugyo* w, int row, int col) {
  QWidget* vp = w->grdJyu->viewport();
  QTest::mouseClick(vp, Qt::LeftButton, {}, w->grdJyu->cellRect(row, col).center());
  QTest::keyClick(vp, Qt::Key_Return);
  QCoreApplication::processEvents();
  (void)t;
}

// 一日の最大時限数: its check ticked by a click enables the box.
void optionDay(LeaveFirst& t, frmOption* w, const char* typed) {
  if (!w->Text[kBoxDAY]->isEnabled()) QTest::mouseClick(w->Check[kCheckJIKAN], Qt::LeftButton, {}, QPoint(6, 6));
  t.typeInto(w->Text[kBoxDAY], typed);
}

// The print settings of the active set, as the store holds them.
std::string printKept(const char* key) { return GetSetting(kAppName, "Print" + gOut.gstrPrtReg, key, ""); }

// A member row's cell of 選択・合同・展開・TT授業の設定, pressed and opened by
// a double click, as the user opens its editor or its list.
void memberCell(frmSJyugyo* w, int row, int col) {
  QWidget* vp = w->grdSJyu->viewport();
  const QPoint at = w->grdSJyu->cellRect(row, col).center();
  QTest::mouseClick(vp, Qt::LeftButton, {}, at);
  QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
}

constexpr const char* kCapacityRefused = "同時収容数は数字で入力してください";
constexpr const char* kLettersRefused = "文字数は１～９の範囲で指定してください";
constexpr const char* kPeriodsRefused = "時限数は１～一日の時限数までの範囲で指定してください";
constexpr const char* kCloseQuestion = "現在の編集内容をファイルに保存しますか";
int gUnitsChosen = 0;

const Entry kEntries[] = {
    {"ClassShortName", [](LeaveFirst&) { return openSheet(SheetKind::Class, "frmClassS"); },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<frmSheetS>(f)->txtName[1], "R1x"); },
     [] { return Trim(gData.ClassTbl[1].Ryaku1) == "R1x"; }, nullptr, true, "閉じる"},
    {"SubjectComment", [](LeaveFirst&) { return openSheet(SheetKind::Lesson, "frmLessonS"); },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text1[2], "cm1"); },
     [] { return gData.LessonTbl[1].Comment == "cm1"; }, nullptr, true, "閉じる"},
    {"TeacherMemo", [](LeaveFirst&) { return openSheet(SheetKind::Teach, "frmTeachS"); },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text1[3], "memo"); },
     [] { return gData.TeachTbl[1].Memo == "memo"; }, nullptr, true, "閉じる"},
    {"RoomCapacity", [](LeaveFirst&) { return openSheet(SheetKind::Room, "frmRoomS"); },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text2, "3"); },
     [] { return gData.RoomTbl[1].Syuyou == 3; }, nullptr, true, "閉じる"},
    {"RoomCapacityRefused", [](LeaveFirst&) { return openSheet(SheetKind::Room, "frmRoomS"); },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<frmSheetS>(f)->Text2, "abc"); },
     [] { return gData.RoomTbl[1].Syuyou == 1; }, kCapacityRefused, true, "閉じる"},
    {"LessonIdCell", [](LeaveFirst&) { return shown("frmJyugyo"); },
     [](LeaveFirst& t, Form* f) {
       auto* w = as<frmJyugyo>(f);
       cellEditor(t, w, t.lesson, 1);
       ASSERT_TRUE(w->TextName->isVisible());
       ASSERT_EQ(QApplication::focusWidget(), w->TextName);
       QTest::keyClick(w->TextName, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(w->TextName, "ZQ9");
     },
     [] { return Trim(gData.JyugyoTbl[1].Jid.view()) == "ZQ9"; }, nullptr, true, "閉じる"},
    {"LessonUnitsList", [](LeaveFirst&) { return shown("frmJyugyo"); },
     [](LeaveFirst& t, Form* f) {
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
    {"GroupShortName", [](LeaveFirst&) { return shown("frmSJyugyo"); },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<frmSJyugyo>(f)->TextRY1, "RY1"); },
     [] { return Trim(gData.SJyugyoTbl[1].Ryaku1.view()) == "RY1"; }, nullptr, true, "閉じる"},
    {"GroupMemberId", [](LeaveFirst&) { return shown("frmSJyugyo"); },
     [](LeaveFirst&, Form* f) {
       auto* w = as<frmSJyugyo>(f);
       memberCell(w, 1, 1);
       ASSERT_TRUE(w->TextName->isVisible());
       ASSERT_EQ(QApplication::focusWidget(), w->TextName);
       QTest::keyClick(w->TextName, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(w->TextName, "M1x");
     },
     [] { return Trim(gData.SJyugyoTbl[1].TextA[1].view()) == "M1x"; }, nullptr, true, "閉じる"},
    {"GroupMemberTeacherList", [](LeaveFirst&) { return shown("frmSJyugyo"); },
     [](LeaveFirst&, Form* f) {
       auto* w = as<frmSJyugyo>(f);
       memberCell(w, 1, 2);
       ASSERT_TRUE(w->comboT->isVisible());
       ASSERT_EQ(QApplication::focusWidget(), w->comboT);
       QTest::keyClick(w->comboT, Qt::Key_Up);
       ASSERT_EQ(w->comboT->ListIndex(), 0);
     },
     [] { return gData.SJyugyoTbl[1].Rows[1].Teach == 0; }, nullptr, true, "閉じる"},
    {"GroupUnitsList", [](LeaveFirst&) { return shown("frmSJyugyo"); },
     [](LeaveFirst&, Form* f) {
       auto* w = as<frmSJyugyo>(f);
       QTest::mouseClick(w->ComboN, Qt::LeftButton, {}, QPoint(4, w->ComboN->height() / 2));
       QCoreApplication::processEvents();
       ASSERT_EQ(QApplication::focusWidget(), w->ComboN);
       QTest::keyClick(w->ComboN, Qt::Key_Down);
       gUnitsChosen = w->ComboN->ListIndex();
       ASSERT_NE(gUnitsChosen, gData.SJyugyoTbl[1].KomaCnt);
     },
     [] { return gData.SJyugyoTbl[1].KomaCnt == gUnitsChosen; }, nullptr, true, "閉じる"},
    {"OptionPeriods", [](LeaveFirst&) { return shown("frmOption"); },
     [](LeaveFirst& t, Form* f) { optionDay(t, as<frmOption>(f), "3"); },
     [] { return gOpt.OPTMAX == 3; }, nullptr, true, "閉じる"},
    {"OptionPeriodsRefused", [](LeaveFirst&) { return shown("frmOption"); },
     [](LeaveFirst& t, Form* f) { optionDay(t, as<frmOption>(f), "9"); },
     [] { return gOpt.OPTMAX != 9 && gOpt.OPTMAX != -9; }, kPeriodsRefused, true, "閉じる"},
    {"OptionFreePeriods", [](LeaveFirst&) { return shown("frmOption"); },
     [](LeaveFirst& t, Form* f) {
       auto* w = as<frmOption>(f);
       if (!w->Text[kBox1JKN]->isEnabled())
         QTest::mouseClick(w->Check[kCheck1Jikan], Qt::LeftButton, {}, QPoint(6, 6));
       t.typeInto(w->Text[kBox1JKN], "2");
     },
     [] { return gOpt.OPT1JKN == 2; }, nullptr, false, "閉じる",
     [] { return GetSetting(kAppName, "OPTION", "OPT1JKN", "") == "2"; }},
    {"OptionBackupFolder", [](LeaveFirst&) { return shown("frmOptionV"); },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<frmOptionV>(f)->TextSavePath, (t.dir.path() + "/b.hme").toUtf8().constData()); },
     [] { return QString::fromStdString(gOpt.SAVEPATH).endsWith("/b.hme"); }, nullptr, false, "閉じる",
     [] { return QString::fromStdString(GetSetting(kAppName, "OPTION", "SAVEPATH", "")).endsWith("/b.hme"); }},
    {"PrintLetters", [](LeaveFirst&) { return shown("fmdcPrnSettei"); },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<fmdcPrnSettei>(f)->TextLetter, "5"); },
     [] { return gPrnSet.Letters == 5; }, nullptr, false, "閉じる", [] { return printKept("Letters") == "5"; }, true},
    {"PrintLettersRefused", [](LeaveFirst&) { return shown("fmdcPrnSettei"); },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<fmdcPrnSettei>(f)->TextLetter, "10"); },
     [] { return gPrnSet.Letters != 10; }, kLettersRefused, false, "閉じる"},
    {"TitlesMemo",
     [](LeaveFirst&) {
       gPrnSet.CMTFlg = 1;
       return shown("fmdcPrnSetteiT");
     },
     [](LeaveFirst& t, Form* f) { t.typeInto(as<fmdcPrnSetteiT>(f)->TextCMT, "cmt"); },
     [] { return gPrnSet.CMTTEXT == "cmt"; }, nullptr, false, "閉じる", [] { return printKept("CMTTEXT") == "cmt"; }, true},
};

TEST_P(LeaveFirst, TheEntryIsStoredOrRefusedBeforeTheRoadGoesOn) {
  const Entry& e = *GetParam().entry;
  const Road road = GetParam().road;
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
  // The store, where it keeps the entry: at once, or once its window closed
  // by the road. A window still open when the main window's close ends the
  // program goes with the process, its own close not run.
  const bool windowClosed = closed && road != Road::CloseCancel && road != Road::CloseYesSave;
  if (e.kept && (!e.atClose || windowClosed)) EXPECT_TRUE(e.kept()) << "the settings store holds the entry";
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

std::vector<Row> rows() {
  std::vector<Row> r;
  for (const Entry& e : kEntries)
    for (int road = 0; road <= static_cast<int>(Road::Command); ++road) r.push_back({&e, static_cast<Road>(road)});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Builder, LeaveFirst, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& i) {
                           return std::string(i.param.entry->name) + "_" + roadName(i.param.road);
                         });

}  // namespace
}  // namespace hm::test
