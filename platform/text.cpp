#include "platform/text.h"

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <bitset>
#include <climits>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

namespace hm {
namespace {

// ICU's name for the Microsoft variant of Shift_JIS (NEC and IBM extension
// rows, "～" as U+FF5E, "－" as U+FF0D). "Shift_JIS" and "cp932" resolve to
// the same table on current ICU, but the explicit name keeps it that way.
constexpr const char* kCp932Name = "ibm-943_P15A-2003";

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Set by the encode callback when a character had to be replaced.
struct EncodeState {
  bool lost = false;
};

void U_CALLCONV onUnmappable(const void* context, UConverterFromUnicodeArgs* args, const UChar*,
                             int32_t, UChar32, UConverterCallbackReason reason, UErrorCode* err) {
  if (reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR) {
    static_cast<EncodeState*>(const_cast<void*>(context))->lost = true;
    *err = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
  }
}

// ICU would give U+001A for a lone invalid byte; U+FFFD is what a reader of
// the text expects to see.
void U_CALLCONV onInvalidBytes(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                               UConverterCallbackReason reason, UErrorCode* err) {
  if (reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR) {
    static const UChar kReplacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
  }
}

// A converter keeps state while converting, so every thread gets its own.
UConverter* cp932Converter() {
  thread_local ConverterPtr conv = [] {
    UErrorCode err = U_ZERO_ERROR;
    ConverterPtr c(ucnv_open(kCp932Name, &err));
    if (U_FAILURE(err)) c.reset();
    return c;
  }();
  return conv.get();
}

icu::UnicodeString toUnicode(std::string_view utf8) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string toUtf8(const icu::UnicodeString& u) {
  std::string out;
  u.toUTF8String(out);
  return out;
}

// Characters that take two bytes in CP932. Single-byte ones are ASCII and the
// half-width katakana; anything outside the table is written as "?" (1 byte).
const std::bitset<0x10000>& cp932TwoByte() {
  static const std::bitset<0x10000> table = [] {
    std::bitset<0x10000> t;
    UConverter* conv = cp932Converter();
    if (!conv) return t;
    UErrorCode err = U_ZERO_ERROR;
    icu::UnicodeSet set, withFallbacks;
    ucnv_getUnicodeSet(conv, set.toUSet(), UCNV_ROUNDTRIP_SET, &err);
    // ICU always uses its fallbacks for private-use characters.
    ucnv_getUnicodeSet(conv, withFallbacks.toUSet(), UCNV_ROUNDTRIP_AND_FALLBACK_SET, &err);
    if (U_FAILURE(err)) return t;
    withFallbacks.retain(0xE000, 0xF8FF);
    set.addAll(withFallbacks);
    for (int32_t r = 0; r < set.getRangeCount(); ++r) {
      for (UChar32 c = set.getRangeStart(r); c <= set.getRangeEnd(r) && c < 0x10000; ++c) {
        if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) continue;
        t.set(static_cast<size_t>(c));
      }
    }
    return t;
  }();
  return table;
}

// Byte offset of the character with 0-based index n (or the end).
size_t offsetOfChar(std::string_view s, int n) {
  int32_t i = 0;
  const auto len = static_cast<int32_t>(s.size());
  while (n > 0 && i < len) {
    U8_FWD_1(s.data(), i, len);
    --n;
  }
  return static_cast<size_t>(i);
}

// The transliterators take milliseconds to build; one per thread, built once.
struct WidthTransliterators {
  std::unique_ptr<icu::Transliterator> wide, narrow;
  WidthTransliterators() {
    UErrorCode err = U_ZERO_ERROR;
    UParseError pe;
    // CP932 has no ヷ/ヺ and no combining voiced marks: those are written as
    // the kana followed by the spacing mark, so the result still encodes.
    wide.reset(icu::Transliterator::createFromRules(
        "hm-wide",
        u"ﾜﾞ > ワ゛; ｦﾞ > ヲ゛; ::Halfwidth-Fullwidth; \\u3099 > \\u309B; \\u309A > \\u309C;",
        UTRANS_FORWARD, pe, err));
    if (U_FAILURE(err)) wide.reset();
    err = U_ZERO_ERROR;
    // Arrows, box line, ■, ○ and the full-width currency signs would become
    // half-width forms CP932 does not have; they stay as they are.
    // The spacing voiced marks narrow to the half-width marks, as the
    // combining ones do.
    narrow.reset(icu::Transliterator::createFromRules(
        "hm-narrow",
        u"::[^\\u2190-\\u2193\\u2502\\u25A0\\u25CB\\uFFE0-\\uFFE6] Fullwidth-Halfwidth;"
        u" \\u309B > \\uFF9E; \\u309C > \\uFF9F;",
        UTRANS_FORWARD, pe, err));
    if (U_FAILURE(err)) narrow.reset();
  }
};

WidthTransliterators& widthTransliterators() {
  thread_local WidthTransliterators t;
  return t;
}

bool isValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "&H"/"&O" values: up to 16 bits they read as a signed 16-bit number, up to
// 32 bits as a signed 32-bit number ("&HFFFF" is -1), as the classic reader did.
double radixValue(uint64_t v, bool overflow) {
  if (overflow) return 0;
  if (v <= 0xFFFFu) return static_cast<int16_t>(static_cast<uint16_t>(v));
  if (v <= 0xFFFFFFFFu) return static_cast<int32_t>(static_cast<uint32_t>(v));
  return static_cast<double>(v);
}

}  // namespace

