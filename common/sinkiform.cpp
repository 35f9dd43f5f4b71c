/*
 * Holds the rules behind the form while it is open, working on a SinkiForm and on the shared
 * globals gData, gOpt and gUndo. sSinkiLoad must run first: it fills the form from the settings or
 * from the timetable in memory and passes the counts through fSinkiCountCHK, which fills days and
 * periods and reapplies the lunch rule. School kinds lead through fSinkiKindRule to
 * sSinkiObiSwitch, which writes to gOpt and the stored settings at once. Clicks change only the
 * form's own Week grid.
 */
#include "common/sinkiform.h"

#include <algorithm>
#include <cmath>

#include "common/childwin.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Keys in section USER, in the order of SinkiForm::Kind; a new order here would load the stored
// kinds into the wrong boxes.
constexpr const char* kKindKeys[5] = {"SYOU", "TYUU", "KOUK", "TANK", "DAIG"};

// The whole number of a count text (halves to the even number), 0 when the
// text is no number in 16 bits.
int countOf(const std::string& text) {
  // Full-width digits are made half-width first, so "１２" counts as 12. Halves go to the even
  // number: "6.5" gives 6 and "7.5" gives 8.
  const std::string t = Trim(toNarrow(text));
  if (!IsNumeric(t)) return 0;
  int16_t n = 0;
  if (!CInt(Val(t), n)) return 0;
  return n;
}

// Builds the two-digit tail of the label keys: 7 gives "07", so the key is YOUBI07 or JIGEN07.
std::string twoDigits(int k) { return (k < 10 ? "0" : "") + std::to_string(k); }

// Day d / period p filled for the first time: from the frame in memory when
// the form changes a loaded timetable, all lessons for a new one.
int16_t fillValue(const SinkiForm& f, int d, int p) {
  return f.Mode == kSinkiNew ? int16_t{kSlotLesson} : gData.SchoolGrid.at(d, p);
}

// Header (d, 0) marks a day as filled. Lowering the count leaves the header at 1, so going from 6
// days to 5 and back to 6 keeps the clicked cells of day 6.
void fillDays(SinkiForm& f) {
  const int days = std::min(fSinkiDays(f), kMaxDays);
  const int periods = std::min(fSinkiPeriods(f), kMaxPeriods);
  for (int d = 1; d <= days; ++d) {
    if (f.Week.at(d, 0) == 0) {
      for (int p = 1; p <= periods; ++p) f.Week.at(d, p) = fillValue(f, d, p);
      f.Week.at(d, 0) = 1;
    }
    if (f.Youbi[d].empty()) f.Youbi[d] = gNames.YoubiName[d];
  }
  f.Youbi[0] = f.Count[0];
}

// Works as fillDays does, with header (0, p) as the mark. The lunch rule comes last because the
// period count decides which lunch options are open.
void fillPeriods(SinkiForm& f) {
  const int days = std::min(fSinkiDays(f), kMaxDays);
  const int periods = std::min(fSinkiPeriods(f), kMaxPeriods);
  for (int p = 1; p <= periods; ++p) {
    if (f.Week.at(0, p) == 0) {
      for (int d = 1; d <= days; ++d) f.Week.at(d, p) = fillValue(f, d, p);
      f.Week.at(0, p) = 1;
    }
    if (f.Jigen[p].empty()) f.Jigen[p] = toWide(std::to_string(p));
  }
  f.Jigen[0] = f.Count[1];
  sSinkiLunchRule(f);
}

// Sets a school-kind box as loading does: a change runs the kind rule.
void setKind(SinkiForm& f, int k, int16_t value) {
  // Stored values other than 1 count as unticked. An unchanged box returns early, so the kind rule
  // runs only on a real change and sees the boxes as set so far.
  value = value == 1 ? 1 : 0;
  if (f.Kind[k] == value) return;
  f.Kind[k] = value;
  fSinkiKindRule(f);
}

// A lunch period that is not among the options, such as 0 or 6, leaves f.Lunch as it is; the
// caller sets it to 0 beforehand.
void selectLunch(SinkiForm& f) {
  const int16_t lunch = gData.HiruYasumi;
  if (std::find(kLunchOptions.begin(), kLunchOptions.end(), lunch) != kLunchOptions.end()) f.Lunch = lunch;
}

