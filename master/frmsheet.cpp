/*
 * One form class serves as the detail sheet of a class, a subject, a teacher or a room; the
 * SheetKind given at construction decides which controls are built. The constructor runs design(),
 * toolEdition() when the tool flag is set, and load(), and the last two rely on the controls the
 * first has made. Form_Paint() is the central refresh: it takes the record number from a hidden
 * label, reads the record in gData and fills the controls and the grid from it. User actions come
 * in through signals and eventFilter(), which pass them to helper functions together with the kind
 * and record number. The two view flags are kept per record as one two-digit number, so they
 * survive moving between records. Calls that may close the window are followed in many places by a
 * QPointer check before members are used again.
 */
#include "master/frmsheet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/edition.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/refresh.h"
#include "engine/checks/hours/jcount.h"
#include "engine/edits/lessons/listedit_cmds.h"
#include "engine/edits/koma/slot_hazusi.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "master/sheetdraw.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// The texts that differ between the four kinds, one row per kind. The caption ends in an open
// parenthesis, because the users of it append the record's name and the closing one. guideFlag is
// the index into gUi.GuideFlg that remembers whether the kind's guide has been shown.
struct KindText {
  const char* window;
  const char* label;     // the index label
  const char* caption;   // "クラスの詳細（"
  const char* nameLabel; // "クラス名"
  const char* addAsk;
  const char* addTitle;
  int guideFlag;
  const char* guideNew;
  const char* guideAdjust;
  const char* guideSet1;
  const char* guideSet2;
};

// The rows are function-local statics, so the returned reference stays valid for the rest of the
// run. A kind that is none of Lesson, Teach and Room gets the class row.
const KindText& kindText(SheetKind k) {
  static const KindText kClass{
      "frmClassS", "lblClass", "クラスの詳細（", "クラス名", "新しいクラスを追加しますか", "次のクラス", kGuideFlgClassS,
      "名称や略称を編集します。下の時間割表示部分をクリックして授業のあり／なしを変更します。",
      "動かしたい授業をダブルクリックすると受け持っているの先生の詳細設定のウインドウが開き振替提案ができます",
      "[複写]ボタンで授業のあり／なしを記憶して、べつのクラスで貼り付けて設定できます。",
      "担任の設定は「先生」の詳細設定でおこないます"};
  static const KindText kLesson{
      "frmLessonS", "lblLesson", "科目の詳細（", "科目名", "新しい科目を追加しますか", "次の科目", kGuideFlgLessonS,
      "名称や略称を編集します。下の時間割表示部分をクリックして科目禁制の設定／解除を変更します。",
      "全体オプションより、個別オプションが優先されます",
      "[複写]ボタンで科目禁制の設定を記憶して、べつの科目で貼り付けて設定できます。",
      "科目禁制はこの時限からの授業の開始を制限します"};
  static const KindText kTeach{
      "frmTeachS", "LblTeach", "先生の詳細（", "先生名", "新しい先生を追加しますか", "次の先生", kGuideFlgTeachS,
      "名称や略称を編集します。下の時間割表示部分をクリックして先生禁制を設定／解除できます。",
      "個別のオプションは全体オプションより優先され、オプション変更以降の操作に対して有効です",
      "[複写]ボタンで先生禁制の設定を記憶して、べつの先生に貼り付けて設定できます。",
      "先生禁制はこの時限の授業の配置を制限します"};
  static const KindText kRoom{
      "frmRoomS", "lblRoom", "教室(施設)の詳細（", "教室(施設)名", "新しい教室(施設)を追加しますか", "次の教室", kGuideFlgRoomS,
      "名称や略称を編集します。下の時間割表示部分をクリックして授業可／不可を変更します。",
      "同時収容数までの授業が同じ時間に配置出来ます",
      "[複写]ボタンで授業可／不可の設定を記憶して、べつの教室で貼り付けて設定できます。",
      "授業不可はこの時限の授業の配置を制限します"};
  return k == SheetKind::Lesson ? kLesson : k == SheetKind::Teach ? kTeach : k == SheetKind::Room ? kRoom : kClass;
}

// Returns the widget it was given, so that creation, placing and storing fit in one expression.
// The font is set here too: 8 points unless the caller passes another size.
template <class W>
W* place(W* w, double l, double t, double wd, double h, double points = 8) {
  Twips::place(w, l, t, wd, h);
  w->setFont(fJapaneseFont(points));
  return w;
}


// The refresh sets the ticks and lists from the record disabled, so that
// their handlers take only what the user does. Qt hands the keys of a
// control it disables to the next one: the control that holds them (a tick
// pressed by Space or reached by Tab, a list stepped by the arrows) stays
// enabled, its handlers running on the user's clicks and choices alone,
// never on a value set from code.
bool fHoldsKeys(const QWidget* c) { return c->window()->focusWidget() == c; }

// The click handlers test isEnabled(), so a tick that is disabled here while its value changes is
// ignored by them. The one holding the keys stays enabled, which works because setChecked() does
// not emit clicked, the signal the handlers are connected to. Either way the tick ends up enabled.
void sTickRefill(QCheckBox* c, bool on) {
  if (!fHoldsKeys(c)) c->setEnabled(false);
  c->setChecked(on);
  c->setEnabled(true);
}

// No argument counts as 0. A double is rounded half away from zero, so 2.5 becomes 3, and text
// goes through Val() before the same rounding. Only the first argument is looked at.
int32_t argInt(const FormArgs& a) {
  if (a.empty()) return 0;
  if (std::holds_alternative<int32_t>(a[0])) return std::get<int32_t>(a[0]);
  if (std::holds_alternative<double>(a[0])) return static_cast<int32_t>(std::lround(std::get<double>(a[0])));
  return static_cast<int32_t>(std::lround(Val(std::get<std::string>(a[0]))));
}

}  // namespace

// The base class is given the parameter kind and not kind_, since members are not yet initialised
// while the base is constructed. toolEdition() must come after design(), whose controls it hides
// or deletes, and before load(), whose refresh tests for the deleted ones.
frmSheetS::frmSheetS(SheetKind kind) : Form(kindText(kind).window), kind_(kind), tool_(gEdition.tool) {
  design();
  if (tool_) toolEdition();
  load();
}

frmSheetS::~frmSheetS() = default;

