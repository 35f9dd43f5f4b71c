#pragma once
// One day's lessons taken from the timetable: which lesson slot of the
// school week each period takes (the band numbering in band mode, the default
// slot of the day's timetable day otherwise), the labels and the choice list
// of those slots, the band shift, and the import of the lessons placed in the
// slots into a day's lesson records. The day window and the bulk input over a
// range both run these.
#include <string>
#include <vector>

#include "annual/core/nendata.h"

namespace hm {

// True when the record runs the timetable in bands.
bool fNenObiMode();

// The last band number used up to day d: the first band counter above 0 of
// days d, d - 1, …, 1 of the record's lesson records; 0 when there is none.
int fNenObiLast(int d);

// Numbers the lesson periods of `rec` (the lesson records of day d, whose
// calendar is `cal`) from the band counter of the days up to d. A day without
// timetable day, or a closed day when `closed` is set, gets slot 0 in every
// period and carries the counter on.
void sNenObiNumber(int d, const NenDayRec& cal, JissekiDayRec& rec, bool closed = false);

// The lesson slot period p takes: slot(p), else in normal mode the day's own
// slot of that period; 0 for none.
int fNenSourceSlot(const NenDayRec& cal, const JissekiDayRec& rec, int p);

// The column header of period p: "　帯 7 番" in band mode, " １時限" or
// "月１時限" in normal mode.
std::string fNenSlotLabel(const JissekiDayRec& rec, int p);

// Entries 0..S from which the user ties a period to a slot: "休業" or
// "指定解除", then "　帯 j 番" or "月曜日１時限".
std::vector<std::string> fNenSlotChoices();

// "<<" (forward) or ">>" (back) on every numbered period; the band counter
// follows the last changed period.
void sNenObiShift(JissekiDayRec& rec, bool forward);

// Makes room for entries 1..count of a day without touching what is there.
void sNenEntriesEnsure(JissekiDayRec& rec, int count);

// What the taking of lessons from the timetable needs, built once for many
// days: the timetable class of every class of the class list (found by name)
// and the placed old-format pieces by slot.
class NenTaker {
public:
  NenTaker();
  // Takes the lessons of period p from lesson slot `source` for classes
  // ca..cb into rec. True when some class counts as taken.
  bool take(JissekiDayRec& rec, int p, int source, int ca, int cb) const;
  // The timetable class of class e (current format), 0 when not found.
  int ttClass(int e) const { return e >= 0 && e < static_cast<int>(ttCls_.size()) ? ttCls_[e] : 0; }

private:
  std::vector<int> ttCls_;
  std::vector<std::vector<int>> piecesBySlot_;  // old format: piece numbers
};

// The import of periods pa..pb for classes ca..cb of day d into the day
// window's working copy: permissions (a selection takes every period; the
// whole day asks once for holiday and once for event periods), clearing,
// taking. False, after its message, when nothing was taken.
bool sNenImport(int d, int pa, int pb, int ca, int cb, bool selection);

}  // namespace hm
