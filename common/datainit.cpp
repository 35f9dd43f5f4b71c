/*
 * Resets the shared globals to an empty timetable and reloads the settings that go with it.
 * sDataInit runs the shared reset first and then adds the builder's own settings, while
 * sGakujiChoiceLoad can also run alone. Tables are cut back to elements 0 and 1 with their counts
 * at 0, so element 0 stays usable as the \"none\" record. The options in gOpt, the day count and
 * the register texts in gOut are read here but not set, so they must hold their values before the
 * call.
 */
#include "common/datainit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <string>

#include "common/globals.h"
#include "common/itte.h"
#include "common/print/prnsettings.h"
#include "common/tileclip.h"
#include "platform/settings.h"

namespace hm {

namespace {

// Fills the weekday and school-year names and the colours looked up by the same kind of index.
void fillNameTables(NameTables& n) {
  static const char* const kYoubi[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
  // The names repeat after seven, so index 8 gives 月曜日 again and 14 gives 日曜日; a day index may run
  // one week past the first without being reduced.
  for (int i = 0; i <= 14; ++i) n.YoubiName[i] = kYoubi[i % 7];

  static const char* const kGakunen[] = {"",       "１年",   "２年",   "３年",   "４年", "５年", "６年",
                                         "中１年", "中２年", "中３年", "高１年", "高２年", "高３年", "高４年",
                                         "短１年", "短２年", "ほか",   "７年",   "８年", "９年"};
  for (int i = 0; i < 20; ++i) n.GakunenName[i] = kGakunen[i];

  // There is one colour for each GakunenName index, so an entry inserted in one list must be
  // inserted in the other. Index 0, the empty name, gets 0.
  n.GakunenColor = {0,
                    RGB(0, 128, 255), RGB(255, 0, 128), RGB(0, 128, 0),   RGB(128, 0, 255), RGB(255, 0, 0),
                    RGB(0, 144, 16),  RGB(0, 0, 255),   RGB(192, 0, 192), RGB(0, 192, 192), RGB(128, 128, 0),
                    RGB(0, 64, 0),    RGB(192, 0, 64),  RGB(0, 96, 16),   RGB(255, 128, 0), RGB(0, 128, 0),
                    RGB(128, 0, 0),   RGB(0, 0, 255),   RGB(192, 0, 192), RGB(0, 192, 192)};

  n.NameColor = {0,
                 RGB(0, 128, 255), RGB(255, 0, 128), RGB(0, 128, 0),   RGB(128, 0, 255), RGB(255, 0, 0),
                 RGB(0, 64, 16),   RGB(0, 0, 255),   RGB(192, 0, 192), RGB(0, 192, 192), RGB(128, 128, 0),
                 RGB(0, 64, 0),    RGB(192, 0, 48),  RGB(0, 96, 16),   RGB(255, 128, 0), RGB(0, 128, 0),
                 RGB(128, 0, 0),   RGB(0, 64, 255),  RGB(255, 0, 64),  RGB(32, 64, 0),   RGB(64, 0, 255),
                 RGB(64, 0, 0),    RGB(0, 128, 32),  RGB(0, 0, 64),    RGB(64, 0, 64),   RGB(0, 64, 64),
                 RGB(64, 64, 0),   RGB(0, 32, 0),    RGB(192, 0, 32),  RGB(0, 16, 32),   RGB(255, 64, 0),
                 RGB(0, 32, 0),    RGB(32, 0, 0)};
}

void fillLabelTables(NameTables& n) {
  static const char* const kDigit[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  static const char* const kRoman[] = {"０", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
  static const char* const kAlpha[] = {"　", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ",
                                       "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ",
                                       "Ｔ", "Ｕ", "Ｖ", "Ｗ", "Ｘ", "Ｙ", "Ｚ"};
  for (int k = 0; k <= 26; ++k) {
    // Numbers from 10 up are put together from two full-width digits: 26 becomes ２ and ６.
    n.LabelNum[k] = k < 10 ? std::string(kDigit[k]) : std::string(kDigit[k / 10]) + kDigit[k % 10];
    // Twenty is written "ⅩⅩ" alone: the remainder 0 has no numeral.
    if (k <= 10) n.LabelRoman[k] = kRoman[k];
    else if (k < 20) n.LabelRoman[k] = std::string("Ⅹ") + kRoman[k - 10];
    else n.LabelRoman[k] = k == 20 ? std::string("ⅩⅩ") : std::string("ⅩⅩ") + kRoman[k - 20];
    n.LabelAlpha[k] = kAlpha[k];
  }
}

// Builds a mark of six full-width characters in which each school kind has a fixed place. TANK and
// KOSN share place 4 and the same character, so setting both changes nothing. With TYUU and KOUK
// on, places 2 and 3 read 中高 and the others stay blank.
void buildSchoolGakuMark() {
  struct Mark {
    const char* key;
    int pos;
    const char* ch;
  };
  static const Mark kMarks[] = {{"SYOU", 1, "小"}, {"TYUU", 2, "中"}, {"KOUK", 3, "高"},
                                {"TANK", 4, "専"}, {"KOSN", 4, "専"}, {"DAIG", 5, "大"}};
  FixStr<6>& m = gData.SchoolGakuMark;
  // Blanked first, so that a kind switched off since the last call leaves no character behind.
  m = "　　　　　　";
  for (const Mark& k : kMarks)
    if (GetSettingInt(kAppName, "USER", k.key, 0) == 1) m.setChar(k.pos, k.ch);
}

// Empties a record table. Elements 0 and 1 are both fresh records, but only element 0 has its name
// texts cleared; element 1 keeps what Rec{} gives it. References into the table must not be kept
// across this call.
template <class Rec>
void resetMasterTable(std::vector<Rec>& tbl, int16_t& cnt) {
  cnt = 0;
  tbl.assign(2, Rec{});
  tbl[0].Name.clear();
  tbl[0].Ryaku1.clear();
  tbl[0].Ryaku2.clear();
}

// The ID texts of member rows 1..40 are blanked; the rows above are never
// written in element 0 or the template, so they stay blank as created.
constexpr int kInitTextRows = 40;

void clearSJyugyoTexts(SJyugyoRec& r) {
  r.Name.clear();
  r.Ryaku1.clear();
  r.Ryaku2.clear();
  for (int k = 1; k <= kInitTextRows; ++k) {
    r.TextA[k].clear();
    r.TextB[k].clear();
    r.TextC[k].clear();
  }
}

// Loads the view positions and sizes, all X values before all Y values. A stored value wins over
// the default worked out for its kind.
void readViewSettings() {
  auto rd = [](const std::string& key, int32_t def) { return GetSettingLong(kAppName, "SIZE", key, def); };
  auto& v = gUi.View;
  for (int k = 0; k < kViewKinds; ++k) {
    const std::string L = kViewLetters[k];
    int32_t defXp = 0, defXF = 0;
    // The default is whatever v[kViewT] holds at this moment, so kViewT has to come earlier in the
    // index order for its freshly read values to be passed on.
    if (k == kViewT3) defXp = v[kViewT].Xp, defXF = v[kViewT].XF;
    if (k == kViewTV3) defXp = v[k].Xp, defXF = v[k].XF;
    // The default width follows the day count: 6 days give 1200. Nissuu is not set by this reset,
    // so the value left by the caller or the previous data counts.
    if (k == kViewTV) defXp = static_cast<int32_t>(gData.Nissuu) * 200;
    v[k].Xp = rd("ViewXp" + L, defXp);
    v[k].XF = rd("ViewXF" + L, defXF);
  }
  for (int k = 0; k < kViewKinds; ++k) {
    const std::string L = kViewLetters[k];
    int32_t defYp = 0, defYF = 0;
    if (k == kViewT3) defYp = v[kViewT].Yp, defYF = v[kViewT].YF;
    if (k == kViewTV3) defYp = v[kViewTV].Yp, defYF = v[kViewTV].YF;
    v[k].Yp = rd("ViewYp" + L, defYp);
    v[k].YF = rd("ViewYF" + L, defYF);
  }
  gUi.ViewSXPic = rd("ViewSXPic", 3980);
  gUi.ViewSYPic = rd("ViewSYPic", 2720);
}

// The display keys only the builder's windows use.
void readBuilderViewSettings() {
  gUi.ViewNFont = GetSettingInt(kAppName, "SIZE", "ViewNFont", 6);
  gUi.SVIEWFLG = GetSettingInt(kAppName, "OPTION", "SVIEWFLG", 0);
  gUi.FontRatio = GetSettingInt(kAppName, "SIZE", "FontRatio", 10);
  gUi.FontRatiov2 = GetSettingInt(kAppName, "SIZE", "FontRatiov2", 10);
  gUi.RyakFLGC = GetSettingInt(kAppName, "SIZE", "RyakFLGC", 0);
  gUi.RyakFLGR = GetSettingInt(kAppName, "SIZE", "RyakFLGR", 0);
  gUi.RyakFLGL = GetSettingInt(kAppName, "SIZE", "RyakFLGL", 0);
  gUi.RyakFLGT = GetSettingInt(kAppName, "SIZE", "RyakFLGT", 0);
}

}  // namespace

// Rebuilds the choice from the store on every call, so nothing of the previously selected text set
// survives. gstrCSVReg selects the section and must already name the new set.
void sGakujiChoiceLoad() {
  const std::string sec = "GAKUJI" + gOut.gstrCSVReg;
  gOut.GakujiCnt = 0;
  // Chosen fields in the order of their stored positions (ties by field
  // number), numbered 1..count: a gap or a repeat left in the store would
  // leave a column empty or overwritten.
  std::vector<std::pair<int, int>> chosen;
  // Every field is cleared here, chosen or not; the numbering below relies on that and writes only
  // the chosen ones. A stored position below 1 means not chosen.
  for (int k = 1; k <= kGakujiFields; ++k) {
    const int16_t pos = GetSettingInt(kAppName, sec, std::to_string(k), 0);
    gOut.GakujiPos[k] = 0;
    gOut.GakujiSel[k] = 0;
    if (pos >= 1) chosen.push_back({pos, k});
  }
  // Pairs compare by position, then by field. Stored positions 3, 1 and 3 for fields 2, 5 and 7
  // give the order 5, 2, 7, numbered 1, 2, 3.
  std::stable_sort(chosen.begin(), chosen.end());
  for (const auto& [pos, k] : chosen) {
    gOut.GakujiPos[k] = ++gOut.GakujiCnt;
    gOut.GakujiSel[k] = 1;
  }
  // Field 2 is left out of the fallback, so field 3 takes position 2 and field 8 position 7. The
  // fallback lives in memory only; the store stays empty.
  if (gOut.GakujiCnt == 0) {
    static const int kDefault[] = {1, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 7; ++i) {
      gOut.GakujiPos[kDefault[i]] = static_cast<int16_t>(i + 1);
      gOut.GakujiSel[kDefault[i]] = 1;
    }
    gOut.GakujiCnt = 7;
  }
  gOut.GakujiRenzoku = GetSettingInt(kAppName, sec, "RENZOKU", 0);
}

void sDataInit() {
  sDataInitShared();
  buildSchoolGakuMark();
  readBuilderViewSettings();
  sGakujiChoiceLoad();
}

// Tables are emptied before the values that depend on them are set, and the view settings come
// after the records. The steps that use gOpt and gOut expect these to be loaded.
void sDataInitShared() {
  TimetableData& d = gData;

  fillNameTables(gNames);

  resetMasterTable(d.ClassTbl, d.ClassCnt);
  gUi.SheetCopiedC = 0;
  resetMasterTable(d.LessonTbl, d.LessonCnt);
  gUi.SheetCopiedL = 0;
  resetMasterTable(d.RoomTbl, d.RoomCnt);
  gUi.SheetCopiedR = 0;
  // Element 0 stands for "no room" / "no teacher"; while such lessons may be
  // placed, up to ten of them share a slot.
  d.RoomTbl[0].Syuyou = gOpt.GCSFLG2 > 0 ? 10 : 1;
  resetMasterTable(d.TeachTbl, d.TeachCnt);
  gUi.SheetCopiedT = 0;
  // This must follow the reset of the teacher table, which would otherwise overwrite the capacity
  // with the record's default.
  d.TeachTbl[0].Syuyou = gOpt.GCSFLG > 0 ? 10 : 1;

  d.JyugyoCnt = 0;
  d.JyugyoTbl.assign(2, JyugyoRec{});
  // The template is cleared along with element 0, so both start from the same blank ID texts.
  for (JyugyoRec* r : {&d.JyugyoTbl[0], &d.JyugyoTmpl}) {
    r->Jid.clear();
    r->Jid2.clear();
    r->JidRyaku.clear();
  }

  d.SJyugyoCnt = 0;
  d.SJyugyoTbl.assign(2, SJyugyoRec{});
  clearSJyugyoTexts(d.SJyugyoTbl[0]);
  clearSJyugyoTexts(d.SJyugyoTmpl);

  d.NokoriList.assign(2, NokoriRec{});

  // assign() keeps the vectors' storage for the next rebuild.
  for (auto* a : {&d.KomaSlotC, &d.KomaSlotR, &d.KomaSlotL, &d.KomaSlotT}) a->assign(2, KomaSlotRow{});
  for (auto* a : {&d.KomaSlotNoC, &d.KomaSlotNoR, &d.KomaSlotNoL, &d.KomaSlotNoT}) a->assign(2, KomaSlotNoRow{});

  // The undo stacks start empty with their starting room; the limits go back
  // to their start values.
  d.KanrenList.assign(3, KanrenRec{});
  sItteInit();
  gUndo.UndoCap = kUndoCapStart;

  fillLabelTables(gNames);

  gRun.StopReq = kStopGoOn;
  d.DataChanged = 0;
  gUi.TeachSheetAct = 1;

  readViewSettings();

  gUi.ZokuseiC = gUi.ZokuseiR = gUi.ZokuseiL = gUi.ZokuseiT = 0;

  gUi.PopClassNo = gUi.PopRoomNo = gUi.PopSubjectNo = gUi.PopTeacherNo = gUi.PopGroupNo = gUi.PopPageTop = 0;
  gUi.PopLessonRow = gUi.PopMemberGroup = gUi.PopMemberRow = 0;
  // The buffers stay: what was copied may be pasted into the new data.
  sClipFlagsClear();

  // Set to -1 rather than 0, because 0 would be a valid count for an empty list.
  d.NokoriListSuu = -1;

  gOut.PrnErrMsg = "印刷の際にプリンタでエラーが発生しました。エラーを解除してから再試行してください";
  gOut.OutEndMsg = "ファイルへの出力が終了しました";
  gOut.FileErrMsg = "ファイルの処理でエラーが発生しました。出力を中止します";

  // The print settings live in a section of their own for each gstrPrtReg value, so changing that
  // text later does not change what was read here.
  const std::string prn = "Print" + gOut.gstrPrtReg;
  gPrnSet.FRAME = GetSettingInt(kAppName, prn, "FRAME", 0);
  gPrnSet.Senflg = GetSettingInt(kAppName, prn, "Senflg", 0);
  gPrnSet.SenClsflg = GetSettingInt(kAppName, prn, "SenClsflg", 0);
}

}  // namespace hm
