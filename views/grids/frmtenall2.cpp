// The overview grid window: controls, opening, layout pass, repaint,
// closing, scrolling, the refresh timer and the tooltips of the grid.
#include "views/grids/frmtenall2.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/runui.h"
#include "engine/base/komainfo.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "views/grids/grid_wire.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenall_layout.h"
#include "views/grids/tenav_band.h"
#include "views/viewsutil.h"

namespace hm {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }

// A captioned control placed in twips.
template <class T>
T* made(QWidget* parent, const char* caption, double l, double t, double w, double h) {
  return placed(new T(qs(caption), parent), l, t, w, h);
}
// Pointers to the instantiated template, so the layout below reads as plain calls.
constexpr auto button = &made<QPushButton>;
constexpr auto option = &made<QRadioButton>;
constexpr auto check = &made<QCheckBox>;
constexpr auto groupBox = &made<QGroupBox>;

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2, 3.5 gives 4. The
// clamp comes first because converting a double outside the range of int32_t is undefined, and the
// layout formulas can divide by very small numbers.
int32_t roundL(double v) { return static_cast<int32_t>(std::clamp(std::nearbyint(v), -2.0e9, 2.0e9)); }

// Entry 0 of the list carries the count in Idx; an empty list or a negative count gives 0.
int nokoriCount() {
  const auto& l = gData.NokoriList;
  return l.empty() ? 0 : std::max<int>(l[0].Idx, 0);
}

const char* const kTip[] = {"一覧表示の授業をドラッグして、授業を押し出しながら調整できます。",
                            "授業をダブルクリックすると、先生別のＡＩ手直し画面が開きます。",
                            "授業を右クリックすると、ＡＩ手直しのショートカットメニューが開きます。"};
const char* const kGuide[] = {"配置された授業を先生・クラス・教室で一覧出来ます。",
                              "配置された駒や残り駒を右クリックして振替提案などの調整を行えます。",
                              "駒をドラッグ＆ドロップすることで直接駒を動かせます。",
                              "現在のオプションを守って動きますので、必要に応じてオプションを変更してコマを動かします"};

// The parts are separated by two carriage returns, with none before the first.
template <std::size_t N>
std::string joined(const char* const (&parts)[N]) {
  std::string s;
  for (std::size_t i = 0; i < N; ++i) s += (i ? "\r\r" : "") + std::string(parts[i]);
  return s;
}

}  // namespace

// Settings section of the current design: size number "2" gives "SIZE2". The window's position is
// kept apart, in the plain section "SIZE" that the designs share.
std::string fTenallSection() { return "SIZE" + gTenall.sSizeNo; }

// grid_ holds on to the three picture boxes, so they have to be constructed before it; members are
// initialised in the order the class declares them, not in the order of this list. In the body,
// applyToolEdition changes controls that buildControls made, and Form_Load comes last because it
// fills and shows them.
frmTenall2::frmTenall2()
    : Form("frmTenall2"),
      Pic1(new PictureBox(this)),
      Pic2(new PictureBox(this)),
      Pic3(new PictureBox(this)),
      Timer1(this, 1000, false),
      grid_(gTenall, *Pic1, *Pic2, *Pic3),
      tool_(gEdition.tool) {
  setCaption(tool_ ? "一覧表示" : "ＡＩ一覧表示");
  buildControls();
  if (tool_) applyToolEdition();
  publishProcedures();
  Form_Load();
}

frmTenall2::~frmTenall2() = default;

