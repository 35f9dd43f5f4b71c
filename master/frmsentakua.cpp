/*
 * Shows the lesson groups as numbered tiles, one page at a time, and runs the commands on them.
 * Construction builds the controls and draws the first page; later a command changes the page in
 * pg_, the tile size in geom() or a display switch, and Form_Paint lays out the page and has
 * Picture1_Paint draw each tile on it. A tile has the same number as its group in
 * gData.SJyugyoTbl, counted from 1. Dialogs, redraws and DoEvents let other events in, so several
 * methods watch through a QPointer whether the window still exists, and a layout gives way to a
 * newer one through passes_. Closing saves the tile and window sizes that the next start-up reads
 * from geom().
 */
#include "master/frmsentakua.h"

#include <QPointer>
#include <QApplication>
#include <algorithm>
#include <functional>
#include <new>

#include "common/dlgreq.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/options/optmark.h"
#include "common/refresh.h"
#include "common/renumber.h"
#include "engine/edits/wizards/gyoji.h"
#include "engine/edits/jid/sentakua.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/loadsteps.h"
#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Places a widget in twips and returns it with its own type, so creation, placing and assignment
// fit in one expression.
template <class W>
W* at(W* w, double l, double t, double wd, double h) {
  Twips::place(w, l, t, wd, h);
  w->setFont(fJapaneseFont(7.8));
  return w;
}

QString qs(const char* s) { return QString::fromUtf8(s); }

// Window size in twips for a start with no stored size.
constexpr double kDefW = 9020, kDefH = 4668;

ViewGeom& geom() { return gUi.View[kViewS]; }
// Only the value 1 counts as wide; a stored 2, for instance, gives 0.
int wide() { return gOpt.SWIDE == 1 ? 1 : 0; }

// Opens group i in the lesson-group editor, in front.
void openGroup(int i) {
  fFormShow("frmSJyugyo", false);
  if (Form* f = fFormFind("frmSJyugyo")) f->ZOrder();
  // The editor is told the group by setting its combo box, so it has to be open before this call.
  callForms("frmSJyugyo", "ComboS.ListIndex", {static_cast<int32_t>(i)});
}

}  // namespace

// The order matters: load() sets check boxes and creates tiles, which need the controls and signal
// connections made in design().
frmSentakuA::frmSentakuA() : Form("frmSentakuA") {
  design();
  load();
}

