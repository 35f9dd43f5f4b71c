/*
 * Runs the state of the mask dialogs in one MaskDlg, whose Ticked list mirrors the mask flags in
 * the gData tables. sMaskDlgOpen counts the records, lays out the pages and copies the flags;
 * after that a box change goes through fMaskBoxSet, which updates list and record together and is
 * what the bulk ticking calls. sMaskDlgSize needs Rows and Ratio set first, and fMaskBoxPlace
 * relies on the Rows and PerPage it leaves. Closing writes the list back to the records.
 */
#include "common/options/maskdlg.h"

#include <algorithm>
#include <cmath>

#include "common/checklist.h"
#include "common/checklist_layout.h"
#include "common/globals.h"
#include "common/junlist.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Width that holds no columns: the class and subject sizing adds it to the columns and takes it
// off again to count them.
constexpr double kMargin = 1668;

bool isClass(const MaskDlg& d) { return d.Kind == MaskKind::Class; }
bool isTeach(const MaskDlg& d) { return d.Kind == MaskKind::Teacher; }

// The records there are, never more than the table holds.
int count(MaskKind k) {
  int n = 0, rows = 0;
  switch (k) {
    case MaskKind::Class: n = gData.ClassCnt, rows = static_cast<int>(gData.ClassTbl.size()) - 1; break;
    case MaskKind::Subject: n = gData.LessonCnt, rows = static_cast<int>(gData.LessonTbl.size()) - 1; break;
    case MaskKind::Teacher: n = gData.TeachCnt, rows = static_cast<int>(gData.TeachTbl.size()) - 1; break;
  }
  // Records start at index 1, so a table of 31 entries holds 30: a stored count of 40 gives 30,
  // and an empty table gives 0 rather than -1.
  return std::max(0, std::min(n, rows));
}

int16_t& flag(const MaskDlg& d, int i) {
  switch (d.Kind) {
    case MaskKind::Class: return gData.ClassTbl[i].Mask;
    case MaskKind::Subject: return gData.LessonTbl[i].Mask;
    default: return gData.TeachTbl[i].Mask;
  }
}

const char* ratioKey(const MaskDlg& d) { return isTeach(d) ? "FontRatioT" : "FontRatioL"; }

void keepRatio(const MaskDlg& d) {
  SaveSetting(kAppName, "SIZE", ratioKey(d), std::to_string(d.Ratio));
  (isTeach(d) ? gUi.FontRatioT : gUi.FontRatioL) = static_cast<int16_t>(d.Ratio);
}

// Writes the record's flag, exactly 1 or 0. The flags are saved with their
// records, so a change marks the timetable modified: closing without saving
// then asks instead of losing it.
void writeFlag(const MaskDlg& d, int i, bool ticked) {
  int16_t& f = flag(d, i);
  const int16_t v = ticked ? 1 : 0;
  // An unchanged flag leaves the timetable unmarked. A flag of 2 opens as an unticked box, so
  // closing writes 0 and does mark it.
  if (f == v) return;
  f = v;
  gData.DataChanged = 1;
}

// The teacher dialog's box list: 1280 × 220 at 中; the wide size adds 200
// (the subject list 250).
const CheckListStyle kTeachMask{true, 6668, 5600, 6600, 750, kMaskTemplateW, kMaskTemplateH, 200};

// Ticks every item whose text (grade or subject group) matches the entry.
// matched counts the items of that text, ticked or not.
int tickMatching(MaskDlg& d, const std::string& entry, bool byKa, int& matched) {
  const std::string want = Trim(entry);
  int changed = 0;
  matched = 0;
  for (int i = 1; i <= d.N; ++i) {
    if (isTeach(d)) {
      const TeachRec& t = gData.TeachTbl[i];
      if (!fJunFilterMatch(byKa ? t.Comment : t.Gakunen, want)) continue;
    } else {
      const std::string& text = isClass(d) ? gData.ClassTbl[i].Gakunen
                                           : (byKa ? gData.LessonTbl[i].Comment : gData.LessonTbl[i].Gakunen);
      if (Trim(text) != want) continue;
    }
    ++matched;
    if (fMaskBoxSet(d, i, true)) ++changed;
  }
  return changed;
}

}  // namespace

double fMaskAvailWidth(double granted, double mainWidth) { return granted > mainWidth ? mainWidth - 300 : granted; }

