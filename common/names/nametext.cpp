#include "common/names/nametext.h"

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

bool numberText(std::string_view field, double& v) {
  std::string t = Replace(Replace(field, ",", ""), "，", "");
  t = Trim(t);
  if (t.empty() || !IsNumeric(t)) return false;
  v = Val(t);
  return true;
}

}  // namespace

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
