/*
 * Gives the records of gData their colours from the tables in gNames, by grade for classes and
 * rooms, by comment text for subjects and teachers, and by name prefix for lesson groups. The
 * first two rules work in two passes: each record is set to 0 and coloured if its text allows,
 * then those still at 0 are coloured by the first character of their names. fColorKindSET wraps
 * the rules, or a clearing to 0, in an undo step; the sColorAuto functions called directly record
 * none.
 */
#include "common/names/namecolor.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/itte.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int kPaletteLast = 32;

// Colours the records still at 0 by runs of their names' first character,
// the run counter continuing from n.
template <class Rec>
int lastOf(const std::vector<Rec>& tbl, int cnt) {
  // Gives -1 for an empty table, so loops from 1 do not run.
  return std::min<int>(cnt, static_cast<int>(tbl.size()) - 1);
}

template <class Rec>
void colorByNameRuns(std::vector<Rec>& tbl, int cnt, int n) {
  std::string head;  // a name's first character is never empty: a blank name gives " "
  for (int i = 1; i <= lastOf(tbl, cnt); ++i) {
    Rec& r = tbl[i];
    // Skipped records do not end a run; the next uncoloured one is compared with the last
    // uncoloured one.
    if (r.Color != 0) continue;
    const std::string c(r.Name.charAt(1));
    if (c != head) {
      head = c;
      // Counted up before use, so n = 0 starts at entry 1 and 32 wraps to 1. Names starting A, A,
      // B, A get entries 1, 1, 2, 3: a returning character counts as a new run.
      if (++n > kPaletteLast) n = 1;
    }
    r.Color = gNames.NameColor[n];
  }
}

template <class Rec>
void colorByGrade(std::vector<Rec>& tbl, int16_t cnt) {
  for (int i = 1; i <= lastOf(tbl, cnt); ++i) {
    Rec& r = tbl[i];
    r.Color = 0;
    const std::string g = Trim(r.Gakunen);
    if (g.empty()) continue;
    for (int j = 1; j <= 19; ++j) {
      if (gNames.GakunenName[j] == g) {
        // An entry whose own colour is 0 leaves the record to the name pass.
        r.Color = gNames.GakunenColor[j];
        break;
      }
    }
  }
  colorByNameRuns(tbl, cnt, 0);
}

// The group text is the comment field: the subject group of a subject, the
// department of a teacher.
template <class Rec>
void colorByGroup(std::vector<Rec>& tbl, int16_t cnt) {
  std::array<std::string, kPaletteLast + 1> groups;
  int n = 0;
  for (int i = 1; i <= lastOf(tbl, cnt); ++i) {
    Rec& r = tbl[i];
    r.Color = 0;
    const std::string g = Trim(r.Comment);
    if (g.empty()) continue;
    int k = 1;
    while (k <= n && groups[k] != g) ++k;
    if (k > n) {
      // From the 33rd group on, n stays at 32 and the last slot is overwritten, so all later
      // groups share colour 32.
      if (n < kPaletteLast) ++n;
      groups[n] = g;
      k = n;
    }
    r.Color = gNames.NameColor[k];
  }
  // Goes on behind the group colours: after two groups the first ungrouped name gets entry 3.
  colorByNameRuns(tbl, cnt, n);
}

}  // namespace

void sColorAutoCls() { colorByGrade(gData.ClassTbl, gData.ClassCnt); }
void sColorAutoRom() { colorByGrade(gData.RoomTbl, gData.RoomCnt); }
void sColorAutoLsn() { colorByGroup(gData.LessonTbl, gData.LessonCnt); }
void sColorAutoTea() { colorByGroup(gData.TeachTbl, gData.TeachCnt); }

bool fColorKindSET(int kind, bool clear) {
  TimetableData& d = gData;
  struct Kind {
    int16_t count;
    void (*push)(int32_t);
    void (*rule)();
  };
  const Kind kinds[] = {{0, nullptr, nullptr},
                        {d.ClassCnt, sItteKiokuCls, sColorAutoCls},
                        {d.RoomCnt, sItteKiokuRoom, sColorAutoRom},
                        {d.LessonCnt, sItteKiokuLes, sColorAutoLsn},
                        {d.TeachCnt, sItteKiokuTea, sColorAutoTea},
                        {d.SJyugyoCnt, sItteKiokuSJyu, sColorAutoSJyu}};
  // The range test comes first because kind indexes the array. Returning here opens no undo step.
  if (kind < 1 || kind > 5 || kinds[kind].count <= 0) return false;
  sItteStepOpen();
  // The records are pushed before the rule or the clearing changes them, otherwise undo would hold
  // the new colours.
  kinds[kind].push(0);
  if (!clear) {
    kinds[kind].rule();
    return true;
  }
  auto zero = [](auto& tbl, int cnt) {
    for (int i = 1; i <= cnt && i < static_cast<int>(tbl.size()); ++i) tbl[i].Color = 0;
  };
  switch (kind) {
    case 1: zero(d.ClassTbl, d.ClassCnt); break;
    case 2: zero(d.RoomTbl, d.RoomCnt); break;
    case 3: zero(d.LessonTbl, d.LessonCnt); break;
    case 4: zero(d.TeachTbl, d.TeachCnt); break;
    default: zero(d.SJyugyoTbl, d.SJyugyoCnt); break;
  }
  return true;
}

void sColorDialog(int32_t& color) {
  // The dialog works on a copy, so a cancelled one leaves the caller's colour alone.
  int32_t chosen = color;
  if (dialogs().colorDialog(chosen)) color = chosen;
}

void sColorAutoSJyu() {
  TimetableData& d = gData;
  const int last = lastOf(d.SJyugyoTbl, d.SJyugyoCnt);
  for (int j = 1; j <= last; ++j) d.SJyugyoTbl[j].Color = 0;
  std::string head;
  int p = 0;
  for (int j = 1; j <= last; ++j) {
    SJyugyoRec& g = d.SJyugyoTbl[j];
    const std::string key = Left(g.Name.view(), 3);
    // Without j > 1 an empty first name would match the empty head and read record 0.
    if (j > 1 && key == head) {
      g.Color = d.SJyugyoTbl[j - 1].Color;
      continue;
    }
    head = key;
    if (++p > kPaletteLast) p = 1;
    g.Color = gNames.NameColor[p];
    // A prefix that comes back after others takes its earlier colour; the
    // palette still moves on, so the groups after it keep their places.
    for (int k = j - 1; k >= 1; --k) {
      if (Left(d.SJyugyoTbl[k].Name.view(), 3) == key) {
        g.Color = d.SJyugyoTbl[k].Color;
        break;
      }
    }
  }
}

}  // namespace hm
