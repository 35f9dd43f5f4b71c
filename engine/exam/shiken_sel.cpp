/*
 * Works out which subjects and teachers suit an exam group and writes the user's choices back into
 * its rows. The group numbers come from gShiken.TestSJyuInfo, while the question of who taught
 * what is answered from the source tables MotoJyugyo and MotoSJyugyo, not from the timetable being
 * built. The subject step comes before the teacher step: it extends the rows and leaves suggested
 * teachers in SenWorkT, and the teacher step then fills remaining blanks from the row above.
 */
#include "engine/exam/shiken_sel.h"

#include <algorithm>

#include "common/globals.h"
#include "common/shiken.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Element 0 of a source table holds the record count in its No; it is cut to the table's size, and
// an empty table counts as 0.
int srcCount(const auto& v) { return v.empty() ? 0 : std::clamp<int>(v[0].No, 0, static_cast<int>(v.size()) - 1); }

SJyugyoRec* groupOf(int16_t g) {
  TimetableData& d = gData;
  return g >= 1 && g <= d.SJyugyoCnt && g < static_cast<int>(d.SJyugyoTbl.size()) ? &d.SJyugyoTbl[g] : nullptr;
}

int rowsOf(const SJyugyoRec& g) { return std::clamp<int>(g.RowCnt, 0, kMaxSRows); }

// Rows 1..rows of a group hold the value in some row.
template <class F>
bool anyRow(const SJyugyoRec& g, F f) {
  for (int r = 1; r <= rowsOf(g); ++r)
    if (f(g.Rows[r])) return true;
  return false;
}

int teachCount() { return std::clamp<int>(gData.TeachCnt, 0, static_cast<int>(gData.TeachTbl.size()) - 1); }

}  // namespace

// Within a lesson group the class and the subject may stand in different rows: with class 5 in row
// 1 and subject 3 only in row 2, class 5 still counts as taught subject 3.
int16_t fKamokuJyugyoCHK(int16_t c, int16_t s) {
  DoEventsDue();
  const auto& mj = gShiken.MotoJyugyo;
  for (int i = 1; i <= srcCount(mj); ++i)
    if (mj[i].Class == c && mj[i].Lesson == s) return 1;
  const auto& ms = gShiken.MotoSJyugyo;
  for (int i = 1; i <= srcCount(ms); ++i) {
    const SJyugyoRec& g = ms[i];
    if (anyRow(g, [&](const SRow& r) { return r.Class == c; }) && anyRow(g, [&](const SRow& r) { return r.Lesson == s; }))
      return 1;
  }
  return 0;
}

int16_t fTeachTantouCHK(int16_t t, int16_t c, int16_t s) {
  DoEventsDue();
  const auto& mj = gShiken.MotoJyugyo;
  for (int i = 1; i <= srcCount(mj); ++i)
    if (mj[i].Class == c && mj[i].Lesson == s && mj[i].Teach == t) return 1;
  const auto& ms = gShiken.MotoSJyugyo;
  for (int i = 1; i <= srcCount(ms); ++i) {
    const SJyugyoRec& g = ms[i];
    // As above, the teacher, class and subject need not share a row; each only has to occur
    // somewhere in the group.
    if (anyRow(g, [&](const SRow& r) { return r.Teach == t; }) && anyRow(g, [&](const SRow& r) { return r.Class == c; }) &&
        anyRow(g, [&](const SRow& r) { return r.Lesson == s; }))
      return 1;
  }
  return 0;
}

void sKamokuTeachSET(int g, int16_t s) {
  if (g < 1 || g >= kShikenGrades) return;
  ShikenRec& e = gShiken.ShikenGakunen[g];
  e.KTea.Cnt = 0;
  const int nc = std::clamp<int>(e.Cls.Cnt, 0, kShikenClassMax);
  // Teachers are tried in index order and the break enters each at most once, however many of the
  // grade's classes they taught; the scan ends early when the list is full.
  for (int t = 1; t <= teachCount() && e.KTea.Cnt < kShikenClassMax; ++t) {
    for (int k = 1; k <= nc; ++k) {
      if (fTeachTantouCHK(static_cast<int16_t>(t), e.Cls.Idx[k], s) == 1) {
        e.KTea.Idx[++e.KTea.Cnt] = static_cast<int16_t>(t);
        break;
      }
    }
  }
}

