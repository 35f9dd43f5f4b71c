/*
 * Shows the teachers as pages of small tiles and turns clicks on them into changes of their
 * unavailable half days. The constructor builds the controls and runs load(), which works out the
 * geometry and creates the first tiles; after that Form_Paint lays out the current page and calls
 * Picture1_Paint for each teacher on it. The page state is in k_, while the tile and window sizes
 * sit in gUi and outlive the window. DoEvents may destroy the window, so QPointers to it are
 * tested at several points.
 */
#include "options/frmteachka.h"

#include <QPointer>
#include <algorithm>
#include <new>
#include <vector>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/refresh.h"
#include "common/sheetopen.h"
#include "engine/edits/koma/slot_hazusi.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Failures are counted over the whole opening: five are retried, the sixth is reported and ends
// it.
constexpr int kMemoryRetries = 6;

ViewGeom& geom() { return gUi.View[kViewTK]; }

int teacherCount() { return std::max<int>(gData.TeachCnt, 0); }

void takeOff(int16_t teacher, int16_t day, int16_t period) {
  // Into the undo step the click opened.
  subKomaHazusiTea(teacher, day, period, 2);
}

}  // namespace

frmTeachKA::frmTeachKA() : Form("frmTeachKA") {
  design();
  load();
}

void frmTeachKA::design() {
  setCaption("先生禁制一括設定");
  auto button = [this](const char* caption, double l, double t, double w, double h) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    Twips::place(b, l, t, w, h);
    b->setFont(fJapaneseFont(7.8));
    return b;
  };
  Command1 = button("閉じる", 60, 60, 740, 620);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  const char* const captions[4] = {"次頁", "前頁", "拡大", "縮小"};
  const double places[4][2] = {{936, 60}, {936, 380}, {1704, 60}, {1704, 380}};
  for (int i = 0; i < 4; ++i) {
    Command3[i] = button(captions[i], places[i][0], places[i][1], 720, 300);
    connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
  }
  setDefaultButton(Command3[0]);

  Frame1 = new QGroupBox(this);
  Twips::place(Frame1, 2640, 0, 5292, 700);
  PicHelp = new PictureBox(Frame1);
  PicHelp->Move(60, 100, 5184, 580);
  PicHelp->AutoRedraw = true;
  PicHelp->FontName = "MS UI Gothic";
  PicHelp->FontSize = 9;
  Check1 = new QCheckBox(QString::fromUtf8("配置済み授業を残り駒にして禁制にする"), PicHelp);
  Check1->setFont(fJapaneseFont(7.8));
  // 140 twips cannot hold a line of 7.8 points: heightened to fit.
  Twips::place(Check1, 2040, 30, 3132, 165);

  auto* tmpl = new PictureBox(this);
  tmpl->Move(0, 840, 1212, 1452);
  tmpl->AutoRedraw = true;
  tmpl->setToolTip(QString::fromUtf8("右クリックでメニュー選択"));
  tmpl->hide();
  Picture1[0] = tmpl;

  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Command3_Click", [this](const FormArgs& a) { Command3_Click(fFormArgInt(a)); });
  publish("Picture1_Paint", [this](const FormArgs& a) { Picture1_Paint(fFormArgInt(a)); });
  publish("Picture1_DblClick", [this](const FormArgs& a) { Picture1_DblClick(fFormArgInt(a)); });
}

// With create false, a tile that does not exist gives null, which Picture1_Paint tests for. The
// handlers capture the index by value, so a tile keeps reporting its own teacher.
PictureBox* frmTeachKA::tile(int index, bool create) {
  return fPictureArrayItem(Picture1, this, index, create, [&](PictureBox& t) {
    t.setToolTip(QString::fromUtf8("右クリックでメニュー選択"));
    t.Move(0, 840, geom().Xp, geom().Yp);
    t.DblClick = [this, index] { Picture1_DblClick(index); };
    t.MouseUp = [this, index](int button, int, double x, double y) { Picture1_MouseUp(index, button, x, y); };
  });
}

