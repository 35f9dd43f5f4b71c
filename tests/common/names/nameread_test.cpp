/*
 * Feeds small files to the four name readers and checks the records they leave in gData and the
 * messages they show. A typical test writes its lines with file(), calls a reader and looks at the
 * tables, where records start at index 1. The readers append to what is held, so a test that wants
 * to start afresh sets the count to 0. Names are resolved to indices during the read, so rooms
 * have to come before the subjects that use them and classes before their teachers.
 */
#include "common/names/nameread.h"

#include <gtest/gtest.h>

#include "common/crlfcut.h"
#include "common/names/namedata.h"
#include "common/names/names.h"
#include "common/names/nametext.h"
#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

using NameRead = NamesTest;

TEST_F(NameRead, ClassLinesFieldByField) {
  // The empty line and the line of only tab, blank and quotes give no record, so six lines leave
  // four classes.
  csvClsNameGET(file("c.txt", {"１年Ａ組特別進学コース",
                                "\"普通科\",\"2年A組\",\"2A\",\"\",\" 2年 \",\"山田\",\"255\"",
                                "普通科，3年B組，3B，３Ｂ，3年，，65280",
                                "",
                                "\t \" ” “",
                                ","}),
                0);
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(gData.ClassCnt, 4);
  const ClassRec& one = gData.ClassTbl[1];
  EXPECT_EQ(str(one.Name), "１年Ａ組特別進学コース");
  EXPECT_EQ(one.Comment, "");
  EXPECT_EQ(str(one.Ryaku1), "１年Ａ組特別進学コース");
  EXPECT_EQ(str(one.Ryaku2), "1年A組特別進学");  // half-width, cut to 8
  EXPECT_EQ(one.Syuyou, 1);
  EXPECT_EQ(one.No, 1);
  EXPECT_EQ(one.GakuMark, "　中　　　　");
  EXPECT_EQ(one.Grid, gData.SchoolGrid);

  const ClassRec& quoted = gData.ClassTbl[2];  // quotes read as if absent
  // No field here holds a comma or a quote, so the quotes turn into blanks. The one that opens the
  // line is trimmed away, while 普通科 keeps a trailing blank and 山田 one on both sides.
  EXPECT_EQ(quoted.Comment, "普通科 ");
  EXPECT_EQ(str(quoted.Name), "2年A組");
  EXPECT_EQ(str(quoted.Ryaku1), "2A");
  EXPECT_EQ(str(quoted.Ryaku2), "2年A組");  // blank short name 2 from the name
  EXPECT_EQ(quoted.Gakunen, "２年");
  EXPECT_EQ(quoted.Tannin, " 山田 ");
  EXPECT_EQ(quoted.Color, 255);

  const ClassRec& wide = gData.ClassTbl[3];  // full-width commas separate
  EXPECT_EQ(wide.Comment, "普通科");
  EXPECT_EQ(str(wide.Name), "3年B組");
  EXPECT_EQ(str(wide.Ryaku2), "３Ｂ");
  EXPECT_EQ(wide.Gakunen, "３年");
  EXPECT_EQ(wide.Color, 65280);

  EXPECT_EQ(str(gData.ClassTbl[4].Name), "");  // "," alone is a record
  EXPECT_GE(gData.KomaSlotC.size(), 5u);
  EXPECT_GE(gData.KomaSlotNoC.size(), 5u);
}

