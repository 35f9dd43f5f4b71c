// The related-information grid window: controls, loading of the related
// items, layout pass, repaint, closing, the buttons, and the pointer over
// the grid.
#include "views/grids/frmtenav3.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/refresh.h"
#include "common/runui.h"
#include "engine/base/komainfo.h"
#include "engine/edits/sheets/sheet_dblclick.h"
#include "engine/edits/koma/tenaosi.h"
#include "platform/dialogs.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/help_key.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "views/grids/grid_wire.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenall_layout.h"
#include "views/grids/tenall_slot.h"
#include "views/grids/tenav.h"
#include "views/viewsutil.h"

namespace hm {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }

double absSetting(const char* key, double def) { return fAbsSetting(kTenav3Section, key, def); }

}  // namespace

frmTenav3::frmTenav3()
    : Form("frmTenav3"),
      Pic1(new PictureBox(this)),
      Timer1(this, 1000, false),
      unusedStrip2_(new PictureBox(this)),
      unusedStrip3_(new PictureBox(this)),
      grid_(gTenav3.grid, *Pic1, *unusedStrip2_, *unusedStrip3_) {
  setCaption("関連情報の一覧表示");
  buildControls();
  publish("Form_Load", [this] { Form_Load(); });
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("reDisp", [this] { reDisp(); });
  publish("sNarabiSET", [] { sNarabiSET(); });
  publish("siCRLTJSClear", [this] { grid_.siCRLTJSClear(); });
  Form_Load();
}

frmTenav3::~frmTenav3() = default;

