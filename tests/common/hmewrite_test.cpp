/*
 * Fills gData and gOpt by hand, has them turned into the file text, and compares single lines, or
 * saves to disk and looks at the file, the error number and the message box. Producing the text is
 * not a pure read: a normal one also updates the save date, carrier cells and derived values in
 * memory, so some tests check gData afterwards. The later tests deal with saving itself: a failed
 * save leaves the old file alone, a second save during a running one is turned away, and Retry
 * starts over.
 */
#include "common/hmewrite.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "common/hmeread.h"
#include "common/hmetoken.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/common/hme_fixture.h"
#include "tests/platform/no_new_files.h"

namespace hm {
namespace {

class HmeWrite : public HmeTest {
protected:
  // A frame of 5 days and 6 periods, where index 0 counts too, gives (5 + 1) x (6 + 1) = 42 slots
  // per record.
  void SetUp() override {
    HmeTest::SetUp();
    gData.Nissuu = 5;
    gData.Jigensuu = 6;
  }
  // The file's lines (none of the texts used here holds a line break).
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t p = 0; p < text.size();) {
      // Relies on the text ending in CR LF. Without it find would return npos, and the step of 2
      // would wrap round to the start.
      const std::size_t q = text.find("\r\n", p);
      out.push_back(text.substr(p, q - p));
      p = q + 2;
    }
    return out;
  }
  static std::size_t indexOf(const std::vector<std::string>& ls, const std::string& line) {
    for (std::size_t i = 0; i < ls.size(); ++i)
      if (ls[i] == line) return i;
    // The size of the list means "not found", which a caller can test with a less-than comparison.
    return ls.size();
  }
  // Builds the text without writing a file, but works on the live gData, so its effects on the
  // records stay after the call.
  std::string text(bool backup = false) {
    std::string t;
    EXPECT_EQ(fHmeText(backup, t), 0);
    return t;
  }
};

TEST_F(HmeWrite, EmptyTimetableWritesElementZeroOfEveryTable) {
  const std::string t = text();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t.substr(t.size() - 2), "\r\n");  // the last line ends in CR LF too
  const auto ls = lines(t);
  EXPECT_EQ(ls[0], "2000,0,0,\"2024/04/01\",\"09:30:00\",0");
  EXPECT_EQ(gData.SaveDate, "2024/04/01");
  EXPECT_EQ(gData.SaveTime, "09:30:00");
  for (const char* kw : {"\"CLASS:\",0", "\"ROOM:\",0", "\"LESSON:\",0", "\"TEACH:\",0", "\"SJYUGYO:\",0", "\"JUGYO:\",0",
                         "\"J-CLASS:\",0", "\"J-Room:\",0", "\"J-Lesson:\",0", "\"J-Teach:\",0"}) {
    EXPECT_LT(indexOf(ls, kw), ls.size()) << kw;
  }
  const std::size_t c = indexOf(ls, "\"CLASS:\",0");
  // Element 0 is written even with a count of 0, and a class takes three lines, so the next
  // keyword stands four lines below this one.
  EXPECT_EQ(ls[c + 1], "0,\"\",\"\",\"\",\"      \"");
  EXPECT_EQ(ls[c + 4], "\"ROOM:\",0");
  // An empty slot takes three lines: 42 slots of a 5 x 6 frame, element 0.
  const std::size_t j = indexOf(ls, "\"J-Teach:\",0");
  // The teacher slots are the last section, so all lines after the keyword belong to them.
  EXPECT_EQ(ls.size() - j - 1, 42u * 3);
  EXPECT_EQ(ls[j + 1], "0");
  EXPECT_EQ(ls[j + 2], "0,0,0,0");
  EXPECT_EQ(ls[j + 3], "0,0,0,0,0,0");
}

TEST_F(HmeWrite, NamesAreFlattenedFixedTextsKeptAndQuotesMadeFullWidth) {
  TimetableData& d = gData;
  d.ClassCnt = 1;
  // The slot tables need room for element 0, class 1 and the spare element before the writer walks
  // through them.
  d.KomaSlotC.resize(3);
  d.KomaSlotNoC.resize(3);
  ClassRec& c = d.ClassTbl[1];
  c.No = 1;
  c.Name = "1年\r\nA組   ";
  c.Ryaku1 = "say \"hi\"";
  c.GakuMark = "小";
  c.Comment = "普通科,特進";
  c.Tannin = "a\"b";
  // The backup keeps line breaks inside names (and, written first, changes
  // nothing in memory).
  const std::string b = text(true);
  EXPECT_NE(b.find("\"1年\r\nA組\""), std::string::npos);

  const auto ls = lines(text());
  const std::size_t i = indexOf(ls, "\"CLASS:\",1");
  // The name loses its trailing blanks, while the mark is filled up to six characters. A
  // half-width quote would end the text in the file, so it is replaced by the full-width one.
  EXPECT_EQ(ls[i + 4], "1,\"1年  A組\",\"say ＂hi＂\",\"\",\"小     \"");
  EXPECT_EQ(ls[i + 5], "0,0,\"\",\"普通科,特進\",\"a＂b\"");
}

