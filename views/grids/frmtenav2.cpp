// The auxiliary overview grid window: controls, opening, layout pass,
// repaint, closing, designs and the buttons.
#include "views/grids/frmtenav2.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/runui.h"
#include "engine/base/komainfo.h"
#include "engine/edits/sheets/sheet_dblclick.h"
#include "platform/dialogs.h"
#include "platform/qt/caption_fit.h"
#include "platform/qt/appfont.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "views/grids/grid_wire.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenall_slot.h"
#include "views/grids/tenav.h"
#include "views/viewsutil.h"

namespace hm {

namespace {

constexpr const char* kNameTitle = "表示設定名変更";
constexpr const char* kNamePrompt =
    "四文字以下で「ｸﾗｽ用」や「教師用」など分かり易い表示設定名を入力してください";

QString qs(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// The grid object needs three pictures, but this window shows one; two hidden boxes fill the other
// places. Form_Load comes last because it uses the controls and the published functions may be
// called from then on.
frmTenav2::frmTenav2()
    : Form("frmTenav2"),
      Pic1(new PictureBox(this)),
      Timer1(this, 1000, false),
      unusedStrip2_(new PictureBox(this)),
      unusedStrip3_(new PictureBox(this)),
      grid_(gTenav.grid, *Pic1, *unusedStrip2_, *unusedStrip3_) {
  setCaption("補助一覧表示");
  buildControls();
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("reDisp", [this] { reDisp(); });
  publish("sNarabiSET", [] { sNarabiSET(); });
  publish("siCRLTJSClear", [this] { grid_.siCRLTJSClear(); });
  Form_Load();
}

frmTenav2::~frmTenav2() = default;

// Creates the controls at fixed places, then wires them. The array indexes carry meaning for the
// handlers and the stored settings, so they must not be renumbered to follow the screen order.
void frmTenav2::buildControls() {
  setFont(fJapaneseFont(8));
  unusedStrip2_->hide();
  unusedStrip3_->hide();
  Com1 = placed(new QPushButton(qs("閉じる"), this), 60, 80, 768, 960);
  Frame2 = placed(new QGroupBox(qs("画面デザイン"), this), 960, 0, 1356, 1080);
  const char* const designs[] = {"", "デザイン１", "デザイン２", "デザイン３", "デザイン４"};
  const double designTop[] = {0, 240, 440, 640, 840};
  // Designs count from 1; slot 0 of the arrays only keeps index and number equal.
  for (int n = 1; n <= 4; ++n) Option2[n] = placed(new QRadioButton(qs(designs[n]), Frame2), 60, designTop[n], 1200, 180);
  Frame1 = placed(new QGroupBox(qs("一覧"), this), 2400, 0, 860, 1080);
  Option1[0] = placed(new QRadioButton(qs("先生"), Frame1), 60, 200, 700, 240);
  Option1[1] = placed(new QRadioButton(qs("クラス"), Frame1), 60, 450, 700, 240);
  Option1[2] = placed(new QRadioButton(qs("教室"), Frame1), 60, 720, 700, 240);
  // Class is ticked from the start because Form_Load opens with that list and calls Option1_Click
  // only for another kind.
  Option1[1]->setChecked(true);
  Frame3 = placed(new QGroupBox(qs("表示項目"), this), 3360, 0, 1332, 1080);
  Check1[0] = placed(new QCheckBox(qs("先生名"), Frame3), 60, 240, 1092, 200);
  Check1[1] = placed(new QCheckBox(qs("科目(選択)名"), Frame3), 60, 450, 1200, 200);
  // Index 3 is placed above index 2 on the screen. Option1_Click relies on 0 and 3 being the two
  // boxes whose text changes with the list kind.
  Check1[3] = placed(new QCheckBox(qs("教室名"), Frame3), 60, 660, 1092, 200);
  Check1[2] = placed(new QCheckBox(qs("授業ID"), Frame3), 60, 860, 1092, 200);
  Check1[0]->setChecked(true);
  Check1[1]->setChecked(true);
  Command9 = placed(new QPushButton(qs("横幅一杯"), this), 4740, 20, 900, 240);
  Command7 = placed(new QPushButton(qs("全体表示"), this), 5680, 20, 900, 240);
  Command2[0] = placed(new QPushButton(qs("|<<"), this), 4740, 260, 900, 220);
  Command2[1] = placed(new QPushButton(qs(">>|"), this), 5680, 260, 900, 220);
  Command1[1] = placed(new QPushButton(qs("縮小"), this), 4740, 485, 490, 230);
  Command1[0] = placed(new QPushButton(qs("拡大"), this), 6080, 485, 490, 230);
  Slider1 = placed(new QSlider(Qt::Horizontal, this), 5220, 500, 860, 210);
  Slider1->setMinimum(1);
  // The frame's title as a label beside the buttons, as in the overview
  // grid: a title above them would not leave them room in the band.
  Frame4 = placed(new QGroupBox(QString(), this), 4800, 715, 2180, 365);
  placed(new QLabel(qs("文字サイズ"), Frame4), 120, 110, 765, 220);
  // Keyed by the ratio itself, 12, 10 or 7, which is also what Option4_Click receives.
  Option4[12] = placed(new QRadioButton(qs("大"), Frame4), 900, 110, 420, 220);
  Option4[10] = placed(new QRadioButton(qs("中"), Frame4), 1320, 110, 420, 220);
  Option4[7] = placed(new QRadioButton(qs("小"), Frame4), 1740, 110, 420, 220);
  Pic1->AutoRedraw = true;
  Pic1->Move(240, 1100, 11000, 3000);
  Vbar = new QScrollBar(Qt::Vertical, this);
  Hbar = new QScrollBar(Qt::Horizontal, this);
  for (QScrollBar* b : {Vbar, Hbar}) {
    // The bars' values are used directly as Xstart and Ystart, which count from 1.
    b->setMinimum(1);
    // With tracking off, dragging the bar reports its value only on release, so the grid is
    // redrawn once and not for each step.
    b->setTracking(false);
  }

  using W = frmTenav2;
  sClicksWire<W>(this, {{Com1, &W::Com1_Click}, {Command7, &W::Command7_Click}, {Command9, &W::Command9_Click}});
  sGridBandWire(this);
  sDesignWire(this);
  Timer1.Timer = [this] { Timer1_Timer(); };
  Pic1->KeyPress = [](int& k) { sTenavEscStop(k); };
  // Tooltips are refreshed in Pic1_MouseMove with no button held, which needs tracking.
  Pic1->setMouseTracking(true);
  // The same name as the overview grid's picture: the source test in that window's Pic3_DragDrop
  // therefore also matches a piece dragged from here.
  Pic1->setObjectName("Pic1");
  Pic1->MouseDown = [this](int b, int s, double x, double y) { Pic1_MouseDown(b, s, x, y); };
  setDropTarget(Pic1, {[this](QWidget* src, double x, double y, int st) { Pic1_DragOver(src, x, y, st); },
                       [this](QWidget* src, double x, double y) { Pic1_DragDrop(src, x, y); }});
  Pic1->MouseUp = [this](int b, int s, double x, double y) { Pic1_MouseUp(b, s, x, y); };
  Pic1->DblClick = [this] { Pic1_DblClick(); };
  Pic1->MouseMove = [this](int b, int s, double x, double y) { Pic1_MouseMove(b, s, x, y); };
}

// ---------------------------------------------------------------------------
// Opening

void frmTenav2::Form_Load() {
  // Opens in a fixed order: stored names and design, size and position, first geometry for the
  // class list, then the stored list kind and the first paint. The state lives in gTenav, outside
  // the window, so it carries over to the next opening.
  TenavVars& t = gTenav;
  TenallVars& v = t.grid;
  // Keeps Form_Resize and both scroll handlers from working on a half-built layout until it is
  // cleared below.
  loading_ = true;
  sMousePtrSET(11);
  sMainMenuCheck("menuITIRAN", true);
  sNarabiSET();
  sSlotNoSET();
  hide();
  // The fit-width flag of the design of the previous opening in this run
  // (the plain section at the first opening).
  v.iYokoFLG = GetSettingInt(kAppName, fTenavSection(), "iYokoFLG", 0);

  for (int n = 1; n <= 4; ++n) {
    // The section is spelled out here, so sSizeNo is not disturbed by reading the names.
    t.DesignName[n] = GetSetting(kAppName, "v2SIZE" + std::to_string(n), "SetteiName", "");
    if (!t.DesignName[n].empty()) setDesignCaption(n, t.DesignName[n]);
  }
  int16_t sel = GetSettingInt(kAppName, "v2SIZE", "iSizeSEL", 1);
  // A missing or out-of-range selection opens design 1, so the indexing of Option2 below stays
  // within 1 to 4.
  if (sel < 1 || sel > 4) sel = 1;
  v.iSizeSEL = sel;
  // Disabled while it is ticked, because Option2_Click does nothing when the button of iSizeSEL is
  // disabled; opening must not count as choosing a design.
  Option2[sel]->setEnabled(false);
  Option2[sel]->setChecked(true);
  Option2[sel]->setEnabled(true);
  v.sSizeNo = std::to_string(sel);
  const std::string sec = fTenavSection();
  sTenallReadCounts(v, sec, 8, 12, 4);
  // The text size is the one value kept under "SIZE" plus the number, the sections frmTenall2 uses
  // too, and not under "v2SIZE"; its own key name keeps it apart from FontRatio there.
  // Option4_Click passes the same section.
  t.FontRatiov2 = GetSettingInt(kAppName, "SIZE" + v.sSizeNo, "FontRatiov2", 10);
  // The grid state carries its own copy of the ratio; it is renewed together with FontRatiov2 here
  // and in Option2_Click.
  v.OwnFontRatio = t.FontRatiov2;
  band_.showFontRatio(t.FontRatiov2);

  setEnabled(false);
  const double height = fTenavOpenHeight(fAbsSetting(sec, "TenaHei", 7830));
  const double width = fTenavOpenWidth(fAbsSetting(sec, "Tenawid", 14820));
  // The position is shared by the four designs, while the size belongs to each design.
  const double top = fAbsSetting("v2SIZE", "ATOP", 240), left = fAbsSetting("v2SIZE", "ALEFT", 240);
  // Starting values for the shown items, set before the design's stored choices are read: the
  // first two on, the others off.
  v.Check1 = {1, 1, 0, 0};
  band_.readChecks(sec);
  Move(left, top, width, height);

  Timer1.setEnabled(true);
  // The window is shown before Height and Width are taken for the geometry below.
  Show();
  v.Nstart = 1;
  grid_.sRoomRowsSET();

  TenallGeom g;
  int sliderValue = 1;
  // The first geometry is worked out for the class list, whatever kind is stored; the stored kind
  // is applied further down.
  v.ViewKind = kTenallClass;
  sTenavOpenGeom(v, Height(), Width(), grid_.rowCount(), gGrid.ColCount, t.FontRatiov2, band_.storedYdiff(sec), g,
                 sliderValue);
  band_.placeOpening(g, g.vbarMax, g.vbarLarge, sliderValue);
  setEnabled(true);
  // Has to be cleared before the stored kind is applied: the layout pass that Option1_Click asks
  // for is refused while loading_ is set.
  loading_ = false;
  DoEvents();
  sMousePtrSET(0);

  const int kind = std::clamp<int>(GetSettingInt(kAppName, sec, "AOption", 1), 0, 2);
  if (kind != kTenallClass) {
    Option1[kind]->setChecked(true);
    Option1_Click(kind);
  }

  band_.wholeWhileRunning(grid_.rowCount());

  // The flag is in gTenav, so the guide is shown once and not again when the window is reopened in
  // the same run.
  if (!t.GuideQueued) {
    t.GuideQueued = true;
    sTenavGuideShow(
        "ＡＩ一覧表示の補助表示です。配置された授業を先生・クラス・教室で一覧出来ます。\r\r"
        "この補助表示を見ながら、ＡＩ一覧表示でコマの配置調整を行います");
  }
  Form_Paint();
}

// ---------------------------------------------------------------------------
// Layout pass, repaint, closing

void frmTenav2::Form_Resize() {
  // Passes are refused while loading, disabled or hidden. Option2_Click uses this by disabling the
  // window while it changes the size.
  if (loading_ || !Enabled() || !Visible()) return;
  ReentryGuard guard(resizeFlag_);
  if (!guard) return;
  // HojoRows is cleared only when the layout pass reports true.
  if (band_.layoutPass(grid_.rowCount(), fTenavRule(gTenav.FontRatiov2), true)) gTenav.grid.HojoRows.fill(0);
}

void frmTenav2::Form_Paint() {
  {
    // The guard covers the drawing alone. A paint requested during it returns at once and also
    // skips the saving, which the outer call does afterwards.
    ReentryGuard guard(paintFlag_);
    if (!guard) return;
    grid_.sGridDisp();
  }
  band_.saveSizes();
}

void frmTenav2::Form_Unload(int& cancel) {
  (void)cancel;
  // A minimized window is restored first, and DoEvents lets that take effect, so the size and
  // position stored below are those of the normal window.
  if (WindowState() == WindowStateMinimized) {
    setWindowState(WindowStateNormal);
    DoEvents();
  }
  // Comes before saveSizes, so the closing save does not depend on what the paints have already
  // stored.
  band_.forgetSaved();
  band_.saveSizes();
  SaveSetting(kAppName, "v2SIZE", "ATOP", fSingleText(Top()));
  SaveSetting(kAppName, "v2SIZE", "ALEFT", fSingleText(Left()));
  sMainMenuCheck("menuITIRAN", false);
  // A grabbed piece must not outlive the window it was grabbed in, and the timer is stopped as
  // well.
  sTenavForgetGrab();
  Timer1.setEnabled(false);
}

void frmTenav2::Com1_Click() { Unload(); }

// ---------------------------------------------------------------------------
// Designs, list kind, shown items, text size

void frmTenav2::setDesignCaption(int n, const std::string& name) {
  if (n < 1 || n > 4) return;
  QFont f = Option2[n]->font();
  // The font follows the length without outer blanks; the caption is then fitted with the full
  // name.
  f.setPointSizeF(fTenavNameFont(Len(Trim(name))));
  Option2[n]->setFont(f);
  // A name longer than the advised four characters may still not fit.
  sCaptionFit(Option2[n], QString::fromStdString(name));
}

void frmTenav2::Option2_Click(int index) {
  TenavVars& t = gTenav;
  TenallVars& v = t.grid;
  if (index < 1 || index > 4) return;
  // While the button of the current design is disabled, a choice is ignored. The clamp keeps the
  // index valid even if iSizeSEL was never set.
  if (!fOwnEnabled(Option2[std::clamp<int>(v.iSizeSEL, 1, 4)])) return;
  // Set before the section is taken, so all reads and writes below belong to the new design.
  v.sSizeNo = std::to_string(index);
  const std::string sec = fTenavSection();
  // A design is asked for its name on its first choice, and only in a visible window. A cancelled
  // question leaves it unnamed and is repeated next time.
  if (t.DesignName[index].empty() && Visible()) {
    const std::string answer = Trim(InputBox(kNamePrompt, kNameTitle, t.DesignName[index]));
    if (!answer.empty()) {
      setDesignCaption(index, answer);
      t.DesignName[index] = answer;
    }
    SaveSetting(kAppName, sec, "SetteiName", t.DesignName[index]);
  }
  // The counts in use are the fallbacks, so a design that has stored nothing starts from the one
  // just left.
  sTenallReadCounts(v, sec, v.YMAX, v.XMAX, v.Hiritu);
  // Without a stored Ydiff the height is shared out: 9320 with YMAX 12 gives 7000 / 14 = 500. A
  // YMAX of 0 counts as 1, so the divisor is at least 3.
  v.Ydiff = GetSettingLong(kAppName, sec, "Ydiff",
                           static_cast<int32_t>(std::lround((Height() - 2320) / (std::max<int>(v.YMAX, 1) + 2))));
  // Depends on the Ydiff just read: Hiritu 3 and Ydiff 500 give a fallback of 300.
  v.Xdiff = GetSettingLong(kAppName, sec, "Xdiff", static_cast<int32_t>(std::lround(v.Hiritu * static_cast<double>(v.Ydiff) / 5)));
  v.iYokoFLG = GetSettingInt(kAppName, sec, "iYokoFLG", v.iYokoFLG);
  t.FontRatiov2 = GetSettingInt(kAppName, "SIZE" + v.sSizeNo, "FontRatiov2", t.FontRatiov2);
  v.OwnFontRatio = t.FontRatiov2;
  band_.showFontRatio(t.FontRatiov2);
  // Form_Resize refuses to run while the window is disabled, so the move does not lay the grid out
  // with half of the new values.
  setEnabled(false);
  // A maximized or minimized window keeps its state; the stored size applies only to a normal one.
  if (WindowState() == WindowStateNormal)
    Move(Left(), Top(), fAbsSetting(sec, "Tenawid", Width()), fAbsSetting(sec, "TenaHei", Height()));
  // Read before Option1_Click, which stores the boxes under the new design and would otherwise
  // save the previous design's choices.
  band_.readChecks(sec);
  setEnabled(true);
  const int kind = std::clamp<int>(GetSettingInt(kAppName, sec, "AOption", 1), 0, 2);
  // An unchanged kind needs no handler, since the layout pass at the end covers it. The handler is
  // called directly after the tick.
  if (!Option1[kind]->isChecked()) {
    Option1[kind]->setChecked(true);
    Option1_Click(kind);
  }
  // Recorded last: the test at the top has to look at the previous design's button, and the next
  // opening starts with the design stored here.
  v.iSizeSEL = static_cast<int16_t>(index);
  SaveSettingInt(kAppName, "v2SIZE", "iSizeSEL", index);
  Form_Resize();
}

// Renames a design at any time, unlike the question in Option2_Click, which appears only while
// there is no name. An empty answer keeps the old one.
void frmTenav2::Option2_DblClick(int index) {
  if (index < 1 || index > 4) return;
  TenavVars& t = gTenav;
  t.grid.sSizeNo = std::to_string(index);
  const std::string answer = InputBox(kNamePrompt, kNameTitle, t.DesignName[index]);
  if (!answer.empty()) {
    const std::string name = Trim(answer);
    setDesignCaption(index, name);
    t.DesignName[index] = name;
  }
  SaveSetting(kAppName, fTenavSection(), "SetteiName", t.DesignName[index]);
}

// Switches the rows between teachers (0), classes (1) and rooms (2). The first and fourth boxes
// are renamed because the item heading the rows need not be repeated in the cells: a teacher list
// offers class and room names.
void frmTenav2::Option1_Click(int index) {
  TenallVars& v = gTenav.grid;
  if (index < 0 || index > 2) return;
  v.ViewKind = static_cast<int16_t>(index);
  // The bar is not blocked here, so a real change reaches Vbar_Change, which sets Ystart. If it
  // already stands at 1, Qt sends no change.
  Vbar->setValue(1);
  static const char* const first[] = {"クラス名", "先生名", "先生名"};
  static const char* const fourth[] = {"教室名", "教室名", "クラス名"};
  Check1[0]->setText(qs(first[index]));
  Check1[3]->setText(qs(fourth[index]));
  const std::string sec = fTenavSection();
  SaveSettingInt(kAppName, sec, "AOption", index);
  // Stored for the design in sSizeNo, so callers must have set that and loaded the boxes
  // beforehand.
  for (int i = 0; i < 4; ++i) SaveSettingInt(kAppName, sec, "Chk1" + std::to_string(i), Check1[i]->isChecked() ? 1 : 0);
  // A disabled window only records the kind; no layout pass is started.
  if (isEnabled()) Form_Resize();
  DoEvents();
}

void frmTenav2::Check1_Click(int index) { band_.Check1_Click(index); }

// Names the "SIZE" section explicitly, the same one Form_Load and Option2_Click read FontRatiov2
// from.
void frmTenav2::Option4_Click(int ratio) { band_.Option4_Click(ratio, "SIZE" + gTenav.grid.sSizeNo); }

// ---------------------------------------------------------------------------
// Rows, cell width, whole list, fit width

void frmTenav2::Command1_Click(int index) { band_.Command1_Click(index); }

void frmTenav2::Slider1_Change() { band_.Slider1_Change(); }

// The guards of this and the next two buttons drop a click that arrives while the same button's
// work is still running; each has its own flag, so different buttons do not block one another.
void frmTenav2::Command2_Click(int index) {
  ReentryGuard guard(command2Flag_);
  if (guard) band_.Command2_Click(index, true);
}

void frmTenav2::Command7_Click() {
  ReentryGuard guard(command7Flag_);
  if (guard) band_.Command7_Click(grid_.rowCount());
}

void frmTenav2::Command9_Click() {
  ReentryGuard guard(command9Flag_);
  if (guard) band_.Command9_Click();
}

// ---------------------------------------------------------------------------
// Timer, scrolling, keys, the drop hook

void frmTenav2::Timer1_Timer() { band_.Timer1_Timer(Timer1); }

void frmTenav2::Hbar_Change() {
  // The bar is also given values during opening, when there is no finished layout to redraw.
  if (loading_) return;
  gTenav.grid.Xstart = Hbar->value();
  band_.scrollRedraw(1, true);  // the row heads stay
}

void frmTenav2::Vbar_Change() {
  if (loading_) return;
  gTenav.grid.Ystart = Vbar->value();
  band_.scrollRedraw(0, true);
}

void frmTenav2::Pic1_MouseDown(int button, int shift, double x, double y) {
  (void)button;
  // The overview grid's selection stays: this grid only grabs.
  pointer_.press(shift, x, y, false);
}

void frmTenav2::Pic1_MouseMove(int button, int shift, double x, double y) {
  if (!isEnabled()) return;
  ReentryGuard guard(moveFlag_);
  if (!guard) return;
  // True leads to a drag attempt. When dragStart returns false, the move goes on to the tooltip
  // and the grab is kept.
  if (pointer_.moved(button, shift, x, y, Pic1->Width(), Pic1->Height())) {
    if (pointer_.dragStart(Pic1, gTenav.grid.DragIconSet)) return;
  } else if (!(button == 1 && GrabInfo.Class != 0 && GrabInfo.Lesson != 0) && GridPointer::fForgets()) {
    // With nothing grabbed only the tooltip changes; a drag preview goes.
    if (pointer_.forget({Pic1})) Form_Paint();
  }
  Pic1->setToolTip(QString::fromStdString(grid_.fPic1TipText()));
}

void frmTenav2::Pic1_MouseUp(int button, int shift, double x, double y) {
  (void)shift;
  // The cursor set during the grab is taken back before release, which may open the menu.
  Pic1->unsetCursor();
  pointer_.release(button, x, y, "popITIRAN");
}

void frmTenav2::Pic1_DragOver(QWidget* source, double x, double y, int state) {
  (void)state;
  // With neither class nor teacher grabbed the drag has lost its piece and is ended.
  if (GrabInfo.Class == 0 && GrabInfo.Teach == 0) {
    sDragEnd(source);
    return;
  }
  ReentryGuard guard(dragOverFlag_);
  if (!guard) return;
  TenallVars& v = gTenav.grid;
  // Updates the drop cell in v, which the lines below read.
  pointer_.dragOver(x, y, Pic1->Width(), Pic1->Height(), Hbar, Vbar);
  // The column-head row stands for data row 1.
  const DropPlace at = fGridCellPlace(v, v.iDropCol, 1);
  // Turns the visible row into a data row: iDropRow 3 with Ystart 10 gives 12, and the head row,
  // 0, gives 1.
  const int r = std::max<int>(v.iDropRow >= 1 ? static_cast<int>(v.Ystart + v.iDropRow - 1) : 0, 1);
  int entity = r, seat = 1;
  if (v.ViewKind == kTenallRoom) {
    // In the room list a row is not the room's number: RoomRows names the room and its lane. A row
    // past the end gives entity 0 and lane 1.
    const bool inRows = r < static_cast<int>(v.RoomRows.size());
    entity = inRows ? v.RoomRows[r].Room : 0;
    seat = inRows ? v.RoomRows[r].Lane : 1;
  }
  const CellPiece cell = fDragOverCell(v.ViewKind, entity, seat, r, at.day, at.period);
  // The plain icon means the row accepts the grabbed piece, the other icon that it belongs to
  // someone else.
  sDragIcon(fDragRowAccepted(v.ViewKind, cell, GrabInfo) ? fPieceDragIcon() : fPieceOtherRowIcon());
}

// A double-click brings no position of its own, so the cell of the last release, kept in pointer_,
// is used. The picture is disabled meanwhile so that no further click reaches it.
void frmTenav2::Pic1_DblClick() {
  if (gData.BusyState > 0) return;
  ReentryGuard guard(dblFlag_);
  if (!guard) return;
  Pic1->setEnabled(false);
  // The head row and the space below the last row name no entity: the
  // sheets' choice opens nothing there.
  const DropPlace at = fGridCellPlace(gTenav.grid, pointer_.upCol, pointer_.upRow);
  sTenallDblClick(at.view, at.entity, at.lane, at.day, at.period);
  Pic1->setEnabled(true);
  DoEvents();
}

void frmTenav2::Pic1_DragDrop(QWidget* source, double x, double y) {
  if (gData.BusyState > 0) return;
  ReentryGuard guard(dropFlag_);
  if (!guard) return;
  Pic1->setEnabled(false);
  // Marks the drop as coming from the auxiliary grid. The result's hojoRow is not used, since this
  // window shows no strips.
  const DropResult res = pointer_.drop(source, x, y, DropRules{.aux = true});
  if (res.end == DropEnd::Declined) Form_Paint();
  Pic1->setEnabled(true);
}

void frmTenav2::keyPressEvent(QKeyEvent* e) {
  // The key is looked at first and still passed on, so normal key handling is unaffected.
  sTenavEscStop(keyAscii(e));
  Form::keyPressEvent(e);
}

bool frmTenav2::event(QEvent* e) {
  // Losing the focus forgets the grabbed piece, but not in the middle of its drag.
  if (e->type() == QEvent::WindowDeactivate || e->type() == QEvent::FocusOut) sTenavLostFocus();
  return Form::event(e);
}

// Catches what the child controls would keep to themselves: double-clicks on the design buttons,
// for which QRadioButton has no signal, and key presses while a child has the focus. The
// double-click is consumed, the key goes on to the control.
bool frmTenav2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick)
    for (int n = 1; n <= 4; ++n)
      if (watched == Option2[n]) {
        Option2_DblClick(n);
        return true;
      }
  if (event->type() == QEvent::KeyPress) sTenavEscStop(keyAscii(static_cast<QKeyEvent*>(event)));
  return Form::eventFilter(watched, event);
}

}  // namespace hm
