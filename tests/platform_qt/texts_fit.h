#pragma once
// The texts-fit check of the window tests: every visible label, button,
// check box, option button, frame title, combo box and text box of a window
// must hold its text in the place its geometry gives it, inside the frame or
// window that holds it, and no text may run under a neighbouring control
// stacked above it or across a frame title, whose text keeps a row clear of
// the controls under it; a combo box's list holds its
// entries, and a label's coloured ground stays off a frame's line. No button,
// combo box or text box, and no box of a check box or option button, may be
// cut by the edge of its frame or window, nor that box by the control's own.
//
//   expectTextsFit(window);            // one failure per cut text
//   expectTextsFit(window, "design 2"); // names the state in the failures
//
// Single-line texts are measured by their advance width and the line height
// of the control's own font; word-wrapped labels by the height the text needs
// at the label's width. The room a control gives its text is the text area of
// the style (inside a button's bevel, right of a check box's indicator).
//
// Texts the window draws itself count as well: every cell of a grid in view
// must hold its text inside the cell, and a cell may not run out of the grid
// where the grid cannot scroll to it; a text drawn on a picture box must stay
// inside the box, on a ground of one colour, clear of the texts and lines
// drawn after it and of what is filled in after it. A dialog's title must fit its title bar beside
// the buttons there; a message box's also where the window manager centres
// the title between the window's icon and its buttons.
// Every window test runs it in each state that changes the window's texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QResizeEvent>
#include <QScrollBar>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/drawn_marks.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/image_surface.h"
#include "platform/qt/qt_dialogs.h"

namespace hm::test {

namespace textsfit {

struct Placed {
  QWidget* w = nullptr;
  QString text;
  QSize need;   // what the text needs
  QRect room;   // where it may go, in the control's coordinates
  QRect drawn;  // where it is drawn, in the control's coordinates
};

inline QString visibleText(QString t) {
  // A single & marks the access key and is not drawn; && draws one &.
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return t;
}

inline QSize singleLine(const QFontMetrics& fm, const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  int w = 0;
  for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
  return {w, fm.lineSpacing() * (static_cast<int>(lines.size()) - 1) + fm.height()};
}

// The text drawn at its alignment inside the room (clipped to nothing here:
// the overflow is what the check reports).
inline QRect aligned(const QRect& room, QSize need, Qt::Alignment a) {
  int x = room.left(), y = room.top();
  if (a & Qt::AlignHCenter)
    x = room.left() + (room.width() - need.width()) / 2;
  else if (a & Qt::AlignRight)
    x = room.right() + 1 - need.width();
  if (a & Qt::AlignVCenter)
    y = room.top() + (room.height() - need.height()) / 2;
  else if (a & Qt::AlignBottom)
    y = room.bottom() + 1 - need.height();
  return {QPoint(x, y), need};
}

inline std::optional<Placed> label(QLabel* l) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return std::nullopt;
  if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
    return std::nullopt;
  const QFontMetrics fm(l->font());
  QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  if (l->indent() > 0) room.adjust(l->indent(), 0, 0, 0);
  QSize need;
  if (l->wordWrap()) {
    const QRect r = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, l->text());
    need = QSize(std::max(r.width(), 0), r.height());
  } else {
    need = singleLine(fm, l->text());
  }
  return Placed{l, l->text(), need, room, aligned(room, need, l->alignment())};
}

// A word-wrapped label whose text sets its parts apart with two or more
// blanks ("…指定して下さい   （５～…）") is laid out to break there: where
// a line breaks inside a part ("下" | "さい"), gives that line's end,
// otherwise -1.
inline qsizetype brokenInsideWord(QLabel* l, int width) {
  if (!l->wordWrap()) return -1;
  QString t = l->text();
  t.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
  static const QRegularExpression gap(QStringLiteral("[ \\x{3000}]{2,}"));
  const QStringList parts = t.trimmed().split(gap);
  if (parts.size() < 2) return -1;
  QTextLayout layout(t, l->font());
  QTextOption o;
  o.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(o);
  layout.beginLayout();
  std::vector<qsizetype> ends;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    ends.push_back(line.textStart() + line.textLength());
  }
  layout.endLayout();
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const qsizetype k = ends[i];
    if (k > 0 && k < t.size() && !t[k - 1].isSpace() && !t[k].isSpace()) return k;
  }
  return -1;
}

