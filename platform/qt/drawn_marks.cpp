/*
 * Files marks in one program-wide table keyed by a surface's address. Adding and clearing do
 * nothing until keeping is switched on, and switching it off empties the table. Clearing leaves a
 * surface's empty list in place, while forgetting removes its entry, so that another surface at
 * the same address does not inherit the marks.
 */
#include "platform/qt/drawn_marks.h"

#include <algorithm>
#include <unordered_map>

namespace hm {
namespace {

bool gKept = false;

// Marks kept per surface at most; a surface drawn over and over without a
// Cls keeps its latest ones.
constexpr std::size_t kMaxMarks = 20000;

std::unordered_map<const ImageSurface*, std::vector<DrawnMark>>& table() {
  static std::unordered_map<const ImageSurface*, std::vector<DrawnMark>> t;
  return t;
}

}  // namespace

void sDrawnMarksKeep(bool on) {
  gKept = on;
  if (!on) table().clear();
}

bool fDrawnMarksKept() { return gKept; }

const std::vector<DrawnMark>& fDrawnMarks(const ImageSurface& surface) {
  static const std::vector<DrawnMark> none;
  const auto it = table().find(&surface);
  return it == table().end() ? none : it->second;
}

void sDrawnMarkAdd(const ImageSurface& surface, DrawnMark mark) {
  if (!gKept || (mark.rect.isEmpty() && mark.kind != DrawnMark::Line)) return;
  std::vector<DrawnMark>& marks = table()[&surface];
  if (mark.kind == DrawnMark::Fill)
    std::erase_if(marks, [&](const DrawnMark& old) { return mark.rect.contains(old.rect); });
  // At 20000 marks the oldest 10000 go at once, so the vector's costly shift comes once in many
  // adds, not on each.
  if (marks.size() >= kMaxMarks) marks.erase(marks.begin(), marks.begin() + kMaxMarks / 2);
  marks.push_back(std::move(mark));
}

void sDrawnMarksClear(const ImageSurface& surface) {
  if (!gKept) return;
  const auto it = table().find(&surface);
  if (it != table().end()) it->second.clear();
}

void sDrawnMarksForget(const ImageSurface& surface) {
  if (!table().empty()) table().erase(&surface);
}

}  // namespace hm