void frmTenav3::buildControls() {
  setFont(fJapaneseFont(8));
  unusedStrip2_->hide();
  unusedStrip3_->hide();
  Com1 = placed(new QPushButton(qs("閉じる"), this), 60, 80, 960, 600);
  Command3 = placed(new QPushButton(qs("ﾀｲﾙ表示へ"), this), 60, 720, 960, 320);
  Command6 = placed(new QPushButton(qs("一手戻し"), this), 1080, 120, 1300, 440);
  Command8 = placed(new QPushButton(qs("一手戻しUndo"), this), 1080, 600, 1300, 440);
  sHelpTopicSET(this, 3500);
  for (QWidget* undo : {Command6, Command8}) sHelpTopicSET(undo, 3450);
  Frame3 = placed(new QGroupBox(qs("表示項目"), this), 2520, 0, 1692, 1080);
  // The boxes stand 40 to 50 twips lower than the layout's, so that the
  // frame's title in this face does not run into the first.
  Check1[0] = placed(new QCheckBox(qs("先生名/クラス名"), Frame3), 60, 230, 1572, 200);
  Check1[1] = placed(new QCheckBox(qs("科目(選択)名"), Frame3), 60, 450, 1200, 200);
  Check1[3] = placed(new QCheckBox(qs("教室名/クラス名"), Frame3), 60, 660, 1600, 200);
  Check1[2] = placed(new QCheckBox(qs("授業ID"), Frame3), 60, 860, 1092, 200);
  Check1[0]->setChecked(true);
  Check1[1]->setChecked(true);
  Command9 = placed(new QPushButton(qs("横幅一杯"), this), 4260, 20, 900, 240);
  Command7 = placed(new QPushButton(qs("全体表示"), this), 5196, 20, 900, 240);
  // The width buttons, the zoom buttons and the slider take the auxiliary
  // grid's heights in the same band (|<< and >>| 40 twips higher than the
  // layout's, the least that holds their captions; the row below follows).
  Command2[0] = placed(new QPushButton(qs("|<<"), this), 4260, 260, 900, 220);
  Command2[1] = placed(new QPushButton(qs(">>|"), this), 5196, 260, 900, 220);
  Command1[1] = placed(new QPushButton(qs("縮小"), this), 4260, 485, 490, 230);
  Slider1 = placed(new QSlider(Qt::Horizontal, this), 4740, 500, 860, 210);
  Command1[0] = placed(new QPushButton(qs("拡大"), this), 5604, 485, 490, 230);
  Slider1->setMinimum(1);
  // The frame's title as a label beside the options, as in the other grid
  // windows: a title above them would leave them no room in the band.
  Frame4 = placed(new QGroupBox(QString(), this), 4260, 715, 2180, 365);
  placed(new QLabel(qs("文字サイズ"), Frame4), 120, 110, 765, 220);
  Option4[12] = placed(new QRadioButton(qs("大"), Frame4), 900, 110, 420, 220);
  Option4[10] = placed(new QRadioButton(qs("中"), Frame4), 1320, 110, 420, 220);
  Option4[7] = placed(new QRadioButton(qs("小"), Frame4), 1740, 110, 420, 220);
  Pic1->AutoRedraw = true;
  Pic1->Move(240, 1100, 11000, 3000);
  Pic1->setObjectName("Pic1");
  Vbar = new QScrollBar(Qt::Vertical, this);
  Hbar = new QScrollBar(Qt::Horizontal, this);
  for (QScrollBar* b : {Vbar, Hbar}) {
    b->setMinimum(1);
    b->setTracking(false);
  }

  using W = frmTenav3;
  sClicksWire<W>(this, {{Com1, &W::Com1_Click},
                        {Command3, &W::Command3_Click},
                        {Command6, &W::Command6_Click},
                        {Command8, &W::Command8_Click},
                        {Command7, &W::Command7_Click},
                        {Command9, &W::Command9_Click}});
  sGridBandWire(this);
  Timer1.Timer = [this] { Timer1_Timer(); };
  Pic1->KeyPress = [](int& k) { sTenavEscStop(k); };
  Pic1->setMouseTracking(true);
  Pic1->MouseDown = [this](int b, int s, double x, double y) { Pic1_MouseDown(b, s, x, y); };
  Pic1->MouseMove = [this](int b, int s, double x, double y) { Pic1_MouseMove(b, s, x, y); };
  Pic1->MouseUp = [this](int b, int s, double x, double y) { Pic1_MouseUp(b, s, x, y); };
  Pic1->DblClick = [this] { Pic1_DblClick(); };
  setDropTarget(Pic1, {[this](QWidget* src, double x, double y, int st) { Pic1_DragOver(src, x, y, st); },
                       [this](QWidget* src, double x, double y) { Pic1_DragDrop(src, x, y); }});
  // A piece released over the window's own controls or its background goes
  // nowhere: the drag ends and nothing moves.
  setDropTarget(this, {[](QWidget*, double, double, int) { sDragIcon(fPieceOtherRowIcon()); },
                       [](QWidget* src, double, double) {
                         GrabInfo.Class = 0;
                         GrabInfo.Teach = 0;
                         sDragEnd(src);
                         DoEvents();
                       }});
}

// ---------------------------------------------------------------------------
// Loading