inline QStyleOptionButton buttonOption(QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  if (auto* p = qobject_cast<QPushButton*>(b)) {
    if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
  }
  return opt;
}

inline std::optional<Placed> button(QAbstractButton* b) {
  const QString text = visibleText(b->text());
  if (text.isEmpty()) return std::nullopt;
  const QStyleOptionButton opt = buttonOption(b);
  const QStyle::SubElement e = qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                               : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                               : qobject_cast<QPushButton*>(b)  ? QStyle::SE_PushButtonContents
                                                                : QStyle::SE_PushButtonContents;
  const QRect room = b->style()->subElementRect(e, &opt, b);
  const QSize need = singleLine(QFontMetrics(b->font()), text);
  const Qt::Alignment a = e == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
  return Placed{b, text, need, room, aligned(room, need, a)};
}

inline std::optional<Placed> groupTitle(QGroupBox* g) {
  const QString text = visibleText(g->title());
  if (text.isEmpty()) return std::nullopt;
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.textAlignment = g->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  const QSize need = singleLine(QFontMetrics(g->font()), text);
  const QRect room(label.left(), label.top(), g->width() - label.left(), std::max(label.height(), need.height()));
  // The style sets the title in the middle of its place.
  return Placed{g, text, need, room, aligned(label, need, Qt::AlignLeft | Qt::AlignVCenter)};
}

inline std::optional<Placed> combo(QComboBox* c) {
  const QString text = c->currentText();
  if (text.isEmpty()) return std::nullopt;
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  opt.currentText = text;
  opt.frame = c->hasFrame();
  opt.subControls = QStyle::SC_All;
  const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
  const QSize need = singleLine(QFontMetrics(c->font()), text);
  return Placed{c, text, need, room, aligned(room, need, Qt::AlignLeft | Qt::AlignVCenter)};
}

inline std::optional<Placed> lineEdit(QLineEdit* e) {
  const QString text = e->text().isEmpty() ? e->placeholderText() : e->text();
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.state |= QStyle::State_Sunken;
  // The box's own margins: 2 px beside, 1 px above and below the text.
  const QRect room = e->style()
                         ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                         .marginsRemoved(e->textMargins())
                         .adjusted(2, 1, -2, -1);
  // Shown from its start, a box set at the left draws nothing for the blanks
  // that end its text (a name padded to its field's length).
  QString ink = text;
  const Qt::Alignment across = e->alignment() & Qt::AlignHorizontal_Mask;
  if (e->cursorPosition() == 0 && !(across & (Qt::AlignRight | Qt::AlignHCenter)))
    while (!ink.isEmpty() && ink.back().isSpace()) ink.chop(1);
  // An empty box still has to hold a line.
  const QSize need = singleLine(QFontMetrics(e->font()), ink.isEmpty() ? QStringLiteral(" ") : ink);
  return Placed{e, text, need, room, aligned(room, need, e->alignment())};
}

inline std::optional<Placed> placed(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return label(l);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return button(b);
  if (auto* g = qobject_cast<QGroupBox*>(w)) return groupTitle(g);
  if (auto* c = qobject_cast<QComboBox*>(w)) return combo(c);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return lineEdit(e);
  return std::nullopt;
}

inline QString ownText(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return visibleText(b->text());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return visibleText(g->title());
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  return QString();
}

inline std::string name(QWidget* w, const QString& text) {
  const QString n = w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
                        ? QString::fromLatin1(w->metaObject()->className())
                        : w->objectName();
  return (n + QStringLiteral(" \"") + text + QLatin1Char('"')).toStdString();
}

inline std::string size(QSize s) { return std::to_string(s.width()) + "×" + std::to_string(s.height()); }

// Controls of the window that an internal widget of Qt's (a combo's line
// edit, a spin box's text) does not count as.
inline bool isOwnControl(QWidget* w, QWidget* window) {
  for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractButton*>(p)) return false;
  return !w->objectName().startsWith(QLatin1String("qt_"));
}

