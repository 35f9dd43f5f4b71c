/*
 * Runs one picker window in two variants, check boxes for Delete and radio buttons for Select. The
 * constructor builds the fixed controls, then load() has the engine fill p_ with the records and
 * their layout and creates a button per record. Clicks write back to p_.Ticked or p_.Selected,
 * while place() and showPage() carry p_ to the widgets. The closing buttons set p_.Result before
 * Unload(), because Form_Unload() decides from p_ what to do with the choice. Tiles count from 1
 * to p_.N, in step with chkSenPrn3.
 */
#include "master/frmspick.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "common/globals.h"
#include "common/options/bulkopt.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

struct R {
  double l, t, w, h;
};

// What differs between the two variants. Rectangles are left, top, width and height in twips,
// relative to the window; label2Left is relative to Frame4.
struct Design {
  const char* name;
  const char* caption;
  const char* ok;
  const char* okTip;
  R okAt, cancelAt, pageSwitch, search;
  const char* searchTip;
  R frame4;
  double label2Left;
  const char* label1;
  R label1At;
};

// The tables are function statics, so the reference and its strings stay valid for the whole run.
// Any kind other than Delete gets the Select table.
const Design& design(SJyuPickKind k) {
  static const Design kDelete{"frmSDelete",
                              "選択合同展開ＴＴ授業の削除",
                              "削 除",
                              "指定の選択授業を削除します",
                              {60, 20, 972, 300},
                              {1080, 20, 1092, 300},
                              {4800, 0, 1332, 540},
                              {60, 400, 720, 300},
                              "選択授業名を検索し検索文字列が含まれている選択合同展開TT授業を選択します",
                              {840, 360, 1392, 384},
                              84,
                              "削除する選択合同展開ＴＴ授業にチェックをつけてください",
                              {2280, 96, 3180, 600}};
  static const Design kSelect{
      "frmSSelect",
      "選択合同展開ＴＴ授業の選択",
      "移 動",
      "指定の選択授業に移動します",
      {60, 20, 972, 300},
      {1080, 20, 1212, 300},
      {6600, 0, 1332, 540},
      {60, 360, 852, 300},
      "選択授業名を検索し検索文字列が含まれている最初に見つけた選択合同展開TT授業を選択します",
      {960, 320, 1320, 384},
      120,
      "移動先の選択合同展開ＴＴ授業をダブルクリックするかチェックをつけて移動ボタンをクリックしてください。"
      "背景がピンク色の選択・合同・展開・ＴＴ授業は未設定などのエラーがあります。設定内容を修正してください。",
      {2400, 96, 4140, 840}};
  return k == SJyuPickKind::Delete ? kDelete : kSelect;
}

// Returns the widget it was given, so that creating, placing and storing a control fit in one
// expression. The parent must already be set, since the position is relative to it.
template <class W>
W* at(W* w, const R& r, double points = 7.8) {
  Twips::place(w, r.l, r.t, r.w, r.h);
  w->setFont(fJapaneseFont(points));
  return w;
}

const QColor kPink(255, 192, 255);

}  // namespace

// The hm:: is needed because the member design() hides the free function of that name. design()
// must run before load(), which already uses the size buttons and the page switch.
frmSPick::frmSPick(SJyuPickKind kind) : Form(hm::design(kind).name, Kind::Dialog), kind_(kind) {
  design();
  load();
}

