#include "common/names/nametext.h"

#include "common/crlfcut.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/names/namedata.h"
#include "platform/text.h"

#ifndef HM_NAME_DATA_DIR
#define HM_NAME_DATA_DIR ""
#endif
#ifndef HM_NAME_DATA_FROM_BIN
#define HM_NAME_DATA_FROM_BIN "../share/harumoai/"
#endif

namespace hm {

std::string NameDataDir = HM_NAME_DATA_DIR;

std::vector<std::string> fTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string fBlankMarks(std::string_view line, std::initializer_list<std::string_view> marks) {
  std::string s(line);
  for (std::string_view m : marks) s = Trim(Replace(s, m, " "));
  return s;
}

std::string fNameLineNorm(std::string_view line) { return fBlankMarks(line, {"\t", "\"", "”", "“"}); }

std::vector<std::string> fNameLineSplit(std::string_view line, int maxFields) {
  std::vector<std::string> fields;
  if (line.empty()) return fields;
  static constexpr std::string_view kWide = "，";
  std::size_t start = 0, i = 0;
  while (i < line.size()) {
    if (maxFields > 0 && static_cast<int>(fields.size()) == maxFields - 1) break;
    std::size_t w = 0;
    if (line[i] == ',') w = 1;
    else if (line.substr(i, kWide.size()) == kWide) w = kWide.size();
    if (w == 0) {
      ++i;
      continue;
    }
    fields.emplace_back(line.substr(start, i - start));
    i += w;
    start = i;
  }
  fields.emplace_back(line.substr(start));
  return fields;
}

namespace {

constexpr std::string_view kWideComma = "，";
// Stand-ins for the commas and quotes inside a quoted field while the line is
// made ready and cut: noncharacters, which no code-page text can hold.
constexpr std::string_view kCommaMark = "\xEF\xBF\xBF";      // U+FFFF
constexpr std::string_view kWideCommaMark = "\xEF\xBF\xBE";  // U+FFFE
constexpr std::string_view kQuoteMark = "\xEF\xB7\x90";      // U+FDD0

std::size_t separatorAt(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  if (s[i] == ',') return 1;
  return s.substr(i, kWideComma.size()) == kWideComma ? kWideComma.size() : 0;
}

// The quoted field that starts at i (a quote right at the start of a field),
// its commas and doubled quotes as stand-ins, when it closes right before a
// separator or the end of the line and holds something the quotes protect;
// end is then where the field ends, else where the search stopped.
bool quotedField(std::string_view raw, std::size_t i, std::string& content, std::size_t& end) {
  content.clear();
  bool marked = false;
  std::size_t j = i + 1;
  end = raw.size();
  while (j < raw.size()) {
    if (raw[j] == '"') {
      if (j + 1 < raw.size() && raw[j + 1] == '"') {
        content += kQuoteMark;
        marked = true;
        j += 2;
        continue;
      }
      end = j + 1;
      return marked && (end == raw.size() || separatorAt(raw, end) > 0);
    }
    if (const std::size_t w = separatorAt(raw, j)) {
      content += w == 1 ? kCommaMark : kWideCommaMark;
      marked = true;
      j += w;
      continue;
    }
    content += raw[j++];
  }
  return false;
}

std::string unmark(std::string s) {
  if (s.find('\xEF') == std::string::npos) return s;
  return Replace(Replace(Replace(s, kCommaMark, ","), kWideCommaMark, kWideComma), kQuoteMark, "\"");
}

bool numberText(std::string_view field, double& v) {
  std::string t = Replace(Replace(field, ",", ""), "，", "");
  t = Trim(t);
  if (t.empty() || !IsNumeric(t)) return false;
  v = Val(t);
  return true;
}

}  // namespace

std::vector<std::string> fNameLineFields(std::string_view raw, int maxFields) {
  std::string line;
  line.reserve(raw.size());
  std::string content;
  bool fieldStart = true;
  // A field starting inside the stretch a failed search went through is not
  // searched again, so a line of many unclosed quotes takes linear time.
  std::size_t searched = 0;
  for (std::size_t i = 0; i < raw.size();) {
    if (fieldStart && raw[i] == '"' && i >= searched) {
      std::size_t end = 0;
      if (quotedField(raw, i, content, end)) {
        line += content;
        i = end;
        fieldStart = false;
        continue;
      }
      searched = end;
    }
    if (const std::size_t w = separatorAt(raw, i)) {
      line.append(raw.substr(i, w));
      i += w;
      fieldStart = true;
      continue;
    }
    line += raw[i++];
    fieldStart = false;
  }
  std::vector<std::string> fields = fNameLineSplit(fNameLineNorm(line), maxFields);
  // A quote a doubled pair brings in is kept as "＂": a name that held "\""
  // would split the cell of every export that puts it between quotes.
  for (std::string& f : fields) f = fQuoteWide(unmark(std::move(f)));
  return fields;
}

std::string fNameFieldText(std::string_view text) {
  if (text.find_first_of(",\"") == std::string_view::npos && text.find(kWideComma) == std::string_view::npos)
    return std::string(text);
  return "\"" + Replace(text, "\"", "\"\"") + "\"";
}

bool fNameNumber32(std::string_view field, int32_t& value) {
  double v = 0;
  return numberText(field, v) && CLng(v, value);
}

bool fNameNumber16(std::string_view field, int16_t& value) {
  double v = 0;
  return numberText(field, v) && CInt(v, value);
}

std::string fNameDataDirFind(const std::string& programFolder) {
  if (programFolder.empty()) return NameDataDir;
  const std::string beside = fWithSep(programFolder);
  for (const std::string& dir : {beside, beside + HM_NAME_DATA_FROM_BIN})
    if (fFileUmu(dir + "特別教室.dat")) return dir;
  return NameDataDir;
}

std::string fNameDataPath(const std::string& fileName) {
  const std::string apl = gData.AplPath + fileName;
  if (fFileUmu(apl)) return apl;
  if (!NameDataDir.empty() && fFileUmu(NameDataDir + fileName)) return NameDataDir + fileName;
  return apl;
}

}  // namespace hm
