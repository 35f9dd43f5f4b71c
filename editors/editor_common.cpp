#include "editors/editor_common.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <cmath>
#include <string>
#include <utility>

#include "common/globals.h"
#include "engine/edits/jyugyo_cell.h"
#include "mainwin/combos.h"
#include "platform/qt/twips.h"
#include "platform/settings.h"

namespace hm {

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

std::string colKey(int c) { return std::string("COLW") + (c < 10 ? "0" : "") + std::to_string(c); }

}  // namespace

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
  SaveSetting(kAppName, section, "MeW", std::to_string(static_cast<long>(f.Width())));
  SaveSetting(kAppName, section, "MeH", std::to_string(static_cast<long>(f.Height())));
  for (int c = 0; c < kJyuCols; ++c)
    SaveSetting(kAppName, section, colKey(c), std::to_string(std::lround(grid.ColWidth(c))));
}

void sJCountLabelsShow(const std::array<QLabel*, 2>& lblT, const std::array<QLabel*, 2>& lblC, const JCountLabel& tea,
                       const JCountLabel& cls) {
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

std::array<CellCombo*, 4> fItemCombosMake(QWidget* parent, const QFont& font,
                                           const std::function<void(int, int&)>& keyPress,
                                           const std::function<void(int)>& lostFocus) {
  std::array<CellCombo*, 4> boxes{};
  for (int col = kJyuColTeach; col <= kJyuColRoom; ++col) {
    CellCombo* b = new CellCombo(parent);
    b->setFont(font);
    Twips::place(b, 0, 0, 1180, 300);
    b->KeyPress = [keyPress, col](int& k) { keyPress(col, k); };
    b->LostFocus = [lostFocus, col] { lostFocus(col); };
    boxes[col - kJyuColTeach] = b;
  }
  return boxes;
}

}  // namespace hm

namespace hm {

FormMouse::FormMouse(QWidget* form, int16_t& state, std::function<void()> click)
    : QObject(form), state_(state), click_(std::move(click)) {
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
        const bool click = pressed_ && form->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        pressed_ = false;
        if (click && click_) click_();
        break;
      }
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace hm