void frmSPick::design() {
  const Design& d = hm::design(kind_);
  setCaption(d.caption);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  auto button = [this](const char* caption, const R& r, const char* tip) {
    auto* b = at(new QPushButton(QString::fromUtf8(caption), this), r);
    if (tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
  };
  comSenPrn3[0] = button(d.ok, d.okAt, d.okTip);
  comSenPrn3[1] = button("ｷｬﾝｾﾙ", d.cancelAt, "取りやめます");
  comSenPrn3[4] = button("表示頁切替", d.pageSwitch, nullptr);
  // Starts hidden and disabled; place() turns it on once the layout asks for more than one page's
  // switch.
  comSenPrn3[4]->hide();
  comSenPrn3[4]->setEnabled(false);
  for (int i : {0, 1, 4}) connect(comSenPrn3[i], &QPushButton::clicked, this, [this, i] { comSenPrn3_Click(i); });
  setCancelButton(comSenPrn3[1]);
  Command6 = button("検 索", d.search, d.searchTip);
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  Frame4 = new QGroupBox(this);
  Twips::place(Frame4, d.frame4.l, d.frame4.t, d.frame4.w, d.frame4.h);
  Label2 = at(new QLabel(QString::fromUtf8("文字サイズ"), Frame4), R{d.label2Left, 0, 660, 180}, 6);
  // Size ratio and left edge within Frame4. The buttons are 400 wide, so 大 ends at 36 + 400 = 436,
  // just before 中 at 456.
  const std::pair<int, double> sizes[] = {{13, 36}, {10, 456}, {7, 864}};
  const char* const captions[] = {"大", "中", "小"};
  for (int k = 0; k < 3; ++k) {
    const int r = sizes[k].first;
    Option4[r] = at(new QRadioButton(QString::fromUtf8(captions[k]), Frame4), R{sizes[k].second, 160, 400, 156}, 6);
    connect(Option4[r], &QRadioButton::clicked, this, [this, r] { Option4_Click(r); });
  }
  Label1 = at(new QLabel(QString::fromUtf8(d.label1), this), d.label1At);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The lambda reads p_.Result when asked, so an opener sees the value left by the closing button
  // and not the one from construction.
  publishValue("Result", [this] { return std::to_string(p_.Result); });
  // A call without a leading int32_t argument is ignored, so std::get cannot throw here.
  publish("comSenPrn3_Click", [this](const FormArgs& a) {
    if (!a.empty() && std::holds_alternative<int32_t>(a[0])) comSenPrn3_Click(std::get<int32_t>(a[0]));
  });
}

// Takes the main window's width if there is one, else the primary screen's; 99999 stands in when
// there is no screen to ask.
double frmSPick::available() const {
  double widest = 99999;
  if (const QScreen* s = QGuiApplication::primaryScreen()) widest = Twips::fromPixels(s->availableGeometry().width());
  const mdi2018* m = mdi2018::instance();
  return fBulkAvailWidth(m ? m->Width() : widest, widest);
}

void frmSPick::load() {
  int first = 0;
  if (kind_ == SJyuPickKind::Delete) {
    first = gUi.SJyuCurNo;
  } else {
    // The group the editor's name list shows (its blank item: none).
    std::string v;
    // first stays 0, no group, when the editor is not loaded or its property cannot be read.
    const int id = fFormLoadedId("frmSJyugyo");
    if (id && formProperty(id, "ComboS.ListIndex", v)) first = static_cast<int>(Val(v));
  }
  // Must come before the rest: N, Layout, Ticked and Selected are all read from p_ below.
  sSJyuPickOpen(p_, kind_, available(), first);
  {
    const QSignalBlocker b10(Option4[10]), b7(Option4[7]), b13(Option4[13]);
    // The count() test keeps operator[] from inserting a null button for a ratio that has none.
    if (Option4.count(p_.Layout.Ratio)) Option4[p_.Layout.Ratio]->setChecked(true);
  }
  // One slot more than there are records: slot 0 stays null and the loops start at 1.
  chkSenPrn3.assign(p_.N + 1, nullptr);
  for (int i = 1; i <= p_.N; ++i) {
    QAbstractButton* b = nullptr;
    if (kind_ == SJyuPickKind::Delete) {
      b = new QCheckBox(this);
      b->setChecked(p_.Ticked[i]);
      // Connected after setChecked(), so the initial state is not written back into p_.
      connect(b, &QAbstractButton::toggled, this, [this, i](bool on) { p_.Ticked[i] = on; });
    } else {
      // Radio buttons managed here: none selected must stay possible.
      auto* r = new QRadioButton(this);
      r->setAutoExclusive(false);
      r->setChecked(p_.Selected == i);
      r->setAutoFillBackground(true);
      // Does by hand what auto-exclusive buttons would do. A click on the tile already selected
      // switches it off first, and the loop switches it on again, so a click cannot clear the
      // choice.
      connect(r, &QRadioButton::clicked, this, [this, i] {
        p_.Selected = i;
        for (int j = 1; j <= p_.N; ++j) {
          const QSignalBlocker block(chkSenPrn3[j]);
          chkSenPrn3[j]->setChecked(j == i);
        }
      });
      r->installEventFilter(this);
      b = r;
    }
    chkSenPrn3[i] = b;
  }
  place();
  if (!p_.Layout.ToTopLeft) sFormPosOverMain(*this);
}

// Applies p_.Layout to the window and the tiles, and can be run again after each layout change.
// Without ToTopLeft the window keeps its position and takes just the new size.
void frmSPick::place() {
  const JunSort& l = p_.Layout;
  if (l.ToTopLeft)
    Move(0, 0, l.Width, l.Height);
  else
    Move(Left(), Top(), l.Width, l.Height);
  comSenPrn3[4]->setVisible(l.PageSwitch);
  comSenPrn3[4]->setEnabled(l.PageSwitch);
  if (l.PageSwitch) comSenPrn3[4]->move(Twips::toPixels(l.PageSwitchLeft), comSenPrn3[4]->y());
  for (int i = 1; i <= p_.N; ++i) {
    const SJyuPickTile t = fSJyuPickTile(p_, i);
    QAbstractButton* c = chkSenPrn3[i];
    c->setText(qs(t.caption));
    c->setToolTip(qs(t.tooltip));
    c->setFont(fJapaneseFont(t.points));
    QPalette pal = c->palette();
    pal.setColor(QPalette::WindowText, toQColor(t.color));
    // The plain colour is set explicitly too, because the palette starts from the tile's current
    // one and would otherwise keep an earlier pink.
    if (kind_ == SJyuPickKind::Select) pal.setColor(QPalette::Window, t.pink ? kPink : palette().color(QPalette::Button));
    c->setPalette(pal);
    Twips::place(c, t.left, t.top, t.width, t.height);
    if (i > 1) setTabOrder(chkSenPrn3[i - 1], c);
  }
  showPage();
}

// Paging changes visibility alone; tiles on other pages keep their ticks and still count when the
// window closes.
void frmSPick::showPage() {
  for (int i = 1; i <= p_.N; ++i) chkSenPrn3[i]->setVisible(fSJyuPickTile(p_, i).page == p_.Layout.Page);
}

void frmSPick::Form_Paint() { place(); }

bool frmSPick::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int i = 1; i <= p_.N; ++i)
      if (o == chkSenPrn3[i]) {
        chkSenPrn3_DblClick(i);
        // Consumes the event, so the button does not handle the same press a second time.
        return true;
      }
  return Form::eventFilter(o, e);
}

