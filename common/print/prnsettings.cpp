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
#include "platform/printer.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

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
    if (!settingsStore().read(kAppName, sec_, key, v)) {
      field = def;
      return;
    }
    int16_t out = 0;
    if (IsNumeric(v) && CInt(Val(v), out)) field = out;
  }
  void single(const char* key, float& field, float def) {
    std::string v;
    if (!settingsStore().read(kAppName, sec_, key, v)) {
      field = def;
      return;
    }
    if (!IsNumeric(v)) return;
    const double d = Val(v);
    if (std::isfinite(d) && std::fabs(d) <= 3.4e38) field = static_cast<float>(d);
  }
  void boolean(const char* key, bool& field, bool def) {
    std::string v;
    const bool present = settingsStore().read(kAppName, sec_, key, v);
    field = GetSettingBool(kAppName, sec_, key, present ? field : def);
  }
  // An item order: the earlier holder of a line keeps it, the count is
  // recounted; an order that prints nothing takes the default order.
  void order(const char* prefix, ItemOrder& field) {
    for (int i = 0; i <= 4; ++i) integer((prefix + std::to_string(i)).c_str(), field[i], kDefaultItemOrder[i]);
    sPrnFlgUniq(std::span<int16_t, 5>(field));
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
  static std::string dateKey(int d) { return std::string("DATE") + (d < 10 ? "0" : "") + std::to_string(d); }
  std::string sec_;
};

class Writer {
public:
  explicit Writer(std::string section) : sec_(std::move(section)) {}
  void text(const char* key, const std::string& v) { SaveSetting(kAppName, sec_, key, v); }
  void integer(const char* key, int16_t v) { text(key, std::to_string(v)); }
  void order(const char* prefix, const ItemOrder& v) {
    for (int i = 0; i <= 4; ++i) integer((prefix + std::to_string(i)).c_str(), v[i]);
  }
  void dates(const std::array<std::string, 15>& v) {
    for (int d = 1; d <= 14; ++d) text((std::string("DATE") + (d < 10 ? "0" : "") + std::to_string(d)).c_str(), v[d]);
  }

private:
  std::string sec_;
};

int16_t clampLetters(int16_t v, int16_t max) {
  if (v <= 0) return 3;
  return v > max ? max : v;
}

// A font size a page can still hold: not above 0 gives the default 10.
float clampFontSize(float v) {
  if (!(v > 0)) return 10;
  return v > 200 ? 200 : v;
}

