// The texts-fit check itself: cut texts are reported, fitting ones are not.
#include "tests/platform_qt/texts_fit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QStyleFactory>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/qt_app.h"

namespace hm::test {
namespace {

// Builds small windows of Qt controls with known sizes and checks whether fTextsCut reports a cut
// or covered text in them. A table of cases drives the main test: a builder fills a fresh window,
// and the report must be empty or not as the case says. Helper builders derive their sizes from
// font metrics or style measures plus a spare amount, so that a pair of cases can sit just either
// side of a limit. Two further tests check message boxes against their titles and the exact
// wording of a report line.
const QString kText = QString::fromUtf8("試行時間の制限を秒単位で");

// The face must stay the same as the one the table test sets on its windows. Builders size their
// labels from these metrics, and a different font there would move the limits they aim at.
QFontMetrics metrics() { return QFontMetrics(fJapaneseFont(9)); }

// One row of the table. The outcome is a plain yes or no, so a case does not say which control is
// reported or how often; a builder should therefore hold just one possible cause.
struct Case {
  const char* name;
  // Builds the window's one control (or two) inside the given window.
  std::function<void(QWidget&)> build;
  // True when fTextsCut must return at least one line for the window, false when it must return
  // none.
  bool reported;
};

// The width a radio button or check box needs beside its text.
int besideText(QAbstractButton* b) {
  // The left edge of the style's contents rectangle is the room taken by the indicator and its
  // gap. Asking the button's own style keeps the cases valid when a style uses other measures.
  QStyleOptionButton opt = textsfit::buttonOption(b);
  const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
  return b->style()
      ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b)
      .left();
}

// Sizes a radio button to its indicator room plus its caption plus `spare` pixels. With 0 the
// caption just fits; with -3 it lacks three pixels.
void radio(QWidget& w, int spare) {
  auto* r = new QRadioButton(QString::fromUtf8("大"), &w);
  // A provisional size, so that the button has a real rectangle while besideText measures it; the
  // next call sets the final width from that measure.
  r->setGeometry(0, 0, 100, 20);
  r->setGeometry(0, 0, besideText(r) + metrics().horizontalAdvance(r->text()) + spare, 20);
}

// Gives a label that needs two lines the height of `lines` lines. The width is half the text plus
// one character: with twelve equally wide characters that is seven, so the text breaks into seven
// and five.
void wrapped(QWidget& w, int lines) {
  auto* l = new QLabel(kText, &w);
  l->setWordWrap(true);
  // Room for a little more than half the text: two lines.
  const int width = metrics().horizontalAdvance(kText) / 2 + metrics().horizontalAdvance(QString::fromUtf8("秒"));
  // Line spacing counts only between lines and the last line needs just the font's height. For two
  // lines that is one spacing plus one height, with nothing to spare.
  l->setGeometry(0, 0, width, metrics().lineSpacing() * (lines - 1) + metrics().height());
}

// A grid of one header row whose second column is as wide as the given text
// plus `spare` twips.
void grid(QWidget& w, const char* text, double spare) {
  // The column is measured in the grid's own font, not through metrics(), since that is the font
  // of the widget being tested. `spare` is in twips, 15 to a pixel at 96 dpi, so 15 leaves about
  // one pixel and -160 takes away nearly eleven.
  auto* g = new FlexGrid(&w);
  g->setGeometry(0, 0, 400, 120);
  g->setRows(3);
  g->setCols(3);
  g->setTextMatrix(0, 1, text);
  // The text takes the cell less 2 px before and 3 px after it.
  g->setColWidth(1, Twips::fromPixelsF(QFontMetrics(g->font()).horizontalAdvance(QString::fromUtf8(text)) + 5) + spare);
}

// A picture box with a text at 120,120 twips, then whatever `more` draws.
void drawn(QWidget& w, const std::function<void(PictureBox&, double textWidth)>& more) {
  // The text is printed before `more` runs, so whatever `more` draws comes later and may cover it.
  // The text spans 120 to 120 + textWidth twips across, and callers place their shapes from those
  // two edges. A case that needs something drawn before the text cannot use this helper.
  auto* p = new PictureBox(&w);
  p->setGeometry(0, 0, 300, 100);
  p->Cls();
  p->CurrentX = 120;
  p->CurrentY = 120;
  p->Print("帯 30");
  more(*p, p->TextWidth("帯 30"));
}

// A prompt of two lines whose first should end at its blanks: as wide as the
// part before them less one character, plus `spare` pixels.
void prompt(QWidget& w, int spare) {
  const QString first = QString::fromUtf8("秒単位で指定して下さい");
  auto* l = new QLabel(first + QString::fromUtf8("   （５秒）"), &w);
  l->setWordWrap(true);
  // The first part has eleven characters, so the width holds ten of them plus `spare`. With 0 the
  // last character has to wrap, which splits the sentence; with 12, one character at 12 pixels
  // each, the part fits and the line can break at the blanks.
  const int width = metrics().horizontalAdvance(first) - metrics().horizontalAdvance(first.right(1)) + spare;
  // Room for four lines, so the height cannot be what gets reported and only the place of the
  // break decides.
  l->setGeometry(0, 0, width, metrics().lineSpacing() * 3 + metrics().height());
}

// A frame in 8 points, in the windows' style, whose first legend row, a
// picture and its caption, stands `spare` pixels below a title's height from
// the frame's top.
void legendRow(QWidget& w, int spare) {
  // The picture and caption are children of the frame, so `top` counts from the frame's own upper
  // edge. A spare of 0 puts the row directly against the title's height and is reported; 1 leaves
  // a clear pixel and is not.
  auto* g = new QGroupBox(QString::fromUtf8("設定とオプション"), &w);
  g->setStyle(fClassicStyle());
  g->setFont(fJapaneseFont(8));
  g->setGeometry(0, 0, 120, 80);
  // Measured after setFont, because the title's height has to come from the 8 point face and not
  // from the font inherited from the window.
  const int top = QFontMetrics(g->font()).height() + spare;
  (new QWidget(g))->setGeometry(8, top, 22, 17);
  (new QLabel(QString::fromUtf8("授業枠なし"), g))->setGeometry(32, top, 80, 24);
}

// A check box in Fusion's measures, as high as its box plus `spare` px.
void fusionCheck(QWidget& w, int spare) {
  // setStyle does not take ownership of a style. The static instance is created once, shared by
  // later calls and outlives the windows that use it.
  static QStyle* const fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  auto* c = new QCheckBox(QString::fromUtf8("属性表示"), &w);
  c->setStyle(fusion);
  // The indicator height comes from Fusion itself, so -1 cuts the box by exactly one pixel and 0
  // fits it exactly.
  c->setGeometry(0, 0, 100, fusion->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, c) + spare);
}

