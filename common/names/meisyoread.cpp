/*
 * Fills the name lists in gData from the chosen sources, one kind at a time, in a fixed pattern:
 * copy the table and its count, set the count to 0 when the list is to be replaced, let a reader
 * append, then colour the names or put the copy back. The set-up functions replace lists, while
 * fMeisyoAdd keeps the count and so appends, and also records an undo step. Classes and rooms are
 * handled together where a class source also brings rooms. Once the counts are final, the slot
 * records are fitted to them, and homeroom-teacher texts, where they are rebuilt, come last.
 */
#include "common/names/meisyoread.h"

#include <algorithm>
#include <vector>

#include "common/globals.h"
#include "common/hmdread.h"
#include "common/itte.h"
#include "common/names/nameappend.h"
#include "common/names/namecolor.h"
#include "common/names/nameread.h"
#include "common/names/nametext.h"
#include "common/partload.h"
#include "common/tannin.h"
#include "platform/text.h"

namespace hm {

namespace {

// One kind as it stood before a read, to be put back when the read fails.
template <class Rec>
class KindKeep {
 public:
  // Copies the table and the count at once, so it must be built before the count is set to 0.
  // Nothing is put back on destruction; without a call of restore the read stays.
  KindKeep(std::vector<Rec>& tbl, int16_t& cnt) : tbl_(tbl), cnt_(cnt), savedTbl_(tbl), savedCnt_(cnt) {}
  void restore() {
    tbl_ = savedTbl_;
    cnt_ = savedCnt_;
  }
  // The kind as read, exchanged with the kind as it stood.
  void swap() {
    std::swap(tbl_, savedTbl_);
    std::swap(cnt_, savedCnt_);
  }
  // The count held in the copy: before swap the one from before the read, after it the one as
  // read.
  int16_t count() const { return savedCnt_; }

