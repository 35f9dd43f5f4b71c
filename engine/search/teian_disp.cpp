#include "engine/search/teian_disp.h"

#include <algorithm>
#include <cstdio>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/namelist.h"
#include "common/occupancy.h"
#include "engine/base/ido_list.h"
#include "engine/base/kanren.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kSentakuColor = 0x0064C8;  // RGB(200, 100, 0)
constexpr int32_t kRenColor = 0xFF5050;      // RGB(80, 80, 255)
constexpr int32_t kNokoriColor = 0x0050FF;   // RGB(255, 80, 0)

const JyugyoRec* lessonAt(int idx) {
  const TimetableData& d = gData;
  return idx >= 1 && idx <= d.JyugyoCnt && idx < static_cast<int>(d.JyugyoTbl.size()) ? &d.JyugyoTbl[idx] : nullptr;
}
const SJyugyoRec* groupAt(int idx) {
  const TimetableData& d = gData;
  return idx >= 1 && idx <= d.SJyugyoCnt && idx < static_cast<int>(d.SJyugyoTbl.size()) ? &d.SJyugyoTbl[idx]
                                                                                         : nullptr;
}

int32_t recordColor(int kind, int idx) {
  const TimetableData& d = gData;
  auto c = [idx](const auto& tbl) { return idx >= 0 && idx < static_cast<int>(tbl.size()) ? tbl[idx].Color : 0; };
  switch (kind) {
    case 1: return c(d.ClassTbl);
    case 2: return c(d.RoomTbl);
    case 3: return c(d.LessonTbl);
    case 4: return c(d.TeachTbl);
    default: return kBlack;
  }
}

int roomCapOf(int room) {
  const TimetableData& d = gData;
  return room >= 1 && room <= d.RoomCnt && room < static_cast<int>(d.RoomTbl.size()) ? d.RoomTbl[room].Syuyou : 0;
}

int16_t groupRows(const SJyugyoRec& g) { return static_cast<int16_t>(std::clamp<int>(g.RowCnt, 0, kMaxSRows)); }

// Writes the lines of a list of steps.
class Writer {
public:
  Writer(TeianDisp& out, bool search) : out_(out), search_(search), color_(gOpt.OPTTEICOLOR == 1) {}

  // Step number n (printed as "000: "), drawn from line `line` on; with
  // target false (the related lists) the step has no arrow and no target
  // column. Returns the next free line.
  int step(const KomaNode& s, int n, int line, bool target) {
    const int len = std::max<int>(s.BlockLen, 1);
    const int start = s.Day == 0 && s.Period == 0 ? 0 : s.Period - (s.KomaNo - s.BlockHead);
    const int tstart = s.TDay == 0 && s.TPeriod == 0 ? 0 : s.TPeriod - (s.KomaNo - s.BlockHead);
    char num[16];
    std::snprintf(num, sizeof num, "%03d: ", n % 1000);
    if (s.Kind == 1) {
      const JyugyoRec* j = lessonAt(s.Idx);
      if (!j) return line;
      for (int i = 1; i <= len; ++i, ++line) {
        if (i == 1) put(0, line, num + fZenPad(Trim(j->Jid.view()), 5), lessonIdColor(*j));
        if (len > 1) put(7, line, "連", color_ ? kRenColor : kBlack);
        place(8, line, s.Day, start, i, target);
        if (target) arrowTo(line, s.TDay, tstart, i);
        names(line, j->Teach, j->Lesson, j->Class, j->Room);
      }
      return line;
    }
    const SJyugyoRec* g = groupAt(s.Idx);
    if (!g) return line;
    int first = line;
    for (int i = 1; i <= len; ++i) {
      const int piece = s.BlockHead + i - 1;
      bool pieceLine = true;
      for (int m = 1; m <= groupRows(*g); ++m) {
        const SRow& row = g->Rows[m];
        if (!fKomaMarkOn(fKomaMarkBits(row.KomaMark), piece)) continue;
        if (line == first) put(0, line, num + fZenPad(Trim(g->Name.view()), 5), color_ ? fNameColor(5, s.Idx) : kBlack);
        if (line == first + 1) put(3, line, "(選択)", color_ ? kSentakuColor : kBlack);
        if (pieceLine) {
          if (len > 1) put(7, line, "連", color_ ? kRenColor : kBlack);
          place(8, line, s.Day, start, i, target);
          if (target) arrowTo(line, s.TDay, tstart, i);
          pieceLine = false;
        }
        names(line, row.Teach, row.Lesson, row.Class, row.Room);
        ++line;
      }
    }
    return line;
  }

private:
  void put(int col, int line, std::string text, int32_t color) {
    out_.texts.push_back({col, line, std::move(text), color});
    out_.lines = std::max(out_.lines, line + 1);
  }