// Quotes protect a field only if the opening one directly follows a separator or the line start,
// the closing one is followed by a separator or the line end, and there is a comma or quote
// inside. A doubled quote inside stands for one.
TEST_F(NameRead, QuotedFieldsKeepTheirCommasAndQuotes) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  // Each later row breaks one condition. In the row with a blank before the opening quote, that
  // blank and the quote together give the two blanks before b.
  const Case cases[] = {
      {"\"普通科,特別\",1-1", {"普通科,特別", "1-1"}},
      {"a，\"b，c\"，d", {"a", "b，c", "d"}},
      {"a,\"b\"\"c\"\"\",d", {"a", "b＂c＂", "d"}},  // no name holds a double quote
      {"a,\",\"", {"a", ","}},
      // Not of that form: the quotes are blanks as always.
      {"\"a\",\"b\"", {"a ", " b"}},
      {"\"a,b\"x,c", {"a", "b x", "c"}},
      {"a, \"b,c\"", {"a", "  b", "c"}},
      {"“a,b”,c", {"a", "b ", "c"}},
      {"\"a,b", {"a", "b"}},
      {"\" \"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(fNameLineFields(c.line, 0), c.fields) << c.line;

  // Whatever fNameFieldText makes of a text must read back as one field. The added ,x shows that
  // the field ends where it should, also for the empty text.
  for (const char* text : {"普通", "普通科,特別クラス", "a，b", "say \"hi\"", "\"", ",", ""}) {
    const std::vector<std::string> f = fNameLineFields(fNameFieldText(text) + ",x", 0);
    EXPECT_EQ(f, (std::vector<std::string>{fQuoteWide(text), "x"})) << text;
  }
  // The half-width short name made from such a name keeps the quote wide too.
  csvClsNameGET(file("q.txt", {"\"Ａ\"\"Ｂ\""}), 0);
  EXPECT_EQ(str(gData.ClassTbl[1].Name), "Ａ＂Ｂ");
  EXPECT_EQ(str(gData.ClassTbl[1].Ryaku2), "A＂B");
}

// A lone field is the name, although longer subject and room lines start with the comment. These
// two kinds then copy the name into Comment, while a class leaves it empty.
TEST_F(NameRead, OneFieldLinesNameEachKind) {
  csvLsnNameGET(file("l.txt", {"国語"}));
  csvRomNameGET(file("r.txt", {"理科室"}));
  csvTeaNameGET(file("t.txt", {"佐藤"}));
  EXPECT_EQ(str(gData.LessonTbl[1].Name), "国語");
  EXPECT_EQ(gData.LessonTbl[1].Comment, "国語");
  EXPECT_EQ(gData.LessonTbl[1].Syuyou, 1);
  EXPECT_EQ(str(gData.RoomTbl[1].Name), "理科室");
  EXPECT_EQ(gData.RoomTbl[1].Comment, "理科室");
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 1);
  EXPECT_EQ(str(gData.TeachTbl[1].Name), "佐藤");
  EXPECT_EQ(gData.TeachTbl[1].Syuyou, 1);
}

TEST_F(NameRead, NumberFields) {
  struct Case {
    const char* line;
    int rooms;        // rooms held afterwards
    int16_t capacity; // of the last room
    int32_t color;
    bool error;
  };
  // The sixth field is the capacity and the ninth the colour. A bad colour leaves the capacity
  // already read (3 in two rows), while a bad capacity leaves the default of 1.
  const Case cases[] = {
      {"特別,理科室,,,,25,,,12345,", 1, 25, 12345, false},  // the last field keeps the rest: "12345,"
      {"特別,理科室,,,,0,,,1,234", 1, 0, 1234, false},      // commas inside are skipped
      {"特別,理科室,,,, 7 ,,,0", 1, 7, 0, false},
      {"特別,理科室,,,,40000,,,0", 1, 1, 0, true},          // past 16 bits
      {"特別,理科室,,,,,,,0", 1, 1, 0, true},               // empty number
      {"特別,理科室,,,,3,,,99999999999", 1, 3, 0, true},    // past 32 bits
      {"特別,理科室,,,,3,,,12345,x", 1, 3, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Without the reset the reader would append, and RoomTbl[1] would still be the record of the
    // first case.
    gData.RoomCnt = 0;
    dialogs.shown.clear();
    // The second line tells whether reading went on: it becomes room 2 after a good line and is
    // not read after an error.
    csvRomNameGET(file("r.txt", {c.line, "後,続く"}));
    ASSERT_EQ(gData.RoomCnt, c.error ? 1 : 2);
    const RoomRec& r = gData.RoomTbl[1];
    EXPECT_EQ(r.Syuyou, c.capacity);
    EXPECT_EQ(r.Color, c.color);
    if (c.error) {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].text, "教室データファイルが読み込めません。ファイルの内容が壊れています");
      EXPECT_EQ(dialogs.shown[0].title, "教室データファイル読み込みエラー");
      EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
    } else {
      EXPECT_TRUE(dialogs.shown.empty());
    }
  }
}