int fShikenSelGrade(int16_t group) {
  const SJyugyoRec* g = groupOf(group);
  const int c = g ? g->Rows[1].Class : 0;
  // An empty row has class 0, which would match unused grade entries, hence the test for c >= 1.
  for (int i = 1; i <= 19; ++i)
    if (c >= 1 && gShiken.ShikenGakunen[i].ShikenCls == c) return i;
  return 0;
}

std::vector<bool> fTSLessonOffer(int16_t group) {
  const TimetableData& d = gData;
  const int nl = std::clamp<int>(d.LessonCnt, 0, static_cast<int>(d.LessonTbl.size()) - 1);
  std::vector<bool> on(nl + 1, true);
  on[0] = false;
  if (d.JyugyoCnt != 0) return on;
  const int g = fShikenSelGrade(group);
  int offered = 0;
  for (int k = 1; k <= nl; ++k) {
    bool taught = false;
    if (g > 0) {
      const ShikenRec& e = gShiken.ShikenGakunen[g];
      for (int j = 1; j <= std::clamp<int>(e.Cls.Cnt, 0, kShikenClassMax) && !taught; ++j)
        taught = fKamokuJyugyoCHK(e.Cls.Idx[j], static_cast<int16_t>(k)) == 1;
    }
    on[k] = taught;
    offered += taught;
  }
  // With 3 subjects found the whole list is offered, with 4 only those. A group without a grade
  // entry finds none, so it also gets everything.
  if (offered < 4) std::fill(on.begin() + 1, on.end(), true);
  return on;
}

void sTSLessonReopenTick(std::vector<SenItem>& w, int16_t& n) {
  const SJyugyoRec* g = groupOf(gShiken.TestSJyuInfo.ReopenNo);
  if (!g) return;
  for (int r = 1; r <= rowsOf(*g); ++r) {
    const int s = g->Rows[r].Lesson;
    // The flag test keeps a subject that is already ticked from being passed to sSenTick again
    // when several rows repeat it.
    if (s >= 1 && s < static_cast<int>(w.size()) && w[s].ChkFlg != 1) sSenTick(w, n, s);
  }
}

void sTSTeachReopenTick(std::vector<SenItem>& w, int16_t& n) {
  const SJyugyoRec* g = groupOf(gShiken.TestSJyuInfo.ReopenNo);
  if (!g) return;
  for (int r = 1; r <= rowsOf(*g); ++r) {
    const int t = g->Rows[r].Teach;
    if (t >= 1 && t < static_cast<int>(w.size()) && w[t].ChkFlg != 1) sSenTick(w, n, t);
  }
}