inline std::string quoted(const QString& text) { return (QLatin1Char('"') + text + QLatin1Char('"')).toStdString(); }

inline std::string where(QRect r) {
  return "at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + size(r.size());
}

// The texts of a grid's cells in view as the grid paints them: inside the
// cell less 2 px before and 3 px after the text and 1 px below it, a run of
// equal texts in a merged row or column as one cell.
struct CellText {
  int row, col;
  QString text;
  QRect room;
};

inline std::vector<CellText> gridTexts(FlexGrid* g) {
  std::vector<CellText> out;
  const QRect view = g->viewport()->rect();
  auto inView = [&](const QRect& r) { return !r.isEmpty() && r.intersects(view); };
  auto sameRegion = [](int a, int b, int fixedCount) { return (a < fixedCount) == (b < fixedCount); };
  for (int r = 0; r < g->Rows(); ++r)
    for (int c = 0; c < g->Cols(); ++c) {
      QRect cell = g->cellRect(r, c);
      if (!inView(cell) || (r >= g->FixedRows() && r < g->TopRow()) || (c >= g->FixedCols() && c < g->LeftCol()))
        continue;
      const std::string t = g->TextMatrix(r, c);
      if (t.empty()) continue;
      if (g->MergeCells != 0 && g->MergeRow(r)) {
        if (c > 0 && sameRegion(c - 1, c, g->FixedCols()) && g->TextMatrix(r, c - 1) == t && inView(g->cellRect(r, c - 1)))
          continue;
        for (int k = c + 1; k < g->Cols() && sameRegion(k, c, g->FixedCols()) && g->TextMatrix(r, k) == t; ++k)
          if (!g->cellRect(r, k).isEmpty()) cell.setRight(g->cellRect(r, k).right());
      } else if (g->MergeCells != 0 && g->MergeCol(c)) {
        if (r > 0 && sameRegion(r - 1, r, g->FixedRows()) && g->TextMatrix(r - 1, c) == t && inView(g->cellRect(r - 1, c)))
          continue;
        for (int k = r + 1; k < g->Rows() && sameRegion(k, r, g->FixedRows()) && g->TextMatrix(k, c) == t; ++k)
          if (!g->cellRect(k, c).isEmpty()) cell.setBottom(g->cellRect(k, c).bottom());
      }
      out.push_back({r, c, QString::fromStdString(t), cell.adjusted(2, 0, -3, -1)});
    }
  return out;
}

// The cells of a grid in view.
inline void gridCut(FlexGrid* g, const std::string& prefix, std::vector<std::string>& out) {
  // A grid never shown yet lays out its viewport and scroll bars as showing
  // it would.
  if (g->testAttribute(Qt::WA_PendingResizeEvent)) {
    QResizeEvent e(g->size(), g->size());
    QCoreApplication::sendEvent(g, &e);
  }
  const QRect view = g->viewport()->rect();
  const bool hScroll = g->horizontalScrollBar()->isVisibleTo(g) && g->horizontalScrollBar()->maximum() > 0;
  const bool vScroll = g->verticalScrollBar()->isVisibleTo(g) && g->verticalScrollBar()->maximum() > 0;
  const QFontMetrics fm(g->font());
  for (const CellText& t : gridTexts(g)) {
    const std::string cellName =
        prefix + " cell " + std::to_string(t.row) + "," + std::to_string(t.col) + " " + quoted(t.text);
    const int align = g->ColAlignment(t.col);
    const bool right = align == AlignRightTop || align == AlignRightCenter || align == AlignRightBottom;
    const bool centre = align == AlignCenterTop || align == AlignCenterCenter || align == AlignCenterBottom;
    // Blanks that end a text set at the left draw nothing: a name padded
    // to a fixed length is not cut where only its blanks are.
    QString ink = t.text;
    if (!right && !centre)
      while (!ink.isEmpty() && ink.back().isSpace()) ink.chop(1);
    const QSize need = singleLine(fm, ink);
    if (need.width() > t.room.width() || need.height() > t.room.height()) {
      out.push_back(cellName + " needs " + size(need) + " px, has " + size(t.room.size()) + " px");
      continue;
    }
    // A cell the grid cannot scroll to stays cut at its edge.
    const int textRight = right    ? t.room.right()
                          : centre ? t.room.left() + (t.room.width() + need.width()) / 2 - 1
                                   : t.room.left() + need.width() - 1;
    if ((textRight > view.right() && !hScroll) || (t.room.top() + need.height() - 1 > view.bottom() && !vScroll))
      out.push_back(cellName + " runs out of the grid (" + size(view.size()) + " px in view)");
  }
}