void frmSentakuA::design() {
  setCaption("選択・合同・展開・ＴＴ授業一覧");
  auto button = [this](const char* caption, double l, double t, double w, double h) {
    auto* b = at(new QPushButton(qs(caption), this), l, t, w, h);
    return b;
  };
  Command1 = button("閉じる", 60, 60, 740, 300);
  Command6 = button("検 索", 60, 360, 740, 300);
  Command6->setToolTip(qs("選択授業名を検索し検索文字列が含まれている最初に見つけた選択合同展開TT授業を選択し"
                          "選択授業設定ウインドウを開きます"));
  Command2 = button("追加", 840, 60, 940, 300);
  Command5 = button("削除", 840, 380, 940, 300);
  Command4 = button("並べ替え", 1800, 60, 1000, 300);
  Command11 = button("授業ＩＤ設定", 1800, 380, 1000, 300);
  // The position in this list is the index Command3_Click receives: 0 next page, 1 previous page,
  // 2 zoom in, 3 zoom out. Reordering the captions means reordering its cases too.
  const char* paging[] = {"次頁", "前頁", "拡大", "縮小"};
  const double pl[] = {2856, 2856, 3624, 3624}, pt[] = {60, 380, 60, 380};
  for (int i = 0; i < 4; ++i) {
    Command3[i] = button(paging[i], pl[i], pt[i], 720, 300);
    connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
  }
  // The classic boxes were 180 twips high, which clips the Japanese font.
  Check2 = at(new QCheckBox(qs("名称にｶﾗｰを使用"), this), 4440, 30, 1500, 240);
  Check2->setToolTip(qs("選択授業名にｶﾗｰを使用して文字表示します"));
  Check1 = at(new QCheckBox(qs("属性表示"), this), 4440, 270, 1212, 240);
  Check1->setToolTip(qs("登録内容などを文字で表示します"));
  Check4 = at(new QCheckBox(qs("横長タイルで表示"), this), 4440, 510, 1572, 240);
  Check4->setToolTip(qs("タイルのサイズを横長で表示します"));
  Frame1 = at(new QGroupBox(qs("表示項目"), this), 6000, 0, 2532, 732);
  // Entry 0 is a blank filler, so that k matches Check3[k] and gUi.SentakuAShow[k], which hold the
  // items at 1 to 5.
  const char* items[] = {"", "授業ＩＤ", "先生", "科目", "クラス", "教室"};
  const double il[] = {0, 60, 60, 860, 860, 1660}, it[] = {0, 240, 480, 240, 480, 240};
  for (int k = 1; k <= 5; ++k) {
    Check3[k] = at(new QCheckBox(qs(items[k]), Frame1), il[k], it[k] - 20, 800, 240);
    Check3[k]->setToolTip(qs("チェックのある項目を文字で表示します"));
    connect(Check3[k], &QCheckBox::toggled, this, [this, k] { Check3_Click(k); });
  }
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
  // A box set by code raises its handler as a click does.
  connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
  connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
  connect(Check4, &QCheckBox::toggled, this, [this] { Check4_Click(); });

  auto* tmpl = new PictureBox(this);
  tmpl->Move(0, 780, 1212, 1452);
  tmpl->AutoRedraw = true;
  tmpl->setToolTip(qs("右クリックでメニュー選択"));
  tmpl->hide();
  Picture1[0] = tmpl;

  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Command2_Click", [this] { Command2_Click(); });
  publish("Command3_Click", [this](const FormArgs& a) { Command3_Click(fFormArgInt(a)); });
  publish("Picture1_DblClick", [this](const FormArgs& a) { Picture1_DblClick(fFormArgInt(a)); });
  publish("Picture1_Paint", [this](const FormArgs& a) { Picture1_Paint(fFormArgInt(a)); });
  publish("Picture1_Load", [this](const FormArgs& a) { Picture1_Load(fFormArgInt(a)); });
  publish("Picture1_Unload", [this](const FormArgs& a) { Picture1_Unload(fFormArgInt(a)); });
}

// Finds the tile of a group and, with create set, makes a missing one. With create false the
// result can be null. The handlers capture the index by value because they outlive this call, so a
// tile keeps its number for life.
PictureBox* frmSentakuA::tile(int index, bool create) {
  return fPictureArrayItem(Picture1, this, index, create, [&](PictureBox& t) {
    t.setToolTip(qs("右クリックでメニュー選択"));
    t.Move(0, 0, geom().Xp, geom().Yp);
    t.DblClick = [this, index] { Picture1_DblClick(index); };
    t.MouseUp = [this, index](int button, int, double, double) { Picture1_MouseUp(index, button); };
  });
}

void frmSentakuA::Picture1_Load(int index) { tile(index, true); }

void frmSentakuA::Picture1_Unload(int index) { sPictureArrayUnload(Picture1, index); }

// Drops the tiles before a page change, unless all groups fit on one page and the same tiles will
// be needed again. With a page size of 20, 15 groups keep their tiles and 50 lose them; Form_Paint
// creates those it needs.
void frmSentakuA::removeTiles() {
  const int count = gData.SJyugyoCnt;
  if (count <= 0 || pg_.PageSize >= count) return;
  sPictureArrayUnloadAll(Picture1);
}

