/*
 * Puts up three windows that share state through gObi, gObiTable and gObiSel. The option window
 * passes each box to fObiBoxSET as it is left, then can open the plan window. That window builds
 * an ObiPlan on opening and lets the mouse swap cells, days or periods in it. A double click there
 * opens the band picker, which hands its choice back in gObiSel. Closing the plan window is what
 * starts the slide: the buttons just set closeMode, and Form_Unload asks, cancels or runs
 * according to it.
 */
#include "bandslide/obislidewin.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "bandslide/core/obitool.h"
#include "bandslide/obiwin.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/refresh.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/controls.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm::obi {

namespace {

// Size of the option window in twips, used both by its opening Move and by Form_Resize, which
// holds the window to it.
constexpr double kOptW = 4752, kOptH = 5100;

QString q(const std::string& s) { return QString::fromStdString(s); }

// The two drag pointers: a cell being carried (the drop is taken) and a
// crossed-out cell (the drop is refused).
QCursor dragCursor(bool accepted) {
  QPixmap pm(24, 24);
  // A new QPixmap holds undefined pixels, so it is cleared before the cell is drawn on it.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(accepted ? QColor(192, 255, 192) : QColor(224, 224, 224));
  p.drawRect(2, 2, 16, 12);
  if (!accepted) {
    p.setPen(QPen(QColor(192, 0, 0), 2));
    p.drawLine(4, 4, 16, 12);
    p.drawLine(16, 4, 4, 12);
  }
  // The painter has to let go of the pixmap before the cursor is made from it. The hot spot 0, 0
  // puts the pointing place at the top left corner.
  p.end();
  return QCursor(pm, 0, 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// 帯スライドのオプション

frmMOption::frmMOption() : Form("frmMOption") {
  setCaption("帯スライドのオプション");
  Picture1 = new QWidget(this);
  Picture1->setObjectName("Picture1");
  Picture1->setAutoFillBackground(true);
  QPalette pal = Picture1->palette();
  pal.setColor(QPalette::Window, QColor(192, 255, 192));
  Picture1->setPalette(pal);
  Twips::place(Picture1, 120, 20, 3012, 550);
  Label1 = label(Picture1, "帯スライド印刷のためのオプションを指定します", 60, 30, 2892, 490);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Command1 = button(this, "閉じる", 3240, 20, 1212, 300, QColor());
  com2 = button(this, "スライド実行", 3240, 360, 1212, 300, QColor());
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(com2, &QPushButton::clicked, this, [this] { com2_Click(); });

  label(this, "一週間の日数と時限数、帯時間割のスタートする番号", 60, 720, 4500, 240);
  Text2[0] = box(156, 960, 492);
  label(this, "日　×", 720, 1020, 560, 240);
  Text2[1] = box(1320, 960, 492);
  label(this, "時限", 1920, 1020, 420, 240);
  Text1 = box(2760, 960, 492);
  label(this, "番からスタート", 3300, 1020, 1300, 240);
  label(this, "固定される時間", 60, 1320, 2000, 240);
  for (int i = 1; i <= 6; ++i) {
    const double top = 1560 + 360 * (i - 1);
    Text3[i] = box(120, top, 492);
    label(this, "曜日", 720, top, 420, 240);
    Text4[i] = box(1200, top, 492);
    label(this, "時限目に", 1800, top, 800, 240);
    Text5[i] = box(2640, top, 972);
    label(this, "を配置", 3720, top, 620, 240);
  }
  label(this, "行事のある曜日", 60, 3720, 2000, 240);
  for (int i = 1; i <= 2; ++i) {
    const double top = 3960 + 360 * (i - 1);
    Text6[i] = box(120, top, 492);
    label(this, "曜日に", 720, top, 620, 240);
    Text7[i] = box(1440, top, 1572);
    label(this, "を行う", 3120, top, 620, 240);
  }

  // Tab goes the way Enter does, box by box, on to スライド実行 and 閉じる;
  // the days box heads that order, so the window opens with the focus there
  // (its first control in the order), not on 閉じる.
  QWidget* prev = Text2[0];
  // next() leads from box to box. After the last event box it returns com2, which is no QLineEdit,
  // so the cast gives null and the loop ends with com2 already linked.
  while (auto* box = qobject_cast<QLineEdit*>(prev)) {
    QWidget* to = next(box);
    if (!to) break;
    setTabOrder(prev, to);
    prev = to;
  }
  setTabOrder(com2, Command1);

  // Load.
  Move(0, 0, kOptW, kOptH);
  sObiNoSET();
  // The band count is copied after sObiNoSET has run, and boxTest hands this copy to each test
  // while the window is open.
  n = gObiTable.ObiCount;
  const ObiSettings& s = gObi.obi;
  Text1->setText(QString::number(s.Start));
  Text2[0]->setText(QString::number(s.Day));
  Text2[1]->setText(QString::number(s.Hour));
  for (int i = 1; i <= 6; ++i) {
    Text3[i]->setText(q(fObiYoubiChar(s.FD[i])));
    // A stored 0 is shown as an empty box, not as the digit 0.
    Text4[i]->setText(s.FH[i] != 0 ? QString::number(s.FH[i]) : QString());
    Text5[i]->setText(q(s.FJ[i]));
  }
  for (int i = 1; i <= 2; ++i) {
    Text6[i]->setText(q(fObiYoubiChar(s.GD[i])));
    Text7[i]->setText(q(s.GJ[i]));
  }
  setEnabled(true);
}

// Every input box is made here, so that each one gets the event filter. A box made without it
// would have neither the test on leaving nor the Enter key.
QLineEdit* frmMOption::box(double l, double t, double w) {
  auto* b = new QLineEdit(this);
  Twips::place(b, l, t, w, 264);
  b->installEventFilter(this);
  return b;
}

// The three single boxes give row 0, the others their index in the array. The comma expressions
// set kind first and then return true. On false, kind is untouched and row has no meaning.
bool frmMOption::which(QLineEdit* b, ObiBox& kind, int& row) const {
  row = 0;
  if (b == Text1) kind = ObiBox::Start;
  else if (b == Text2[0]) kind = ObiBox::Day;
  else if (b == Text2[1]) kind = ObiBox::Hour;
  else {
    for (int i = 1; i <= 6; ++i) {
      row = i;
      if (b == Text3[i]) return kind = ObiBox::FD, true;
      if (b == Text4[i]) return kind = ObiBox::FH, true;
      if (b == Text5[i]) return kind = ObiBox::FJ, true;
      // Text6 and Text7 end at index 2, so the test of i must come before the array access.
      if (i <= 2 && b == Text6[i]) return kind = ObiBox::GD, true;
      if (i <= 2 && b == Text7[i]) return kind = ObiBox::GJ, true;
    }
    return false;
  }
  return true;
}

// The one place that holds the order of the boxes: the constructor builds the Tab order from it
// and boxEnter moves the focus by it. The fixed slots run row by row, so Text5[1] leads to
// Text3[2] and Text5[6] to Text6[1]. Null means the box is not in the chain.
QWidget* frmMOption::next(QLineEdit* b) const {
  if (b == Text2[0]) return Text2[1];
  if (b == Text2[1]) return Text1;
  if (b == Text1) return Text3[1];
  for (int i = 1; i <= 6; ++i) {
    if (b == Text3[i]) return Text4[i];
    if (b == Text4[i]) return Text5[i];
    if (b == Text5[i]) return i < 6 ? static_cast<QWidget*>(Text3[i + 1]) : Text6[1];
  }
  if (b == Text6[1]) return Text7[1];
  if (b == Text7[1]) return Text6[2];
  if (b == Text6[2]) return Text7[2];
  if (b == Text7[2]) return com2;
  return nullptr;
}

bool frmMOption::boxTest(QLineEdit* b) {
  failed = false;
  ObiBox kind{};
  int row = 0;
  if (!which(b, kind, row)) return true;
  const ObiBoxResult r = fObiBoxSET(kind, row, b->text().toStdString(), n);
  // The box takes the form that the test returned, also when the value is refused. Equal text is
  // not set again, since setText would move the cursor.
  if (b->text().toStdString() != r.shown) b->setText(q(r.shown));
  if (r.refusal.empty()) return true;
  MsgBox(r.refusal, MsgButtons::OK, MsgIcon::None, "harumoai_OB");
  // After a refusal the focus goes back to the same box, so the user stays at the value that has
  // to be corrected.
  sTextSelFocus(*b);
  failed = true;
  return false;
}

void frmMOption::boxEnter(QLineEdit* b) {
  boxTest(b);
  if (failed) return;
  // Moving the focus raises FocusOut on the box just tested, so eventFilter runs boxTest a second
  // time on the accepted text.
  if (QWidget* to = next(b)) to->setFocus();
}

bool frmMOption::eventFilter(QObject* watched, QEvent* event) {
  auto* b = qobject_cast<QLineEdit*>(watched);
  // FocusOut is tested but still passed on, because the line edit has its own work to do on it.
  // Return and keypad Enter are used up here by returning true.
  if (b && event->type() == QEvent::FocusOut) {
    boxTest(b);
  } else if (b && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      boxEnter(b);
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void frmMOption::Form_Resize() {
  if (WindowState() != WindowStateNormal) return;
  // The tolerance of 15 twips is one pixel at 96 dpi. There 4752 twips are 316.8 pixels, a width
  // no window can have exactly; without the tolerance the rounded size would call Move again on
  // each resize.
  if (std::abs(Width() - kOptW) > 15 || std::abs(Height() - kOptH) > 15) Move(Left(), Top(), kOptW, kOptH);
}

void frmMOption::com2_Click() {
  // There is nothing to store here, as boxTest has already passed the values on. The plan window
  // is opened after this one is unloaded, and no member is used after Unload.
  Hide();
  Unload();
  sFormOpen("frmsasikae");
  DoEvents();
}

void frmMOption::Command1_Click() {
  DoEvents();
  Unload();
}

// ---------------------------------------------------------------------------
// 帯スライドの実行

frmsasikae::frmsasikae() : Form("frmsasikae"), dragIcon_(dragCursor(true)), mouseIcon_(dragCursor(false)) {
  setCaption("帯スライドの実行");
  // The index is the number Command1_Click switches on, not the place in the row: from left to
  // right the buttons are 0, 2 and 1.
  Command1[0] = button(this, "帯スライドの実行と保存", 120, 120, 2292, 372, QColor(), "基本設定を終わります");
  Command1[2] = button(this, "キャンセル", 2520, 120, 1332, 372, QColor(), "設定を無効にします");
  Command1[1] = button(this, "ヘルプ", 3960, 120, 1332, 372, QColor(), "helpを表示します");
  for (int i = 0; i < 3; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  Frame3 = new QGroupBox("帯スライドの設定", this);
  Frame3->setToolTip("学校全体の授業時間を設定します");
  Twips::place(Frame3, 60, 640, 7000, 4980);
  // The grid and the two header strips share one set of mouse and drag handlers. Each handler gets
  // the surface as an argument and tells by it whether a cell, a day or a period is meant.
  auto surface = [this](const char* name, double l, double t, double w, double h) {
    auto* s = new PictureBox(Frame3);
    s->setObjectName(name);
    s->setToolTip("Ｆ１キーでヘルプ表示");
    s->setBackColor(0xFFFFFF);
    s->Move(l, t, w, h);
    s->MouseDown = [this, s](int, int, double x, double y) { surfaceDown(s, x, y); };
    s->MouseMove = [this, s](int button, int, double, double) { surfaceMove(s, button); };
    s->MouseUp = [this, s](int, int, double x, double y) { surfaceUp(s, x, y); };
    setDropTarget(s, {[this, s](QWidget* src, double, double, int) { surfaceDragOver(s, src); },
                      [this, s](QWidget* src, double x, double y) { surfaceDragDrop(s, src, x, y); }});
    return s;
  };
  PicY = surface("PicY", 372, 230, 6580, 252);
  PicJ = surface("PicJ", 120, 499, 280, 4308);
  Picture1 = surface("Picture1", 480, 480, 6420, 4380);
  // The grid has no Paint handler, unlike the two strips. Whatever changes the plan or the size
  // must therefore call Picture1_Paint itself.
  Picture1->AutoRedraw = true;
  PicY->Paint = [this] { PicY_Paint(); };
  PicJ->Paint = [this] { PicJ_Paint(); };
  Picture1->Resize = [this] {
    sCellMetrics();
    Picture1_Paint();
  };
  Picture1->DblClick = [this] { Picture1_DblClick(); };
  // The frame and the window around the surfaces are drop targets too, so that a drag released
  // there is ended by dropNowhere and does not stay open.
  const DropTarget refuse{[this](QWidget*, double, double, int) { sDragIcon(mouseIcon_); },
                          [this](QWidget*, double, double) { dropNowhere(); }};
  setDropTarget(Frame3, refuse);
  setDropTarget(this, refuse);

  // Load.
  Move(0, 0, 7260, 6100);
  // With 1 the close box asks whether to run the slide; the buttons replace it before they unload.
  closeMode = 1;
  dragReset();
  sObiNoSET();
  // A false result brings the message, but the window still opens with the plan as it stands. The
  // paint methods therefore check the plan's size before they divide by it.
  if (!sObiPlanSET(plan))
    MsgBox("開始の番号は、帯の範囲内で指定してください", MsgButtons::OK, MsgIcon::None, "harumoai_OB");
  sCellMetrics();
  Picture1_Paint();
}

void frmsasikae::Command1_Click(int index) {
  switch (index) {
    case 0:
      closeMode = 0;
      Unload();
      break;
    case 1: sHelpDisp(3150); break;
    case 2:
      closeMode = 2;
      Unload();
      break;
    default: break;
  }
}

// Tiles are narrower than their pitch, and the gap is split evenly on both sides. With a width of
// 6420 and 5 columns the tile is 6420 / 6 = 1070, the pitch 1284 and the offset 107. The counts
// are raised to at least 1, so an empty plan does not divide by zero. Must run before painting and
// before colOf or rowOf is used.
void frmsasikae::sCellMetrics() {
  const double w = Picture1->ScaleWidth(), v = Picture1->ScaleHeight();
  const int d = std::max<int>(plan.D, 1), h = std::max<int>(plan.H, 1);
  cellW = w / (d + 1);
  colPitch = w / d;
  xOff = (colPitch - cellW) / 2;
  cellH = v / (h + 1);
  rowPitch = v / h;
  yOff = (rowPitch - cellH) / 2;
}

void frmsasikae::Picture1_Paint() {
  PictureBox& s = *Picture1;
  s.Cls();
  if (plan.D <= 0 || plan.H <= 0) return;
  // Font size in points, at 20 twips a point. A height of 4380 with 6 rows gives 20.9; a tile 1070
  // wide is 53.5 points, more than two characters, so it stays. On narrower tiles the size falls
  // to half the tile's width. fit is the rounded number of full-width characters per tile, here
  // 53.5 / 20.9, so 3.
  double f = s.ScaleHeight() / plan.H / 35;
  if (cellW / 20 < 2 * f) f = cellW / 40;
  f = std::max(f, 1.0);
  const int fit = static_cast<int>(std::floor(cellW / 20 / f + 0.5));
  s.FontSize = f;
  const PictureClip& strip = fPicClip1();
  for (int d = 1; d <= plan.D; ++d)
    for (int p = 1; p <= plan.H; ++p) {
      const int kind = plan.kind[d][p];
      // Fixed and event cells have pictures of their own; any other kind is itself the index into
      // the strip.
      const int pic = kind == kObiFixed ? 6 : kind == kObiEvent ? 62 : kind;
      const double x = (d - 1) * colPitch + xOff, y = (p - 1) * rowPitch + yOff;
      s.PaintPicture(strip.GraphicCell(pic), x, y, cellW, cellH);
      const std::string text = fObiCellText(plan, d, p, fit);
      if (text.empty()) continue;
      // On the tile's face, clear of its grey rim, and on a ground of the
      // face's own colour where the tile carries a mark (the homeroom's,
      // an event's) that the text would otherwise stand on.
      const double rimX = fTileRim(cellW), rimY = fTileRim(cellH);
      // Set again for each cell, so that no cell starts from a size left behind by the one before.
      s.FontSize = f;
      const std::string shown = fFontToFit(s, text, cellW - 2 * rimX);
      s.CurrentX = x + rimX;
      s.CurrentY = y + rimY;
      // The plate is drawn before the text, which it would otherwise cover. It needs the text's
      // measured size, so the font must be settled by then.
      sIconFacePlate(s, pic, x, y, cellW, cellH, s.TextWidth(shown), s.TextHeight(shown));
      s.Print(shown, false);
    }
  s.update();
}

void frmsasikae::PicY_Paint() {
  PictureBox& s = *PicY;
  s.Cls();
  if (plan.D <= 0) return;
  const double wy = s.ScaleWidth(), vy = s.ScaleHeight();
  double g = std::min(wy / plan.D / 20, vy / 20);
  g = std::max(g, 1.0);
  s.FontSize = g;
  for (int i = 1; i <= plan.D; ++i) {
    // Centres one full-width character in its column: a difference in points times 10 is half of
    // it in twips. A column of 1316 twips is 65.8 points; with a font of 12.6 the offset is 532.
    s.CurrentX = (wy / plan.D) * (i - 1) + ((wy / plan.D / 20) - g) * 10;
    s.CurrentY = vy - 20 * g;
    s.Print(hm::Left(gData.YoubiLabel[i], 1), false);
  }
}

void frmsasikae::PicJ_Paint() {
  PictureBox& s = *PicJ;
  s.Cls();
  if (plan.H <= 0 || plan.H > 16) return;
  const double vj = s.ScaleHeight(), wj = s.ScaleWidth();
  const double r = vj / plan.H / 20;
  // The font is bounded by the row's height and the strip's width, but is at least 1 point. As in
  // PicY_Paint, (r - a) * 10 is half the spare height in twips.
  const double a = std::max(std::min(r, wj / 20), 1.0);
  s.FontSize = a;
  for (int i = 1; i <= plan.H; ++i) {
    const std::string& label = gData.JigenLabel[i];
    s.CurrentY = 20 * r * (i - 1) + (r - a) * 10;
    // Period 1 shows one character even when its label is longer; later periods show up to two,
    // placed one by one.
    if (i >= 2 && Len(label) >= 2) {
      s.CurrentX = wj - 32 * a;
      s.Print(hm::Left(label, 1), false);
      s.CurrentX = wj - 19 * a;
      s.CurrentY = 20 * r * (i - 1) + (r - a) * 10;
      s.Print(Mid(label, 2, 1), false);
    } else {
      s.CurrentX = wj - 20 * a;
      s.Print(hm::Left(label, 1), false);
    }
  }
}

// Counts from 1 and uses the pitch, so the gap around a tile belongs to its column: at a pitch of
// 1284, x = 1300 is column 2. A place left of the surface gives 0 or less, one past the end a
// number above the last column, so callers must check or clamp. The negated comparison also
// catches a NaN pitch.
int frmsasikae::colOf(double x) const {
  if (!(colPitch > 0) || !std::isfinite(x / colPitch)) return 0;
  return static_cast<int>(std::floor(x / colPitch)) + 1;
}

int frmsasikae::rowOf(double y) const {
  if (!(rowPitch > 0) || !std::isfinite(y / rowPitch)) return 0;
  return static_cast<int>(std::floor(y / rowPitch)) + 1;
}

// Leaves lastDay and lastPeriod alone: the release of a click comes through here, and
// Picture1_DblClick still needs the cell after it.
void frmsasikae::dragReset() { fromCol = fromRow = dragState = toCol = toRow = 0; }

void frmsasikae::repaint() {
  Picture1_Paint();
  PicY->update();
  PicJ->update();
}

void frmsasikae::surfaceDown(QWidget* surface, double x, double y) {
  if (surface == Picture1) {
    fromCol = static_cast<int16_t>(std::clamp(colOf(x), 0, 99));
    fromRow = static_cast<int16_t>(std::clamp(rowOf(y), 0, 99));
    // Kept apart from the drag's start, for the double click that may follow.
    lastDay = fromCol;
    lastPeriod = fromRow;
  } else if (surface == PicY) {
    fromCol = static_cast<int16_t>(std::clamp(colOf(x), 0, 99));
    fromRow = 0;
  } else {
    fromCol = 0;
    fromRow = static_cast<int16_t>(std::clamp(rowOf(y), 0, 99));
  }
  // dragState is -1 while a button is down without a drag, 1 during a drag and 0 otherwise.
  dragState = -1;
}

void frmsasikae::surfaceMove(QWidget* surface, int button) {
  if (button != 0) {
    if (dragState == -1) {
      // No distance threshold: the first move with the button held drags.
      dragState = 1;
      sDragBegin(surface, dragIcon_, [this] { dropNowhere(); });
    }
    return;
  }
  // A move without a button means the press is over, so its start is forgotten and cannot begin a
  // drag later.
  fromCol = fromRow = dragState = 0;
  sDragEnd(surface);
}

void frmsasikae::surfaceUp(QWidget* surface, double x, double y) {
  // A release in the starting place is a plain click and ends everything here. A strip compares
  // just its own axis.
  const bool same = surface == Picture1 ? colOf(x) == fromCol && rowOf(y) == fromRow
                    : surface == PicY   ? colOf(x) == fromCol
                                        : rowOf(y) == fromRow;
  if (!same) return;
  dragReset();
  sDragEnd(surface);
}

void frmsasikae::surfaceDragOver(QWidget* surface, QWidget* source) {
  sDragIcon(source == surface ? dragIcon_ : mouseIcon_);
}

void frmsasikae::surfaceDragDrop(QWidget* surface, QWidget* source, double x, double y) {
  // A cell dropped on itself changes nothing, so the drag ends without a repaint.
  if (surface == Picture1 && source == Picture1 && colOf(x) == fromCol && rowOf(y) == fromRow) {
    dragReset();
    sDragEnd(source);
    return;
  }
  toCol = static_cast<int16_t>(std::clamp(surface == PicJ ? 0 : colOf(x), 0, 99));
  toRow = static_cast<int16_t>(std::clamp(surface == PicY ? 0 : rowOf(y), 0, 99));
  // A drop from another surface changes nothing in the plan, but still ends the drag below.
  if (source == surface) {
    // Only places inside the plan swap: the header strip reaches beyond the
    // plan's last day.
    if (surface == Picture1) sObiSwapCells(plan, fromCol, fromRow, toCol, toRow);
    else if (surface == PicY) sObiSwapDays(plan, fromCol, toCol);
    else sObiSwapPeriods(plan, fromRow, toRow);
  }
  dragReset();
  repaint();
  sDragEnd(source);
}

void frmsasikae::dropNowhere() {
  fromCol = fromRow = dragState = 0;
  sDragEnd();
}

void frmsasikae::Picture1_DblClick() {
  const int d = lastDay, p = lastPeriod;
  if (d < 1 || d > plan.D || p < 1 || p > plan.H) return;
  // Both start with the cell's present band. The picker changes gObiSel alone, so equal values
  // afterwards mean that nothing was chosen.
  gObiOld = gObiSel = fObiCellBand(plan, d, p);
  if (plan.kind[d][p] > 100) {
    MsgBox("固定の時間の設定済みです。ここでは変更できません", MsgButtons::OK, MsgIcon::None, "確認");
    return;
  }
  if (Form* f = fFormLoad("frmDayHourSet")) f->Show(true);
  if (gObiSel == gObiOld) return;
  sObiCellSET(plan, d, p, gObiSel);
  // Painted before the question, so the user sees the new band while deciding on the renumbering.
  Picture1_Paint();
  if (MsgBox("帯の番号をスタート番号から振りなおしますか？", MsgButtons::YesNo, MsgIcon::None, "確認") ==
      MsgAnswer::Yes) {
    sObiRenumber(plan);
    Picture1_Paint();
  }
}

void frmsasikae::Form_Unload(int& cancel) {
  // Save As closes the child windows while this one runs the slide: the
  // plan must live until the start band is stored, and the window closes
  // once, when the run is over.
  if (running_) {
    cancel = 1;
    return;
  }
  if (closeMode == 1) {
    const MsgAnswer a = MsgBox("帯スライド処理を行いますか", MsgButtons::YesNoCancel, MsgIcon::None, "終了");
    if (a == MsgAnswer::Cancel) {
      // The next close asks again.
      cancel = 1;
      return;
    }
    // No becomes 2, which closes without a slide. Cancel has returned above with closeMode still
    // 1.
    closeMode = a == MsgAnswer::Yes ? 0 : 2;
  }
  if (closeMode == 0) {
    sObiRunAndSave();
    return;
  }
  Hide();
}

void frmsasikae::sObiRunAndSave() {
  // The slide and its save are one job: a close asked while the slide runs
  // (typed right after this button's Return) waits for both, and asks once
  // the slid file is written or its name declined.
  const JobUnderWay job;
  // running_ covers the whole job up to the stored start band, whereas gObi.sliding covers sObiRun
  // alone.
  running_ = true;
  sMousePtrSET(0);
  // The menus ask the tool's gate while the slide yields (obiwin.cpp).
  gObi.sliding = true;
  sObiRun(plan);
  // Cleared before the menus are set and Save As starts; left set, the gate would go on refusing
  // edits and the main window's close.
  gObi.sliding = false;
  mdi2010* m = mdi2010::instance();
  if (m) m->subMenuSET();
  sOtherFormReDisp("frmsasikae");
  Hide();
  if (m) m->showStatus();
  // The slid timetable is offered under a name of its own; the status names
  // it only once the file is written (a キャンセル keeps the loaded file's).
  if (m) m->menuSaveAs_Click("帯スライド処理後.hme");
  // Whether or not the file was written, the next slide goes on from here.
  sObiStartSave(plan.nextObi);
  sMousePtrSET(0);
  // Reset last, as plan is still read just above; until here Form_Unload refuses every close.
  running_ = false;
}

// ---------------------------------------------------------------------------
// 曜日と時限の指定

frmDayHourSet::frmDayHourSet() : Form("frmDayHourSet", Kind::Dialog) {
  setCaption("曜日と時限の指定");
  Command1[1] = button(this, "変　更", 120, 120, 1332, 372, QColor(), "設定を無効にします");
  Command1[2] = button(this, "キャンセル", 1680, 120, 1332, 372, QColor(), "設定を無効にします");
  for (int i = 1; i <= 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  Label1 = label(this, "帯の番号をコンボボックスで指定して下さい", 120, 720, 3612, 372);
  Label2 = label(this, "帯番号", 960, 1236, 600, 240);
  ComboHH = new QComboBox(this);
  Twips::place(ComboHH, 1680, 1200, 1572, 300);

  // Load.
  Move(0, 0, 3744, 1644);
  closeMode = 0;
  changed = false;
  ComboHH->setEnabled(false);
  ComboHH->clear();
  ComboHH->addItem("授業なし");
  // Band b becomes item b because the entry for no lesson is item 0, so the list index and gObiSel
  // can be used for each other without conversion.
  for (int b = 1; b <= gObiTable.ObiCount; ++b) ComboHH->addItem(QString::number(b));
  if (gObiSel >= 0 && gObiSel < ComboHH->count()) ComboHH->setCurrentIndex(gObiSel);
  sComboHeight(*ComboHH);
  ComboHH->setEnabled(true);
  // Connected after the list is filled and the present band selected; earlier, those steps would
  // already count as a change.
  connect(ComboHH, &QComboBox::currentIndexChanged, this, [this] { changed = true; });
  sFormPosSET(*this);
}

void frmDayHourSet::Command1_Click(int index) {
  closeMode = static_cast<int16_t>(index);
  Unload();
}

// closeMode 1 takes the choice, 2 drops it, and 0 is the close box, which asks if the list was
// changed. Answering No leaves 0, so gObiSel keeps its value. With item 3 chosen and the change
// button pressed, gObiSel becomes 3.
void frmDayHourSet::Form_Unload(int& cancel) {
  if (closeMode == 0 && changed) {
    const MsgAnswer a = MsgBox("曜日と時限の指定を変更しますか", MsgButtons::YesNoCancel, MsgIcon::None, "終了");
    if (a == MsgAnswer::Cancel) {
      cancel = 1;
      return;
    }
    if (a == MsgAnswer::Yes) closeMode = 1;
  }
  if (closeMode == 1 && ComboHH->currentIndex() >= 0) gObiSel = static_cast<int16_t>(ComboHH->currentIndex());
}

// Must run before any of these windows is opened, since menus and methods open them by class name.
// The casts give each lambda the return type Form*.
void sObiSlideWinInit() {
  setFormFactory("frmMOption", [] { return static_cast<Form*>(new frmMOption); });
  setFormFactory("frmsasikae", [] { return static_cast<Form*>(new frmsasikae); });
  setFormFactory("frmDayHourSet", [] { return static_cast<Form*>(new frmDayHourSet); });
}

}  // namespace hm::obi
