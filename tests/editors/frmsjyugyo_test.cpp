// 選択・合同・展開・TT授業の設定 (frmSJyugyo): the grid procedures, the
// paint, the group-level editors and the member grid's events, offscreen;
// last, the window tried as a new user would from the main window's menu.
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

#include "common/dlgreq.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "editors/editorsinit.h"
#include "editors/frmsjyugyo.h"
#include "engine/edits/wizards/gyoji.h"
#include "editors/jyugrid_mute.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/form_loader.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"
#include "tests/editors/editors_fixture.h"
#include "tests/platform_qt/bare_spot.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

using test::kPink;

class SJyugyoWindow : public test::EditorWindowsTest {
protected:
  void SetUp() override {
    EditorWindowsTest::SetUp();
    gOpt.GUIDEMSG = 1;
    gUi.GuideFlg[1] = 1;
    b = SchoolBuilder(5, 6);
    frmSJyugyo::mintEditStop = 0;
    frmSJyugyo::mintSJyuNo = 0;
    for (const char* n : {"1A", "1B"}) gData.ClassTbl[b.addClass()].Name = n;
    for (const char* n : {"1A", "1B"}) gData.RoomTbl[b.addRoom()].Name = n;
    for (const char* n : {"国語", "数学"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"山田", "佐藤"}) gData.TeachTbl[b.addTeacher()].Name = n;
  }
  frmSJyugyo* open() {
    w = static_cast<frmSJyugyo*>(sFormOpen("frmSJyugyo"));
    return w;
  }
  // A group of one member row, and the window opened from the menu inside
  // the main window, as the user opens it (w null when it does not open).
  int16_t oneGroupFromTheMenu() {
    const int16_t g = b.addGroup({{1, 1, 1, 1, 0b1u}}, {1});
    gData.SJyugyoTbl[g].Name = "選択A";
    sKomaGridSET();
    main = new mdi2018;
    main->resize(1280, 900);
    main->show();
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main)) return g;
    main->subMenuSET();
    main->menu("menuSjyugyo").Click();
    w = static_cast<frmSJyugyo*>(fFormFind("frmSJyugyo"));
    return g;
  }
  std::string cell(int r, int c) { return w->grdSJyu->TextMatrix(r, c); }
  int32_t back(int r, int c) {
    JyuGridMute mute(w->grdSJyu);
    const int r0 = w->grdSJyu->Row(), c0 = w->grdSJyu->Col();
    w->grdSJyu->setRow(r);
    w->grdSJyu->setCol(c);
    const int32_t v = w->grdSJyu->CellBackColor();
    w->grdSJyu->setRow(r0);
    w->grdSJyu->setCol(c0);
    return v;
  }
  // The grid's current cell moved from code, then Enter: the double-click's
  // work on that cell.
  void enterAt(int r, int c) {
    {
      JyuGridMute mute(w->grdSJyu);
      w->grdSJyu->setRow(r);
      w->grdSJyu->setCol(c);
    }
    int key = 13;
    w->grdSJyu_KeyPress(key);
  }
  std::string marks(int g, int row, int n) {
    std::string m;
    for (int j = 1; j <= n; ++j) m += std::string(gData.SJyugyoTbl[g].Rows[row].KomaMark.charAt(j));
    return m;
  }

  QPointer<frmSJyugyo> w;
};

TEST_F(SJyugyoWindow, WithoutGroupsOnlyTheHeaderAndTheTypeListIsFixed) {
  open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->grdSJyu->Rows(), 1);
  EXPECT_EQ(frmSJyugyo::mintSJyuNo, -1);
  EXPECT_EQ(cell(0, 6), "時数");
  EXPECT_EQ(w->ComboZ->count(), 15);
  EXPECT_EQ(w->ComboZ->ListText(0), "");
  EXPECT_EQ(w->ComboZ->ListText(3), "ＴＴ(ﾁｰﾑﾃｨｰﾁﾝｸﾞ)");
  EXPECT_EQ(w->ComboZ->ListText(14), "その他");
  EXPECT_EQ(w->ComboN->count(), 33);
  EXPECT_EQ(w->ComboS->count(), 1);
  w->ComboZ->setFocus();
  QTest::keyClicks(w->ComboZ, "x");
  EXPECT_EQ(Trim(gData.SJyugyoTbl[0].TextA[0].view()), "") << "no group, nothing written";
  test::expectTextsFit(w, "no groups");
}

