/*
 * Carries the print settings between the globals the windows show, chiefly gPrnSet, and the
 * settings store. gOut.gstrPrtReg names the active set, and section() turns it into the store
 * section, so what is written lands in whichever set is active at that moment. Loading first runs
 * the printer guard, then rebuilds the target lists in gPrnRun, and ends by clearing the guard.
 * After that the kind, item order, number, font and printer functions each change gPrnSet in
 * place, some saving at once. sPrnTaisyoShow ends the path by preparing the run and window state
 * and opening the target window.
 */
#include "print/core/prnsettei.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/hmeread.h"
#include "common/print/prndlg.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// The byte order is blue, green, red, so kRed has its value in the lowest byte and kBlue in the
// third.
constexpr int32_t kGreen = 0x00008000, kRed = 0x000000C0, kBlue = 0x00C00000, kPurple = 0x00C000C0;

// Built afresh on each call, so once gstrPrtReg changes, the next save already goes to the new
// set's section.
std::string section() { return "Print" + Trim(gOut.gstrPrtReg); }

// Table entry 0 is not an entity, and slot 0 of the result holds the number of entries after it.
// With ColorNo 2, 0, 1 for entities 1 to 3, number 1 is found at entity 3 and number 2 at entity
// 1, giving {2, 3, 1}. Gaps are skipped, and a ColorNo above n is never looked for. If no number
// from 1 to n has a holder, the list still has only slot 0, and the second loop fills in every
// entity.
template <class Rec>
std::vector<int16_t> byNumber(const std::vector<Rec>& tbl, int16_t count) {
  const int n = std::clamp<int>(count, 0, static_cast<int>(tbl.size()) - 1);
  std::vector<int16_t> list{0};
  for (int k = 1; k <= n; ++k)
    for (int e = 1; e <= n; ++e)
      if (tbl[static_cast<std::size_t>(e)].ColorNo == k) {
        list.push_back(static_cast<int16_t>(e));
        break;
      }
  if (list.size() == 1)
    for (int e = 1; e <= n; ++e) list.push_back(static_cast<int16_t>(e));
  list[0] = static_cast<int16_t>(list.size() - 1);
  return list;
}

// Only ever grows the table. The two extra rows are the unused row 0 and one spare after the last
// entity. Rows that already exist keep their contents, so a caller that needs them blank must
// clear them itself.
template <class Row, class A>
void extend(std::vector<Row, A>& rows, int count) {
  if (static_cast<int>(rows.size()) < count + 2) rows.resize(static_cast<std::size_t>(count) + 2, Row{});
}

// The caller's text is rewritten even when the check fails, but out changes only on success. The
// range is tested after rounding: with 1 to 9, "8.5" becomes 8 and passes, while "9.5" becomes 10
// and is refused.
bool checkNumber(std::string& text, int lo, int hi, int16_t& out, const char* message) {
  text = Trim(toNarrow(text));
  int16_t v = 0;
  if (!text.empty() && IsNumeric(text) && CInt(Val(text), v) && v >= lo && v <= hi) {
    out = v;
    return true;
  }
  MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation, "入力エラー");
  return false;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so pointers that
