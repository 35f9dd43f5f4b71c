/*
 * Draws the lesson-settings sheets as a run of blocks: a label, a heading line and one row per
 * member row or lesson. One JyuSetRun lives for one print; run sets up the page, walks the chosen
 * targets and hands each to entityBlock or groupBlock. Both ask fits before they start and nextRow
 * before each row, so a page breaks only between rows. A return of false means a step failed and
 * ends the print without finish; a stop is told by stopped_ together with a return of true, so
 * callers have to test both.
 */
#include "print/engine/prnjyuset.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "engine/checks/hours/jcount.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/prncell.h"
#include "print/engine/prnframe.h"
#include "print/engine/prnpageset.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// Hours and meetings over the pieces counted (all, or a member row's "○").
template <class Rec>
std::pair<int, int> hoursOf(const Rec& rec, const SRow* row) {
  // A meeting begins where the block number differs from that of the piece counted before: blocks
  // 1, 1, 2 give 3 hours and 2 meetings. Unmarked pieces are skipped before prev is touched, so
  // blocks 1, 2, 1 with the middle one unmarked give 2 hours and 1 meeting.
  int hours = 0, meetings = 0, prev = 0;
  const int n = std::clamp<int>(rec.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j) {
    if (row && row->KomaMark.charAt(j) != "○") continue;
    ++hours;
    const int b = rec.BlockId[static_cast<std::size_t>(j)];
    if (b != prev) {
      ++meetings;
      prev = b;
    }
  }
  return {hours, meetings};
}

// Padding in front and cutting from the right keeps the figures in line: 4 becomes " 4", 12 stays
// "12".
std::string two(int v) { return Right("  " + Str(v), 2); }

// The state of one print, shared by the methods below. They work on the current page through row_
// and on the current block through target_, so neither may be changed in the middle of a line.
class JyuSetRun {
public:
  JyuSetRun(PrintTarget& t, int kind) : t_(t), kind_(kind), f_(t) {}
  void run();

private:
  bool at(double col, int row, const std::string& s, PrintEnd end = PrintEnd::NewLine) {
    t_.CurrentX = col * gPrnRun.ColUnit;
    t_.CurrentY = row * static_cast<double>(gPrnRun.RowHeight);
    return f_.step([&] { return t_.Print(s, end); });
  }
  // A title, heading or label at a column, set into the room up to right.
  bool fitted(double col, int row, const std::string& s, double right) {
    t_.CurrentX = col * gPrnRun.ColUnit;
    t_.CurrentY = row * static_cast<double>(gPrnRun.RowHeight);
    return f_.step([&] { return prnCellText(t_, s, right); });
  }
  // The headings of a line, each up to the next one's column, the last up
  // to the page's edge.
  bool headings(std::span<const std::pair<int, const char*>> cols) {
    for (std::size_t i = 0; i < cols.size(); ++i) {
      const double right = i + 1 < cols.size() ? cols[i + 1].first * gPrnRun.ColUnit : fPrnPageRight(t_);
      if (!fitted(cols[i].first, row_, cols[i].second, right)) return false;
    }
    return true;
  }
  bool head();
  // Before a block of `lines` lines: a new page when it does not fit the
  // rest of a page that holds something already.
  bool fits(int lines);
  // Before each further line of a block: a new page, with the block's label
  // and heading again, once the page is full.
  bool nextRow(int entity);
  bool label(int entity);
  bool heading();
  bool entityBlock(int entity);
  bool groupBlock(int g);
  bool breakPage();

  PrintTarget& t_;
  int kind_;
  PrnFrame f_;
  // The row last written on this page, with the page head on row 0; it is moved on before a line
  // is printed, not after.
  int row_ = 0;
  // Index into the teacher, class or group table, by kind_. label reads it again when a block goes
  // on to a new page, so it has to be set before the block starts.
  int target_ = 0;
  bool stopped_ = false;
};

