/*
 * Commits the typed limit only after the number check and the range check both pass; text stays
 * rewritten even when the entry is refused.
 */
#include "common/seigen.h"

#include "common/globals.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

bool fSeigenSET(std::string& text) {
  text = toNarrow(text);
  if (!IsNumeric(text)) {
    MsgBox("数字で入力してください", MsgButtons::OK, MsgIcon::None, "入力エラー");
    return false;
  }
  const double v = Val(Trim(text));
  int16_t n = 0;
  // The range applies before rounding: 4.6 is refused although it would round to 5.
  if (v < 5 || v > 32000 || !CInt(v, n)) {
    MsgBox("秒数は５～３２，０００までの範囲で指定してください", MsgButtons::OK, MsgIcon::None, "入力エラー");
    return false;
  }
  gOpt.SEIGEN = n;
  SaveSetting(kAppName, "OPTION", "SEIGEN", std::to_string(n));
  return true;
}

}  // namespace hm