  int32_t lessonIdColor(const JyugyoRec& j) const {
    if (!color_ || !search_) return kBlack;
    switch (gOpt.JidColorSrc) {
      case 1: return recordColor(1, j.Class);
      case 2: return recordColor(2, j.Room);
      case 3: return recordColor(3, j.Lesson);
      case 4: return recordColor(4, j.Teach);
      default: return kBlack;
    }
  }

  int32_t palette(int n) const { return color_ && n >= 1 && n <= 32 ? gNames.NameColor[n] : kBlack; }

  // The arrow and the target of a proposal's step.
  void arrowTo(int line, int day, int start, int i) {
    put(12, line, " → ", kBlack);
    place(14, line, day, start, i, true);
  }

  // Day and period of piece i of a block that starts at (day, start). In a
  // proposal day 0, period 0 is the remaining pieces; a related list, which
  // names where lessons stand, leaves it empty.
  void place(int col, int line, int day, int start, int i, bool proposal) {
    if (day == 0 && start == 0) {
      if (proposal) put(col, line, "＝残駒＝", color_ ? kNokoriColor : kBlack);
      return;
    }
    const TimetableData& d = gData;
    const int p = start + i - 1;
    const std::string dl = day >= 1 && day < static_cast<int>(d.YoubiLabel.size()) ? d.YoubiLabel[day] : "";
    const std::string pl = p >= 1 && p < static_cast<int>(d.JigenLabel.size()) ? d.JigenLabel[p] : "";
    put(col, line, fZenPad(dl, 2), palette(day));
    put(col + 2, line, fZenPad(pl, 2), palette(start));
  }

  void names(int line, int teach, int subject, int cls, int room) {
    put(19, line, "　" + fZenPad(fMasterName(4, teach), 4), color_ ? fNameColor(4, teach) : kBlack);
    put(24, line, "　" + fZenPad(fMasterName(3, subject), 4), color_ ? fNameColor(3, subject) : kBlack);
    put(29, line, "　" + fZenPad(fMasterName(1, cls), 4), color_ ? fNameColor(1, cls) : kBlack);
    put(34, line, "　" + fZenPad(fMasterName(2, room), 4), color_ ? fNameColor(2, room) : kBlack);
    // Lets pending window messages run: whatever they change, the lines in
    // hand are drawn from the caller's own copy of the steps.
    sKanrenReDim(static_cast<int16_t>(KanrenCount + 5));
    if (teach > 0) kanren(4, teach);
    kanren(3, subject);
    kanren(1, cls);
    if (room > 0) kanren(2, room);
  }

  static void kanren(int kind, int idx) {
    std::vector<KanrenRec>& l = gData.KanrenList;
    const int at = KanrenCount + 1;
    if (at >= static_cast<int>(l.size())) l.resize(static_cast<size_t>(at) + 1);
    l[static_cast<size_t>(at)] = {0, static_cast<int16_t>(kind), static_cast<int16_t>(idx)};
    KanrenCount = static_cast<int16_t>(at);
  }

  TeianDisp& out_;
  bool search_;
  bool color_;
};

void dispListSET(const std::vector<KomaNode>& steps) {
  TeianDispList.fill(KomaNode{});
  const int n = std::min<int>(static_cast<int>(steps.size()) - 1, kTeianDispMax);
  TeianDispList[0].Idx = static_cast<int16_t>(std::max(n, 0));
  for (int i = 1; i <= n; ++i) TeianDispList[static_cast<size_t>(i)] = steps[static_cast<size_t>(i)];
}

