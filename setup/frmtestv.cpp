/*
 * Lays out one picture tile per exam class, as many as the window holds, and opens a class's sheet
 * on a double click. Construction builds the controls and then settles tile and window size;
 * Form_Paint throws the tiles away, works out columns, rows and geom_ anew and has Picture1_Paint
 * draw each one. Zooming changes the tile size in the shared view settings and runs Form_Paint
 * again. DoEvents can run other handlers or even destroy the form, hence the busy flags and the
 * QPointer checks before members are used again.
 */
#include "setup/frmtestv.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/shiken.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "setup/shikendraw.h"

namespace hm {

namespace {

// Xp and Yp are the tile's size and XF and YF the window's, in twips; they sit in gUi, so a zoom
// outlives this form. A zero Xp or XF means not set yet.
ViewGeom& tile() { return gUi.View[kViewVT]; }

bool examClass(int c) {
  const std::string name = Trim(gData.ClassTbl[c].Name.view());
  static const std::string kTail = "試験時間割";
  // The length test comes first because the subtraction would wrap round for a shorter name.
  return name.size() >= kTail.size() && name.compare(name.size() - kTail.size(), kTail.size(), kTail) == 0;
}

}  // namespace

frmTestV::frmTestV() : Form("frmTestV") {
  design();
  load();
}

void frmTestV::design() {
  setCaption("学年別の試験科目と待機教員の設定");
  Command1 = new QPushButton(QString::fromUtf8("次 へ"), this);
  Twips::place(Command1, 60, 120, 972, 300);
  Command1->setToolTip(QString::fromUtf8("試験科目と待機教員の設定を終えて次に進みます"));
  const char* zoom[2] = {"拡大", "縮小"};
  for (int i = 2; i <= 3; ++i) {
    Command3[i] = new QPushButton(QString::fromUtf8(zoom[i - 2]), this);
    Twips::place(Command3[i], i == 2 ? 1200 : 1800, 120, 560, 300);
    connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
  }
  Label2 = new QLabel(
      QString::fromUtf8("ダブルクリックで詳細表示が開きます。詳細表示で試験科目や待機教員の設定を行います。"), this);
  Twips::place(Label2, 2520, 80, 3612, 660);
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Picture1_Paint", [this](const FormArgs& a) {
    const int32_t* c = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    if (c) Picture1_Paint(*c);
  });
  publish("Command3_Click", [this](const FormArgs& a) {
    const int32_t* i = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    if (i) Command3_Click(*i);
  });
}

void frmTestV::load() {
  setEnabled(false);
  sMousePtrSET(11);
  const ViewGeom& v = tile();
  const bool stored = v.XF != 0;
  double w = stored ? v.XF : 6400, h = stored ? v.YF : 5120;
  const int days = std::clamp<int>(gData.Nissuu, 0, kMaxDays), periods = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
  // A first tile takes 500 twips a day and 350 a period plus 200: 6 days and 7 periods give 3000
  // by 2650. This must precede holdEveryGrade, which reads the tile size.
  if (tile().Xp == 0) {
    tile().Xp = days * 500;
    tile().Yp = periods * 350 + 200;
  }
  if (!stored) holdEveryGrade(w, h, days, periods);
  Move(0, 0, w, h);
  fit();
  sMousePtrSET(0);
  setEnabled(true);
  DoEvents();
}

