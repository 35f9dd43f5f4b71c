#include "engine/checks/hours/jisuchk.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/globals.h"
#include "common/runui.h"
#include "common/runlog.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kSep = "、";
constexpr const char* kNokoriOnaji =
    "時間あります。現在のままでは、「一日に同じ授業を二度しない」オプション設定があるために残り駒になる授業が出ます";
constexpr const char* kNokoriAbc =
    "時間あります。現在のままでは、「同じ日に授業できない科目がある」のオプション設定があるために残り駒になる授業が出ます";
constexpr const char* kNokoriTeach =
    "時間あります。先生の授業できる日数が少ないため、「一日に同じ授業を二度しない」オプション設定があるために残り駒になる授業が出ます";

template <class Rec>
std::string nameOf(const std::vector<Rec>& tbl, int i) {
  return i >= 0 && i < static_cast<int>(tbl.size()) ? Trim(tbl[i].Name.view()) : std::string();
}

int clampCnt(int n, int tableSize) { return std::max(0, std::min(n, tableSize - 1)); }

// Pieces 1..KomaCnt a record really holds.
template <class Rec>
int komaCnt(const Rec& r) {
  return std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
}

// A block is counted once, at the piece that heads it.
template <class Rec>
bool headsBlock(const Rec& r, int j) {
  return r.BlockId[j] == r.BlockHead[j];
}

template <class Rec>
int blockCount(const Rec& r) {
  int n = 0;
  for (int j = 1, e = komaCnt(r); j <= e; ++j) n += headsBlock(r, j) ? 1 : 0;
  return n;
}

// Bit j set when character j of the mark is "○" (the row takes part in piece j).
uint64_t markBits(const FixStr<32>& mark) {
  static const std::string_view kMaru = "○";
  uint64_t bits = 0;
  std::string_view v = mark.view();
  std::size_t pos = 0;
  for (int j = 1; j <= 32 && pos < v.size(); ++j) {
    if (v.substr(pos, kMaru.size()) == kMaru) bits |= uint64_t{1} << j;
    pos += fixstr_detail::charBytes(v.substr(pos));
  }
  return bits;
}

int rowCnt(const SJyugyoRec& g) { return std::clamp<int>(g.RowCnt, 0, kMaxSRows); }

void pushUnique(std::vector<int>& v, int x) {
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

void joinTo(std::string& list, std::string_view item) {
  if (!list.empty()) list += kSep;
  list += item;
}

// ---------------------------------------------------------------------------
// What the class and same-day checks share: per class and subject the lessons
// that have a room and a teacher, in table order.
struct Frame {
  int S = 0, C = 0, T = 0, G = 0, J = 0, D = 0;

  void read() {
    const TimetableData& d = gData;
    S = clampCnt(d.LessonCnt, static_cast<int>(d.LessonTbl.size()));
    C = clampCnt(d.ClassCnt, static_cast<int>(d.ClassTbl.size()));
    T = clampCnt(d.TeachCnt, static_cast<int>(d.TeachTbl.size()));
    G = clampCnt(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()));
    J = clampCnt(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()));
    D = d.Nissuu;
  }
  int sc(int s, int c) const { return s * (C + 1) + c; }
};

// Lessons per (subject, class) with Room > 0 and Teach > 0.
std::vector<std::vector<int16_t>> lessonsWithRoomAndTeacher(const Frame& f) {
  std::vector<std::vector<int16_t>> by(static_cast<std::size_t>((f.S + 1) * (f.C + 1)));
  for (int i = 1; i <= f.J; ++i) {
    const JyugyoRec& r = gData.JyugyoTbl[i];
    if (r.Class < 1 || r.Class > f.C || r.Lesson < 1 || r.Lesson > f.S) continue;
    if (r.Room > 0 && r.Teach > 0) by[f.sc(r.Lesson, r.Class)].push_back(static_cast<int16_t>(i));
  }
  return by;
}

struct GroupHit {
  int16_t g;
  int16_t n;  // counted pieces
};

// ---------------------------------------------------------------------------
// Class check

struct ClsIndex {
  std::vector<std::vector<int16_t>> lessons;    // by (s, c)
  std::vector<std::vector<GroupHit>> groups;    // by (s, c), ascending g
  std::vector<uint8_t> twoPerDay;               // T_g by group
  std::vector<int> jBlocks;                     // blocks by lesson
};

