/*
 * Lets the user put classes, rooms, subjects, teachers or lesson groups in a new order, by typing
 * a number beside a name or by clicking the name. The order, layout and result live in s_. The
 * constructor builds the fixed controls, then opens s_ and creates one check box and one number
 * box per position. Handlers change s_ through the sJun functions and then call Form_Paint, which
 * ends in place(), where the tiles are redrawn from s_. Disabling the window and the guard flags
 * keep focus events raised by that redraw from being taken as new entries.
 */
#include "master/frmsort.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <utility>

#include "common/filedlg.h"
#include "common/options/bulkopt.h"
#include "common/tjunfile.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The constructor and sSortInit() both take the window name from here, so the opener's key and the
// form's own name can't drift apart. Teacher is the default case.
const char* className(JunKind k) {
  switch (k) {
    case JunKind::Class:
      return "frmCSort";
    case JunKind::Room:
      return "frmRSort";
    case JunKind::Subject:
      return "frmLSort";
    case JunKind::Group:
      return "frmSSort";
    default:
      return "frmTSort";
  }
}

const char* word(JunKind k) {
  switch (k) {
    case JunKind::Class:
      return "クラス";
    case JunKind::Room:
      return "教室";
    case JunKind::Subject:
      return "科目";
    case JunKind::Group:
      return "選択合同展開ＴＴ授業";
    default:
      return "先生";
  }
}

// Left, top, width and height in twips, relative to the parent widget.
struct R {
  double l, t, w, h;
};

// What differs between the dialogs' designs.
struct Design {
  // The modes are measured inside frame1, the rest from the dialog's corner.
  R ok, cancel, pageSwitch, label1, frame1;
  std::array<R, 4> modes;
  // All zero for classes and rooms, whose dialogs never create these two controls.
  R search, frame4;
};

// Classes and rooms share kFixed. The tables are static, so the returned reference stays valid.
const Design& design(JunKind k) {
  static const Design kFixed{
      {60, 60, 972, 320},
      {1080, 60, 972, 320},
      {4560, 0, 1332, 540},
      {2160, 96, 3420, 600},
      {120, 600, 5652, 440},
      {{{240, 180, 1212, 180}, {1440, 180, 1212, 180}, {2760, 180, 1452, 180}, {4320, 180, 1212, 180}}},
      {0, 0, 0, 0},
      {0, 0, 0, 0}};
  static const Design kSubject{
      {60, 20, 1080, 320},
      {1200, 20, 1080, 320},
      {4560, 0, 1332, 540},
      {2320, 20, 3420, 600},
      {60, 620, 5652, 420},
      {{{240, 180, 1212, 180}, {1440, 180, 1212, 180}, {2760, 180, 1452, 180}, {4320, 180, 1212, 180}}},
      {60, 360, 1080, 320},
      {1200, 350, 2180, 340}};
  static const Design kTeacher{
      {60, 20, 800, 300},
      {900, 20, 800, 590},
      {6000, 0, 1332, 400},
      {1800, 20, 2580, 360},
      {120, 610, 7000, 440},
      {{{120, 180, 960, 180}, {1200, 180, 1060, 180}, {2360, 180, 1200, 180}, {3680, 180, 1020, 180}}},
      {60, 320, 800, 300},
      {1760, 340, 2180, 340}};
  static const Design kGroup{
      {60, 20, 972, 340},
      {1080, 20, 972, 340},
      {5040, 0, 1332, 320},
      {2160, 20, 3420, 360},
      {120, 832, 6480, 440},
      {{{120, 180, 960, 180}, {1140, 180, 1020, 180}, {2320, 180, 1200, 180}, {3660, 180, 1080, 180}}},
      {60, 480, 800, 340},
      {900, 400, 1600, 440}};
  return k == JunKind::Subject ? kSubject : k == JunKind::Teacher ? kTeacher : k == JunKind::Group ? kGroup : kFixed;
}

// Hands back the same pointer with its own type, so that a control can be created, placed and
// stored in one expression.
template <class W>
W* at(W* w, const R& r, double points = 7.8) {
  Twips::place(w, r.l, r.t, r.w, r.h);
  w->setFont(fJapaneseFont(points));
  return w;
}

}  // namespace

// The order matters: load() checks a size button and moves the page button, both of which design()
// creates.
frmSort::frmSort(JunKind kind) : Form(className(kind), Kind::Dialog), kind_(kind) {
  design();
  load();
}

