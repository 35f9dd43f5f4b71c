#include "platform/qt/appfont.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace hm {

namespace {

struct Substitute {
  const char* face;
  const char* const* to;
};

// The proportional and the fixed-pitch gothic share their metrics with the
// matching IPA face; the mincho faces likewise.
constexpr const char* kPGothic[] = {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", nullptr};
constexpr const char* kGothic[] = {"IPAGothic", "Noto Sans CJK JP", nullptr};
constexpr const char* kPMincho[] = {"IPAPMincho", "IPAMincho", "Noto Serif CJK JP", nullptr};
constexpr const char* kMincho[] = {"IPAMincho", "Noto Serif CJK JP", nullptr};

constexpr Substitute kSubstitutes[] = {
    {"ＭＳ Ｐゴシック", kPGothic}, {"MS PGothic", kPGothic}, {"MS UI Gothic", kPGothic},
    {"ＭＳ ゴシック", kGothic},    {"MS Gothic", kGothic},   {"ＭＳ Ｐ明朝", kPMincho},
    {"MS PMincho", kPMincho},      {"ＭＳ 明朝", kMincho},   {"MS Mincho", kMincho},
};

// Qt names the kinds in its file dialog's list ("Folder", "Drive") in a
// context of their own that its Japanese translation does not hold; the same
// words stand translated in the file dialog's context.
class FileKindTranslator : public QTranslator {
 public:
  FileKindTranslator(const QTranslator* base, QObject* parent) : QTranslator(parent), base_(base) {}
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    (void)disambiguation;
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return QString();
    return base_->translate("QFileDialog", source, nullptr, n);
  }
  bool isEmpty() const override { return false; }

 private:
  const QTranslator* base_;
};

}  // namespace

void sFontSubstitutesSET() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const Substitute& s : kSubstitutes) {
    QStringList to;
    for (const char* const* f = s.to; *f; ++f) to << QString::fromUtf8(*f);
    QFont::insertSubstitutions(QString::fromUtf8(s.face), to);
  }
}

void sAppFontSET() { QApplication::setFont(fJapaneseFont(kFormFontPoints)); }

QFont fJapaneseFont(double points, const char* face) {
  sFontSubstitutesSET();
  QFont f(QString::fromUtf8(face));
  f.setPointSizeF(points);
  return f;
}

bool sQtJapaneseLoad(QCoreApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* t = new QTranslator(&app);
  if (!t->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  QCoreApplication::installTranslator(new FileKindTranslator(t, &app));
  return true;
}

}  // namespace hm
