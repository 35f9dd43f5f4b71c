/*
 * Leads from the choice of an output to its run, and edits the print settings. The menu window
 * writes the chosen kind, title and action to gNenPrn, hides itself and opens the first choice
 * window; gNenPrn must be filled by then because the constructors of the choice windows read it.
 * Ticks are kept in gNen.st and so outlast the window that shows them. A choice window decides the
 * next step while it unloads: back to the menu when cancelled, on to the subjects for some class
 * outputs, otherwise to subNenOutput.
 */
#include "annual/nenoutwin.h"

#include <QMdiArea>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "annual/core/nenout.h"
#include "annual/core/nenprint.h"
#include "annual/core/nenttread.h"
#include "annual/fmdinenkan.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "common/print/prnsettings.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/qt/caption_fit.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm::nen {

namespace {

constexpr int16_t kHelpOutput = 6400;

// Numbers count from 1; one that is out of range gives a lasting empty string instead of reading
// past the list.
const std::string& nameAt(const std::vector<std::string>& names, int i) {
  static const std::string kNone;
  return i >= 1 && i < static_cast<int>(names.size()) ? names[i] : kNone;
}

// "lock" saves the menu state before locking, since the restore would otherwise bring back the
// locked state. Any other word restores. Without a main window nothing happens.
void mainMenus(const char* what) {
  if (fmdiNenkan* m = fmdiNenkan::instance()) {
    if (std::string(what) == "lock") {
      m->mdiMenuSave();
      m->mdiMenuLock();
    } else {
      m->mdiMenuRestore();
    }
  }
}

// A width set from outside; 0 means that the main window is measured instead.
double gChoiceMaxWidth = 0;

}  // namespace

// Upper limit, in twips, for the width of a choice window. A width that was set wins, then the
// visible part of the main window's area, and a fixed value serves when there is no main window.
double fNenChoiceMaxWidth() {
  if (gChoiceMaxWidth > 0) return gChoiceMaxWidth;
  fmdiNenkan* m = fmdiNenkan::instance();
  return m && m->mdiArea() ? Twips::fromPixels(m->mdiArea()->viewport()->width()) : 15360;
}

// Passing 0 or less goes back to measuring the main window.
void sNenChoiceMaxWidthSET(double twips) { gChoiceMaxWidth = twips; }

// ---------------------------------------------------------------------------
// 印刷対象の選択

frmSenPrn1::frmSenPrn1() : Form("frmSenPrn1") {
  setCaption("印刷対象の選択");
  sHelpTopicSET(this, kHelpOutput);
  struct Place {
    int index;
    const char* caption;
    double left, top, width, height;
  };
  // The first number is the one handed to comSenakuPrn1_Click and the slot in comSenakuPrn1. It
  // follows neither the order nor the position of the buttons and has gaps, so moving a button
  // must not change its number.
  static const Place kButtons[] = {
      {0, "カレンダ印刷", 240, 120, 2052, 372},     {6, "実績集計一覧表", 2520, 120, 2052, 372},
      {1, "クラスの授業実績", 240, 600, 2052, 372}, {7, "実績集計一覧のﾌｧｲﾙ出力", 2520, 600, 2052, 372},
      {2, "クラスのﾌｧｲﾙ出力", 240, 1080, 2052, 372}, {16, "実績差分一覧表", 2520, 1080, 2052, 372},
      {4, "先生の授業実績", 240, 1560, 2052, 372},   {17, "実績差分一覧のﾌｧｲﾙ出力", 2520, 1560, 2052, 372},
      {5, "先生のﾌｧｲﾙ出力", 240, 2040, 2052, 372},   {10, "ﾍﾙﾌﾟ", 2520, 2040, 2092, 372},
      {9, "印刷設定", 240, 2520, 2092, 372},         {3, "終　了", 2520, 2520, 2052, 400},
  };
  for (const Place& p : kButtons) {
    QPushButton* b = button(this, p.caption, p.left, p.top, p.width, p.height, QColor());
    comSenakuPrn1[p.index] = b;
    const int i = p.index;
    connect(b, &QPushButton::clicked, this, [this, i] { comSenakuPrn1_Click(i); });
    // The two longest captions get a smaller font to fit the common button width.
    if (i == 7 || i == 17) {
      QFont f = b->font();
      f.setFamily(QStringLiteral("ＭＳ Ｐゴシック"));
      f.setPointSizeF(7.8);
      b->setFont(f);
    }
  }
  setDefaultButton(comSenakuPrn1[0]);
  setCancelButton(comSenakuPrn1[10]);  // Esc asks for the help
  // Load: the menus are locked while the window is loaded.
  mainMenus("lock");
  Move(0, 0, 5000, 3600);
}