// fPrnKindButton returns into it stay valid.
const std::vector<PrnKindButton>& fPrnKindButtons() {
  static const std::vector<PrnKindButton> k = {
      {1, "先生授業設定印刷", "先生別の授業設定を指定します", 3000, 1200, -1,
       "先生授業設定印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm1"},
      {2, "ｸﾗｽ授業設定印刷", "クラス別の授業設定を指定します", 3000, 1440, -1,
       "クラス授業設定印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm2"},
      {3, "選択授業設定印刷", "選択合同展開TT授業の設定を指定します", 3000, 1680, -1,
       "選択授業設定印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm3"},
      {4, "先生時間割印刷", "先生の時間割表を指定します", 240, 1680, kRed, "先生時間割印刷　＆ プレビュー（対象を選択）",
       "fmdcPrnFrm1"},
      {5, "クラス時間割印刷", "クラスの時間割表を指定します", 240, 600, kGreen,
       "クラス時間割印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm2"},
      {6, "残り駒印刷", "残り駒一覧を指定します", 3000, 1920, -1, nullptr, "fmdcNokoriPrn"},
      {7, "先生一覧印刷", "先生一覧の帳票を指定します", 240, 1200, kRed, "先生一覧印刷　＆ プレビュー（対象を選択）",
       "fmdcPrnFrm1"},
      {8, "クラス一覧印刷", "クラス一覧の帳票を指定します", 240, 360, kGreen,
       "クラス一覧印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm2"},
      {10, "教室時間割印刷", "教室の時間割表を指定します", 3000, 480, kBlue,
       "教室時間割印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm5"},
      {11, "教室一覧印刷", "教室一覧の帳票を指定します", 3000, 240, kBlue, "教室一覧印刷　＆ プレビュー（対象を選択）",
       "fmdcPrnFrm5"},
      {12, "科目一覧印刷", "科目一覧の帳票を指定します", 3000, 960, kPurple,
       "科目一覧印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm6"},
      {13, "ｸﾗｽ先生一覧印刷", "ｸﾗｽと先生の一覧の帳票を指定します", 240, 1440, kRed,
       "クラス先生授業設定印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm12"},
      {54, "授業振替分(先生)印刷", "振替など変更の有った部分のみの先生の時間割表を指定します", 240, 1920, kRed,
       "授業振替分(先生)の印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm1"},
      {55, "授業振替分(ｸﾗｽ)印刷", "振替など変更の有った部分のみのクラスの時間割表を指定します", 240, 840, kGreen,
       "授業振替分(クラス)の印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm2"},
      {56, "授業振替分(教室)印刷", "振替など変更の有った部分のみの教室の時間割表を指定します", 3000, 720, kBlue,
       "授業振替分(教室)の印刷　＆ プレビュー（対象を選択）", "fmdcPrnFrm5"},
  };
  return k;
}

const PrnKindButton* fPrnKindButton(int16_t kind) {
  for (const PrnKindButton& b : fPrnKindButtons())
    if (b.kind == kind) return &b;
  return nullptr;
}

// Each control starts off and is switched on by rule, so a control without a rule here stays
// disabled. The switch picks the item frames of the kind's family; kind 13 lists classes with
// teachers and gets both. The rest depends on whether the kind is a timetable sheet or a list.
PrnEnable fPrnEnable(int16_t kind, bool tate, bool senMembers, bool pageSize) {
  PrnEnable e;
  auto on = [&](PrnCtl c, bool v = true) { e.on[static_cast<std::size_t>(c)] = v; };
  switch (kind) {
    case 5: case 8: case 55: on(kCtlFrame5); break;
    case 10: case 11: case 56: on(kCtlFrame8); break;
    case 12: on(kCtlFrame9); break;
    case 13: on(kCtlFrame5); on(kCtlFrame4); break;
    case 4: case 7: case 54: on(kCtlFrame4); break;
    default: break;
  }
  const bool sheet = kind == 4 || kind == 5 || kind == 10 || kind == 54 || kind == 55 || kind == 56;
  const bool list = kind == 7 || kind == 8 || kind == 11 || kind == 12 || kind == 13;
  // Kinds 1, 2, 3 and 6 are neither sheet nor list and leave here with every control off.
  if (!sheet && !list) {
    e.perPageKept = true;
    return e;
  }
  on(kCtlCheckSIZE);
  if (list) {
    on(kCtlchkHaBaSize);
    on(kCtlChkTate);
    // Printing all is offered only for a list with ChkTate unticked.
    on(kCtlCheckPrnALL, !tate);
  }
  on(kCtlOptSen);
  if (senMembers) {
    on(kCtlChkScls);
    on(kCtlOptsenM);
  }
  on(kCtlCheckKaku);
  on(kCtlCheckItte);
  on(kCtlChkNaname);
  on(kCtlFrame7);
  on(kCtlFrame13);
  on(kCtlOption3, sheet && pageSize);
  on(kCtlCheckKeiN, list);
  on(kCtlCheckKeiL, list);
  return e;
}