std::vector<KomaNode> idoSteps() {
  const int n = std::clamp<int>(IdoCount, 0, static_cast<int>(IdoList.size()) - 1);
  return std::vector<KomaNode>(IdoList.begin(), IdoList.begin() + n + 1);
}

std::string numText(int n) { return " " + std::to_string(n); }

// The related list printed under the reason: heading on line 2, entries from line 3.
TeianDisp related(const char* head, bool withDispList) {
  TeianDisp out;
  const std::vector<KomaNode> steps = idoSteps();
  KanrenCount = 0;
  out.texts.push_back({0, 2, head, kBlack});
  if (withDispList) dispListSET(steps);
  Writer wr(out, false);
  int line = 3;
  for (size_t s = 2; s < steps.size(); ++s) line = wr.step(steps[s], static_cast<int>(s) - 1, line, false);
  out.lines = std::max(out.lines, line);
  return out;
}

// Appends entry k of a slot as a related step (period = the period searched).
void relatedAdd(const SlotRef& ref, int k, int day, int period) {
  KomaNode e;
  const int stat = ref.no->SlotStat[k];
  e.Kind = stat > 29 ? 2 : 1;
  e.Idx = ref.slot->SlotIdx[k];
  e.BlockHead = ref.no->FirstKoma[k];
  e.KomaNo = ref.slot->SlotHead[k];
  e.Day = static_cast<int16_t>(day);
  e.Period = static_cast<int16_t>(period);
  sRenKomaSuuSET(e);
  IdoList.push_back(e);
  IdoCount = static_cast<int16_t>(IdoList.size() - 1);
}

bool subjectMatch(const SlotRef& ref, int k, const std::array<int16_t, 2>& pair) {
  const int stat = ref.no->SlotStat[k];
  const int idx = ref.slot->SlotIdx[k];
  auto hit = [&](int s) { return s == pair[0] || s == pair[1]; };
  if ((stat >= 10 && stat <= 13) || (stat >= 20 && stat <= 23)) {
    const JyugyoRec* j = lessonAt(idx);
    return j && hit(j->Lesson);
  }
  if ((stat >= 30 && stat <= 33) || (stat >= 40 && stat <= 43)) {
    const SJyugyoRec* g = groupAt(idx);
    if (!g) return false;
    for (int m = 1; m <= groupRows(*g); ++m)
      if (hit(g->Rows[m].Lesson)) return true;
  }
  return false;
}

// The first entry of class k on day d whose subject meets a pair; every
// period of the day is searched.
bool abcSearch(int cls, int day, const std::vector<std::array<int16_t, 2>>& pairs) {
  if (cls < 1 || pairs.empty()) return false;
  const int periods = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
  for (int p = 1; p <= periods; ++p)
    for (const auto& pair : pairs) {
      const SlotRef ref = fSlotRef(1, cls, slotIndex(day, p));
      if (!ref) continue;
      const int cnt = std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries);
      for (int k = 1; k <= cnt; ++k)
        if (subjectMatch(ref, k, pair)) {
          relatedAdd(ref, k, day, p);
          return true;
        }
    }
  return false;
}

// Appends entry k of a cell as a listed block unless that block is listed
// already (the piece's own step included); false then. A room occupant
// carries its room's capacity and the room when IDOSEL lets the user choose
// among the room's occupants.
bool genzaiAdd(const SlotRef& ref, int k, int day, int period, int room = 0) {
  KomaNode e;
  const int stat = ref.no->SlotStat[k];
  e.Kind = stat > 29 ? 2 : 1;
  e.Idx = ref.slot->SlotIdx[k];
  e.BlockHead = ref.no->FirstKoma[k];
  for (int i = 1; i <= IdoCount && i < static_cast<int>(IdoList.size()); ++i) {
    const KomaNode& o = IdoList[static_cast<size_t>(i)];
    if (o.Kind == e.Kind && o.Idx == e.Idx && o.BlockHead == e.BlockHead) return false;
  }
  e.KomaNo = ref.slot->SlotHead[k];
  e.Day = static_cast<int16_t>(day);
  e.Period = static_cast<int16_t>(period);
  sRenKomaSuuSET(e);
  const int cap = roomCapOf(room);
  if (room >= 1 && gOpt.IDOSEL != 0 && cap != 1) {
    e.RoomCap = static_cast<int16_t>(cap);
    e.Room = static_cast<int16_t>(room);
  }
  IdoList.push_back(e);
  IdoCount = static_cast<int16_t>(IdoList.size() - 1);
  return true;
}

