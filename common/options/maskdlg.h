#pragma once
// The class, subject and teacher mask dialogs (クラスマスクの設定,
// 科目マスクの設定, 先生マスクの設定) without their windows: the sizing and
// paging, where each box goes, and what a box, 全選択, 全解除, the grade and
// department additions, the page switch, the list size and the closing do
// to the records' mask flags. The three dialogs are one design; the subject
// and teacher dialogs add the list size and the department addition.
//
// A flag is written to its record the moment its box changes, always 1 or
// 0. No undo step is kept. The flags are saved with the records, so every
// change marks the timetable modified. The teacher dialog finds grades and
// departments by containment ("１年" also finds "中１年"); the others by
// equality.
#include <string>
#include <vector>

namespace hm {

enum class MaskKind { Class, Subject, Teacher };

struct MaskDlg {
  MaskKind Kind = MaskKind::Class;
  int N = 0;              // classes or subjects
  int Ratio = 10;         // list size (subject dialog)
  int Rows = 20;          // boxes per column
  double Width = 6668;    // outer size of the dialog, twips
  double Height = 5600;
  bool ToTopLeft = false; // narrowed to the screen: moved to the top left corner
  int Columns = 1, PerPage = 20, Pages = 1, Page = 1;
  bool PageSwitch = false;     // 表示頁切替 shown and enabled
  double PageSwitchLeft = 5640;
  std::vector<bool> Ticked;    // [1..N]
};

inline constexpr double kMaskTemplateW = 1280, kMaskTemplateH = 220, kMaskPageSwitchW = 1212;
inline constexpr int kMaskHelpTopic = 2630;

// The width a dialog may use: the width the platform grants it, but no more
// than the main window's width less 300 when the grant is wider than that.
double fMaskAvailWidth(double granted, double mainWidth);

// Opening: the list size (subject and teacher dialogs; stored again as
// FontRatioL or FontRatioT), the
// sizing and paging on page 1, and the boxes ticked from the records.
void sMaskDlgOpen(MaskDlg& d, MaskKind kind, double available);

// Sizing and paging for the available width. keepPage keeps the current
// page while it still exists (the re-layout of a size choice).
void sMaskDlgSize(MaskDlg& d, double available, bool keepPage);

// Where box i (1..N) goes on its page and its size, font scale and page.
struct MaskBoxPlace {
  double left = 0, top = 0, width = 0, height = 0;
  double fontScale = 1;
  int page = 1;
};
MaskBoxPlace fMaskBoxPlace(const MaskDlg& d, int i);

// The record's name, trimmed.
std::string fMaskName(const MaskDlg& d, int i);

// Box i set to ticked or not: the record's flag follows at once. False
// (nothing done) when the box already had that state.
bool fMaskBoxSet(MaskDlg& d, int i, bool ticked);

// 全選択 (tick) or 全解除 (untick) over every page; the number of boxes
// changed.
int sMaskAll(MaskDlg& d, bool tick);

// The grade addition: entry is the chosen entry of the grade list, index its
// position (0 the blank entry, 1 "学年指定"). Asks, ticks every item of that
// grade and says when none has it. The number of boxes changed.
int sMaskGakunenAdd(MaskDlg& d, int index, const std::string& entry);
// The department addition of the subject and teacher dialogs: as the grade
// addition over the subject groups or departments (1 "科(ｺﾒﾝﾄ)指定"); says
// nothing when none matched.
int sMaskKaAdd(MaskDlg& d, int index, const std::string& entry);

// 表示頁切替: the next page, after the last page the first.
void sMaskPageNext(MaskDlg& d);

// The list size chosen (7, 10, 13): stored as FontRatioL (FontRatioT), then the
// sizing again, keeping the page while it exists.
void sMaskSizeSet(MaskDlg& d, int ratio, double available);

// Closing: every flag written once more from its box.
void sMaskDlgClose(MaskDlg& d);

}  // namespace hm
