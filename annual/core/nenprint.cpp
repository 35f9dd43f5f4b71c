/*
 * Draws the print kinds on a PrintTarget: the month calendars, the class and teacher reports, and
 * the summary and difference tables. Each print goes through a Pen, which remembers a failure,
 * skips its later calls and tells the outcome in finish. subNenPrnSetup applies the font and
 * margins and fills gNenPrnM, from which the reports and calendars take their positions, so it
 * comes before any layout. sNenPrintInit registers the prints by kind, which is how subNenOutput
 * reaches them.
 */
#include "annual/core/nenprint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "annual/core/nenjisu.h"
#include "annual/core/nenout.h"
#include "common/print/prnend.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// A twip is 1/1440 inch, so a millimetre is 1440 / 25.4, about 56.7 twips. Used to turn the font
// record's offsets into page units.
constexpr double kTwipsPerMm = 56.7;

const std::string& nameAt(const std::vector<std::string>& names, int i) {
  static const std::string kNone;
  return i >= 1 && i < static_cast<int>(names.size()) ? names[i] : kNone;
}

bool chosen(const std::vector<int16_t>& flags, int i) {
  return i >= 0 && i < static_cast<int>(flags.size()) && flags[i] == 1;
}

void doEvents() {
  if (nenOutHooks().doEvents) nenOutHooks().doEvents();
}

// The target of one print: every call after a device failure is skipped,
// and the end reports the failure instead of the completion.
class Pen {
public:
  explicit Pen(PrintTarget& t) : t(t) {}
  // Open to the callers, which set fonts and draw lines on it directly; those calls are not held
  // back by ok.
  PrintTarget& t;
  // Once false it stays false for the rest of the print. The loops test it to stop early.
  bool ok = true;

  // The page set-up; a document that could not begin ends the print.
  void setup() {
    if (!ok) return;
    const int rc = subNenPrnSetup(t);
    ok = rc == 0;
    // A plain printer error leaves told_ false, so finish reports it. Any other failure has
    // already been dealt with and must not be told twice.
    told_ = rc != 0 && rc != kPrinterError;
  }

  void text(double x, double y, const std::string& s, PrintEnd end = PrintEnd::Semicolon) {
    if (!ok) return;
    t.CurrentX = x;
    t.CurrentY = y;
    ok = t.Print(s, end) == 0;
  }
  // Sets no position, so the text goes on where the last print ended.
  void more(const std::string& s, PrintEnd end = PrintEnd::Semicolon) {
    if (ok) ok = t.Print(s, end) == 0;
  }
  void newPage() {
    if (ok) ok = t.NewPage() == 0;
  }
  // Ends the document, the progress and the pointer; the end message or the
  // failure, told as the timetable builder tells it.
  void finish() {
    // EndDoc is called only for a document that is still good; after a failure the printer error
    // stands in for its result.
    const int rc = ok ? t.EndDoc() : kPrinterError;
    subNenProgressEnd();
    subNenPointer(0);
    // Nothing more is to be said here, so the document is dropped without a message and ok remains
    // false.
    if (told_) t.Abort();
    else ok = fPrnEndReport(t, rc, "印刷の際にプリンタでエラーが発生しました。エラーを解除してから再試行してください") == 0;
    doEvents();
  }

private:
  // The document could not begin and nothing more is to be told: its file
  // error has been shown, or the user declined its file.
  bool told_ = false;
};

std::string periodText() {
  const CalcPeriod& k = gNen.head.kikan;
  return "　　計算期間： ( " + k.StartMonth + "/" + k.StartDay + " - " + k.EndMonth + "/" + k.EndDay + " )";
}

// Keeps the last characters: "123.4" at width 7 gets two blanks in front, while a longer text
// loses its beginning.
std::string padLeft(const std::string& s, int width) { return Right(String(width + 1, " ") + s, width); }

// Halves to the even neighbour.
long roundEven(double v) { return std::lrint(std::nearbyint(v)); }

// ---- the record reports ----

struct ReportKind {
  // Selects the class or the teacher tallies, and whether blocks may stand side by side on a page.
  bool classes;
  const char* title;
  const char* nameHead;
  struct Col {
    int col;
    const char* text;
  } heads[4];
  // In character widths from the left edge of the block. In both records below each value starts
  // one column right of its heading.
  int subjectCol, otherCol, hoursCol, per35Col;
};

