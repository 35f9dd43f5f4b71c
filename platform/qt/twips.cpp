/*
 * Each conversion asks dpi() anew and goes through perPixel(), so a changed override or screen DPI
 * counts from the next call; results already handed out stay as they were.
 */
#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/forms.h"

namespace hm {
namespace {

// Zero or below means no override.
double g_dpiOverride = 0;

}  // namespace

double Twips::dpi() {
  if (g_dpiOverride > 0) return g_dpiOverride;
  if (qGuiApp) {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
      // The vertical DPI serves both axes.
      const double d = s->logicalDotsPerInchY();
      if (d > 0) return d;
    }
  }
  return 96.0;
}

double Twips::perPixel() { return 1440.0 / dpi(); }

double Twips::toPixelsF(double twips) { return twips / perPixel(); }

// Halves round away from zero: at 96 dpi 22.5 twips give 2 pixels, -22.5 give -2.
int Twips::toPixels(double twips) { return static_cast<int>(std::lround(toPixelsF(twips))); }

double Twips::fromPixelsF(double px) { return px * perPixel(); }

int Twips::fromPixels(double px) { return static_cast<int>(std::lround(fromPixelsF(px))); }

QRect Twips::toPixels(double left, double top, double width, double height) {
  // Each value rounds alone, so edges can shift: at 96 dpi left 8 and width 8 end at pixel 2,
  // though 16 twips round to 1.
  return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void Twips::place(QWidget* w, double left, double top, double width, double height) {
  if (w) w->setGeometry(toPixels(left, top, width, height));
}

void Twips::setDpiOverride(double d) { g_dpiOverride = d; }

void Twips::publishScreenSize() {
  if (!qGuiApp) return;
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return;
  const QSize px = s->size();
  setScreenTwips({fromPixels(px.width()), fromPixels(px.height())});
}

}  // namespace hm
