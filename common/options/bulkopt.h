#pragma once
// The bulk option check lists 先生個別オプションの一括変更 (frmTeachOPTSet)
// and 科目個別オプションの一括変更 (frmLessonOPTSet) with their choosers,
// without their windows: one entry per teacher or subject, ticked when the
// record has the option of the moment, laid out in columns and pages by the
// list size; the name search, select and clear all, the option switch that
// writes first, the closing questions, and for teachers the number boxes of
// the daily limit and the minimum free periods.
//
// Writing the entries back is one undo step with every record pushed, and
// only after a change. The option number of each kind (gUi.TeaOptNo,
// gUi.LsnOptNo) lasts the run.
#include <cstdint>
#include <string>
#include <vector>

#include "common/guideflags.h"

namespace hm {

enum class BulkKind { Teacher, Subject };

inline constexpr int kBulkHelpTopic = 2412;
inline constexpr double kBulkPageSwitchW = 1212;

struct BulkEntry {
  bool Ticked = false;
  bool Enabled = false;
  std::string Box;         // number box text (teacher options 3 and 4)
  bool BoxEnabled = false;
};

struct BulkOpt {
  BulkKind Kind = BulkKind::Teacher;
  int N = 0;
  int Ratio = 10, Rows = 20;
  double Avail = 0;  // available width, twips
  double Width = 7400, Height = 6300;
  bool ToTopLeft = false;
  int Columns = 1, PerPage = 20, Pages = 1, Page = 1;
  bool PageSwitch = false;
  double PageSwitchLeft = 0;
  int OpenState = 0;  // 9 open, 1 applied, 2 cancelled
  bool Changed = false;
  std::vector<BulkEntry> E;  // [1..N]
};

// ---- texts of the option of the moment ----
int fBulkOptCount(BulkKind k);  // 6 teachers, 4 subjects
int fBulkOptNo(BulkKind k);     // gUi.TeaOptNo or gUi.LsnOptNo, kept in range
void sBulkOptNoSET(BulkKind k, int option);  // wraps around
const char* fBulkChooserCaption(BulkKind k, int option);
struct BulkTexts {
  std::string Title, Label, Prev, Next;
};
// sTeaOptTitleSET / sLsnOptTitleSET: the texts of the current option.
BulkTexts fBulkTexts(BulkKind k);
// Whether the current option has number boxes (teacher options 3 and 4).
bool fBulkNumeric(const BulkOpt& b);

// ---- layout ----
// The widest the window may be: the main window less 300, or the platform's
// widest window when the main window is as wide as that.
double fBulkAvailWidth(double mainWidth, double maxWidth);
// Sizing steps 2 to 7 from the available width; opening or repaint.
void sBulkSize(BulkOpt& b, double avail, bool opening);
struct BulkPlace {
  double left = 0, top = 0, width = 0, height = 0, fontPoints = 7.8;
  double boxLeft = 0, boxWidth = 0, boxHeight = 0, boxPoints = 7.8;
  int page = 1;
};
BulkPlace fBulkPlace(const BulkOpt& b, int i);
std::string fBulkName(const BulkOpt& b, int i);
int32_t fBulkColor(const BulkOpt& b, int i);  // -1 when names are not coloured

// ---- opening, loading, writing ----
// The list size, rows, the sizing, the entries (loaded); open state 9.
// guideQueued says whether the window queued its guide.
void sBulkOpen(BulkOpt& b, BulkKind k, double avail, bool& guideQueued);
// sTeaOptGET / sLsnOptGET.
void sBulkGET(BulkOpt& b);
// sTeaOptPUT / sLsnOptPUT: only when changed; one undo step. True when written.
bool sBulkPUT(BulkOpt& b);

// ---- actions ----
// The size chosen (7, 10, 13): stored; repaint sizing.
void sBulkSizeSet(BulkOpt& b, int ratio, double avail);
void sBulkPageNext(BulkOpt& b);
void sBulkAll(BulkOpt& b, bool tick);
// The name search: asks, ticks every enabled entry whose name holds the
// trimmed text, says when none did. Ignored while one runs.
void sBulkSearch(BulkOpt& b);
// Previous (-1) or next (+1) option: write first, then the new option's ticks.
void sBulkSwitch(BulkOpt& b, int dir);
// The cancel question; true when the window is to close unwritten.
bool fBulkCancel(BulkOpt& b);
// The close question: only while open with unapplied changes. False when the
// close is refused.
bool fBulkMayClose(BulkOpt& b);
// Apply: write, open state 1.
void sBulkApply(BulkOpt& b);

// ---- subject entries ----
void sLsnOptTick(BulkOpt& b, int i, bool ticked);

// ---- teacher entries and number boxes ----
// The tick rule; true when the box got a default and is to take the focus.
bool fTeaOptTick(BulkOpt& b, int i, bool ticked);
// A key typed into box i: the changed mark.
void sTeaOptKey(BulkOpt& b);
// Esc in box i: the stored value's magnitude.
void sTeaOptEsc(BulkOpt& b, int i);
// The validation of box i (leaving it, Enter). True when the box was refused
// (its text is then "1" and it takes the focus with the text selected).
bool fTeaOptBoxCHK(BulkOpt& b, int i);

}  // namespace hm