TEST_F(SJyugyoWindow, GridProceduresSizeTheGridByTheMemberRows) {
  std::vector<SchoolBuilder::Row> rows(49, SchoolBuilder::Row{1, 1, 1, 1, 1u});
  const int16_t g = b.addGroup(rows, {1});
  gData.SJyugyoTbl[g].Name = "大";
  open();
  ASSERT_EQ(w->grdSJyu->Rows(), 51);
  gData.SJyugyoTbl[g].RowCnt = 50;
  w->grdSJyu_INS();
  EXPECT_EQ(w->grdSJyu->Rows(), 51) << "no entry row after an insert to 50";
  w->grdSJyu_ALL();
  EXPECT_EQ(w->grdSJyu->Rows(), 52);
  {
    JyuGridMute mute(w->grdSJyu);
    w->grdSJyu->setRow(3);
  }
  w->grdSJyu_PASTE();
  EXPECT_EQ(w->grdSJyu->Row(), w->grdSJyu->Rows() - 1);
}

TEST_F(SJyugyoWindow, ThePaintShowsMarksOnlyForTakingRowsHoursTypeAndRepairs) {
  const int16_t g = b.addGroup({{1, 1, 1, 1, 0b11u}, {2, 2, 2, 2, 0u}}, {2});
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  s.Name = "数学選択";
  s.Ryaku1 = "数学選択";
  s.TextA[0] = "自習";
  s.Rows[2].Teach = 9;
  open();
  EXPECT_EQ(cell(1, 7), "＜");
  EXPECT_EQ(cell(1, 8), "＞");
  EXPECT_EQ(cell(1, 6), " 2");
  EXPECT_EQ(cell(2, 7), "");
  EXPECT_EQ(cell(2, 6), " 0");
  EXPECT_EQ(back(2, 2), kPink);
  EXPECT_EQ(gData.SJyugyoTbl[g].Rows[2].Teach, 0) << "the dangling teacher is reset";
  EXPECT_EQ(w->ComboZ->ListIndex(), 14) << "an unknown type shows その他";
  EXPECT_EQ(w->TextRY1->Text(), std::string("数学選択") + std::string(12, ' '));
  EXPECT_EQ(w->ComboS->ListText(1), "数学選択");
  EXPECT_EQ(Trim(gData.SJyugyoTbl[g].TextA[0].view()), "自習") << "the drawing's selection stores nothing";
  w->ComboZ->lineEdit()->clear();
  QTest::keyClicks(w->ComboZ->lineEdit(), "ab");
  EXPECT_EQ(Trim(gData.SJyugyoTbl[g].TextA[0].view()), "ab") << "typing stores at once";
}

