#pragma once
// Checks of a timetable after a creation run, shared by hm-harness and the
// run tests:
//
//   fRebuildMatches   a rebuild of the slot records (sKomaGridSET) gives the
//                     occupancy tables, the records' own grids and the
//                     remaining-piece count the runs kept move by move (the
//                     order of the entries within a slot aside); the
//                     rebuild is left in place. A slot keeps at most 10
//                     entries: a subject taught in more classes at once
//                     loses the entries past the tenth, and taking one out
//                     later cannot bring them back, so a subject slot only
//                     has to hold a part of what the rebuild enters, and
//                     nothing is known of one the rebuild fills
//   fFixedPieces /    the fixed pieces of the lessons and groups a run keeps
//   fFixedKept        (every reference set) and whether they are still where
//                     they were, still fixed
//   fRemaining        unplaced group blocks, lesson blocks of two or more and
//                     single lesson pieces of the complete records
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "common/globals.h"
#include "common/komagrid.h"

namespace hm::check {

namespace detail {

using Entry = std::tuple<int, int, int, int>;  // index, head, first piece, KomaStat

struct Snapshot {
  std::vector<std::vector<Entry>> slotLists;
  std::vector<bool> subject;  // the slot belongs to the subject table
  std::vector<SlotGrid> grids;
  int32_t nokori = 0;
};

inline void takeTables(Snapshot& s, const KomaSlotRows& t, const KomaSlotNoRows& n,
                       bool subject = false) {
  const std::size_t rows = std::min(t.size(), n.size());
  for (std::size_t e = 0; e < rows; ++e)
    for (int k = 0; k < kSlotCount; ++k) {
      std::vector<Entry> v;
      const int cnt = std::clamp<int>(t[e][k].SlotCnt, 0, kSlotEntries);
      for (int i = 1; i <= cnt; ++i)
        v.emplace_back(t[e][k].SlotIdx[i], t[e][k].SlotHead[i], n[e][k].FirstKoma[i], n[e][k].SlotStat[i]);
      std::sort(v.begin(), v.end());
      s.slotLists.push_back(std::move(v));
      s.subject.push_back(subject);
    }
}

inline Snapshot take() {
  const TimetableData& d = gData;
  Snapshot s;
  takeTables(s, d.KomaSlotC, d.KomaSlotNoC);
  takeTables(s, d.KomaSlotR, d.KomaSlotNoR);
  takeTables(s, d.KomaSlotL, d.KomaSlotNoL, true);
  takeTables(s, d.KomaSlotT, d.KomaSlotNoT);
  for (int i = 1; i <= d.JyugyoCnt && i < static_cast<int>(d.JyugyoTbl.size()); ++i) s.grids.push_back(d.JyugyoTbl[i].Grid);
  for (int i = 1; i <= d.SJyugyoCnt && i < static_cast<int>(d.SJyugyoTbl.size()); ++i)
    s.grids.push_back(d.SJyugyoTbl[i].Grid);
  s.nokori = d.NokoriSuu;
  return s;
}

inline std::string text(const std::vector<Entry>& v) {
  std::string t;
  for (const Entry& e : v)
    t += " (" + std::to_string(std::get<0>(e)) + "," + std::to_string(std::get<1>(e)) + "," +
         std::to_string(std::get<2>(e)) + "," + std::to_string(std::get<3>(e)) + ")";
  return t.empty() ? " nothing" : t;
}

inline bool lessonKept(const JyugyoRec& r) { return r.Class != 0 && r.Room != 0 && r.Lesson != 0 && r.Teach != 0; }
inline bool groupKept(const SJyugyoRec& g) {
  if (g.RowCnt < 1) return false;
  for (int row = 1; row <= std::min<int>(g.RowCnt, kMaxSRows); ++row) {
    const SRow& m = g.Rows[row];
    if (m.Class == 0 || m.Room == 0 || m.Lesson == 0 || m.Teach == 0) return false;
  }
  return true;
}

}  // namespace detail

inline bool fRebuildMatches(std::string* why = nullptr) {
  const detail::Snapshot kept = detail::take();
  sKomaGridSET();
  const detail::Snapshot built = detail::take();
  std::string w;
  if (kept.nokori != built.nokori)
    w = "remaining count " + std::to_string(kept.nokori) + " kept, " + std::to_string(built.nokori) + " rebuilt";
  else if (kept.slotLists.size() != built.slotLists.size())
    w = "table sizes differ";
  else if (kept.grids != built.grids)
    w = "record grids differ";
  else
    for (std::size_t i = 0; i < kept.slotLists.size(); ++i)
      if (kept.slotLists[i] != built.slotLists[i] &&
          !(kept.subject[i] && (built.slotLists[i].size() == kSlotEntries ||
                                std::includes(built.slotLists[i].begin(), built.slotLists[i].end(), kept.slotLists[i].begin(),
                                              kept.slotLists[i].end())))) {
        w = "slot entries differ at table row " + std::to_string(i / kSlotCount) + ", slot " +
            std::to_string(i % kSlotCount) + ": kept" + detail::text(kept.slotLists[i]) + ", rebuilt" +
            detail::text(built.slotLists[i]);
        break;
      }
  if (why) *why = w;
  return w.empty();
}

struct FixedPiece {
  int kind, idx, koma, day, period, stat;
  friend bool operator==(const FixedPiece&, const FixedPiece&) = default;
};

inline std::vector<FixedPiece> fFixedPieces() {
  const TimetableData& d = gData;
  std::vector<FixedPiece> out;
  for (int i = 1; i <= d.JyugyoCnt && i < static_cast<int>(d.JyugyoTbl.size()); ++i) {
    const JyugyoRec& r = d.JyugyoTbl[i];
    if (!detail::lessonKept(r)) continue;
    for (int j = 1; j <= std::min<int>(r.KomaCnt, kMaxKoma); ++j)
      if (komaStatIsFixed(r.Stat[j]) && r.Day[j] > 0) out.push_back({1, i, j, r.Day[j], r.Period[j], r.Stat[j]});
  }
  for (int i = 1; i <= d.SJyugyoCnt && i < static_cast<int>(d.SJyugyoTbl.size()); ++i) {
    const SJyugyoRec& g = d.SJyugyoTbl[i];
    if (!detail::groupKept(g)) continue;
    for (int j = 1; j <= std::min<int>(g.KomaCnt, kMaxKoma); ++j)
      if (komaStatIsFixed(g.Stat[j]) && g.Day[j] > 0) out.push_back({2, i, j, g.Day[j], g.Period[j], g.Stat[j]});
  }
  return out;
}

inline bool fFixedKept(const std::vector<FixedPiece>& before, std::string* why = nullptr) {
  const TimetableData& d = gData;
  for (const FixedPiece& f : before) {
    FixedPiece now = f;
    if (f.kind == 1 && f.idx < static_cast<int>(d.JyugyoTbl.size())) {
      const JyugyoRec& r = d.JyugyoTbl[f.idx];
      now = {1, f.idx, f.koma, r.Day[f.koma], r.Period[f.koma], r.Stat[f.koma]};
    } else if (f.kind == 2 && f.idx < static_cast<int>(d.SJyugyoTbl.size())) {
      const SJyugyoRec& g = d.SJyugyoTbl[f.idx];
      now = {2, f.idx, f.koma, g.Day[f.koma], g.Period[f.koma], g.Stat[f.koma]};
    }
    if (!(now == f)) {
      if (why)
        *why = std::string(f.kind == 1 ? "lesson " : "group ") + std::to_string(f.idx) + " piece " +
               std::to_string(f.koma) + " moved";
      return false;
    }
  }
  return true;
}

struct Remaining {
  int groups = 0, blocks = 0, singles = 0;
};

inline Remaining fRemaining() {
  const TimetableData& d = gData;
  Remaining r;
  for (int i = 1; i <= d.JyugyoCnt && i < static_cast<int>(d.JyugyoTbl.size()); ++i) {
    const JyugyoRec& j = d.JyugyoTbl[i];
    if (!fJyugyoKanzen(j)) continue;
    for (int k = 1; k <= std::min<int>(j.KomaCnt, kMaxKoma); ++k)
      if (j.BlockId[k] == j.BlockHead[k] && j.Day[k] == 0) {
        int len = 0;
        for (int m = 1; m <= j.KomaCnt; ++m) len += j.BlockId[m] == j.BlockId[k] ? 1 : 0;
        (len >= 2 ? r.blocks : r.singles) += 1;
      }
  }
  for (int i = 1; i <= d.SJyugyoCnt && i < static_cast<int>(d.SJyugyoTbl.size()); ++i) {
    const SJyugyoRec& g = d.SJyugyoTbl[i];
    if (!fSJyugyoKanzen(g)) continue;
    for (int k = 1; k <= std::min<int>(g.KomaCnt, kMaxKoma); ++k)
      if (g.BlockId[k] == g.BlockHead[k] && g.Day[k] == 0) ++r.groups;
  }
  return r;
}

}  // namespace hm::check
