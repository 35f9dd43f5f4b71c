/*
 * Lets the user rename the open timetable and settles the outcome in one place, Form_Unload. The
 * buttons and Return record a decision in result_ and then unload, while the close box arrives
 * there undecided and is asked. The constructor builds the controls, fills them from gData and
 * publishes whether an entry is still pending.
 */
#include "mainwin/frmjname.h"

#include <QMdiSubWindow>

#include "common/childwin.h"
#include "common/globals.h"
#include "common/kantancmd.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmJName::frmJName() : Form("frmJName") {
  // A close box only: no minimise or maximise button.
  const Qt::WindowFlags frameFlags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  // Inside the main window the frame belongs to the QMdiSubWindow around the form, so the button
  // flags go there and not on the form itself.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowFlags(Qt::SubWindow | frameFlags);
  else setWindowFlags(Qt::Window | frameFlags);
  setCaption("時間割名の変更");

  Label1[0] = new QLabel(QString::fromUtf8("時間割名を変更します。"), this);
  Twips::place(Label1[0], 240, 120, 4200, 252);
  Label1[1] = new QLabel(QString::fromUtf8("元の時間割名"), this);
  Twips::place(Label1[1], 240, 480, 1320, 252);
  lbloldName = new QLabel(this);
  Twips::place(lbloldName, 1680, 480, 2760, 252);
  Label1[2] = new QLabel(QString::fromUtf8("新しい時間割名"), this);
  Twips::place(Label1[2], 240, 852, 1320, 252);
  Text1 = new QLineEdit(this);
  Twips::place(Text1, 1680, 816, 2760, 300);
  connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_KeyPress(); });
  Command1[1] = new QPushButton(QString::fromUtf8("変　更"), this);
  Twips::place(Command1[1], 1680, 1272, 1260, 372);
  setDefaultButton(Command1[1]);
  Command1[0] = new QPushButton(QString::fromUtf8("キャンセル"), this);
  Twips::place(Command1[0], 3180, 1272, 1260, 372);
  for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  connect(Text1, &QLineEdit::returnPressed, this, [this] { Command1_Click(1); });
  sReturnOwn(Text1);
  // A new name typed and not yet taken by 変　更: the main close asks first.
  publishValue(kEntriesAtCloseValue, [this] {
    // The box is compared after fJNameFit, so a difference that the fitting removes does not count
    // as a pending entry.
    return result_ == 0 && fJNameFit(Text1->text().toStdString()) != gData.JikanwariName ? "1" : "0";
  });

  // Load.
  setHeight(2196);
  setWidth(4776);
  result_ = 0;
  sJNameLoad();
  // A long name is shortened in the middle to its place, whole in the tooltip.
  const QString old = qs(gData.JikanwariName);
  const QString shown = lbloldName->fontMetrics().elidedText(old, Qt::ElideMiddle, lbloldName->contentsRect().width());
  lbloldName->setText(shown);
  lbloldName->setToolTip(shown == old ? QString() : old);
  Text1->setText(qs(gData.JikanwariName));
  sFormPosSET(*this);
}

// The decision is stored before Unload because Form_Unload reads it and would otherwise ask. If
// the unload is refused, result_ goes back to 0 so that the next close asks again.
void frmJName::Command1_Click(int index) {
  result_ = index == 1 ? 2 : 1;
  if (!Unload()) result_ = 0;
}

// Each replacement is one character for one, so the saved cursor position still fits: a"b with the
// cursor at 2 becomes a'b with the cursor at 2. It must be put back because setText moves it to
// the end. setText does not emit textEdited, so this handler is not entered again.
void frmJName::Text1_KeyPress() {
  const QString typed = Text1->text();
  QString fitted = typed;
  fitted.replace(QChar(u'"'), QChar(u'\'')).replace(QChar(0x201D), QChar(0x2019));
  if (fitted == typed) return;
  const int pos = Text1->cursorPosition();
  Text1->setText(fitted);
  Text1->setCursorPosition(pos);
}

void frmJName::Form_Unload(int& cancel) {
  if (result_ == 0) {
    const MsgAnswer a = MsgBox("時間割名を変更しますか", MsgButtons::YesNoCancel, MsgIcon::None, "時間割名の変更");
    if (a == MsgAnswer::Cancel) {
      cancel = 1;
      return;
    }
    result_ = a == MsgAnswer::Yes ? 2 : 1;
  }
  // Reached only when the close goes ahead; a cancelled close has returned above with result_
  // still 0, so neither call runs while the dialog stays open.
  if (result_ == 2) sJNameTake(Text1->text().toStdString());
  sJNameClosed();
}

}  // namespace hm
