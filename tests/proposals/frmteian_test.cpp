// 提案の表示 (frmTEIAN) and 押し出す授業の指定 (frmRSel), offscreen: the
// opening on a piece, the grid's marks and target, the chain list, 採用 and
// its undo; last, the window tried as a new user would from the overview
// grid's pop-up, with a picture of it checked for content.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <set>

#include "common/autoreport.h"
#include "common/hmeread.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/base/ido_list.h"
#include "engine/base/room_push.h"
#include "engine/search/teian_disp.h"
#include "mainwin/formopen.h"
#include "mainwin/frmautoreport.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/qt/menus.h"
#include "platform/text.h"
#include "proposals/frmjiteachsel.h"
#include "proposals/frmkmkakikae.h"
#include "proposals/frmrsel.h"
#include "proposals/frmteian.h"
#include "proposals/frmteianv.h"
#include "platform/settings.h"
#include "proposals/proposalsinit.h"
#include "tests/common/school_builder.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/views_fixture.h"
#include "views/grids/frmtenall2.h"
#include "views/viewsinit.h"

namespace hm {
namespace {

// The tests share the optional main window and the lesson indices j1 and j2. A test that uses the
// small school calls school() first, because open() builds its request from j1; then click() picks
// a slot, and Command2 adopts or Command1 cancels. The two overview grid tests load a data file
// instead and leave j1 and j2 at 0.
class TeianWindow : public test::ViewsTest {
protected:
  void SetUp() override {
    ViewsTest::SetUp();
    sMainwinInit();
    sViewsInit();
    sProposalsInit();
    sItteInit();
    // The globals are written after the init calls, so the tests start from these values whatever
    // those calls leave behind.
    gUndo.ItteMode = 1;
    gOpt.GUIDEMSG = 1;
    gTenall.TipShown = true;
    // The graphic view stays off here; the test of that view sets TEIANV to 1 before it opens the
    // proposal window.
    gOpt.TEIANV = 0;
  }
  void TearDown() override {
    setRoomPushChooser(nullptr);
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    // No event loop runs between the tests, so deletions posted by deleteLater are carried out
    // here. The child windows are then gone before the main window is deleted and the globals are
    // put back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Several tests never create a main window. The pointer is then null, and deleting null does
    // nothing.
    delete main.data();
    gStatus.TeianState = 0;
    TeianMode = 0;
    ViewsTest::TearDown();
  }
  // Two classes, a two-piece lesson of class 1 at day 1, periods 1-2, and a
  // lesson of class 1 at day 3, period 1.
  void school() {
    SchoolBuilder b(5, 6);
    gOpt.ONAJI = 0;
    for (int d = 1; d <= 5; ++d) gData.YoubiLabel[static_cast<size_t>(d)] = Mid("月火水木金", d, 1) + "曜日";
    for (int p = 1; p <= 6; ++p) gData.JigenLabel[static_cast<size_t>(p)] = std::to_string(p);
    const int c = b.addClass(), r1 = b.addRoom(), r2 = b.addRoom(), l = b.addSubject(), t1 = b.addTeacher(),
              t2 = b.addTeacher();
    gData.ClassTbl[c].Name = "1A";
    gData.TeachTbl[t1].Name = "山田";
    gData.TeachTbl[t2].Name = "佐藤";
    gData.LessonTbl[l].Name = "国語";
    gData.RoomTbl[r1].Name = "1A";
    // The lists give the block lengths: j1 is one block of two periods, j2 a single period. The
    // lessons have the same class but different teachers and rooms, so moving j1 onto j2 clashes
    // through the class alone.
    j1 = b.addLesson(c, r1, l, t1, {2});
    gData.JyugyoTbl[j1].Jid = "1A国";
    j2 = b.addLesson(c, r2, l, t2, {1});
    // Placing the head of the block is enough for both periods: at(j1) then reads 1, 1, 1, 2.
    SchoolBuilder::placeJ(static_cast<int16_t>(j1), 1, 1, 1);
    SchoolBuilder::placeJ(static_cast<int16_t>(j2), 1, 3, 1);
    // This comes last, once the lessons and their placements exist. A test that changes the
    // teachers after school() has to call it again.
    sKomaGridSET();
  }
  // Opens the window on piece koma (1 or 2) of j1, in mode 1 for a swap or 2 for a move. The
  // lesson stands at periods 1 and 2 of day 1, so koma also serves as the period. BlockHead and
  // BlockLen stay 1 and 2 for either piece, as both belong to one block. The mode and the request
  // are filled in before the form is opened.
  frmTEIAN* open(int mode, int koma) {
    TeianMode = static_cast<int16_t>(mode);
    KomaNode& m = gSearch.TeianKoma;
    m = KomaNode{};
    m.Kind = 1;
    m.Idx = static_cast<int16_t>(j1);
    m.BlockHead = 1;
    m.KomaNo = static_cast<int16_t>(koma);
    m.BlockLen = 2;
    m.Day = 1;
    m.Period = static_cast<int16_t>(koma);
    return static_cast<frmTEIAN*>(sFormOpen("frmTEIAN"));
  }
  // Turns a day and period, both from 1, into a point 40 units inside the cell's top left corner,
  // so that rounding at the border can't pick the neighbour. With a width of 2772 and five days,
  // day 3 gives 2 * 2772 / 5 + 40 = 1148.8. The handlers are called directly, press before
  // release.
  void click(frmTEIAN* w, int d, int p) {
    const double x = (d - 1) * w->Picture1->ScaleWidth() / gData.Nissuu + 40;
    const double y = (p - 1) * w->Picture1->ScaleHeight() / gData.Jigensuu + 40;
    w->Picture1_MouseDown(1, 0, x, y);
    w->Picture1_MouseUp(1, 0, x, y);
  }
  // The overview grid's column of the first piece of class 1 placed by the
  // run (not fixed), or 0.
  static int firstPlacedColumn() {
    // gGrid translates the column into its day and period, so the overview grid has to be open
    // before this is called. Columns count from 1, which leaves 0 free to mean that none was
    // found; the callers assert on it.
    for (int c = 1; c <= gTenall.XMAX; ++c) {
      const auto& no = gData.KomaSlotNoC[1][slotIndex(gGrid.dayOf(c), gGrid.periodOf(c))];
      if (no.SlotStat[1] >= 10 && no.SlotStat[1] <= 13) return c;
    }
    return 0;
  }
  // The first slot of the week the proposal window offers, or {0, 0}.
  static std::pair<int, int> firstProposalSlot(frmTEIAN* w) {
    // A verdict of 0 in Riyu marks an offered slot. The periods of one day are tried before the
    // next day, so day 1 period 6 comes before day 2 period 1. Days count from 1, so callers need
    // to check just the first number of the pair.
    for (int d = 1; d <= gData.Nissuu; ++d)
      for (int p = 1; p <= gData.Jigensuu; ++p)
        if (w->state().Riyu[slotIndex(d, p)] == 0) return {d, p};
    return {0, 0};
  }
  // Day and period of each piece in turn, flattened into one list so that a whole placement
  // compares in one step: a lesson at day 1, periods 3 and 4, gives 1, 3, 1, 4.
  static std::vector<int> at(int j) {
    const JyugyoRec& r = gData.JyugyoTbl[j];
    std::vector<int> v;
    for (int k = 1; k <= r.KomaCnt; ++k) v.insert(v.end(), {r.Day[k], r.Period[k]});
    return v;
  }
  // A QPointer turns null when the window is destroyed elsewhere, so TearDown can't delete it
  // twice.
  QPointer<mdi2018> main;
  int j1 = 0, j2 = 0;
};

TEST_F(TeianWindow, OpeningSearchesMarksAndAdoptsAsOneUndoStep) {
  main = new mdi2018;
  main->show();
  school();
  // Opened on the second piece of the block, so that the test also shows what happens to the
  // first.
  frmTEIAN* w = open(2, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "提案の表示");
  EXPECT_EQ(gStatus.TeianState, 2);
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(w->Label1[6]->text().toStdString(), "1A国");
  EXPECT_FALSE(w->Command5[0]->isEnabled()) << "move mode keeps no memories";
  EXPECT_EQ(test::fTextsCut(w), std::vector<std::string>{});

  // A free slot: one proposal of length 1, drawn with the target frame.
  RecordingSurface rec;
  ASSERT_EQ(w->state().Riyu[slotIndex(2, 3)], 0);
  click(w, 2, 3);
  // Goes with a single proposal, as the label below shows: the value 0 stands for one.
  EXPECT_EQ(w->state().iTeianMax, 0);
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_EQ(w->lblTEIAN->text().toStdString(), " 1/ 1");
  EXPECT_EQ(test::fTextsCut(w), std::vector<std::string>{});

  // A refused slot prints its reason and the lesson standing there.
  ASSERT_EQ(w->state().Riyu[slotIndex(3, 1)], 20);
  click(w, 3, 1);
  EXPECT_EQ(w->state().iNodeStart, 1) << "code 20 in move mode is a push-out slot";
  // The chain has two steps: the requested piece and the lesson it pushes out of day 3, period 1.
  EXPECT_EQ(IdoCount, 2);
  // Back to the free slot, because adoption takes the slot clicked last. j2 then stays where it
  // is.
  click(w, 2, 3);
  EXPECT_GT(w->state().iNodeStart, 0);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{});
  ASSERT_TRUE(w->isVisible());
  // The guard turns null when the window is really deleted, which needs the posted deletion
  // carried out after the click.
  QPointer<frmTEIAN> guard(w);
  w->Command2->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull()) << "adoption closes the window";
  // The head of the block goes to the clicked slot, although the window was opened on piece 2; the
  // second piece follows at period 4.
  EXPECT_EQ(at(j1), (std::vector<int>{2, 3, 2, 4}));
  EXPECT_EQ(gStatus.TeianState, 1);
  EXPECT_TRUE(main->isEnabled());
  // One call brings back both pieces, so the adoption was recorded as a single step.
  sItteModosu();
  EXPECT_EQ(at(j1), (std::vector<int>{1, 1, 1, 2}));
}

