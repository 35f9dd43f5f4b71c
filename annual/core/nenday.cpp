/*
 * Decides which timetable slot each period of a day uses and copies the lessons of that slot into
 * the day's record. A slot index comes from the record or, outside band mode, from the timetable
 * day; in band mode sNenObiNumber deals the indexes out one after another across the days.
 * sNenImport clears the chosen periods of the working record and fills them through a NenTaker,
 * which relies on the timetable, name lists and maps having been loaded before.
 */
#include "annual/core/nenday.h"

#include <algorithm>
#include <unordered_map>

#include "annual/core/nenhelp.h"
#include "annual/core/nenttread.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

int periodsPerDay() { return std::clamp<int>(gNen.head.periods, 0, 8); }

// The slot code a slot index stands for; 0 for slot 0 and for a band number
// beyond the slots of the timetable read last.
int codeOf(int slot) {
  const NenSlotTable& t = gNen.week.slotTable;
  if (slot < 1 || slot > t.count || slot > kNenSlotMax) return 0;
  return t.codeOfIndex[slot];
}

std::string obiText(int j) { return "　帯 " + std::to_string(j) + " 番"; }

template <class T>
int16_t mapped(const std::vector<T>& map, int i) {
  return i >= 0 && i < static_cast<int>(map.size()) ? static_cast<int16_t>(map[i]) : 0;
}

}  // namespace

bool fNenObiMode() { return !gNen.head.obi.empty(); }

// Looks back from d itself, so a counter already on that day wins; 0 means that no day so far has
// been numbered, and the next band is 1.
int fNenObiLast(int d) {
  const auto& rec = gNen.jisseki;
  for (int k = std::min<int>(d, static_cast<int>(rec.size()) - 1); k >= 1; --k)
    if (rec[k].slot[0] > 0) return rec[k].slot[0];
  return 0;
}

void sNenObiNumber(int d, const NenDayRec& cal, JissekiDayRec& rec, bool closed) {
  const NenSlotTable& t = gNen.week.slotTable;
  int c = fNenObiLast(d);
  for (int p = 1; p <= periodsPerDay(); ++p) {
    // A closed day, or one without a timetable day, uses up no band; the counter is still stored
    // below, so later days carry on from it.
    if (cal.ttDay < 1 || closed) {
      rec.slot[p] = 0;
      continue;
    }
    const int code = (cal.ttDay - 1) * 8 + p;
    if (code <= kNenSlotMax && t.indexOfCode[code] != 0) {
      // With 30 slots and 28 as the last band, four used periods get 29, 30, 1 and 2, and slot[0]
      // becomes 2. A period the timetable does not use keeps its slot.
      if (++c > t.count) c = 1;
      rec.slot[p] = static_cast<int16_t>(c);
    }
  }
  rec.slot[0] = static_cast<int16_t>(c);
}

int fNenSourceSlot(const NenDayRec& cal, const JissekiDayRec& rec, int p) {
  if (p < 1 || p > 8) return 0;
  if (rec.slot[p] != 0) return rec.slot[p];
  if (fNenObiMode() || cal.ttDay < 1) return 0;
  // Eight codes per day: timetable day 3, period 2 is 2 * 8 + 2 = 18.
  const int code = (cal.ttDay - 1) * 8 + p;
  return code <= kNenSlotMax ? gNen.week.slotTable.indexOfCode[code] : 0;
}

std::string fNenSlotLabel(const JissekiDayRec& rec, int p) {
  const int s = p >= 1 && p <= 8 ? rec.slot[p] : 0;
  if (fNenObiMode()) return s < 1 ? std::string() : obiText(s);
  if (s < 1) return " " + fncNenJigenName(p);
  const int code = s <= kNenSlotMax ? gNen.week.slotTable.codeOfIndex[s] : 0;
  return Left(fncNenYoubiName(code), 1) + fncNenJigenName(code);
}

