/*
 * Draws the entries of gData.KanrenList as small timetable tiles in a child window whose sizes
 * persist under the "SIZE" settings. The constructor restores the sizes and derives a first grid
 * of columns and rows. Form_Paint then drops the old tiles, refits the grid to KanrenCount,
 * creates new tiles and has TilePaint fill them. Command3_Click and Form_Resize only change or
 * notice a size and end in Form_Paint, so layout has one path, which busy_ guards against
 * re-entry. A columns_ of 0 marks a closing window and stops painting.
 */
#include "proposals/frmteianv.h"

#include <QPointer>
#include <cmath>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/namelist.h"
#include "common/occupancy.h"
#include "engine/base/kanren.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int32_t kRed = 0x0000FF;
// The order is window width and height, tile width and height, then the four values held in keep_.
// sizesSave fills its array in this same order, so the two must change together.
const char* const kKeys[8] = {"ViewXFT3", "ViewYFT3", "ViewXpT3V", "ViewYpT3V",
                              "ViewXpT3", "ViewYpT3", "ViewXFT3V", "ViewYFT3V"};

// A setting that was never stored reads as 0, which callers take as "no size yet".
double getSize(const char* key) { return Val(GetSetting(kAppName, "SIZE", key, "0")); }

// The hourglass for the life of a layout: every way out lowers it again.
class HourglassScope {
public:
  HourglassScope() { sMousePtrSET(11); }
  ~HourglassScope() { sMousePtrSET(0); }
  HourglassScope(const HourglassScope&) = delete;
  HourglassScope& operator=(const HourglassScope&) = delete;
};

// nearbyint rounds halves to the even neighbour in the default rounding mode: 2.5 gives "2" and
// 3.5 gives "4".
std::string whole(double v) { return std::to_string(static_cast<long>(std::nearbyint(v))); }

double mainHeight() {
  mdi2018* m = mdi2018::instance();
  return m ? Twips::fromPixels(m->frameGeometry().height()) : 11520;
}
double mainWidth() {
  mdi2018* m = mdi2018::instance();
  return m ? Twips::fromPixels(m->frameGeometry().width()) : 15360;
}

}  // namespace

frmTeianV::frmTeianV() : Form("frmTeianV", Kind::Child) {
  setCaption("提案のグラフィック表示");
  // Its size buttons are the proposal window's.
  noControlBox();
  Label1 = new QLabel(QString::fromUtf8("表示サイズは先生のタイル表示に連動します"), this);
  Label1->move(Twips::toPixels(40), 0);
  Label1->adjustSize();
  Label2 = new QLabel(QString::fromUtf8("小丸が異動元、大丸が移動先を示します"), this);
  Label2->move(Twips::toPixels(40), Twips::toPixels(240));
  Label2->adjustSize();
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Command3_Click", [this](const FormArgs& a) {
    // A missing or non-int32 argument becomes 0, which Command3_Click ignores.
    const int32_t* i = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    Command3_Click(i ? *i : 0);
  });

  // Load.
  setEnabled(false);
  sMousePtrSET(11);
  const double winW = getSize(kKeys[0]), winH = getSize(kKeys[1]);
  for (int i = 0; i < 4; ++i) keep_[i] = getSize(kKeys[4 + i]);
  if (winW != 0) Move(0, 0, winW, winH);
  else Move(0, 0, 6400, 5120);
  const int D = std::max<int>(gData.Nissuu, 1), P = std::max<int>(gData.Jigensuu, 1);
  // The stored tile size counts only while ViewXpT3 holds a value.
  if (keep_[0] != 0 && getSize(kKeys[2]) > 0 && getSize(kKeys[3]) > 0) {
    TW_ = getSize(kKeys[2]);
    TH_ = getSize(kKeys[3]);
  } else {
    // With 5 days and 6 periods the default tile is 1000 wide and 1400 high.
    TW_ = D * 200;
    TH_ = P * 200 + 200;
  }
  // A tile takes 1.05 times its width, leaving a 5% gap. A window 6400 wide with tiles of 1000
  // gives floor(6340 / 1050) = 6 columns.
  columns_ = static_cast<int>(std::floor((Width() - 60) / (TW_ * 1.05)));
  rows_ = static_cast<int>(std::floor((Height() - 820) / (TH_ * 1.05)));
  if (columns_ <= 0) {
    setWidth(TW_ * 1.05);
    columns_ = 1;
  }
  if (rows_ <= 0) {
    setHeight(TH_ * 1.05 + 822);
    rows_ = 1;
  }
  shown_ = columns_ * rows_;
  sMousePtrSET(0);
  setEnabled(true);
  DoEvents();
}

