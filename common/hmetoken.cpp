/*
 * Cuts the file's text into items and turns them into texts and range-checked integers. Every
 * typed read goes through item(), which moves the shared position past one item and its delimiter,
 * so calls must follow the file's order exactly. The integer reads then pass the view to
 * fHmeParseInt, whose error they return with the item already consumed.
 */
#include "common/hmetoken.h"

#include <cmath>
#include <limits>

namespace hm {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void HmeTokenizer::closeItem() {
  // Skip to the delimiter and consume it; CR LF is one line end.
  while (pos_ < s_.size() && s_[pos_] != ',' && !isLineEnd(s_[pos_])) ++pos_;
  // The last item needs no delimiter: it is still returned, and the next call reports the end.
  if (pos_ >= s_.size()) return;
  if (s_[pos_] == '\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
}

int HmeTokenizer::item(std::string_view& out, bool* quoted) {
  while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
  // Only blanks were skipped, so an empty line or two adjacent commas still give an empty item
  // with result 0.
  if (pos_ >= s_.size()) return kErrPastEnd;
  if (s_[pos_] == '"') {
    const std::size_t close = s_.find('"', pos_ + 1);
    if (close == std::string_view::npos) {
      // An opening quote without its closing one: the file ends inside a text.
      pos_ = s_.size();
      return kErrPastEnd;
    }
    out = s_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    if (quoted) *quoted = true;
    closeItem();
    return 0;
  }
  const std::size_t start = pos_;
  while (pos_ < s_.size() && s_[pos_] != ',' && !isLineEnd(s_[pos_])) ++pos_;
  std::size_t end = pos_;
  while (end > start && isBlank(s_[end - 1])) --end;
  out = s_.substr(start, end - start);
  if (quoted) *quoted = false;
  closeItem();
  return 0;
}

int HmeTokenizer::text(std::string& out) {
  std::string_view v;
  const int e = item(v);
  if (e != 0) return e;
  // Cut at a character boundary after kMaxTextChars characters.
  std::size_t pos = 0;
  for (int n = 0; n < kMaxTextChars && pos < v.size(); ++n) pos += fixstr_detail::charBytes(v.substr(pos));
  out.assign(v.substr(0, pos));
  return 0;
}

int HmeTokenizer::int16(int16_t& out) {
  std::string_view v;
  int e = item(v);
  if (e != 0) return e;
  int32_t n = 0;
  e = fHmeParseInt(v, INT16_MIN, INT16_MAX, n);
  // On failure the caller's variable keeps its old value.
  if (e == 0) out = static_cast<int16_t>(n);
  return e;
}

int HmeTokenizer::int32(int32_t& out) {
  std::string_view v;
  int e = item(v);
  if (e != 0) return e;
  return fHmeParseInt(v, INT32_MIN, INT32_MAX, out);
}

int HmeTokenizer::byte(uint8_t& out) {
  std::string_view v;
  int e = item(v);
  if (e != 0) return e;
  int32_t n = 0;
  e = fHmeParseInt(v, 0, 255, n);
  if (e == 0) out = static_cast<uint8_t>(n);
  return e;
}

int HmeTokenizer::keyword(std::string_view expected, int16_t* count) {
  std::string_view kw;
  int e = item(kw);
  if (e != 0) return e;
  if (count) {
    e = int16(*count);
  } else {
    int32_t unused = 0;
    e = int32(unused);
  }
  if (e != 0) return e;
  return kw == expected ? 0 : kErrHmeKeyword;
}

int fHmeParseInt(std::string_view v, int32_t lo, int32_t hi, int32_t& out) {
  std::size_t i = 0;
  while (i < v.size() && isBlank(v[i])) ++i;
  std::size_t end = v.size();
  while (end > i && isBlank(v[end - 1])) --end;
  if (i >= end) return kErrHmeTypeMismatch;
  bool neg = false;
  if (v[i] == '+' || v[i] == '-') neg = v[i++] == '-';
  int64_t whole = 0;
  bool digits = false, big = false;
  for (; i < end && v[i] >= '0' && v[i] <= '9'; ++i) {
    digits = true;
    // Below 2^40 another digit cannot overflow 64 bits, and the result still converts to double
    // exactly. Leading zeros never trip the limit.
    if (whole < (int64_t{1} << 40)) whole = whole * 10 + (v[i] - '0');
    else big = true;
  }
  double frac = 0;
  if (i < end && v[i] == '.') {
    double scale = 0.1;
    for (++i; i < end && v[i] >= '0' && v[i] <= '9'; ++i, scale /= 10) {
      digits = true;
      frac += (v[i] - '0') * scale;
    }
  }
  // Both "5." and ".5" pass, while a lone sign, "12a" or "1e5" is a mismatch. Being tested before
  // big, an overlong number with trailing letters gives 13, not 6.
  if (!digits || i != end) return kErrHmeTypeMismatch;
  if (big) return kErrHmeOverflow;
  double value = static_cast<double>(whole) + frac;
  if (frac != 0) value = std::nearbyint(value);  // half to even (default rounding mode)
  if (neg) value = -value;
  // The range applies to the rounded value: for int16, 32767.4 becomes 32767 and passes, while
  // 32767.5 rounds to 32768 and gives 6.
  if (value < lo || value > hi) return kErrHmeOverflow;
  out = static_cast<int32_t>(value);
  return 0;
}

// Unlike fHmeParseInt, this stops at the first non-digit, so "12a" gives 12 and "3.9" gives 3.
int32_t fHmeLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
  int64_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // Clamping after each digit keeps the next multiplication by ten within 64 bits, however long
    // the digit run.
    if (v > std::numeric_limits<int32_t>::max()) v = std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(neg ? -v : v);
}

}  // namespace hm