// With 10 teachers on a page of 12 the tiles are kept, and the next Form_Paint only moves and
// resizes them. With 30 they are unloaded and Form_Paint creates those it needs. The test needs
// the old page size, so Command3_Click calls this before it replaces k_.
void frmTeachKA::removeTiles() {
  if (teacherCount() <= k_.Pg.PageSize) return;
  sPictureArrayUnloadAll(Picture1);
}

void frmTeachKA::load() {
  QPointer<frmTeachKA> self(this);
  // Form_Resize returns while the window is disabled, so the Move calls below do not start a
  // repaint halfway through the opening.
  setEnabled(false);
  Move(Left(), Top(), kKinseiWinW, kKinseiWinH);
  gUi.TeachAOpen = 1;
  k_.Pg.TopTile = 1;
  sMousePtrSET(11);
  sFormEnable(ClassName(), false);
  int memoryErrors = 0;
  // Out of memory is retried after a turn of the message loop, a few times
  // over the whole opening; any other failure is reported and the opening
  // goes on with the next step.
  auto step = [&](auto fn) {
    for (;;) {
      try {
        fn();
        return true;
      } catch (const std::bad_alloc&) {
        DoEvents();
        if (++memoryErrors < kMemoryRetries) continue;
        MsgBox("メモリまたはディスクの作業領域が不足しています。処理を正常に続けられません。", MsgButtons::OK,
               MsgIcon::Critical, "memory error");
        return false;
      } catch (const std::exception&) {
        MsgBox("Load Error 5", MsgButtons::OK, MsgIcon::Critical, "Load Error");
        return true;
      }
    }
  };
  const int days = std::max<int>(gData.Nissuu, 1);
  ViewGeom& g = geom();
  double winW = kKinseiWinW, winH = kKinseiWinH;
  bool ok = step([&] {
    sKinseiGeomDefaults(g, days);
    winW = g.XF;
    winH = g.YF;
    sKinseiStart(k_, winW, winH, g.Xp, g.Yp, days);
    Move(Left(), Top(), winW, winH);
  });
  const int count = teacherCount();
  // One tile beyond the page is created but not placed. With 30 teachers and a page of 12 this
  // makes tiles 1 to 13 and places 1 to 12.
  for (int i = 1; ok && i <= count && i <= k_.Pg.PageSize + 1; ++i) {
    ok = step([&] {
      PictureBox* t = tile(i, true);
      t->Move(t->Left(), t->Top(), g.Xp, g.Yp);
      if (i <= k_.Pg.PageSize) {
        t->Move(fTileLeft(k_.Pg, i, g.Xp), fTileTop(k_.Pg, i, g.Yp));
        t->show();
        Picture1_Paint(i);
      }
    });
    if (!self) return;
  }
  sMousePtrSET(0);
  sFormEnable(ClassName(), true);
  if (!ok) {
    Unload();
    return;
  }
  setEnabled(true);
  DoEvents();
  if (!self) return;
  if (sKinseiGuide())
    sInfoVisible();
}

void frmTeachKA::Form_Resize() {
  if (!Enabled() || WindowState() == WindowStateMinimized) return;
  if (Width() > 3200) Frame1->resize(Twips::toPixels(Width() - 2820), Frame1->height());
  Form_Paint();
  DoEvents();
}

void frmTeachKA::showEvent(QShowEvent* e) {
  Form::showEvent(e);
  // The tiles are drawn by the repaint that showing the window brings; the
  // opening drew nothing while the window was hidden.
  if (isEnabled()) Form_Paint();
}

