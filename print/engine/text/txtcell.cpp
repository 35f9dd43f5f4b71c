/*
 * Builds the text of one timetable cell from the entries of its slot. jyuText joins ordinary
 * lessons, senText breaks down the lesson group of the first entry through celSenUchiwake, and
 * mixText walks entries of both sorts, telling them apart by SlotStat. The exported cel functions
 * mostly just choose the item to show. Name form, row filter and brackets come from the global
 * print and text settings, which must be in force before a call; nothing here changes them.
 */
#include "print/engine/text/txtcell.h"

#include <algorithm>
#include <string_view>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/text.h"
#include "print/engine/prncell.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// Clamped so that loops over 1..n stay inside the fixed arrays whatever count the record holds.
// Entries are numbered from 1; memberRows does the same for the rows of a group.
int entries(const KomaSlot& c) { return std::clamp<int>(c.SlotCnt, 0, kSlotEntries); }
int memberRows(const SJyugyoRec& g) { return std::clamp<int>(g.RowCnt, 0, kMaxSRows); }
// Names exist in forms 0 to 2; with any other value of Ryaku the callers write no names.
bool ryakuOk() { return gPrnSet.Ryaku >= 0 && gPrnSet.Ryaku <= 2; }

// The field of an item (1 teacher, 2 subject, 3 class, 4 room).
template <class Rec>
int itemField(const Rec& r, int item) {
  switch (item) {
    case 1: return r.Teach;
    case 2: return r.Lesson;
    case 3: return r.Class;
    case 4: return r.Room;
    default: return 0;
  }
}

template <class Rec>
std::string rawName(const std::vector<Rec>& tbl, int idx, int ryaku) {
  // An index outside the table gives an empty name instead of reading past its end. Index 0 is let
  // through.
  if (idx < 0 || idx >= static_cast<int>(tbl.size())) return "";
  const Rec& r = tbl[static_cast<std::size_t>(idx)];
  switch (ryaku) {
    case 0: return r.Name.str();
    case 1: return r.Ryaku1.str();
    case 2: return r.Ryaku2.str();
    default: return "";
  }
}

// The name of an item's record in the form in force, at its full fixed
// length (the compressed lists compare it so).
std::string itemName(int item, int idx) {
  const TimetableData& d = gData;
  const int ry = gPrnSet.Ryaku;
  switch (item) {
    case 1: return rawName(d.TeachTbl, idx, ry);
    case 2: return rawName(d.LessonTbl, idx, ry);
    case 3: return rawName(d.ClassTbl, idx, ry);
    case 4: return rawName(d.RoomTbl, idx, ry);
    default: return "";
  }
}

// Cuts to gPrnRun.WrapLetters, which the run has to set beforehand. The compressed lists pass the
// Letters setting to fncMojiLine instead.
std::string cut(const std::string& s) { return fncMojiLine(s, gPrnRun.WrapLetters, 1); }

// KomaMark holds one character per piece, counted from 1. The range test comes first so that
// charAt is never asked for a position outside 1..kMaxKoma.
bool marked(const SRow& r, int piece) { return piece >= 1 && piece <= kMaxKoma && r.KomaMark.charAt(piece) == "○"; }

std::string rowId(const SJyugyoRec& g, int r, int form) {
  const auto u = static_cast<std::size_t>(r);
  switch (form) {
    case 0: return g.TextA[u].str();
    case 1: return g.TextB[u].str();
    case 2: return g.TextC[u].str();
    default: return "";
  }
}

// item 0: the lesson ID.
std::string jyuText(const KomaSlot& c, int item) {
  const int n = entries(c);
  if (!ryakuOk() || n == 0) return "";
  const std::string& lead = gPrnRun.TextPrefix;
  std::string text = lead, last;
  bool first = true;
  for (int k = 1; k <= n; ++k) {
    const JyugyoRec* j = fPrnLessonAt(c.SlotIdx[static_cast<std::size_t>(k)]);
    // A lesson that cannot be found is skipped without touching last, so equal names on both sides
    // of it still merge.
    if (!j) continue;
    const std::string src = item == 0 ? j->Jid.str() : itemName(item, itemField(*j, item));
    const std::string t = Trim(src);
    // Compares with the previous name only: A, A, B, A gives "A B A". The full trimmed name is
    // compared, before cutting, so two names that look alike once cut both appear.
    if (!first && t == last) continue;
    if (!first) text += ' ';
    text += cut(src);
    last = t;
    first = false;
  }
  // Nothing beyond the prefix means an empty cell, so the prefix is dropped too.
  return text == lead ? "" : text;
}

