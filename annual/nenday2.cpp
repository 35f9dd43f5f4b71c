/*
 * Edits one day of the working lesson records: a grid shows each class as a subject row above a
 * teacher row, with the periods as columns and the period slots in the heading. The constructor
 * takes the day from gNen.st.currentDay, and fill() loads it into the controls, again after a step
 * to another day. Grid edits go straight into gNen.jissekiWork through three floating choosers,
 * the keyboard or the command buttons. The memo stays in its text box until a step or the close
 * hands it on. The state in ed travels with it and tells whether something was changed and how the
 * window was closed.
 */
#include "annual/nenday2.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

#include "annual/core/nendata.h"
#include "annual/core/nenday.h"
#include "annual/core/nenhelp.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "platform/color.h"
#include "platform/dialogs.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/text.h"

namespace hm::nen {

namespace {

// The clamp keeps every period index within 1 to 8: a head with 0 periods is shown with one, a
// head with 12 with eight.
int periodCount() { return std::clamp<int>(gNen.head.periods, 1, 8); }
int classCount() { return std::max<int>(gNen.names.clsCount, 0); }

// Name lists count from 1. Number 0 and numbers past the end give an empty text, which is how an
// unset subject or teacher shows as a blank cell.
std::string nameAt(const std::vector<std::string>& names, int i) {
  return i >= 1 && i < static_cast<int>(names.size()) ? names[i] : std::string();
}

// status[0] belongs to the day as a whole; the single periods follow from status[1].
bool eventDay(int d) {
  const int s = gNen.calendarWork[d].status[0];
  return s == kNenStatEvent || s == kNenStatMixed;
}

int32_t periodColour(int s) {
  return s == kNenStatNone ? RGB(255, 0, 0) : s == kNenStatLesson ? RGB(0, 255, 255) : RGB(255, 255, 0);
}

}  // namespace

frmCalChilSet2::frmCalChilSet2() : Form("frmCalChilSet2", Kind::Dialog) {
  sHelpTopicSET(this, 6700);
  ComOkCancel[0] = button(this, "O K", 60, 60, 800, 360, QColor());
  ComOkCancel[1] = button(this, "ｷｬﾝｾﾙ", 900, 60, 800, 360, QColor());
  ComOkCancel[2] = button(this, "ﾍﾙﾌﾟ", 1740, 60, 800, 360, QColor());
  setDefaultButton(ComOkCancel[0]);
  ComCal[0] = button(this, "▲", 2640, 60, 400, 360, QColor());
  ComCal[1] = button(this, "▼", 3060, 60, 400, 360, QColor());
  cmd5 = button(this, "変更", 3600, 60, 700, 360, QColor());
  Label5 = label(this, "通常授業", 4360, 120, 1400, 240);
  label(this, "メモ", 60, 540, 500, 240);
  txtGyoji = new QLineEdit(this);
  Twips::place(txtGyoji, 600, 510, 1800, 300);
  label(this, "行事", 2480, 540, 500, 240);
  txtGyoji1 = new QLineEdit(this);
  txtGyoji1->setReadOnly(true);
  Twips::place(txtGyoji1, 3000, 510, 1500, 300);
  // The legend of the period strip's colours.
  static const struct { int index; const char* text; } kLegend[] = {{0, "休業"}, {1, "授業"}, {3, "行事"}};
  for (int i = 0; i < 3; ++i) {
    const int x = 4620 + 570 * i, index = kLegend[i].index;
    picBOX[index] = new PictureBox(this);
    picBOX[index]->Move(x, 580, 160, 160);
    picBOX[index]->setBackColor(periodColour(index == 3 ? 2 : index));
    Label1[index] = label(this, kLegend[i].text, x + 200, 540, 380, 240);
  }
  label(this, "前回取込んだ時間割", 60, 900, 2000, 240);
  Label4[0] = label(this, "", 2100, 900, 4300, 240);
  label(this, "今回取り込む時間割", 60, 1160, 2000, 240);
  Label4[1] = label(this, "", 2100, 1160, 4300, 240);
  Command1[0] = button(this, "時間割の取込", 60, 1460, 1500, 360, QColor());
  Command1[1] = button(this, "取込み全削除", 1620, 1460, 1500, 360, QColor());
  Command1[2] = button(this, "行事の設定", 3180, 1460, 1500, 360, QColor());
  Command2[0] = button(this, "<<", 4740, 1460, 600, 360, QColor());
  Command2[1] = button(this, ">>", 5400, 1460, 600, 360, QColor());
  picDaySet = new PictureBox(this);
  picDaySet->AutoRedraw = true;
  // Period boxes end at 600 * p, so with 6 periods the last one ends at 3600 and the width of 3780
  // leaves 180 to its right.
  picDaySet->Move(1000, 1880, periodCount() * 600 + 180, 370);
  Grid1 = new FlexGrid(this);
  for (int i = 0; i < 3; ++i) {
    Combo[i] = new QComboBox(this);
    Combo[i]->hide();
    Combo[i]->installEventFilter(this);
    connect(Combo[i], &QComboBox::activated, this, [this, i] {
      // Hidden before the choice is applied, so that the loss of focus this brings does not apply
      // it a second time: eventFilter passes over a hidden chooser.
      Combo[i]->hide();
      chooserApply(i);
    });
  }
  for (int i = 0; i < 3; ++i) connect(ComOkCancel[i], &QPushButton::clicked, this, [this, i] { ComOkCancel_Click(i); });
  for (int i = 0; i < 2; ++i) connect(ComCal[i], &QPushButton::clicked, this, [this, i] { ComCal_Click(i); });
  for (int i = 0; i < 3; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  for (int i = 0; i < 2; ++i) connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
  connect(cmd5, &QPushButton::clicked, this, [this] { cmd5_Click(); });
  connect(txtGyoji, &QLineEdit::textChanged, this, [this] {
    // Text put in by fill() is not an edit of the user. Below, both sides are trimmed, so blanks
    // added at the ends do not count as a change either.
    if (filling_) return;
    if (Trim(txtGyoji->text().toStdString()) != Trim(gNen.calendarWork[ed.day].memo)) {
      ed.modified = true;
      ed.clear = false;
    }
  });
  Grid1->DblClick = [this] { Grid1_DblClick(); };
  Grid1->KeyDown = [this](int& k, int) { Grid1_KeyDown(k); };
  Grid1->MouseDown = [this](int, int, double x, double y) { Grid1_MouseDown(x, y); };
  // A chooser is placed over its cell once and does not move with the grid. Taking the focus away
  // on a scroll makes eventFilter apply and hide it before it covers the wrong cell.
  Grid1->Scroll = [this] {
    for (QComboBox* c : Combo)
      if (c->isVisible()) Command1[0]->setFocus();
  };

  // Load: the day the month view prepared.
  ed = NenDayEdit{};
  ed.day = gNen.st.currentDay;
  fill();
}

// Shows the day in ed.day. It can run repeatedly on the same window, and everything that depends
// on the day or on the head is set anew, including which buttons are visible.
void frmCalChilSet2::fill() {
  filling_ = true;
  const int d = ed.day, periods = periodCount();
  setCaption(gNen.st.captionPrefix + "の授業を記録");
  // Below 6 periods the width is fixed; 6 periods give 6 * 864 + 1524 = 6708 and 8 give 8436, in
  // step with the grid width in Form_Resize.
  const double width = periods < 6 ? 6648 : periods * 864 + 1524;
  Move(Left(), Top(), width, 5500);
  // Called directly so that the grid is placed even when Move left the size as it was.
  Form_Resize();
  subNenFormCenter(*this);
  const bool obi = !gNen.head.obi.empty();
  Command2[0]->setVisible(obi);
  Command2[1]->setVisible(obi);
  Label4[0]->setText(QString::fromStdString(gNen.jissekiWork[d].source));
  Label4[1]->setText(QString::fromStdString(gNen.head.ttPath));
  subDaySetDISP();
  subGridDISP();
  Command1[2]->setVisible(eventDay(d));
  subComboSET();
  txtGyoji->setText(QString::fromStdString(Trim(gNen.calendarWork[d].memo)));
  txtGyoji1->setText(QString::fromStdString(Trim(gNen.calendarWork[d].event)));
  const std::string len = fNenLengthLabel(gNen.calendarWork[d].length);
  if (!len.empty()) Label5->setText(QString::fromStdString(len));
  filling_ = false;
}

// A resize can come while the constructor has not yet made the grid, hence the null test.
void frmCalChilSet2::Form_Resize() {
  if (!Grid1) return;
  if (Height() < 5500 - 15) {  // within a pixel of the floor
    setHeight(5500);
    return;
  }
  // The grid takes what is left below the period strip.
  const int periods = periodCount();
  // The grid starts at 2280 and keeps 60 free below it, together 2340. It never gets lower than
  // 600, however small the window.
  Twips::place(Grid1, 60, 2280, periods <= 6 ? 6468 : periods * 864 + 1284, std::max(600.0, ScaleHeight() - 2340));
}

void frmCalChilSet2::subDaySetDISP() {
  PictureBox& pic = *picDaySet;
  pic.Cls();
  for (int p = 1; p <= periodCount(); ++p) {
    // Period 1 fills 120 to 600 and period 2 fills 720 to 1200: boxes of 480 with gaps of 120.
    pic.BoxFill(600 * p - 480, 180, 600 * p, 300, periodColour(gNen.calendarWork[ed.day].status[p]));
    pic.CurrentX = 600 * p - 480;
    pic.CurrentY = 20;
    pic.Print(std::to_string(p));
  }
  pic.update();
}

// Class e owns rows 2e-1 (subject) and 2e (teacher); row 0 holds the slots. Besides drawing, this
// brings the record into line with the class list: missing entries are made and numbered, and
// entryCount becomes the class count.
void frmCalChilSet2::subGridDISP() {
  Grid1->setEnabled(false);
  const int n = classCount(), periods = periodCount();
  Grid1->setRows(2 * n + 1);
  Grid1->setCols(periods + 1);
  Grid1->setFixedRows(1);
  Grid1->setFixedCols(1);
  for (int c = 0; c <= periods; ++c) Grid1->setColAlignment(c, 1);
  JissekiDayRec& rec = gNen.jissekiWork[ed.day];
  const int stored = rec.entryCount;
  // With 3 stored entries and 5 classes, rows for entries 1 to 3 take the class kept in the entry,
  // while 4 and 5 get their own number as class. The entries must be ensured before the loops
  // below index them up to n.
  const int c = stored == 0 ? n : stored;
  // The day's entries follow the class list, however many classes there are.
  sNenEntriesEnsure(rec, std::max(c, n));
  for (int p = 1; p <= periods; ++p) Grid1->setTextMatrix(0, p, fNenSlotLabel(rec, p));
  const auto& l = gNen.names;
  for (int e = 1; e <= n; ++e) {
    if (stored != 0 && e <= c) {
      Grid1->setTextMatrix(2 * e - 1, 0, nameAt(l.cls, rec.entries[e].cls));
    } else {
      Grid1->setTextMatrix(2 * e - 1, 0, nameAt(l.cls, e));
      rec.entries[e].cls = static_cast<int16_t>(e);
    }
    Grid1->setTextMatrix(2 * e, 0, "");
  }
  for (int e = 1; e <= std::min(c, n); ++e)
    for (int p = 1; p <= periods; ++p) {
      Grid1->setTextMatrix(2 * e - 1, p, nameAt(l.subject, rec.entries[e].subject[p]));
      Grid1->setTextMatrix(2 * e, p, nameAt(l.teacher, rec.entries[e].teacher[p]));
    }
  rec.entryCount = static_cast<int16_t>(n);
  // A lesson group's names are long: its columns widen and the grid scrolls.
  sColumnsToTexts(*Grid1);
  park();
  Grid1->setEnabled(true);
}

// The bottom right cell alone is the resting selection, which commandRange reads as "nothing
// chosen, take the whole day".
void frmCalChilSet2::park() {
  Grid1->setRow(Grid1->Rows() - 1);
  Grid1->setCol(Grid1->Cols() - 1);
  Grid1->setRowSel(Grid1->Rows() - 1);
  Grid1->setColSel(Grid1->Cols() - 1);
}

// Positions double as stored numbers: item 0 is no lesson, item s is subject s or teacher s. On an
// event day the event name comes last, at subjectCount + 1. chooserApply relies on this order.
void frmCalChilSet2::subComboSET() {
  const auto& l = gNen.names;
  for (QComboBox* c : Combo) {
    c->hide();
    c->clear();
  }
  Combo[0]->addItem(QStringLiteral("休業"));
  for (int s = 1; s <= l.subjectCount; ++s) Combo[0]->addItem(QString::fromStdString(nameAt(l.subject, s)));
  if (eventDay(ed.day)) Combo[0]->addItem(QString::fromStdString(Trim(gNen.calendarWork[ed.day].event)));
  Combo[1]->addItem(QStringLiteral("休業"));
  for (int t = 1; t <= l.teacherCount; ++t) Combo[1]->addItem(QString::fromStdString(nameAt(l.teacher, t)));
  for (const std::string& s : fNenSlotChoices()) Combo[2]->addItem(QString::fromStdString(s));
}

void frmCalChilSet2::commandRange(int& pa, int& pb, int& ca, int& cb) const {
  const bool parked = Grid1->Row() == Grid1->Rows() - 1 && Grid1->RowSel() == Grid1->Rows() - 1 &&
                      Grid1->Col() == Grid1->Cols() - 1 && Grid1->ColSel() == Grid1->Cols() - 1;
  if (parked) {
    pa = 1, pb = periodCount(), ca = 1, cb = classCount();
    return;
  }
  pa = std::max(1, std::min(Grid1->Col(), Grid1->ColSel()));
  pb = std::max(Grid1->Col(), Grid1->ColSel());
  // Two rows make one class: rows 4 to 7 give (4-1)/2+1 = 2 and (7-1)/2+1 = 4, so classes 2 to 4
  // are taken whole even where the selection starts on a teacher row.
  const int r1 = std::max(1, std::min(Grid1->Row(), Grid1->RowSel())), r2 = std::max(Grid1->Row(), Grid1->RowSel());
  ca = (r1 - 1) / 2 + 1;
  cb = (r2 - 1) / 2 + 1;
}

void frmCalChilSet2::Command1_Click(int index) {
  int pa = 0, pb = 0, ca = 0, cb = 0;
  commandRange(pa, pb, ca, cb);
  const bool whole = pa == 1 && pb == periodCount() && ca == 1 && cb == classCount() &&
                     Grid1->Row() == Grid1->Rows() - 1 && Grid1->Col() == Grid1->Cols() - 1;
  subNenPointer(11);
  if (index == 0) {
    ed.clear = false;
    sNenImport(ed.day, pa, pb, ca, cb, !whole);
    ed.modified = true;
  } else if (index == 1) {
    sNenDayClearAll(ed);
  } else {
    sNenGyojiSET(ed, pa, pb, ca, cb, true);
    subComboSET();
    ed.modified = true;
    ed.clear = false;
  }
  // The redraw parks the selection again, so the next command covers the whole day unless a new
  // range is chosen.
  subGridDISP();
  subNenPointer(0);
}

void frmCalChilSet2::Command2_Click(int index) {
  Grid1->setRow(0);
  sNenObiShift(gNen.jissekiWork[ed.day], index == 0);
  for (int p = 1; p <= periodCount(); ++p) Grid1->setTextMatrix(0, p, fNenSlotLabel(gNen.jissekiWork[ed.day], p));
  park();
}

void frmCalChilSet2::ComCal_Click(int index) {
  // The memo is passed along because the text box is its only holder until now. When the step is
  // refused, the window keeps showing the present day.
  if (sNenDayStep(ed, index == 1, txtGyoji->text().toStdString())) fill();
}

void frmCalChilSet2::cmd5_Click() {
  sNenLengthCycle(ed.day);
  const std::string len = fNenLengthLabel(gNen.calendarWork[ed.day].length);
  if (!len.empty()) Label5->setText(QString::fromStdString(len));
}

void frmCalChilSet2::ComOkCancel_Click(int index) {
  if (index == 2) {
    subNenHelp(6700);
    return;
  }
  if (index == 1 && ed.modified &&
      MsgBox("行事や時間割の入力や変更を取りやめますか？", MsgButtons::YesNo, MsgIcon::None, "確認") != MsgAnswer::Yes)
    return;
  // Must be set before Unload(), since Form_Unload hands ed to sNenDayClose.
  ed.closeMode = index == 0 ? 1 : 2;
  Unload();
}

void frmCalChilSet2::Grid1_DblClick() {
  if (Grid1->Col() == 0 || Grid1->Row() == 0) {
    MsgBox(Grid1->Col() == 0 ? "クラス欄がクリックされました" : "時限欄がクリックされました", MsgButtons::OK,
           MsgIcon::None, kNenAppName);
    park();
    return;
  }
  const int r = Grid1->Row(), p = Grid1->Col();
  // Odd rows hold subjects and even rows teachers; rows 5 and 6 both lead to entry (r+1)/2 = 3.
  const int which = r % 2 == 1 ? 0 : 1;
  const JissekiEntry& en = gNen.jissekiWork[ed.day].entries[(r + 1) / 2];
  const auto& names = which == 0 ? gNen.names.subject : gNen.names.teacher;
  const std::string name = nameAt(names, which == 0 ? en.subject[p] : en.teacher[p]);
  const int count = which == 0 ? gNen.names.subjectCount : gNen.names.teacherCount;
  int at = 0;
  // The position is looked up by name, and among equal names the last one wins. A blank cell
  // starts at item 0.
  for (int k = 1; k <= count; ++k)
    if (nameAt(names, k) == name && !name.empty()) at = k;
  QComboBox* c = Combo[which];
  // Setting the index from code does not emit activated, so nothing is applied here. The position
  // is kept in initial_ to tell later whether the user changed it.
  c->setCurrentIndex(at);
  editRow_[which] = r, editCol_[which] = p, initial_[which] = at;
  // The chooser is a child of the form, not of the grid, so the grid's own position is added to
  // that of the cell.
  c->move(Grid1->x() + Twips::toPixels(Grid1->CellLeft()), Grid1->y() + Twips::toPixels(Grid1->CellTop()));
  c->show();
  c->raise();
  c->setFocus();
}

void frmCalChilSet2::Grid1_MouseDown(double x, double y) {
  if (y > Grid1->RowHeight(0) || x <= Grid1->ColWidth(0)) return;
  const int p = Grid1->MouseCol();
  if (p < 1 || p > periodCount()) return;
  const int at = gNen.jissekiWork[ed.day].slot[p];
  Combo[2]->setCurrentIndex(at);
  editRow_[2] = 0, editCol_[2] = p, initial_[2] = at;
  // The heading cell is made current first because CellLeft and CellTop measure the current cell.
  Grid1->setRow(0);
  Grid1->setCol(p);
  Combo[2]->move(Grid1->x() + Twips::toPixels(Grid1->CellLeft()), Grid1->y() + Twips::toPixels(Grid1->CellTop()));
  Combo[2]->show();
  Combo[2]->raise();
  Combo[2]->setFocus();
}

void frmCalChilSet2::chooserApply(int which) {
  QComboBox* c = Combo[which];
  c->hide();
  int pos = c->currentIndex();
  // An untouched chooser leaves the entry and the edit flags alone.
  if (pos == initial_[which]) return;
  subNenPointer(11);
  pos = std::max(pos, 0);
  JissekiDayRec& rec = gNen.jissekiWork[ed.day];
  const int r = editRow_[which], p = editCol_[which];
  if (which == 2) {
    rec.slot[p] = static_cast<int16_t>(pos);
    Grid1->setTextMatrix(0, p, c->itemText(pos).toStdString());
    park();
  } else {
    JissekiEntry& en = rec.entries[(r + 1) / 2];
    if (which == 0) {
      // With 20 subjects, position 21 on an event day is the event itself, which is no subject
      // number; fNenEventSubject supplies the number to store.
      const bool eventEntry = eventDay(ed.day) && pos == gNen.names.subjectCount + 1;
      en.subject[p] = static_cast<int16_t>(eventEntry ? fNenEventSubject(ed.day) : pos);
      Grid1->setTextMatrix(r, p, nameAt(gNen.names.subject, en.subject[p]));
      if (eventEntry) subComboSET();
    } else {
      en.teacher[p] = static_cast<int16_t>(pos);
      Grid1->setTextMatrix(r, p, nameAt(gNen.names.teacher, pos));
    }
    Grid1->setRow(r);
    Grid1->setCol(p);
  }
  ed.clear = false;
  ed.modified = true;
  subNenPointer(0);
}

// Code 27 drops the selection and code 46 empties the selected cells. Unlike in commandRange, a
// parked selection here means just its one cell.
void frmCalChilSet2::Grid1_KeyDown(int& keyCode) {
  if (keyCode == 27) {
    park();
    return;
  }
  if (keyCode != 46) return;
  JissekiDayRec& rec = gNen.jissekiWork[ed.day];
  const int r1 = std::max(1, std::min(Grid1->Row(), Grid1->RowSel())), r2 = std::max(Grid1->Row(), Grid1->RowSel());
  const int c1 = std::max(1, std::min(Grid1->Col(), Grid1->ColSel())), c2 = std::max(Grid1->Col(), Grid1->ColSel());
  // Works row by row, so a subject can be emptied without its teacher: rows 2 to 3 clear the
  // teacher of class 1 and the subject of class 2.
  for (int r = r1; r <= r2; ++r)
    for (int p = c1; p <= c2 && p <= 8; ++p) {
      JissekiEntry& en = rec.entries[(r + 1) / 2];
      (r % 2 == 1 ? en.subject[p] : en.teacher[p]) = 0;
    }
  subGridDISP();
  ed.modified = true;
  ed.clear = false;
}

bool frmCalChilSet2::eventFilter(QObject* o, QEvent* e) {
  for (int i = 0; i < 3; ++i) {
    if (o != Combo[i]) continue;
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      // The old position is restored before hiding, so a focus loss that follows finds nothing to
      // apply. Returning true keeps the key from going further.
      Combo[i]->setCurrentIndex(initial_[i]);
      Combo[i]->hide();
      Grid1->setFocus();
      return true;
    }
    // Opening the drop-down list also takes the focus from the box; testing the view keeps that
    // from counting as leaving the chooser.
    if (e->type() == QEvent::FocusOut && Combo[i]->isVisible() && !Combo[i]->view()->isVisible()) chooserApply(i);
  }
  return Form::eventFilter(o, e);
}

void frmCalChilSet2::Form_Unload(int& cancel) {
  // A refused close keeps the window open with its contents.
  if (!sNenDayClose(ed, txtGyoji->text().toStdString())) cancel = 1;
}

}  // namespace hm::nen