TEST_F(TeianWindow, GraphicViewFollowsTheShownProposalAndItsSizeButtons) {
  main = new mdi2018;
  main->resize(1280, 800);
  main->show();
  school();
  gOpt.TEIANV = 1;
  gOpt.TenaVFLGC = gOpt.TenaVFLGT = 1;
  frmTEIAN* w = open(2, 1);
  ASSERT_NE(w, nullptr);
  click(w, 3, 1);  // push-out slot: the piece and the lesson standing there
  auto* v = static_cast<frmTeianV*>(fFormFind("frmTeianV"));
  ASSERT_NE(v, nullptr);
  // In an MDI area the title and the buttons belong to the sub-window around the form, so the
  // flags are read from the parent.
  auto* frame = qobject_cast<QMdiSubWindow*>(v->parentWidget());
  ASSERT_NE(frame, nullptr);
  const Qt::WindowFlags boxes = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
  // The mask joins four flags, and the result is false just when none of them is set.
  EXPECT_FALSE(frame->windowFlags() & boxes) << "no control box, no minimise or maximise button";
  EXPECT_TRUE(frame->windowFlags() & Qt::WindowTitleHint);
  EXPECT_EQ(frame->windowTitle().toStdString(), "提案のグラフィック表示");
  // Both lessons in the chain belong to class 1, which makes one class tile, but they have
  // different teachers, which makes two teacher tiles.
  EXPECT_EQ(v->Picture1.size(), 1u) << "the class tile";
  EXPECT_EQ(v->Picture3.size(), 2u) << "both teachers";
  EXPECT_TRUE(w->Command7[2]->isEnabled());
  EXPECT_EQ(test::fTextsCut(v), std::vector<std::string>{});
  const double tw = v->tileW();
  w->Command7[3]->click();
  EXPECT_LT(v->tileW(), tw);
  // With the click above this makes eleven steps down, more than the scale has room for, so the
  // lower limit is reached and then pressed against.
  for (int i = 0; i < 10; ++i) w->Command7[3]->click();
  EXPECT_EQ(v->scale(), 5) << "tiles shrink to scale 5 and no further";
  // The saved width is the tile width with its fraction cut off, written as a whole number.
  EXPECT_EQ(GetSetting(kAppName, "SIZE", "ViewXpT3V", ""), std::to_string(static_cast<long>(v->tileW())));
  // A click on the grid closes the view.
  QPointer<frmTeianV> guard(v);
  click(w, 2, 3);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The guard has to be tested first: once the view is deleted, v dangles, and the || stops before
  // v->isLoaded() is reached.
  EXPECT_TRUE(guard.isNull() || fFormFind("frmTeianV") != v || !v->isLoaded());
}

