/*
 * Prepares the shared print state in gPrnRun and sends one run to the preview window, a writer or
 * a drawing routine. The routines read their columns, slot numbers and rule width from that state,
 * so it is filled before they are called. prnPreviewPage fills most of it anew for each page it
 * draws, but the page title and text prefix stay as prnOutput left them. Small guard objects undo
 * the temporary changes on every way out.
 */
#include "print/engine/prnoutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/globals.h"
#include "common/print/prndlg.h"
#include "common/print/prnsettings.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

bool isHtmlKind(int16_t kind) { return kind == 14 || kind == 15 || kind == 20; }

bool validDate(int y, int m, int d) {
  // February has 29 here, and the last line refuses that day outside leap years: 2000 passes, 1900
  // does not. The month is checked before it is used as an index.
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > days[m - 1]) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m != 2 || d <= 28 || leap;
}

// Runs a routine or writer; what it lets through is not the dispatcher's
// concern, the settings window comes back all the same.
template <class F>
void runQuietly(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

// The seven print values a text writer takes from the text set, put back
// however the writer ends.
class TextValuesSwap {
public:
  TextValuesSwap() : p_(gPrnSet), wrap_(gPrnRun.WrapLetters) {
    PrintSettings& p = gPrnSet;
    const TextSettings& t = gTxtSet;
    p.Ryaku = t.Ryaku;
    p.Letters = t.Letters;
    gPrnRun.WrapLetters = t.Letters;
    p.Senflg = t.Senflg;
    p.SenClsflg = t.SenClsflg;
    p.SenMeiflg = t.SenMeiflg;
    p.Tateflg = t.Tateflg;
  }
  ~TextValuesSwap() {
    PrintSettings& p = gPrnSet;
    p.Ryaku = p_.Ryaku;
    p.Letters = p_.Letters;
    gPrnRun.WrapLetters = wrap_;
    p.Senflg = p_.Senflg;
    p.SenClsflg = p_.SenClsflg;
    p.SenMeiflg = p_.SenMeiflg;
    p.Tateflg = p_.Tateflg;
  }
  TextValuesSwap(const TextValuesSwap&) = delete;
  TextValuesSwap& operator=(const TextValuesSwap&) = delete;

private:
  // Just the fields that are swapped, so that any other setting changed while the writer runs is
  // not put back.
  struct Kept {
    explicit Kept(const PrintSettings& p)
        : Ryaku(p.Ryaku), Letters(p.Letters), Senflg(p.Senflg), SenClsflg(p.SenClsflg), SenMeiflg(p.SenMeiflg),
          Tateflg(p.Tateflg) {}
    int16_t Ryaku, Letters, Senflg, SenClsflg, SenMeiflg, Tateflg;
  } p_;
  int16_t wrap_;
};

// Marks a run as under way for its own lifetime, so each early return in prnOutput clears the flag
// too.
class DispatchMark {
public:
  DispatchMark() { gPrnRun.Dispatching = true; }
  ~DispatchMark() { gPrnRun.Dispatching = false; }
  DispatchMark(const DispatchMark&) = delete;
  DispatchMark& operator=(const DispatchMark&) = delete;
};

// The settings window back after an output: one still open (the text
// window whose own preview this was) comes to the front as it stands, its
// window state kept (a maximised one stays maximised); a closed one opens.
void settingsShow(const char* className) {
  for (const FormInfo& f : loadedForms())
    if (f.className == className && f.visible) {
      formZOrder(f.id);
      return;
    }
  fFormShow(className, false);
}

void showSettingsAgain() {
  DoEvents();
  settingsShow(gPrnRun.TextOut == 1 ? kFrmPrnSettei1 : kFrmPrnSettei);
}

}  // namespace

void sPrnDayColsSET(int16_t kind) {
  PrintRunState& r = gPrnRun;
  const bool list = kind == 7 || kind == 8 || (kind >= 11 && kind <= 14);
  r.DayCols = static_cast<int16_t>(gData.Nissuu + (list && gPrnSet.gintPrintKei == 0 ? 1 : 0));
  r.PeriodRows = gData.Jigensuu;
}

void sPrnSlotNoSET() {
  PrintRunState& r = gPrnRun;
  // Cleared whole, so no number of a longer week stays behind.
  for (auto& row : r.SlotNo) row.fill(0);
  r.SlotCount = 0;
  const int days = std::clamp<int>(gData.Nissuu, 0, kMaxDays);
  const int periods = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
  for (int d = 1; d <= days; ++d)
    for (int p = 1; p <= periods; ++p)
      if (gData.SchoolGrid.at(d, p) > 0) r.SlotNo[d][p] = ++r.SlotCount;
}