// Rooms 1 and 3 share a name and the link goes to 3, the last one. The lookup happens when the
// subject is read, so 物理, read while there were no rooms, gets 0.
TEST_F(NameRead, SubjectFindsItsRoomFromTheLastBack) {
  csvLsnNameGET(file("l0.txt", {"理科,物理,,,,理科室"}));
  EXPECT_EQ(gData.LessonTbl[1].UseRoom, 0);  // no room yet
  csvRomNameGET(file("r.txt", {"a,理科室", "b,音楽室", "c,理科室"}));
  csvLsnNameGET(file("l.txt", {"理科,化学,,,1,理科室,実験あり,12345,", "理科,生物,,,, 理科室", "芸術,音楽,,,,音楽室"}));
  ASSERT_EQ(gData.LessonCnt, 4);
  const LessonRec& chem = gData.LessonTbl[2];
  EXPECT_EQ(chem.UseRoom, 3);
  EXPECT_EQ(chem.Gakunen, "１");
  EXPECT_EQ(chem.Extra, "実験あり");
  EXPECT_EQ(chem.Color, 12345);
  EXPECT_EQ(gData.LessonTbl[3].UseRoom, 0);  // a leading blank finds nothing
  EXPECT_EQ(gData.LessonTbl[4].UseRoom, 2);
}

// Fields eight to ten are sorted by content: one made up of attribute words sets Hijoukin, Renzoku
// or NoBreak, and other text is joined to Memo in order, so 週3日 and 午前のみ become 週3日午前のみ.
TEST_F(NameRead, TeacherAttributesMemoAndHomeroomLink) {
  csvClsNameGET(file("c.txt", {"1-1", "1-2", "1-2"}), 0);
  csvTeaNameGET(file("t.txt", {
                                  "田中,,,数学,1,１－２,教務,非常勤,連続可,休憩不要,99",
                                  "鈴木,,,国語,,,,週3日,午前のみ,",
                                  "高橋,,,,,1-2,,「連続可能」,非常勤講師の代替, 連続可 休憩不要 ",
                                  "伊藤",
                              }));
  ASSERT_EQ(gData.TeachCnt, 4);
  const TeachRec& tanaka = gData.TeachTbl[1];
  EXPECT_EQ(tanaka.Hijoukin, "非常勤");
  EXPECT_EQ(tanaka.Renzoku, 1);
  EXPECT_EQ(tanaka.NoBreak, 1);
  EXPECT_EQ(tanaka.Memo, "");
  EXPECT_EQ(tanaka.Comment, "数学");
  EXPECT_EQ(tanaka.Gakunen, "１");
  EXPECT_EQ(tanaka.Koumu, "教務");
  EXPECT_EQ(tanaka.Color, 99);
  EXPECT_EQ(tanaka.HomeClass, 2);  // the full-width name meets the first narrow class
  EXPECT_EQ(gData.TeachTbl[2].Memo, "週3日午前のみ");
  EXPECT_EQ(gData.TeachTbl[2].Renzoku, 0);
  // Only a field of nothing but attribute words sets them; a memo that
  // mentions one stays a memo.
  const TeachRec& takahashi = gData.TeachTbl[3];
  EXPECT_EQ(takahashi.Memo, "「連続可能」非常勤講師の代替");
  EXPECT_EQ(takahashi.Hijoukin, "");
  EXPECT_EQ(takahashi.Renzoku, 1);
  EXPECT_EQ(takahashi.NoBreak, 1);
  // Classes 2 and 3 share the name 1-2 and the first of them is linked; for rooms it is the last.
  EXPECT_EQ(gData.TeachTbl[3].HomeClass, 2);
  EXPECT_EQ(gData.ClassTbl[2].Tannin, "高橋");  // the later teacher until the caller rebuilds
  EXPECT_EQ(gData.TeachTbl[4].HomeClass, 0);
}