void frmSort::design() {
  // The hm:: is needed, because inside the class the plain name design means the member function.
  const Design& d = hm::design(kind_);
  const std::string w = word(kind_);
  setCaption(w + "の並べ替え");
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  auto button = [this](const char* caption, const R& r, const char* tip = nullptr) {
    auto* b = at(new QPushButton(QString::fromUtf8(caption), this), r);
    if (tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
  };
  const bool group = kind_ == JunKind::Group;
  comSenPrn3[0] = button("終了", d.ok, group ? "指定の順で選択授業を出力します" : "指定の順で出力します");
  comSenPrn3[1] = button("ｷｬﾝｾﾙ", d.cancel, "取りやめます");
  comSenPrn3[4] = button("表示頁切替", d.pageSwitch);
  // Stays hidden until place() finds s_.PageSwitch set, that is, when the layout asks for paging.
  comSenPrn3[4]->hide();
  comSenPrn3[4]->setEnabled(false);
  for (int i : {0, 1, 4}) connect(comSenPrn3[i], &QPushButton::clicked, this, [this, i] { comSenPrn3_Click(i); });
  // Esc anywhere in the dialog, a number box included, is ｷｬﾝｾﾙ.
  setCancelButton(comSenPrn3[1]);
  // F1 asks for the dialog's topic, on 検 索 for the search's (set below).
  const int16_t topics[] = {2107, 2125, 2325, 2225, 2456};
  // The kind's numeric value picks the topic, so the table must keep the enumeration's order and
  // grow with it.
  sHelpTopicSET(this, topics[static_cast<int>(kind_)]);

  Label1 = at(new QLabel(qs("番号を入力するか、" + w + "の名前をクリックして順番を指定します"), this), d.label1);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Frame1 = new QGroupBox(this);
  Twips::place(Frame1, d.frame1.l, d.frame1.t, d.frame1.w, d.frame1.h);
  const char* const modes[4] = {"先頭に", "一つ前に", "一つ後ろに", "末尾に"};
  for (int i = 0; i < 4; ++i) {
    Option1[i] = at(new QRadioButton(QString::fromUtf8(modes[i]), Frame1), d.modes[i]);
    // toggled also fires when code checks a button, so the setChecked below sets Mode to 0 through
    // this handler. A change of choice fires twice, off for the old button and on for the new one;
    // only the second counts.
    connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) s_.Mode = i;
    });
  }
  Option1[0]->setChecked(true);
  // Class and room dialogs get neither search nor text sizes. That is why load() tests Option4 for
  // being empty and setBusy() tests its buttons for null.
  if (kind_ != JunKind::Class && kind_ != JunKind::Room) {
    Command6 = button(
        "検 索", d.search,
        kind_ == JunKind::Subject ? "科目名称を検索し検索文字列が含まれている科目にチェックをつけます" : nullptr);
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    sHelpTopicSET(Command6, 2210);
    Frame4 = new QGroupBox(this);
    Twips::place(Frame4, d.frame4.l, d.frame4.t, d.frame4.w, d.frame4.h);
    // The lesson-group dialog titles its frame instead of a label inside.
    // A small title leaves the options below it their room.
    if (group) {
      Frame4->setTitle(QString::fromUtf8("文字サイズ"));
      Frame4->setFont(fJapaneseFont(6));
    }
    else
      Label2 = at(new QLabel(QString::fromUtf8("文字サイズ"), Frame4), R{120, 120, 745, 180});
    const std::pair<int, const char*> sizes[] = {{13, "大"}, {10, "中"}, {7, "小"}};
    // The buttons run left to right: at 80, 560 and 1040 in the group dialog's 1600 wide frame, at
    // 900, 1320 and 1740 in the others' 2180 wide one.
    double left = group ? 80 : 900;
    for (const auto& [ratio, caption] : sizes) {
      Option4[ratio] = at(new QRadioButton(QString::fromUtf8(caption), Frame4),
                          group ? R{left, 200, 480, 156} : R{left, 120, 400, 156}, 6);
      left += group ? 480 : 420;
      // A structured binding can't be captured by a lambda in C++17, hence the copy.
      const int r = ratio;
      connect(Option4[ratio], &QRadioButton::clicked, this, [this, r] { Option4_Click(r); });
    }
  }
  if (kind_ == JunKind::Teacher) {
    Command3[0] = button("順番を保存", R{4000, 400, 1520, 252}, "現在の順番をファイルに保存します");
    Command3[1] = button("順番を読込み", R{5600, 400, 1520, 252}, "保存したファイルから順番を読み込みます");
    for (int i = 0; i < 2; ++i) connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    Command1 = at(new QPushButton(QString::fromUtf8("学年順"), Frame1), R{4760, 140, 920, 252});
    Command2 = at(new QPushButton(QString::fromUtf8("科ｺﾒﾝﾄ順"), Frame1), R{5760, 140, 1080, 252});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  }
  if (group) {
    Command1 = at(new QPushButton(QString::fromUtf8("学年順"), Frame1), R{4680, 140, 1560, 252});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    FrameS = new QGroupBox(QString::fromUtf8("並べ替え"), this);
    Twips::place(FrameS, 2520, 400, 4080, 440);
    FrameS->setFont(fJapaneseFont(6));
    const char* const autos[] = {"先生順", "科目順", "クラス順", "教室順"};
    // Counted from 1 because i is also the order number handed to sJunSJyuAuto. The lefts are 36,
    // 1036, 2036 and 3036, so the last button ends at 3916 of the frame's 4080.
    for (int i = 1; i <= 4; ++i) {
      auto* b = at(new QPushButton(QString::fromUtf8(autos[i - 1]), FrameS), R{36 + (i - 1) * 1000.0, 180, 880, 240});
      connect(b, &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
      Command2S[i] = b;
    }
  }
  publishValue("Result", [this] { return std::to_string(s_.Result); });
  publish("Form_Paint", [this] { Form_Paint(); });
  // A call without arguments, or whose first one is not an int32_t, is ignored.
  publish("comSenPrn3_Click", [this](const FormArgs& a) {
    if (!a.empty() && std::holds_alternative<int32_t>(a[0])) comSenPrn3_Click(std::get<int32_t>(a[0]));
  });
}