// The window offers no paging, and a grade without a tile cannot be set:
// 6400 twips hold only two tiles of a five- or six-day week. Without a
// stored size the window opens wide enough for every grade's tile, whole, at
// the size the first paint zooms it to, within the workspace; where the
// tiles do not all go side by side there, tall enough (within the
// workspace) for the rows they wrap into.
void frmTestV::holdEveryGrade(double& w, double& h, int days, int periods) const {
  const mdi2018* main = mdi2018::instance();
  if (!main || days < 1 || periods < 1) return;
  int grades = 0;
  for (int c = 1; c <= gData.ClassCnt && c < static_cast<int>(gData.ClassTbl.size()); ++c) grades += examClass(c);
  if (grades == 0) return;
  // The first paint presses 拡大 once, so the tile is measured one scale step larger wherever
  // zoomsIn will allow it.
  double scale = fShikenTileGeom(tile().Xp, tile().Yp, days, periods).Scale;
  if (zoomsIn(*main, days)) scale += 1;
  const QSizeF t = tileAt(scale, days, periods), step = t * 1.05;
  // Columns and rows as the layout counts them, each tile inside the frame;
  // the size read back is whole pixels, one more keeps the last of them.
  const double px = Twips::perPixel();
  // Two needs are met: enough width for fit to count cols columns, and enough for the last tile's
  // right edge with the frame. A tile of 3000 steps by 3150, so two columns need 6360 for the
  // first.
  auto wide = [&](int cols) {
    return std::max(cols * step.width() + 60, (cols - 1) * step.width() + 10 + t.width() + FrameWidth()) + px;
  };
  auto high = [&](int rows) {
    return std::max(rows * step.height() + 820, (rows - 1) * step.height() + 600 + t.height() + FrameHeight()) + px;
  };
  const double roomW = main->ScaleWidth(), roomH = main->ScaleHeight();
  int cols = grades;
  while (cols > 1 && wide(cols) > roomW) --cols;
  // Division rounded up: 5 grades in 2 columns make 3 rows.
  const int rows = (grades + cols - 1) / cols;
  w = std::max(w, std::min(roomW, wide(cols)));
  if (rows > 1) h = std::max(h, std::min(roomH, high(rows)));
}

// One scale step is 20 twips per day and per period, and the height has one such row extra. Scale
// 25 with 6 days and 7 periods gives 3000 by 4000.
QSizeF frmTestV::tileAt(double scale, int days, int periods) {
  return {std::nearbyint(days * 20 * scale), std::nearbyint(periods * 20 * scale + 20 * scale)};
}

// days * 20 is what one more scale step adds to the width, so zooming stops when the next tile
// would no longer be narrower than the main window.
bool frmTestV::zoomsIn(const mdi2018& main, int days) { return main.Width() > tile().Xp + days * 20; }

// Columns and rows of tiles that the window holds; a window too small for
// one tile grows to hold it.
void frmTestV::fit() {
  const double tw = std::max(1, tile().Xp), th = std::max(1, tile().Yp);
  // Each tile claims 5% more than its size as a gap: a width of 6400 and a tile of 3000 give 6340
  // / 3150, so 2 columns.
  Cols = static_cast<int>(std::floor((Width() - 60) / (tw * 1.05)));
  RowsN = static_cast<int>(std::floor((Height() - 820) / (th * 1.05)));
  if (Cols <= 0) {
    setWidth(tw * 1.05);
    Cols = 1;
  }
  if (RowsN <= 0) {
    setHeight(th * 1.05 + 822);
    RowsN = 1;
  }
}

void frmTestV::Form_Resize() {
  Form_Paint();
  DoEvents();
}

