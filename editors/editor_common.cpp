/*
 * Builds and fills the cell combos of the lesson editors, keeps their window sizes, draws the
 * fixed-lesson pictures and follows the mouse on the bare form. The picture boxes keep what is
 * drawn into them, so the paint functions need to run only when the data change; they take the
 * days and periods from gData at every call. sKakuteiMarksDraw returns the geometry it drew with,
 * which lets a click be matched to the slot the user sees.
 */
#include "editors/editor_common.h"

#include <QEvent>
#include <algorithm>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <cmath>
#include <string>
#include <utility>

#include "common/globals.h"
#include "common/itte.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "mainwin/combos.h"
#include "platform/qt/twips.h"
#include "platform/settings.h"

namespace hm {

// Any column other than teacher, subject or class is treated as the room column. The stamp stays
// with the caller; if the second pass is still short it is left at -1, so the next call fills the
// list whole again.
void sCellListFill(CellCombo& box, int col, int16_t& stamp) {
  const TimetableData& d = gData;
  const int count = col == kJyuColTeach ? d.TeachCnt : col == kJyuColLesson ? d.LessonCnt
                  : col == kJyuColClass ? d.ClassCnt : d.RoomCnt;
  for (int pass = 0; pass < 2; ++pass) {
    if (col == kJyuColTeach) sComboTeachSET(box, stamp);
    else if (col == kJyuColLesson) sComboLessonSET(box, stamp);
    else if (col == kJyuColClass) sComboClassSET(box, stamp);
    else sComboRoomSET(box, stamp);
    if (box.count() > count) break;
    stamp = -1;  // an incomplete list: fill it whole
  }
}

namespace {

// Always two digits up to column 99: 7 gives COLW07, 12 gives COLW12. Loading and saving must
// build the same key.
std::string colKey(int c) { return std::string("COLW") + (c < 10 ? "0" : "") + std::to_string(c); }

}  // namespace

// The form's present size is the default where nothing is stored. colW must hold at least 7
// values, as columns 0 to 6 index it. The two limits work differently: a width of 7000 is raised
// to 7900, while a height of 3900 is replaced by fallbackH and not by 4000.
void sEditorSizeLoad(Form& f, FlexGrid& grid, const char* section, double fallbackH, const double* colW,
                     double unitW) {
  f.setWidth(GetSettingLong(kAppName, section, "MeW", static_cast<int32_t>(f.Width())));
  if (f.Width() < 7900) f.setWidth(7900);
  f.setHeight(GetSettingLong(kAppName, section, "MeH", static_cast<int32_t>(f.Height())));
  if (f.Height() < 4000) f.setHeight(fallbackH);
  for (int c = 0; c < kJyuCols; ++c)
    grid.setColWidth(c, GetSettingLong(kAppName, section, colKey(c), static_cast<int32_t>(c <= 6 ? colW[c] : unitW)));
}

void sEditorSizeSave(const Form& f, const FlexGrid& grid, const char* section) {
  // Closed maximised, it opens again at its normal size.
  SaveSetting(kAppName, section, "MeW", std::to_string(static_cast<long>(f.NormalWidth())));
  SaveSetting(kAppName, section, "MeH", std::to_string(static_cast<long>(f.NormalHeight())));
  // Rounded to whole numbers, since sEditorSizeLoad reads the widths as integers.
  for (int c = 0; c < kJyuCols; ++c)
    SaveSetting(kAppName, section, colKey(c), std::to_string(std::lround(grid.ColWidth(c))));
}

void sJCountLabelsShow(const std::array<QLabel*, 2>& lblT, const std::array<QLabel*, 2>& lblC, const JCountLabel& tea,
                       const JCountLabel& cls) {
  // The normal colour is taken from the parent's palette at each call, so a label that was red
  // returns to it once the count is in order. The label therefore needs a parent.
  auto paint = [](QLabel* l, bool red) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : l->parentWidget()->palette().color(QPalette::ButtonText));
    l->setPalette(p);
  };
  paint(lblT[0], tea.red);
  lblT[0]->setText(QString::fromStdString(tea.caption));
  lblT[1]->setText(QString::fromStdString(tea.count));
  paint(lblC[0], cls.red);
  lblC[0]->setText(QString::fromStdString(cls.caption));
  lblC[1]->setText(QString::fromStdString(cls.count));
}

}  // namespace hm

