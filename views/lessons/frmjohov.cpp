/*
 * Builds a page of picture tiles and draws a name and a week grid of marks into each. Form_Paint
 * discards the old tiles, lays the page out from the window size and the shared view sizes, then
 * makes each tile and has TilePaint draw it; a resize and a successful zoom end there too. geom_,
 * the measures inside a tile, is set there before the first TilePaint. A TileCols of 0 in page_
 * stops Form_Paint, which serves as a lock while the window sets its own size and after it
 * unloads.
 */
#include "views/lessons/frmjohov.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <new>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/namelist.h"
#include "common/occupancy.h"
#include "common/refresh.h"
#include "common/sheetopen.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/mdi_form.h"
#include "views/viewsutil.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace hm {

namespace {

constexpr const char* kTip = "ダブルクリックで詳細表示";

double mainWidth() {
  if (MdiForm* m = MdiForm::instance()) return m->Width();
  return screenTwips().width;
}

// Kind 3 opens the Lesson sheet, and a number outside 1 to 3 the Teach sheet.
SheetKind sheetOf(int kind) {
  switch (kind) {
    case 1: return SheetKind::Class;
    case 2: return SheetKind::Room;
    case 3: return SheetKind::Lesson;
    default: return SheetKind::Teach;
  }
}

}  // namespace

frmJohoV::frmJohoV() : Form("frmJohoV") {
  setCaption("関連情報のグラフィック表示");
  Command1 = new QPushButton(QString::fromUtf8("閉じる"), this);
  Twips::place(Command1, 60, 20, 972, 300);
  // The places of Command3 are the indexes Command3_Click takes; 0 and 1 stay null.
  Command3[2] = new QPushButton(QString::fromUtf8("拡大"), this);
  Twips::place(Command3[2], 1080, 20, 560, 300);
  Command3[3] = new QPushButton(QString::fromUtf8("縮小"), this);
  Twips::place(Command3[3], 1680, 20, 560, 300);
  Command2 = new QPushButton(QString::fromUtf8("一覧表示へ"), this);
  Command2->setFont(fJapaneseFont(7.8));
  Twips::place(Command2, 2280, 60, 1000, 250);
  Label2 = new QLabel(QString::fromUtf8("ダブルクリックで詳細表示が開きます"), this);
  Label2->move(Twips::toPixels(3480), Twips::toPixels(70));
  Label2->adjustSize();
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  for (int k : {2, 3}) connect(Command3[k], &QPushButton::clicked, this, [this, k] { Command3_Click(k); });
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Command3_Click", [this](const FormArgs& a) {
    // A missing argument or one that is no integer becomes 0, which Command3_Click ignores.
    const int32_t* i = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    Command3_Click(i ? *i : 0);
  });
  publish("Picture1_Paint", [this](const FormArgs& a) {
    const int32_t* i = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    Picture1_Paint(i ? *i : 0);
  });

  // Load: no tiles yet; the caller's Form_Paint makes them.
  setEnabled(false);
  sMousePtrSET(11);
  ViewGeom& g = sizes();
  sJohoGeomDefaults(g, gData.Nissuu, gData.Jigensuu);
  Move(0, 3400, g.XF, g.YF);
  double w = Width(), h = Height();
  // Form_Paint does nothing while TileCols is 0, so a layout has to exist before the caller's
  // first one.
  sJohoPageLayout(page_, g, w, h);
  sMousePtrSET(0);
  setEnabled(true);
  DoEvents();
}

// The sizes belong to the shared gUi, not to the window, so a zoom writes through this reference
// and outlasts the window.
ViewGeom& frmJohoV::sizes() const { return gUi.View[kViewV]; }

// Kinds 3 and 4 cross over: 3 uses Picture4, and 4 uses Picture3.
std::map<int, PictureBox*>& frmJohoV::tiles(int kind) {
  switch (kind) {
    case 1: return Picture1;
    case 2: return Picture2;
    case 3: return Picture4;
    default: return Picture3;
  }
}