// With 1 as second argument the class reader also makes a room from each class. They go after the
// rooms already held, so 体育館 stays room 1 and the classes become rooms 2 and 3.
TEST_F(NameRead, ClassFileAlsoGivesRooms) {
  csvRomNameGET(file("r.txt", {"体育館"}));
  csvClsNameGET(file("c.txt", {"普通,1-1,,,1,山田,255", "2-1"}), 1);
  ASSERT_EQ(gData.ClassCnt, 2);
  ASSERT_EQ(gData.RoomCnt, 3);
  const RoomRec& r = gData.RoomTbl[2];
  EXPECT_EQ(str(r.Name), "1-1");
  EXPECT_EQ(r.Comment, "普通");
  EXPECT_EQ(r.Tantou, "山田");
  EXPECT_EQ(r.Color, 255);
  EXPECT_EQ(r.Gakunen, "１");
  EXPECT_EQ(r.No, 2);
  EXPECT_EQ(str(gData.RoomTbl[3].Name), "2-1");
  EXPECT_GE(gData.KomaSlotR.size(), 4u);
}

TEST_F(NameRead, FileThatCannotBeOpened) {
  struct Case {
    void (*read)(const std::string&);
    const char* title;
  };
  const Case cases[] = {
      {[](const std::string& p) { csvClsNameGET(p, 1); }, "クラスファイルオープンエラー"},
      {[](const std::string& p) { csvLsnNameGET(p); }, "科目ファイルオープンエラー"},
      {[](const std::string& p) { csvRomNameGET(p); }, "教室ファイルオープンエラー"},
      {[](const std::string& p) { csvTeaNameGET(p); }, "ファイルオープンエラー"},
  };
  const std::string missing = (dir / "none.txt").string();
  for (const Case& c : cases) {
    dialogs.shown.clear();
    c.read(missing);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, missing + "ファイルが開けません。");
    EXPECT_EQ(dialogs.shown[0].title, c.title);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
  }
  EXPECT_EQ(gData.ClassCnt + gData.RoomCnt + gData.LessonCnt + gData.TeachCnt, 0);
}

TEST_F(NameRead, ReadErrorKeepsWholeRecordsAndSlotRows) {
  // The slot tables start with row 0 only, so the read has to lengthen them itself, even when it
  // stops at an error: two teachers need three rows.
  gData.KomaSlotT.assign(1, KomaSlotRow{});
  gData.KomaSlotNoT.assign(1, KomaSlotNoRow{});
  csvTeaNameGET(file("t.txt", {"甲", "乙,,,,,,,,,,赤", "丙"}));
  ASSERT_EQ(gData.TeachCnt, 2);  // the failing line's record stays, the rest is not read
  const TeachRec& t = gData.TeachTbl[2];
  EXPECT_EQ(str(t.Name), "乙");
  // The second short name, the number and the grid are not in the line; they must be filled in for
  // the failing record too.
  EXPECT_EQ(str(t.Ryaku2), "乙");
  EXPECT_EQ(t.Syuyou, 1);
  EXPECT_EQ(t.No, 2);
  EXPECT_EQ(t.Grid, gData.SchoolGrid);
  EXPECT_GE(gData.KomaSlotT.size(), 3u);
  EXPECT_GE(gData.KomaSlotNoT.size(), 3u);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "データファイル読み込みエラー");
  EXPECT_EQ(dialogs.shown[0].text, "先生データファイルが読み込めません。ファイルの内容が壊れています");
}

TEST_F(NameRead, RecordsAfterACountResetStartBlank) {
  csvTeaNameGET(file("t1.txt", {"古,,,,,,,非常勤,連続可,休憩不要,77"}));
  // Setting the count to 0 leaves the old row in TeachTbl. The new line has only a name, so a
  // value left over from 古, or from these two set by hand, would show below.
  gData.TeachTbl[1].DayMax = 5;
  gData.TeachTbl[1].SheetMode = 11;
  gData.TeachCnt = 0;
  csvTeaNameGET(file("t2.txt", {"新"}));
  const TeachRec& t = gData.TeachTbl[1];
  EXPECT_EQ(str(t.Name), "新");
  EXPECT_EQ(t.Color, 0);
  EXPECT_EQ(t.Hijoukin, "");
  EXPECT_EQ(t.Renzoku, 0);
  EXPECT_EQ(t.NoBreak, 0);
  EXPECT_EQ(t.DayMax, 0);
  EXPECT_EQ(t.SheetMode, 0);
}

