/*
 * Fills combo and list boxes from the item lists of common/namelist.h. The name boxes of both
 * kinds go through one template, which compares the caller's stamp with the list's current one and
 * refills only on a difference. The distinct-value and grade boxes have no stamp and are rebuilt
 * on every call. In each case the box is disabled while its items change, and a combo box gets its
 * drop-down length after the last item is in.
 */
#include "mainwin/combos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "common/edition.h"
#include "common/namelist.h"
#include "platform/qt/twips.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The few operations the name lists need of a combo box or a list box.
struct ComboBox {
  QComboBox& b;
  int count() const { return b.count(); }
  int index() const { return b.currentIndex(); }
  void clear() { b.clear(); }
  void add(const std::string& t) { b.addItem(qs(t)); }
  void select(int i) { b.setCurrentIndex(i); }
  QWidget& widget() { return b; }
  void height() { sComboHeight(b); }
};

struct ListBox {
  QListWidget& b;
  int count() const { return b.count(); }
  int index() const { return b.currentRow(); }
  void clear() { b.clear(); }
  void add(const std::string& t) { b.addItem(qs(t)); }
  void select(int i) { b.setCurrentRow(i); }
  QWidget& widget() { return b; }
  // A list box has no drop-down to size; the empty body lets fillNames treat both kinds alike.
  void height() {}
};

// The wrapper is passed by value but holds a reference, so the caller's own box is filled. Each
// box needs a stamp of its own: with a shared one, filling the first box would make the second
// look up to date and leave it unfilled.
template <class Box>
void fillNames(Box box, NameKind kind, int16_t& stamp) {
  const int16_t current = fHenkouStamp(kind);
  if (stamp == current) return;
  QWidget& w = box.widget();
  w.setEnabled(false);
  const int selected = box.index();
  int longest = 0;
  const std::vector<std::string> items = fNameListItems(kind, longest);
  box.clear();
  for (const std::string& t : items) box.add(t);
  // The row number is kept, not the name. With row 5 selected and only 4 items left, 5 < 4 fails
  // and nothing is selected.
  box.select(selected < box.count() ? selected : -1);
  const int width = fNameListWidth(longest);
  if (width > 0) w.resize(Twips::toPixels(width), w.height());
  // The caller shows the box where it is needed.
  w.hide();
  box.height();
  w.setEnabled(true);
  stamp = current;
}

void fillDistinct(QComboBox& box, DistinctKind kind) {
  const bool wasEnabled = box.isEnabled();
  box.setEnabled(false);
  box.clear();
  const std::vector<std::string> items = fDistinctItems(kind);
  for (const std::string& t : items) box.addItem(qs(t));
  if (items.size() <= 1) return;  // no records: only the empty entry, and disabled
  // Entry 0 is the empty one, so n is both the number of values and the last index: 4 items give 3
  // values and select index 3.
  const int n = static_cast<int>(items.size()) - 1;
  // The tool's department list carries no tool tip.
  if (!(gEdition.tool && kind == DistinctKind::TeachComment)) box.setToolTip(qs(fDistinctTip(kind, n)));
  box.setCurrentIndex(n);
  sComboHeight(box);
  if (wasEnabled) box.setEnabled(true);
}

}  // namespace

void sComboLessonSET(QComboBox& box, int16_t& stamp) { fillNames(ComboBox{box}, NameKind::Lesson, stamp); }
void sComboTeachSET(QComboBox& box, int16_t& stamp) { fillNames(ComboBox{box}, NameKind::Teach, stamp); }
void sComboClassSET(QComboBox& box, int16_t& stamp) { fillNames(ComboBox{box}, NameKind::Class, stamp); }
void sComboRoomSET(QComboBox& box, int16_t& stamp) { fillNames(ComboBox{box}, NameKind::Room, stamp); }
void sComboLessonSET(QListWidget& box, int16_t& stamp) { fillNames(ListBox{box}, NameKind::Lesson, stamp); }
void sComboTeachSET(QListWidget& box, int16_t& stamp) { fillNames(ListBox{box}, NameKind::Teach, stamp); }
void sComboClassSET(QListWidget& box, int16_t& stamp) { fillNames(ListBox{box}, NameKind::Class, stamp); }
void sComboRoomSET(QListWidget& box, int16_t& stamp) { fillNames(ListBox{box}, NameKind::Room, stamp); }

void sTeachKaCombo(QComboBox& box) { fillDistinct(box, DistinctKind::TeachComment); }
void sLessonKaCombo(QComboBox& box) { fillDistinct(box, DistinctKind::LessonComment); }
void sTeachKoumuCombo(QComboBox& box) { fillDistinct(box, DistinctKind::TeachKoumu); }

void sGakunenCombo(QComboBox& box, const std::string& grade) {
  const bool wasEnabled = box.isEnabled();
  box.setEnabled(false);
  box.clear();
  for (const std::string& t : fGakunenItems()) box.addItem(qs(t));
  box.setCurrentIndex(fGakunenIndex(grade));
  sComboHeight(box);
  if (wasEnabled) box.setEnabled(true);
}

// Reads the count at the time of the call, so it has to follow the filling.
void sComboHeight(QComboBox& box) { box.setMaxVisibleItems(fComboLines(box.count())); }

void sTextSelFocus(QLineEdit& box) {
  if (!box.text().isEmpty()) box.selectAll();
  box.setFocus();
}

}  // namespace hm