// Looks up with find, since the map's index operator would add a null tile for an unknown item.
PictureBox* frmJohoV::tile(int kind, int index) const {
  const std::map<int, PictureBox*>& m = const_cast<frmJohoV*>(this)->tiles(kind);
  auto it = m.find(index);
  return it == m.end() ? nullptr : it->second;
}

void frmJohoV::Form_Resize() {
  Form_Paint();
  DoEvents();
}

void frmJohoV::Form_Paint() {
  if (WindowState() == WindowStateMinimized || page_.TileCols == 0) return;
  QPointer<frmJohoV> self(this);
  for (auto* m : {&Picture1, &Picture2, &Picture3, &Picture4}) {
    // A tile's double click sets the window state, which can lead here through a resize, so a tile
    // is not deleted while its own handler may still be running.
    for (auto& [i, p] : *m) p->deleteLater();
    m->clear();
  }
  sMousePtrSET(11);
  const ViewGeom& g = sizes();
  double w = Width(), h = Height();
  sJohoPageLayout(page_, g, w, h);
  if (w != Width() || h != Height()) {
    // The count is noted and put back after the Move; left at 0, it would stop each later
    // Form_Paint.
    const int16_t cols = page_.TileCols;
    page_.TileCols = 0;  // the resize this raises must not lay out again
    Move(Left(), Top(), w, h);
    page_.TileCols = cols;
  }
  geom_ = fTeianVGeom(g.Xp, g.Yp);
  for (const JohoTile& t : fJohoTiles(page_, g)) {
    auto* p = new PictureBox(this);
    // The names follow the members, not the kinds: item 5 of kind 3 is Picture4_5.
    p->setObjectName(QString("Picture%1_%2").arg(t.kind == 3 ? 4 : t.kind == 4 ? 3 : t.kind).arg(t.index));
    p->AutoRedraw = true;
    p->setToolTip(QString::fromUtf8(kTip));
    const int kind = t.kind, index = t.index;
    p->DblClick = [this, kind, index] { Tile_DblClick(kind, index); };
    p->Move(t.left, t.top, g.Xp, g.Yp);
    // Shown and entered in the map before painting, because TilePaint passes over a tile that is
    // hidden or not found.
    p->show();
    tiles(kind)[index] = p;
    TilePaint(kind, index);
    // TilePaint ends in DoEvents, during which the window can be closed and deleted; no member may
    // be touched after that.
    if (!self) return;
  }
  DoEvents();
  if (!self) return;
  sMousePtrSET(0);
  DoEvents();
}

