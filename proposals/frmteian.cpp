/*
 * Builds the proposal window, has the engine fill w_ once while opening, and turns button clicks
 * into engine calls on w_ followed by a repaint. The constructor runs buildControls and then
 * formLoad, which needs the finished controls. w_ is the state shared by the buttons, the labels,
 * the grid and the list. gStatus.TeianState is 3 while loading, 2 once the window is ready and 1
 * after it is unloaded.
 */
#include "proposals/frmteian.h"

#include <QKeyEvent>
#include <QPointer>

#include "common/autoreport.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/namelist.h"
#include "common/refresh.h"
#include "common/runui.h"
#include "platform/text.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }


void mainEnabled(bool on) {
  if (mdi2018* m = mdi2018::instance()) m->setEnabled(on);
}

QLabel* label(QWidget* parent, const char* text, double l, double t, double w = 600, double h = 180) {
  auto* x = new QLabel(QString::fromUtf8(text), parent);
  Twips::place(x, l, t, w, h);
  return x;
}

QPushButton* button(QWidget* parent, const char* text, const char* tip, double l, double t, double w, double h) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  if (*tip) b->setToolTip(QString::fromUtf8(tip));
  Twips::place(b, l, t, w, h);
  return b;
}

}  // namespace

frmTEIAN::frmTEIAN() : Form("frmTEIAN", Kind::Dialog) {
  if (mdi2018* m = mdi2018::instance()) setParent(m, Qt::Dialog);
  // Set after setParent, which brings its own flags; this call also makes the window a dialog when
  // there is no main window.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildControls();
  formLoad();
}

void frmTEIAN::buildControls() {
  setCaption("提案の表示");
  // The small face keeps the one-line labels of 180 twips and the memory
  // frames' titles clear of their buttons.
  setFont(fJapaneseFont(7.8));
  setWidth(5960);
  setHeight(5100);
  Label1[11] = label(this, "", 120, 60, 1452, 252);
  const char* heads[] = {"授業ＩＤ", "先生", "クラス", "科目", "教室"};
  const double tops[] = {360, 600, 820, 1040, 1260};
  const double valueTops[] = {360, 600, 816, 1044, 1260};
  // Headings take the keys 0 to 4 and their values 6 to 10, so value i is at 6 + i. Key 5 is left
  // for a proposal count and 11 for the group name.
  for (int i = 0; i < 5; ++i) {
    Label1[i] = label(this, heads[i], i == 0 ? 24 : 120, tops[i], i == 0 ? 696 : 600);
    Label1[6 + i] = label(this, "", 720, valueTops[i], 1020);
  }
  Label1[13] = label(this, "振替提案数", 120, 1560, 840);
  Label1[5] = label(this, "", 960, 1560, 720);
  Label1[12] = label(this, "移動提案数", 120, 1800, 840);
  Label1[14] = label(this, "", 960, 1800, 720);
  PicY = new PictureBox(this);
  PicY->Move(1920, 0, 2772, 140);
  PicJ = new PictureBox(this);
  PicJ->Move(1800, 160, 140, 1820);
  Picture1 = new PictureBox(this);
  Picture1->Move(1940, 160, 2772, 1812);
  Picture1->setToolTip(QString::fromUtf8("クリックすると提案表示or理由表示"));
  Picture1->setMouseTracking(true);
  Command3 = button(this, "次提案", "次の提案を表示", 4800, 320, 972, 372);
  Command4 = button(this, "前提案", "", 4800, 720, 972, 372);
  Command1 = button(this, "ｷｬﾝｾﾙ", "変更しないで戻ります", 4800, 1140, 972, 372);
  Command2 = button(this, "採　用", "採用で実際に授業が移動します", 4800, 1600, 972, 372);
  // Left 5312 plus width 460 ends at 5772, the right edge of the buttons below (4800 + 972); the
  // text is aligned to that edge.
  lblTEIAN = label(this, "", 5712 - 400, 60, 460, 240);
  lblTEIAN->setAlignment(Qt::AlignRight | Qt::AlignTop);
  const char* frames[] = {"メモリ１", "メモリ２", "メモリ３"};
  // The two buttons are children of their frame, so their positions count from the frame's corner.
  // Frame, save button and recall button of one memory share the index.
  for (int i = 0; i < 3; ++i) {
    Frame1[i] = new QGroupBox(QString::fromUtf8(frames[i]), this);
    Twips::place(Frame1[i], 60 + 1440 * i, 2000, 1420, 480);
    Command5[i] = button(Frame1[i], "メモリ", "", 60, 180, 620, 240);
    Command6[i] = button(Frame1[i], "呼出し", "", 720, 180, 620, 240);
    connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    connect(Command6[i], &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
  }
  // The key is the index that Command7_Click hands on to frmTeianV, so it must match what that
  // form expects, whatever the order on the screen.
  Command7[2] = button(this, "大きく", "提案のグラフィック表示のタイルを一回り大きく表示します", 4440, 2040, 612, 200);
  Command7[3] = button(this, "小さく", "提案のグラフィック表示のタイルを一回り小さく表示します", 4440, 2280, 612, 200);
  Command7[5] = button(this, "拡く", "提案のグラフィック表示のウインドウを一回り横に広げます", 5136, 2040, 636, 200);
  Command7[4] = button(this, "狭く", "提案のグラフィック表示のウインドウを一回り横に狭めます", 5136, 2280, 636, 200);
  for (auto& [i, b] : Command7) {
    b->setFont(fJapaneseFont(7.8));
    // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
    const int index = i;
    connect(b, &QPushButton::clicked, this, [this, index] { Command7_Click(index); });
  }
  Picture2 = new PictureBox(this);
  Picture2->Move(10, 2520, 5772, 2052);
  Picture2->AutoRedraw = true;
  Picture2->setToolTip(QString::fromUtf8("授業の移動内容の内訳を表示します"));
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  Picture1->Paint = [this] { Picture1_Paint(); };
  PicY->Paint = [this] { PicY_Paint(); };
  PicJ->Paint = [this] { PicJ_Paint(); };
  Picture1->MouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
  Picture1->MouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
  Picture1->MouseUp = [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); };
  publish("Picture1_Paint", [this] { Picture1_Paint(); });
  publish("Picture2_Paint", [this] { Picture2_Paint(); });
}