// Whether a straight line runs through the inside of a rectangle.
inline bool crosses(const QLine& l, const QRect& r) {
  if (l.dy() == 0) return l.y1() >= r.top() && l.y1() <= r.bottom() && std::max(l.x1(), l.x2()) >= r.left() &&
                           std::min(l.x1(), l.x2()) <= r.right();
  if (l.dx() == 0) return l.x1() >= r.left() && l.x1() <= r.right() && std::max(l.y1(), l.y2()) >= r.top() &&
                           std::min(l.y1(), l.y2()) <= r.bottom();
  return false;  // a slanted stroke marks a cell on purpose
}

// Whether the window shows a scroll bar of that direction with somewhere
// to go.
inline bool scrolls(QWidget* window, Qt::Orientation o) {
  for (QScrollBar* b : window->findChildren<QScrollBar*>())
    if (b->orientation() == o && b->isVisibleTo(window) && b->maximum() > b->minimum() && isOwnControl(b, window))
      return true;
  return false;
}

// The texts drawn on a picture box.
inline void drawnCut(QWidget* window, QWidget* w, ImageSurface* s, const std::string& prefix,
                     std::vector<std::string>& out) {
  using Mark = DrawnMark;
  const std::vector<Mark>& marks = fDrawnMarks(*s);
  // What the window shows of the picture.
  const QRect area = w->rect().intersected(QRect(w->mapFrom(window, QPoint(0, 0)), window->size()));
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Mark& t = marks[i];
    if (t.kind != Mark::Text) continue;
    const std::string textName = prefix + " text " + quoted(t.text) + " " + where(t.rect);
    // The ink is rounded outwards to whole pixels: one pixel beyond an edge
    // is still inside.
    if (!area.adjusted(-1, -1, 1, 1).contains(t.rect)) {
      // A row or column partly in view that the window's scroll bar brings
      // in, as a grid's last cell is.
      const QRect in = area.adjusted(-1, -1, 1, 1);
      const bool below = t.rect.top() >= in.top() && t.rect.top() <= in.bottom() && t.rect.left() >= in.left() &&
                         t.rect.right() <= in.right();
      const bool beyond = t.rect.left() >= in.left() && t.rect.left() <= in.right() && t.rect.top() >= in.top() &&
                          t.rect.bottom() <= in.bottom();
      if (!(below && scrolls(window, Qt::Vertical)) && !(beyond && scrolls(window, Qt::Horizontal)))
        out.push_back(textName + " runs out of the picture (" + size(area.size()) + " px)");
      continue;
    }
    if (t.onMixed) out.push_back(textName + " is drawn over a picture, lines or another text");
    // The letters' own edges may touch what lies around them.
    const QRect inner = t.rect.adjusted(1, 1, -1, -1);
    for (std::size_t j = i + 1; j < marks.size(); ++j) {
      const Mark& m = marks[j];
      if (m.kind == Mark::Line && crosses(m.line, inner)) {
        out.push_back(textName + " is crossed by a line from " + std::to_string(m.line.x1()) + "," +
                      std::to_string(m.line.y1()) + " to " + std::to_string(m.line.x2()) + "," +
                      std::to_string(m.line.y2()));
      } else if (m.kind == Mark::Text && m.rect.adjusted(1, 1, -1, -1).intersects(inner)) {
        out.push_back(textName + " overlaps text " + quoted(m.text) + " " + where(m.rect));
      } else if (m.kind == Mark::Fill && m.rect.intersects(inner)) {
        out.push_back(textName + " is painted over " + where(m.rect));
      }
    }
  }
}

