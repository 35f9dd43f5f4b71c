/*
 * Moves the text-output set and the print set between the global records and the settings store.
 * The key lists textKeys and printKeys are templates run with a Reader on load and a Writer on
 * save, so a key added there is both read and stored. A load takes the text set first, then the
 * print set's device keys, then, if asked, brings the printer into line, and last reads the other
 * print keys and limits their values. Section names are completed from gOut on each load or save,
 * so its suffixes must be set before the call.
 */
#include "common/print/prnsettings.h"

#include <charconv>
#include <cmath>
#include <span>

#include "common/edition.h"
#include "common/globals.h"
#include "common/print/prndlg.h"
#include "common/print/orient.h"
#include "common/recent.h"
#include "common/tiletext.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// The key of date line d: DATE01 … DATE14.
std::string dateKey(int d) { return std::string("DATE") + (d < 10 ? "0" : "") + std::to_string(d); }

// Reads of one section: a missing key takes def, a text that does not
// convert leaves the field as it was.
class Reader {
public:
  explicit Reader(std::string section) : sec_(std::move(section)) {}

  void text(const char* key, std::string& field, const std::string& def = "") {
    field = GetSetting(kAppName, sec_, key, def);
  }
  void integer(const char* key, int16_t& field, int16_t def) {
    std::string v;
    if (!stored(key, field, def, v)) return;
    int16_t out = 0;
    // The conversion goes into a local, so a text like "abc" or a number too large for int16_t
    // leaves the field untouched.
    if (IsNumeric(v) && CInt(Val(v), out)) field = out;
  }
  void single(const char* key, float& field, float def) {
    std::string v;
    if (!stored(key, field, def, v) || !IsNumeric(v)) return;
    const double d = Val(v);
    // The bound lies just under the largest float, which keeps the narrowing cast in range: "1e39"
    // is a finite double but leaves the field as it was.
    if (std::isfinite(d) && std::fabs(d) <= 3.4e38) field = static_cast<float>(d);
  }
  void boolean(const char* key, bool& field, bool def) {
    std::string v;
    // Presence is looked up first because it decides the fallback: for a key that is there, the
    // field's own value is handed over as default; for a missing key, def.
    const bool present = settingsStore().read(kAppName, sec_, key, v);
    field = GetSettingBool(kAppName, sec_, key, present ? field : def);
  }
  // An item order: the earlier holder of a line keeps it, the count is
  // recounted; an order that prints nothing takes the default order.
  void order(const char* prefix, ItemOrder& field) {
    // Each element falls back on its own, so a partly stored order is a mix of stored lines and
    // the default lines at the same positions.
    for (int i = 0; i <= 4; ++i) integer((prefix + std::to_string(i)).c_str(), field[i], kDefaultItemOrder[i]);
    sPrnFlgUniq(std::span<int16_t, 5>(field));
    // Must follow sPrnFlgUniq, as only then is element 0 the true count. If all four lines are
    // stored as 0, the count becomes 0 and the order becomes 4, 1, 2, 4, 3.
    if (field[0] == 0) field = kDefaultItemOrder;
  }
  void dates(std::array<std::string, 15>& field, bool thirteenLast) {
    for (int d = 1; d <= 12; ++d) text(dateKey(d).c_str(), field[d]);
    if (thirteenLast) {
      text("DATE14", field[14]);
      text("DATE13", field[13]);
    } else {
      text("DATE13", field[13]);
      text("DATE14", field[14]);
    }
  }

private:
  // The stored text of key in v; a missing key sets field to def instead.
  template <class T>
  bool stored(const char* key, T& field, T def, std::string& v) {
    // True means the caller still has a text to convert; false means the field already holds its
    // default and nothing is left to do.
    if (settingsStore().read(kAppName, sec_, key, v)) return true;
    field = def;
    return false;
  }
  std::string sec_;
};

// Writes of one section, with the reader's signatures so that one key list
// serves both; defaults and the read order of the dates mean nothing here.
class Writer {
public:
  explicit Writer(std::string section) : sec_(std::move(section)) {}
  void text(const char* key, const std::string& v, const std::string& = "") { SaveSetting(kAppName, sec_, key, v); }
  void integer(const char* key, int16_t v, int16_t = 0) { text(key, std::to_string(v)); }
  void single(const char* key, float v, float) { text(key, fSingleText(v)); }
  void boolean(const char* key, bool v, bool) { text(key, fBoolText(v)); }
  void order(const char* prefix, const ItemOrder& v) {
    for (int i = 0; i <= 4; ++i) integer((prefix + std::to_string(i)).c_str(), v[i]);
  }
  void dates(const std::array<std::string, 15>& v, bool) {
    for (int d = 1; d <= 14; ++d) text(dateKey(d).c_str(), v[d]);
  }

private:
  std::string sec_;
};

