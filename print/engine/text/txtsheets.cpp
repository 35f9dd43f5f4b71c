// The timetable sheets (kinds 4, 5, 10) and the lists with periods across,
// down and with all details (kinds 7, 8, 11, 12) as comma-separated text.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/text.h"
#include "print/engine/lists/prnallrows.h"
#include "print/engine/prncell.h"
#include "print/engine/prnrun.h"
#include "print/engine/text/txtcell.h"
#include "print/engine/text/txtframe.h"
#include "print/engine/text/txtwriters.h"

namespace hm {

namespace {

// Items are written per position 1..4 in this order of their numbers.
constexpr std::array<int, 4> kItemWalk = {1, 2, 4, 3};

// One kind of line entity: its slots, its cells and its texts.
struct Family {
  // Selects the slot tables, the target list, the item order and the name lookup; the cell
  // builders are given rowKind instead.
  int ent;                   // kPrnTeach, kPrnLesson, kPrnClass, kPrnRoom
  int rowKind;               // what the cell builders compare: 4, 3, 1, 2
  // Index 0 is only padding, since items count from 1. For kTeach item 1 gives the subject, 2 the
  // class, 3 the ID and 4 the room; the teacher is the line itself and so is no item.
  std::array<int, 5> items;  // builder item of items 1..4: 1 teacher, 2 subject, 3 class, 4 room, 0 ID
  // Shared by across, down and all, so the three layouts of a family go out under one file name
  // and title.
  const char* listFile;
  const char* listTitle;
  // Only down uses it, as the corner cell above the slot labels.
  const char* tateHead;
};

const Family kTeach{kPrnTeach, 4, {0, 2, 3, 0, 4}, "先生一覧.txt", "＜先生の授業時間割一覧＞", "先生名 "};
const Family kClass{kPrnClass, 1, {0, 2, 1, 0, 4}, "クラス一覧.txt", "＜クラスの授業時間割一覧＞", "ｸﾗｽ名 "};
const Family kRoom{kPrnRoom, 2, {0, 2, 1, 0, 3}, "教室一覧.txt", "＜教室の授業時間割一覧＞", "教室名 "};
const Family kLesson{kPrnLesson, 3, {0, 1, 3, 0, 4}, "科目一覧.txt", "＜科目の授業時間割一覧＞", "科目名 "};

// Entry n of the result is the position, 1 to 4, at which item n is written. The writers search
// for entries equal to the position at hand, so an item with another value, such as 0, is left
// out, and two items with the same position are both written, in the order of kItemWalk.
const ItemOrder& orderOf(int ent) {
  const TextSettings& t = gTxtSet;
  switch (ent) {
    case kPrnTeach: return t.TCFlg;
    case kPrnClass: return t.CCFlg;
    case kPrnRoom: return t.RCFlg;
    default: return t.LCFlg;
  }
}

// An entity number outside the table gives a shared empty slot, so callers may pass a target
// number unchecked. The day and period are not checked here and must be ones slotIndex accepts.
// The empty slot is static because a reference to it is returned.
const KomaSlot& slotAt(int ent, int e, int d, int p) {
  static const KomaSlot kNone{};
  const TimetableData& g = gData;
  const KomaSlotRows& rows = ent == kPrnTeach   ? g.KomaSlotT
                                         : ent == kPrnClass ? g.KomaSlotC
                                         : ent == kPrnRoom  ? g.KomaSlotR
                                                            : g.KomaSlotL;
  if (e < 0 || e >= static_cast<int>(rows.size())) return kNone;
  return rows[static_cast<std::size_t>(e)][static_cast<std::size_t>(slotIndex(d, p))];
}

// The partner of slotAt. The cell builders take both records of one slot, so the two functions
// must choose the table by the same rule.
const KomaSlotNo& slotNoAt(int ent, int e, int d, int p) {
  static const KomaSlotNo kNone{};
  const TimetableData& g = gData;
  const KomaSlotNoRows& rows = ent == kPrnTeach   ? g.KomaSlotNoT
                                           : ent == kPrnClass ? g.KomaSlotNoC
                                           : ent == kPrnRoom  ? g.KomaSlotNoR
                                                              : g.KomaSlotNoL;
  if (e < 0 || e >= static_cast<int>(rows.size())) return kNone;
  return rows[static_cast<std::size_t>(e)][static_cast<std::size_t>(slotIndex(d, p))];
}

// The cell of a lesson cell or a group cell, by the state of entry 1.
std::string jsCell(int item, const KomaSlot& s, const KomaSlotNo& sn, int e, int rk) {
  // State 28 still goes to the celJyu builders, which need the slot alone; from 29 up the celSen
  // builders are also told the line entity and its row kind.
  if (sn.SlotStat[1] < 29) {
    switch (item) {
      case 1: return celJyuTea(s);
      case 2: return celJyuLsn(s);
      case 3: return celJyuCls(s);
      case 4: return celJyuRom(s);
      // Item 0, the ID, ends here, as does any number outside 1 to 4.
      default: return celJyuID(s);
    }
  }
  switch (item) {
    case 1: return celSenTea(s, e, rk);
    case 2: return celSenLsn(s, e, rk);
    case 3: return celSenCls(s, e, rk);
    case 4: return celSenRom(s, e, rk);
    default: return celSenID(s, e, rk);
  }
}

// Unlike jsCell this makes no choice by state: the builders receive both slot records. Rooms use
// it in all layouts built from slots, subjects only in the list with periods across.
std::string mixCell(int item, const KomaSlot& s, const KomaSlotNo& sn, int e, int rk) {
  switch (item) {
    case 1: return celMixTea(s, sn, e, rk);
    case 2: return celMixLsn(s, sn, e, rk);
    case 3: return celMixCls(s, sn, e, rk);
    case 4: return celMixRom(s, sn, e, rk);
    default: return celMixID(s, sn, e, rk);
  }
}

// A slot forbidden for the teacher shows "※" when CSVKOME asks for it.
bool kome(const Family& f, int e, int d, int p) {
  // Only teacher lines can be marked. The entity number is checked before the grid is read, and a
  // grid value of 90 or more counts as forbidden, 89 not.
  if (f.ent != kPrnTeach || gTxtSet.CSVKOME <= 0) return false;
  const auto& t = gData.TeachTbl;
  return e >= 0 && e < static_cast<int>(t.size()) && t[static_cast<std::size_t>(e)].Grid.at(d, p) > 89;
}

// Brings the text prefix along, so sheets, down and all can write it as a finished cell.
std::string komeText() { return gPrnRun.TextPrefix + "※"; }

const std::vector<int16_t>& targetsOf(int ent) { return gPrnRun.TargetList[static_cast<std::size_t>(ent)]; }

// Entry 0 holds the count and the targets start at entry 1. The count is held to what the vector
// really contains: with four elements and a 9 in entry 0 the result is 3, and a negative count
// gives 0.
int targetCount(const std::vector<int16_t>& list) {
  return list.empty() ? 0 : std::clamp<int>(list[0], 0, static_cast<int>(list.size()) - 1);
}

// Passes 0 where allItemText passes the Ryaku setting, so line and column names do not follow that
// setting.
std::string nameOf(const Family& f, int e) { return fPrnEntityName(f.ent, e, 0); }

// A day outside 1 to 14 gives an empty text instead of an index past the labels. DATE 1 puts the
// date texts in place of the weekday labels.
std::string dayText(int d) {
  if (d < 1 || d > 14) return "";
  const auto u = static_cast<std::size_t>(d);
  return gTxtSet.DATE == 1 ? gTxtSet.DATEs[u] : gData.YoubiLabel[u];
}

// A negative count becomes 0, which makes the day loops write nothing; the upper bound keeps the
// day index within kMaxDays.
int days() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int periods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }
// When on, the list layouts label slots by their running number instead of by day and period.
bool band() { return gOpt.OBIFLG > 0; }

// ---------------------------------------------------------------------------
// Timetable sheets: per period one line per written item, one column per day
// of twelve.

struct SheetKind {
  // Refers to one of the constant families above, which outlive each run.
  const Family& f;
  const char* file;
  const char* title;
  const char* label;
};

// Each target gets a block of its own: a spacer line, the name, the day heads, the lines of every
// period and the total of its filled slots.
void sheets(const SheetKind& k) {
  sTxtRun(k.file, k.title, true, [&](TxtOut& o) {
    const Family& f = k.f;
    const std::vector<int16_t>& list = targetsOf(f.ent);
    const ItemOrder& order = orderOf(f.ent);
    const int D = days(), P = periods();
    const bool room = f.ent == kPrnRoom;
    // Starts at 1 because entry 0 of the list is the count.
    for (int i = 1; i <= targetCount(list); ++i) {
      const int e = list[static_cast<std::size_t>(i)];
      o.line(" ");
      o.t(k.label).t((room ? std::string(" ") : gPrnRun.TextPrefix) + nameOf(f, e)).end();
      o.t(" ");
      // Twelve columns are written whatever the number of days: with D = 5 the columns 6 to 12
      // stay empty, here and in the item lines below.
      for (int d = 1; d <= 12; ++d) o.t(d <= D ? dayText(d) : "");
      o.end();
      int count = 0;
      for (int p = 1; p <= P; ++p) {
        // Slots are read day by day but written item by item, so a whole period is gathered before
        // its first line goes out. Index 0 is unused in both directions.
        std::array<std::array<std::string, 13>, 5> cell{};
        for (int d = 1; d <= D; ++d) {
          const KomaSlot& s = slotAt(f.ent, e, d, p);
          const KomaSlotNo& sn = slotNoAt(f.ent, e, d, p);
          // Counts filled slots, not lessons: a slot holding three entries adds one.
          if (s.SlotCnt > 0) ++count;
          for (int item = 1; item <= 4; ++item) {
            const int b = f.items[static_cast<std::size_t>(item)];
            cell[static_cast<std::size_t>(item)][static_cast<std::size_t>(d)] =
                room ? mixCell(b, s, sn, e, f.rowKind) : jsCell(b, s, sn, e, f.rowKind);
          }
          // Comes after the items are built, as it replaces all four of them. The count above is
          // not affected.
          if (kome(f, e, d, p))
            for (int item = 1; item <= 4; ++item) cell[static_cast<std::size_t>(item)][static_cast<std::size_t>(d)] = komeText();
        }
        // Position first, item second: if item 2 has position 1 and item 1 position 2, the line of
        // item 2 comes first.
        for (int q = 1; q <= 4; ++q)
          for (int item : kItemWalk) {
            if (order[static_cast<std::size_t>(item)] != q) continue;
            // Lines after the first position get a blank in place of the period label, which keeps
            // the day columns aligned.
            o.t(q == 1 ? gData.JigenLabel[static_cast<std::size_t>(p)] : std::string(" "));
            for (int d = 1; d <= 12; ++d) o.t(cell[static_cast<std::size_t>(item)][static_cast<std::size_t>(d)]);
            o.end();
          }
      }
      o.t("合計時間").n(static_cast<int16_t>(count)).t(" 時間").end();
    }
  });
}

// ---------------------------------------------------------------------------
// Lists with periods across: a header of every slot, then per target one line
// per written item.

void acrossHeads(TxtOut& o) {
  const int D = days(), P = periods();
  // Without slot numbers the header takes two lines, days above periods; with them the single line
  // below is enough.
  if (!band()) {
    o.t(" ");
    // The day stands only over its first period. With six periods day 1 is in column 2 and day 2
    // in column 8, column 1 being that of the names.
    for (int d = 1; d <= D; ++d)
      for (int p = 1; p <= P; ++p) o.t(p == 1 ? dayText(d) : "");
    o.t("").end();
  }
  o.t(" ");
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p) {
      if (band()) {
        // A slot without a number still needs its cell, or the later columns would shift left.
        const int n = gPrnRun.SlotNo[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)];
        o.t(n > 0 ? std::to_string(n) : " ");
      } else {
        o.t(gData.JigenLabel[static_cast<std::size_t>(p)]);
      }
    }
  o.t("").end();
}