bool JyuSetRun::head() {
  // Indexed by kind_, which starts at 1; the empty first entry only fills place 0.
  static constexpr std::array<const char*, 4> titles = {"", "＜先生の授業設定＞", "＜クラスの授業設定＞",
                                                        "＜選択授業毎の授業設定＞"};
  t_.ForeColor = 0;
  const double pageX = (t_.ScaleWidth() - t_.ScaleLeft) / 3 * 2 + t_.ScaleLeft;
  if (!fitted(1, 0, titles[static_cast<std::size_t>(kind_)], pageX)) return false;
  t_.CurrentX = pageX;
  t_.CurrentY = 0;
  return f_.step([&] { return prnCellText(t_, Str(f_.pageNumber()) + " ページ", fPrnPageRight(t_)); });
}

bool JyuSetRun::breakPage() {
  const PrnFrame::Break b = f_.pageBreak();
  if (b == PrnFrame::Break::Fail) return false;
  if (b == PrnFrame::Break::Stop) {
    stopped_ = true;
    return true;
  }
  // The frame sets the printer page up again; the cleared preview page too.
  if (gPrnRun.Mode != kPrnToPrinter && prnPageSet(t_) != 0) return false;
  // Rows count from the top of the new page again; label, called after this, moves on from here.
  row_ = 0;
  return head();
}

bool JyuSetRun::fits(int lines) {
  // Besides its lines a block takes two rows for the label, one for the heading and one for the
  // total, and the last row is RowsPerPage - 1. With 40 rows and row_ at 20, 15 lines just fit: 20
  // >= 20, and the total lands on row 39. On row 0 a new page would gain nothing, so a longer
  // block starts there and nextRow splits it.
  if (gPrnRun.RowsPerPage - row_ >= lines + 5 || row_ == 0) return true;
  return breakPage();
}

bool JyuSetRun::nextRow(int entity) {
  ++row_;
  if (row_ < gPrnRun.RowsPerPage) return true;
  if (!breakPage()) return false;
  if (stopped_) return true;
  if (!label(entity) || !heading()) return false;
  // label has moved to row 2 and heading to row 3, so the waiting line goes on row 4.
  ++row_;
  return true;
}

bool JyuSetRun::label(int entity) {
  // Leaves one blank row above the label, under the page head as well as under the block before.
  row_ += 2;
  if (kind_ == 3) {
    const SJyugyoRec& g = gData.SJyugyoTbl[static_cast<std::size_t>(target_)];
    // No row is passed, so the label totals all pieces of the group, while the lines below it
    // count only those marked for their member row.
    const auto [h, m] = hoursOf(g, nullptr);
    // The name is printed with no new position set: it goes on where this text ends, in its own
    // colour.
    if (!at(0, row_, "選択授業名  ", PrintEnd::Semicolon)) return false;
    prnColorSen(t_, target_);
    if (!f_.step([&] { return t_.Print(Trim(g.Name.view()), PrintEnd::Comma); })) return false;
    t_.ForeColor = 0;
    if (!f_.step([&] { return t_.Print("　　授業時数：" + Str(h), PrintEnd::Comma); })) return false;
    return f_.step([&] { return t_.Print("　　授業回数：" + Str(m)); });
  }
  const bool tea = entity == kPrnTeach;
  if (!at(tea ? 0 : 2, row_, tea ? "先生名  " : "クラス名  ", PrintEnd::Semicolon)) return false;
  if (tea) prnColorTea(t_, target_);
  else prnColorCls(t_, target_);
  const std::string name = tea ? fPrnEntityName(kPrnTeach, target_, 0)
                               : std::string(gData.ClassTbl[static_cast<std::size_t>(target_)].Name.view());
  if (!f_.step([&] { return t_.Print(name); })) return false;
  t_.ForeColor = 0;
  return true;
}