void frmSenPrn1::comSenakuPrn1_Click(int index) {
  // A button that stands for an output has a record in the table of kinds, and that record also
  // names the first choice window to open. The other buttons fall through to the tests below.
  if (const NenPrnKindRec* k = fNenPrnKindOfButton(index)) {
    gNenPrn.NenPrnKind = k->kind;
    gNenPrn.NenPrnTitle = k->title;
    gNenPrn.NenPrnButton = k->action;
    // Hidden, not unloaded: unloading would run Form_Unload and release the main menus while the
    // choice is still going on.
    Hide();
    fFormShow(k->firstChoice, false);
    return;
  }
  if (index == 10) {
    subNenHelp(kHelpOutput);
    return;
  }
  // What remains is leaving the window or going to the print settings. In both cases the unload
  // comes first, so the menus are restored before the settings window opens.
  Unload();
  if (index == 9) fFormShow("fmdcPrnSettei", false);
}


// Counterpart of the lock in the constructor; every way of closing the window passes through here.
void frmSenPrn1::Form_Unload(int& cancel) {
  (void)cancel;
  mainMenus("restore");
}

// ---------------------------------------------------------------------------
// The choice of classes, teachers or subjects.

fmdcPrnFrmSel::fmdcPrnFrmSel(int which) : Form("fmdcPrnFrm" + std::to_string(which)), which_(which) {
  static const char* const kLabels[] = {"集計する教室のチェックボックスをオンにしてください。",
                                        "印刷する先生のチェックボックスをオンにしてください。",
                                        "集計する科目のチェックボックスをオンにしてください。"};
  // Window 2 offers the classes, 3 the teachers, and any other number the subjects.
  const int w = which == 2 ? 0 : which == 3 ? 1 : 2;
  Label1 = label(this, kLabels[w], 48, 10, 2124, 372);
  Label1->setWordWrap(true);
  Label1->setAutoFillBackground(true);
  Label1->setStyleSheet("background-color: rgb(192, 255, 192);");
  QFont small = Label1->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  Label1->setFont(small);
  comSen[0] = button(this, which == 6 ? "設定" : "印刷", 2232, 24, 972, 300, QColor());
  comSen[2] = button(this, "全選択", 3240, 24, 972, 300, QColor());
  comSen[3] = button(this, "全解除", 4260, 24, 972, 300, QColor());
  comSen[1] = button(this, "ｷｬﾝｾﾙ", 5280, 24, 972, 300, QColor());
  setDefaultButton(comSen[0]);
  comSenPrn1 = button(this, "表示頁切替", 0, 24, 1332, 300, QColor());
  comSenPrn1->hide();
  comSenPrn1->setEnabled(false);
  for (int i = 0; i < 4; ++i) connect(comSen[i], &QPushButton::clicked, this, [this, i] { comSen_Click(i); });
  connect(comSenPrn1, &QPushButton::clicked, this, [this] { comSenPrn1_Click(); });

  // Load.
  const NenNameList& l = gNen.names;
  // numbers_ links a box to its record: box i stands for number numbers_[i - 1]. Texts and flags
  // must be reached through it, because the teacher list leaves out nameless and group entries.
  const std::vector<std::string>* names = &l.cls;
  if (which == 2) {
    for (int c = 1; c <= l.clsCount; ++c) numbers_.push_back(c);
  } else if (which == 3) {
    // The record's plain teachers, as the teacher tally window offers them.
    names = &l.teacher;
    if (gNen.week.teacherCount >= 1)
      for (int t = 1; t <= l.teacherCount; ++t) {
        const std::string& name = nameAt(l.teacher, t);
        if (!name.empty() && name.rfind("(", 0) != 0 && name.rfind("（", 0) != 0) numbers_.push_back(t);
      }
  } else {
    names = &l.subject;
    for (int s = 1; s <= l.subjectCount; ++s) numbers_.push_back(s);
  }
  n = static_cast<int>(numbers_.size());
  // The flags are indexed by record number, so they are sized by the full count and not by the
  // number of boxes. With 30 teachers and 25 boxes, number 30 still needs its place. Growing the
  // list keeps earlier ticks and adds cleared ones.
  const int count = which == 2 ? l.clsCount : which == 3 ? l.teacherCount : l.subjectCount;
  std::vector<int16_t>& f = flags();
  if (static_cast<int>(f.size()) < count + 2) f.resize(count + 2, 0);
  subNenPointer(11);
  setCaption(gNenPrn.NenPrnTitle);
  comSen[0]->setText(QString::fromStdString(gNenPrn.NenPrnButton));
  const double wMax = fNenChoiceMaxWidth();
  // Width for columns of 20 boxes each: 45 entries need 3 columns, and 3 * 1300 + 1768 gives 5668.
  const double wide = (std::floor((n - 1) / 20.0) + 1) * 1300 + 1768;
  double width = n < 17 ? 6668 : wide;
  const double height = n < 17 ? 4400 : which == 2 ? 5400 : 5200;
  // A window that would be too wide is cut to whole columns and split into pages. With 250 entries
  // and a limit of 15360, the wanted 18668 becomes 14768, and 18668 / 14768 + 1 rounds down to 2
  // pages.
  if (width >= wMax) {
    width = std::floor((wMax - 1668) / 1300) * 1300 + 1768;
    pages = static_cast<int>(std::floor(wide / width + 1));
  }
  // Columns on one page, in spite of the name: a width of 14768 gives 11 and so 220 boxes to a
  // page. It is computed before the minimum width is applied below.
  const int perRow = static_cast<int>(std::floor((width - 1668) / 1300)) + 1;
  perPage = 20 * perRow;
  page = 1;
  if (pages > 1) {
    comSenPrn1->show();
    comSenPrn1->setEnabled(true);
  }
  const double minWidth = which == 6 ? 6768 : 6668;
  width = std::max(width, minWidth);
  Move(pages > 1 ? 0 : Left(), pages > 1 ? 0 : Top(), width, height);
  // Placed from the right edge, so it has to wait until the final width is known.
  if (pages > 1) Twips::place(comSenPrn1, width - 200 - 1332 - 120, 24, 1332, 300);
  // Slot 0 stays null, so that boxes can be counted from 1.
  chkSen.assign(n + 1, nullptr);
  for (int i = 1; i <= n; ++i) {
    // Position within the page, filled downwards: box 25 has q 24, which is the second column and
    // fifth row, at 1600 and 1300. Boxes of different pages lie on the same places, and visibility
    // alone tells the pages apart.
    const int q = (i - 1) % perPage;
    auto* box = new QCheckBox(this);
    const std::string caption = Trim(nameAt(*names, numbers_[i - 1]));
    box->setText(QString::fromStdString(caption));
    Twips::place(box, (q / 20 + 1) * 1300 - 1000, (q % 20) * 200 + 500, 1300, 200);
    if (which == 6 && Len(caption) > 6) {
      QFont bf = box->font();
      // Scales the font so that a longer name takes about the width of six characters: eight
      // characters at 9 points come down to 6.75. The size never goes below 1.
      bf.setPointSizeF(std::max(1.0, 6 * bf.pointSizeF() / Len(caption)));
      box->setFont(bf);
    }
    // The face is a little wider than the one the boxes were laid out for: a
    // name that still does not fit (six characters do not) shrinks by the
    // least that fits, down to the smallest size that is read, and is cut
    // beyond it.
    if (which == 6) sCaptionFontToFit(box);
    box->setChecked(f[numbers_[i - 1]] == 1);
    box->setVisible((i - 1) / perPage + 1 == page);
    chkSen[i] = box;
  }
  subNenPointer(0);
}