TEST_F(NameRead, ShippedSetsReadWhole) {
  const std::filesystem::path sets = std::filesystem::path(HM_TEST_DATA) / "../../common/names/sets";
  const char* const kSets[] = {"小学校",     "中学校",     "高校普通科", "高校農業科", "高校工業科", "高校商業科",
                               "高校水産科", "高校家庭科", "高校看護科", "高校情報科", "高校福祉科", "高校理数科",
                               "高校体育科", "高校音楽科", "高校美術科", "高校英語科"};
  for (const char* s : kSets) {
    const int before = gData.LessonCnt;
    csvLsnNameGET((sets / (std::string(s) + ".dat")).string());
    EXPECT_GT(gData.LessonCnt, before + 5) << s;
  }
  csvRomNameGET((sets / "特別教室.dat").string());
  EXPECT_GT(gData.RoomCnt, 10);
  // The title is streamed only when the check fails, so shown[0] is not touched while the list is
  // empty.
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].title;
  for (int i = 1; i <= gData.LessonCnt; ++i) {
    EXPECT_FALSE(Trim(gData.LessonTbl[i].Comment).empty()) << i;
    EXPECT_EQ(Trim(gData.LessonTbl[i].Name).find("?"), std::string::npos) << i;
  }
}

TEST_F(NameRead, ShippedFilesAreFoundInTheApplicationFolderFirst) {
  const std::string installed = (dir / "share").string() + "/";
  std::filesystem::create_directories(installed);
  // NameDataDir is a global that outlives the test, so it is put back at the end. The checks are
  // EXPECT, not ASSERT, so a failed one still reaches that line.
  const std::string saved = NameDataDir;
  NameDataDir = installed;
  EXPECT_EQ(fNameDataPath("中学校.dat"), gData.AplPath + "中学校.dat");  // nowhere: the folder the user knows
  file("share/中学校.dat", {"国語"});
  EXPECT_EQ(fNameDataPath("中学校.dat"), installed + "中学校.dat");
  file("apl/中学校.dat", {"国語"});
  EXPECT_EQ(fNameDataPath("中学校.dat"), gData.AplPath + "中学校.dat");
  NameDataDir = saved;
}


// A program finds the shipped files beside itself, or in the data folder of
// the installation it belongs to, wherever that was moved; else where it was
// configured to be installed.
TEST_F(NameRead, ShippedFilesAreFoundFromTheProgramsFolder) {
  const std::string saved = NameDataDir;
  NameDataDir = "/configured/share/harumoai/";
  const std::string root = dir.string() + "/";
  struct Case {
    const char* programFolder;
    const char* roomList;  // where 特別教室.dat lies, "" nowhere
    std::string found;
  };
  // Each case has its own top folder, so no case can find the file of another. Paths are compared
  // as text, with the .. left unresolved.
  const Case cases[] = {
      {"build/apps", "build/apps/特別教室.dat", root + "build/apps/"},
      {"opt/bin", "opt/share/harumoai/特別教室.dat", root + "opt/bin/../share/harumoai/"},
      {"bare/bin", "", "/configured/share/harumoai/"},
  };
  for (const Case& c : cases) {
    if (*c.roomList) {
      std::filesystem::create_directories((dir / c.roomList).parent_path());
      file(c.roomList, {"理科室"});
    }
    // The program folder must exist even if nothing lies in it, because a path through opt/bin/..
    // can be opened only when opt/bin is there.
    std::filesystem::create_directories(root + c.programFolder);
    EXPECT_EQ(fNameDataDirFind(root + c.programFolder), c.found) << c.programFolder;
  }
  EXPECT_EQ(fNameDataDirFind(""), "/configured/share/harumoai/");
  NameDataDir = saved;
}

}  // namespace
}  // namespace hm
