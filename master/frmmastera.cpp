/*
 * Builds and runs the tile list window for classes, subjects, teachers or rooms, one form class
 * serving the four kinds through a table of per-kind layout and wording. The constructor creates
 * the controls, then loads the saved view and the first page of tiles. Paging, zooming and
 * resizing afterwards meet in Form_Paint, which lays the current page out again and draws each
 * tile. Tile size and window size live in the shared gUi.View entry of the kind, while the page
 * position stays in the form. Many steps run the message loop, so code after such a turn must
 * expect that the form is gone or a newer layout has started.
 */
#include "master/frmmastera.h"

#include <QPointer>
#include <algorithm>
#include <functional>

#include "common/edition.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "master/tiledraw.h"
#include "platform/dialogs.h"
#include "platform/loadsteps.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Left, top, width and height in twips, relative to the form.
struct Rect {
  double l, t, w, h;
};

// What differs between the four lists.
struct KindDesign {
  const char* name;
  const char* caption;
  const char* word;  // the kind in the tool tips
  ViewKind view;
  // Window size in twips, used by load() only while the view holds no saved width.
  double defW, defH;
  int guideFlag;
  // The order here is the order of the positional initialisers in kindDesign(), so a field added
  // or moved here must be moved in all four tables too.
  Rect cmd1, cmd2, cmd4, cmd5, cmd6, next, prev, zin, zout, kinsei, cmd7, check2, check1, checkR, tmpl;
  bool spaced;  // "次 頁", "追 加" ...
  const char* checkRCaption;
  const char* const* guideEmpty;
  const char* const* guideFilled;
};

// Stands for a control the kind doesn't have; design() creates no button from it.
constexpr Rect kNone{0, 0, 0, 0};
// The class and room lists were designed 5796 twips wide, which cuts
// "名称にカラーを使用" at the frame; a little wider still holds 8 tiles a row.
constexpr double kNarrowW = 6060;

// The "empty" texts have four entries and the "filled" ones three. load() passes these counts to
// joinGuide() as literals, so a changed array length must be changed there as well.
const char* const kGuideEmptyC[] = {
    "クラスの登録や編集を行います。[追加]や[ファイルから追加取込]ボタンでクラスを登録します。",
    "[追加]ボタンを一度クリックすると末尾に「新規」の名称のクラスが登録されます。",
    "名称部分をダブルクリックして詳細ウインドウを開き名称の編集や詳細設定を行います。",
    "名称の簡単設定を行うとまとめて初期入力が可能です"};
const char* const kGuideFilledC[] = {
    "クラスの編集や追加登録をおこないます。拡大や縮小のボタンで表示サイズを変更出来ます。",
    "タイルのように表示されているクラスをダブルクリックすると詳細設定のウインドウがひらきます",
    "名称や略称の編集やクラス毎の授業時間は詳細設定ウインドウで行います"};
const char* const kGuideEmptyL[] = {
    "科目の登録や編集を行います。[追加]や[ファイルから追加取込]ボタンで科目を登録します。",
    "[追加]ボタンを一度クリックすると末尾に「新規」の名称の科目が登録されます。",
    "名称部分をダブルクリックして詳細ウインドウを開き名称の編集や詳細設定を行います。",
    "名称の簡単設定を行うとまとめて初期入力が可能です"};
const char* const kGuideFilledL[] = {
    "科目の編集や追加登録をおこないます。拡大や縮小のボタンで表示サイズを変更出来ます。",
    "タイルのように表示されている科目をダブルクリックすると詳細設定のウインドウがひらきます。",
    "名称や略称の編集や科目毎のオプションは詳細設定ウインドウで行います"};
const char* const kGuideEmptyT[] = {
    "先生の登録や編集を行います。[追加]や[ファイルから追加取込]ボタンで先生を登録します。",
    "[追加]ボタンを一度クリックすると末尾に「新規」の名称の先生が登録されます。",
    "名称をダブルクリックして詳細ウインドウを開き名称の編集や詳細設定を行います。",
    "名称の簡単設定を行うとまとめて初期入力が可能です"};
const char* const kGuideFilledT[] = {
    "先生の編集や追加登録をおこないます。拡大や縮小のボタンで表示サイズを変更出来ます。",
    "タイルのように表示されている先生をダブルクリックすると詳細設定のウインドウがひらきます。",
    "名称や略称の編集や先生毎のオプションは詳細設定ウインドウで行います"};