void sMaskDlgOpen(MaskDlg& d, MaskKind kind, double available) {
  d = MaskDlg{};
  d.Kind = kind;
  d.N = count(kind);
  if (kind != MaskKind::Class) {
    // Sizing divides by Rows and Ratio, so both are set before sMaskDlgSize; the class dialog has
    // no list size and keeps the defaults 20 and 10.
    d.Ratio = fCheckListRatio(ratioKey(d));
    keepRatio(d);
    d.Rows = fCheckListRows(d.Ratio);
  }
  sMaskDlgSize(d, available, false);
  d.Ticked.assign(static_cast<size_t>(d.N) + 1, false);
  // Filled directly, not through fMaskBoxSet, so that copying the flags writes no record.
  for (int i = 1; i <= d.N; ++i) d.Ticked[i] = flag(d, i) == 1;
}

void sMaskDlgSize(MaskDlg& d, double available, bool keepPage) {
  if (isTeach(d)) {
    const CheckListLayout L = fCheckListLayout(kTeachMask, d.N, d.Ratio, available + 300, kMaskPageSwitchW);
    d.Rows = L.rows;
    d.Width = L.width;
    d.Height = L.height;
    d.ToTopLeft = L.toCorner;
    d.Columns = L.colsPage;
    d.PerPage = L.perPage;
    d.Pages = L.pages;
    if (!keepPage || d.Page < 1 || d.Page > d.Pages) d.Page = 1;
    d.PageSwitch = L.pageSwitch;
    if (d.PageSwitch) d.PageSwitchLeft = L.pageSwitchLeft;
    return;
  }
  const bool cls = isClass(d);
  const int n = d.N;
  const double colPitch = 1700.0 * 20 / d.Rows;
  double need;
  if (n <= 16) {
    need = cls ? 6668 : 7200;
    d.Height = cls ? 5600 : 6000;
  } else {
    // Seventy classes need 70 / 20 + 1 = 4 columns, so 4 * 1600 + 1668 = 8068; an exact multiple
    // such as 80 counts one more, 5.
    need = cls ? (n / 20 + 1) * 1600.0 + kMargin : (n / d.Rows + 1) * colPitch + kMargin;
    d.Height = cls ? 6600 : 7000;
  }
  if (available > need) {
    d.Width = need;
    d.ToTopLeft = false;
  } else {
    // With too little room the class width shrinks to whole steps of 1600. For 70 classes and 7000
    // available, 5332 / 1600 gives 3 steps and a width of 6468, which makes 3 columns and 60 boxes
    // a page.
    const double fit = std::floor((available - kMargin) / 1600);
    d.Width = cls ? fit * 1600 + kMargin : fit * colPitch + kMargin;
    d.ToTopLeft = true;
  }
  const double w = d.Width;
  // A subject column narrows with the list size: 8500 twips of column space hold 5 columns at
  // ratio 10, 7 at ratio 7 and 3 at ratio 13.
  d.Columns = cls ? static_cast<int>(std::floor((w - kMargin) / 1700)) + 1
                  : static_cast<int>(std::floor((w - kMargin) / 1700 * 10 / d.Ratio));
  if (d.Columns < 1) d.Columns = 1;  // a screen narrower than one column still shows one
  d.PerPage = d.Columns * d.Rows;
  d.Pages = fCheckListPages(n, d.PerPage);
  if (!keepPage || d.Page < 1 || d.Page > d.Pages) d.Page = 1;
  d.PageSwitch = d.Pages > 1;
  if (d.PageSwitch) d.PageSwitchLeft = w - 200 - kMaskPageSwitchW;
  // The minimum comes last, after the columns and the switch position were taken from the narrower
  // w, so raising 6468 to 6668 only widens the dialog.
  const double least = cls ? 6668 : 7200;
  if (d.Width < least) d.Width = least;
}

