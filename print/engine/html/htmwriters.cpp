/*
 * Builds the timetables of classes, rooms and teachers as HTML text and saves them, either as one
 * page or as a frameset with a menu and one page per entity. A Family record holds what differs
 * between the three kinds, so single and frames run the same steps for each: ask for the path, set
 * the cut width, pick the entities, build the text, save it. The grid itself comes from table,
 * which calls the record's cell functions slot by slot. The cut width goes into gPrnRun before any
 * text is built, because the day headers read it there.
 */
#include "print/engine/html/htmwriters.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string_view>
#include <vector>

#include "common/filedlg.h"
#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/html/htmcell.h"
#include "print/engine/prncell.h"
#include "print/engine/prnrun.h"
#include "print/engine/text/txtframe.h"

namespace hm {

namespace {

using CellFn = std::string (*)(const KomaSlot&, const KomaSlotNo&, int, int);

// One kind of timetable as data. The slot 0 of items is null so that an item number serves
// directly as its index; table calls 1 to 4 without a null test, so a new record has to fill these
// four.
struct Family {
  int ent;       // kPrnTeach, kPrnClass, kPrnRoom
  int nameKind;  // fPrnEntityName: 1 teacher, 3 class, 4 room
  int pageKind;  // given to the cell items: 1 class, 2 room, 4 teacher
  const char* file;
  const char* title;  // "＜クラスの授業時間割＞"
  const char* word;   // "クラス：　"
  bool byChoice;      // classes and rooms: only the entities chosen at confirmation
  std::array<CellFn, 5> items;  // items 1..4
};

// Items 2 and 4 differ per kind so that a page does not repeat its own entity: class pages show
// teachers and rooms, room pages teachers and classes, teacher pages classes and rooms.
const Family kClass{kPrnClass, 3, 1, "ClassJikan.html", "＜クラスの授業時間割＞", "クラス：　", true,
                    {nullptr, htmCelLsn, htmCelTea, htmCelID, htmCelRom}};
const Family kRoom{kPrnRoom, 4, 2, "RoomJikan.html", "＜教室の授業時間割＞", "教室：　", true,
                   {nullptr, htmCelLsn, htmCelTea, htmCelID, htmCelCls}};
const Family kTeach{kPrnTeach, 1, 4, "TeachJikan.html", "＜先生の授業時間割＞", "先生：　", false,
                    {nullptr, htmCelLsn, htmCelCls, htmCelID, htmCelRom}};

// The switches and the functions in Family::items share their numbering: on[k] decides whether the
// text of items[k] is written.
const ItemOrder& itemsOf(const Family& f) {
  const PrintSettings& p = gPrnSet;
  return f.ent == kPrnClass ? p.CPFlg : f.ent == kPrnRoom ? p.RPFlg : p.TPFlg;
}

// Gives null for a number outside the table, so callers can pass target-list entries unchecked.
// Entity numbers index the table directly, with no shift by one.
template <class Rec>
const Rec* recIn(const std::vector<Rec>& tbl, int e) {
  return e >= 0 && e < static_cast<int>(tbl.size()) ? &tbl[static_cast<std::size_t>(e)] : nullptr;
}

// A kind other than classes is looked up in the room table, so teachers must not come here;
// written keeps them out through byChoice.
bool chosen(const Family& f, int e) {
  const TimetableData& d = gData;
  if (f.ent == kPrnClass) return recIn(d.ClassTbl, e) && d.ClassTbl[static_cast<std::size_t>(e)].ColorNo > 0;
  return recIn(d.RoomTbl, e) && d.RoomTbl[static_cast<std::size_t>(e)].ColorNo > 0;
}

// Teachers have no grade and give "", the same as an entity number outside its table.
std::string gradeOf(const Family& f, int e) {
  const TimetableData& d = gData;
  if (f.ent == kPrnClass) return recIn(d.ClassTbl, e) ? d.ClassTbl[static_cast<std::size_t>(e)].Gakunen : "";
  if (f.ent == kPrnRoom) return recIn(d.RoomTbl, e) ? d.RoomTbl[static_cast<std::size_t>(e)].Gakunen : "";
  return "";
}

// The heading's colour tag, or "" when the kind's name-colour switch is off.
std::string headColour(const Family& f, int e) {
  const TimetableData& d = gData;
  // A number without a record counts as colour 0 and still passes through htmColorCode; the "" for
  // a switched-off kind is what makes the page builders leave out the font tag.
  auto code = [](const auto* r) { return htmColorCode(r ? r->Color : 0); };
  if (f.ent == kPrnClass) return d.UseColorC == 1 ? code(recIn(d.ClassTbl, e)) : "";
  if (f.ent == kPrnRoom) return d.UseColorR == 1 ? code(recIn(d.RoomTbl, e)) : "";
  return d.UseColorT == 1 ? code(recIn(d.TeachTbl, e)) : "";
}

// Serves as link text, as link target and as anchor name. The "#" links of the index find their
// anchors because both come from this one call.
std::string nameOf(const Family& f, int e) { return fHtmEscape(fPrnEntityName(f.nameKind, e, 0)); }

// The entries of the target list that are written, in list order.
std::vector<int> written(const Family& f) {
  const std::vector<int16_t>& list = gPrnRun.TargetList[static_cast<std::size_t>(f.ent)];
  // Element 0 holds the count and the entries follow from 1. The clamp keeps a count larger than
  // the list from reading past its end: {5, 3, 8} gives n = 2.
  const int n = list.empty() ? 0 : std::clamp<int>(list[0], 0, static_cast<int>(list.size()) - 1);
  std::vector<int> out;
  for (int i = 1; i <= n; ++i) {
    const int e = list[static_cast<std::size_t>(i)];
    if (!f.byChoice || chosen(f, e)) out.push_back(e);
  }
  return out;
}

// Lets a teacher run end before the file dialog. Class and room runs go on with an empty list and
// write their page without timetables.
bool noTeachers(const Family& f) {
  const std::vector<int16_t>& list = gPrnRun.TargetList[static_cast<std::size_t>(f.ent)];
  return f.ent == kPrnTeach && (list.empty() || list[0] <= 0);
}

// Clamped to the table limits, since days and periods index the label arrays and the slots without
// further tests.
int days() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int periods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }

// The lines of one file.
class Page {
public:
  // Adds text without a line end, so one line can be put together from several calls; line closes
  // it with CR LF.
  Page& put(std::string_view s) {
    out_ += s;
    return *this;
  }
  void line(std::string_view s = {}) {
    out_ += s;
    out_ += "\r\n";
  }
  // Handed out by reference so that a page builder can move the finished text out of its local
  // Page instead of copying it.
  std::string& str() { return out_; }

private:
  std::string out_;
};

std::string q(std::string_view s) { return "\"" + std::string(s) + "\""; }
// Setting texts go into quoted attributes, so they are escaped like names; a quote in them would
// end the attribute early.
std::string size() { return fHtmEscape(gPrnSet.HtmlSize); }
std::string home() { return fHtmEscape(gPrnSet.HtmlHome); }

// <html> to the size line of every page.
void head(Page& o, const Family& f, bool body) {
  o.line("<html>");
  o.line("<head>");
  o.line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">");
  o.line(std::string("<Title>") + f.title + "</Title>");
  o.line("</head>");
  // The frameset file stops here, because its frameset element takes the place of the body. Pages
  // with a body also get the font tag, which tail closes.
  if (!body) return;
  o.line("<body>");
  o.line("<font size=" + q(size()) + ">");
}