const ReportKind kTea = {false, "＜先生の年間授業実績＞", "先生名　",
                         {{3, "(選択)科目名"}, {13, "クラス名　"}, {23, "年間時数"}, {32, "授業時数/35h"}},
                         4, 14, 24, 33};
const ReportKind kCls = {true, "＜クラスの年間授業実績＞", "クラス名　",
                         {{3, "科目名"}, {16, "先生名　"}, {29, "授業実績時数"}, {36, "時数/35h"}},
                         4, 17, 30, 37};

// Prints one block per chosen entry: name, headings, rows and total. r_ is the last row used and
// is raised before printing, and a block's total is printed only when the next block starts or the
// loop ends.
class Report {
public:
  Report(Pen& p, const ReportKind& k) : p_(p), k_(k) {}

  void run() {
    subNenPointer(11);
    // Before heading and rows(), since both depend on the measures this fills.
    p_.setup();
    subKikanIndex();
    r_ = 0;
    heading();
    int prevTotal = 0;
    bool any = false;
    const NenNameList& l = gNen.names;
    const int count = k_.classes ? l.clsCount : l.teacherCount;
    for (int e = 1; e <= count && p_.ok; ++e) {
      if (!chosen(k_.classes ? gNen.st.NenSelCls : gNen.st.NenSelTea, e)) continue;
      if (k_.classes) subNenJisuCls(e);
      else subNenJisuTea(e);
      const int n = k_.classes ? gJisu.JisuClsCount : gJisu.JisuTeaCount;
      // The tallies already belong to the new entry here, which is why the old total was saved in
      // prevTotal.
      if (any) {
        totalLine(prevTotal);
        prevTotal = 0;
      }
      any = true;
      // A block takes 3 rows for its head, n rows and 1 total, and the last row stays free. With
      // 50 rows and r_ at 30, n = 15 ends exactly on row 49; n = 16 moves on.
      if (rows() - r_ < n + 5) nextColumn();
      doEvents();
      name_ = Trim(nameAt(k_.classes ? l.cls : l.teacher, e));
      blockHead();
      for (int i = 1; i <= n && p_.ok; ++i) {
        // A block longer than the page goes on in the next column or page
        // under its name and heading again.
        if (r_ + 1 > rows() - 1) {
          nextColumn();
          blockHead();
        }
        ++r_;
        rowLine(i);
      }
      if (k_.classes) curX_ = X_ + 46 * u();
      // Row 0 holds the total. It has to be copied now, before the next entry's tally replaces it.
      prevTotal = k_.classes ? gJisu.JisuClsList[0].sum : gJisu.JisuTeaList[0].sum;
      ++gNenPrn.NenPrnDone;
    }
    // Total of the last block; with nothing chosen it prints a total of 0.
    totalLine(prevTotal);
    p_.finish();
  }

private:
  // Read from gNenPrnM at each use, because the set-up after a page change writes the measures
  // again.
  double u() const { return gNenPrnM.NenPrnCharW; }
  double h() const { return gNenPrnM.NenPrnLineH; }
  int rows() const { return gNenPrnM.NenPrnRows; }
  double at(int col) const { return X_ + col * u(); }

  void heading() {
    PrintTarget& t = p_.t;
    p_.text(1 * u(), 0, k_.title + periodText());
    const double L = t.ScaleLeft, W = t.ScaleWidth();
    p_.text(L + (W - L) * 2 / 3, 0, " " + std::to_string(t.Page()) + " ページ", PrintEnd::NewLine);
    curX_ = L;
  }

  // A new block column when the paper has room to the right (class report),
  // else a new page.
  void nextColumn() {
    PrintTarget& t = p_.t;
    if (k_.classes) {
      // Room left beyond the blocks already on the page. At font size 10 a character width is 201,
      // so another column needs 46 * 201 + 20 = 9266 twips.
      const double R = t.ScaleLeft + t.ScaleWidth() - curX_ - u();
      if (R >= 46 * u() + 20) {
        // The new column starts at the top of the same page, so no page heading is printed.
        r_ = 0;
        X_ += 46 * u() + 20;
        curX_ = X_ + u();
        return;
      }
    }
    // If the page change fails, ok turns false and the set-up and heading after it print nothing.
    p_.newPage();
    p_.setup();
    X_ = 0;
    r_ = 0;
    heading();
  }

  void blockHead() {
    // From the top of a page the name falls on row 2 and the headings on row 3, leaving row 1
    // blank.
    r_ += 2;
    p_.text(at(2), r_ * h(), k_.nameHead + name_);
    ++r_;
    for (const auto& c : k_.heads) p_.text(at(c.col), r_ * h(), c.text);
  }

