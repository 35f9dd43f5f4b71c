#pragma once
// The yearly tallies over the calculation period: hours held per class
// (by subject and teacher), per teacher (by subject and class), the summary
// table of chosen subjects by class, the matrices of all classes and all
// teachers with their averages, and the possible lesson hours of the
// calendar. Hours are counted in tenths: a recorded period weighs the day's
// length code when that is 1..10, else 10.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "annual/core/nendata.h"
#include "annual/core/nenrange.h"

namespace hm {

struct JisuClsRow {
  int16_t subject = 0, teacher = 0;
  int16_t sum = 0;  // tenths
  std::string subjectName, teacherName;  // cut or padded to 30 characters
};

struct JisuTeaRow {
  int16_t cls = 0, subject = 0;
  int16_t sum = 0;  // tenths
  std::string subjectName, clsName;  // cut or padded to 12 characters
};

struct JisuIchiranCell {
  int16_t number = 0;
  int16_t hours = 0;  // tenths
  std::string name, teachers;
};

// The result tables every tally window, report and CSV writer reads right
// after calling its tally. Row 0 of the two lists carries the total only.
struct NenJisuTables {
  std::vector<JisuClsRow> JisuClsList{JisuClsRow{}};
  int16_t JisuClsCount = 0;
  std::vector<JisuTeaRow> JisuTeaList{JisuTeaRow{}};
  int16_t JisuTeaCount = 0;
  // [subject 0..count + 1][column 0..class count + 1]
  std::vector<std::vector<JisuIchiranCell>> JisuIchiranTable;
};

inline NenJisuTables gJisu;

// Tenths a recorded period of day d weighs.
int fNenDayWeight(int d);
int fNenDayWeightOfCode(int code);

// The class tally of class c (rows by subject, then first appearance).
void subNenJisuCls(int c);
// Clears the summary table for a new series: every cell empty, cell (0, 0)
// number 0 and name ".".
void subNenJisuIchiranClear();
// Adds the column of class c to the summary table (chosen subjects only).
void subNenJisuIchiran(int c);
// The teacher tally of teacher p (rows by subject, then class; a period
// counted once in the total).
void subNenJisuTea(int p);
// Whether a recorded teacher number t stands for teacher p: p itself, or a
// group teacher text "(…)" whose names, split at "、", include p's name.
bool fNenTeacherOf(int t, int p);

// "計算期間 ( 2024/4/01 - 2025/3/31 )".
std::string fNenKikanLabel();
// The lists of the calculation period window as the stored texts give them;
// a month that matches no label is position 0 (nothing chosen).
NenRange fNenKikanPreset();
// Stores a chosen period (a reversed one exchanged) as the four texts; a
// period other than the stored one marks the record modified.
void sNenKikanTake(NenRange r);

// Hours in tenths shown with one decimal, "#,##0.0" or "###0.0" (no
// grouping); a negative value keeps its minus sign.
std::string fNenFmtTenths(long tenths, bool grouped = true);
// s / 350 hours in the same form (the "／３５ｈ" figures).
std::string fNenFmtPer35(long tenths);
// A figure padded on the left with `pad` blanks and cut to its last `width`
// characters, as the windows and prints set their number columns.
std::string fNenPadCut(const std::string& text, int pad, int width);

// The matrix of all classes by subject or all teachers by class: figures in
// tenths ([row][column], 0 none), the totals of column 1, which columns have
// hours, and each figure's colour against its line's average.
enum class NenJisuMark : int8_t { None, Above, Below };
struct NenJisuMatrix {
  int rows = 0, cols = 0;  // data rows 1..rows, data columns 1..cols (subject or class)
  std::vector<std::vector<int>> figure;  // [1..rows][1..cols]
  std::vector<int> total;               // [1..rows]
  std::vector<bool> used;               // [1..cols]
  std::vector<std::vector<NenJisuMark>> mark;
  std::vector<int> average;  // class matrix: per column, in tenths (-1 none)
};
inline constexpr int32_t kNenJisuAboveColor = 16764108;
inline constexpr int32_t kNenJisuBelowColor = 13421823;
// Classes by subject, averages per subject column.
NenJisuMatrix fNenClassMatrix();
// Teachers by class in one pass over the period, averages per teacher row in
// whole hours.
NenJisuMatrix fNenTeacherMatrix();

// The possible lesson hours of the calendar over the calculation period.
struct NenPossibleHours {
  int cols = 7, rows = 0;
  std::array<std::array<int16_t, 15>, 17> possible{}, event{};  // [period][column], tenths
};
NenPossibleHours fNenPossibleHours();

}  // namespace hm