// Kinds 3 and 4 cross over: subjects (3) live in Picture4 and teachers (4) in Picture3.
std::map<int, PictureBox*>& frmTeianV::tiles(int kind) {
  switch (kind) {
    case 1: return Picture1;
    case 2: return Picture2;
    case 3: return Picture4;
    default: return Picture3;
  }
}

void frmTeianV::Form_Paint() {
  // The resizing further down can raise Form_Resize, and DoEvents can deliver another paint. busy_
  // turns both away while the tiles are being rebuilt.
  if (WindowState() == 1 || columns_ == 0 || busy_) return;
  busy_ = true;
  // Events run by DoEvents may destroy the window, so self is tested before a member is touched
  // again.
  QPointer<frmTeianV> self(this);
  DoEvents();
  if (!self) return;
  for (auto* m : {&Picture1, &Picture2, &Picture3, &Picture4}) {
    for (auto& [i, p] : *m) delete p;
    m->clear();
  }
  HourglassScope hourglass;
  columns_ = static_cast<int>(std::floor((Width() - 60) / (TW_ * 1.05)));
  rows_ = static_cast<int>(std::floor((Height() - 920) / (TH_ * 1.05)));
  if (columns_ <= 0) {
    setWidth(TW_ * 1.05);
    columns_ = 1;
  }
  if (rows_ <= 0) {
    setHeight(TH_ * 1.05 + 922);
    rows_ = 1;
  }
  const int N = std::max<int>(KanrenCount, 0);
  // Rounds up to whole rows: 7 entries in 3 columns need (7 + 2) / 3 = 3.
  const int need = (N + columns_ - 1) / columns_;
  if (N > columns_ * rows_) {
    // Growth stops at about the rows that fit the main window's height. Entries beyond shown_ then
    // get no tile.
    const int most = static_cast<int>(std::nearbyint((mainHeight() - 922) / (TH_ * 1.05)));
    rows_ = std::max(1, std::min(most, need));
    setHeight(rows_ * TH_ * 1.05 + 1080);
  } else if (N < columns_ * rows_ && rows_ > 2) {
    rows_ = need;
    setHeight(rows_ * TH_ * 1.05 + 1080);
  }
  shown_ = columns_ * rows_;
  geom_ = fTeianVGeom(TW_, TH_);
  const std::vector<KanrenRec>& list = gData.KanrenList;
  for (int k = 1; k <= N && k < static_cast<int>(list.size()); ++k) {
    const int kind = list[static_cast<size_t>(k)].Kind, index = list[static_cast<size_t>(k)].Index;
    // A skipped entry still uses up its k, so its place in the grid stays blank and later tiles do
    // not move up.
    if (index < 1 || kind < 1 || kind > 4 || k > shown_) continue;
    std::map<int, PictureBox*>& m = tiles(kind);
    if (m.count(index)) break;  // the entity has its tile already
    auto* p = new PictureBox(this);
    p->AutoRedraw = true;
    p->setToolTip(QString::fromUtf8("右クリックでメニュー選択"));
    // Entry 5 in 3 columns has column 1 and row 1, both counted from 0.
    p->Move(((k - 1) % columns_) * TW_ * 1.05 + 10, ((k - 1) / columns_) * TH_ * 1.05 + 480, TW_, TH_);
    p->show();
    // Must come before TilePaint, which finds the tile through this map.
    m[index] = p;
    TilePaint(kind, index);
    if (!self) return;
  }
  sizesSave();
  // Lowered before DoEvents so that a paint delivered there is carried out, not dropped.
  busy_ = false;
  DoEvents();
}

