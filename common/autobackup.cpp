/*
 * Writes the timetable in memory to the backup path and changes the File menu caption meanwhile.
 * sAutoBackup passes its busy checks, raises the guard flag, has the text built, then hands text,
 * error code and message function to the retrying writer. Flag and hook are shared without
 * locking, so calls belong on one thread.
 */
#include "common/autobackup.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/hmecommon.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/runui.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace hm {

namespace {

bool gBackupGuard = false;

std::function<void(const std::string&)>& captionHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

// Calling an empty std::function throws, so with no hook set the caption change is skipped.
void setCaption(const char* caption) {
  if (captionHook()) captionHook()(caption);
}

constexpr const char* kCaptionBusy = "自動バックアップ中";
constexpr const char* kCaptionIdle = "ファイル(&F)";

// Joins cause and remedy with a carriage return. The remedy defaults to choosing the backup
// destination again; only a full disk and a refused write replace it.
std::string backupFailText(int err) {
  const char* first;
  const char* second = "自動バックアップ先をオプションの「表示＆その他オプション」で指定しなおして下さい。";
  switch (err) {
    case kErrFileNotFound:
      first = "指定されたファイルが見つかりません。保存をやり直してください。";
      break;
    case kErrFileOpen:
      first = "指定されたファイルが使用中か、指定したフォルダが見つかりません。";
      break;
    case kErrDeviceIO:
      first = "デバイス I/O エラーが起きました。他のディスクを指定してください。";
      break;
    case kErrDiskFull:
      first = "ディスクの空き容量が不足しています。保存をやり直してください。";
      second = "自動バックアップ先をオプションの「表示＆その他オプション」で空きのあるディスクを指定しなおして下さい。";
      break;
    case kErrDeviceUnavailable:
    case kErrDiskNotReady:
      first = "ディスクの準備ができていません。";
      break;
    case kErrPermission:
      first = "ディスクに書き込みできません。";
      second =
          "自動バックアップ先をオプションの「表示＆その他オプション」で書き込み可能なフォルダを指定しなおして下さい。";
      break;
    case kErrPathAccess:
    case kErrPathNotFound:
      first = "パスまたはフォルダが無効です。ディスクに書き込みできません。保存をやり直してください。";
      break;
    default:
      first = "保存の作業中にエラーが起きました。エラー原因を取り除いて、保存をやり直してください。";
      break;
  }
  return std::string(first) + "\r" + second;
}

}  // namespace

void setAutoBackupCaptionHook(std::function<void(const std::string& caption)> hook) {
  captionHook() = std::move(hook);
}

bool fAutoBackupBusy() { return gBackupGuard; }

std::string fAutoBackupPath() {
  // Joined without a separator, so AplPath has to end in one, as the "./" default does.
  const std::string def = GetSetting(kAppName, "USER", "AplPath", "./") + "自動バックアップ.hme";
  return GetSetting(kAppName, "OPTION", "SAVEPATH", def);
}

void sAutoBackup() {
  // While a file is being read the data in memory are not a timetable yet;
  // writing them would replace a good backup by an empty one. A run may hold
  // a block half-moved also after its progress window has closed.
  if (gBackupGuard || gData.BusyState > 0 || fRunActive() || fDataLoadBusy()) return;
  // Raised before the write, because a message box open there can let the timer call in again;
  // that nested call then returns at the test above.
  gBackupGuard = true;
  setCaption(kCaptionBusy);

  std::string text;
  const int err = fHmeText(true, text);
  fHmeWriteRetry(fAutoBackupPath(), text, err, backupFailText, "自動バックアップのエラー");
  gBackupGuard = false;
  setCaption(kCaptionIdle);
}

}  // namespace hm
