/*
 * Writes name records through the four name writers and checks the result as records read back by
 * the readers and as exact lines. Every test first fills gData with fill(). Outside a preview a
 * writer takes its path from the save dialog, which out() answers in advance, so paths must be
 * queued in the order of the writer calls. The list passed to a writer has its length at index 0
 * and 1-based record indices after it.
 */
#include "common/names/namewrite.h"

#include <gtest/gtest.h>

#include "common/names/nameread.h"
#include "common/print/pvfile.h"
#include "tests/common/names/names_fixture.h"
#include "tests/common/work_folder.h"

namespace hm {
namespace {

class NameWrite : public NamesTest {
protected:
  // The path the save dialog will answer with.
  std::string out(const std::string& name) {
    const std::string p = (dir / name).string();
    dialogs.fileAnswers.push_back(p);
    return p;
  }
  // all(2) gives {2, 1, 2}: the length, then the indices.
  static std::vector<int16_t> all(int n) {
    std::vector<int16_t> v{static_cast<int16_t>(n)};
    for (int i = 1; i <= n; ++i) v.push_back(static_cast<int16_t>(i));
    return v;
  }
  // The order matters: subjects look up their room and teachers their class while being read, so
  // rooms come before subjects and classes before teachers.
  void fill() {
    csvRomNameGET(file("r.txt", {"特別,理科室,理,理科,1,2,予備,佐藤,255", " ,音楽室 "}));
    gData.RoomTbl[2].Name = "  音楽室";
    csvClsNameGET(file("c.txt", {"普通,1-1,１－１,11,1,山田,65280", "1-2"}), 0);
    csvLsnNameGET(file("l.txt", {"理科,物理,物,物,2,理科室,実験,16711680", "国語,現代文", "芸術,音楽,,,,音楽室"}));
    csvTeaNameGET(file("t.txt", {"山田,,,理科,1,1-1,教務,非常勤,週3日,連続可休憩不要,99", "鈴木,,,,,1-2"}));
    ASSERT_TRUE(dialogs.shown.empty());
  }
};

// Compares the fields the four kinds have in common. Text is trimmed first, so a difference only
// in surrounding blanks passes, such as the two that room 2 is given in fill().
template <class Rec>
void expectNames(const Rec& a, const Rec& b) {
  EXPECT_EQ(Trim(a.Name), Trim(b.Name));
  EXPECT_EQ(Trim(a.Ryaku1), Trim(b.Ryaku1));
  EXPECT_EQ(Trim(a.Ryaku2), Trim(b.Ryaku2));
  EXPECT_EQ(Trim(a.Gakunen), Trim(b.Gakunen));
  EXPECT_EQ(Trim(a.Comment), Trim(b.Comment));
  EXPECT_EQ(a.Color, b.Color);
}

TEST_F(NameWrite, EveryWriterReadsBackTheSameRecords) {
  fill();
  const TimetableData before = gData;
  int16_t preview = 0;
  const std::string r = out("r.out"), c = out("c.out"), l = out("l.out"), t = out("t.out");
  EXPECT_EQ(csvRomName(fNameOutFile(33), all(gData.RoomCnt), preview), 0);
  EXPECT_EQ(csvClsName("クラス名出力.txt", all(gData.ClassCnt), preview), 0);
  EXPECT_EQ(csvLsnName("科目名出力.txt", all(gData.LessonCnt), preview, 0), 0);
  EXPECT_EQ(csvTeaName("先生名出力.txt", all(gData.TeachCnt), preview), 0);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{"教室名などのデータを書き出しました", "クラス名などのデータを書き出しました",
                                      "科目名などのデータを書き出しました", "先生名などのデータを書き出しました"}));

  // The readers append, so without this reset the reloaded records would follow the old ones and
  // the counts would double.
  gData.RoomCnt = gData.ClassCnt = gData.LessonCnt = gData.TeachCnt = 0;
  csvRomNameGET(r);
  csvClsNameGET(c, 0);
  csvLsnNameGET(l);
  csvTeaNameGET(t);
  const TimetableData& d = gData;
  ASSERT_EQ(d.RoomCnt, before.RoomCnt);
  ASSERT_EQ(d.ClassCnt, before.ClassCnt);
  ASSERT_EQ(d.LessonCnt, before.LessonCnt);
  ASSERT_EQ(d.TeachCnt, before.TeachCnt);
  for (int i = 1; i <= d.RoomCnt; ++i) {
    SCOPED_TRACE("room " + std::to_string(i));
    expectNames(d.RoomTbl[i], before.RoomTbl[i]);
    EXPECT_EQ(d.RoomTbl[i].Syuyou, before.RoomTbl[i].Syuyou);
    EXPECT_EQ(d.RoomTbl[i].Tantou, before.RoomTbl[i].Tantou);  // person in charge and spare text stay apart
    EXPECT_EQ(d.RoomTbl[i].Extra, before.RoomTbl[i].Extra);
  }
  for (int i = 1; i <= d.ClassCnt; ++i) {
    SCOPED_TRACE("class " + std::to_string(i));
    expectNames(d.ClassTbl[i], before.ClassTbl[i]);
    EXPECT_EQ(d.ClassTbl[i].Tannin, before.ClassTbl[i].Tannin);
  }
  for (int i = 1; i <= d.LessonCnt; ++i) {
    SCOPED_TRACE("subject " + std::to_string(i));
    expectNames(d.LessonTbl[i], before.LessonTbl[i]);
    EXPECT_EQ(d.LessonTbl[i].UseRoom, before.LessonTbl[i].UseRoom);
    EXPECT_EQ(d.LessonTbl[i].Extra, before.LessonTbl[i].Extra);
  }
  for (int i = 1; i <= d.TeachCnt; ++i) {
    SCOPED_TRACE("teacher " + std::to_string(i));
    const TeachRec &a = d.TeachTbl[i], &b = before.TeachTbl[i];
    expectNames(a, b);
    EXPECT_EQ(a.HomeClassName, b.HomeClassName);
    EXPECT_EQ(a.HomeClass, b.HomeClass);
    EXPECT_EQ(a.Koumu, b.Koumu);
    EXPECT_EQ(a.Hijoukin, b.Hijoukin);
    EXPECT_EQ(a.Renzoku, b.Renzoku);
    EXPECT_EQ(a.NoBreak, b.NoBreak);
    EXPECT_EQ(a.Memo, b.Memo);
  }
}