// Every block in the cell of a class (1) or teacher (4); returns how many of
// the newly listed lessons use `room`. Entity 0 (a lesson without teacher)
// has no cell of its own to clash in.
int genzaiCell(int kind, int entity, int day, int period, int room) {
  if (entity < 1) return 0;
  const SlotRef ref = fSlotRef(kind, entity, slotIndex(day, period));
  if (!ref) return 0;
  int users = 0;
  const int cnt = std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries);
  for (int k = 1; k <= cnt; ++k)
    if (genzaiAdd(ref, k, day, period) && IdoList.back().Kind == 1)
      if (const JyugyoRec* j = lessonAt(IdoList.back().Idx); j && room >= 1 && j->Room == room) ++users;
  return users;
}

// One movable occupant of a full room, scanning the cell after entry `pos`;
// pos becomes the entry taken. Fixed occupants never leave a room.
void genzaiRoom(int room, int day, int period, int& pos) {
  if (room < 1) return;
  const SlotRef ref = fSlotRef(2, room, slotIndex(day, period));
  if (!ref) return;
  const int cnt = std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries);
  if (cnt < roomCapOf(room)) return;
  for (int k = pos + 1; k <= cnt; ++k) {
    const int stat = ref.no->SlotStat[k];
    if ((stat >= 10 && stat <= 13) || (stat >= 30 && stat <= 33)) {
      genzaiAdd(ref, k, day, period, room);
      pos = k;
      return;
    }
  }
}

// The blocks that stand where the piece's block would go from (day, p0).
// For a lesson the room scan goes on from period to period, and stops for
// good once a lesson found in the class or teacher cells uses the room
// (that lesson already frees a place in it). Each member row of a group
// scans its room afresh, whenever the room is full.
void genzaiGather(const KomaNode& r, int day, int p0) {
  KomaNode n = r;
  if (n.BlockLen <= 0) sRenKomaSuuSET(n);
  const int len = n.BlockLen;
  if (day < 1 || day > kMaxDays) return;
  if (r.Kind == 1) {
    const JyugyoRec* j = lessonAt(r.Idx);
    if (!j) return;
    int shared = 0, pos = 0;
    for (int k = 1; k <= len; ++k) {
      const int p = p0 + k - 1;
      if (p < 1 || p > kMaxPeriods) continue;
      shared += genzaiCell(1, j->Class, day, p, j->Room);
      shared += genzaiCell(4, j->Teach, day, p, j->Room);
      if (shared == 0) genzaiRoom(j->Room, day, p, pos);
    }
    return;
  }
  const SJyugyoRec* g = groupAt(r.Idx);
  if (!g) return;
  for (int m = 1; m <= groupRows(*g); ++m) {
    const SRow& row = g->Rows[m];
    const uint64_t marks = fKomaMarkBits(row.KomaMark);
    int pos = 0;
    for (int k = 1; k <= len; ++k) {
      const int p = p0 + k - 1;
      if (!fKomaMarkOn(marks, r.KomaNo + k - 1) || p < 1 || p > kMaxPeriods) continue;
      genzaiCell(1, row.Class, day, p, 0);
      genzaiCell(4, row.Teach, day, p, 0);
      genzaiRoom(row.Room, day, p, pos);
    }
  }
}

