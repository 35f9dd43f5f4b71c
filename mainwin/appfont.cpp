/*
 * Looks for the first installed face of a fixed list of Japanese families and makes it the
 * application font. Fonts made later copy that font with another size, so they carry the face only
 * once sAppFontSET has run.
 */
#include "mainwin/appfont.h"

#include <QApplication>
#include <QFontDatabase>

namespace hm {

namespace {

QString japaneseFamily() {
  static const char* const kFaces[] = {"Noto Sans CJK JP", "Noto Sans JP", "Noto Serif CJK JP", "IPAGothic",
                                       "TakaoGothic"};
  const QStringList families = QFontDatabase::families();
  for (const char* f : kFaces)
    if (families.contains(QString::fromUtf8(f))) return QString::fromUtf8(f);
  return QString();
}

}  // namespace

void sAppFontSET() {
  const QString family = japaneseFamily();
  if (family.isEmpty()) return;
  QFont f = QApplication::font();
  f.setFamily(family);
  QApplication::setFont(f);
}

QFont fJapaneseFont(double points) {
  QFont f = QApplication::font();
  f.setPointSizeF(points);
  return f;
}

}  // namespace hm