void frmTenav3::Form_Load() {
  Tenav3Vars& t = gTenav3;
  TenallVars& v = t.grid;
  loading_ = true;
  sKanrenRowsSET(v);
  sMousePtrSET(11);
  sMainMenuCheck("menuITIRAN", true);
  sNarabiSET();
  sSlotNoSET();
  hide();
  v.iYokoFLG = GetSettingInt(kAppName, kTenav3Section, "iYokoFLG", 0);
  sTenallReadCounts(v, kTenav3Section, 8, 12, 4);
  // The character size is the auxiliary grid's as well.
  gTenav.FontRatiov2 = GetSettingInt(kAppName, "SIZE", "FontRatiov2", 10);
  v.OwnFontRatio = gTenav.FontRatiov2;
  band_.showFontRatio(gTenav.FontRatiov2);
  setEnabled(false);
  const double height = fTenavOpenHeight(absSetting("TenaHei", 7830));
  const double width = fTenavOpenWidth(absSetting("Tenawid", 14820));
  const double top = absSetting("ATOP", 240), left = absSetting("ALEFT", 240);
  if (!opened_) v.Check1 = {1, 1, 0, 0};
  band_.readChecks(kTenav3Section);
  Move(left, top, width, height);
  opened_ = true;

  Timer1.setEnabled(true);
  Show();
  v.Nstart = 1;
  for (int i = 0; i < 4; ++i) v.Check1[i] = Check1[i]->isChecked() ? 1 : 0;
  v.iLcnt = fTenallLines(v);

  TenallGeom g;
  int sliderValue = 1;
  sTenavOpenGeom(v, Height(), Width(), v.KanrenRowCnt, gGrid.ColCount, gTenav.FontRatiov2,
                 band_.storedYdiff(kTenav3Section), g, sliderValue);
  // Every related row can be scrolled to, a page at a time of the rows shown.
  band_.placeOpening(g, std::max<int>(v.KanrenRowCnt + 1, 1), std::max<int>(v.YMAX, 1), sliderValue);
  undoButtons();
  setEnabled(true);
  raise();
  loading_ = false;
  DoEvents();
  sMousePtrSET(0);

  band_.wholeWhileRunning(v.KanrenRowCnt);
  Form_Resize();

  if (!t.GuideQueued) {
    t.GuideQueued = true;
    sTenavGuideShow(
        "ＡＩ一覧表示の関連情報表示です。配置された授業を先生・クラス・教室・科目をまとめて一覧出来ます。"
        "オプションの指定でタイル形式のグラフィック表示と切り替えられます。\r\r"
        "この表示を見ながら、ＡＩ一覧表示でコマの配置調整を行います");
  }
}

// ---------------------------------------------------------------------------
// Layout pass, repaint, closing

void frmTenav3::Form_Resize() {
  if (loading_ || !Enabled() || !Visible()) return;
  ReentryGuard guard(resizeFlag_);
  if (!guard) return;
  if (band_.layoutPass(gTenav3.grid.KanrenRowCnt, fTenav3Rule(gTenav.FontRatiov2), false)) undoButtons();
  savePlace();
}

void frmTenav3::Form_Paint() {
  {
    ReentryGuard guard(paintFlag_);
    if (!guard) return;
    Form_Resize();
    grid_.sGridDisp();
    undoButtons();
  }
  band_.saveSizes();
}

void frmTenav3::undoButtons() {
  const UndoState& u = gUndo;
  Command6->setEnabled(u.ItteDepth > 0);
  Command8->setEnabled(u.ItteRedoDepth != 0 && u.ItteRedoDepth != u.ItteDepth);
}

void frmTenav3::savePlace() {
  SaveSetting(kAppName, kTenav3Section, "ATOP", fSingleText(Top()));
  SaveSetting(kAppName, kTenav3Section, "ALEFT", fSingleText(Left()));
}

void frmTenav3::Form_Unload(int& cancel) {
  (void)cancel;
  if (WindowState() == WindowStateMinimized) {
    setWindowState(WindowStateNormal);
    DoEvents();
  }
  band_.forgetSaved();
  band_.saveSizes();
  savePlace();
  sMainMenuCheck("menuITIRAN", false);
  sTenavForgetGrab();
  // The other grids no longer frame the piece marked from here.
  SelInfo.Index = 0;
  Timer1.setEnabled(false);
}

void frmTenav3::Com1_Click() { Unload(); }

void frmTenav3::Command3_Click() {
  // To the tile view of the same list; the option is not saved here.
  gOpt.CSv3 = 0;
  if (fFormShow("frmJohoV", false)) {
    const int id = fFormLoadedId("frmJohoV");
    callForm(id, "Form_Paint");
    formZOrder(id);
    setFormWindowState(id, WindowStateNormal);
  }
  sOptionCSv3Call();
  Unload();
}

void frmTenav3::Command6_Click() {
  ReentryGuard guard(command6Flag_);
  if (!guard || gData.BusyState > 0) return;
  sItteModosu();
}

void frmTenav3::Command8_Click() {
  ReentryGuard guard(command8Flag_);
  if (!guard || gData.BusyState > 0) return;
  sItteModosiUndo();
}