// Builds the left column and upper part for class, subject and room; a teacher's come from
// designTeach(). The grid, its two head strips, the button connections and the published names
// follow for every kind. Controls that a kind does not have are tested for null where the code for
// several kinds meets them.
void frmSheetS::design() {
  const bool les = kind_ == SheetKind::Lesson;
  const KindText& t = kindText(kind_);
  setCaption(t.caption + std::string(")"));
  auto button = [this](const char* caption, double l, double tp, double w, double h) {
    auto* b = place(new QPushButton(QString::fromUtf8(caption), this), l, tp, w, h);
    return b;
  };
  if (kind_ == SheetKind::Teach) {
    designTeach();
  } else {
  Picture3 = new PictureBox(this);
  Picture3->Move(0, 0, 1140, 6000);
  Picture3->AutoRedraw = true;
  Picture3->lower();
  Command1 = button("閉じる", 60, 60, 972, 310);
  Command4 = button("次へ", 60, 420, 972, 270);
  Command5 = button("前へ", 60, 720, 972, 270);
  comMODE = button("上部を隠す", 60, 1050, 972, les ? 270 : 240);
  Command2 = button("手直しへ", 60, les ? 1360 : 1300, 972, les ? 270 : 240);
  Command6 = button("カラー設定", 60, les ? 1680 : 1560, 972, 300);
  const double frameTop = les ? 2040 : 1920;

  Frame2 = place(new QGroupBox(QString::fromUtf8("設定モード"), this), 20, frameTop, 1092, 2295);
  const bool room = kind_ == SheetKind::Room;
  // The numbers are the keys of Picture2 and at the same time the picture cells: load() paints
  // each box with GraphicCell(key). A subject therefore shows cells 1 and 33, a class or room
  // cells 0 and 1. Changing a key changes the picture as well.
  const int legend[2] = {les ? 1 : 0, les ? 33 : 1};
  const char* legendText[2] = {les ? "授業可" : room ? "授業不可" : "授業なし",
                               les ? "科目禁制" : room ? "授業可" : "授業あり"};
  for (int i = 0; i < 2; ++i) {
    auto* box = new PictureBox(Frame2);
    box->Move(80, 300 + i * 300, 300, 240);
    box->AutoRedraw = true;
    Picture2[legend[i]] = box;
    Label2[legend[i]] = place(new QLabel(QString::fromUtf8(legendText[i]), Frame2), 420, 300 + i * 300, 660, 240);
  }
  const char* tools[5] = {"複写", "貼付", "全禁制", "全解除", "2・4を禁制に"};
  // A subject gets all five tools, a class or room the first two. The position i is also the tool
  // number that Command3_Click() hands to sSheetGridTool(), so reordering the captions would
  // attach them to other actions.
  for (int i = 0; i < (les ? 5 : 2); ++i) {
    Command3[i] = place(new QPushButton(QString::fromUtf8(tools[i]), Frame2), 60, 960 + i * 260, 972, 250);
    connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
  }
  if (room) {
    Frame2->setToolTip(QString::fromUtf8("右の時間割をクリックして設定"));
    Command3[0]->setToolTip(QString::fromUtf8("右の基本設定を貼付用に記憶します"));
    Command3[1]->setToolTip(QString::fromUtf8("複写で記憶した内容を貼り付けます"));
    Picture2[1]->setToolTip(QString::fromUtf8("授業を行う時間"));
    Picture2[0]->setToolTip(QString::fromUtf8("授業を行わない時間"));
  }

  // Lies on the same spot as Frame2. Form_Paint() and Command2_Click() show one of them according
  // to TenaosiFLG, and neither while the upper part is hidden.
  Frame3 = place(new QGroupBox(QString::fromUtf8("手直しモード"), this), 20, frameTop, 1092, 2292);
  const char* cmds[4] = {"確定授業へ", "通常授業へ", "駒はずし", "駒入れ"};
  // The indices run from 3 to 6 because the index itself is the command number passed to
  // sSheetAllKoma(); i - 3 only picks the caption and the row.
  for (int i = 3; i <= 6; ++i) {
    Command7[i] = place(new QPushButton(QString::fromUtf8(cmds[i - 3]), Frame3), 60, 300 + (i - 3) * 320, 972, 300);
    connect(Command7[i], &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
  }
  Command9 = place(new QPushButton(QString::fromUtf8("一手戻し"), Frame3), 60, 1620, 972, 300);
  Command10 = place(new QPushButton(QString::fromUtf8("一手戻しUndo"), Frame3), 40, 1940, 1012, 300, 7);
  Frame3->hide();

  // Never shown, but more than decoration: Form_Paint() and Form_DblClick() read the record number
  // back from its text. setIndex() keeps it and iRecNo the same.
  lblIndex = new QLabel(this);
  Twips::place(lblIndex, 120, 1080, 132, 132);
  lblIndex->hide();

  // Upper part.
  // The subject sheet's rows lie closer: smaller captions.
  const double labH = les ? 186 : 240, labPt = les ? 7.5 : 8;
  const double labTop = les ? 24 : 120, boxTop = les ? 210 : 360, row2Lab = les ? 500 : 720, row2Box = les ? 680 : 960;
  const char* names[3] = {t.nameLabel, "略称１", "略称２"};
  const double lefts[3] = {1200, 2280, 3360};
  for (int i = 0; i < 3; ++i) {
    Label1[i] = place(new QLabel(QString::fromUtf8(names[i]), this), lefts[i], labTop, 1000, labH, labPt);
    txtName[i] = place(new QLineEdit(this), lefts[i], boxTop, 1040, 300);
    txtName[i]->installEventFilter(this);
  }
  if (kind_ == SheetKind::Class) {
    txtName[0]->setToolTip(QString::fromUtf8("クラス（モームルーム）名を入力します"));
    txtName[1]->setToolTip(QString::fromUtf8("４文字程度の略称"));
    txtName[2]->setToolTip(QString::fromUtf8("２文字程度の略称"));
  }
  Label1[5] = place(new QLabel(QString::fromUtf8(les ? "使用教室" : room ? "担当者" : "担任"), this), 1200, row2Lab, 1000,
                    les ? 180 : 240, labPt);
  Label1[3] = place(new QLabel(QString::fromUtf8("学年"), this), 2280, row2Lab, 1000, les ? 180 : 240, labPt);
  Label1[4] = place(new QLabel(QString::fromUtf8("科・ｺﾒﾝﾄ"), this), 3360, row2Lab, 1000, les ? 180 : 240, labPt);
  // The first box of the second row depends on the kind: a subject chooses a room from Combo1, a
  // room has a free text in Text1[0], and a class shows its homeroom teacher there.
  if (les) {
    Combo1 = place(new QComboBox(this), 1200, row2Box, 1040, 300);
    Combo1->installEventFilter(this);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  } else if (room) {
    Text1[0] = place(new QLineEdit(this), 1200, row2Box, 1040, 300);
    Text1[0]->installEventFilter(this);
    Label1[6] = place(new QLabel(QString::fromUtf8("同時収容数"), this), 4440, 120, 1000, 240);
    Text2 = place(new QLineEdit(this), 4440, 360, 800, 300);
    Text2->setToolTip(QString::fromUtf8("普通教室は１にしてください"));
    Text2->installEventFilter(this);
  } else {
    Text1[0] = place(new QLineEdit(this), 1200, row2Box, 1040, 300);
    // The homeroom is assigned on the teacher's sheet, so the class sheet only displays it. For
    // the same reason eventFilter() leaves this box out when the kind is Class.
    Text1[0]->setEnabled(false);
    Text1[0]->setToolTip(QString::fromUtf8("担任は先生の設定で指定します"));
  }
  Combo2 = place(new QComboBox(this), 2280, row2Box, 1040, 300);
  Combo2->setToolTip(QString::fromUtf8("学年を選択します（省略可）"));
  Combo2->installEventFilter(this);
  // activated is emitted for a choice by the user only. Filling the list or setting its index from
  // the refresh therefore does not store the grade again.
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  Text1[2] = place(new QLineEdit(this), 3360, row2Box, 1040, 300);
  if (kind_ == SheetKind::Class) Text1[2]->setToolTip(QString::fromUtf8("省略可"));
  Text1[2]->installEventFilter(this);
  if (room) {
    // Tab goes as the boxes stand: the capacity beside the short names, then
    // the row below.
    setTabOrder(txtName[2], Text2);
    setTabOrder(Text2, Text1[0]);
    // The comment is the last box, and no control of the sheet follows it
    // in the chain: Tab would land on the window's frame, and its leaving
    // (the views refreshed, the sheet disabled for a moment) sent the focus
    // back into the comment. It goes on to 閉じる, where the chain starts
    // again, as in the other sheets.
    setTabOrder(Text1[2], Command1);
  }
  // Where a kind lacks a box, Text1[2] stands in its place in the list, so that box is connected
  // more than once. This does no harm to the text, as the replacement gives the same result each
  // time: A"B becomes A'B. One character replaces one, so the old caret position still fits, and
  // setText() does not emit textEdited, so the handler does not call itself.
  for (QLineEdit* e : {txtName[0], txtName[1], txtName[2], Text1[2], room ? Text1[0] : Text1[2], room ? Text2 : Text1[2]}) {
    // A typed double quote would break the stored lines: it becomes a single one.
    connect(e, &QLineEdit::textEdited, this, [e](const QString& s) {
      QString v = s;
      v.replace(QChar('"'), QChar('\'')).replace(QChar(0x201D), QChar(0x2019));
      if (v != s) {
        const int pos = e->cursorPosition();
        e->setText(v);
        e->setCursorPosition(pos);
      }
    });
  }
  // The subject sheet's conditions run the width of the sheet under the
  // school-level buttons, which stand there in two columns. Rooms have none.
  if (!room) Frame1 = place(new QGroupBox(this), les ? 4480 : 4440, 0, les ? 1040 : 612, les ? 760 : 1332);
  const char* levels[6] = {"小", "中", "高", "専", "大", "他"};
  for (int i = 0; i < 6 && Frame1; ++i) {
    // On the subject sheet the six levels fill two columns of three: i = 4 gives column 4 / 3 = 1
    // and row 4 % 3 = 1, so left 540 and top 280. On the class sheet they form one column, where i
    // = 4 stands at top 880.
    OptGaku[i] = les ? place(new QRadioButton(QString::fromUtf8(levels[i]), Frame1), 60 + (i / 3) * 480,
                             60 + (i % 3) * 220, 460, 210, 7.5)
                     : place(new QRadioButton(QString::fromUtf8(levels[i]), Frame1), 80, 40 + i * 210, 500, 210, 7.5);
    connect(OptGaku[i], &QRadioButton::clicked, this, [this, i] { OptGaku_Click(i); });
  }
  if (les) {
    // Entry 0 only fills the place, so that the index equals the condition number used by
    // fLessonCond(), sLessonCondSet() and Check_Click(). The caption of number 2 depends on
    // gOpt.OBIFLG and is set in load() and Form_Paint(), or by toolEdition().
    const char* checks[5] = {"", "授業としてカウントしない(ノーカウント)", "", "２単位の時二日連続で配置しない(連続不可)",
                             "２単位の時どちらか一つは午前に配置"};
    const double tops[5] = {0, 980, 1580, 1180, 1380};
    for (int i = 1; i <= 4; ++i) {
      Check[i] = place(new QCheckBox(QString::fromUtf8(checks[i]), this), 1200, tops[i], 4320, 200, 7);
      connect(Check[i], &QCheckBox::clicked, this, [this, i] { Check_Click(i); });
    }
  }

  }
  // From here on the code is common to all kinds, the teacher included. The three pictures get no
  // position yet: load() and Form_Paint() place them from the kind's SheetFrame.
  PicY = new PictureBox(this);
  PicY->AutoRedraw = true;
  PicJ = new PictureBox(this);
  PicJ->AutoRedraw = true;
  Picture1 = new PictureBox(this);
  Picture1->AutoRedraw = true;
  Picture1->setMouseTracking(true);
  Picture1->MouseDown = [this](int b, int, double x, double y) { Picture1_MouseDown(b, x, y); };
  Picture1->MouseMove = [this](int, int, double x, double y) { Picture1_MouseMove(x, y); };
  Picture1->MouseUp = [this](int b, int, double x, double y) { Picture1_MouseUp(b, x, y); };
  PicY->MouseDown = [this](int, int, double x, double) { PicY_MouseDown(x); };
  PicY->MouseUp = [this](int b, int, double x, double) { PicY_MouseUp(b, x); };
  PicJ->MouseDown = [this](int, int, double, double y) { PicJ_MouseDown(y); };
  PicJ->MouseUp = [this](int b, int, double, double y) { PicJ_MouseUp(b, y); };
  if (les) {
    PicY->setToolTip(QString::fromUtf8("曜日をクリックで曜日単位に科目禁制をon/off"));
    PicJ->setToolTip(QString::fromUtf8("時限をクリックで時限単位に科目禁制をon/off"));
  }
  if (kind_ == SheetKind::Teach) {
    PicY->setToolTip(QString::fromUtf8("曜日をクリックで曜日単位に禁制をon/off　"));
    PicJ->setToolTip(QString::fromUtf8("時限をクリックで時限単位に禁制をon/off"));
  }
  if (kind_ == SheetKind::Room)
    for (PictureBox* p : {PicY, PicJ}) p->setToolTip(QString::fromUtf8("Ｆ１キーでヘルプ表示"));

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(comMODE, &QPushButton::clicked, this, [this] { comMODE_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });

  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Picture1_Paint", [this] { Picture1_Paint(); });
  publish("Form_DblClick", [this] { Form_DblClick(); });
  DblClick = [this] { Form_DblClick(); };
  if (kind_ == SheetKind::Class) publish("Text1UpDate", [this] { Text1UpDate(); });
  // The record number is published under the kind's own label name, for example lblClass.Caption,
  // for reading and for writing. A write goes through setIndex() alone and redraws nothing, so a
  // Form_Paint has to follow before the new record is seen.
  const std::string caption = std::string(t.label) + ".Caption";
  publishValue(caption, [this] { return Str(iRecNo); });
  publish(caption, [this](const FormArgs& a) { setIndex(argInt(a)); });
}

// Builds only what is particular to the teacher: the left column, the adjust options, the fields,
// the individual limits and the list of remaining pieces. Control then returns to design(), which
// adds the grid and connects the buttons made here, so these must exist before it goes on.
void frmSheetS::designTeach() {
  auto button = [this](const char* caption, double l, double tp, double w, double h) {
    auto* b = place(new QPushButton(QString::fromUtf8(caption), this), l, tp, w, h);
    return b;
  };
  Picture3 = new PictureBox(this);
  Picture3->Move(0, 0, 1130, 6000);
  Picture3->AutoRedraw = true;
  Picture3->lower();
  Command1 = button("閉じる", 60, 60, 972, 310);
  Command4 = button("次へ", 60, 400, 972, 270);
  Command5 = button("前へ", 60, 680, 972, 270);
  comMODE = button("上部を隠す", 60, 1000, 972, 270);
  Command2 = button("手直しへ", 60, 1320, 972, 270);
  Command6 = button("カラー設定", 60, 1620, 972, 300);

  Frame2 = place(new QGroupBox(QString::fromUtf8("設定モード"), this), 20, 2000, 1092, 2295);
  Frame2->setToolTip(QString::fromUtf8("右の時間割をクリックして設定"));
  const int legend[2] = {41, 1};
  const char* legendText[2] = {"禁制時間", "授業可"};
  for (int i = 0; i < 2; ++i) {
    auto* box = new PictureBox(Frame2);
    box->Move(80, 300 + i * 300, 300, 240);
    box->AutoRedraw = true;
    Picture2[legend[i]] = box;
    Label2[legend[i]] = place(new QLabel(QString::fromUtf8(legendText[i]), Frame2), 420, 300 + i * 300, 660, 240);
  }
  // The buttons stand in another order than their tool numbers. Row k = 0 shows 全禁制 but is tool 2,
  // and row k = 2 shows 複写, which is tool 0 as on the other sheets. Storing them by tool number
  // keeps Command3_Click() the same for all kinds.
  const int order[4] = {2, 3, 0, 1};
  const char* tools[4] = {"全禁制", "全解除", "複写", "貼付"};
  for (int k = 0; k < 4; ++k) {
    const int i = order[k];
    Command3[i] = place(new QPushButton(QString::fromUtf8(tools[k]), Frame2), 60, 960 + k * 300, 972, 280);
    connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
  }

  Frame3 = place(new QGroupBox(QString::fromUtf8("手直しﾓｰﾄﾞ"), this), 20, 2000, 1110, 3220);
  const char* ops[7] = {"", "振替提案", "移動提案", "駒はずし", "確定-通常", "駒入れ", "先生禁制"};
  // The index 1 to 6 is what Option2_Click() puts into gUi.TeachSheetAct. As gUi is common to all
  // sheets, the chosen action carries over to other teachers, and Form_Paint() ticks the matching
  // button again.
  for (int i = 1; i <= 6; ++i) {
    Option2[i] = place(new QRadioButton(QString::fromUtf8(ops[i]), Frame3), 80, 260 + (i - 1) * 240, 980, 230);
    connect(Option2[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
  }
  Command9 = place(new QPushButton(QString::fromUtf8("一手戻し"), Frame3), 60, 1760, 990, 280);
  Command10 = place(new QPushButton(QString::fromUtf8("一手戻しUndo"), Frame3), 40, 2060, 1030, 280, 7);
  Label3 = place(new QLabel(QString::fromUtf8("残り駒の表示"), Frame3), 80, 2370, 980, 200, 7.5);
  const char* zoom[2] = {"縮小", "拡大"};
  for (int i = 0; i < 2; ++i) {
    NokoriZoom[i] = place(new QPushButton(QString::fromUtf8(zoom[i]), Frame3), 60 + i * 500, 2590, 490, 280);
    connect(NokoriZoom[i], &QPushButton::clicked, this, [this, i] { NokoriZoom_Click(i); });
  }
  NokoriReset = place(new QPushButton(QString::fromUtf8("文字と幅を戻す"), Frame3), 40, 2900, 1030, 280, 7);
  connect(NokoriReset, &QPushButton::clicked, this, [this] { NokoriReset_Click(); });
  Frame3->hide();

  lblIndex = new QLabel(this);
  Twips::place(lblIndex, 120, 1080, 132, 132);
  lblIndex->hide();

  const char* names[3] = {"先生名", "略称１", "略称２"};
  const double lefts[3] = {1160, 2280, 3360};
  for (int i = 0; i < 3; ++i) {
    Label1[i] = place(new QLabel(QString::fromUtf8(names[i]), this), lefts[i], 0, 1000, 210, 7.5);
    txtName[i] = place(new QLineEdit(this), lefts[i], 220, 1000, 300);
    txtName[i]->installEventFilter(this);
  }
  Label1[7] = place(new QLabel(QString::fromUtf8("メモ"), this), 1160, 560, 700, 220, 7.5);
  Text1[3] = place(new QLineEdit(this), 1920, 535, 2440, 280);
  Text1[3]->setToolTip(QString::fromUtf8("省略可、メモ欄として使用してください"));
  Label1[5] = place(new QLabel(QString::fromUtf8("担任クラス"), this), 1160, 830, 1000, 180, 7.5);
  Combo1 = place(new QComboBox(this), 1160, 1010, 1040, 280);
  Combo1->setToolTip(QString::fromUtf8("担任クラスを選択します"));
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  Label1[3] = place(new QLabel(QString::fromUtf8("学年"), this), 2240, 830, 960, 180, 7.5);
  Label1[4] = place(new QLabel(QString::fromUtf8("科・ｺﾒﾝﾄ"), this), 3240, 830, 980, 180, 7.5);
  Label1[6] = place(new QLabel(QString::fromUtf8("校務"), this), 4260, 830, 1000, 180, 7.5);
  Combo2 = place(new QComboBox(this), 2240, 1010, 960, 280);
  Combo2->setToolTip(QString::fromUtf8("学年を選択します（省略可）"));
  Combo2->installEventFilter(this);
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  Text1[2] = place(new QLineEdit(this), 3240, 1010, 980, 280);
  Text1[0] = place(new QLineEdit(this), 4260, 1010, 1000, 280);
  for (int i : {0, 2}) Text1[i]->setToolTip(QString::fromUtf8("省略可、設定すると並べ替えや選択に利用できます"));
  const char* flags[3] = {"非常勤", "連続可", "休憩不要"};
  const char* flagTips[3] = {"全体オプションの一日の授業時数の制限を超えて授業を配置したい先生にチェックを付けます",
                             "全体オプションの連続時数を超えて授業を配置したい先生にチェックを付けます",
                             "全体オプションの一日の空き時間を取らずに授業を配置したい先生にチェックを付けます"};
  // The index is the flag number given to sTeachFlagSet(): 0 for 非常勤, 1 for 連続可, 2 for 休憩不要. The
  // tool deletes the last one, which is why fillTeachConditions() tests it.
  for (int i = 0; i < 3; ++i) {
    Check1[i] = place(new QCheckBox(QString::fromUtf8(flags[i]), this), 4420, 10 + i * 235, 1160, 220, 7.5);
    Check1[i]->setToolTip(QString::fromUtf8(flagTips[i]));
    connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
  }
  const QString on = QString::fromUtf8("チェックをつけると有効になります");
  // A limit consists of a tick and a number box. fillTeachConditions() enables the box only while
  // its limit is on, and a disabled box stores nothing when it is left.
  CheckJIKAN = place(new QCheckBox(QString::fromUtf8("個別に一日の授業時間を制限する"), this), 1200, 1300, 2800, 220, 7.5);
  TextDAY = place(new QLineEdit(this), 4040, 1300, 420, 235, 6.5);
  LabelDAY = place(new QLabel(QString::fromUtf8("時間まで"), this), 4500, 1300, 900, 220, 7.5);
  // The number box stands in the blank of the minimum's caption.
  CheckNJKN = place(new QCheckBox(QString::fromUtf8("個別に一日に最低"), this), 1200, 1540, 1540, 220, 7.5);
  Text1JKN = place(new QLineEdit(this), 2760, 1530, 420, 228, 6.5);
  LabelJKN = place(new QLabel(QString::fromUtf8("時間は空ける"), this), 3220, 1540, 1400, 220, 7.5);
  CheckONAJ = place(new QCheckBox(QString::fromUtf8("個別に一日に同じクラスで２度授業しない (NW)"), this), 1200, 1760,
                    4300, 220, 7.5);
  for (QCheckBox* c : {CheckJIKAN, CheckNJKN, CheckONAJ}) c->setToolTip(on);
  connect(CheckJIKAN, &QCheckBox::clicked, this, [this] { CheckJIKAN_Click(); });
  connect(CheckNJKN, &QCheckBox::clicked, this, [this] { CheckNJKN_Click(); });
  connect(CheckONAJ, &QCheckBox::clicked, this, [this] { CheckONAJ_Click(); });
  TextDAY->installEventFilter(this);
  Text1JKN->installEventFilter(this);

  // The remaining grid lies over the upper fields in the adjust mode.
  grdNokori = new FlexGrid(this);
  Twips::place(grdNokori, 1140, 20, 4116, 2004);
  grdNokori->setCols(9);
  grdNokori->setRows(1);
  grdNokori->setFixedRows(1);
  grdNokori->setFixedCols(1);
  const char* heads[9] = {"", "授業ID", "種別", "連単", "クラス", "教室", "科目", "先生", ""};
  for (int c = 0; c < 9; ++c) grdNokori->setTextMatrix(0, c, heads[c]);
  // The column widths and the font of this list are the builder's settings;
  // the tool shows the list at its design sizes and stores nothing.
  for (int c = 0; c < 9; ++c) {
    // Columns 1 to 6 have a default width and, outside the tool, a stored one under keys such as
    // COLW03. Columns 0, 7 and 8 get width 0. sNokoriColWSave() writes 0 to 7, but only 1 to 6 are
    // read back here.
    const int32_t def = c >= 1 && c <= 6 ? kNokoriColW[c] : 0;
    grdNokori->setColWidth(c, c >= 1 && c <= 6 && !tool_ ? GetSettingInt(kAppName, "TSSIZE", "COLW0" + std::to_string(c),
                                                                          static_cast<int16_t>(def))
                                                         : def);
  }
  // The size goes into gUi because NokoriZoom_Click() starts from it: the widths are scaled by the
  // step from this size to the next. It has to agree with the font the list really has.
  gUi.ViewNFont = tool_ ? kNokoriFont : GetSettingInt(kAppName, "SIZE", "ViewNFont", kNokoriFont);
  grdNokori->setFont(fJapaneseFont(gUi.ViewNFont));
  grdNokori->DblClick = [this] { grdNokori_DblClick(); };
  grdNokori->installEventFilter(this);
  grdNokori->hide();
  for (int i : {0, 2, 3}) Text1[i]->installEventFilter(this);
  for (QLineEdit* e : {txtName[0], txtName[1], txtName[2], Text1[0], Text1[2], Text1[3]}) {
    connect(e, &QLineEdit::textEdited, this, [e](const QString& s) {
      QString v = s;
      v.replace(QChar('"'), QChar('\'')).replace(QChar(0x201D), QChar(0x2019));
      if (v != s) {
        const int pos = e->cursorPosition();
        e->setText(v);
        e->setCursorPosition(pos);
      }
    });
  }
}

// Names the mode the button leads to, not the one showing: in the adjust mode it offers the
// settings. On the tool's room sheet the other mode is offered as a mere view.
const char* frmSheetS::modeCaption() const {
  if (TenaosiFLG == 1) return "設定へ";
  return tool_ && kind_ == SheetKind::Room ? "表示へ" : "手直しへ";
}

// Some controls are hidden and others deleted, and the difference matters. The frames, the colour
// button and the head strips are used without a null test by the refresh, so they have to stay
// alive; the deleted ones are tested or skipped wherever the tool can reach them.
void frmSheetS::toolEdition() {
  // Without the frames of the two modes, the grid tools, the adjust commands,
  // undo, colour and the header pictures; the teacher keeps 非常勤 and 連続可.
  for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame3), static_cast<QWidget*>(Command6),
                     static_cast<QWidget*>(PicY), static_cast<QWidget*>(PicJ)})
    w->hide();
  Label1[1]->setText(QString::fromUtf8("略称(4文字)"));
  if (OptGaku[3]) OptGaku[3]->setText(QString::fromUtf8("短"));
  if (kind_ == SheetKind::Lesson) {
    Check[1]->setText(QString::fromUtf8("この科目を授業としてカウントしない"));
    Check[2]->setText(QString::fromUtf8("一日に２度授業しない指定でも1日２時限まで配置"));
    for (int i : {3, 4}) {
      delete Check[i];
      Check[i] = nullptr;
    }
  }
  if (kind_ == SheetKind::Teach) {
    // Takes the pointer by reference, so the member itself becomes null and later tests such as if
    // (Text1[0]) hold. Deleting a child widget also removes it from its parent and ends its
    // connections.
    auto drop = [](auto*& w) {
      delete w;
      w = nullptr;
    };
    drop(Check1[2]);
    drop(CheckJIKAN), drop(TextDAY), drop(LabelDAY), drop(CheckNJKN), drop(Text1JKN), drop(LabelJKN), drop(CheckONAJ);
    drop(Text1[0]), drop(Text1[3]), drop(Label1[6]), drop(Label1[7]);
  }
  PicY->setToolTip({});
  PicJ->setToolTip({});
}