TEST_F(SJyugyoWindow, UnitsRenameAppendToggleAndDrag) {
  const int16_t g = b.addGroup({{1, 1, 1, 1, 0b1111u}, {2, 2, 2, 2, 0b1111u}}, {1, 1, 1, 1});
  gData.SJyugyoTbl[g].Name = "理科";
  b.placeS(g, 2, 1, 1);
  sKomaGridSET();
  open();
  w->ComboN->setListIndex(2);
  w->ComboN_LostFocus();
  EXPECT_EQ(marks(g, 1, 4), "○○　　");
  EXPECT_EQ(marks(g, 2, 4), "○○　　");
  EXPECT_EQ(gUndo.ItteStep, 1);

  enterAt(3, 8);  // entry row, unit 2: append, then switch unit 2 off
  EXPECT_EQ(gData.SJyugyoTbl[g].RowCnt, 3);
  EXPECT_EQ(marks(g, 3, 3), "○　　");
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[2], 0) << "the appended row took the pieces off";
  EXPECT_EQ(gUndo.ItteStep, 3) << "two steps";
  EXPECT_EQ(w->grdSJyu->Rows(), 5);

  // A drag from unit 1 to unit 2 regroups them for every member row.
  {
    JyuGridMute mute(w->grdSJyu);
    w->grdSJyu->setRow(1);
    w->grdSJyu->setCol(7);
    w->grdSJyu->setColSel(8);
  }
  w->grdSJyu_SelChange();
  EXPECT_EQ(cell(1, 7), "＜");
  EXPECT_EQ(cell(2, 8), "＞");
  EXPECT_EQ(cell(3, 7), "＜");
  EXPECT_EQ(cell(3, 8), "") << "row 3 takes no part in unit 2";

  w->ComboS->setEditText("化学");
  w->ComboS_LostFocus();
  EXPECT_EQ(Trim(gData.SJyugyoTbl[g].Name.view()), "化学");
  EXPECT_EQ(w->ComboS->ListText(1), "化学");
  EXPECT_EQ(w->ComboS->ListIndex(), 1);
}

TEST_F(SJyugyoWindow, ChoosingFromCodeShowsTheGroupAndEscStillLeadsOnToTheSubject) {
  gData.SJyugyoTbl[b.addGroup({{1, 1, 1, 1, 1u}}, {1})].Name = "一";
  const int16_t g2 = b.addGroup({{1, 1, 0, 1, 1u}, {2, 2, 2, 2, 1u}}, {1});
  gData.SJyugyoTbl[g2].Name = "二";
  open();
  w->ComboS->setListIndex(2);  // as another window chooses a group
  EXPECT_EQ(frmSJyugyo::mintSJyuNo, 2);
  EXPECT_EQ(w->grdSJyu->Rows(), 4);
  EXPECT_EQ(cell(2, 2), "佐藤");
  w->ComboS->setListIndex(0);
  EXPECT_EQ(w->ComboS->ListIndex(), 2) << "the blank entry returns to the current group";

  enterAt(1, 2);
  ASSERT_TRUE(w->comboT->isVisible());
  QTest::keyClick(w->comboT, Qt::Key_Escape);
  EXPECT_EQ(gUndo.ItteStep, 0) << "the same teacher opens no step";
  EXPECT_TRUE(w->comboL->isVisible()) << "Esc still leads on to the subject";
}

using test::bareSpot;

void sendMouse(QWidget* form, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QMouseEvent e(type, QPointF(at), form->mapToGlobal(QPointF(at)), button,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
  QCoreApplication::sendEvent(form, &e);
}

TEST_F(SJyugyoWindow, TheBareFormTracksTheMouseAndAClickGivesTheGridTheFocus) {
  gData.SJyugyoTbl[b.addGroup({{1, 1, 1, 1, 1u}}, {1})].Name = "一";
  open();
  w->show();
  const QPoint p = bareSpot(w);
  ASSERT_GE(p.x(), 0);
  w->Command1->setFocus();
  sendMouse(w, QEvent::MouseMove, p, Qt::NoButton);
  EXPECT_EQ(frmSJyugyo::mintFormMouse, 2) << "a move without a button counts";
  sendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
  EXPECT_EQ(frmSJyugyo::mintFormMouse, 1);
  int turns = 0;
  setDoEventsHook([&turns] { ++turns; });
  sendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton);
  EXPECT_EQ(frmSJyugyo::mintFormMouse, 0);
  EXPECT_EQ(w->focusWidget(), w->grdSJyu) << "the click hands the focus to the grid";
  EXPECT_GE(turns, 1) << "and yields";

  // The paint yields last, with its flag already down: a paint asked for
  // during that turn draws.
  int nested = 0;
  bool inHook = false;
  setDoEventsHook([this, &nested, &inHook] {
    if (inHook) return;
    inHook = true;
    ++nested;
    w->grdSJyu->setTextMatrix(1, 0, "");
    w->Form_Paint();
    inHook = false;
  });
  w->Form_Paint();
  setDoEventsHook(nullptr);
  ASSERT_GE(nested, 1) << "the paint yields";
  EXPECT_EQ(cell(1, 0), " 1") << "the paint asked for in the yield rewrote the row";
}