TEST_F(TeianWindow, ChainListPrintsAtItsColumnsOnTheSurface) {
  school();
  frmTEIAN* w = open(2, 1);
  ASSERT_NE(w, nullptr);
  click(w, 3, 1);  // the piece and the lesson it pushes out
  RecordingSurface rec(5772, 2052);
  // The font size is 5772 / 800 = 7.215, the base of the units computed below.
  rec.FontSize = 5772.0 / 800;
  const TeianDisp disp = fTeianDisp(w->state());
  sTeianTextsPrint(rec, disp);
  // The units are rounded before they are multiplied: u = round(144.3) = 144 and h = round(173.16)
  // = 173. So 連 stands at 1008, ＝残駒＝ at 2016 and step 2 at height 346, whole numbers that can be
  // compared exactly.
  const double u = std::round(rec.FontSize * 20), h = std::round(rec.FontSize * 24);
  const auto texts = rec.itemsOf(RecordingSurface::Op::Text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text.substr(0, 5), "001: ");
  EXPECT_EQ(texts[0].x1, 0);
  EXPECT_EQ(texts[0].y1, 0);
  bool ren = false, nokori = false, second = false;
  for (const auto& t : texts) {
    ren |= t.text == "連" && t.x1 == 7 * u && t.y1 == 0;
    nokori |= t.text == "＝残駒＝" && t.x1 == 14 * u;
    // rfind with start 0 matches at the beginning of the text or not at all, so this asks whether
    // the line starts with the number of step 2.
    second |= t.text.rfind("002: ", 0) == 0 && t.y1 == 2 * h;
  }
  EXPECT_TRUE(ren) << "the two-period block carries 連 at 7u";
  EXPECT_TRUE(nokori) << "the pushed lesson goes to the remaining pieces";
  EXPECT_TRUE(second) << "step 2 starts below the two lines of step 1";
  // The display text has no padding; the window's own label shows the same count as " 1/ 1".
  EXPECT_EQ(disp.label, "1/1");
}