void frmTenall2::buildControls() {
  // The band of controls is laid out for 8 pt, the size a short design name
  // gets too. Where the metric-compatible face still needs a little more
  // room than the layout gives, a control is widened or heightened by the
  // least that holds its caption.
  setFont(fJapaneseFont(8));
  Com1 = button(this, "閉じる", 60, 20, 1100, 300);
  Command3 = button(this, "オプション", 60, 360, 1100, 240);
  Command6 = button(this, "一手戻し", 60, 620, 1100, 240);
  Command8 = button(this, "一手戻しUndo", 60, 880, 1100, 240);
  Command11 = button(this, "補助一覧表示", 60, 1160, 1100, 240);

  Frame2 = groupBox(this, "画面デザイン", 1220, 120, 1260, 1300);
  const char* const designs[] = {"", "デザイン１", "デザイン２", "デザイン３", "デザイン４"};
  // Indexes run from 1 to 4, with slot 0 unused; the fourth button stands at 240 + 260 * 3 = 1020.
  for (int n = 1; n <= 4; ++n) Option2[n] = option(Frame2, designs[n], 40, 240 + 260 * (n - 1), 1176, 180);

  Frame1 = groupBox(this, "一覧", 2500, 120, 840, 1300);
  Option1[0] = option(Frame1, "先生", 60, 340, 680, 252);
  Option1[1] = option(Frame1, "クラス", 60, 640, 680, 252);
  Option1[2] = option(Frame1, "教室", 60, 960, 680, 252);

  Frame5 = groupBox(this, "表示項目", 3360, 120, 1360, 1300);
  Check1[0] = check(Frame5, "先生名", 120, 240, 1092, 200);
  Check1[1] = check(Frame5, "科目(選択)名", 120, 500, 1200, 200);
  // The index does not follow the position: box 3 stands above box 2. The index is what the
  // settings keys Chk0 to Chk3 are built from, so it must not be renumbered to match the screen.
  Check1[3] = check(Frame5, "教室名", 120, 760, 1092, 200);
  Check1[2] = check(Frame5, "授業ID", 120, 1020, 1092, 200);

  Command9 = button(this, "横幅一杯", 4740, 20, 1120, 260);
  Command7 = button(this, "全体表示", 5880, 20, 1120, 260);
  // Index 1 shrinks and index 0 enlarges, the reverse of their places from left to right.
  Command1[1] = button(this, "縮小", 4740, 300, 490, 220);
  Slider1 = new QSlider(Qt::Horizontal, this);
  Twips::place(Slider1, 5220, 340, 600, 200);
  Slider1->setMinimum(1);
  Command1[0] = button(this, "拡大", 5800, 300, 490, 220);
  Command2[0] = button(this, "|<<", 6340, 300, 300, 220);
  Command2[1] = button(this, ">>|", 6680, 300, 300, 220);

  Frame4 = groupBox(this, "", 4800, 505, 2180, 340);
  Label2 = new QLabel(qs("文字サイズ"), Frame4);
  Twips::place(Label2, 120, 120, 765, 180);
  Option4[12] = option(Frame4, "大", 900, 120, 420, 180);
  Option4[10] = option(Frame4, "中", 1320, 120, 420, 180);
  Option4[7] = option(Frame4, "小", 1740, 120, 420, 180);

  Frame3 = groupBox(this, "残り駒欄の表示数", 4800, 846, 2180, 400);
  const char* const strips[] = {"10", "20", "30", "40"};
  const double stripLeft[] = {80, 600, 1080, 1560};
  // Just below the frame's title, which the buttons would otherwise cross.
  for (int j = 0; j < 4; ++j) Option3[j] = option(Frame3, strips[j], stripLeft[j], 195, 480, 180);

  ChkDisp2 = check(this, "４行補助表示", 4800, 1250, 1284, 180);
  Command5 = button(this, "マークヘルプ", 6000, 1220, 980, 210);
  Label1 = new QLabel(qs(" 残り駒"), this);
  Twips::place(Label1, 7080, 60, 510, 180);
  Command4 = button(this, "残り駒処理", 7700, 0, 980, 240);
  Command12 = button(this, "赤駒自動振替", 8740, 0, 1180, 240);
  Command10 = button(this, "最後に外した駒を表示", 10020, 0, 1704, 240);

  Pic3->AutoRedraw = true;
  Pic3->Move(7080, 260, 4622, 500);
  Hbar2 = new QScrollBar(Qt::Horizontal, this);
  Twips::place(Hbar2, 7080, 680, 4620, 200);
  Pic1->AutoRedraw = true;
  Pic1->Move(120, 1520, 11000, 3000);
  Pic1->setMouseTracking(true);
  Pic2->AutoRedraw = true;
  Vbar = new QScrollBar(Qt::Vertical, this);
  Hbar = new QScrollBar(Qt::Horizontal, this);
  // Dragging a scroll box redraws nothing until it is let go.
  for (QScrollBar* b : {Vbar, Hbar, Hbar2}) {
    // Xstart, Ystart and Nstart count from 1, so the bars do too and their values can be used
    // directly.
    b->setMinimum(1);
    b->setTracking(false);
  }

  // Wiring: user actions only; code that sets a control calls the handler
  // itself where the window's behaviour asks for it.
  using W = frmTenall2;
  sClicksWire<W>(this, {{Com1, &W::Com1_Click},
                        {Command3, &W::Command3_Click},
                        {Command5, &W::Command5_Click},
                        {Command6, &W::Command6_Click},
                        {Command7, &W::Command7_Click},
                        {Command8, &W::Command8_Click},
                        {Command9, &W::Command9_Click},
                        {Command10, &W::Command10_Click},
                        {Command11, &W::Command11_Click},
                        {Command4, &W::Command4_Click},
                        {Command12, &W::Command12_Click},
                        {ChkDisp2, &W::ChkDisp2_Click}});
  sGridBandWire(this);
  sDesignWire(this);
  // clicked is not emitted by setChecked, so code can move the mark without running the handler.
  for (int j = 0; j < 4; ++j) connect(Option3[j], &QRadioButton::clicked, this, [this, j] { Option3_Click(j); });
  // valueChanged, unlike clicked, also fires when code sets the value. This is why the opening,
  // the layout pass and sStripScroll block the bar's signals while they change it.
  connect(Hbar2, &QScrollBar::valueChanged, this, [this] { Hbar2_Change(); });
  Timer1.Timer = [this] { Timer1_Timer(); };
  wireDrag();
  wireDblClick();
  // A picture box gets its own key hook; keys that reach the window go through keyPressEvent
  // instead.
  if (!tool_)
    for (PictureBox* p : {Pic1, Pic2, Pic3}) p->KeyPress = [this](int& k) { escStop(k); };
}