void frmTEIAN::formLoad() {
  gStatus.TeianState = 3;
  mainEnabled(false);
  // A window of the main window's is disabled with it unless it says otherwise.
  setEnabled(true);
  sMousePtrSET(11);
  setCaption(gOpt.OptSetTitle == "全解除" ? "提案の表示  ★全体オプションを解除中★" : "提案の表示");
  // Zero until Form_Resize has stored a height; from then on the last height replaces the 5100 set
  // in buildControls.
  if (TeianHeight > 0) setHeight(TeianHeight);
  sFormPosOverMain(*this);
  // Must come before the lines below, which read memButtons and the two proposal counts from w_.
  sTeianOpen(w_);
  for (int i = 0; i < 3; ++i) {
    Command6[i]->setEnabled(false);
    Command5[i]->setEnabled(w_.memButtons);
  }
  // Next and previous stay off until a click on a slot or a recalled memory gives proposals to
  // step through.
  Command3->setEnabled(false);
  Command4->setEnabled(false);
  sSizeBtnENABLE(false);
  const int days = std::max<int>(gData.Nissuu, 1), periods = std::max<int>(gData.Jigensuu, 1);
  // Twips / 20 gives points, and the smaller of the width and height results is kept. With 6 days
  // and 6 periods, 2772 / 20 / 4.2 / 6 is 5.5 and 1772 / 20 / 2.5 / 6 is about 5.9, so 5.5 is
  // used. The lower limit of 1 above prevents a division by zero.
  sngFont_ = Picture1->Width() / 20 / 4.2 / days;
  const double h = (Picture1->Height() - 40) / 20 / 2.5 / periods;
  if (h < sngFont_) sngFont_ = h;
  // Called by hand to fit Picture2 to the window and draw both headers before the first grid.
  Form_Resize();
  Picture1_Paint();
  labelsSET();
  Picture2->Cls();
  Picture2->CurrentX = 0;
  Picture2->CurrentY = 0;
  if (w_.iTeianSu != 0 || w_.iIdoSu != 0) {
    Picture2->Print("青色の部分が提案された候補です");
    Picture2->Print("クリックして選択して下さい");
  } else {
    Picture2->Print("適当な提案が見つかりません。");
    Picture2->Print("授業枠をクリックすると理由が表示されます");
  }
  // With this option the window leaves its place over the main window for the top of the screen.
  // It starts at the middle if it fits in the right half: 5960 wide on a screen of 28800 gives
  // left 14400. Otherwise it starts at 0.
  if (gOpt.TEIANV == 1) {
    const double screenW = screenTwips().width;
    setTop(0);
    setLeft(Width() * 2 >= screenW ? 0 : static_cast<double>(static_cast<long>(screenW) / 2));
  }
  DoEvents();
  ZOrder();
  gStatus.TeianState = 2;
  sMousePtrSET(0);
  if (sGuideMsgSET(kGuideFlgTeian, {std::string("現在のオプションに従って作成した提案内容を示します。") + "\r\r" +
                                    "上の提案表示マークをクリックすると提案内容や理由の表示で確認出来ます。" + "\r\r" +
                                    "提案内容を表示した状態で「採用」ボタンをクリックすると提案内容の通りに変更されます。" +
                                    "\r\r" + "複数提案がある場合は「次提案」ボタンで別の提案を表示します"}))
    sInfoVisible();
}

