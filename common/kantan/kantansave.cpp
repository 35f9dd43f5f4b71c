#include "common/kantan/kantansave.h"

#include "common/globals.h"
#include "common/hmecommon.h"
#include "common/kantan/kantan.h"
#include "common/kantan/kantanrow.h"
#include "platform/text.h"

namespace hm {

namespace {

std::string saveFailText(int err) {
  switch (err) {
    case kErrFileNotFound:
      return "指定されたファイルが見つかりません。保存をやり直してください。";
    case kErrFileOpen:
      return "指定されたファイルが使用中か、指定したフォルダが見つかりません。保存をやり直してください。";
    case kErrDeviceIO:
      return "デバイス I/O エラーが起きました。他のディスクを指定して、保存をやり直してください。";
    case kErrDiskFull:
      return "ディスクの空き容量が不足しています。保存をやり直してください。";
    case kErrDeviceUnavailable:
    case kErrDiskNotReady:
      return "ディスクの準備ができていません。";
    case kErrPermission:
      return "ディスクに書き込みできません。";
    case kErrPathAccess:
    case kErrPathNotFound:
      return "パスまたはフォルダが無効です。ディスクに書き込みできません。保存をやり直してください。";
    default:
      return "保存の作業中にエラーが起きました。エラー原因を取り除いて、保存をやり直してください。";
  }
}

template <class Rec>
std::string nameOf(const std::vector<Rec>& tbl, int16_t cnt, int16_t i) {
  if (i < 1 || i > cnt || i >= static_cast<int>(tbl.size())) return "";
  return Trim(tbl[i].Name);
}

// Clears the busy mark however the write ends.
struct SaveBusy {
  SaveBusy() { gKantanN.SaveBusy = 1; }
  ~SaveBusy() { gKantanN.SaveBusy = 0; }
};

}  // namespace

std::string fKantanText() {
  const KantanSetting& k = gKantanN;
  const TimetableData& d = gData;
  std::string text;
  for (const KantanNRec& r : k.KantanN) {
    const std::string group =
        r.SNo > 0 && r.SNo < static_cast<int>(k.KantanSName.size()) ? k.KantanSName[r.SNo] : std::string();
    text += fKantanGradeField(r.Gakunen) + ":" + nameOf(d.LessonTbl, d.LessonCnt, r.Lesson) + ":" +
            nameOf(d.TeachTbl, d.TeachCnt, r.Teach) + ":" + Trim(r.TaniText) + ":" + group + ":" + r.ClassBun + ":" +
            r.Jid + "\r\n";
  }
  return text;
}

int fKantanSave(const std::string& path) {
  if (gKantanN.SaveBusy) return kKantanSaveBusy;
  SaveBusy busy;
  ScopedCurDir keepDir;
  return fHmeWriteRetry(path, fKantanText(), 0, saveFailText, "エラー");
}

}  // namespace hm