void idoStart(const TeianWin& w) {
  KomaNode first = w.Req;
  first.TDay = w.iDay;
  first.TPeriod = static_cast<int16_t>(w.iJigen + first.KomaNo - first.BlockHead);
  IdoList.assign(1, KomaNode{});
  IdoList.push_back(first);
  IdoCount = 1;
}

}  // namespace

TeianDisp fTeianDisp(TeianWin& w) {
  TeianDisp out;
  if (w.iDay == 0 || w.iJigen == 0) return out;
  std::vector<KomaNode> steps;
  const bool search = w.iIdoFlg == 0;
  if (search) {
    std::vector<KomaNode> path;
    const int c = fTeianChainPick(w, path);
    steps.assign(path.begin(), path.begin() + c + 1);
    out.label = numText(w.iTeianNo + 1) + "/" + numText(w.iTeianMax + 1);
  } else {
    steps = idoSteps();
    out.label = "1/1";
  }
  KanrenCount = 0;
  dispListSET(steps);
  Writer wr(out, search);
  int line = 0;
  for (size_t s = 1; s < steps.size(); ++s) line = wr.step(steps[s], static_cast<int>(s), line, true);
  out.lines = std::max(out.lines, line);
  if (search && w.iTeianNo < w.iTeianMax && w.iTeianMax > 1) {
    out.texts.emplace_back(0, line + 1, kTeianHint, kBlack);
    out.hint = true;
    out.lines = line + 2;
  }
  return out;
}

TeianDisp fGenzaiJyuDisp(const TeianWin& w) {
  sMousePtrSET(11);
  idoStart(w);
  genzaiGather(w.Req, w.iDay, w.iJigen);
  TeianDisp out = related(kGenzaiHead, true);
  IdoCount = 0;
  sMousePtrSET(0);
  return out;
}

std::vector<std::array<int16_t, 2>> fAbcPairs(int16_t s) {
  std::vector<std::array<int16_t, 2>> pairs;
  const OptionData& o = gOpt;
  const int rows = std::clamp<int>(o.AbcCnt, 0, kAbcRows);
  for (int r = 1; r <= rows && pairs.size() < 100; ++r) {
    const AbcRec& row = o.AbcTbl[static_cast<size_t>(r)];
    if (row.A <= 0) continue;
    const int16_t b = row.B, c = row.C;
    if (s == row.A) {
      if (b > 0) pairs.push_back({b, c > 0 ? c : int16_t{0}});
      else if (c > 0) pairs.push_back({c, 0});
    } else if (s == b) {
      pairs.push_back({row.A, c > 0 ? c : int16_t{0}});
    } else if (s == c) {
      pairs.push_back({row.A, b > 0 ? b : int16_t{0}});
    }
  }
  return pairs;
}

TeianDisp fAbcJyuDisp(const TeianWin& w) {
  sMousePtrSET(11);
  idoStart(w);
  const KomaNode& r = w.Req;
  const int day = w.iDay;
  const bool abc = gOpt.ABC == 1;
  if (r.Kind == 1) {
    if (const JyugyoRec* j = lessonAt(r.Idx); j && abc) abcSearch(j->Class, day, fAbcPairs(j->Lesson));
  } else if (const SJyugyoRec* g = groupAt(r.Idx)) {
    KomaNode n = r;
    if (n.BlockLen <= 0) sRenKomaSuuSET(n);
    const int len = n.BlockLen;
    bool found = false;
    for (int m = 1; m <= groupRows(*g) && !found; ++m) {
      const SRow& row = g->Rows[m];
      bool takes = false;
      for (int k = 1; k <= len && !takes; ++k)
        takes = fKomaMarkOn(fKomaMarkBits(row.KomaMark), r.BlockHead + k - 1);
      if (!takes) continue;
      if (row.Class <= 0) break;
      if (!abc) continue;
      const auto pairs = fAbcPairs(row.Lesson);
      for (int c = 1; c <= groupRows(*g) && !found; ++c) found = abcSearch(g->Rows[c].Class, day, pairs);
    }
  }
  TeianDisp out = related(kAbcHead, false);
  IdoCount = 0;
  sMousePtrSET(0);
  return out;
}

}  // namespace hm