// Gives the stored flags themselves, not a copy, so writing through the reference changes the
// remembered choice for this kind of list.
std::vector<int16_t>& fmdcPrnFrmSel::flags() {
  NenState& st = gNen.st;
  return which_ == 2 ? st.NenSelCls : which_ == 3 ? st.NenSelTea : st.NenSelLsn;
}

// Printing and cancelling only record the decision in confirmed and unload; Form_Unload carries it
// out. The other two buttons tick or clear everything at once.
void fmdcPrnFrmSel::comSen_Click(int index) {
  if (index == 0) {
    bool any = false;
    // Boxes on hidden pages count too, so a tick on another page is enough to go on.
    for (int i = 1; i <= n; ++i) any = any || chkSen[i]->isChecked();
    if (!any) {
      MsgBox(which_ == 6 ? "何も選択されていません。対象のチェックボックスをクリックして選択してください。"
                         : "何も選択されていません。印刷対象のチェックボックスをクリックして選択してください。",
             MsgButtons::OK, MsgIcon::None, "印刷対象を選択してください");
      return;
    }
    confirmed = true;
    Unload();
    return;
  }
  if (index == 1) {
    confirmed = false;
    Unload();
    return;
  }
  std::vector<int16_t>& f = flags();
  // Covers the boxes of all pages, not just the page in view, and updates the stored flags at the
  // same time.
  for (int i = 1; i <= n; ++i) {
    chkSen[i]->setChecked(index == 2);
    f[numbers_[i - 1]] = index == 2 ? 1 : 0;
  }
}