// ---------------------------------------------------------------------------
// Shown items, text size

void frmTenav3::Check1_Click(int index) { band_.Check1_Click(index); }

void frmTenav3::Option4_Click(int ratio) { band_.Option4_Click(ratio, "SIZE"); }

// ---------------------------------------------------------------------------
// Zoom, column width, whole week, fit width

void frmTenav3::Command1_Click(int index) { band_.Command1_Click(index); }

void frmTenav3::Slider1_Change() { band_.Slider1_Change(); }

void frmTenav3::Command2_Click(int index) {
  ReentryGuard guard(command2Flag_);
  if (guard) band_.Command2_Click(index, false);
}

void frmTenav3::Command7_Click() {
  ReentryGuard guard(command7Flag_);
  if (guard) band_.Command7_Click(gTenav3.grid.KanrenRowCnt);
}

void frmTenav3::Command9_Click() {
  ReentryGuard guard(command9Flag_);
  if (guard) band_.Command9_Click();
}

// ---------------------------------------------------------------------------
// Timer, scrolling, keys

void frmTenav3::Timer1_Timer() { band_.Timer1_Timer(Timer1); }

void frmTenav3::Hbar_Change() {
  if (loading_) return;
  gTenav3.grid.Xstart = Hbar->value();
  band_.scrollRedraw(1, false);  // the row labels stay
}

void frmTenav3::Vbar_Change() {
  if (loading_) return;
  gTenav3.grid.Ystart = Vbar->value();
  band_.scrollRedraw(0, false);
}

void frmTenav3::keyPressEvent(QKeyEvent* e) {
  sTenavEscStop(keyAscii(e));
  Form::keyPressEvent(e);
}

bool frmTenav3::event(QEvent* e) {
  // Losing the focus forgets the grabbed piece (not in the middle of its drag)
  // and keeps the window's place.
  if (e->type() == QEvent::WindowDeactivate) {
    sTenavLostFocus();
    savePlace();
  }
  return Form::event(e);
}

bool frmTenav3::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) sTenavEscStop(keyAscii(static_cast<QKeyEvent*>(event)));
  return Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The pointer over the grid

int frmTenav3::listRow(int r) const {
  const TenallVars& v = gTenav3.grid;
  return r != 0 ? static_cast<int>(v.Ystart + r - 1) : 0;
}

void frmTenav3::Pic1_MouseDown(int button, int shift, double x, double y) {
  (void)button;
  const TenallVars& v = gTenav3.grid;
  const int L = listRow(fCellOf(y, v.Ydiff, false));
  if (L < 1 || L > v.KanrenRowCnt || fGridRow(v, L).view < 0) {
    // The header row and below the last row: nothing is grabbed.
    sKomaInfoCLR(GrabInfo);
    sKomaInfoCLR(DropInfo);
    GrabInfo.Kind = 0;
    ClickInfo = GrabInfo;
    pointer_.downCol = fCellOf(x, v.Xdiff);
    pointer_.downRow = fCellOf(y, v.Ydiff, false);
    return;
  }
  pointer_.press(shift, x, y, false);
  // The pop-up commands tell the row's kind from it.
  GrabInfo.KanrenKind = ClickInfo.KanrenKind = v.KanrenRows[L].Kind;
}

void frmTenav3::Pic1_MouseMove(int button, int shift, double x, double y) {
  DoEvents();
  if (!isEnabled()) return;
  ReentryGuard guard(moveFlag_);
  if (!guard) return;
  TenallVars& v = gTenav3.grid;
  if (pointer_.moved(button, shift, x, y, Pic1->Width(), Pic1->Height())) {
    if (pointer_.dragStart(Pic1, v.DragIconSet)) return;
  } else if (!(button == 1 && GrabInfo.Class != 0 && GrabInfo.Lesson != 0) && GridPointer::fForgets()) {
    // With nothing held only the hover text changes; a drag preview goes.
    if (pointer_.forget({Pic1})) Form_Paint();
  }
  // Below the last row the text stays.
  const int L = std::max(listRow(v.iDropRow), 1);
  if (fGridRow(v, L).view >= 0) Pic1->setToolTip(QString::fromStdString(grid_.fPic1TipText()));
}