bool JyuSetRun::heading() {
  ++row_;
  t_.ForeColor = 0;
  if (kind_ == 3) {
    const std::pair<int, const char*> cols[] = {{1, "授業ID"},   {9, "科目名"},   {17, "先生名"},
                                                {25, "クラス名"}, {33, "教室名"}, {40, "授業時数(回数)"}};
    return headings(cols);
  }
  const std::pair<int, const char*> cols[] = {
      {0, "授業ID　"}, {9, "選択授業名　"}, {17, "科目　"}, {25, kind_ == 1 ? "クラス名　　　" : "先生名　　　"},
      {33, "教室名　　　"}, {41, "授業時数（回数）"}};
  return headings(cols);
}

// Prints the block of the teacher or class in target_: first the member rows of lesson groups,
// then the single lessons, then the total. The same code serves both entities; tea decides which
// field is matched and which of the two names fills the column at 25.
bool JyuSetRun::entityBlock(int entity) {
  const TimetableData& d = gData;
  const bool tea = entity == kPrnTeach;
  const int16_t idx = static_cast<int16_t>(target_);
  if (!fits(tea ? fncTeaJCount(idx) : fncClsJCount(idx))) return false;
  if (stopped_) return true;
  DoEvents();
  if (!label(entity) || !heading()) return false;
  // One line: ID, group, subject, class or teacher, room, hours.
  const auto line = [&](const std::string& id, int group, int16_t c, int16_t r, int16_t l, int16_t t,
                        std::pair<int, int> hm) {
    // The row comes before the colours, because a page break prints head and heading, which set
    // ForeColor to 0.
    if (!nextRow(entity)) return false;
    if (stopped_) return true;
    prnColorCell(t_, c, r, l, t);
    if (!at(0, row_, id)) return false;
    // Single lessons pass group 0, and their group column stays blank.
    if (group > 0) {
      prnColorSen(t_, group);
      if (!at(9, row_, fPrnEntityName(5, group, 0))) return false;
    }
    prnColorLsn(t_, l);
    if (!at(17, row_, fPrnEntityName(kPrnLesson, l, 0))) return false;
    if (tea) prnColorCls(t_, c);
    else prnColorTea(t_, t);
    if (!at(25, row_, tea ? fPrnEntityName(kPrnClass, c, 0) : fPrnEntityName(kPrnTeach, t, 0))) return false;
    prnColorRom(t_, r);
    if (!at(33, row_, fPrnEntityName(kPrnRoom, r, 0))) return false;
    t_.ForeColor = 0;
    return at(41, row_, fPrnHoursText(hm.first, hm.second));
  };
  // Records are numbered from 1, so the last usable index is the table size less one, even if the
  // count says more.
  const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int g = 1; g <= groups && !stopped_; ++g) {
    const SJyugyoRec& s = d.SJyugyoTbl[static_cast<std::size_t>(g)];
    for (int k = 1; k <= std::clamp<int>(s.RowCnt, 0, kMaxSRows) && !stopped_; ++k) {
      const SRow& r = s.Rows[static_cast<std::size_t>(k)];
      // An entity standing in several rows of one group gets a line for each of them.
      if ((tea ? r.Teach : r.Class) != idx) continue;
      if (!line(Trim(s.TextA[static_cast<std::size_t>(k)].view()), g, r.Class, r.Room, r.Lesson, r.Teach,
                hoursOf(s, &r)))
        return false;
    }
  }
  const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int j = 1; j <= lessons && !stopped_; ++j) {
    const JyugyoRec& r = d.JyugyoTbl[static_cast<std::size_t>(j)];
    if ((tea ? r.Teach : r.Class) != idx) continue;
    if (!line(Trim(r.Jid.view()), 0, r.Class, r.Room, r.Lesson, r.Teach, hoursOf(r, nullptr))) return false;
  }
  if (stopped_) return true;
  // The total takes a row like any line, so it can open a new page and then has label and heading
  // above it.
  if (!nextRow(entity)) return false;
  if (stopped_) return true;
  // The periods the entity needs, from the counts that only read.
  int16_t basic = 0, group = 0, needed = 0, avail = 0;
  if (tea) subTeaJCount(idx, basic, group, needed, avail);
  else subClsJCount(idx, basic, group, needed, avail);
  // Only needed is printed; the other three counts are filled by the call and left unused.
  if (!fitted(23, row_, "　　合計時間　", 33.0 * gPrnRun.ColUnit)) return false;
  return at(33, row_, Str(needed));
}