// Has to run after any code that enables controls, since the refresh enables lists and ticks
// regardless of the edition. Hence it is called at the end of upperPart() and again in
// Form_Paint() once the lists are filled. The subject's ticks are not in the list and remain
// usable.
void frmSheetS::toolLock() {
  if (!tool_) return;
  for (QWidget* w : {static_cast<QWidget*>(txtName[0]), static_cast<QWidget*>(txtName[1]),
                     static_cast<QWidget*>(txtName[2]), static_cast<QWidget*>(Text1[0]), static_cast<QWidget*>(Text1[2]),
                     static_cast<QWidget*>(Text2), static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2),
                     static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Check1[0]), static_cast<QWidget*>(Check1[1])})
    if (w) w->setEnabled(false);
}

// −1 means that the tool's second tick has not been touched for this record, so the stored
// condition is shown. The comparison must come before iRecNo is overwritten; setting the same
// number again keeps the tick. Nothing is redrawn here.
void frmSheetS::setIndex(int rec) {
  if (rec != iRecNo) toolTick2_ = -1;
  iRecNo = rec;
  lblIndex->setText(QString::fromStdString(Str(rec)));
}

// Brings a newly built sheet to its record, size and mode and then refreshes it. The QPointer is
// needed because the refresh can resize the window and run other code; if the form is gone
// afterwards, no member may be touched.
void frmSheetS::load() {
  QPointer<frmSheetS> self(this);
  // Form_Resize() returns at once while the form is disabled. Without this, the Move() further
  // down would make it store sizes and refresh before the mode and the font are settled.
  setEnabled(false);
  const bool les = kind_ == SheetKind::Lesson;
  // The form takes no record argument. The number is set beforehand, as the opener in sSheetInit()
  // does with sSheetStartSET(), and is fetched here.
  setIndex(fSheetOpenIndex(kind_));
  gData.DataChanged = 1;
  HoverNo = HoverKind = 0;
  HeadDownFLG = 0;
  if (les) {
    if (!tool_) {
      Check[2]->setText(QString::fromUtf8(gOpt.OBIFLG < 1 ? "１日に２度授業しない指定でも1日２時限まで配置(２時限可)"
                                                          : "帯で指定された間隔より短い間隔でも配置"));
      Check[3]->setVisible(gOpt.OBIFLG < 1);
      Check[4]->setVisible(gOpt.OBIFLG < 1);
    }
    fillUsedRooms();
  }
  // Record 0 is a teacher sheet pointed at no teacher, and has nothing to settle. Note that this
  // part writes to the record, so merely opening the sheet can alter the data.
  if (kind_ == SheetKind::Teach && iRecNo >= 1) {
    // What the opening settles in the record: an unset minimum is off (−1),
    // and the homeroom class follows its stored name.
    TeachRec& t = gData.TeachTbl[iRecNo];
    if (t.MinFree == 0) t.MinFree = -1;
    t.HomeClass = fTeachHomeroom(iRecNo);
    // The number says no homeroom but a class name is still stored. The name is kept if a class
    // with the same trimmed name exists, otherwise it is cleared; with ClassCnt 0 the loop finds
    // none and the name goes.
    if (t.HomeClass == 0 && Trim(t.HomeClassName) != "" && gData.ClassCnt >= 0) {
      bool named = false;
      for (int c = 1; c <= gData.ClassCnt; ++c) named = named || Trim(gData.ClassTbl[c].Name) == Trim(t.HomeClassName);
      if (!named) t.HomeClassName.clear();
    }
  }
  const SheetFrame& f = fSheetFrame(kind_);
  UiState& u = gUi;
  int32_t w = u.ViewSXPic, h = u.ViewSYPic;
  // The opening starts from the grid size last stored and may adjust it for this kind. The result
  // is written back to gUi, so the next sheet to open begins with it.
  sSheetGridAtOpen(kind_, w, h);
  u.ViewSXPic = w;
  u.ViewSYPic = h;
  const int16_t* mode = fSheetMode(kind_, iRecNo);
  // The stored mode holds both flags: tens for the hidden upper part, ones for the adjust mode. 10
  // means hidden in the settings mode, 1 shown in the adjust mode, 11 hidden and adjusting. With
  // no stored mode both are 0.
  KakusuFLG = mode ? *mode / 10 : 0;
  TenaosiFLG = mode ? *mode % 10 : 0;
  Picture1->Move(1320, KakusuFLG == 1 ? f.gridTopHidden : f.gridTopShown, w, h);
  CellFont = fSheetCellFont(w, h, gData.Nissuu, gData.Jigensuu, 4.2, 2.5);
  // The window is the grid plus the fixed margins of the kind. Form_Resize() subtracts the same
  // margins to get the grid back, so the two must use the same SheetFrame values.
  Move(Left(), Top(), w + f.addW, h + (KakusuFLG == 1 ? f.addHidden : f.addShown));
  for (auto& [cell, box] : Picture2) {
    box->PaintPicture(fPicClip1().GraphicCell(cell), 0, 0, box->ScaleWidth(), box->ScaleHeight());
    box->update();
  }
  Form_Paint();
  if (!self) return;
  setEnabled(true);
  if (tool_) return;  // the tool guides no one
  // The beginner guide: a record still named 新規 is guided at every opening.
  const std::string name = fSheetName(kind_, iRecNo);
  const KindText& t = kindText(kind_);
  std::vector<std::string> guide;
  if (name == "新規") {
    guide = {std::string(t.guideNew) + "\r\r" + "[次へ]ボタンをクリックすると一つ先に進みます"};
  } else if (u.GuideFlg[t.guideFlag] == 0) {
    // There is one flag per kind, not per mode. Whichever mode the first opening meets decides the
    // text, and setting the flag then uses up the guide for the other mode too.
    guide = {TenaosiFLG == 1 ? std::string(t.guideAdjust) : std::string(t.guideSet1) + "\r\r" + t.guideSet2};
    u.GuideFlg[t.guideFlag] = 1;
  }
  if (!guide.empty()) {
    sGuideMsgQueue(guide);
    sInfoVisible();
  }
}

