// The options the timetable file holds are part of the timetable: a user's
// change to one of them marks the timetable changed, so that the main
// window's close asks before it is lost, also right after a save; a change
// to an option kept only in the settings store marks nothing.
#include <QApplication>
#include <QTemporaryDir>

#include "common/hmewrite.h"
#include "options/frmoptioncs.h"
#include "options/frmoptionv.h"
#include "tests/options/options_fixture.h"

namespace hm::test {
namespace {

class OptionChanged : public OptionsTest {
protected:
  void SetUp() override {
    OptionsTest::SetUp();
    makeMain().resize(1280, 900);
    main->show();
    loadGolden();
    gData.DataChanged = 0;
  }
};

TEST_F(OptionChanged, AChangeToWhatTheFileHoldsMarksTheTimetableChanged) {
  frmOption* w = open();
  ASSERT_TRUE(w);
  sFormOpen("frmOptionV");
  auto* v = qobject_cast<frmOptionV*>(fFormFind("frmOptionV"));
  ASSERT_TRUE(v);
  sFormOpen("frmOptionCS");
  auto* cs = qobject_cast<frmOptionCS*>(fFormFind("frmOptionCS"));
  ASSERT_TRUE(cs);
  auto tick = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
  struct Case {
    const char* name;
    std::function<void()> act;
    bool marks;
  };
  const std::vector<Case> cases = {
      {"一日の授業時間を制限する ticked", [&] { tick(w->Check[kCheckJIKAN]); }, true},
      {"its box left with a new number", [&] { enter(w->Text[kBoxDAY], w->Text[kBoxDAY]->text() == "2" ? "3" : "2"); },
       true},
      {"its box left with the number it had", [&] { enter(w->Text[kBoxDAY], w->Text[kBoxDAY]->text()); }, false},
      {"its box refused", [&] { enter(w->Text[kBoxDAY], "99"); }, false},
      {"試行方針", [&] { tick(w->Option1[gOpt.SIKO == 18 ? 2 : 18]); }, true},
      {"帯(スライド)時間割 ticked", [&] { tick(w->Check[kCheckObi]); }, true},
      {"複数提案の作成 (settings only)", [&] { tick(w->Check[kCheckTEIAN]); }, false},
      {"the time limit's box (settings only)", [&] { enter(w->Text[kBoxTRY], "45"); }, false},
      {"授業数の表示 in 表示＆その他", [&] { tick(v->Check[kVCheckLCNT]); }, true},
      {"連動 in 表示＆その他 (settings only)", [&] { tick(v->Check[kVCheckRENDO]); }, false},
      // Carried by the file's teacher 0 and room 0 lines.
      {"キャンパスセット: 先生欄が空白の授業も駒入れする", [&] { tick(cs->Check[kCSCheckTNULL]); }, true},
      {"キャンパスセット: 教室欄が空白の授業も駒入れする", [&] { tick(cs->Check[kCSCheckRNULL]); }, true},
      {"キャンパスセット: 関連情報表示を一覧形式で (settings only)", [&] { tick(cs->Check[kCSCheckv3]); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.msgAnswers = {MsgAnswer::OK};
    gData.DataChanged = 0;
    c.act();
    QCoreApplication::processEvents();
    EXPECT_EQ(gData.DataChanged, c.marks ? 1 : 0);
  }
}

// The box's entry typed after a save and not left: the main window's close
// leaves it first and then asks, and the entry goes into the file.
TEST_F(OptionChanged, AnEntryTypedAfterASaveIsAskedForByTheClose) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/t.hme";
  frmOption* w = open();
  ASSERT_TRUE(w);
  if (!w->Check[kCheckJIKAN]->isChecked())
    QTest::mouseClick(w->Check[kCheckJIKAN], Qt::LeftButton, {}, QPoint(6, 6));
  ASSERT_EQ(fDataSave(path), 0);
  gData.DataFolder = dir.path().toStdString() + "/";
  gData.DataName = "t.hme";
  ASSERT_EQ(gData.DataChanged, 0);
  const std::string typed = w->Text[kBoxDAY]->text() == "2" ? "3" : "2";
  w->Text[kBoxDAY]->setFocus();
  QTest::keyClick(w->Text[kBoxDAY], Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w->Text[kBoxDAY], QString::fromStdString(typed));
  ASSERT_EQ(QApplication::focusWidget(), w->Text[kBoxDAY]);

  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(main->close());
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{"現在の編集内容をファイルに保存しますか"});
  EXPECT_EQ(gOpt.OPTMAX, std::stoi(typed));
  ASSERT_EQ(fDataSave(path), 0);
  gOpt.OPTMAX = 0;
  ASSERT_EQ(fDataLoad(path), 0);
  EXPECT_EQ(gOpt.OPTMAX, std::stoi(typed)) << "the file holds the entry";
}

}  // namespace
}  // namespace hm::test