// A dialog of another window as the commands meet it: shown modally, it
// answers (the registration dialog's No undoes the caller's step; a
// deletion or sort dialog changes the groups in a step of its own, or
// nothing on a cancel) and closes.
class StandIn : public Form {
public:
  static inline std::map<std::string, std::function<void()>> answers;
  static inline std::vector<SNameReq> requests;
  explicit StandIn(const std::string& name) : Form(name, Kind::Dialog) {}

protected:
  void showEvent(QShowEvent* e) override {
    Form::showEvent(e);
    if (ClassName() == "frmSName") requests.push_back(gSNameReq);
    QTimer::singleShot(0, this, [this] {
      if (auto it = answers.find(ClassName()); it != answers.end() && it->second) it->second();
      Unload();
    });
  }
};

class SJyugyoCommands : public SJyugyoWindow {
protected:
  void SetUp() override {
    SJyugyoWindow::SetUp();
    // The stand-in answers for the whole registration chain.
    setSNameChain(nullptr);
    for (const char* name : {"frmSName", "frmSDelete", "frmSSort"})
      setFormFactory(name, [name] { return static_cast<Form*>(new StandIn(name)); });
    StandIn::answers.clear();
    StandIn::requests.clear();
    for (int i = 1; i <= 5; ++i) {
      const int16_t g = b.addGroup({{1, 1, 1, 1, 1u}, {2, 2, 2, 2, 1u}}, {1});
      gData.SJyugyoTbl[g].Name = "群" + std::to_string(i);
      gData.SJyugyoTbl[g].TextA[0] = "選択";
      gData.SJyugyoTbl[g].TextA[1] = "ID" + std::to_string(i);
    }
    gData.SJyugyoTbl[2].RowCnt = 1;
    gData.SJyugyoTbl[2].Rows[1].Teach = 2;
    b.placeS(2, 1, 3, 3, true);
    sKomaGridSET();
  }
};

// A short name 2 of its full length, with half-width and wide characters
// mixed, shows whole in its box ("1年体育1" showed as "1年体育").
TEST_F(SJyugyoCommands, AFullShortName2ShowsWhole) {
  gData.SJyugyoTbl[1].Ryaku2 = "1年体育1";
  gData.SJyugyoTbl[1].Ryaku1 = "1年体育1";
  open();
  w->ComboS->setListIndex(1);
  ASSERT_EQ(w->TextRY2->text().trimmed().toStdString(), "1年体育1");
  test::expectTextsFit(w, "short names");
}

