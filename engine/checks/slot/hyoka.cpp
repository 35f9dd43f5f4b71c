#include "engine/checks/slot/hyoka.h"

#include <algorithm>
#include <string_view>

#include "common/occupancy.h"
#include "engine/checks/slot/check_util.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/checks/slot/same_day.h"
#include "platform/runtime.h"

namespace hm {

using namespace chk;

namespace {

bool inGrid(int d, int p) { return d >= 0 && d < kGridDays && p >= 0 && p < kGridPeriods; }

// Entries of an entity's slot; 0 outside the grid or the tables.
int cnt(const Rows& r, int d, int p) { return r && inGrid(d, p) ? r.count(d, p) : 0; }

// First entry of a slot, all zero when the slot is empty or outside the grid.
struct First {
  int idx = 0, stat = 0, firstKoma = 0, head = 0;
};
First firstAt(const Rows& r, int d, int p) {
  if (cnt(r, d, p) < 1) return {};
  const KomaSlot& s = r.s(d, p);
  const KomaSlotNo& n = r.n(d, p);
  return {s.SlotIdx[1], n.SlotStat[1], n.FirstKoma[1], s.SlotHead[1]};
}

// Subject of the first entry of a teacher's slot (0 when empty).
int teachSubjectAt(const Rows& tr, int t, int d, int p) {
  return cnt(tr, d, p) > 0 ? teachEntrySubject(tr.s(d, p), tr.n(d, p), 1, t) : 0;
}

const TeachRec& teacherRec(int t) {
  static const TeachRec none{};
  return t >= 0 && t < static_cast<int>(gData.TeachTbl.size()) ? gData.TeachTbl[t] : none;
}
const ClassRec& classRec(int c) {
  static const ClassRec none{};
  return c >= 0 && c < static_cast<int>(gData.ClassTbl.size()) ? gData.ClassTbl[c] : none;
}
const LessonRec& subjectRec(int s) {
  static const LessonRec none{};
  const LessonRec* l = subjectAt(s);
  return l ? *l : none;
}
int roomCap(int r) { return r >= 0 && r < static_cast<int>(gData.RoomTbl.size()) ? gData.RoomTbl[r].Syuyou : 0; }

// A group has a member row with the given subject.
bool groupHasSubject(const SJyugyoRec& g, int s) {
  const int rows = rowCount(g);
  for (int m = 1; m <= rows; ++m)
    if (g.Rows[m].Lesson == s) return true;
  return false;
}

// One rating in progress: the request, the block and the running result.
struct Rating {
  explicit Rating(HyokaRec& r) : res(r) {}
  HyokaRec& res;
  int16_t second = 99;
  bool group = false;
  int idx = 0;  // lesson or group index
  int d = 0, p = 0, b = 0, W = 0, h = 0, e = 0;
  PartnerList pairs;
  int pairsFor = -1;  // subject the pairs were collected for