TEST_F(TeianWindow, RoomChoiceClosedAtOnceAnswersTheFirstCandidate) {
  school();
  gSearch.RoomPushCount = 3;
  for (int i = 1; i <= 3; ++i) {
    // The candidate list is filled from index 1, and the chooser's answer below is an index into
    // it. Candidate 2 is the other lesson, so the entries are not all alike.
    KomaNode& n = gSearch.RoomPushList[static_cast<size_t>(i)];
    n.Kind = 1;
    n.Idx = static_cast<int16_t>(i == 2 ? j2 : j1);
  }
  // Queued before the call that waits in the dialog: the timer fires inside the dialog's event
  // loop and presses the button. Queued after it, the click would come too late to end the wait.
  QTimer::singleShot(0, [] {
    if (auto* f = static_cast<frmRSel*>(fFormFind("frmRSel"))) f->Command1->click();
  });
  RSelChooser chooser;
  EXPECT_EQ(chooser.chooseRoomPush(), 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(fFormFind("frmRSel"), nullptr);
}

TEST_F(TeianWindow, VerdictGridMarksEverySlotAndFramesTheTarget) {
  school();
  TeianMode = 1;
  // The painter is tested without a window: the state is built by hand, with three marked slots
  // and the target at day 2, period 3.
  TeianWin w;
  w.Riyu.fill(0);
  w.Riyu[slotIndex(1, 1)] = 24;
  w.Riyu[slotIndex(3, 3)] = 52;
  w.Riyu[slotIndex(4, 2)] = 22;
  w.iDay = 2;
  w.iJigen = 3;
  RecordingSurface rec(2772, 1812);
  double font = 0;
  TeianGridGeom g;
  sTeianGridPaint(rec, w, font, g);
  // 2752 / 5 = 550.4 gives a cell width of 550, and 302 * 0.8 = 241.6 gives a mark height of 242.
  EXPECT_EQ(g.cellW, std::nearbyint((2772 - 20) / 5.0));
  EXPECT_EQ(g.markH, std::nearbyint(1812 / 6.0 * 0.8));
  const auto pics = rec.itemsOf(RecordingSurface::Op::Picture);
  // One picture for each slot, 5 days by 6 periods, drawn day by day: slot (d, p) is picture (d -
  // 1) * 6 + p - 1, so day 4 period 2 is number 19.
  ASSERT_EQ(pics.size(), 30u);
  EXPECT_EQ(test::stripCellOf(pics[0].picture), 25) << "a 24 in swap mode shows the full room";
  // Painting also writes to the state: in swap mode the verdict 24 is replaced by 21, so code that
  // reads Riyu after a paint sees the new value.
  EXPECT_EQ(w.Riyu[slotIndex(1, 1)], 21);
  EXPECT_EQ(test::stripCellOf(pics[1].picture), 10);
  EXPECT_EQ(test::stripCellOf(pics[3 * 6 + 1].picture), 26) << "22 in swap mode";
  // Picture 1 is day 1, period 2: the first column, one cell down, set 10 units in from the cell's
  // corner.
  EXPECT_EQ(pics[1].x1, 10);
  EXPECT_EQ(pics[1].y1, g.cellH + 10);
  const auto lines = rec.itemsOf(RecordingSurface::Op::Line);
  ASSERT_EQ(lines.size(), 1u) << "the teacher mask's line";
  EXPECT_EQ(lines[0].color, 0x0000FF);
  const auto boxes = rec.itemsOf(RecordingSurface::Op::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].color, 0xFF0500);
  // One column lies left of day 2 and two rows lie above period 3, so the frame's left edge is at
  // cellW, found here in x2, and its top at 2 * cellH.
  EXPECT_EQ(boxes[0].x2, g.cellW);
  EXPECT_EQ(boxes[0].y1, 2 * g.cellH);
}