const char* const kGuideEmptyR[] = {
    "教室（施設）の登録や編集を行います。[追加]や[ファイルから追加取込]ボタンで教室を登録します。",
    "[追加]ボタンを一度クリックすると末尾に「新規」の名称の教室が登録されます。",
    "これをダブルクリックして詳細ウインドウを開き名称の編集や詳細設定を行います。",
    "名称の簡単設定を行うとまとめて初期入力が可能です"};
const char* const kGuideFilledR[] = {
    "教室の編集や追加登録をおこないます。拡大や縮小のボタンで表示サイズを変更出来ます。",
    "タイルのように表示されている教室をダブルクリックすると詳細設定のウインドウがひらきます。",
    "名称や略称の編集や教室毎のオプションは詳細設定ウインドウで行います"};

// The tables are function statics, so the returned reference stays valid for the rest of the run
// and callers may keep it. Any kind other than the first three gets the room table.
const KindDesign& kindDesign(TileKind k) {
  static const KindDesign kClass{
      "frmClassA", "クラス", "クラス", kViewC, kNarrowW, 4068, kGuideFlgClassA,
      {60, 60, 740, 620}, {840, 60, 840, 300}, {1680, 60, 860, 300}, {840, 380, 1740, 300}, kNone,
      {2620, 60, 720, 300}, {2620, 380, 720, 300}, {3380, 60, 720, 300}, {3380, 380, 720, 300}, kNone, kNone,
      {4200, 20, 1700, 180}, {4200, 240, 1212, 180}, {4200, 480, 1692, 180}, {0, 720, 1212, 1452},
      false, "科目略称2の表示", kGuideEmptyC, kGuideFilledC};
  static const KindDesign kLesson{
      "frmLessonA", "科目", "科目", kViewL, 7100, 4400, kGuideFlgLessonA,
      {60, 40, 740, 320}, {840, 60, 840, 300}, {1720, 60, 860, 300}, {840, 380, 1740, 300}, {60, 380, 740, 300},
      {2640, 60, 720, 300}, {2620, 380, 720, 300}, {3380, 60, 720, 300}, {3380, 380, 720, 300}, kNone,
      {4140, 60, 800, 620}, {5040, 40, 1700, 180}, {5040, 270, 1212, 180}, {5040, 500, 1692, 180},
      {0, 780, 1212, 1452}, true, "ｸﾗｽ略称2の表示", kGuideEmptyL, kGuideFilledL};
  static const KindDesign kTeach{
      "frmTeachA", "先生", "先生", kViewT, 8800, 4400, kGuideFlgTeachA,
      {20, 40, 740, 320}, {800, 60, 840, 300}, {1680, 60, 860, 300}, {800, 380, 1740, 300}, {20, 380, 740, 300},
      {2600, 60, 720, 300}, {2600, 380, 720, 300}, {3340, 60, 720, 300}, {3340, 380, 720, 300},
      {4080, 60, 900, 620}, {5000, 60, 800, 620}, {5880, 20, 1700, 240}, {5880, 250, 972, 240},
      {5880, 480, 1692, 180}, {0, 720, 1212, 1452}, true, "ｸﾗｽ略称2の表示", kGuideEmptyT, kGuideFilledT};
  static const KindDesign kRoom{
      "frmRoomA", "教室(施設)", "教室", kViewR, kNarrowW, 4068, kGuideFlgRoomA,
      {60, 60, 740, 620}, {840, 60, 840, 300}, {1720, 60, 860, 300}, {840, 380, 1740, 300}, kNone,
      {2620, 60, 720, 300}, {2620, 380, 720, 300}, {3380, 60, 720, 300}, {3380, 380, 720, 300}, kNone, kNone,
      {4200, 20, 1700, 180}, {4200, 250, 1212, 180}, {4200, 480, 1692, 180}, {0, 840, 1212, 1452},
      false, "科目略称2の表示", kGuideEmptyR, kGuideFilledR};
  switch (k) {
    case TileKind::Class: return kClass;
    case TileKind::Subject: return kLesson;
    case TileKind::Teacher: return kTeach;
    default: return kRoom;
  }
}