void queueGuide(SinkiForm& f) {
  const bool exam = f.Mode == kSinkiExam;
  const std::string a = f.Mode == kSinkiChange ? "時間割枠の変更設定を行います。"
                        : exam                 ? "試験時間割の時間割の枠の設定を行います。"
                                               : "時間割を新しく登録するための時間割の枠の設定を行います。";
  const std::string b = exam ? "試験の日数と時限数を入力し、下の時間割枠をクリックして授業のありなしを設定します。"
                             : "最大の日数と時限数を入力し、下の時間割枠をクリックして授業のありなしを設定します。";
  const std::string c =
      exam ? "「帯（スライド・テープ）時間割を設定する」の項目はチェックをはずして下さい。"
           : "「帯（スライド・テープ）時間割を設定する」の項目は一部の中学校で利用される特殊な運用形式専用ですので"
             "高校などではチェックを付けないで下さい。";
  f.GuideQueued = sGuideMsgSET(kGuideFlgSinki, {a + "\r\r" + b + "\r\r" + c + "\r\r" + "昼休みの指定は省略出来ます"});
}

}  // namespace

int fSinkiDays(const SinkiForm& f) { return countOf(f.Count[0]); }
int fSinkiPeriods(const SinkiForm& f) { return countOf(f.Count[1]); }

void sSinkiLoad(SinkiForm& f) {
  TimetableData& d = gData;
  // Must be taken before mode 0 overwrites AppState below, because a discarded form puts this
  // value back.
  f.AppStateAtOpen = d.AppState;
  f.GuideQueued = false;
  if (f.Mode == kSinkiNew) {
    d.AppState = kAppNewDialog;
    callForms(kMainFormName, "subMenuSET");
  }
  // fSinkiCountCHK puts these counts back into the box after a refused entry, so they need usable
  // values before the first check.
  if (d.Nissuu == 0) d.Nissuu = 5;
  if (d.Jigensuu == 0) d.Jigensuu = 6;

  f.ObiChecked = false;
  f.ObiEnabled = false;
  // The sign of OBIFLG is the switch: 0 or a negative value opens the form with the band box
  // unticked. The box is set before the kinds are loaded, so the kind rule can still untick it.
  if (gOpt.OBIFLG >= 1) {
    f.ObiChecked = true;
    f.ObiEnabled = true;
    sSinkiObiSwitch(f);
  }
  d.BusyState = kBusyRun;

  if (f.Mode != kSinkiNew) {
    f.SchoolName = d.SchoolName.empty() ? GetSetting(kAppName, "USER", "CNAME", "") : d.SchoolName;
    f.JikanName = d.JikanwariName;
    // GakuLevel counts from 1 and Kind from 0, hence the shift.
    for (int k = 0; k < 5; ++k) setKind(f, k, d.GakuLevel[k + 1]);
    f.Youbi[0] = std::to_string(d.Nissuu);
    for (int k = 1; k <= kMaxDays; ++k) f.Youbi[k] = d.YoubiLabel[k];
    f.Count[0] = std::to_string(d.Nissuu);
    // The labels are already in place here, since the check gives a default to those still empty.
    fSinkiCountCHK(f, 0);
    f.Jigen[0] = std::to_string(d.Jigensuu);
    for (int k = 1; k <= kMaxPeriods; ++k) f.Jigen[k] = d.JigenLabel[k];
    f.Count[1] = std::to_string(d.Jigensuu);
    // Copied after the day check, so the stored grid replaces what fillDays wrote. Its headers
    // then tell the period check which periods are already filled.
    f.Week = d.SchoolGrid;
    fSinkiCountCHK(f, 1);
  } else {
    f.SchoolName = GetSetting(kAppName, "USER", "CNAME", "");
    f.JikanName = GetSetting(kAppName, "USER", "JNAME", "");
    for (int k = 0; k < 5; ++k) setKind(f, k, GetSettingInt(kAppName, "USER", kKindKeys[k], 0));
    const std::string days = GetSetting(kAppName, "USER", "NISSUU", "5");
    const int nd = static_cast<int>(Val(days));
    f.Youbi[0] = nd > kMaxDays || nd < 1 ? "5" : days;
    for (int k = 1; k <= kMaxDays; ++k)
      f.Youbi[k] = GetSetting(kAppName, "USER", "YOUBI" + twoDigits(k), k <= 5 ? gNames.YoubiName[k] : "");
    f.Youbi[13].clear();
    f.Youbi[14].clear();
    // The stored text goes in unchecked; a value out of range is refused by the check, with its
    // message, and replaced by gData.Nissuu.
    f.Count[0] = days;
    fSinkiCountCHK(f, 0);
    const std::string periods = GetSetting(kAppName, "USER", "JIGENSUU", "6");
    const int np = static_cast<int>(Val(periods));
    f.Jigen[0] = np > kMaxPeriods || np < 1 ? "6" : periods;
    for (int k = 1; k <= kMaxPeriods; ++k)
      f.Jigen[k] = GetSetting(kAppName, "USER", "JIGEN" + twoDigits(k), k <= 6 ? toWide(std::to_string(k)) : "");
    f.Count[1] = periods;
    sSinkiLunchRule(f);
    fSinkiCountCHK(f, 1);
  }
  // A break after period n needs a period n+1: with 4 periods, a break after period 4 becomes 0.
  // This changes gData itself, not just the form.
  if (d.HiruYasumi >= fSinkiPeriods(f)) d.HiruYasumi = 0;
  f.Lunch = 0;
  selectLunch(f);
  sSinkiLunchRule(f);

  queueGuide(f);

  if (f.Mode == kSinkiNew) {
    // The whole grid is filled, not just the current counts, and each header is set. A later rise
    // in the counts therefore finds its days and periods filled and leaves clicked cells alone.
    for (int dd = 1; dd <= kMaxDays; ++dd)
      for (int p = 1; p <= kMaxPeriods; ++p) f.Week.at(dd, p) = kSlotLesson;
    for (int dd = 1; dd <= kMaxDays; ++dd) f.Week.at(dd, 0) = 1;
    for (int p = 1; p <= kMaxPeriods; ++p) f.Week.at(0, p) = 1;
    fSinkiCountCHK(f, 1);
  } else if (f.Mode == kSinkiExam) {
    for (int dd = 1; dd <= kMaxDays; ++dd)
      for (int p = 1; p <= kMaxPeriods; ++p) {
        int16_t& c = f.Week.at(dd, p);
        // The special codes 9, 17 and 57 become plain lessons; slots without a lesson stay as they
        // are.
        if (c == kSlotSatSource || c == kSlotSatTarget || c == kSlotLHR) c = kSlotLesson;
      }
    fSinkiCountCHK(f, 1);
  } else if (gOpt.GUIDEMSG == 0) {
    MsgBox("基本設定を変更しても、クラス、教室、科目、先生など個別に設定した禁制時間などはクリアされまません。",
           MsgButtons::OK, MsgIcon::None, "基本設定変更の注意");
  }

  // Nothing done while the form is open can be undone, and nothing before it.
  f.SavedItteMode = gUndo.ItteMode;
  gUndo.ItteMode = kItteOff;
  sItteKiokuClear();
  f.ExitCode = kSinkiExitOpen;
}

