/*
 * Builds the HTML text of one timetable cell: its class, room, teacher or subject names, or its
 * lesson IDs. Each item function starts a fresh Walk and hands two callbacks to walk, one for
 * ordinary lessons and one for lesson groups, which append to the same output. The Walk remembers
 * the last name and the kind of entry that wrote it, and this decides which repeats are dropped.
 * Name form, detail level and colours come from the shared settings and tables, which are only
 * read here.
 */
#include "print/engine/html/htmcell.h"

#include <algorithm>
#include <vector>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/text.h"
#include "print/engine/prncell.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// Name kinds, as fPrnEntityName numbers them.
enum NameKind : int { kTea = 1, kLsn = 2, kCls = 3, kRom = 4, kGroup = 5 };

// Tells whether the previous name came from an ordinary lesson or a group. A repeated name is
// dropped within one sort but written again when the sort changes.
enum class Last { None, Lesson, Group };

// The state of one call.
struct Walk {
  std::string out;
  std::string prev;  // the last name written, trimmed and uncut
  Last last = Last::None;
  int prevGroup = 0;
  std::string head;  // the common beginning of a compressed list
};

// With Ryaku outside 0 to 2 no names or IDs are written.
bool ryakuOk() { return gPrnSet.Ryaku >= 0 && gPrnSet.Ryaku <= 2; }
bool details() { return gPrnSet.Senflg == 1; }

template <class R>
int fieldOf(const R& r, int kind) {
  // Serves both lesson records and group rows, which share these field names. Any other kind falls
  // through to Room, so kGroup must not be passed.
  switch (kind) {
    case kTea: return r.Teach;
    case kLsn: return r.Lesson;
    case kCls: return r.Class;
    default: return r.Room;
  }
}

template <class Rec>
int32_t colourIn(const std::vector<Rec>& tbl, int index) {
  // An index outside the table gives colour 0, so a stale reference cannot read past the end.
  return index >= 0 && index < static_cast<int>(tbl.size()) ? tbl[static_cast<std::size_t>(index)].Color : 0;
}

int32_t colourOf(int kind, int index) {
  const TimetableData& d = gData;
  switch (kind) {
    case kTea: return colourIn(d.TeachTbl, index);
    case kLsn: return colourIn(d.LessonTbl, index);
    case kCls: return colourIn(d.ClassTbl, index);
    default: return colourIn(d.RoomTbl, index);
  }
}

bool colourOn(int kind) {
  const TimetableData& d = gData;
  switch (kind) {
    case kTea: return d.UseColorT == 1;
    case kLsn: return d.UseColorL == 1;
    case kCls: return d.UseColorC == 1;
    default: return d.UseColorR == 1;
  }
}

std::string name(int kind, int index) { return fPrnEntityName(kind, index, gPrnSet.Ryaku); }
std::string cut(const std::string& s) { return fncMojiLine(s, gPrnRun.WrapLetters, 1); }
std::string openTag(int32_t colour) { return " <font color=" + htmColorCode(colour) + ">"; }

int rowsOf(const SJyugyoRec& g) { return std::clamp<int>(g.RowCnt, 0, kMaxSRows); }
const SRow& rowOf(const SJyugyoRec& g, int r) { return g.Rows[static_cast<std::size_t>(r)]; }
// A row takes part in a piece only when its mark at that position is ○. The range test comes
// first, so charAt is never asked for a position outside the marks.
bool counts(const SRow& r, int piece) { return piece >= 1 && piece <= kMaxKoma && r.KomaMark.charAt(piece) == "○"; }

// The common frame: entries joined by one blank after the text so far is
// trimmed; a lesson group met again in the same cell is passed over.
// groupMark: the subject items mark every group entry, written or not.
template <class Ordinary, class Group>
std::string walk(const KomaSlot& c, const KomaSlotNo& s, Walk& w, Ordinary ordinary, Group group, bool groupMark) {
  const int n = std::clamp<int>(c.SlotCnt, 0, kSlotEntries);
  for (int i = 1; i <= n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // The trim keeps entries that write nothing from piling up blanks, though a silent last entry
    // still leaves one at the end.
    if (i > 1) w.out = Trim(w.out) + " ";
    const int idx = c.SlotIdx[u];
    // A status below 30 marks an ordinary lesson, whose index goes to the lesson table; from 30 on
    // the index is that of a lesson group.
    if (s.SlotStat[u] < 30) {
      ordinary(idx);
      continue;
    }
    // Only the latest group is remembered: groups 4, 4, 7, 4 call the callback for 4, 7 and 4.
    // Ordinary lessons in between do not reset it.
    if (idx != w.prevGroup) {
      w.prevGroup = idx;
      group(idx, static_cast<int>(c.SlotHead[u]));
    }
    if (groupMark) w.last = Last::Group;
  }
  return w.out;
}