// The keys of a text-output set, in their stored order.
template <class IO>
void textKeys(IO& io, TextSettings& t) {
  io.text("SetteiName", t.SetteiName);
  io.order("TCFlg", t.TCFlg);
  io.order("CCFlg", t.CCFlg);
  io.order("RCFlg", t.RCFlg);
  io.order("LCFlg", t.LCFlg);
  io.integer("Ryaku", t.Ryaku, 0);
  io.integer("Senflg", t.Senflg, 0);
  io.integer("SenClsflg", t.SenClsflg, 0);
  // With gEdition.tool set the key is neither read nor written, so a save leaves a value already
  // in the store alone.
  if (!gEdition.tool) io.integer("SenUchiflg", t.SenUchiflg, 0);
  io.integer("SenMeiflg", t.SenMeiflg, 0);
  io.integer("Tateflg", t.Tateflg, 0);
  io.integer("CSVALL", t.CSVALL, 0);
  io.integer("Letters", t.Letters, 3);
  io.integer("CSVKOME", t.CSVKOME, 0);
  io.text("FMOJIS", t.FMOJIS, " ");
  io.integer("FMOJIFLG", t.FMOJIFLG, 1);
  io.integer("DATE", t.DATE, 0);
  io.dates(t.DATEs, true);
}

// The keys of a print set after its printer, in their stored order.
template <class IO>
void printKeys(IO& io, PrintSettings& p) {
  io.text("FontName", p.FontName, "ＭＳ Ｐゴシック");
  io.single("FontSize", p.FontSize, 10);
  io.boolean("FontBold", p.FontBold, false);
  io.boolean("FontItalic", p.FontItalic, false);
  io.boolean("FontStrike", p.FontStrike, false);
  io.boolean("FontLine", p.FontLine, false);
  io.integer("YOffset", p.YOffset, 10);
  io.integer("XOffset", p.XOffset, 15);
  io.order("TPFlg", p.TPFlg);
  io.order("CPFlg", p.CPFlg);
  io.order("RPFlg", p.RPFlg);
  io.order("LPFlg", p.LPFlg);
  io.integer("Ryaku", p.Ryaku, 0);
  if (!gEdition.tool) io.integer("RyakuM", p.RyakuM, 0);
  io.integer("Senflg", p.Senflg, 0);
  io.integer("SenClsflg", p.SenClsflg, 0);
  io.integer("SenMeiflg", p.SenMeiflg, 0);
  io.integer("Tateflg", p.Tateflg, 0);
  io.integer("EView", p.EView, 1);
  io.integer("EViewZ", p.EViewZ, 0);
  io.integer("PrnALL", p.PrnALL, 0);
  io.integer("PRNStar", p.PRNStar, 0);
  io.integer("Pagesizeflg", p.Pagesizeflg, 0);
  io.integer("Pagesizeflg2", p.Pagesizeflg2, 0);
  io.integer("NumPerPage", p.NumPerPage, 1);
  io.integer("Widthsizeflg", p.Widthsizeflg, 0);
  io.integer("CMTFlg", p.CMTFlg, 0);
  io.text("CMTTEXT", p.CMTTEXT);
  if (!gEdition.tool) io.integer("KOBETU", p.KOBETU, 0);
  io.integer("gintNNoPage", p.gintNNoPage, 0);
  io.integer("gintNNoPageN", p.gintNNoPageN, 0);
  io.integer("gintNNoPageP", p.gintNNoPageP, 0);
  io.integer("gintNNoPageT", p.gintNNoPageT, 0);
  io.integer("IttePrint", p.IttePrint, 0);
  io.integer("Letters", p.Letters, 3);
  io.integer("gintPrintKei", p.gintPrintKei, 0);
  io.integer("gintPrintKeiMulti", p.gintPrintKeiMulti, 1);
  io.integer("gintPrintKeiN", p.gintPrintKeiN, 0);
  io.integer("gintPrintKeiL", p.gintPrintKeiL, 0);
  io.integer("Naname", p.Naname, 0);
  io.integer("DATE", p.DATE, 0);
  // The flag only changes the sequence in which the last two dates are read; each key still goes
  // to the element of its own number.
  io.dates(p.DATEs, false);
}

// With max 6, a stored 0 gives 3, 4 stays 4 and 8 gives 6.
int16_t clampLetters(int16_t v, int16_t max) {
  if (v <= 0) return 3;
  return v > max ? max : v;
}

// A font size a page can still hold: not above 0 gives the default 10.
float clampFontSize(float v) {
  // Written as a negation so that a NaN also ends up at 10; the test v <= 0 would let it through.
  if (!(v > 0)) return 10;
  return v > 200 ? 200 : v;
}

void loadTextSet() {
  TextSettings& t = gTxtSet;
  Reader r("CSVOUT" + gOut.gstrCSVReg);
  textKeys(r, t);
  t.Letters = clampLetters(t.Letters, kTxtLettersMax);
  // Set before the read, since the field serves as its own default: a missing key gives 5 on the
  // first load and keeps the kind already in memory on later ones.
  if (t.CSVBANGO == 0) t.CSVBANGO = 5;
  if (!gEdition.tool) r.integer("CSVBANGO", t.CSVBANGO, t.CSVBANGO);
}