void frmTenall2::applyToolEdition() {
  // The same controls under the tool's captions; what the tool lacks is
  // hidden, so the handlers that reach it have nothing to do.
  // The shorter size names leave the room the longer view names need.
  Frame2->setTitle(QString());
  Twips::place(Frame2, 1220, 120, 960, 1300);
  const char* const sizes[] = {"", "ｻｲｽﾞ１", "ｻｲｽﾞ２", "ｻｲｽﾞ３"};
  // The tool has three designs; the fourth button is hidden below.
  for (int n = 1; n <= 3; ++n) {
    Option2[n]->setText(qs(sizes[n]));
    Twips::place(Option2[n], 40, 240 + 260 * (n - 1), 900, 180);
  }
  Option2[4]->hide();
  Frame1->setTitle(QString());
  Twips::place(Frame1, 2200, 120, 1140, 1300);
  const char* const views[] = {"先生一覧", "クラス一覧", "教室一覧"};
  const double viewTop[] = {340, 640, 960};
  for (int i = 0; i < 3; ++i) {
    Option1[i]->setText(qs(views[i]));
    Twips::place(Option1[i], 40, viewTop[i], 1080, 252);
  }
  Command5->setText(qs("ﾏｰｸﾍﾙﾌﾟ"));
  Frame5->setTitle(QString());
  Frame5->setFlat(true);
  Frame5->setStyleSheet("QGroupBox { border: none; }");
  for (QWidget* w : std::initializer_list<QWidget*>{Command12, Command11, Command10, Command4, Command3, Command6,
                                                    Command8, ChkDisp2, Frame3, Frame4})
    w->hide();
}

// Makes procedures and values of the window reachable by name. The lambdas hold this pointer, so
// they are valid for the lifetime of the window.
void frmTenall2::publishProcedures() {
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("reDisp", [this] { reDisp(); });
  publish("sNarabiSET", [] { sNarabiSET(); });
  publish("siCRLTJSClear", [this] { siCRLTJSClear(); });
  // Reads argument i as an integer: a missing one is 0, a double loses its fraction (2.9 gives 2),
  // and a string goes through Val. Disp1 called with two arguments therefore gets 0 as its third.
  auto arg = [](const FormArgs& a, std::size_t i) -> int {
    if (i >= a.size()) return 0;
    if (const auto* n = std::get_if<int32_t>(&a[i])) return *n;
    if (const auto* d = std::get_if<double>(&a[i])) return static_cast<int>(*d);
    return static_cast<int>(Val(std::get<std::string>(a[i])));
  };
  publish("Disp0", [this, arg](const FormArgs& a) { Disp0(arg(a, 0)); });
  publish("Disp1", [this, arg](const FormArgs& a) { Disp1(arg(a, 0), arg(a, 1), arg(a, 2)); });
  publish("Disp2", [this, arg](const FormArgs& a) { Disp2(arg(a, 0), arg(a, 1)); });
  // A creation run shown live: choose the view kind, start the repaint timer.
  publish("Option1_Click", [this, arg](const FormArgs& a) {
    // Keeps a wrong argument from indexing past the three view buttons.
    const int k = std::clamp(arg(a, 0), 0, 2);
    Option1[k]->setChecked(true);
    // Called explicitly because setChecked does not emit clicked.
    Option1_Click(k);
  });
  publish("Timer1_Enable", [this] { Timer1.setEnabled(true); });
  publish("Form_Enable", [this] { setEnabled(true); });
  publishValue("Option1", [] { return std::to_string(gTenall.ViewKind); });
  publishValue("Timer1.Enabled", [this] { return std::string(Timer1.Enabled() ? "1" : "0"); });
}