// The title bar holds the title beside the window's icon and buttons. A
// message box, which sizes itself, holds it also where the window manager
// centres the title between the icon and the three buttons.
inline void titleCut(QWidget* window, const std::string& win, std::vector<std::string>& out) {
  const QString title = window->windowTitle();
  if (title.isEmpty() || !window->isWindow()) return;
  const int need = fTitleBarNeed(title, qobject_cast<QMessageBox*>(window) != nullptr);
  if (need > window->width())
    out.push_back(win + ": title " + quoted(title) + " needs " + std::to_string(need) + " px, has " +
                  std::to_string(window->width()) + " px");
}

// The list a combo box drops: as wide as the place the style gives it (less
// the popup's frame) or as the list's least width; a wider entry is cut short
// with "…".
inline void listCut(QComboBox* c, const std::string& win, std::vector<std::string>& out) {
  if (c->count() == 0) return;
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  const QRect place = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxListBoxPopup, c);
  QAbstractItemView* v = c->view();
  int room = std::max(place.width() - 2, v->minimumWidth()) - 2 * v->frameWidth();
  if (c->count() > c->maxVisibleItems()) room -= v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
  const int need = v->sizeHintForColumn(0);
  if (need > room)
    out.push_back(win + ": the list of " + name(c, c->currentText()) + " needs " + std::to_string(need) +
                  " px for its widest entry, has " + std::to_string(room) + " px");
}

// A label with a ground of its own colour: where it reaches over the line of
// a frame beside it, the ground covers the line and the frame's first row
// unless the frame lies above it and paints its own ground.
inline void groundCut(QWidget* window, QWidget* w, const std::string& win, std::vector<std::string>& out) {
  auto* l = qobject_cast<QLabel*>(w);
  if (!l || !(l->autoFillBackground() || l->styleSheet().contains(QLatin1String("background")))) return;
  QWidget* parent = l->parentWidget();
  if (!parent) return;
  const QObjectList& stack = parent->children();
  const qsizetype at = stack.indexOf(l);
  for (qsizetype i = 0; i < stack.size(); ++i) {
    auto* box = qobject_cast<QGroupBox*>(stack[i]);
    if (!box || box->isFlat() || !box->isVisibleTo(window) || !box->geometry().intersects(l->geometry())) continue;
    if (i > at && box->autoFillBackground()) continue;
    const QRect inside = box->geometry().adjusted(1, 1, -1, -1);
    if (!inside.contains(l->geometry()))
      out.push_back(win + ": the ground of " + name(l, l->text()) + " lies over the frame line of " +
                    name(box, ownText(box)));
  }
}

// Buttons and boxes that lie over each other by more than an edge.
inline bool isSolid(QWidget* w) { return qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w); }

// The indicator of a check box or option button, in the control's
// coordinates; empty for other controls.
inline QRect indicator(QWidget* w) {
  auto* b = qobject_cast<QAbstractButton*>(w);
  if (!b || qobject_cast<QPushButton*>(b)) return QRect();
  const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
  if (!check && !qobject_cast<QRadioButton*>(b)) return QRect();
  const QStyleOptionButton opt = buttonOption(b);
  return b->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
}

// What of a control the user works must be seen whole, in its parent's
// coordinates: a button's or box's whole place, a check box's or option
// button's indicator (its text is looked at with the texts); empty for the
// others. A frame may run past the window's edge: layouts that size the
// window to its contents set wide frames as separators.
inline QRect wholePart(QWidget* w) {
  if (isSolid(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return w->geometry();
  const QRect box = indicator(w);
  return box.isEmpty() ? QRect() : box.translated(w->pos());
}

inline void overlapCut(QWidget* window, const std::string& win, std::vector<std::string>& out) {
  QList<QWidget*> parents = window->findChildren<QWidget*>();
  parents.push_back(window);
  for (QWidget* parent : parents) {
    if (!parent->isVisibleTo(window) && parent != window) continue;
    std::vector<QWidget*> kids;
    for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!c->isVisibleTo(window) || c->isWindow() || !isOwnControl(c, window)) continue;
      // A control the frame or window cuts at its edge: a button or box, or
      // the indicator of a check box or option button, which its own edge
      // cuts as well when the control is lower than the indicator.
      const QRect whole = wholePart(c);
      if (!whole.isEmpty() && !parent->rect().contains(whole))
        out.push_back(win + ": " + name(c, ownText(c)) + " is cut by the edge of " + name(parent, ownText(parent)));
      else if (const QRect box = indicator(c); !box.isEmpty() && !c->rect().contains(box))
        out.push_back(win + ": the box of " + name(c, ownText(c)) + " needs " + size(box.size()) + " px, has " +
                      size(c->size()) + " px");
      if (isSolid(c)) kids.push_back(c);
    }
    for (std::size_t i = 0; i < kids.size(); ++i)
      for (std::size_t j = i + 1; j < kids.size(); ++j) {
        const QRect both = kids[i]->geometry().intersected(kids[j]->geometry());
        if (both.width() < 3 || both.height() < 3) continue;
        out.push_back(win + ": " + name(kids[i], ownText(kids[i])) + " and " + name(kids[j], ownText(kids[j])) +
                      " lie over each other");
      }
  }
}