// Hands back the same pointer with its own type, so a control can be created, placed and stored in
// one expression.
template <class W>
W* place(W* w, const Rect& r) {
  Twips::place(w, r.l, r.t, r.w, r.h);
  w->setFont(fJapaneseFont(7.8));
  return w;
}

// Puts the separator between entries only: three texts give two "\r\r" and none at the end. n must
// not exceed the array's length, since a plain pointer carries no size.
std::string joinGuide(const char* const* texts, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "\r\r" : "") + std::string(texts[i]);
  return out;
}

}  // namespace

const char* fTileListName(TileKind k) { return kindDesign(k).name; }

// design() must run first, because load() sets the check boxes and draws tiles. The base class
// gets the name from the parameter, as kind_ isn't initialised yet at that point.
frmMasterA::frmMasterA(TileKind kind) : Form(kindDesign(kind).name), kind_(kind) {
  design();
  load();
}

frmMasterA::~frmMasterA() = default;

// Returns a reference into gUi, so assigning to openFlag() changes the shared flag even though the
// method is const.
int16_t& frmMasterA::openFlag() const {
  UiState& u = gUi;
  switch (kind_) {
    case TileKind::Class: return u.ClassAOpen;
    case TileKind::Subject: return u.LessonAOpen;
    case TileKind::Teacher: return u.TeachAOpen;
    default: return u.RoomAOpen;
  }
}

// Like openFlag(), these are writable references to shared state: a zoom stores its result through
// them and Form_Unload saves the same values.
int32_t& frmMasterA::tileW() const { return gUi.View[kindDesign(kind_).view].Xp; }
int32_t& frmMasterA::tileH() const { return gUi.View[kindDesign(kind_).view].Yp; }

