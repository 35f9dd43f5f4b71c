/*
 * Stores the backup folder and then probes it. filechk tests the path already in force, so both
 * entry points assign gOpt.SAVEPATH first, and a failed test undoes nothing.
 */
#include "common/options/savepath.h"

#include "common/autobackup.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

bool filechk() {
  if (fWriteProbe(fAutoBackupPath()) == kErrNone) return true;
  MsgBox("指定された保存先にはバックアップファイルを書き出せません。権限なども確認して保存できる先を設定して下さい。",
         MsgButtons::OK, MsgIcon::Critical, "保存先指定エラー");
  return false;
}

std::string sSavePathCommit(const std::string& text) {
  const std::string t = Trim(text);
  // Compared before the assignment below, which would make the two equal. Blank text differs from
  // a set path, so the test then runs on the path kept.
  const bool isNew = t != gOpt.SAVEPATH;
  if (!t.empty()) {
    gOpt.SAVEPATH = t;
    SaveSetting(kAppName, "OPTION", "SAVEPATH", t);
  }
  if (isNew) filechk();
  return t.empty() ? text : t;
}

std::string sSavePathBrowse(const std::string& text) {
  const std::string chosen = fFileDlg(-2, text);
  std::string shown = text;
  if (!chosen.empty()) {
    gOpt.SAVEPATH = chosen;
    SaveSetting(kAppName, "OPTION", "SAVEPATH", chosen);
    shown = chosen;
  }
  filechk();
  return shown;
}

}  // namespace hm