void frmTenav3::Pic1_MouseUp(int button, int shift, double x, double y) {
  (void)shift;
  const TenallVars& v = gTenav3.grid;
  Pic1->unsetCursor();
  const int L = listRow(fCellOf(y, v.Ydiff, false));
  GrabInfo.KanrenKind = L >= 1 && L <= v.KanrenRowCnt && L < static_cast<int>(v.KanrenRows.size())
                            ? v.KanrenRows[L].Kind
                            : int16_t{0};
  pointer_.release(button, x, y, "popITIRANK");
  Form_Paint();
}

void frmTenav3::Pic1_DragOver(QWidget* source, double x, double y, int state) {
  (void)state;
  if (GrabInfo.Class == 0 && GrabInfo.Teach == 0) {
    sDragEnd(source);
    return;
  }
  ReentryGuard guard(dragOverFlag_);
  if (!guard) return;
  TenallVars& v = gTenav3.grid;
  pointer_.dragOver(x, y, Pic1->Width(), Pic1->Height(), Hbar, Vbar);
  const int L = listRow(v.iDropRow);
  // Past the element after the last row the icon stays.
  if (L < 1 || L > v.KanrenRowCnt + 1 || L >= static_cast<int>(v.KanrenRows.size())) return;
  const DropPlace at = fGridCellPlace(v, v.iDropCol, 0);
  const KanrenRec& e = v.KanrenRows[L];
  const GridRow row = fGridRow(v, L);
  CellPiece cell;
  if (row.view >= 0) {
    cell = fDragOverCell(row.view, e.Index, 1, std::max<int>(e.Index, 1), at.day, at.period);
  } else {
    cell.cls = cell.teach = std::max<int>(e.Index, 1);
  }
  sDragIcon(fKanrenDragWarn(e.Kind, cell, GrabInfo) ? fPieceOtherRowIcon() : fPieceDragIcon());
}

void frmTenav3::Pic1_DragDrop(QWidget* source, double x, double y) {
  if (gData.BusyState > 0) return;
  ReentryGuard guard(dropFlag_);
  if (!guard) return;
  sDragEnd(source);
  if (!fFromGridOrStrip(source)) return;
  Pic1->setEnabled(false);
  TenallVars& v = gTenav3.grid;
  v.iDropCol = fCellOf(x, v.Xdiff);
  v.iDropRow = fCellOf(y, v.Ydiff, false);
  const DropPlace cell = fGridCellPlace(v, v.iDropCol, 0);
  // The heading row and the space below the last row are no row: the
  // proposal mask is still told, the grab stays.
  const GridRow row = fGridRow(v, listRow(v.iDropRow));
  const DropResult res = sKomaDrop(DropPlace{row.view < 0 ? int{kRowNone} : row.view, row.entity, 1, cell.day, cell.period},
                                   DropRules{.aux = true});
  if (res.end == DropEnd::Declined) Form_Paint();
  Pic1->setEnabled(true);
}

void frmTenav3::Pic1_DblClick() {
  if (gData.BusyState > 0) return;
  ReentryGuard guard(dblFlag_);
  if (!guard) {
    sKomaInfoCLR(GrabInfo);
    return;
  }
  Pic1->setEnabled(false);
  const TenallVars& v = gTenav3.grid;
  const int L = listRow(pointer_.upRow);
  const DropPlace at = fGridCellPlace(v, pointer_.upCol, 0);
  const GridRow row = fGridRow(v, L);
  // The header row and below the last row open nothing.
  if (row.view >= 0) sKanrenDblClick(row.view, row.entity, at.day, at.period);
  else sKomaInfoCLR(GrabInfo);
  Pic1->setEnabled(true);
  DoEvents();
}

}  // namespace hm
