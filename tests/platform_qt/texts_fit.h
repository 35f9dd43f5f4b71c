#pragma once
// The texts-fit check of the window tests: every visible label, button,
// check box, option button, frame title, combo box and text box of a window
// must hold its text in the place its geometry gives it, inside the frame or
// window that holds it, and no text may run under a neighbouring control
// stacked above it or across a frame title.
//
//   expectTextsFit(window);            // one failure per cut text
//   expectTextsFit(window, "design 2"); // names the state in the failures
//
// Single-line texts are measured by their advance width and the line height
// of the control's own font; word-wrapped labels by the height the text needs
// at the label's width. The room a control gives its text is the text area of
// the style (inside a button's bevel, right of a check box's indicator).
// Every window test runs it in each state that changes the window's texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <optional>
#include <string>
#include <vector>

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
  return Placed{g, text, need, room, QRect(label.topLeft(), need)};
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
  // An empty box still has to hold a line.
  const QSize need = singleLine(QFontMetrics(e->font()), text.isEmpty() ? QStringLiteral(" ") : text);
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

}  // namespace textsfit

// Every cut or covered text of the window, one line each naming the window,
// the control and the two sizes; empty when all texts fit.
inline std::vector<std::string> fTextsCut(QWidget* window) {
  using namespace textsfit;
  std::vector<std::string> out;
  const std::string win =
      window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName().toStdString();
  window->ensurePolished();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || !isOwnControl(w, window)) continue;
    w->ensurePolished();
    const std::optional<Placed> p = placed(w);
    if (!p) continue;
    const QSize has = p->room.size();
    if (p->need.width() > has.width() || p->need.height() > has.height()) {
      out.push_back(win + ": " + name(w, p->text) + " needs " + size(p->need) + " px, has " + size(has) + " px");
      continue;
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
    const QObjectList& stack = parent->children();  // later ones are drawn on top
    for (qsizetype i = stack.indexOf(w) + 1; i < stack.size(); ++i) {
      auto* s = qobject_cast<QWidget*>(stack[i]);
      if (!s || !s->isVisibleTo(window) || !s->geometry().intersects(drawn)) continue;
      out.push_back(win + ": " + name(w, p->text) + " runs under " + name(s, ownText(s)) + " (" + size(p->need) +
                    " px of text)");
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      for (QWidget* c : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(window) && c->geometry().intersects(p->drawn))
          out.push_back(win + ": " + name(w, p->text) + " title runs into " + name(c, ownText(c)));
    }
  }
  return out;
}

inline void expectTextsFit(QWidget* window, const std::string& state = std::string()) {
  for (const std::string& cut : fTextsCut(window)) ADD_FAILURE() << (state.empty() ? cut : cut + " [" + state + "]");
}

}  // namespace hm::test