void fmdcPrnFrmSel::showPage(bool on) {
  // The last page may be only partly filled, so the end is limited to n: with 250 boxes and 220 to
  // a page, page 2 covers 221 to 250.
  for (int i = perPage * (page - 1) + 1; i <= std::min(perPage * page, n); ++i) chkSen[i]->setVisible(on);
}

void fmdcPrnFrmSel::comSenPrn1_Click() {
  Hide();
  // The old page must be hidden before page changes, because showPage works out its boxes from the
  // current value. After the last page the first one follows.
  showPage(false);
  page = page >= pages ? 1 : page + 1;
  showPage(true);
  DoEvents();
  Show();
}

void fmdcPrnFrmSel::Form_Unload(int& cancel) {
  (void)cancel;
  // The ticks are stored whether the window was confirmed or cancelled, so they reappear when it
  // is opened again.
  std::vector<int16_t>& f = flags();
  int ticked = 0;
  for (int i = 1; i <= n; ++i) {
    const bool on = chkSen[i]->isChecked();
    f[numbers_[i - 1]] = on ? 1 : 0;
    ticked += on;
  }
  // The subject window leaves the total alone, so the number of classes chosen just before it
  // still stands when the output runs.
  if (which_ != 6) gNenPrn.NenPrnTotal = static_cast<int16_t>(ticked);
  Hide();
  if (!confirmed) {
    // Cancelling leads back to the menu, except while all windows are being closed, when opening
    // another one would work against the closing.
    if (!fNenFormsAllClosing()) fFormShow("frmSenPrn1", false);
    return;
  }
  // Class outputs with a kind above 3 also need subjects. The output is then started by the
  // subject window when it is confirmed.
  if (which_ == 2 && gNenPrn.NenPrnKind > 3) {
    fFormShow("fmdcPrnFrm6", false);
    return;
  }
  subNenOutput();
}