// ---------------------------------------------------------------------------
// Opening

void frmTenall2::Form_Load() {
  TenallVars& v = gTenall;
  // While this is set, the scroll handlers and Form_Resize return at once. Moving and showing the
  // window below would otherwise start a layout from values that are not there yet.
  loading_ = true;
  sMousePtrSET(11);
  sMainMenuCheck("menuITIRAN", true);
  sNarabiSET();
  v.HojoRows.fill(0);
  sSlotNoSET();
  hide();
  v.iYokoFLG = GetSettingInt(kAppName, fTenallSection(), "iYokoFLG", 0);

  loadDesign();  // names, design, DISP2, YMAX, XMAX, Hiritu, FontRatio

  setEnabled(false);
  double height = fAbsSetting(section(), "TenaHei", 7830);
  double width = fAbsSetting(section(), "Tenawid", 14820);
  const double top = fAbsSetting("SIZE", "ATOP", 240), left = fAbsSetting("SIZE", "ALEFT", 240);

  // The boxes start 1, 1, 0, 0; each that changes runs its handling.
  for (int i = 0; i < 4; ++i) sCheckQuiet(Check1[i], i < 2);
  // Must agree with the marks set quietly just above, as setCheck1 then handles the stored values
  // against this start.
  v.Check1 = {1, 1, 0, 0};
  const int16_t defaults[4] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i)
    setCheck1(i, GetSettingInt(kAppName, section(), "Chk1" + std::to_string(i), defaults[i]) != 0 ? 1 : 0);

  // A stored size at or below the limit is replaced by the usual one, not by the limit: a height
  // of 2450 becomes 7820, while 2451 is kept.
  if (height <= 2450) height = 7820;
  if (width <= 5120) width = 14820;
  Move(left, top, width, height);

  Timer1.setEnabled(true);
  Show();
  v.Nstart = 1;
  grid_.sRoomRowsSET();

  // Cell sizes from the design, then fitted to the window.
  v.iLcnt = fTenallLines(v);
  // Read back after Show, since the window may not have got exactly the size asked for.
  height = Height();
  width = Width();
  // Without a stored value the rows share the height left by the controls, with two rows to spare:
  // height 7830 and YMAX 10 give (7830 - 2320) / 12 = 459.
  v.Ydiff = GetSettingLong(kAppName, section(), "Ydiff", roundL((height - 2320) / (v.YMAX + 2)));
  // Hiritu is the cell's width against its height in fifths: 9 with a row height of 459 gives 826.
  v.Xdiff = GetSettingLong(kAppName, section(), "Xdiff", roundL(v.Hiritu * static_cast<double>(v.Ydiff) / 5));
  // The upper limit is applied last, so XMAX can end at 0 when there are no columns. The divisor
  // XMAX + 1 further down still stays above 0.
  if (v.XMAX < 1) v.XMAX = 1;
  if (v.XMAX > gGrid.ColCount) v.XMAX = gGrid.ColCount;
  // A stored height is kept when it is above 2 and leaves room for the grid. At a window height of
  // 7830 that means below 5450; otherwise it becomes (7830 - 2380) / 12 = 454 for YMAX 10.
  if (!(height - 2380 - v.Ydiff > 0 && v.Ydiff > 2)) v.Ydiff = roundL((height - 2380) / (v.YMAX + 2));

  TenallGeom g;
  g.height = height;
  g.width = width;
  g.pic1W = width - 650;
  // One row height goes to the auxiliary strip, and three more when DISP2 is 1. With a height of
  // 7830 and rows of 454 the grid gets 4996, or 3634 with the longer strip.
  g.pic1H = height - 2380 - v.Ydiff - 3.0 * gGrid.DISP2 * v.Ydiff;
  // The row height is shared among the text lines plus half a line, then scaled by the font ratio,
  // where 12 is neutral. A line count of 0 is taken as 1.
  g.fontSize = v.Ydiff / (std::max<int>(v.iLcnt, 1) + 0.5) / 21 * fFontRatioUsed(gUi.FontRatio) / 12;
  // A gap of 4 percent of the row height, 18 for 454, held within the range of the 16-bit field.
  v.aida = static_cast<int16_t>(std::clamp(roundL(v.Ydiff * 0.04), 0, 32767));
  // The column width always follows the window: (14820 - 650) / (12 + 1) = 1090, the extra column
  // being the heading.
  v.Xdiff = roundL((width - 650) / (v.XMAX + 1));
  // Brought back in line with the fitted cell: 1090 / 454 * 5 gives 12. A row height of 0 leaves
  // the old ratio.
  if (v.Ydiff != 0) v.Hiritu = static_cast<int16_t>(std::clamp(roundL(static_cast<double>(v.Xdiff) / v.Ydiff * 5), 1, 32767));
  v.Xstart = v.Ystart = 1;
  const int rows = grid_.rowCount();
  g.vbarL = g.pic1L + g.pic1W + 1;
  g.vbarT = g.pic1T;
  g.vbarH = g.pic1H;
  g.vbarLarge = std::max(v.YMAX - 3 * gGrid.DISP2, 1);
  // Last useful start row: 40 rows with 10 visible give 31, which shows rows 31 to 40. The longer
  // strip hides three more rows, so the range grows by 3.
  g.vbarMax = std::max(rows + 3 * gGrid.DISP2 - v.YMAX + 1, 1);
  g.hbarL = g.pic1L;
  g.hbarT = g.pic1T + g.pic1H + 1;
  g.hbarW = g.pic1W;
  g.hbarLarge = std::max<int>(v.XMAX, 1);
  g.hbarMax = std::max(gGrid.ColCount - v.XMAX + 1, 1);
  g.pic2T = g.hbarT + g.hbarH + 1;
  g.pic2L = g.pic1L;
  g.pic2H = v.Ydiff + 3.0 * gGrid.DISP2 * v.Ydiff + 10;
  g.pic2W = g.pic1W;

  // Held off until the drawing is done. Hbar2 is not among those switched on again at the end,
  // because sStripScroll enables it when there are more pieces than slots.
  for (QWidget* w : {static_cast<QWidget*>(Vbar), static_cast<QWidget*>(Hbar), static_cast<QWidget*>(Hbar2),
                     static_cast<QWidget*>(Slider1)})
    w->setEnabled(false);
  // The floor of 15 keeps the box from getting a height of zero or less in a low window.
  Pic1->Move(g.pic1L, g.pic1T, g.pic1W, std::max(g.pic1H, 15.0));
  Pic1->FontSize = g.fontSize;
  {
    // Range and value changes would otherwise call the change handlers.
    const QSignalBlocker b1(Vbar), b2(Hbar), b3(Slider1);
    Twips::place(Vbar, g.vbarL, g.vbarT, g.vbarW, std::max(g.vbarH, 15.0));
    Vbar->setRange(1, g.vbarMax);
    Vbar->setPageStep(g.vbarLarge);
    Vbar->setValue(1);
    Twips::place(Hbar, g.hbarL, g.hbarT, g.hbarW, g.hbarH);
    Hbar->setRange(1, g.hbarMax);
    Hbar->setPageStep(g.hbarLarge);
    Hbar->setValue(1);
    const int sliderMax = std::max(roundL((height - 2320) / 200), 1);
    Slider1->setRange(1, sliderMax);
    // The slider runs backwards: a higher value means fewer and taller rows. Height 7830 gives a
    // maximum of 28, so 10 rows stand at 19, and at 16 with the longer strip.
    Slider1->setValue(sliderMax + 1 - v.YMAX - 3 * gGrid.DISP2);
  }
  Pic2->Move(g.pic2L, g.pic2T, g.pic2W, g.pic2H);

  loadStripSize();
  sTenallStripSize(v.iNokoriDisp, width, g);
  Pic3->Move(g.pic3L, g.pic3T, g.pic3W, g.pic3H);
  {
    const QSignalBlocker b(Hbar2);
    Twips::place(Hbar2, g.hbar2L, g.hbar2T, g.hbar2W, 200);
    // A range of one position until sStripScroll below sets it from the number of pieces.
    Hbar2->setRange(1, 1);
    Hbar2->setValue(1);
    Hbar2->setPageStep(v.iNokoriDisp);
  }
  // The strip is hidden while it is drawn, and so is Pic2 below.
  Pic3->hide();
  grid_.Disp0(1);
  Pic3->show();
  sStripScroll(false);
  Pic2->hide();
  grid_.sHojoReDisp(0);
  Pic2->show();
  sButtonStates();

  for (QWidget* w : {static_cast<QWidget*>(Vbar), static_cast<QWidget*>(Hbar), static_cast<QWidget*>(Slider1)})
    w->setEnabled(true);
  setEnabled(true);
  // Cleared before DoEvents, so that a resize still waiting in the queue is laid out now and not
  // dropped.
  loading_ = false;
  DoEvents();
  sMousePtrSET(0);

  // Shown once, while nothing is running. TipShown lives in the shared state, so opening the
  // window again does not repeat it. With GUIDEMSG set, the guide further down is used instead.
  if (!tool_ && !v.TipShown && gData.BusyState == kBusyIdle && gOpt.GUIDEMSG == 0) {
    v.TipShown = true;
    MsgBox(joined(kTip), MsgButtons::OK, MsgIcon::None, "ＡＩ手直し");
  }

  // The view kind of the design; the class view needs no second layout.
  const int kind = std::clamp<int>(GetSettingInt(kAppName, section(), "AOption", 1), 0, 2);
  // The class view is set as the start without its handler; the handler runs just for a different
  // stored kind, which the clamp keeps within the three buttons.
  Option1[1]->setChecked(true);
  v.ViewKind = kTenallClass;
  if (kind != kTenallClass) {
    Option1[kind]->setChecked(true);
    Option1_Click(kind);
  }

  if (gOpt.SINTYOK > 0 && gData.BusyState != kBusyIdle) {
    // During a live run, a grid whose visible rows equal the row count is treated as showing the
    // whole list, so the flag, the column count and the caption of the toggle button are brought
    // in line.
    if (v.YMAX == grid_.rowCount()) {
      v.iZentaiFLG = -1;
      v.XMAX = gGrid.ColCount;
      if (v.Ydiff != 0) v.Hiritu = static_cast<int16_t>(roundL(static_cast<double>(v.Xdiff) / v.Ydiff * 5));
      Command7->setText(qs("部分表示"));
    } else {
      Command7->setText(qs("全体表示"));
      v.iZentaiFLG = 0;
    }
  }

  if (!tool_ && gOpt.GUIDEMSG != 0 && !v.GuideQueued) {
    v.GuideQueued = true;
    sTenavGuideShow(joined(kGuide));
  }
  // What the window system's first paint shows.
  Form_Paint();
}