// The short-name boxes show their names padded to their fields; what the
// user can type into them is what the commit stores. The padding gives way
// to typed letters: a letter typed after the name, inside it or in the
// padding goes in while the name is shorter than its field, the display
// staying padded; only a letter past the field is refused, half- and
// full-width alike.
TEST_F(SJyugyoCommands, AShortNameBoxTakesNoMoreThanItsFieldHolds) {
  open();
  w->ComboS->setListIndex(1);
  constexpr int kAll = -1, kEnd = -2;
  struct Case {
    int which;
    const char* stored;
    int at;  // the cursor before the letters, or the whole text selected, or End
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {1, "1英TT", 4, "Z", "1英TTZ"},     // right after the name
      {1, "1英TT", 4, " Z", "1英TT Z"},   // a blank typed is the name's
      {1, "1英TT", kEnd, "Z", "1英TTZ"},  // in the padding
      {1, "1英TT", 1, "Q", "1Q英TT"},
      {2, "英語ＴＴ", kEnd, "体", "英語ＴＴ体"},
      {2, "英語ＴＴ", 2, "体育体育体", "英語体育体育ＴＴ"},  // as far as the field holds
      {1, "1英TT", kAll, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
      {2, "英語ＴＴ", kAll, "体育体育体育体育体育", "体育体育体育体育"},
      {2, "体育体育体育体育", kEnd, "Z", "体育体育体育体育"},  // a full name takes nothing more
      {2, "体育体育体育体育", 3, "Z", "体育体育体育体育"},
      {1, "ABCDEFGHIJKLMNOP", 16, "Z", "ABCDEFGHIJKLMNOP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " + " + c.typed);
    SJyugyoRec& g = gData.SJyugyoTbl[1];
    CellText* box = c.which == 1 ? w->TextRY1 : w->TextRY2;
    const int field = c.which == 1 ? 16 : 8;
    if (c.which == 1) g.Ryaku1 = c.stored;
    else g.Ryaku2 = c.stored;
    box->setTextU8(c.which == 1 ? g.Ryaku1.str() : g.Ryaku2.str());  // as the drawing shows it
    ASSERT_EQ(box->text().size(), field);
    box->setFocus();
    if (c.at == kAll) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    else if (c.at == kEnd) QTest::keyClick(box, Qt::Key_End);
    else box->setCursorPosition(c.at);
    // Key by key with its text, as an input method gives wide characters.
    for (QChar ch : QString::fromUtf8(c.typed)) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(Trim(box->Text()), c.shown);
    EXPECT_EQ(box->text().size(), field) << "the display stays padded";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Trim(c.which == 1 ? g.Ryaku1.view() : g.Ryaku2.view()), c.shown);
  }
  // A word an input method commits goes in the same way.
  gData.SJyugyoTbl[1].Ryaku2 = "英語";
  w->TextRY2->setTextU8(gData.SJyugyoTbl[1].Ryaku2.str());
  w->TextRY2->setFocus();
  w->TextRY2->setCursorPosition(2);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("ＴＴ体育体育"));
  QApplication::sendEvent(w->TextRY2, &commit);
  EXPECT_EQ(Trim(w->TextRY2->Text()), "英語ＴＴ体育体育");
}

TEST_F(SJyugyoCommands, AddingAGroupAndDecliningRemovesItAgain) {
  open();
  gSNameReq.Tani = 0;
  StandIn::answers["frmSName"] = [] {
    EXPECT_EQ(gData.SJyugyoCnt, 6);
    EXPECT_EQ(Trim(gData.SJyugyoTbl[6].Name.view()), "選択 6");
    EXPECT_EQ(frmSJyugyo::mintSJyuNo, 6) << "the new group is current at once";
    EXPECT_EQ(gData.SJyugyoTbl[6].Stat[1], 30);
    sItteModosu();  // No
  };
  w->Command3[1]->click();
  ASSERT_EQ(StandIn::requests.size(), 1u);
  EXPECT_EQ(StandIn::requests[0].Mode, 0);
  EXPECT_EQ(StandIn::requests[0].Tani, 4);
  EXPECT_EQ(StandIn::requests[0].Name, "選択 6");
  EXPECT_EQ(gData.SJyugyoCnt, 5);
  EXPECT_EQ(frmSJyugyo::mintSJyuNo, 5) << "the last group is shown";
  EXPECT_EQ(w->ComboS->ListIndex(), 5);
}