// Runs the start-up as a chain of steps: once one fails, ok stays false and the rest are skipped.
// The window is disabled meanwhile, and Form_Resize ignores size changes until started_ is set.
void frmSentakuA::load() {
  QPointer<frmSentakuA> self(this);
  setEnabled(false);
  pg_ = TilePage{};
  pg_.TopTile = 1;
  sMousePtrSET(11);
  LoadSteps steps(LoadSteps::OnMemory::Retry);
  auto step = [&](const std::function<void()>& fn) { return steps.step(fn); };
  const TimetableData& data = gData;
  bool ok = step([] { sKomaGridSET(); });
  ok = ok && step([&] {
    Check1->setChecked(gUi.SentakuAShow[6] != 0);
    // Set directly as well, because setChecked emits no signal when the box already has that
    // state, and Check1_Click would then not run.
    Frame1->setVisible(Check1->isChecked());
    // The boxes start unchecked, so only items that are switched on raise Check3_Click. That
    // handler then counts at least the item just set, and its "choose at least one" message cannot
    // appear here.
    for (int k = 1; k <= 5; ++k) Check3[k]->setChecked(gUi.SentakuAShow[k] != 0);
  });
  double winW = kDefW, winH = kDefH;
  ok = ok && step([&] {
    // A stored size is used only if both sides are positive; otherwise the default replaces both.
    if (geom().XF > 0 && geom().YF > 0) {
      winW = geom().XF;
      winH = geom().YF;
    }
    Move(Left(), Top(), winW, winH);
  });
  ok = ok && step([&] {
    // The page is worked out from the tile size, so the tile size has to be settled first.
    sSenTileSize(geom().Xp, geom().Yp, data.Nissuu, data.Jigensuu, wide());
    sTilePageStart(pg_, winW, winH, geom().Xp, geom().Yp);
  });
  const int count = data.SJyugyoCnt;
  // Creates one tile more than the page holds. With a page size of 12 and 30 groups, tiles 1 to 13
  // are made, and 13 gets its size but is neither shown nor painted here.
  for (int i = 1; ok && i <= count && i <= pg_.PageSize + 1; ++i) {
    ok = step([&] {
      PictureBox* t = tile(i, true);
      t->Move(t->Left(), t->Top(), geom().Xp, geom().Yp);
      if (i <= pg_.PageSize) {
        t->Move(fTileLeft(pg_, i, geom().Xp), fTileTop(pg_, i, geom().Yp));
        t->show();
        Picture1_Paint(i);
      }
    });
  }
  ok = ok && step([&] {
    // A change of state here runs the box's handler. For a stored colour switch that is
    // Check2_Click, which may ask about automatic colours and redraws all forms.
    Check2->setChecked(data.UseColorS != 0);
    Check4->setChecked(gOpt.SWIDE == 1);
  });
  sMousePtrSET(0);
  // The handlers raised above can process events and close the window, so no member may be touched
  // before this test.
  if (!self) return;
  if (!ok) {
    Unload();
    return;
  }
  setEnabled(true);
  // Must precede the paint: from here on a size change is laid out by Form_Resize.
  started_ = true;
  Form_Paint();
  DoEvents();
}

void frmSentakuA::Form_Resize() {
  // Not the enabled state: a master list's layout disables every other
  // window, and a size handed over meanwhile must still be laid out.
  if (!started_ || WindowState() == WindowStateMinimized) return;
  Form_Paint();
  DoEvents();
}

