/*
 * Runs the two text exports, sGakujiOUT and sKantanOUT, on small schools built in gData and
 * compares the written text line for line. A test builds the school, sets the chosen classes in
 * gPrnRun and, for sGakujiOUT, the columns in gOut, then queues a file name for the dialog before
 * it exports. The file is read back and converted from CP932, so the expected strings can stay in
 * the source's own encoding. The order of the lines is checked on a generated school through
 * fGakujiText, which gives the text without a file.
 */
#include "bench/school_gen.h"
#include "print/engine/text/txtexport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/komagrid.h"
#include "common/print/pvfile.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "print/engine/prnoutput.h"
#include "tests/common/school_builder.h"
#include "tests/common/work_folder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

class TxtExportTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    dir = work.root() / "out";
    fs::create_directories(dir);
  }
  // Queues the path the file dialog will answer with, so it has to be called before the export;
  // one call serves one export.
  std::string answer(const std::string& name) {
    const std::string p = (dir / name).string();
    dialogs.fileAnswers.push_back(p);
    return p;
  }
  // Takes the bytes as they are, so the "\r\n" line ends are part of what the tests compare.
  static std::string text(const std::string& path) {
    std::string b;
    fReadBytes(path, b);
    return fromCp932(b);
  }
  // Element 0 of a target list holds the count: classes({c12, c21}) stores {2, c12, c21}, and an
  // empty list stores {0}.
  void classes(std::vector<int16_t> list) {
    list.insert(list.begin(), static_cast<int16_t>(list.size()));
    gPrnRun.TargetList[kPrnClass] = list;
  }
  // The order of the list is the order of the columns, not the field numbers: choose({21, 20, 19})
  // puts field 21 first. Both arrays are cleared first because a test may choose more than once.
  void choose(std::vector<int> fields) {
    gOut.GakujiPos.fill(0);
    gOut.GakujiSel.fill(0);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      gOut.GakujiPos[static_cast<std::size_t>(fields[i])] = static_cast<int16_t>(i + 1);
      gOut.GakujiSel[static_cast<std::size_t>(fields[i])] = 1;
    }
    gOut.GakujiCnt = static_cast<int16_t>(fields.size());
  }
  ScopedWorkFolder work;
  fs::path dir;
};

TEST_F(TxtExportTest, SchoolAdministrationLinesByDayPeriodAndClass) {
  SchoolBuilder b(7, 6);
  gData.JigenLabel[1] = "１";
  // Periods from 3 on get no label, so the last line of the block at periods 1 to 3 has an empty
  // period column.
  gData.JigenLabel[2] = "２";
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  gData.ClassTbl[c].Name = "1年1組";
  gData.RoomTbl[r].Name = "1-1";
  gData.LessonTbl[l].Name = "国語";
  gData.LessonTbl[l].Ryaku1 = "国";
  gData.TeachTbl[t].Name = "山,田 ";
  const int16_t j = b.addLesson(c, r, l, t, {1, 3});
  gData.JyugyoTbl[j].Jid = "1A国語";
  SchoolBuilder::placeJ(j, 1, 1, 1);
  SchoolBuilder::placeJ(j, 2, 7, 1);
  classes({c});
  choose({1, 3, 4, 5, 6, 7, 8});
  const std::string path = answer("g.txt");
  EXPECT_EQ(sGakujiOUT("時間割data.txt"), 0);
  // A block of three gives three lines; day 7 is Sunday whatever the school
  // calls it; a "," in a name goes out unchanged.
  EXPECT_EQ(text(path),
            "月,１,1A国語,1年1組,1-1,国語,山,田\r\n"
            "日,１,1A国語,1年1組,1-1,国語,山,田\r\n"
            "日,２,1A国語,1年1組,1-1,国語,山,田\r\n"
            "日,,1A国語,1年1組,1-1,国語,山,田\r\n");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"学事システム用データを書き出しました"});

  // The day's name and the subject's short name.
  choose({2, 11});
  const std::string p2 = answer("g2.txt");
  sGakujiOUT("x");
  EXPECT_EQ(text(p2), "月曜日,国\r\n日曜日,国\r\n日曜日,国\r\n日曜日,国\r\n");

  // The block's length and the short name with the running number, which
  // the export numbers itself; a group's names are empty for a plain lesson.
  choose({21, 20, 19});
  gData.JyugyoTbl[j].KamokuJun = 0;
  const std::string p4 = answer("g4.txt");
  sGakujiOUT("x");
  EXPECT_EQ(text(p4), "国01,1,\r\n国01,3,\r\n国01,3,\r\n国01,3,\r\n");

  // No class: an empty file and the message.
  classes({});
  const std::string p3 = answer("g3.txt");
  // The exports above have left their messages here; without the clear the single message expected
  // below would not stand alone.
  dialogs.shown.clear();
  sGakujiOUT("x");
  EXPECT_TRUE(fs::exists(p3));
  EXPECT_EQ(fs::file_size(p3), 0u);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"学事システム用データを書き出しました"});
}