TEST_F(TeianWindow, NoTargetRefusesAdoptionAndCancelRebuilds) {
  school();
  gOpt.OPTTRYLIMIT = 5;  // the searches run under the progress window's countdown
  gOpt.SIKO = 6;
  frmTEIAN* w = open(1, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(fFormFind("frmMsg"), nullptr) << "the progress window is closed after the searches";
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_EQ(w->state().Runs, 2);
  QPointer<frmTEIAN> guard(w);
  // No slot has been clicked yet, so adoption answers with a message and the window stays open for
  // the cancel below.
  w->Command2->click();
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"採用ボタンをクリックする前に、時間割枠から提案をクリックして下さい"}));
  ASSERT_FALSE(guard.isNull());
  w->Command1->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  // Cancelling leaves the same state value as an adoption does.
  EXPECT_EQ(gStatus.TeianState, 1);
}

TEST_F(TeianWindow, RoomChoiceListsTenCandidatesAndTakesTheFirst) {
  school();
  gSearch.RoomPushCount = 10;
  for (int i = 1; i <= 10; ++i) {
    KomaNode& n = gSearch.RoomPushList[static_cast<size_t>(i)];
    n.Kind = 1;
    n.Idx = static_cast<int16_t>(j1);
  }
  // Built directly instead of through the chooser, so nothing waits in an event loop and no timer
  // is needed to press the button.
  auto* f = new frmRSel;
  EXPECT_NEAR(f->Height(), 7100, 15);  // to the pixel
  EXPECT_EQ(f->Option1.size(), 10u);
  EXPECT_TRUE(f->Option1[1]->isChecked());
  // The text is put together from the lesson's id, 1A国, and the names that school() gave to the
  // records.
  EXPECT_EQ(f->Option1[1]->text().toStdString(), "基：1A国山田：1A：国語");
  EXPECT_EQ(f->chosen(), 1);
  EXPECT_EQ(test::fTextsCut(f), std::vector<std::string>{});
  f->Command1_Click();
}

