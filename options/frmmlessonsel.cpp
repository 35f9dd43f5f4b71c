/*
 * Lets the user pick one subject from a set of radio tiles and keeps the pick in
 * gPlace.SubjectFilter. The constructor builds the buttons, opens the state d_ and adds a tile per
 * subject, where tile t stands for entry t of gData.LessonTbl. A click on a tile writes the filter
 * at once; the start and cancel buttons record a result in d_ and unload the window, and
 * Form_Unload hands result and filter to sLsnSelClose. A size choice recalculates the layout in d_
 * and places the existing tiles again.
 */
#include "options/frmmlessonsel.h"

#include <QApplication>
#include <QKeyEvent>

#include "common/globals.h"
#include "engine/base/place_state.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "options/sizechoice.h"
#include "platform/qt/appfont.h"
#include "platform/qt/caption_fit.h"
#include "platform/qt/color.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Falls back to the screen's width when there is no main window, so the layout has a width to work
// with in both cases.
double mainWidth() {
  const mdi2018* m = mdi2018::instance();
  return m ? m->Width() : screenTwips().width;
}

// t is not checked here; it must be a valid index of LessonTbl.
std::string nameOf(int t) { return Trim(gData.LessonTbl[static_cast<std::size_t>(t)].Name.view()); }

}  // namespace

