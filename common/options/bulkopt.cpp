/*
 * Holds the logic of the window that sets one per-teacher or per-subject option for the whole list
 * at once. sBulkOpen sizes the list and sBulkGET copies the option from the tables into the
 * entries; ticking, searching and typing then change only those entries and raise Changed.
 * sBulkPUT writes them back as one undo step, on apply or on switching to a neighbouring option.
 * The option number is not in BulkOpt but in gUi, so reading, writing and captions all follow
 * whatever fBulkOptNo gives at that moment.
 */
#include "common/options/bulkopt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/checklist.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/refresh.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr double kMargin = 1668;

bool isTea(const BulkOpt& b) { return b.Kind == BulkKind::Teacher; }

// Captions of one option. The row index is the option number that sBulkGET, sBulkPUT and
// subjectFlag switch on, and prev and next name the neighbours in the wrap-around order of
// sBulkOptNoSET, so a reordered row needs all of these changed together.
struct OptRow {
  const char* chooser;
  const char* title;
  const char* label;
  const char* prev;
  const char* next;
};

const OptRow kTeaRows[6] = {
    {"非常勤", "先生個別オプション「非常勤」の一括変更", "チェックありで非常勤",
     "「個別に一日に同じクラスで２度授業しない」へ", "「連続可」へ"},
    {"連続可", "先生個別オプション「連続可」の一括変更", "チェックありで連続可", "「非常勤」へ", "「休憩不要」へ"},
    {"休憩不要", "先生個別オプション「休憩不要」の一括変更", "チェックありで休憩不要", "「連続可」へ",
     "「個別に一日の授業時間を制限する」へ"},
    {"個別に一日の授業時間を制限する", "先生個別オプション「個別に一日の授業時間を制限する」の一括変更",
     "チェックありで一日の授業時間を制限する", "「休憩不要」へ", "「個別に一日に最低Ｎ時間は空ける」へ"},
    {"個別に一日に最低N時間は空ける", "先生個別オプション「個別に一日に最低Ｎ時間は空ける」の一括変更",
     "チェックありで一日に最低Ｎ時間は空ける", "「個別に一日の授業時間を制限する」へ",
     "「個別に一日に同じクラスで２度授業しない」へ"},
    {"個別に一日に同じクラスで２度授業しない",
     "先生個別オプション「個別に一日に同じクラスで２度授業しない」の一括変更",
     "チェックありで一日に同クラスで２度授業しない", "「個別に一日に最低Ｎ時間は空ける」へ", "「非常勤」へ"},
};

const OptRow kLsnRows[4] = {
    {"授業としてカウントしない（ノーカウント）", "科目個別オプション「授業としてカウントしない(ノーカウント)」の一括変更",
     "チェックありで授業としてカウントしない", "「1日に2度授業しない指定でも1日2時限まで配置」へ",
     "「2単位の時に二日連続で配置しない」へ"},
    {"2単位の時に二日連続で配置しない（連続不可）",
     "科目個別オプション「2単位の時に二日連続で配置しない（連続不可）」の一括変更",
     "チェックありで2単位の時に二日連続で配置しない", "「授業としてカウントしない」へ",
     "「２単位の時どちらか一つは午前に配置」へ"},
    {"２単位の時どちらか一つは午前に配置", "科目個別オプション「２単位の時どちらか一つは午前に配置」の一括変更",
     "チェックありで２単位の時どちらか一つは午前に配置", "「2単位の時に二日連続で配置しない」へ",
     "「1日に2度授業しない指定でも1日2時限まで配置」へ"},
    {"1日に2度授業しない指定でも1日2時限まで配置（2時限可）",
     "科目個別オプション「1日に2度授業しない指定でも1日2時限まで配置（2時限可）」の一括変更",
     "チェックありで1日2時限まで配置可", "「２単位の時どちらか一つは午前に配置」へ", "「授業としてカウントしない」へ"},
};

const OptRow& row(BulkKind k, int option) { return k == BulkKind::Teacher ? kTeaRows[option] : kLsnRows[option]; }

// Element 0 of the tables is not an entry, so the count is held to the size less one and loops
// over 1..N stay inside the table even when the stored count is larger. An empty table gives 0.
int count(BulkKind k) {
  const bool tea = k == BulkKind::Teacher;
  const int n = tea ? gData.TeachCnt : gData.LessonCnt;
  const int rows = static_cast<int>(tea ? gData.TeachTbl.size() : gData.LessonTbl.size()) - 1;
  return std::max(0, std::min(n, rows));
}

int mag(int v) { return std::min(std::abs(v), 32767); }

