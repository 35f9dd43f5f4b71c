#include "common/names/jidtable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/filedlg.h"
#include "common/globals.h"
#include "common/names/nametext.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int kJidReadLimit = 30;
constexpr int kJidParts = 5;

// Cuts at "=" into at most kJidParts parts, the last keeping the rest.
std::vector<std::string> jidParts(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (static_cast<int>(parts.size()) < kJidParts - 1) {
    const std::size_t eq = line.find('=', start);
    if (eq == std::string::npos) break;
    parts.push_back(line.substr(start, eq - start));
    start = eq + 1;
  }
  parts.push_back(line.substr(start));
  return parts;
}

}  // namespace

bool JIDTableGET() {
  ScopedCurDir keepDir;
  const std::string path = fFileDlg(8, "");
  if (path.empty()) return false;
  std::string bytes;
  if (fReadBytes(path, bytes) != 0) {
    MsgBox(path + "ファイルが開けません。", MsgButtons::OK, MsgIcon::Critical, "ファイルオープンエラー");
    return true;
  }
  OptionData& o = gOpt;
  o.AtoBMAX = static_cast<int16_t>(std::clamp<int>(o.AtoBMAX, 0, OptionData::kJidPairRows));
  bool limitShown = false;
  for (const std::string& raw : fTextLines(fromCp932(bytes))) {
    std::string line = fBlankMarks(raw, {"\t", ",", "、", ":", "：", ";", "；", "\"", "”", "“"});
    line = Trim(Replace(line, "＝", "="));
    if (line.empty()) continue;
    if (o.AtoBMAX >= kJidReadLimit) {
      if (!limitShown)
        MsgBox("読み込める上限は３０です。これ以降は無視されます", MsgButtons::OK, MsgIcon::Information,
               "上限を超えました");
      limitShown = true;
      continue;
    }
    const std::vector<std::string> parts = jidParts(line);
    const int k = o.AtoBMAX + 1;
    if (parts.size() == 1) {
      o.JidPair[k][1] = parts[0];
      o.AtoBMAX = static_cast<int16_t>(k);
      continue;
    }
    const int n = static_cast<int>(parts.size());
    for (int p = 0; p < n - 1; ++p) {
      o.JidPair[k + p][1] = parts[p];
      o.JidPair[k + p][2] = parts[n - 1];
    }
    o.AtoBMAX = static_cast<int16_t>(k + n - 2);
  }
  return true;
}

void JIDTablePUT() {
  ScopedCurDir keepDir;
  const std::string path = fFileDlg(-8, "");
  if (path.empty()) return;
  const OptionData& o = gOpt;
  const int rows = std::clamp<int>(o.AtoBMAX, 0, OptionData::kJidPairRows);
  std::string out;
  for (int i = 1; i <= rows; ++i) out += Trim(o.JidPair[i][1] + "=" + o.JidPair[i][2]) + "\r\n";
  const int e = fWriteTextCp932(path, out);
  if (e == 0) return;
  if (e == kErrDiskFull || e == kErrDeviceIO)
    MsgBox("対応表のファイルが書き込めません。", MsgButtons::OK, MsgIcon::Critical, "データファイル書き込みエラー");
  else
    MsgBox(path + "ファイルが開けません。", MsgButtons::OK, MsgIcon::Critical, "ファイルオープンエラー");
}

}  // namespace hm
