#include "common/celltext.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/fixstr.h"
#include "platform/text.h"

namespace hm {

namespace {

// The characters of a UTF-8 text, one string each.
std::vector<std::string_view> chars(std::string_view s) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    const int n = fixstr_detail::charBytes(s);
    out.push_back(s.substr(0, static_cast<std::size_t>(n)));
    s.remove_prefix(static_cast<std::size_t>(n));
  }
  return out;
}

// Two bytes in code page 932. ASCII and the half-width katakana take one;
// a character the code page lacks is written as "?" and takes one too.
bool twoBytes(std::string_view ch) {
  const auto c0 = static_cast<unsigned char>(ch[0]);
  if (c0 < 0x80) return false;
  if (ch.size() == 3 && c0 == 0xEF) {
    const unsigned cp = ((c0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(ch[1]) & 0x3Fu) << 6) |
                        (static_cast<unsigned char>(ch[2]) & 0x3Fu);
    if (cp >= 0xFF61 && cp <= 0xFF9F) return false;
  }
  return LenB(ch) == 2;
}

}  // namespace

std::string fncMojiLine(const std::string& text, int width, int n) {
  const std::string s = Trim(text);
  if (s.empty()) return "";
  int line = 1;
  std::string cur;
  float w = 0;
  for (std::string_view ch : chars(s)) {
    if (twoBytes(ch)) {
      if (w + 1 > width) {
        if (line == n) return cur;
        ++line;
        cur.clear();
        w = 0;
      }
      cur += ch;
      w += 1;
    } else {
      const float c = w + 0.567f;
      if (c > width) {
        if (line == n) return cur + std::string(ch);
        ++line;
        cur.clear();
        w = 0;
      } else {
        cur += ch;
        w = c;
      }
    }
  }
  return line == n ? cur : "";
}

std::string fncClsHead(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return "";
  const auto ca = chars(a), cb = chars(b);
  std::string out;
  for (std::size_t i = 0; i < std::min(ca.size(), cb.size()); ++i) {
    if (ca[i] != cb[i]) break;
    out += ca[i];
    if (toNarrow(ca[i]) == "-") break;
  }
  return out;
}

std::string fncClsTail(const std::string& name, std::string& beginning) {
  if (name.empty() || beginning.empty()) return "、" + name;
  const auto cn = chars(name), cb = chars(beginning);
  // A name shorter than the beginning cannot continue it: it starts a new
  // run of the list, as a name sharing nothing does.
  if (cn.size() < cb.size()) {
    beginning.clear();
    return "、" + name;
  }
  for (std::size_t p = 0; p < cb.size(); ++p) {
    if (cn[p] == cb[p]) continue;
    beginning = Left(name, static_cast<int>(p));
    if (!beginning.empty()) return Mid(name, static_cast<int>(p) + 1);
    return "、" + name;
  }
  return Mid(name, static_cast<int>(cb.size()) + 1);
}

}  // namespace hm