void frmMasterA::design() {
  const KindDesign& d = kindDesign(kind_);
  const std::string w = d.word;
  setCaption(d.caption);
  auto button = [this](const char* caption, const Rect& r) {
    auto* b = place(new QPushButton(QString::fromUtf8(caption), this), r);
    return b;
  };
  Command1 = button("閉じる", d.cmd1);
  Command2 = button(d.spaced ? "追 加" : "追加", d.cmd2);
  Command2->setToolTip(QString::fromStdString("末尾に「新規」の" + w + "を一つ追加します"));
  Command4 = button("並べ替え", d.cmd4);
  Command4->setToolTip(QString::fromStdString(w + "の順番を並べ替えます"));
  Command5 = button("ﾌｧｲﾙから追加取込", d.cmd5);
  Command5->setToolTip(QString::fromUtf8("テキストファイルから名称などを読み込み末尾に追加します"));
  // Row 1 has the spaced captions; the tool edition uses row 0 whatever the kind's spacing is.
  const char* const paging[2][4] = {{"次頁", "前頁", "拡大", "縮小"}, {"次 頁", "前 頁", "拡 大", "縮 小"}};
  const Rect pr[4] = {d.next, d.prev, d.zin, d.zout};
  for (int i = 0; i < 4; ++i) {
    Command3[i] = button(paging[d.spaced && !gEdition.tool ? 1 : 0][i], pr[i]);
    // i is captured by value because the handler outlives the loop. The same numbers select the
    // case in Command3_Click: 0 next, 1 previous, 2 zoom in, 3 zoom out.
    connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
  }
  // Enter pages forward.
  setDefaultButton(Command3[0]);
  if (kind_ == TileKind::Subject || kind_ == TileKind::Teacher) {
    Command6 = button("検 索", d.cmd6);
    Command6->setToolTip(QString::fromStdString(w + "名称を検索し検索文字列が含まれている" + w +
                                                "の詳細設定ウインドウを開きます"));
    // The narrow button wraps its caption as the classic control did.
    Command7 = button("個別オプ\nションの\n一括変更", d.cmd7);
    Command7->setToolTip(QString::fromStdString(w + "個別のオプションをまとめて変更します"));
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  }
  if (kind_ == TileKind::Teacher) {
    // Positioned directly rather than through place(), so the small font that place() sets isn't
    // applied to this two-line caption.
    Command3[4] = new QPushButton(QString::fromUtf8("先生禁制\n一括設定"), this);
    Twips::place(Command3[4], d.kinsei.l, d.kinsei.t, d.kinsei.w, d.kinsei.h);
    Command3[4]->setToolTip(QString::fromUtf8("先生の禁制時間をまとめて設定／解除します"));
    connect(Command3[4], &QPushButton::clicked, this, [this] { Command3_Click(4); });
    const char* const opts[] = {"属性", "条件"};
    const Rect orc[] = {{6924, 240, 600, 240}, {7620, 240, 600, 240}};
    for (int i = 0; i < 2; ++i) {
      Option1[i] = place(new QRadioButton(QString::fromUtf8(opts[i]), this), orc[i]);
      // Switching between the two buttons emits toggled twice, once for the button going off.
      // Testing "on" makes one switch call Option1_Click once.
      connect(Option1[i], &QRadioButton::toggled, this, [this](bool on) {
        if (on) Option1_Click();
      });
    }
    // Comes after the connections, so Option1_Click already runs here, before load() has set up a
    // page.
    Option1[0]->setChecked(true);
  }
  Check2 = place(new QCheckBox(QString::fromUtf8("名称にカラーを使用"), this), d.check2);
  Check2->setToolTip(QString::fromStdString(w + "の名称や略称を指定した色（カラー）文字で表示します"));
  Check1 = place(new QCheckBox(QString::fromUtf8("属性表示"), this), d.check1);
  Check1->setToolTip(QString::fromUtf8(kind_ == TileKind::Teacher ? "略称や条件などを文字で表示します"
                                                                    : "略称や属性、登録授業時数などを文字で表示します"));
  CheckR = place(new QCheckBox(QString::fromUtf8(d.checkRCaption), this), d.checkR);
  CheckR->setToolTip(QString::fromUtf8(kind_ == TileKind::Class || kind_ == TileKind::Room
                                           ? "配置済みの授業の科目略称2の先頭文字を表示します"
                                           : "配置済みの授業のｸﾗｽ略称2の先頭文字を表示します"));
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  // A box set by code raises its handler as a click does.
  connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
  connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
  connect(CheckR, &QCheckBox::toggled, this, [this] { CheckR_Click(); });

  // Items are numbered from 1, so entry 0 never stands for a list item; Picture1_Paint rejects
  // that index.
  auto* tmpl = new PictureBox(this);
  tmpl->Move(d.tmpl.l, d.tmpl.t, d.tmpl.w, d.tmpl.h);
  tmpl->AutoRedraw = true;
  tmpl->hide();
  Picture1[0] = tmpl;

  if (gEdition.tool) {
    // The tool's lists only show: no adding, sorting, importing, searching
    // or bulk settings, no short-name-2 switch and no condition view.
    for (QWidget* w : {static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command4),
                       static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command6),
                       static_cast<QWidget*>(Command7), static_cast<QWidget*>(Command3[4]),
                       static_cast<QWidget*>(CheckR), static_cast<QWidget*>(Option1[0]),
                       static_cast<QWidget*>(Option1[1])})
      if (w) {
        // The null test before this skips controls that were not created for this kind, such as
        // the search button of the class list.
        w->hide();
        w->setEnabled(false);
      }
  }

  // Makes the handlers reachable by name. Those that take an index receive it through the argument
  // list, and fFormArgInt turns it into an int.
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Command2_Click", [this] { Command2_Click(); });
  publish("Command3_Click", [this](const FormArgs& a) { Command3_Click(fFormArgInt(a)); });
  publish("Picture1_DblClick", [this](const FormArgs& a) { Picture1_DblClick(fFormArgInt(a)); });
  publish("Picture1_Paint", [this](const FormArgs& a) { Picture1_Paint(fFormArgInt(a)); });
  publish("Picture1_Load", [this](const FormArgs& a) { Picture1_Load(fFormArgInt(a)); });
  publish("Picture1_Unload", [this](const FormArgs& a) { Picture1_Unload(fFormArgInt(a)); });
}

// With create false the result can be null for a tile that doesn't exist, which Picture1_Paint
// relies on. The handlers capture index by value, as they are called long after this function has
// returned.
PictureBox* frmMasterA::tile(int index, bool create) {
  return fPictureArrayItem(Picture1, this, index, create, [&](PictureBox& t) {
    if (!gEdition.tool) t.setToolTip(QString::fromUtf8("右クリックでメニュー選択"));
    t.Move(0, 0, tileW(), tileH());
    t.DblClick = [this, index] { Picture1_DblClick(index); };
    t.MouseUp = [this, index](int button, int, double, double) { Picture1_MouseUp(index, button); };
  });
}

