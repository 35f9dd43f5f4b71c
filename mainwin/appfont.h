#pragma once
// The Japanese face every window draws its texts in. The layouts name
// "ＭＳ Ｐゴシック" and similar faces; this platform has the Noto CJK faces
// instead, so the application font is set to one of them once at start-up.
#include <QFont>

namespace hm {

// Sets the application font to a Japanese face (when one is installed).
void sAppFontSET();
// The application's Japanese face at the given size.
QFont fJapaneseFont(double points);

}  // namespace hm