// ---------------------------------------------------------------------------
// カレンダ印刷

fmdcPrnFrm1Nen::fmdcPrnFrm1Nen() : Form("fmdcPrnFrm1") {
  Label1 = label(this, "印刷する年月のチェックボックスをオンにしてください。", 48, 48, 1788, 588);
  Label1->setWordWrap(true);
  Label1->setAutoFillBackground(true);
  Label1->setStyleSheet("background-color: rgb(192, 255, 192);");
  static const char* const kButtons[4] = {"印刷", "ｷｬﾝｾﾙ", "全選択", "全解除"};
  static const double kPlaces[4][2] = {{1872, 0}, {1872, 336}, {2880, 0}, {2880, 336}};
  for (int i = 0; i < 4; ++i) {
    comSen[i] = button(this, kButtons[i], kPlaces[i][0], kPlaces[i][1], 972, 300, QColor());
    connect(comSen[i], &QPushButton::clicked, this, [this, i] { comSen_Click(i); });
  }
  setDefaultButton(comSen[0]);
  static const char* const kOptions[6] = {"６文字印刷", "７文字印刷", "８文字印刷", "９文字印刷", "10文字印刷", "12文字印刷"};
  for (int i = 0; i < 6; ++i) {
    optKekaFontPrn[i] = new QRadioButton(QString::fromUtf8(kOptions[i]), this);
    Twips::place(optKekaFontPrn[i], i < 3 ? 3888 : 5040, (i % 3) * 240, 1300, 240);
    // Only the first option starts enabled; the others wait for the measurement of the paper width
    // below.
    optKekaFontPrn[i]->setEnabled(i == 0);
  }
  optKekaFontPrn[0]->setChecked(true);

  // Load: the options that fit across the paper.
  std::vector<int16_t>& mon = gNen.st.NenSelMon;
  // Thirteen entries let the months 1 to 12 be used directly as indexes.
  if (mon.size() < 13) mon.resize(13, 0);
  subNenPointer(11);
  const NenPrintFont& f = gNen.st.font;
  PrintTarget& t = printers().target();
  // Usable width after the left margin: each step of xOffset takes off 56.7, so a margin of 10
  // costs 567.
  const double w = t.ScaleLeft + t.ScaleWidth() - f.xOffset * 56.7;
  const int k = fncNenCalChars(f.size, w);
  if (k == 0) {
    optKekaFontPrn[0]->setEnabled(false);
    MsgBox("指定のサイズでは横が切れてしまいます。「印刷設定」で小さいフォントサイズを指定するか、大きな用紙を指定してください。",
           MsgButtons::OK, MsgIcon::None, "印刷設定をやり直してください");
  }
  // k options fit and the first is already enabled, so the loop adds k - 1 more: with k of 3,
  // options 1 and 2 join option 0.
  for (int i = 1; i <= k - 1 && i < 6; ++i) optKekaFontPrn[i]->setEnabled(true);
  setCaption(gNenPrn.NenPrnTitle);
  Move(Left(), Top(), 6468, 2500);
  for (int i = 1; i <= 12; ++i) {
    chkSen[i] = new QCheckBox(QString::fromStdString(Trim(gNen.head.months[i].label)), this);
    // Three columns of four months: month 6 goes to the second column and second row, at 2000 and
    // 1000.
    Twips::place(chkSen[i], ((i - 1) / 4 + 1) * 1600 - 1200, ((i - 1) % 4) * 250 + 750, 1500, 200);
    chkSen[i]->setChecked(mon[i] == 1);
  }
  subNenPointer(0);
}