int16_t subjTwoPerDay(int s) {
  const auto& tbl = gData.LessonTbl;
  return s >= 0 && s < static_cast<int>(tbl.size()) ? tbl[s].TwoPerDay : 0;
}

ClsIndex buildClsIndex(const Frame& f) {
  ClsIndex x;
  x.lessons = lessonsWithRoomAndTeacher(f);
  x.jBlocks.assign(f.J + 1, 0);
  for (int i = 1; i <= f.J; ++i) x.jBlocks[i] = blockCount(gData.JyugyoTbl[i]);

  x.groups.assign(x.lessons.size(), {});
  x.twoPerDay.assign(f.G + 1, 1);
  std::vector<int16_t> cnt(x.lessons.size(), 0);
  std::vector<int> touched, classes, subjects;
  std::vector<uint64_t> bits;
  for (int g = 1; g <= f.G; ++g) {
    const SJyugyoRec& rec = gData.SJyugyoTbl[g];
    const int rows = rowCnt(rec), koma = komaCnt(rec);
    bits.assign(rows + 1, 0);
    for (int k = 1; k <= rows; ++k) {
      bits[k] = markBits(rec.Rows[k].KomaMark);
      // Every member row is looked at while the pieces are, whatever its class.
      if (koma > 0 && subjTwoPerDay(rec.Rows[k].Lesson) == 0) x.twoPerDay[g] = 0;
    }
    touched.clear();
    for (int j = 1; j <= koma; ++j) {
      if (!headsBlock(rec, j)) continue;
      classes.clear();
      subjects.clear();
      for (int k = 1; k <= rows; ++k) {
        if (!(bits[k] >> j & 1)) continue;
        const SRow& row = rec.Rows[k];
        if (row.Room <= 0 || row.Teach <= 0) continue;
        if (row.Lesson > 0 && row.Class >= 1 && row.Class <= f.C) pushUnique(classes, row.Class);
        if (row.Class > 0 && row.Lesson >= 1 && row.Lesson <= f.S) pushUnique(subjects, row.Lesson);
      }
      for (int s : subjects)
        for (int c : classes) {
          const int i = f.sc(s, c);
          if (cnt[i]++ == 0) touched.push_back(i);
        }
    }
    for (int i : touched) {
      x.groups[i].push_back({static_cast<int16_t>(g), cnt[i]});
      cnt[i] = 0;
    }
  }
  return x;
}

struct ClsLines {
  std::string c, s, teachers;
  int D = 0;
  bool hint = false;

  std::string head() const { return "●クラス（" + c + "）の科目（" + s + "）の"; }
  void L1(int n) { sLogAdd(head() + "先生（" + teachers + "）の授業の合計が" + Str(n) + kNokoriOnaji); }
  void L2(int n) {
    sLogAdd(head() + "先生（" + teachers + "）の授業の合計が" + Str(n) +
            "時間あります。科目のオプションにより、一日に同じ授業を2時間まで配置します");
  }
  void L3() {
    sLogAdd(head() + "先生（" + teachers + "）の授業は、科目のオプションにより、一日に２時間配置される可能性があります");
  }
  void G1(const std::string& groups, int n) {
    sLogAdd(head() + "選択合同展開ＴＴ授業（" + groups + "）の授業の合計が" + Str(n) + kNokoriOnaji);
  }
  void G2(const std::string& groups, int n) {
    sLogAdd(head() + "選択合同展開ＴＴ授業（" + groups + "）の授業の合計が" + Str(n) +
            "時間あります。科目のオプション設定があるので一日に２時間まで配置します");
  }
  void G3(const std::string& groups) {
    sLogAdd(head() + "選択合同展開ＴＴ授業（" + groups +
            "）の授業は、科目のオプションにより、一日に２時間配置される可能性があります");
  }
  void LG(const std::string& groups, int n) {
    sLogAdd(head() + "先生（" + teachers + "）の授業と選択合同展開ＴＴ授業（" + groups + "）の授業の合計が" + Str(n) +
            kNokoriOnaji);
  }
  // Lessons and groups of the class and subject counted together.
  void combined(int bL, int bG, const std::string& groups) {
    if (bL + bG <= D) return;
    if (teachers.empty()) G1(groups, bG);
    else if (groups.empty()) L1(bL);
    else {
      LG(groups, bL + bG);
      hint = true;
    }
  }
};

}  // namespace