// Returns a reference into gPrnSet, so an edit through it changes the active set directly. A
// family outside the enum falls to the lesson order.
ItemOrder& fPrnItems(int family) {
  PrintSettings& p = gPrnSet;
  switch (family) {
    case kFamTea: return p.TPFlg;
    case kFamCls: return p.CPFlg;
    case kFamRom: return p.RPFlg;
    default: return p.LPFlg;
  }
}

const char* fPrnItemCaption(int family, int item) {
  static const char* const k[4][4] = {{"科目名", "クラス名", "授業ＩＤ", "教室名"},
                                      {"科目名", "先生名", "授業ＩＤ", "教室名"},
                                      {"科目名", "先生名", "授業ＩＤ", "クラス名"},
                                      {"先生名", "クラス名", "授業ＩＤ", "教室名"}};
  return k[std::clamp(family, 0, 3)][std::clamp(item, 0, 3)];
}

// o[0] holds the number of printed items and o[1] to o[4] the print position of items 0 to 3, with
// 0 for not printed. From {3, 1, 2, 3, 0}, unticking item 0 gives {2, 0, 1, 2, 0}; ticking it
// again gives {3, 3, 1, 2, 0}.
bool sPrnItemTick(ItemOrder& o, int item, bool ticked, const char* title) {
  if (item < 0 || item > 3) return false;
  const std::size_t at = static_cast<std::size_t>(item) + 1;
  if (!ticked) {
    // Counted from the positions themselves rather than taken from o[0], before anything is
    // changed, so a refusal has nothing to undo.
    int others = 0;
    for (std::size_t k = 1; k <= 4; ++k) others += k != at && o[k] > 0;
    if (others == 0) {
      MsgBox("少なくとも一行の明細行を指定する必要があります。", MsgButtons::OK, MsgIcon::None, title);
      return false;
    }
  }
  if (ticked) {
    // Ticking an item that is already printed keeps its place and does not raise the count.
    if (o[at] > 0) return true;
    o[0] = static_cast<int16_t>(o[0] + 1);
    o[at] = o[0];
    return true;
  }
  const int16_t a = o[at];
  if (a <= 0) return true;
  o[at] = 0;
  o[0] = static_cast<int16_t>(std::max(0, o[0] - 1));
  // Everything printed after the removed item moves up one, which keeps the positions running from
  // 1 to o[0] without a gap.
  for (std::size_t k = 1; k <= 4; ++k)
    if (o[k] > a) o[k] = static_cast<int16_t>(o[k] - 1);
  return true;
}

// The printed items are counted first so that the others can be numbered after them. For {2, 0, 1,
// 2, 0} next starts at 2, and the rows come out as {3, 1, 2, 4}.
std::array<int, 4> fPrnItemRows(const ItemOrder& o) {
  std::array<int, 4> rows{};
  int ticked = 0;
  for (int i = 0; i < 4; ++i) ticked += o[static_cast<std::size_t>(i) + 1] > 0;
  int next = ticked;
  for (int i = 0; i < 4; ++i) {
    const int16_t n = o[static_cast<std::size_t>(i) + 1];
    rows[static_cast<std::size_t>(i)] = n > 0 ? n : ++next;
  }
  return rows;
}

bool fPrnLettersCheck(std::string& text) {
  int16_t v = 0;
  if (!checkNumber(text, 1, kPrnLettersMax, v, "文字数は１～９の範囲で指定してください")) return false;
  // Both copies must change together: gPrnSet holds the setting and gPrnRun the length the running
  // program works with. Nothing is written to the store here.
  gPrnSet.Letters = v;
  gPrnRun.WrapLetters = v;
  return true;
}

bool fPrnKeiMultiCheck(std::string& text) {
  int16_t v = 0;
  if (!checkNumber(text, 1, 99, v, "倍率は１～９９の範囲で指定してください")) return false;
  gPrnSet.gintPrintKeiMulti = v;
  return true;
}

double fPrnSetNamePoints(const std::string& name) {
  const int n = Len(Trim(name));
  double pt = 9;
  if (n > 6) pt -= 1;
  if (n > 7) pt -= 1;
  if (n > 8) pt -= 0.5;
  return pt;
}