TEST_F(TeianWindow, RewriteDialogSplitsAfterTheQuestionOrRefusesAnUnsetItem) {
  school();
  GrabInfo = KomaInfo{};
  GrabInfo.Kind = 1;
  GrabInfo.Index = j1;
  GrabInfo.FirstKoma = 1;
  GrabInfo.KomaHead = 1;
  GrabInfo.Day = 1;
  GrabInfo.Period = 1;
  const JyugyoRec& r = gData.JyugyoTbl[j1];
  // The four items are copied from the lesson itself, so the dialog opens with nothing changed.
  GrabInfo.Teach = r.Teach;
  GrabInfo.Class = r.Class;
  GrabInfo.Lesson = r.Lesson;
  GrabInfo.Room = r.Room;
  auto* f = static_cast<frmKMKakikae*>(fFormLoad("frmKMKakikae"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->comboT->currentIndex(), r.Teach);
  EXPECT_EQ(test::fTextsCut(f), std::vector<std::string>{});
  QPointer<frmKMKakikae> guard(f);
  // A combo index equals the table index, and tables count from 1, so index 0 means unset. The
  // dialog refuses it before asking anything.
  f->comboR->setCurrentIndex(0);
  f->Command1[1]->click();
  ASSERT_FALSE(guard.isNull());
  // With the room back, the values equal the lesson's own, which leads to the question about
  // splitting without a change. The answer has to be queued before the click that asks.
  f->comboR->setCurrentIndex(r.Room);
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  f->Command1[1]->click();
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"未設定の項目があります。駒書き換えが行えません",
                                                          "変更がありません、駒の分割を実行しますか"}));
  EXPECT_EQ(gData.JyugyoCnt, 2) << "the whole lesson is one block: rewritten in place";
  EXPECT_EQ(Trim(gData.JyugyoTbl[j1].Jid.view()), "変更:1A国");
}