int16_t fClsJisuCHK() {
  const OptionData& o = gOpt;
  if (o.ONAJI == 0 || gRun.DetailCheck == 0) return 0;
  Frame f;
  f.read();
  const ClsIndex x = buildClsIndex(f);
  const auto& groups = gData.SJyugyoTbl;

  ClsLines ln;
  ln.D = f.D;
  for (int s = 1; s <= f.S; ++s) {
    ln.s = nameOf(gData.LessonTbl, s);
    const int16_t tpd = gData.LessonTbl[s].TwoPerDay;
    for (int c = 1; c <= f.C; ++c) {
      ln.c = nameOf(gData.ClassTbl, c);
      int bL = 0;
      ln.teachers.clear();
      for (int16_t i : x.lessons[f.sc(s, c)]) {
        bL += x.jBlocks[i];
        joinTo(ln.teachers, nameOf(gData.TeachTbl, gData.JyugyoTbl[i].Teach));
      }
      if (!ln.teachers.empty() && o.ONAJIJS > 0) {
        if (bL > f.D) {
          if (tpd == 0) ln.L1(bL);
          else ln.L2(bL);
        }
        if (tpd > 0) ln.L3();
      }

      const std::vector<GroupHit>& hits = x.groups[f.sc(s, c)];
      if (o.ONAJIJSEN > 0) {
        // Each group is a subject of its own.
        if (o.ONAJIJS > 0) {
          for (const GroupHit& h : hits) {
            const std::string name = nameOf(groups, h.g);
            const bool two = x.twoPerDay[h.g] != 0;
            if (h.n > f.D) {
              if (!two) ln.G1(name, h.n);
              else ln.G2(name, h.n);
            }
            if (two && h.n > 1) ln.G3(name);
          }
        } else if (o.ONAJIJS == 0) {
          // A group without counted pieces leaves the lessons alone; their
          // line is written once, where the first such group stands.
          int gap = 1;
          for (const GroupHit& h : hits) {
            if (h.g != gap) break;
            ++gap;
          }
          bool lessonOnlyDone = gap > f.G;
          for (const GroupHit& h : hits) {
            if (!lessonOnlyDone && gap < h.g) {
              ln.combined(bL, 0, "");
              lessonOnlyDone = true;
            }
            ln.combined(bL, h.n, nameOf(groups, h.g));
          }
          if (!lessonOnlyDone) ln.combined(bL, 0, "");
        }
      } else if (o.ONAJIJSEN == 0) {
        // All groups of the class and subject together; they may take two
        // periods a day only when every one of them may.
        int bG = 0;
        std::string list;
        bool two = !hits.empty();
        for (const GroupHit& h : hits) {
          bG += h.n;
          joinTo(list, nameOf(groups, h.g));
          if (!x.twoPerDay[h.g]) two = false;
        }
        if (o.ONAJIJS > 0) {
          if (bG > f.D) {
            if (!two) ln.G1(list, bG);
            else ln.G2(list, bG);
          }
          if (two && (bG > 1 || bL > 1)) ln.G3(list);
        } else if (o.ONAJIJS == 0) {
          ln.combined(bL, bG, list);
        }
      }
      DoEvents();
    }
  }
  if (ln.hint) {
    sLogAdd("");
    sLogAdd("オプションの「一日に同じ授業を二度しない」を有効にしたまま、「同じ科目でも授業と選択授業の科目を別の科目とする」にチェックをつけることで残り駒になる授業を減らすことができます");
    sLogAdd("");
  }
  if (o.ABC > 0) fAbcJisuCHK();
  return 0;
}

// ---------------------------------------------------------------------------
// Same-day subject check

namespace {

// The member-row tests of one subject position of a row: the first subject
// lets the room and teacher options stand in for a missing room or teacher.
struct AbcRowTests {
  int pos = 0;         // 0 = A, 1 = B, 2 = C
  int x = 0;           // the subject counted
  int other1 = 0, other2 = 0;  // subjects that exclude a piece (0 = none)
  bool roomOpt = false, teachOpt = false;

