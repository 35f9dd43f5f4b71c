/*
 * Keeps a scaled picture of one print page in step with shared state: gPrnRun holds the wanted
 * page, the last page and the mode, gPrnSet.EViewZ the zoom step. The button handlers change that
 * state; layout then sizes the frame and the picture, drawShown renders the page and pageButtons
 * sets the paging buttons from the result. Form_Paint runs the whole sequence. Since DoEvents lets
 * other events in halfway, the handlers switch off the picture, the window or the close button
 * while they work, and Form_Paint and Form_Resize return when they find the picture off.
 */
#include "print/frmpreview.h"

#include <QButtonGroup>
#include <QPointer>
#include <cmath>

#include "common/edition.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/print/prndlg.h"
#include "common/print/prnsettings.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/qt/appfont.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/qt/window_rules.h"
#include "platform/runtime.h"
#include "print/core/prnsettei.h"
#include "print/core/prnview.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnrun.h"
#include "print/prnpicture.h"

namespace hm {

namespace {

// Left edge of the page frame in twips, clear of the button column, whose widest reach is the zoom
// box at 60 + 1400 = 1460.
constexpr double kFrameLeft = 1560;

}  // namespace

frmPreView::frmPreView() : Form("frmPreView", Kind::Dialog) {
  setCaption("印刷 ＆ プレビュー");
  Command11 = button(this, "閉じる", 120, 240, 1212, 372, QColor());
  static const char* const k2[3] = {"印刷", "次頁", "前頁"};
  for (int i = 0; i < 3; ++i) {
    Command2[i] = button(this, k2[i], 120, 720 + 480 * i, 1212, 372, QColor());
    connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
  }
  Command2[2]->setEnabled(false);
  setDefaultButton(Command2[2]);
  Command3 = button(this, "全画面表示", 120, 2160, 1212, 372, QColor());
  CheckZoom = new QCheckBox("一部を拡大表示", this);
  Twips::place(CheckZoom, 60, 2640, 1400, 200);
  CheckZoom->setFont(fJapaneseFont(7.8));
  static const char* const k1[6] = {"∧", "∨", "＜", "＞", "拡", "縮"};
  static const double p1[6][2] = {{360, 2880}, {360, 3240}, {60, 3060}, {660, 3060}, {1080, 2880}, {1080, 3240}};
  for (int i = 0; i < 6; ++i) {
    Command1[i] = button(this, k1[i], p1[i][0], p1[i][1], 252, 252, QColor());
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  setti = new QGroupBox("印刷設定の選択", this);
  Twips::place(setti, 40, 3600, 1368, 2655);
  setti->setFont(fJapaneseFont(7.8));
  auto* group = new QButtonGroup(this);
  for (int k = 0; k < 6; ++k) {
    Option2[k] = new QRadioButton(QString::fromStdString("印刷設定" + std::to_string(k + 1)), setti);
    Twips::place(Option2[k], 120, 240 + 370 * k, 1200, 300);
    Option2[k]->setFont(fJapaneseFont(7.8));
    group->addButton(Option2[k], k);
    connect(Option2[k], &QRadioButton::clicked, this, [this, k] { Option2_Click(k); });
  }
  Option2[0]->setChecked(true);
  Label9 = label(setti, "　1 頁", 600, 2468, 700, 180);
  Label9->setFont(fJapaneseFont(7.8));
  if (gEdition.tool) Label9->hide();
  Frame1 = new QWidget(this);
  Twips::place(Frame1, kFrameLeft, 0, 6252, 6732);
  Frame1->setAutoFillBackground(true);
  QPalette pal = Frame1->palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  Frame1->setPalette(pal);
  PicPreView = new PictureBox(Frame1);
  PicPreView->AutoRedraw = true;
  PicPreView->Move(0, 0, 4692, 6492);
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
  connect(CheckZoom, &QCheckBox::clicked, this, [this] { CheckZoom_Click(); });
  publish("Form_Paint", [this] { Form_Paint(); });

  // Load.
  // The designed client area 8652 × 6684 with the frame and caption.
  Move(Left(), Top(), 8772, 7164);
  // Needs the window size set just above, as the page box is computed from it. The width is then
  // drawn in to the frame: a frame of 6252 gives 6252 + 1560 + 200 = 8012.
  layout(0);
  setWidth(Frame1->width() * Twips::perPixel() + kFrameLeft + 200);
  sFormPosOverMain(*this);
  // The main window takes no input while the preview is open, but the
  // event loop runs on: the window is application-modal without blocking.
  sModalitySET(this, Qt::ApplicationModal);
  gPrnRun.WantedPage = 1;
  setNames();
  gPrnSet.EViewZ = 0;
  CheckZoom->setChecked(false);
  for (QPushButton* b : Command1) b->setEnabled(false);
  DoEvents();
  drawShown();
  const int set = fPrnActiveSet();
  // Set 0 is checked and drawn already. For another set setChecked emits no clicked signal, so the
  // handler is called directly to switch the set and redraw; the value indexes Option2 and must
  // stay within 0 to 5.
  if (set != 0) {
    Option2[static_cast<std::size_t>(set)]->setChecked(true);
    Option2_Click(set);
  }
  Command2[1]->setEnabled(gPrnRun.WantedPage != gPrnRun.LastPage);
  if (sGuideMsgSET(kGuideFlgPreView, {"印刷前にプレビューで確認し、「印刷」ボタンをクリックして印刷します。"
                                      "\r\r"
                                      "「全画面表示」や拡大や縮小で印刷内容を確認してください。"
                                      "\r\r"
                                      "「閉じる」で印刷しないで戻ります"}))
    sInfoVisible();
  // Until here Form_Resize returns at once, so the moves and widths set while loading cause no
  // drawing.
  loading_ = false;
}

// A set without a name keeps the caption its button already has, at first 印刷設定1 to 印刷設定6.
void frmPreView::setNames() {
  for (int k = 0; k < 6; ++k) {
    const std::string n = fPrnSetName(k);
    if (!n.empty()) Option2[k]->setText(QString::fromStdString(n));
  }
}

// 0 load, 1 paint, 2 resize.
void frmPreView::layout(int step) {
  PrintTarget& prn = printers().target();
  const PreViewStep s = step == 0 ? PreViewStep::Load : step == 1 ? PreViewStep::Paint : PreViewStep::Resize;
  const double frameH = Frame1->height() * Twips::perPixel();
  const PreViewBox b = fPreViewBox(s, Width(), Height(), kFrameLeft, 0, frameH, prn.ScaleWidth(), prn.ScaleHeight(),
                                   gPrnSet.EViewZ);
  // With no room for a page the former sizes stay as they are.
  if (b.frame.width <= 0 || b.frame.height <= 0) return;
  Twips::place(Frame1, kFrameLeft, 0, b.frame.width, b.frame.height);
  // Only the size changes; the scroll position is the caller's to move.
  PicPreView->Move(PicPreView->Left(), PicPreView->Top(), b.surface.width, b.surface.height);
}

// fPrnPagePicture puts the run in preview mode, so the mode found on entry is put back after the
// drawing.
void frmPreView::drawShown() {
  PrintRunState& r = gPrnRun;
  const int16_t kept = r.Mode;
  PicPreView->setPicture(fPrnPagePicture(PicPreView->Width(), PicPreView->Height(), r.WantedPage));
  r.Mode = kept;
}

// Equal page numbers mean that no further page is known: on page 2 with LastPage 2 次頁 is off and
// 前頁 on.
void frmPreView::pageButtons() {
  const PrintRunState& r = gPrnRun;
  Command2[1]->setEnabled(r.WantedPage != r.LastPage);
  Command2[2]->setEnabled(r.WantedPage >= 2);
}

void frmPreView::Form_Paint() {
  // Drops a call that comes while a drawing, a resize or a set switch is under way.
  if (!isEnabled() || !PicPreView->isEnabled() || painting_) return;
  painting_ = true;
  hourglassOn();
  PicPreView->setEnabled(false);
  const bool zoom = gPrnSet.EViewZ > 0;
  // The zoom step may have been changed without the check box. The box then follows it, and a zoom
  // newly on starts at step 1 with the page at its top left corner.
  if (zoom != CheckZoom->isChecked()) {
    CheckZoom->setChecked(zoom);
    if (zoom) gPrnSet.EViewZ = 1;
    PicPreView->Move(0, 0);
  }
  for (QPushButton* b : Command1) b->setEnabled(CheckZoom->isChecked());
  setNames();
  layout(1);
  // Lowered to the page shown so that the drawing can raise it again when another page follows. On
  // page 2 it becomes 2, and 次頁 stays off unless the drawing moves it higher; this has to come
  // before drawShown and pageButtons.
  gPrnRun.LastPage = gPrnRun.WantedPage;
  drawShown();
  pageButtons();
  Label9->setText(QString::fromStdString(fPrnPageLabel(gPrnRun.WantedPage)));
  hourglassOff();
  PicPreView->setEnabled(true);
  painting_ = false;
  DoEvents();
}

void frmPreView::Form_Resize() {
  if (loading_ || !PicPreView->isVisible() || !PicPreView->isEnabled()) return;
  // Form_Paint tests this too, so neither of the two can start inside the other.
  PicPreView->setEnabled(false);
  if (Height() > 610) {
    layout(2);
    drawShown();
  }
  DoEvents();
  PicPreView->setEnabled(true);
}

// The step is set before Form_Paint, which then finds box and step in agreement and leaves both
// alone.
void frmPreView::CheckZoom_Click() {
  gPrnSet.EViewZ = CheckZoom->isChecked() ? 1 : 0;
  PicPreView->Move(0, 0);
  Form_Paint();
}

// Moves the picture inside the frame or changes the zoom step. The new position is gathered in
// left and top and applied once at the end, after the zoom cases have resized the picture.
void frmPreView::Command1_Click(int index) {
  const double fw = Frame1->width() * Twips::perPixel(), fh = Frame1->height() * Twips::perPixel();
  const double sw = PicPreView->Width(), sh = PicPreView->Height();
  double left = PicPreView->Left(), top = PicPreView->Top();
  switch (index) {
    case 0: top = fPreViewScrollBack(top); break;
    case 1: top = fPreViewScrollOn(top, sh, fh); break;
    case 2: left = fPreViewScrollBack(left); break;
    case 3: left = fPreViewScrollOn(left, sw, fw); break;
    case 4: {
      top = std::round(top);
      left = std::round(left);
      // At the limit the step must not rise, so this leaves before the change and the picture
      // stays where it is.
      if (!fPrnZoomAllowed(sw, sh)) {
        MsgBox("これ以上拡大できません", MsgButtons::OK, MsgIcon::Information, "拡大表示の限界");
        return;
      }
      ++gPrnSet.EViewZ;
      Form_Paint();
      break;
    }
    case 5: {
      top = std::round(top);
      left = std::round(left);
      --gPrnSet.EViewZ;
      // Shrinking from step 1 gives 0, which ends the zoom. setChecked emits no clicked signal, so
      // the handler is called to set the step and the corner position.
      if (gPrnSet.EViewZ <= 0) {
        CheckZoom->setChecked(false);
        CheckZoom_Click();
      }
      Form_Paint();
      // Measured again because Form_Paint may have resized the frame; the old position is then
      // fitted to the smaller picture.
      const double nfw = Frame1->width() * Twips::perPixel(), nfh = Frame1->height() * Twips::perPixel();
      left = fPrnShrinkPos(left, PicPreView->Width(), nfw);
      top = fPrnShrinkPos(top, PicPreView->Height(), nfh);
      break;
    }
    default: return;
  }
  PicPreView->Move(left, top);
}

void frmPreView::Command2_Click(int index) {
  PrintRunState& r = gPrnRun;
  // Events run during the drawing and the print, and a close then would take the window away under
  // this method.
  Command11->setEnabled(false);
  if (index == 0) {
    // The print lays its pages out with the loop turning: a close of the
    // window asked meanwhile waits until the document is whole and reported.
    const JobUnderWay job;
    const int16_t kept = r.Mode;
    r.Mode = kPrnToPrinter;
    printers().EndDoc();
    sPrinterDlg(kPrnDlgPreview);
    if (gPrnDlg.PrnDlgCancelled == 0) {
      DoEvents();
      // The print run works on the same page counter, so the page on view is kept and put back.
      const int16_t shown = r.WantedPage;
      prnPreviewPage(printers().target(), 0);
      r.WantedPage = shown;
      ZOrder();
    }
    // Reached after a cancelled dialog as well, so that the mode and the close button are restored
    // either way.
    r.Mode = kept;
    PicPreView->show();
    Command11->setEnabled(true);
    pageButtons();
    return;
  }
  // Paging leaves LastPage as it is: going back from page 3 to 2 keeps it at 3 or more, so 次頁
  // stays on.
  if (index == 1 && r.WantedPage < r.LastPage) ++r.WantedPage;
  if (index == 2 && r.WantedPage > 1) --r.WantedPage;
  PicPreView->hide();
  DoEvents();
  drawShown();
  Label9->setText(QString::fromStdString(fPrnPageLabel(r.WantedPage)));
  PicPreView->show();
  DoEvents();
  Command11->setEnabled(true);
  pageButtons();
}

void frmPreView::Command3_Click() {
  if (WindowState() == WindowStateMaximized) {
    setWindowState(WindowStateNormal);
    Command3->setText("全画面表示");
  } else {
    setWindowState(WindowStateMaximized);
    Command3->setText("元のサイズ");
  }
  // Lets the resize events through first, so that Form_Paint measures the window at its new size.
  DoEvents();
  Form_Paint();
}

// The new set may have another page count, so the view goes back to page 1. The window is off
// while the set changes and must be on again before Form_Paint, which returns on a disabled
// window.
void frmPreView::Option2_Click(int set) {
  hourglassOn();
  setEnabled(false);
  sPrnSetSwitch(set);
  PicPreView->hide();
  gPrnRun.WantedPage = 1;
  drawShown();
  PicPreView->show();
  hourglassOff();
  setEnabled(true);
  Form_Paint();
  DoEvents();
}

void frmPreView::Command11_Click() { Unload(); }

void frmPreView::Form_Unload(int& cancel) {
  (void)cancel;
  // Hiding releases the other windows; the settings window comes back next.
  Hide();
  fFormShow("fmdcPrnSettei", false);
  DoEvents();
  // The settings window is called by its form id; when none is loaded, nothing is redrawn.
  for (const FormInfo& f : loadedForms())
    if (f.className == "fmdcPrnSettei") callForm(f.id, "PicPreView_Paint");
}

}  // namespace hm