TEST_F(NameWrite, LinesAsWritten) {
  fill();
  gData.TeachTbl[2].Hijoukin = "常勤";
  gData.TeachTbl[2].Koumu = "教務,\"生徒\"指導";  // quoted as a spreadsheet quotes it
  gData.SJyugyoCnt = 1;
  gData.SJyugyoTbl.resize(2);
  gData.SJyugyoTbl[1].Name = "選択Ａ";
  gData.SJyugyoTbl[1].Color = 7;
  int16_t preview = 0;
  // Queued in the order of the calls below. The 1 passed last to csvLsnName adds the rows of
  // SJyugyoTbl after the subjects; the round trip above passes 0.
  const std::string l = out("l.out"), t = out("t.out"), r = out("r.out");
  // The list's order, not the index order; an index past the count is skipped.
  csvLsnName("", {3, 3, 1, 9}, preview, 1);
  csvTeaName("", all(2), preview);
  csvRomName("", {1, 1}, preview);
  EXPECT_EQ(lines(l), (std::vector<std::string>{"芸術,音楽,音楽,音楽,,音楽室,,0,", "理科,物理,物,物,２,理科室,実験,16711680,",
                                                ",選択Ａ,,,,,,7,"}));
  // The grade comes out full-width. Hijoukin, Renzoku and NoBreak are joined in the tenth field,
  // and the memo stands in the ninth and again in the twelfth. A Hijoukin of 常勤 is not written, so
  // the eighth field of 鈴木 is empty.
  EXPECT_EQ(lines(t), (std::vector<std::string>{"山田,山田,山田,理科,１,1-1,教務,非常勤,週3日,非常勤連続可休憩不要,99,週3日",
                                                "鈴木,鈴木,鈴木,,,1-2,\"教務,\"\"生徒\"\"指導\",,,,0,"}));
  EXPECT_EQ(lines(r), (std::vector<std::string>{"特別,理科室,理,理科,１,2,予備,佐藤,255"}));
}

TEST_F(NameWrite, PreviewCancelAndFailure) {
  fill();
  ScopedWorkFolder work;
  // A preview of 1 sends the output to the preview file without a dialog. The writer sets it back
  // to 0, so the same call further down asks for a path.
  int16_t preview = 1;
  EXPECT_EQ(csvClsName("クラス名出力.txt", {1, 2}, preview), 0);
  EXPECT_EQ(preview, 0);
  EXPECT_TRUE(dialogs.shown.empty());  // no dialog, no done message
  // In the user's work folder, not the current one.
  EXPECT_EQ(fPreViewPath(), (work.root() / "devidada2018" / kPreViewFile).string());
  // {1, 2} is a list of one record, class 2. 鈴木 is not in the class file; the name came from the
  // teacher line that gives 1-2 as homeroom.
  EXPECT_EQ(lines(fPreViewPath()), (std::vector<std::string>{",1-2,1-2,1-2,,鈴木,0"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "here" / kPreViewFile));

  // No answer is queued, so the dialog counts as cancelled and no message follows.
  EXPECT_EQ(csvClsName("クラス名出力.txt", {1, 2}, preview), -1);  // the dialog cancels
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, "file");

  dialogs.shown.clear();
  const std::string bad = (dir / "no" / "such" / "c.txt").string();
  dialogs.fileAnswers.push_back(bad);
  // Even an empty list opens the file, so the missing folder is reported. shown also holds the
  // file dialog, hence messages() for the text and back() for the message box.
  EXPECT_NE(csvClsName("", {0}, preview), 0);
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{bad + "ファイルが開けません。"});
  EXPECT_EQ(dialogs.shown.back().title, "クラスファイルオープンエラー");
  EXPECT_EQ(dialogs.shown.back().icon, MsgIcon::Critical);
}

}  // namespace
}  // namespace hm