void frmMasterA::Picture1_Load(int index) { tile(index, true); }

void frmMasterA::Picture1_Unload(int index) { sPictureArrayUnload(Picture1, index); }

// Drops the tiles only when the list needs more than one page. With 30 items and a page of 40 they
// are kept and reused; with a page of 20 they are unloaded and the next layout creates what it
// needs.
void frmMasterA::removeTiles() {
  const int count = fTileCount(kind_);
  if (count <= 0 || pg_.PageSize >= count) return;
  sPictureArrayUnloadAll(Picture1);
}

// Runs the opening as a chain of guarded steps: once one fails, ok stays false, the later ones are
// skipped and the form unloads itself. The form and the other windows stay disabled meanwhile,
// because the tile loop lets events through.
void frmMasterA::load() {
  const KindDesign& d = kindDesign(kind_);
  QPointer<frmMasterA> self(this);
  setEnabled(false);
  openFlag() = 1;
  pg_.TopTile = 1;
  sMousePtrSET(11);
  sFormEnable(ClassName(), false);
  // The teacher list goes on with the next step after running out of memory
  // where the others try the same step again.
  LoadSteps steps(kind_ == TileKind::Teacher ? LoadSteps::OnMemory::Skip : LoadSteps::OnMemory::Retry);
  auto step = [&](const std::function<void()>& fn) { return steps.step(fn); };
  if (kind_ == TileKind::Class || kind_ == TileKind::Teacher) sKomaGridSET();
  const UiState& u = gUi;
  const TimetableData& data = gData;
  // These three arrays are indexed by the numeric value of TileKind, in the order class, room,
  // subject, teacher. Form_Paint's colour array and the sheet names in Form_Unload depend on the
  // same order.
  const int16_t zoku[] = {u.ZokuseiC, u.ZokuseiR, u.ZokuseiL, u.ZokuseiT};
  const int16_t ryak[] = {u.RyakFLGC, u.RyakFLGR, u.RyakFLGL, u.RyakFLGT};
  const int32_t color[] = {data.UseColorC, data.UseColorR, data.UseColorL, data.UseColorT};
  const int k = static_cast<int>(kind_);
  bool ok = step([&] {
    Check1->setChecked(zoku[k] != 0);
    Check2->setChecked(color[k] != 0);
    CheckR->setChecked(ryak[k] != 0);
    if (kind_ == TileKind::Teacher) {
      // For teachers the two displays exclude each other: with the attribute text on, the
      // short-name switch is disabled and the 属性/条件 choice is enabled, and the reverse with it
      // off.
      CheckR->setEnabled(!Check1->isChecked());
      Option1[0]->setEnabled(Check1->isChecked());
      Option1[1]->setEnabled(Check1->isChecked());
    }
  });
  const ViewGeom& g = gUi.View[d.view];
  double winW = d.defW, winH = d.defH;
  ok = ok && step([&] {
    // A zero XF means no size has been stored for this view, so the design size stands.
    if (g.XF != 0) {
      winW = g.XF;
      winH = g.YF;
    }
    Move(Left(), Top(), winW, winH);
  });
  ok = ok && step([&] {
    // The tile size has to be settled before sTilePageStart, which takes it as input; the loop
    // below then depends on the resulting PageSize.
    sTileSizeDefault(tileW(), tileH(), data.Nissuu, data.Jigensuu);
    sTilePageStart(pg_, winW, winH, tileW(), tileH());
  });
  const int count = fTileCount(kind_);
  // Creates one tile beyond the page but leaves it unplaced and undrawn. With 100 items and a
  // PageSize of 32, 33 tiles are created and 32 shown; with 10 items all 10 are shown.
  for (int i = 1; ok && i <= count && i <= pg_.PageSize + 1; ++i) {
    ok = step([&] {
      PictureBox* t = tile(i, true);
      t->Move(t->Left(), t->Top(), tileW(), tileH());
      if (i <= pg_.PageSize) {
        t->Move(fTileLeft(pg_, i, tileW()), fTileTop(pg_, i, tileH()));
        t->show();
        Picture1_Paint(i);
      }
    });
    // The user or other code may close the form during this turn, so self is tested before any
    // member is touched again.
    if (kind_ != TileKind::Class) DoEvents();
    if (!self) return;
  }
  // Cursor and windows are restored before the failure test, so a failed load doesn't leave the
  // program locked.
  sMousePtrSET(0);
  sFormEnable(ClassName(), true);
  if (!ok) {
    Unload();
    return;
  }
  setEnabled(true);
  // From here on Form_Resize reacts; the size changes made while loading were ignored.
  started_ = true;
  DoEvents();
  if (!self) return;
  UiState& ui = gUi;
  if (gEdition.tool || ui.GuideFlg[d.guideFlag] != 0) return;
  sGuideMsgQueue({count == 0 ? joinGuide(d.guideEmpty, 4) : joinGuide(d.guideFilled, 3)});
  sInfoVisible();
  // The flag is set only when the list has items. An empty list therefore shows its guide at each
  // opening, and the guide for a filled list is shown until it has been queued once.
  if (count > 0) ui.GuideFlg[d.guideFlag] = 1;
}