// The four device keys take the current printer's values as defaults; with
// no printer to ask, fixed defaults, so that the stored printer survives a
// start without one.
void loadDeviceKeys(Reader& r) {
  PrintSettings& p = gPrnSet;
  DeviceSettings dev;
  if (!printers().values(dev)) {
    dev.PaperSize = 9;
    dev.Orientation = 1;
    dev.DefaultSource = 7;
  }
  r.integer("PaperSize", p.PaperSize, dev.PaperSize);
  // Checked after the read, so it catches a code of 0 or below whether it came from the store,
  // from the printer's default or from the field's earlier value.
  if (p.PaperSize <= 0) p.PaperSize = 9;
  r.integer("Orientation", p.Orientation, dev.Orientation);
  r.integer("DevModeDS", p.DevModeDS, dev.DefaultSource);
  r.text("DevName", p.DevName, dev.DeviceName);
}

void applyStoredPrinter() {
  PrintSettings& p = gPrnSet;
  PrinterService& ps = printers();
  if (ps.currentName() != p.DevNameU) {
    for (const std::string& name : ps.printerNames()) {
      // Names are compared in upper case, but setCurrent gets the spelling from the printer list.
      // If none matches, the current printer stays.
      if (fUpperName(name) != p.DevNameU) continue;
      // A document still open is ended before the switch, on the printer it was begun on.
      ps.EndDoc();
      ps.setCurrent(name);
      break;
    }
  }
  // 1024 is the value of kPrnDlgDefault, so no dialog appears.
  sPrinterApply(1024, p.DevNameU);
  sOrientStored();
  DeviceSettings dev;
  // Read back only after both calls above, so that the set holds what the printer reports and not
  // what was asked of it. A paper code of 0 is not taken over, which keeps PaperSize above 0.
  if (ps.values(dev)) {
    if (dev.PaperSize != 0) p.PaperSize = dev.PaperSize;
    p.Orientation = dev.Orientation;
  }
}

void loadPrintSet(bool applyPrinter) {
  PrintSettings& p = gPrnSet;
  Reader r("Print" + gOut.gstrPrtReg);
  r.text("SetteiName", p.SetteiName);
  if (p.PrnBANGO == 0) p.PrnBANGO = 4;
  r.integer("PrnBANGO", p.PrnBANGO, p.PrnBANGO);
  loadDeviceKeys(r);
  // Has to come before applyStoredPrinter, which finds the printer by this name. It is derived
  // anew on each load because it is not stored.
  p.DevNameU = fUpperName(p.DevName);
  if (applyPrinter) applyStoredPrinter();

  gRecent.LastFile = GetSetting(kAppName, "USER", "LastFile", "");

  // This list has none of the device keys, so the paper and orientation just read back from the
  // printer are not overwritten by stored ones.
  printKeys(r, p);
  // The Reader takes any number that fits the type, so the limits are applied here, once all keys
  // are in.
  p.FontSize = clampFontSize(p.FontSize);
  p.Letters = clampLetters(p.Letters, kPrnLettersMax);
  if (p.gintPrintKeiMulti < 1) p.gintPrintKeiMulti = 1;
  if (p.gintPrintKeiMulti > 99) p.gintPrintKeiMulti = 99;

  Reader html("HTML");
  html.text("Size", p.HtmlSize, "+0");
  html.text("home", p.HtmlHome, "index.html");
}

}  // namespace

std::string fBoolText(bool v) { return v ? "True" : "False"; }

std::string fSingleText(float v) {
  char buf[32];
  // to_chars gives the shortest text that reads back as the same float, with a point in any
  // locale. It writes no terminating zero, hence the string built from two pointers.
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

void prnSetteiLoad(bool applyPrinter) {
  loadTextSet();
  loadPrintSet(applyPrinter);
}

// The printer's keys are written one by one because they are outside printKeys: on load they need
// the current printer's values as defaults. The HTML values have their own save, and FRAME is in
// neither list, so it is not written here.
void prnSetteiSave() {
  Writer c("CSVOUT" + gOut.gstrCSVReg);
  textKeys(c, gTxtSet);

  PrintSettings& p = gPrnSet;
  Writer w("Print" + gOut.gstrPrtReg);
  w.text("SetteiName", p.SetteiName);
  w.text("DevName", p.DevName);
  w.integer("PaperSize", p.PaperSize);
  w.integer("Orientation", p.Orientation);
  w.integer("DevModeDS", p.DevModeDS);
  printKeys(w, p);
}

void htmSetteiSave() {
  Writer h("HTML");
  h.text("Size", gPrnSet.HtmlSize);
  h.text("home", gPrnSet.HtmlHome);
}

void prnSetteiOpenSave() {
  // The call goes to each loaded form; whether a form publishes the procedure is not checked here.
  for (const FormInfo& f : loadedForms()) callForm(f.id, kSetteiKeepProc);
}

}  // namespace hm
