#pragma once
// The ordered check list of the print target windows (teachers, classes,
// rooms, subjects, and the two lists of the class-and-teacher window): per
// entity a tick and an order number. Ticking hands out the next number,
// unticking closes the gap, a typed number moves the entity and shifts the
// others, and a confirmed choice leaves the entities in number order. The
// windows are thin over it. It is the step dialogs' JunModel (junlist.h)
// with what the print targets add: the start from remembered numbers,
// entities not offered, the gap warning and the shifted box numbers.
//
//   PrnJunModel m;
//   m.sInit(stored, usable);        // remembered numbers, entities offered
//   m.tick(3); m.typed(3, "１");     // tick entity 3, move it to the front
//   std::vector<int16_t> order = m.fOrder();  // entity indexes by number
#include <cstdint>
#include <string>
#include <vector>

#include "common/junlist.h"

namespace hm {

class PrnJunModel : private JunModel {
public:
  // Entities 1..n (index 0 unused). stored: the remembered numbers (0 none);
  // usable: false for an entity that is not offered (an unchanged one of the
  // lesson-swap kinds), which neither ends nor extends the run of numbers and
  // loses its own. Numbers survive only while they run 1, 2, 3, … from the
  // first: above n, a repeat (the lower index keeps it) and everything after
  // the first gap are dropped.
  void sInit(const std::vector<int16_t>& stored, const std::vector<bool>& usable = {});

  using JunModel::count;
  using JunModel::number;
  bool chosen(int i) const { return ticked(i); }
  bool usable(int i) const { return usable_.at(static_cast<std::size_t>(i)); }
  int16_t max() const { return MaxJun(); }

  // Ticks entity i. Gives it the next number when it has none; true when no
  // number is left (every number is handed out): the window then shows its
  // gap warning, once until a number is handed out again. A ticked entity
  // keeps its number.
  bool tick(int i);
  // Unticks entity i and closes the gap behind its number.
  using JunModel::untick;
  // A number typed into entity i's box: narrowed, the leading number, within
  // 1..max, rounded half to even; an empty box unticks. Returns the text the
  // box shows afterwards (the number applied, or "" when unticked). shift:
  // the box shows number + shift (the teachers after the classes of the
  // class-and-teacher window), so the text is read back the same way.
  std::string typed(int i, const std::string& text, int shift = 0);
  // Moves entity i to number d (1..max), shifting the entities between.
  void sMove(int i, int16_t d);
  // Ticks every usable entity in index order; unticks every entity.
  // True from selectAll when a gap warning is due.
  bool selectAll();
  using JunModel::clearAll;

  // The chosen entities by number: element 0 the count (max), then the first
  // entity holding 1, 2, … max.
  using JunModel::fOrder;
  // Every entity's number to remember (0 for one not chosen).
  std::vector<int16_t> fStored() const;

private:
  std::vector<bool> usable_;
  bool warned_ = false;
};

}  // namespace hm