TEST_F(HmeWrite, PackedTeacherTextKeepsTheSignOfMinFree) {
  struct Case {
    int16_t noBreak, noSameClass, minFree;
    const char* memo;
    const char* packed;
    int16_t readBack;
  };
  // MinFree has two characters, so it is limited to the range -9 to 99: -10 and -32768 are both
  // written as -9, and 150 as 99. The clamped number is what a reload gives, and a memo starting
  // right behind it must not be drawn into it.
  const Case cases[] = {
      {1, 1, 5, "メモ", "1105メモ", 5}, {0, 0, -1, "", "00-1", -1},   {0, 0, 12, "", "0012", 12},
      {0, 1, 0, "", "0100", 0},        {0, 0, -10, "", "00-9", -9},  {0, 0, -32768, "x", "00-9x", -9},
      {0, 0, 150, "", "0099", 99},
  };
  for (const Case& k : cases) {
    // Clears the timetable that the previous round loaded. This also resets the frame, which is
    // why days and periods are set again.
    sDataInit();
    TimetableData& d = gData;
    d.Nissuu = 5;
    d.Jigensuu = 6;
    d.TeachCnt = 1;
    d.KomaSlotT.resize(3);
    d.KomaSlotNoT.resize(3);
    TeachRec& t = d.TeachTbl[1];
    t.No = 1;
    t.Syuyou = 1;
    t.NoBreak = k.noBreak;
    t.NoSameClass = k.noSameClass;
    t.MinFree = k.minFree;
    t.Memo = k.memo;
    const std::string p = path("t.hme");
    ASSERT_EQ(fDataSave(p), 0);
    const auto ls = lines(fromCp932(bytesOf(p)));
    const std::size_t i = indexOf(ls, "\"TEACH:\",1");
    EXPECT_EQ(ls[i + 5], std::string("0,1,\"\",\"\",\"\",\"\",\"\",\"") + k.packed + "\"") << k.minFree;
    ASSERT_EQ(fDataLoad(p), 0);
    EXPECT_EQ(gData.TeachTbl[1].MinFree, k.readBack) << k.minFree;
    EXPECT_EQ(gData.TeachTbl[1].NoSameClass, k.noSameClass);
    EXPECT_EQ(gData.TeachTbl[1].Memo, k.memo);
  }
}

TEST_F(HmeWrite, OptionLineAndPackedTexts) {
  OptionData& o = gOpt;
  o.OPTYOKO = 1;
  o.OPTTCLSREN = 1;
  o.AUTONUM = 0;
  o.OPTLCNT = 1;
  o.OPTTEICOLOR = 1;
  o.JidColorSrc = 3;
  o.AbcCnt = 2;
  const auto ls = lines(text());
  const std::size_t i = indexOf(ls, "\"OPTION:\",0");
  EXPECT_EQ(ls[i + 1], "2");
  EXPECT_EQ(ls[i + 5], "4,0,1,-5,-4,0,101");
  EXPECT_NE(ls[i + 6].find(",\"11\",\"3000\""), std::string::npos) << ls[i + 6];
}

TEST_F(HmeWrite, CarrierCellsAreWrittenIntoTheRecordsInMemory) {
  TimetableData& d = gData;
  d.UseColorL = 1;
  d.LessonCnt = 1;
  d.KomaSlotL.resize(3);
  d.KomaSlotNoL.resize(3);
  LessonRec& s = d.LessonTbl[1];
  s.Color = RGB(255, 255, 255);
  s.ColorNo = 1234;
  s.Gozen = 1;
  s.Mask = 1;
  s.NoCount = 1;
  // Called for its effect on the records; the text itself is not needed.
  text();
  // Row 0 of the grid carries values that have no place of their own in the file. A cell has two
  // digits, so ColorNo 1234 is split into 12 and 34, and a colour part of 255 into 2 and 55.
  const int want[][2] = {{4, 2}, {5, 2}, {6, 1}, {7, 1}, {8, 1}, {9, 12}, {10, 34}, {15, 2}, {16, 55}};
  for (auto [p, v] : want) EXPECT_EQ(s.Grid.at(0, p), v) << p;
  // UseColorL belongs to the whole table, so it travels in element 0.
  EXPECT_EQ(d.LessonTbl[0].Color, 1);
  EXPECT_EQ(d.LessonTbl[0].Grid.at(0, 16), 1);
}