// The width the tiles may use, in twips: the main window's, or the screen's when there is no main
// window. 99999 stands in when there is no screen either.
double frmSort::available() const {
  double widest = 99999;
  if (const QScreen* s = QGuiApplication::primaryScreen()) widest = Twips::fromPixels(s->availableGeometry().width());
  const mdi2018* m = mdi2018::instance();
  return fBulkAvailWidth(m ? m->Width() : widest, widest);
}

void frmSort::load() {
  // While the window is disabled, Form_Paint and txtSenPrin_LostFocus return at once, so nothing
  // is applied to half-built tiles.
  setEnabled(false);
  sJunOpen(s_, kind_, available());
  if (!Option4.empty()) {
    // Setting the size from the store is no click: the layout is s_'s already.
    const QSignalBlocker b10(Option4[10]), b7(Option4[7]), b13(Option4[13]);
    // A ratio other than 7, 10 or 13 leaves the choice unmarked; the count test also keeps [] from
    // inserting a null button.
    if (Option4.count(s_.Ratio)) Option4[s_.Ratio]->setChecked(true);
  }
  // Slot 0 stays null, so that the index is the position, 1 to N, as the sJun functions take it.
  chkSenPrn3.assign(s_.N + 1, nullptr);
  txtSenPrin.assign(s_.N + 1, nullptr);
  for (int i = 1; i <= s_.N; ++i) {
    auto* c = new QCheckBox(this);
    // The partly checked state is the resting look. A click moves the box on to checked, and
    // place() and chkSenPrn3_Click put it back.
    c->setTristate(true);
    c->setCheckState(Qt::PartiallyChecked);
    connect(c, &QCheckBox::clicked, this, [this, i] { chkSenPrn3_Click(i); });
    // Without the sunken frame: a 200-twip box has no room left for its
    // digits inside one.
    auto* t = new QLineEdit(this);
    t->setFrame(false);
    t->setAlignment(Qt::AlignRight);
    t->installEventFilter(this);
    connect(t, &QLineEdit::returnPressed, this, [this, i] { txtSenPrin_KeyPress(i); });
    sReturnOwn(t);
    chkSenPrn3[i] = c;
    txtSenPrin[i] = t;
  }
  place();
  if (!s_.ToTopLeft) sFormPosOverMain(*this);
  setEnabled(true);
}