void tail(Page& o) {
  o.line("</font>");
  o.line("</body>");
  o.line("</html>");
}

// The day headers: the date texts whole, or the day labels cut.
std::vector<std::string> dayHeads() {
  // Element 0 stays empty so that day numbers index the result directly.
  std::vector<std::string> h(static_cast<std::size_t>(days()) + 1);
  for (int d = 1; d <= days(); ++d) {
    const auto u = static_cast<std::size_t>(d);
    // Date texts are taken for days 1 to 14; from day 15 on a date header is empty.
    const std::string t = gPrnSet.DATE == 1 ? (d <= 14 ? gPrnSet.DATEs[u] : "") : fncMojiLine(gData.YoubiLabel[u], gPrnRun.WrapLetters, 1);
    h[u] = fHtmEscape(Trim(t));
  }
  return h;
}

// An entity without a row gets a shared empty slot; it is static because the result is a
// reference. Day and period are not tested here, so callers stay within days() and periods().
const KomaSlot& slotOf(const Family& f, int e, int d, int p) {
  static const KomaSlot kNone{};
  const TimetableData& g = gData;
  const KomaSlotRows& rows = f.ent == kPrnTeach ? g.KomaSlotT : f.ent == kPrnClass ? g.KomaSlotC : g.KomaSlotR;
  if (e < 0 || e >= static_cast<int>(rows.size())) return kNone;
  return rows[static_cast<std::size_t>(e)][static_cast<std::size_t>(slotIndex(d, p))];
}

