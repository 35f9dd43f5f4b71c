#pragma once
// Keys typed ahead of the program into a box whose change changes what its
// window shows (a list box, a number box of its own: harumonen's 年／月,
// whose month redraws the calendar): the keys the user types faster than
// the window redraws (each queued before the loop takes the one before)
// all land, in order, each from where the one before left the box. A row
// per such box of the table's child and top-level windows (BoxSpot::shows,
// as the probe found it): a few arrow keys typed one by one and back, then
// the same keys typed ahead at once; the box passes through the same
// entries, ends on the same one with the keys in it, and the window shows
// what it showed after the keys one by one.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <string>
#include <vector>

#include "tests/platform_qt/queued_keys.h"
#include "tests/roads/road_keys.h"

namespace hm::test {

struct AheadSpot {
  int window = 0;
  int box = 0;
};

namespace road_ahead_detail {

inline std::vector<AheadSpot> aheadSpots(const ::hm::test::RoadTable& t) {
  std::vector<AheadSpot> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    for (std::size_t j = 0; j < t.windows[i].boxes.size(); ++j)
      if (t.windows[i].boxes[j].shows && !t.windows[i].opening.modal) r.push_back({static_cast<int>(i), static_cast<int>(j)});
  return r;
}

inline std::string aheadName(const ::hm::test::RoadTable& t, const AheadSpot& s) {
  const WindowSpot& w = t.windows[static_cast<std::size_t>(s.window)];
  return w.opening.family + "_" + w.boxes[static_cast<std::size_t>(s.box)].name();
}

// The entries a box passes through while it is installed, each as the box
// shows it the moment it changes.
class EntriesSeen {
public:
  explicit EntriesSeen(QWidget* box) {
    const auto note = [this, b = QPointer<QWidget>(box)] {
      if (b) entries.push_back(road_table_detail::shownOf(b));
    };
    if (auto* c = qobject_cast<QComboBox*>(box)) on_ = QObject::connect(c, &QComboBox::currentIndexChanged, note);
    else if (auto* n = qobject_cast<QSpinBox*>(box)) on_ = QObject::connect(n, &QSpinBox::valueChanged, note);
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(box)) on_ = QObject::connect(d, &QDoubleSpinBox::valueChanged, note);
  }
  ~EntriesSeen() { QObject::disconnect(on_); }
  EntriesSeen(const EntriesSeen&) = delete;
  EntriesSeen& operator=(const EntriesSeen&) = delete;
  std::vector<std::string> entries;

private:
  QMetaObject::Connection on_;
};

inline std::string joined(const std::vector<std::string>& v) {
  std::string r;
  for (const std::string& e : v) r += (r.empty() ? "" : " > ") + e;
  return r.empty() ? "nothing" : r;
}

// How many steps the box has room for from where it is, Down (or Up).
inline int roomOf(QWidget* box, bool down) {
  if (auto* c = qobject_cast<QComboBox*>(box)) return down ? c->count() - 1 - c->currentIndex() : c->currentIndex();
  if (auto* n = qobject_cast<QSpinBox*>(box)) return down ? n->value() - n->minimum() : n->maximum() - n->value();
  if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
    return static_cast<int>(down ? (d->value() - d->minimum()) / d->singleStep() : (d->maximum() - d->value()) / d->singleStep());
  return 0;
}

}  // namespace road_ahead_detail