void frmTeachKA::Form_Paint() {
  // Form_Unload sets PageCols to 0, so a repaint that arrives while the window closes stops here
  // instead of building tiles again.
  if (WindowState() == WindowStateMinimized || k_.Pg.PageCols == 0) return;
  QPointer<frmTeachKA> self(this);
  sMousePtrSET(11);
  sFormEnable(ClassName(), false);
  // The busy state is taken only when idle and given back below only if it is still the tile
  // paint's, so a repaint inside another job leaves that job's state alone.
  if (gData.BusyState == kBusyIdle) gData.BusyState = kBusyTilePaint;
  const ViewGeom& g = geom();
  const int days = std::max<int>(gData.Nissuu, 1);
  const int count = teacherCount();
  double winW = Width(), winH = Height();
  sKinseiLayout(k_, winW, winH, g.Xp, g.Yp, days, count);
  // sKinseiLayout may change the size handed to it; moving only when it did avoids a needless
  // resize on each repaint.
  if (winW != Width() || winH != Height()) Move(Left(), Top(), winW, winH);
  if (self && count > 0) {
    for (const auto& [i, t] : Picture1) t->hide();
    DoEvents();
  }
  // The last page may be partly filled: with 30 teachers, 12 tiles a page and TopTile 25 this is
  // min(30, 36) = 30, so tiles 25 to 30 are drawn.
  const int last = self ? std::min(count, k_.Pg.TopTile + k_.Pg.PageSize - 1) : 0;
  for (int n = k_.Pg.TopTile; self && n <= last; ++n) {
    PictureBox* t = tile(n, true);
    t->Move(fTileLeft(k_.Pg, n, g.Xp), fTileTop(k_.Pg, n, g.Yp), g.Xp, g.Yp);
    t->show();
    Picture1_Paint(n);
  }
  if (self) PicHelp_Paint();
  sMousePtrSET(0);
  sFormEnable(ClassName(), true);
  if (gData.BusyState == kBusyTilePaint) gData.BusyState = kBusyIdle;
  if (self) DoEvents();
}

void frmTeachKA::Picture1_Paint(int index) {
  // The procedure is published, so the index is checked before it reaches TeachTbl. drawing_ turns
  // away a call that comes in while a tile is being drawn.
  if (index < 1 || index > teacherCount() || !Visible() || k_.Pg.TileScale <= 0 || drawing_) return;
  PictureBox* t = tile(index, false);
  if (!t || t->isHidden()) return;
  QPointer<frmTeachKA> self(this);
  drawing_ = true;
  const TimetableData& d = gData;
  t->Cls();
  t->ForeColor = d.UseColorT >= 1 ? d.TeachTbl[index].Color : 0x000000;
  t->FontSize = k_.Pg.TileScale;
  t->CurrentX = 10;
  t->CurrentY = 0;
  t->Print(Trim(d.TeachTbl[index].Name));
  const PictureClip& strip = fPicClip1();
  const double band = k_.Pg.GridTop;
  for (int day = 1; day <= d.Nissuu; ++day) {
    // Day 3 with a DayStep of 200 starts at 2 * 200 + 10 = 410. The morning icon goes at GridTop +
    // 10, the afternoon icon at GridTop + PeriodStep.
    const double x = (day - 1) * k_.Pg.DayStep + 10;
    t->PaintPicture(strip.GraphicCell(fKinseiIcon(index, day, false)), x, band + 10, k_.IconW, k_.HalfH);
    t->PaintPicture(strip.GraphicCell(fKinseiIcon(index, day, true)), x, k_.Pg.PeriodStep + band, k_.IconW, k_.HalfH);
  }
  t->update();
  // Cleared before DoEvents, since a paint handled there would otherwise be refused and its tile
  // stay undrawn.
  drawing_ = false;
  DoEvents();
}