const KomaSlotNo& slotNoOf(const Family& f, int e, int d, int p) {
  static const KomaSlotNo kNone{};
  const TimetableData& g = gData;
  const KomaSlotNoRows& rows = f.ent == kPrnTeach   ? g.KomaSlotNoT
                                           : f.ent == kPrnClass ? g.KomaSlotNoC
                                                                : g.KomaSlotNoR;
  if (e < 0 || e >= static_cast<int>(rows.size())) return kNone;
  return rows[static_cast<std::size_t>(e)][static_cast<std::size_t>(slotIndex(d, p))];
}

// The timetable of one entity: days across, periods down, per cell the
// items that are on in the order 1, 2, 4, 3.
void table(Page& o, const Family& f, int e, const std::vector<std::string>& heads) {
  const int D = days();
  const std::string S = size();
  // The caller writes the closing table tag, together with the paragraph that follows it.
  o.line("<table border width=" + q("95%") + "; cellpadding = " + q("4") + " > ");
  o.line("<tr>");
  o.line("<td width=" + q("5%") + "> </td>");
  // The period column takes 5% and the days share 90% in whole percents: 6 days give 15% each, 7
  // give 12%. The test for D avoids a division by zero.
  const std::string w = std::to_string(D > 0 ? 90 / D : 90) + "%";
  for (int d = 1; d <= D; ++d)
    o.line("<td width=" + q(w) + "><font size=" + q(S) + "><center>" + heads[static_cast<std::size_t>(d)] +
           "</center></font></td>");
  o.line("</tr>");
  const ItemOrder& on = itemsOf(f);
  for (int p = 1; p <= periods(); ++p) {
    o.line("<tr>");
    o.line("<td><font size=" + q(S) + "><center>" + fHtmEscape(Trim(gData.JigenLabel[static_cast<std::size_t>(p)])) +
           "</center></font></td>");
    for (int d = 1; d <= D; ++d) {
      const KomaSlot& s = slotOf(f, e, d, p);
      const KomaSlotNo& sn = slotNoOf(f, e, d, p);
      std::array<std::string, 5> item;
      for (int k = 1; k <= 4; ++k) item[static_cast<std::size_t>(k)] = Trim(f.items[static_cast<std::size_t>(k)](s, sn, e, f.pageKind));
      o.put("<td><font size=" + q(S) + ">");
      // Item 3 comes last and has no line break after it. An item that is on but empty still
      // writes its <br>, so the items after it keep their line in the cell.
      for (int k : {1, 2, 4}) {
        if (on[static_cast<std::size_t>(k)] > 0) o.put(item[static_cast<std::size_t>(k)] + "<br>");
      }
      if (on[3] > 0) o.put(item[3]);
      o.line("</font></td>");
    }
    o.line("</tr>");
  }
}

// The index of links: a new paragraph at a change of grade (classes and
// rooms) or after ten links.
void index(Page& o, const Family& f, const std::vector<int>& ents) {
  int counter = 0;
  std::string grade;
  for (int e : ents) {
    const std::string g = gradeOf(f, e);
    // The grade starts as "", so the first class or room with a grade already opens a paragraph.
    // With 12 classes of one grade, a <p> comes before the first and, the counter having reached
    // 10, before the eleventh.
    if (counter >= 10 || (f.ent != kPrnTeach && g != grade)) {
      o.line("<p>");
      counter = 0;
    }
    const std::string n = nameOf(f, e);
    o.put("<A href=" + q("#" + n) + ">" + n + "</A>　");
    ++counter;
    grade = g;
  }
}