MaskBoxPlace fMaskBoxPlace(const MaskDlg& d, int i) {
  MaskBoxPlace p;
  const CheckListCell c = fCheckListCell(i, d.PerPage, d.Rows);
  p.page = fCheckListPage(i, d.PerPage);
  if (isClass(d)) {
    p.left = 700 + 1700.0 * c.column;
    p.top = 750 + 250.0 * c.row;
    p.width = kMaskTemplateW;
    p.height = 200;
    return p;
  }
  const int across = d.Ratio == kListSmall ? d.Rows - 1 : d.Rows;
  p.left = 700 + c.column * 1700.0 * 20 / across;
  // Rows times this pitch is always 5000 twips, so a full column spans the same height at any list
  // size: 20 rows lie 250 apart, 25 rows would lie 200 apart.
  p.top = (isTeach(d) ? 750 : 1000) + c.row * 250.0 * 20 / d.Rows;
  const CheckListBox b = fCheckListBox(d.Ratio, kMaskTemplateW, kMaskTemplateH);
  p.width = isTeach(d) && d.Ratio == kListLarge ? b.width - 50 : b.width;
  p.height = b.height;
  p.fontScale = b.fontScale;
  return p;
}

std::string fMaskName(const MaskDlg& d, int i) {
  if (i < 1 || i > d.N) return {};
  switch (d.Kind) {
    case MaskKind::Class: return Trim(gData.ClassTbl[i].Name.view());
    case MaskKind::Subject: return Trim(gData.LessonTbl[i].Name.view());
    default: return Trim(gData.TeachTbl[i].Name.view());
  }
}

bool fMaskBoxSet(MaskDlg& d, int i, bool ticked) {
  // The range test comes first: Ticked has no slot beyond N, and flag() checks nothing itself.
  if (i < 1 || i > d.N || d.Ticked[i] == ticked) return false;
  d.Ticked[i] = ticked;
  writeFlag(d, i, ticked);
  return true;
}

int sMaskAll(MaskDlg& d, bool tick) {
  int changed = 0;
  for (int i = 1; i <= d.N; ++i)
    if (fMaskBoxSet(d, i, tick)) ++changed;
  return changed;
}

int sMaskGakunenAdd(MaskDlg& d, int index, const std::string& entry) {
  if (index < 2) return 0;
  const bool cls = isClass(d);
  const bool tea = isTeach(d);
  const char* what = cls ? "のクラスを追加します" : tea ? "の先生を追加します" : "の科目を追加します";
  // The teacher dialog asks without an icon, as its check list does.
  if (MsgBox(entry + what, MsgButtons::OKCancel, tea ? MsgIcon::None : MsgIcon::Question, "学年指定") != MsgAnswer::OK)
    return 0;
  int matched = 0;
  const int changed = tickMatching(d, entry, false, matched);
  // Decided by matched, not changed: a grade whose items are all ticked already changes nothing
  // but was found, so no message appears.
  if (matched == 0)
    MsgBox(cls   ? "指定された学年の属性を持つクラスが見つかりませんでした。クラスの詳細設定で学年の指定を確認してください"
           : tea ? "指定された学年の属性を持つ先生が見つかりませんでした。先生の詳細設定で学年の指定を確認してください"
                 : "指定された学年の属性を持つ科目が見つかりませんでした。科目の詳細設定で学年の指定を確認してください",
           MsgButtons::OK, MsgIcon::Information, "学年指定");
  return changed;
}

int sMaskKaAdd(MaskDlg& d, int index, const std::string& entry) {
  if (index < 2 || isClass(d)) return 0;
  const bool tea = isTeach(d);
  if (MsgBox(entry + (tea ? "の先生を追加します" : "の科目を追加します"), MsgButtons::OKCancel,
             tea ? MsgIcon::None : MsgIcon::Question, "科(ｺﾒﾝﾄ)指定") != MsgAnswer::OK)
    return 0;
  int matched = 0;
  return tickMatching(d, entry, true, matched);
}

void sMaskPageNext(MaskDlg& d) { d.Page = d.Page >= d.Pages ? 1 : d.Page + 1; }

void sMaskSizeSet(MaskDlg& d, int ratio, double available) {
  // An unknown ratio is refused before it can reach the settings store or the row count.
  if (isClass(d) || (ratio != kListSmall && ratio != kListMiddle && ratio != kListLarge)) return;
  d.Ratio = ratio;
  keepRatio(d);
  d.Rows = fCheckListRows(ratio);
  sMaskDlgSize(d, available, true);
}

void sMaskDlgClose(MaskDlg& d) {
  for (int i = 1; i <= d.N; ++i) writeFlag(d, i, d.Ticked[i]);
}

}  // namespace hm