// The number a box holds, rounded to a whole number, halves to even.
int boxNumber(const std::string& text) {
  const double v = Val(Trim(toNarrow(text)));
  int16_t n = 0;
  // A number CInt cannot take is held to the end of the 16-bit range on its own side.
  if (!CInt(v, n)) return v < 0 ? -32768 : 32767;
  return n;
}

// The value a ticked number box stands for when it holds nothing: the daily
// limit of the placement options, or one free period.
int tickDefault(int option) { return option == 3 ? std::max(1, mag(gOpt.OPTMAX)) : 1; }

// Returns a reference so that sBulkGET reads and sBulkPUT writes the same field for an option.
int16_t& subjectFlag(LessonRec& l, int option) {
  switch (option) {
    case 0: return l.NoCount;
    case 1: return l.NoRenzoku;
    case 2: return l.Gozen;
    default: return l.TwoPerDay;
  }
}

// Ticks or unticks entry i as a click would.
void tickEntry(BulkOpt& b, int i, bool ticked) {
  if (isTea(b)) fTeaOptTick(b, i, ticked);
  else sLsnOptTick(b, i, ticked);
}

// Set while sBulkSearch has its boxes up; a second call arriving meanwhile returns at once.
bool gSearching = false;

}  // namespace

// Also the modulus for switching options, so it must equal the lengths of kTeaRows and kLsnRows.
int fBulkOptCount(BulkKind k) { return k == BulkKind::Teacher ? 6 : 4; }

// A stored number outside the kind's range is reset to 0 in gUi, which lets callers index the
// caption tables without a check.
int fBulkOptNo(BulkKind k) {
  int16_t& g = k == BulkKind::Teacher ? gUi.TeaOptNo : gUi.LsnOptNo;
  if (g < 0 || g >= fBulkOptCount(k)) g = 0;
  return g;
}

void sBulkOptNoSET(BulkKind k, int option) {
  int16_t& g = k == BulkKind::Teacher ? gUi.TeaOptNo : gUi.LsnOptNo;
  const int n = fBulkOptCount(k);
  // Wraps both ways: with 6 options, -1 becomes 5 and 6 becomes 0.
  g = static_cast<int16_t>((option % n + n) % n);
}

const char* fBulkChooserCaption(BulkKind k, int option) {
  if (option < 0 || option >= fBulkOptCount(k)) return "";
  return row(k, option).chooser;
}

BulkTexts fBulkTexts(BulkKind k) {
  const OptRow& r = row(k, fBulkOptNo(k));
  return {r.title, r.label, r.prev, r.next};
}

// Only teacher options 3 (DayMax) and 4 (MinFree) carry a number box beside the tick.
bool fBulkNumeric(const BulkOpt& b) {
  if (!isTea(b)) return false;
  const int o = fBulkOptNo(b.Kind);
  return o == 3 || o == 4;
}

// The 300 comes off only while the main window is narrower than the maximum: with a maximum of
// 10000, a width of 9900 gives 9600 and 10000 gives 10000.
double fBulkAvailWidth(double mainWidth, double maxWidth) {
  return std::nearbyint(mainWidth >= maxWidth ? maxWidth : mainWidth - 300);
}

// Needs N, Ratio and Rows set beforehand. Works out the width first, then the columns that fit it,
// and from these the entries per page and the pages.
void sBulkSize(BulkOpt& b, double avail, bool opening) {
  const bool tea = isTea(b);
  const int n = b.N;
  const double colW = 1700.0 * 20 / b.Rows;
  const double margin = opening || tea ? kMargin : 2800;
  double w;
  if (n <= 16) {
    w = tea ? 7400 : 6668;
    b.Height = tea ? 6300 : 6000;
  } else {
    // Whole-number division plus one: 45 entries in 20 rows give 3 columns, and 40 entries also
    // give 3.
    w = (n / b.Rows + 1) * colW + margin;
    b.Height = tea ? 7300 : 7000;
  }
  b.ToTopLeft = false;
  if (!(avail > w)) {
    w = std::floor((avail - kMargin) / 1600) * colW + kMargin;
    b.ToTopLeft = !opening;
  }
  b.Avail = std::nearbyint(w);
  // At least one column, so that PerPage does not become 0 in a very narrow window.
  b.Columns = std::max(1, static_cast<int>(std::floor((b.Avail - kMargin) / 1700 * 10 / b.Ratio)));
  b.PerPage = b.Columns * b.Rows;
  b.Pages = fCheckListPages(n, b.PerPage);
  // After a size change the current page is kept as long as it still exists.
  if (opening || b.Page < 1 || b.Page > b.Pages) b.Page = 1;
  b.PageSwitch = b.Pages >= 2;
  b.PageSwitchLeft = b.Avail - 200 - kBulkPageSwitchW;
  b.Width = std::max(w, tea ? 7400.0 : 8200.0);
}

