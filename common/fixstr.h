#pragma once
// FixStr<N>: a fixed-length text of exactly N characters, as the records keep
// their names and marks. The characters are stored as UTF-8 in an inline
// buffer (no heap), so copying a record for an undo snapshot never allocates.
// Assigning a longer text keeps its first N characters; a shorter one is
// padded with ASCII blanks. A new FixStr holds N blanks.
//
//   FixStr<16> name = "1年A組";   // "1年A組" + 11 blanks
//   std::string_view v = name;    // the full N characters, blanks included
//   Trim(name)                    // trimmed text (text.h)
//   name.charAt(3)                // "A" (1-based, one character)
//   name.setChar(3, "B")          // replaces character 3 in place
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace hm {

namespace fixstr_detail {
// Byte length of the UTF-8 character that starts at s[0] (1 for an invalid
// sequence, so a broken byte is taken as one character of its own).
inline int charBytes(std::string_view s) {
  const auto c = static_cast<unsigned char>(s[0]);
  int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (n > static_cast<int>(s.size())) return 1;
  for (int i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
  return n;
}
}  // namespace fixstr_detail

template <int N>
class FixStr {
  static_assert(N > 0 && N <= 256, "FixStr length out of range");

public:
  static constexpr int kChars = N;

  FixStr() { clear(); }
  FixStr(std::string_view s) { assign(s); }  // NOLINT: implicit on purpose
  FixStr(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }
  FixStr(const std::string& s) { assign(std::string_view(s)); }

  FixStr& operator=(std::string_view s) { assign(s); return *this; }
  FixStr& operator=(const char* s) { assign(s ? std::string_view(s) : std::string_view()); return *this; }
  FixStr& operator=(const std::string& s) { assign(std::string_view(s)); return *this; }

  // N blanks.
  void clear() {
    std::memset(buf_, ' ', N);
    buf_[N] = '\0';
    len_ = N;
  }

  // Keeps the first N characters of s and pads with blanks.
  void assign(std::string_view s) {
    int bytes = 0, chars = 0;
    std::size_t pos = 0;
    while (chars < N && pos < s.size()) {
      int n = fixstr_detail::charBytes(s.substr(pos));
      std::memcpy(buf_ + bytes, s.data() + pos, n);
      bytes += n;
      pos += n;
      ++chars;
    }
    for (; chars < N; ++chars) buf_[bytes++] = ' ';
    buf_[bytes] = '\0';
    len_ = static_cast<uint16_t>(bytes);
  }

  std::string_view view() const { return std::string_view(buf_, len_); }
  operator std::string_view() const { return view(); }  // NOLINT: implicit on purpose
  std::string str() const { return std::string(buf_, len_); }
  const char* c_str() const { return buf_; }
  int byteSize() const { return len_; }

  // Character k (1-based) as its UTF-8 bytes; "" outside 1..N.
  std::string_view charAt(int k) const {
    if (k < 1 || k > N) return {};
    auto [off, n] = locate(k);
    return std::string_view(buf_ + off, n);
  }

  // Replaces character k (1-based) by the first character of ch (a blank when
  // ch is empty); positions outside 1..N are ignored. The length stays N.
  void setChar(int k, std::string_view ch) {
    if (k < 1 || k > N) return;
    std::string_view c = ch.empty() ? std::string_view(" ") : ch.substr(0, fixstr_detail::charBytes(ch));
    auto [off, n] = locate(k);
    const int newLen = len_ - n + static_cast<int>(c.size());
    std::memmove(buf_ + off + c.size(), buf_ + off + n, len_ - off - n);
    std::memcpy(buf_ + off, c.data(), c.size());
    len_ = static_cast<uint16_t>(newLen);
    buf_[len_] = '\0';
  }

  friend bool operator==(const FixStr& a, const FixStr& b) { return a.view() == b.view(); }
  friend bool operator==(const FixStr& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const FixStr& a, const char* b) { return a.view() == std::string_view(b); }
  friend auto operator<=>(const FixStr& a, const FixStr& b) { return a.view() <=> b.view(); }

private:
  struct Loc {
    int off;
    int n;
  };
  Loc locate(int k) const {
    int off = 0;
    std::string_view v = view();
    for (int i = 1; i < k; ++i) off += fixstr_detail::charBytes(v.substr(off));
    return {off, fixstr_detail::charBytes(v.substr(off))};
  }

  char buf_[4 * N + 1];
  uint16_t len_;
};

}  // namespace hm