std::string senText(const KomaSlot& c, int item, int rowEntity, int rowKind) {
  if (entries(c) == 0) return "";
  const std::string& lead = gPrnRun.TextPrefix;
  // Reads the first entry alone, with its piece number from SlotHead; further entries of the slot
  // are not shown.
  const std::string text = lead + celSenUchiwake(c.SlotIdx[1], item, c.SlotHead[1], rowKind, rowEntity);
  return text == lead ? "" : text;
}

enum class Mix { Cls, Rom, Lsn, Tea, ID };

int mixItem(Mix m) {
  switch (m) {
    case Mix::Cls: return 3;
    case Mix::Rom: return 4;
    case Mix::Lsn: return 2;
    case Mix::Tea: return 1;
    default: return 0;
  }
}

// The walk of the mixed cells: every entry by its own state, in slot order.
std::string mixText(const KomaSlot& c, const KomaSlotNo& st, int e, int rk, Mix m) {
  // Three memories run across the entries: the last name written, the last group met, and whether
  // the last text came from an ordinary lesson or a group. Together they decide when an equal name
  // is repeated.
  enum class Last { None, Ordinary, Group };
  const PrintSettings& p = gPrnSet;
  const int n = entries(c);
  const int item = mixItem(m);
  const bool ry = ryakuOk();
  std::string text, lastName, beginning;
  int lastGroup = 0;
  Last lastKind = Last::None;
  for (int k = 1; k <= n; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    // Trimming first leaves exactly one separator, even when the entry before added nothing.
    if (k > 1) text = Trim(text) + " ";
    const int idx = c.SlotIdx[ku];
    // A state below 30 makes the index a lesson index; from 30 on it is a group index.
    if (st.SlotStat[ku] < 30) {
      const JyugyoRec* j = ry ? fPrnLessonAt(idx) : nullptr;
      if (j) {
        const std::string src = m == Mix::ID ? j->Jid.str() : itemName(item, itemField(*j, item));
        const std::string t = Trim(src);
        // An equal name is written again when a group came in between. IDs leave lastKind at None,
        // so for them an equal neighbour is always dropped.
        if (t != lastName || (m != Mix::ID && lastKind == Last::Group)) {
          if (m != Mix::Lsn) text += ' ';
          text += cut(src);
          lastName = t;
        }
      }
      if (m != Mix::ID) lastKind = Last::Ordinary;
      continue;
    }
    // lastGroup is not reset by ordinary lessons, so group 5, a lesson and group 5 again shows the
    // group once. As it starts at 0, a group index of 0 is skipped.
    if (idx == lastGroup) {
      if (m == Mix::Lsn) lastKind = Last::Group;
      continue;
    }
    lastGroup = idx;
    const SJyugyoRec* g = fPrnGroupAt(idx);
    const int piece = c.SlotHead[ku];
    const int rows = g ? memberRows(*g) : 0;
    // Dereferences g without a test. This holds because rows is 0 for a missing group, so the
    // loops that call it never start.
    const auto row = [&](int r) -> const SRow& { return g->Rows[static_cast<std::size_t>(r)]; };

    if (m == Mix::ID) {
      if (!ry) continue;
      for (int r = 1; r <= rows; ++r) {
        if (!marked(row(r), piece)) continue;
        // Unless Senflg is 1, a row counts only if its value for the row kind rk is the entity e
        // whose cell is being written.
        if (p.Senflg != 1 && fSRowOfRowKind(row(r), rk) != e) continue;
        const std::string src = rowId(*g, r, 0);
        const std::string t = Trim(src);
        if (t == lastName) continue;
        text += " " + Trim(cut(src));
        lastName = t;
      }
      continue;
    }

    if (m == Mix::Lsn) {
      const bool all = p.SenMeiflg == 0;
      if (p.Senflg == 0) {
        // Leaves before the opening bracket is written, since without a valid name form there is
        // nothing to put inside.
        if (all && !ry) {
          lastKind = Last::Group;
          continue;
        }
        if (g) {
          if (all) text += Trim(rawName(gData.SJyugyoTbl, idx, p.Ryaku)) + "(";
          else if (p.Ryaku == 0) text += Trim(g->Name.view()) + "(";
          else if (p.Ryaku == 1 || p.Ryaku == 2) text += Trim(g->Ryaku2.view()) + "(";
        }
      }
      if (ry) {
        for (int r = 1; r <= rows; ++r) {
          if (!marked(row(r), piece)) continue;
          if (!all && fSRowOfRowKind(row(r), rk) != e) continue;
          const std::string src = itemName(2, row(r).Lesson);
          const std::string t = Trim(src);
          // When all rows are listed, a subject equal to the ordinary lesson just before is still
          // written, so that it also appears within the group.
          if (t != lastName || (all && lastKind == Last::Ordinary)) {
            text += " " + Trim(cut(src));
            lastName = t;
            if (all) lastKind = Last::Group;
          }
        }
      }
      if (p.Senflg == 0) text += " )";
      lastKind = Last::Group;
      continue;
    }

    if (!ry) continue;
    if ((m == Mix::Cls || m == Mix::Rom) && p.SenMeiflg == 0 && p.SenClsflg == 1) {
      // The compressed list: "1-1", "1-2" as "1-12"; a class a row before
      // this one already had (marked or not) adds nothing.
      for (int r = 1; r <= rows; ++r) {
        if (!marked(row(r), piece)) continue;
        const int v = itemField(row(r), item);
        const std::string name = itemName(item, v);
        const std::string tn = Trim(name);
        if (lastKind != Last::Ordinary && tn == lastName) continue;
        // The shared head is worked out once, from the first pair of differing names, and kept for
        // the rest of the cell. Later names are shortened against it.
        if (beginning.empty() && !lastName.empty()) beginning = fncClsHead(lastName, name);
        std::string part;
        // Only the very first name of the cell is written in full. From the second entry on, text
        // already holds at least the separator.
        if (!text.empty()) {
          part = fncClsTail(name, beginning);
          for (int j = 1; j < r; ++j)
            if (itemField(row(j), item) == v) part.clear();
        } else {
          part = fncMojiLine(name, p.Letters, 1);
        }
        text += Trim(part);
        lastName = tn;
        lastKind = Last::Group;
      }
      continue;
    }
    const bool matching = p.SenMeiflg == 1;
    for (int r = 1; r <= rows; ++r) {
      if (!marked(row(r), piece)) continue;
      if (matching && fSRowOfRowKind(row(r), rk) != e) continue;
      const std::string src = itemName(item, itemField(row(r), item));
      const std::string t = Trim(src);
      // A name equal to that of the preceding ordinary lesson is repeated for the group, except
      // for rooms and teachers when rows are restricted to the entity.
      const bool afterLesson = lastKind == Last::Ordinary && !(matching && (m == Mix::Rom || m == Mix::Tea));
      if (t == lastName && !afterLesson) continue;
      text += " " + Trim(cut(src));
      lastName = t;
      lastKind = Last::Group;
    }
  }
  return text;
}

}  // namespace