  // A name at the page font, reduced while it is wider than its column.
  void fitted(int col, const std::string& field) {
    PrintTarget& t = p_.t;
    const double size = t.FontSize;
    const int len = Len(Trim(field));
    // Each character is taken as 20 twips per point and the column as 16 character widths. At size
    // 10 the limit is 3216: 20 characters need 4000, and one step down to size 8 gives 3200, which
    // fits. Shrinking stops at 1.8 or below, so a very long name may still be wider.
    double s = size;
    while (s > 1.8 && 20.0 * len * s > 16 * u()) s *= 0.8;
    t.FontSize = s;
    p_.text(at(col), r_ * h(), field);
    // Put back at once, as the figures that follow on the row are printed at the page font.
    t.FontSize = size;
  }

  void rowLine(int i) {
    int sum = 0;
    if (k_.classes) {
      const JisuClsRow& row = gJisu.JisuClsList[i];
      fitted(k_.subjectCol, row.subjectName);
      fitted(k_.otherCol, row.teacherName);
      sum = row.sum;
      p_.text(at(k_.hoursCol), r_ * h(), padLeft(fNenFmtTenths(sum), 7) + String(7, " "));
      p_.text(at(k_.per35Col), r_ * h(), padLeft(fNenFmtPer35Plain(sum), 6));
    } else {
      const JisuTeaRow& row = gJisu.JisuTeaList[i];
      fitted(k_.subjectCol, row.subjectName);
      fitted(k_.otherCol, row.clsName);
      sum = row.sum;
      p_.text(at(k_.hoursCol), r_ * h(), padLeft(fNenFmtTenths(sum), 7) + String(6, " "));
      p_.text(at(k_.per35Col), r_ * h(), padLeft(fNenFmtPer35(sum), 7));
    }
  }

  void totalLine(int total) {
    // A total pushed to a new column stands under its own name again: run sets name_ for the next
    // entry only after this call.
    if (r_ + 1 > rows() - 1) {
      nextColumn();
      blockHead();
    }
    ++r_;
    p_.text(at(23), r_ * h(), "　　合計時間　");
    p_.text(at(33), r_ * h(), fNenFmtTenths(total));
    // Set again because the total may have moved to another column; nextColumn measures its room
    // from here.
    if (k_.classes) curX_ = X_ + 46 * u();
  }

  // /35h without a thousands separator.
  static std::string fNenFmtPer35Plain(long tenths) {
    // Rounds tenths / 35 to the nearest whole tenth, halves up, in integers: 1234 gives (2468 +
    // 35) / 70 = 35, printed as 3.5. The sign is added afterwards, so negatives round the same
    // way.
    const long a = std::labs(tenths), q = (2 * a + 35) / 70;
    return fNenFmtTenths(tenths < 0 ? -q : q, false);
  }

  Pen& p_;
  const ReportKind& k_;
  int r_ = 0;
  // X_ is the left edge of the current block column, curX_ the right end of what is taken so far.
  double X_ = 0, curX_ = 0;
  std::string name_;
};

// ---- the summary and difference tables ----

// "#####.#": no digit forced, 12 → "12.", 0 → ".".
std::string fmtHashDot(long tenths) {
  const long a = std::labs(tenths);
  // A zero whole part is left out as well, so 5 tenths give ".5".
  const std::string whole = a / 10 == 0 ? "" : std::to_string(a / 10);
  const std::string frac = a % 10 == 0 ? "" : std::to_string(a % 10);
  return (tenths < 0 ? "-" : "") + whole + "." + frac;
}

// Rounds as fNenCsvDiff does but writes no plus sign; -0.04 gives "0.0".
std::string fmtDiff(double d) {
  const double r = std::round(std::fabs(d) * 10) / 10;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f", r);
  return std::string(d < 0 && r != 0 ? "-" : "") + buf;
}

