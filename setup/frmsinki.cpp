/*
 * Runs the set-up window around one record, f_: the constructor builds the controls, loads f_ for
 * the current mode and copies it into them. From then on the handlers write each entry into f_,
 * let the rule functions adjust it and copy the result back, with syncing_ raised so that the
 * copying does not count as user input. Closing passes f_ to fSinkiUnload, whose answer decides
 * whether the window stays, goes without a successor or leads to the next window.
 */
#include "setup/frmsinki.h"

#include <QKeyEvent>

#include "common/childwin.h"
#include "common/filecmd.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/sinkiapply.h"
#include "common/startup.h"
#include "platform/qt/appfont.h"
#include "platform/qt/controls.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }

constexpr double kFormWidth = 5762;
constexpr double kFormHeight = 6148;

}  // namespace

frmsinki::frmsinki() : Form("frmsinki", Kind::Child) {
  buildControls();
  // The frame applies only as the window closes: the main close asks first.
  publishValue(kEntriesAtCloseValue, [this] { return f_.ExitCode == kSinkiExitOpen ? "1" : "0"; });

  // Load.
  SinkiForm& f = f_;
  // The mode has to be in the frame before sSinkiLoad, which receives nothing but the frame.
  f.Mode = gFileCmd.SinkiMode;
  if (f.Mode == kSinkiExam) {
    setCaption("試験時間割の作成");
    Frame3->setTitle(QString::fromUtf8("試験時間の設定"));
    Label2[0]->setText(QString::fromUtf8("試験の日数"));
  } else {
    setCaption(f.Mode == kSinkiChange ? "基本設定の変更" : "新規時間割");
  }
  Move(Left(), Top(), kFormWidth, kFormHeight);
  if (mdi2018* m = mdi2018::instance()) {
    if (Left() - 400 < m->Width()) setLeft(0);
    if (Top() - 400 < m->Height()) setTop(0);
  }
  // Load, then copy, then repaint: syncControls and the paint handlers read only what is in f_ by
  // then.
  sSinkiLoad(f);
  syncControls();
  if (f.GuideQueued) sInfoVisible();
  redrawAll();
  if (f.GuideQueued) sGuideMsgDisp();
}

