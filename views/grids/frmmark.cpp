/*
 * Builds the legend window from one constant table, in which a row's frame and column choose where
 * it stands and its cell number chooses the icon. The constructor turns the table into picture and
 * label pairs, files them in two maps under the cell number, and then paints the pictures through
 * those maps. The tool edition uses the same table but skips some rows and sets the rest directly
 * on the window. open() reuses a loaded window before making a new one, and the menu's check mark
 * is set at construction and taken off at unload.
 */
#include "views/grids/frmmark.h"

#include <QApplication>

#include "common/edition.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "views/grids/iconstrip.h"
#include "views/viewsutil.h"

namespace hm {

namespace {

// The cell number is also the key of Picture2 and Label1, so it must be unique in the table: a
// second row with the same cell would replace the first in the maps, and the first picture would
// stay unpainted.
struct LegendRow {
  int frame;  // 1, 2 or 3
  int column; // 0 left, 1 right (second frame)
  int cell;
  const char* caption;
  const char* pictureTip;
  const char* labelTip;  // nullptr: the picture's
};

// Order matters within a frame and column: rows are stacked from the top as they come.
constexpr LegendRow kRows[] = {
    {1, 0, 0, "授業枠なし", "基本設定で授業しないと設定した時限です", nullptr},
    {1, 0, 1, "授業あり", "基本設定で授業ありと設定した時限です", nullptr},
    {1, 0, 57, "LHR", "基本設定で授業ありと設定した時限です", "基本設定でＬＨＲに設定した時限です"},
    {1, 0, 9, "土曜振替元", "基本設定で土曜授業の振替元と設定した時限です", nullptr},
    {1, 0, 17, "土曜振替先", "基本設定で土曜授業の振替先と設定した時限です", nullptr},
    {1, 0, 33, "科目禁制", "科目の詳細設定で禁制を設定した時限です", nullptr},
    {1, 0, 41, "先生禁制", "先生の詳細設定で禁制を設定した時限です", nullptr},
    {1, 0, 49, "科目先生禁制", "科目と先生の両方の詳細設定で禁制を設定した時限です", nullptr},
    {2, 0, 2, "基本授業(単)", "基本授業の単駒の授業を示します", nullptr},
    {2, 0, 58, "基本授業(連)", "基本授業の連駒（連続）の授業を示します", nullptr},
    {2, 0, 3, "選択授業(単)", "選択授業の単駒の授業を示します", nullptr},
    {2, 0, 59, "選択授業(連)", "選択授業の連駒（連続）の授業を示します", nullptr},
    {2, 0, 30, "他基本確定授業（同クラス分）", "同じ教室に設定された他の確定授業を示します",
     "授業の設定中に同じクラスの確定授業を示します"},
    {2, 0, 31, "他の選択確定授業（同クラス分）", "同じ教室に設定された他の確定選択授業を示します",
     "授業の設定中に同じクラスの選択確定授業を示します"},
    {2, 0, 27, "他選択授業", "関連する他の選択授業を示します", "授業の設定中に同じクラスの選択授業を示します"},
    {2, 1, 6, "基本確定授業(単)", "基本授業の単駒の確定授業を示します", nullptr},
    {2, 1, 62, "基本確定授業(連)", "基本授業の連駒（連続）の確定授業を示します", nullptr},
    {2, 1, 4, "選択確定授業(単)", "選択授業の単駒の確定授業を示します", nullptr},
    {2, 1, 60, "選択確定授業(連)", "選択授業の連駒（連続）の確定授業を示します", nullptr},
    {2, 1, 26, "他基本確定授業（同先生分）", "同じ先生に設定された、他の確定選択授業を示します", nullptr},
    {2, 1, 28, "他の選択確定授業（同先生分）", "同じ先生に設定された他の確定選択授業を示します",
     "授業の設定中に同じ先生の選択確定授業を示します"},
    {2, 1, 5, "同一授業駒", "提案を行っている授業と同じ駒を示します", nullptr},
    {3, 0, 10, "振替提案あり", "他の授業を押し出さずに授業を振替えられる提案があります", nullptr},
    {3, 0, 18, "移動提案あり", "他の授業を押し出して移動することができます", nullptr},
    {3, 0, 22, "教室を押出す移動提案あり", "他の授業を押し出して移動することができます", nullptr},
    {3, 0, 25, "教室に空きが無い", "授業で使用する教室に空きがありません", nullptr},
    {3, 0, 34, "指定オプションによる", "オプションで指定された条件を満足できないため提案が見つかりません", nullptr},
    {3, 0, 35, "空き時間が取れない",
     "オプションで指定された一日の空き時間を確保できないため提案が見つかりません", nullptr},
    {3, 0, 24, "マスクされている", "時間割マスクまたは先生マスクがあるため提案を作成しません", nullptr},
};

// Entries the tool's shorter legend leaves out, besides the proposal marks.
bool fToolOmits(const LegendRow& r) { return r.frame == 3 || r.cell == 57 || r.cell == 5; }

}  // namespace

frmMark::frmMark() : Form("frmMark") {
  setCaption("マークヘルプ");
  setFont(fJapaneseFont(8));
  // The tool's legend has the same marks without the frames' titles and
  // borders, and no proposal marks.
  const bool tool = gEdition.tool;
  // The frames must exist before the rows, which take them as parents. In the tool edition the
  // three pointers stay null.
  if (!tool) {
    Frame1 = new QGroupBox(QString::fromUtf8("設定とオプション"), this);
    Twips::place(Frame1, 120, 20, 1572, 3120);
    Frame2 = new QGroupBox(QString::fromUtf8("駒の属性と現在の配置状況"), this);
    Twips::place(Frame2, 1800, 20, 3612, 2772);
    Frame3 = new QGroupBox(QString::fromUtf8("提案内容"), this);
    Twips::place(Frame3, 5520, 20, 2052, 2772);
  }
  Command1 = new QPushButton(QString::fromUtf8("閉じる"), this);
  Twips::place(Command1, tool ? 3960 : 5880, 2880, 1332, 372);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  // Rows placed so far, by frame (1 to 3, index 0 idle) and column. Skipped rows do not count, so
  // the tool's legend has no gaps.
  int rowInColumn[4][2] = {};
  for (const LegendRow& r : kRows) {
    if (tool && fToolOmits(r)) continue;
    // The tool's rows stand on the window where the builder's frames are.
    QWidget* parent = tool ? static_cast<QWidget*>(this) : r.frame == 1 ? Frame1 : r.frame == 2 ? Frame2 : Frame3;
    // The third row in the right column of frame 2 stands at 216 + 360 * 2 = 936; the tool adds
    // 20.
    const double top = (r.frame == 3 ? 240 : 216) + 360.0 * rowInColumn[r.frame][r.column]++ + (tool ? 20 : 0);
    // Without frames the frame's own offset is added here: the right column of frame 2 lies at
    // 1680 inside its frame, and at 1680 + 1800 = 3480 on the tool's window.
    const double left = (r.column == 1 ? 1680 : 120) + (tool ? (r.frame == 1 ? 120 : 1800) : 0);
    auto* pic = new PictureBox(parent);
    pic->AutoRedraw = true;
    pic->Move(left, top, 324, 252);
    pic->setToolTip(QString::fromUtf8(r.pictureTip));
    auto* label = new QLabel(QString::fromUtf8(r.caption), parent);
    // The longer captions take two lines of the row.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // In the left column of frame 2 a label starts at 120 + 360 = 480, so a width of 1200 ends
    // exactly at 1680, where the right column begins; 1500 would run into its pictures.
    Twips::place(label, left + 360, top, r.frame == 2 && r.column == 0 ? 1200 : 1500, 360);
    label->setToolTip(QString::fromUtf8(r.labelTip ? r.labelTip : r.pictureTip));
    Picture2[r.cell] = pic;
    Label1[r.cell] = label;
  }

  // Load.
  Move(Left(), Top(), tool ? 5640 : 7800, 3900);
  for (auto& [cell, pic] : Picture2) Picture2_Paint(cell);
  sMainMenuCheck("menuMKHelp", true);
}

frmMark* frmMark::open() {
  frmMark* found = nullptr;
  // A window that was unloaded but still exists as a widget is passed over by the isLoaded test.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* m = qobject_cast<frmMark*>(w); m && m->isLoaded()) found = m;
  if (!found) found = new frmMark;
  found->Show();
  found->ZOrder();
  return found;
}

// An index without a picture, such as a row the tool leaves out, is ignored. The icon is stretched
// to the size of the box.
void frmMark::Picture2_Paint(int index) {
  auto it = Picture2.find(index);
  if (it == Picture2.end()) return;
  PictureBox* pic = it->second;
  pic->PaintPicture(fPicClip1().GraphicCell(index), 0, 0, pic->Width(), pic->Height());
}

void frmMark::Command1_Click() { Unload(); }

void frmMark::Form_Unload(int& cancel) {
  (void)cancel;
  // Undoes the check mark the constructor set; cancel is left alone, so closing is not refused.
  sMainMenuCheck("menuMKHelp", false);
}

}  // namespace hm