void sTSLessonWrite(const std::vector<SenItem>& chosen) {
  TimetableData& d = gData;
  const TestSJyuInfoRec& info = gShiken.TestSJyuInfo;
  SJyugyoRec* gp = groupOf(info.SJyuNo);
  if (!gp || chosen.empty()) return;
  SJyugyoRec& g = *gp;
  const int n = std::clamp<int>(chosen[0].ItemNo, 0, std::min<int>(40, static_cast<int>(chosen.size()) - 1));
  // The row count only grows: choosing fewer subjects than there are rows leaves the surplus rows,
  // which are refilled at the end.
  if (g.RowCnt < n) g.RowCnt = static_cast<int16_t>(n);
  const int nt = teachCount();
  auto& wt = gSen.SenWorkT;
  wt.assign(nt + 2, SenItem{});
  const int grade = fShikenSelGrade(info.SJyuNo);
  int ticked = 0;
  if (SJyugyoRec* old = groupOf(info.ReopenNo)) {
    for (int r = 1; r <= rowsOf(*old); ++r) {
      const int t = old->Rows[r].Teach;
      if (t >= 1 && t <= nt) {
        // Teachers of a reopened group are only flagged here, without a position. A non-zero count
        // then suppresses the suggestions below, so the earlier selection is not mixed with new
        // names.
        wt[t].ChkFlg = 1;
        ++ticked;
      }
    }
  }
  const int nl = std::clamp<int>(d.LessonCnt, 0, static_cast<int>(d.LessonTbl.size()) - 1);
  for (int j = 1; j <= rowsOf(g); ++j) {
    if (j > n) {
      g.Rows[j].Lesson = 0;
      continue;
    }
    const int16_t s = chosen[j].ItemNo;
    if (s >= 1 && s <= nl) {
      const LessonRec& l = d.LessonTbl[s];
      // Subject names are appended to what the group already holds, so two subjects give the
      // starting name followed by both. The caller has to reset the name before a reopened group
      // is written, or the old subjects would stay in front.
      g.Name = Trim(g.Name.view()) + Trim(l.Name.view());
      g.Ryaku1 = Trim(g.Ryaku1.view()) + Trim(l.Ryaku1.view());
      g.Ryaku2 = Trim(g.Ryaku2.view()) + Trim(l.Ryaku2.view());
    }
    g.Rows[j].Lesson = s;
    g.Rows[j].KomaMark = g.Rows[0].KomaMark;
    if (grade == 0) continue;
    // Each call overwrites the grade's KTea list, so it must be read before the next subject is
    // handled.
    sKamokuTeachSET(grade, s);
    if (ticked != 0) continue;
    const ShikenList& kt = gShiken.ShikenGakunen[grade].KTea;
    for (int k = 1; k <= std::clamp<int>(kt.Cnt, 0, kShikenClassMax); ++k) {
      const int t = kt.Idx[k];
      if (t < 1 || t > nt || wt[t].ChkFlg == 1) continue;
      // Element 0 keeps the running count, so the first teacher gets position 1. One who teaches
      // two of the chosen subjects keeps the position from the first.
      const int16_t pos = ++wt[0].ItemNo;
      wt[t] = {pos, pos, 1, pos};
    }
  }
  // Runs downwards so that the last chosen subject spreads: subjects 7 and 9 on five rows end as
  // 7, 9, 9, 9, 9. With nothing chosen, row 0's subject is copied down.
  for (int j = n + 1; j <= rowsOf(g); ++j) g.Rows[j].Lesson = g.Rows[j - 1].Lesson;
}

void sTSTeachWrite(const std::vector<SenItem>& chosen) {
  SJyugyoRec* gp = groupOf(gShiken.TestSJyuInfo.SJyuNo);
  if (!gp || chosen.empty()) return;
  SJyugyoRec& g = *gp;
  const int n = std::clamp<int>(chosen[0].ItemNo, 0, std::min<int>(40, static_cast<int>(chosen.size()) - 1));
  if (g.RowCnt < n) g.RowCnt = static_cast<int16_t>(n);
  for (int j = 1; j <= rowsOf(g); ++j) {
    if (j <= n) {
      g.Rows[j].Teach = chosen[j].ItemNo;
      g.Rows[j].KomaMark = g.Rows[0].KomaMark;
    } else {
      g.Rows[j].Teach = g.Rows[j - 1].Teach;
    }
  }
  // Going from the top down lets one value travel the whole way: class 12 in row 1 alone reaches
  // row 4 through rows 2 and 3. Row 1 itself falls back on row 0.
  for (int j = 1; j <= rowsOf(g); ++j) {
    SRow& r = g.Rows[j];
    const SRow& up = g.Rows[j - 1];
    if (r.Class == 0) r.Class = up.Class;
    if (r.Room == 0) r.Room = up.Room;
    if (r.Lesson == 0) r.Lesson = up.Lesson;
    if (Trim(r.KomaMark.view()).empty()) r.KomaMark = up.KomaMark;
    // TextA alone decides for all three texts, so they are copied as a set and a filled TextB or
    // TextC is replaced when TextA is blank.
    if (Trim(g.TextA[j].view()).empty()) {
      g.TextA[j] = g.TextA[j - 1];
      g.TextB[j] = g.TextB[j - 1];
      g.TextC[j] = g.TextC[j - 1];
    }
  }
}

void sTTeachPreTick(std::vector<SenItem>& w, int16_t& n) {
  const int nt = teachCount();
  w.assign(nt + 2, SenItem{});
  n = 0;
  for (int t = 1; t <= nt; ++t) {
    const std::string name = Trim(gData.TeachTbl[t].Name.view());
    // The whole trimmed name must match, so a longer name that merely contains one of these words
    // is ticked.
    if (name == "担任" || name == "ダミー") continue;
    sSenTick(w, n, t);
  }
}

}  // namespace hm
