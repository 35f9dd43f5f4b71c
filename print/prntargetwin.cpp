/*
 * Helpers for windows that list print targets as check boxes over several pages. They hold no
 * state: the page number, the boxes and the callback that shows a page belong to the calling
 * window.
 */
#include "print/prntargetwin.h"

#include <QSignalBlocker>
#include <algorithm>

#include "common/checklist.h"
#include "mainwin/combos.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

QCheckBox* fPrnNameCheck(QWidget* parent, const std::string& name, double points, bool coloured, int32_t colour) {
  auto* c = new QCheckBox(QString::fromStdString(name), parent);
  c->setFont(fJapaneseFont(points - fCheckListName(name).shrink));
  // Red is the lowest byte: 0x0000FF gives QColor(255, 0, 0).
  if (coloured) {
    QPalette pal = c->palette();
    pal.setColor(QPalette::WindowText, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    c->setPalette(pal);
  }
  return c;
}

void sPrnTargetPlaceWindow(Form& f, const PrnTargetSize& size, double width, double height, QPushButton* pageButton,
                           double buttonTop, double buttonWidth) {
  f.Move(size.atOrigin ? 0 : f.Left(), size.atOrigin ? 0 : f.Top(), width, height);
  pageButton->setVisible(size.pages > 1);
  pageButton->setEnabled(size.pages > 1);
  if (size.pages > 1) Twips::place(pageButton, size.pageButtonLeft, buttonTop, buttonWidth, 300);
}

// With 20 entries a page, entry 20 gives 19 / 20 + 1 = 1 and entry 21 gives 2. A perPage of 0
// counts as 1, which avoids a division by zero.
bool fPrnOnPage(int i, int perPage, int page) { return (i - 1) / std::max(1, perPage) + 1 == page; }

void sPrnTargetNextPage(Form& f, int& page, int pages, const std::function<void(bool on)>& showPage) {
  f.Hide();
  // The callback gets no page number, so the old page is hidden before page changes.
  showPage(false);
  page = page >= pages ? 1 : page + 1;
  showPage(true);
  DoEvents();
  f.Show();
}

void sPrnFilterComboFill(QComboBox* c, void (*filler)(QComboBox&), const char* title) {
  if (!c) return;
  // Filling and choosing the title would otherwise emit change signals as if the user had picked
  // an entry.
  const QSignalBlocker block(c);
  c->setEnabled(false);
  filler(*c);
  c->insertItem(1, QString::fromUtf8(title));
  c->setCurrentIndex(1);
  c->setEnabled(true);
}

void sPrnGradeCombo(QComboBox& c) { sGakunenCombo(c, ""); }

std::optional<std::string> fPrnFilterEntry(const QComboBox* c) {
  // The first real choice is at index 2.
  if (!c || !c->isEnabled() || c->currentIndex() <= 1) return std::nullopt;
  return Trim(c->currentText().toStdString());
}

bool chkPrnTargetChosen(bool any) {
  if (!any)
    MsgBox("何も選択されていません。印刷対象のチェックボックスをクリックして選択してください。", MsgButtons::OK,
           MsgIcon::None, "印刷対象を選択してください");
  return any;
}

}  // namespace hm
