/*
 * Generates classes paired with home rooms and appends them to the lists in gData. subClassAutoSET
 * turns the page's texts and checks into counts and style masks and picks one of the two makers.
 * Both makers first reset empty lists through makeStart, then run makeGrades, which calls
 * appendClassRoom once per class. The slot rows are fitted after each append so that they keep
 * pace with the lists. Special rooms are read last, behind the generated ones.
 */
#include "common/names/clsrommake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "common/globals.h"
#include "common/names/nameappend.h"
#include "common/names/nameread.h"
#include "common/names/nametext.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int kLabelLast = 26;

// A number outside 1..26 yields a static empty text, so the returned reference stays valid after
// the call.
const std::string& label(const std::array<std::string, 27>& tbl, int k) {
  static const std::string kNone;
  return k >= 1 && k <= kLabelLast ? tbl[k] : kNone;
}

// The bits add up: style 5 joins the digit and letter labels. Style 0 leaves the label empty, and
// the classes of one grade then share a name.
std::string classLabel(int k, int16_t style) {
  std::string s;
  if (style & 1) s += label(gNames.LabelNum, k);
  if (style & 2) s += label(gNames.LabelRoman, k);
  if (style & 4) s += label(gNames.LabelAlpha, k);
  return s;
}

// Negative counts become 0, which makes the loops in makeGrades run not at all; 40 becomes 26.
int16_t countOf(int16_t n) { return static_cast<int16_t>(std::clamp<int>(n, 0, kLabelLast)); }

// A list that holds no record starts again from element 0 alone.
template <class Rec>
void restartIfEmpty(std::vector<Rec>& tbl, int16_t cnt, KomaSlotRows& slot,
                    KomaSlotNoRows& slotNo) {
  // The reset also drops elements left behind the count, and the slot rows are cut back together
  // with the list so that both start at element 0.
  if (cnt > 0) return;
  tbl.assign(1, Rec{});
  slot.assign(1, KomaSlotRow{});
  slotNo.assign(1, KomaSlotNoRow{});
}

// One class and its home room; false when a list is full.
bool appendClassRoom(const std::string& grade, const std::string& cls, const std::string& joiner,
                     const std::string& gradeText, std::string_view marks) {
  TimetableData& d = gData;
  // Both limits are tested before either append, so a full room list cannot leave a new class
  // without its room.
  if (d.ClassCnt >= INT16_MAX || d.RoomCnt >= INT16_MAX) return false;
  ClassRec& c = *fNameAppend(d.ClassTbl, d.ClassCnt);
  c.Name = grade + joiner + cls;
  c.Ryaku1 = toNarrow(Trim(c.Name));
  // Unlike Ryaku1, this short form leaves the joiner out.
  c.Ryaku2 = toNarrow(grade + cls);
  c.GakuMark = marks;
  c.Syuyou = 1;
  c.Gakunen = gradeText;
  c.Grid = d.SchoolGrid;
  // After the append the count is the new record's own index.
  c.No = d.ClassCnt;
  sSlotRowsFit(d.KomaSlotC, d.KomaSlotNoC, d.ClassCnt);
  DoEvents();

  RoomRec& r = *fNameAppend(d.RoomTbl, d.RoomCnt);
  r.Name = c.Name;
  r.Ryaku1 = c.Ryaku1;
  r.Ryaku2 = c.Ryaku2;
  r.GakuMark = marks;
  r.Syuyou = 1;
  r.Gakunen = gradeText;
  r.Grid = d.SchoolGrid;
  r.No = d.RoomCnt;
  r.Reserved = d.RoomCnt;
  // The room just made, also when rooms stood in the list before.
  d.ClassTbl[d.ClassCnt].HomeRoom = d.RoomCnt;
  sSlotRowsFit(d.KomaSlotR, d.KomaSlotNoR, d.RoomCnt);
  DoEvents();
  return true;
}

void makeStart() {
  TimetableData& d = gData;
  restartIfEmpty(d.ClassTbl, d.ClassCnt, d.KomaSlotC, d.KomaSlotNoC);
  restartIfEmpty(d.RoomTbl, d.RoomCnt, d.KomaSlotR, d.KomaSlotNoR);
}

// The grades of one pass: labels and grade texts per grade 1..grades.
bool makeGrades(int grades, int16_t classes, const std::string& joiner, int16_t clsStyle,
                const std::function<std::string(int)>& gradeLabel, const std::function<std::string(int)>& gradeText,
                std::string_view marks) {
  // A full list ends the whole pass, and the pairs appended before that stay.
  for (int g = 1; g <= grades; ++g)
    for (int k = 1; k <= countOf(classes); ++k)
      if (!appendClassRoom(gradeLabel(g), classLabel(k, clsStyle), joiner, gradeText(g), marks)) return false;
  return true;
}

