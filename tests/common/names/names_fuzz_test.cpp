// Damaged name files, lesson-ID files and "gakuji.ini": thousands of small
// mutations of small fixtures (cut lines, flipped bytes, broken code-page
// sequences, NUL, very long lines, numbers past 32 bits). Every read must end
// with tables that code can walk: counts within their tables, the derived slot
// records at least as long as the counts, references within their kinds.
// What a read left saves to a file that reloads and saves to the same bytes
// (the name files, the lesson-ID file and the teacher order file).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "common/names/gakuji.h"
#include "common/names/jidtable.h"
#include "common/names/nameread.h"
#include "common/names/namewrite.h"
#include "common/tjunfile.h"
#include "tests/common/fuzz_mutate.h"
#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

class NamesFuzz : public NamesTest {
protected:
  void SetUp() override {
    NamesTest::SetUp();
    // A few records held before each read, one kind emptied by a count reset.
    gData.ClassCnt = 2;
    gData.ClassTbl.resize(4);
    gData.ClassTbl[1].Name = "1-1";
    gData.ClassTbl[2].Name = "１－２";
    gData.RoomCnt = 1;
    gData.RoomTbl.resize(3);
    gData.RoomTbl[1].Name = "理科室";
    gData.KomaSlotC.resize(3);
    gData.KomaSlotNoC.resize(3);
    base = gData;
  }

  static std::string mutate(std::string s, std::mt19937& rng) {
    static const std::string kPieces[] = {",", "\x81\x43", "\"", "\r\n", "\r", "\n", "\x81", "\xFF", std::string(1, '\0'),
                                          "=", "\x81\x81", "\t", "99999999999", "4294967296", "-1", "40000",
                                          std::string(10000, 'x'), std::string(3000, ',')};
    return test::fFuzzMutate(std::move(s), rng, kPieces);
  }

  template <class Rec>
  static void expectKind(const std::vector<Rec>& tbl, int cnt, const KomaSlotRows& slot,
                         const KomaSlotNoRows& slotNo, const char* what) {
    ASSERT_GE(cnt, 0) << what;
    ASSERT_GE(static_cast<int>(tbl.size()), cnt + 1) << what;
    ASSERT_GE(static_cast<int>(slot.size()), cnt + 1) << what;
    ASSERT_GE(static_cast<int>(slotNo.size()), cnt + 1) << what;
  }
  static void expectWalkable() {
    const TimetableData& d = gData;
    expectKind(d.ClassTbl, d.ClassCnt, d.KomaSlotC, d.KomaSlotNoC, "classes");
    expectKind(d.RoomTbl, d.RoomCnt, d.KomaSlotR, d.KomaSlotNoR, "rooms");
    expectKind(d.LessonTbl, d.LessonCnt, d.KomaSlotL, d.KomaSlotNoL, "subjects");
    expectKind(d.TeachTbl, d.TeachCnt, d.KomaSlotT, d.KomaSlotNoT, "teachers");
    if (::testing::Test::HasFatalFailure()) return;
    for (int i = 1; i <= d.ClassCnt; ++i) EXPECT_TRUE(d.ClassTbl[i].HomeRoom >= 0 && d.ClassTbl[i].HomeRoom <= d.RoomCnt);
    for (int i = 1; i <= d.LessonCnt; ++i) EXPECT_TRUE(d.LessonTbl[i].UseRoom >= 0 && d.LessonTbl[i].UseRoom <= d.RoomCnt);
    for (int i = 1; i <= d.TeachCnt; ++i) EXPECT_TRUE(d.TeachTbl[i].HomeClass >= 0 && d.TeachTbl[i].HomeClass <= d.ClassCnt);
    EXPECT_TRUE(gOpt.AtoBMAX >= 0 && gOpt.AtoBMAX <= OptionData::kJidPairRows);
  }

