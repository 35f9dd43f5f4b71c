/*
 * Replays sequences of window events against NormalRect, which keeps the rectangle a window has in
 * its normal state, using plain rectangles and no window. Each case starts from a fresh object
 * with a known record and feeds it one event at a time. A valid rectangle returned by framed() or
 * settled() asks for the window to be put there, and the loop confirms it with placed() before the
 * next event. Reads are checked along the way and the final record at the end.
 */
#include "platform/qt/normal_rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hm {
namespace {

// What the window manager and Qt report, in the orders they were seen to
// come in, and what the rule answers.
enum class Step {
  Show,     // the program shows the window (normal or not)
  State,    // Qt reports a new state (normal or not)
  Framed,   // framed in the normal state at rect: expect a placement or none
  Settled,  // a move or resize settled at rect: expect a placement or none
  Read,     // the program reads the rectangle: expect `expect`
};

// Rows fill the fields in order and leave the rest at their defaults. Show and State use only
// `normal`, and an omitted `expect` is an invalid rectangle.
struct Event {
  Step step;
  bool normal = true;
  QRect rect{};
  QRect expect{};  // the placement asked for (invalid: none), or what is read
  // Read only by Settled. False stands for a window that is already in the normal state but does
  // not have its normal frame yet.
  bool framed = true;
};

const QRect kNormal(200, 150, 600, 400);
const QRect kFull(0, 0, 1280, 900);
// Same size as kNormal, so only the position tells the two apart; kMoved differs in both.
const QRect kCorner(0, 0, 600, 400);
const QRect kMoved(300, 200, 640, 420);
// A default QRect has zero width and height and is not valid, which is how "no placement" is
// written.
const QRect kNone;

struct Case {
  std::string name;
  std::vector<Event> events;
  QRect record;  // the record at the end
};

// The same rectangle can call for different answers. After a restore from the maximised state,
// settling at (0, 0, 600, 400) right after the placement is answered with (200, 150, 600, 400), to
// put the window back. After a plain normal show the same corner is taken as the user's move and
// becomes the record.
TEST(NormalRectTest, StatesAndSizesInTheOrdersManagersSendThem) {
  // In the user's move case the window rests at (200, 150, 600, 400), then settles at (300, 200,
  // 640, 420), which is recorded with no placement asked. It is then maximised, minimised and
  // restored; framed at the corner, it is sent to (300, 200, 640, 420). The full-screen size it
  // settled at in between was not normal and left no trace. In the late frame case a frame of 602
  // by 404 is still asked to move, and only an exact match ends the requests.
  const Case cases[] = {
      {"started maximised, minimised, restored, then shown normal at the maximised size",
       {{Step::Show, false},
        {Step::Settled, false, kFull, kNone},
        {Step::State, false},  // minimised
        {Step::State, false},  // maximised again
        {Step::Read, false, kFull, kNormal},
        {Step::State, true},
        {Step::Read, true, kFull, kNormal},
        {Step::Settled, true, kFull, kNone},  // settled before it was placed: not taken
        {Step::Framed, true, kFull, kNormal},
        {Step::Read, true, kNormal, kNormal},
        {Step::Settled, true, kNormal, kNone},
        {Step::Read, true, kNormal, kNormal}},
       kNormal},
      {"put at its rectangle, then moved to the screen's corner by the manager",
       {{Step::Show, false},
        {Step::State, true},
        {Step::Framed, true, kFull, kNormal},
        {Step::Read, true, kCorner, kNormal},
        {Step::Settled, true, kCorner, kNormal},  // put back once more
        {Step::Settled, true, kNormal, kNone}},
       kNormal},
      {"the normal state before the normal frame: the late frame places it again",
       {{Step::Show, false},
        {Step::State, true},
        {Step::Settled, true, kFull, kNone, false},
        {Step::Framed, true, kFull, kNormal},
        {Step::Framed, true, QRect(200, 150, 602, 404), kNormal},
        {Step::Framed, true, kNormal, kNone},
        {Step::Settled, true, kNormal, kNone}},
       kNormal},
      {"the user's own move is the new rectangle, and the one a restore goes back to",
       {{Step::Show, true},
        {Step::Framed, true, kNormal, kNone},
        {Step::Settled, true, kNormal, kNone},
        {Step::Settled, true, kMoved, kNone},
        {Step::Read, true, kMoved, kMoved},
        {Step::State, false},
        {Step::Settled, false, kFull, kNone},
        {Step::State, false},
        {Step::State, true},
        {Step::Framed, true, kCorner, kMoved},
        {Step::Settled, true, kMoved, kNone}},
       kMoved},
      {"a window the manager was to restore is read at its rectangle until it is there",
       {{Step::Show, true},
        {Step::Framed, true, kNormal, kNone},
        {Step::Settled, true, kNormal, kNone},
        {Step::State, false},
        {Step::Read, false, kFull, kNormal},
        {Step::State, true},
        {Step::Read, true, kFull, kNormal},
        {Step::Read, false, kFull, kNormal}},
       kNormal},
      {"maximised again before it was put back: it goes back when it is next normal",
       {{Step::Show, true},
        {Step::Framed, true, kNormal, kNone},
        {Step::Settled, true, kNormal, kNone},
        {Step::State, false},
        {Step::State, true},
        {Step::State, false},
        {Step::Framed, false, kFull, kNone},
        {Step::Settled, false, kFull, kNone},
        {Step::State, true},
        {Step::Framed, true, kFull, kNormal}},
       kNormal},
      {"shown normal: put at its rectangle once framed, then moved by the user at once",
       {{Step::Show, true},
        {Step::Read, true, QRect(200, 150, 598, 375), QRect(200, 150, 598, 375)},
        {Step::Framed, true, QRect(200, 150, 598, 375), kNormal},
        {Step::Settled, true, kCorner, kNone},
        {Step::Read, true, kCorner, kCorner}},
       kCorner},
      {"minimised from the normal state and restored where it was",
       {{Step::Show, true},
        {Step::Framed, true, kNormal, kNone},
        {Step::Settled, true, kNormal, kNone},
        {Step::State, false},
        {Step::Settled, false, kCorner, kNone},
        {Step::State, true},
        {Step::Framed, true, kNormal, kNone},
        {Step::Settled, true, kNormal, kNone},
        {Step::Settled, true, kMoved, kNone}},
       kMoved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NormalRect r;
    // Gives every case the same record to defend; the test below covers an object without one.
    r.placed(kNormal);
    int i = 0;
    for (const Event& e : c.events) {
      SCOPED_TRACE("step " + std::to_string(++i));
      switch (e.step) {
        case Step::Show: r.shown(e.normal); break;
        case Step::State: r.stateChanged(e.normal); break;
        case Step::Framed: {
          const QRect to = r.framed(e.rect);
          EXPECT_EQ(to, e.expect);
          // The next event must find the object knowing that its request was carried out. An
          // invalid answer means the window stays put, so nothing is confirmed.
          if (to.isValid()) r.placed(to);
          break;
        }
        case Step::Settled: {
          // `normal` comes from the row and not from the last State event, so a row can report a
          // size that belongs to another state.
          const QRect to = r.settled(e.rect, e.normal, e.framed);
          EXPECT_EQ(to, e.expect);
          if (to.isValid()) r.placed(to);
          break;
        }
        // A read passes in where the window really is and may be answered with the record instead,
        // as with kFull in and kNormal out while a restore is pending.
        case Step::Read: EXPECT_EQ(r.current(e.rect, e.normal), e.expect); break;
      }
    }
    // Catches a record overwritten along the way, for example by a maximised size, even when each
    // single answer was right.
    EXPECT_EQ(r.rect(), c.record);
  }
}

// With no earlier placed() there is nothing to go back to: neither framed() nor settled() asks for
// a move, a read gives back the rectangle passed in, and the place where the window settled ends
// up as the record.
TEST(NormalRectTest, WithoutARecordTheWindowIsWhereItIs) {
  NormalRect r;
  r.shown(true);
  EXPECT_FALSE(r.framed(kCorner).isValid());
  EXPECT_EQ(r.current(kCorner, true), kCorner);
  EXPECT_FALSE(r.settled(kCorner, true, true).isValid());
  EXPECT_EQ(r.rect(), kCorner);
}

}  // namespace
}  // namespace hm