namespace hm {

// The index in the result is the column less kJyuColTeach, so subject column 3 lands at index 1;
// sItemCombosMake relies on this order. The four column constants must stay consecutive. Each box
// is a child of parent, which deletes it.
std::array<CellCombo*, 4> fItemCombosMake(QWidget* parent, const QFont& font,
                                           const std::function<void(int, int&)>& keyPress,
                                           const std::function<void(int)>& lostFocus) {
  std::array<CellCombo*, 4> boxes{};
  for (int col = kJyuColTeach; col <= kJyuColRoom; ++col) {
    CellCombo* b = new CellCombo(parent);
    b->setFont(font);
    Twips::place(b, 0, 0, 1180, 300);
    // The handler and the column are captured by value: the reference parameter and the loop
    // variable are gone when a key arrives. The key goes on by reference, so the window can change
    // it.
    b->KeyPress = [keyPress, col](int& k) { keyPress(col, k); };
    b->LostFocus = [lostFocus, col] { lostFocus(col); };
    // A box is wider than its cell: a choice closes it.
    b->EnterOnChoice = true;
    boxes[col - kJyuColTeach] = b;
  }
  return boxes;
}

void ItemCombos::sItemCombosMake(QWidget* parent, const QFont& font, const std::function<void(int, int&)>& keyPress,
                                 const std::function<void(int)>& lostFocus) {
  const auto items = fItemCombosMake(parent, font, keyPress, lostFocus);
  comboT = items[0];
  comboL = items[1];
  comboC = items[2];
  comboR = items[3];
}

CellCombo* ItemCombos::comboOf(int col) const {
  switch (col) {
    case kJyuColTeach: return comboT;
    case kJyuColLesson: return comboL;
    case kJyuColClass: return comboC;
    case kJyuColRoom: return comboR;
    default: return nullptr;
  }
}

}  // namespace hm

namespace hm {

// state is held by reference and written at each event, so the variable must live as long as this
// tracker.
FormMouse::FormMouse(QWidget* form, int16_t& state, std::function<void()> click)
    : QObject(form), state_(state), click_(std::move(click)) {
  // Without tracking, Qt reports moves only while a button is down, and state 2 would miss plain
  // hovering.
  form->setMouseTracking(true);
  form->installEventFilter(this);
}

bool FormMouse::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        state_ = 1;
        pressed_ = true;
        break;
      // Qt sends this in place of the second press. Clearing pressed_ keeps the release that
      // follows from counting as another click.
      case QEvent::MouseButtonDblClick:
        state_ = 1;
        pressed_ = false;
        break;
      case QEvent::MouseMove:
        state_ = 2;
        break;
      case QEvent::MouseButtonRelease: {
        state_ = 0;
        const auto* form = static_cast<QWidget*>(parent());
        // A press on the form that is released outside its rectangle is no click.
        const bool click = pressed_ && form->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        pressed_ = false;
        if (click && click_) click_();
        break;
      }
      default:
        break;
    }
  }
  // The event is only observed; the form still receives it.
  return QObject::eventFilter(watched, event);
}

}  // namespace hm

#include "common/globals.h"
#include "platform/color.h"
#include "platform/qt/icon_strip.h"
#include "platform/text.h"