std::string fPrnSetName(int set) {
  return Trim(GetSetting(kAppName, "Print" + std::to_string(set), "SetteiName", ""));
}

// The leading "0" makes a blank gstrPrtReg read as set 0, while "3" becomes "03" and still gives
// 3. Numbers above 5 are held at 5.
int fPrnActiveSet() {
  const int n = static_cast<int>(Val("0" + Trim(gOut.gstrPrtReg)));
  return std::clamp(n, 0, 5);
}

// The printer's name is stored as a marker before loading goes on, and sPrnErrPrinterClear blanks
// it at the end. If the marker still equals DevName here, the last load never got that far with
// this printer, so the set drops it and goes back to paper size 9. Calling the clear too early
// would defeat this.
void sPrnErrPrinterGuard() {
  PrintSettings& p = gPrnSet;
  const std::string err = Trim(GetSetting(kAppName, "Print", "ErrPrinter", ""));
  if (!p.DevName.empty() && p.DevName == err) {
    p.DevName.clear();
    p.DevNameU.clear();
    p.PaperSize = 9;
    return;
  }
  SaveSetting(kAppName, "Print", "ErrPrinter", p.DevName);
}

void sPrnErrPrinterClear() { SaveSetting(kAppName, "Print", "ErrPrinter", ""); }

void sPrnSetShow(const std::string& from) {
  for (const FormInfo& f : loadedForms())
    if (f.className != from) callForm(f.id, "PrnSetShow");
}

void sPrnTargetWindowsUnload() {
  static const char* const kNames[] = {"fmdcPrnFrm1", "fmdcPrnFrm2", "fmdcPrnFrm3",  "fmdcPrnFrm5",
                                       "fmdcNokoriPrn", "fmdcPrnFrm6", "fmdcPrnFrm12", "fmdcPrnSettei1"};
  for (const FormInfo& f : loadedForms())
    for (const char* n : kNames)
      if (f.className == n) {
        unloadForm(f.id);
        DoEvents();
      }
  DoEvents();
}

void sPrnJunListRebuild() {
  TimetableData& d = gData;
  PrintRunState& r = gPrnRun;
  r.TargetList[kPrnTeach] = byNumber(d.TeachTbl, d.TeachCnt);
  DoEvents();
  r.TargetList[kPrnRoom] = byNumber(d.RoomTbl, d.RoomCnt);
  DoEvents();
  r.TargetList[kPrnLesson] = byNumber(d.LessonTbl, d.LessonCnt);
  DoEvents();
  r.TargetList[kPrnClass] = byNumber(d.ClassTbl, d.ClassCnt);
  DoEvents();
  // Slot 0 holds the number of marked groups, the slots from 1 a mark of 1 or 0. Resizing keeps
  // earlier marks, and new groups start unmarked. With 5 groups and 2 marked, the marks stay and
  // g[0] is 2; with none marked, all 5 are set and g[0] is 5.
  std::vector<int16_t>& g = r.GroupTargetFlags;
  const int groups = std::max<int>(0, d.SJyugyoCnt);
  g.resize(static_cast<std::size_t>(groups) + 2, 0);
  int marked = 0;
  for (int i = 1; i <= groups; ++i) marked += g[static_cast<std::size_t>(i)] == 1;
  if (marked == 0) {
    for (int i = 1; i <= groups; ++i) g[static_cast<std::size_t>(i)] = 1;
    marked = groups;
  }
  g[0] = static_cast<int16_t>(marked);
}

int16_t fPrnKindAtLoad(int16_t kind) { return kind == 0 || (kind >= 31 && kind <= 39) ? int16_t{4} : kind; }

bool sPrnSetteiGuide() {
  const char* text = "印刷設定を行い、プレビューによる確認につづいて印刷を行います。"
                     "\r\r"
                     "はじめに右上の印刷する帳票をクリックして選択します。出力する項目にチェックを付け、"
                     "印刷のオプションを指定すると、リアルタイムビューに印刷するイメージが表示されます。"
                     "\r\r"
                     "「対象の選択とプレビュー＆印刷」ボタンをクリックして印刷対象の選択を行います。"
                     "\r"
                     "プレビューによる確認のあと印刷を行って下さい。";
  return sGuideMsgSET(kGuideFlgPrnSettei, {text});
}