  void raise(int level) { res.w[kHyokaSeverity] = subKomaHyokaUp(res.w[kHyokaSeverity], static_cast<int16_t>(level)); }
  void flag(int word) { res.w[word] = 1; }
  // The level of a same-subject find: 7 under ONAJI, 4 without it unless the
  // band timetable is on, else none.
  void raiseOnaji() {
    if (gOpt.ONAJI > 0)
      raise(7);
    else if (gOpt.OBIFLG <= 0)
      raise(4);
  }
};

// The per-member steps (for a lesson: its only member) with class c, room r,
// subject s and teacher t. bits: the pieces the member takes part in (all for
// a lesson).
void rateMember(Rating& R, int c, int r, int s, int t, uint64_t bits) {
  HyokaRec& res = R.res;
  const int d = R.d, p = R.p, b = R.b, W = R.W, h = R.h, e = R.e;
  const int P = periods(), L = lunch();
  const Rows cr = classRows(c), tr = teachRows(t), rr = roomRows(r);
  const TeachRec& T = teacherRec(t);
  const LessonRec& S = subjectRec(s);
  const bool hasTeacher = t >= 1;

  // Pairs of the same-day subject table, collected again only for a new subject.
  if (R.pairsFor != s) {
    buildPartners(s, R.pairs);
    R.pairsFor = s;
  }

  // Forbidden periods of the block (second result only).
  for (int i = 1; i <= W; ++i) {
    if (R.group && !fKomaMarkOn(bits, b + i - 1)) continue;
    const int q = p + i - 1;
    if (q > P || !inGrid(d, q) || isNoLessonCode(gData.SchoolGrid.at(d, q)) || classRec(c).Grid.at(d, q) == 0) break;
    if (inGrid(d, p) && S.Grid.at(d, p) > 89) {
      R.second = 11;
      break;
    }
    if (hasTeacher && T.Grid.at(d, q) > 89) {
      R.second = 10;
      break;
    }
  }

  // Same subject on the same day.
  if (S.TwoPerDay != 0) {
    const int16_t nido = R.group ? chkNidoS(s, c, d, b, 1) : chkNidoJ(s, c, d, b, 1);
    if (nido == kRiyuNido) R.raise(7);
  } else {
    for (int i = 1; i <= P; ++i) {
      if (!R.group && res.w[kHyokaOnaji] != 0) break;
      const int n = cnt(cr, d, i);
      for (int k = 1; k <= n; ++k) {
        const KomaSlot& sl = cr.s(d, i);
        const KomaSlotNo& no = cr.n(d, i);
        const int ei = sl.SlotIdx[k];
        if (!isGroupStat(no.SlotStat[k])) {
          const JyugyoRec* j = lessonAt(ei);
          const bool thisBlock = !R.group && no.FirstKoma[k] == b && ei == R.idx;
          const bool match = j && j->Lesson == s && !thisBlock && (!R.group || gOpt.ONAJIJS == 0);
          if (match) {
            R.flag(kHyokaOnaji);
            R.raiseOnaji();
            break;
          }
          continue;
        }
        const SJyugyoRec* g = groupAt(ei);
        if (!g) continue;
        if (!R.group) {
          if (gOpt.ONAJIJS == 0 && groupHasSubject(*g, s)) {
            R.flag(kHyokaOnaji);
            R.raiseOnaji();
          }
          continue;
        }
        // A group piece: a member row in the entry's piece with this subject,
        // and not this very block.
        if (no.FirstKoma[k] == b && ei == R.idx) continue;
        bool match = false;
        const int rows = rowCount(*g);
        for (int m = 1; m <= rows && !match; ++m)
          match = g->Rows[m].Lesson == s && markOn(g->Rows[m].KomaMark, sl.SlotHead[k]);
        if (!match) continue;
        R.flag(kHyokaOnaji);
        // Another group of the subject is no obstacle while ONAJIJSEN holds.
        if (!(gOpt.ONAJI > 0 && gOpt.ONAJIJSEN > 0 && ei != R.idx)) R.raiseOnaji();
      }
    }
  }

  // Subjects that may not meet on one day.
  if (!R.pairs.empty()) {
    for (int i = 1; i <= P; ++i) {
      if (i >= p && i <= p + W - 1) continue;
      if (!R.group && res.w[kHyokaAbc] != 0) continue;
      const int n = cnt(cr, d, i);
      if (n < 1) continue;
      const KomaSlot& sl = cr.s(d, i);
      const KomaSlotNo& no = cr.n(d, i);
      for (int k = 0; k < R.pairs.n; ++k) {
        for (int x = 1; x <= n; ++x) {
          if (!isGroupStat(no.SlotStat[x])) {
            const JyugyoRec* j = lessonAt(sl.SlotIdx[x]);
            if (j && R.pairs.hit(k, j->Lesson)) {
              R.flag(kHyokaAbc);
              R.raise(7);
              break;
            }
            continue;
          }
          const SJyugyoRec* g = groupAt(sl.SlotIdx[x]);
          if (!g) continue;
          const int rows = rowCount(*g);
          for (int m = 1; m <= rows; ++m)
            if (R.pairs.hit(k, g->Rows[m].Lesson)) {
              R.flag(kHyokaAbc);
              R.raise(7);
              break;
            }
        }
      }
    }
  }

  // The teacher with the same class in a row.
  if (gOpt.OPTTCLSREN > 0 && hasTeacher) {
    auto sameClass = [&](int dd, int pp) {
      const First f = firstAt(tr, dd, pp);
      if (f.stat == 0) return;
      if (!isGroupStat(f.stat)) {
        const JyugyoRec* j = lessonAt(f.idx);
        if (j && j->Class == c) R.raise(7);
        return;
      }
      if (const SJyugyoRec* g = groupAt(f.idx)) {
        const int rows = rowCount(*g);
        for (int m = 1; m <= rows; ++m)
          if (g->Rows[m].Teach == t && g->Rows[m].Class == c) {
            R.raise(7);
            return;
          }
      }
    };
    const int before = R.group ? h : p;
    if (p > 1 && before != L + 1 && cnt(tr, d, before - 1) > 0) sameClass(d, h - 1);
    if (p + W - 1 < P && e != L + 1 && cnt(tr, d, e) > 0) sameClass(d, e);
  }

  // Subjects of one subject group in a row for the class.
  if (gOpt.NOTNDM > 0 && !trimmedView(S.Comment).empty()) {
    const std::string_view text = S.Comment;
    // Before the block only a single or last piece ends next to it.
    auto sameGroup = [&](int pp, bool anyPlace) {
      const First f = firstAt(cr, d, pp);
      const int base = komaStatBase(f.stat), place = komaStatPlace(f.stat);
      if (place > kPlaceLast || !(anyPlace || place == kPlaceSingle || place == kPlaceLast)) return;
      if (base == kStatLesson || base == kStatLessonFixed) {
        const JyugyoRec* j = lessonAt(f.idx);
        if (j && groupText(j->Lesson) == text) R.raise(7);
      } else if (base == kStatGroup || base == kStatGroupFixed) {
        if (const SJyugyoRec* g = groupAt(f.idx)) {
          const int rows = rowCount(*g);
          for (int m = 1; m <= rows; ++m)
            if (g->Rows[m].Class == c && groupText(g->Rows[m].Lesson) == text) {
              R.raise(7);
              return;
            }
        }
      }
    };
    if (p > 1 && p != L + 1 && cnt(cr, d, p - 1) > 0) sameGroup(p - 1, false);
    if (p + W - 1 < P && e != L + 1 && cnt(cr, d, e) > 0) sameGroup(e, true);
  }

  // The teacher's daily limit.
  const int limit = T.DayMax >= 1 ? T.DayMax : gOpt.OPTMAX;
  if (hasTeacher && !isPartTime(T) && limit > 0 && !noCount(s)) {
    int k = 0;
    for (int i = 1; i <= P; ++i) {
      if (i >= p + 1 && i <= p + W - 2) continue;
      const First f = firstAt(tr, d, i);
      if (f.stat == 0 || noCount(teachSubjectAt(tr, t, d, i))) continue;
      const bool thisBlock = R.group ? (f.idx == R.idx && f.stat >= 30 && f.firstKoma == b)
                                     : (f.idx == R.idx && !isGroupStat(f.stat) && f.firstKoma == b);
      if (!thisBlock) ++k;
    }
    if (limit < k + W) {
      R.flag(kHyokaDayMax);
      R.raise(7);
    }
  }

  // The teacher's run of consecutive periods.
  if (hasTeacher && T.Renzoku == 0 && gOpt.OPTREN > 0) {
    auto counts = [&](int dd, int pp) { return cnt(tr, dd, pp) > 0 && !noCount(teachSubjectAt(tr, t, dd, pp)); };
    int run = 0;
    if (gOpt.OBIFLG > 0) {
      // Along the ring of lesson cells; a week without one has no ring.
      run = W;
      const int steps = gOpt.OPTREN - W + 1;
      int wraps = 0;
      int fd = d, fp = p + W - 1;
      for (int k = 0; k < steps && ringNext(fd, fp, wraps) && counts(fd, fp); ++k) ++run;
      int bd = d, bp = p;
      for (int k = 0; k < steps && ringPrev(bd, bp, wraps) && counts(bd, bp); ++k) ++run;
    } else if (!noCount(teachSubjectAt(tr, t, d, p))) {
      const bool split = gOpt.OPTRENBRK == 0;
      run = W;
      for (int i = h - 1; i >= 1; --i) {
        if (split && i == L) break;
        if (!counts(d, i)) break;
        ++run;
      }
      for (int i = e; i <= P; ++i) {
        if (split && i == L + 1) break;
        if (!counts(d, i)) break;
        ++run;
      }
    }
    if (gOpt.OPTREN < run) {
      R.flag(kHyokaRenzoku);
      R.raise(7);
    }
  }

  // The teacher's free periods of the day.
  if (hasTeacher) {
    int f = 0, m = 0;
    for (int i = 1; i <= P; ++i) {
      const int code = inGrid(d, i) ? T.Grid.at(d, i) : 0;
      bool free;
      if (cnt(tr, d, i) > 0 || code <= 0)
        free = noCount(teachSubjectAt(tr, t, d, i));
      else
        free = code < 89 || gOpt.OPT1JKI == 1;
      if (!free) continue;
      ++f;
      if (L >= 1 ? i <= L : i <= 4) ++m;
    }
    if (gOpt.OPT1JKN - 1 >= f) {
      R.flag(kHyokaAki);
      if (gOpt.OPT1JKN > 0 && T.NoBreak == 0 && T.MinFree < 1) R.raise(7);
    }
    if (T.MinFree - 1 >= f) {
      R.flag(kHyokaAki);
      if (T.MinFree > 0) R.raise(7);
    }
    if (gOpt.OPTGOZEN > 0 && gOpt.OPT1JKN > 0 && T.NoBreak < 1 && m == 0) R.raise(7);
  }

  // The teacher teaches the class twice that day.
  if (hasTeacher && T.NoSameClass == 1 && !noCount(s)) {
    const First own = firstAt(tr, d, p);
    for (int i = 1; i <= P; ++i) {
      if (i == p) continue;
      const First f = firstAt(tr, d, i);
      if (f.stat == 0) continue;
      if (f.idx == own.idx && f.firstKoma == own.firstKoma && f.stat / 10 == own.stat / 10) continue;
      if (!isGroupStat(f.stat)) {
        const JyugyoRec* j = lessonAt(f.idx);
        if (j && j->Class == c && subjectRec(j->Lesson).NoCount != 1) R.raise(7);
        continue;
      }
      if (const SJyugyoRec* g = groupAt(f.idx)) {
        const int rows = rowCount(*g);
        for (int x = 1; x <= rows; ++x) {
          const SRow& row = g->Rows[x];
          if (row.Teach == t && row.Class == c && subjectRec(row.Lesson).NoCount != 1) {
            R.raise(7);
            break;
          }
        }
      }
    }
  }

  // Room capacity.
  if (r >= 1) {
    const int n = cnt(rr, d, p);
    const int cap = roomCap(r);
    if (cap < n) {
      int k = n;
      if (R.group) {
        // Member rows of one group piece share the room: count each run of
        // entries of one record once. A lesson and a group that happen to
        // carry the same number are two records.
        const KomaSlot& sl = rr.s(d, p);
        const KomaSlotNo& no = rr.n(d, p);
        k = 0;
        for (int x = 1; x <= n; ++x)
          if (x == 1 || sl.SlotIdx[x] != sl.SlotIdx[x - 1] ||
              isGroupStat(no.SlotStat[x]) != isGroupStat(no.SlotStat[x - 1]))
            ++k;
      }
      if (cap < k) R.raise(7);
    }
  }
}

// The steps rated once per piece: consecutive days, the morning, consecutive
// days of a two-piece record, the same period on several days.
template <class Rec>
void ratePiece(Rating& R, const Rec& rec, int s, int c) {
  const int n = std::clamp<int>(rec.KomaCnt, 0, kMaxKoma);
  if (rec.KomaCnt == 2 && R.d != 0 && chkRenjitsu(s, c, R.d, R.b) == kRiyuRenjitsu) R.raise(7);
  if (R.p > lunch() && chkGozen(s, c, R.b) == kRiyuGozen) R.raise(7);
  if (rec.KomaCnt == 2 && (rec.Day[1] - rec.Day[2] == 1 || rec.Day[2] - rec.Day[1] == 1)) {
    R.flag(kHyokaRenjitsu);
    R.raise(4);
  }
  int k = 0;
  for (int j = 1; j <= n; ++j) k += rec.Period[j] == R.p ? 1 : 0;
  if (k > 1 && rec.KomaCnt < 2 * k) {
    R.flag(kHyokaSamePeriod);
    R.raise(4);
  }
}

template <class Rec>
void startRating(Rating& R, const KomaNode& req, const Rec& rec) {
  R.idx = req.Idx;
  R.d = req.TDay;
  R.p = req.TPeriod;
  R.b = req.BlockHead;
  const int n = std::clamp<int>(rec.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j) R.W += rec.BlockId[j] == R.b ? 1 : 0;
  R.h = R.p - (req.KomaNo - R.b);
  R.e = R.h + R.W;
}

}  // namespace

int16_t subKomaHyokaUp(int16_t v, int16_t level) {
  if (v < 0 || (level != 1 && level != 4 && level != 7)) return v;
  if (v < level - 1) return level;
  if (v < level + 2) return static_cast<int16_t>(v + 1);
  return v;
}

int16_t subKomaHyokaJ(const KomaNode& req, HyokaRec& res) {
  res = HyokaRec{};
  const JyugyoRec* rec = lessonAt(req.Idx);
  if (!rec) return 99;
  if (gOpt.OBIFLG > 0) subKomaHyokaObi(req, res);
  Rating R(res);
  startRating(R, req, *rec);
  rateMember(R, rec->Class, rec->Room, rec->Lesson, rec->Teach, ~uint64_t{0});
  ratePiece(R, *rec, rec->Lesson, rec->Class);
  return R.second;
}

int16_t subKomaHyokaS(const KomaNode& req, HyokaRec& res) {
  res = HyokaRec{};
  const SJyugyoRec* g = groupAt(req.Idx);
  if (!g) return 99;
  if (gOpt.OBIFLG > 0) subKomaHyokaObi(req, res);
  Rating R(res);
  R.group = true;
  startRating(R, req, *g);
  int lastS = 0, lastC = 0;
  const int rows = rowCount(*g);
  for (int m = 1; m <= rows; ++m) {
    const SRow& row = g->Rows[m];
    const uint64_t bits = fKomaMarkBits(row.KomaMark);
    bool takes = false;
    for (int j = R.b; j <= R.b + R.W - 1 && !takes; ++j) takes = fKomaMarkOn(bits, j);
    if (!takes) continue;
    if (row.Class <= 0 || row.Room <= 0 || row.Lesson <= 0 || row.Teach <= 0) return 99;
    rateMember(R, row.Class, row.Room, row.Lesson, row.Teach, bits);
    lastS = row.Lesson;
    lastC = row.Class;
  }
  ratePiece(R, *g, lastS, lastC);
  return R.second;
}

int16_t subKomaHyokaObi(const KomaNode& req, HyokaRec& res) {
  if (gOpt.OBIFLG <= 0) return 0;
  // Cells of the other blocks of the same lesson (group).
  std::array<bool, kSlotCount> other{};
  auto mark = [&](const auto& rec) {
    const int n = std::clamp<int>(rec.KomaCnt, 0, kMaxKoma);
    for (int j = 1; j <= n; ++j)
      if (rec.BlockId[j] != req.BlockHead && inGrid(rec.Day[j], rec.Period[j]))
        other[slotIndex(rec.Day[j], rec.Period[j])] = true;
    return n;
  };
  int pieces = 0;
  if (req.Kind == 1) {
    if (const JyugyoRec* j = lessonAt(req.Idx)) pieces = mark(*j);
  } else if (const SJyugyoRec* g = groupAt(req.Idx)) {
    pieces = mark(*g);
  }
  if (pieces < 1) return 0;

  int fd = req.TDay, fp = req.TPeriod, bd = req.TDay, bp = req.TPeriod;
  for (int k = 1; k <= gOpt.OBIFLG; ++k) {
    int wraps = 0;
    // A week without lesson cells has no ring: nothing lies within reach.
    if (!ringNext(fd, fp, wraps) || !ringPrev(bd, bp, wraps)) return 0;
    if (wraps > 0) DoEvents();
    if (other[slotIndex(fd, fp)] || other[slotIndex(bd, bp)]) {
      res.w[kHyokaObi] = 1;
      res.w[kHyokaSeverity] = subKomaHyokaUp(res.w[kHyokaSeverity], 7);
      return 7;
    }
  }
  return 0;
}

int16_t subAkagomaCount(int16_t& lessonRed, int16_t& groupRed) {
  lessonRed = 0;
  groupRed = 0;
  const TimetableData& D = gData;
  if (D.JyugyoCnt == 0 && D.SJyugyoCnt == 0) return 0;
  // Severity 0 throughout while the band timetable is on.
  if (gOpt.OBIFLG > 0) return 0;
  HyokaRec res;
  auto countRed = [&](const auto& tbl, int count, int kind, int16_t& red) {
    const int last = std::min<int>(count, static_cast<int>(tbl.size()) - 1);
    for (int i = 1; i <= last; ++i) {
      const auto& rec = tbl[i];
      const int n = std::clamp<int>(rec.KomaCnt, 0, kMaxKoma);
      for (int j = 1; j <= n; ++j) {
        if (rec.BlockId[j] != rec.BlockHead[j]) continue;
        KomaNode req;
        req.Kind = static_cast<int16_t>(kind);
        req.Idx = static_cast<int16_t>(i);
        req.BlockHead = rec.BlockId[j];
        req.KomaNo = static_cast<int16_t>(j);
        req.BlockLen = 1;
        req.TDay = rec.Day[j];
        req.TPeriod = rec.Period[j];
        if (kind == 1)
          subKomaHyokaJ(req, res);
        else
          subKomaHyokaS(req, res);
        if (res.w[kHyokaSeverity] > kAkagomaSeverity) ++red;
      }
    }
  };
  countRed(D.JyugyoTbl, D.JyugyoCnt, 1, lessonRed);
  countRed(D.SJyugyoTbl, D.SJyugyoCnt, 2, groupRed);
  return static_cast<int16_t>(lessonRed + groupRed);
}

int16_t fKomaHyokaAt(int16_t kind, int16_t idx, int16_t blockId, int16_t koma, int16_t day, int16_t period) {
  KomaNode req;
  req.Kind = kind;
  req.Idx = idx;
  req.BlockHead = blockId;
  req.KomaNo = koma;
  req.BlockLen = 1;
  req.TDay = day;
  req.TPeriod = period;
  HyokaRec res;
  if (kind == 1) subKomaHyokaJ(req, res);
  else subKomaHyokaS(req, res);
  return res.w[kHyokaSeverity];
}

}  // namespace hm
