/*
 * Runs the paged window of tiles, one per class, teacher, subject or room, each showing a name and
 * a total of hours on a background taken from its load. The constructor builds the buttons,
 * publishes the entry points and calls load(), which lays out the first page. From then on
 * Form_Paint redoes the layout and repaints the page; resizing, paging and zooming all end there.
 * page_ holds the window's own layout, while the sizes in geom() are shared through gUi and stored
 * on unload. A double click or the search leads to sJDetailOpen, a right click to the main
 * window's pop-up.
 */
#include "views/lessons/jtiles.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <new>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "common/sheetopen.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/loadsteps.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "views/lessons/jdetail.h"

namespace hm {

namespace {

constexpr const char* kTemplateTip = "ダブルクリックで詳細表示、右クリックでメニュー選択";
constexpr const char* kTemplateTipEarly = "ﾀﾞﾌﾞﾙｸﾘｯｸで詳細表示、右クリックでメニュー選択";

// Pop-up entries shown per kind (the others are hidden).
bool popupShown(JKind kind, int entry) {
  // Entries 5 and 6 are common to the four kinds; each kind adds two of its own, so a teacher tile
  // shows 4, 5, 6 and 10.
  if (entry == 5 || entry == 6) return true;
  switch (kind) {
    case JKind::Class: return entry == 1 || entry == 7;
    case JKind::Teach: return entry == 4 || entry == 10;
    case JKind::Lesson: return entry == 3 || entry == 9;
    case JKind::Room: return entry == 2 || entry == 8;
  }
  return false;
}

// A value above 0 makes Picture1_Paint draw the name in the record's own colour; otherwise the
// name is black.
int32_t nameSwitch(JKind kind) {
  switch (kind) {
    case JKind::Class: return gData.UseColorC;
    case JKind::Teach: return gData.UseColorT;
    case JKind::Lesson: return gData.UseColorL;
    case JKind::Room: return gData.UseColorR;
  }
  return 0;
}

// An index past the end of its table gives 0, which paints as black. Only the upper end is tested,
// so i must not be negative.
int32_t recordColor(JKind kind, int i) {
  const TimetableData& d = gData;
  switch (kind) {
    case JKind::Class: return i < static_cast<int>(d.ClassTbl.size()) ? d.ClassTbl[i].Color : 0;
    case JKind::Teach: return i < static_cast<int>(d.TeachTbl.size()) ? d.TeachTbl[i].Color : 0;
    case JKind::Lesson: return i < static_cast<int>(d.LessonTbl.size()) ? d.LessonTbl[i].Color : 0;
    case JKind::Room: return i < static_cast<int>(d.RoomTbl.size()) ? d.RoomTbl[i].Color : 0;
  }
  return 0;
}

// The zoom-in limit; without a main window the screen's width stands in for it.
double mainWidth() {
  if (MdiForm* m = MdiForm::instance()) return m->Width();
  return screenTwips().width;
}

}  // namespace

// early_ is read once here, so a window keeps its form even if the switch changes while it is
// open. load() comes last because it pumps events, and by then the buttons and published entries
// must exist.
JTileWindow::JTileWindow(JKind kind) : Form(fJKindInfo(kind).tiles), kind_(kind), early_(fJViewEarly()) {
  const JKindInfo& info = fJKindInfo(kind);
  setCaption(info.tileCaption);
  Command1 = new QPushButton(QString::fromUtf8("閉じる"), this);
  Twips::place(Command1, 60, 60, 972, 300);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  const bool wide = (kind == JKind::Teach || kind == JKind::Lesson) && !early_;
  const char* const plain[] = {"次頁", "前頁", "拡大", "縮小"};
  const char* const spaced[] = {"次 頁", "前 頁", "拡 大", "縮 小"};
  for (int k = 0; k < 4; ++k) {
    Command3[k] = new QPushButton(QString::fromUtf8(wide ? spaced[k] : plain[k]), this);
    // The wide layout starts further right to leave room for the search button: the fourth button
    // sits at 1920 + 840 * 3 = 4440, against 3360 in the plain one.
    if (wide) Twips::place(Command3[k], 1920 + 840.0 * k, 60, 740, 300);
    else Twips::place(Command3[k], 1200 + 720.0 * k, 60, 660, 300);
    connect(Command3[k], &QPushButton::clicked, this, [this, k] { Command3_Click(k); });
  }
  setDefaultButton(Command3[0]);
  if (wide) {
    Command6 = new QPushButton(QString::fromUtf8("検 索"), this);
    Twips::place(Command6, kind == JKind::Teach ? 1080 : 1100, 60, 740, 300);
    Command6->setToolTip(QString::fromUtf8(
        kind == JKind::Teach ? "先生名称を検索し検索文字列が含まれている先生の詳細ウインドウを開きます"
                             : "科目名称を検索し検索文字列が含まれている科目の詳細ウインドウを開きます"));
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  }
  publish("Form_Paint", [this] { Form_Paint(); });
  // A missing argument, or one that is not an int32_t, becomes 0, which Picture1_DblClick rejects
  // as below 1.
  publish("Picture1_DblClick", [this](const FormArgs& a) {
    const int32_t* i = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    Picture1_DblClick(i ? *i : 0);
  });

  load();
}

// Each step runs only if the ones before it succeeded. The window stays disabled until the tiles
// stand, so no click reaches a half-built page.
void JTileWindow::load() {
  QPointer<JTileWindow> self(this);
  setEnabled(false);
  page_.FirstNo = 1;
  sMousePtrSET(11);
  if (!early_) sFormEnable(ClassName(), false);
  LoadSteps steps;
  bool ok = steps.step([] { sKomaGridSET(); });
  ViewGeom& g = geom();
  ok = ok && steps.step([&] {
    // One missing dimension counts as no stored size at all. The test is taken before the defaults
    // are applied, so the choice between 5920 x 4068 and the stored size rests on what g held on
    // entry.
    if (g.XF <= 0 || g.YF <= 0) g.XF = 0;
    const bool unsetWindow = g.XF <= 0;
    sJTileGeomDefaults(g);
    if (unsetWindow) Move(Left(), Top(), 5920, 4068);
    else Move(Left(), Top(), g.XF, g.YF);
  });
  ok = ok && steps.step([&] { sJTilePageFirstLayout(page_, g, Width(), Height()); });
  const int count = fJKindCount(kind_);
  // Only the first page is built here: with 30 entities and 12 tiles per page, tiles 1 to 12.
  // Form_Paint makes later ones when their page is first shown.
  for (int i = 1; ok && i <= std::min<int>(count, page_.TilesPerPage); ++i) {
    ok = steps.step([&] {
      PictureBox* t = makeTile(i);
      t->Move(fJTileLeft(page_, g, i), fJTileTop(page_, g, i), g.Xp, g.Yp);
      t->show();
    });
  }
  // The pointer and the form's enabling are restored before ok is examined, so a failed load does
  // not leave them switched.
  sMousePtrSET(0);
  if (!early_) sFormEnable(ClassName(), true);
  if (!ok) {
    Unload();
    return;
  }
  setEnabled(true);
  DoEvents();
  // The events just handled may have closed and destroyed this window; no member may be touched
  // before this test.
  if (!self) return;
  if (!early_ && sGuideMsgSET(fJKindInfo(kind_).guideTiles, {fJTileGuide(kind_)})) sInfoVisible();
}

// Returns a reference into gUi, so windows of one kind share these sizes and a zoom changes them
// in place.
ViewGeom& JTileWindow::geom() const { return gUi.View[fJKindInfo(kind_).view]; }

PictureBox* JTileWindow::tile(int i) const {
  auto it = tiles_.find(i);
  return it == tiles_.end() ? nullptr : it->second;
}

// Returns the existing tile if there is one, so callers may ask repeatedly. Tiles are keyed by the
// entity's index, counted from 1, not by position on the page; a new one starts hidden, and the
// caller places and shows it.
PictureBox* JTileWindow::makeTile(int i) {
  if (PictureBox* t = tile(i)) return t;
  auto* t = new PictureBox(this);
  t->setObjectName(QString("Picture1_%1").arg(i));
  t->AutoRedraw = true;
  t->setBackColor(0xE0E0E0);
  // The band-slide tool's tiles carry no tips.
  if (!gEdition.tool)
    t->setToolTip(QString::fromUtf8(early_ && kind_ == JKind::Teach ? kTemplateTipEarly : kTemplateTip));
  t->DblClick = [this, i] { Picture1_DblClick(i); };
  t->MouseUp = [this, i](int button, int, double, double) { Picture1_MouseUp(i, button); };
  t->hide();
  tiles_[i] = t;
  return t;
}

// The widgets go when the event loop gets to them, but the map is emptied at once, so makeTile
// builds new ones instead of handing out a dying tile.
void JTileWindow::discardTiles() {
  if (!fJTileDiscard(page_, fJKindCount(kind_))) return;
  for (auto& [i, t] : tiles_) t->deleteLater();
  tiles_.clear();
}

void JTileWindow::Form_Resize() {
  Form_Paint();
  DoEvents();
}

void JTileWindow::Form_Paint() {
  // ColCount 0 means there is no layout to paint: before load() has made one, during the Move
  // below, and after Form_Unload.
  if (WindowState() == WindowStateMinimized || page_.ColCount == 0) return;
  sMousePtrSET(11);
  // Outside the earlier form the busy state is taken only when idle, and given back only if it is
  // still this paint's own. A paint during another operation leaves that operation's state alone.
  const bool marked = gData.BusyState == kBusyIdle;
  if (early_) gData.BusyState = kBusyRun;
  else if (marked) gData.BusyState = kBusyTilePaint;
  const ViewGeom& g = geom();
  double w = Width(), h = Height();
  const int count = fJKindCount(kind_);
  sJTilePageLayout(page_, g, w, h, count);
  if (w != Width() || h != Height()) {
    // The resize this raises lays out again; the guard below keeps it from nesting.
    page_.ColCount = 0;
    Move(Left(), Top(), w, h);
    // ColCount was zeroed for the Move, so the layout has to be made again before tiles can be
    // placed.
    sJTilePageLayout(page_, g, w, h, count);
  }
  if (count > 0) {
    // Everything is hidden first, because tiles of other pages may still be in the map. With
    // FirstNo 13, 12 per page and a count of 20, tiles 13 to 20 then come back.
    for (auto& [i, t] : tiles_) t->hide();
    for (int i = page_.FirstNo; i <= count && i < page_.FirstNo + page_.TilesPerPage; ++i) {
      PictureBox* t = makeTile(i);
      t->Move(fJTileLeft(page_, g, i), fJTileTop(page_, g, i), g.Xp, g.Yp);
      t->show();
      Picture1_Paint(i);
    }
  }
  sMousePtrSET(0);
  if (early_ || (marked && gData.BusyState == kBusyTilePaint)) gData.BusyState = kBusyIdle;
}

void JTileWindow::Picture1_Paint(int i) {
  PictureBox* t = tile(i);
  if (page_.TileScale <= 0 || !t || t->isHidden()) return;
  const JLoad load = fJLoad(kind_, static_cast<int16_t>(i));
  const JTileLook look = fJTileLook(kind_, load, gData.Nissuu, gData.Jigensuu, early_);
  t->setBackColor(look.back);
  t->Cls();
  if (!early_) t->setToolTip(QString::fromUtf8(look.tip.empty() ? kTemplateTip : look.tip.c_str()));
  const double s = page_.TileScale;
  t->FontSize = s;
  t->ForeColor = !early_ && nameSwitch(kind_) > 0 ? recordColor(kind_, i) : 0;
  // Positions and font grow with the scale. At a scale of 8 the name starts at 40 and is fitted to
  // the width less 80, the same margin on both sides.
  t->CurrentX = s * 5;
  t->CurrentY = s * 2;
  // A long name is set smaller to stay on its tile.
  const std::string title =
      fFontToFit(*t, fJKindName(kind_, i) + fJKindInfo(kind_).suffix, t->ScaleWidth() - 2 * s * 5);
  t->Print(title);
  // Set again because fitting a long name may have left a smaller font.
  t->FontSize = s;
  t->ForeColor = 0;
  t->CurrentX = s * 16;
  t->CurrentY = s * 24;
  t->Print(fJTileTotal(load.needed));
  t->update();
}

void JTileWindow::Command1_Click() { Unload(); }

// Each case tests its limit before discarding, so a refused click leaves the tiles as they are.
// discardTiles comes before the page changes, as it decides from the layout still on screen.
void JTileWindow::Command3_Click(int index) {
  const int count = fJKindCount(kind_);
  ViewGeom& g = geom();
  switch (index) {
    case 0:
      // With FirstNo 13 and 12 per page the next page would start at 25: a count of 24 stops here,
      // 25 goes on.
      if (page_.FirstNo + page_.TilesPerPage > count) return;
      discardTiles();
      sJTilePageNext(page_, count);
      break;
    case 1:
      if (page_.FirstNo < 2) return;
      discardTiles();
      sJTilePagePrev(page_);
      break;
    case 2:
      if (!(mainWidth() > g.Xp + 100)) return;
      discardTiles();
      sJTileZoomIn(page_, g, mainWidth());
      break;
    case 3:
      if (!(page_.TileScale > 2)) return;
      discardTiles();
      sJTileZoomOut(page_, g);
      break;
    default: return;
  }
  Form_Paint();
  DoEvents();
}

void JTileWindow::openDetail(int i) { sJDetailOpen(kind_, i); }

// The guard matters because message boxes and DoEvents let further clicks in while one is still
// being handled.
void JTileWindow::Picture1_DblClick(int i) {
  ReentryGuard guard(dblFlag_);
  if (!guard) return;
  if (i < 1 || i > fJKindCount(kind_)) return;
  fJOpenNo(kind_) = i;
  setWindowState(WindowStateNormal);
  PictureBox* t = tile(i);
  // Overload is read from the colour the tile was last painted in, not computed again. An entity
  // without a tile, as when the call comes from outside its page, gets no warning and goes
  // straight to its detail window.
  if (!early_ && kind_ == JKind::Teach && t && t->BackColor == 0xCCCCFF) {
    if (gOpt.GUIDEMSG == 0)
      MsgBox(std::string("先生に割り当てられている授業や選択・合同・展開・ＴＴ授業の合計時数が配置可能な数を超えています。") +
                 "\r\r" + "授業の登録内容を確認し、指定されているオプション条件を緩めるかいくつかの授業を他の先生に変更してください。" +
                 "\r\r" +
                 "先生の詳細設定ウインドウで個別オプションの「非常勤」、「連続可」、「休憩不要」指定すると、全体オプションの制限を超えて配置できる時間数が増えます",
             MsgButtons::OK, MsgIcon::None, "修正が必要です");
    bool found = false;
    // A sheet already showing this teacher is brought forward; a new one opens only if none is
    // found. Either way the detail window follows.
    for (const FormInfo& f : loadedForms()) {
      if (f.className != "frmTeachS" || fSheetShown(f.id, SheetKind::Teach) != i) continue;
      setFormWindowState(f.id, WindowStateNormal);
      formZOrder(f.id);
      found = true;
      break;
    }
    if (!found) sSheetNew(SheetKind::Teach, i, -1);
  }
  if (!early_ && kind_ == JKind::Room && t && t->BackColor == 0xCCCCFF && !roomOverGuide(i)) return;
  openDetail(i);
  DoEvents();
}

// A room over capacity: a room beyond the classes' numbers is a special room
// whose capacity can be raised on its sheet, which comes up (and, when it was
// open already, alone); the home rooms are told to look for duplicates.
// False when the detail window is not to be opened.
bool JTileWindow::roomOverGuide(int i) {
  // GUIDEMSG silences only the messages; the sheets below still open.
  const bool guide = gOpt.GUIDEMSG == 0;
  if (i <= gData.ClassCnt) {
    if (guide)
      MsgBox(std::string("登録されている授業や選択・合同・展開・ＴＴ授業に重複が無いか確認してください。") + "\r\r" +
                 "配置可能な時間数より多くの授業が登録されています",
             MsgButtons::OK, MsgIcon::None, "修正が必要です");
    return true;
  }
  if (guide)
    MsgBox(std::string("登録されている授業や選択・合同・展開・ＴＴ授業の合計時数が配置可能な数を超えています。") + "\r\r" +
               "授業の登録内容を確認し、同時収容数を増やすかいくつかの授業を他の教室に変更してください。" + "\r\r" +
               "教室の詳細設定ウインドウで同時収容数を増やすと、収容できる時間数が増えます",
           MsgButtons::OK, MsgIcon::None, "修正が必要です");
  if (fSheetBringUp(SheetKind::Room, i)) return false;
  sSheetNew(SheetKind::Room, i, -1);
  return true;
}

void JTileWindow::Command6_Click() {
  ReentryGuard guard(searchFlag_);
  if (!guard || kind_ == JKind::Class) return;
  const int count = fJKindCount(kind_);
  if (count <= 0) return;
  const bool teach = kind_ == JKind::Teach;
  const std::string what = teach ? "先生" : "科目";
  const std::string title = what + "名称の検索";
  const std::string answer = InputBox("検索する" + what + "名称を入力してください" + "\r\r" + "名称に検索文字列が含まれる" +
                                          what + "の詳細ウインドウを開きます",
                                      title);
  // An empty answer is Cancel. One of blanks alone trims to nothing, which
  // occurs in every name that has something: those open in index order.
  if (answer.empty()) return;
  const std::string key = Trim(answer);
  try {
    bool found = false;
    for (int i = 1; i <= count; ++i) {
      const std::string name = fJKindName(kind_, i);
      if (name.empty() || name.find(key) == std::string::npos) continue;
      found = true;
      fJOpenNo(kind_) = i;
      setWindowState(WindowStateNormal);
      // True means a window for this entity was already open and came to the front, which ends the
      // search. If 3, 7 and 9 match and 7 is open, 3 gets a new window, 7 comes forward and 9 is
      // not reached.
      if (sJDetailOpen(kind_, i)) return;
    }
    if (!found)
      MsgBox("[" + answer + "]を含む" + what + "が見つかりませんでした", MsgButtons::OK, MsgIcon::Critical, title);
  } catch (const std::bad_alloc&) {
    // Detail windows opened before memory ran out stay open; only the rest of the search is
    // dropped.
    DoEvents();
    MsgBox("メモリまたはディスク容量が不足してきました", MsgButtons::OK, MsgIcon::None, "システムリソース不足");
    return;
  }
  DoEvents();
}

void JTileWindow::Picture1_MouseUp(int i, int button) {
  if (button != 2) {
    // In the earlier form a plain click opens the detail window.
    if (early_) Picture1_DblClick(i);
    return;
  }
  // Stored before the menu opens, so the tile's index and the page top are in place when an entry
  // is chosen.
  gUi.PopClassNo = static_cast<int16_t>(i);
  gUi.PopPageTop = page_.FirstNo;
  MdiForm* main = MdiForm::instance();
  if (!main) return;
  if (MenuArray* a = main->menus().array("menuClassJM")) {
    // The earlier tool's pop-up has six entries: 1 クラス, 2 先生, 3 授業,
    // 4 選択授業, 5 and 6 詳細 of the class and teacher windows.
    const bool cls = kind_ == JKind::Class;
    // In the earlier form a class tile shows 1, 3, 4 and 5, any other 2, 3, 4 and 6; entries above
    // 6 are left as they were.
    for (int e = 1; e <= 10; ++e) {
      MenuItem* m = a->item(e);
      if (!m) continue;
      if (!early_) m->setVisible(popupShown(kind_, e));
      else if (e <= 6) m->setVisible(e == 3 || e == 4 || (cls ? e == 1 || e == 5 : e == 2 || e == 6));
    }
  }
  if (MenuItem* m = main->menus().item("popupClassJ")) main->menus().PopupMenu(m);
}

void JTileWindow::Form_Unload(int& cancel) {
  (void)cancel;
  DoEvents();
  // Back to normal before measuring, so the size stored below is not that of a maximised or
  // minimised window.
  setWindowState(WindowStateNormal);
  sFormUnload(fJKindInfo(kind_).detail);
  DoEvents();
  ViewGeom& g = geom();
  g.XF = static_cast<int32_t>(std::lround(Width()));
  g.YF = static_cast<int32_t>(std::lround(Height()));
  const std::string L = kViewLetters[fJKindInfo(kind_).view];
  SaveSettingInt(kAppName, "SIZE", "ViewXp" + L, g.Xp);
  SaveSettingInt(kAppName, "SIZE", "ViewYp" + L, g.Yp);
  SaveSettingInt(kAppName, "SIZE", "ViewXF" + L, g.XF);
  SaveSettingInt(kAppName, "SIZE", "ViewYF" + L, g.YF);
  // Makes any later Form_Paint return at once.
  page_.ColCount = 0;
}

}  // namespace hm
