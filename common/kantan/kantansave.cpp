/*
 * Builds the text of all easy-setting rows, with lesson and teacher indexes turned into names, and
 * writes it while SaveBusy holds the busy mark.
 */
#include "common/kantan/kantansave.h"

#include "common/globals.h"
#include "common/hmecommon.h"
#include "common/kantan/kantan.h"
#include "common/kantan/kantanrow.h"
#include "platform/text.h"

namespace hm {

namespace {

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
    // A group number of 0 or past the names gives an empty field, but its colon stays.
    const std::string group =
        r.SNo > 0 && r.SNo < static_cast<int>(k.KantanSName.size()) ? k.KantanSName[r.SNo] : std::string();
    text += fKantanGradeField(r.Gakunen) + ":" + fKantanName(d.LessonTbl, d.LessonCnt, r.Lesson) + ":" +
            fKantanName(d.TeachTbl, d.TeachCnt, r.Teach) + ":" + Trim(r.TaniText) + ":" + group + ":" + r.ClassBun + ":" +
            r.Jid + "\r\n";
  }
  return text;
}

int fKantanSave(const std::string& path) {
  // Tested before SaveBusy is built, as its destructor would otherwise clear the mark of the write
  // still running.
  if (gKantanN.SaveBusy) return kKantanSaveBusy;
  SaveBusy busy;
  ScopedCurDir keepDir;
  return fHmeWriteRetry(path, fKantanText(), 0, fHmeSaveFailText, "エラー");
}

}  // namespace hm