void frmSentakuA::Form_Paint() {
  if (WindowState() == WindowStateMinimized || pg_.PageCols == 0) return;
  QPointer<frmSentakuA> self(this);
  // The colour switch can be changed outside this window, so the box follows the data. If its
  // state changes, Check2_Click runs and redraws, which may close the window; hence the test below
  // repeats both conditions. Form_Unload sets PageCols to 0.
  Check2->setChecked(gData.UseColorS != 0);
  if (!self || pg_.PageCols == 0) return;
  sMousePtrSET(11);
  // Only a layout that finds the program idle takes the busy state, and only that one gives it
  // back. A nested layout leaves it alone, and a state set by someone else in the meantime is not
  // overwritten at the end.
  const bool mine = gData.BusyState == kBusyIdle;
  if (mine) gData.BusyState = kBusyTilePaint;
  const TimetableData& data = gData;
  double winW = Width(), winH = Height();
  const int count = data.SJyugyoCnt;
  // The widening below and each tile drawn may start a layout for a new
  // size; that one lays out the whole page, and this one stops.
  const unsigned pass = passes_.begin();
  sSenPageLayout(pg_, winW, winH, geom().Xp, geom().Yp, data.Nissuu, data.Jigensuu, wide(), count);
  if (winW != Width() || winH != Height()) Move(Left(), Top(), winW, winH);
  if (self && !passes_.overtaken(pass)) {
    // Also with no group left: the tiles of groups just removed go.
    for (const auto& [i, t] : Picture1) t->hide();
    // The last page may be short: with 20 groups, a page size of 12 and first tile 13, the smaller
    // of 20 and 24 gives tiles 13 to 20.
    const int last = std::min(count, pg_.TopTile + pg_.PageSize - 1);
    for (int i = pg_.TopTile; self && !passes_.overtaken(pass) && i <= last; ++i) {
      PictureBox* t = tile(i, true);
      t->Move(fTileLeft(pg_, i, geom().Xp), fTileTop(pg_, i, geom().Yp), geom().Xp, geom().Yp);
      t->show();
      // Drawing a tile ends in DoEvents, so the window can close or be resized between two tiles.
      // That is why the loop condition tests both each time.
      Picture1_Paint(i);
    }
  }
  // The window may be gone by now, so these last lines use only globals and a local.
  sMousePtrSET(0);
  if (mine && gData.BusyState == kBusyTilePaint) gData.BusyState = kBusyIdle;
}

void frmSentakuA::Picture1_Paint(int index) {
  if (index < 1 || index > gData.SJyugyoCnt) return;
  // Looks the tile up without creating it: a group that is not on the page has nothing to draw. A
  // request arriving while another tile is being drawn is dropped by drawing_.
  PictureBox* t = tile(index, false);
  if (!t || t->isHidden() || pg_.TileScale == 0 || drawing_) return;
  QPointer<frmSentakuA> self(this);
  drawing_ = true;
  const double f = pg_.TileScale;
  t->BackColor = fSenTilePink(index) ? kSenPink : fromQColor(QApplication::palette().button().color());
  // Clearing fills the tile with the background colour, so that colour is set beforehand.
  t->Cls();
  const int32_t pen = fSenNameColor(index);
  t->ForeColor = pen;
  t->FontSize = 2 * f;
  t->CurrentX = 10;
  t->CurrentY = 0;
  t->Print(Trim(gData.SJyugyoTbl[index].Name.view()), false);
  if (gUi.SentakuAShow[6] != 0) {
    for (const TileRow& r : fSenZokuRows(index, f, t->Width())) {
      t->ForeColor = r.color;
      // Fonts are multiples of the tile scale and so follow the zoom: at scale 5 the name above
      // has size 10.
      t->FontSize = r.fontScale * f;
      t->CurrentX = r.x;
      t->CurrentY = r.y;
      t->Print(r.text, false);
    }
    t->ForeColor = pen;
  } else {
    const PictureClip& strip = fPicClip1();
    // The day and period counts come from the timetable data; limiting them keeps the loops within
    // the program's maximum grid.
    const int days = std::clamp<int>(gData.Nissuu, 0, kMaxDays);
    const int periods = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= periods; ++p) {
        const int cell = fSenGridCell(index, d, p);
        // A value outside 0 to 63 has no picture on the strip, and the slot stays empty.
        if (cell < 0 || cell > 63) continue;
        // Days run across and periods down. With DayStep 100, PeriodStep 80 and GridTop 300, day 3
        // period 2 lands at x = 10 + 200 = 210 and y = 10 + 80 + 300 = 390.
        t->PaintPicture(strip.GraphicCell(cell), 10 + (d - 1) * pg_.DayStep,
                        10 + (p - 1) * pg_.PeriodStep + pg_.GridTop, pg_.CellWidth, pg_.CellHeight);
      }
  }
  t->update();
  // Released before DoEvents, so that a paint request handled there is drawn instead of dropped.
  drawing_ = false;
  DoEvents();
}

