/*
 * Switches the placement options between numbered sets kept in the settings, with gOpt.gstrOptReg
 * as the number of the current set. Saving, loading and naming go to the section of that number,
 * so the order of steps around setCurrent decides which set is touched. After a switch the option
 * window is reloaded before the views are refreshed.
 */
#include "common/options/optsetsel.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/options/optmark.h"
#include "common/optset.h"
#include "common/refresh.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

void setCurrent(const std::string& set) {
  gOpt.gstrOptReg = set;
  SaveSetting(kAppName, "USER", "gstrOptReg", set);
}

OptSetResult askName() {
  OptSetResult r;
  const std::string answer =
      InputBox("六文字以下でオプション設定名を入力してください", "オプション設定名変更", gOpt.OptSetTitle);
  // An empty answer keeps the old name and leaves renamed false.
  if (answer.empty()) return r;
  const std::string name = Trim(answer);
  gOpt.OptSetTitle = name;
  SaveSetting(kAppName, "OPTION" + gOpt.gstrOptReg, "SetteiName", name);
  r.renamed = true;
  r.fontPoints = fOptSetFontPoints(name);
  return r;
}

}  // namespace

// Eight characters give 9 - 1 - 1 = 7 points; nine or more stay at 6.5.
double fOptSetFontPoints(const std::string& name) {
  const int n = Len(name);
  double pt = 9;
  if (n > 6) pt -= 1;
  if (n > 7) pt -= 1;
  if (n > 8) pt -= 0.5;
  return pt;
}

OptSetResult sOptSetSelect(int i, bool windowVisible) {
  OptSetResult r;
  if (i < 0 || i > 4) return r;
  const OptFileWatch mark;
  // The outgoing set is remembered and saved before setCurrent. Afterwards the same calls would
  // record set 4 as its own predecessor and write the old options into the new set's section.
  if (i == 4) SaveSetting(kAppName, "USER", "gstrPRVOptReg", gOpt.gstrOptReg);
  sOptSetSave();
  setCurrent(std::to_string(i));
  if (i == 4) {
    sOptZenKaijo();
    sGuideMsgQueue({std::string("全体オプションを一時的にすべて解除します。ダブルクリックで元に戻ります。") + "\r\r" +
                    "他のオプション設定を選択することもできます。" + "\r\r" +
                    "通常はオプションを解除した状態では使用しないでください。"});
    r.guideQueued = true;
  } else {
    sOptSetLoad();
  }
  // A set that has no name yet asks for one at once.
  if (gOpt.OptSetTitle.empty() && windowVisible && i >= 1 && i <= 3) {
    const OptSetResult named = askName();
    r.renamed = named.renamed;
    r.fontPoints = named.fontPoints;
  }
  if (windowVisible) callForms("frmOption", "Form_Load");
  sAllFormReDisp();
  return r;
}

OptSetResult sOptSetDblClick(int i) {
  if (i >= 1 && i <= 3) return askName();
  if (i != 4) return {};
  const OptFileWatch mark;
  // The released options are dropped, not saved anywhere.
  setCurrent(GetSetting(kAppName, "USER", "gstrPRVOptReg", "0"));
  sOptSetLoad();
  callForms("frmOption", "Form_Load");
  sAllFormReDisp();
  return {};
}

}  // namespace hm