// ---------------------------------------------------------------------------
// Layout pass

void frmTenall2::Form_Resize() {
  // Besides the opening, this skips a hidden or disabled window; the scroll redraws disable the
  // window while they paint.
  if (loading_ || !Enabled() || !Visible()) return;
  // Raising the window to its minimum size below can send another resize into this method.
  ReentryGuard guard(resizeFlag_);
  if (!guard) return;
  TenallVars& v = gTenall;
  auto scrollers = [this](bool on) {
    for (QWidget* w : {static_cast<QWidget*>(Vbar), static_cast<QWidget*>(Hbar), static_cast<QWidget*>(Hbar2),
                       static_cast<QWidget*>(Slider1)})
      w->setEnabled(on);
  };
  // Each way out from here has to switch the scrollers on again, including the early return below.
  scrollers(false);
  const bool minimised = WindowState() == WindowStateMinimized;
  TenallGeom g;
  if (!minimised) {
    if (Height() < kTenallMinHeight) setHeight(kTenallMinHeight);
    if (Width() < kTenallMinWidth) setWidth(kTenallMinWidth);
    v.iLcnt = fTenallLines(v);
    // With no text line to show there is nothing to lay out, and the old geometry stays.
    if (v.iLcnt == 0) {
      scrollers(true);
      return;
    }
    const int rows = grid_.rowCount();
    sTenallLayout(v, Height(), Width(), rows, gGrid.ColCount, gGrid.DISP2, false, g);
    {
      // A smaller maximum can push a bar's value down and would then run its change handler in the
      // middle of the layout.
      const QSignalBlocker b1(Slider1), b2(Vbar), b3(Hbar);
      Slider1->setMaximum(g.sliderMax);
      Pic1->Move(g.pic1L, g.pic1T, g.pic1W, std::max(g.pic1H, 15.0));
      Pic1->FontSize = g.fontSize;
      Command2[0]->setEnabled(g.narrowEnabled);
      Twips::place(Vbar, g.vbarL, g.vbarT, g.vbarW, std::max(g.vbarH, 15.0));
      Vbar->setPageStep(g.vbarLarge);
      Vbar->setMaximum(g.vbarMax);
      Twips::place(Hbar, g.hbarL, g.hbarT, g.hbarW, g.hbarH);
      Hbar->setPageStep(g.hbarLarge);
      Hbar->setMaximum(g.hbarMax);
    }
    // Read back after the new limits, because Qt pulls a value that is now too high down to the
    // maximum. The drawing below needs these starts.
    v.Ystart = Vbar->value();
    v.Xstart = Hbar->value();
    Pic2->Move(g.pic2L, g.pic2T, g.pic2W, g.pic2H);
    Pic2->show();
    Pic1->Cls();
    grid_.sGridDisp();
    // Done before the strip is drawn, so a start beyond the end of a shortened list is corrected
    // first.
    sStripScroll(true);
    grid_.sHojoClear();
    grid_.Disp0(0);
    grid_.sHojoReDisp(0);
    saveSizes();
  } else {
    // A minimised window is neither painted in full nor are its sizes stored, so the design keeps
    // the last normal ones.
    sTenallLayout(v, Height(), Width(), grid_.rowCount(), gGrid.ColCount, gGrid.DISP2, true, g);
  }
  // Marks the button that matches the count without running its handler: 30 pieces is index 2.
  // Another count leaves the four unmarked.
  for (int j = 0; j < 4; ++j) sCheckQuiet(Option3[j], v.iNokoriDisp == 10 * j + 10);
  sButtonStates();
  Pic3->Move(g.pic3L, g.pic3T, g.pic3W, g.pic3H);
  Twips::place(Hbar2, g.hbar2L, g.hbar2T, g.hbar2W, 200);
  scrollers(true);
  grid_.Disp0(0);
}

