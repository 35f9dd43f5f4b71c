#pragma once
// The ordered check list behind the step dialogs that pick teachers,
// subjects, rooms and classes one list after the other (new lessons, the
// easy setting's rows, lesson deletion, the rooms of a lesson group). Every
// item has a tick and an order number; ticking hands out the next number,
// unticking closes the gap, a typed number moves the item and shifts the
// others, so the ticked items always carry 1..MaxJun. At the hand-over the
// ticked items go, in number order, into the one result list of their kind
// that the later steps read. Layout arithmetic is in checklist_layout.h.
//
//   JunModel m(gData.TeacherCnt);
//   m.tick(3); m.tick(1);
//   m.typed(1, "１");                  // item 1 first, item 3 second
//   gJunList.JunTea = m.fHandOver(32);     // [0].ItemNo = 2, [1] = 1, [2] = 3
//
// This is the one model of an ordered check list: the print targets'
// order list (prnjun.h) and the reorder dialogs' tiles (junsort.h) are thin
// over it; the exam lists (senlist.h) share its tick, untick, move and
// lookup arithmetic (sJunTickAt, sJunUntickAt, sJunShiftTo, fJunHolder).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/checklist_layout.h"

namespace hm {

// One entry of a work list or a result list.
struct SenItem {
  int16_t ItemNo = 0;  // result list: [0] the count, [j] the index numbered j
  int16_t JunNo = 0;   // order number, 0 none
  int16_t ChkFlg = 0;  // 1 ticked
  int16_t Extra = 0;
  bool operator==(const SenItem&) const = default;
};

// The result lists and the words the steps of a chain hand on.
struct JunResultLists {
  std::vector<SenItem> JunTea, JunLsn, JunRom, JunCls;
  int16_t JunRows = 0;
  // Units (単位数) per subject index, 0 none yet; kept for the program run.
  std::vector<int16_t> SenJisu;
  // The units offered for a new lesson (NewTani): the lesson table makes a
  // 0 into 3 before the new-lesson chain, which leaves its last lesson's.
  int16_t NewTani = 0;
  // The easy setting's pick: the grade of the page it was started from and
  // the lesson-group name of the pick.
  std::string KantanGakunen, KantanSenName;
};
inline JunResultLists gJunList;

// The count of a result list (its element 0), 0 for an empty list.
inline int fJunCount(const std::vector<SenItem>& list) { return list.empty() ? 0 : list[0].ItemNo; }
// Index (from 1) of the item numbered j in a result list, 0 when none.
inline int fJunItem(const std::vector<SenItem>& list, int j) {
  return j >= 1 && j < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(j)].ItemNo : 0;
}
// An empty result list over count items (count 0).
std::vector<SenItem> fJunEmpty(int count);
// Sets JunRows to n in a chain's first step, raises it in the later ones.
void sJunRowsSet(int n, bool firstStep);
// Before the easy setting's pick: the page's grade, no group name yet, the
// units list sized to the subjects keeping its values.
void sKantanPickPrepare(const std::string& grade);

// The step dialogs' lists (checklist_layout.h): check boxes 1280 wide and 220 high at 中 (946 or
// 1964 at 小 and 大), heights of the window for up to 16 items and above,
// the first row of items.
inline constexpr CheckListStyle kJunTeach{true, 6668, 5600, 6600, 750, 1280, 220, 250};
inline constexpr CheckListStyle kJunLessonNew{true, 7200, 6000, 7000, 1000, 1280, 220, 250};
inline constexpr CheckListStyle kJunLesson{true, 6668, 6000, 7000, 1000, 1280, 220, 250};
inline constexpr CheckListStyle kJunRoom{false, 6668, 5900, 6900, 1050, 1280, 200, 0};
inline constexpr CheckListStyle kJunClassNew{false, 6668, 6200, 7200, 1750, 1280, 200, 0};
inline constexpr CheckListStyle kJunClassKantan{false, 7140, 6900, 7900, 2250, 1280, 200, 0};
inline constexpr CheckListStyle kJunClassDelete{false, 6668, 5800, 6800, 1250, 1280, 200, 0};

// The order-number box of a list at size s (7, 10, 13): 272, 320 or 368
// wide and 140, 200 or 260 high.
inline double fJunBoxWidth(int s) { return 320.0 * (s + 10) / 20; }
inline double fJunBoxHeight(int s) { return s * 20.0; }