TEST_F(SJyugyoCommands, ACancelledDeletionOrSortRenumbersNothingAndRedoStays) {
  open();
  w->ComboN->setListIndex(2);
  w->ComboN_LostFocus();
  sItteModosu();
  ASSERT_EQ(gData.SJyugyoTbl[1].KomaCnt, 1);
  const int32_t step = gUndo.ItteStep;
  w->Command3[2]->click();  // 選択授業削除, cancelled
  w->Command8->click();     // 並べ替え, cancelled
  EXPECT_EQ(gUndo.ItteStep, step);
  EXPECT_TRUE(gUndo.ItteRedoDepth != 0 && gUndo.ItteRedoDepth != gUndo.ItteDepth) << "redo stays";
  sItteModosiUndo();
  EXPECT_EQ(gData.SJyugyoTbl[1].KomaCnt, 2);

  // A deletion that happened: the groups are renumbered, the editor shows
  // the new last group.
  w->ComboS->setListIndex(5);
  StandIn::answers["frmSDelete"] = [] {
    sItteStepOpen();
    sItteKiokuSJyu(0);
    gData.SJyugyoCnt = 4;
  };
  w->Command3[2]->click();
  EXPECT_EQ(frmSJyugyo::mintSJyuNo, 4);
  EXPECT_EQ(w->ComboS->count(), 5);
  EXPECT_EQ(gUi.SJyuCurNo, 5) << "the dialog opened with the current group";
}

TEST_F(SJyugyoCommands, IncompleteCheckAndColour) {
  gData.UseColorS = 1;  // カラー設定 is enabled only with group colours on
  open();
  w->ComboS->setListIndex(4);
  w->Command10->click();
  EXPECT_EQ(dialogs.shown.back().title, "未設定項目チェック") << "every group complete";
  gData.SJyugyoTbl[2].Rows[1].Room = 0;
  w->Command10->click();
  EXPECT_EQ(frmSJyugyo::mintSJyuNo, 2) << "the search wraps past the last group";
  const int32_t step = gUndo.ItteStep;
  dialogs.colorAnswers = {gData.SJyugyoTbl[2].Color, 0x00FF00};
  w->Command9->click();
  EXPECT_EQ(gUndo.ItteStep, step) << "the same colour is no change";
  w->Command9->click();
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(gData.SJyugyoTbl[2].Color, 0x00FF00);
}

TEST_F(SJyugyoCommands, NextAndPreviousAtTheEnds) {
  open();
  w->ComboS->setListIndex(5);
  dialogs.msgAnswers = {MsgAnswer::OK};
  w->Command4[0]->click();
  EXPECT_EQ(dialogs.shown.back().text, "次はありません。新しい選択科目を登録しますか？");
  EXPECT_EQ(dialogs.shown.back().title, "次の選択科目");
  EXPECT_EQ(gData.SJyugyoCnt, 6) << "OK adds a group";
  EXPECT_EQ(frmSJyugyo::mintSJyuNo, 6);
  w->ComboS->setListIndex(1);
  dialogs.msgAnswers = {MsgAnswer::OK};
  w->Command4[1]->click();
  EXPECT_EQ(dialogs.shown.back().text, "前はありません。末尾に移動しますか？");
  EXPECT_EQ(frmSJyugyo::mintSJyuNo, 6) << "OK jumps to the last group";
  w->Command4[1]->click();
  EXPECT_EQ(frmSJyugyo::mintSJyuNo, 5);
  EXPECT_EQ(w->ComboS->ListIndex(), 5);
}