// ---------------------------------------------------------------------------
// Full repaint

void frmTenall2::Form_Paint() {
  {
    // Paints can be asked for again while one is running; the nested one is dropped, including its
    // saving.
    ReentryGuard guard(paintFlag_);
    if (!guard) return;
    if (!tool_)
      setCaption(gOpt.OptSetTitle == "全解除" ? "ハルモのルカノ時間割  ★全体オプションを解除中★" : "ハルモのルカノ時間割");
    grid_.sGridDisp();
    grid_.Disp0(0);
    grid_.sHojoReDisp(0);
    sStripScroll(false);
    sButtonStates();
  }
  saveSizes();
}

void frmTenall2::sRepaintGrid() {
  // Shares the flag with Form_Paint, so neither runs inside the other. It redraws the grid alone
  // and leaves strips, buttons and settings untouched.
  ReentryGuard guard(paintFlag_);
  if (!guard) return;
  grid_.sGridDisp();
}

// Fits the strip's bar to the number of remaining pieces. The bar's signals are blocked, so
// drawing the strip is left to the caller.
void frmTenall2::sStripScroll(bool fromLayout) {
  const TenallVars& v = gTenall;
  const int count = nokoriCount();
  const bool more = count > v.iNokoriDisp;
  const QSignalBlocker b(Hbar2);
  // With 15 pieces left, 10 slots and the bar at 20, the new value is 6, showing pieces 6 to 15.
  // An ordinary repaint makes no such correction.
  if (fromLayout && Hbar2->value() > count) {
    const int value = more ? count - v.iNokoriDisp + 1 : 1;
    // The maximum is raised first, since Qt would cut a value above it.
    Hbar2->setMaximum(std::max(Hbar2->maximum(), value));
    Hbar2->setValue(value);
  }
  Hbar2->setPageStep(v.iNokoriDisp);
  Hbar2->setMaximum(more ? count - v.iNokoriDisp + 1 : 1);
  // The bar is switched on here but not off; a repaint with few pieces leaves its state as it was.
  if (fromLayout || more) Hbar2->setEnabled(true);
}

