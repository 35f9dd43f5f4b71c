/*
 * Ties an output kind number to its drawing routine, text writer and HTML writers. One table,
 * built by makeTable on first use, is indexed by the kind; fPrnDrawOf and fPrnTextOf pick a
 * function from its entry, and for the kinds with three variants the print or text settings decide
 * which. Lookups return references into the table, so a change made through prnKindEntry lasts for
 * the process. A slot left unset is an empty std::function, which throws when called, so test it
 * first.
 */
#include "print/engine/prnrun.h"

#include "common/names/namewrite.h"
#include "common/print/prnsettings.h"
#include "print/engine/prnjikan.h"
#include "print/engine/prnjyuset.h"
#include "print/engine/lists/prnclstea.h"
#include "print/engine/lists/prnlist.h"
#include "print/engine/lists/prnlistall.h"
#include "print/engine/prnnokori.h"
#include "print/engine/prnoutput.h"
#include "print/engine/html/htmwriters.h"
#include "print/engine/text/txtexport.h"
#include "print/engine/text/txtwriters.h"
#include "common/names/gakuji.h"
#include "common/globals.h"
#include "platform/forms.h"

namespace hm {

namespace {

// Called when a writer runs, not when the table is built, so the writer sees the selection of that
// moment. The kind must be a valid index of TargetList; it is not checked.
const std::vector<int16_t>& targets(int kind) { return gPrnRun.TargetList[static_cast<std::size_t>(kind)]; }

// A name file written as the preview is shown by the text-output window.
template <class F>
void namesThenPreview(F write) {
  // The flag is read before the call because write gets it by reference and may reset it to 0;
  // tested afterwards, the preview would be missed.
  const bool preview = gPrnRun.TextPreview == 1;
  if (write(gPrnRun.TextPreview) == 0 && preview) callForms(kFrmPrnSettei1, "sPVSet");
}

// Kinds not named here keep empty functions, so a kind can have a text writer without a drawing
// routine, as 32 does.
std::array<PrnKindEntry, kPrnKindMax + 1> makeTable() {
  std::array<PrnKindEntry, kPrnKindMax + 1> t;
  t[1].draw[kPrnPlain] = prnTeaJyuSet;
  t[2].draw[kPrnPlain] = prnClsJyuSet;
  t[3].draw[kPrnPlain] = prnSenJyuSet;
  t[4].draw[kPrnPlain] = prnTeaJikan;
  t[5].draw[kPrnPlain] = prnClsJikan;
  t[10].draw[kPrnPlain] = prnRomJikan;
  t[6].draw[kPrnPlain] = prnNOKORI;
  t[7].draw[kPrnTate] = prnTeaListTate;
  t[7].draw[kPrnAll] = prnTeaListAll;
  t[7].draw[kPrnPlain] = prnTeaList;
  t[8].draw[kPrnTate] = prnClsListTate;
  t[8].draw[kPrnAll] = prnClsListAll;
  t[8].draw[kPrnPlain] = prnClsList;
  t[11].draw[kPrnTate] = prnRomListTate;
  t[11].draw[kPrnAll] = prnRomListAll;
  t[11].draw[kPrnPlain] = prnRomList;
  t[12].draw[kPrnTate] = prnLsnListTate;
  t[12].draw[kPrnAll] = prnLsnListAll;
  t[12].draw[kPrnPlain] = prnLsnList;
  t[13].draw[kPrnTate] = prnClsTeaListTate;
  t[13].draw[kPrnAll] = prnClsTeaListAll;
  t[13].draw[kPrnPlain] = prnClsTeaList;
  t[54].draw[kPrnPlain] = prnFurikaeTea;
  t[55].draw[kPrnPlain] = prnFurikaeCls;
  t[56].draw[kPrnPlain] = prnFurikaeRom;
  t[1].text[kPrnPlain] = csvTeaJYUGYO;
  t[2].text[kPrnPlain] = csvClsJYUGYO;
  t[3].text[kPrnPlain] = csvSenJYUGYO;
  t[4].text[kPrnPlain] = csvTeaJikan;
  t[5].text[kPrnPlain] = csvClsJikan;
  t[10].text[kPrnPlain] = csvRomJikan;
  t[6].text[kPrnPlain] = csvNOKORI;
  // A braced list fills the slots by position, so it has to follow PrnVariant: days down, all
  // details, plain.
  t[7].text = {csvTeaListTate, csvTeaListAll, csvTeaList};
  t[8].text = {csvClsListTate, csvClsListAll, csvClsList};
  t[11].text = {csvRomListTate, csvRomListAll, csvRomList};
  t[12].text = {csvLsnListTate, csvLsnListAll, csvLsnList};
  t[32].text[kPrnPlain] = [] { namesThenPreview([](int16_t& pv) { return csvClsName("クラス名出力.txt", targets(kPrnClass), pv); }); };
  t[33].text[kPrnPlain] = [] { namesThenPreview([](int16_t& pv) { return csvRomName("教室名出力.txt", targets(kPrnRoom), pv); }); };
  t[34].text[kPrnPlain] = [] {
    namesThenPreview([](int16_t& pv) {
      return csvLsnName("科目名出力.txt", targets(kPrnLesson), pv, gPrnRun.ElectiveNames);
    });
  };
  t[36].text[kPrnPlain] = [] { sKantanOUT("授業設定.hmx"); };
  // The load comes first because the argument on the next line is read from gOut.GakujiIni.
  t[37].text[kPrnPlain] = [] {
    GakujiIniLoad();
    sGakujiOUT(gOut.GakujiIni.GOUT);
  };
  t[14].html = htmTeaJikan;
  t[14].htmlFrame = htmTeaJikanFrame;
  t[15].html = htmClsJikan;
  t[15].htmlFrame = htmClsJikanFrame;
  t[20].html = htmRomJikan;
  t[20].htmlFrame = htmRomJikanFrame;
  t[35].text[kPrnPlain] = [] { namesThenPreview([](int16_t& pv) { return csvTeaName("先生名出力.txt", targets(kPrnTeach), pv); }); };
  return t;
}

std::array<PrnKindEntry, kPrnKindMax + 1>& table() {
  // Built at the first call, so it does not depend on the initialisation order of static objects
  // in other source files.
  static std::array<PrnKindEntry, kPrnKindMax + 1> t = makeTable();
  return t;
}

}  // namespace

// For a kind such as -1 or 100 the shared entry is emptied first, so nothing stored through an
// earlier reference to it survives.
PrnKindEntry& prnKindEntry(int16_t kind) {
  if (kind >= 0 && kind <= kPrnKindMax) return table()[static_cast<std::size_t>(kind)];
  static PrnKindEntry none;
  none = PrnKindEntry{};
  return none;
}

// A kind named here needs its three slots filled in makeTable; with just the plain one set,
// Tateflg 1 would select an empty function.
bool fPrnKindThreeWay(int16_t kind) { return kind == 7 || kind == 8 || kind == 11 || kind == 12 || kind == 13; }

// Tateflg is tested before PrnALL, so days down wins when both are 1. Kinds with a single routine
// ignore both settings.
const PrnDrawFn& fPrnDrawOf(int16_t kind) {
  const PrnKindEntry& e = prnKindEntry(kind);
  if (!fPrnKindThreeWay(kind)) return e.draw[kPrnPlain];
  if (gPrnSet.Tateflg == 1) return e.draw[kPrnTate];
  if (gPrnSet.PrnALL == 1) return e.draw[kPrnAll];
  return e.draw[kPrnPlain];
}

const PrnWriteFn& fPrnTextOf(int16_t kind) {
  const PrnKindEntry& e = prnKindEntry(kind);
  if (!fPrnKindThreeWay(kind)) return e.text[kPrnPlain];
  // The text values are in force here: Tateflg is the text set's.
  if (gPrnSet.Tateflg == 1) return e.text[kPrnTate];
  // The all-details choice comes from the text set here, whereas fPrnDrawOf takes it from the
  // print set.
  if (gTxtSet.CSVALL == 1) return e.text[kPrnAll];
  return e.text[kPrnPlain];
}

}  // namespace hm
