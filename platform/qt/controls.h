#pragma once
// Buttons and labels placed in twips, for windows built in code.
#include <QColor>
#include <QLabel>
#include <QPushButton>

namespace hm {

// An invalid colour keeps the style's background.
QPushButton* button(QWidget* parent, const char* caption, double l, double t, double w, double h, QColor back,
                    const char* tip = nullptr);
QLabel* label(QWidget* parent, const char* text, double l, double t, double w, double h, bool right = false);

}  // namespace hm