// Walks days outside and periods inside, exactly as acrossHeads does; changing one walk without
// the other would put cells under the wrong heads.
void across(const Family& f) {
  sTxtRun(f.listFile, f.listTitle, true, [&](TxtOut& o) {
    acrossHeads(o);
    const std::vector<int16_t>& list = targetsOf(f.ent);
    const ItemOrder& order = orderOf(f.ent);
    const std::string& lead = gPrnRun.TextPrefix;
    const int D = days(), P = periods();
    for (int i = 1; i <= targetCount(list); ++i) {
      const int e = list[static_cast<std::size_t>(i)];
      for (int k = 1; k <= 4; ++k)
        for (int item : kItemWalk) {
          if (order[static_cast<std::size_t>(item)] != k) continue;
          const int b = f.items[static_cast<std::size_t>(item)];
          // The name appears on lines of position 1 only; the others hold just the prefix in that
          // column.
          o.t(k == 1 ? lead + nameOf(f, e) : lead);
          for (int d = 1; d <= D; ++d)
            for (int p = 1; p <= P; ++p) {
              const KomaSlot& s = slotAt(f.ent, e, d, p);
              const KomaSlotNo& sn = slotNoAt(f.ent, e, d, p);
              // For subjects the ID goes through jsCell, which looks at the slot's state, and the
              // other items through mixCell.
              if (f.ent == kPrnLesson) {
                // The subject list writes its builders' texts as they come.
                o.t(b == 0 ? jsCell(b, s, sn, e, f.rowKind) : mixCell(b, s, sn, e, f.rowKind));
              } else if (f.ent == kPrnRoom) {
                // Trimmed before the prefix is added, so blanks from the builder do not come
                // between the two.
                o.t(lead + Trim(mixCell(b, s, sn, e, f.rowKind)));
              } else {
                const std::string text = kome(f, e, d, p) ? komeText() : jsCell(b, s, sn, e, f.rowKind);
                o.t(lead + Trim(text));
              }
            }
          o.t("").end();
        }
    }
  });
}