TEST_F(HmeWrite, SlotEntriesAndPieces) {
  TimetableData& d = gData;
  d.JyugyoCnt = 1;
  d.JyugyoTbl.resize(3);
  d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = 1;
  JyugyoRec& j = d.JyugyoTbl[1];
  j.No = 1;
  j.Class = j.Room = j.Lesson = j.Teach = 1;
  j.KomaCnt = 2;
  j.Day[1] = 1, j.Period[1] = 2, j.Stat[1] = 11, j.BlockId[1] = 1, j.BlockHead[1] = 1;
  j.Day[2] = 1, j.Period[2] = 3, j.Stat[2] = 13, j.BlockId[2] = 1, j.BlockHead[2] = 2;
  // Both entries go into the same slot and must come out in the order in which they were added.
  sSlotEntryAdd(d.KomaSlotC[0][slotIndex(0, 0)], d.KomaSlotNoC[0][slotIndex(0, 0)], 1, 1, 1, 11);
  sSlotEntryAdd(d.KomaSlotC[0][slotIndex(0, 0)], d.KomaSlotNoC[0][slotIndex(0, 0)], 1, 2, 1, 13);
  const auto ls = lines(text());
  const std::size_t i = indexOf(ls, "\"JUGYO:\",1");
  EXPECT_EQ(ls[i + 8], "2");
  // A piece line is day, period, state, block number and head. The second piece carries block
  // number 1 as well, which ties it to the first.
  EXPECT_EQ(ls[i + 9], "1,2,11,1,1");
  EXPECT_EQ(ls[i + 10], "1,3,13,1,2");
  EXPECT_EQ(ls[i + 11], "\"J-CLASS:\",1");
  // A slot with two entries takes five lines.
  EXPECT_EQ(ls[i + 12], "2");
  EXPECT_EQ(ls[i + 13], "2,0,0,0");
  EXPECT_EQ(ls[i + 14], "1,1,1,11");
  EXPECT_EQ(ls[i + 15], "1,2,1,13");
  EXPECT_EQ(ls[i + 16], "0,0,0,0,0,0");
  // The count of the next slot, which proves that the filled slot took exactly five lines.
  EXPECT_EQ(ls[i + 17], "0");
}

// What reopening a file derives or repairs, a save does first: the first
// save is already what reopening gives back, and the data in memory are
// what reopening shows.
TEST_F(HmeWrite, FirstSaveIsWhatReopeningGivesBack) {
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  TimetableData& d = gData;
  // From here on the loaded data are brought into states that editing could leave behind, each
  // with a derived or dependent value that no longer fits.
  d.JyugyoTbl[1].Class = 0;  // a lesson that lost its class keeps its placed pieces
  int teacher = 0;
  for (int t = 1; t <= d.TeachCnt; ++t)
    if (d.TeachTbl[t].HomeClass == 1) teacher = t;
  ASSERT_GT(teacher, 0);
  d.TeachTbl[teacher].HomeClass = 2;  // the home-class name and the classes' teachers go stale
  d.ClassTbl[2].Name = "1年\r\n2組";
  d.SJyugyoTbl[1].TextA[0] = "";  // a group without its lesson type
  d.SJyugyoTbl[1].TextB[1] = "";
  d.SJyugyoTbl[0].Name = "x";
  gOpt.AbcCnt = 1;
  gOpt.AbcTbl[1] = {2, 1, 9, 0};  // a same-day pair naming no subject

  // Producing the text repairs the records in memory first, which the next expectations rely on.
  const std::string first = text();
  EXPECT_EQ(d.JyugyoTbl[1].Day[1] + d.JyugyoTbl[1].Day[2] + d.JyugyoTbl[1].Day[3], 0);
  EXPECT_EQ(d.TeachTbl[teacher].HomeClassName, "1年  2組");
  EXPECT_EQ(Trim(d.SJyugyoTbl[1].TextA[0]), "同時展開");
  EXPECT_EQ(gOpt.AbcTbl[1].B, 0);
  writeBytes(path("first.hme"), toCp932(first));
  ASSERT_EQ(fDataLoad(path("first.hme")), 0);
  // Saving the reloaded data must give the same text again, so a second round finds nothing left
  // to repair.
  EXPECT_TRUE(text() == first);
}