BulkPlace fBulkPlace(const BulkOpt& b, int i) {
  BulkPlace p;
  const CheckListCell c = fCheckListCell(i, b.PerPage, b.Rows);
  p.page = fCheckListPage(i, b.PerPage);
  const int k = b.Ratio == kListSmall ? 1 : 0;
  // The small list divides by one row fewer, which spreads its columns a little: 26 rows would
  // give 34000 / 25 = 1360.
  const double pitch = 1700.0 / (b.Rows - k) * 20;
  // The row step is 5000 / Rows, so a full column takes the same height at every font size.
  p.top = c.row * 250.0 / b.Rows * 20 + (isTea(b) ? 1300 : 1200);
  p.left = c.column * pitch + 700;
  const CheckListBox box = fCheckListBox(b.Ratio, 1280, 220);
  p.width = box.width;
  p.height = box.height;
  // A name may ask for a smaller font through shrink; the number box below keeps the full size for
  // the ratio.
  p.fontPoints = b.Ratio * 7.8 / 10 - fCheckListName(fBulkName(b, i)).shrink;
  p.boxLeft = c.column * pitch + 300;
  p.boxWidth = (b.Ratio + 10) * 16.0;
  p.boxHeight = b.Ratio * 20.0;
  p.boxPoints = b.Ratio * 7.8 / 10;
  return p;
}

std::string fBulkName(const BulkOpt& b, int i) {
  if (i < 1 || i > b.N) return {};
  return Trim(isTea(b) ? std::string_view(gData.TeachTbl[i].Name) : std::string_view(gData.LessonTbl[i].Name));
}

// -1 stands for no colour: the entry is outside the list, or colours are switched off for this
// kind.
int32_t fBulkColor(const BulkOpt& b, int i) {
  if (i < 1 || i > b.N) return -1;
  if (isTea(b)) return gData.UseColorT != 0 ? gData.TeachTbl[i].Color : -1;
  return gData.UseColorL != 0 ? gData.LessonTbl[i].Color : -1;
}

// The order matters: count, ratio and rows feed sBulkSize, and E must have its N + 1 elements
// before sBulkGET fills them from index 1.
void sBulkOpen(BulkOpt& b, BulkKind k, double avail, bool& guideQueued) {
  b = BulkOpt{};
  b.Kind = k;
  b.N = count(k);
  const char* key = k == BulkKind::Teacher ? "FontRatioT" : "FontRatioL";
  b.Ratio = fCheckListRatio(key);
  SaveSetting(kAppName, "SIZE", key, std::to_string(b.Ratio));
  b.Rows = fCheckListRows(b.Ratio);
  sBulkSize(b, avail, true);
  b.E.assign(static_cast<size_t>(b.N) + 1, BulkEntry{});
  sBulkGET(b);
  const bool tea = k == BulkKind::Teacher;
  std::string guide = tea ? "先生個別のオプションを一括して設定・変更します。" : "科目個別のオプションを一括して設定・変更します。";
  guide += "\r\r"
           "変更するオプション項目は左上とタイトルバーに表示されています。"
           "\r\r";
  guide += tea ? "オプションを変更する先生をクリックして設定してください。" : "オプションを変更する科目をクリックして設定してください。";
  guide += "\r\r"
           "[キャンセル]で変更を中止します";
  guideQueued = sGuideMsgSET(tea ? kGuideFlgTeachOPTSet : kGuideFlgLessonOPTSet, {guide});
  // From here on fBulkMayClose asks before unsaved changes are dropped.
  b.OpenState = 9;
}

// Overwrites every entry from the tables and clears Changed, so edits not yet written by sBulkPUT
// are lost.
void sBulkGET(BulkOpt& b) {
  const int o = fBulkOptNo(b.Kind);
  for (int i = 1; i <= b.N; ++i) {
    BulkEntry& e = b.E[i];
    e.Enabled = true;
    e.Box.clear();
    e.BoxEnabled = false;
    if (!isTea(b)) {
      e.Ticked = subjectFlag(gData.LessonTbl[i], o) != 0;
      continue;
    }
    const TeachRec& t = gData.TeachTbl[i];
    switch (o) {
      case 0: e.Ticked = t.Hijoukin == "非常勤"; break;
      case 1: e.Ticked = t.Renzoku != 0; break;
      case 2: e.Ticked = t.NoBreak != 0; break;
      case 5: e.Ticked = t.NoSameClass != 0; break;
      default: {
        // A number below 0 is a limit switched off but remembered: DayMax = -4 gives no tick and a
        // disabled box showing 4.
        const int v = o == 3 ? t.DayMax : t.MinFree;
        e.Ticked = v > 0;
        e.Box = v < 1 ? "0" : std::to_string(mag(v));
        e.BoxEnabled = v > 0;
      }
    }
  }
  b.Changed = false;
}