// A name of a member row written plainly (details on without compression,
// and details off): a blank or a colour tag, the cut name trimmed.
void rowName(Walk& w, int kind, int index, const std::string& n) {
  const std::string shown = fHtmEscape(Trim(cut(n)));
  if (colourOn(kind)) w.out += openTag(colourOf(kind, index)) + shown + "</font>";
  else w.out += " " + shown;
}

// The class, room and teacher items.
std::string nameItem(int kind, const KomaSlot& c, const KomaSlotNo& s, int entity, int pageKind) {
  Walk w;
  // Only classes and rooms are compressed, and only with details on; teacher names are always
  // written in full form.
  const bool compress = (kind == kCls || kind == kRom) && details() && gPrnSet.SenClsflg != 0;
  auto ordinary = [&](int idx) {
    const JyugyoRec* j = fPrnLessonAt(idx);
    if (j && ryakuOk()) {
      const int f = fieldOf(*j, kind);
      const std::string n = name(kind, f);
      if (w.last == Last::Group || n != w.prev) {
        if (colourOn(kind)) w.out += openTag(colourOf(kind, f)) + fHtmEscape(cut(n)) + "</font>";
        else w.out += " " + fHtmEscape(cut(n));
        w.prev = n;
      }
    }
    // Set even when the name was dropped or the lesson not found, so the next group row is
    // compared as following a lesson.
    w.last = Last::Lesson;
  };
  auto group = [&](int g, int piece) {
    const SJyugyoRec* grp = fPrnGroupAt(g);
    if (!grp || !ryakuOk()) return;
    for (int r = 1; r <= rowsOf(*grp); ++r) {
      const SRow& row = rowOf(*grp, r);
      if (!counts(row, piece)) continue;
      const int f = fieldOf(row, kind);
      const std::string n = name(kind, f);
      if (!details()) {
        // With details off, only the rows belonging to the entity the page is printed for are
        // shown.
        if (fSRowOfRowKind(row, pageKind) != entity || n == w.prev) continue;
        rowName(w, kind, f, n);
        w.prev = n;
        w.last = Last::Group;
        continue;
      }
      // The first row after an ordinary lesson is written even if its name is the same; later
      // equal rows are dropped, as last is then Group.
      if (w.last != Last::Lesson && n == w.prev) continue;
      if (!compress) {
        rowName(w, kind, f, n);
        w.prev = n;
        w.last = Last::Group;
        continue;
      }
      // The head is taken from the first two names that meet and then kept for the rest of the
      // cell; while it stays empty, the next name tries again.
      if (w.head.empty() && !w.prev.empty()) w.head = fncClsHead(w.prev, n);
      std::string part;
      if (w.out.empty()) {
        part = cut(n);
      } else {
        part = fncClsTail(n, w.head);
        // A class or room already held by an earlier row of the group adds no text. With classes
        // 3, 5, 3 the third row differs from the name before it, so only this search catches it.
        for (int q = 1; q < r; ++q)
          if (fieldOf(rowOf(*grp, q), kind) == f) {
            part.clear();
            break;
          }
      }
      // The full name is kept, not the shortened part, so that the next row compares like with
      // like.
      w.prev = n;
      static constexpr std::string_view kComma = "、";
      if (!colourOn(kind)) {
        w.out += fHtmEscape(Trim(part));
      } else if (part.compare(0, kComma.size(), kComma) == 0) {
        w.out += std::string(kComma) + openTag(colourOf(kind, f)) + fHtmEscape(Trim(part.substr(kComma.size()))) + "</font>";
      } else {
        w.out += openTag(colourOf(kind, f)) + fHtmEscape(Trim(part)) + "</font>";
      }
      w.last = Last::Group;
    }
  };
  return walk(c, s, w, ordinary, group, false);
}

// The colour of a lesson ID by the colour source.
int32_t idColour(int cls, int room, int subject, int teacher) {
  switch (gOpt.JidColorSrc) {
    case 1: return colourOf(kCls, cls);
    case 2: return colourOf(kRom, room);
    case 3: return colourOf(kLsn, subject);
    case 4: return colourOf(kTea, teacher);
    default: return 0;  // black, also for a source no window offers
  }
}