// A text that is no number counts as 0. The fraction is cut before the conversion, so "2.7" gives
// 2.
int16_t pageCount(const std::string& text) {
  return IsNumeric(text) ? CIntClamp(std::trunc(Val(text))) : 0;
}

}  // namespace

void sClsRomMake(int16_t grades, int16_t classes, const std::string& joiner, int16_t nenStyle, int16_t clsStyle) {
  makeStart();
  makeGrades(
      countOf(grades), classes, joiner, clsStyle,
      [&](int g) {
        std::string s;
        if (nenStyle == 1 || nenStyle == 3) s += label(gNames.LabelNum, g);
        if (nenStyle == 2 || nenStyle == 3) s += label(gNames.LabelRoman, g);
        return s;
      },
      [](int g) { return g <= 19 ? gNames.GakunenName[g] : std::string("ほか"); }, gData.SchoolGakuMark.view());
}

void sClsRomMake6(int16_t /*grades*/, int16_t classes, const std::string& joiner, int16_t nenStyle,
                  int16_t clsStyle) {
  makeStart();
  // Styles 1 and 2 need the "M" because the senior grades use the same labels from 1 again. In
  // style 3 junior grades carry digits and senior grades Roman numerals, which already keeps them
  // apart.
  const auto junior = [&](int g) -> std::string {
    switch (nenStyle) {
      case 1: return "M" + label(gNames.LabelNum, g);
      case 2: return "M" + label(gNames.LabelRoman, g);
      case 3: return label(gNames.LabelNum, g);
      default: return "";
    }
  };
  const auto senior = [&](int g) -> std::string {
    switch (nenStyle) {
      case 1: return label(gNames.LabelNum, g);
      case 2:
      case 3: return label(gNames.LabelRoman, g);
      default: return "";
    }
  };
  // Junior grades 1..3 take grade names 7..9, and the senior pass below takes 10..12. If the lists
  // fill up here the senior pass is skipped.
  if (!makeGrades(3, classes, joiner, clsStyle, junior, [](int g) { return gNames.GakunenName[g + 6]; },
                  "　中　　　　"))
    return;
  makeGrades(3, classes, joiner, clsStyle, senior, [](int g) { return gNames.GakunenName[g + 9]; }, "　　高　　　");
}

void subClassAutoSET(const ClassAutoPage& page) {
  TimetableData& d = gData;
  const int16_t grades = pageCount(page.Grades);
  const int16_t classes = pageCount(page.Classes);
  const std::string joiner = page.Joiner ? "－" : "";
  const int16_t nenStyle = static_cast<int16_t>((page.NenDigit ? 1 : 0) + (page.NenRoman ? 2 : 0));
  // Digits and letters checked together give 1 + 4 = 5, the mask classLabel tests bit by bit.
  const int16_t clsStyle =
      static_cast<int16_t>((page.ClsDigit ? 1 : 0) + (page.ClsRoman ? 2 : 0) + (page.ClsAlpha ? 4 : 0));
  // Taken before the makers run, these counts mark where the new records begin.
  const int16_t classesBefore = d.ClassCnt, roomsBefore = d.RoomCnt;

  // Both settings default to 0, so without them six grades go through the ordinary maker.
  const bool sixYears = GetSettingInt(kAppName, "USER", "TYUU", 0) == 1 &&
                        GetSettingInt(kAppName, "USER", "KOUK", 0) == 1 && grades == 6;
  if (sixYears) sClsRomMake6(grades, classes, joiner, nenStyle, clsStyle);
  else sClsRomMake(grades, classes, joiner, nenStyle, clsStyle);

  // Ryaku1 already holds the narrow form of the name. Records that stood in the lists before keep
  // theirs, and so do the special rooms, because they are read only afterwards.
  if (page.HalfWidth) {
    for (int i = classesBefore + 1; i <= d.ClassCnt; ++i) d.ClassTbl[i].Name = d.ClassTbl[i].Ryaku1;
    for (int i = roomsBefore + 1; i <= d.RoomCnt; ++i) d.RoomTbl[i].Name = d.RoomTbl[i].Ryaku1;
  }
  csvRomNameGET(fNameDataPath("特別教室.dat"));
}

std::string sSpaceCut(std::string_view text) { return Replace(Replace(text, " ", ""), "　", ""); }

}  // namespace hm