void frmTeachKA::PicHelp_Paint() {
  PicHelp->Move(PicHelp->Left(), PicHelp->Top(), Twips::fromPixels(Frame1->width()) - 110, PicHelp->Height());
  PicHelp->Cls();
  // Set before fKinseiLegend runs, because its callback measures text in the current font of
  // PicHelp.
  PicHelp->FontSize = 7;
  const double f = PicHelp->FontSize;
  const KinseiLegend legend = fKinseiLegend(f, [this](const std::string& t) { return PicHelp->TextWidth(t); });
  for (const KinseiLegendText& s : legend.texts) {
    PicHelp->CurrentX = s.X;
    PicHelp->CurrentY = s.Y;
    PicHelp->Print(s.Text);
  }
  const PictureClip& strip = fPicClip1();
  for (const KinseiLegendIcon& c : legend.icons)
    PicHelp->PaintPicture(strip.GraphicCell(c.Cell), c.X, c.Y, c.Side, c.Side);
  PicHelp->update();
}

void frmTeachKA::Picture1_MouseUp(int index, int button, double x, double y) {
  QPointer<frmTeachKA> self(this);
  if (button == 2) {
    UiState& u = gUi;
    u.PopTeacherNo = static_cast<int16_t>(index);
    u.PopPageTop = static_cast<int16_t>(k_.Pg.TopTile);
    if (mdi2018* m = mdi2018::instance())
      if (MenuItem* pop = m->menus().item("popupTeach")) m->menus().PopupMenu(pop);
  } else if (button == 1 && k_.Pg.TileScale > 0) {
    const KinseiHit hit = fKinseiHit(k_, gData.Nissuu, x, y);
    if (hit.Sheet)
      Picture1_DblClick(index);
    else
      sKinseiClick(index, hit.Day, hit.Afternoon, Check1->isChecked(), takeOff);
  }
  sAllFormReDisp();
}

void frmTeachKA::Picture1_DblClick(int index) {
  // A click on the name and a double click on the tile both lead here; the guard drops a call made
  // while another is still running.
  ReentryGuard guard(sheetFlag_);
  if (!guard) return;
  try {
    sSheetStartSET(SheetKind::Teach, index);
    setWindowState(WindowStateNormal);
    if (!fSheetBringUp(SheetKind::Teach, index)) {
      QPointer<Form> f = fFormNew("frmTeachS");
      if (f && f->isLoaded()) f->Show();
      if (f && f->isLoaded()) f->ZOrder();
    }
  } catch (const std::bad_alloc&) {
    MsgBox("メモリまたはディスク容量が不足してきました", MsgButtons::OK, MsgIcon::None, "システムリソース不足");
  }
}

void frmTeachKA::Command1_Click() { Unload(); }

void frmTeachKA::Command3_Click(int index) {
  QPointer<frmTeachKA> self(this);
  const int days = std::max<int>(gData.Nissuu, 1);
  // The helpers work on copies, and k_ and the shared geometry are replaced only when one of them
  // returns true. A refused step or an unknown index leaves the display as it was.
  KinseiPage next = k_;
  ViewGeom g = geom();
  bool go = false;
  switch (index) {
    case 0:
      go = sKinseiNext(next, teacherCount());
      break;
    case 1:
      go = sKinseiPrev(next);
      break;
    case 2: {
      const mdi2018* main = mdi2018::instance();
      go = sKinseiZoomIn(next, g, days, main ? main->Width() : 0);
      break;
    }
    case 3:
      go = sKinseiZoomOut(next, g, days);
      break;
    default:
      break;
  }
  if (!go) return;
  removeTiles();
  k_ = next;
  geom() = g;
  Form_Paint();
  if (self) DoEvents();
}

void frmTeachKA::Form_Unload(int& cancel) {
  (void)cancel;
  DoEvents();
  // Back to the normal state first, so that the width and height saved below are not those of a
  // maximized or minimized window.
  setWindowState(WindowStateNormal);
  gUi.TeachAOpen = 0;
  sFormUnload("frmTeachS");
  DoEvents();
  ViewGeom& g = geom();
  g.XF = fTileRound(Width());
  g.YF = fTileRound(Height());
  sKinseiSave(g);
  k_.Pg.PageCols = 0;
}

}  // namespace hm