frmMLessonSEL::frmMLessonSEL() : Form("frmMLessonSEL", Kind::Dialog) {
  // CustomizeWindowHint drops Qt's default title bar hints, so the title and the close button have
  // to be asked for by name.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption("作成する科目の指定");
  Move(Left(), Top(), 7968, 3324);
  // index is both the slot in comSenPrn1 and the number passed to comSenPrn1_Click; slots 2 and 3
  // stay null.
  struct Place {
    int index;
    const char* caption;
    double left, width;
    const char* tip;
  };
  const Place places[3] = {{0, "開　始", 120, 972, "選択された科目を出力します"},
                           {1, "ｷｬﾝｾﾙ", 1200, 948, "取りやめます"},
                           {4, "表示頁切替", 5280, kLsnSelPageSwitchW, nullptr}};
  for (const Place& p : places) {
    auto* b = new QPushButton(qs(p.caption), this);
    Twips::place(b, p.left, 20, p.width, 300);
    if (p.tip) b->setToolTip(qs(p.tip));
    const int i = p.index;
    connect(b, &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
    comSenPrn1[i] = b;
  }
  setDefaultButton(comSenPrn1[0]);
  setCancelButton(comSenPrn1[1]);
  comSenPrn1[4]->hide();
  comSenPrn1[4]->setEnabled(false);
  Command1 = new QPushButton(qs("ヘルプ"), this);
  Command1->setFont(fJapaneseFont(7.8));
  Twips::place(Command1, 2280, 20, 948, 300);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  sHelpTopicSET(this, kLsnSelHelp);

  const SizeChoice size = fSizeChoiceMake(this, [this](int r) { Option4_Click(r); });
  Frame4 = size.Frame4;
  Label2 = size.Label2;
  Option4 = size.Option4;

  // Fills slot 0, so that OptionLL[t] is subject t, and supplies the font family that placeTile
  // gives the tiles.
  auto* tmpl = new QRadioButton(this);
  tmpl->setFont(fJapaneseFont(kLsnSelTileFont));
  Twips::place(tmpl, 120, 720, 1400, 252);
  tmpl->hide();
  tmpl->setEnabled(false);
  OptionLL.push_back(tmpl);
  tiles_ = new QButtonGroup(this);
  tiles_->setExclusive(true);

  // ---- load ----
  int16_t& shitei = gPlace.SubjectFilter;
  // The ratio, layout and subject count read below come from d_, so this must run first. shitei is
  // a reference to gPlace.SubjectFilter, so the later test sees the filter as it stands after this
  // call.
  sLsnSelOpen(d_, mainWidth(), shitei);
  if (Option4.count(d_.Ratio)) Option4[d_.Ratio]->setChecked(true);
  applySize();
  if (!d_.Layout.toCorner) sFormPosOverMain(*this);
  for (int t = 1; t <= d_.S; ++t) {
    auto* b = new QRadioButton(qs(fLsnSelCaption(d_, t)), this);
    tiles_->addButton(b, t);
    connect(b, &QRadioButton::clicked, this, [this, t] { OptionLL_Click(t); });
    OptionLL.push_back(b);
    // placeTile finds the tile through OptionLL, so the tile must already be in the list.
    placeTile(t);
    b->setEnabled(fLsnUsable(d_, t));
    // Strike-out is set once, here. placeTile starts from the tile's own font, so the line
    // survives later size choices.
    QFont f = b->font();
    f.setStrikeOut(fLsnFinished(d_, t));
    b->setFont(f);
  }
  // With 40 subjects a filter of 12 checks tile 12, while 0 or 41 checks none. setChecked does not
  // emit clicked, so the filter is not written again.
  if (shitei >= 1 && shitei <= d_.S) OptionLL[static_cast<std::size_t>(shitei)]->setChecked(true);
  showPage();
}

void frmMLessonSEL::applySize() {
  const CheckListLayout& L = d_.Layout;
  if (L.toCorner) Move(0, 0, L.width, L.height);
  else Move(Left(), Top(), L.width, L.height);
  QPushButton* sw = comSenPrn1[4];
  sw->setVisible(L.pageSwitch);
  sw->setEnabled(L.pageSwitch);
  if (L.pageSwitch) Twips::place(sw, L.pageSwitchLeft, 20, kLsnSelPageSwitchW, 300);
}

void frmMLessonSEL::placeTile(int t) {
  QRadioButton* b = OptionLL[static_cast<std::size_t>(t)];
  const std::string name = nameOf(t);
  const CheckListItem it = fLsnSelTile(d_, t, name);
  QPalette pal = b->palette();
  pal.setColor(QPalette::WindowText, gData.UseColorL != 0 ? toQColor(gData.LessonTbl[static_cast<std::size_t>(t)].Color)
                                                          : QApplication::palette().color(QPalette::ButtonText));
  b->setPalette(pal);
  Twips::place(b, it.left, it.top, it.width, it.height);
  // With it.tip set, the tile starts at Ratio tenths of kLsnSelTileFont, so a Ratio of 10 gives
  // kLsnSelTileFont itself; the other tiles take the layout's size, at least 1 point.
  QFont f = b->font();
  f.setFamily(OptionLL[0]->font().family());
  // A long name is set smaller only as far as its tile needs: the fixed
  // steps of 2 and 3.5 points leave such names of a school's subjects a few
  // pixels high.
  f.setPointSizeF(it.tip ? d_.Ratio * kLsnSelTileFont / 10 : std::max(it.fontSize, 1.0));
  b->setFont(f);
  // Comes after the tile has its new width and full-size font, since the fit depends on both.
  if (it.tip) sCaptionFontToFit(b, std::max(it.fontSize, 1.0));
  b->setToolTip(it.tip ? qs(name) : QString());
}

void frmMLessonSEL::showPage() {
  // Keeps the division below from dividing by zero when the layout holds no tiles per page.
  const int per = std::max(d_.Layout.perPage, 1);
  // Pages count from 1. With 60 tiles per page, tile 60 gives 59 / 60 + 1 = 1 and tile 61 gives 60
  // / 60 + 1 = 2.
  for (int t = 1; t <= d_.S; ++t) OptionLL[static_cast<std::size_t>(t)]->setVisible((t - 1) / per + 1 == d_.Page);
}

// Stores the pick at once, so the start button has no subject to save.
void frmMLessonSEL::OptionLL_Click(int t) {
  if (t >= 1 && t <= d_.S && OptionLL[static_cast<std::size_t>(t)]->isChecked())
    gPlace.SubjectFilter = static_cast<int16_t>(t);
}

void frmMLessonSEL::comSenPrn1_Click(int index) {
  switch (index) {
    case 0:
      // Result has to be set before Unload, because Form_Unload passes d_ to sLsnSelClose.
      d_.Result = 1;
      Unload();
      break;
    case 1:
      d_.Result = 2;
      Unload();
      break;
    case 4:
      sLsnSelPageNext(d_);
      showPage();
      break;
    default: break;
  }
  DoEvents();
}

void frmMLessonSEL::Command1_Click() { sHelpDisp(kLsnSelHelp); }

void frmMLessonSEL::Option4_Click(int ratio) {
  // Recalculates the layout for the main window's present width; Form_Paint then applies it.
  sLsnSelRatioSet(d_, static_cast<int16_t>(ratio), mainWidth());
  Form_Paint();
}

void frmMLessonSEL::Form_Paint() {
  applySize();
  // A hidden window takes the new size but leaves its tiles where they are.
  if (!isVisible()) return;
  // Captions keep "(済)": the strike-through alone would leave the finished
  // subjects easy to miss at another size.
  for (int t = 1; t <= d_.S; ++t) placeTile(t);
  showPage();
}


void frmMLessonSEL::Form_Unload(int& cancel) {
  (void)cancel;
  // The window disappears first; the filter is then settled by sLsnSelClose from the result in d_.
  Hide();
  sLsnSelClose(d_, gPlace.SubjectFilter);
  DoEvents();
}

}  // namespace hm