bool cp932Encode(std::string_view utf8, std::string& bytes) {
  bytes.clear();
  UConverter* conv = cp932Converter();
  const icu::UnicodeString u = toUnicode(utf8);
  if (!conv) {
    bytes.assign(static_cast<size_t>(u.countChar32()), '?');
    return u.isEmpty();
  }
  EncodeState state;
  UErrorCode err = U_ZERO_ERROR;
  ucnv_reset(conv);
  ucnv_setFromUCallBack(conv, onUnmappable, &state, nullptr, nullptr, &err);
  // Every UTF-16 unit gives at most two bytes.
  bytes.resize(static_cast<size_t>(u.length()) * 2 + 1);
  err = U_ZERO_ERROR;
  const int32_t n = ucnv_fromUChars(conv, bytes.data(), static_cast<int32_t>(bytes.size()),
                                    u.getBuffer(), u.length(), &err);
  if (U_FAILURE(err)) {
    bytes.clear();
    return false;
  }
  bytes.resize(static_cast<size_t>(n));
  // Invalid UTF-8 became U+FFFD on the way in, so it is reported as lost too.
  return !state.lost;
}

std::string toCp932(std::string_view utf8) {
  std::string bytes;
  cp932Encode(utf8, bytes);
  return bytes;
}

std::string fromCp932(std::string_view bytes) {
  UConverter* conv = cp932Converter();
  // The converter counts in 32 bits; a longer text is not converted at all
  // rather than cut.
  if (!conv || bytes.empty() || bytes.size() >= static_cast<size_t>(INT32_MAX)) return {};
  UErrorCode err = U_ZERO_ERROR;
  ucnv_reset(conv);
  ucnv_setToUCallBack(conv, onInvalidBytes, nullptr, nullptr, nullptr, &err);
  // One byte never gives more than one UTF-16 unit.
  icu::UnicodeString u;
  const auto cap = static_cast<int32_t>(bytes.size()) + 1;
  UChar* buf = u.getBuffer(cap);
  if (!buf) return {};
  err = U_ZERO_ERROR;
  const int32_t n = ucnv_toUChars(conv, buf, cap, bytes.data(), static_cast<int32_t>(bytes.size()), &err);
  u.releaseBuffer(U_SUCCESS(err) ? n : 0);
  return toUtf8(u);
}

std::string toWide(std::string_view utf8) {
  auto& t = widthTransliterators();
  if (!t.wide) return std::string(utf8);
  icu::UnicodeString u = toUnicode(utf8);
  t.wide->transliterate(u);
  return toUtf8(u);
}

