/*
 * Turns a numeric mode into a configured file dialog and splits the path it returns into folder
 * and name. The mode is looked up in a fixed table, the entry is copied into a request for the
 * platform dialog, and the answer goes through the path splitter into gDlg. A choice is also kept
 * for the life of the process, and a call with an unknown mode reports it again through gDlg.
 */
#include "common/filedlg.h"

#include <filesystem>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kFltT = "時間割データ (*.hme)|*.hme";
constexpr const char* kFltD = "以前の時間割データ (*.hmd)|*.hmd";
constexpr const char* kFltX = "授業簡単設定データ (*.hmx)|*.hmx";
constexpr const char* kFltTxt = "テキストデータ (*.txt)|*.txt";
constexpr const char* kFltCsv = "CSV形式データ (*.csv)|*.csv";
constexpr const char* kFltDat = "教室テキストデータ (*.dat)|*.dat";
constexpr const char* kFltHtml = "HTML形式データ (*.html)|*.html";
constexpr const char* kFltHtm = "HTML形式データ (*.htm)|*.htm";
constexpr const char* kFltAll = "すべてのファイル (*.*)|*.*";

// Dialog flag bits as the modes give them.
constexpr uint32_t kPromptOverwrite = 0x2;
// Tested on each mode's flags: 0x1804 contains this bit but not 0x2, while 0xA006 contains 0x2 but
// not this one.
constexpr uint32_t kFileMustExist = 0x1000;

struct ModeDef {
  int16_t mode;
  const char* title;
  const char* ext;  // without the dot; "" none
  std::string filter;
  uint32_t flags;
};

std::string join(std::initializer_list<const char*> parts) {
  std::string s;
  for (const char* p : parts) {
    // Each part is already "label|pattern", so one more bar keeps labels and patterns alternating.
    if (!s.empty()) s += "|";
    s += p;
  }
  return s;
}

const ModeDef* findMode(int16_t mode) {
  // Static, so the returned pointer stays valid after the call.
  static const ModeDef kModes[] = {
      {0, "ファイルを指定", "", join({kFltAll}), 0x1804},
      {1, "古いバージョンの時間割データファイルを指定してください", "hmd", join({kFltD}), 0x1804},
      {2, "時間割データファイル名を指定（入力）", "hme", join({kFltT}), 0x1804},
      {3, "時間割データファイル名を指定（入力）", "hme", join({kFltT, kFltD}), 0x1804},
      {4, "授業の簡単設定データファイル名を指定（入力）", "hmx", join({kFltX, kFltTxt, kFltAll}), 0x1804},
      {8, "テキスト（CSV形式）ファイル名を指定（入力）", "txt", join({kFltTxt, kFltCsv, kFltAll}), 0xA006},
      {9, "教室テキストデータファイル名を指定（入力）", "dat", join({kFltDat, kFltTxt, kFltCsv, kFltAll}), 0xA006},
      {10, "先生順テキストデータファイル名を指定（入力）", "txt", join({kFltTxt, kFltCsv, kFltDat, kFltAll}),
       0xA006},
      {-2, "出力先のファイル名を指定", "hme", join({kFltT}), 0xA006},
      {-4, "出力先のファイル名を指定", "hmx", join({kFltX}), 0x9006},
      {-8, "出力先のテキストファイル名を指定", "txt", join({kFltTxt, kFltCsv, kFltAll}), 0xA006},
      {-10, "出力先の先生順テキストデータファイル名を指定", "txt", join({kFltTxt, kFltCsv, kFltAll}), 0xA006},
      {-16, "出力先のHTMLファイル名を指定", "html", join({kFltHtml, kFltHtm, kFltAll}), 0xA006},
  };
  for (const ModeDef& m : kModes)
    if (m.mode == mode) return &m;
  return nullptr;
}

bool isSep(char c) { return c == '\\' || c == '/' || c == ':'; }

}  // namespace

std::string fCurDir() {
  // With the error code a failure yields an empty path instead of an exception; fWithSep then
  // makes "/" of it.
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

std::string fWithSep(const std::string& folder) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder;
  return folder + "/";
}

void sPathDivide(const std::string& path, std::string& folder, std::string& name) {
  // Works on bytes: the separators are ASCII and never a trailing byte of a
  // UTF-8 character.
  std::string f = path;
  std::string n;
  // Moves characters from the end of f to the front of n until a separator is last: "/home/a.hme"
  // gives "/home/" and "a.hme".
  while (!f.empty() && !isSep(f.back()) && f.size() > 2) {
    n.insert(n.begin(), f.back());
    f.pop_back();
  }
  if (!f.empty() && isSep(f.back())) {
    folder = f;
    name = n;
    return;
  }
  // n lacks the characters still left in f here, so the name is taken from the whole path.
  folder = fWithSep(fCurDir());
  name = Trim(path);
}

std::string fFileDlg(int16_t mode, const std::string& name, const std::string& folder) {
  // The platform dialog remembers the last chosen file between calls, as the
  // single dialog control of the main window does.
  static std::string lastFileName;
  // name and folder are references: passing gDlg's own fields would empty them here before they
  // are used.
  gDlg.DlgFolder.clear();
  gDlg.DlgName.clear();
  const ModeDef* m = findMode(mode);
  if (!m) {
    if (!lastFileName.empty()) sPathDivide(lastFileName, gDlg.DlgFolder, gDlg.DlgName);
    return "";
  }
  FileDialogRequest req;
  // The sign of the mode picks the dialog: negative saves, zero and above opens.
  req.save = mode < 0;
  req.title = m->title;
  req.initialDir = folder;
  req.fileName = name;
  req.defaultExt = m->ext;
  req.filter = m->filter;
  req.overwritePrompt = (m->flags & kPromptOverwrite) != 0;
  req.fileMustExist = (m->flags & kFileMustExist) != 0;
  const std::string chosen = dialogs().fileDialog(req);
  if (chosen.empty()) {
    // No separator is appended here, unlike after a choice, so apply fWithSep before joining a
    // name. lastFileName keeps the earlier choice.
    gDlg.DlgFolder = fCurDir();
    gDlg.DlgName = name;
    return "";
  }
  lastFileName = chosen;
  sPathDivide(chosen, gDlg.DlgFolder, gDlg.DlgName);
  return chosen;
}

}  // namespace hm