std::string celJyuCls(const KomaSlot& cell) { return jyuText(cell, 3); }
std::string celJyuRom(const KomaSlot& cell) { return jyuText(cell, 4); }
std::string celJyuLsn(const KomaSlot& cell) { return jyuText(cell, 2); }
std::string celJyuTea(const KomaSlot& cell) { return jyuText(cell, 1); }
std::string celJyuID(const KomaSlot& cell) { return jyuText(cell, 0); }

std::string celSenCls(const KomaSlot& cell, int rowEntity, int rowKind) { return senText(cell, 3, rowEntity, rowKind); }
std::string celSenRom(const KomaSlot& cell, int rowEntity, int rowKind) { return senText(cell, 4, rowEntity, rowKind); }
std::string celSenLsn(const KomaSlot& cell, int rowEntity, int rowKind) { return senText(cell, 2, rowEntity, rowKind); }
std::string celSenTea(const KomaSlot& cell, int rowEntity, int rowKind) { return senText(cell, 1, rowEntity, rowKind); }

std::string celSenID(const KomaSlot& cell, int rowEntity, int rowKind) {
  if (entries(cell) == 0) return "";
  const SJyugyoRec* g = fPrnGroupAt(cell.SlotIdx[1]);
  if (!g) return "";
  const int piece = cell.SlotHead[1];
  const int ry = gPrnSet.Ryaku;
  const bool matching = gPrnSet.SenMeiflg == 1;
  const std::string& lead = gPrnRun.TextPrefix;
  std::string text = lead, last;
  if (ry < 0 || ry > 2) return "";
  for (int r = 1; r <= memberRows(*g); ++r) {
    const SRow& row = g->Rows[static_cast<std::size_t>(r)];
    if (!marked(row, piece)) continue;
    if (matching && fSRowOfRowKind(row, rowKind) != rowEntity) continue;
    // Restricted to the entity, the name form also picks which of the three row texts is shown;
    // with all rows listed it is TextA throughout.
    const std::string id = rowId(*g, r, matching ? ry : 0);
    const std::string t = Trim(id);
    if (t == last) continue;
    if (text != lead) text += ' ';
    text += Trim(cut(id));
    last = t;
  }
  return text == lead ? "" : text;
}