// Fits the whole table on one page: the cell size follows from the number of subjects and chosen
// classes, and the font sizes follow from the cell. The tallies therefore come before any drawing.
void table(PrintTarget& t, bool hensa) {
  Pen p(t);
  subNenPointer(11);
  p.setup();
  subKikanIndex();
  const int nCls = sNenIchiranFill();
  const auto& tab = gJisu.JisuIchiranTable;
  const std::vector<float> avg = hensa ? fNenIchiranAverages() : std::vector<float>();
  const NenPrintFont& f = gNen.st.font;
  const int subjects = gNen.names.subjectCount, classes = gNen.names.clsCount;
  std::vector<int> cols;  // subjects with a column
  for (int s = 1; s <= subjects && s < static_cast<int>(tab.size()); ++s)
    if (tab[s][0].number > 0) cols.push_back(s);
  const int nSubj = static_cast<int>(cols.size());
  // Two extra columns hold the class name and the total. A width of 10000 with no offset and 6
  // subjects gives 9600 / 8 = 1200 per cell, and the height is then held to at most 1440.
  const double cellW = std::round((t.ScaleWidth() - f.xOffset * kTwipsPerMm - 400) / (nSubj + 2));
  double cellH = std::round((t.ScaleHeight() - f.yOffset * kTwipsPerMm - 200) / (nCls + 6));
  if (cellW * 1.2 < cellH) cellH = std::round(cellW * 1.2);
  const double s0 = std::min(cellW / 60, cellH * 1.5 / 20);
  // Drawn while the page font is still set, since subNenGridLine derives its line widths from
  // FontSize.
  subNenGridLine(t, 20, 2 * cellH + 20, cellW, cellH, nSubj + 2, nCls + 1);
  double titleSize = s0;
  // Few subjects make a narrow table, so the title shrinks with it: 4 subjects give half of s0 for
  // the summary and 0.4 of it for the differences.
  if (nSubj < 10) titleSize = hensa ? s0 * nSubj / 10 : s0 * (nSubj + 1) / 10;
  // A table without subject columns keeps the full size rather than none.
  if (titleSize <= 0) titleSize = s0;
  t.FontSize = titleSize;
  p.text(cellW, cellH, std::string(hensa ? "＜年間授業実績一覧表(偏差)＞" : "＜年間授業実績一覧表＞") + periodText(),
         PrintEnd::NewLine);
  const double b = cellW / 80;
  t.FontSize = b;
  auto name = [&](double x, double y, const std::string& text) {
    const int len = Len(text);
    // Longer names shrink in proportion: 6 characters print at 0.6 of the cell font.
    if (len > 3) t.FontSize = b * 3.6 / len;
    p.text(x, y, text);
    t.FontSize = b;
  };
  // The total flag matters to the summary alone; differences have one format throughout.
  auto figure = [&](int s, int hours, bool total) {
    if (!hensa) return padLeft(total ? fmtHashDot(hours) : fNenFmtTenths(hours, false), 7);
    return padLeft(fmtDiff(static_cast<float>(hours) / 10.0f - avg[s]), 7);
  };
  int r = 0;
  for (int k = 0; k <= classes && !tab.empty() && k < static_cast<int>(tab[0].size()) && p.ok; ++k) {
    if (tab[0][k].name.empty()) continue;
    // r counts printed rows, not classes, so a class without a name leaves no gap. The offset of 2
    // cells matches the top of the grid.
    const double y = (r + 2) * cellH + 100;
    if (r == 0) {
      p.text(cellW + 100, y, " 合 計 ");
    } else {
      name(100, y, tab[0][k].name);
      p.text(cellW + 100, y, figure(0, tab[0][k].hours, true));
    }
    for (int j = 1; j <= nSubj; ++j) {
      const int s = cols[j - 1];
      const double x = (j + 1) * cellW + 100;
      if (r == 0) name(x, y, tab[s][0].name);
      else p.text(x, y, figure(s, tab[s][k].hours, false));
    }
    ++r;
  }
  p.finish();
}

}  // namespace

int subNenPrnSetup(PrintTarget& t) {
  const NenPrintFont& f = gNen.st.font;
  // The result is only handed back at the end; the font and measures below are set even if the
  // document did not begin.
  const int begun = fPrnBegin(t);
  t.CurrentX = 0;
  t.CurrentY = 0;
  t.FontSize = f.size;
  t.FontName = "Symbol";
  doEvents();
  t.FontName = Trim(f.name);
  doEvents();
  t.FontBold = f.bold;
  t.FontItalic = f.italic;
  t.FontStrikethru = f.strike;
  t.FontUnderline = f.underline;
  // A negative origin moves coordinate 0 inward: an offset of 10 mm gives -567, so printing at 0
  // starts 567 twips from the edge.
  t.ScaleTop = -(f.yOffset * kTwipsPerMm);
  t.ScaleLeft = -(f.xOffset * kTwipsPerMm);
  NenPrnMeasures& m = gNenPrnM;
  // Font size 10 gives a line of 240 and a character width of 201 twips.
  m.NenPrnLineH = f.size * 20 + 40;
  m.NenPrnCharW = f.size * 20 + 1;
  // Uses the ScaleTop set above and keeps 1000 twips free at the bottom. A height of 16000 with no
  // offset and a line of 240 gives 62 rows.
  m.NenPrnRows = static_cast<int>(std::floor((t.ScaleTop + t.ScaleHeight() - 1000) / m.NenPrnLineH));
  t.CurrentX = 0;
  t.CurrentY = 0;
  return begun;
}