void sPrnKindSET(int16_t kind) {
  gPrnSet.PrnBANGO = kind;
  SaveSetting(kAppName, section(), "PrnBANGO", std::to_string(kind));
}

// The old set must be saved before gstrPrtReg changes, since that name decides which set is the
// active one. The new number is held to 0..5 and stored under "USER" before the load.
void sPrnSetSwitch(int set) {
  prnSetteiSave();
  gOut.gstrPrtReg = std::to_string(std::clamp(set, 0, 5));
  SaveSetting(kAppName, "USER", "gstrPrtReg", gOut.gstrPrtReg);
  prnSetteiLoad(true);
}

bool sPrnSetRename() {
  PrintSettings& p = gPrnSet;
  const std::string answer = Trim(InputBox("六文字以下で印刷設定名を入力してください", "印刷設定名変更", p.SetteiName));
  // A blank answer keeps the present name. Any other answer counts as a change, even the same name
  // typed again.
  const bool changed = !answer.empty();
  if (changed) p.SetteiName = answer;
  SaveSetting(kAppName, section(), "SetteiName", p.SetteiName);
  return changed;
}

bool fPrnToolKind(int16_t kind) {
  switch (kind) {
    case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 10: case 11: case 12: case 13: return true;
    default: return false;
  }
}

int16_t fPrnToolKindAtLoad(int16_t kind) { return fPrnToolKind(kind) ? kind : 4; }

// onlyRow implies member printing and outweighs small: (true, false) gives Senflg 1 and SenMeiflg
// 0, while (false, true) and (true, true) both give 1 and 1.
void sPrnToolSenSET(bool small, bool onlyRow) {
  gPrnSet.Senflg = small || onlyRow ? 1 : 0;
  gPrnSet.SenMeiflg = onlyRow ? 1 : 0;
}

bool sPrnFrameBoxSET(PrnFrameBox box, bool on) {
  PrintSettings& p = gPrnSet;
  const int16_t v = on ? 1 : 0;
  switch (box) {
    case PrnFrameBox::NoPage: p.gintNNoPage = v; break;
    case PrnFrameBox::Name: p.gintNNoPageN = v; break;
    case PrnFrameBox::Page: p.gintNNoPageP = v; break;
    case PrnFrameBox::Title: p.gintNNoPageT = v; break;
    case PrnFrameBox::Kobetu: p.KOBETU = v; break;
    case PrnFrameBox::Comment: p.CMTFlg = v; break;
    // The flag is set even when no first date exists; the return value only tells the caller to
    // ask for the dates. The other boxes always return false.
    case PrnFrameBox::Date:
      p.DATE = v;
      return on && Trim(p.DATEs[1]).empty();
  }
  return false;
}

void sPrnLcntSET(bool on) {
  gOpt.OPTLCNT = on ? 1 : 0;
  SaveSetting(kAppName, "OPTION", "OPTLCNT", on ? "1" : "0");
}

bool sPrnPrinterButton() {
  PrintSettings& p = gPrnSet;
  // Set before DoEvents, so that handlers running there already find the program busy.
  gData.BusyState = kBusyRun;
  DoEvents();
  hourglassOn();
  sPrinterDlg(kPrnDlgPreview);
  gData.BusyState = kBusyIdle;
  DoEvents();
  hourglassOff();
  const bool ok = gPrnDlg.PrnDlgCancelled == 0;
  PrinterService& prn = printers();
  if (ok) {
    p.DevName = prn.currentName();
    p.DevNameU = fUpperName(p.DevName);
    // The set's paper size is given to the printer before the values are read back below, so the
    // read reflects it.
    prn.setPaperSize(p.PaperSize);
  }
  // Read after a cancelled dialog too: paper, orientation and bin then still follow the printer,
  // while DevName stays. A paper size of 0 does not replace the set's own.
  DeviceSettings dev;
  if (prn.values(dev)) {
    if (dev.PaperSize != 0) p.PaperSize = dev.PaperSize;
    p.Orientation = dev.Orientation;
    p.DevModeDS = dev.DefaultSource;
  }
  prnSetteiSave();
  DoEvents();
  return ok;
}