// Works by the same rules as the other choice window: at least one tick is needed to confirm, and
// Form_Unload acts on confirmed.
void fmdcPrnFrm1Nen::comSen_Click(int index) {
  if (index == 0) {
    bool any = false;
    for (int i = 1; i <= 12; ++i) any = any || chkSen[i]->isChecked();
    if (!any) {
      MsgBox("何も選択されていません。印刷対象のチェックボックスをクリックして選択してください。", MsgButtons::OK,
             MsgIcon::None, "印刷対象を選択してください");
      return;
    }
    confirmed = true;
    Unload();
    return;
  }
  if (index == 1) {
    confirmed = false;
    Unload();
    return;
  }
  for (int i = 1; i <= 12; ++i) {
    chkSen[i]->setChecked(index == 2);
    gNen.st.NenSelMon[i] = index == 2 ? 1 : 0;
  }
}

void fmdcPrnFrm1Nen::Form_Unload(int& cancel) {
  (void)cancel;
  int ticked = 0;
  for (int i = 1; i <= 12; ++i) {
    gNen.st.NenSelMon[i] = chkSen[i]->isChecked() ? 1 : 0;
    ticked += chkSen[i]->isChecked();
  }
  gNenPrn.NenPrnTotal = static_cast<int16_t>(ticked);
  Hide();
  if (!confirmed) {
    if (!fNenFormsAllClosing()) fFormShow("frmSenPrn1", false);
    return;
  }
  // The characters for the calendar must be in gNenPrn before subNenOutput is called. A cancelled
  // window returns above and leaves the earlier value.
  for (int i = 0; i < 6; ++i)
    if (optKekaFontPrn[i]->isChecked()) gNenPrn.NenCalChars = static_cast<int16_t>(fNenCalCharsOf(i));
  subNenOutput();
}

// ---------------------------------------------------------------------------
// 印刷設定

std::string fNenPaperName(int code) {
  // The paper code is the index, and the blank entry 0 keeps the two in step: code 9 gives A4. An
  // entry inserted or removed would shift all those after it.
  static const char* const kNames[] = {
      "",
      "レター、8 1/2 x 11 インチ",
      "レター スモール、8 1/2 x 11 インチ",
      "タブロイド、11 x 17 インチ",
      "レジャー、17 x 11 インチ",
      "リーガル、8 1/2 x 14 インチ",
      "ステートメント、5 1/2 x 8 1/2 インチ",
      "エグゼクティブ、7 1/2 x 10 1/2 インチ",
      "A3、297 x 420 mm",
      "A4、210 x 297 mm",
      "A4 Small、210 x 297 mm",
      "A5、148 x 210 mm",
      "B4、250 x 354 mm",
      "B5、182 x 257 mm",
      "フォリオ、8 1/2 x 13 インチ",
      "クォート、215 x 275 mm",
      "10 x 14 インチ",
      "11 x 17 インチ",
      "ノート、8 1/2 x 11 インチ",
      "封筒 #9、3 7/8 x 8 7/8 インチ",
      "封筒 #10、4 1/8 x 9 1/2 インチ",
      "封筒 #11、4 1/2 x 10 3/8 インチ",
      "封筒 #12、4 1/2 x 11 インチ",
      "封筒 #14、5 x 11 1/2 インチ",
      "C サイズ シート",
      "D サイズ シート",
      "E サイズ シート",
      "封筒 DL、110 x 220 mm",
      "封筒 C5、162 x 229 mm",
      "封筒 C3、324 x 458 mm",
      "封筒 C4、229 x 324 mm",
      "封筒 C6、114 x 162 mm",
      "封筒 C65、114 x 229 mm",
      "封筒 B4、250 x 353 mm",
      "封筒 B5、176 x 250 mm",
      "封筒 B6、176 x 125 mm",
      "封筒、110 x 230 mm",
      "封筒 Monarch、3 7/8 x 7 1/2 インチ",
      "封筒、3 5/8 x 6 1/2 インチ",
      "U.S. スタンダード ファンフォールド、14 7/8 x 11 インチ",
      "ドイツ スタンダード ファンフォールド、8 1/2 x 12 インチ",
      "ドイツ リーガル ファンフォールド、8 1/2 x 13 インチ",
  };
  // Codes 1 to 41 come straight from the table. The few known codes outside it are named below,
  // and everything else, such as 42 or 0, is reported as a user-defined size.
  if (code >= 1 && code <= 41) return kNames[code];
  switch (code) {
    case 43: return "はがき　100×148mm";
    case 260: return "Government Legal 8.5×13.0ｲﾝﾁ";
    case 261: return "Government Letter 8.0×10.5ｲﾝﾁ";
    case 262: return "F4　(210×330mm)";
    case 263: return "Commercial (10 4.125×9.5ｲﾝﾁ)";
    default: return "ユーザー定義のサイズ";
  }
}