void frmTeianV::TilePaint(int kind, int index) {
  std::map<int, PictureBox*>& m = tiles(kind);
  auto it = m.find(index);
  // A scale of 0 means that Form_Paint has not yet worked out the geometry.
  if (it == m.end() || geom_.scale == 0 || tileBusy_[kind]) return;
  const TimetableData& d = gData;
  const SlotGrid* grid = nullptr;
  switch (kind) {
    case 1: if (index <= d.ClassCnt && index < static_cast<int>(d.ClassTbl.size())) grid = &d.ClassTbl[index].Grid; break;
    case 2: if (index <= d.RoomCnt && index < static_cast<int>(d.RoomTbl.size())) grid = &d.RoomTbl[index].Grid; break;
    case 3: if (index <= d.LessonCnt && index < static_cast<int>(d.LessonTbl.size())) grid = &d.LessonTbl[index].Grid; break;
    case 4: if (index <= d.TeachCnt && index < static_cast<int>(d.TeachTbl.size())) grid = &d.TeachTbl[index].Grid; break;
    default: break;
  }
  if (!grid) return;
  tileBusy_[kind] = true;
  PictureBox& s = *it->second;
  s.Cls();
  s.ForeColor = fNameColor(kind, index);
  s.FontSize = std::max(geom_.scale, 1.0);
  s.CurrentX = 10;
  s.CurrentY = 0;
  s.Print(fMasterName(kind, index), false);
  s.ForeColor = 0;
  const int slotKind = kind == 3 ? 3 : kind;
  for (int day = 1; day <= geom_.D; ++day)
    for (int p = 1; p <= geom_.P; ++p) {
      const SlotRef ref = fSlotRef(slotKind, index, slotIndex(day, p));
      // Only the first entry of an occupied slot gives the status; an empty slot counts as 0.
      const int stat = ref && ref.slot->SlotCnt >= 1 ? ref.no->SlotStat[1] : 0;
      const int icon = fTeianVIcon(kind, grid->at(day, p), stat);
      if (icon < 0 || icon > 63) continue;
      s.PaintPicture(fPicClip1().GraphicCell(icon), (day - 1) * geom_.colPitch + 10,
                     (p - 1) * geom_.rowPitch + 10 + geom_.header, geom_.iconW, geom_.iconH);
    }
  // Drawn after the icons so that the red marks lie on top of them.
  for (const TeianVMark& mk : fTeianVMarks(kind, index, geom_)) {
    if (mk.kind == TeianVMark::Line) s.Line(mk.x1, mk.y1, mk.x2, mk.y2, kRed);
    else s.Circle(mk.x1, mk.y1, mk.x2, kRed);
  }
  tileBusy_[kind] = false;
}

void frmTeianV::Command3_Click(int index) {
  const int D = std::max(geom_.D, 1), P = std::max(geom_.P, 1);
  // Steps start from a whole number: 7.6 becomes 8 and then 9 or 7. Before the first paint the
  // scale is 0 and 10 stands in.
  double scale = geom_.scale > 0 ? std::nearbyint(geom_.scale) : 10;
  switch (index) {
    case 2:
      if (!(mainWidth() > TW_ + D * 20)) return;
      scale += 1;
      TW_ = fTeianVTileW(D, scale);
      TH_ = fTeianVTileH(P, scale);
      break;
    case 3:
      if (!(scale > 5)) return;
      scale -= 1;
      TW_ = fTeianVTileW(D, scale);
      TH_ = fTeianVTileH(P, scale);
      break;
    case 4:
      // Leaves room for one column after the cut: tiles of 1000 need a window wider than 1850.
      if (!(Width() > TW_ * 1.05 + 800)) return;
      setWidth(Width() - 800);
      break;
    case 5:
      if (!(mainWidth() - 800 > Width())) return;
      setWidth(Width() + 800);
      break;
    default: return;
  }
  Form_Paint();
  DoEvents();
}

void frmTeianV::Form_Resize() { Form_Paint(); }

void frmTeianV::sizesSave() {
  const double values[8] = {Width(), Height(), TW_, TH_, keep_[0], keep_[1], keep_[2], keep_[3]};
  for (int i = 0; i < 8; ++i) SaveSetting(kAppName, "SIZE", kKeys[i], whole(values[i]));
}

void frmTeianV::Form_Unload(int& cancel) {
  (void)cancel;
  sizesSave();
  // Set after saving; a paint that still arrives now returns at once.
  columns_ = 0;
}

}  // namespace hm