void frmsinki::buildControls() {
  const char* const l1[2] = {"学校名", "時間割名"};
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(QString::fromUtf8(l1[i]), this);
    Twips::place(Label1[i], 120, 150 + 360 * i, 900, 260);
    Text1[i] = new QLineEdit(this);
    Twips::place(Text1[i], 1020, 120 + 360 * i, 2400, 300);
    Text1[i]->installEventFilter(this);
    connect(Text1[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
      // textChanged also fires for setText, so without the syncing_ test syncControls would write
      // back into the frame while reading from it.
      if (!syncing_) (i == 0 ? f_.SchoolName : f_.JikanName) = ss(t);
    });
    connect(Text1[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
      // A double quote would end the name early in the text outputs.
      const std::string in = ss(t);
      std::string out;
      // Walks the UTF-8 bytes. The full-width quote is three bytes long and must reach
      // fSinkiNameChar whole; other characters pass byte by byte. An a, the full-width quote and a
      // b are five bytes, handed over as 1, 3 and 1.
      for (std::size_t p = 0; p < in.size();) {
        const std::size_t n = in.compare(p, 3, "”") == 0 ? 3 : 1;
        out += fSinkiNameChar(in.substr(p, n));
        p += n;
      }
      // setText sends the cursor to the end and clears the undo history, so the box is rewritten
      // only when a character was replaced, and the cursor is then put back.
      if (out != in) {
        const int cur = Text1[i]->cursorPosition();
        Text1[i]->setText(qs(out));
        Text1[i]->setCursorPosition(cur);
      }
    });
  }

  framGakkou = new QGroupBox(QString::fromUtf8("学校の区分"), this);
  Twips::place(framGakkou, 3540, 40, 2040, 1520);
  const char* const kinds[5] = {"小学校", "中学校", "高等学校", "高等専門学校", "大学他"};
  for (int k = 0; k < 5; ++k) {
    Check1[k] = new QCheckBox(QString::fromUtf8(kinds[k]), framGakkou);
    Twips::place(Check1[k], 160, 260 + 250 * k, 1800, 250);
    connect(Check1[k], &QCheckBox::toggled, this, [this, k] { Check1_Click(k); });
  }

  Frame2 = new QGroupBox(QString::fromUtf8("日数と時限数の設定"), this);
  Twips::place(Frame2, 120, 820, 3360, 1800);
  const char* const l2[4] = {"最大日数", "最大時限数", "曜日設定", "時限設定"};
  for (int i = 0; i < 2; ++i) {
    Label2[i] = new QLabel(QString::fromUtf8(l2[i]), Frame2);
    Twips::place(Label2[i], 120 + 1560 * i, 320, 960, 260);
    Text2[i] = new QLineEdit(Frame2);
    Twips::place(Text2[i], 1080 + 1560 * i, 290, 520, 300);
    // The counts have no change signal connected. They enter f_ through Text2_LostFocus alone, so
    // a half-typed number never reaches the grid.
    Text2[i]->installEventFilter(this);
  }
  // Label2 is shared out by index: 0 and 1 head the count boxes, 2 and 3 the summaries, and
  // buildGridFrame fills 4 to 9.
  for (int i = 2; i < 4; ++i) {
    Label2[i] = new QLabel(QString::fromUtf8(l2[i]), Frame2);
    Twips::place(Label2[i], 120, 780 + 340 * (i - 2), 900, 260);
  }
  PicYoubi = new PictureBox(Frame2);
  PicYoubi->Move(1020, 760, 2220, 280);
  PicJigen = new PictureBox(Frame2);
  PicJigen->Move(1020, 1100, 2220, 280);
  PicYoubi->Paint = [this] { PicYoubi_Paint(); };
  PicJigen->Paint = [this] { PicJigen_Paint(); };
  PicYoubi->DblClick = [this] { Command2_Click(0); };
  PicJigen->DblClick = [this] { Command2_Click(0); };
  Command2[0] = new QPushButton(QString::fromUtf8("曜日と時限の設定変更"), Frame2);
  Twips::place(Command2[0], 1020, 1420, 2220, 300);
  connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });

  CheckObi = new QCheckBox(QString::fromUtf8("帯(スライド・テープ)時間割を設定する"), this);
  Twips::place(CheckObi, 120, 2700, 5400, 280);
  connect(CheckObi, &QCheckBox::toggled, this, [this] { CheckObi_Click(); });

  // A little taller than the four options need, so that the last one stands
  // inside the frame's margin, clear of its bottom line.
  Frame1 = new QGroupBox(QString::fromUtf8("昼休み指定"), this);
  Twips::place(Frame1, 3540, 1580, 2040, 1110);
  const std::pair<int, const char*> lunch[4] = {{3, "3-4の間"}, {4, "4-5の間"}, {5, "5-6の間"}, {8, "8-9の間"}};
  for (int k = 0; k < 4; ++k) {
    auto* o = new QRadioButton(QString::fromUtf8(lunch[k].second), Frame1);
    Twips::place(o, 200, 230 + 205 * k, 1700, 205);
    const int n = lunch[k].first;
    Option1[n] = o;
    // A change of choice toggles two buttons, the old one off and the new one on. Going from 4 to
    // 5, only the call for 5 passes the test and is stored.
    connect(o, &QRadioButton::toggled, this, [this, n](bool on) {
      if (on) Option1_Click(n);
    });
  }

  buildGridFrame();

  const char* const c1[3] = {"終　了", "ヘルプ", "キャンセル"};
  for (int i = 0; i < 3; ++i) {
    Command1[i] = new QPushButton(QString::fromUtf8(c1[i]), this);
    Twips::place(Command1[i], 1080 + 1320 * i, 5260, 1200, 340);
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  buildLabelPanel();
}

void frmsinki::syncControls() {
  syncing_ = true;
  const SinkiForm& f = f_;
  Text1[0]->setText(qs(f.SchoolName));
  Text1[1]->setText(qs(f.JikanName));
  for (int k = 0; k < 5; ++k) Check1[k]->setChecked(f.Kind[k] == 1);
  for (int i = 0; i < 2; ++i) Text2[i]->setText(qs(f.Count[i]));
  CheckObi->setChecked(f.ObiChecked);
  CheckObi->setEnabled(f.ObiEnabled);
  syncing_ = false;
  // syncLunch raises and clears the same plain flag, so it comes last: a control set after it
  // would run its handler as if the user had clicked.
  syncLunch();
}

// Separate from syncControls because a new period count or the band switch can alter the lunch
// choices while the other fields stay as they are.
void frmsinki::syncLunch() {
  syncing_ = true;
  for (auto& [n, o] : Option1) {
    setRadio(o, f_.Lunch == n);
    o->setEnabled(f_.LunchEnabled[n]);
  }
  syncing_ = false;
}

void frmsinki::Command1_Click(int index) {
  gData.DataChanged = 1;
  if (index == 1) {
    sHelpDisp(0);
    return;
  }
  // The box being edited is checked before the form goes.
  for (int i = 0; i < 2; ++i)
    if (Text2[i]->hasFocus()) Text2_LostFocus(i);
  f_.ExitCode = index == 0 ? kSinkiExitEnd : kSinkiExitCancel;
  // From here on Text2_LostFocus returns at once, so a box losing the focus as the window goes
  // starts no check. The check above therefore has to come first.
  closing_ = true;
  // When the close is refused the window lives on, and its entry checks must work again.
  if (!Unload()) closing_ = false;
}