std::string singlePage(const Family& f) {
  const std::vector<int> ents = written(f);
  const std::vector<std::string> heads = dayHeads();
  Page o;
  head(o, f, true);
  o.line("<A NAME=" + q("TOP") + "></A>");
  o.put(std::string("<p>") + f.title + "　<A href=" + q(home()) + ">戻る</A><br>");
  index(o, f, ents);
  o.line("<br>");
  // Each heading carries the anchor that the index links to, and a link back to the TOP anchor
  // above.
  for (int e : ents) {
    const std::string n = nameOf(f, e);
    const std::string colour = headColour(f, e);
    o.put("<p><A NAME=" + q(n) + ">" + f.word);
    if (colour.empty()) {
      o.line(n + "</A> 　<A href=" + q("#TOP") + ">TOPへ</A><br>");
    } else {
      o.put("<font color=" + colour + ">" + n + "</font></A> 　<A href=" + q("#TOP") + ">TOPへ</A><br>");
      if (f.ent == kPrnClass) o.put("　");
      else o.line();
    }
    o.line(" ");
    table(o, f, e, heads);
    o.line("</table><p>");
    o.line("<br><p>");
  }
  // A long page repeats the index at its foot: 11 entities get it, 10 do not.
  if (ents.size() > 10) {
    index(o, f, ents);
    o.line("<br>");
  }
  tail(o);
  return std::move(o.str());
}

// The frame name mainA has to match the target in the links of menuPage, or a click there would
// not load the page into this frame. The main frame opens with page 1.
std::string framesetFile(const Family& f, const HtmFrameNames& names) {
  Page o;
  head(o, f, false);
  o.line("<frameset cols=" + q("15%,*") + " framespacing=" + q("1") + " border=" + q("1") + " frameborder=" + q("2") + " > ");
  o.line("  <frame name=" + q("menu") + " target=" + q("mainA") + " src=" + q(fHtmEscape(names.menu())) + "scrolling=" +
         q("auto") + " > ");
  o.line("  <frame name=" + q("mainA") + " target=" + q("_self") + " src=" + q(fHtmEscape(names.page(1))) + "scrolling=" +
         q("auto") + " > ");
  o.line("</frameset>");
  o.line("</html>");
  return std::move(o.str());
}

std::string menuPage(const Family& f, const HtmFrameNames& names, const std::vector<int>& ents) {
  Page o;
  head(o, f, true);
  const std::string heading = std::string("<p>") + f.title + "<br></p>";
  if (f.ent == kPrnTeach) {
    o.line("<A NAME=" + q("TOP") + "></A>");
    o.put(heading);
  } else {
    o.line(heading);
  }
  // The target _top lets the home page replace the whole frameset instead of loading inside the
  // narrow menu frame.
  const std::string back = "　<A href=" + q(home()) + "target=" + q("_top") + ">戻る</A><br><p>";
  o.put(back);
  // Page numbers follow the position in ents, not the entity number. frames counts the same list
  // in the same way, which ties each link to its file.
  int n = 0;
  for (int e : ents)
    o.line("<A href=" + q(fHtmEscape(names.page(++n))) + " target=" + q("mainA") + ">" + nameOf(f, e) + "</A><br>");
  o.line("<br>");
  o.put(back);
  tail(o);
  return std::move(o.str());
}

// The same heading and grid as a section of the single page, but without anchors, since the menu
// frame does the navigation.
std::string entityPage(const Family& f, int e, const std::vector<std::string>& heads) {
  Page o;
  head(o, f, true);
  const std::string colour = headColour(f, e);
  const std::string n = nameOf(f, e);
  std::string word = f.word;
  if (colour.empty()) o.line("<p>" + word + n + "<br>");
  else o.line("<p>" + word + "<font color=" + colour + ">" + n + "</font><br>");
  o.line(" ");
  table(o, f, e, heads);
  o.line("</table><p>");
  o.line("<br><p>");
  tail(o);
  return std::move(o.str());
}

