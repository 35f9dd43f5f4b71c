#pragma once
// The print settings window 印刷設定 (fmdcPrnSettei) without its widgets:
// the kind buttons and what each kind enables, the printed items of the
// four report families and their order, the number boxes, the six setting
// sets (switch and rename), the loading steps, the printer and font
// buttons, and the hand-over to the target window of a kind. The window
// shows what these leave in the print globals (gPrnSet, gPrnRun, gPrnWin).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/print/prnsettings.h"
#include "platform/dialogs.h"

namespace hm {

// One kind button of the frame 帳票の選択.
struct PrnKindButton {
  int16_t kind;
  const char* caption;
  const char* tip;
  int x, y;             // twips in the frame
  int32_t color;        // 0x00BBGGRR; -1 the default colour
  const char* taisyo;   // caption of the target window; null: left as it is
  const char* target;   // class name of the target window
};

// The 15 kind buttons, in kind order.
const std::vector<PrnKindButton>& fPrnKindButtons();
// The button of a kind, or null (kinds 9, 14 to 53 and others have none).
const PrnKindButton* fPrnKindButton(int16_t kind);

// The controls the enabling rule sets.
enum PrnCtl : int {
  kCtlCheckSIZE, kCtlchkHaBaSize, kCtlChkTate, kCtlCheckPrnALL, kCtlChkScls, kCtlCheckKaku, kCtlCheckItte,
  kCtlChkNaname, kCtlCheckKeiN, kCtlCheckKeiL, kCtlOptSen, kCtlOptsenM,
  kCtlFrame4, kCtlFrame5, kCtlFrame7, kCtlFrame8, kCtlFrame9, kCtlFrame13,
  kCtlOption3, kCtlCount
};

// The state after the enabling rule. The controls inside a frame follow the
// frame (the items of a family, the name boxes, the ruling options), except
// CheckKeiN and CheckKeiL, which are set on their own. perPageKept: the
// per-page buttons keep the state they had.
struct PrnEnable {
  std::array<bool, kCtlCount> on{};
  bool perPageKept = false;
};
// By the kind, the ticks of ChkTate and OptSen(1), and Pagesizeflg.
PrnEnable fPrnEnable(int16_t kind, bool tate, bool senMembers, bool pageSize);

// The report families of the frame 印字される項目と印字順.
enum PrnFamily : int { kFamTea = 0, kFamCls = 1, kFamRom = 2, kFamLsn = 3 };
ItemOrder& fPrnItems(int family);
// The caption of item i (0..3) of a family.
const char* fPrnItemCaption(int family, int item);
// Ticks or unticks item i of a family in o. A newly ticked item prints last;
// an unticked one leaves no gap. Unticking the last printed item is refused
// with its message; false then, and o is unchanged.
// title: the message's title (the text-output window's "出力設定").
bool sPrnItemTick(ItemOrder& o, int item, bool ticked, const char* title = "印刷設定");
// The row (from 1) of each item in its frame: the printed ones by their
// number, the others after them in index order.
std::array<int, 4> fPrnItemRows(const ItemOrder& o);

// The boxes 最長 n 文字まで and × n 倍の太さ. The text is narrowed and
// trimmed in place; a number that rounds (halves to even) into 1..9 (1..99)
// is stored in Letters and the working name length (gintPrintKeiMulti) and
// true is returned; anything else shows its 入力エラー message.
bool fPrnLettersCheck(std::string& text);
bool fPrnKeiMultiCheck(std::string& text);

// The font size of a set button showing a name: 9, 8, 7 and 6.5 points for
// up to 6, 7, 8 and 9 or more characters.
double fPrnSetNamePoints(const std::string& name);
// The trimmed stored name of set n (0..5).
std::string fPrnSetName(int set);
// The active set from gstrPrtReg: "0" followed by it, as a whole number.
int fPrnActiveSet();

// Loading, in the window's order: the crash guard of the printer, the target
// windows and the text window closed, the target lists and group marks
// rebuilt, the kind corrected, the beginner guide queued, the guard cleared.
void sPrnErrPrinterGuard();
void sPrnErrPrinterClear();
void sPrnTargetWindowsUnload();
// Per kind: the entities by their remembered number (ColorNo) 1..n, each
// number's first holder, in number order; without any number every entity
// in index order. The lesson-group marks: all when none is marked.
void sPrnJunListRebuild();
// Kind 0 and 31..39 (a fresh set, or one the text window left) become 4.
int16_t fPrnKindAtLoad(int16_t kind);
// True when the guide was queued now.
bool sPrnSetteiGuide();

// Choosing a kind: PrnBANGO, and its key in the active set.
void sPrnKindSET(int16_t kind);
// The set switch: the active set saved, gstrPrtReg set and stored, set n
// loaded with its printer.
void sPrnSetSwitch(int set);
// The rename prompt for the active set. The set name is stored in every
// case; true when the answer changed it.
bool sPrnSetRename();
// CheckLCNT: the option, written to the store at once.
void sPrnLcntSET(bool on);

// Every other open window that shows values of the active print set (the
// print settings and the HTML output window share the name form, the
// letters, the lesson-group options and the item orders; each publishes
// PrnSetShow) shows them as the set holds them. Called by the window named
// from after each change of such a value, so that the other follows at once
// and never shows what no longer holds.
void sPrnSetShow(const std::string& from);

// The printer button: the print dialog (flags 2072, busy meanwhile), then
// the set's printer, paper, orientation and bin from the printer, saved.
// True when the dialog was confirmed.
bool sPrnPrinterButton();

// The font dialog's preset from the set, and its choice taken into the set
// and saved.
FontChoice fPrnFontPreset();
void sPrnFontTake(const FontChoice& c);
// The size label: "10 ポイント".
std::string fPrnFontSizeText(float size);

// The slot records as read, extended for the entities of the swap kind
// (54 teachers, 55 classes, 56 rooms) added since: empty records.
void sPrnLoadedExtend(int16_t kind);
// The hand-over to the target window of a kind. False for a kind without a
// button: nothing opens.
bool sPrnTaisyoShow(int16_t kind);

// The band-slide tool's print settings: the kinds it offers (no remaining
// pieces, no swap prints), and a stored kind it does not offer read as the
// teacher timetable.
bool fPrnToolKind(int16_t kind);
int16_t fPrnToolKindAtLoad(int16_t kind);
// The tool's two lesson-group boxes in place of the builder's choices:
// either box prints the member subjects, "small from the first" or "only
// the matching member row".
void sPrnToolSenSET(bool small, bool onlyRow);

// The page-frame boxes of the title and memo settings, which the tool's
// print settings window carries itself. Sets the box's flag; true when the
// date box was ticked with no first date, so the dates are to be asked.
enum class PrnFrameBox { NoPage, Name, Page, Title, Kobetu, Comment, Date };
bool sPrnFrameBoxSET(PrnFrameBox box, bool on);

}  // namespace hm
