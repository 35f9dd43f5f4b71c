/*
 * Shows one check box per lesson group, spread over pages, and carries the ticks to and from the
 * flags in gPrnRun. The constructor builds the boxes from those flags, and the button handler sets
 * result and then calls Unload. Form_Unload copies the boxes back and uses result to choose
 * between starting the output and reopening a settings window, so result must be set before Unload
 * is called.
 */
#include "print/fmdcprnfrm3.h"

#include "common/checklist.h"
#include "common/globals.h"
#include "common/helpers.h"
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

fmdcPrnFrm3::fmdcPrnFrm3() : Form("fmdcPrnFrm3") {
  comSenPrn3[0] = button(this, "Ｏ Ｋ", 20, 20, 1880, 300, QColor(), "指定の選択授業を出力します");
  comSenPrn3[1] = button(this, "ｷｬﾝｾﾙ", 20, 340, 1880, 300, QColor(), "取りやめます");
  comSenPrn3[2] = button(this, "全選択", 1940, 20, 732, 300, QColor(), "全て選択授業にチェックをつけます");
  comSenPrn3[3] = button(this, "全解除", 2700, 20, 732, 300, QColor(), "全ての選択授業のチェックをはずします");
  Command1 = button(this, "ﾍﾙﾌﾟ", 3480, 20, 972, 300, QColor());
  comSenPrn3[4] = button(this, "表示頁切替", 5760, 20, 1212, 300, QColor());
  Label1 = new QLabel("印刷する選択科目のチェックボックスをオンにしてください。", this);
  Twips::place(Label1, 1940, 400, 5400, 240);
  setDefaultButton(comSenPrn3[0]);
  setCancelButton(comSenPrn3[1]);
  for (int i = 0; i < 5; ++i)
    connect(comSenPrn3[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { comSenPrn3_Click(i); });
  connect(Command1, &QPushButton::clicked, this, [] { sHelpDisp(1340); });
  sHelpTopicSET(this, 1340);

  // Load.
  const TimetableData& d = gData;
  // Groups sit at entries 1..n, so the count is capped at the table size less one: a count of 30
  // with 25 entries gives 24. An empty table gives 0 and therefore no boxes.
  const int n = std::max<int>(0, std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1));
  std::vector<int16_t>& flags = gPrnRun.GroupTargetFlags;
  // Must come before the loop below reads flags[i]. Ticks already held for 1..n survive, and added
  // entries start at 0, unticked.
  flags.resize(static_cast<std::size_t>(n) + 2, 0);
  result = 2;
  setCaption(gPrnWin.TaisyoCaption);
  comSenPrn3[0]->setText(QString::fromStdString(gPrnWin.TaisyoOK));
  size = fPrnTargetSizeSen(n, fPrnTargetMaxWidth());
  sPrnTargetPlaceWindow(*this, size, size.width, std::max(size.height, fPrnTargetRowsHeight(n, 20)), comSenPrn3[4], 20,
                        1212);
  chkSenPrn3.assign(static_cast<std::size_t>(n) + 1, nullptr);
  for (int i = 1; i <= n; ++i) {
    const SJyugyoRec& g = d.SJyugyoTbl[static_cast<std::size_t>(i)];
    const int k = (i - 1) % size.perPage;
    const std::string name = Trim(g.Name.view());
    QCheckBox* c = fPrnNameCheck(this, name, 9, d.SJyugyoTbl[0].Color != 0, g.Color);
    // Columns hold 20 boxes and stand 1300 twips apart. With more than 20 boxes to a page, group
    // 21 has k = 20 and opens the second column at 1600, 750. Boxes of different pages share the
    // same places, so visibility alone keeps them apart.
    Twips::place(c, (k / 20 + 1) * 1300.0 - 1000, (k % 20) * 250.0 + 750, 1300, 220);
    c->setVisible(fPrnOnPage(i, size.perPage, page));
    c->setChecked(flags[static_cast<std::size_t>(i)] == 1);
    chkSenPrn3[static_cast<std::size_t>(i)] = c;
  }
  if (sGuideMsgSET(kGuideFlgPrnSen,
                   {"チェックを付けて対象の選択授業を指定します。「全解除」や「全選択」などまとめての処理も可能です"}))
    sInfoVisible();
}

void fmdcPrnFrm3::comSenPrn3_Click(int index) {
  const int n = static_cast<int>(chkSenPrn3.size()) - 1;
  std::vector<int16_t>& flags = gPrnRun.GroupTargetFlags;
  switch (index) {
    case 0: {
      bool any = false;
      for (int i = 1; i <= n; ++i) any = any || chkSenPrn3[static_cast<std::size_t>(i)]->isChecked();
      // When the check refuses, the window stays open and result is still 2.
      if (!chkPrnTargetChosen(any)) return;
      result = 1;
      Unload();
      return;
    }
    case 1:
      result = 2;
      Unload();
      return;
    case 2:
    case 3:
      for (int i = 1; i <= n; ++i) {
        chkSenPrn3[static_cast<std::size_t>(i)]->setChecked(index == 2);
        flags[static_cast<std::size_t>(i)] = index == 2 ? 1 : 0;
      }
      return;
    case 4:
      // This window turns its page in place, without hiding itself.
      for (int i = 1; i <= n; ++i)
        if (fPrnOnPage(i, size.perPage, page)) chkSenPrn3[static_cast<std::size_t>(i)]->hide();
      // The old page has to be hidden before this changes, because both loops pick their boxes by
      // the current page. With 3 pages the order is 1, 2, 3, 1.
      page = page >= size.pages ? 1 : page + 1;
      for (int i = 1; i <= n; ++i)
        if (fPrnOnPage(i, size.perPage, page)) chkSenPrn3[static_cast<std::size_t>(i)]->show();
      return;
    default: return;
  }
}

void fmdcPrnFrm3::Form_Unload(int& cancel) {
  (void)cancel;
  std::vector<int16_t>& flags = gPrnRun.GroupTargetFlags;
  const int n = static_cast<int>(chkSenPrn3.size()) - 1;
  // The loop below writes up to index n, so the shared vector needs n + 1 entries.
  if (static_cast<int>(flags.size()) < n + 1) flags.resize(static_cast<std::size_t>(n) + 2, 0);
  for (int i = 1; i <= n; ++i) flags[static_cast<std::size_t>(i)] = chkSenPrn3[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  Hide();
  // Only an accepted OK changes result from 2, so closing the window by other means also returns
  // to the settings window.
  if (result == 2) {
    fFormShow(gPrnRun.TextOut == 1 ? "fmdcPrnSettei1" : "fmdcPrnSettei", false);
    return;
  }
  prnOutput();
}

}  // namespace hm