// Lists one item over the marked rows of a group. Subjects can be led by the group name, and
// classes and rooms can be compressed. An unknown group gives an empty text, which senText turns
// into an empty cell.
std::string celSenUchiwake(int group, int item, int piece, int rowKind, int rowEntity) {
  const SJyugyoRec* g = fPrnGroupAt(group);
  if (!g) return "";
  const PrintSettings& p = gPrnSet;
  const int uchi = gTxtSet.SenUchiflg;
  const bool withName = item == 2 && p.Senflg == 0;
  std::string head, list, beginning;
  int last = 0;
  if (withName) {
    head = Trim(rawName(gData.SJyugyoTbl, group, p.Ryaku));
    // With SenUchiflg 1 the group name stands alone, so no row is visited.
    if (uchi == 1) return head;
    head += " (";
  }
  const bool compressed = (item == 3 || item == 4) && p.SenClsflg == 1;
  // A row kind outside 1 to 4 switches the entity filter off, and every marked row takes part.
  const bool rkOk = rowKind >= 1 && rowKind <= 4;
  for (int r = 1; r <= memberRows(*g); ++r) {
    const SRow& row = g->Rows[static_cast<std::size_t>(r)];
    if (p.SenMeiflg == 1 && rkOk && fSRowOfRowKind(row, rowKind) != rowEntity) continue;
    if (!marked(row, piece)) continue;
    const int v = itemField(row, item);
    // Compares record indexes, where mixText compares names. Values 3, 3, 5, 3 give three names in
    // the plain list, and since last starts at 0, leading rows with no record are passed over.
    if (v == last) continue;
    if (!compressed) {
      last = v;
      if (!list.empty()) list += "、";
      if (ryakuOk()) {
        const std::string name = itemName(item, v);
        // A letter count of 1 to 5 cuts the name; any other value writes it whole.
        list += p.Letters >= 1 && p.Letters <= 5 ? fncMojiLine(name, p.Letters, 1) : Trim(name);
      }
      continue;
    }
    const std::string name = itemName(item, v);
    // Needs an earlier row with another record, so it is set at the second distinct value at the
    // soonest and then stays.
    if (beginning.empty() && last != 0) beginning = fncClsHead(itemName(item, last), name);
    std::string part;
    if (list.empty()) {
      part = fncMojiLine(name, p.Letters, 1);
    } else {
      part = fncClsTail(name, beginning);
      for (int j = 1; j < r; ++j) {
        const SRow& o = g->Rows[static_cast<std::size_t>(j)];
        // Values 3, 5, 3 write the third row as nothing if the first belongs to the same entity.
        // The earlier row counts even when it is not marked for this piece.
        if (itemField(o, item) == v && rkOk && fSRowOfRowKind(o, rowKind) == rowEntity) part.clear();
      }
    }
    last = v;
    list += Trim(part);
  }
  std::string result = head + list;
  if (withName && uchi == 0) result += " )";
  return result;
}

// e and rk identify the row being written. They filter the rows of lesson groups and have no
// effect on ordinary lessons.
std::string celMixCls(const KomaSlot& c, const KomaSlotNo& s, int e, int rk) { return mixText(c, s, e, rk, Mix::Cls); }
std::string celMixRom(const KomaSlot& c, const KomaSlotNo& s, int e, int rk) { return mixText(c, s, e, rk, Mix::Rom); }
std::string celMixLsn(const KomaSlot& c, const KomaSlotNo& s, int e, int rk) { return mixText(c, s, e, rk, Mix::Lsn); }
std::string celMixTea(const KomaSlot& c, const KomaSlotNo& s, int e, int rk) { return mixText(c, s, e, rk, Mix::Tea); }
std::string celMixID(const KomaSlot& c, const KomaSlotNo& s, int e, int rk) { return mixText(c, s, e, rk, Mix::ID); }

}  // namespace hm
