#pragma once
// Generated classes and their home rooms, from a number of grades, classes
// per grade and the label styles of the name set-up's class page: each name
// is grade label + joiner + class label (１－１, １－Ａ, ⅡⅠ ...), each class
// followed by a room of the same names that is its home room. A school of
// junior and senior high school in six grades gets junior-high names marked
// "M" (M１－１ ...) followed by senior-high names. After the home rooms the
// special rooms of "特別教室.dat" follow.
//
// Style masks: grade 1 digits, 2 Roman numerals (both: digits then
// numerals); class 1 digits, 2 Roman numerals, 4 letters, in that order.
// Labels exist for 1..26; larger counts are taken as 26.
//
// sSpaceCut: the text without half-width and full-width blanks.
#include <cstdint>
#include <string>
#include <string_view>

namespace hm {

// The class page of the name set-up wizard, as its controls stand.
struct ClassAutoPage {
  std::string Grades;             // Text1(0): number of grades
  std::string Classes;            // Text1(1): classes per grade
  bool Joiner = true;             // Checkh(0): "－" between the labels
  bool HalfWidth = false;         // Checkh(1): 英数字を半角にする
  bool NenDigit = true;           // CheckNen(0)
  bool NenRoman = false;          // CheckNen(1)
  bool ClsDigit = true;           // CheckCLS(0)
  bool ClsRoman = false;          // CheckCLS(1)
  bool ClsAlpha = false;          // CheckCLS(2)
};

// Appends the classes and rooms the page asks for, then the special rooms
// (read with csvRomNameGET from the application folder or the installed data
// folder). The caller empties the class and room lists first when it
// replaces them. USER TYUU and KOUK both 1 with 6 grades choose sClsRomMake6.
void subClassAutoSET(const ClassAutoPage& page);

// Grade by grade, class by class; grades above 19 get the grade "ほか".
void sClsRomMake(int16_t grades, int16_t classes, const std::string& joiner, int16_t nenStyle, int16_t clsStyle);
// Three junior-high grades (中１年.., marks "　中　　　　") then three
// senior-high grades (高１年.., "　　高　　　"); grades is not used.
void sClsRomMake6(int16_t grades, int16_t classes, const std::string& joiner, int16_t nenStyle, int16_t clsStyle);

std::string sSpaceCut(std::string_view text);

}  // namespace hm
