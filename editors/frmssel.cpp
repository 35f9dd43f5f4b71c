/*
 * Connects the naming window and the four choice steps to the chain. sSNameWindowsInit registers
 * hooks for four rows of the shared check-list dialog, then installs a chain whose WindowsUi opens
 * the window of a requested step. The hooks take captions, ticks and labels from the controller
 * and give it the dialog's model when the user goes on. The class step also builds its own
 * controls in classLoad; a ClassExtras object holds them, and classClose finds it again by name.
 */
#include "editors/frmssel.h"

#include <algorithm>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <array>

#include "common/crlfcut.h"
#include "common/dlgreq.h"
#include "editors/frmjsel.h"
#include "editors/frmsname.h"
#include "engine/edits/wizards/sname_chain.h"
#include "mainwin/formopen.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"

namespace hm {

namespace {

// Row numbers into kJSelStep; setJSelHooks takes the same numbers, so the window opened for a step
// and its hooks must share one constant.
constexpr int kRowTeach = 12, kRowLesson = 13, kRowRoom = 14, kRowClass = 15;

QString q(const std::string& s) { return QString::fromStdString(s); }

void preTick(frmJSel& w, SNameList kind) {
  for (int16_t i : fSNamePreTicks(kind))
    if (i >= 1 && i < static_cast<int>(w.chkSenPrn1.size())) w.chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(true);
}

// The class step's lesson types: option index → its button.
struct ClassExtras : QObject {
  // Indexed by option number, not by place on the form; 4, 7 and 8 have no button and stay null.
  std::array<QRadioButton*, 10> Option1{};
  QComboBox* ComboZ = nullptr;
  // Stays true while classLoad fills and presets the box, so that the type is not written back
  // before the user can change it.
  bool loading = true;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == ComboZ) {
      if (e->type() == QEvent::FocusOut) write();
      if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
          write();
          return true;
        }
      }
    }
    return QObject::eventFilter(o, e);
  }
  void write() {
    if (!loading) sSClassTypeWrite(ComboZ->currentText().toStdString());
  }
  int option() const {
    // The buttons share one parent and exclude each other, so the order does not affect the
    // result; 0 also stands for none checked.
    for (int i : {6, 5, 3, 2, 1, 0, 9})
      if (Option1[static_cast<std::size_t>(i)] && Option1[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
  }
};

void classLoad(frmJSel& w) {
  w.setCaption(fSNameStepCaption(SNameList::Class));
  // Buttons and the grade list on one row, the frames below.
  const double lefts[5] = {120, 1040, 1940, 2700, 5640};
  const double widths[5] = {852, 828, 732, 732, 1212};
  for (int i = 0; i < 5; ++i) {
    const bool shown = w.comSenPrn1[static_cast<std::size_t>(i)]->isVisible() || i < 4;
    Twips::place(w.comSenPrn1[static_cast<std::size_t>(i)], lefts[i], 120, widths[i], 300);
    w.comSenPrn1[static_cast<std::size_t>(i)]->setVisible(shown && w.comSenPrn1[static_cast<std::size_t>(i)]->isEnabled());
  }
  w.comSenPrn1[0]->setToolTip(q("選択されたクラスを出力します"));
  w.comSenPrn1[1]->setToolTip(q("取りやめます"));
  if (w.Combo2) Twips::place(w.Combo2, 3480, 120, 1140, 276);
  Twips::place(w.Command1, 4680, 120, 972, 300);
  // The window owns the object through the parent link, and the object name is what classClose
  // searches for.
  auto* x = new ClassExtras;
  x->setObjectName("ClassExtras");
  x->setParent(&w);
  auto* frame = new QGroupBox(&w);
  frame->setObjectName("Frame1");
  Twips::place(frame, 120, 420, 6852, 644);
  const std::pair<int, const char*> opts[7] = {{0, "同時に展開"},         {3, "１クラス単位のＴＴ"},
                                               {1, "２クラス同時の展開"}, {2, "３クラス同時の展開"},
                                               {5, "２クラスの男女別展開"}, {6, "１クラスを展開しての少人数制授業"},
                                               {9, ""}};
  // "３クラス同時の展開" needs 1620 and sits 200 further left than the layout's
  // 5160, where the window's right edge would cut it.
  const double place[7][3] = {{120, 120, 1400}, {1560, 120, 1640}, {3240, 120, 1880}, {4960, 120, 1620},
                              {120, 360, 1780}, {1920, 360, 2840}, {4920, 120, 200}};
  for (int k = 0; k < 7; ++k) {
    auto* o = new QRadioButton(q(opts[k].second), frame);
    o->setFont(fJapaneseFont(8));
    Twips::place(o, place[k][0], place[k][1], place[k][2], 240);
    x->Option1[static_cast<std::size_t>(opts[k].first)] = o;
    const int option = opts[k].first;
    // clicked is not raised by setChecked, so the preset below can choose a button without
    // changing the type.
    QObject::connect(o, &QRadioButton::clicked, x, [x, option] {
      const int pos = fSClassOptionType(option);
      if (pos >= 0) x->ComboZ->setCurrentIndex(pos);
    });
  }
  // Option 9 can still be checked while hidden, and then none of the visible buttons is.
  x->Option1[9]->hide();
  auto* label3 = new QLabel(q("授業タイプ"), frame);
  label3->setFont(fJapaneseFont(7.5));
  // 755 wide, not 700, ending where the type box begins.
  Twips::place(label3, 4750, 400, 755, 220);
  x->ComboZ = new QComboBox(frame);
  x->ComboZ->setFont(fJapaneseFont(8));
  Twips::place(x->ComboZ, 5505, 360, 1300, 270);
  for (int i = 0; i < kSNameTypeCount; ++i) x->ComboZ->addItem(q(fSClassTypeText(i)));
  x->ComboZ->installEventFilter(x);
  // The block frame and the chosen-teacher label.
  if (w.Option2[0]) {
    QWidget* f3 = w.Option2[0]->parentWidget();
    Twips::place(f3, 120, 1080, 6852, 420);
    const double ol[3] = {120, 2520, 4800};
    for (int k = 0; k < 3; ++k) Twips::place(w.Option2[static_cast<std::size_t>(k)], ol[k], 150, 2200, 220);
    w.Option2[0]->setChecked(true);
    // With Tani 2 the second choice is open and the third stays closed.
    w.Option2[1]->setEnabled(gSNameReq.Tani > 1);
    w.Option2[2]->setEnabled(gSNameReq.Tani > 2);
  }
  if (w.Frame1) {
    w.Frame1->setTitle(q("選択されている先生(科目：教室)"));
    // The label sits below the frame's title, as the font here is taller.
    Twips::place(w.Frame1, 120, 1560, 6850, 560);
    Twips::place(w.LblTeach, 120, 270, 6600, 250);
    w.LblTeach->setText(q(fSRoomLabel()));
  }
  // The items sit below the frames.
  for (std::size_t i = 1; i < w.chkSenPrn1.size(); ++i) {
    for (QWidget* c : {static_cast<QWidget*>(w.chkSenPrn1[i]), static_cast<QWidget*>(w.txtSenPrin[i])})
      c->move(c->x(), c->y() + Twips::toPixels(420));
  }
  // At least as wide as the lesson-type frame and its margin, so that the
  // frame's last option is not cut by the window's edge.
  w.Move(w.Left(), w.Top(), std::max(w.Width(), 7200.0), w.Height() + 420);
  // Modes 9 and 10 show neither the block nor the teacher frame, and the lesson types belong to
  // mode 0 alone.
  const bool events = gSNameReq.Mode == 9 || gSNameReq.Mode == 10;
  preTick(w, SNameList::Class);
  const auto [option, pos] = fSClassTypePreset();
  x->Option1[static_cast<std::size_t>(option)]->setChecked(true);
  x->ComboZ->setCurrentIndex(pos);
  frame->setVisible(gSNameReq.Mode == 0);
  if (events) {
    if (w.Option2[0]) w.Option2[0]->parentWidget()->hide();
    if (w.Frame1) w.Frame1->hide();
  }
  // Connected after the preset, and loading is cleared last; from here a type change, by hand or
  // through an option button, is written.
  QObject::connect(x->ComboZ, &QComboBox::currentTextChanged, x, [x] { x->write(); });
  x->loading = false;
}

bool classClose(frmJSel& w, bool forward) {
  if (!forward) {
    sSNameCancel();
    return true;
  }
  // The search is limited to direct children, where classLoad put the object; without it option 0
  // and an empty type go out.
  auto* x = static_cast<ClassExtras*>(w.findChild<QObject*>("ClassExtras", Qt::FindDirectChildrenOnly));
  SClassAnswer a;
  a.option = x ? x->option() : 0;
  a.typeText = x ? x->ComboZ->currentText().toStdString() : "";
  // Checked from the largest block down; without block buttons, or with the first one chosen, the
  // block is 1.
  a.block = w.Option2[2] && w.Option2[2]->isChecked() ? 3 : w.Option2[1] && w.Option2[1]->isChecked() ? 2 : 1;
  // On going forward the other steps return true; here fSClassNext decides the result.
  return fSClassNext(w.model(), a);
}

class WindowsUi : public SNameStepUi {
public:
  bool sShowStep(SNameStep step) override {
    switch (step) {
      case SNameStep::Naming: return fFormShow("frmSName", true);
      case SNameStep::Teacher: return fFormShow(kJSelStep[kRowTeach].form, true);
      case SNameStep::Subject:
        // The controller's load runs before the window opens, as the window's load hook already
        // reads from the controller.
        sSLessonLoad();
        return fFormShow(kJSelStep[kRowLesson].form, true);
      case SNameStep::Room:
        sSRoomLoad();
        return fFormShow(kJSelStep[kRowRoom].form, true);
      case SNameStep::Class:
        sSClassLoad();
        return fFormShow(kJSelStep[kRowClass].form, true);
      default: return false;
    }
  }
};

}  // namespace

