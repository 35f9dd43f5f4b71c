/*
 * Replaces characters one for one, so a CR LF pair inside a text leaves two blanks; only blanks at
 * the ends are trimmed.
 */
#include "common/crlfcut.h"

#include "platform/text.h"

namespace hm {

std::string sCrLfCut(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return Trim(s);
}

std::string fQuoteReplace(std::string_view text) {
  return Replace(Replace(text, "\"", "'"), "”", "’");
}

std::string fQuoteWide(std::string_view text) { return Replace(text, "\"", "＂"); }

}  // namespace hm