TEST_F(TeianWindow, SupervisorDialogLaysOutSixteenTeachersAndRecordsTheChoice) {
  main = new mdi2018;
  main->resize(1280, 800);
  main->show();
  school();
  // school() made two teachers, so fourteen are added. The table is resized before the new entry
  // is written, since index t has to exist first; the size t + 2 leaves one entry beyond it.
  while (gData.TeachCnt < 16) {
    const int16_t t = ++gData.TeachCnt;
    gData.TeachTbl.resize(static_cast<size_t>(t) + 2);
    gData.TeachTbl[t].Name = "先生" + std::to_string(t);
    gData.TeachTbl[t].Grid = gData.SchoolGrid;
  }
  // The mark stands at day 1, period 1, the slot requested below, so teacher 5 can't be chosen:
  // the box is disabled and its tip reads 不可.
  gData.TeachTbl[5].Grid.at(1, 1) = 57;
  gData.TeachTbl[9].Name = "長谷川まゆみ";  // six characters: the size rule's smaller face, then to fit
  sKomaGridSET();
  JisyuReq = JisyuReqRec{};
  JisyuReq.Class = 1;
  JisyuReq.Teach = gData.JyugyoTbl[j1].Teach;
  JisyuReq.Room = gData.JyugyoTbl[j1].Room;
  JisyuReq.Lesson = gData.JyugyoTbl[j1].Lesson;
  JisyuReq.Kind = 1;
  JisyuReq.Index = static_cast<int16_t>(j1);
  JisyuReq.FirstKoma = 1;
  JisyuReq.KomaHead = 1;
  JisyuReq.Day = 1;
  JisyuReq.Period = 1;
  auto* f = static_cast<frmJiTeachSEL*>(sFormOpen("frmJiTeachSEL"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->layout().width, 6668);
  EXPECT_EQ(f->layout().height, 5600);
  EXPECT_NEAR(f->Width(), 6668, 100);  // the frame as the window system draws it
  EXPECT_EQ(f->chkSenPrn1.size(), 16u);
  EXPECT_EQ(f->chkSenPrn1[5]->toolTip().toStdString(), "不可");
  EXPECT_FALSE(f->chkSenPrn1[5]->isEnabled());
  EXPECT_FALSE(f->comSenPrn1[4]->isVisible());
  EXPECT_EQ(test::fTextsCut(f), std::vector<std::string>{});
  // Nothing chosen: the dialog stays. Then 先生7 supervises.
  QPointer<frmJiTeachSEL> guard(f);
  f->comSenPrn1[0]->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(guard.isNull());
  f->chkSenPrn1[7]->setChecked(true);
  // The dialog has to work from what it took over when it opened: with the global request emptied,
  // the choice must still reach lesson j1.
  JisyuReq = JisyuReqRec{};  // another opening elsewhere meanwhile
  // Changed while the dialog is open; confirming must not put an earlier value back.
  gOpt.OPTREN = 3;
  f->comSenPrn1[0]->click();
  EXPECT_EQ(gData.JyugyoTbl[j1].Teach, 7);
  EXPECT_EQ(gOpt.OPTREN, 3);
}

// As a user meets it: a placed timetable, the overview grid, 振替提案 from
// the pop-up of a placed piece, a proposal slot, 採用, then 一手戻し.
TEST_F(TeianWindow, TriedFromTheOverviewPopUp) {
  main = new mdi2018;
  main->resize(1280, 800);
  main->show();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  main->menu("menuITIRAN").Click();
  auto* g = static_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_NE(g, nullptr);
  g->Option1[1]->click();
  const TenallVars& v = gTenall;
  const int col = firstPlacedColumn();
  ASSERT_GT(col, 0);
  // Stands in for the user at the pop-up: 振替提案 is picked from popITIRAN, and any other pop-up is
  // dismissed with null. It is removed right after the click, so later menus are not answered by
  // it.
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* { return m->Name() == "popITIRAN" ? &main->menu("pop1Huri") : nullptr; });
  // The centre of the cell in column col and row 1, counting from 0, which is the row of class 1.
  // Button 2 below is the right one, which brings up the pop-up.
  const double x = col * v.Xdiff + v.Xdiff / 2.0, y = 1.5 * v.Ydiff;
  g->Pic1_MouseDown(2, 0, x, y);
  g->Pic1_MouseUp(2, 0, x, y);
  Menus::setPopupChooser(nullptr);
  auto* w = static_cast<frmTEIAN*>(fFormFind("frmTEIAN"));
  ASSERT_NE(w, nullptr) << dialogs.messages().size();
  EXPECT_FALSE(main->isEnabled());
  const QImage shot = w->grab().toImage();
  shot.save("teian_window.png");
  std::set<QRgb> colours;
  // Every fourth pixel in both directions is enough to tell a drawn window from a blank one, at a
  // sixteenth of the reads.
  for (int yy = 0; yy < shot.height(); yy += 4)
    for (int xx = 0; xx < shot.width(); xx += 4) colours.insert(shot.pixel(xx, yy));
  EXPECT_GT(colours.size(), 5u) << "the window shows more than a blank surface";
  EXPECT_EQ(test::fTextsCut(w), std::vector<std::string>{});

  // The first proposal slot, adopted and taken back.
  const TeianWin& s = w->state();
  const auto [pd, pp] = firstProposalSlot(w);
  ASSERT_GT(pd, 0) << "the search found a proposal slot";
  // A copy, because adoption closes the window that owns the state, and the piece is still needed
  // for the checks after it.
  const KomaNode piece = s.Req;
  click(w, pd, pp);
  EXPECT_GT(s.iNodeStart, 0);
  w->Command2->click();
  const JyugyoRec& moved = gData.JyugyoTbl[piece.Idx];
  EXPECT_EQ(moved.Day[piece.BlockHead], pd);
  EXPECT_EQ(moved.Period[piece.BlockHead], pp);
  main->menu("menuItteModosi").Click();
  EXPECT_EQ(gData.JyugyoTbl[piece.Idx].Day[piece.BlockHead], piece.Day);
  EXPECT_EQ(gData.JyugyoTbl[piece.Idx].Period[piece.BlockHead], piece.Period);
}