TEST_F(HmeWrite, AFailedSaveLeavesThePreviousFileAndDataChanged) {
  const std::string p = path("keep.hme");
  ASSERT_EQ(fDataSave(p), 0);
  const std::string before = bytesOf(p);
  gData.DataChanged = 1;
  gData.JyugyoCnt = 1;
  // The error arises while the text is being built, so the existing file has not been touched yet.
  gData.JyugyoTbl[1].KomaCnt = 40;  // beyond the piece arrays
  EXPECT_EQ(fDataSave(p), kErrHmeSubscript);
  EXPECT_EQ(bytesOf(p), before);
  // The changes are still unsaved, so the mark must stay up.
  EXPECT_EQ(gData.DataChanged, 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "保存の作業中にエラーが起きました。エラー原因を取り除いて、保存をやり直してください。");
  EXPECT_EQ(dialogs.shown[0].title, "エラー");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);

  // The guard is down again: the next save goes through.
  gData.JyugyoTbl[1].KomaCnt = 0;
  EXPECT_EQ(fDataSave(p), 0);
  EXPECT_EQ(gData.DataChanged, 0);
}

TEST_F(HmeWrite, FailureMessagesByNumber) {
  // A missing folder and a folder given as the file have different error numbers but share one
  // message, and it offers no retry.
  EXPECT_EQ(fDataSave(path("no/such/folder/x.hme")), kErrPathNotFound);
  EXPECT_EQ(fDataSave(dir_), kErrPathAccess);  // a folder
  ASSERT_EQ(dialogs.shown.size(), 2u);
  for (const auto& s : dialogs.shown) {
    EXPECT_EQ(s.text, "パスまたはフォルダが無効です。ディスクに書き込みできません。保存をやり直してください。");
    EXPECT_EQ(s.buttons, MsgButtons::OK);
  }
}

// A dialog service that tries to save again while the failure message is
// open, as a menu command or timer might.
class ReentrantDialogs : public ScriptedDialogs {
public:
  std::string path;
  int innerResult = -1;
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    // Tries once: -1 marks that no inner save has run, and a message from the inner save would
    // otherwise start yet another one.
    if (innerResult == -1) innerResult = fDataSave(path);
    return ScriptedDialogs::msgBox(req);
  }
};

TEST_F(HmeWrite, ASaveWhileASaveRunsReturnsOneAndWritesNothing) {
  ReentrantDialogs re;
  ScopedDialogService scope(&re);
  re.path = path("second.hme");
  // The folder is missing, so this save fails and opens the box from which the second save is
  // tried. That one has a valid path, so the missing file proves it was refused.
  EXPECT_EQ(fDataSave(path("missing/first.hme")), kErrPathNotFound);
  EXPECT_EQ(re.innerResult, 1);
  EXPECT_FALSE(fFileExists(re.path));
  EXPECT_FALSE(fDataSaveBusy());
}

TEST_F(HmeWrite, RetryWritesTheWholeFileAgain) {
  const std::string folder = path("ro");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  test::NoNewFilesIn ro(folder);
  // Checks first that new files really are blocked in the folder; otherwise the save would succeed
  // at once and Retry would go untested.
  ASSERT_TRUE(ro.holds());
  class FixThenRetry : public ScriptedDialogs {
  public:
    test::NoNewFilesIn* ro = nullptr;
    MsgAnswer msgBox(const MsgBoxRequest& req) override {
      ScriptedDialogs::msgBox(req);
      // The obstacle is removed while the box is open, so the attempt after Retry can succeed. One
      // recorded box shows that a single retry was enough.
      ro->lift();
      return MsgAnswer::Retry;
    }
  } fix;
  fix.ro = &ro;
  ScopedDialogService scope(&fix);
  gData.DataChanged = 1;
  EXPECT_EQ(fDataSave(folder + "/x.hme"), 0);
  ASSERT_EQ(fix.shown.size(), 1u);
  EXPECT_EQ(fix.shown[0].text, "ディスクに書き込みできません。");
  EXPECT_EQ(fix.shown[0].buttons, MsgButtons::RetryCancel);
  EXPECT_EQ(gData.DataChanged, 0);
  std::string t;
  EXPECT_EQ(fHmeText(false, t), 0);
  // Compared with a freshly built text to show that the retry wrote the file from its beginning
  // and not just a remainder.
  EXPECT_EQ(fromCp932(bytesOf(folder + "/x.hme")), t);
}

TEST_F(HmeWrite, ReleaseAllSetIsReplacedByThePreviousSetBeforeSaving) {
  // Set 4 is in force, with set 2 remembered as the one before it. Saving goes back to set 2 and
  // loads its stored values first, so the file gets SIKO 10 from that set and not the 2 in memory.
  gOpt.gstrOptReg = "4";
  put("USER", "gstrPRVOptReg", "2");
  put("OPTION2", "SIKO", "10");
  gOpt.SIKO = 2;
  const std::string p = path("opt.hme");
  ASSERT_EQ(fDataSave(p), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "オプションが変更されます");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(gOpt.gstrOptReg, "2");
  EXPECT_EQ(get("USER", "gstrOptReg"), "2");
  EXPECT_NE(fromCp932(bytesOf(p)).find("\r\n10,0,1,-5,-4,0,0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace hm
