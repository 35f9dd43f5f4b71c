#pragma once
// Items of a timetable file, read one after the other the way the files were
// always read: a comma and a line end both close an item, a quoted item runs
// from its opening to its closing quote (commas and line ends inside belong
// to the text), blanks before an item and after an unquoted item are dropped,
// and anything between a closing quote and the next delimiter is skipped. A
// line with one item too many or too few is therefore not refused; it shifts
// every later item.
//
// The tokeniser works on the UTF-8 text of the whole file (fReadTextCp932)
// and hands out views into it, so reading allocates nothing but the texts the
// caller keeps. Every read returns 0 or an error number:
//   62 (kErrPastEnd)       no item left: the file ends early
//   13 kErrHmeTypeMismatch an integer item that holds no number
//   6  kErrHmeOverflow     a number outside its type
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixstr.h"
#include "platform/files.h"

// Returns the error number of a read that failed.
#define HME_TRY(expr)             \
  do {                            \
    if (const int e_ = (expr)) {  \
      return e_;                  \
    }                             \
  } while (0)

namespace hm {

// Error numbers of reading timetable files, beside those of files.h.
enum HmeErr : int {
  kErrHmeOverflow = 6,       // a number outside its type
  kErrHmeSubscript = 9,      // a count or index outside the data model
  kErrHmeTypeMismatch = 13,  // an item that is no number
  kErrHmeVersion = 1098,     // the header's format version is not ours
  kErrHmeKeyword = 1099,     // a section keyword is not the one expected there
};

// A text of no fixed length (a school name, a comment, a memo) keeps at most
// this many characters: far more than any such field is meant to hold, and
// small enough that a damaged file cannot make one text of the whole file.
constexpr int kMaxTextChars = 1024;

class HmeTokenizer {
public:
  explicit HmeTokenizer(std::string_view text) : s_(text) {}

  // The next item as it stands (a quoted item without its quotes).
  int item(std::string_view& out, bool* quoted = nullptr);

  // Typed reads. A quoted item holding a number is read as that number; a
  // text is cut to kMaxTextChars characters (a FixStr to its own length).
  int text(std::string& out);
  template <int N>
  int text(FixStr<N>& out) {
    std::string_view v;
    const int e = item(v);
    if (e == 0) out.assign(v);
    return e;
  }
  int int16(int16_t& out);
  int int32(int32_t& out);
  int byte(uint8_t& out);

  // A section keyword line: the keyword text and a number (read as Integer
  // into count when given, else as a 32-bit number and dropped). The number
  // is read before the keyword is compared, so a count arrives even when the
  // keyword then fails with 1099.
  int keyword(std::string_view expected, int16_t* count = nullptr);

  // Drops n items; the error of the first that is missing.
  int skip(int n) {
    std::string_view v;
    for (int i = 0; i < n; ++i) HME_TRY(item(v));
    return 0;
  }
  // Drops items up to and with the text marker, or to the end of the file.
  void skipTo(std::string_view marker) {
    std::string_view v;
    while (item(v) == 0)
      if (v == marker) return;
  }

  bool atEnd() const { return pos_ >= s_.size(); }
  // Nothing but blanks, line ends and an end-of-file mark left.
  bool restIsBlank() const { return s_.find_first_not_of(" \t\r\n\x1a", pos_) == std::string_view::npos; }
  std::size_t position() const { return pos_; }

private:
  void closeItem();

  std::string_view s_;
  std::size_t pos_ = 0;
};

// Number conversions of an item's text. Blanks around the number are
// allowed, a sign, decimal digits and a fraction (rounded half to even as the
// 16-bit conversion always did). 0, 13 or 6.
int fHmeParseInt(std::string_view item, int32_t lo, int32_t hi, int32_t& out);

// The number a text begins with after leading blanks (a sign and decimal
// digits), 0 when it begins with none. Never fails; the result saturates at
// the 32-bit range.
int32_t fHmeLeadingNumber(std::string_view text);

}  // namespace hm