bool JyuSetRun::groupBlock(int g) {
  const SJyugyoRec& s = gData.SJyugyoTbl[static_cast<std::size_t>(g)];
  if (!fits(std::clamp<int>(s.RowCnt, 0, kMaxSRows))) return false;
  if (stopped_) return true;
  DoEvents();
  // The entity is 0 here because label and heading branch on kind 3 before they look at it.
  if (!label(0) || !heading()) return false;
  for (int k = 1; k <= std::clamp<int>(s.RowCnt, 0, kMaxSRows) && !stopped_; ++k) {
    const SRow& r = s.Rows[static_cast<std::size_t>(k)];
    if (!nextRow(0)) return false;
    if (stopped_) break;
    prnColorCell(t_, r.Class, r.Room, r.Lesson, r.Teach);
    if (!at(1, row_, Trim(s.TextA[static_cast<std::size_t>(k)].view()))) return false;
    prnColorLsn(t_, r.Lesson);
    if (!at(9, row_, fPrnEntityName(kPrnLesson, r.Lesson, 0))) return false;
    prnColorTea(t_, r.Teach);
    if (!at(17, row_, fPrnEntityName(kPrnTeach, r.Teach, 0))) return false;
    prnColorCls(t_, r.Class);
    if (!at(25, row_, fPrnEntityName(kPrnClass, r.Class, 0))) return false;
    prnColorRom(t_, r.Room);
    if (!at(33, row_, fPrnEntityName(kPrnRoom, r.Room, 0))) return false;
    t_.ForeColor = 0;
    const auto [h, m] = hoursOf(s, &r);
    if (!at(40, row_, fPrnHoursText(h, m))) return false;
  }
  return true;
}

void JyuSetRun::run() {
  const TimetableData& d = gData;
  gPrnRun.FitSize = gPrnSet.FontSize;
  if (prnPageSet(t_) != 0) return;
  row_ = 0;
  if (!head()) return;
  if (kind_ == 3) {
    const std::vector<int16_t>& flags = gPrnRun.GroupTargetFlags;
    const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
    for (int g = 1; g <= groups && !stopped_; ++g) {
      // Groups are chosen by a flag at their own number, not by a list; a number beyond the flags
      // counts as not chosen.
      if (g >= static_cast<int>(flags.size()) || flags[static_cast<std::size_t>(g)] != 1) continue;
      target_ = g;
      if (!groupBlock(g)) return;
    }
  } else {
    const int entity = kind_ == 1 ? kPrnTeach : kPrnClass;
    const std::vector<int16_t>& list = gPrnRun.TargetList[static_cast<std::size_t>(entity)];
    // Entry 0 of the list holds the number of targets and the targets follow from 1; the count is
    // held to what the list really contains.
    const int count = list.empty() ? 0 : std::min<int>(list[0], static_cast<int>(list.size()) - 1);
    const int size = entity == kPrnTeach ? static_cast<int>(d.TeachTbl.size()) : static_cast<int>(d.ClassTbl.size());
    for (int i = 1; i <= count && !stopped_; ++i) {
      target_ = list[static_cast<std::size_t>(i)];
      if (target_ < 0 || target_ >= size) continue;
      if (!entityBlock(entity)) return;
    }
  }
  // Reached after the last block and after a stop, but not after a failure, which has returned
  // above.
  f_.finish();
}

}  // namespace

std::string fPrnHoursText(int hours, int meetings) { return two(hours) + "(" + two(meetings) + "）"; }

// The page argument is not read in these three; the page number in the head comes from the frame.
void prnTeaJyuSet(PrintTarget& t, int16_t) { JyuSetRun(t, 1).run(); }
void prnClsJyuSet(PrintTarget& t, int16_t) { JyuSetRun(t, 2).run(); }
void prnSenJyuSet(PrintTarget& t, int16_t) { JyuSetRun(t, 3).run(); }

}  // namespace hm