std::vector<std::string> fNenSlotChoices() {
  const bool obi = fNenObiMode();
  const NenSlotTable& t = gNen.week.slotTable;
  std::vector<std::string> out{obi ? "休業" : "指定解除"};
  // Item 0 is the choice for none, so a position in the list equals the slot index.
  for (int j = 1; j <= t.count && j <= kNenSlotMax; ++j) {
    const int code = t.codeOfIndex[j];
    out.push_back(obi ? obiText(j) : fncNenYoubiName(code) + fncNenJigenName(code));
  }
  return out;
}

void sNenObiShift(JissekiDayRec& rec, bool forward) {
  const int s = gNen.week.slotTable.count;
  for (int p = 1; p <= periodsPerDay(); ++p) {
    int v = rec.slot[p];
    if (v == 0) continue;
    if (forward) {
      if (++v > s) v = 1;  // also a band beyond the slots of this timetable
    } else if (--v <= 0) {
      v = s;
    }
    rec.slot[p] = static_cast<int16_t>(v);
    // The counter follows the last shifted period, so days numbered later go on from the new band.
    // Forward with 30 slots, bands 29, 30 and 1 become 30, 1 and 2, and the counter 2.
    rec.slot[0] = rec.slot[p];
  }
}

void sNenEntriesEnsure(JissekiDayRec& rec, int count) {
  // Grows only, with one element more because classes count from 1. Growing can move the entries,
  // so take no reference to one before this call.
  if (static_cast<int>(rec.entries.size()) < count + 1) rec.entries.resize(count + 1);
}

NenTaker::NenTaker() {
  const NenNameList& l = gNen.names;
  ttCls_.assign(std::max<int>(l.clsCount, 0) + 1, 0);
  if (gNen.week.format == NenTtFormat::Current) {
    // First timetable class of each trimmed name.
    std::unordered_map<std::string, int> byName;
    // Runs downwards so that the lowest class number overwrites the others when names repeat.
    for (int c = gNenTt.clsCount; c >= 1; --c)
      if (c < static_cast<int>(gNenTt.cls.size())) byName[Trim(gNenTt.cls[c].name)] = c;
    for (int e = 1; e <= l.clsCount && e < static_cast<int>(l.cls.size()); ++e) {
      const auto it = byName.find(Trim(l.cls[e]));
      if (it != byName.end()) ttCls_[e] = it->second;
    }
    return;
  }
  piecesBySlot_.assign(kNenSlotMax + 1, {});
  const NenSlotTable& t = gNen.week.slotTable;
  for (int k = 0; k < static_cast<int>(gNen.koma.size()); ++k) {
    const int code = gNen.koma[k].slot;
    // Pieces without a slot in the table are left out. The rest are kept as positions in koma, so
    // a taker must not be used after that list changes.
    if (code < 1 || code > kNenSlotMax || t.indexOfCode[code] == 0) continue;
    piecesBySlot_[t.indexOfCode[code]].push_back(k);
  }
}

bool NenTaker::take(JissekiDayRec& rec, int p, int source, int ca, int cb) const {
  const NenNameList& l = gNen.names;
  const int code = codeOf(source);
  bool taken = false;
  sNenEntriesEnsure(rec, cb);
  if (gNen.week.format == NenTtFormat::Current) {
    for (int e = ca; e <= cb; ++e) {
      const int tc = ttClass(e);
      if (tc == 0) continue;
      JissekiEntry& en = rec.entries[e];
      en.cls = static_cast<int16_t>(e);
      // A matching class counts as taken even when its cell is empty or the source has no slot, so
      // false from this branch means that no class in the range matched.
      taken = true;
      if (code == 0) continue;
      int16_t subject = 0, teacher = 0;
      if (tc < static_cast<int>(gNenTt.clsPlace.size())) {
        // Code 18 splits back into day 17 / 8 + 1 = 3 and period 17 % 8 + 1 = 2.
        const NenKomaCell& cell = gNenTt.clsPlace[tc][slotIndex((code - 1) / 8 + 1, (code - 1) % 8 + 1)];
        if (cell.v[0] >= 1) {
          const int idx = cell.v[1];
          if (cell.stat[1] < 30) {
            if (idx >= 0 && idx < static_cast<int>(gNenTt.lessons.size())) {
              subject = mapped(l.mapSubject, gNenTt.lessons[idx].subject);
              teacher = mapped(l.mapTeacher, gNenTt.lessons[idx].teacher);
            }
          } else {
            subject = mapped(l.mapGroupSubject, idx);
            teacher = mapped(l.mapGroupTeacher, idx);
          }
        }
      }
      en.subject[p] = subject;
      en.teacher[p] = teacher;
    }
    return taken;
  }
  if (code == 0 || source >= static_cast<int>(piecesBySlot_.size())) return false;
  for (int k : piecesBySlot_[source]) {
    const NenKomaRec& piece = gNen.koma[k];
    const int e = mapped(l.mapCls, piece.cls);
    if (e < ca || e > cb || e < 1) continue;
    JissekiEntry& en = rec.entries[e];
    if (piece.kind == 2 || piece.kind == 3) {
      // The reference divided by 100 is the index into the group maps: 1203 gives 12.
      en.subject[p] = mapped(l.mapGroupSubject, piece.groupRef / 100);
      en.teacher[p] = mapped(l.mapGroupTeacher, piece.groupRef / 100);
    } else {
      en.subject[p] = mapped(l.mapSubject, piece.subject);
      en.teacher[p] = mapped(l.mapTeacher, piece.teacher);
    }
    en.cls = static_cast<int16_t>(e);
    taken = true;
  }
  return taken;
}