void loadTextSet() {
  TextSettings& t = gTxtSet;
  Reader r("CSVOUT" + gOut.gstrCSVReg);
  r.text("SetteiName", t.SetteiName);
  r.order("TCFlg", t.TCFlg);
  r.order("CCFlg", t.CCFlg);
  r.order("RCFlg", t.RCFlg);
  r.order("LCFlg", t.LCFlg);
  r.integer("Ryaku", t.Ryaku, 0);
  r.integer("Senflg", t.Senflg, 0);
  r.integer("SenClsflg", t.SenClsflg, 0);
  if (!gEdition.tool) r.integer("SenUchiflg", t.SenUchiflg, 0);
  r.integer("SenMeiflg", t.SenMeiflg, 0);
  r.integer("Tateflg", t.Tateflg, 0);
  r.integer("CSVALL", t.CSVALL, 0);
  r.integer("Letters", t.Letters, 3);
  t.Letters = clampLetters(t.Letters, kTxtLettersMax);
  r.integer("CSVKOME", t.CSVKOME, 0);
  r.text("FMOJIS", t.FMOJIS, " ");
  r.integer("FMOJIFLG", t.FMOJIFLG, 1);
  r.integer("DATE", t.DATE, 0);
  r.dates(t.DATEs, true);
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
      if (fUpperName(name) != p.DevNameU) continue;
      ps.EndDoc();
      ps.setCurrent(name);
      break;
    }
  }
  sPrinterApply(1024, p.DevNameU);
  sOrientStored();
  DeviceSettings dev;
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
  p.DevNameU = fUpperName(p.DevName);
  if (applyPrinter) applyStoredPrinter();

  gRecent.LastFile = GetSetting(kAppName, "USER", "LastFile", "");

  r.text("FontName", p.FontName, "ＭＳ Ｐゴシック");
  r.single("FontSize", p.FontSize, 10);
  p.FontSize = clampFontSize(p.FontSize);
  r.boolean("FontBold", p.FontBold, false);
  r.boolean("FontItalic", p.FontItalic, false);
  r.boolean("FontStrike", p.FontStrike, false);
  r.boolean("FontLine", p.FontLine, false);
  r.integer("YOffset", p.YOffset, 10);
  r.integer("XOffset", p.XOffset, 15);
  r.order("TPFlg", p.TPFlg);
  r.order("CPFlg", p.CPFlg);
  r.order("RPFlg", p.RPFlg);
  r.order("LPFlg", p.LPFlg);
  r.integer("Ryaku", p.Ryaku, 0);
  if (!gEdition.tool) r.integer("RyakuM", p.RyakuM, 0);
  r.integer("Senflg", p.Senflg, 0);
  r.integer("SenClsflg", p.SenClsflg, 0);
  r.integer("SenMeiflg", p.SenMeiflg, 0);
  r.integer("Tateflg", p.Tateflg, 0);
  r.integer("EView", p.EView, 1);
  r.integer("EViewZ", p.EViewZ, 0);
  r.integer("PrnALL", p.PrnALL, 0);
  r.integer("PRNStar", p.PRNStar, 0);
  r.integer("Pagesizeflg", p.Pagesizeflg, 0);
  r.integer("Pagesizeflg2", p.Pagesizeflg2, 0);
  r.integer("NumPerPage", p.NumPerPage, 1);
  r.integer("Widthsizeflg", p.Widthsizeflg, 0);
  r.integer("CMTFlg", p.CMTFlg, 0);
  r.text("CMTTEXT", p.CMTTEXT);
  if (!gEdition.tool) r.integer("KOBETU", p.KOBETU, 0);
  r.integer("gintNNoPage", p.gintNNoPage, 0);
  r.integer("gintNNoPageN", p.gintNNoPageN, 0);
  r.integer("gintNNoPageP", p.gintNNoPageP, 0);
  r.integer("gintNNoPageT", p.gintNNoPageT, 0);
  r.integer("IttePrint", p.IttePrint, 0);
  r.integer("Letters", p.Letters, 3);
  p.Letters = clampLetters(p.Letters, kPrnLettersMax);
  r.integer("gintPrintKei", p.gintPrintKei, 0);
  r.integer("gintPrintKeiMulti", p.gintPrintKeiMulti, 1);
  if (p.gintPrintKeiMulti < 1) p.gintPrintKeiMulti = 1;
  if (p.gintPrintKeiMulti > 99) p.gintPrintKeiMulti = 99;
  r.integer("gintPrintKeiN", p.gintPrintKeiN, 0);
  r.integer("gintPrintKeiL", p.gintPrintKeiL, 0);

  Reader html("HTML");
  html.text("Size", p.HtmlSize, "+0");
  html.text("home", p.HtmlHome, "index.html");

  r.integer("Naname", p.Naname, 0);
  r.integer("DATE", p.DATE, 0);
  r.dates(p.DATEs, false);
}

}  // namespace

std::string fBoolText(bool v) { return v ? "True" : "False"; }

std::string fSingleText(float v) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

void prnSetteiLoad(bool applyPrinter) {
  loadTextSet();
  loadPrintSet(applyPrinter);
}

