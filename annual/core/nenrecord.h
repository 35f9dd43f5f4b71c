#pragma once
// What harumonen's windows show and do around the open record, without the
// windows: the lines of the status window, the remaining-count text of the
// progress bar, the plan-file rule, the checks and the building of a new
// record.
#include <string>
#include <vector>

namespace hm {

inline constexpr const char* kNenCaption = "ハルモのルカノ時間割 年間実績";

struct NenReportLine {
  double x, y;  // twips from the window's inner top left
  std::string text;
};
// The status window's text, drawn again at every paint.
std::vector<NenReportLine> fNenReportLines();

// "残り " + the remaining count with its leading blank + the unit word; a
// total of 0 counts as 1 (and is set so). done is capped at the total.
std::string fNenProgressText(int& total, int& done, const std::string& unit);

// A record file name whose last character is "n" or "N" (an annual plan)
// gets "j" in its place after the message; true when that happened.
bool fNenPlanRule(std::string& recordFile);

// The year proposed by the new-record dialog: the record's year with one
// leading blank when it is 1902..2099, else this calendar year.
std::string fNenSinkiYear();
// The checks of the new-record dialog, in order. "" when the settings may be
// taken, else the message; focusYear tells where the focus goes.
std::string fNenSinkiCheck(const std::string& year, const std::string& timetable, bool& focusYear);
// Builds the new record: reads the timetable, the name lists, the calendar
// of the year, the whole year as the calculation period. The record file
// name stays as it is (empty).
void sNenSinkiBuild(int year, const std::string& timetable, bool band);

}  // namespace hm