  bool loose(const SRow& r) const {
    return (r.Room > 0 || roomOpt) && (r.Teach > 0 || teachOpt);
  }
  bool strict(const SRow& r) const { return r.Room > 0 && r.Teach > 0; }
  bool classOk(const SRow& r) const { return r.Lesson > 0 && (pos == 0 ? loose(r) : strict(r)); }
  bool subjOk(const SRow& r) const { return r.Lesson == x && r.Class > 0 && (pos == 0 ? loose(r) : strict(r)); }
  bool excludes(const SRow& r) const {
    if (pos == 0 || r.Class <= 0) return false;
    if (!((other1 != 0 && r.Lesson == other1) || (other2 != 0 && r.Lesson == other2))) return false;
    return pos == 1 ? loose(r) : strict(r);
  }
};

struct AbcRowIndex {
  int subj[3] = {0, 0, 0};
  // Per subject position: per class the groups with their counted pieces.
  std::vector<std::vector<GroupHit>> hits[3];
};

void buildAbcRow(const Frame& f, const AbcRec& row, AbcRowIndex& out) {
  const int abc[3] = {row.A, row.B, row.C};
  std::vector<int16_t> cnt(f.C + 1, 0);
  std::vector<int> touched, classes;
  std::vector<uint64_t> bits;
  for (int p = 0; p < 3; ++p) {
    out.subj[p] = abc[p];
    out.hits[p].assign(f.C + 1, {});
    if (abc[p] <= 0) continue;
    AbcRowTests t;
    t.pos = p;
    t.x = abc[p];
    t.other1 = abc[(p + 1) % 3];
    t.other2 = abc[(p + 2) % 3];
    t.roomOpt = gOpt.GCSFLG2 == 5;
    t.teachOpt = gOpt.GCSFLG == 5;
    for (int g = 1; g <= f.G; ++g) {
      const SJyugyoRec& rec = gData.SJyugyoTbl[g];
      const int rows = rowCnt(rec), koma = komaCnt(rec);
      bits.assign(rows + 1, 0);
      for (int k = 1; k <= rows; ++k) bits[k] = markBits(rec.Rows[k].KomaMark);
      touched.clear();
      for (int j = 1; j <= koma; ++j) {
        if (!headsBlock(rec, j)) continue;
        bool subj = false, excl = false;
        classes.clear();
        for (int k = 1; k <= rows; ++k) {
          if (!(bits[k] >> j & 1)) continue;
          const SRow& r = rec.Rows[k];
          subj = subj || t.subjOk(r);
          excl = excl || t.excludes(r);
          if (r.Class >= 1 && r.Class <= f.C && t.classOk(r)) pushUnique(classes, r.Class);
        }
        if (!subj || excl) continue;
        for (int c : classes)
          if (cnt[c]++ == 0) touched.push_back(c);
      }
      for (int c : touched) {
        out.hits[p][c].push_back({static_cast<int16_t>(g), cnt[c]});
        cnt[c] = 0;
      }
    }
  }
}

}  // namespace