void prnSetteiSave() {
  const TextSettings& t = gTxtSet;
  Writer c("CSVOUT" + gOut.gstrCSVReg);
  c.text("SetteiName", t.SetteiName);
  c.order("TCFlg", t.TCFlg);
  c.order("CCFlg", t.CCFlg);
  c.order("RCFlg", t.RCFlg);
  c.order("LCFlg", t.LCFlg);
  c.integer("Ryaku", t.Ryaku);
  c.integer("Senflg", t.Senflg);
  c.integer("SenClsflg", t.SenClsflg);
  if (!gEdition.tool) c.integer("SenUchiflg", t.SenUchiflg);
  c.integer("SenMeiflg", t.SenMeiflg);
  c.integer("Tateflg", t.Tateflg);
  c.integer("CSVALL", t.CSVALL);
  c.integer("Letters", t.Letters);
  c.integer("CSVKOME", t.CSVKOME);
  c.text("FMOJIS", t.FMOJIS);
  c.integer("FMOJIFLG", t.FMOJIFLG);
  c.integer("DATE", t.DATE);
  c.dates(t.DATEs);

  const PrintSettings& p = gPrnSet;
  Writer w("Print" + gOut.gstrPrtReg);
  w.text("SetteiName", p.SetteiName);
  w.text("DevName", p.DevName);
  w.integer("PaperSize", p.PaperSize);
  w.integer("Orientation", p.Orientation);
  w.integer("DevModeDS", p.DevModeDS);
  w.text("FontName", p.FontName);
  w.text("FontSize", fSingleText(p.FontSize));
  w.text("FontBold", fBoolText(p.FontBold));
  w.text("FontItalic", fBoolText(p.FontItalic));
  w.text("FontStrike", fBoolText(p.FontStrike));
  w.text("FontLine", fBoolText(p.FontLine));
  w.integer("YOffset", p.YOffset);
  w.integer("XOffset", p.XOffset);
  w.order("TPFlg", p.TPFlg);
  w.order("CPFlg", p.CPFlg);
  w.order("RPFlg", p.RPFlg);
  w.order("LPFlg", p.LPFlg);
  w.integer("Ryaku", p.Ryaku);
  if (!gEdition.tool) w.integer("RyakuM", p.RyakuM);
  w.integer("Senflg", p.Senflg);
  w.integer("SenClsflg", p.SenClsflg);
  w.integer("SenMeiflg", p.SenMeiflg);
  w.integer("Tateflg", p.Tateflg);
  w.integer("EView", p.EView);
  w.integer("EViewZ", p.EViewZ);
  w.integer("PrnALL", p.PrnALL);
  w.integer("PRNStar", p.PRNStar);
  w.integer("Pagesizeflg", p.Pagesizeflg);
  w.integer("Pagesizeflg2", p.Pagesizeflg2);
  w.integer("NumPerPage", p.NumPerPage);
  w.integer("Widthsizeflg", p.Widthsizeflg);
  w.integer("CMTFlg", p.CMTFlg);
  w.text("CMTTEXT", p.CMTTEXT);
  if (!gEdition.tool) w.integer("KOBETU", p.KOBETU);
  w.integer("gintNNoPage", p.gintNNoPage);
  w.integer("gintNNoPageN", p.gintNNoPageN);
  w.integer("gintNNoPageP", p.gintNNoPageP);
  w.integer("gintNNoPageT", p.gintNNoPageT);
  w.integer("IttePrint", p.IttePrint);
  w.integer("Letters", p.Letters);
  w.integer("gintPrintKei", p.gintPrintKei);
  w.integer("gintPrintKeiMulti", p.gintPrintKeiMulti);
  w.integer("gintPrintKeiN", p.gintPrintKeiN);
  w.integer("gintPrintKeiL", p.gintPrintKeiL);
  w.integer("Naname", p.Naname);
  w.integer("DATE", p.DATE);
  w.dates(p.DATEs);
}

void htmSetteiSave() {
  Writer h("HTML");
  h.text("Size", gPrnSet.HtmlSize);
  h.text("home", gPrnSet.HtmlHome);
}

}  // namespace hm