// Entry 0 is the ordinary classroom and entry r is room r, so the list index can be stored as the
// room number without conversion. With no rooms the list holds a single mark and stays disabled.
// The list is built at opening only; Form_Paint() merely selects in it.
void frmSheetS::fillUsedRooms() {
  Combo1->setEnabled(false);
  Combo1->clear();
  const TimetableData& d = gData;
  if (d.RoomCnt < 1) {
    Combo1->addItem(QString::fromUtf8("＊"));
    return;
  }
  Combo1->addItem(QString::fromUtf8("普通教室"));
  for (int r = 1; r <= d.RoomCnt && r < static_cast<int>(d.RoomTbl.size()); ++r)
    Combo1->addItem(QString::fromStdString(Trim(d.RoomTbl[r].Name)));
  sComboHeight(*Combo1);
  Combo1->setEnabled(true);
}

// Shows the teacher's flags, limits and homeroom from the record. It also runs for record 0, the
// unset teacher, and then reads entry 0 of the table. In the tool the limit controls do not exist,
// and one test of CheckJIKAN covers them all.
void frmSheetS::fillTeachConditions() {
  const TimetableData& d = gData;
  const TeachRec& t = d.TeachTbl[iRecNo];
  sTickRefill(Check1[0], t.Hijoukin == "非常勤");
  sTickRefill(Check1[1], t.Renzoku == 1);
  if (Check1[2]) sTickRefill(Check1[2], t.NoBreak == 1);
  if (CheckJIKAN) {
  sTickRefill(CheckJIKAN, t.DayMax >= 1);
  // Without an individual limit the box shows the general one from gOpt.OPTMAX, disabled. A
  // teacher with DayMax 5 thus sees 5 in an open box, and one with DayMax 0 the general number in
  // a closed one.
  refill(TextDAY, QString::number(t.DayMax >= 1 ? t.DayMax : std::abs(gOpt.OPTMAX)));
  TextDAY->setEnabled(t.DayMax >= 1);
  sTickRefill(CheckNJKN, t.MinFree >= 1);
  // The sign of MinFree says whether the limit is on and its size is the number. A value of 2
  // gives a tick and 2; −2 gives no tick and a disabled box that still reads 2.
  refill(Text1JKN, QString::number(std::abs(t.MinFree)));
  Text1JKN->setEnabled(t.MinFree >= 1);
  sTickRefill(CheckONAJ, t.NoSameClass >= 1);
  }
  // With classes present, a list that holds the keys stays enabled during the refill. Without
  // classes it is disabled in any case and left so by the early return.
  if (!fHoldsKeys(Combo1) || d.ClassCnt < 1) Combo1->setEnabled(false);
  Combo1->clear();
  if (d.ClassCnt < 1) {
    Combo1->addItem(QString::fromUtf8("＊"));
    return;
  }
  Combo1->addItem(QString::fromUtf8("担任なし"));
  for (int c = 1; c <= d.ClassCnt && c < static_cast<int>(d.ClassTbl.size()); ++c)
    Combo1->addItem(QString::fromStdString(Trim(d.ClassTbl[c].Name)));
  // The index equals the class number, since entry 0 means no homeroom. Combo1_Click() relies on
  // the same order when it stores the index.
  Combo1->setCurrentIndex(fTeachHomeroom(iRecNo));
  Combo1->setEnabled(true);
}