bool fSinkiCountCHK(SinkiForm& f, int index) {
  if (index != 0 && index != 1) return false;
  const bool days = index == 0;
  const std::string text = toNarrow(f.Count[index]);
  f.Count[index] = text;
  const int limit = days ? kMaxDays : kMaxPeriods;
  bool ok = IsNumeric(text);
  if (!ok) {
    MsgBox(days ? "日数は数字で入力してください" : "時限数は数字で入力してください");
  } else {
    // A fraction counts by its whole value, so 12.6 days would be 13.
    const double v = Val(Trim(text));
    int16_t n = 0;
    // Both ends need the rounded value too: 0.4 passes v > 0 but rounds to 0 and is refused, while
    // 12.5 days rounds to 12 and is accepted. The box keeps the text "12.5", so read counts
    // through fSinkiDays and fSinkiPeriods.
    ok = v > 0 && v < limit + 1 && CInt(v, n) && n >= 1 && n <= limit;
    if (!ok) MsgBox(days ? "日数は１～１２の範囲で指定してください" : "時限数は１～１６の範囲で指定してください");
  }
  if (!ok) {
    // The box returns to the count in memory, not to an earlier accepted entry: with 5 days in
    // memory, typing 7 and then "x" gives 5.
    f.Count[index] = std::to_string(days ? gData.Nissuu : gData.Jigensuu);
    return false;
  }
  if (days) fillDays(f);
  else fillPeriods(f);
  return true;
}

void sSinkiLunchRule(SinkiForm& f) {
  const int p = fSinkiPeriods(f);
  for (int16_t n : kLunchOptions) {
    // With 5 periods, options 3 and 4 are enabled, 5 and 8 disabled.
    f.LunchEnabled[n] = p > n;
    if (!f.LunchEnabled[n] && f.Lunch == n) f.Lunch = 0;
  }
}

bool fSinkiKindRule(SinkiForm& f) {
  if (f.Kind[1] == 1 && f.Kind[0] == 0 && f.Kind[2] == 0 && f.Kind[3] == 0 && f.Kind[4] == 0) {
    f.ObiEnabled = true;
    return false;
  }
  f.ObiEnabled = false;
  if (!f.ObiChecked) return false;
  // The tick must be cleared before the call, because sSinkiObiSwitch reads it to choose the
  // signs.
  f.ObiChecked = false;
  sSinkiObiSwitch(f);
  return true;
}