std::string fPrnPageTitle() {
  std::string title = Trim(gData.JikanwariName);
  if (gPrnSet.gintNNoPage != 0 && gPrnSet.gintNNoPageN != 0) return title;
  int y = 0, m = 0, d = 0;
  const std::string date = Trim(gData.SaveDate);
  if (std::sscanf(date.c_str(), "%d/%d/%d", &y, &m, &d) == 3 && validDate(y, m, d)) {
    int h = 0, mi = 0, s = 0;
    if (std::sscanf(Trim(gData.SaveTime).c_str(), "%d:%d:%d", &h, &mi, &s) != 3 || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59)
      h = mi = s = 0;
    return title + "(" + FormatDate(y, m, d) + "　" + FormatTime(h, mi, s) + " )";
  }
  return title + "( 未保存 )";
}

// With k 2 and m 3, a quality of 300 gives 30, 600 gives 25 and 1200 gives 63; a preview turns the
// 63 into 6. When the printer is drawn through the preview path, the width is not divided.
int16_t fPrnRuleWidth(int quality, int k, int m, bool fromPreviewPage) {
  int w = 0;
  if (fromPreviewPage && k == 0) w = m - 1;
  else if (quality < 600) w = 5 * k * m;
  else if (quality < 1200) w = 4 * k * m + 1;
  else w = 10 * k * m + 3;
  if (fromPreviewPage && gPrnRun.Mode != kPrnToPrinter) return CIntClamp(w / 10.0);
  return CIntClamp(w);
}

void prnOutput() {
  PrintRunState& r = gPrnRun;
  // Tested before the mark is made: DoEvents can bring a second call in here, and a mark of its
  // own would clear the outer run's flag when it ended.
  if (r.Dispatching) return;
  DispatchMark mark;
  const PrintSettings& p = gPrnSet;
  const int16_t kind = p.PrnBANGO;

  sPrnDayColsSET(kind);
  r.TextPrefix = gTxtSet.FMOJIFLG > 0 ? gTxtSet.FMOJIS : "";
  r.WrapLetters = p.Letters;
  sPrnSlotNoSET();
  r.PageTitle = fPrnPageTitle();

  if (r.Mode == kPrnToPreview) {
    r.WantedPage = 1;
    r.LastPage = 1;
    // Nothing is drawn here; the window is opened and the run ends.
    fFormShow(kFrmPreView, false);
    return;
  }
  // The print dialog or file name answered, a close asked meanwhile comes
  // after the print or output is whole.
  const JobUnderWay job;
  // Page 0 asks for the whole document, where the preview starts at 1.
  r.WantedPage = 0;

  if (isHtmlKind(kind)) {
    const PrnKindEntry& e = prnKindEntry(kind);
    const PrnWriteFn& w = p.FRAME != 0 ? e.htmlFrame : e.html;
    if (w) runQuietly(w);
    DoEvents();
    settingsShow(kFrmPrnSettei2);
    return;
  }

  if (r.TextOut == 0) {
    DoEvents();
    gData.BusyState = kBusyRun;
    sPrinterDlg(kPrnDlgPrint);
    gData.BusyState = kBusyIdle;
    if (gPrnDlg.PrnDlgCancelled != 0) {
      showSettingsAgain();
      return;
    }
  }

  // Worked out after the dialog, so that it goes by the resolution of the printer as the dialog
  // left it.
  r.RuleWidth = fPrnRuleWidth(printers().target().PrintQuality(), p.gintPrintKei, p.gintPrintKeiMulti, false);

  if (r.TextOut == 1) {
    // In place before the writer is looked up, so lookup and writer both see the text values; the
    // print values are back before the settings window is shown.
    TextValuesSwap swap;
    const PrnWriteFn& w = fPrnTextOf(kind);
    if (w) runQuietly(w);
  } else {
    const PrnDrawFn& draw = fPrnDrawOf(kind);
    if (draw) runQuietly([&] { draw(printers().target(), 0); });
  }
  showSettingsAgain();
}

void prnPreviewPage(PrintTarget& target, int16_t wantedPage) {
  PrintRunState& r = gPrnRun;
  const PrintSettings& p = gPrnSet;
  const int16_t kind = p.PrnBANGO;
  sPrnDayColsSET(kind);
  r.WrapLetters = p.Letters;
  r.RuleWidth = fPrnRuleWidth(printers().target().PrintQuality(), p.gintPrintKei, p.gintPrintKeiMulti, true);
  sPrnSlotNoSET();
  const PrnDrawFn& draw = fPrnDrawOf(kind);
  if (draw) {
    runQuietly([&] { draw(target, wantedPage); });
  } else {
    // A kind without a drawing routine still prints one blank on the target.
    target.CurrentX = 0;
    target.CurrentY = 0;
    target.Print(" ");
  }
  DoEvents();
}

int prnEndDoc(PrintTarget& target) {
  DoEvents();
  return gPrnRun.Mode == kPrnToPrinter ? target.EndDoc() : 0;
}

}  // namespace hm