bool sNenImport(int d, int pa, int pb, int ca, int cb, bool selection) {
  NenData& n = gNen;
  if (d < 1 || d >= static_cast<int>(n.calendarWork.size()) || d >= static_cast<int>(n.jissekiWork.size())) return false;
  const NenDayRec& cal = n.calendarWork[d];
  JissekiDayRec& rec = n.jissekiWork[d];
  pa = std::max(pa, 1);
  pb = std::min(pb, periodsPerDay());
  ca = std::max(ca, 1);
  cb = std::min<int>(cb, n.names.clsCount);

  std::array<bool, 9> permitted{};
  bool askedHoliday = false, askedEvent = false, holidayOk = false, eventOk = false;
  for (int p = pa; p <= pb; ++p) {
    const int s = cal.status[p];
    if (selection || s == kNenStatLesson) {
      permitted[p] = true;
      continue;
    }
    if (s == kNenStatNone) {
      // Asked at most once for the whole range; the next loop applies the answer to the periods
      // concerned.
      if (!askedHoliday) {
        askedHoliday = true;
        holidayOk = MsgBox("休業の時限に授業を取り込みますか？　はいで休業と授業の時限に取り込みます", MsgButtons::YesNo,
                           MsgIcon::None, "確認", 2) == MsgAnswer::Yes;
      }
    } else if (!askedEvent) {
      askedEvent = true;
      eventOk = MsgBox("行事の時限に授業を取り込みますか？　はいで行事と授業の時限に取り込みます", MsgButtons::YesNo,
                       MsgIcon::None, "確認", 2) == MsgAnswer::Yes;
    }
  }
  for (int p = pa; p <= pb; ++p) {
    const int s = cal.status[p];
    if (!selection && s == kNenStatNone) permitted[p] = holidayOk;
    if (!selection && (s == kNenStatEvent || s == kNenStatMixed)) permitted[p] = eventOk;
  }

  std::array<int, 9> source{};
  for (int p = pa; p <= pb; ++p) source[p] = fNenSourceSlot(cal, rec, p);
  if (cb >= ca) sNenEntriesEnsure(rec, cb);
  for (int p = pa; p <= pb; ++p) {
    if (!permitted[p]) continue;
    // Cleared before taking, so a permitted period without a lesson ends empty; the clearing
    // stands even when nothing is taken.
    for (int e = ca; e <= cb; ++e) rec.entries[e].subject[p] = rec.entries[e].teacher[p] = 0;
  }
  const NenTaker taker;
  bool taken = false;
  for (int p = pa; p <= pb; ++p)
    if (permitted[p] && cb >= ca && taker.take(rec, p, source[p], ca, cb)) taken = true;
  if (!taken)
    MsgBox("指定の時間割には、取り込む対象の授業がありませんでした", MsgButtons::OK, MsgIcon::None, "対象授業無し");
  return taken;
}

}  // namespace hm