// The setting 6 means no cut and is stored as 99; other values are the width itself.
void setWidth() { gPrnRun.WrapLetters = gPrnSet.Letters == 6 ? int16_t{99} : gPrnSet.Letters; }

void endMessage() {
  MsgBox("ファイルへの出力が終了しました", MsgButtons::OK, MsgIcon::None, "終了");
  DoEvents();
}

void outOfMemory() {
  fTxtErrBox(kErrOutOfMemory);
  DoEvents();
}

void single(const Family& f) {
  if (noTeachers(f)) return;
  ScopedCurDir keepDir;
  const std::string path = fFileDlg(-16, f.file);
  // An empty path ends the run with no file written and no message.
  if (path.empty()) return;
  setWidth();
  std::string page;
  // The page is complete in memory before saving starts, so running out of memory here leaves no
  // partial file.
  try {
    page = singlePage(f);
  } catch (const std::bad_alloc&) {
    outOfMemory();
    return;
  }
  if (!fTxtSaveRetry(path, page, false)) return;
  endMessage();
}

// The frameset file, the menu page and the entity pages, one after the
// other, each saved whole before the next is made; a failed save ends the
// run with the earlier files in place.
void frames(const Family& f) {
  if (noTeachers(f)) return;
  ScopedCurDir keepDir;
  const std::string path = fFileDlg(-16, f.file);
  if (path.empty()) return;
  const HtmFrameNames names = fHtmFrameNames(path);
  setWidth();
  try {
    // The list is taken once and used for both the menu and the pages, so their numbering cannot
    // drift apart.
    const std::vector<int> ents = written(f);
    if (!fTxtSaveRetry(path, framesetFile(f, names), false)) return;
    if (!fTxtSaveRetry(names.path(names.menu()), menuPage(f, names, ents), false)) return;
    const std::vector<std::string> heads = dayHeads();
    int n = 0;
    for (int e : ents)
      if (!fTxtSaveRetry(names.path(names.page(++n)), entityPage(f, e, heads), false)) return;
  } catch (const std::bad_alloc&) {
    // Files saved before memory ran out stay on disk, and the end message is not shown.
    outOfMemory();
    return;
  }
  endMessage();
}

}  // namespace

// Has the form of page number 0; entity pages count from 1, so the menu does not collide with
// them.
std::string HtmFrameNames::menu() const { return base + "000." + ext; }

std::string HtmFrameNames::page(int n) const {
  char num[16];
  // Three digits are a minimum: 7 gives "007" and 1000 gives "1000". The buffer holds any int.
  std::snprintf(num, sizeof num, "%03d", n);
  return base + num + "." + ext;
}

std::string HtmFrameNames::path(const std::string& name) const { return folder + "/" + name; }

HtmFrameNames fHtmFrameNames(const std::string& chosen) {
  HtmFrameNames n;
  const auto sep = chosen.find_last_of("/\\");
  std::string file;
  // A bare file name belongs to the current folder. If that cannot be read, the error code keeps
  // the call from throwing and the folder stays empty.
  if (sep == std::string::npos) {
    std::error_code ec;
    n.folder = std::filesystem::current_path(ec).string();
    file = chosen;
  } else {
    n.folder = chosen.substr(0, sep);
    file = chosen.substr(sep + 1);
  }
  // The base ends at the first dot and the extension starts after the last, so a middle part is
  // dropped: "a.b.html" gives "a" and "html", and the menu file becomes "a000.html".
  const auto first = file.find('.');
  if (first == std::string::npos) {
    // Without a dot the name serves as both parts: "plan" gives the menu file "plan000.plan".
    n.base = n.ext = file;
  } else {
    n.base = file.substr(0, first);
    n.ext = file.substr(file.rfind('.') + 1);
  }
  return n;
}

void htmClsJikan() { single(kClass); }
void htmRomJikan() { single(kRoom); }
void htmTeaJikan() { single(kTeach); }
void htmClsJikanFrame() { frames(kClass); }
void htmRomJikanFrame() { frames(kRoom); }
void htmTeaJikanFrame() { frames(kTeach); }

}  // namespace hm
