// Damaged timetable files: thousands of small mutations of the committed
// fixtures, read by the older-format reader and the section import. Every
// read must end (with any result) leaving tables that code can walk without
// leaving them: counts within their tables, references within their kinds,
// pieces and rows within the data model, and a rebuild of the derived slot
// records must run on what was appended. The timetable a read leaves must
// save to a file that reads back as it was saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <random>
#include <string>

#include "common/datainit.h"
#include "common/hmdread.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "common/partload.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/fuzz_mutate.h"

namespace hm {
namespace {

class FileReadFuzz : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    gData.Nissuu = 5;
    gData.Jigensuu = 6;
    base = gData;
    // Thousands of small files: memory-backed when the system has it.
    const std::filesystem::path shm = "/dev/shm";
    dir = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
          ("hm_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    DataTest::TearDown();
  }

  static std::string mutate(std::string s, std::size_t limit, std::mt19937& rng) {
    static const char* const kPieces[] = {",", "\"", "\r\n", "-", "0", "9", "99999", "-1", "32767", "33", "51",
                                          "KDATA:", "\x82\xa0", " "};
    return test::fFuzzMutate(std::move(s), rng, kPieces, limit);
  }

  template <class Rec, class A>
  static void expectTable(const std::vector<Rec, A>& tbl, int cnt, const char* what) {
    ASSERT_GE(cnt, 0) << what;
    ASSERT_GE(static_cast<int>(tbl.size()), cnt + 1) << what;
  }
  template <class Row>
  static void expectRefs(const Row& r) {
    const TimetableData& d = gData;
    EXPECT_TRUE(r.Class >= 0 && r.Class <= d.ClassCnt);
    EXPECT_TRUE(r.Room >= 0 && r.Room <= d.RoomCnt);
    EXPECT_TRUE(r.Lesson >= 0 && r.Lesson <= d.LessonCnt);
    EXPECT_TRUE(r.Teach >= 0 && r.Teach <= d.TeachCnt);
  }
  template <class Rec>
  static void expectPieces(const Rec& r) {
    ASSERT_TRUE(r.KomaCnt >= 0 && r.KomaCnt <= kMaxKoma);
    for (int j = 1; j <= r.KomaCnt; ++j) {
      EXPECT_TRUE(r.Day[j] >= 0 && r.Day[j] <= kMaxDays);
      EXPECT_TRUE(r.Period[j] >= 0 && r.Period[j] <= kMaxPeriods);
      EXPECT_TRUE(r.BlockId[j] >= 0 && r.BlockId[j] <= kMaxKoma);
    }
  }

  static void expectWalkable() {
    const TimetableData& d = gData;
    expectTable(d.ClassTbl, d.ClassCnt, "classes");
    expectTable(d.RoomTbl, d.RoomCnt, "rooms");
    expectTable(d.LessonTbl, d.LessonCnt, "subjects");
    expectTable(d.TeachTbl, d.TeachCnt, "teachers");
    expectTable(d.SJyugyoTbl, d.SJyugyoCnt, "groups");
    expectTable(d.JyugyoTbl, d.JyugyoCnt, "lessons");
    expectTable(d.KomaSlotC, d.ClassCnt, "class slots");
    expectTable(d.KomaSlotR, d.RoomCnt, "room slots");
    expectTable(d.KomaSlotL, d.LessonCnt, "subject slots");
    expectTable(d.KomaSlotT, d.TeachCnt, "teacher slots");
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(d.Nissuu >= 0 && d.Nissuu <= kMaxDays);
    EXPECT_TRUE(d.Jigensuu >= 0 && d.Jigensuu <= kMaxPeriods);
    for (int i = 1; i <= d.ClassCnt; ++i) EXPECT_TRUE(d.ClassTbl[i].HomeRoom >= 0 && d.ClassTbl[i].HomeRoom <= d.RoomCnt);
    for (int i = 1; i <= d.LessonCnt; ++i) EXPECT_TRUE(d.LessonTbl[i].UseRoom >= 0 && d.LessonTbl[i].UseRoom <= d.RoomCnt);
    for (int i = 1; i <= d.TeachCnt; ++i) EXPECT_TRUE(d.TeachTbl[i].HomeClass >= 0 && d.TeachTbl[i].HomeClass <= d.ClassCnt);
    for (int i = 1; i <= d.JyugyoCnt; ++i) {
      expectRefs(d.JyugyoTbl[i]);
      expectPieces(d.JyugyoTbl[i]);
    }
    for (int i = 0; i <= d.SJyugyoCnt; ++i) {
      const SJyugyoRec& g = d.SJyugyoTbl[i];
      ASSERT_TRUE(g.RowCnt >= 0 && g.RowCnt <= kMaxSRows);
      for (int k = 1; k <= g.RowCnt; ++k) expectRefs(g.Rows[k]);
      expectPieces(g);
    }
    for (const auto* rows : {&d.KomaSlotC, &d.KomaSlotR, &d.KomaSlotL, &d.KomaSlotT})
      for (const KomaSlotRow& row : *rows)
        for (const KomaSlot& s : row) ASSERT_TRUE(s.SlotCnt >= 0 && s.SlotCnt <= kSlotEntries);
  }

