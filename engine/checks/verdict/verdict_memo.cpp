#include "engine/checks/verdict/verdict_memo.h"

#include <cstring>

namespace hm {

namespace vg {

namespace {

// One entry per piece of a lesson, at the top level of a search and below,
// made when first asked for: at[] holds its number plus one.
struct Memo {
  int scopes = 0;
  int off = 0;
  std::vector<int32_t> at;
  std::vector<MemoEntry> entries;
  int64_t hits = 0;
};
Memo& memo() {
  static Memo m;
  return m;
}

bool sameWeek(const SubjWeekCount& a, const SubjWeekCount& b) {
  return a.Day == b.Day && a.Total == b.Total && a.Afternoon == b.Afternoon;
}

uint64_t word(int cnt, const KomaSlot& s, const KomaSlotNo& no, int i) {
  return static_cast<uint64_t>(cnt) | static_cast<uint64_t>(no.SlotStat[i]) << 8 |
         static_cast<uint64_t>(static_cast<uint16_t>(no.FirstKoma[i])) << 16 |
         static_cast<uint64_t>(static_cast<uint16_t>(s.SlotHead[i])) << 32 |
         static_cast<uint64_t>(static_cast<uint16_t>(s.SlotIdx[i])) << 48;
}

}  // namespace

bool DaySnap::take(const Member& m, int d, int P) {
  uint64_t* out = v.data();
  const Rows* const rows[3] = {&m.C, &m.T, &m.R};
  for (const Rows* r : rows) {
    const KomaSlot* s = r->slot->data() + d;
    const KomaSlotNo* no = r->no->data() + d;
    for (int p = 1; p <= P; ++p) {
      s += kGridDays, no += kGridDays;
      const int c = s->SlotCnt;
      if (static_cast<unsigned>(c) <= 1u) {
        // An empty slot and one of a single entry, most of a day, without a
        // branch between them: the count is part of the word. An empty
        // slot's word holds its first position too (zeros, as the occupancy
        // routines leave it), which can only make equal days differ.
        *out++ = word(c, *s, *no, 1);
        continue;
      }
      if (c < 0) return false;
      const int e = c > kSlotEntries ? kSlotEntries : c;
      for (int i = 1; i <= e; ++i) *out++ = word(e, *s, *no, i);
    }
  }
  n = static_cast<int>(out - v.data());
  return true;
}

bool DaySnap::sameAs(const std::vector<uint64_t>& kept) const {
  if (kept.size() != static_cast<std::size_t>(n)) return false;
  return n == 0 || std::memcmp(kept.data(), v.data(), n * sizeof(uint64_t)) == 0;
}

MemoEntry* fVerdictMemo(const Run& x, const KomaNode& req, const Member& m) {
  Memo& mm = memo();
  if (mm.scopes <= 0 || mm.off > 0 || gOpt.OBIFLG > 0 || TeianMode == 2) return nullptr;
  if (req.Idx < 1 || req.KomaNo < 1 || req.KomaNo > kMaxKoma) return nullptr;
  const std::size_t at = (static_cast<std::size_t>(req.Idx) * (kMaxKoma + 1) + req.KomaNo) * 2 + (x.topLevel ? 1 : 0);
  if (mm.at.size() <= at) mm.at.resize(at + 1, 0);
  if (mm.at[at] == 0) {
    mm.entries.emplace_back();
    mm.at[at] = static_cast<int32_t>(mm.entries.size());
  }
  MemoEntry& e = mm.entries[mm.at[at] - 1];
  const MemoKey k{req.Idx,   static_cast<int16_t>(x.bid), req.KomaNo, static_cast<int16_t>(x.v), req.Day, req.Period,
                  static_cast<int16_t>(x.komaCnt), TeianMode, x.topLevel};
  if (!(e.key == k) || e.weekCounted != m.weekCounted || (m.weekCounted && !sameWeek(e.week, m.week))) {
    for (MemoDay& day : e.days) day.valid = false;
    e.key = k;
    e.weekCounted = m.weekCounted;
    e.week = m.week;
  }
  return &e;
}

void sVerdictMemoHit() { ++memo().hits; }

VerdictMemoOff::VerdictMemoOff() { ++memo().off; }
VerdictMemoOff::~VerdictMemoOff() { --memo().off; }

}  // namespace vg

VerdictMemoScope::VerdictMemoScope() {
  if (vg::memo().scopes++ == 0) {
    vg::memo().entries.clear();
    vg::memo().at.clear();
  }
}

VerdictMemoScope::~VerdictMemoScope() {
  if (--vg::memo().scopes == 0) {
    vg::memo().entries.clear();
    vg::memo().at.clear();
  }
}

int64_t fVerdictMemoHits() { return vg::memo().hits; }

}  // namespace hm
