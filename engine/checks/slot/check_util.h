#pragma once
// Shared reading helpers of the placement checks (engine internal): bounded
// access to records and slot records, the subject of a slot entry, trimmed
// texts and the part-time teacher, the partner list of the same-day subject
// table, and the ring of lesson cells.
// Everything reads in place and allocates nothing.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/globals.h"

namespace hm::chk {

inline bool isGroupStat(int stat) { return stat >= 29; }
inline bool isFixedStat(int stat) { return (stat >= 20 && stat <= 23) || (stat >= 40 && stat <= 43); }
inline bool isNormalStat(int stat) { return (stat >= 10 && stat <= 13) || (stat >= 30 && stat <= 33); }
inline bool isNormalGroupStat(int stat) { return stat >= 30 && stat <= 33; }

// The codes a rule names, as a set fixed when the program is compiled: a
// test is one bit. Only codes 0..127 can be named (the build fails on others).
class CodeSet {
public:
  consteval CodeSet(std::initializer_list<int> set) {
    for (int c : set) {
      if (c < 0 || c >= 128) codeOutOfRange();
      bits_[c >> 6] |= uint64_t{1} << (c & 63);
    }
  }
  constexpr bool has(int v) const { return v >= 0 && v < 128 && ((bits_[v >> 6] >> (v & 63)) & 1) != 0; }

private:
  static void codeOutOfRange() {}  // not constant: a code beyond 127 stops the build
  uint64_t bits_[2]{};
};

// v is one of the codes of a rule's set.
inline bool oneOf(int v, const CodeSet& set) { return set.has(v); }

inline bool markOn(const FixStr<32>& mark, int j) { return mark.charAt(j) == "○"; }

// A text with the blanks around it dropped, in place (Trim without the copy).
inline std::string_view trimmedView(std::string_view v) {
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return v;
}

// A part-time teacher: the text "非常勤", blanks around it ignored.
inline bool isPartTime(const TeachRec& t) { return trimmedView(t.Hijoukin) == "非常勤"; }

inline const JyugyoRec* lessonAt(int idx) {
  const TimetableData& d = gData;
  return idx >= 1 && idx <= d.JyugyoCnt && idx < static_cast<int>(d.JyugyoTbl.size()) ? &d.JyugyoTbl[idx] : nullptr;
}
inline const SJyugyoRec* groupAt(int idx) {
  const TimetableData& d = gData;
  return idx >= 1 && idx <= d.SJyugyoCnt && idx < static_cast<int>(d.SJyugyoTbl.size()) ? &d.SJyugyoTbl[idx]
                                                                                         : nullptr;
}
// The class, room, subject and teacher of a lesson or member row all lie
// inside their tables (0 included).
inline bool refsInTables(int c, int r, int s, int t) {
  const TimetableData& d = gData;
  auto in = [](int i, std::size_t size) { return i >= 0 && i < static_cast<int>(size); };
  return in(c, d.ClassTbl.size()) && in(r, d.RoomTbl.size()) && in(s, d.LessonTbl.size()) && in(t, d.TeachTbl.size());
}
inline int rowCount(const SJyugyoRec& g) { return g.RowCnt < 0 ? 0 : g.RowCnt > kMaxSRows ? kMaxSRows : g.RowCnt; }
inline const LessonRec* subjectAt(int s) {
  return s >= 0 && s < static_cast<int>(gData.LessonTbl.size()) ? &gData.LessonTbl[s] : nullptr;
}
// A subject marked "授業としてカウントしない"; none (0) and unknown subjects count.
inline bool noCount(int s) {
  const LessonRec* l = s >= 1 ? subjectAt(s) : nullptr;
  return l && l->NoCount == 1;
}
inline std::string_view groupText(int s) {
  const LessonRec* l = subjectAt(s);
  return l ? std::string_view(l->Comment) : std::string_view();
}

// The slot records of one entity of a kind, or empty when outside the tables.
struct Rows {
  const KomaSlotRow* slot = nullptr;
  const KomaSlotNoRow* no = nullptr;
  explicit operator bool() const { return slot != nullptr; }
  const KomaSlot& s(int day, int period) const { return (*slot)[slotIndex(day, period)]; }
  const KomaSlotNo& n(int day, int period) const { return (*no)[slotIndex(day, period)]; }
  int count(int day, int period) const {
    const int c = s(day, period).SlotCnt;
    return c < 0 ? 0 : c > kSlotEntries ? kSlotEntries : c;
  }
};
inline Rows rowsOf(const KomaSlotRows& t, const KomaSlotNoRows& n, int e) {
  if (e < 0 || e >= static_cast<int>(t.size()) || e >= static_cast<int>(n.size())) return {};
  return {&t[e], &n[e]};
}
inline Rows classRows(int c) { return rowsOf(gData.KomaSlotC, gData.KomaSlotNoC, c); }
inline Rows roomRows(int r) { return rowsOf(gData.KomaSlotR, gData.KomaSlotNoR, r); }
inline Rows teachRows(int t) { return rowsOf(gData.KomaSlotT, gData.KomaSlotNoT, t); }

// Subject of entry i of a teacher's slot: the lesson's subject, or for a group
// the subject of its first member row taught by t; 0 (none) otherwise.
inline int teachEntrySubject(const KomaSlot& s, const KomaSlotNo& n, int i, int t) {
  if (!isGroupStat(n.SlotStat[i])) {
    const JyugyoRec* j = lessonAt(s.SlotIdx[i]);
    return j ? j->Lesson : 0;
  }
  if (const SJyugyoRec* g = groupAt(s.SlotIdx[i])) {
    const int rows = rowCount(*g);
    for (int m = 1; m <= rows; ++m)
      if (g->Rows[m].Teach == t) return g->Rows[m].Lesson;
  }
  return 0;
}

// The class, room, subject and teacher of a lesson or member row with their
// records and slot records.
struct BoundRefs {
  int c = 0, r = 0, s = 0, t = 0;
  const ClassRec* cls = nullptr;
  const RoomRec* room = nullptr;
  const LessonRec* subj = nullptr;
  const TeachRec* teach = nullptr;
  Rows C, R, T;
};
// Resolves the four references; false, leaving b as it was, when one lies
// outside its tables, and false also when a slot record is missing.
inline bool bindRefs(BoundRefs& b, int c, int r, int s, int t) {
  if (!refsInTables(c, r, s, t)) return false;
  const TimetableData& d = gData;
  b.c = c, b.r = r, b.s = s, b.t = t;
  b.cls = &d.ClassTbl[c];
  b.room = &d.RoomTbl[r];
  b.subj = &d.LessonTbl[s];
  b.teach = &d.TeachTbl[t];
  b.C = classRows(c);
  b.R = roomRows(r);
  b.T = teachRows(t);
  return b.C && b.R && b.T;
}

// Frame of the week, clamped to the grid.
inline int days() { return gData.Nissuu < 0 ? 0 : gData.Nissuu > kMaxDays ? kMaxDays : gData.Nissuu; }
inline int periods() { return gData.Jigensuu < 0 ? 0 : gData.Jigensuu > kMaxPeriods ? kMaxPeriods : gData.Jigensuu; }
inline int lunch() { return gData.HiruYasumi; }

inline bool isNoLessonCode(int code) { return code == kSlotNone || code == kSlotSatTarget || code == kSlotLHR; }

// Partner list of the same-day subject table for subject s.
// Only pairs 0..n-1 are ever read, so the array is left uninitialised: the
// checks build a list on every call and zeroing it would cost more than the rule.
struct PartnerList {
  std::array<std::array<int16_t, 2>, 100> pair;
  int n = 0;
  bool empty() const { return n == 0; }
  // One of the partners of pair k is subject x (a partner below 1 matches nothing).
  bool hit(int k, int x) const { return x >= 1 && (pair[k][0] == x || pair[k][1] == x); }
  bool any(int x) const {
    for (int k = 0; k < n; ++k)
      if (hit(k, x)) return true;
    return false;
  }
};
inline void buildPartners(int s, PartnerList& out) {
  out.n = 0;
  if (gOpt.ABC != 1 || s == 0) return;
  const int rows = gOpt.AbcCnt < 0 ? 0 : gOpt.AbcCnt > kAbcRows ? kAbcRows : gOpt.AbcCnt;
  auto add = [&out](int x, int y) {
    out.pair[out.n][0] = static_cast<int16_t>(x < 1 ? 0 : x);
    out.pair[out.n][1] = static_cast<int16_t>(y < 1 ? 0 : y);
    ++out.n;
  };
  for (int k = 1; k <= rows && out.n < 100; ++k) {
    const AbcRec& r = gOpt.AbcTbl[k];
    if (r.A <= 0) continue;
    if (s == r.A) {
      if (r.B > 0)
        add(r.B, r.C);
      else if (r.C > 0)
        add(r.C, 0);
    } else if (s == r.B) {
      add(r.A, r.C);
    } else if (s == r.C) {
      add(r.A, r.B);
    }
  }
}

// The ring of lesson cells: cells of the frame whose school code is not 0, 17
// or 57, day by day, period by period, the last followed by the first. The
// moves return false when the week has no lesson cell; wraps counts the
// passages between the last day and day 1.
inline bool isLessonCell(int d, int p) {
  return d >= 1 && d <= days() && p >= 1 && p <= periods() && !isNoLessonCode(gData.SchoolGrid.at(d, p));
}
inline bool ringNext(int& d, int& p, int& wraps) {
  const int D = days(), P = periods();
  if (D < 1 || P < 1) return false;
  for (int guard = 0; guard <= 2 * kSlotCount; ++guard) {
    if (++p > P) {
      p = 1;
      if (++d > D) d = 1, ++wraps;
    }
    if (isLessonCell(d, p)) return true;
  }
  return false;
}
inline bool ringPrev(int& d, int& p, int& wraps) {
  const int D = days(), P = periods();
  if (D < 1 || P < 1) return false;
  for (int guard = 0; guard <= 2 * kSlotCount; ++guard) {
    if (--p < 1) {
      p = P;
      if (--d < 1) d = D, ++wraps;
    }
    if (isLessonCell(d, p)) return true;
  }
  return false;
}

}  // namespace hm::chk