// Forms 0 and 1 read TextA and TextB, any other TextC.
std::string rowId(const SJyugyoRec& g, int r, int form) {
  const auto u = static_cast<std::size_t>(r);
  switch (form) {
    case 0: return Trim(g.TextA[u].view());
    case 1: return Trim(g.TextB[u].view());
    default: return Trim(g.TextC[u].view());
  }
}

}  // namespace

// Each character is replaced once in a single pass. Callers cut names to length before escaping,
// because a later cut could split an entity in the middle.
std::string fHtmEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += ch; break;
    }
  }
  return out;
}

std::string htmCelCls(const KomaSlot& c, const KomaSlotNo& s, int e, int k) { return nameItem(kCls, c, s, e, k); }
std::string htmCelRom(const KomaSlot& c, const KomaSlotNo& s, int e, int k) { return nameItem(kRom, c, s, e, k); }
std::string htmCelTea(const KomaSlot& c, const KomaSlotNo& s, int e, int k) { return nameItem(kTea, c, s, e, k); }

std::string htmCelLsn(const KomaSlot& c, const KomaSlotNo& s, int entity, int pageKind) {
  Walk w;
  auto ordinary = [&](int idx) {
    const JyugyoRec* j = fPrnLessonAt(idx);
    if (j && ryakuOk()) {
      const std::string n = name(kLsn, j->Lesson);
      if (w.last == Last::Group || n != w.prev) {
        if (colourOn(kLsn)) w.out += "<font color=" + htmColorCode(colourOf(kLsn, j->Lesson)) + ">" + fHtmEscape(cut(n)) + "</font>";
        else w.out += fHtmEscape(cut(n));
        w.prev = n;
      }
    }
    w.last = Last::Lesson;
  };
  auto group = [&](int g, int piece) {
    const SJyugyoRec* grp = fPrnGroupAt(g);
    if (!grp || !ryakuOk()) return;
    // The group name and brackets are written even if no row follows. With colour off, a group 選A
    // with rows 数学, 数学, 英語 gives "選A( 数学 英語 )".
    if (details()) w.out += fHtmEscape(name(kGroup, g)) + "(";
    for (int r = 1; r <= rowsOf(*grp); ++r) {
      const SRow& row = rowOf(*grp, r);
      if (!counts(row, piece)) continue;
      const std::string n = name(kLsn, row.Lesson);
      if (details() ? (w.last != Last::Lesson && n == w.prev) : (fSRowOfRowKind(row, pageKind) != entity || n == w.prev))
        continue;
      rowName(w, kLsn, row.Lesson, n);
      w.prev = n;
      w.last = Last::Group;
    }
    if (details()) w.out += " )";
  };
  return walk(c, s, w, ordinary, group, true);
}

std::string htmCelID(const KomaSlot& c, const KomaSlotNo& s, int entity, int pageKind) {
  Walk w;
  auto write = [&](const std::string& text, int32_t colour) {
    // Only the ID just before is compared, whether it came from a lesson or a group. As prev
    // starts empty, blank IDs at the start of a cell write nothing.
    if (text == w.prev) return;
    w.out += openTag(colour) + " " + fHtmEscape(Trim(cut(text))) + "</font>";
    w.prev = text;
  };
  auto ordinary = [&](int idx) {
    const JyugyoRec* j = fPrnLessonAt(idx);
    if (j && ryakuOk()) write(Trim(j->Jid.view()), idColour(j->Class, j->Room, j->Lesson, j->Teach));
  };
  auto group = [&](int g, int piece) {
    const SJyugyoRec* grp = fPrnGroupAt(g);
    if (!grp || !ryakuOk()) return;
    for (int r = 1; r <= rowsOf(*grp); ++r) {
      const SRow& row = rowOf(*grp, r);
      if (!counts(row, piece)) continue;
      if (!details() && fSRowOfRowKind(row, pageKind) != entity) continue;
      // With details on, Ryaku picks which of the row's three texts is the ID; with details off it
      // is always TextA.
      write(rowId(*grp, r, details() ? gPrnSet.Ryaku : 0), idColour(row.Class, row.Room, row.Lesson, row.Teach));
    }
  };
  return walk(c, s, w, ordinary, group, false);
}

}  // namespace hm