void frmMasterA::Form_Resize() {
  // Not the enabled state: every layout, this list's own included, disables
  // the other windows and with the main window every child of it, and a size
  // the window manager hands over meanwhile must still be laid out.
  if (!started_ || WindowState() == WindowStateMinimized) return;
  Form_Paint();
  DoEvents();
}

void frmMasterA::Form_Paint() {
  // PageCols is 0 once Form_Unload has run, so a late paint request does nothing.
  if (WindowState() == WindowStateMinimized || pg_.PageCols == 0) return;
  const TimetableData& data = gData;
  const int32_t color[] = {data.UseColorC, data.UseColorR, data.UseColorL, data.UseColorT};
  Check2->setChecked(color[static_cast<int>(kind_)] != 0);
  sMousePtrSET(11);
  sFormEnable(ClassName(), false);
  // Claims the busy state only when idle, so the state of another running operation isn't
  // overwritten.
  const bool mine = gData.BusyState == kBusyIdle;
  if (mine) gData.BusyState = kBusyTilePaint;
  layoutTiles();
  sMousePtrSET(0);
  sFormEnable(ClassName(), true);
  if (gData.BusyState == kBusyTilePaint) gData.BusyState = kBusyIdle;
}

// Lays out and draws the current page. Events handled between tiles can start another layout of
// the same form, so each pass takes a number and gives up as soon as a newer one has begun;
// otherwise two passes would place tiles by turns from different page positions.
void frmMasterA::layoutTiles() {
  QPointer<frmMasterA> self(this);
  const unsigned pass = passes_.begin();
  // After a turn of the message loop: whether this pass may go on.
  auto goOn = [&] { return self && !passes_.overtaken(pass); };
  const TimetableData& data = gData;
  double winW = Width(), winH = Height();
  const int count = fTileCount(kind_);
  sTilePageLayout(pg_, winW, winH, tileW(), tileH(), data.Nissuu, data.Jigensuu, count);
  // The layout may adjust winW and winH. Applying them can raise Form_Resize and with it a newer
  // pass, in which case this one ends here.
  if (winW != Width() || winH != Height()) {
    Move(Left(), Top(), winW, winH);
    if (!goOn()) return;
  }
  // Hides everything first, so tiles of the previous page don't remain visible among the new ones.
  if (count > 0)
    for (const auto& [i, t] : Picture1) t->hide();
  if (kind_ == TileKind::Teacher || kind_ == TileKind::Room) DoEvents();
  if (!goOn()) return;
  // The last page may be short: with 50 items, TopTile 33 and a PageSize of 32, the sum gives 64
  // and the count limits it to 50.
  const int last = std::min(count, pg_.TopTile + pg_.PageSize - 1);
  for (int i = pg_.TopTile; i <= last; ++i) {
    if (kind_ == TileKind::Teacher && !Picture1.count(i)) DoEvents();
    if (!goOn()) return;
    PictureBox* t = tile(i, true);
    t->Move(fTileLeft(pg_, i, tileW()), fTileTop(pg_, i, tileH()), tileW(), tileH());
    t->show();
    // The tile must be placed and shown before this call, because Picture1_Paint skips hidden
    // ones. For classes and teachers it also runs the message loop, so the check after it matters
    // even where this loop makes no DoEvents call of its own.
    Picture1_Paint(i);
    if (kind_ == TileKind::Room) DoEvents();
    if (!goOn()) return;
  }
  if (kind_ != TileKind::Class) DoEvents();
}

