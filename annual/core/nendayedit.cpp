/*
 * Edits one day of the year record on the working copies calendarWork and jissekiWork, and puts
 * the lessons into gNen.jisseki only when the day is closed with changes to save. Opening resets
 * the marks in NenDayEdit, clearing and the event fill set them, and the closing routine reads
 * them to choose between asking, discarding, saving an emptied day and saving the lessons.
 * Stepping to another day runs the closing routine first, so a Cancel there keeps the current day
 * open.
 */
#include "annual/core/nendayedit.h"

#include <algorithm>

#include "annual/core/nencalview.h"
#include "annual/core/nendata.h"
#include "annual/core/nenday.h"
#include "annual/core/nenfile.h"
#include "annual/core/nenhelp.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

// The clamp keeps loops over p inside cells 1..8 of the status, slot, subject and teacher arrays.
int periodsPerDay() { return std::clamp<int>(gNen.head.periods, 0, 8); }
int classCount() { return std::max<int>(gNen.names.clsCount, 0); }

// The three vectors are indexed with the same day number, so the day must exist in all of them.
bool dayValid(int d) {
  return d >= 1 && d < static_cast<int>(gNen.calendarWork.size()) && d < static_cast<int>(gNen.jissekiWork.size()) &&
         d < static_cast<int>(gNen.jisseki.size());
}

bool eventPeriod(int s) { return s == kNenStatEvent || s == kNenStatMixed; }

}  // namespace

void sNenDayOpen(NenDayEdit& ed, int d) {
  ed = NenDayEdit{};
  ed.day = d;
  if (!dayValid(d)) return;
  sNenCalDayPrepare(d, true);
  gNen.st.captionPrefix = fNenCalCaptionPrefix(d, gNen.calendarWork[d].weekday);
}

void sNenLengthCycle(int d) {
  if (!dayValid(d)) return;
  int16_t& code = gNen.calendarWork[d].length;
  switch (code) {
    case 0:
    case 10: code = 9; break;
    case 9: code = 6; break;
    case 6: code = 5; break;
    case 5: code = 3; break;
    case 3: code = 0; break;
    default: break;
  }
}

std::string fNenLengthLabel(int code) {
  if (code == 0 || code == 10) return "通常授業";
  // The code counts units of five minutes: 6 gives "30分授業".
  if (code >= 1 && code <= 9) return std::to_string(code * 5) + "分授業";
  return "";
}

void sNenDayClearAll(NenDayEdit& ed) {
  if (!dayValid(ed.day)) return;
  subNenPointer(11);
  ed.clear = true;
  JissekiDayRec& rec = gNen.jissekiWork[ed.day];
  sNenEntriesEnsure(rec, classCount());
  // Slots and the entry count stay here; they go when the day is saved with `clear` still set.
  for (int e = 1; e <= classCount(); ++e)
    for (int p = 1; p <= periodsPerDay(); ++p) rec.entries[e].subject[p] = rec.entries[e].teacher[p] = 0;
  ed.modified = true;
  subNenPointer(0);
}

int fNenEventSubject(int d) {
  std::string name = dayValid(d) ? Trim(gNen.calendarWork[d].event) : std::string();
  if (name.empty()) name = "行事";
  return fNenListIndex(gNen.names.subject, gNen.names.subjectCount, name);
}

void sNenGyojiSET(NenDayEdit& ed, int pa, int pb, int ca, int cb, bool clearFirst) {
  if (!dayValid(ed.day)) return;
  subNenPointer(11);
  const NenDayRec& cal = gNen.calendarWork[ed.day];
  JissekiDayRec& rec = gNen.jissekiWork[ed.day];
  pa = std::max(pa, 1), pb = std::min(pb, periodsPerDay());
  ca = std::max(ca, 1), cb = std::min(cb, classCount());
  sNenEntriesEnsure(rec, cb);
  // The fill below skips cells that have a subject, so emptying them first is what lets it replace
  // lessons.
  if (clearFirst)
    for (int p = pa; p <= pb; ++p)
      if (eventPeriod(cal.status[p]))
        for (int e = ca; e <= cb; ++e) rec.entries[e].subject[p] = rec.entries[e].teacher[p] = 0;
  const int subject = fNenEventSubject(ed.day);
  for (int p = pa; p <= pb; ++p) {
    if (!eventPeriod(cal.status[p])) continue;
    for (int e = ca; e <= cb; ++e) {
      JissekiEntry& en = rec.entries[e];
      if (en.subject[p] != 0) continue;
      en.subject[p] = static_cast<int16_t>(subject);
      en.cls = static_cast<int16_t>(e);
      // The day now holds something, so saving must keep its entries.
      ed.clear = false;
      ed.modified = true;
    }
  }
  subNenPointer(0);
}

bool sNenDayClose(NenDayEdit& ed, const std::string& memo) {
  if (!dayValid(ed.day)) return true;
  const int d = ed.day;
  if (ed.closeMode == 0 && ed.modified) {
    const int mode = fNenCloseAsk("設定内容を保存しますか？", "カレンダ設定");
    if (mode == 0) return false;
    ed.closeMode = mode;
  }
  if (ed.closeMode == 2) {
    gNen.jissekiWork[d] = gNen.jisseki[d];
    return true;
  }
  // The memo text is stored only past this point, so it needs `modified` set.
  if (!ed.modified) return true;
  subNenPointer(11);
  JissekiDayRec& rec = gNen.jissekiWork[d];
  rec.source = gNen.head.ttPath;
  if (ed.clear) {
    for (int e = 1; e <= rec.entryCount && e < static_cast<int>(rec.entries.size()); ++e) rec.entries[e] = JissekiEntry{};
    rec.slot.fill(0);
    rec.entryCount = 0;
    rec.source.clear();
  } else {
    // slot[0] takes the slot of the last period that has one: 4, 5, 6 in periods 1 to 3 and 0
    // after them give 6. With no slot above 0 it keeps its value.
    for (int p = 8; p >= 1; --p)
      if (rec.slot[p] > 0) {
        rec.slot[0] = rec.slot[p];
        break;
      }
  }
  gNen.jisseki[d] = rec;
  // Written straight into the record: the month view's close marks it.
  gNen.st.calWorkSaved = false;
  gNen.calendarWork[d].memo = FixLen(Trim(memo), kNenMemoLen);
  subNenPointer(0);
  return true;
}

bool sNenDayStep(NenDayEdit& ed, bool next, const std::string& memo) {
  // An answer given for an earlier day must not decide this one, so the question is open again.
  ed.closeMode = 0;
  if (!sNenDayClose(ed, memo)) return false;
  // At either end of the year d does not move, and the same day is opened afresh.
  int d = ed.day;
  if (!next && d > 1) --d;
  if (next && d < 365) ++d;
  else if (next && d == 365 && dayValid(366) && gNen.calendarWork[366].day != 0) d = 366;
  sNenDayOpen(ed, d);
  return true;
}

}  // namespace hm