// The row of a frame's top line as the style draws it: the first row that
// the frame alone inks halfway along it (clear of the title, which is not
// drawn, and of the rounded corners).
inline int frameTopLine(QGroupBox* box, const QStyleOptionGroupBox& opt) {
  QImage img(box->size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  QStyleOptionGroupBox frameOnly = opt;
  frameOnly.subControls = QStyle::SC_GroupBoxFrame;
  box->style()->drawComplexControl(QStyle::CC_GroupBox, &frameOnly, &p, box);
  p.end();
  const int x = box->width() / 2;
  for (int y = 0; y < img.height(); ++y)
    if (qAlpha(img.pixel(x, y)) > 0) return y;
  return 0;
}

// The lines of the frames around a control: its text (with the indicator
// of a check box or option button) stays inside them, clear of the line.
inline void frameLineCut(QWidget* window, QWidget* w, const QRect& drawn, const std::string& win,
                         std::vector<std::string>& out) {
  QRect ink = drawn;
  if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QPushButton*>(b)) {
    const QStyleOptionButton opt = buttonOption(b);
    ink |= b->style()->subElementRect(qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxIndicator
                                                                  : QStyle::SE_RadioButtonIndicator,
                                      &opt, b);
  }
  for (QWidget* g = w->parentWidget(); g && g != window; g = g->parentWidget()) {
    auto* box = qobject_cast<QGroupBox*>(g);
    if (!box || box->isFlat()) continue;
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, box);
    // The line is drawn on the frame's edge; what lies within it is clear.
    // A titled frame's top line runs where the style draws it, near the
    // title, so a text set below the title can still stand across it. A
    // control set at the frame's top edge, beside the title, stands on the
    // line on purpose (it starts above the middle of the title).
    QRect inside = frame.adjusted(1, 1, -1, -1);
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    if (!box->title().isEmpty() && w->mapTo(box, QPoint(0, 0)).y() >= title.center().y())
      inside.setTop(std::max(inside.top(), frameTopLine(box, opt) + 1));
    const QRect at(w->mapTo(box, ink.topLeft()), ink.size());
    if (!at.intersects(frame) || inside.contains(at)) continue;
    if (at.top() < inside.top() || at.bottom() >= inside.bottom() || at.left() <= inside.left() ||
        at.right() >= inside.right())
      out.push_back(win + ": " + name(w, ownText(w)) + " touches the frame line of " + name(box, ownText(box)));
  }
}

}  // namespace textsfit