void frmSentakuA::Command3_Click(int index) {
  QPointer<frmSentakuA> self(this);
  const TimetableData& data = gData;
  // The move is tried on copies. If there is no further page or zoom step, the handler returns
  // with pg_ and the tile size unchanged.
  TilePage next = pg_;
  int32_t w = geom().Xp, h = geom().Yp;
  switch (index) {
    case 0:
      if (!sTilePageNext(next, data.SJyugyoCnt)) return;
      break;
    case 1:
      if (!sTilePagePrev(next)) return;
      break;
    case 2: {
      const mdi2018* main = mdi2018::instance();
      // Zooming in also depends on the main window's width; 0 is passed when there is none.
      if (!sSenZoomIn(next, w, h, data.Nissuu, data.Jigensuu, wide(), main ? main->Width() : 0)) return;
      break;
    }
    case 3:
      if (!sSenZoomOut(next, w, h, data.Nissuu, data.Jigensuu, wide())) return;
      break;
    default:
      return;
  }
  // Comes before pg_ is replaced, because removeTiles decides by the page size of the page being
  // left.
  removeTiles();
  pg_ = next;
  geom().Xp = w;
  geom().Yp = h;
  Form_Paint();
  if (self) DoEvents();
}

void frmSentakuA::Check1_Click() {
  gUi.SentakuAShow[6] = Check1->isChecked() ? 1 : 0;
  Frame1->setVisible(Check1->isChecked());
  Form_Paint();
}

// SentakuAShow holds the five items at 1 to 5, the number of items switched on at 0 and the
// attribute view switch at 6. The count is rebuilt on each change.
void frmSentakuA::Check3_Click(int k) {
  UiState& u = gUi;
  u.SentakuAShow[k] = Check3[k]->isChecked() ? 1 : 0;
  int n = 0;
  for (int i = 1; i <= 5; ++i) n += u.SentakuAShow[i] == 1 ? 1 : 0;
  u.SentakuAShow[0] = static_cast<int16_t>(n);
  if (n == 0) {
    MsgBox("表示する項目を少なくとも１つ選んでください", MsgButtons::OK, MsgIcon::Exclamation, "表示選択エラー");
    // The last item cannot be switched off. If only item 3 is on and is unchecked, n is 0, so the
    // item and a count of 1 are put back; checking the box again runs this handler once more, and
    // that run counts 1 and shows no message.
    u.SentakuAShow[0] = 1;
    u.SentakuAShow[k] = 1;
    Check3[k]->setChecked(true);
  }
  Form_Paint();
}

void frmSentakuA::Check4_Click() {
  gOpt.SWIDE = Check4->isChecked() ? 1 : 0;
  SaveSetting(kAppName, "OPTION", "SWIDE", gOpt.SWIDE ? "1" : "0");
  // Only the width depends on the wide switch; the height stays. A scale of 0 means there is no
  // page layout yet to work from.
  if (pg_.TileScale != 0) geom().Xp = fSenWideWidth(pg_.TileScale, gData.Nissuu, gOpt.SWIDE);
  Form_Paint();
}

void frmSentakuA::Check2_Click() {
  const OptFileWatch mark;
  if (Check2->isChecked()) {
    gData.UseColorS = 1;
    // fSenColorAsk comes first, so the question appears only when it applies. Switching off,
    // below, leaves the groups' colours as they are.
    if (fSenColorAsk() &&
        MsgBox("カラーを自動設定しますか", MsgButtons::YesNo, MsgIcon::Question, "カラーの使用") == MsgAnswer::Yes)
      sSenColorAuto();
  } else {
    gData.UseColorS = 0;
  }
  sAllFormReDisp();
  DoEvents();
}

void frmSentakuA::Command2_Click() {
  QPointer<frmSentakuA> self(this);
  sMousePtrSET(11);
  sSentakuAdd();
  sMousePtrSET(0);
  fSNameChainRun();
  if (!self) return;
  // The count is read after the add and the name chain, so the page is chosen from the current
  // number of groups.
  sTilePageOfNew(pg_, gData.SJyugyoCnt);
  Form_Paint();
}

