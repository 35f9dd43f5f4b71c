/*
 * Tallies yearly lesson hours and shows them for one class or teacher, as a matrix of all of them,
 * or as possible and event hours by weekday. The constructors also do the loading: they call
 * subKikanIndex before the tally, fill the controls and place them through Form_Resize. The single
 * tallies leave their results in the shared gJisu lists, which gridDisp reads straight after the
 * call, while the matrix and the possible hours are kept in members of their windows. Names come
 * from gNen.names and are counted from 1. Sums stay whole numbers of tenths until they are
 * formatted for display.
 */
#include "annual/nenjisuwin.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "annual/nenforms.h"
#include "platform/color.h"
#include "platform/qt/first_focus.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/text.h"

namespace hm::nen {

namespace {

constexpr int16_t kHelpTally = 6600;

// Looks up a name by its 1-based number; element 0 is never handed out. A number out of range
// gives the static empty string, so the returned reference stays valid and callers need no check
// of their own.
const std::string& nameAt(const std::vector<std::string>& names, int i) {
  static const std::string kNone;
  return i >= 1 && i < static_cast<int>(names.size()) ? names[i] : kNone;
}

// A name counts as a group text when it begins with a half-width or a full-width opening bracket;
// a bracket further on does not matter.
bool groupText(const std::string& name) { return name.rfind("(", 0) == 0 || name.rfind("（", 0) == 0; }

// Keeps a window at least this size (within a pixel) unless it is
// minimised; false while minimised, when nothing is to be placed.
bool keepMinimum(Form& f, double width, double height) {
  // The callers must not lay anything out after a false, because a minimised window has no useful
  // size to compute from.
  if (f.WindowState() == WindowStateMinimized) return false;
  constexpr double kPixel = 15;
  // The pixel of slack accepts a size that was rounded down to whole pixels: with a minimum of
  // 5600, a width of 5590 is left alone and 5580 is widened to 5600. A side that is already larger
  // keeps its size.
  if (f.Width() < width - kPixel || f.Height() < height - kPixel)
    f.Move(f.Left(), f.Top(), std::max(f.Width(), width), std::max(f.Height(), height));
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// One class or one teacher.

frmJyuDilg::frmJyuDilg(bool teacher)
    : Form(teacher ? "frmJyuDilgTea" : "frmJyuDilgClass"), teacher_(teacher) {
  setCaption(teacher ? "先生単位の年間時数計算" : "クラス単位の年間時数計算");
  sHelpTopicSET(this, kHelpTally);
  Label1 = label(this, "", 120, 100, 3300, 240);
  comJyu1[0] = button(this, "終了", 3500, 60, 900, 330, QColor());
  comJyu1[2] = button(this, "ヘルプ", 4450, 60, 900, 330, QColor());
  ComCal[0] = button(this, "▲", 120, 460, 372, 300, QColor());
  cmbJyuDilg1 = new QComboBox(this);
  Twips::place(cmbJyuDilg1, 520, 460, 1800, 300);
  ComCal[1] = button(this, "▼", 2350, 460, 372, 300, QColor());
  Label3 = label(this, "年間", 2820, 500, 460, 240);
  grd1lblTotal = label(this, "", 3300, 460, 1100, 300);
  grd1lblTotal->setObjectName(teacher ? "grd1lblTea" : "grd1lblCls");
  grd1lblTotal->setAutoFillBackground(true);
  grd1lblTotal->setStyleSheet("background-color: rgb(255, 255, 192);");
  QFont f = grd1lblTotal->font();
  f.setPointSizeF(10.8);
  grd1lblTotal->setFont(f);
  Label7 = label(this, "時間", 4450, 500, 500, 240);
  grid = new FlexGrid(this);
  grid->setObjectName(teacher ? "grdJyuTea1" : "grdJyuCls1");
  for (int i : {0, 2}) connect(comJyu1[i], &QPushButton::clicked, this, [this, i] { comJyu1_Click(i); });
  for (int i = 0; i < 2; ++i) connect(ComCal[i], &QPushButton::clicked, this, [this, i] { ComCal_Click(i); });
  connect(cmbJyuDilg1, &QComboBox::currentIndexChanged, this, [this] { cmbJyuDilg1_Click(); });

  // Load.
  if (!teacher) subNenPointer(11);
  if (WindowState() == WindowStateNormal) Move(0, 0, teacher ? 5600 : 6000, teacher ? 5000 : 5304);
  Label1->setText(QString::fromStdString(fNenKikanLabel()));
  subKikanIndex();
  const NenNameList& l = gNen.names;
  grid->setCols(5);
  grid->setRows(2);
  grid->setFixedRows(1);
  grid->setFixedCols(1);
  // Qt selects the first entry by itself when an item is added to an empty list. The flag makes
  // cmbJyuDilg1_Click ignore that, so no tally runs while the list is still being filled.
  selecting_ = true;
  if (!teacher) {
    for (int c = 1; c <= l.clsCount; ++c) cmbJyuDilg1->addItem(QString::fromStdString(nameAt(l.cls, c)));
    listed = l.clsCount;
  } else if (gNen.week.teacherCount >= 1) {
    for (int t = 1; t <= l.teacherCount; ++t) {
      const std::string& name = nameAt(l.teacher, t);
      // Nameless and group entries are skipped, so a position in the list is not a teacher number.
      // With teachers 1 "A", 2 "(B)" and 3 "C", the name "C" stands second in the list but is
      // number 3.
      if (name.empty() || groupText(name)) continue;
      cmbJyuDilg1->addItem(QString::fromStdString(name));
      ++listed;
    }
  }
  // The selection is dropped while the flag is still set. Choosing entry 0 afterwards is then a
  // real change from -1, which fires the signal and runs the first tally; going from 0 to 0 would
  // fire nothing and leave the grid empty.
  cmbJyuDilg1->setCurrentIndex(-1);
  selecting_ = false;
  if (cmbJyuDilg1->count() > 0) cmbJyuDilg1->setCurrentIndex(0);
  grid->setColWidth(0, 100);
  static const char* const kHeads[2][5] = {
      {"", "　(選択)科目名", "　　先生名", "　　授業時間数", "　　／３５ｈ"},
      {"", "　(選択)科目名", "　　クラス名", "　　授業時数計", "　　／３５ｈ"}};
  // The first tally has already filled the grid at this point. The heads can still be written now
  // because gridClear and gridDisp touch the rows from 1 on and leave row 0 alone.
  for (int c = 0; c < 5; ++c) {
    if (c >= 1) {
      grid->setColWidth(c, teacher ? 1300 : 1500);
      grid->setColAlignment(c, 1);
    }
    grid->setTextMatrix(0, c, kHeads[teacher ? 1 : 0][c]);
  }
  sColumnsToTexts(*grid);
  Form_Resize();
  if (!teacher) subNenPointer(0);
}

// Runs the tally for the selected entry and redraws the grid. It is reached through the list's
// change signal, so code that sets the index, such as ComCal_Click, needs no call of its own.
void frmJyuDilg::cmbJyuDilg1_Click() {
  if (selecting_) return;
  // Losing the selection falls back to the first entry. Setting the index enters this method again
  // through the signal, and that inner call does the work, hence the return. An empty list leaves
  // the grid as it is.
  if (cmbJyuDilg1->currentIndex() < 0) {
    if (cmbJyuDilg1->count() > 0) cmbJyuDilg1->setCurrentIndex(0);
    return;
  }
  const int q = cmbJyuDilg1->currentIndex() + 1;
  if (q > listed) {
    cmbJyuDilg1->setCurrentIndex(cmbJyuDilg1->count() - 1);
    return;
  }
  if (!teacher_) {
    subNenJisuCls(q);
  } else {
    const std::string name = cmbJyuDilg1->currentText().toStdString();
    const NenNameList& l = gNen.names;
    // The teacher number has to be found again by name because the list leaves entries out. The
    // first match ends the search, and p stays 0 when no name matches.
    int p = 0;
    for (int t = 1; t <= l.teacherCount && p == 0; ++t)
      if (nameAt(l.teacher, t) == name) p = t;
    subNenJisuTea(p);
  }
  // Clearing must come first: with no results gridDisp keeps one body row and writes nothing into
  // it, so the previous entry's text would remain there.
  gridClear();
  gridDisp();
}

void frmJyuDilg::ComCal_Click(int index) {
  const int at = cmbJyuDilg1->currentIndex();
  // At either end of the list the arrow does nothing; there is no wrap-around.
  if (index == 0 && at > 0) cmbJyuDilg1->setCurrentIndex(at - 1);
  if (index == 1 && at < listed - 1) cmbJyuDilg1->setCurrentIndex(at + 1);
}

void frmJyuDilg::comJyu1_Click(int index) {
  if (index == 2) {
    subNenHelp(kHelpTally);
    return;
  }
  Unload();
}

void frmJyuDilg::gridClear() {
  for (int r = 1; r < grid->Rows(); ++r)
    for (int c = 0; c < grid->Cols(); ++c) grid->setTextMatrix(r, c, "");
}

void frmJyuDilg::gridDisp() {
  const int count = teacher_ ? gJisu.JisuTeaCount : gJisu.JisuClsCount;
  // One row is for the heads and at least one body row is kept, so 0 results give 2 rows and 7
  // results give 8. Result k goes to grid row k, as both count from 1.
  grid->setRows(std::max(count + 1, 2));
  for (int k = 1; k <= count; ++k) {
    int sum = 0;
    if (teacher_) {
      const JisuTeaRow& r = gJisu.JisuTeaList[k];
      grid->setTextMatrix(k, 1, r.subjectName);
      grid->setTextMatrix(k, 2, r.clsName);
      sum = r.sum;
    } else {
      const JisuClsRow& r = gJisu.JisuClsList[k];
      grid->setTextMatrix(k, 1, r.subjectName);
      grid->setTextMatrix(k, 2, r.teacherName);
      sum = r.sum;
    }
    grid->setTextMatrix(k, 3, fNenPadCut(fNenFmtTenths(sum), 6, 8));
    grid->setTextMatrix(k, 4, fNenPadCut(fNenFmtPer35(sum), 6, 8));
  }
  sColumnsToTexts(*grid);
  // Element 0 of the list holds the overall total. It is read even when the count is 0, so the
  // tally must leave that element in place for an empty result too.
  const int total = teacher_ ? gJisu.JisuTeaList[0].sum : gJisu.JisuClsList[0].sum;
  grd1lblTotal->setText(QString::fromStdString(fNenPadCut(fNenFmtTenths(total), 6, 8)));
}

void frmJyuDilg::Form_Resize() {
  // A resize can arrive while the constructor is still running, before the grid exists, so the
  // pointer is tested first. keepMinimum may enlarge the window, and the sizes below are read
  // after that: a window of 5600 by 5000 gives a grid of 5360 by 3740.
  if (!grid || !keepMinimum(*this, 5600, 2060)) return;
  Twips::place(grid, 120, 900, Width() - 240, Height() - 1260);
}

// ---------------------------------------------------------------------------
// All classes or all teachers.

frmJyuDilgA::frmJyuDilgA(bool teacher) : Form(teacher ? "frmJyuDilgTeaA" : "frmJyuDilgClassA"), teacher_(teacher) {
  setCaption(teacher ? "先生の授業実績一覧" : "クラスの授業実績一覧");
  sHelpTopicSET(this, kHelpTally);
  comJyu1[0] = button(this, "終了", 60, 60, 900, 330, QColor());
  comJyu1[2] = button(this, "ヘルプ", 1000, 60, 900, 330, QColor());
  // Running left edge of the heading line. The check box takes 1400 in the class window, so Label1
  // starts at 3450 there and at 2050 in the teacher window, where Check1 stays null.
  double x = 2050;
  if (!teacher) {
    Check1 = new QCheckBox(QStringLiteral("偏差表示"), this);
    Twips::place(Check1, x, 100, 1300, 260);
    Check1->setToolTip(QStringLiteral("科目全体の平均値からの差を表示します"));
    connect(Check1, &QCheckBox::toggled, this, [this] { build(); });
    x += 1400;
  }
  Label1 = label(this, "", x, 120, 3300, 240);
  Label2 = label(this, "背景色：　赤=平均以下、青=平均以上", x + 3400, 120, 3800, 240);
  grid = new FlexGrid(this);
  grid->setObjectName(teacher ? "grdJyuTea1" : "grdJyuCls1");
  for (int i : {0, 2}) connect(comJyu1[i], &QPushButton::clicked, this, [this, i] { comJyu1_Click(i); });

  // Load.
  subNenPointer(11);
  if (WindowState() == WindowStateNormal) Move(0, 0, 12000, 6600);
  Label1->setText(QString::fromStdString(fNenKikanLabel()));
  subKikanIndex();
  build();
  Form_Resize();
  subNenPointer(0);
  // The window is its matrix: it opens with the keys on the grid, so that
  // the arrows walk the figures rather than the buttons.
  sTabFirstSET(this, grid);
}

// Makes the tally anew and rewrites the whole grid, both on loading and whenever the deviation box
// is toggled. The result is kept in the matrix member.
void frmJyuDilgA::build() {
  const bool deviation = Check1 && Check1->isChecked();
  if (!teacher_) setCaption(deviation ? "クラスの授業実績一覧　（偏差）" : "クラスの授業実績一覧");
  // Hidden during the many cell changes so that they are not painted one by one; it must be shown
  // again at the end of this method.
  grid->setVisible(false);
  const NenNameList& l = gNen.names;
  matrix = teacher_ ? fNenTeacherMatrix() : fNenClassMatrix();
  const NenJisuMatrix& m = matrix;
  grid->setRows(m.rows + 1);
  // Two columns come before the figures, the name and the total, so figure column n of the matrix
  // stands in grid column n + 1.
  grid->setCols(m.cols + 2);
  grid->setFixedRows(1);
  grid->setFixedCols(1);
  grid->setColWidth(0, 800);
  grid->setColWidth(1, 750);
  grid->setTextMatrix(0, 0, teacher_ ? "先生" : "クラス");
  grid->setTextMatrix(0, 1, "合計");
  for (int n = 1; n <= m.cols; ++n) {
    grid->setTextMatrix(0, n + 1, teacher_ ? nameAt(l.cls, n) : nameAt(l.subject, n));
    // A column without use gets width 0 instead of being left out. This keeps the n + 1 relation
    // between matrix and grid intact for every column.
    grid->setColWidth(n + 1, m.used[n] ? 650 : 0);
  }
  const bool names = !teacher_ || gNen.week.teacherCount >= 1;
  auto figure = [](long tenths) { return fNenPadCut(fNenFmtTenths(tenths), 6, 7); };
  for (int r = 1; r <= m.rows; ++r) {
    grid->setTextMatrix(r, 0, names ? nameAt(teacher_ ? l.teacher : l.cls, r) : std::string());
    grid->setTextMatrix(r, 1, figure(m.total[r]));
    for (int n = 1; n <= m.cols; ++n) {
      const int f = m.figure[r][n];
      std::string text;
      // A figure of 0 stays blank. In deviation mode the column average is subtracted, so 350
      // against an average of 330 shows 20 tenths; a negative average means there is none to
      // compare with, and the plain figure is shown.
      if (f > 0) text = deviation && m.average[n] >= 0 ? figure(f - m.average[n]) : figure(f);
      grid->setTextMatrix(r, n + 1, text);
      // The back colour is applied to the current cell, so row and column have to be selected
      // first. Unmarked cells are set to -1 explicitly, so no colour of an earlier build survives.
      grid->setRow(r);
      grid->setCol(n + 1);
      const NenJisuMark mark = m.mark[r][n];
      grid->setCellBackColor(mark == NenJisuMark::Above   ? kNenJisuAboveColor
                             : mark == NenJisuMark::Below ? kNenJisuBelowColor
                                                          : -1);
    }
  }
  sColumnsToTexts(*grid);
  grid->setVisible(true);
}

void frmJyuDilgA::comJyu1_Click(int index) {
  if (index == 2) {
    subNenHelp(kHelpTally);
    return;
  }
  Unload();
}

void frmJyuDilgA::Form_Resize() {
  if (!grid || !keepMinimum(*this, 5600, 2060)) return;
  Twips::place(grid, 60, teacher_ ? 540 : 480, Width() - 280, Height() - (teacher_ ? 1100 : 1000));
}

// ---------------------------------------------------------------------------
// Possible lesson hours.

std::string sNenJisuSumDraw(DrawSurface& s, double width, double height, const NenPossibleHours& h, double fontSize,
                            double indent) {
  // At least one column and one row are assumed, so that empty hours do not cause a division by
  // zero below.
  const int cols = std::max(h.cols, 1), rows = std::max(h.rows, 1);
  // A box is slightly narrower than the step to the next one, which leaves a gap. At width 4744
  // with 5 columns the box is 911 and the step 945: the first box runs from 30 to 921 and the
  // second starts at 975.
  const double boxW = std::round(width / cols * 0.96), stepX = std::round((width - 20) / cols);
  const double boxH = std::round(height / rows * 0.92), stepY = std::round((height - 20) / rows);
  s.Cls();
  s.FontSize = fontSize;
  long possible = 0, event = 0;
  for (int i = 1; i <= h.cols; ++i)
    for (int j = 1; j <= h.rows; ++j) {
      s.BoxFill((i - 1) * stepX + 30, (j - 1) * stepY + 30, boxW + (i - 1) * stepX + 10, boxH + (j - 1) * stepY + 10,
                RGB(204, 204, 255));
      // The bounds are tested before the tables are read: rows up to 16 and columns up to 14 carry
      // figures. A box beyond them is still drawn but counts as 0.
      const int p = j < 17 && i < 15 ? h.possible[j][i] : 0, e = j < 17 && i < 15 ? h.event[j][i] : 0;
      // The figures stand at the right of their box, inside it: from the
      // indent they ran out of a narrow box onto the next.
      const double right = boxW + (i - 1) * stepX + 10 - 30;
      if (p > 0) {
        const std::string t = fNenFmtTenths(p, false);
        s.CurrentX = right - s.TextWidth(t);
        s.CurrentY = (j - 1) * stepY + 30;
        s.Print(t);
        possible += p;
      }
      if (e > 0) {
        const std::string t = fNenFmtTenths(e, false);
        s.CurrentX = right - s.TextWidth(t);
        // The event figure goes under the possible one, lower by a little more than the indent.
        // With an indent of 200 the first row has its figures at 30 and 240.
        s.CurrentY = indent * 1.1 + (j - 1) * stepY + 20;
        s.Print(t);
        event += e;
      }
    }
  return "合計時間数     授業可能" + fNenFmtTenths(possible, false) + "時間　　　行事" + fNenFmtTenths(event, false) + "時間";
}

frmJisuSum::frmJisuSum() : Form("frmJisuSum") {
  setCaption("期間内の授業可能時数");
  sHelpTopicSET(this, kHelpTally);
  Command1 = button(this, "閉じる", 60, 60, 900, 330, QColor());
  Label1 = label(this, "", 1050, 100, 4200, 240);
  Label2 = label(this, "カレンダ設定より、上段が授業可能時数、下段が行事時数", 60, 460, 5300, 240);
  LGoukei = label(this, "", 60, 760, 5300, 240);
  PicY = new PictureBox(this);
  PicJ = new PictureBox(this);
  Picture1 = new PictureBox(this);
  Picture1->DrawWidth = 2;
  Picture1->setToolTip(Label2->text());
  PicJ->setToolTip(QStringLiteral("Ｆ１キーでヘルプ表示"));
  PicY->setToolTip(QStringLiteral("Ｆ１キーでヘルプ表示"));
  for (PictureBox* p : {Picture1, PicJ, PicY}) p->AutoRedraw = true;
  connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
  publish("Form_Paint", [this] { Picture1_Paint(); });
  publish("Picture1_Paint", [this] { Picture1_Paint(); });

  // Load: count once; resizing only draws again.
  subNenPointer(11);
  if (WindowState() == WindowStateNormal) Move(0, 0, 5544, 6000);
  Label1->setText(QString::fromStdString(fNenKikanLabel()));
  subKikanIndex();
  // The count has to precede Form_Resize, which takes the number of rows and columns from it for
  // the font size and then draws all three pictures.
  hours = fNenPossibleHours();
  Form_Resize();
  subNenPointer(0);
}

// Draws the boxes and puts the returned totals line in LGoukei, so the totals shown are sums of
// the figures just drawn.
void frmJisuSum::Picture1_Paint() {
  if (!Picture1) return;
  LGoukei->setText(QString::fromStdString(
      sNenJisuSumDraw(*Picture1, Picture1->Width(), Picture1->Height(), hours, fontSize_, indent_)));
  Picture1->update();
}

void frmJisuSum::PicY_Paint() {
  PictureBox& y = *PicY;
  y.Cls();
  const int cols = std::max(hours.cols, 1);
  // Column width in points, 20 twips each. The letter is as large as both the column and the strip
  // allow: a 4744 wide strip with 5 columns gives 47.44, but a height of 250 limits it to 12.5.
  const double cw = y.Width() / cols / 20;
  y.FontSize = std::max(1.0, std::min(cw, y.Height() / 20));
  // One letter for each column, starting with Monday; the text covers three weeks, or 21 columns.
  static const std::string kDays = "月火水木金土日月火水木金土日月火水木金土日";
  for (int i = 1; i <= cols; ++i) {
    // Half of the spare width goes before the letter: the difference in points times 20 twips,
    // divided by 2, is the factor 10.
    y.CurrentX = cw * 20 * (i - 1) + (cw - y.FontSize) * 10;
    y.CurrentY = y.Height() - y.FontSize * 20;
    y.Print(Mid(kDays, i, 1));
  }
}

void frmJisuSum::PicJ_Paint() {
  PictureBox& j = *PicJ;
  j.Cls();
  const int rows = std::max(hours.rows, 1);
  const double rh = j.Height() / rows / 20;
  // The number is limited by the row height and by the strip's width; 500 twips allow at most 25
  // points. It starts one font size in from the right edge, next to the boxes.
  j.FontSize = std::max(1.0, std::min(rh, j.Width() / 20));
  for (int r = 1; r <= rows; ++r) {
    j.CurrentY = rh * 20 * (r - 1) + (rh - j.FontSize) * 10;
    j.CurrentX = j.Width() - j.FontSize * 20;
    j.Print(std::to_string(r));
  }
}

void frmJisuSum::Form_Resize() {
  if (!Picture1 || !Enabled() || WindowState() == WindowStateMinimized) return;
  // Too low a window is first made 3000 high, and the layout is left to the resize that this
  // change brings about.
  if (Height() < 3000) {
    setHeight(3000);
    return;
  }
  const double w = std::max(200.0, Width() - 800), h = std::max(200.0, Height() - 2300);
  // The day strip shares its left edge and width with the main picture, and the number strip its
  // top and height. Both divide that length by the same column or row count, which keeps the
  // headings beside their boxes.
  Picture1->Move(600, 1300, w, h);
  PicY->Move(600, 1040, w, 250);
  PicJ->Move(60, 1300, 500, h);
  const int cols = std::max(hours.cols, 1), rows = std::max(hours.rows, 1);
  // The font must fit 3.2 characters across a column and two lines into a row. With w 4744, h
  // 3700, 5 columns and 6 rows the limits are 14.825 and 15.25 points, so 14.825 is used and the
  // indent becomes 316.5.
  fontSize_ = std::max(1.0, std::min(w / 20 / 3.2 / cols, (h - 40) / 20 / 2 / rows));
  indent_ = (fontSize_ + 1) * 20;
  Picture1_Paint();
  PicY_Paint();
  PicJ_Paint();
  PicY->update();
  PicJ->update();
}

}  // namespace hm::nen