// Draws cols + 1 upright and rows + 1 level lines at the line width already set on the target.
void subNenPrnBox(PrintTarget& t, double x0, double y0, int cols, int rows, double cw, double ch) {
  t.FillStyle = 1;
  for (int i = 0; i <= cols; ++i) t.Line(x0 + i * cw, y0, x0 + i * cw, y0 + rows * ch);
  for (int i = 0; i <= rows; ++i) t.Line(x0, y0 + i * ch, x0 + cols * cw, y0 + i * ch);
}

void subNenGridLine(PrintTarget& t, double x0, double y0, double w, double h, int cols, int rows) {
  t.FillStyle = 1;
  const int thin = 1 + static_cast<int>(t.FontSize / 33), thick = 2 + static_cast<int>(t.FontSize / 33);
  auto widthOf = [&](int i) { return i == 0 || i % 5 == 1 ? thick : thin; };
  for (int i = 0; i <= cols; ++i) {
    t.DrawWidth = widthOf(i);
    t.Line(x0 + i * w, y0, x0 + i * w, y0 + rows * h, 0);
  }
  for (int i = 0; i <= rows; ++i) {
    t.DrawWidth = widthOf(i);
    t.Line(x0, y0 + i * h, x0 + cols * w, y0 + i * h, 0);
  }
  // Back to 1, so later drawing does not inherit the width of the last grid line.
  t.DrawWidth = 1;
}

// Lays the days of month m out by week and weekday, 0 marking an empty cell. Returns how many of
// the six week rows to leave off: 0 if the sixth is used, else 1. A month outside 1 to 12 also
// returns 1 and leaves the grid untouched.
int fncNenCalGrid(int m) {
  if (m < 1 || m > 12) return 1;
  for (auto& row : gNenCalGrid) row.fill(0);
  const auto& cal = gNen.calendar;
  // An empty calendar gives -1, so neither loop below runs and the grid stays blank.
  const int top = std::min<int>(kNenDayMax, static_cast<int>(cal.size()) - 1);
  int d = 1;
  while (d <= top && cal[d].monthIndex != m) ++d;
  int r = 0;
  while (d <= top && cal[d].monthIndex == m) {
    const int wd = std::clamp<int>(cal[d].weekday, 0, 6);
    gNenCalGrid[r][wd] = static_cast<int16_t>(d);
    // The week changes after weekday 6. A 31-day month starting on weekday 5 puts day 31 in the
    // sixth row; the break keeps the index inside the grid.
    if (wd == 6 && ++r >= 6) break;
    ++d;
  }
  return gNenCalGrid[5][0] == 0 ? 1 : 0;
}

// Counts the cell widths that fit, as it stops at the first month too wide for w. At size 10
// option 0 needs 7 * (6 * 201 + 40) = 8722 and option 1 needs 10129, so a width of 9000 returns 1.
int fncNenCalChars(double s, double w) {
  const double u = s * 20 + 1;
  for (int k = 0; k <= 5; ++k)
    if (w < 7 * (fNenCalCharsOf(k) * u + 40)) return k;
  return 6;
}

int fNenCalCharsOf(int option) {
  static const int kChars[6] = {6, 7, 8, 9, 10, 12};
  // Out-of-range options take the nearest end: -1 gives 6 characters, 6 gives 12.
  return kChars[std::clamp(option, 0, 5)];
}