 private:
  std::vector<Rec>& tbl_;
  int16_t& cnt_;
  std::vector<Rec> savedTbl_;
  int16_t savedCnt_;
};

KindKeep<ClassRec> keepCls() { return {gData.ClassTbl, gData.ClassCnt}; }
KindKeep<RoomRec> keepRom() { return {gData.RoomTbl, gData.RoomCnt}; }
KindKeep<LessonRec> keepLsn() { return {gData.LessonTbl, gData.LessonCnt}; }
KindKeep<TeachRec> keepTea() { return {gData.TeachTbl, gData.TeachCnt}; }

// The derived slot records hold a row for every record again.
void slotRowsFit() {
  TimetableData& d = gData;
  sSlotRowsFit(d.KomaSlotC, d.KomaSlotNoC, d.ClassCnt);
  sSlotRowsFit(d.KomaSlotR, d.KomaSlotNoR, d.RoomCnt);
  sSlotRowsFit(d.KomaSlotL, d.KomaSlotNoL, d.LessonCnt);
  sSlotRowsFit(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt);
}

void tanninAll() {
  for (int16_t c = 1; c <= gData.ClassCnt; ++c) {
    int16_t k = c;
    // Passes a copy, so the call cannot move the loop counter.
    sTanninStrSET(k);
  }
}

// A timetable file's section: .hme by the section reader, else the older
// format's reader. True when it read.
bool jikanRead(const std::string& path, const char* newSel, const char* oldSel, bool& older) {
  // Set before the read, so the caller knows the format even when the read fails. The two readers
  // take different selection strings: the subject letter stands fourth in the newer one and third
  // in the older one.
  older = !fJikanFileNew(path);
  return (older ? fOldDataLoad(path, oldSel) : fDataPartLoad(path, newSel)) == 0;
}

// Subjects from a timetable file or a text file, replacing the list; false
// when the list was put back.
bool lessonsReplace(int16_t src, const std::string& path) {
  auto keep = keepLsn();
  gData.LessonCnt = 0;
  // Starts true so that a text file, which never reaches jikanRead, is coloured like an older
  // timetable file. Only a current-format file turns it off.
  bool older = true;
  const bool ok = src == 1 ? jikanRead(path, "   L  ", "  L   ", older) : csvLsnNameGET(path) == kNameReadDone;
  if (!ok) {
    keep.restore();
    return false;
  }
  if (older) subLsnColorSET();
  return true;
}

bool teachersReplace(int16_t src, const std::string& path) {
  auto keep = keepTea();
  gData.TeachCnt = 0;
  bool older = true;
  const bool ok = src == 1 ? jikanRead(path, "    T ", "   T  ", older) : csvTeaNameGET(path) == kNameReadDone;
  if (!ok) {
    keep.restore();
    return false;
  }
  if (older) subTeaColorSET();
  return true;
}

// One section of a current-format file replacing its kind.
template <class Rec>
void partReplace(KindKeep<Rec> keep, int16_t& cnt, const std::string& path, const char* sel) {
  // The caller's keep argument was built before this line ran, so it holds the real count although
  // cnt refers to the same variable.
  cnt = 0;
  if (fDataPartLoad(path, sel) != 0) keep.restore();
}

}  // namespace

bool fJikanFileNew(const std::string& path) {
  // Keeps the subtraction below from wrapping on a short path.
  if (path.size() < 3) return false;
  std::string tail = path.substr(path.size() - 3);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of Japanese text can have.
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == "hme";
}

void subMeisyoSETWZ(SetteiWZ& w) {
  TimetableData& d = gData;
  switch (w.Src[kWZClass]) {
    case 0:
      d.ClassCnt = d.RoomCnt = 0;
      subClassAutoSET(w.Page);
      subClsRomColorSET();
      break;
    case 1: {
      auto kc = keepCls();
      // Rooms are kept along with the classes because both counts are set to 0 for this read.
      auto kr = keepRom();
      d.ClassCnt = d.RoomCnt = 0;
      bool older = true;
      if (!jikanRead(w.JikanFile[0], " CR   ", " C    ", older)) {
        kc.restore();
        kr.restore();
      } else if (older) {
        subClsRomColorSET();
      }
      break;
    }
    case 2: {
      auto kc = keepCls();
      auto kr = keepRom();
      d.ClassCnt = d.RoomCnt = 0;
      if (csvClsNameGET(w.CSVFile[0], 1) != kNameReadDone) {
        kc.restore();
        kr.restore();
        break;
      }
      if (w.Checkroom) {
        // The room file's rooms follow the home rooms, or none of them does.
        auto homeRooms = keepRom();
        if (csvRomNameGET(w.CSVFile[3]) != kNameReadDone) homeRooms.restore();
      }
      subClsRomColorSET();
      break;
    }
    default:
      // Bits are only added to the mask here, never cleared, and the kind left for later keeps its
      // list.
      w.LaterMask |= 1;
  }
  switch (w.Src[kWZLesson]) {
    case 0: {
      auto keep = keepLsn();
      d.LessonCnt = 0;
      bool any = false;
      for (int k = 0; k < 16; ++k) {
        if (!w.Kamoku[k]) continue;
        const int16_t before = d.LessonCnt;
        if (csvLsnNameGET(fNameDataPath(std::string(kKamokuSetNames[k]) + ".dat")) == kNameReadDone)
          any = true;
        else
          d.LessonCnt = before;  // half a set is no set
      }
      if (any)
        subLsnColorSET();
      else
        keep.restore();
      break;
    }
    case 1:
      lessonsReplace(1, w.JikanFile[1]);
      break;
    case 2:
      if (lessonsReplace(2, w.CSVFile[1])) subLsnColorSET();
      break;
    default:
      w.LaterMask |= 2;
  }
  switch (w.Src[kWZTeach]) {
    case 1:
      teachersReplace(1, w.JikanFile[2]);
      break;
    case 2:
      if (teachersReplace(2, w.CSVFile[2])) subTeaColorSET();
      break;
    // Teachers have no generated source, so 0 also lands here.
    default:
      w.LaterMask |= 4;
  }
  // Runs after all three kinds because it reads their final counts; a failed read has already put
  // its count back.
  slotRowsFit();
  tanninAll();
}

void subMeisyoSET1a(const SetteiWZ1& w) {
  TimetableData& d = gData;
  // Classes must be read before rooms, since this flag decides whether the room file appends to
  // the home rooms or replaces the list. It stays false when the class read fails, so the room
  // file then replaces the old rooms.
  bool homeRooms = false;  // the rooms now start with one home room per class
  if (w.Kind[0]) {
    auto kc = keepCls();
    auto kr = keepRom();
    d.ClassCnt = 0;
    if (w.RoomOP1) d.RoomCnt = 0;
    if (csvClsNameGET(w.CSVFile[0], w.RoomOP1 ? 1 : 0) == kNameReadDone) {
      homeRooms = w.RoomOP1;
      subClsRomColorSET();
    } else {
      kc.restore();
      kr.restore();
    }
  }
  if (w.Kind[3]) {
    // Taken after the class read, so a failing room file still leaves the new home rooms in place.
    auto kr = keepRom();
    if (!homeRooms) d.RoomCnt = 0;
    if (csvRomNameGET(w.CSVFile[3]) == kNameReadDone)
      subClsRomColorSET();
    else
      kr.restore();
  }
  if (w.Kind[1] && lessonsReplace(2, w.CSVFile[1])) subLsnColorSET();
  if (w.Kind[2] && teachersReplace(2, w.CSVFile[2])) subTeaColorSET();
  slotRowsFit();
  if (d.ClassCnt >= 1 && d.TeachCnt >= 1) tanninAll();
}

void subMeisyoSET1b(const SetteiWZ1& w) {
  TimetableData& d = gData;
  if (w.Kind[0]) partReplace(keepCls(), d.ClassCnt, w.CSVFile[0], " C   ");
  if (w.Kind[3]) partReplace(keepRom(), d.RoomCnt, w.CSVFile[3], "  R   ");
  if (w.Kind[1]) partReplace(keepLsn(), d.LessonCnt, w.CSVFile[1], "   L  ");
  if (w.Kind[2]) partReplace(keepTea(), d.TeachCnt, w.CSVFile[2], "    T ");
  slotRowsFit();
}

bool fMeisyoAdd(const std::string& kindWord, int16_t source, const std::string& path) {
  TimetableData& d = gData;
  const std::string kind = Trim(kindWord);
  const bool jikan = source == 1;
  const bool older = jikan && !fJikanFileNew(path);
  // All four kinds are copied because one import can change more than its own list, as classes can
  // bring rooms. No count is set to 0, so the reader appends.
  auto kc = keepCls();
  auto kr = keepRom();
  auto kl = keepLsn();
  auto kt = keepTea();
  // Stays false for an unknown kind word and for rooms from an older file, so both end in the
  // restore below.
  bool ok = false;
  if (kind == "クラス") {
    if (!jikan)
      ok = csvClsNameGET(path, 1) == kNameReadDone;
    else
      ok = (older ? fOldDataLoad(path, " C    ") : fDataPartLoad(path, " C    ")) == 0;
    if (ok && (!jikan || older)) subClsColorSET();
  } else if (kind == "教室") {
    // The older format has no rooms.
    if (!jikan)
      ok = csvRomNameGET(path) == kNameReadDone;
    else if (!older)
      ok = fDataPartLoad(path, "  R   ") == 0;
    if (ok && !jikan) subRomColorSET();
  } else if (kind == "科目") {
    if (!jikan)
      ok = csvLsnNameGET(path) == kNameReadDone;
    else
      ok = (older ? fOldDataLoad(path, "  L   ") : fDataPartLoad(path, "   L  ")) == 0;
    if (ok && (!jikan || older)) subLsnColorSET();
  } else if (kind == "先生") {
    if (!jikan)
      ok = csvTeaNameGET(path) == kNameReadDone;
    else
      ok = (older ? fOldDataLoad(path, "   T  ") : fDataPartLoad(path, "    T ")) == 0;
    if (ok && (!jikan || older)) subTeaColorSET();
  }
  if (!ok) {
    kc.restore();
    kr.restore();
    kl.restore();
    kt.restore();
    slotRowsFit();
    return false;
  }
  // The step holds the lists as they stood: put them back for the pushes,
  // then the lists as read.
  const bool roomsAdded = d.RoomCnt != kr.count() && kind == "クラス";
  auto swapAll = [&] {
    kc.swap();
    kr.swap();
    kl.swap();
    kt.swap();
  };
  // With 10 classes and 3 read, 13 are live and the copy holds 10. This swap makes the 10 live for
  // the undo records, and the second one brings the 13 back.
  swapAll();
  slotRowsFit();
  // Opened only after a successful read, so a failed import leaves no empty undo step.
  sItteStepOpen();
  if (kind == "クラス") sItteKiokuCls(0);
  if (kind == "教室" || roomsAdded) sItteKiokuRoom(0);
  if (kind == "科目") sItteKiokuLes(0);
  if (kind == "先生") sItteKiokuTea(0);
  swapAll();
  slotRowsFit();
  if (kind == "先生" && d.ClassCnt >= 1) tanninAll();
  return true;
}

}  // namespace hm