  static std::string bytesOf(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<int16_t> all(int n) {
    std::vector<int16_t> v{static_cast<int16_t>(n)};
    for (int i = 1; i <= n; ++i) v.push_back(static_cast<int16_t>(i));
    return v;
  }
  // Save, reload, save: both saves give the same bytes. save(path) writes
  // what is held, reload(path) replaces it by the file's.
  void expectFixedPoint(const std::function<void(const std::string&)>& save,
                        const std::function<void(const std::string&)>& reload) {
    const std::string first = (dir / "first.txt").string(), second = (dir / "second.txt").string();
    save(first);
    reload(first);
    save(second);
    EXPECT_EQ(bytesOf(first), bytesOf(second));
  }
  // A name writer's save of every record of a kind.
  std::function<void(const std::string&)> saveNames(std::function<int(const std::vector<int16_t>&, int16_t&)> writer,
                                                    const int16_t& count) {
    return [this, writer, &count](const std::string& p) {
      dialogs.fileAnswers.push_back(p);
      int16_t preview = 0;
      EXPECT_EQ(writer(all(count), preview), 0);
    };
  }

  // Reads `rounds` mutations of the fixture; read gets the file's path, then
  // again (when given) checks what the read left. Returns the number of
  // rounds that showed a message.
  template <class Read>
  int fuzz(const std::vector<std::string>& fixture, const std::string& name, int rounds, Read read,
           const std::function<void()>& again = nullptr) {
    std::string bytes;
    for (const std::string& l : fixture) bytes += toCp932(l) + "\r\n";
    std::mt19937 rng(4711);
    const std::string path = (name == "gakuji.ini" ? dir / "apl" : dir) / name;
    int shown = 0;
    for (int r = 0; r < rounds; ++r) {
      {
        // A plain write: the atomic save syncs every file, too slow for thousands.
        const std::string m = mutate(bytes, rng);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(m.data(), static_cast<std::streamsize>(m.size()));
      }
      gData = base;
      gOpt.AtoBMAX = 0;
      dialogs.shown.clear();
      read(path);
      shown += !dialogs.messages().empty();
      expectWalkable();
      if (again && !HasFailure()) again();
      if (HasFailure()) {
        ADD_FAILURE() << "round " << r;
        return shown;
      }
    }
    return shown;
  }
  // The mutations reach both whole reads and read errors.
  static void expectBoth(int shown, int rounds) {
    EXPECT_GT(shown, rounds / 20);
    EXPECT_LT(shown, rounds / 2);
  }

  TimetableData base;
};

TEST_F(NamesFuzz, ClassReaderWithRooms) {
  auto read = [](const std::string& p) {
    gData.ClassCnt = 0;  // replaced: the rows of the old classes are still there
    csvClsNameGET(p, 1);
  };
  expectBoth(fuzz({"普通,1-1,1-1,11,1,山田,255", "１－２", "\"特進\"，2-1，，，2年，，65280", "3-1,3-1",
                   "\"普通,特進\",\"4\"\"-1\",4-1,41,4,\"山田,佐藤\",0"},
                  "c.txt", 1500, read,
                  [&] {
                    expectFixedPoint(saveNames([](auto& l, auto& pv) { return csvClsName("c", l, pv); }, gData.ClassCnt),
                                     read);
                  }),
             1500);
}

TEST_F(NamesFuzz, SubjectReader) {
  auto read = [](const std::string& p) {
    gData.LessonCnt = 0;
    csvLsnNameGET(p);
  };
  expectBoth(fuzz({"理科,物理,物,物,1,理科室,実験,12345,", "国語", "芸術,音楽,,,,音楽室,,0", "\"理科,実験\",化学,,,,,\"a,b\",1,"},
                  "l.txt", 1500, read,
                  [&] {
                    expectFixedPoint(
                        saveNames([](auto& l, auto& pv) { return csvLsnName("l", l, pv, 0); }, gData.LessonCnt), read);
                  }),
             1500);
}

TEST_F(NamesFuzz, RoomReader) {
  auto read = [](const std::string& p) {
    gData.RoomCnt = 0;
    csvRomNameGET(p);
  };
  expectBoth(fuzz({"特別,音楽室,音,音,,2,予備,佐藤,255", "体育館", "特別,理科室,,,1,25,,,0,", "特別,\"視聴覚,会議室\",,,,1,,,0"},
                  "r.txt", 1500, read,
                  [&] {
                    expectFixedPoint(saveNames([](auto& l, auto& pv) { return csvRomName("r", l, pv); }, gData.RoomCnt),
                                     read);
                  }),
             1500);
}

TEST_F(NamesFuzz, TeacherReader) {
  auto read = [](const std::string& p) {
    gData.TeachCnt = 0;
    csvTeaNameGET(p);
  };
  expectBoth(fuzz({"山田,山,山,理科,1,１－２,教務,非常勤,週3日,連続可休憩不要,99,週3日", "鈴木,,,,,1-1", "佐藤",
                   "高橋,,,,,,\"教務,生徒指導\",,非常勤講師の代替,,0,非常勤講師の代替"},
                  "t.txt", 1500, read,
                  [&] {
                    expectFixedPoint(saveNames([](auto& l, auto& pv) { return csvTeaName("t", l, pv); }, gData.TeachCnt),
                                     read);
                  }),
             1500);
}

TEST_F(NamesFuzz, CorrespondenceFile) {
  std::vector<std::string> text;
  for (int i = 1; i <= 12; ++i) text.push_back("A" + std::to_string(i) + "=B=C" + std::to_string(i));
  text.push_back("1=2=3=4=5=6");
  auto read = [this](const std::string& p) {
    dialogs.fileAnswers.push_back(p);
    JIDTableGET();
  };
  auto save = [this](const std::string& p) {
    dialogs.fileAnswers.push_back(p);
    JIDTablePUT();
  };
  fuzz(text, "jid.txt", 1500, read, [&] {
    // A table longer than the 30 rows a read takes is cut by its own notice.
    if (gOpt.AtoBMAX > 30) return;
    expectFixedPoint(save, [&](const std::string& p) {
      gOpt.AtoBMAX = 0;
      read(p);
    });
  });
}

TEST_F(NamesFuzz, TeacherOrderFile) {
  std::vector<TJunPair> pairs;
  fuzz({"\"TJunDATA:\",4", "1,\"山田\"", "-2,\" 佐藤 \"", "3,鈴木\"  \"", "4,\"高橋,一郎\""}, "tjun.txt", 1500,
       [&](const std::string& p) { fTJunRead(p, pairs); },
       [&] {
         expectFixedPoint([&](const std::string& p) { EXPECT_EQ(fTJunSave(p, pairs), 0); },
                          [&](const std::string& p) { EXPECT_EQ(fTJunRead(p, pairs), 0); });
       });
}

TEST_F(NamesFuzz, GakujiIni) {
  const std::string c = file("c.txt", {"1-1"});
  EXPECT_EQ(fuzz({"INIT=AUTO", "CLASS=" + c, "ROOM=特別教室.dat", "Lesson=\"" + c + "\"", "GOUT=時間割data.txt"}, "gakuji.ini",
       1000, [](const std::string&) { GakujiIniLoad(); }), 0);
}

}  // namespace
}  // namespace hm