TEST_F(SJyugyoCommands, CopyAndPasteAWholeGroupInOneStep) {
  open();
  EXPECT_FALSE(w->Command3[4]->isEnabled()) << "全貼付 waits for 全複写";
  w->ComboS->setListIndex(2);
  w->Command3[3]->click();
  EXPECT_TRUE(w->Command3[4]->isEnabled());
  w->Command4[0]->click();
  ASSERT_EQ(frmSJyugyo::mintSJyuNo, 3);
  const SJyugyoRec before = gData.SJyugyoTbl[3];
  const int32_t step = gUndo.ItteStep;
  w->Command3[4]->click();
  const SJyugyoRec& g3 = gData.SJyugyoTbl[3];
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(g3.RowCnt, 1);
  EXPECT_EQ(g3.Rows[1].Teach, 2);
  EXPECT_EQ(g3.Day[1], 3);
  EXPECT_EQ(g3.Stat[1], 40) << "placed and fixed where the copied group is";
  EXPECT_EQ(Trim(g3.Name.view()), "群3");
  EXPECT_EQ(Trim(g3.TextA[0].view()), "選択");
  EXPECT_EQ(Trim(g3.TextA[1].view()), "ID3");
  EXPECT_EQ(w->grdSJyu->Rows(), 3);
  sItteModosu();
  EXPECT_EQ(gData.SJyugyoTbl[3].RowCnt, before.RowCnt);
  EXPECT_EQ(gData.SJyugyoTbl[3].Stat, before.Stat);
  EXPECT_EQ(gData.SJyugyoTbl[3].Day, before.Day);
  test::expectTextsFit(w, "five groups");
}

TEST_F(SJyugyoCommands, TheFixedLessonWindowFixesAndTakesOffFromAClick) {
  open();
  w->show();
  w->ComboS->setListIndex(1);
  ASSERT_GT(frmSJyugyo::mlngCellW, 0);
  const double x = frmSJyugyo::mlngCellW * 1.5, y = frmSJyugyo::mlngCellH * 0.5;  // day 2, period 1
  w->Picture1_MouseDown(1, 0, x, y);
  w->Picture1_MouseUp(1, 0, x, y);
  EXPECT_EQ(gData.SJyugyoTbl[1].Stat[1], 40);
  EXPECT_EQ(gData.SJyugyoTbl[1].Day[1], 2);
  w->Picture1_MouseMove(0, 0, x, y);
  EXPECT_EQ(w->Picture1->toolTip().toStdString(), "確定選択授業として配置されています");
  for (QWidget* header : {static_cast<QWidget*>(w->PicY), static_cast<QWidget*>(w->PicJ)})
    EXPECT_EQ(header->toolTip().toStdString(), "Ｆ１キーでヘルプ表示");
  w->Picture1_MouseUp(1, 0, x, y);
  EXPECT_EQ(gData.SJyugyoTbl[1].Stat[1], 40) << "a release without a press does nothing";
}

