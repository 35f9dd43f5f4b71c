#pragma once
// The wiring of the three grid windows (frmTenall2, frmTenav2, frmTenav3):
// user actions only, each to the handler named after its control and event;
// code that sets a control calls the handler itself where the window's
// behaviour asks for it.
#include <QAbstractButton>
#include <QObject>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <initializer_list>
#include <utility>

namespace hm {

// Each button's click runs the window's handler of that button.
template <class W>
void sClicksWire(W* w, std::initializer_list<std::pair<QAbstractButton*, void (W::*)()>> clicks) {
  for (const auto& [b, h] : clicks) QObject::connect(b, &QAbstractButton::clicked, w, [w, h] { (w->*h)(); });
}

// The band every grid window has: 拡大 / 縮小 (Command1), |<< / >>|
// (Command2), the shown items (Check1), the text size (Option4, by ratio),
// the row slider and the two scroll bars of the grid.
template <class W>
void sGridBandWire(W* w) {
  for (int i = 0; i < 2; ++i) {
    QObject::connect(w->Command1[i], &QAbstractButton::clicked, w, [w, i] { w->Command1_Click(i); });
    QObject::connect(w->Command2[i], &QAbstractButton::clicked, w, [w, i] { w->Command2_Click(i); });
  }
  for (int i = 0; i < 4; ++i) QObject::connect(w->Check1[i], &QAbstractButton::clicked, w, [w, i] { w->Check1_Click(i); });
  for (const auto& [ratio, o] : w->Option4) {
    const int r = ratio;
    QObject::connect(o, &QAbstractButton::clicked, w, [w, r] { w->Option4_Click(r); });
  }
  QObject::connect(w->Slider1, &QSlider::valueChanged, w, [w] { w->Slider1_Change(); });
  QObject::connect(w->Hbar, &QScrollBar::valueChanged, w, [w] { w->Hbar_Change(); });
  QObject::connect(w->Vbar, &QScrollBar::valueChanged, w, [w] { w->Vbar_Change(); });
}

// The screen designs (Option2[1..4]) and the list kind (Option1[0..2]) of
// the overview and auxiliary grids; the window watches the design options
// for their double-click.
template <class W>
void sDesignWire(W* w) {
  for (int i = 0; i < 3; ++i) QObject::connect(w->Option1[i], &QAbstractButton::clicked, w, [w, i] { w->Option1_Click(i); });
  for (int n = 1; n <= 4; ++n) {
    QObject::connect(w->Option2[n], &QAbstractButton::clicked, w, [w, n] { w->Option2_Click(n); });
    w->Option2[n]->installEventFilter(w);
  }
}

}  // namespace hm