// Colours the names and the strip behind the left column. If colouring is off for the kind, the
// names are black and the colour button is disabled. A colour of 0 counts as none for the strip,
// which then takes the button colour of the palette.
void frmSheetS::fillColour() {
  const int32_t c = fSheetColor(kind_, iRecNo);
  const bool on = fSheetColorOn(kind_);
  for (QLineEdit* e : txtName) {
    QPalette p = e->palette();
    p.setColor(QPalette::Text, on ? toQColor(c) : Qt::black);
    e->setPalette(p);
  }
  Command6->setEnabled(on);
  Picture3->setBackColor(on && c != 0 ? c : fromQColor(QApplication::palette().color(QPalette::Button)));
  Picture3->Cls();
  Picture3->update();
}

// Shows, hides or swaps what stands above the grid. For a teacher in the adjust mode with shown
// set, grid is true and fields false: the list of remaining pieces replaces the fields. With shown
// false both are false. The list is read anew each time it is shown.
void frmSheetS::upperPart(bool shown) {
  const bool les = kind_ == SheetKind::Lesson;
  const bool grid = kind_ == SheetKind::Teach && shown && TenaosiFLG == 1;
  // The teacher's remaining grid covers the upper fields in the adjust mode.
  const bool fields = shown && !grid;
  for (QWidget* w : {static_cast<QWidget*>(txtName[0]), static_cast<QWidget*>(txtName[1]),
                     static_cast<QWidget*>(txtName[2]), static_cast<QWidget*>(Combo2),
                     static_cast<QWidget*>(Text1[0]), static_cast<QWidget*>(Text1[2]),
                     static_cast<QWidget*>(Text1[3]), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Text2)})
    if (w) w->setVisible(fields);
  for (QLabel* l : Label1)
    if (l) l->setVisible(fields);
  for (QWidget* w : {static_cast<QWidget*>(Check1[0]), static_cast<QWidget*>(Check1[1]),
                     static_cast<QWidget*>(Check1[2]), static_cast<QWidget*>(CheckJIKAN),
                     static_cast<QWidget*>(TextDAY), static_cast<QWidget*>(LabelDAY), static_cast<QWidget*>(CheckNJKN),
                     static_cast<QWidget*>(Text1JKN), static_cast<QWidget*>(LabelJKN), static_cast<QWidget*>(CheckONAJ)})
    if (w) w->setVisible(fields);
  if (kind_ == SheetKind::Teach) {
    Combo1->setVisible(fields);
    grdNokori->setVisible(grid);
    if (grid) {
      grdNokori->raise();
      sNokoriGridDisp();
    }
  }
  if (les) {
    Combo1->setVisible(shown);
    Check[1]->setVisible(shown);
    Check[2]->setVisible(shown);
    // The band option hides the other two for good; otherwise they go with
    // the upper part rather than lie over the grid that moves up.
    for (int i : {3, 4})
      if (Check[i]) Check[i]->setVisible(shown && gOpt.OBIFLG <= 0);
  }
  // Enabled here even in the tool; the toolLock() at the end takes it back. That order must be
  // kept.
  if (shown) Combo2->setEnabled(true);
  comMODE->setText(QString::fromUtf8(shown ? "上部を隠す" : "全て表示"));
  toolLock();
}

// Focus alone is not enough. boxesRec_ still holds the previous number while Form_Paint() fills
// the boxes of a new record, so the focused box counts as typed in only when the record has stayed
// the same.
bool frmSheetS::typing(const QLineEdit* box) const {
  // A refresh leaves what the user is typing; the boxes of another record
  // are all filled anew.
  return box->hasFocus() && boxesRec_ == iRecNo;
}

void frmSheetS::refill(QLineEdit* box, const QString& text) {
  // The text it holds already: its caret and selection stay where the user
  // left them (the box hides for a moment as its window is maximised or
  // restored, and Qt's setText would put the caret at the end).
  if (!typing(box) && box->text() != text) box->setText(text);
}

// Refreshes the entire sheet from the label's number and the record. painting_ stops it from
// running inside itself: setHeight() below can lead to Form_Resize(), which sizes the grid and
// calls this again; the inner call returns and the outer one finishes the drawing.
void frmSheetS::Form_Paint() {
  if (painting_) return;
  const int count = fSheetCount(kind_);
  iRecNo = static_cast<int>(std::lround(Val(lblIndex->text().toStdString())));
  // A teacher sheet pointed at no teacher stays open, marked as unset.
  const bool unset = kind_ == SheetKind::Teach && iRecNo == 0;
  if ((iRecNo < 1 && !unset) || iRecNo > count) {
    // The closing waits for the event loop, because callers such as load() or Command4_Click() are
    // still running in this object. With this as the context the timer's call is dropped if the
    // form goes away first.
    QTimer::singleShot(0, this, [this] { Unload(); });
    return;
  }
  painting_ = true;
  QPointer<frmSheetS> self(this);
  const bool les = kind_ == SheetKind::Lesson;
  const SheetFrame& f = fSheetFrame(kind_);
  const TimetableData& d = gData;
  if (les && !tool_) {
    Check[2]->setText(QString::fromUtf8(gOpt.OBIFLG > 0 ? "帯で指定された間隔より短い間隔でも配置"
                                                        : "１日に２度授業しない指定でも1日２時限まで配置(２時限可)"));
    Check[3]->setVisible(gOpt.OBIFLG <= 0);
    Check[4]->setVisible(gOpt.OBIFLG <= 0);
  }
  fillColour();
  std::array<std::string, 3> names;
  std::string comment, grade;
  // Filled for a class or subject only. Room and teacher have no Frame1, so the level buttons that
  // use it are not reached for them.
  FixStr<6> marks;
  if (kind_ == SheetKind::Class) {
    const ClassRec& r = d.ClassTbl[iRecNo];
    names = {Trim(r.Name), Trim(r.Ryaku1), Trim(r.Ryaku2)};
    comment = Trim(r.Comment);
    grade = r.Gakunen;
    marks = r.GakuMark;
    Text1[0]->setText(QString::fromStdString(Trim(r.Tannin)));
  } else if (kind_ == SheetKind::Room) {
    const RoomRec& r = d.RoomTbl[iRecNo];
    names = {Trim(r.Name), Trim(r.Ryaku1), Trim(r.Ryaku2)};
    comment = Trim(r.Comment);
    grade = r.Gakunen;
    refill(Text1[0], QString::fromStdString(Trim(r.Tantou)));
    // The number as its box takes it, with no sign's blank: the same at the
    // opening and after every refresh (a restore from maximised).
    refill(Text2, QString::fromStdString(Trim(Str(r.Syuyou))));
  } else if (kind_ == SheetKind::Teach) {
    const TeachRec& r = d.TeachTbl[iRecNo];
    names = {Trim(r.Name), Trim(r.Ryaku1), Trim(r.Ryaku2)};
    comment = Trim(r.Comment);
    grade = r.Gakunen;
    if (Text1[0]) refill(Text1[0], QString::fromStdString(Trim(r.Koumu)));
    if (Text1[3]) refill(Text1[3], QString::fromStdString(Trim(r.Memo)));
    fillTeachConditions();
  } else {
    const LessonRec& r = d.LessonTbl[iRecNo];
    names = {Trim(r.Name), Trim(r.Ryaku1), Trim(r.Ryaku2)};
    comment = Trim(r.Comment);
    grade = r.Gakunen;
    marks = r.GakuMark;
    for (int i = 1; i <= 4; ++i) {
      if (!Check[i]) continue;
      // In the tool the second box shows the user's own tick as long as this record is displayed,
      // because that tick is not in the data. Every other box, and the second one before it is
      // touched, follows the stored condition.
      sTickRefill(Check[i], tool_ && i == 2 && toolTick2_ >= 0 ? toolTick2_ == 1 : fLessonCond(iRecNo, i) != 0);
    }
  }
  for (int i = 0; i < 3; ++i) refill(txtName[i], QString::fromStdString(names[i]));
  const int16_t* mode = fSheetMode(kind_, iRecNo);
  KakusuFLG = mode ? *mode / 10 : 0;
  TenaosiFLG = mode ? *mode % 10 : 0;
  // Without lessons there is nothing to adjust: the settings mode shows,
  // whatever the stored state says (it stays as it is).
  const bool lessons = d.JyugyoCnt > 0 || d.SJyugyoCnt > 0;
  if (!lessons) TenaosiFLG = 0;
  if (unset) {
    setCaption(std::string(kindText(kind_).caption) + " 未設定 )");
  } else if (kind_ == SheetKind::Teach) {
    int16_t basic = 0, group = 0, needed = 0, avail = 0;
    // The count returns four figures through its arguments, and only needed is used. A teacher who
    // needs 18 periods gets 18h after the name in the title.
    subTeaJCount(static_cast<int16_t>(iRecNo), basic, group, needed, avail);
    setCaption(kindText(kind_).caption + names[0] + " " + std::to_string(needed) + "h)");
    if (!tool_ && gUi.TeachSheetAct >= 1 && gUi.TeachSheetAct <= 6) Option2[gUi.TeachSheetAct]->setChecked(true);
  } else {
    setCaption(kindText(kind_).caption + names[0] + ")");
  }
  refill(Text1[2], QString::fromStdString(comment));
  // Must come after the last refill(). Set any earlier, it would make a focused box look as if the
  // user were typing in the new record, and the old record's text would stay in it.
  boxesRec_ = iRecNo;
  // setChecked() emits no clicked, so showing the level does not run OptGaku_Click() and stores
  // nothing.
  if (Frame1) OptGaku[fSheetLevel(marks)]->setChecked(true);
  Command2->setEnabled(lessons);
  const bool shown = KakusuFLG != 1;
  Command2->setText(QString::fromUtf8(modeCaption()));
  Frame2->setVisible(!tool_ && TenaosiFLG != 1 && shown);
  Frame3->setVisible(!tool_ && TenaosiFLG == 1 && shown);
  upperPart(shown);
  // The grid keeps its height and the window follows. With a grid of 4000, hiding the upper part
  // brings the window to 4000 + addHidden and showing it to 4000 + addShown. A difference of up to
  // 1 is left alone, and a maximised window is not resized.
  if (WindowState() == WindowStateNormal) {
    const double want = Picture1->Height() + (shown ? f.addShown : f.addHidden);
    if (std::abs(Height() - want) > 1) setHeight(want);
  }
  if (!self) return;
  Picture1->Move(1320, shown ? f.gridTopShown : f.gridTopHidden);
  PicJ->Move(1200, shown ? f.gridTopShown : f.gridTopHidden, 140, Picture1->Height());
  PicY->Move(1320, shown ? f.headTopShown : f.headTopHidden, Picture1->Width(), 140);
  if (les) {
    Combo1->setEnabled(false);
    if (d.RoomCnt >= 1) {
      // The stored room may lie beyond the list. With five rooms the list has six entries, so a
      // UseRoom of 7 selects index 5. Only the display is limited; the record keeps its number.
      Combo1->setCurrentIndex(std::clamp<int>(d.LessonTbl[iRecNo].UseRoom, 0, Combo1->count() - 1));
      Combo1->setEnabled(true);
    }
  }
  // A disabled box hands its focus on; the refresh that leaving the box
  // before it brings must not take the user past the grade.
  const bool focused = Combo2->hasFocus();
  Combo2->setEnabled(false);
  sGakunenCombo(*Combo2, grade);
  Combo2->setEnabled(shown);
  if (focused && shown) Combo2->setFocus();
  toolLock();
  const UndoState& un = gUndo;
  // Undo needs at least one step. Redo is offered when its depth is not 0 and differs from the
  // undo depth: depths 2 and 3 enable it, 3 and 3 do not.
  Command9->setEnabled(un.ItteDepth >= 1);
  Command10->setEnabled(un.ItteRedoDepth != 0 && un.ItteRedoDepth != un.ItteDepth);
  Picture1_Paint();
  PicY_Paint();
  PicJ_Paint();
  painting_ = false;
}