void frmTenall2::sButtonStates() {
  const UndoState& u = gUndo;
  Command6->setEnabled(u.ItteDepth > 0);
  Command10->setEnabled(u.ItteDepth > 0 && nokoriCount() > 0);
  // Redo is offered when its depth is set and differs from the undo depth: depths 5 and 3 enable
  // it, 5 and 5 do not.
  Command8->setEnabled(u.ItteRedoDepth != 0 && u.ItteRedoDepth != u.ItteDepth);
}

std::string frmTenall2::section() const { return fTenallSection(); }

void frmTenall2::saveSizes() {
  const TenallVars& v = gTenall;
  const std::string sec = section();
  // DISP2 has to stay the last entry, because the tool leaves it out by shortening the count by
  // one.
  const std::pair<const char*, std::string> values[] = {
      {"YMAX", std::to_string(v.YMAX)},   {"XMAX", std::to_string(v.XMAX)},      {"Hiritu", std::to_string(v.Hiritu)},
      {"TenaHei", fSingleText(Height())}, {"Tenawid", fSingleText(Width())},     {"Ydiff", std::to_string(v.Ydiff)},
      {"Xdiff", std::to_string(v.Xdiff)}, {"DISP2", std::to_string(gGrid.DISP2)}};
  // The tool's sizes share the builder's sections but not the key DISP2.
  const std::size_t count = std::size(values) - (tool_ ? 1 : 0);
  // The section is part of the compared text, so changing the design writes the values even when
  // the numbers are the same.
  std::string all = sec;
  for (std::size_t i = 0; i < count; ++i) all += "|" + values[i].second;
  // A repaint once a second during a live run writes only what changed.
  if (all == savedSizes_) return;
  for (std::size_t i = 0; i < count; ++i) SaveSetting(kAppName, sec, values[i].first, values[i].second);
  savedSizes_ = all;
}