// Every cut or covered text of the window, one line each naming the window,
// the control and the two sizes; empty when all texts fit. Besides the
// controls' own texts: grid cells, drawn texts, dialog titles, controls
// lying over each other, lines broken inside a word and texts running over
// a control stacked below them.
inline std::vector<std::string> fTextsCut(QWidget* window) {
  using namespace textsfit;
  std::vector<std::string> out;
  const std::string win =
      window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName().toStdString();
  window->ensurePolished();
  // What the window draws itself is known only once it has been laid out
  // and painted as showing it would: a window the test never let paint
  // (hidden behind the main window, or not yet exposed) is painted here.
  (void)window->grab();
  if (qobject_cast<QDialog*>(window)) titleCut(window, win, out);
  overlapCut(window, win, out);
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || !isOwnControl(w, window)) continue;
    w->ensurePolished();
    const std::string prefix = win + ": " + (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                                                       : w->objectName().toStdString());
    if (auto* g = qobject_cast<FlexGrid*>(w)) gridCut(g, prefix, out);
    if (auto* s = dynamic_cast<ImageSurface*>(w)) drawnCut(window, w, s, prefix, out);
    if (auto* c = qobject_cast<QComboBox*>(w)) listCut(c, win, out);
    const std::optional<Placed> p = placed(w);
    if (!p) continue;
    const QSize has = p->room.size();
    if (p->need.width() > has.width() || p->need.height() > has.height()) {
      out.push_back(win + ": " + name(w, p->text) + " needs " + size(p->need) + " px, has " + size(has) + " px");
      continue;
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
      const qsizetype k = brokenInsideWord(l, has.width());
      if (k >= 0)
        out.push_back(win + ": " + name(w, p->text) + " breaks its line inside a word, before " +
                      quoted(l->text().mid(k)) + " (" + std::to_string(has.width()) + " px wide)");
    }
    // The text must stay inside the frame or window that holds the control,
    // not run under a neighbour stacked above it, and a frame's title not
    // into the controls in the frame.
    const QRect drawn = p->drawn.translated(w->pos());
    QWidget* parent = w->parentWidget();
    if (!parent || w == window) continue;
    if (!parent->rect().contains(drawn))
      out.push_back(win + ": " + name(w, p->text) + " runs out of " + name(parent, ownText(parent)) + " (" +
                    size(p->need) + " px of text)");
    else if (parent != window && !window->rect().contains(QRect(parent->mapTo(window, drawn.topLeft()), drawn.size())))
      out.push_back(win + ": " + name(w, p->text) + " runs out of the window (" + size(p->need) + " px of text)");
    frameLineCut(window, w, p->drawn, win, out);
    groundCut(window, w, win, out);
    const QObjectList& stack = parent->children();  // later ones are drawn on top
    const qsizetype at = stack.indexOf(w);
    for (qsizetype i = 0; i < stack.size(); ++i) {
      auto* s = qobject_cast<QWidget*>(stack[i]);
      if (i == at || !s || !s->isVisibleTo(window) || !s->geometry().intersects(drawn)) continue;
      // A text drawn on top of a control a user works runs over it as well.
      if (i > at)
        out.push_back(win + ": " + name(w, p->text) + " runs under " + name(s, ownText(s)) + " (" + size(p->need) +
                      " px of text)");
      else if (const QRect inner = drawn.adjusted(1, 1, -1, -1);
               (isSolid(s) || qobject_cast<QLineEdit*>(s)) && s->geometry().intersects(inner))
        out.push_back(win + ": " + name(w, p->text) + " runs over " + name(s, ownText(s)) + " (" + size(p->need) +
                      " px of text)");
      else if (const std::optional<Placed> q = placed(s);
               q && !qobject_cast<QGroupBox*>(s) && q->drawn.translated(s->pos()).intersects(inner))
        out.push_back(win + ": " + name(w, p->text) + " runs into the text of " + name(s, ownText(s)));
    }
    // A frame's title keeps a row of the face between it and the controls
    // under it.
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      for (QWidget* c : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(window) && c->geometry().intersects(p->drawn))
          out.push_back(win + ": " + name(w, p->text) + " title runs into " + name(c, ownText(c)));
        else if (c->isVisibleTo(window) && c->geometry().intersects(p->drawn.adjusted(0, 0, 0, 1)))
          out.push_back(win + ": " + name(w, p->text) + " title touches " + name(c, ownText(c)));
    }
  }
  return out;
}

// The record of what picture boxes draw is kept in every program that runs
// the check.
inline const bool kDrawnMarksKept = (sDrawnMarksKeep(true), true);

// The window tests' check: the texts of the window's controls, grid cells
// and drawn texts, its title and its neighbours.
inline void expectTextsFit(QWidget* window, const std::string& state = std::string()) {
  for (const std::string& cut : fTextsCut(window))
    ADD_FAILURE() << (state.empty() ? cut : cut + " [" + state + "]");
}

}  // namespace hm::test