void frmTestV::Form_Paint() {
  if (WindowState() == WindowStateMinimized || Cols == 0 || Unloading) return;
  QPointer<frmTestV> self(this);
  for (auto& [c, p] : Picture1) delete p;
  Picture1.clear();
  sMousePtrSET(11);
  fit();
  const TimetableData& d = gData;
  const int days = std::clamp<int>(d.Nissuu, 0, kMaxDays), periods = std::clamp<int>(d.Jigensuu, 0, kMaxPeriods);
  const double tw = tile().Xp, th = tile().Yp;
  geom_ = fShikenTileGeom(tw, th, days, periods);
  const int perPage = Cols * RowsN;
  int k = 1;
  for (int c = 1; c <= d.ClassCnt && c < static_cast<int>(d.ClassTbl.size()) && k <= perPage; ++c) {
    if (!examClass(c)) continue;
    auto* p = new PictureBox(this);
    p->AutoRedraw = true;
    p->setToolTip(QString::fromUtf8("ダブルクリックで詳細表示"));
    // k counts from 1, so with 2 columns the third tile lands in column 0 of row 1. The 600 twips
    // on top keep the tiles below the buttons.
    p->Move(((k - 1) % Cols) * tw * 1.05 + 10, ((k - 1) / Cols) * th * 1.05 + 600, tw, th);
    p->DblClick = [this, c] { Picture1_DblClick(c); };
    // Shown and entered in the map before painting, as Picture1_Paint skips a hidden or unknown
    // tile.
    p->show();
    Picture1[c] = p;
    Picture1_Paint(c);
    ++k;
  }
  DoEvents();
  if (!self) return;
  if (FirstPaint) {
    // Cleared before the zoom, because Command3_Click calls Form_Paint again and would otherwise
    // recurse without end.
    FirstPaint = false;
    Command3_Click(2);
    if (!self) return;
  }
  sMousePtrSET(0);
  DoEvents();
}

void frmTestV::Picture1_Paint(int c) {
  const auto it = Picture1.find(c);
  // A tile of a window not yet on screen is drawn too: its picture keeps what
  // is drawn, and the window opens on it.
  if (c > gData.ClassCnt || geom_.Scale == 0 || it == Picture1.end() || it->second->isHidden() || TileBusy) return;
  TileBusy = true;
  sShikenTileDraw(*it->second, c, geom_);
  it->second->update();
  TileBusy = false;
  DoEvents();
}

void frmTestV::Command3_Click(int index) {
  const TimetableData& d = gData;
  const int days = std::clamp<int>(d.Nissuu, 0, kMaxDays), periods = std::clamp<int>(d.Jigensuu, 0, kMaxPeriods);
  if (days < 1 || periods < 1) return;
  double scale = geom_.Scale;
  if (index == 3 && scale > 2) scale -= 1;
  if (index == 2) {
    const mdi2018* main = mdi2018::instance();
    if (main && zoomsIn(*main, days)) scale += 1;
  }
  const QSizeF t = tileAt(scale, days, periods);
  tile().Xp = static_cast<int32_t>(t.width());
  tile().Yp = static_cast<int32_t>(t.height());
  QPointer<frmTestV> self(this);
  Form_Paint();
  if (self) DoEvents();
}

void frmTestV::Picture1_DblClick(int c) {
  if (DblBusy) return;
  DblBusy = true;
  QPointer<frmTestV> self(this);
  gShiken.OpenClass = static_cast<int16_t>(c);
  setWindowState(WindowStateNormal);
  for (const FormInfo& f : loadedForms()) {
    std::string v;
    // A sheet already open for this class is recognised by the number its caption starts with and
    // brought to the front, so no second one is made.
    if (f.className == "frmClassT" && formProperty(f.id, "lblClass.Caption", v) &&
        static_cast<int>(std::lround(Val(v))) == c) {
      setFormWindowState(f.id, WindowStateNormal);
      formZOrder(f.id);
      if (self) DblBusy = false;
      return;
    }
  }
  if (Form* sheet = fFormNew("frmClassT")) {
    sheet->Show();
    sheet->ZOrder();
  }
  DoEvents();
  if (self) DblBusy = false;
}

void frmTestV::Command1_Click() {
  if (gData.SJyugyoCnt >= 1) {
    Unload();
    return;
  }
  MsgBox("学年別の試験科目と待機する先生を設定してください", MsgButtons::OK, MsgIcon::Critical, "試験科目未設定");
  if (const int c = fShikenFirstClass()) Picture1_DblClick(c);
}

void frmTestV::Form_Unload(int& cancel) {
  (void)cancel;
  if (Unloading) return;
  // Set before DoEvents, so a paint or second unload that runs from there returns at once.
  Unloading = true;
  DoEvents();
  setWindowState(WindowStateNormal);
  Hide();
  fFormShow("frmTTeachSEL", true);
  sInfoShow();
  DoEvents();
}

}  // namespace hm