void prnNenCalendar(PrintTarget& t, int c) {
  Pen p(t);
  subNenPointer(11);
  p.setup();
  const double u = gNenPrnM.NenPrnCharW, h = gNenPrnM.NenPrnLineH;
  // A cell is c characters wide and three lines high, for the day number, the memo and the event.
  const double W = c * u + 40, H = 3 * h + 40;
  double x = 0, y = 0;
  bool printed = false, firstOfPage = true;
  static const char* const kDays[7] = {"月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"};
  for (int a = 1; a <= 12 && p.ok; ++a) {
    if (chosen(gNen.st.NenSelMon, a)) {
      const int b = fncNenCalGrid(a);
      if (printed) {
        firstOfPage = false;
        // The current position is the lower right end of the month before. The next month goes
        // beside it if there is room, else below at the left edge, else on a new page.
        if (t.ScaleLeft + t.ScaleWidth() - t.CurrentX - u >= 7 * W + 2 * u + 20) {
          x += 7 * W + 2 * u;
        } else {
          x = 0;
          t.CurrentX = 0;
          if (t.ScaleTop + t.ScaleHeight() - t.CurrentY - h >= 7 * H + 3 * h + 20) {
            y += 7 * H + 3 * h;
          } else {
            p.newPage();
            t.CurrentY = 0;
            y = 0;
            // Only the first month on a page prints the page number.
            firstOfPage = true;
          }
        }
      }
      printed = true;
      // One weekday row plus 6 - b weeks, so b = 1 draws six rows.
      subNenPrnBox(t, x, y + h, 7, 7 - b, W, H);
      p.text(x + 2 * u, y, "＜" + gNen.head.months[a].label + "のカレンダー＞", PrintEnd::NewLine);
      if (firstOfPage)
        p.text(t.ScaleLeft + (t.ScaleWidth() - t.ScaleLeft) * 2 / 3, y, " " + std::to_string(t.Page()) + " ページ",
               PrintEnd::NewLine);
      // Half the cell width in blanks, with halves going to the even number: 7 characters give 4
      // blanks, and 9 also give 4.
      const std::string blanks = String(static_cast<int>(roundEven(c / 2.0)), " ");
      for (int i = 0; i < 7; ++i) p.text(x + i * W + 20, y + 2 * h + 40, blanks + kDays[i]);
      for (int i = 0; i < 7; ++i)
        for (int j = 0; j <= 5 - b; ++j) {
          const int d = gNenCalGrid[j][i];
          if (d <= 0) continue;
          const NenDayRec& day = gNen.calendar[d];
          const double X = x + i * W + 20, T = y + h + (j + 1) * H + 20;
          p.text(X, T, Right(String(12, " ") + std::to_string(day.day), c));
          // Lengths count in steps of five minutes, so 9 prints 45. Outside 1 to 9 the note is
          // left out.
          if (day.length >= 1 && day.length <= 9) {
            const double size = t.FontSize;
            t.FontSize = size * 0.6;
            p.more("　　" + std::to_string(day.length * 5) + "分授業");
            t.FontSize = size;
          }
          // Ends the line that the day number left open.
          p.more("", PrintEnd::NewLine);
          p.text(X, T + h, fncNenMojiLine(day.memo, c, 1), PrintEnd::NewLine);
          p.text(X, T + 2 * h, fncNenMojiLine(day.event, c, 1), PrintEnd::NewLine);
        }
      ++gNenPrn.NenPrnDone;
      // Printing the days moved the position, so it is set again for the room tests of the next
      // month. b plays no part, so five- and six-week months take the same space.
      t.CurrentX = x + 7 * W + 20;
      t.CurrentY = y + 6 * H + 3 * h + 20;
    }
    doEvents();
  }
  p.finish();
}

void prnNenTea(PrintTarget& t) {
  Pen p(t);
  // run also ends the document and the progress, so nothing may be printed through p afterwards.
  Report(p, kTea).run();
}

void prnNenCls(PrintTarget& t) {
  Pen p(t);
  Report(p, kCls).run();
}

void prnNenIchiran(PrintTarget& t) { table(t, false); }
void prnNenHensa(PrintTarget& t) { table(t, true); }

// Has to run before subNenOutput is asked for a print kind. The kinds are those marked print in
// fNenPrnKinds. The target and NenCalChars are read when a print starts, not here.
void sNenPrintInit() {
  sNenPrintWriterSET(1, [] { prnNenCalendar(printers().target(), gNenPrn.NenCalChars); });
  sNenPrintWriterSET(2, [] { prnNenCls(printers().target()); });
  sNenPrintWriterSET(4, [] { prnNenIchiran(printers().target()); });
  sNenPrintWriterSET(12, [] { prnNenTea(printers().target()); });
  sNenPrintWriterSET(14, [] { prnNenHensa(printers().target()); });
}

}  // namespace hm