void frmsinki::Check1_Click(int index) {
  if (syncing_) return;
  f_.Kind[index] = Check1[index]->isChecked() ? 1 : 0;
  // The rule may change other fields of the frame as well, so the controls are refreshed whatever
  // it returns. The toggles this causes stop at the syncing_ test above instead of recursing.
  if (fSinkiKindRule(f_)) redrawAll();
  syncControls();
}

void frmsinki::CheckObi_Click() {
  if (syncing_) return;
  f_.ObiChecked = CheckObi->isChecked();
  sSinkiObiSwitch(f_);
  syncLunch();
  PicY->update();
  PicJ->update();
  Picture1->update();
}

void frmsinki::Option1_Click(int index) {
  if (!syncing_) f_.Lunch = static_cast<int16_t>(index);
}

// Reached from a lost focus, from Enter and from the closing buttons. The raw text goes into
// f_.Count, the check may rewrite it there, and the box then shows what the frame holds. The
// checking_ flag stops the nested call that comes when the focus moves during the check.
void frmsinki::Text2_LostFocus(int index) {
  if (checking_ || closing_) return;
  checking_ = true;
  f_.Count[index] = ss(Text2[index]->text());
  const bool ok = fSinkiCountCHK(f_, index);
  Text2[index]->setText(qs(f_.Count[index]));
  if (ok) {
    syncLunch();
    redrawAll();
  } else {
    sText2SelFocus(index);
  }
  checking_ = false;
}

void frmsinki::sText2SelFocus(int index) {
  if (!Text2[index]->text().isEmpty()) Text2[index]->selectAll();
  Text2[index]->setFocus();
}

// Boxes not built yet are null and match no watched object, so events arriving during construction
// fall through to Form.
bool frmsinki::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 2; ++i) {
    if (watched == Text2[i]) {
      if (event->type() == QEvent::FocusOut) {
        Text2_LostFocus(i);
      } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
          Text2_LostFocus(i);
          // Text2_LostFocus has just called setText, which drops any selection, so selected text
          // here means that the entry was refused and the focus must stay. Moving on raises
          // FocusOut, which runs the check once more on the accepted text.
          if (!Text2[i]->hasSelectedText()) {
            if (i == 0) Text2[1]->setFocus();
            else Command2[0]->setFocus();
          }
          return true;
        }
      }
    }
    if (watched == Text1[i] && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (i == 0) Text1[1]->setFocus();
        else Check1[0]->setFocus();
        return true;
      }
    }
  }
  if (watched == Text3 || watched == Text4) {
    QLineEdit* box = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(event);
      const int key = k->key();
      // Tab ends the edit as Enter does, the label list keeping the focus.
      const bool tab = (key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
                       !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || tab) {
        const int code = key == Qt::Key_Escape ? KeyCodeEscape : KeyCodeReturn;
        box == Text3 ? Text3_KeyDown(code) : Text4_KeyDown(code);
        // Swallowing the key keeps Tab from moving the focus by itself. Tab with Ctrl, Alt or Meta
        // is not caught and goes on to Form.
        return true;
      }
    } else if (event->type() == QEvent::FocusOut) {
      box == Text3 ? Text3_LostFocus() : Text4_LostFocus();
    } else if (event->type() == QEvent::FocusIn) {
      if (!box->text().isEmpty()) box->selectAll();
    }
  }
  return Form::eventFilter(watched, event);
}

void frmsinki::Form_Resize() {
  if (WindowState() != WindowStateNormal) return;
  // A resize caused by this Move finds the size already right and ends there; without the
  // comparison the two could call each other endlessly.
  if (Width() != kFormWidth || Height() != kFormHeight) Move(Left(), Top(), kFormWidth, kFormHeight);
}

void frmsinki::Form_Unload(int& cancel) {
  // Set here too, because a close need not come through Command1_Click.
  closing_ = true;
  // Copied beforehand, so that the choice of the next window does not depend on what fSinkiUnload
  // leaves in f_.
  const int16_t mode = f_.Mode;
  const SinkiClose r = fSinkiUnload(f_);
  if (r == SinkiClose::Stay) {
    closing_ = false;
    cancel = 1;
    return;
  }
  Hide();
  if (r == SinkiClose::Discarded) {
    sInfoShow();
    return;
  }
  mdi2018* m = mdi2018::instance();
  if (m && mode == kSinkiNew) m->setCaption(std::string(kMainCaption) + "(新規)");
  if (m && mode == kSinkiExam) m->setCaption(std::string(kMainCaption) + "(試験時間割)");
  const char* next = mode == kSinkiNew ? "frmSetteiWZS" : mode == kSinkiExam ? "frmTestV" : nullptr;
  // With the next window open, BusyState stays as it is, since the set-up continues there.
  // Changing the basic settings has no next window, and a failed open ends up below as well.
  if (next && sFormOpen(next)) return;
  // Without a follow-up window the set-up ends here.
  gData.BusyState = kBusyIdle;
  sInfoShow();
}

}  // namespace hm
