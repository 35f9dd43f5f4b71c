/*
 * Supplies the texts, checks and build steps that windows need around the open record in gNen. The
 * report and year texts only read that state, while building a new record empties it, loads the
 * timetable and then makes the calendar. The year and timetable are expected to have passed
 * fNenSinkiCheck before sNenSinkiBuild is called, since the build does not check them again.
 */
#include "annual/core/nenrecord.h"

#include <cstdio>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenfile.h"
#include "annual/core/nenhelp.h"
#include "annual/core/nenttread.h"
#include "annual/core/nenui.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Right-aligned with blanks; the width is a minimum, so 7 at width 3 gives two blanks and the
// digit, while 12345 is printed in full.
std::string field(long v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*ld", width, v);
  return buf;
}

}  // namespace

std::vector<NenReportLine> fNenReportLines() {
  const NenData& n = gNen;
  const NenTtWeek& w = n.week;
  const CalcPeriod& k = n.head.kikan;
  std::vector<NenReportLine> out;
  out.push_back({100, 100, "基本設定：" + field(n.head.days, 3) + "日 ×" + field(n.head.periods, 3) + "時間"});
  out.push_back({100, 300, "クラス：" + field(w.clsCount, 5)});
  out.push_back({1600, 300, "科目：" + field(w.subjectCount, 5)});
  out.push_back({100, 500, "先生：" + field(w.teacherCount, 5)});
  out.push_back({1240, 500, "選択科目：" + field(w.groupCount, 5)});
  out.push_back({100, 700, w.made != 0 ? "駒設定数：" + field(w.komaCount, 7) + "（残り駒：" + Str(w.unplaced) + ")"
                                       : std::string("駒設定数： 時間割未作成")});
  out.push_back({100, 1000, "[年度(計算する期間)]"});
  out.push_back({200, 1200, " " + std::to_string(n.head.year) + "  ( " + k.StartMonth + "/" + k.StartDay + " - " +
                                k.EndMonth + "/" + k.EndDay + " )"});
  out.push_back({100, 1500, "[年間実績ファイル名]"});
  out.push_back({200, 1700, n.st.recordFile.empty() ? "(新規)" : n.st.recordFile});
  out.push_back({100, 2000, n.head.obi.empty() ? "[対象時間割ファイル名]" : "[対象時間割ファイル名] (帯運用)"});
  out.push_back({200, 2200, n.st.loadedTimetable.empty() ? "(新規)" : n.st.loadedTimetable});
  return out;
}

// The total is corrected before the cap uses it: total 0 with done 5 becomes 1 and 1, and 0
// remain. Both corrections reach the caller's variables.
std::string fNenProgressText(int& total, int& done, const std::string& unit) {
  if (total == 0) total = 1;
  if (done > total) done = total;
  return "残り " + Str(total - done) + unit;
}

// Only the last character is tested, not the whole extension. The caller's name is changed in
// place, so a later save under it goes to the new name.
bool fNenPlanRule(std::string& recordFile) {
  if (recordFile.empty()) return false;
  const char last = recordFile.back();
  if (last != 'n' && last != 'N') return false;
  MsgBox("年間計画ファイル(.hmn)を読み込みました。保存の際には年間実績ファイル(.hmj)として拡張子が変わって保存されます",
         MsgButtons::OK, MsgIcon::None, "確認");
  recordFile.back() = 'j';
  return true;
}

std::string fNenSinkiYear() {
  const int y = gNen.head.year;
  if (y >= 1902 && y <= 2099) return " " + std::to_string(y);
  return std::to_string(Now().year);
}

std::string fNenSinkiCheck(const std::string& year, const std::string& timetable, bool& focusYear) {
  focusYear = true;
  const std::string t = Trim(year);
  int32_t v = 0;
  // The tests run left to right, so v is compared only after the conversion has succeeded.
  if (t.empty() || !IsNumeric(t) || !CLng(Val(t), v) || v < 1901 || v > 2099)
    return "年度を西暦４桁(1901～2099)で入力してください";
  // From here on the year is good, and both remaining messages concern the timetable.
  focusYear = false;
  if (timetable.empty()) return "参照ボタンをクリックして、時間割ファイルを入力してください";
  if (!fncNenFileExist(timetable)) return "入力された時間割ファイルが見つかりません";
  return "";
}

void sNenSinkiBuild(int year, const std::string& timetable, bool band) {
  NenData& n = gNen;
  n.head.ttPath = timetable;
  n.head.year = static_cast<int16_t>(year);
  subNenPointer(11);
  sNenRecordClear();
  n.names.clsCount = n.names.subjectCount = n.names.teacherCount = 0;
  // Element 0 is a placeholder; the names count from 1, so a list of one element is empty.
  n.names.cls.assign(1, "");
  n.names.subject.assign(1, "");
  n.names.teacher.assign(1, "");
  // A reader that only raises these counts, as fncNenJikanLoad does, would otherwise keep larger
  // values from the previous record.
  n.head.periods = n.head.days = 0;
  n.head.obi = band ? "帯" : "";
  n.st.loadedTimetable = timetable;
  n.st.workPath = timetable;
  if (nenUi().progressShow) nenUi().progressShow(timetable + "を読み込み中です");
  sNenTimetableLoad(timetable);
  if (nenUi().progressClose) nenUi().progressClose();
  subNenCalendarMake(year);
  // Taken after the calendar is made, so that the labels are those of the new year. Position 12 is
  // March, hence the fixed 31.
  n.head.kikan = {n.head.months[1].label, "01", n.head.months[12].label, "31"};
  subNenPointer(0);
}

}  // namespace hm