bool sBulkPUT(BulkOpt& b) {
  if (!b.Changed) return false;
  const int o = fBulkOptNo(b.Kind);
  // The step and the snapshot of the whole table come before the first write, so one undo takes
  // back the change for all entries.
  sItteStepOpen();
  if (isTea(b)) sItteKiokuTea(0);
  else sItteKiokuLes(0);
  for (int i = 1; i <= b.N; ++i) {
    BulkEntry& e = b.E[i];
    e.Enabled = true;
    const int16_t tick = e.Ticked ? 1 : 0;
    if (!isTea(b)) {
      subjectFlag(gData.LessonTbl[i], o) = tick;
      continue;
    }
    TeachRec& t = gData.TeachTbl[i];
    // A ticked entry whose box holds nothing (ticked on a hidden page) takes
    // the option's default; an unticked one keeps its number, switched off.
    int number = boxNumber(e.Box);
    if (e.Ticked && number <= 0) number = tickDefault(o);
    switch (o) {
      case 0: t.Hijoukin = e.Ticked ? "非常勤" : ""; break;
      case 1: t.Renzoku = tick; break;
      case 2:
        t.NoBreak = tick;
        // No break needed and a minimum of free periods exclude each other: ticking this turns
        // MinFree 2 into -2, and ticking option 4 clears NoBreak.
        if (e.Ticked) t.MinFree = static_cast<int16_t>(-mag(t.MinFree));
        break;
      // The unticked case takes the number from the record, not the box, because unticking has set
      // the box to 0. DayMax 4 becomes -4, and -4 stays -4.
      case 3: t.DayMax = static_cast<int16_t>(e.Ticked ? number : -mag(t.DayMax)); break;
      case 4:
        if (e.Ticked) {
          t.MinFree = static_cast<int16_t>(number);
          t.NoBreak = 0;
        } else {
          t.MinFree = static_cast<int16_t>(-mag(t.MinFree));
        }
        break;
      default: t.NoSameClass = tick; break;
    }
  }
  // Cleared before the redraw and DoEvents, so that an event handled there finds nothing left to
  // store.
  b.Changed = false;
  sAllFormReDisp();
  DoEvents();
  return true;
}

// A ratio other than the three list sizes is ignored. Rows must be renewed before sBulkSize, which
// divides by it; ticks and unsaved edits stay as they are.
void sBulkSizeSet(BulkOpt& b, int ratio, double avail) {
  if (ratio != kListSmall && ratio != kListMiddle && ratio != kListLarge) return;
  b.Ratio = ratio;
  SaveSetting(kAppName, "SIZE", isTea(b) ? "FontRatioT" : "FontRatioL", std::to_string(ratio));
  b.Rows = fCheckListRows(ratio);
  sBulkSize(b, avail, false);
}

void sBulkPageNext(BulkOpt& b) { b.Page = b.Page >= b.Pages ? 1 : b.Page + 1; }

// Ticking passes over disabled entries, unticking does not. Entries already in the wanted state
// are skipped, so a call that alters nothing leaves Changed as it was.
void sBulkAll(BulkOpt& b, bool tick) {
  for (int i = 1; i <= b.N; ++i)
    if ((!tick || b.E[i].Enabled) && b.E[i].Ticked != tick) tickEntry(b, i, tick);
}

void sBulkSearch(BulkOpt& b) {
  if (gSearching || b.N <= 0) return;
  gSearching = true;
  const bool tea = isTea(b);
  const char* title = tea ? "先生名称の検索" : "科目名称の検索";
  const char* prompt = tea ? "検索する先生名称を入力してください"
                             "\r\r"
                             "名称に検索文字列が含まれる先生にチェックをつけます"
                           : "検索する科目名称を入力してください"
                             "\r\r"
                             "名称に検索文字列が含まれる科目にチェックをつけます";
  const std::string typed = InputBox(prompt, title);
  const std::string want = Trim(typed);
  // An empty answer changes nothing and brings no message.
  if (!typed.empty()) {
    bool found = false;
    for (int i = 1; i <= b.N; ++i) {
      if (!b.E[i].Enabled || fBulkName(b, i).find(want) == std::string::npos) continue;
      // A matching entry that is already ticked counts as found too, so the message appears only
      // when no enabled name matches.
      found = true;
      if (!b.E[i].Ticked) tickEntry(b, i, true);
    }
    if (!found)
      MsgBox("[" + typed + (tea ? "]を含む先生が見つかりませんでした" : "]を含む科目が見つかりませんでした"),
             MsgButtons::OK, MsgIcon::Critical, title);
  }
  gSearching = false;
}

