/*
 * Keeps a PrnJunModel in step with a tick box and a number box for each export field. Clicks,
 * typed numbers and the bulk buttons change the model first; showNumbers then repaints the boxes
 * from it and stores it as the shared choice, so the model, not the controls, holds the state.
 * Changes that touch field 21 also call sLessonSeqSET. Closing writes the choice through
 * SetteiKeep, and the output button sets the print kind and captions before it opens fmdcPrnFrm2.
 */
#include "print/fmdcprnsettei3.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <string>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/print/prnsettings.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "print/core/gakujiset.h"
#include "print/core/prnsettei.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnrun.h"

namespace hm {

fmdcPrnSettei3::fmdcPrnSettei3() : Form("fmdcPrnSettei3") {
  setCaption("学事システム用の時間割出力の設定");
  comPrnSetOK[2] = button(this, "出力へ", 120, 120, 1000, 320, QColor());
  comPrnSetOK[0] = button(this, "閉じる", 1200, 120, 1000, 320, QColor());
  comPrnSetOK[4] = button(this, "設定へ", 2280, 120, 1000, 320, QColor());
  comSenPrn2[2] = button(this, "全選択", 3480, 120, 900, 320, QColor());
  comSenPrn2[3] = button(this, "全解除", 4440, 120, 900, 320, QColor());
  comSenPrn2[10] = button(this, "設定例１", 5640, 120, 1140, 320, QColor(), "最少と思われる出力設定の例");
  comSenPrn2[11] = button(this, "設定例２", 6840, 120, 1140, 320, QColor(), "必要と思われる出力設定の例");
  // Only slots 0, 2 and 4 are filled. Slots 1 and 3 stay null, so a loop over the whole array
  // would have to test for that.
  for (int i : {0, 2, 4})
    connect(comPrnSetOK[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { comPrnSetOK_Click(i); });
  for (int i : {2, 3, 10, 11})
    connect(comSenPrn2[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { comSenPrn2_Click(i); });
  FrameA = new QGroupBox(QString::fromUtf8("出力項目と順番の指定"), this);
  Twips::place(FrameA, 120, 500, 8040, 2412);
  for (int k = 1; k <= kGakujiFieldCount; ++k) {
    const GakujiPlace p = fGakujiPlace(k);
    // Field 18's boxes lie on the window over the frame.
    QWidget* parent = k == 18 ? static_cast<QWidget*>(this) : FrameA;
    // The offset repeats FrameA's origin (120, 500), so a left of 300 in the frame becomes 420 on
    // the window. If the frame moves, this pair must move with it.
    const double dx = k == 18 ? 120 : 0, dy = k == 18 ? 500 : 0;
    auto* c = new QCheckBox(QString::fromUtf8(fGakujiCaption(k)), parent);
    // Field 18's caption holds in its narrow box only a little smaller.
    c->setFont(fJapaneseFont(k == 18 ? 8.4 : 9));
    Twips::place(c, p.left + dx, p.top + dy, p.width, 220);
    auto* t = new QLineEdit(parent);
    t->setAlignment(Qt::AlignRight);
    t->setFont(fJapaneseFont(7.8));
    Twips::place(t, p.left + dx - 480, p.top + dy, 320, 228);
    chkSenPrn2[static_cast<std::size_t>(k)] = c;
    txtSenPrin[static_cast<std::size_t>(k)] = t;
    // Qt sends clicked for user actions but not for setChecked, so the repaint in showNumbers does
    // not come back here.
    connect(c, &QCheckBox::clicked, this, [this, k] { chkSenPrn2_Click(k); });
    t->installEventFilter(this);
  }
  publish(kSetteiKeepProc, [this] { SetteiKeep(); });

  // Load.
  Move(0, 0, 8400, 4100);
  comPrnSetOK[2]->setText(QString::fromUtf8("出 力"));
  setEnabled(false);
  // Must come before showNumbers, which also stores the model and would otherwise replace the
  // shared choice with a freshly constructed one.
  model = fGakujiModel();
  showNumbers();
  // Field 21 reads the running numbers, which live in memory only.
  if (model.chosen(21)) sLessonSeqSET();
  setEnabled(true);
  if (sGuideMsgSET(kGuideFlgGakuji, {"学事システム用のデータを作成します。"
                                     "\r\r"
                                     "お使いの学事システムで指定されている項目と出力順を指定してからファイルを書き出します",
                                     "「出力へ」ボタンをクリックして、出力対象の選択と出力順の設定のあと出力を行って下さい"}))
    sInfoVisible();
}

void fmdcPrnSettei3::showNumbers() {
  for (int k = 1; k <= kGakujiFieldCount; ++k) {
    QCheckBox* c = chkSenPrn2[static_cast<std::size_t>(k)];
    const QSignalBlocker block(c);
    c->setChecked(model.chosen(k));
    const int16_t no = model.number(k);
    // A field without a number gets an empty box, and txtSenPrin_GotFocus takes that emptiness as
    // its cue to tick the field.
    txtSenPrin[static_cast<std::size_t>(k)]->setText(no > 0 ? QString::number(no) : QString());
  }
  sGakujiModelStore(model);
}

void fmdcPrnSettei3::gapWarning() {
  MsgBox("出力順指定に欠番があります。一度全解除をおこなってから指定してください。", MsgButtons::OK,
         MsgIcon::Exclamation, "印刷順のエラー");
}

void fmdcPrnSettei3::chkSenPrn2_Click(int k) {
  if (chkSenPrn2[static_cast<std::size_t>(k)]->isChecked()) {
    // A true result brings up the gap warning but undoes nothing; the model is shown and stored
    // below either way.
    if (model.tick(k)) gapWarning();
  } else {
    model.untick(k);
  }
  showNumbers();
  if (k == 21) sLessonSeqSET();
  DoEvents();
}

void fmdcPrnSettei3::txtSenPrin_GotFocus(int k, bool byTab) {
  // The warning box can take the focus and hand it back while this call is still running; the flag
  // drops that nested entry.
  if (inFocus_) return;
  inFocus_ = true;
  if (txtSenPrin[static_cast<std::size_t>(k)]->text().isEmpty()) {
    if (model.tick(k)) gapWarning();
    showNumbers();
    if (k == 21) sLessonSeqSET();
  }
  // The user's Tab into the box selects its number, so that the next digit
  // replaces it; a return to the window leaves the box as the user left it.
  if (byTab) txtSenPrin[static_cast<std::size_t>(k)]->selectAll();
  inFocus_ = false;
}

void fmdcPrnSettei3::txtSenPrin_LostFocus(int k) {
  if (inLeave_) return;
  inLeave_ = true;
  // Taken before typed() can change the choice, so that field 21 is renumbered only when it really
  // went on or off.
  const bool was = model.chosen(k);
  const std::string shown = model.typed(k, txtSenPrin[static_cast<std::size_t>(k)]->text().toStdString());
  showNumbers();
  // Has to follow showNumbers, which rewrites this box too and would wipe the text that typed()
  // returned.
  txtSenPrin[static_cast<std::size_t>(k)]->setText(QString::fromStdString(shown));
  if (k == 21 && was != model.chosen(k)) sLessonSeqSET();
  inLeave_ = false;
  DoEvents();
}

bool fmdcPrnSettei3::eventFilter(QObject* o, QEvent* e) {
  for (int k = 1; k <= kGakujiFieldCount; ++k) {
    if (o != txtSenPrin[static_cast<std::size_t>(k)]) continue;
    if (e->type() == QEvent::FocusIn) txtSenPrin_GotFocus(k, fByTab(static_cast<QFocusEvent*>(e)));
    else if (e->type() == QEvent::FocusOut) txtSenPrin_LostFocus(k);
    else if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Escape) {
        // Escape drops what was typed: with 3 in the model and 7 in the box, 3 is put back. An
        // unnumbered field gets 0 rather than an empty text.
        const int16_t no = model.number(k);
        txtSenPrin[static_cast<std::size_t>(k)]->setText(QString::number(no > 0 ? no : 0));
      }
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        // Moving the focus sends FocusOut to the number box, so Return and Escape both commit
        // through txtSenPrin_LostFocus. The key is then consumed.
        chkSenPrn2[static_cast<std::size_t>(k)]->setFocus();
        return true;
      }
    }
    break;
  }
  return Form::eventFilter(o, e);
}