TEST_F(SJyugyoWindow, NewUserEditsAGroupFromTheMenuAndUndoesBackToTheStart) {
  const int16_t g = b.addGroup({{1, 1, 1, 1, 0b111u}}, {1, 1, 1});
  gData.SJyugyoTbl[g].Name = "選択A";
  // Short names as long as their boxes show: eight and three wide characters.
  gData.SJyugyoTbl[g].Ryaku1 = "１年選択体育Ａ組";
  gData.SJyugyoTbl[g].Ryaku2 = "選択体";
  sKomaGridSET();
  const int32_t start = gUndo.ItteStep;
  mainWithMenus().menu("menuSjyugyo").Click();
  w = static_cast<frmSJyugyo*>(fFormFind("frmSJyugyo"));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Visible());
  EXPECT_EQ(w->grdSJyu->Rows(), 3);

  enterAt(2, 2);
  ASSERT_EQ(gData.SJyugyoTbl[g].RowCnt, 2) << "the entry row appends a member row";
  ASSERT_TRUE(w->comboT->isVisible());
  QTest::keyClick(w->comboT, Qt::Key_Down);
  QTest::keyClick(w->comboT, Qt::Key_Down);
  QTest::keyClick(w->comboT, Qt::Key_Return);
  EXPECT_GE(gData.SJyugyoTbl[g].Rows[2].Teach, 1);
  ASSERT_TRUE(w->comboL->isVisible()) << "teacher → subject";
  w->comboL->setListIndex(2);
  QTest::keyClick(w->comboL, Qt::Key_Return);
  ASSERT_TRUE(w->comboC->isVisible()) << "subject → class";
  w->comboC->setListIndex(2);
  QTest::keyClick(w->comboC, Qt::Key_Return);
  EXPECT_EQ(gData.SJyugyoTbl[g].Rows[2].Room, 2) << "the room named like the class";
  EXPECT_FALSE(w->comboR->isVisible()) << "the chain ends at the class";
  EXPECT_EQ(cell(2, 4), "1B");

  enterAt(2, 9);
  EXPECT_EQ(marks(g, 2, 3), "○○　");
  w->ComboS->setEditText("選択B");
  w->ComboS_LostFocus();
  EXPECT_EQ(Trim(gData.SJyugyoTbl[g].Name.view()), "選択B");
  test::expectTextsFit(w, "one group");

  while (gUndo.ItteStep > start) {
    const int32_t before = gUndo.ItteStep;
    main->menu("menuItteModosi").Click();
    QCoreApplication::processEvents();
    ASSERT_LT(gUndo.ItteStep, before);
  }
  EXPECT_EQ(gData.SJyugyoTbl[g].RowCnt, 1);
  EXPECT_EQ(Trim(gData.SJyugyoTbl[g].Name.view()), "選択A");
  EXPECT_EQ(marks(g, 1, 3), "○○○");
  QImage shot = w->grab().toImage();
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 3u) << "the rendered window is not blank";
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Tab and Shift+Tab in a member row's editor, the window opened from the menu
// inside the main window: the edit ends as Enter ends it (the teacher taken)
// and the grid keeps the focus.
TEST_F(SJyugyoWindow, TabInAMembersEditorEndsTheEditAsEnterAndKeepsTheGrid) {
  const int16_t g = oneGroupFromTheMenu();
  ASSERT_NE(w, nullptr);
  enterAt(1, 2);
  ASSERT_TRUE(w->comboT->isVisible());
  w->comboT->setListIndex(2);
  QTest::keyClick(w->comboT, Qt::Key_Tab);
  EXPECT_EQ(gData.SJyugyoTbl[g].Rows[1].Teach, 2);
  EXPECT_FALSE(w->comboT->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), w->grdSJyu);
  w->grdSJyu->setFocus();
  enterAt(1, 1);
  ASSERT_TRUE(w->TextName->isVisible());
  w->TextName->setText(QString::fromUtf8("国語Ｂ"));
  QTest::keyClick(w->TextName, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Trim(gData.SJyugyoTbl[g].TextA[1].view()), "国語Ｂ");
  EXPECT_FALSE(w->TextName->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), w->grdSJyu);
}

// Leaving 略称１ gives the keys to 略称２, which stands before it in the Tab
// order (beside 単位): Tab from 略称１ stores it and lands in 略称２, and Tab
// from there comes back with the whole short name selected, so the next key
// replaces it.
TEST_F(SJyugyoWindow, TabFromShortName1GoesTo2AndTabComesBack) {
  const int16_t g = oneGroupFromTheMenu();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->TextRY1, Qt::LeftButton, {}, QPoint(4, w->TextRY1->height() / 2));
  ASSERT_EQ(QApplication::focusWidget(), w->TextRY1);
  QTest::keyClick(w->TextRY1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w->TextRY1, "Q1");
  QTest::keyClick(w->TextRY1, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(Trim(gData.SJyugyoTbl[g].Ryaku1.view()), "Q1");
  ASSERT_EQ(QApplication::focusWidget(), w->TextRY2);
  QTest::keyClick(w->TextRY2, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w->TextRY1);
  QTest::keyClicks(w->TextRY1, "Z");
  EXPECT_EQ(Trim(w->TextRY1->Text()), "Z");
}

}  // namespace
}  // namespace hm
