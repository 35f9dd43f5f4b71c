#pragma once
// Buttons and labels placed in twips, for windows built in code, and option
// buttons set from code.
#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPushButton>

namespace hm {

// An invalid colour keeps the style's background.
QPushButton* button(QWidget* parent, const char* caption, double l, double t, double w, double h, QColor back,
                    const char* tip = nullptr);
QLabel* label(QWidget* parent, const char* text, double l, double t, double w, double h, bool right = false);

// An option button of an exclusive group or row set from code, also to none.
// Set on, it is the group's only checked button.
void setRadio(QAbstractButton* b, bool on);

}  // namespace hm
