/*
 * Keeps the state of the proposal window between its buttons. Opening runs the search, which fills
 * the verdict grid w.Riyu and the node list in gSearch. A click on a slot then yields sorted
 * chains, a direct move or a reason. Next and previous only move iTeianNo, and adopting carries
 * out what is chosen: iIdoFlg 0 means a chain from the node list, 1 the prepared step list. Chains
 * are stored as positions in gSearch.NodeList, so they hold only until the next search overwrites
 * it.
 */
#include "engine/search/teian_win.h"

#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "common/runui.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/base/ido_list.h"
#include "engine/search/teian.h"
#include "platform/dialogs.h"

namespace hm {

namespace {

TeianSearchFn& searchFn() {
  static TeianSearchFn fn;
  return fn;
}

// The target is cleared before each run, because the same request object is used again. A function
// set through setTeianSearch replaces the built-in search.
void search(TeianWin& w) {
  w.Req.TrialNo = 0;
  w.Req.TDay = 0;
  w.Req.TPeriod = 0;
  ++w.Runs;
  if (searchFn()) searchFn()(w.Req, w.Riyu, w.iTeianSu, w.iIdoSu);
  else sTeianSakusei(w.Req, w.Riyu, w.iTeianSu, w.iIdoSu);
}

// The request rebuilt from the opener's piece before every run.
void reqSet(TeianWin& w) {
  const KomaNode& m = gSearch.TeianKoma;
  w.Req.Kind = m.Kind;
  w.Req.Idx = m.Idx;
  w.Req.BlockHead = m.BlockHead;
  w.Req.KomaNo = m.KomaNo;
  w.Req.BlockLen = m.BlockLen;
  w.Req.Day = m.Day;
  w.Req.Period = m.Period;
}

// A search result as the window keeps it.
struct Result {
  RiyuGrid riyu{};
  int16_t teianSu = 0, idoSu = 0;
  std::vector<KomaNode> nodes;
  int16_t nodeCount = 0;
};

// Copies entry 0 along with nodes 1 to n, so restore can put the nodes back at the same indices.
Result keep(const TeianWin& w) {
  const int n = std::clamp<int>(gSearch.NodeCount, 0, static_cast<int>(gSearch.NodeList.size()) - 1);
  Result r{w.Riyu, w.iTeianSu, w.iIdoSu, {}, static_cast<int16_t>(std::max(n, 0))};
  if (n > 0) r.nodes.assign(gSearch.NodeList.begin(), gSearch.NodeList.begin() + n + 1);
  return r;
}

void restore(TeianWin& w, const Result& r) {
  w.Riyu = r.riyu;
  w.iTeianSu = r.teianSu;
  w.iIdoSu = r.idoSu;
  if (gSearch.NodeList.size() < r.nodes.size()) gSearch.NodeList.resize(r.nodes.size());
  std::copy(r.nodes.begin(), r.nodes.end(), gSearch.NodeList.begin());
  gSearch.NodeCount = r.nodeCount;
}

// Changes the search depth option for one scope and puts the old value back on every way out.
class SikoScope {
public:
  explicit SikoScope(int16_t v) : saved_(gOpt.SIKO) { gOpt.SIKO = v; }
  ~SikoScope() { gOpt.SIKO = saved_; }
  SikoScope(const SikoScope&) = delete;
  SikoScope& operator=(const SikoScope&) = delete;

private:
  int16_t saved_;
};

bool countdownOn() { return gOpt.OPTTRYLIMIT >= 5; }

// Limits below 5 run without a countdown. Start and stop test the same option, so it must not
// change between them.
void countdownStart() {
  if (!countdownOn()) return;
  gRunUi.TimeLeft = gOpt.OPTTRYLIMIT;
  // The progress window alone, with its countdown and stop button.
  runUi().sRunWinOpen("", "", "");
  runUi().sRunClockStart(RunClock::Quiet);
}

void countdownStop() {
  if (!countdownOn()) return;
  gRunUi.TimeLeft = gOpt.OPTTRYLIMIT;
  runUi().sRunClockStop();
  runUi().sRunWinClose();
}

const KomaNode& node(int i) { return gSearch.NodeList[static_cast<size_t>(i)]; }

// Must hold before slotIndex is used with a clicked or stored slot.
bool inWeek(int d, int p) {
  const TimetableData& t = gData;
  return d >= 1 && d <= std::min<int>(t.Nissuu, kMaxDays) && p >= 1 && p <= std::min<int>(t.Jigensuu, kMaxPeriods);
}

bool pushMode() { return TeianMode == 2 || TeianMode == 5; }

}  // namespace

void setTeianSearch(TeianSearchFn fn) { searchFn() = std::move(fn); }

// Moves the node to the first period of its block: with BlockHead 1, KomaNo 2 and Period 4 it
// becomes Period 3 and KomaNo 1. A negative period becomes 0.
void sTeianMotoAlign(KomaNode& m) {
  if (m.BlockHead != m.KomaNo) {
    m.Period = static_cast<int16_t>(m.Period + m.BlockHead - m.KomaNo);
    m.KomaNo = m.BlockHead;
  }
  if (m.Period < 0) m.Period = 0;
}

void sTeianOpen(TeianWin& w) {
  TimetableData& d = gData;
  d.TaisyoSelC.resize(std::max<int>(d.ClassCnt, 0) + 1);
  d.TaisyoSelR.resize(std::max<int>(d.RoomCnt, 0) + 1);
  d.TaisyoSelL.resize(std::max<int>(d.LessonCnt, 0) + 1);
  d.TaisyoSelT.resize(std::max<int>(d.TeachCnt, 0) + 1);
  w.iDay = w.iJigen = w.iTeianNo = w.iNodeStart = w.iNodeEnd = 0;
  gSearch.NodeCount = 0;
  for (int i = 0; i < 3; ++i) {
    w.iMemDay[i] = w.iMemJigen[i] = w.iMemNo[i] = 0;
    w.memCall[i] = false;
  }
  w.Runs = 0;
  sTeianMotoAlign(gSearch.TeianKoma);
  gOpt.OptMaskGrid.at(0, 0) = gOpt.OptMaskGrid.at(0, 1);

  const int16_t mode = TeianMode;
  Result shallow;
  bool haveShallow = false;
  if ((mode == 1 || mode == 5) && gOpt.SIKO > 4) {
    reqSet(w);
    // The scope ends with this block, so the deep pass below runs with the option's own depth
    // again.
    SikoScope s(mode == 1 ? int16_t{3} : int16_t{2});
    search(w);
    shallow = keep(w);
    haveShallow = true;
  }
  // The shallow result lives on only in the copy made by keep; the node list starts empty for the
  // deep pass.
  gSearch.NodeCount = 0;
  if (mode == 1 || mode == 5) {
    countdownStart();
    reqSet(w);
    search(w);
    // A deep pass that found fewer slots (a stopped one among them) gives way
    // to the shallow result. Running the shallow depth again would return at
    // once while the stop request of the countdown is still up.
    if (haveShallow && w.iTeianSu < shallow.teianSu) restore(w, shallow);
    countdownStop();
  } else if (mode == 2) {
    w.memButtons = false;
    reqSet(w);
    SikoScope s(1);
    search(w);
  } else {
    // No search: no slot is offered.
    w.Riyu.fill(kRiyuNotHead);
    w.iTeianSu = w.iIdoSu = 0;
  }
  // In swap mode a full room cannot be pushed out: it reads as full.
  if (mode == 1)
    for (int16_t& v : w.Riyu)
      if (v == kRiyuRoomPush) v = kRiyuRoomFull;
}

// Finds the nodes of the chosen slot and splits them into chains. The range begins at the Depth 1
// node whose target is the slot and ends before the next Depth 1 node, or at the end of the list.
// With recall the proposal number and iIdoFlg are left alone, as sTeianMemCall sets them
// afterwards.
void sTeianListSET(TeianWin& w, bool recall) {
  w.iNodeStart = w.iNodeEnd = 0;
  const int count = std::clamp<int>(gSearch.NodeCount, 0, static_cast<int>(gSearch.NodeList.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const KomaNode& n = node(i);
    if (n.Depth != 1) continue;
    if (w.iNodeStart != 0) {
      w.iNodeEnd = static_cast<int16_t>(i - 1);
      break;
    }
    if (n.TDay == w.iDay && n.TPeriod == w.iJigen) w.iNodeStart = static_cast<int16_t>(i);
  }
  if (w.iNodeEnd == 0) w.iNodeEnd = static_cast<int16_t>(count);
  const size_t cols = static_cast<size_t>(count) + (recall ? 2 : 1);
  w.OrderChain.assign(cols, 0);
  w.OrderLen.assign(cols, 0);
  int k = 0;
  if (w.iNodeStart >= 1) {
    int p = 0;
    for (int i = w.iNodeStart; i <= w.iNodeEnd; ++i) {
      const int depth = node(i).Depth;
      // Nodes lie in depth-first order, so a depth that does not grow closes a chain. Depths 1, 2,
      // 2, 3 give chain 0 of length 2 and chain 1 of length 3, and k ends at 1.
      if (depth <= p) {
        w.OrderLen[static_cast<size_t>(k)] = static_cast<int16_t>(p);
        ++k;
        w.OrderChain[static_cast<size_t>(k)] = static_cast<int16_t>(k);
      }
      p = depth;
    }
    w.OrderLen[static_cast<size_t>(k)] = static_cast<int16_t>(p);
  }
  // This is the last chain index, not the number of chains; a single chain gives 0.
  w.iTeianMax = static_cast<int16_t>(k);
  if (!recall) {
    w.iIdoFlg = 0;
    w.iTeianNo = 0;
  }
  sTeianNarabi(w);
}

// Sorts the chains by length, shortest first. OrderChain moves along with OrderLen, so each
// position still names its chain. The strict comparison keeps chains of equal length in the order
// they were found.
void sTeianNarabi(TeianWin& w) {
  const int n = w.iTeianMax;
  if (n <= 0 || static_cast<int>(w.OrderLen.size()) <= n) return;
  for (int i = 0; i < n; ++i)
    for (int j = n - 1; j >= i; --j)
      if (w.OrderLen[j] > w.OrderLen[j + 1]) {
        std::swap(w.OrderLen[j], w.OrderLen[j + 1]);
        std::swap(w.OrderChain[j], w.OrderChain[j + 1]);
      }
}

// Walks the slot's nodes again and writes each to path at its depth, so steps shared with earlier
// chains stay in place. For depths 1, 2, 2, 3 and chain 1, the second node of depth 2 overwrites
// the first and the length is 3. Entries beyond the returned length can be left over from a longer
// chain, so callers must read only 1 to the length.
int16_t fTeianChainPick(TeianWin& w, std::vector<KomaNode>& path) {
  path.assign(51, KomaNode{});
  if (w.iNodeStart < 1) return 0;
  const int end = std::min<int>(w.iNodeEnd, gSearch.NodeCount);
  for (int pass = 0; pass < 2; ++pass) {
    const size_t pos = static_cast<size_t>(std::max<int>(w.iTeianNo, 0));
    const int wanted = pos < w.OrderChain.size() ? w.OrderChain[pos] : 0;
    int count = 0, last = 0, c = 0;
    bool stopped = false;
    for (int i = w.iNodeStart; i <= end; ++i) {
      const KomaNode& n = node(i);
      if (n.Depth <= last) {
        if (count == wanted) {
          c = last;
          stopped = true;
          break;
        }
        ++count;
      }
      last = n.Depth;
      if (last >= 1 && last <= 50) path[static_cast<size_t>(last)] = n;
    }
    // The position names a chain this range does not have. The number falls back to 0 and the
    // second pass looks for the first proposal.
    if (!stopped && count < wanted) {
      w.iTeianNo = 0;
      continue;
    }
    // The last chain has no following node to close it, so its length is the last depth seen.
    if (c == 0) c = last;
    return static_cast<int16_t>(std::clamp(c, 0, 50));
  }
  return 0;
}

void sTeianKomaSET(TeianWin& w) {
  sMousePtrSET(11);
  KomaNode req = w.Req;
  req.TDay = w.iDay;
  // The clicked slot is the block's first period, while the request names the piece KomaNo, so the
  // offset within the block is added.
  req.TPeriod = static_cast<int16_t>(w.iJigen + req.KomaNo - req.BlockHead);
  sOsidasiListSET(req);
  w.iNodeStart = 1;
  sMousePtrSET(0);
}

void sTeianNext(TeianWin& w) {
  if (w.iDay == 0 && w.iJigen == 0)
    MsgBox("時間割枠内の提案をクリックして提案表示を行って下さい", MsgButtons::OK, MsgIcon::None, kTeianNoTarget);
  ++w.iTeianNo;
  // iTeianMax is itself a valid position, so only a step past it wraps to 0.
  if (w.iTeianNo > w.iTeianMax) w.iTeianNo = 0;
}

void sTeianPrev(TeianWin& w) {
  if (w.iDay == 0 && w.iJigen == 0)
    MsgBox("時間割枠内の提案をクリックして提案表示を行って下さい", MsgButtons::OK, MsgIcon::None, kTeianNoTarget);
  --w.iTeianNo;
  if (w.iTeianNo < 0) w.iTeianNo = w.iTeianMax;
}

bool sTeianMemSave(TeianWin& w, int i) {
  if (i < 0 || i > 2) return false;
  const bool chosen = w.iDay >= 1 && w.iJigen >= 1 && inWeek(w.iDay, w.iJigen);
  // Only a slot with verdict 0, one reached through chains, can be stored; -1 stands for no valid
  // slot.
  const int v = chosen ? w.Riyu[slotIndex(w.iDay, w.iJigen)] : -1;
  if (v != 0) {
    MsgBox(v == 20 || v == 22 ? "移動提案は記憶できません" : "記憶すべき提案がありません", MsgButtons::OK,
           MsgIcon::Information, "記憶できません");
    return false;
  }
  // Only the slot, the position and the flag are stored, not the nodes. A recall builds the chains
  // again from the node list as it is then.
  w.iMemDay[i] = w.iDay;
  w.iMemJigen[i] = w.iJigen;
  w.iMemNo[i] = w.iTeianNo;
  w.iMemFlg[i] = w.iIdoFlg;
  w.memCall[i] = true;
  return true;
}

void sTeianMemCall(TeianWin& w, int i) {
  if (i < 0 || i > 2) return;
  sMousePtrSET(11);
  // The slot must be set before sTeianListSET, which searches the node list for it.
  w.iDay = w.iMemDay[i];
  w.iJigen = w.iMemJigen[i];
  sTeianListSET(w, true);
  w.iIdoFlg = w.iMemFlg[i];
  w.iTeianNo = w.iMemNo[i];
  sTeianNarabi(w);
  sMousePtrSET(0);
}

TeianClickResult fTeianClick(TeianWin& w, int d, int p) {
  TeianClickResult r;
  if (!inWeek(d, p)) return r;
  const int v = w.Riyu[slotIndex(d, p)];
  w.iDay = static_cast<int16_t>(d);
  w.iJigen = static_cast<int16_t>(p);
  // Clearing the range makes sTeianSaiyo refuse, so after a click on a barred slot nothing left
  // from an earlier click can be adopted.
  w.iNodeStart = w.iNodeEnd = 0;
  const bool push = pushMode();
  const bool osidasiOff = gOpt.OSIDASI <= 0;
  if (v == 0) {
    sMousePtrSET(11);
    sTeianListSET(w, false);
    sMousePtrSET(0);
    r.action = TeianClick::Chains;
    return r;
  }
  w.iIdoFlg = 1;
  // These codes give a direct move in push mode only, and 27 only while OSIDASI is off. Otherwise
  // the same codes fall through to the list of what stands at the slot.
  if (push && (v == 20 || v == 22 || v == 24 || (v == 27 && osidasiOff))) {
    sTeianKomaSET(w);
    w.iTeianNo = 0;
    w.iTeianMax = 1;
    r.action = TeianClick::Direct;
    return r;
  }
  if (v == 20 || v == 22 || v == 24 || v == 21 || v == 25 || v == 27) {
    r.action = TeianClick::Genzai;
    r.reason = std::string(fRiyuTipText(v, TeianMode));
    return r;
  }
  r.reason = std::string(fRiyuDispText(v));
  if (v == kRiyuAbc) r.action = TeianClick::Abc;
  else r.action = r.reason.empty() ? TeianClick::Mask : TeianClick::Reason;
  return r;
}

// Needs a slot and a node range, which a click on a chain slot or a direct move provides. A call
// that arrives while another is still running returns false and changes nothing.
bool sTeianSaiyo(TeianWin& w) {
  if (w.iDay == 0 || w.iJigen == 0 || w.iNodeStart == 0) {
    MsgBox("採用ボタンをクリックする前に、時間割枠から提案をクリックして下さい", MsgButtons::OK, MsgIcon::None,
           kTeianNoTarget);
    return false;
  }
  static bool busy = false;
  if (busy) return false;
  busy = true;
  sMousePtrSET(11);
  gData.DataChanged = 1;
  if (w.iIdoFlg == 0) {
    std::vector<KomaNode> path;
    const int len = fTeianChainPick(w, path);
    sItteStepOpen();
    // The steps run in order of depth, starting with the moving piece itself at depth 1.
    for (int k = 1; k <= len; ++k) sIdoStepRun(path[static_cast<size_t>(k)]);
  } else {
    sItteStepOpen();
    sIdoListRun();
  }
  // The grid is set again from the changed timetable before the forms are redrawn.
  sKomaGridSET();
  sAllFormReDisp();
  sMousePtrSET(0);
  busy = false;
  return true;
}

}  // namespace hm