void fmdcPrnSettei3::comSenPrn2_Click(int index) {
  // The bulk buttons may or may not change field 21, so its state before and after is compared.
  const bool had21 = model.chosen(21);
  switch (index) {
    case 2:
      if (model.selectAll()) gapWarning();
      break;
    case 3: model.clearAll(); break;
    case 10:
    case 11: sGakujiPreset(model, index == 10 ? 1 : 2); break;
    default: return;
  }
  showNumbers();
  if (had21 != model.chosen(21)) sLessonSeqSET();
  DoEvents();
}

void fmdcPrnSettei3::comPrnSetOK_Click(int index) {
  switch (index) {
    case 0:
      prnSetteiSave();
      Unload();
      return;
    case 4:
      Hide();
      Unload();
      prnSetteiSave();
      fFormShow("fmdcPrnSettei1", false);
      return;
    case 2:
      Hide();
      // In this case and in case 4 the code after Unload uses only shared state and none of this
      // window's fields. Keep it so, as the window is already closing.
      Unload();
      sPrnKindSET(37);
      sTxtKindSET(37);
      prnSetteiSave();
      gPrnWin.TaisyoCaption = "学事システム用出力";
      gPrnWin.TaisyoOK = kTaisyoOKText;
      fFormShow("fmdcPrnFrm2", false);
      return;
    default: return;
  }
}

void fmdcPrnSettei3::SetteiKeep() {
  // The save takes no argument and works on the stored choice, so the model has to be stored
  // first.
  sGakujiModelStore(model);
  sGakujiChoiceSave();
}

void fmdcPrnSettei3::Form_Unload(int& cancel) {
  (void)cancel;
  // Cancel stays untouched, so this window does not refuse to close.
  SetteiKeep();
}

}  // namespace hm