std::string toNarrow(std::string_view utf8) {
  auto& t = widthTransliterators();
  if (!t.narrow) return std::string(utf8);
  icu::UnicodeString u = toUnicode(utf8);
  t.narrow->transliterate(u);
  return toUtf8(u);
}

std::string fFoldText(std::string_view s, bool kanaAndWidth) {
  std::string in(s);
  if (kanaAndWidth) {
    // Hiragana (U+3041..3096, E3 81 81 .. E3 82 96) moves 0x60 up to katakana.
    std::string k;
    k.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      const auto c = static_cast<unsigned char>(in[i]);
      if (c == 0xE3 && i + 2 < in.size()) {
        const char32_t cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(in[i + 1]) & 0x3Fu) << 6) |
                            (static_cast<unsigned char>(in[i + 2]) & 0x3Fu);
        if (cp >= 0x3041 && cp <= 0x3096) {
          const char32_t kc = cp + 0x60;
          k += static_cast<char>(0xE0 | (kc >> 12));
          k += static_cast<char>(0x80 | ((kc >> 6) & 0x3F));
          k += static_cast<char>(0x80 | (kc & 0x3F));
          i += 2;
          continue;
        }
      }
      k += static_cast<char>(c);
    }
    in = toNarrow(k);
  }
  std::string out;
  out.reserve(in.size());
  for (std::size_t k = 0; k < in.size(); ++k) {
    const auto c = static_cast<unsigned char>(in[k]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c + 32);
    } else if (c == 0xEF && k + 2 < in.size() && static_cast<unsigned char>(in[k + 1]) == 0xBC &&
               static_cast<unsigned char>(in[k + 2]) >= 0xA1 && static_cast<unsigned char>(in[k + 2]) <= 0xBA) {
      // Ａ..Ｚ (EF BC A1..BA) -> ａ..ｚ (EF BD 81..9A)
      out += '\xEF';
      out += '\xBD';
      out += static_cast<char>(static_cast<unsigned char>(in[k + 2]) - 0xA1 + 0x81);
      k += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string LTrim(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

int Len(std::string_view utf8) {
  int n = 0;
  int32_t i = 0;
  const auto len = static_cast<int32_t>(utf8.size());
  while (i < len) {
    U8_FWD_1(utf8.data(), i, len);
    ++n;
  }
  return n;
}

int LenB(std::string_view utf8) {
  const auto& twoByte = cp932TwoByte();
  int n = 0;
  int32_t i = 0;
  const auto len = static_cast<int32_t>(utf8.size());
  while (i < len) {
    UChar32 c;
    U8_NEXT_OR_FFFD(utf8.data(), i, len, c);
    n += (c < 0x10000 && twoByte.test(static_cast<size_t>(c))) ? 2 : 1;
  }
  return n;
}

std::string Left(std::string_view utf8, int n) {
  if (n <= 0) return {};
  return std::string(utf8.substr(0, offsetOfChar(utf8, n)));
}

std::string Right(std::string_view utf8, int n) {
  if (n <= 0) return {};
  const int total = Len(utf8);
  if (n >= total) return std::string(utf8);
  return std::string(utf8.substr(offsetOfChar(utf8, total - n)));
}

std::string Mid(std::string_view utf8, int start, int n) {
  if (start < 1) start = 1;
  const size_t b = offsetOfChar(utf8, start - 1);
  std::string_view rest = utf8.substr(b);
  if (n < 0) return std::string(rest);
  return std::string(rest.substr(0, offsetOfChar(rest, n)));
}

std::string FixLen(std::string_view utf8, int n) {
  if (n <= 0) return {};
  const size_t cut = offsetOfChar(utf8, n);
  std::string out(utf8.substr(0, cut));
  const int have = Len(out);
  if (have < n) out.append(static_cast<size_t>(n - have), ' ');
  return out;
}

std::string String(int n, std::string_view ch) {
  if (n <= 0 || ch.empty()) return {};
  const std::string_view first = ch.substr(0, offsetOfChar(ch, 1));
  std::string out;
  out.reserve(first.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.append(first);
  return out;
}

double Val(std::string_view s) {
  size_t i = 0;
  const size_t len = s.size();
  auto skip = [&] {
    while (i < len && isValBlank(s[i])) ++i;
  };
  skip();
  if (i < len && s[i] == '&') {
    ++i;
    skip();
    int radix = 8;
    if (i < len && (s[i] == 'H' || s[i] == 'h')) {
      radix = 16;
      ++i;
    } else if (i < len && (s[i] == 'O' || s[i] == 'o')) {
      ++i;
    }
    uint64_t v = 0;
    bool any = false, overflow = false;
    for (;; ++i) {
      skip();
      if (i >= len) break;
      const int d = hexDigit(s[i]);
      if (d < 0 || d >= radix) break;
      if (v > (UINT64_MAX >> 4)) overflow = true;
      v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
      any = true;
    }
    return any ? radixValue(v, overflow) : 0.0;
  }

  // Gather the number without its blanks, then let from_chars (locale-free)
  // do the decimal conversion.
  std::string num;
  bool negative = false;
  if (i < len && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  bool digits = false, point = false;
  for (;; ++i) {
    skip();
    if (i >= len) break;
    if (isDigit(s[i])) {
      num.push_back(s[i]);
      digits = true;
    } else if (s[i] == '.' && !point) {
      num.push_back('.');
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  if (i < len && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    std::string exp = "e";
    auto skipAt = [&] {
      while (j < len && isValBlank(s[j])) ++j;
    };
    skipAt();
    if (j < len && (s[j] == '+' || s[j] == '-')) {
      if (s[j] == '-') exp.push_back('-');
      ++j;
    }
    bool expDigits = false;
    for (;; ++j) {
      skipAt();
      if (j >= len || !isDigit(s[j])) break;
      exp.push_back(s[j]);
      expDigits = true;
    }
    if (expDigits) num += exp;
  }
  double v = 0;
  const auto res = std::from_chars(num.data(), num.data() + num.size(), v, std::chars_format::general);
  if (res.ec != std::errc() || !std::isfinite(v)) return 0.0;
  return negative ? -v : v;
}

bool IsNumeric(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  const std::string_view t = s.substr(b, e - b);
  if (t.empty()) return false;
  size_t i = 0;
  if (t[0] == '&') {
    i = 1;
    int radix = 8;
    if (i < t.size() && (t[i] == 'H' || t[i] == 'h')) {
      radix = 16;
      ++i;
    } else if (i < t.size() && (t[i] == 'O' || t[i] == 'o')) {
      ++i;
    }
    const size_t first = i;
    while (i < t.size()) {
      const int d = hexDigit(t[i]);
      if (d < 0 || d >= radix) return false;
      ++i;
    }
    return i > first;
  }
  if (t[i] == '+' || t[i] == '-') ++i;
  bool digits = false;
  while (i < t.size() && isDigit(t[i])) ++i, digits = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, digits = true;
  }
  if (!digits) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t first = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    if (i == first) return false;
  }
  return i == t.size();
}

bool CInt(double v, int16_t& out) {
  if (!std::isfinite(v)) return false;
  const double r = std::nearbyint(v);  // the default rounding mode: half to even
  if (r < -32768.0 || r > 32767.0) return false;
  out = static_cast<int16_t>(r);
  return true;
}

bool CLng(double v, int32_t& out) {
  if (!std::isfinite(v)) return false;
  const double r = std::nearbyint(v);
  if (r < -2147483648.0 || r > 2147483647.0) return false;
  out = static_cast<int32_t>(r);
  return true;
}

int16_t CIntClamp(double v) {
  if (std::isnan(v)) return 0;
  if (v <= -32768.0) return -32768;
  if (v >= 32767.0) return 32767;
  return static_cast<int16_t>(std::nearbyint(v));
}

std::string Str(long v) {
  std::string digits = std::to_string(v);
  return v < 0 ? digits : " " + digits;
}

std::string FormatDate(int y, int m, int d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, m, d);
  return buf;
}

std::string FormatTime(int h, int mi, int s) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, mi, s);
  return buf;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  for (;;) {
    const size_t hit = s.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

}  // namespace hm
