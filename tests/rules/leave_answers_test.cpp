// The answers of the questions met on the roads that end an entry's stay,
// for a storing box of each window family, the file marked changed: いいえ to
// the main window's close discards only what the question names (the
// timetable's unsaved edits: no file is written), while an option or print
// entry is in the settings store once the program is gone; はい to 新規's
// save question writes the file with the entry before the new timetable
// begins, and with the save dialog's キャンセル nothing begins, nothing is
// written and the user stays in the box. (The close's キャンセル and はい, and 新規's いいえ, are rows of
// leave_first_test.cpp.) The print windows that write what they hold only
// as they close are still open when いいえ ends the program: their entries
// are in the settings store too.
#include <gtest/gtest.h>

#include <QFile>

#include "common/hmeread.h"
#include "platform/qt/flex_grid.h"
#include "print/fmdcprnsettei2.h"
#include "print/core/gakujiset.h"
#include "print/fmdcprnsettei3.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {
namespace {

struct AnswerRow {
  const Entry* entry;
  Road road;
  MsgAnswer answer;
};

class LeaveAnswers : public LeaveWindows, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(LeaveAnswers, EachAnswerKeepsOrDiscardsWhatItsQuestionNames) {
  const AnswerRow& row = GetParam();
  const Entry& e = *row.entry;
  QPointer<Form> w;
  QPointer<QMdiSubWindow> sub, other;
  QWidget* box = openAndType(e, w, sub, other);
  if (HasFatalFailure() || !box) return;
  boxes.texts.clear();
  boxes.titles.clear();
  boxes.file = path();
  // 新規's キャンセル: はい to its question, then the save dialog cancelled.
  const bool cancelled = row.road == Road::Command && row.answer == MsgAnswer::Cancel;
  if (cancelled) boxes.files = {""};
  gData.DataChanged = 1;
  Walked did;
  walk(row.road, e, w, sub, other, did, cancelled ? MsgAnswer::Yes : row.answer);
  if (HasFatalFailure()) return;
  for (const std::string& m : entryMessages()) ADD_FAILURE() << "message: " << m;
  ASSERT_FALSE(boxes.titles.empty()) << "the road asks its question";
  EXPECT_TRUE(e.stored()) << "the entry is stored";
  if (cancelled) {
    // 新規, はい, the save dialog's キャンセル: the save asked for is not made,
    // so nothing is begun or written, and the user's window stays with the
    // entry and the keys in its box (a cell's editor that closed as the
    // keys went to the question gives them to its cell).
    EXPECT_FALSE(fFormFind("frmsinki")) << "no new timetable begun";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path()))) << "キャンセル writes no file";
    EXPECT_TRUE(w && w->isVisible()) << "the window stays";
    const TypedKey k = typeKey();
    const std::string n = e.name;
    const bool cellEditor = n == "LessonIdCell" || n == "LessonUnitsList" || n.rfind("GroupMember", 0) == 0;
    bool inCell = false;
    for (FlexGrid* g : w->findChildren<FlexGrid*>())
      inCell = inCell || (cellEditor && k.receiver && (k.receiver == g || g->isAncestorOf(k.receiver)));
    EXPECT_TRUE(controlTook(k, box) || inCell) << "the keys stay in the box: " << k;
    return;
  }
  if (row.road == Road::CloseYesSave) {
    EXPECT_EQ(boxes.titles[0], "終了の確認");
    EXPECT_TRUE(did.closed) << "いいえ ends the program";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path()))) << "いいえ writes no file";
    if (e.kept) {
      EXPECT_TRUE(e.kept()) << "the settings store holds the entry";
    }
    return;
  }
  // 新規, はい: saved under the name asked, then the child windows close.
  EXPECT_FALSE(w && w->isVisible()) << "the window closes";
  if (e.kept) {
    EXPECT_TRUE(e.kept()) << "the settings store holds the entry";
  }
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path()))) << "はい writes the file";
  if (e.inFile) {
    roadMenusClose();
    if (Form* s = fFormFind("frmsinki")) s->Unload();
    flushDeletes();
    ASSERT_EQ(fDataLoad(path()), 0);
    EXPECT_TRUE(e.stored()) << "the file holds the entry";
  }
}

// The field ticked by the row: its place in the order is stored under its number.
int gGakujiTicked = 0;
bool gakujiKept() {
  const std::string v = settingOf("GAKUJI" + gOut.gstrCSVReg, std::to_string(gGakujiTicked).c_str());
  return v != "<none>" && v != "0";
}

// HTML出力設定 & 出力's home page and a field ticked in 学事システム用の時間割出力の設定:
// held by the window until it closes.
const Entry kHeldEntries[] = {
    {"HtmlHome", [](LeaveWindows&) { return shown("fmdcPrnSettei2"); },
     [](LeaveWindows& t, Form* f) { t.typeInto(as<fmdcPrnSettei2>(f)->Text1, "top.html"); },
     [] { return settingOf("HTML", "home") == "top.html"; }, nullptr, false, "閉じる",
     [] { return settingOf("HTML", "home") == "top.html"; }},
    {"GakujiField", [](LeaveWindows&) { return shown("fmdcPrnSettei3"); },
     [](LeaveWindows&, Form* f) {
       auto* w = as<fmdcPrnSettei3>(f);
       gGakujiTicked = 1;
       while (gGakujiTicked <= kGakujiFieldCount && w->chkSenPrn2[static_cast<std::size_t>(gGakujiTicked)]->isChecked())
         ++gGakujiTicked;
       ASSERT_LE(gGakujiTicked, kGakujiFieldCount);
       QCheckBox* c = w->chkSenPrn2[static_cast<std::size_t>(gGakujiTicked)];
       QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
       QCoreApplication::processEvents();
       ASSERT_TRUE(c->isChecked());
     },
     [] { return gakujiKept(); }, nullptr, false, "閉じる", [] { return gakujiKept(); }},
};

std::vector<AnswerRow> answerRows() {
  std::vector<AnswerRow> r;
  for (const Entry& e : kEntries) {
    if (e.refusal) continue;  // a refusal stops the road before any question
    r.push_back({&e, Road::CloseYesSave, MsgAnswer::No});
    r.push_back({&e, Road::Command, MsgAnswer::Yes});
    r.push_back({&e, Road::Command, MsgAnswer::Cancel});
  }
  for (const Entry& e : kHeldEntries) r.push_back({&e, Road::CloseYesSave, MsgAnswer::No});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Builder, LeaveAnswers, ::testing::ValuesIn(answerRows()),
                         [](const ::testing::TestParamInfo<AnswerRow>& i) {
                           return std::string(i.param.entry->name) +
                                  (i.param.road != Road::Command           ? "_MainCloseNo"
                                   : i.param.answer == MsgAnswer::Cancel ? "_NewCancel"
                                                                         : "_NewYes");
                         });

}  // namespace
}  // namespace hm::test