// Gathers the sheet's state for the drawing function and keeps the geometry it returns. The mouse
// handlers turn positions into slots with geom_ and ignore the mouse while its column width or row
// height is 0, so a paint has to come first.
void frmSheetS::Picture1_Paint() {
  SheetPaint p;
  p.kind = kind_;
  p.rec = iRecNo;
  p.adjust = TenaosiFLG == 1;
  p.cellFont = CellFont;
  p.hoverNo = HoverNo;
  p.hoverKind = HoverKind;
  geom_ = sSheetGridDraw(*Picture1, p);
  Picture1->update();
}

void frmSheetS::PicY_Paint() {
  sSheetDayHeadDraw(*PicY);
  PicY->update();
}

void frmSheetS::PicJ_Paint() {
  sSheetPeriodHeadDraw(*PicJ);
  PicJ->update();
}

// Works out the grid from the window, the reverse of load(). A minimised window is ignored, as its
// size says nothing about the grid. Form_Paint() comes last, when picture size and cell font are
// already right.
void frmSheetS::Form_Resize() {
  if (!Enabled() || WindowState() == WindowStateMinimized) return;
  const SheetFrame& f = fSheetFrame(kind_);
  if (Height() < f.minWinH) setHeight(f.minWinH);
  // The margin depends on whether the upper part is hidden, so KakusuFLG must already be current.
  // A window smaller than its margins gives 0 and not a negative size.
  const double h = std::max(0.0, Height() - (KakusuFLG == 1 ? f.addHidden : f.addShown));
  const double w = std::max(0.0, Width() - f.addW);
  Picture1->Move(Picture1->Left(), Picture1->Top(), w, h);
  Picture3->Move(0, 0, 1140, Height());
  // Only the normal size is remembered, in gUi and in the settings. A maximised size would
  // otherwise become the opening size of the next sheet.
  if (WindowState() == WindowStateNormal) {
    UiState& u = gUi;
    u.ViewSXPic = static_cast<int32_t>(std::lround(w));
    u.ViewSYPic = static_cast<int32_t>(std::lround(h));
    SaveSetting(kAppName, "SIZE", "ViewSXPic", std::to_string(u.ViewSXPic));
    SaveSetting(kAppName, "SIZE", "ViewSYPic", std::to_string(u.ViewSYPic));
  }
  CellFont = fSheetCellFont(w, h, gData.Nissuu, gData.Jigensuu, f.divX, f.divY);
  Form_Paint();
}

// Closes the sheet if its record no longer exists and does nothing otherwise. Unlike Form_Paint(),
// it also closes a teacher sheet at record 0.
void frmSheetS::Form_DblClick() {
  iRecNo = static_cast<int>(std::lround(Val(lblIndex->text().toStdString())));
  if (iRecNo < 1 || iRecNo > fSheetCount(kind_)) Unload();
}

// Published for the class sheet, so that the homeroom name can be renewed by itself without a full
// refresh. The range check covers a class that has been removed while its sheet is open.
void frmSheetS::Text1UpDate() {
  if (kind_ == SheetKind::Class && iRecNo >= 1 && iRecNo <= gData.ClassCnt)
    Text1[0]->setText(QString::fromStdString(gData.ClassTbl[iRecNo].Tannin));
}

// cancel is left as it came, so nothing here holds the closing back. The list exists on the
// teacher sheet only, hence the test before its column widths are saved.
void frmSheetS::Form_Unload(int& cancel) {
  (void)cancel;
  if (grdNokori) sNokoriColWSave();
  if (kind_ == SheetKind::Lesson) {
    DoEvents();
    DoEvents();
    hide();
  }
}

void frmSheetS::Command1_Click() { Unload(); }

// Switches between settings and adjust mode and stores the result for this record at once: a mode
// of 10 becomes 11, and 11 becomes 10. Without a stored mode the click does nothing.
void frmSheetS::Command2_Click() {
  int16_t* mode = fSheetMode(kind_, iRecNo);
  if (!mode) return;
  const bool shown = KakusuFLG != 1;
  TenaosiFLG = TenaosiFLG == 1 ? 0 : 1;
  *mode = static_cast<int16_t>(KakusuFLG * 10 + TenaosiFLG);
  Command2->setText(QString::fromUtf8(modeCaption()));
  Frame2->setVisible(!tool_ && TenaosiFLG == 0 && shown);
  Frame3->setVisible(!tool_ && TenaosiFLG == 1 && shown);
  // Only the teacher's upper part depends on the mode, because the list of remaining pieces takes
  // the place of the fields. The other kinds just change frames and redraw the grid.
  if (kind_ == SheetKind::Teach) upperPart(shown);
  Picture1_Paint();
  DoEvents();
}

void frmSheetS::comMODE_Click() {
  int16_t* mode = fSheetMode(kind_, iRecNo);
  if (!mode) return;
  // The new value has to be stored before Form_Paint(), which reads both flags again from the
  // stored mode. A change made in the member alone would be lost there.
  KakusuFLG = KakusuFLG == 1 ? 0 : 1;
  *mode = static_cast<int16_t>(KakusuFLG * 10 + TenaosiFLG);
  // The grid keeps its size: the window grows or shrinks by the upper part
  // (not while maximised), and the tops move.
  Form_Paint();
}

// Goes to the next record and takes the current view mode along, so hidden fields or the adjust
// mode stay as they are while stepping. Past the last record the tool starts again at 1; otherwise
// the user may add a record, and declining also leads to 1.
void frmSheetS::Command4_Click() {
  QPointer<frmSheetS> self(this);
  const int16_t* mode = fSheetMode(kind_, iRecNo);
  const int16_t keep = mode ? *mode : 0;
  int next = iRecNo + 1;
  // The highlighted piece belongs to the grid of the record being left, so the highlight is
  // dropped before another one is drawn.
  HoverNo = HoverKind = 0;
  bool added = false;
  if (next > fSheetCount(kind_) && tool_) {
    next = 1;
  } else if (next > fSheetCount(kind_)) {
    const KindText& t = kindText(kind_);
    if (MsgBox(t.addAsk, MsgButtons::YesNo, MsgIcon::Question, t.addTitle) == MsgAnswer::Yes) {
      const char* list = kind_ == SheetKind::Class   ? "frmClassA"
                         : kind_ == SheetKind::Teach ? "frmTeachA"
                         : kind_ == SheetKind::Room  ? "frmRoomA"
                                                     : "frmLessonA";
      // The adding is first offered to the list form's own Command2_Click. Only a result of 0
      // leads to the direct append, so that one answer does not add two records.
      if (callForms(list, "Command2_Click") == 0)
        listedit::sMasterAppend(kind_ == SheetKind::Class   ? listedit::Master::Class
                                : kind_ == SheetKind::Teach ? listedit::Master::Teacher
                                : kind_ == SheetKind::Room  ? listedit::Master::Room
                                                            : listedit::Master::Subject);
      if (!self) return;
      // The count is read again after the adding, which makes next the last record in the table. A
      // new record starts in mode 0, shown and in the settings mode, and does not inherit the
      // current one.
      next = fSheetCount(kind_);
      added = true;
      if (int16_t* m = fSheetMode(kind_, next)) *m = 0;
    } else {
      next = 1;
    }
  }
  if (!added)
    if (int16_t* m = fSheetMode(kind_, next)) *m = keep;
  // After a hand-over this form has been unloaded, so the method must end here without touching a
  // member.
  if (handOver(next)) return;
  setIndex(next);
  Form_Paint();
  if (added && self) txtName[0]->setFocus();
}

// Prevents two windows of one kind from showing the same record: if another already shows it, that
// one is restored and raised and this one closes. On true the caller has to return immediately.
// The loop too is left right after Unload().
bool frmSheetS::handOver(int rec) {
  for (const FormInfo& f : loadedForms()) {
    if (f.id == formId() || f.className != ClassName() || fSheetShown(f.id, kind_) != rec) continue;
    setFormWindowState(f.id, WindowStateNormal);
    formZOrder(f.id);
    Unload();
    return true;
  }
  return false;
}

void frmSheetS::Command5_Click() {
  const int16_t* mode = fSheetMode(kind_, iRecNo);
  const int16_t keep = mode ? *mode : 0;
  int prev = iRecNo - 1;
  HoverNo = HoverKind = 0;
  // Stepping back from record 1 leads to the last one, with 12 records from 1 to 12. The unset
  // teacher at 0 gives −1 and ends up there as well. No record is ever added in this direction.
  if (prev <= 0) prev = fSheetCount(kind_);
  if (int16_t* m = fSheetMode(kind_, prev)) *m = keep;
  if (handOver(prev)) return;
  setIndex(prev);
  Form_Paint();
}