void frmJohoV::TilePaint(int kind, int index) {
  PictureBox* t = tile(kind, index);
  if (!t || t->isHidden() || geom_.scale <= 0 || index < 1 || index > fJItemCount(static_cast<int16_t>(kind))) return;
  ReentryGuard guard(paintFlags_[static_cast<size_t>(kind)]);
  // The flag is held through the DoEvents at the end, so a paint of the same kind asked for
  // meanwhile is dropped, except for rooms.
  if (kind != 2 && !guard) return;
  t->Cls();
  const JohoLook look = fJohoLook(kind, fJohoLoad(kind, index), geom_.D, geom_.P);
  if (look.setBack) t->setBackColor(look.back);
  if (!look.tip.empty()) t->setToolTip(QString::fromUtf8(look.tip.c_str()));
  t->ForeColor = fNameColor(kind, index);
  t->FontSize = geom_.scale;
  t->CurrentX = 10;
  t->CurrentY = 0;
  // A name with its reason wider than the tile is set smaller to fit it.
  const std::string title = fFontToFit(*t, fMasterName(kind, index) + look.reason, t->ScaleWidth() - 20);
  t->Print(title);
  t->FontSize = geom_.scale;
  t->ForeColor = 0;
  const TimetableData& d = gData;
  // Stays null when the table is shorter than the index; the tile then shows its name only.
  const SlotGrid* grid = nullptr;
  auto take = [&](const auto& tbl) {
    if (index < static_cast<int>(tbl.size())) grid = &tbl[static_cast<size_t>(index)].Grid;
  };
  switch (kind) {
    case 1: take(d.ClassTbl); break;
    case 2: take(d.RoomTbl); break;
    case 3: take(d.LessonTbl); break;
    default: take(d.TeachTbl); break;
  }
  if (!grid) return;
  for (int day = 1; day <= geom_.D; ++day)
    for (int p = 1; p <= geom_.P; ++p) {
      const SlotRef ref = fSlotRef(kind, index, slotIndex(day, p));
      // The state is read only from a slot that holds something; otherwise it counts as 0.
      const int stat = ref && ref.slot->SlotCnt >= 1 ? ref.no->SlotStat[1] : 0;
      const int mark = fTeianVIcon(kind, grid->at(day, p), stat);
      // The strip has cells 0 to 63; a mark outside them leaves the slot blank.
      if (mark < 0 || mark > 63) continue;
      // With a column pitch of 100, day 3 starts at 2 × 100 + 10 = 210; the header keeps the
      // name's line free above period 1.
      t->PaintPicture(fPicClip1().GraphicCell(mark), (day - 1) * geom_.colPitch + 10,
                      (p - 1) * geom_.rowPitch + 10 + geom_.header, geom_.iconW, geom_.iconH);
    }
  t->update();
  DoEvents();
}

void frmJohoV::Command1_Click() { Unload(); }

void frmJohoV::Command2_Click() {
  QPointer<frmJohoV> self(this);
  gOpt.CSv3 = 1;
  if (sFormOpen("frmTenav3")) callForms("frmTenav3", "Form_Paint");
  sOptionCSv3Call();
  // The calls above may have closed this window already.
  if (self) Unload();
}

void frmJohoV::Command3_Click(int index) {
  ViewGeom& g = sizes();
  if (index != 2 && index != 3) return;
  // False leaves the tiles as they are, without a repaint.
  if (!sJohoZoom(g, geom_.scale, index == 2 ? +1 : -1, mainWidth(), geom_.D, geom_.P)) return;
  Form_Paint();
  DoEvents();
}

void frmJohoV::Tile_DblClick(int kind, int index) {
  // The flags are indexed by the kind itself, so its range is checked first.
  if (kind < 1 || kind > 4) return;
  ReentryGuard guard(dblFlags_[static_cast<size_t>(kind)]);
  if (!guard) return;
  try {
    setWindowState(WindowStateNormal);
    const SheetKind sheet = sheetOf(kind);
    if (!fSheetBringUp(sheet, index)) sSheetNew(sheet, index, -1);
  } catch (const std::bad_alloc&) {
    DoEvents();
    // Only a teacher tile reports the shortage; the other kinds give up silently.
    if (kind == 4)
      MsgBox("メモリまたはディスク容量が不足してきました", MsgButtons::OK, MsgIcon::None, "システムリソース不足");
    return;
  }
  DoEvents();
}

void frmJohoV::Form_Unload(int& cancel) {
  (void)cancel;
  DoEvents();
  // Back to the normal state first, so that the size kept is not that of a minimized or maximized
  // window.
  setWindowState(WindowStateNormal);
  ViewGeom& g = sizes();
  g.XF = static_cast<int32_t>(std::lround(Width()));
  g.YF = static_cast<int32_t>(std::lround(Height()));
  const std::string L = kViewLetters[kViewV];
  SaveSettingInt(kAppName, "SIZE", "ViewXp" + L, g.Xp);
  SaveSettingInt(kAppName, "SIZE", "ViewYp" + L, g.Yp);
  SaveSettingInt(kAppName, "SIZE", "ViewXF" + L, g.XF);
  SaveSettingInt(kAppName, "SIZE", "ViewYF" + L, g.YF);
  // A Form_Paint that still arrives finds 0 and returns.
  page_.TileCols = 0;
}

}  // namespace hm