// 採用 from the maximised overview grid while 時間割情報 is open: once the
// proposal window has closed and the main window is in front again, the grid
// is still the window in front, and the status window is not maximised over it.
TEST_F(TeianWindow, AdoptionLeavesTheMaximisedOverviewInFront) {
  main = new mdi2018;
  main->resize(1280, 800);
  main->show();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  // Opened before the overview grid, so that the status window is already there, behind the grid,
  // when the proposal is adopted.
  sInfoShow();
  main->menu("menuITIRAN").Click();
  auto* g = static_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_NE(g, nullptr);
  g->setWindowState(WindowStateMaximized);
  g->Option1[1]->click();
  // Activation and focus take effect through events, so they are processed before the assertion
  // that the grid is in front. Without that starting point the final check would prove nothing.
  main->activateWindow();
  g->Pic1->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(main->ActiveForm(), g);
  const TenallVars& v = gTenall;
  const int col = firstPlacedColumn();
  ASSERT_GT(col, 0);
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* { return m->Name() == "popITIRAN" ? &main->menu("pop1Huri") : nullptr; });
  g->Pic1_MouseDown(2, 0, col * v.Xdiff + v.Xdiff / 2.0, 1.5 * v.Ydiff);
  g->Pic1_MouseUp(2, 0, col * v.Xdiff + v.Xdiff / 2.0, 1.5 * v.Ydiff);
  Menus::setPopupChooser(nullptr);
  auto* w = static_cast<frmTEIAN*>(fFormFind("frmTEIAN"));
  ASSERT_NE(w, nullptr);
  QCoreApplication::processEvents();
  const auto [pd, pp] = firstProposalSlot(w);
  ASSERT_GT(pd, 0);
  click(w, pd, pp);
  w->Command2->click();
  // What the window manager does once the proposal window has gone.
  main->activateWindow();
  QCoreApplication::processEvents();
  // The timer's handler is run at once instead of waiting for its interval, so that a refresh of
  // the status window has happened before the order of the windows is checked.
  if (auto* r = static_cast<frmAutoReport*>(fFormFind("frmAutoReport"))) r->Timer1.fire();
  EXPECT_EQ(main->ActiveForm(), g);
  Form* status = fFormFind("frmAutoReport");
  ASSERT_NE(status, nullptr);
  EXPECT_NE(status->WindowState(), WindowStateMaximized);
}

}  // namespace
}  // namespace hm
