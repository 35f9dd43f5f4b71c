#pragma once
// The active print set and text-output set, one record each for the life of
// the process, and their load and save between memory and the settings
// store (sections "Print" + gstrPrtReg, "CSVOUT" + gstrCSVReg and "HTML").
// The print routines, text and HTML writers read the fields directly; the
// settings windows change them directly and save through prnSetteiSave.
#include <array>
#include <cstdint>
#include <string>

namespace hm {

// An item order: element 0 the number of items printed, element k the line
// of item k in a cell (0 = not printed).
using ItemOrder = std::array<int16_t, 5>;
inline constexpr ItemOrder kDefaultItemOrder{4, 1, 2, 4, 3};

struct PrintSettings {
  std::string SetteiName;
  int16_t PrnBANGO = 0;   // print kind picked last
  int16_t PaperSize = 0;  // paper code
  int16_t Orientation = 0;
  int16_t DevModeDS = 0;  // paper bin
  std::string DevName;
  std::string DevNameU;   // upper-case copy of DevName, not stored
  std::string FontName;
  float FontSize = 0;
  bool FontBold = false, FontItalic = false, FontStrike = false, FontLine = false;
  int16_t YOffset = 0, XOffset = 0;  // margins in mm
  ItemOrder TPFlg{}, CPFlg{}, RPFlg{}, LPFlg{};
  int16_t Ryaku = 0, RyakuM = 0;
  int16_t Senflg = 0, SenClsflg = 0, SenMeiflg = 0, Tateflg = 0;
  int16_t EView = 0, EViewZ = 0;
  int16_t PrnALL = 0, PRNStar = 0;
  int16_t Pagesizeflg = 0, Pagesizeflg2 = 0, NumPerPage = 0, Widthsizeflg = 0;
  int16_t CMTFlg = 0;
  std::string CMTTEXT;
  int16_t KOBETU = 0;
  int16_t gintNNoPage = 0, gintNNoPageN = 0, gintNNoPageP = 0, gintNNoPageT = 0;
  int16_t IttePrint = 0;
  int16_t Letters = 0;
  int16_t gintPrintKei = 0, gintPrintKeiMulti = 0, gintPrintKeiN = 0, gintPrintKeiL = 0;
  int16_t Naname = 0;
  int16_t DATE = 0;
  std::array<std::string, 15> DATEs;  // DATE01..DATE14 in 1..14
  // The HTML output's frame switch of the same section, read by the data
  // initialisation and written by the HTML window.
  int16_t FRAME = 0;
  // Section "HTML".
  std::string HtmlSize, HtmlHome;

  bool operator==(const PrintSettings&) const = default;
};

struct TextSettings {
  std::string SetteiName;
  ItemOrder TCFlg{}, CCFlg{}, RCFlg{}, LCFlg{};
  int16_t Ryaku = 0, Senflg = 0, SenClsflg = 0, SenUchiflg = 0, SenMeiflg = 0, Tateflg = 0, CSVALL = 0;
  int16_t Letters = 0;
  int16_t CSVKOME = 0;
  std::string FMOJIS;
  int16_t FMOJIFLG = 0;
  int16_t DATE = 0;
  std::array<std::string, 15> DATEs;  // DATE01..DATE14 in 1..14
  int16_t CSVBANGO = 0;  // text-output kind picked last

  bool operator==(const TextSettings&) const = default;
};

inline PrintSettings gPrnSet;
inline TextSettings gTxtSet;

// Highest letter counts the windows offer.
inline constexpr int16_t kPrnLettersMax = 9;
inline constexpr int16_t kTxtLettersMax = 6;

// Reads the active text set, print set, the HTML values and USER LastFile.
// A key that is missing takes its default, one that does not convert leaves
// the field as it was; values out of range are brought back into it. With
// applyPrinter the stored printer is made current (matched in upper case) and
// the set's device values are applied to it.
void prnSetteiLoad(bool applyPrinter);
// Writes every stored field of both records (47 + 76 keys), except PrnBANGO
// and CSVBANGO, which the windows store when the kind changes.
void prnSetteiSave();
// Writes HTML Size and home.
void htmSetteiSave();
// The procedure a print settings window publishes that writes what it holds
// into the settings store, as its close does.
inline constexpr const char* kSetteiKeepProc = "SetteiKeep";
// For a main window's close: every loaded window's kSetteiKeepProc. The
// windows still open end with the process without their own close.
void prnSetteiOpenSave();

// The text forms of the store: "True"/"False", and a font size as "10" or "10.5".
std::string fBoolText(bool v);
std::string fSingleText(float v);

}  // namespace hm
