#include "platform/qt/classic_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace hm {

namespace {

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
