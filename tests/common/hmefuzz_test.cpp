// Thousands of damaged copies of the golden file: truncated, bytes changed,
// numbers replaced by values at and beyond every limit, lines dropped,
// doubled or swapped, stray commas and quotes. The reader must never crash
// or read outside a table (the sanitizer build watches), and must end either
// with everything in place and in range, or with the data empty; what it
// read saves to a file that reads back and saves again byte for byte.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "platform/text.h"
#include "tests/common/hme_fixture.h"
#include "tests/platform/own_temp.h"

namespace hm {
namespace {

class HmeFuzz : public HmeTest {
protected:
  std::mt19937 rng{20240401};
  int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  std::size_t lineStart(const std::string& s, std::size_t at) {
    const std::size_t p = s.rfind('\n', at == 0 ? 0 : at - 1);
    return p == std::string::npos || at == 0 ? 0 : p + 1;
  }

  void mutate(std::string& s) {
    static const char* const kNumbers[] = {"0",  "-1", "1",  "9",   "10",  "11",    "12",    "13",     "16",
                                           "17", "32", "33", "50",  "51",  "99",    "101",   "255",    "256",
                                           "-9", "-32768", "32767", "32768", "70000", "x", "", "\"\"", "2.5"};
    if (s.empty()) return;
    const std::size_t at = static_cast<std::size_t>(rnd(0, static_cast<int>(s.size()) - 1));
    switch (rnd(0, 7)) {
      case 0:
        s.resize(at);
        break;
      case 1:
        s[at] = static_cast<char>(rnd(0, 255));
        break;
      case 2:
      case 3: {
        // A run of digits (with its sign) becomes another number or no number.
        std::size_t b = s.find_first_of("0123456789", at);
        if (b == std::string::npos) return;
        if (b > 0 && s[b - 1] == '-') --b;
        const std::size_t e = s.find_first_not_of("0123456789", b + 1);
        s.replace(b, (e == std::string::npos ? s.size() : e) - b, kNumbers[rnd(0, std::size(kNumbers) - 1)]);
        break;
      }
      case 4: {
        const std::size_t b = lineStart(s, at);
        const std::size_t e = s.find("\r\n", b);
        s.erase(b, e == std::string::npos ? std::string::npos : e + 2 - b);
        break;
      }
      case 5: {
        const std::size_t b = lineStart(s, at);
        const std::size_t e = s.find("\r\n", b);
        if (e != std::string::npos) s.insert(b, s.substr(b, e + 2 - b));
        break;
      }
      case 6:
        s.insert(at, rnd(0, 1) ? "," : "\"");
        break;
      default: {
        const std::size_t b = lineStart(s, at);
        const std::size_t e = s.find("\r\n", b);
        if (e == std::string::npos) return;
        const std::size_t e2 = s.find("\r\n", e + 2);
        if (e2 == std::string::npos) return;
        const std::string first = s.substr(b, e + 2 - b), second = s.substr(e + 2, e2 + 2 - (e + 2));
        s.replace(b, e2 + 2 - b, second + first);
        break;
      }
    }
  }

  static void expectEmpty() {
    const TimetableData& d = gData;
    EXPECT_EQ(d.ClassCnt + d.RoomCnt + d.LessonCnt + d.TeachCnt + d.SJyugyoCnt + d.JyugyoCnt, 0);
    EXPECT_GE(d.ClassTbl.size(), 2u);
    EXPECT_GE(d.SJyugyoTbl.size(), 2u);
    EXPECT_GE(d.KomaSlotC.size(), 2u);
  }