// The rows' fixture over a program's road windows (Windows).
template <class Windows>
class AheadRows : public KeyRows<Windows> {
protected:
  void run(const ::hm::test::RoadTable& t, const AheadSpot& a, std::span<const road_table_detail::Finding> findings) {
    using namespace road_ahead_detail;
    const WindowSpot& ws = t.windows[static_cast<std::size_t>(a.window)];
    const BoxSpot& bs = ws.boxes[static_cast<std::size_t>(a.box)];
    const std::string name = aheadName(t, a);
    this->onWindow(ws.opening, [](const QString&) {}, [&](QPointer<Form> w) {
      // (painted: a redraw that turns the loop takes the keys typed
      // meanwhile there, as on a screen; both roads the same)
      const PaintsNow painted;
      // (drawn whole once: an update asked while the window was not painted
      // asks for no other until it is)
      w->window()->repaint();
      QCoreApplication::processEvents();
      QPointer<QWidget> box = this->boxAt(w, bs);
      ASSERT_TRUE(box) << name << ": the box is there";
      box->setFocus(Qt::MouseFocusReason);
      QCoreApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), box.data()) << name << ": a click gives the box the keys";
      // Three keys the way the box has room for (at least two).
      const bool down = roomOf(box, true) >= roomOf(box, false);
      const int n = std::min(3, roomOf(box, down));
      if (n < 2) GTEST_SKIP() << "the box has room for " << n << " steps from its entry";
      const Qt::Key key = down ? Qt::Key_Down : Qt::Key_Up, back = down ? Qt::Key_Up : Qt::Key_Down;
      const std::string from = road_table_detail::shownOf(box);
      const auto typed = [&](Qt::Key k) {
        for (int i = 0; i < n && box; ++i) {
          QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.data(), k);
          QCoreApplication::processEvents();
        }
      };
      std::vector<std::string> slow;
      {
        EntriesSeen seen(box);
        typed(key);
        slow = seen.entries;
      }
      ASSERT_TRUE(w && box) << name << ": the window stays through the keys one by one";
      const std::string slowTo = road_table_detail::shownOf(box), slowShows = road_table_detail::windowShows(w, box);
      typed(back);
      ASSERT_TRUE(w && box) << name << ": the window stays through the keys back";
      if (road_table_detail::shownOf(box) != from)
        GTEST_SKIP() << "the keys back leave 「" << road_table_detail::shownOf(box) << "」, not 「" << from << "」";
      std::vector<std::string> ahead;
      {
        EntriesSeen seen(box);
        std::vector<QueuedKey> keys(static_cast<std::size_t>(n), QueuedKey{key});
        QWindow* to = box->window()->windowHandle();
        for (const QueuedKey& k : keys) queueKeys(to, {k});
        // (the queue's keys come in the loop's next turns; a few more let
        // any key still on its way land)
        for (int i = 0; i < 50 && box && road_table_detail::shownOf(box) != slowTo; ++i)
          QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        ahead = seen.entries;
      }
      std::vector<std::string> wrong;
      if (!w || !box) wrong.push_back("the window goes with the keys typed ahead");
      else {
        const std::string to = road_table_detail::shownOf(box);
        if (ahead != slow)
          wrong.push_back(std::to_string(n) + (down ? " Downs" : " Ups") + " typed ahead from 「" + from + "」 pass " +
                          joined(ahead) + ", not " + joined(slow) + " as one by one");
        else if (to != slowTo)
          wrong.push_back("typed ahead, the box shows 「" + to + "」, not 「" + slowTo + "」");
        else if (road_table_detail::windowShows(w, box) != slowShows)
          wrong.push_back("typed ahead, the window shows \"" + road_table_detail::windowShows(w, box) +
                          "\", not what it showed after the keys one by one: \"" + slowShows + "\"");
        if (QApplication::focusWidget() != box) wrong.push_back("typed ahead, the keys are on " + road_keys_detail::keysName());
      }
      roadMenusClose();
      road_table_detail::verdict(name, wrong, findings);
    });
  }
};

#define HM_AHEAD_ROWS(Prefix, Windows, table, findings)                                                         \
  class Prefix##TypedAhead : public ::hm::test::AheadRows<Windows>,                                            \
                             public ::testing::WithParamInterface<::hm::test::AheadSpot> {};                   \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##TypedAhead);                                           \
  TEST_P(Prefix##TypedAhead, TheKeysLandInOrderAsOneByOne) { run(table(), GetParam(), findings); }             \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##TypedAhead,                                                         \
                           ::testing::ValuesIn(::hm::test::road_ahead_detail::aheadSpots(table())),            \
                           [](const ::testing::TestParamInfo<::hm::test::AheadSpot>& i) {                      \
                             return ::hm::test::road_table_detail::safe(                                       \
                                 ::hm::test::road_ahead_detail::aheadName(table(), i.param));                  \
                           })

}  // namespace hm::test