  // What a read gave saves to a file that reads back, and saving that again
  // gives the same file (the header's time aside).
  void expectSavesAndReopens(const std::string& read) {
    auto body = [](const std::string& t) { return t.substr(t.find("\r\n")); };
    std::string first, second;
    ASSERT_EQ(fHmeText(false, first), 0);
    const std::string out = (dir / "saved.hme").string();
    {
      const std::string bytes = toCp932(first);
      std::ofstream(out, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_EQ(fDataLoad(out), 0) << "the file saved from " << read << " does not read back";
    ASSERT_EQ(fHmeText(false, second), 0);
    if (body(first) != body(second)) {
      std::size_t at = 0;
      while (first[at] == second[at]) ++at;
      const std::size_t line = first.rfind('\n', at) + 1;
      ADD_FAILURE() << "the second save of " << read << " differs from line "
                    << std::count(first.begin(), first.begin() + static_cast<long>(line), '\n') + 1 << ": \""
                    << first.substr(line, first.find('\r', line) - line) << "\" became \""
                    << second.substr(line, second.find('\r', line) - line) << "\"";
    }
  }

  // Reads `rounds` mutations of the fixture with each selector.
  template <class Read>
  void fuzz(const char* fixture, std::size_t limit, int rounds, std::vector<std::string> selectors, Read read) {
    std::string bytes;
    ASSERT_EQ(fReadBytes(std::string(HM_TEST_DATA) + "/" + fixture, bytes), 0);
    std::mt19937 rng(4711);
    const std::string path = (dir / fixture).string();
    int failed = 0;
    for (int r = 0; r < rounds; ++r) {
      {
        // A plain write: the atomic save syncs to disk, far too slow here.
        const std::string m = mutate(bytes, limit, rng);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(m.data(), static_cast<std::streamsize>(m.size()));
      }
      const std::string& sel = selectors[r % selectors.size()];
      gData = base;
      dialogs.shown.clear();
      const int result = read(path, sel);
      failed += result != 0;
      expectWalkable();
      // Every fourth round: the full reads of the older format, and the
      // section import with each of its selectors in turn.
      if (result == 0 && r % 4 == 0) expectSavesAndReopens(path);
      if (result == 0) sKomaGridSET();
      ASSERT_FALSE(HasFailure()) << "round " << r << " selector '" << sel << "'";
    }
    // The mutations reach both the complete and the failing reads.
    EXPECT_GT(failed, rounds / 10);
    EXPECT_LT(failed, rounds);
  }

  TimetableData base;
  std::filesystem::path dir;
};

TEST_F(FileReadFuzz, OlderFormatReader) {
  fuzz("old_small.hmd", std::string::npos, 2000, {"HCLTSJ", " C    ", "  L   ", "   T  "},
       [](const std::string& p, const std::string& s) { return fOldDataLoad(p, s); });
}

TEST_F(FileReadFuzz, SectionImport) {
  // The import stops after the lessons; the slot records after them are never read.
  std::string all;
  ASSERT_EQ(fReadTextCp932(std::string(HM_TEST_DATA) + "/part_small.hme", all), 0);
  const std::size_t lessonsEnd = toCp932(all.substr(0, all.find("\"J-CLASS:\""))).size();
  fuzz("part_small.hme", lessonsEnd, 2000, {"HCRLTJ", " CR   ", "   L  ", "    T ", "  R  J"},
       [](const std::string& p, const std::string& s) { return fDataPartLoad(p, s); });
}

}  // namespace
}  // namespace hm
