#pragma once
// The choice chain (先生選択, 科目選択, クラス選択, 教室選択) without its
// windows. The four dialogs are one design: a paged check list of one kind
// whose result is the kind's target selection gData.TaisyoSelT / L / C / R
// (element i the flag of entity i, element 0 the number chosen; 0 stops the
// caller). A step offers only what fits the choices of the steps before it:
// teachers with lessons, then what those teachers teach, then the classes
// and rooms of those lessons.
//
// What differs between the steps is the table of fChainStepDef. The
// band-slide tool shows the subject and class steps with its own sizes; the
// table switches on the edition.
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

enum ChainStep : int { kChainTeach = 0, kChainLesson = 1, kChainClass = 2, kChainRoom = 3 };

struct ChainStepDef {
  const char* form;
  const char* caption;
  const char* okCaption;     // button 0
  int16_t help;
  int rows;                  // tiles per column
  int fewMax;                // up to this many entities the window is fewWidth wide
  double fewWidth;
  double colWidth, frame;    // otherwise (Int(n / rows) + 1) × colWidth + frame
  double fewHeight, moreHeight;
  double margin, colStep;    // columns per page: Int((U − margin) / colStep) + 1
  double leftOff;            // tile left (c + 1) × colStep − leftOff
  double minWidth;           // the narrowest final window
  bool raise8000;            // a window below 8000 is raised to 8000 first
  double recomputeExtra;     // added to the recomputed width
  bool gradeContains;        // the grade entry is contained (else equal after trimming)
  bool quickAnyTile;         // the quick selections tick greyed tiles too
  const char* confirm;       // after the entry: "の先生を追加します"
  const char* lastLine;      // last line of the empty-choice message
};

// The step table of the running program (the band-slide tool's own sizes
// when gEdition.tool).
ChainStepDef fChainStepDef(int step);

// The selection a step writes, and its entity count (never past the table).
std::vector<int16_t>& fChainFlags(int step);
int fChainCount(int step);

inline constexpr double kChainPageSwitchW[2] = {1212, 1332};  // teacher step, the others

struct ChainDlg {
  int Step = kChainTeach;
  ChainStepDef Def{};
  int N = 0;
  int Result = 0;            // 1 次へ/完了, 2 ｷｬﾝｾﾙ, 0 open or the close box
  double Width = 8000, Height = 7000;
  bool ToTopLeft = false;
  int Columns = 1, PerPage = 20, Pages = 1, Page = 1;
  bool PageSwitch = false;
  double PageSwitchLeft = 0;
  std::vector<bool> Offered;  // [1..N]
  std::vector<bool> Ticked;   // [1..N]
};

// The window's size and paging: available is the width the window may take
// (fMaskAvailWidth of the platform's grant and the main window).
void sChainSize(ChainDlg& d, double available);

// Opening: sizes the step's selection to its count (keeping its values), the
// layout on page 1, the ticks from the flags and the offered tiles.
void sChainOpen(ChainDlg& d, int step, double available);

// The offered entities of a step, from the earlier steps' flags ([1..n]).
std::vector<bool> sKouhoChkSET(int step);

// Tile i (1..N) ticked or not: its flag follows. False when nothing changed.
bool fChainTick(ChainDlg& d, int i, bool ticked);

// 全選択 ticks every offered tile, 全解除 unticks every tile; the number
// changed.
int sChainAll(ChainDlg& d, bool tick);

// The grade (byKa false) or department (teacher step) quick selection of
// the list entry at index (0 the blank, 1 the caption entry): asks, then
// ticks the matching tiles. The number changed.
int sChainQuick(ChainDlg& d, int index, const std::string& entry, bool byKa);

// 次へ/完了: false (with the empty-choice message) when nothing is ticked on
// any page; else result 1.
bool fChainAccept(ChainDlg& d);

// 表示頁切替: the next page, after the last the first.
void sChainPageNext(ChainDlg& d);

// Closing, by a button or the close box: ｷｬﾝｾﾙ clears the count; otherwise
// the ticks are written and counted into element 0.
void sChainClose(ChainDlg& d);

// Tile i: place (twips) and page.
struct ChainTilePlace {
  double left = 0, top = 0;
  int page = 1;
};
ChainTilePlace fChainTilePlace(const ChainDlg& d, int i);

// The empty-choice message of a step.
std::string fChainEmptyText(const ChainStepDef& def);

}  // namespace hm