  // Everything the rest of the program indexes with lies inside its table.
  static void expectWhole() {
    const TimetableData& d = gData;
    ASSERT_TRUE(d.Nissuu >= 1 && d.Nissuu <= kMaxDays && d.Jigensuu >= 1 && d.Jigensuu <= kMaxPeriods);
    auto sized = [](std::size_t size, int cnt) { return cnt >= 0 && size >= static_cast<std::size_t>(cnt) + 2; };
    ASSERT_TRUE(sized(d.ClassTbl.size(), d.ClassCnt) && sized(d.RoomTbl.size(), d.RoomCnt) &&
                sized(d.LessonTbl.size(), d.LessonCnt) && sized(d.TeachTbl.size(), d.TeachCnt) &&
                sized(d.SJyugyoTbl.size(), d.SJyugyoCnt) && sized(d.JyugyoTbl.size(), d.JyugyoCnt));
    ASSERT_TRUE(sized(d.KomaSlotC.size(), d.ClassCnt) && sized(d.KomaSlotNoR.size(), d.RoomCnt) &&
                sized(d.KomaSlotL.size(), d.LessonCnt) && sized(d.KomaSlotNoT.size(), d.TeachCnt));
    ASSERT_TRUE(gOpt.AbcCnt >= 0 && gOpt.AbcCnt <= kAbcRows);
    auto in = [](int v, int cnt) { return v >= 0 && v <= cnt; };
    auto pieces = [&](const auto& r) {
      ASSERT_TRUE(r.KomaCnt >= 0 && r.KomaCnt <= kMaxKoma);
      for (int j = 1; j <= r.KomaCnt; ++j) {
        EXPECT_TRUE(in(r.Day[j], kMaxDays) && in(r.Period[j], kMaxPeriods));
        EXPECT_TRUE(r.BlockId[j] >= 1 && r.BlockId[j] <= r.KomaCnt && r.BlockHead[j] >= 0 && r.BlockHead[j] <= j);
      }
    };
    for (int i = 1; i <= d.JyugyoCnt; ++i) {
      const JyugyoRec& r = d.JyugyoTbl[i];
      EXPECT_TRUE(in(r.Class, d.ClassCnt) && in(r.Room, d.RoomCnt) && in(r.Lesson, d.LessonCnt) &&
                  in(r.Teach, d.TeachCnt));
      pieces(r);
    }
    for (int i = 1; i <= d.SJyugyoCnt; ++i) {
      const SJyugyoRec& g = d.SJyugyoTbl[i];
      ASSERT_TRUE(g.RowCnt >= 0 && g.RowCnt <= kMaxSRows);
      for (int k = 1; k <= g.RowCnt; ++k) {
        const SRow& w = g.Rows[k];
        EXPECT_TRUE(in(w.Class, d.ClassCnt) && in(w.Room, d.RoomCnt) && in(w.Lesson, d.LessonCnt) &&
                    in(w.Teach, d.TeachCnt));
      }
      pieces(g);
    }
    for (int i = 1; i <= d.ClassCnt; ++i) EXPECT_TRUE(in(d.ClassTbl[i].HomeRoom, d.RoomCnt));
    for (int i = 1; i <= d.LessonCnt; ++i) EXPECT_LE(d.LessonTbl[i].UseRoom, d.RoomCnt);
    for (int i = 1; i <= d.TeachCnt; ++i) EXPECT_TRUE(in(d.TeachTbl[i].HomeClass, d.ClassCnt));
    for (int r = 1; r <= gOpt.AbcCnt; ++r) {
      const AbcRec& a = gOpt.AbcTbl[r];
      EXPECT_TRUE(in(std::abs(a.A), d.LessonCnt) && in(a.B, d.LessonCnt) && in(a.C, d.LessonCnt));
    }
    auto slots = [&](const auto& ks, const auto& kn, int cnt) {
      for (int i = 0; i <= cnt; ++i)
        for (int s = 0; s < kSlotCount; ++s) {
          const KomaSlot& k = ks[i][s];
          ASSERT_TRUE(k.SlotCnt >= 0 && k.SlotCnt <= kSlotEntries);
          for (int e = 1; e <= k.SlotCnt; ++e) {
            const int stat = kn[i][s].SlotStat[e];
            EXPECT_TRUE(in(k.SlotIdx[e], stat < 30 ? d.JyugyoCnt : d.SJyugyoCnt));
            EXPECT_TRUE(in(k.SlotHead[e], kMaxKoma) && in(kn[i][s].FirstKoma[e], kMaxKoma));
          }
        }
    };
    slots(d.KomaSlotC, d.KomaSlotNoC, d.ClassCnt);
    slots(d.KomaSlotR, d.KomaSlotNoR, d.RoomCnt);
    slots(d.KomaSlotL, d.KomaSlotNoL, d.LessonCnt);
    slots(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt);
  }
};

TEST_F(HmeFuzz, DamagedCopiesLoadWholeOrLeaveTheDataEmpty) {
  // A few seconds under the sanitizers.
  constexpr int kCopies = 1500;
  const std::string golden = bytesOf(goldenPath());
  const std::string in = path("in.hme"), out = path("out.hme");
  int loaded = 0;
  for (int n = 0; n < kCopies; ++n) {
    std::string s = golden;
    for (int k = rnd(1, 3); k > 0; --k) mutate(s);
    writeBytes(in, s);
    dialogs.shown.clear();
    const int r = fDataLoad(in);
    SCOPED_TRACE("copy " + std::to_string(n));
    if (r != 0) {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      expectEmpty();
      continue;
    }
    ++loaded;
    expectWhole();
    if (HasFailure()) {
      const std::string kept = test::fOwnTempPath("hm-fuzz-failed.hme").string();
      writeBytes(kept, s);
      FAIL() << "kept in " << kept;
    }
    // What was read can be written and read back, and the file saved then
    // is the one saved first: a save writes what reopening gives back (the
    // text as fDataSave writes it, without syncing the disk thousands of
    // times).
    const int16_t classes = gData.ClassCnt, lessons = gData.JyugyoCnt;
    std::string text, again;
    ASSERT_EQ(fHmeText(false, text), 0);
    writeBytes(out, toCp932(text));
    ASSERT_EQ(fDataLoad(out), 0);
    EXPECT_EQ(gData.ClassCnt, classes);
    EXPECT_EQ(gData.JyugyoCnt, lessons);
    ASSERT_EQ(fHmeText(false, again), 0);
    if (again != text) {
      const std::string kept = test::fOwnTempPath("hm-fuzz-failed.hme").string();
      writeBytes(kept, s);
      std::size_t at = 0;
      while (text[at] == again[at]) ++at;
      const std::size_t line = text.rfind('\n', at) + 1;
      FAIL() << "the second save differs from the first at \"" << text.substr(line, text.find('\r', line) - line)
             << "\" (now \"" << again.substr(line, again.find('\r', line) - line)
             << "\"); the copy is kept in " << kept;
    }
  }
  // Plenty of the copies are damaged only where the reader tolerates it.
  EXPECT_GT(loaded, kCopies / 20);
}

}  // namespace
}  // namespace hm