void sBulkSwitch(BulkOpt& b, int dir) {
  // Must come before the option number moves: sBulkPUT looks the number up itself and would
  // otherwise write these ticks into the neighbouring option's field.
  sBulkPUT(b);
  sBulkOptNoSET(b.Kind, fBulkOptNo(b.Kind) + dir);
  sBulkGET(b);
}

bool fBulkCancel(BulkOpt& b) {
  if (MsgBox("個別オプションの一括設定・変更をキャンセルしますか", MsgButtons::YesNo, MsgIcon::Question,
             "設定・変更のキャンセル") != MsgAnswer::Yes)
    return false;
  // Leaving state 9 keeps fBulkMayClose from asking a second time when the window then closes.
  b.OpenState = 2;
  return true;
}

// Asks only in state 9 with unsaved changes; after apply or a confirmed cancel the state is 1 or 2
// and closing goes ahead.
bool fBulkMayClose(BulkOpt& b) {
  if (b.OpenState != 9 || !b.Changed) return true;
  if (MsgBox("個別オプションの変更をキャンセルしますか", MsgButtons::YesNo, MsgIcon::Question, "変更のキャンセル") !=
      MsgAnswer::Yes)
    return false;
  b.OpenState = 2;
  return true;
}

void sBulkApply(BulkOpt& b) {
  sBulkPUT(b);
  b.OpenState = 1;
}

void sLsnOptTick(BulkOpt& b, int i, bool ticked) {
  if (i < 1 || i > b.N) return;
  b.E[i].Ticked = ticked;
  b.Changed = true;
}

// Returns true only when the box has just been given its default, which tells the caller to move
// the focus there. Options without a number end after the tick.
bool fTeaOptTick(BulkOpt& b, int i, bool ticked) {
  if (i < 1 || i > b.N) return false;
  BulkEntry& e = b.E[i];
  e.Ticked = ticked;
  b.Changed = true;
  if (!fBulkNumeric(b)) return false;
  if (!ticked) {
    e.Box = "0";
    e.BoxEnabled = false;
    return false;
  }
  e.BoxEnabled = true;
  // Only a box on the page shown takes a default and the focus.
  if (fBulkPlace(b, i).page != b.Page || Val(Trim(toNarrow(e.Box))) != 0) return false;
  // With option 3 and a daily limit of 6 in the placement options, the box becomes 6; with option
  // 4 it becomes 1.
  e.Box = std::to_string(tickDefault(fBulkOptNo(b.Kind)));
  return true;
}

// Typing only marks the change; the text is examined later by fTeaOptBoxCHK.
void sTeaOptKey(BulkOpt& b) { b.Changed = true; }

// Puts back the number stored in the record, without its sign: DayMax = -4 shows 4. The tick and
// Changed are left alone.
void sTeaOptEsc(BulkOpt& b, int i) {
  if (i < 1 || i > b.N || !fBulkNumeric(b)) return;
  const TeachRec& t = gData.TeachTbl[i];
  b.E[i].Box = std::to_string(mag(fBulkOptNo(b.Kind) == 3 ? t.DayMax : t.MinFree));
}

// Returns true when the entry was refused, after the message and with the box set to 1. Full-width
// digits are narrowed first and stay narrowed in the box.
bool fTeaOptBoxCHK(BulkOpt& b, int i) {
  if (i < 1 || i > b.N || !b.E[i].BoxEnabled) return false;
  BulkEntry& e = b.E[i];
  e.Box = toNarrow(e.Box);
  const char* refused = nullptr;
  if (!IsNumeric(e.Box)) {
    refused = "数字で入力してください";
  } else {
    // Accepts 0 up to the periods of a day. A 0 in a ticked entry means off, so it goes through
    // fTeaOptTick, which also disables the box.
    const double v = Val(Trim(e.Box));
    if (v < 0 || v > gData.Jigensuu) refused = "時限数は１～一日の時限数までの範囲で指定してください";
    else if (v == 0 && e.Ticked) fTeaOptTick(b, i, false);
  }
  if (!refused) return false;
  MsgBox(refused, MsgButtons::OK, MsgIcon::None, "入力エラー");
  e.Box = "1";
  return true;
}

}  // namespace hm
