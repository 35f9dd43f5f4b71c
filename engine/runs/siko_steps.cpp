/*
 * Carries out what the placement passes have in common, from choosing rows to writing moves into
 * the timetable. A pass filters lessons and groups, draws a candidate slot and has it tried; the
 * search leaves its result as nodes in gSearch.NodeList. Records and occupancy tables change
 * together when sApplyDirect or fFreeScan replays those nodes through applyStep. The passes share
 * global state: the candidate lists in gKouho, the statistics, the progress window's fields and
 * the time left.
 */
#include "engine/runs/siko_steps.h"

#include <algorithm>
#include <array>

#include "common/komagrid.h"
#include "common/runui.h"
#include "engine/runs/haichi_sikou.h"
#include "engine/base/komainfo.h"
#include "engine/runs/sakusei_chk.h"
#include "engine/runs/siko.h"
#include "engine/search/teian.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/runtime.h"

namespace hm {

namespace {

// A static inside the function is constructed on first use, so a hook can be set even while other
// globals are still being initialised.
std::function<void()>& passEndHook() {
  static std::function<void()> hook;
  return hook;
}

// The piece the progress window names while the search works on it.
void showTrying(const KomaNode& q) {
  gRunUi.SikoKind = q.Kind;
  gRunUi.SikoIdx = q.Idx;
  gRunUi.SikoBlock = q.BlockHead;
}

void notePeak() {
  if (gSearch.NodeCount > gSikoStats.PeakNodes) gSikoStats.PeakNodes = gSearch.NodeCount;
}

// One move of a chain on record r: out of the slot it stood in, record days
// and periods to the target, into the target as not fixed. del and add are
// the kind's occupancy routines, called with the block's length and slot.
template <class Rec, class Del, class Add>
void moveBlock(const KomaNode& x, Rec& r, int16_t len, Del del, Add add) {
  // Period and TPeriod belong to piece KomaNo, which need not be the block's head, so its offset
  // is taken off to get the block's first period. With BlockHead 2, KomaNo 3 and TPeriod 6, o is
  // 1, the block starts at period 5, and pieces 2 and 3 get periods 5 and 6.
  const int o = x.KomaNo - x.BlockHead;
  // An unplaced block has no slot to clear. The lambdas take len by reference, so any adjustment
  // made to it here carries on into the loop and into add.
  if (x.Day > 0 && x.Period > 0) del(len, x.Day, static_cast<int16_t>(x.Period - o));
  for (int p = x.BlockHead; p < x.BlockHead + len; ++p) {
    if (p < 1 || p > kMaxKoma) continue;
    r.Day[p] = x.TDay;
    r.Period[p] = static_cast<int16_t>(x.TPeriod - x.KomaNo + p);
  }
  if (x.TDay > 0 && x.TPeriod > 0) add(len, x.TDay, static_cast<int16_t>(x.TPeriod - o));
}

void applyStep(const KomaNode& x) {
  TimetableData& d = gData;
  if (x.Kind == 1) {
    if (x.Idx < 1 || x.Idx >= static_cast<int>(d.JyugyoTbl.size())) return;
    JyugyoRec& r = d.JyugyoTbl[x.Idx];
    moveBlock(
        x, r, x.BlockLen > 0 ? x.BlockLen : fJyuBlockLen(r, x.BlockHead),
        [&](int16_t& len, int16_t day, int16_t period) { subKomaGridDelJ(x.Idx, x.BlockHead, len, day, period); },
        [&](int16_t& len, int16_t day, int16_t period) {
          subKomaGridAddJ(x.Idx, x.BlockHead, len, day, period, x.KomaNo);
        });
  } else {
    if (x.Idx < 1 || x.Idx >= static_cast<int>(d.SJyugyoTbl.size())) return;
    SJyugyoRec& g = d.SJyugyoTbl[x.Idx];
    moveBlock(
        x, g, x.BlockLen > 0 ? x.BlockLen : fSJyuBlockLen(g, x.BlockHead),
        [&](int16_t& len, int16_t day, int16_t period) { subKomaGridDelS(x.Idx, x.BlockHead, len, day, period); },
        [&](int16_t& len, int16_t day, int16_t period) { subKomaGridAddS(x.Idx, x.BlockHead, len, day, period); });
  }
}

// Nodes from..to of NodeList in order: the moving block first, then the
// blocks it pushes out. A chain never has more moves than the move stack.
void applyNodes(int from, int to) {
  const SearchState& s = gSearch;
  // Capped by the longest chain, the nodes in use and the vector's storage; a result below from
  // applies nothing.
  to = std::min({to, from + kMoveStackMax - 1, static_cast<int>(s.NodeCount), static_cast<int>(s.NodeList.size()) - 1});
  for (int i = from; i <= to; ++i) applyStep(s.NodeList[i]);
}

}  // namespace

void setSikoPassEndHook(std::function<void()> hook) { passEndHook() = std::move(hook); }

namespace siko {

int fJunRowsJ() {
  // Subtracting 2 keeps both a row and the one after it inside the vector. The size is made an int
  // first, so an empty order gives -2 and is clamped to 0 instead of wrapping.
  return std::clamp<int>(std::min<int>(gData.JyugyoCnt, static_cast<int>(gJun.JyuJun.size()) - 2), 0, 32767);
}
int fJunRowsS() {
  return std::clamp<int>(std::min<int>(gData.SJyugyoCnt, static_cast<int>(gJun.SJyuJun.size()) - 2), 0, 32767);
}

// The row itself is not checked and must lie within 1..fJunRowsJ().
int16_t fJunJ(int row) {
  const int16_t l = gJun.JyuJun[row].Idx;
  return l >= 1 && l < static_cast<int>(gData.JyugyoTbl.size()) ? l : 0;
}
int16_t fJunS(int row) {
  const int16_t g = gJun.SJyuJun[row].Idx;
  return g >= 1 && g < static_cast<int>(gData.SJyugyoTbl.size()) ? g : 0;
}

// The index goes straight into the table, so a 0 from fJunJ has to be sorted out before this call.
bool fSkipJ(int16_t l) {
  const PlaceRunState& p = gPlace;
  if (p.SubjectFilter > 0 && gData.JyugyoTbl[l].Lesson != p.SubjectFilter) return true;
  return p.ShiteiMode == 1 && fJyuTaisyoCHK(l) == 0;
}

bool fSkipS(int16_t g) {
  const PlaceRunState& p = gPlace;
  if (p.SubjectFilter > 0) {
    const SJyugyoRec& r = gData.SJyugyoTbl[g];
    const int rows = std::min<int>(r.RowCnt, kMaxSRows);
    bool has = false;
    // One row with the wanted subject is enough to keep the whole group in the pass.
    for (int row = 1; row <= rows && !has; ++row) has = r.Rows[row].Lesson == p.SubjectFilter;
    if (!has) return true;
  }
  if (p.ShiteiMode == 1 && fSJyuTaisyoCHK(g) == 0) return true;
  // A group beyond the end of ChoiceList counts as not chosen.
  if (p.ShiteiMode == 2) return g >= static_cast<int>(ChoiceList.size()) || ChoiceList[g][2] == 0;
  return false;
}

int16_t fTeachOf(int16_t l) {
  return l >= 1 && l < static_cast<int>(gData.JyugyoTbl.size()) ? gData.JyugyoTbl[l].Teach : 0;
}

void sListRebuild(int16_t group) {
  if (group > 0)
    sKouhoWakuSETSJ(group);
  else
    sKouhoWakuSET();
}

bool fDraw(Cursors& c, int n, int16_t rebuildGroup, int16_t& day, int16_t& period) {
  const std::vector<KouhoWaku>& list = fListOf(n);
  int& cur = n == 1 ? c.tan : c.ren;
  const int cnt = fKouhoCount(list);
  if (cnt < 1) return false;
  // The list may have become shorter since the last draw, so a cursor outside 1..cnt starts over.
  if (cur < 1 || cur > cnt) cur = 1;
  day = list[cur].Day;
  period = list[cur].Period;
  // Day and period are already copied out, because list refers to the global vector that the
  // rebuild refills. With 3 entries and the cursor at 3, entry 3 is returned and the cursor
  // becomes 4, which triggers the rebuild.
  if (++cur > cnt) {
    sListRebuild(rebuildGroup);
    c.reset();
  }
  return true;
}

void sTrial(KomaNode& req, int16_t& direct, int16_t& chain, int16_t day, int16_t period) {
  // The trial that reaches the limit still runs; the stop request takes effect at the next round
  // of fCandLoop. A limit of 0 means no limit, though trials are still counted.
  if (++gSikoStats.Trials >= gSikoStats.TrialLimit && gSikoStats.TrialLimit > 0) gRun.StopReq = kStopRequested;
  showTrying(req);
  sHaichiSikou(req, direct, chain, day, period);
  notePeak();
}

void sApplyDirect() {
  if (gSearch.NodeCount >= 1) applyNodes(1, 1);
}

// Leaves TeianMode at 5; fPassClose puts the saved mode back.
bool fFreeScan(KomaNode& req) {
  TeianMode = 5;
  RiyuGrid grid;
  int16_t reachable = 0, pushable = 0;
  ++gSikoStats.Proposals;
  showTrying(req);
  sTeianSakusei(req, grid, reachable, pushable);
  showTrying(gSearch.CurRequest);
  notePeak();
  if (reachable <= 0) return false;
  const std::vector<KouhoWaku>& list = fListOf(req.BlockLen);
  const int cnt = fKouhoCount(list);
  int day = 0, period = 0;
  for (int i = 1; i <= cnt; ++i) {
    const int d = list[i].Day, p = list[i].Period;
    if (d < 0 || d >= kGridDays || p < 0 || p >= kGridPeriods) continue;
    // The order of the candidate list decides which of several reachable slots is taken.
    if (grid[slotIndex(d, p)] == 0) {
      day = d;
      period = p;
      break;
    }
  }
  if (day == 0) return false;
  const SearchState& s = gSearch;
  const int last = std::min<int>(s.NodeCount, static_cast<int>(s.NodeList.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const KomaNode& x = s.NodeList[i];
    if (x.Depth != 1 || x.TDay != day || x.TPeriod != period) continue;
    // A chain is a run of strictly rising depths. For depths 1, 2, 3, 2 it ends after the third
    // node, since the second 2 begins an alternative branch that must not be applied as well.
    int end = i;
    while (end < last && s.NodeList[end + 1].Depth > s.NodeList[end].Depth) ++end;
    applyNodes(i, end);
    return true;
  }
  return false;
}

void sTurn() {
  DoEvents();
  runUi().sRunPoll();
  if (fRunActive()) gPlace.TimeLeft = gRunUi.TimeLeft;
}

void sTurnDue() {
  // A turn at every candidate would cost more than the work between two.
  if (DoEventsDue()) {
    runUi().sRunPoll();
    if (fRunActive()) gPlace.TimeLeft = gRunUi.TimeLeft;
  }
}

int16_t fTimeLeft() {
  // Outside an active run the value already in gPlace stands.
  if (fRunActive()) gPlace.TimeLeft = gRunUi.TimeLeft;
  return gPlace.TimeLeft;
}

void sPassEnd() {
  ++gSikoStats.Passes;
  if (passEndHook()) passEndHook()();
}

// Mode and depth are restored before the hook runs, so it sees the caller's settings. The count is
// capped so that 40000 comes back as 32767 and not as a negative number.
int16_t fPassClose(int16_t savedMode, int16_t savedSiko, int count) {
  TeianMode = savedMode;
  gOpt.SIKO = savedSiko;
  sPassEnd();
  sKomaGridSET();
  return static_cast<int16_t>(std::min(count, 32767));
}

}  // namespace siko
}  // namespace hm
