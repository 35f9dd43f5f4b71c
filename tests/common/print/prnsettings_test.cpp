/*
 * Checks the print set in gPrnSet and the text output set in gTxtSet on their way to and from the
 * settings store. Each is kept in a section numbered by gOut, such as Print3 and CSVOUT7. Loading
 * fills gaps from defaults and from the current printer, and corrects bad values; with true as
 * argument it also applies the result to the printer, with false it leaves the printer alone.
 * Saving must keep the name of a printer that is not there.
 */
#include "common/print/prnsettings.h"

#include <gtest/gtest.h>

#include "common/datainit.h"
#include "common/recent.h"
#include "tests/common/print/print_fixture.h"

namespace hm {
namespace {

class PrnSetteiTest : public PrintTest {};

TEST_F(PrnSetteiTest, EmptyStoreLoadsTheDefaultsAndThePrintersDevice) {
  prn.add("LBP");
  // Orientation and bin differ from the fixed defaults of 1 and 7, so finding 2 and 4 in the set
  // proves that they came from the printer.
  prn.cur().Orientation = 2;
  prn.cur().DefaultSource = 4;
  // The same load also fills the record of the last opened file.
  put("USER", "LastFile", "/tmp/a.hme");
  prnSetteiLoad(false);
  const PrintSettings& p = gPrnSet;
  const TextSettings& t = gTxtSet;
  for (const ItemOrder* o : {&p.TPFlg, &p.CPFlg, &p.RPFlg, &p.LPFlg, &t.TCFlg, &t.CCFlg, &t.RCFlg, &t.LCFlg})
    EXPECT_EQ(*o, kDefaultItemOrder);
  EXPECT_EQ(p.Letters, 3);
  EXPECT_EQ(t.Letters, 3);
  EXPECT_EQ(p.FontName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(p.FontSize, 10.0f);
  EXPECT_EQ(p.YOffset, 10);
  EXPECT_EQ(p.XOffset, 15);
  EXPECT_EQ(p.NumPerPage, 1);
  EXPECT_EQ(p.gintPrintKeiMulti, 1);
  EXPECT_EQ(p.EView, 1);
  EXPECT_EQ(t.FMOJIS, " ");
  EXPECT_EQ(t.FMOJIFLG, 1);
  EXPECT_EQ(p.HtmlSize, "+0");
  EXPECT_EQ(p.HtmlHome, "index.html");
  EXPECT_EQ(p.PaperSize, 9);
  EXPECT_EQ(p.Orientation, 2);
  EXPECT_EQ(p.DevModeDS, 4);
  EXPECT_EQ(p.DevName, "LBP");
  EXPECT_EQ(p.PrnBANGO, 4);
  EXPECT_EQ(t.CSVBANGO, 5);
  EXPECT_EQ(gRecent.LastFile, "/tmp/a.hme");
  EXPECT_TRUE(prn.log.empty());  // the start-up load applies nothing
}

TEST_F(PrnSetteiTest, StoredValuesAreCorrectedAndHeldInRange) {
  prn.add("LBP");
  struct Case {
    const char* section;
    const char* key;
    const char* stored;
  };
  const Case cases[] = {
      {"Print0", "TPFlg0", "3"}, {"Print0", "TPFlg1", "2"}, {"Print0", "TPFlg2", "2"},
      {"Print0", "TPFlg3", "0"}, {"Print0", "TPFlg4", "2"},
      // An order that prints nothing.
      {"Print0", "CPFlg0", "4"}, {"Print0", "CPFlg1", "0"}, {"Print0", "CPFlg2", "0"},
      {"Print0", "CPFlg3", "0"}, {"Print0", "CPFlg4", "0"},
      {"Print0", "Letters", "500"}, {"CSVOUT0", "Letters", "0"}, {"Print0", "PaperSize", "0"},
      {"Print0", "FontSize", "-1"}, {"Print0", "gintPrintKeiMulti", "0"}, {"Print0", "NumPerPage", "abc"},
      {"Print0", "FontBold", "True"}, {"Print0", "FontItalic", "maybe"},
  };
  // Two rules are at work. A number out of range is repaired: Letters 500 drops to the maximum,
  // and a paper size of 0 becomes 9. Text that cannot be read as a value, such as "abc" or
  // "maybe", leaves memory unchanged, which is why two fields are set beforehand.
  for (const Case& c : cases) put(c.section, c.key, c.stored);
  gPrnSet.NumPerPage = 6;
  gPrnSet.FontItalic = true;
  prnSetteiLoad(false);
  // The stored order 3, 2, 2, 0, 2 comes back as 1, 2, 0, 0, 0. An order that would print nothing
  // is replaced as a whole by the default.
  EXPECT_EQ(gPrnSet.TPFlg, (ItemOrder{1, 2, 0, 0, 0}));
  EXPECT_EQ(gPrnSet.CPFlg, kDefaultItemOrder);
  EXPECT_EQ(gPrnSet.Letters, kPrnLettersMax);
  EXPECT_EQ(gTxtSet.Letters, 3);
  EXPECT_EQ(gPrnSet.PaperSize, 9);
  EXPECT_EQ(gPrnSet.FontSize, 10.0f);
  EXPECT_EQ(gPrnSet.gintPrintKeiMulti, 1);
  EXPECT_EQ(gPrnSet.NumPerPage, 6);  // "abc" keeps the earlier value
  EXPECT_TRUE(gPrnSet.FontBold);
  EXPECT_TRUE(gPrnSet.FontItalic);

  put("Print0", "FontSize", "abc");
  // The upper end is cut to 99, while 0 above was raised to 1. The text set has its own cap for
  // Letters, apart from that of the print set.
  put("Print0", "gintPrintKeiMulti", "500");
  put("CSVOUT0", "Letters", "8");
  gPrnSet.FontSize = 12;
  prnSetteiLoad(false);
  EXPECT_EQ(gPrnSet.FontSize, 12.0f);
  EXPECT_EQ(gPrnSet.gintPrintKeiMulti, 99);
  EXPECT_EQ(gTxtSet.Letters, kTxtLettersMax);
}

TEST_F(PrnSetteiTest, SaveWritesExactlyTheKeysOfBothSetsInTheirTextForms) {
  prn.add("LBP");
  prnSetteiLoad(false);
  gPrnSet.FontSize = 10.5f;
  gPrnSet.FontStrike = true;
  gPrnSet.PrnBANGO = 7;
  gTxtSet.CSVBANGO = 33;
  prnSetteiSave();
  // The sum covers both sets and nothing else, so one stray or forgotten key fails the test.
  EXPECT_EQ(settings.size(), 47u + 76u);
  EXPECT_EQ(get("Print0", "FontSize"), "10.5");
  EXPECT_EQ(get("Print0", "FontStrike"), "True");
  EXPECT_EQ(get("Print0", "FontBold"), "False");
  // Empty dates are written as empty texts rather than left out.
  EXPECT_EQ(get("Print0", "DATE14"), "");
  EXPECT_EQ(get("CSVOUT0", "DATE13"), "");
  // The numbers PrnBANGO and CSVBANGO live in memory and are not saved.
  EXPECT_EQ(get("Print0", "PrnBANGO"), "<none>");
  EXPECT_EQ(get("CSVOUT0", "CSVBANGO"), "<none>");
  gPrnSet.FontSize = 10;
  prnSetteiSave();
  // A whole size is written without a decimal point.
  EXPECT_EQ(get("Print0", "FontSize"), "10");

  htmSetteiSave();
  EXPECT_EQ(get("HTML", "Size"), "+0");
  EXPECT_EQ(get("HTML", "home"), "index.html");
}

TEST_F(PrnSetteiTest, SaveThenLoadGivesEveryFieldBack) {
  prn.add("LBP");
  gOut.gstrPrtReg = "3";
  gOut.gstrCSVReg = "7";  // no set of that number exists; it simply names a section
  // Loading first gives valid values to any field not set below.
  prnSetteiLoad(false);
  PrintSettings& p = gPrnSet;
  TextSettings& t = gTxtSet;
  p.SetteiName = "学年用";
  p.DevName = "Other";
  p.DevNameU = "OTHER";
  p.PaperSize = 12;
  p.Orientation = 2;
  p.DevModeDS = 3;
  p.FontName = "ＭＳ 明朝";
  // 9.6 has no exact binary form, so the stored text must be precise enough to give back the same
  // float.
  p.FontSize = 9.6f;
  p.FontBold = p.FontLine = true;
  p.YOffset = -4;
  p.XOffset = 30;
  // A repeat in an order is not wrong as such: this one holds 2 twice and must pass the correction
  // on loading unchanged.
  p.TPFlg = {2, 0, 1, 0, 2};
  p.LPFlg = {3, 1, 0, 3, 2};
  p.RyakuM = 2;
  p.Senflg = p.SenClsflg = p.SenMeiflg = p.Tateflg = 1;
  p.EViewZ = 3;
  p.PrnALL = p.PRNStar = p.Pagesizeflg = 1;
  p.Pagesizeflg2 = 6;
  p.NumPerPage = 8;
  p.CMTFlg = 1;
  p.CMTTEXT = "メモ, \"引用\"";
  p.KOBETU = p.gintNNoPage = p.gintNNoPageN = p.gintNNoPageP = p.gintNNoPageT = p.IttePrint = 1;
  p.Letters = 7;
  p.gintPrintKei = 2;
  p.gintPrintKeiMulti = 42;
  p.gintPrintKeiN = p.gintPrintKeiL = p.Naname = p.DATE = 1;
  // The leading space is part of the text; trimming on load would make the comparison fail.
  for (int d = 1; d <= 14; ++d) p.DATEs[d] = " 4/" + std::to_string(d) + " (月)";
  t.SetteiName = "CSV";
  t.CCFlg = {1, 0, 0, 0, 1};
  t.Ryaku = 1;
  t.SenUchiflg = t.CSVALL = t.CSVKOME = 1;
  t.Letters = 6;
  t.FMOJIS = "　";
  t.FMOJIFLG = 0;
  t.DATE = 1;
  for (int d = 1; d <= 14; ++d) t.DATEs[d] = "d" + std::to_string(d);
  prnSetteiSave();
  // prnSetteiSave does not write the HTML keys, so the value goes into the store by hand and into
  // memory to match.
  put("HTML", "Size", "+2");
  p.HtmlSize = "+2";

  // Copies are taken before resetPrint clears the records, so the comparison is with what was
  // saved and not with leftovers in memory.
  const PrintSettings savedP = p;
  const TextSettings savedT = t;
  resetPrint();
  // These two are not stored, so they are carried over by hand; without that the whole-record
  // comparison would fail.
  gPrnSet.PrnBANGO = savedP.PrnBANGO;
  gTxtSet.CSVBANGO = savedT.CSVBANGO;
  prnSetteiLoad(false);
  EXPECT_EQ(gPrnSet, savedP);
  EXPECT_EQ(gTxtSet, savedT);
  EXPECT_EQ(get("Print3", "SetteiName"), "学年用");
  EXPECT_EQ(get("CSVOUT7", "SetteiName"), "CSV");
}

// With no printer to ask, the stored name and device values must stay in the set. Replacing them
// with defaults would lose the user's printer at the next save.
TEST_F(PrnSetteiTest, WithoutAPrinterTheStoredPrinterSurvivesTheNextSave) {
  put("Print0", "DevName", "Canon LBP");
  put("Print0", "Orientation", "2");
  put("Print0", "DevModeDS", "4");
  prnSetteiLoad(false);
  EXPECT_EQ(gPrnSet.DevName, "Canon LBP");
  EXPECT_EQ(gPrnSet.Orientation, 2);
  EXPECT_EQ(gPrnSet.PaperSize, 9);
  prnSetteiSave();
  EXPECT_EQ(get("Print0", "DevName"), "Canon LBP");
  EXPECT_EQ(get("Print0", "DevModeDS"), "4");

  // Nothing stored and no printer: the fixed defaults.
  resetPrint();
  settings.clear();
  // Applying with no printer at all must also end in the fixed defaults.
  prnSetteiLoad(true);
  EXPECT_EQ(gPrnSet.DevName, "");
  EXPECT_EQ(gPrnSet.PaperSize, 9);
  EXPECT_EQ(gPrnSet.Orientation, 1);
  EXPECT_EQ(gPrnSet.DevModeDS, 7);
}

TEST_F(PrnSetteiTest, ApplyingFindsTheStoredPrinterInAnyLetterCase) {
  prn.add("Office");
  // The match is the second printer, so the test also proves that applying switches away from the
  // first one.
  prn.add("LBP-2").dev.Orientation = 1;
  put("Print0", "DevName", "lbp-2");
  put("Print0", "Orientation", "2");
  put("Print0", "PaperSize", "8");
  prnSetteiLoad(true);
  EXPECT_EQ(prn.currentName(), "LBP-2");
  EXPECT_EQ(prn.cur().Orientation, 2);
  EXPECT_EQ(prn.cur().PaperSize, 8);
  // DevNameU takes the spelling of the printer found, not the stored "lbp-2".
  EXPECT_EQ(gPrnSet.DevNameU, "LBP-2");
  EXPECT_EQ(gPrnSet.Orientation, 2);
  EXPECT_EQ(gPrnSet.PaperSize, 8);
  EXPECT_EQ(prn.list[0].dev.Orientation, 1);  // the other printer is left alone
}

TEST_F(PrnSetteiTest, AnUnknownStoredPrinterKeepsTheCurrentOneAndIsSavedUnchanged) {
  prn.add("Office");
  put("Print0", "DevName", "Gone Printer");
  // Even when applying, a name that matches no printer shows no dialog and leaves the current
  // printer in place. The name stays in the set, so the printer can be found again once it is
  // back.
  prnSetteiLoad(true);
  EXPECT_EQ(prn.currentName(), "Office");
  EXPECT_EQ(gPrnSet.DevName, "Gone Printer");
  prnSetteiSave();
  EXPECT_EQ(get("Print0", "DevName"), "Gone Printer");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrnSetteiTest, DataInitialisationReadsIntoTheSameRecord) {
  put("Print0", "Senflg", "1");
  put("Print0", "SenClsflg", "1");
  // sDataInit reads these two keys as well, and both must land in gPrnSet and not in a copy of its
  // own.
  sDataInit();
  EXPECT_EQ(gPrnSet.Senflg, 1);
  EXPECT_EQ(gPrnSet.SenClsflg, 1);
}

}  // namespace
}  // namespace hm