void frmSheetS::Command6_Click() {
  sSheetColorPick(kind_, iRecNo);
  fillColour();
  DoEvents();
}

void frmSheetS::Command3_Click(int index) {
  // Tool 0 only remembers the current settings, so the grid looks the same and is not redrawn. A
  // false result ends the click without a redraw too.
  if (!sSheetGridTool(kind_, iRecNo, index) || index == 0) return;
  Picture1_Paint();
}

// index is 3 to 6, as laid out in design(). The command can cause this form to close, so self is
// tested before the window is raised again.
void frmSheetS::Command7_Click(int index) {
  QPointer<frmSheetS> self(this);
  if (!sSheetAllKoma(kind_, iRecNo, index) || !self) return;
  ZOrder();
  DoEvents();
}

void frmSheetS::Command9_Click() {
  // Both undo buttons share this flag, so while one step is running neither a second click nor the
  // other button can start another. It is cleared only if the form still exists, since it is a
  // member.
  if (undoBusy_) return;
  undoBusy_ = true;
  QPointer<frmSheetS> self(this);
  sSheetUndo(false);
  if (self) undoBusy_ = false;
}

void frmSheetS::Command10_Click() {
  if (undoBusy_) return;
  undoBusy_ = true;
  QPointer<frmSheetS> self(this);
  sSheetUndo(true);
  if (self) undoBusy_ = false;
}

// Marks that the press began on the grid. Picture1_MouseUp() ignores a release without it, for
// instance one whose press went to another window.
void frmSheetS::Picture1_MouseDown(int, double, double) { GridDownFLG = 1; }

void frmSheetS::Picture1_MouseUp(int, double x, double y) {
  const bool les = kind_ == SheetKind::Lesson;
  // With the upper part hidden, subject and teacher grids take no clicks in either mode. Class and
  // room refuse only the settings mode, so the way to the teachers of a slot stays open. A zero
  // column width or row height means there is no geometry to locate the slot with.
  if ((KakusuFLG == 1 && (les || kind_ == SheetKind::Teach || TenaosiFLG == 0)) || GridDownFLG == 0 ||
      geom_.ColW == 0 || geom_.RowH == 0)
    return;
  GridDownFLG = 0;
  int day = 0, period = 0;
  if (!fSheetSlotAt(geom_, x, y, gData.Nissuu, gData.Jigensuu, day, period)) return;
  QPointer<frmSheetS> self(this);
  if (tool_) {
    // The tool's grid changes nothing; the class sheet still leads to the
    // teachers of a slot in the adjust mode.
    if (kind_ == SheetKind::Class && TenaosiFLG == 1) sSheetTeachOpen(kind_, iRecNo, day, period);
    return;
  }
  if (TenaosiFLG == 0) {
    const int cell = sSheetSlotClick(kind_, iRecNo, day, period);
    if (!self || cell < 0) return;
    // Only the clicked slot is repainted, not the whole grid. Day and period count from 1, so day
    // 3, period 2 starts at 2 × ColW + 10 and 1 × RowH + 10. A negative cell has already ended the
    // click above.
    if (cell <= 63)
      Picture1->PaintPicture(fPicClip1().GraphicCell(cell), (day - 1) * geom_.ColW + 10, (period - 1) * geom_.RowH + 10,
                             geom_.KomaW + 20, geom_.KomaH + 20);
    Picture1->update();
  } else if (kind_ == SheetKind::Teach) {
    int16_t c = 0, l = 0, r = 0;
    // The piece in the slot is looked up before the click is carried out, because the click may
    // move or remove it. Asked for afterwards, the class, subject and room to display could be
    // those of another piece or none.
    fTeachPieceItems(iRecNo, day, period, false, c, l, r);
    const TeachClick done = sTeachSheetAdjustClick(iRecNo, day, period);
    if (c > 0 || l > 0 || r > 0) sRendoDisp(c, l, r);
    switch (done) {
      case TeachClick::Proposal:
        setWindowState(WindowStateNormal);
        if (Form* f = fFormLoad("frmTEIAN")) f->Show();
        break;
      case TeachClick::Toggled:
        if (self) Picture1_Paint();
        break;
      default:
        break;
    }
  } else {
    sSheetTeachOpen(kind_, iRecNo, day, period);
  }
  DoEvents();
}

void frmSheetS::Picture1_MouseMove(double x, double y) {
  // moving_ keeps a further mouse move from starting this again before it is finished. The
  // geometry test avoids dividing by 0 before the first paint.
  if (moving_ || geom_.ColW == 0 || geom_.RowH == 0) return;
  // The tool's subject and room grids do not react to the mouse.
  if (tool_ && (kind_ == SheetKind::Lesson || kind_ == SheetKind::Room)) return;
  moving_ = true;
  // At least one day and one period are assumed. Without that, a timetable with 0 days would give
  // std::clamp a lower bound above the upper one, which is undefined.
  const int days = std::max<int>(gData.Nissuu, 1), periods = std::max<int>(gData.Jigensuu, 1);
  // Positions outside the grid count as the nearest slot. At 2.5 column widths the floor is 2 and
  // the day 3; left of the grid the result would be 0 or less and becomes 1.
  const int day = std::clamp(static_cast<int>(std::floor(x / geom_.ColW)) + 1, 1, days);
  const int period = std::clamp(static_cast<int>(std::floor(y / geom_.RowH)) + 1, 1, periods);
  // The old highlight is copied first, as the tip call below is handed HoverNo and HoverKind and
  // may change them. The comparison further down then shows whether a redraw is needed.
  const int16_t no = HoverNo, kind = HoverKind;
  Picture1->setToolTip(QString::fromStdString(fSheetTipText(kind_, iRecNo, day, period, HoverNo, HoverKind)));
  if (kind_ == SheetKind::Teach) {
    int16_t c = 0, l = 0, r = 0;
    fTeachPieceItems(iRecNo, day, period, true, c, l, r);
    // The mouse moves far more often than the piece under it changes. The three numbers last
    // displayed are remembered, and sRendoDisp() is called only when one of them differs.
    if (c != rendoC_ || l != rendoL_ || r != rendoR_) {
      sRendoDisp(c, l, r);
      rendoC_ = c, rendoL_ = l, rendoR_ = r;
    }
  }
  if ((no != HoverNo || kind != HoverKind) && TenaosiFLG == 1 &&
      (kind_ == SheetKind::Class || kind_ == SheetKind::Teach))
    Picture1_Paint();
  moving_ = false;
}

// Both head strips set the same flag, which lineClick() checks and clears. A press outside the
// strip does not arm it.
void frmSheetS::PicY_MouseDown(double x) {
  if (x >= 0 && x <= PicY->ScaleWidth()) HeadDownFLG = 1;
}

void frmSheetS::PicJ_MouseDown(double y) {
  if (y >= 0 && y <= PicJ->ScaleHeight()) HeadDownFLG = 1;
}

// Serves both strips: the day head is measured along its width, the period head along its height.
// The right button and the tool are turned away. If the press was not armed or the release lies
// outside, no setting changes, but the flag is still cleared and all forms are redrawn.
bool frmSheetS::lineClick(bool dayLine, int button, double pos) {
  if (button == 2 || tool_) return false;
  PictureBox* box = dayLine ? PicY : PicJ;
  const double extent = dayLine ? box->ScaleWidth() : box->ScaleHeight();
  if (HeadDownFLG == 1 && pos >= 0 && pos <= extent) {
    const int n = dayLine ? gData.Nissuu : gData.Jigensuu;
    sSheetLineClick(kind_, iRecNo, dayLine, fSheetHeadIndex(pos, extent, n));
  }
  HeadDownFLG = 0;
  sAllFormReDisp();
  return true;
}

void frmSheetS::PicY_MouseUp(int button, double x) { lineClick(true, button, x); }
void frmSheetS::PicJ_MouseUp(int button, double y) { lineClick(false, button, y); }

// All three boxes are handed over, not just the one being left, because storing one name may
// change the others. Only boxes whose text came back different are written, so the rest keep their
// caret and selection. The title follows the full name, index 0.
void frmSheetS::txtName_LostFocus(int index) {
  if (kind_ == SheetKind::Teach && TenaosiFLG == 1) return;  // kept until the next refresh
  std::array<std::string, 3> boxes;
  for (int i = 0; i < 3; ++i) boxes[i] = txtName[i]->text().toStdString();
  sSheetNameLeave(kind_, iRecNo, index, boxes);
  for (int i = 0; i < 3; ++i)
    if (txtName[i]->text().toStdString() != boxes[i]) txtName[i]->setText(QString::fromStdString(boxes[i]));
  if (index == 0) setCaption(kindText(kind_).caption + fSheetName(kind_, iRecNo) + ")");
}

void frmSheetS::Text1_LostFocus(int index) {
  // The index doubles as the field number for the storing function. The tool has no Text1[0] or
  // Text1[3] on the teacher sheet, hence the null test.
  if (Text1[index]) sSheetTextLeave(kind_, iRecNo, Text1[index]->text().toStdString(), index);
}

void frmSheetS::Option2_Click(int index) { gUi.TeachSheetAct = static_cast<int16_t>(index); }

// Row r of the list shows TeaNokori[r - 1], and row 0 holds the headings. grdNokori_DblClick()
// passes the row together with this same vector, so list and vector must always be renewed
// together.
void frmSheetS::sNokoriGridDisp() {
  TeaNokori = sTeaNokoriSET(iRecNo);
  grdNokori->setCol(2);
  grdNokori->setRows(static_cast<int>(TeaNokori.size()) + 1);
  for (int r = 1; r <= static_cast<int>(TeaNokori.size()); ++r) {
    const auto texts = fNokoriRowTexts(TeaNokori[r - 1], r);
    for (int c = 0; c < 9; ++c) grdNokori->setTextMatrix(r, c, texts[c]);
  }
}

// Stores the widths of columns 0 to 7 as whole numbers. It runs when the list loses the focus,
// after zoom or reset, and on closing.
void frmSheetS::sNokoriColWSave() {
  if (tool_) return;
  for (int c = 0; c <= 7; ++c)
    SaveSetting(kAppName, "TSSIZE", "COLW0" + std::to_string(c),
                std::to_string(static_cast<int32_t>(std::lround(grdNokori->ColWidth(c)))));
}