int16_t fAbcJisuCHK() {
  const OptionData& o = gOpt;
  if (o.ABC == 0 || gRun.DetailCheck == 0) return 0;
  Frame f;
  f.read();
  const auto lessons = lessonsWithRoomAndTeacher(f);
  const int rowsN = std::clamp<int>(o.AbcCnt, 0, kAbcRows);

  // A row is examined once per class, in the pass of its smallest subject.
  std::vector<std::vector<int>> rowsBySubj(f.S + 1);
  for (int r = 1; r <= rowsN; ++r) {
    const AbcRec& row = o.AbcTbl[r];
    if (row.A < 0) continue;
    int low = 0;
    bool any = false;
    for (int v : {row.A, row.B, row.C}) {
      if (v == 0) continue;
      low = any ? std::min(low, v) : v;
      any = true;
    }
    if (any && low >= 1 && low <= f.S) rowsBySubj[low].push_back(r);
  }
  std::vector<AbcRowIndex> rowIdx(rowsN + 1);
  for (int s = 1; s <= f.S; ++s)
    for (int r : rowsBySubj[s]) buildAbcRow(f, o.AbcTbl[r], rowIdx[r]);

  bool hint = false;
  for (int s = 1; s <= f.S; ++s) {
    const std::string sName = nameOf(gData.LessonTbl, s);
    for (int c = 1; c <= f.C; ++c) {
      const std::string cName = nameOf(gData.ClassTbl, c);
      for (int r : rowsBySubj[s]) {
        const AbcRowIndex& ri = rowIdx[r];
        int bL = 0, bG = 0;
        std::string lessonList, groupList;
        for (int x : ri.subj) {
          if (x <= 0 || x > f.S) continue;
          const std::string xName = nameOf(gData.LessonTbl, x);
          for (int16_t i : lessons[f.sc(x, c)]) {
            bL += blockCount(gData.JyugyoTbl[i]);
            joinTo(lessonList, "先生（" + nameOf(gData.TeachTbl, gData.JyugyoTbl[i].Teach) + "）の科目（" + xName + "）");
          }
        }
        const std::string head = "●クラス（" + cName + "）の";
        auto A1 = [&](int n) { sLogAdd(head + lessonList + "の授業の合計が" + Str(n) + kNokoriAbc); };
        auto A2 = [&](int n) { sLogAdd(head + groupList + "の選択合同展開ＴＴ授業の合計が" + Str(n) + kNokoriAbc); };
        if (o.ONAJIJS > 0 && bL > f.D) {
          A1(bL);
          hint = true;
        }
        for (int p = 0; p < 3; ++p) {
          const int x = ri.subj[p];
          if (x <= 0) continue;
          const std::string xName = nameOf(gData.LessonTbl, x);
          for (const GroupHit& h : ri.hits[p][c]) {
            bG += h.n;
            joinTo(groupList, "選択授業（" + nameOf(gData.SJyugyoTbl, h.g) + "）の科目（" + xName + "）");
          }
        }
        if (o.ONAJIJS > 0) {
          if (bG > f.D) {
            A2(bG);
            hint = true;
          }
        } else if (o.ONAJIJS == 0 && bL + bG > f.D) {
          if (!lessonList.empty() && !groupList.empty())
            sLogAdd("●クラス（" + cName + "）の科目（" + sName + "）の" + lessonList + "の授業と選択合同展開ＴＴ授業" +
                    groupList + "の授業の合計が" + Str(bL + bG) + kNokoriAbc);
          else if (!lessonList.empty()) A1(bL);
          else A2(bG);
          hint = true;
        }
      }
      DoEvents();
    }
  }
  if (hint) {
    sLogAdd("");
    sLogAdd("オプションの「同じ日に授業できない科目がある」の科目の設定を変更したり。オプションの「一日に同じ授業を二度しない」を無効にする、「同じ科目でも授業と選択授業の科目を別の科目とする」にチェックをつけることで残り駒になる授業を減らすことができます");
    sLogAdd("");
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Teacher check

namespace {

// Days 1..D on which the teacher's own grid has a lesson slot, a Saturday
// swap source or a homeroom slot.
int teachableDays(const TeachRec& t, int days, int periods) {
  int w = 0;
  for (int d = 1; d <= std::min(days, kMaxDays); ++d)
    for (int p = 1; p <= std::min(periods, kMaxPeriods); ++p) {
      const int v = t.Grid.at(d, p);
      if (v == kSlotLesson || v == kSlotSatSource || v == kSlotLHR) {
        ++w;
        break;
      }
    }
  return w;
}

struct KeyVal {
  int key;  // subject * (C + 1) + class
  int val;  // blocks (lessons) or group index (groups)
  friend bool operator<(const KeyVal& a, const KeyVal& b) {
    return a.key != b.key ? a.key < b.key : a.val < b.val;
  }
};

struct TeaIndex {
  std::vector<std::vector<KeyVal>> lessons;  // per teacher: (s, c) -> blocks, one entry per key
  std::vector<std::vector<KeyVal>> groups;   // per teacher: (s, c) -> group, ascending group
  std::vector<int> gBlocks;
};

TeaIndex buildTeaIndex(const Frame& f) {
  TeaIndex x;
  x.lessons.assign(f.T + 1, {});
  x.groups.assign(f.T + 1, {});
  for (int i = 1; i <= f.J; ++i) {
    const JyugyoRec& r = gData.JyugyoTbl[i];
    if (r.Teach < 1 || r.Teach > f.T || r.Class < 1 || r.Class > f.C || r.Lesson < 1 || r.Lesson > f.S) continue;
    x.lessons[r.Teach].push_back({f.sc(r.Lesson, r.Class), blockCount(r)});
  }
  for (auto& v : x.lessons) {
    std::sort(v.begin(), v.end());
    // Sum the blocks of one key into its first entry.
    std::size_t out = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (out > 0 && v[out - 1].key == v[i].key) v[out - 1].val += v[i].val;
      else v[out++] = v[i];
    }
    v.resize(out);
  }

  x.gBlocks.assign(f.G + 1, 0);
  std::vector<int> classes, teachers, subjects;
  for (int g = 1; g <= f.G; ++g) {
    const SJyugyoRec& rec = gData.SJyugyoTbl[g];
    x.gBlocks[g] = blockCount(rec);
    const int koma = komaCnt(rec);
    // A row takes part in the group when it is marked for one of its pieces.
    const uint64_t pieces = koma == 0 ? 0 : ((uint64_t{1} << (koma + 1)) - 2);
    classes.clear();
    teachers.clear();
    subjects.clear();
    for (int k = 1, rows = rowCnt(rec); k <= rows; ++k) {
      const SRow& r = rec.Rows[k];
      if (!(markBits(r.KomaMark) & pieces)) continue;
      if (r.Class >= 1 && r.Class <= f.C) pushUnique(classes, r.Class);
      if (r.Teach >= 1 && r.Teach <= f.T) pushUnique(teachers, r.Teach);
      if (r.Lesson >= 1 && r.Lesson <= f.S) pushUnique(subjects, r.Lesson);
    }
    for (int t : teachers)
      for (int s : subjects)
        for (int c : classes) x.groups[t].push_back({f.sc(s, c), g});
  }
  for (auto& v : x.groups) std::sort(v.begin(), v.end());
  return x;
}

}  // namespace

int16_t fTeaJisuCHK() {
  const OptionData& o = gOpt;
  if (o.ONAJI == 0 || gRun.DetailCheck == 0) return 0;
  Frame f;
  f.read();
  sLogAdd("先生の授業時数のチェックを開始します");
  const TeaIndex x = buildTeaIndex(f);

  std::string groupList;
  for (int t = 1; t <= f.T; ++t) {
    const TeachRec& teach = gData.TeachTbl[t];
    const std::string tName = nameOf(gData.TeachTbl, t);
    runUi().sRunLabel(tName + "先生の授業時数のチェックをしています");
    if (gRun.StopReq == kStopRequested) {
      runUi().sRunLabel(tName + "チェックを中断しました");
      sLogAdd("先生の授業時数の詳細なチェックを中断しました");
      return 0;
    }
    const int w = teachableDays(teach, f.D, gData.Jigensuu);
    const std::vector<KeyVal>& ls = x.lessons[t];
    const std::vector<KeyVal>& gs = x.groups[t];
    std::size_t li = 0, gi = 0;
    for (int k = 1; k <= f.S; ++k) {
      for (int c = 1; c <= f.C; ++c) {
        const int key = f.sc(k, c);
        int bL = 0, bG = 0;
        groupList.clear();
        while (li < ls.size() && ls[li].key < key) ++li;
        if (li < ls.size() && ls[li].key == key) bL = ls[li].val;
        while (gi < gs.size() && gs[gi].key < key) ++gi;
        for (; gi < gs.size() && gs[gi].key == key; ++gi) {
          bG += x.gBlocks[gs[gi].val];
          joinTo(groupList, nameOf(gData.SJyugyoTbl, gs[gi].val));
        }
        if (bL != 0 || bG != 0 || !groupList.empty()) {
          const std::string head = "●先生（" + tName + "）の、クラス（" + nameOf(gData.ClassTbl, c);
          const std::string kName = nameOf(gData.LessonTbl, k);
          auto T1 = [&](int n) { sLogAdd(head + "）、科目（" + kName + "）の授業の合計が" + Str(n) + kNokoriTeach); };
          if (o.ONAJIJS > 0) {
            if (bL > w && f.D > w) T1(bL);
            if (bG > w && f.D > w)
              sLogAdd(head + "）の科目（" + kName + "）の選択合同展開ＴＴ授業（" + groupList + "）の授業の合計が" +
                      Str(bG) + kNokoriTeach);
          } else if (o.ONAJIJS == 0) {
            if (bL == bG && bL > 0) {
              sLogAdd(head + "）、科目（" + kName + "）が授業と選択合同展開ＴＴ授業の両方に" + Str(bL) +
                      "時間ずつの登録があります。重複の場合は一方を削除して下さい。ＴＴの場合は普通の授業には登録せずに、選択合同展開ＴＴ授業にのみ登録します");
            } else if (bL + bG > w && f.D > w) {
              if (!groupList.empty())
                sLogAdd(head + "）の科目（" + kName + "）の授業と選択合同展開ＴＴ授業（" + groupList + "）の授業の合計が" +
                        Str(bL + bG) + kNokoriTeach);
              else T1(bL);
            }
          }
        }
        DoEvents();
      }
    }
  }
  sLogAdd("");
  sLogAdd("授業時数の詳細なチェックを終了しました");
  return 0;
}

}  // namespace hm
