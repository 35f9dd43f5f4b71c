/*
 * Keeps one shared function object and hands it out by reference, so assigning to it changes the
 * dialog for later callers.
 */
#include "platform/qt/font_dialog.h"

#include <QFontDialog>

namespace hm {

FontDialogFn& fontDialog() {
  static FontDialogFn d = [](FontChoice& c) {
    QFont now(QString::fromStdString(c.name));
    // Qt takes only sizes above 0, so 0 or -1 opens at 10.
    now.setPointSizeF(c.size > 0 ? c.size : 10);
    now.setBold(c.bold);
    now.setItalic(c.italic);
    now.setStrikeOut(c.strike);
    now.setUnderline(c.underline);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, now, nullptr, QStringLiteral("フォント"));
    // Cancelling leaves c untouched.
    if (!ok) return false;
    c.name = f.family().toStdString();
    c.size = f.pointSizeF();
    c.bold = f.bold();
    c.italic = f.italic();
    c.strike = f.strikeOut();
    c.underline = f.underline();
    return true;
  };
  return d;
}

}  // namespace hm