fmdcPrnSetteiNen::fmdcPrnSetteiNen() : Form("fmdcPrnSettei") {
  setCaption("印刷設定");
  sHelpTopicSET(this, kHelpOutput);
  label(this, "印刷の各種設定", 120, 60, 3000, 240);
  label(this, "現在のフォント設定値", 120, 420, 2400, 240);
  label(this, "フォント名", 240, 700, 1200, 240);
  lblFontSET[0] = label(this, "", 1440, 700, 2400, 240);
  label(this, "フォントサイズ", 240, 980, 1200, 240);
  lblFontSET[3] = label(this, "", 1440, 980, 1000, 240);
  comPrnSetFont = button(this, "フォントの設定", 4200, 640, 1800, 360, QColor());
  label(this, "現在のプリンタ設定値", 120, 1400, 2400, 240);
  label(this, "プリンタ名", 240, 1680, 1200, 240);
  lblFontSET[1] = label(this, "", 1440, 1680, 2700, 240);
  label(this, "用紙サイズ", 240, 1960, 1200, 240);
  lblFontSET[2] = label(this, "", 1440, 1960, 2700, 240);
  comPrnSetPrinter = button(this, "プリンタの設定", 4200, 1620, 1800, 360, QColor());
  label(this, "余白の設定", 120, 2400, 2400, 240);
  label(this, "上余白", 240, 2700, 700, 240);
  cmbPrnSet1 = new QComboBox(this);
  Twips::place(cmbPrnSet1, 960, 2660, 800, 300);
  label(this, "左余白", 2040, 2700, 700, 240);
  cmbPrnSet3 = new QComboBox(this);
  Twips::place(cmbPrnSet3, 2760, 2660, 800, 300);
  static const char* const kOk[] = {"OK", "ｷｬﾝｾﾙ", "印刷", "ﾍﾙﾌﾟ"};
  for (int i = 0; i < 4; ++i) {
    comPrnSetOK[i] = button(this, kOk[i], 240 + i * 1560, 3180, 1440, 360, QColor());
    connect(comPrnSetOK[i], &QPushButton::clicked, this, [this, i] { comPrnSetOK_Click(i); });
  }
  connect(comPrnSetFont, &QPushButton::clicked, this, [this] { comPrnSetFont_Click(); });
  connect(comPrnSetPrinter, &QPushButton::clicked, this, [this] { comPrnSetPrinter_Click(); });
  // Published under a name so that the settings can be stored from outside without pressing a
  // button or closing the window.
  publish(kSetteiKeepProc, [this] { SetteiKeep(); });

  // Load.
  Move(0, 0, 6864, 4020);
  // The lists start at 0, so a list index is the margin itself.
  for (int m = 0; m <= 25; ++m) {
    cmbPrnSet1->addItem(QString::number(m));
    cmbPrnSet3->addItem(QString::number(m));
  }
  const NenPrintFont& f = gNen.st.font;
  // A stored margin outside 0 to 25 leaves the list unselected, and takeMargins then skips it, so
  // the stored value is not overwritten by mistake.
  cmbPrnSet1->setCurrentIndex(f.yOffset >= 0 && f.yOffset <= 25 ? f.yOffset : -1);
  cmbPrnSet3->setCurrentIndex(f.xOffset >= 0 && f.xOffset <= 25 ? f.xOffset : -1);
  lblFontSET[0]->setText(QString::fromStdString(f.name));
  lblFontSET[3]->setText(QString::number(f.size));
  showPrinter();
}

