/*
 * Keeps the tick order of the dialog's items, reads its character count and edits the before/after
 * pairs held in gOpt. Pairs fill rows 1 to gOpt.AtoBMAX, and the edits that shorten the table
 * blank the rows above. An edit that goes through ends with sJIDOptSave; a refused or cancelled
 * one returns before it.
 */
#include "engine/edits/jid/jiddlg.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/names/jidtable.h"
#include "common/optset.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

void JidOrder::click(int k, bool ticked) {
  if (ticked && N[k + 1] == 0) {
    N[k + 1] = ++N[0];
    return;
  }
  int a = N[k + 1];
  N[k + 1] = 0;
  --N[0];
  // Closes the gap: with orders 1, 2 and 3, freeing 2 turns 3 into 2. The loop starts at 1 because
  // N[0] is the count.
  for (size_t i = 1; i < N.size(); ++i)
    if (N[i] > a) --N[i];
}

std::optional<int> fLetterNParse(std::string_view text) {
  std::string t = Trim(toNarrow(text));
  if (t.empty()) return std::nullopt;
  int dots = 0;
  for (char c : t) {
    if (c == '.') ++dots;
    else if (c < '0' || c > '9') return std::nullopt;
  }
  if (dots > 1 || t == ".") return std::nullopt;
  if (t.size() > 12) return std::nullopt;
  double v = std::stod(t[0] == '.' ? "0" + t : t);
  // So 2.5 gives 2 and 3.5 gives 4, while 0.5 becomes 0 and 9.5 becomes 10, both refused below.
  double r = std::nearbyint(v);  // the default rounding mode: halves to even
  if (r < 1 || r > 9) return std::nullopt;
  return static_cast<int>(r);
}

namespace {

int count() { return std::clamp<int>(gOpt.AtoBMAX, 0, OptionData::kJidPairRows); }

void emptyAbove(int n) {
  for (int i = n + 1; i <= OptionData::kJidPairRows; ++i) gOpt.JidPair[i] = {"", "", ""};
}

}  // namespace

bool fAtoBAdd(const std::string& before, const std::string& after) {
  int n = count();
  if (n >= kAtoBAddMax) {
    MsgBox("登録出来る数を超過しました。不要な行を削除してから追加して下さい", MsgButtons::OK, MsgIcon::Exclamation,
           "登録可能数を超過");
    return false;
  }
  std::string a = Trim(before), b = Trim(after);
  int at = 0;
  for (int i = 1; i <= n && at == 0; ++i)
    if (gOpt.JidPair[i][1] == a) at = i;
  if (at == 0) at = ++n;
  gOpt.JidPair[at][1] = a;
  gOpt.JidPair[at][2] = b;
  gOpt.AtoBMAX = static_cast<int16_t>(n);
  sJIDOptSave();
  return true;
}

void fAtoBDeleteRow(int r) {
  int n = count();
  if (r < 1 || r > n) return;
  for (int i = r; i < n; ++i) gOpt.JidPair[i] = gOpt.JidPair[i + 1];
  gOpt.AtoBMAX = static_cast<int16_t>(n - 1);
  emptyAbove(n - 1);
  sJIDOptSave();
}

void fAtoBClearAll() {
  gOpt.AtoBMAX = 0;
  emptyAbove(0);
  sJIDOptSave();
}

void fAtoBReadFile() {
  // The table is emptied before the read, so these copies are the only way back when JIDTableGET
  // returns false.
  const auto keepPairs = gOpt.JidPair;
  const int16_t keepCount = gOpt.AtoBMAX;
  gOpt.AtoBMAX = 0;
  emptyAbove(0);
  if (!JIDTableGET()) {
    gOpt.JidPair = keepPairs;
    gOpt.AtoBMAX = keepCount;
    return;
  }
  sJIDOptSave();
}

}  // namespace hm