// A guide on a green ground reaching below the top of a frame laid out
// after it.
void groundOverFrame(QWidget& w, bool frameGround) {
  // The label covers rows 0 to 49 and the frame starts at row 30, so they share twenty rows. The
  // frame is the later sibling and lies on top, but without a ground of its own the label's green
  // shows around the frame's line. With `frameGround` the frame paints over that part.
  auto* l = new QLabel(QString::fromUtf8("設定方法"), &w);
  l->setGeometry(100, 0, 120, 50);
  // Keeps the words at the top, above row 30, so that the coloured ground meets the frame and not
  // the text.
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setAutoFillBackground(true);
  l->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
  auto* g = new QGroupBox(QString::fromUtf8("設定対象の選択"), &w);
  g->setGeometry(0, 30, 300, 100);
  g->setAutoFillBackground(frameGround);
}

// Runs the whole table. Many cases come in pairs that differ in one measure, one reported and one
// not, so a check that is too strict fails as surely as one that is too lax.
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
      {"wrapped label cutting a word", [](QWidget& w) { prompt(w, 0); }, true},
      {"wrapped label breaking at its blanks", [](QWidget& w) { prompt(w, 12); }, false},
      {"radio button caption cut", [](QWidget& w) { radio(w, -3); }, true},
      {"radio button caption whole", [](QWidget& w) { radio(w, 0); }, false},
      {"push button that fits",
       [](QWidget& w) { (new QPushButton(QString::fromUtf8("閉じる"), &w))->setGeometry(0, 0, 90, 24); }, false},
      {"push button too narrow",
       [](QWidget& w) { (new QPushButton(QString::fromUtf8("マークヘルプ"), &w))->setGeometry(0, 0, 40, 24); }, true},
      {"check box text under the next button",
       [](QWidget& w) {
         // The check box is wide enough for its caption by itself. The button is put ten pixels
         // into the caption, so the overlap is the cause and not the width.
         auto* c = new QCheckBox(QString::fromUtf8("４行補助表示"), &w);
         c->setGeometry(0, 0, 200, 20);
         (new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), &w))->setGeometry(besideText(c) + 10, 0, 60, 20);
       },
       true},
      {"label over the text box placed before it",
       [](QWidget& w) {
         (new QLineEdit(&w))->setGeometry(40, 30, 132, 20);
         (new QLabel(QString::fromUtf8("行事"), &w))->setGeometry(152, 32, 30, 16);
       },
       true},
      {"combo box over a button",
       [](QWidget& w) {
         (new QComboBox(&w))->setGeometry(232, 22, 93, 18);
         (new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), &w))->setGeometry(312, 22, 65, 20);
       },
       true},
      {"frame holding a button beside it",
       [](QWidget& w) {
         (new QGroupBox(&w))->setGeometry(0, 0, 200, 100);
         (new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), &w))->setGeometry(20, 30, 65, 24);
       },
       false},
      {"check box inside a panel that runs past the window's edge",
       [](QWidget& w) {
         // The panel covers 300 to 600 in a window 500 wide. The check box fits inside its parent
         // but ends at 590, so the limit must be taken from the window as well as from the direct
         // parent.
         auto* panel = new QWidget(&w);
         panel->setGeometry(300, 0, 300, 100);
         (new QCheckBox(QString::fromUtf8("選択で1-1､1-2の複数のｸﾗｽを、1-12と印字"), panel))->setGeometry(0, 0, 290, 20);
       },
       true},
      {"combo box cut by the bottom of its frame",
       [](QWidget& w) {
         // The combo box ends at 44 + 20 = 64 in a frame 60 high, so its last four pixels are cut.
         auto* g = new QGroupBox(QString::fromUtf8("科"), &w);
         g->setGeometry(0, 0, 200, 60);
         (new QComboBox(g))->setGeometry(8, 44, 120, 20);
       },
       true},
      {"combo box inside its frame",
       [](QWidget& w) {
         auto* g = new QGroupBox(QString::fromUtf8("科"), &w);
         g->setGeometry(0, 0, 200, 60);
         (new QComboBox(g))->setGeometry(8, 24, 120, 20);
       },
       false},
      // Fusion keeps a check box as low as the layout sets it, below its box.
      {"check box lower than its box",
       [](QWidget& w) { fusionCheck(w, -1); }, true},
      {"check box as high as its box",
       [](QWidget& w) { fusionCheck(w, 0); }, false},
      // (without a caption, which would run out of the frame as well)
      {"option button whose box the bottom of its frame cuts",
       [](QWidget& w) {
         auto* g = new QGroupBox(&w);
         g->setGeometry(0, 0, 200, 40);
         (new QRadioButton(g))->setGeometry(8, 30, 16, 16);
       },
       true},
      {"option button with its box inside its frame",
       [](QWidget& w) {
         auto* g = new QGroupBox(&w);
         g->setGeometry(0, 0, 200, 40);
         (new QRadioButton(g))->setGeometry(8, 20, 16, 16);
       },
       false},
      {"text box cut by the window's right edge",
       [](QWidget& w) { (new QLineEdit(QStringLiteral("1"), &w))->setGeometry(460, 20, 60, 20); }, true},
      // A window sized to its contents narrower than a separating frame.
      {"frame running past the window's edge",
       [](QWidget& w) { (new QGroupBox(QString::fromUtf8("選択された科目"), &w))->setGeometry(8, 8, 600, 40); }, false},
      {"button cut by the window's right edge",
       [](QWidget& w) { (new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), &w))->setGeometry(460, 20, 65, 24); },
       true},
      {"hidden control is not looked at",
       [](QWidget& w) {
         auto* l = new QLabel(kText, &w);
         // Far too small for the text, so the label would be reported if hide() did not take it
         // out of the check.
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
      // A legend row set a line of the title's face below the frame's top.
      {"frame title touching the row under it",
       [](QWidget& w) { legendRow(w, 0); }, true},
      {"frame title a pixel clear of the row under it",
       [](QWidget& w) { legendRow(w, 1); }, false},
      {"option button clear of its frame's title yet across the line below it",
       [](QWidget& w) {
         // Fusion draws a titled frame's top line below the whole title.
         static QStyle* const fusion = QStyleFactory::create(QStringLiteral("Fusion"));
         auto* g = new QGroupBox(QString::fromUtf8("昼休み指定"), &w);
         g->setStyle(fusion);
         g->setGeometry(0, 0, 136, 72);
         // One pixel below the title's height, so the button is clear of the title itself and only
         // the frame's line can be the cause.
         const int below = QFontMetrics(g->font()).height() + 1;
         (new QRadioButton(QString::fromUtf8("3-4の間"), g))->setGeometry(13, below, 113, 14);
       },
       true},
      {"option button below its frame's top line",
       [](QWidget& w) {
         auto* g = new QGroupBox(QString::fromUtf8("昼休み指定"), &w);
         g->setGeometry(0, 0, 136, 72);
         (new QRadioButton(QString::fromUtf8("3-4の間"), g))->setGeometry(13, 24, 113, 14);
       },
       false},
      {"coloured label over a frame's line",
       [](QWidget& w) { groundOverFrame(w, false); }, true},
      {"coloured label under a frame that paints its ground",
       [](QWidget& w) { groundOverFrame(w, true); }, false},
      {"grid header one character too narrow", [](QWidget& w) { grid(w, "単位数", -160); }, true},
      {"grid header with its room", [](QWidget& w) { grid(w, "単位数", 15); }, false},
      {"drawn text alone", [](QWidget& w) { drawn(w, [](PictureBox&, double) {}); }, false},
      {"drawn text under a later one",
       [](QWidget& w) {
         drawn(w, [](PictureBox& p, double width) {
           // Starts halfway along the first text and 30 twips lower, so the two overlap without
           // lying exactly on each other.
           p.CurrentX = 120 + width / 2;
           p.CurrentY = 150;
           p.Print("LHR");
         });
       },
       true},
      {"drawn text painted over by the next swatch",
       [](QWidget& w) { drawn(w, [](PictureBox& p, double width) { p.BoxFill(120 + width - 60, 60, 2000, 400, 0xFF); }); },
       true},
      {"drawn text after its swatch",
       [](QWidget& w) { drawn(w, [](PictureBox& p, double width) { p.BoxFill(180 + width, 60, 2000, 400, 0xFF); }); },
       false},
      {"drawn text erased whole by a fill", [](QWidget& w) { drawn(w, [](PictureBox& p, double) { p.BoxFill(0, 0, 4000, 1400); }); },
       false},
      {"drawn text over a line drawn before it",
       [](QWidget& w) {
         // Written out without drawn(), because the line has to be there before the text is
         // printed. It stands at 300, inside a text that starts at 120.
         auto* p = new PictureBox(&w);
         p->setGeometry(0, 0, 300, 100);
         p->Cls();
         p->Line(300, 0, 300, 1400);
         p->CurrentX = 120;
         p->CurrentY = 120;
         p->Print("帯 30");
       },
       true},
      {"drawn text crossed by a cell line",
       [](QWidget& w) { drawn(w, [](PictureBox& p, double width) { p.Line(120 + width / 2, 0, 120 + width / 2, 1400); }); },
       true},
      {"drawn text inside its cell lines",
       [](QWidget& w) {
         drawn(w, [](PictureBox& p, double width) {
           // Both lines keep 60 twips from the text: 120 - 60 on the left and 120 + width + 60 on
           // the right.
           p.Line(60, 0, 60, 1400);
           p.Line(180 + width, 0, 180 + width, 1400);
         });
       },
       false},
      {"drawn text running out of the picture",
       [](QWidget& w) {
         drawn(w, [](PictureBox& p, double) {
           // Leaves 100 twips up to the right edge, less than the text needs.
           p.CurrentX = p.ScaleWidth() - 100;
           p.Print("帯 30");
         });
       },
       true},
      {"drawn row partly in view with no scroll bar",
       [](QWidget& w) {
         drawn(w, [](PictureBox& p, double) {
           p.CurrentY = p.ScaleHeight() - 60;
           p.Print("帯 30");
         });
       },
       true},
      {"drawn row partly in view that the window's scroll bar brings in",
       [](QWidget& w) {
         drawn(w, [](PictureBox& p, double) {
           p.CurrentY = p.ScaleHeight() - 60;
           p.Print("帯 30");
         });
         // The picture is the same as in the case before, so the bar alone changes the outcome. It
         // stands against the picture's right edge at the same height, and its range of 0 to 5
         // gives it something to scroll.
         auto* bar = new QScrollBar(Qt::Vertical, &w);
         bar->setGeometry(300, 0, 16, 100);
         bar->setRange(0, 5);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case, so no control carries over to the next one. The controls are
    // children of the window and are deleted with it.
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("frmCase"));
    // Must come before build: children inherit this font, and builders measure with it while they
    // lay out.
    w->setFont(fJapaneseFont(9));
    w->resize(500, 200);
    c.build(*w);
    const std::vector<std::string> cut = fTextsCut(w.get());
    EXPECT_EQ(!cut.empty(), c.reported) << (cut.empty() ? std::string("nothing reported") : cut.front());
    // Each report line must carry the window's object name, which is why the name is set above.
    for (const std::string& line : cut) EXPECT_NE(line.find("frmCase: "), std::string::npos) << line;
  }
}

// Checks both directions: the built box must have room for its title, and a dialog made too narrow
// for the same title must be reported. Without the second half, a check that ignored window titles
// would pass.
TEST(TextsFit, MessageBoxKeepsItsTitleWhole) {
  ensureQtApp();
  const MsgBoxRequest requests[] = {
      {"OK?", MsgButtons::OK, MsgIcon::None, "印刷時間割", 1},
      {"よろしいですか", MsgButtons::YesNo, MsgIcon::Question, "全クラス授業時数一覧表の印刷設定", 1},
      {"保存しました", MsgButtons::OK, MsgIcon::Information, "", 1},
      // A short text under a short title, which a window manager that
      // centres titles cut to "印… 了".
      {"印刷しました", MsgButtons::OK, MsgIcon::None, "印刷終了", 1},
  };
  for (const MsgBoxRequest& r : requests) {
    SCOPED_TRACE(r.title);
    QMessageBox box;
    box.setFont(fJapaneseFont(9));
    sMsgBoxBuild(box, r, "ハルモのルカノ時間割");
    // show() returns at once, unlike exec(), and the events processed next let the box settle its
    // layout before it is measured.
    box.show();
    QCoreApplication::processEvents();
    expectTextsFit(&box);
    // A dialog as narrow as the box would be without its title row is reported.
    QDialog narrow;
    // Taken from the box and not from the request, so that both windows are compared on the title
    // the box really carries.
    narrow.setWindowTitle(box.windowTitle());
    narrow.resize(QFontMetrics(fJapaneseFont(9)).horizontalAdvance(box.windowTitle()) + 50, 80);
    EXPECT_FALSE(fTextsCut(&narrow).empty());
  }
}

// Fixes the exact form of a report line: window name, control name, text, needed size and actual
// size. A change of that wording has to be made here too.
TEST(TextsFit, ReportNamesControlAndBothSizes) {
  ensureQtApp();
  QWidget w;
  w.setObjectName(QStringLiteral("frmCName"));
  w.setFont(fJapaneseFont(9));
  auto* l = new QLabel(QString::fromUtf8("秒単位"), &w);
  l->setObjectName(QStringLiteral("Label1_0"));
  // Only the width is too small: three characters at 12 pixels need 36 and get 20, while 30 is
  // high enough for one line.
  l->setGeometry(0, 0, 20, 30);
  const std::vector<std::string> cut = fTextsCut(&w);
  // An assertion that ends the test, since the line below reads the first element and an empty
  // report has none.
  ASSERT_EQ(cut.size(), 1u);
  const QFontMetrics fm(w.font());
  const std::string need = std::to_string(fm.horizontalAdvance(l->text())) + "×" + std::to_string(fm.height());
  EXPECT_EQ(cut[0], "frmCName: Label1_0 \"秒単位\" needs " + need + " px, has 20×30 px");
}

}  // namespace
}  // namespace hm::test
