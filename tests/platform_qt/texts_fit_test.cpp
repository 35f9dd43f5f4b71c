// The texts-fit check itself: cut texts are reported, fitting ones are not.
#include "tests/platform_qt/texts_fit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "platform/qt/appfont.h"
#include "tests/platform_qt/qt_app.h"

namespace hm::test {
namespace {

const QString kText = QString::fromUtf8("試行時間の制限を秒単位で");

QFontMetrics metrics() { return QFontMetrics(fJapaneseFont(9)); }

struct Case {
  const char* name;
  // Builds the window's one control (or two) inside the given window.
  std::function<void(QWidget&)> build;
  bool reported;
};

// The width a radio button or check box needs beside its text.
int besideText(QAbstractButton* b) {
  QStyleOptionButton opt = textsfit::buttonOption(b);
  const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
  return b->style()
      ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b)
      .left();
}

void radio(QWidget& w, int spare) {
  auto* r = new QRadioButton(QString::fromUtf8("大"), &w);
  r->setGeometry(0, 0, 100, 20);
  r->setGeometry(0, 0, besideText(r) + metrics().horizontalAdvance(r->text()) + spare, 20);
}

void wrapped(QWidget& w, int lines) {
  auto* l = new QLabel(kText, &w);
  l->setWordWrap(true);
  // Room for a little more than half the text: two lines.
  const int width = metrics().horizontalAdvance(kText) / 2 + metrics().horizontalAdvance(QString::fromUtf8("秒"));
  l->setGeometry(0, 0, width, metrics().lineSpacing() * (lines - 1) + metrics().height());
}

TEST(TextsFit, ReportsExactlyTheCutTexts) {
  ensureQtApp();
  const Case cases[] = {
      {"label one character too narrow",
       [](QWidget& w) {
         auto* l = new QLabel(kText, &w);
         l->setGeometry(0, 0, metrics().horizontalAdvance(kText) - metrics().horizontalAdvance(kText.right(1)), 20);
       },
       true},
      {"label just wide enough",
       [](QWidget& w) { (new QLabel(kText, &w))->setGeometry(0, 0, metrics().horizontalAdvance(kText), 20); }, false},
      {"label one pixel too low",
       [](QWidget& w) { (new QLabel(kText, &w))->setGeometry(0, 0, 400, metrics().height() - 1); }, true},
      {"wrapped label one line too short", [](QWidget& w) { wrapped(w, 1); }, true},
      {"wrapped label with its two lines", [](QWidget& w) { wrapped(w, 2); }, false},
      {"radio button caption cut", [](QWidget& w) { radio(w, -3); }, true},
      {"radio button caption whole", [](QWidget& w) { radio(w, 0); }, false},
      {"push button that fits",
       [](QWidget& w) { (new QPushButton(QString::fromUtf8("閉じる"), &w))->setGeometry(0, 0, 90, 24); }, false},
      {"push button too narrow",
       [](QWidget& w) { (new QPushButton(QString::fromUtf8("マークヘルプ"), &w))->setGeometry(0, 0, 40, 24); }, true},
      {"check box text under the next button",
       [](QWidget& w) {
         auto* c = new QCheckBox(QString::fromUtf8("４行補助表示"), &w);
         c->setGeometry(0, 0, 200, 20);
         (new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), &w))->setGeometry(besideText(c) + 10, 0, 60, 20);
       },
       true},
      {"hidden control is not looked at",
       [](QWidget& w) {
         auto* l = new QLabel(kText, &w);
         l->setGeometry(0, 0, 10, 10);
         l->hide();
       },
       false},
      {"frame title running into its option buttons",
       [](QWidget& w) {
         auto* g = new QGroupBox(QString::fromUtf8("残り駒欄の表示数"), &w);
         g->setGeometry(0, 0, 300, 60);
         (new QRadioButton(QStringLiteral("10"), g))->setGeometry(4, 2, 40, 16);
       },
       true},
      {"frame title above its option buttons",
       [](QWidget& w) {
         auto* g = new QGroupBox(QString::fromUtf8("残り駒欄の表示数"), &w);
         g->setGeometry(0, 0, 300, 60);
         (new QRadioButton(QStringLiteral("10"), g))->setGeometry(4, 30, 40, 20);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("frmCase"));
    w->setFont(fJapaneseFont(9));
    w->resize(500, 200);
    c.build(*w);
    const std::vector<std::string> cut = fTextsCut(w.get());
    EXPECT_EQ(!cut.empty(), c.reported) << (cut.empty() ? std::string("nothing reported") : cut.front());
    for (const std::string& line : cut) EXPECT_NE(line.find("frmCase: "), std::string::npos) << line;
  }
}

TEST(TextsFit, ReportNamesControlAndBothSizes) {
  ensureQtApp();
  QWidget w;
  w.setObjectName(QStringLiteral("frmCName"));
  w.setFont(fJapaneseFont(9));
  auto* l = new QLabel(QString::fromUtf8("秒単位"), &w);
  l->setObjectName(QStringLiteral("Label1_0"));
  l->setGeometry(0, 0, 20, 30);
  const std::vector<std::string> cut = fTextsCut(&w);
  ASSERT_EQ(cut.size(), 1u);
  const QFontMetrics fm(w.font());
  const std::string need = std::to_string(fm.horizontalAdvance(l->text())) + "×" + std::to_string(fm.height());
  EXPECT_EQ(cut[0], "frmCName: Label1_0 \"秒単位\" needs " + need + " px, has 20×30 px");
}

}  // namespace
}  // namespace hm::test