// Draws one tile if it exists and is shown, and quietly returns otherwise, so callers may pass an
// index that is off the page or out of range.
void frmMasterA::Picture1_Paint(int index) {
  if (index > fTileCount(kind_) || index < 1) return;
  if (kind_ == TileKind::Teacher && !Visible()) return;
  PictureBox* t = tile(index, false);
  if (!t || t->isHidden() || pg_.TileScale == 0) return;
  const bool guarded = kind_ == TileKind::Class || kind_ == TileKind::Teacher;
  // A paint request that arrives while a class or teacher tile is being drawn is dropped, not
  // queued.
  if (guarded && drawing_) return;
  if (guarded) drawing_ = true;
  // True when 条件 is the selected teacher view. The other kinds have no option buttons and get
  // false.
  const bool cond = kind_ == TileKind::Teacher && Option1[0] && !Option1[0]->isChecked();
  sTileDraw(*t, kind_, index, pg_, cond);
  t->update();
  if (guarded) {
    // Cleared before the message loop turns, so paints raised by that turn are carried out. The
    // form may be gone afterwards, and nothing here uses a member after it.
    drawing_ = false;
    DoEvents();
  }
}

void frmMasterA::Command3_Click(int index) {
  QPointer<frmMasterA> self(this);
  const TimetableData& data = gData;
  const int count = fTileCount(kind_);
  // Paging and zooming work on copies. When the helper refuses, for instance at the last page, the
  // method returns with page, tile size and existing tiles unchanged.
  TilePage next = pg_;
  int32_t w = tileW(), h = tileH();
  switch (index) {
    case 0:
      if (!sTilePageNext(next, count)) return;
      break;
    case 1:
      if (!sTilePagePrev(next)) return;
      break;
    case 2: {
      const mdi2018* main = mdi2018::instance();
      // The main window's width is passed to the zoom, or 0 when there is no main window.
      if (!sTileZoomIn(next, w, h, data.Nissuu, data.Jigensuu, main ? main->Width() : 0)) return;
      break;
    }
    case 3:
      if (!sTileZoomOut(next, w, h, data.Nissuu, data.Jigensuu)) return;
      break;
    case 4:
      if (Form* f = sFormOpen("frmTeachKA")) f->ZOrder();
      return;
    default:
      return;
  }
  // Must precede the assignment of pg_, as removeTiles() compares the item count with the page
  // size that the existing tiles were made for.
  removeTiles();
  pg_ = next;
  tileW() = w;
  tileH() = h;
  Form_Paint();
  if (self) DoEvents();
}

void frmMasterA::Command1_Click() { Unload(); }

// Leaves cancel untouched, so this handler never stops the closing. It closes the detail window of
// the same kind and stores the view for the next opening.
void frmMasterA::Form_Unload(int& cancel) {
  (void)cancel;
  QPointer<frmMasterA> self(this);
  DoEvents();
  // Back to the normal state before the size is read below, so a maximised or minimised size isn't
  // what gets stored.
  setWindowState(WindowStateNormal);
  // The teacher flag is already cleared before the detail window is unloaded; the other kinds keep
  // theirs set until the end.
  if (kind_ == TileKind::Teacher) openFlag() = 0;
  static const char* const kSheets[] = {"frmClassS", "frmRoomS", "frmLessonS", "frmTeachS"};
  sFormUnload(kSheets[static_cast<int>(kind_)]);
  DoEvents();
  ViewGeom& g = gUi.View[kindDesign(kind_).view];
  // The size goes both into gUi, where load() reads it when the list is reopened, and into the
  // settings.
  g.XF = fTileRound(Width());
  g.YF = fTileRound(Height());
  const std::string v = kViewLetters[kindDesign(kind_).view];
  SaveSetting(kAppName, "SIZE", "ViewXp" + v, std::to_string(g.Xp));
  SaveSetting(kAppName, "SIZE", "ViewYp" + v, std::to_string(g.Yp));
  SaveSetting(kAppName, "SIZE", "ViewXF" + v, std::to_string(g.XF));
  SaveSetting(kAppName, "SIZE", "ViewYF" + v, std::to_string(g.YF));
  // Makes Form_Paint return early from now on.
  pg_.PageCols = 0;
  openFlag() = 0;
}

}  // namespace hm