// ---------------------------------------------------------------------------
// Lists with periods down: a header of the targets, then per slot one line per
// written item.

void down(const Family& f) {
  // The reverse of across: targets become columns and slots become lines, so the target loop is
  // the innermost one.
  sTxtRun(f.listFile, f.listTitle, true, [&](TxtOut& o) {
    const std::vector<int16_t>& list = targetsOf(f.ent);
    const int n = targetCount(list);
    const ItemOrder& order = orderOf(f.ent);
    const std::string& lead = gPrnRun.TextPrefix;
    o.t(f.tateHead);
    // Must follow the same target order as the cell loop below, since nothing else ties a column
    // to its name.
    for (int i = 1; i <= n; ++i) o.t(lead + nameOf(f, list[static_cast<std::size_t>(i)]));
    o.t("").end();
    const int D = days(), P = periods();
    for (int d = 1; d <= D; ++d)
      for (int p = 1; p <= P; ++p)
        for (int k = 1; k <= 4; ++k)
          for (int item : kItemWalk) {
            if (order[static_cast<std::size_t>(item)] != k) continue;
            // Stays blank on later positions and for slots without a number, so the first column
            // is there on every line.
            std::string label = " ";
            if (band()) {
              const int no = gPrnRun.SlotNo[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)];
              if (k == 1 && no > 0) label = std::to_string(no);
            } else if (k == 1) {
              // Day and period share one cell here: 月 and 1 become "月 1".
              label = Trim(dayText(d)) + " " + Trim(gData.JigenLabel[static_cast<std::size_t>(p)]);
            }
            o.t(label);
            const int b = f.items[static_cast<std::size_t>(item)];
            for (int i = 1; i <= n; ++i) {
              const int e = list[static_cast<std::size_t>(i)];
              const KomaSlot& s = slotAt(f.ent, e, d, p);
              const KomaSlotNo& sn = slotNoAt(f.ent, e, d, p);
              // Only room cells are trimmed and prefixed at this point; the others go out as
              // komeText or jsCell returns them.
              if (f.ent == kPrnRoom) o.t(lead + Trim(mixCell(b, s, sn, e, f.rowKind)));
              else o.t(kome(f, e, d, p) ? komeText() : jsCell(b, s, sn, e, f.rowKind));
            }
            o.t("").end();
          }
  });
}