void frmSheetS::NokoriZoom_Click(int index) {
  UiState& u = gUi;
  // The old size has to be taken before gUi.ViewNFont is overwritten, since the column widths are
  // scaled from old to new. Button 1 enlarges and button 0 reduces.
  const int old = u.ViewNFont, now = fNokoriZoomSize(old, index == 1);
  u.ViewNFont = static_cast<int16_t>(now);
  SaveSetting(kAppName, "SIZE", "ViewNFont", std::to_string(now));
  grdNokori->setFont(fJapaneseFont(now));
  for (int c = 1; c <= 6; ++c) grdNokori->setColWidth(c, fNokoriZoomWidth(grdNokori->ColWidth(c), now, old));
  grdNokori->setColWidth(7, 0);
  sNokoriColWSave();
  sNokoriGridDisp();
}

// Puts font and widths back to the built-in values and stores both, so the next opening starts
// from them as well. The loop needs kNokoriColW to have entries 0 to 7.
void frmSheetS::NokoriReset_Click() {
  for (int c = 0; c <= 7; ++c) grdNokori->setColWidth(c, kNokoriColW[c]);
  gUi.ViewNFont = kNokoriFont;
  SaveSetting(kAppName, "SIZE", "ViewNFont", std::to_string(kNokoriFont));
  grdNokori->setFont(fJapaneseFont(kNokoriFont));
  sNokoriColWSave();
  sNokoriGridDisp();
}

void frmSheetS::grdNokori_DblClick() {
  if (picking_ || tool_) return;  // the tool's list of remaining pieces is inert
  picking_ = true;
  // Picking can open the proposal window or close this sheet. picking_ blocks a second
  // double-click in the meantime and is cleared only if the form survives.
  QPointer<frmSheetS> self(this);
  if (sTeaNokoriPick(iRecNo, TeaNokori, grdNokori->Row()) == TeachClick::Proposal) {
    setWindowState(WindowStateNormal);
    if (Form* f = fFormLoad("frmTEIAN")) f->Show();
  }
  if (self) picking_ = false;
}

// The check may rewrite the text, so the box is brought into line with what came back. A refused
// number leaves the text selected and the focus in the box. The result tells the Enter key in
// eventFilter() whether it may move on.
bool frmSheetS::Text2_LostFocus() {
  std::string text = Text2->text().toStdString();
  const bool ok = sRoomCapacityText(iRecNo, text);
  if (Text2) {
    // The number as it stands already (told again as the window changes its
    // state): the caret and selection stay where the user left them.
    if (const QString now = QString::fromStdString(text); Text2->text() != now) Text2->setText(now);
    if (!ok) sTextSelFocus(*Text2);
  }
  return ok;
}

// A tick is disabled while the refresh sets it, and the test keeps such a moment from storing
// anything. The three handlers that follow work the same way.
void frmSheetS::Check1_Click(int index) {
  if (Check1[index]->isEnabled()) sTeachFlagSet(iRecNo, index, Check1[index]->isChecked());
}

void frmSheetS::CheckJIKAN_Click() {
  if (CheckJIKAN->isEnabled()) sTeachDayMaxCheck(iRecNo, CheckJIKAN->isChecked());
}

void frmSheetS::CheckNJKN_Click() {
  if (CheckNJKN->isEnabled()) sTeachMinFreeCheck(iRecNo, CheckNJKN->isChecked());
}

void frmSheetS::CheckONAJ_Click() {
  if (CheckONAJ->isEnabled()) sTeachOnajiSet(iRecNo, CheckONAJ->isChecked());
}

// A disabled box belongs to a limit that is off, so its number is not stored. Otherwise the text
// is checked, possibly corrected and written back; if it is refused, the user is put back into the
// box with the text selected.
void frmSheetS::TextDAY_LostFocus() {
  if (!TextDAY->isEnabled()) return;
  std::string text = TextDAY->text().toStdString();
  const bool ok = sTeachDayMaxText(iRecNo, text);
  TextDAY->setText(QString::fromStdString(text));
  if (!ok) sTextSelFocus(*TextDAY);
}

void frmSheetS::Text1JKN_LostFocus(bool zeroOk) {
  if (!Text1JKN->isEnabled()) return;
  std::string text = Text1JKN->text().toStdString();
  const bool ok = sTeachMinFreeText(iRecNo, text, zeroOk);
  Text1JKN->setText(QString::fromStdString(text));
  if (!ok) sTextSelFocus(*Text1JKN);
}

void frmSheetS::Combo2_Click() { sSheetGradeSet(kind_, iRecNo, Combo2->currentText().toStdString()); }

void frmSheetS::OptGaku_Click(int index) { sSheetLevelSet(kind_, iRecNo, index); }

// In the tool, ticking box 2 sets toolTick2_ to 1, and Form_Paint() keeps showing it until
// setIndex() moves to another record. Outside the tool each box stores 1 or 0 under its condition
// number.
void frmSheetS::Check_Click(int which) {
  if (!Check[which]->isEnabled()) return;
  if (tool_) {
    // The one value the tool stores; the second box is ticked and kept nowhere.
    if (which == 1) sLessonNoCountPut(iRecNo, Check[1]->isChecked());
    if (which == 2) toolTick2_ = Check[2]->isChecked() ? 1 : 0;
    return;
  }
  sLessonCondSet(iRecNo, which, Check[which]->isChecked() ? 1 : 0);
}

// The list index is stored as it is: class number on the teacher sheet, room number on the subject
// sheet, with 0 for none or the ordinary classroom. The count test excludes the list that holds
// only the placeholder entry.
void frmSheetS::Combo1_Click() {
  if (kind_ == SheetKind::Teach) {
    if (Combo1->isEnabled() && gData.ClassCnt >= 1)
      sTeachHomeroomSet(iRecNo, static_cast<int16_t>(Combo1->currentIndex()));
    return;
  }
  if (!Combo1->isEnabled() || gData.RoomCnt < 1) return;
  sLessonUseRoomSet(iRecNo, static_cast<int16_t>(Combo1->currentIndex()));
}

// Turns events of the input boxes into storing: leaving a box stores it, and Enter stores it and
// in most cases moves on. Returning true swallows the key. FocusOut always goes on to the base
// class, so that the boxes themselves can react to it.
bool frmSheetS::eventFilter(QObject* watched, QEvent* event) {
  int index = -1;
  for (int i = 0; i < 3; ++i)
    if (watched == txtName[i]) index = i;
  int text = -1;
  for (int i : {0, 2, 3})
    if (Text1[i] && watched == Text1[i] && (i == 2 || kind_ == SheetKind::Teach || kind_ == SheetKind::Room)) text = i;
  if (grdNokori && watched == grdNokori && event->type() == QEvent::FocusOut) sNokoriColWSave();
  // The platform decides what is a leaving (another window's activation and
  // a menu over the box are none).
  const bool left = event->type() == QEvent::FocusOut;
  if (Text2 && watched == Text2) {
    if (left) Text2_LostFocus();
    if (event->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter moves on only if the number was accepted. Moving the focus is itself a leaving, so
        // the same text is checked and stored a second time, which has to be harmless.
        if (Text2_LostFocus()) Text1[0]->setFocus();
        return true;
      }
    }
  }
  // On sheets without these boxes the pointers are null, and watched is an existing object, so
  // neither comparison holds.
  const bool number = watched == TextDAY || watched == Text1JKN;
  if (number && left) {
    if (watched == TextDAY) TextDAY_LostFocus();
    else Text1JKN_LostFocus(false);
  } else if (number && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (watched == TextDAY) TextDAY_LostFocus();
      else Text1JKN_LostFocus(false);
      return true;
    }
    // Escape puts the stored number back and goes to the tick beside it. A MinFree of −1 comes
    // back as 1, as the sign only says that the limit is off. The unset teacher has no record to
    // restore from, so the key takes its normal course.
    if (k->key() == Qt::Key_Escape && iRecNo >= 1 && iRecNo <= gData.TeachCnt) {
      const TeachRec& t = gData.TeachTbl[iRecNo];
      if (watched == TextDAY) {
        TextDAY->setText(QString::number(std::abs(t.DayMax)));
        CheckJIKAN->setFocus();
      } else {
        Text1JKN->setText(QString::number(std::abs(t.MinFree)));
        CheckNJKN->setFocus();
      }
      return true;
    }
  }
  if (event->type() == QEvent::FocusOut) {
    if (index >= 0) txtName_LostFocus(index);
    if (text >= 0) Text1_LostFocus(text);
  } else if (event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter stores the box and moves on through the upper part; the
      // teacher sheet keeps the focus in the box.
      if (index >= 0) {
        // The text is stored here and once more by the FocusOut that setFocus() causes. On the
        // teacher sheet the focus stays, so the store here is the only one until the box is left.
        txtName_LostFocus(index);
        if (kind_ == SheetKind::Teach) return true;
        QWidget* next = nullptr;
        // The way runs through the three names and on to the next field of the kind: the room list
        // for a subject, the capacity for a room, the grade for a class.
        if (index < 2) next = txtName[index + 1];
        else if (kind_ == SheetKind::Lesson) next = Combo1;
        else if (kind_ == SheetKind::Room) next = Text2;
        else next = Combo2;
        next->setFocus();
        return true;
      }
      if (text >= 0) {
        Text1_LostFocus(text);
        // After the person in charge a room goes on to the grade. The comment box is the last
        // field, so from there Enter leads to the button for the next record; a teacher stays in
        // the box.
        if (kind_ == SheetKind::Room && text == 0) Combo2->setFocus();
        else if (kind_ != SheetKind::Teach) Command4->setFocus();
        return true;
      }
      if (watched == Combo2) {
        Text1[2]->setFocus();
        return true;
      }
      if (watched == Combo1) {
        Combo2->setFocus();
        return true;
      }
    }
  }
  return Form::eventFilter(watched, event);
}

// Registers how each of the four windows is created and how a teacher's sheet is opened. It has to
// run before any of them is asked for by name.
void sSheetInit() {
  setFormFactory("frmClassS", [] { return static_cast<Form*>(new frmSheetS(SheetKind::Class)); });
  setFormFactory("frmLessonS", [] { return static_cast<Form*>(new frmSheetS(SheetKind::Lesson)); });
  setFormFactory("frmTeachS", [] { return static_cast<Form*>(new frmSheetS(SheetKind::Teach)); });
  setFormFactory("frmRoomS", [] { return static_cast<Form*>(new frmSheetS(SheetKind::Room)); });
  setTeachSheetOpener([](int16_t teacher) {
    // The number must be set before fFormNew(), because the constructor's load() already reads it.
    sSheetStartSET(SheetKind::Teach, teacher);
    QPointer<Form> f = fFormNew("frmTeachS");
    // A sheet whose number is out of range unloads itself through a queued call. The QPointer and
    // isLoaded() are therefore tested before Show() and again before ZOrder().
    if (f && f->isLoaded()) f->Show();
    if (f && f->isLoaded()) f->ZOrder();
  });
}

}  // namespace hm