void frmSentakuA::Command5_Click() {
  TimetableData& d = gData;
  gUi.SJyuCurNo = 0;
  const int16_t before = d.SJyugyoCnt;
  const int32_t step = gUndo.ItteStep;
  fFormShow("frmSDelete", true);
  // The renumbering joins the dialog's undo step: none when it deleted nothing.
  if (d.SJyugyoCnt != before || gUndo.ItteStep != step) subSJyuNoSet(before);
  sAllFormReDisp();
}

void frmSentakuA::Command4_Click() {
  const int32_t step = gUndo.ItteStep;
  fFormShow("frmSSort", true);
  // A cancelled sort withdrew its step: nothing to renumber.
  if (gUndo.ItteStep != step) subSJyuNoSet(gData.SJyugyoCnt);
  // Unlike the renumbering, the grid rebuild and the redraw also run after a cancelled sort.
  sKomaGridSET();
  sAllFormReDisp();
}

void frmSentakuA::Command11_Click() {
  // The dialog is opened by name without arguments, so both values must be in gUi before it is
  // shown.
  gUi.JIDSJyuNo = 0;
  gUi.JIDKind = 1;
  fFormShow("frmJID", false);
}

void frmSentakuA::Command6_Click() {
  ReentryGuard guard(searchFlag_);
  if (!guard) return;
  QPointer<frmSentakuA> self(this);
  if (gData.SJyugyoCnt < 1) return;
  const std::string answer = InputBox(kSenFindPrompt, "選択授業名の検索");
  // Only an empty answer is Cancel; blanks alone find the first group that
  // has a name.
  if (answer.empty()) return;
  // Groups count from 1, so 0 means no match. Only the one group found is opened, even if further
  // names contain the text.
  if (const int i = fSentakuFind(answer)) {
    openGroup(i);
  } else {
    MsgBox(fSentakuNotFound(answer), MsgButtons::OK, MsgIcon::Critical, "選択授業名の検索");
  }
  DoEvents();
}

void frmSentakuA::Picture1_DblClick(int index) {
  try {
    setWindowState(WindowStateNormal);
    // The index can also arrive through the published procedure, so it is checked here; 0 or a
    // number past the last group opens nothing.
    if (index >= 1 && index <= gData.SJyugyoCnt) openGroup(index);
  } catch (const std::bad_alloc&) {
    MsgBox("メモリまたはディスク容量が不足してきました", MsgButtons::OK, MsgIcon::None, "システムリソースが不足");
  }
}

void frmSentakuA::Picture1_MouseUp(int index, int button) {
  if (button != 2) return;
  UiState& u = gUi;
  // Stored before the menu opens, because PopupMenu is given only the menu.
  u.PopGroupNo = static_cast<int16_t>(index);
  u.PopPageTop = static_cast<int16_t>(pg_.TopTile);
  if (mdi2018* m = mdi2018::instance())
    if (MenuItem* pop = m->menus().item("popupSentakuA")) m->menus().PopupMenu(pop);
}

void frmSentakuA::Command1_Click() { Unload(); }

void frmSentakuA::Form_Unload(int& cancel) {
  (void)cancel;
  // Restored first, so that the width and height saved below are those of the normal window and
  // not of a maximised or minimised one.
  setWindowState(WindowStateNormal);
  ViewGeom& g = geom();
  g.XF = fTileRound(Width());
  g.YF = fTileRound(Height());
  SaveSetting(kAppName, "SIZE", "ViewXpS", std::to_string(g.Xp));
  SaveSetting(kAppName, "SIZE", "ViewYpS", std::to_string(g.Yp));
  SaveSetting(kAppName, "SIZE", "ViewXFS", std::to_string(g.XF));
  SaveSetting(kAppName, "SIZE", "ViewYFS", std::to_string(g.YF));
  // With PageCols at 0 Form_Paint returns at once, so events handled by DoEvents cannot lay out
  // tiles in a closing window.
  pg_.PageCols = 0;
  DoEvents();
}

// Makes the window known by name; it has to run before anything opens "frmSentakuA" through the
// form loader.
void sSentakuAInit() {
  setFormFactory("frmSentakuA", [] { return static_cast<Form*>(new frmSentakuA); });
}

}  // namespace hm
