#include "common/names/jidtable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/filedlg.h"
#include "common/globals.h"
#include "common/names/nametext.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int kJidReadLimit = 30;

// Cuts at every "=". The after-text is the last part, so no text read holds
// "=": a row the writer puts out as before=after reads back as that row.
std::vector<std::string> jidParts(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t eq; (eq = line.find('=', start)) != std::string::npos; start = eq + 1)
    parts.push_back(line.substr(start, eq - start));
  parts.push_back(line.substr(start));
  return parts;
}

}  // namespace

bool JIDTableGET() {
  ScopedCurDir keepDir;
  const std::string path = fFileDlg(8, "");
  if (path.empty()) return false;
  // A byte that is no character reads as the "?" a save writes for it.
  std::string text;
  if (fReadTextCp932(path, text) != 0) {
    MsgBox(path + "ファイルが開けません。", MsgButtons::OK, MsgIcon::Critical, "ファイルオープンエラー");
    return true;
  }
  OptionData& o = gOpt;
  o.AtoBMAX = static_cast<int16_t>(std::clamp<int>(o.AtoBMAX, 0, OptionData::kJidPairRows));
  bool limitShown = false;
  auto limit = [&] {
    if (!limitShown)
      MsgBox("読み込める上限は３０です。これ以降は無視されます", MsgButtons::OK, MsgIcon::Information,
             "上限を超えました");
    limitShown = true;
  };
  for (const std::string& raw : fTextLines(text)) {
    std::string line = fBlankMarks(raw, {"\t", ",", "、", ":", "：", ";", "；", "\"", "”", "“"});
    line = Trim(Replace(line, "＝", "="));
    if (line.empty()) continue;
    if (o.AtoBMAX >= kJidReadLimit) {
      limit();
      continue;
    }
    const std::vector<std::string> parts = jidParts(line);
    const int k = o.AtoBMAX + 1;
    if (parts.size() == 1) {
      o.JidPair[k][1] = parts[0];
      o.AtoBMAX = static_cast<int16_t>(k);
      continue;
    }
    // A line of many parts fills at most the rows left to the read limit, so
    // that the table read is one its save writes and a read takes back whole;
    // the rest is told.
    const int n = static_cast<int>(parts.size());
    const int rows = std::min(n - 1, kJidReadLimit - k + 1);
    for (int p = 0; p < rows; ++p) {
      o.JidPair[k + p][1] = parts[p];
      o.JidPair[k + p][2] = parts[n - 1];
    }
    o.AtoBMAX = static_cast<int16_t>(k + rows - 1);
    if (rows < n - 1) limit();
  }
  return true;
}

void JIDTablePUT() {
  ScopedCurDir keepDir;
  // A close asked once the file name is given comes after the write.
  const JobUnderWay job;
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