// The bucketed export meets the pieces in the order of the plain walk over
// days, periods and chosen classes: lessons in table order, then the marked
// member rows of the groups.
TEST_F(TxtExportTest, SchoolAdministrationLinesInThePlainWalksOrder) {
  gen::sSchoolGen(6, 3);
  gen::sSchoolPlaceFirstFit();
  const TimetableData& x = gData;
  choose({4, 5});
  // Out of numerical order on purpose: a walk by class number would give other lines. Unlike a
  // target list, this one has no count in front.
  const std::vector<int> classes = {3, 1, 5};
  std::string want;
  for (int d = 1; d <= x.Nissuu; ++d)
    for (int p = 1; p <= x.Jigensuu; ++p)
      for (int c : classes) {
        const std::string cls = Trim(x.ClassTbl[static_cast<std::size_t>(c)].Name.view());
        for (int j = 1; j <= x.JyugyoCnt; ++j) {
          const JyugyoRec& l = x.JyugyoTbl[static_cast<std::size_t>(j)];
          // A piece is matched by its starting slot alone and gives one line, which suits pieces
          // one period long; a longer block is exported with a line for each period.
          for (int k = 1; k <= l.KomaCnt; ++k)
            if (l.Class == c && l.Day[static_cast<std::size_t>(k)] == d && l.Period[static_cast<std::size_t>(k)] == p)
              want += Trim(l.Jid.str()) + "," + cls + "\r\n";
        }
        for (int g = 1; g <= x.SJyugyoCnt; ++g) {
          const SJyugyoRec& s = x.SJyugyoTbl[static_cast<std::size_t>(g)];
          // Rows run outside pieces, and a row counts only for the pieces its ○ marks; its lesson
          // ID comes from TextA.
          for (int r = 1; r <= s.RowCnt; ++r)
            for (int k = 1; k <= s.KomaCnt; ++k)
              if (s.Rows[static_cast<std::size_t>(r)].Class == c && s.Rows[static_cast<std::size_t>(r)].KomaMark.charAt(k) == "○" &&
                  s.Day[static_cast<std::size_t>(k)] == d && s.Period[static_cast<std::size_t>(k)] == p)
                want += Trim(s.TextA[static_cast<std::size_t>(r)].str()) + "," + cls + "\r\n";
        }
      }
  // Guards against a school with hardly any placed pieces, where the comparison would prove
  // little.
  ASSERT_GT(want.size(), 100u);
  EXPECT_EQ(fGakujiText(classes), want);
}

TEST_F(TxtExportTest, NoFieldChosenStopsBeforeAnyDialog) {
  SchoolBuilder b(5, 6);
  classes({b.addClass()});
  choose({});
  EXPECT_EQ(sGakujiOUT("x"), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "出力項目がひとつも指定されていません");
  EXPECT_EQ(dialogs.shown[0].title, "出力設定エラー");
  // A preview shows the hint and spends its flag, so the next export asks for a file.
  dialogs.shown.clear();
  // Records the sPVSet call the preview makes, so it must exist before the export runs.
  StubForm window(kFrmPrnSettei1);
  gPrnRun.TextPreview = 1;
  sGakujiOUT("x");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(gPrnRun.TextPreview, 0);
  EXPECT_EQ(text(fPreViewPath()), "出力項目がひとつも指定されていません");
  EXPECT_EQ(window.calls, std::vector<std::string>{"sPVSet"});
}

TEST_F(TxtExportTest, EasySettingLines) {
  SchoolBuilder b(5, 6);
  const int16_t c11 = b.addClass(), c12 = b.addClass(), c21 = b.addClass();
  gData.ClassTbl[c11].Gakunen = gData.ClassTbl[c12].Gakunen = "１年";
  gData.ClassTbl[c21].Gakunen = "２年";
  const int16_t l = b.addSubject(), t = b.addTeacher(), u = b.addTeacher(), r = b.addRoom();
  gData.LessonTbl[l].Name = "国語";
  gData.TeachTbl[t].Name = "山田";
  gData.TeachTbl[u].Name = "a:b";
  const int16_t j1 = b.addLesson(c12, r, l, t, {2, 2});
  gData.JyugyoTbl[j1].Jid = "1B国語";
  b.addLesson(c12, r, l, t, {3});
  b.addLesson(c12, r, l, u, {4, 1});
  for (int k = 0; k < 3; ++k) {
    // Three groups of one name, to be told apart in the output as 選択A, 選択A1 and 選択A2. Class c11 is
    // a member but is not chosen below.
    const int16_t g = b.addGroup({{c11, r, l, t, 1u}, {c12, r, l, t, 1u}, {c21, r, l, t, 1u}}, {k == 2 ? 4 : 3});
    gData.SJyugyoTbl[g].Name = "選択A";
    gData.SJyugyoTbl[g].TextA[2] = "S";
  }
  classes({c12, c21});
  const std::string path = answer("k.hmx");
  EXPECT_EQ(sKantanOUT("授業設定.hmx"), 0);
  // The fourth column starts with the summed block lengths: {2, 2} gives 4② and {4, 1} gives 5③,
  // while a single block of 4 stays a plain 4. The sixth counts classes within their grade, so c12
  // is 2 and c21 is 1; a group's 1-2 includes c11 although it was not chosen. The ID S belongs to
  // row 2, hence only to the lines of c12.
  EXPECT_EQ(text(path),
            "１年:国語:山田:4②::2:1B国語\r\n"
            "１年:国語:山田:3③::2:\r\n"
            "１年:国語:a：b:5③::2:\r\n"
            "１年:国語:山田:3③:選択A:1-2:S\r\n"
            "１年:国語:山田:3③:選択A1:1-2:S\r\n"
            "１年:国語:山田:4:選択A2:1-2:S\r\n"
            "２年:国語:山田:3③:選択A:1:\r\n"
            "２年:国語:山田:3③:選択A1:1:\r\n"
            "２年:国語:山田:4:選択A2:1:\r\n");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"名前に含まれる半角の「:」を全角の「：」に置き換えて書き出しました。"});
  // The file dialog is recorded in shown but not in messages(), so two entries here go with one
  // message above.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].title, "出力先のファイル名を指定");
}

}  // namespace
}  // namespace hm