namespace hm {

KakuteiPics fKakuteiPicsMake(QWidget* form) {
  KakuteiPics k;
  k.Label4 = new QLabel(QString::fromUtf8("確定授業設定ウインドウ"), form);
  Twips::place(k.Label4, 5750, 60, 2050, 240);
  // PicY has the left edge and width of Picture1, PicJ its top and height, so the labels stand in
  // line with the slots. Move or resize the three together: 6240 + 230 meets the slots at 6470,
  // and 6470 + 1330 ends at 7800.
  k.PicY = new PictureBox(form);
  k.PicY->Move(6470, 330, 1330, 230);
  k.PicJ = new PictureBox(form);
  k.PicJ->Move(6240, 560, 230, 1440);
  k.Picture1 = new PictureBox(form);
  k.Picture1->Move(6470, 560, 1330, 1440);
  // Drawn into their images when the data change, shown again as they are
  // on every repaint.
  for (PictureBox* p : {k.PicY, k.PicJ, k.Picture1}) {
    p->AutoRedraw = true;
    p->setBackColor(RGB(255, 255, 255));
  }
  k.Picture1->setToolTip(QString::fromUtf8(kKakuteiHoverDefault));
  for (PictureBox* p : {k.PicY, k.PicJ}) p->setToolTip(QString::fromUtf8("Ｆ１キーでヘルプ表示"));
  return k;
}

void sKakuteiPicJPaint(PictureBox& PicJ) {
  const int P = gData.Jigensuu;
  // Also keeps P from dividing by zero below; the picture then stays as it was.
  if (P < 1 || P > kMaxPeriods) return;
  PicJ.Cls();
  const double W = PicJ.ScaleWidth();
  // s0 is the font size that fills a row, s the one that fits the width too. With 6 periods,
  // height 1440 and width 230, s0 is 12 and s 11.5, so row 2 starts at 0.5 * 10 + 240 = 245,
  // centred in its row.
  const double s0 = PicJ.ScaleHeight() / P / 20;
  const double s = std::min(s0, W / 20);
  PicJ.FontSize = s;
  const auto rows = fKakuteiPeriodLabels(P, gOpt.OBIFLG > 0);
  for (int i = 1; i <= static_cast<int>(rows.size()); ++i)
    for (const KakuteiLabel& l : rows[i - 1]) {
      PicJ.CurrentX = W - l.fromRight * s;
      PicJ.CurrentY = (s0 - s) * 10 + 20 * s0 * (i - 1);
      PicJ.Print(l.text, false);
    }
  PicJ.update();
}

void sKakuteiPicYPaint(PictureBox& PicY) {
  // Cleared before the checks, so an invalid day count or OBIFLG above 0 leaves an empty strip.
  PicY.Cls();
  PicY.update();
  const int D = gData.Nissuu;
  if (D < 1 || D > kMaxDays || gOpt.OBIFLG > 0) return;
  const double s0 = PicY.ScaleWidth() / D / 20;
  const double s = std::min(s0, PicY.ScaleHeight() / 20);
  PicY.FontSize = s;
  for (int i = 1; i <= D; ++i) {
    const std::string& day = gData.YoubiLabel[i];
    // A weekday is centred in its column, any other label starts 10 from the column's left edge.
    // With 5 days, width 1330 and height 230, s0 is 13.3 and s 11.5, so a weekday in column 2
    // starts at 18 + 266 = 284.
    PicY.CurrentX = fKakuteiWeekday(day) ? (s0 - s) * 10 + 20 * s0 * (i - 1) : 20 * s0 * (i - 1) + 10;
    PicY.CurrentY = PicY.ScaleHeight() - 20 * s;
    PicY.Print(fKakuteiDayLabel(day), false);
  }
}

// markOf is called once per slot, day by day, and must accept each day 1..D with each period 1..P.
KakuteiGeom sKakuteiMarksDraw(PictureBox& pic, int selectedPiece,
                              const std::function<KakuteiMark(int d, int p)>& markOf) {
  const int D = gData.Nissuu, P = gData.Jigensuu;
  const KakuteiGeom g = fKakuteiGeom(pic.ScaleWidth(), pic.ScaleHeight(), D, P);
  pic.Cls();
  pic.ForeColor = 0;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p) {
      const double x = fKakuteiX(g, d), y = fKakuteiY(g, p);
      const KakuteiMark m = markOf(d, p);
      const QImage cell = fPicClip1().GraphicCell(m.mark);
      if (!cell.isNull()) pic.PaintPicture(cell, x, y, g.imgW, g.imgH);
      // A slot without a piece shows its image alone; this also keeps a selectedPiece of 0 from
      // framing the empty slots.
      if (m.piece <= 0) continue;
      pic.CurrentX = x;
      pic.CurrentY = y;
      // A block's tile has a white square in its middle: the number stands
      // on a plate of the tile's face.
      const std::string number = Str(m.piece);
      sIconFacePlate(pic, m.mark, x, y, g.imgW, g.imgH, pic.TextWidth(number), pic.TextHeight(number));
      pic.Print(number, false);
      // Drawn after the image and the plate, which would otherwise cover it, and ended short of
      // the image size. Each slot holding the selected piece gets one.
      if (selectedPiece == m.piece) pic.Box(x, y, x + g.imgW - 11, y + g.imgH - 21, RGB(0, 128, 255));
    }
  pic.update();
  return g;
}

void sEditorUndoClick(ReentryFlag& flag, bool redo) {
  if (gData.BusyState > 0) return;
  ReentryGuard guard(flag);
  if (!guard) return;
  if (redo) sItteModosiUndo();
  else sItteModosu();
}

}  // namespace hm