// The window's size and every tile from the state.
void frmSort::place() {
  // Otherwise only the size changes and the dialog stays where the user has moved it.
  if (s_.ToTopLeft)
    Move(0, 0, s_.Width, s_.Height);
  else
    Move(Left(), Top(), s_.Width, s_.Height);
  comSenPrn3[4]->setVisible(s_.PageSwitch);
  comSenPrn3[4]->setEnabled(s_.PageSwitch);
  if (s_.PageSwitch) comSenPrn3[4]->move(Twips::toPixels(s_.PageSwitchLeft), comSenPrn3[4]->y());
  for (int i = 1; i <= s_.N; ++i) {
    // Pair i stands for position i, not for a fixed record: after a reorder the caption, tooltip
    // and colour change, while the number box returns to i and loses whatever was typed.
    const JunTile t = fJunTile(s_, i);
    QCheckBox* c = chkSenPrn3[i];
    QLineEdit* b = txtSenPrin[i];
    // Tiles of other pages are placed too, so turning the page only has to show and hide.
    const bool shown = t.page == s_.Page;
    c->setText(qs(t.caption));
    c->setToolTip(qs(t.tooltip));
    c->setFont(fJapaneseFont(t.checkPoints));
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText, toQColor(t.color));
    c->setPalette(p);
    Twips::place(c, t.checkLeft, t.top, t.checkWidth, t.checkHeight);
    b->setFont(fJapaneseFont(t.boxPoints));
    Twips::place(b, t.boxLeft, t.top, t.boxWidth, t.boxHeight);
    {
      const QSignalBlocker block(c);
      c->setCheckState(Qt::PartiallyChecked);
    }
    b->setText(QString::number(i));
    c->setVisible(shown);
    b->setVisible(shown);
  }
  // Tab order follows the tiles, the name before its number.
  for (int i = 1; i <= s_.N; ++i) {
    if (i > 1) setTabOrder(txtSenPrin[i - 1], chkSenPrn3[i]);
    setTabOrder(chkSenPrn3[i], txtSenPrin[i]);
  }
}

void frmSort::Form_Paint() {
  // Also stops a nested call made while the tiles are being laid out.
  if (!isEnabled()) return;
  setEnabled(false);
  // The class and room dialogs keep the layout of their opening.
  if (kind_ != JunKind::Class && kind_ != JunKind::Room) sJunLayout(s_, available());
  place();
  // The keys given back to the number box they were in, as the window is
  // enabled again, are no coming into it: its new number is not selected,
  // and a key typed next goes after it.
  const bool guarded = std::exchange(focusGuard_, true);
  setEnabled(true);
  // Puts back the former value instead of false, since the repaint may run inside another guarded
  // step.
  focusGuard_ = guarded;
}

bool frmSort::eventFilter(QObject* o, QEvent* e) {
  for (int i = 1; i < static_cast<int>(txtSenPrin.size()); ++i) {
    if (o != txtSenPrin[i]) continue;
    if (e->type() == QEvent::FocusIn && !focusGuard_ && isEnabled()) {
      focusGuard_ = true;
      // With the old number selected, the first digit typed replaces it.
      txtSenPrin[i]->selectAll();
      focusGuard_ = false;
    } else if (e->type() == QEvent::FocusOut) {
      txtSenPrin_LostFocus(i);
    }
    break;
  }
  return Form::eventFilter(o, e);
}

// The text goes on unparsed, even when unchanged. If box 3 holds 7, sJunEnter gets 3 and "7", and
// the repaint then writes 3 back into the box.
void frmSort::txtSenPrin_LostFocus(int index) {
  if (leaveGuard_ || !isEnabled() || index < 1 || index > s_.N) return;
  leaveGuard_ = true;
  QPointer<frmSort> self(this);
  const std::string text = txtSenPrin[index]->text().toStdString();
  sJunEnter(s_, index, text);
  Form_Paint();
  // If the dialog was deleted during the calls, self is null and no member may be written.
  if (self) leaveGuard_ = false;
  DoEvents();
}

void frmSort::txtSenPrin_KeyPress(int index) {
  txtSenPrin_LostFocus(index);
  // The subject dialog keeps the focus in the box; the others go to 終了.
  if (kind_ != JunKind::Subject) comSenPrn3[0]->setFocus();
}

void frmSort::chkSenPrn3_Click(int index) {
  if (clickGuard_ || index < 1 || index > s_.N) return;
  clickGuard_ = true;
  QPointer<frmSort> self(this);
  // The box takes no further clicks until the new order is drawn.
  chkSenPrn3[index]->setEnabled(false);
  sJunClick(s_, index, txtSenPrin[index]->text().toStdString());
  Form_Paint();
  if (!self) return;
  chkSenPrn3[index]->setEnabled(true);
  {
    const QSignalBlocker block(chkSenPrn3[index]);
    // Repeated here because Form_Paint does nothing if the dialog is disabled, which would leave
    // the tick of the click showing.
    chkSenPrn3[index]->setCheckState(Qt::PartiallyChecked);
  }
  clickGuard_ = false;
}

