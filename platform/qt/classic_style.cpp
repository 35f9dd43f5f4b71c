#include "platform/qt/classic_style.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace hm {

namespace {

// A frame with a title, neither flat nor checkable: the frames drawn here.
bool fClassicTitle(const QStyleOptionComplex* opt) {
  const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
  return g && !g->text.isEmpty() && !(g->features & QStyleOptionFrame::Flat) &&
         !(g->subControls & QStyle::SC_GroupBoxCheckBox);
}

// The width a box's drop-down needs to show its widest entry whole: the
// entries, the list's frame and the popup's round it, and the scroll bar
// when there are more entries than lines. A list no wider than its box cut
// the longer file names and subject names short with "…".
int fListWidth(const QComboBox& box) {
  if (box.count() == 0) return 0;
  const QAbstractItemView* v = box.view();
  int need = v->sizeHintForColumn(0) + 2 * v->frameWidth() + 2;
  if (box.count() > box.maxVisibleItems()) need += v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
  return need;
}

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override {
    switch (m) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return 4;
      default:
        return QProxyStyle::pixelMetric(m, opt, w);
    }
  }

  // A check box or option button that a layout sets lower than its
  // indicator (12 px for a 180-twip row) would show the box cut at its
  // foot: it keeps its place and grows down to the indicator's height.
  void polish(QWidget* w) override {
    QProxyStyle::polish(w);
    if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)) return;
    const int need = pixelMetric(qobject_cast<QCheckBox*>(w) ? PM_IndicatorHeight : PM_ExclusiveIndicatorHeight, nullptr, w);
    if (w->minimumHeight() < need) w->setMinimumHeight(need);
  }
  using QProxyStyle::polish;

  // The classic windows move and resize in one step. Fusion animates the
  // main window's client area into its new place (with no duration when it
  // does not animate), and an animation started inside a layout pass is
  // stopped and freed by the next pass while its start is still running.
  int styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* ret) const override {
    if (hint == SH_Widget_Animation_Duration) return 0;
    // Alt pressed and let go alone lights the menu bar's first menu.
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    // A drop-down opens as the classic list under its box, as many lines as
    // the box is given and a scroll bar for the rest. In Fusion's popup mode
    // the list ignores that count, fills the screen and scrolls by arrows
    // whose coming hides the current line.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, opt, w, ret);
  }

  // The menu bar in its keyboard mode (Alt alone, F10, a menu closed by its
  // Escape) shows its current title lit, as the classic bar does, until the
  // bar gives the keys back. Fusion lights only a title whose menu is open,
  // and the bar then held the keys with nothing lit. Only the bar that has
  // the keys: a title under the pointer stays as it is.
  void drawControl(ControlElement e, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    if (e == CE_MenuBarItem && (opt->state & State_Selected) && !(opt->state & State_Sunken) && w && w->hasFocus())
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opt)) {
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        QProxyStyle::drawControl(e, &lit, p, w);
        return;
      }
    QProxyStyle::drawControl(e, opt, p, w);
  }

  // A titled frame's title stands at the frame's top, one line of its face
  // high, as in the classic frames. Fusion's stands a pixel lower in a place
  // two pixels higher, so its foot met a first control that the layouts set
  // a few pixels under the title's line.
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w) const override {
    QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
    if (cc == CC_GroupBox && sc == SC_GroupBoxLabel && fClassicTitle(opt))
      r = QRect(r.left(), opt->rect.top(), r.width(), opt->fontMetrics.height());
    if (cc == CC_ComboBox && sc == SC_ComboBoxListBoxPopup)
      if (const auto* box = qobject_cast<const QComboBox*>(w)) r.setWidth(std::max(r.width(), fListWidth(*box)));
    return r;
  }

  // A titled frame draws its line through the middle of its title, as the
  // classic frames do: the layouts put their first control half a line
  // below the title, under the line there, not a whole title's height
  // down where Fusion draws it.
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override {
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    if (cc != CC_GroupBox || !fClassicTitle(opt)) {
      QProxyStyle::drawComplexControl(cc, opt, p, w);
      return;
    }
    const QRect label = subControlRect(CC_GroupBox, g, SC_GroupBoxLabel, w);
    if (g->subControls & SC_GroupBoxFrame) {
      static const QPixmap border(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
      QRect frame = g->rect;
      frame.setTop(label.center().y());
      if (border.isNull()) {
        p->save();
        p->setPen(g->palette.color(QPalette::Mid));
        p->drawRect(frame.adjusted(0, 0, -1, -1));
        p->restore();
      } else {
        qDrawBorderPixmap(p, frame, QMargins(6, 6, 6, 6), border);
      }
    }
    if (g->subControls & SC_GroupBoxLabel) {
      // The title stands on the window's face over the line.
      p->fillRect(label.adjusted(-2, 0, 2, 0), g->palette.brush(QPalette::Window));
      const QPalette::ColorRole role = QPalette::WindowText;
      QPalette pal = g->palette;
      if (g->textColor.isValid()) pal.setColor(role, g->textColor);
      drawItemText(p, label, Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter, pal,
                   g->state & State_Enabled, g->text, role);
    }
  }
};

}  // namespace

QStyle* fClassicStyle() {
  static QStyle* s = new ClassicStyle;
  return s;
}

void sAppStyleSET() {
  if (QApplication::style() != fClassicStyle()) QApplication::setStyle(fClassicStyle());
}

}  // namespace hm