void frmTEIAN::labelsSET() {
  const TimetableData& d = gData;
  const KomaNode& r = w_.Req;
  auto set = [this](int i, const std::string& s) { Label1[i]->setText(qs(s)); };
  // Idx counts from 1 and is checked against both the record count and the real table size. A
  // request that fails the check leaves the lesson labels blank; the two counts are still written.
  if (r.Kind == 1 && r.Idx >= 1 && r.Idx <= d.JyugyoCnt && r.Idx < static_cast<int>(d.JyugyoTbl.size())) {
    const JyugyoRec& j = d.JyugyoTbl[r.Idx];
    set(6, Trim(j.Jid.view()));
    set(7, fMasterName(4, j.Teach));
    set(8, fMasterName(1, j.Class));
    set(9, fMasterName(3, j.Lesson));
    set(10, fMasterName(2, j.Room));
  } else if (r.Kind == 2 && r.Idx >= 1 && r.Idx <= d.SJyugyoCnt && r.Idx < static_cast<int>(d.SJyugyoTbl.size())) {
    const SJyugyoRec& g = d.SJyugyoTbl[r.Idx];
    // Only the first row of the group is shown; the suffixes tell the user that it stands for
    // more.
    const SRow& m = g.Rows[1];
    set(11, Trim(g.Name.view()));
    set(6, Trim(g.TextA[1].view()) + "等");
    set(7, fMasterName(4, m.Teach) + "他");
    set(8, fMasterName(1, m.Class) + "他");
    set(9, fMasterName(3, m.Lesson) + "他");
    set(10, fMasterName(2, m.Room) + "他");
  }
  set(5, std::to_string(w_.iTeianSu));
  set(14, std::to_string(w_.iIdoSu));
}

void frmTEIAN::sSizeBtnENABLE(bool enabled) {
  for (auto& [i, b] : Command7) b->setEnabled(enabled);
}

void frmTEIAN::Command1_Click() {
  // The main window is enabled before its grid and lists are refreshed; Form_Unload enables it
  // once more.
  mainEnabled(true);
  sKomaGridSET();
  sNokoriListSET();
  sAllFormReDisp();
  Unload();
}

void frmTEIAN::Command2_Click() {
  // Adopting may destroy this window, so the guard is tested before Unload touches it. When
  // sTeianSaiyo returns false the window stays open.
  QPointer<frmTEIAN> self(this);
  if (!sTeianSaiyo(w_) || !self) return;
  Unload();
}

void frmTEIAN::Command3_Click() {
  sTeianNext(w_);
  Picture2_Paint();
}

void frmTEIAN::Command4_Click() {
  sTeianPrev(w_);
  Picture2_Paint();
}

void frmTEIAN::Command5_Click(int index) {
  // A memory can be recalled only after a save into it has succeeded.
  if (sTeianMemSave(w_, index)) Command6[index]->setEnabled(true);
}

void frmTEIAN::Command6_Click(int index) {
  sTeianMemCall(w_, index);
  // The recalled state may hold another target and another number of proposals, so the buttons,
  // the grid and the list are all brought up to date.
  Command3->setEnabled(w_.iTeianMax >= 1);
  Command4->setEnabled(w_.iTeianMax >= 1);
  Picture1_Paint();
  Picture2_Paint();
}

void frmTEIAN::Command7_Click(int index) { callForms("frmTeianV", "Command3_Click", {static_cast<int32_t>(index)}); }

void frmTEIAN::Form_Resize() {
  // 2500 twips are kept for the upper part: a height of 5100 gives Picture2 2600. The test
  // prevents a zero or negative height.
  if (Height() > 2500) Picture2->Move(Picture2->Left(), Picture2->Top(), Picture2->Width(), Height() - 2500);
  if (Width() > 1400) {
    const double w = Width() - 200;
    Picture2->Move(Picture2->Left(), Picture2->Top(), w, Picture2->Height());
    // The font follows the width but not below 4: a window of 5960 gives 5760 / 800 = 7.2.
    Picture2->FontSize = w / 800 > 4 ? w / 800 : 4;
  }
  TeianHeight = Height();
  PicY_Paint();
  PicJ_Paint();
}

void frmTEIAN::keyPressEvent(QKeyEvent* e) {
  // Escape does not close the window. It only asks a running search to stop, and the key goes no
  // further.
  if (e->key() == Qt::Key_Escape) {
    if (gData.BusyState == 1) gRun.StopReq = kStopRequested;
    return;
  }
  Form::keyPressEvent(e);
}

void frmTEIAN::Form_Unload(int& cancel) {
  (void)cancel;
  // The graphic view belongs to this window's proposals and closes with it.
  if (Form* v = fFormFind("frmTeianV")) {
    v->Unload();
    sSizeBtnENABLE(false);
  }
  mainEnabled(true);
  // Resets the run state, so that a stop asked for with Escape does not carry over into the next
  // search.
  gData.BusyState = 0;
  gRunUi.TimeLeft = 0;
  gRun.StopReq = 0;
  gStatus.TeianState = 1;
}

}  // namespace hm
