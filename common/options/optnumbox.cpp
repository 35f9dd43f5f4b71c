#include "common/options/optnumbox.h"

#include <algorithm>
#include <cstdlib>

#include "common/globals.h"
#include "common/options/optmark.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

struct BoxDef {
  OptCtl ctl;
  OptCtl check;  // its check box, which takes the focus at Esc
  int16_t OptionData::*member;
  const char* notNumber;
};

const BoxDef kBoxes[kOptBoxCount] = {
    {kText1JKN, kCheck1Jikan, &OptionData::OPT1JKN, "半角数字で入力してください"},
    {kTextDAY, kCheckJIKAN, &OptionData::OPTMAX, "数字で入力してください"},
    {kTextRen, kCheckREN, &OptionData::OPTREN, "数字で入力してください"},
    {kTextObi, kCheckObi, &OptionData::OBIFLG, "数字で入力してください"},
    {kTextTRY, kCheckTryLIMIT, &OptionData::OPTTRYLIMIT, "数字で入力してください"},
};

bool inRange(OptBox b, double v) {
  const int periods = gData.Jigensuu;
  switch (b) {
    case kBox1JKN: return v > 0 && v < periods;
    case kBoxDAY:
    case kBoxRen: return v > 0 && v <= periods;
    case kBoxObi: return v > 0 && v <= gData.Nissuu * periods - 1;
    case kBoxTRY: return v >= 5 && v <= 600;
    case kOptBoxCount: break;
  }
  return false;
}

std::string rangeMessage(OptBox b) {
  switch (b) {
    case kBox1JKN: return "時限数は１日の時限数より少ない範囲で指定してください";
    case kBoxDAY:
    case kBoxRen: return "時限数は１～一日の時限数までの範囲で指定してください";
    case kBoxObi:
      // The bound the check uses, not the largest week there is.
      return "あける時限数は１～" + toWide(std::to_string(gData.Nissuu * gData.Jigensuu - 1)) +
             "までの範囲で指定してください";
    case kBoxTRY: return "制限時間は、５～６００秒の範囲で指定してください";
    case kOptBoxCount: break;
  }
  return "";
}

void refuse(const std::string& text) { MsgBox(text, MsgButtons::OK, MsgIcon::None, "入力エラー"); }

}  // namespace

OptBoxResult fOptBoxCHK(OptForm& f, OptBox b) {
  if (b < 0 || b >= kOptBoxCount) return OptBoxResult::Skipped;
  const BoxDef& d = kBoxes[b];
  if ((b == kBoxRen || b == kBoxTRY) && !f.Enabled[d.ctl]) return OptBoxResult::Skipped;
  std::string& text = f.BoxText[b];
  text = toNarrow(text);
  if (!IsNumeric(text)) {
    refuse(d.notNumber);
    return OptBoxResult::Refused;
  }
  const double v = Val(Trim(text));
  int16_t n = 0;
  if (!inRange(b, v) || !CInt(v, n)) {
    refuse(rangeMessage(b));
    return OptBoxResult::Refused;
  }
  const OptFileWatch mark;
  // The time limit follows its check box: typed while the box is unticked it
  // is kept for the next tick without switching the limit on.
  if (b == kBoxTRY && !f.Checked[kCheckTryLIMIT]) n = static_cast<int16_t>(-n);
  gOpt.*d.member = n;
  // Its key is written at once, as a tick writes it: an entry left in memory
  // alone would be lost with the program (a close answered いいえ, a file
  // never saved) while the window showed it stored.
  SaveSetting(kAppName, "OPTION", fOptCheckKey(d.check), std::to_string(n));
  return OptBoxResult::Stored;
}

OptCtl fOptBoxEsc(OptForm& f, OptBox b) {
  if (b < 0 || b >= kOptBoxCount) return kCheckNIDO;
  const BoxDef& d = kBoxes[b];
  f.BoxText[b] = std::to_string(std::min(std::abs(static_cast<int>(gOpt.*d.member)), 32767));
  return d.check;
}

}  // namespace hm
