#pragma once
// The faces the windows draw their texts in, and Qt's own texts in Japanese.
//
// Layouts, settings and print sets name Windows faces ("ＭＳ Ｐゴシック" 9 pt
// and the like). Font substitution maps each to the metric-compatible IPA
// face, so a caption laid out in twips for that face fits as it was meant to;
// Noto CJK stays the fallback where the IPA faces are missing. Sizes are
// always points at the screen's logical DPI (9 pt is 12 px at 96 dpi), the
// same DPI the twips are converted with.
#include <QFont>

class QCoreApplication;

namespace hm {

// The face of every window and drawing surface unless a layout names another.
inline constexpr const char* kFaceUi = "ＭＳ Ｐゴシック";
// The size of a window's texts when its layout gives none.
inline constexpr double kFormFontPoints = 9;

// Installs the face substitutions (once; later calls do nothing).
void sFontSubstitutesSET();
// Substitutions, and the application font (Qt's own dialogs and message
// boxes) set to the window face at its default size.
void sAppFontSET();
// The named face at the given size (points), substitutions installed.
QFont fJapaneseFont(double points, const char* face = kFaceUi);

// Loads Qt's Japanese translation (qtbase_ja) into the application and makes
// Japanese the default locale, so that the file, colour and print dialogs and
// the context menus of text boxes speak Japanese. False when the translation
// is not installed.
bool sQtJapaneseLoad(QCoreApplication& app);

}  // namespace hm