// The arithmetic under every ordered check list (JunModel and the exam
// lists of senlist.h), over the items 1..w.size() - 1 of a work list:
// unticking item i closes the gap behind its number and sets max to the
// highest number left; moving item i to number d shifts the ticked items
// between by one.
void sJunUntickAt(std::vector<SenItem>& w, int16_t& max, int i);
void sJunShiftTo(std::vector<SenItem>& w, int i, int d);
// Ticking item i: the next number max + 1 when it has none (Numbered); an
// item already numbered keeps its number (Kept). cap 0 hands out numbers
// without a limit (the exam lists trust their running counter); JunModel
// caps at its item count, and a counter at the cap leaves the item ticked
// without a number (Full).
enum class JunTick { Kept, Numbered, Full };
JunTick sJunTickAt(std::vector<SenItem>& w, int16_t& max, int i, int cap);
// The first item by index (1..last) holding number j, 0 when none does.
int fJunHolder(const std::vector<SenItem>& w, int j, int last);

// A typed or asked position made whole: held to 1..max (1 when max is 0),
// halves to even.
int16_t fJunTarget(double v, int max);

class JunModel {
public:
  explicit JunModel(int count = 0) { sInit(count); }
  // A fresh work list: nothing ticked, MaxJun 0.
  void sInit(int count);

  int count() const { return n_; }
  int16_t MaxJun() const { return max_; }
  int16_t number(int i) const { return item(i).JunNo; }
  bool ticked(int i) const { return item(i).ChkFlg == 1; }
  int tickedCount() const;
  const std::vector<SenItem>& items() const { return sen_; }

  // Ticks item i (sJunTickAt, capped at count); index 0 or beyond count
  // changes nothing (Kept).
  using TickResult = JunTick;
  TickResult tick(int i);
  // Unticks item i and closes the gap behind its number (sJunRemove).
  void untick(int i);
  void sJunRemove(int i) { untick(i); }
  // Moves ticked item i to number v (rounded half to even, within
  // 1..MaxJun), shifting the items between.
  void sJunMove(int i, double v);
  // A number typed into item i's box, applied on leaving it: made narrow,
  // its leading number read, held to 1..MaxJun; an empty box unticks.
  // Returns what the box shows afterwards.
  std::string typed(int i, std::string_view text);
  // The box's text for item i: its number, or empty.
  std::string boxText(int i) const;

  // The item indexes by number: element 0 MaxJun, then the first item
  // (by index) holding 1, 2, … MaxJun, 0 where none does.
  std::vector<int16_t> fOrder() const;

  // 全選択: ticks every item in index order; 全解除: unticks them all.
  void selectAll();
  void clearAll();
  // Ticks, in index order, every item for which match(i) holds; the number
  // of items that matched (ticked before or not).
  int tickWhere(const std::function<bool(int)>& match);

  // The hand-over in number order: element j the item numbered j (ItemNo its
  // index, JunNo j, ChkFlg 1), element 0 the count, cut to cap (0 none).
  // Sized count + 2 so every later reader may index by item count.
  std::vector<SenItem> fHandOver(int cap) const;
  // The hand-over by index (the deletion chain): element i = item i when
  // ticked (ItemNo i), element 0 the count.
  std::vector<SenItem> fHandOverByIndex() const;

protected:
  const SenItem& item(int i) const { return sen_.at(static_cast<std::size_t>(i)); }
  SenItem& item(int i) { return sen_.at(static_cast<std::size_t>(i)); }
  // Item i goes to number d, the ticked items between shift by one. An
  // item without a number just takes d (the print targets' boxes).
  void sJunPlace(int i, int16_t d);
  int n_ = 0;
  int16_t max_ = 0;
  std::vector<SenItem> sen_;
};

// Filters: the trimmed entry contained in the text, case-insensitive (a
// grade entry "１年" matches "中１年"); the name search: exact containment
// of the trimmed answer in the trimmed name.
bool fJunFilterMatch(std::string_view text, std::string_view entry);
bool fJunSearchMatch(std::string_view name, std::string_view answer);

// An answer to the units question (単位数): Accept with the units (0..30),
// Ask again (above 30, or beyond 16 bits), or Cancel (empty: the tick is
// taken back). Non-numbers read as 0, halves round to even.
struct JisuAnswer {
  enum Kind { Accept, Again, Cancel } kind = Cancel;
  int16_t units = 0;
};
JisuAnswer fJisuAnswer(std::string_view text);
// The same with another highest count (the lesson groups take 0..32).
JisuAnswer fJisuAnswer(std::string_view text, int maxUnits);

// An answer to the shares question (受け持ち数): comma-separated counts of
// classes per teacher. At most 40 pieces are read; an empty inner piece
// copies the one before, an empty first or last piece is 99 (the rest);
// a share of classes − sum is appended when the shares do not cover the
// classes. An empty answer is one share of every class. Again for a
// negative piece or one beyond 16 bits; a share above the classes is valid.
struct ShareAnswer {
  bool again = false;
  std::vector<int16_t> shares;
};
ShareAnswer fShareAnswer(std::string_view text, int classes);

}  // namespace hm
