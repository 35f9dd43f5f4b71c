#include "common/gridtext.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "common/globals.h"

namespace hm {

namespace {

constexpr int kTailLen = 36;  // "CJ" and 17 two-digit cells

// Every cell takes exactly two characters, or the cells after it would be
// read shifted. The values a grid holds are 0..99; anything else (only a
// damaged file or a colour beyond 24 bits brings one) is written as 0, which
// is also what the reader makes of it.
void appendCell(std::string& out, int v) {
  if (v < 0 || v > 99) v = 0;
  out += static_cast<char>('0' + v / 10);
  out += static_cast<char>('0' + v % 10);
}

// The text as a sequence of characters: positions count characters, and a
// grid text is ASCII unless it was damaged.
class CharText {
public:
  explicit CharText(std::string_view s) {
    bool ascii = true;
    for (unsigned char c : s) ascii = ascii && c < 0x80;
    if (ascii) {
      bytes_ = s;
      return;
    }
    for (std::size_t i = 0; i < s.size();) {
      std::size_t n = 1;
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0xC0) n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      while (n > 1 && (i + n > s.size())) --n;
      // Anything other than an ASCII character only ends a number.
      wide_.push_back(n == 1 && c < 0x80 ? static_cast<char>(c) : '\x01');
      i += n;
    }
    bytes_ = std::string_view(wide_.data(), wide_.size());
  }
  std::size_t size() const { return bytes_.size(); }
  char at(std::size_t i) const { return bytes_[i]; }
  std::string_view sub(std::size_t pos, std::size_t n) const {
    return pos >= bytes_.size() ? std::string_view() : bytes_.substr(pos, n);
  }

private:
  std::string_view bytes_;
  std::vector<char> wide_;
};

// A number from at most two characters: leading blanks skipped, an optional
// sign, then decimal digits up to the first other character; none gives 0.
// A negative cell ("-1") is no value a grid holds: it reads as 0.
int16_t readPair(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
  int v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
  return static_cast<int16_t>(neg ? 0 : v);
}

// Division and remainder as the carriers define them: floor for the
// quotient, the remainder keeping the sign of the dividend.
int32_t floorDiv(int32_t a, int32_t b) {
  int32_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int16_t flagFromCell(int cell) {
  const int v = cell - 1;
  return static_cast<int16_t>(v == 0 || v == 1 ? v : 0);
}

}  // namespace

std::string fGridToStr(const SlotGrid& grid, int days, int periods) {
  std::string out;
  if (days > 0 && periods > 0) out.reserve((days + 1) * (2 * (periods + 1) + 1) + kTailLen);
  for (int d = 0; d <= days; ++d) {
    for (int p = 0; p <= periods; ++p) {
      if (d < kGridDays && p < kGridPeriods) appendCell(out, grid.at(d, p));
      else appendCell(out, 0);
    }
    out += '-';
  }
  out += "CJ";
  for (int p = 0; p < kGridPeriods; ++p) appendCell(out, grid.at(0, p));
  return out;
}

std::string fGridToStr(const SlotGrid& grid) { return fGridToStr(grid, gData.Nissuu, gData.Jigensuu); }

SlotGrid fStrToGrid(std::string_view text, int days, int periods) {
  SlotGrid g;
  const CharText t(text);
  std::size_t pos = 0;
  for (int d = 0; d <= days && pos < t.size(); ++d) {
    for (int p = 0; p <= periods; ++p) {
      // Cells outside the grid (a frame beyond 12 days or 16 periods) are
      // skipped; past the end of the text every cell stays 0.
      if (d < kGridDays && p < kGridPeriods) g.at(d, p) = readPair(t.sub(pos, 2));
      pos += 2;
    }
    pos += 1;
  }
  const std::size_t tailStart = t.size() > kTailLen ? t.size() - kTailLen : 0;
  if (t.sub(tailStart, 2) == "CJ") {
    std::size_t q = tailStart + 2;
    for (int p = 0; p < kGridPeriods; ++p, q += 2) g.at(0, p) = readPair(t.sub(q, 2));
  }
  return g;
}

SlotGrid fStrToGrid(std::string_view text) { return fStrToGrid(text, gData.Nissuu, gData.Jigensuu); }

namespace {
constexpr std::size_t kFullMaskLen = (kMaxDays + 1) * (2 * (kMaxPeriods + 1) + 1) + kTailLen;
}

std::string fMaskToSetting(const SlotGrid& mask) { return fGridToStr(mask, kMaxDays, kMaxPeriods); }

SlotGrid fSettingToMask(std::string_view text) {
  if (text.size() == kFullMaskLen && text.substr(kFullMaskLen - kTailLen, 2) == "CJ")
    return fStrToGrid(text, kMaxDays, kMaxPeriods);
  return fStrToGrid(text);
}

void sGridColorSET(SlotGrid& grid, int32_t color, int16_t colorNo) {
  const int32_t r = color % 256;
  grid.at(0, 16) = static_cast<int16_t>(r % 100);
  grid.at(0, 15) = static_cast<int16_t>(floorDiv(r, 100));
  const int32_t g = floorDiv(color, 256) % 256;
  grid.at(0, 14) = static_cast<int16_t>(g % 100);
  grid.at(0, 13) = static_cast<int16_t>(floorDiv(g, 100));
  const int32_t b = floorDiv(color, 65536) % 256;
  grid.at(0, 12) = static_cast<int16_t>(b % 100);
  grid.at(0, 11) = static_cast<int16_t>(floorDiv(b, 100));
  const int32_t n = colorNo % 10000;
  grid.at(0, 10) = static_cast<int16_t>(n % 100);
  grid.at(0, 9) = static_cast<int16_t>(floorDiv(n, 100));
}

GridColor sGridColorGET(const SlotGrid& grid) {
  auto c = [&](int p) { return static_cast<int64_t>(grid.at(0, p)); };
  const int64_t color = ((c(11) * 100 + c(12)) * 256 + c(13) * 100 + c(14)) * 256 + c(15) * 100 + c(16);
  const int64_t no = c(9) * 100 + c(10);
  GridColor out;
  if (color >= INT32_MIN && color <= INT32_MAX) out.Color = static_cast<int32_t>(color);
  if (no >= INT16_MIN && no <= INT16_MAX) out.ColorNo = static_cast<int16_t>(no);
  return out;
}

void sLessonFlagSET(LessonRec& rec) {
  rec.Grid.at(0, 4) = static_cast<int16_t>(rec.Gozen + 1);
  rec.Grid.at(0, 5) = static_cast<int16_t>(rec.Mask * 2);
  rec.Grid.at(0, 6) = static_cast<int16_t>(rec.NoRenzoku + 1);
  rec.Grid.at(0, 7) = static_cast<int16_t>(rec.TwoPerDay + 1);
  rec.Grid.at(0, 8) = rec.NoCount;
}

void sLessonFlagGET(LessonRec& rec) {
  rec.Gozen = flagFromCell(rec.Grid.at(0, 4));
  rec.Mask = rec.Grid.at(0, 5) == 2 ? 1 : 0;
  rec.NoRenzoku = flagFromCell(rec.Grid.at(0, 6));
  rec.TwoPerDay = flagFromCell(rec.Grid.at(0, 7));
  rec.NoCount = rec.Grid.at(0, 8);
}

void sClassMaskSET(ClassRec& rec) { rec.Grid.at(0, 7) = rec.Mask == 1 ? 2 : 0; }

void sClassMaskGET(ClassRec& rec) { rec.Mask = rec.Grid.at(0, 7) == 2 ? 1 : 0; }

}  // namespace hm