// ---------------------------------------------------------------------------
// Closing

void frmTenall2::Form_Unload(int& cancel) {
  (void)cancel;
  // Restored first so that the size and position stored below are those of the normal window;
  // DoEvents lets the change take effect.
  if (WindowState() == WindowStateMinimized) {
    setWindowState(WindowStateNormal);
    DoEvents();
  }
  // Forgetting the last written text forces a full write on closing.
  savedSizes_.clear();
  saveSizes();
  SaveSetting(kAppName, "SIZE", "ATOP", fSingleText(Top()));
  SaveSetting(kAppName, "SIZE", "ALEFT", fSingleText(Left()));
  sMainMenuCheck("menuITIRAN", false);
  // The grab is shared state that outlives the window, so it must not keep a piece from it.
  GrabInfo.RowAxis = 0;
  GrabInfo.Teach = 0;
  GrabInfo.Class = 0;
  Timer1.setEnabled(false);
}

// ---------------------------------------------------------------------------
// Timer, scrolling, keys

void frmTenall2::Timer1_Timer() {
  // Once the run is over the timer stops itself and gives the window back to the user; the paint
  // below then shows the final state.
  if (gData.BusyState == kBusyIdle) {
    Timer1.setEnabled(false);
    setEnabled(true);
  }
  Form_Paint();
}

void frmTenall2::Hbar_Change() {
  if (loading_) return;
  sHScrollReDisp();
  // The auxiliary strip has the same left edge and width as the grid and follows its columns, so a
  // sideways scroll redraws it too. A vertical scroll does not need this.
  grid_.sHojoReDisp(0);
}

void frmTenall2::Vbar_Change() {
  if (loading_) return;
  sVScrollReDisp();
}

void frmTenall2::Hbar2_Change() {
  if (loading_) return;
  grid_.Disp0(Hbar2->value());
}

void frmTenall2::sHScrollReDisp() {
  TenallVars& v = gTenall;
  v.Xstart = Hbar->value();
  // Pic1_MouseMove and Form_Resize return while the window is disabled, so neither steps into a
  // half-drawn grid.
  setEnabled(false);
  // The drag preview and the room guide stay while a drag scrolls the grid.
  for (int c = 1; c <= v.XMAX; ++c)
    for (int r = 0; r <= v.YMAX; ++r) grid_.Disp1(c, r, grid_.fDGuideMark(c, r, GrabInfo.Kind, GrabInfo.Index));
  Pic1->show();
  setEnabled(true);
}

void frmTenall2::sVScrollReDisp() {
  TenallVars& v = gTenall;
  v.Ystart = Vbar->value();
  setEnabled(false);
  // Starts at column 0, unlike the sideways scroll: the row headings move with the rows, whereas a
  // sideways scroll leaves them in place.
  for (int c = 0; c <= v.XMAX; ++c)
    for (int r = 0; r <= v.YMAX; ++r) grid_.Disp1(c, r, grid_.fDGuideMark(c, r, GrabInfo.Kind, GrabInfo.Index));
  setEnabled(true);
  Pic1->show();
}

// Just records the request; nothing is interrupted here, and outside a run the key has no effect.
void frmTenall2::escStop(int keyAscii) {
  if (keyAscii == KeyCodeEscape && gData.BusyState == kBusyRun) gRun.StopReq = kStopRequested;
}

void frmTenall2::keyPressEvent(QKeyEvent* e) {
  // Esc during a run is the stop request and nothing else.
  if (!tool_ && keyAscii(e) == KeyCodeEscape && gData.BusyState == kBusyRun) {
    escStop(KeyCodeEscape);
    return;
  }
  Form::keyPressEvent(e);
}

bool frmTenall2::event(QEvent* e) {
  // Losing the focus forgets the grabbed piece, but not in the middle of its drag.
  if (e->type() == QEvent::WindowDeactivate || e->type() == QEvent::FocusOut) sTenavLostFocus();
  return Form::event(e);
}

bool frmTenall2::eventFilter(QObject* watched, QEvent* event) {
  // Radio buttons have no double-click signal, so the event is caught here. Returning true
  // consumes it, and other events go on to the base class.
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int n = 1; n <= 4; ++n)
      if (watched == Option2[n]) {
        Option2_DblClick(n);
        return true;
      }
  }
  return Form::eventFilter(watched, event);
}

}  // namespace hm