FontChoice fPrnFontPreset() {
  const PrintSettings& p = gPrnSet;
  // The values are matched by position, so their order must follow the fields of FontChoice;
  // FontLine is the underline.
  return {p.FontName, p.FontSize, p.FontBold, p.FontItalic, p.FontStrike, p.FontLine};
}

void sPrnFontTake(const FontChoice& c) {
  PrintSettings& p = gPrnSet;
  p.FontName = c.name;
  p.FontSize = static_cast<float>(c.size);
  p.FontBold = c.bold;
  p.FontItalic = c.italic;
  p.FontStrike = c.strike;
  p.FontLine = c.underline;
  prnSetteiSave();
}

std::string fPrnFontSizeText(float size) {
  std::ostringstream s;
  // Default stream formatting drops trailing zeros, so 10 shows as "10" and 10.5 as "10.5".
  s << size;
  return Trim(s.str()) + " ポイント";
}

// LoadedCntT, LoadedCntC and LoadedCntR are the counts when the slots were read. With 40 teachers
// read and 42 now, the tables get at least 44 rows, and rows 41 and 42 are emptied. The loop is
// needed because extend blanks only the rows it adds. The read counts are not raised, so a second
// call simply empties the same rows again.
void sPrnLoadedExtend(int16_t kind) {
  TimetableData& d = gData;
  switch (kind) {
    case 54:
      if (d.TeachCnt > gLoaded.LoadedCntT) {
        extend(d.LoadedSlotT, d.TeachCnt);
        extend(d.LoadedSlotNoT, d.TeachCnt);
        for (int e = gLoaded.LoadedCntT + 1; e <= d.TeachCnt; ++e) {
          d.LoadedSlotT[static_cast<std::size_t>(e)] = KomaSlotRow{};
          d.LoadedSlotNoT[static_cast<std::size_t>(e)] = KomaSlotNoRow{};
        }
      }
      break;
    case 55:
      if (d.ClassCnt > gLoaded.LoadedCntC) {
        extend(d.LoadedSlotC, d.ClassCnt);
        extend(d.LoadedSlotNoC, d.ClassCnt);
        for (int e = gLoaded.LoadedCntC + 1; e <= d.ClassCnt; ++e) {
          d.LoadedSlotC[static_cast<std::size_t>(e)] = KomaSlotRow{};
          d.LoadedSlotNoC[static_cast<std::size_t>(e)] = KomaSlotNoRow{};
        }
      }
      break;
    case 56:
      if (d.RoomCnt > gLoaded.LoadedCntR) {
        extend(d.LoadedSlotR, d.RoomCnt);
        extend(d.LoadedSlotNoR, d.RoomCnt);
        for (int e = gLoaded.LoadedCntR + 1; e <= d.RoomCnt; ++e) {
          d.LoadedSlotR[static_cast<std::size_t>(e)] = KomaSlotRow{};
          d.LoadedSlotNoR[static_cast<std::size_t>(e)] = KomaSlotNoRow{};
        }
      }
      break;
    default: break;
  }
}

bool sPrnTaisyoShow(int16_t kind) {
  // Happens before the kind is looked up, so TextOut is reset even when the function then returns
  // false.
  gPrnRun.TextOut = 0;
  sPrnLoadedExtend(kind);
  const PrnKindButton* b = fPrnKindButton(kind);
  if (!b) return false;
  gPrnSet.PrnBANGO = kind;
  // Kind 6 has no caption of its own, so TaisyoCaption keeps its earlier value.
  if (b->taisyo) gPrnWin.TaisyoCaption = b->taisyo;
  SaveSetting(kAppName, section(), "PrnBANGO", std::to_string(kind));
  // Must be set before the window opens: together with TextOut it decides which settings window
  // sPrnTargetBack returns to.
  gPrnWin.TaisyoOK = kTaisyoOKPrint;
  fFormShow(b->target, false);
  DoEvents();
  return true;
}

}  // namespace hm