// The sign says on or off and the magnitude keeps the chosen number. Unticking turns OBIFLG 3 into
// -3 and ticking brings back 3, while ONAJI and OPTMAX take the opposite sign.
void sSinkiObiSwitch(SinkiForm& f) {
  OptionData& o = gOpt;
  auto mag = [](int16_t v) { return static_cast<int16_t>(std::abs(int{v})); };
  if (f.ObiChecked) {
    o.OBIFLG = mag(o.OBIFLG);
    o.ONAJI = static_cast<int16_t>(-mag(o.ONAJI));
    o.OPTMAX = static_cast<int16_t>(-mag(o.OPTMAX));
  } else {
    o.OBIFLG = static_cast<int16_t>(-mag(o.OBIFLG));
    o.ONAJI = mag(o.ONAJI);
    o.OPTMAX = mag(o.OPTMAX);
  }
  // The limit follows the count in memory, not the one typed in the form. With 6 periods a band
  // number of 7 becomes 5, and that 5 is what gets stored; negative values pass unchanged.
  const int16_t limit = gData.Jigensuu > 1 ? static_cast<int16_t>(gData.Jigensuu - 1) : int16_t{5};
  if (o.OBIFLG > limit) o.OBIFLG = limit;
  for (int16_t n : kLunchOptions) f.LunchEnabled[n] = o.OBIFLG <= 0;
  SaveSettingInt(kAppName, "OPTION", "OBIFLG", o.OBIFLG);
  SaveSettingInt(kAppName, "OPTION", "OPTMAX", o.OPTMAX);
  SaveSettingInt(kAppName, "OPTION", "ONAJI", o.ONAJI);
}

bool fSinkiSlotAt(const SinkiForm& f, double x, double y, double w, double h, int& day, int& period) {
  const int days = fSinkiDays(f), periods = fSinkiPeriods(f);
  if (days < 1 || days > kMaxDays || periods < 1 || periods > kMaxPeriods || w <= 0 || h <= 0) return false;
  if (x < 0 || y < 0) return false;
  // With w = 1200 and 6 days a column is 200 wide, so x = 450 gives day 3. The right edge x = 1200
  // gives day 7, which the last line refuses; day and period are then already written, so use them
  // only on true.
  day = static_cast<int>(std::floor(x / (w / days))) + 1;
  period = static_cast<int>(std::floor(y / (h / periods))) + 1;
  return day >= 1 && day <= days && period >= 1 && period <= periods;
}

bool fSinkiClick(SinkiForm& f, int day, int period, int button) {
  if (day < 1 || day > kMaxDays || period < 1 || period > kMaxPeriods) return false;
  static constexpr int16_t kCycle[5] = {kSlotNone, kSlotLesson, kSlotSatSource, kSlotSatTarget, kSlotLHR};
  int16_t& c = f.Week.at(day, period);
  const auto* it = std::find(std::begin(kCycle), std::end(kCycle), c);
  if (it == std::end(kCycle) || (button != 1 && button != 2)) return false;
  const int k = static_cast<int>(it - std::begin(kCycle));
  // Adding 4 modulo 5 steps back without a negative index: from lesson (index 1), the right button
  // gives 5 % 5 = 0, no lesson.
  c = kCycle[(k + (button == 1 ? 1 : 4)) % 5];
  return true;
}

std::string fSinkiYoubiSummary(const SinkiForm& f) {
  const int days = fSinkiDays(f);
  if (days < 1 || days > kMaxDays) return "";
  std::string s;
  // An empty label still keeps its place between the commas, so positions match the days.
  for (int d = 1; d <= days; ++d) s += (d > 1 ? "," : "") + Left(f.Youbi[d], 1);
  return s;
}

std::string fSinkiJigenSummary(const SinkiForm& f) {
  const int periods = fSinkiPeriods(f);
  if (periods < 1 || periods > kMaxPeriods) return "";
  std::string s;
  for (int p = 1; p <= periods; ++p) s += (p > 1 ? "," : "") + Trim(f.Jigen[p]);
  return s;
}

// Compares the whole string, so it must be called with one character at a time; longer text comes
// back unchanged even if it contains quotes.
std::string fSinkiNameChar(const std::string& ch) {
  if (ch == "\"") return "'";
  if (ch == "”") return "’";
  return ch;
}

}  // namespace hm
