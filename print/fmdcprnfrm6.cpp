/*
 * Lets the user tick lessons one by one, all at once or by grade, and keeps the ticks in
 * gPrnWin.LsnChosen between openings. The handlers change only the boxes; Form_Unload is the one
 * place that writes the ticks back. The button handler records the way out in result before it
 * calls Unload: 1 prints, 5 applies the choice and goes back, 2 cancels. Both 1 and 5 pass through
 * sPrnLsnConfirm first, while a cancel skips it.
 */
#include "print/fmdcprnfrm6.h"

#include <QSignalBlocker>

#include "common/checklist.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/print/prnsettings.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/controls.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnrun.h"
#include "print/fmdcprnfrm.h"
#include "print/prntargetwin.h"

namespace hm {

fmdcPrnFrm6::fmdcPrnFrm6() : Form("fmdcPrnFrm6") {
  comSenPrn2[0] = button(this, "印刷", 20, 20, 1880, 300, QColor());
  comSenPrn2[1] = button(this, "ｷｬﾝｾﾙ", 20, 340, 800, 300, QColor(), "処理を取りやめます");
  comSenPrn2[6] = button(this, "適用して戻る", 860, 340, 1040, 300, QColor(), "選択を反映して戻ります");
  comSenPrn2[6]->setFont(fJapaneseFont(7.8));
  comSenPrn2[2] = button(this, "全選択", 1940, 60, 732, 300, QColor());
  comSenPrn2[3] = button(this, "全解除", 2700, 60, 732, 300, QColor());
  Combo2 = new QComboBox(this);
  Twips::place(Combo2, 3480, 60, 1140, 300);
  Combo2->setToolTip("学年にチェックをつけます");
  Command1 = button(this, "ﾍﾙﾌﾟ", 4680, 60, 972, 300, QColor());
  comSenPrn2[4] = button(this, "表示頁切替", 5760, 60, 1332, 300, QColor());
  ChkSjyugyo = new QCheckBox("選択授業名も出力する", this);
  Twips::place(ChkSjyugyo, 1940, 400, 2700, 240);
  ChkSjyugyo->hide();
  setDefaultButton(comSenPrn2[0]);
  setCancelButton(comSenPrn2[6]);
  // Index 5 gets no button in this window, so it is left out of the connections.
  for (int i : {0, 1, 2, 3, 4, 6})
    connect(comSenPrn2[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { comSenPrn2_Click(i); });
  connect(Command1, &QPushButton::clicked, this, [] { sHelpDisp(1334); });
  sHelpTopicSET(this, 1334);

  // Load.
  const TimetableData& d = gData;
  const int n = std::max<int>(0, std::min<int>(d.LessonCnt, static_cast<int>(d.LessonTbl.size()) - 1));
  std::vector<int16_t>& chosen = gPrnWin.LsnChosen;
  // Only ever grows the list, so entries beyond n stay as they were. Form_Unload writes up to
  // index n without a size check of its own and relies on this.
  if (static_cast<int>(chosen.size()) < n + 2) chosen.resize(static_cast<std::size_t>(n) + 2, 0);
  sPrnFilterComboFill(Combo2, sPrnGradeCombo, "学年指定");
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  result = 2;
  // For other values the box stays hidden and unticked, so Form_Unload then stores 0 in
  // ElectiveNames.
  if (gPrnSet.PrnBANGO == 34) {
    ChkSjyugyo->show();
    ChkSjyugyo->setChecked(false);
  }
  setCaption(gPrnWin.TaisyoCaption);
  comSenPrn2[0]->setText(QString::fromStdString(gPrnWin.TaisyoOK));
  size = fPrnTargetSizeLsn(n, fPrnTargetMaxWidth());
  sPrnTargetPlaceWindow(*this, size, size.width, std::max(size.height, fPrnTargetRowsHeight(n, 20)), comSenPrn2[4], 60,
                        1332);
  chkSenPrn2.assign(static_cast<std::size_t>(n) + 1, nullptr);
  for (int i = 1; i <= n; ++i) {
    const int r = (i - 1) % size.perPage;
    const std::string name = Trim(d.LessonTbl[static_cast<std::size_t>(i)].Name.view());
    QCheckBox* c =
        fPrnNameCheck(this, name, 9, d.LessonTbl[0].Color != 0, d.LessonTbl[static_cast<std::size_t>(i)].Color);
    // The same place is reused on each page, since r restarts at 0. If a page held 40 lessons,
    // lesson 45 would have r = 4 and stand in the first column at 300, 1750.
    Twips::place(c, (r / 20 + 1) * 1500.0 - 1200, (r % 20) * 250.0 + 750, 1500, 220);
    c->setVisible(fPrnOnPage(i, size.perPage, page));
    c->setChecked(chosen[static_cast<std::size_t>(i)] == 1);
    chkSenPrn2[static_cast<std::size_t>(i)] = c;
  }
  if (sGuideMsgSET(kGuideFlgPrnLsn, {"チェックを付けて対象の科目を指定します。「全解除」や「全選択」などまとめての処理も可能です"}))
    sInfoVisible();
}

void fmdcPrnFrm6::comSenPrn2_Click(int index) {
  const int n = static_cast<int>(chkSenPrn2.size()) - 1;
  switch (index) {
    case 0:
    case 6: {
      bool any = false;
      // Boxes on hidden pages count too, so a tick on another page is enough.
      for (int i = 1; i <= n; ++i) any = any || chkSenPrn2[static_cast<std::size_t>(i)]->isChecked();
      if (!chkPrnTargetChosen(any)) return;
      // Set before Unload, because Form_Unload reads it to decide what follows; a refused check
      // leaves it at 2.
      result = index == 0 ? 1 : 5;
      Unload();
      return;
    }
    case 1:
      result = 2;
      Unload();
      return;
    case 2:
    case 3:
      for (int i = 1; i <= n; ++i) chkSenPrn2[static_cast<std::size_t>(i)]->setChecked(index == 2);
      return;
    case 4:
      // The lambda reads page through this each time it is called, so it shows or hides the boxes
      // of whichever page is current at that moment.
      sPrnTargetNextPage(*this, page, size.pages, [this, n](bool on) {
        for (int i = 1; i <= n; ++i)
          if (fPrnOnPage(i, size.perPage, page)) chkSenPrn2[static_cast<std::size_t>(i)]->setVisible(on);
      });
      return;
    default: return;
  }
}

// Adds the lessons of the picked grade to the ticks already there and never clears one, so picking
// two grades in turn leaves both ticked. An entry that yields no value, or an answer other than
// OK, changes nothing.
void fmdcPrnFrm6::Combo2_Click() {
  const std::optional<std::string> chosen = fPrnFilterEntry(Combo2);
  if (!chosen) return;
  const std::string& entry = *chosen;
  if (MsgBox(entry + "の科目を追加します", MsgButtons::OKCancel, MsgIcon::None, "学年指定") != MsgAnswer::OK) return;
  for (int i = 1; i < static_cast<int>(chkSenPrn2.size()); ++i)
    if (Trim(gData.LessonTbl[static_cast<std::size_t>(i)].Gakunen) == entry)
      chkSenPrn2[static_cast<std::size_t>(i)]->setChecked(true);
}

void fmdcPrnFrm6::Form_Unload(int& cancel) {
  (void)cancel;
  std::vector<int16_t>& chosen = gPrnWin.LsnChosen;
  // Runs before result is looked at, so a cancelled window also remembers its ticks for the next
  // opening.
  for (int i = 1; i < static_cast<int>(chkSenPrn2.size()); ++i)
    chosen[static_cast<std::size_t>(i)] = chkSenPrn2[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  gPrnRun.ElectiveNames = ChkSjyugyo->isChecked() ? 1 : 0;
  // The window is hidden before the next one is shown or the output starts.
  Hide();
  if (result == 2) {
    fFormShow(gPrnRun.TextOut == 1 ? "fmdcPrnSettei1" : "fmdcPrnSettei", false);
    return;
  }
  // Reached with result 1 or 5 only. The list must already hold the new ticks here, as it is
  // passed on to be confirmed before printing or going back.
  sPrnLsnConfirm(chosen);
  if (result == 1) prnOutput();
  else sPrnTargetBack(true);
}

}  // namespace hm