// ---------------------------------------------------------------------------
// All-details lists: one row per layer of an entity, each row one line per
// written item; every lesson of a slot on a row of its own.

std::string allItemText(const Family& f, int item, const AllItemRec& it) {
  // Item numbers of the line entity's family to the fetched fields.
  const int b = f.items[static_cast<std::size_t>(item)];
  const int ryaku = gPrnSet.Ryaku;
  switch (b) {
    case 1: return fPrnEntityName(kPrnTeach, it.Teach, ryaku);
    case 2: return fPrnEntityName(kPrnLesson, it.Lesson, ryaku);
    case 3: return fPrnEntityName(kPrnClass, it.Class, ryaku);
    case 4: return fPrnEntityName(kPrnRoom, it.Room, ryaku);
    // Item 0 is the ID, which is written as stored, with no name lookup.
    default: return it.Jid;
  }
}

// Works from rows instead of slots. The rows are prepared for the targets first, then the index
// over the entity kind is made, and each cell is looked up by entity, day, period and layer.
void all(const Family& f) {
  sTxtRun(f.listFile, f.listTitle, true, [&](TxtOut& o) {
    const std::vector<int16_t>& list = targetsOf(f.ent);
    // Has to run before AllRowList is read below.
    switch (f.ent) {
      case kPrnTeach: prnAllRowsTea(list); break;
      case kPrnClass: prnAllRowsCls(list); break;
      case kPrnRoom: prnAllRowsRom(list); break;
      default: prnAllRowsLsn(list); break;
    }
    const PrnAllIndex index(f.ent);
    acrossHeads(o);
    const std::vector<AllRowRec>& rows = gPrnRun.AllRowList;
    // As in the target lists, element 0 carries the count, here in its Entity field, and it is
    // held to the vector's real size.
    const int n = rows.empty() ? 0 : std::clamp<int>(rows[0].Entity, 0, static_cast<int>(rows.size()) - 1);
    const ItemOrder& order = orderOf(f.ent);
    const std::string& lead = gPrnRun.TextPrefix;
    const int D = days(), P = periods();
    for (int r = 1; r <= n; ++r) {
      const AllRowRec& row = rows[static_cast<std::size_t>(r)];
      for (int k = 1; k <= 4; ++k)
        for (int item : kItemWalk) {
          if (order[static_cast<std::size_t>(item)] != k) continue;
          // An entity with three layers shows its name once, on the first line of layer 1.
          o.t(k == 1 && row.Layer == 1 ? lead + nameOf(f, row.Entity) : lead);
          for (int d = 1; d <= D; ++d)
            for (int p = 1; p <= P; ++p) {
              // The mark goes on every layer and item line of the slot, and its lessons are not
              // looked up.
              if (kome(f, row.Entity, d, p)) {
                o.t(komeText());
                continue;
              }
              // Made anew for each cell, so a slot with fewer lessons than the row's layer shows
              // nothing of the cell before it.
              AllItemRec it;
              if (row.Entity >= 1) {
                const std::vector<PrnAllElem>& els = index.at(row.Entity, d, p);
                // Layers count from 1 and elements from 0: layer 2 reads element 1, and a slot
                // with one lesson is skipped there.
                if (row.Layer >= 1 && row.Layer <= static_cast<int>(els.size()))
                  sPrnAllItemOf(els[static_cast<std::size_t>(row.Layer - 1)], it);
              }
              const std::string text = fncMojiLine(allItemText(f, item, it), gPrnRun.WrapLetters, 1);
              // An empty cell gets no prefix here, unlike in across, where the prefix is always
              // written.
              o.t(text.empty() ? text : lead + text);
            }
          o.t("").end();
        }
    }
  });
}

}  // namespace

// The sheets bring their own file name and title because the Family holds only those of the lists.
void csvTeaJikan() { sheets({kTeach, "先生時間割.txt", "＜先生の授業時間割＞", "先生名"}); }
void csvClsJikan() { sheets({kClass, "クラス時間割.txt", "＜クラスの授業時間割＞", "クラス名 "}); }
void csvRomJikan() { sheets({kRoom, "教室時間割.txt", "＜教室の授業時間割＞", "教室名"}); }

void csvTeaList() { across(kTeach); }
void csvClsList() { across(kClass); }
void csvRomList() { across(kRoom); }
void csvLsnList() { across(kLesson); }
void csvTeaListTate() { down(kTeach); }
void csvClsListTate() { down(kClass); }
void csvRomListTate() { down(kRoom); }
void csvLsnListTate() { down(kLesson); }
void csvTeaListAll() { all(kTeach); }
void csvClsListAll() { all(kClass); }
void csvRomListAll() { all(kRoom); }
void csvLsnListAll() { all(kLesson); }

}  // namespace hm