void frmSort::comSenPrn3_Click(int index) {
  if (fileGuard_ && index != 4) return;  // a file is being read or written
  switch (index) {
    case 0:
      // Set before Unload(), so that sJunClose finds the outcome in s_: 1 for 終了, 2 for ｷｬﾝｾﾙ.
      s_.Result = 1;
      Unload();
      break;
    case 1:
      s_.Result = 2;
      Unload();
      break;
    case 4:
      // Wraps round: with three pages, 3 is followed by 1. No repaint follows, so numbers being
      // typed are kept.
      s_.Page = s_.Page + 1 > s_.Pages ? 1 : s_.Page + 1;
      for (int i = 1; i <= s_.N; ++i) {
        const bool shown = fJunTile(s_, i).page == s_.Page;
        chkSenPrn3[i]->setVisible(shown);
        txtSenPrin[i]->setVisible(shown);
      }
      break;
    default:
      break;
  }
}

void frmSort::Option4_Click(int ratio) {
  sJunRatioSET(s_, ratio, available());
  Form_Paint();
}

void frmSort::Command6_Click() {
  if (searchGuard_) return;
  searchGuard_ = true;
  QPointer<frmSort> self(this);
  sJunSearch(s_);
  // The guard went with the deleted dialog and needs no reset.
  if (!self) return;
  Form_Paint();
  searchGuard_ = false;
  DoEvents();
}

void frmSort::Command1_Click() {
  if (kind_ == JunKind::Group)
    sJunSJyuGakunen(s_);
  else
    sJunGakunen(s_);
  Form_Paint();
}

void frmSort::Command2_Click() {
  sJunKaComment(s_);
  Form_Paint();
}

// The lesson groups' four automatic orders; the overload without an argument is the teachers'
// button.
void frmSort::Command2_Click(int index) {
  sJunSJyuAuto(s_, index);
  Form_Paint();
}

void frmSort::setBusy(bool busy) {
  // While a file is read or written nothing may start another read, save,
  // automatic order or close the dialog.
  fileGuard_ = busy;
  for (QPushButton* b : {comSenPrn3[0], comSenPrn3[1], Command1, Command2, Command3[0], Command3[1], Command6})
    if (b) b->setEnabled(!busy);
}

void frmSort::Command3_Click(int index) {
  if (fileGuard_ || kind_ != JunKind::Teacher || index < 0 || index > 1) return;
  // A close asked once the file is given comes after its write or read.
  const JobUnderWay job;
  QPointer<frmSort> self(this);
  const std::string path = index == 0 ? fFileDlg(-10, kTJunDefaultName) : fFileDlg(10, fTJunLastPath());
  // An empty path means that no file was chosen, and nothing has been changed yet.
  if (path.empty() || !self) return;
  setBusy(true);
  // The reader gets place() as a callback to redraw the tiles from s_ while it works.
  const int err = index == 0 ? fJunSaveFile(s_, path) : fJunLoadFile(s_, path, [this] { place(); });
  if (!self) return;
  setBusy(false);
  // Only a file that was written or read without error becomes the remembered path.
  if (err == 0) sTJunLastPathSET(path);
  // Runs after a failed read as well, so the tiles match whatever s_ then holds. A save needs no
  // redraw.
  if (index == 1) Form_Paint();
}

void frmSort::Form_Unload(int& cancel) {
  // The close box waits while an order file is read or written.
  if (fileGuard_) {
    // Tells the caller to keep the window open, so s_ is not closed under the running file job.
    cancel = 1;
    return;
  }
  // The focus leaving a number box as the window goes applies nothing more.
  setEnabled(false);
  sJunClose(s_);
  hide();
}

// Has to run before one of these dialogs is opened by name. It only registers the factories; a
// dialog is built when its factory is called.
void sSortInit() {
  for (JunKind k : {JunKind::Class, JunKind::Room, JunKind::Subject, JunKind::Teacher, JunKind::Group})
    setFormFactory(className(k), [k] { return static_cast<Form*>(new frmSort(k)); });
}

}  // namespace hm