// Reads the current printer anew on each call; both texts are blank when no values can be had.
void fmdcPrnSetteiNen::showPrinter() {
  DeviceSettings dev;
  const bool any = printers().values(dev);
  lblFontSET[1]->setText(QString::fromStdString(any ? dev.DeviceName : std::string()));
  lblFontSET[2]->setText(QString::fromStdString(any ? fNenPaperName(dev.PaperSize) : std::string()));
}

void fmdcPrnSetteiNen::comPrnSetFont_Click() {
  NenPrintFont& pf = gNen.st.font;
  // The dialog works on a copy, and the stored font changes only when the choice is accepted.
  NenFontChoice c{pf.name, static_cast<double>(pf.size), pf.bold, pf.italic, pf.strike, pf.underline};
  if (nenFontDialog()(c)) {
    pf.name = c.name;
    // Stored sizes are whole points: 10.8 becomes 11, and a half goes to the even neighbour under
    // the default rounding, so 10.5 becomes 10.
    pf.size = static_cast<int16_t>(std::nearbyint(c.size));
    pf.bold = c.bold;
    pf.italic = c.italic;
    pf.strike = c.strike;
    pf.underline = c.underline;
    lblFontSET[0]->setText(QString::fromStdString(c.name));
    lblFontSET[3]->setText(QString::number(c.size));
  }
  Hide();
  Show();
}

void sNenPrinterTake(const DeviceSettings& dev) {
  PrinterService& p = printers();
  // The printer is switched before the rest, so that orientation, paper and copies go to the newly
  // chosen one. Empty or non-positive values mean no statement, and the present setting stays.
  if (!dev.DeviceName.empty() && dev.DeviceName != p.currentName()) p.setCurrent(dev.DeviceName);
  if (dev.Orientation > 0) p.setOrientation(dev.Orientation);
  if (dev.PaperSize > 0) p.setPaperSize(dev.PaperSize);
  if (dev.Copies > 0) p.setCopies(dev.Copies);
}

void fmdcPrnSetteiNen::comPrnSetPrinter_Click() {
  DeviceSettings dev;
  // Fills in the present values first, so the dialog opens with them. A cancelled dialog changes
  // nothing here.
  printers().values(dev);
  if (printers().printDialog(dev, 2130)) {
    sNenPrinterTake(dev);
    Hide();
    showPrinter();
  }
  Show();
}

void fmdcPrnSetteiNen::takeMargins() {
  NenPrintFont& f = gNen.st.font;
  if (cmbPrnSet1->currentIndex() >= 0) f.yOffset = static_cast<int16_t>(cmbPrnSet1->currentIndex());
  if (cmbPrnSet3->currentIndex() >= 0) f.xOffset = static_cast<int16_t>(cmbPrnSet3->currentIndex());
}

// Stores the margins as they stand in the lists and saves, leaving the window open.
void fmdcPrnSetteiNen::SetteiKeep() {
  takeMargins();
  subNenSettingSave();
}

void fmdcPrnSetteiNen::comPrnSetOK_Click(int index) {
  switch (index) {
    case 0:
      takeMargins();
      subNenSettingSave();
      Unload();
      break;
    // Leaves without taking the margins from the lists. A font or printer accepted in its own
    // dialog was applied there already and stays in effect.
    case 1: Unload(); break;
    case 2:
      // The margins are taken before the print menu opens, so the menu and the windows after it
      // work with the new values.
      takeMargins();
      Hide();
      fFormShow("frmSenPrn1", false);
      subNenSettingSave();
      Unload();
      break;
    default: subNenHelp(kHelpOutput); break;
  }
  DoEvents();
}

}  // namespace hm::nen
