#pragma once
// The frames, boxes and options of the print and text-output settings
// windows, placed in twips, and their values set from code without running
// their click handlers.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/qt/controls.h"
#include "platform/qt/twips.h"

namespace hm {

inline QGroupBox* groupBox(QWidget* parent, const char* caption, double l, double t, double w, double h) {
  auto* f = new QGroupBox(QString::fromUtf8(caption), parent);
  Twips::place(f, l, t, w, h);
  return f;
}

inline QCheckBox* check(QWidget* parent, const char* caption, double l, double t, double w, double h = 240) {
  auto* c = new QCheckBox(QString::fromUtf8(caption), parent);
  Twips::place(c, l, t, w, h);
  return c;
}

inline QRadioButton* radio(QWidget* parent, const char* caption, double l, double t, double w, double h = 240) {
  auto* r = new QRadioButton(QString::fromUtf8(caption), parent);
  Twips::place(r, l, t, w, h);
  return r;
}

inline void setCheck(QAbstractButton* b, bool on) {
  const QSignalBlocker block(b);
  b->setChecked(on);
}

// 曜日欄に日付も出力する and its 日付設定 button as the date switch stands.
inline void setDateSwitch(QAbstractButton* box, QWidget* button, bool on) {
  setCheck(box, on);
  button->setEnabled(on);
}

}  // namespace hm
