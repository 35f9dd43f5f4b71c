#pragma once
// Text helpers. In memory every text is UTF-8; code page 932 (the Windows
// Japanese code page, wider than strict Shift_JIS) is used only at file
// boundaries. Lengths and positions are counted in characters unless the name
// says bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace hm {

// UTF-8 -> CP932 bytes. Characters without a CP932 form become "?"; returns
// false when that happened.
bool cp932Encode(std::string_view utf8, std::string& bytes);
std::string toCp932(std::string_view utf8);
// CP932 bytes -> UTF-8. Invalid bytes become U+FFFD; a text that cannot be
// converted (too long for the converter, no memory) gives an empty text.
std::string fromCp932(std::string_view bytes);

// Half-width -> full-width (letters, digits, signs, blank, katakana with the
// voiced marks joined: "ｶﾞ" -> "ガ") and back.
std::string toWide(std::string_view utf8);
std::string toNarrow(std::string_view utf8);

// A text made ready for a case-blind containment test: ASCII and full-width
// Latin letters to lower case. With kanaAndWidth as well hiragana as
// katakana and everything half-width first, so "ひ" finds "ﾋ" and "１" "1".
std::string fFoldText(std::string_view s, bool kanaAndWidth = false);

// Blanks are ASCII spaces only; the full-width blank "　" is content.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Number of characters, and the CP932 byte width used by fixed-width layouts.
int Len(std::string_view utf8);
int LenB(std::string_view utf8);
// Character-based slices (1-based start for Mid, as the callers think of it).
std::string Left(std::string_view utf8, int n);
std::string Right(std::string_view utf8, int n);
std::string Mid(std::string_view utf8, int start, int n = -1);
// Pads with blanks or cuts to exactly n characters.
std::string FixLen(std::string_view utf8, int n);
// Repeats a character.
std::string String(int n, std::string_view ch);

// Leading number of a text: blanks skipped, "&H"/"&O" prefixes, stops at the
// first character that cannot continue a number; "" or no number gives 0.
double Val(std::string_view s);
// Whole text is a number (surrounding blanks allowed).
bool IsNumeric(std::string_view s);

// Conversion to a 16-bit / 32-bit integer with round-half-to-even. Returns
// false (and leaves out unchanged) when the value is outside the range.
bool CInt(double v, int16_t& out);
bool CLng(double v, int32_t& out);
// Convenience for values already known to fit: clamps instead of failing.
int16_t CIntClamp(double v);

// A number as the classic Str$ writes it: one leading blank for the sign of a
// non-negative value (" 5", "-5").
std::string Str(long v);

// "yyyy/mm/dd" and "hh:mm:ss".
std::string FormatDate(int y, int m, int d);
std::string FormatTime(int h, int mi, int s);

// Replaces every occurrence of from by to.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);

}  // namespace hm