void sSNameWindowsInit() {
  setFormFactory("frmSName", [] { return static_cast<Form*>(new frmSName); });
  JSelHooks teach;
  teach.load = [](frmJSel& w) {
    w.setCaption(fSNameStepCaption(SNameList::Teacher));
    preTick(w, SNameList::Teacher);
  };
  teach.close = [](frmJSel& w, bool forward) {
    if (forward) sSTeachNext(w.model());
    else sSNameCancel();
    return true;
  };
  setJSelHooks(kRowTeach, teach);

  // The later steps start as copies of teach and replace what differs, so a hook they do not set
  // stays the teacher step's.
  JSelHooks lesson = teach;
  lesson.load = [](frmJSel& w) {
    w.setCaption(fSNameStepCaption(SNameList::Subject));
    preTick(w, SNameList::Subject);
  };
  lesson.changed = [](frmJSel& w) {
    // The controller takes the new ticks first, as the label is read back from it afterwards.
    sSLessonChanged(w.model());
    if (w.LblTeach) w.LblTeach->setText(q(fSLessonLabel()));
  };
  lesson.close = [](frmJSel& w, bool forward) {
    if (forward) sSLessonNext(w.model(), w.Check1 && w.Check1->isChecked());
    else sSNameCancel();
    return true;
  };
  setJSelHooks(kRowLesson, lesson);

  JSelHooks room = teach;
  room.load = [](frmJSel& w) {
    w.setCaption(fSNameStepCaption(SNameList::Room));
    if (w.Frame1) w.Frame1->setTitle(q("選択されている先生(科目：教室)"));
    w.comSenPrn1[0]->setToolTip(q("選択された教室を出力します"));
    w.comSenPrn1[1]->setToolTip(q("取りやめます"));
    preTick(w, SNameList::Room);
  };
  room.changed = [](frmJSel& w) {
    sSRoomChanged(w.model());
    if (w.LblTeach) w.LblTeach->setText(q(fSRoomLabel()));
  };
  room.close = [](frmJSel& w, bool forward) {
    if (forward) sSRoomNext(w.model());
    else sSNameCancel();
    return true;
  };
  setJSelHooks(kRowRoom, room);

  JSelHooks cls = teach;
  cls.load = classLoad;
  cls.close = classClose;
  setJSelHooks(kRowClass, cls);

  // Both are static because the chain is installed by pointer and has to outlive this call; ui
  // comes first as chain is built on it.
  static WindowsUi ui;
  static SNameChainSteps chain(ui);
  setSNameChain(&chain);
}

}  // namespace hm