void frmSPick::chkSenPrn3_DblClick(int index) {
  if (index < 1 || index > p_.N) return;
  chkSenPrn3[index]->click();
  // Leaves the tile checked whatever its state was: a ticked check box goes off with the first
  // click and on again with this one.
  if (!chkSenPrn3[index]->isChecked()) chkSenPrn3[index]->click();
  comSenPrn3_Click(0);
}

void frmSPick::comSenPrn3_Click(int index) {
  // Form_Unload() hides the window, so a later call by name no longer changes the result of a
  // Select window that has closed.
  if (kind_ == SJyuPickKind::Select && !isVisible()) return;
  switch (index) {
    case 0:
      p_.Result = 1;
      Unload();
      break;
    case 1:
      p_.Result = 2;
      Unload();
      break;
    case 4:
      sSJyuPickNextPage(p_);
      showPage();
      if (kind_ == SJyuPickKind::Delete) DoEvents();
      break;
    default:
      break;
  }
}

void frmSPick::Option4_Click(int ratio) {
  // The layout in p_ has to be recomputed first, as Form_Paint() merely applies it.
  sSJyuPickRatioSET(p_, ratio, available());
  Form_Paint();
}

void frmSPick::Command6_Click() {
  if (searchGuard_) return;
  searchGuard_ = true;
  // The window may be destroyed while the search runs. After the call self is tested before any
  // member is touched, and searchGuard_ turns away a second press meanwhile.
  QPointer<frmSPick> self(this);
  sSJyuPickSearch(p_);
  if (!self) return;
  for (int i = 1; i <= p_.N; ++i) {
    // Blocked because p_ is the source here; the toggled handler would write the same ticks back.
    const QSignalBlocker block(chkSenPrn3[i]);
    chkSenPrn3[i]->setChecked(kind_ == SJyuPickKind::Delete ? static_cast<bool>(p_.Ticked[i]) : p_.Selected == i);
  }
  searchGuard_ = false;
}

// Delete hands p_ over on every close, cancelled or not, with Result inside it. Select drops the
// choice for result 2 alone.
void frmSPick::Form_Unload(int& /*cancel*/) {
  if (kind_ == SJyuPickKind::Delete) {
    sSJyuDeleteClose(p_);
  } else if (p_.Result != 2) {
    // The editor may have closed meanwhile: then nobody takes the choice.
    callForms("frmSJyugyo", "ComboS.ListIndex", {static_cast<int32_t>(fSJyuSelectChoice(p_))});
  }
  hide();
}

void sSPickInit() {
  // k is captured by value, since the factory runs long after the loop. The registered name is the
  // one the constructor passes to Form.
  for (SJyuPickKind k : {SJyuPickKind::Delete, SJyuPickKind::Select})
    setFormFactory(design(k).name, [k] { return static_cast<Form*>(new frmSPick(k)); });
}

}  // namespace hm
