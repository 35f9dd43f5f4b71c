/*
 * Readies the records and occupancy tables for a run that starts from nothing, going through the
 * lessons first and then the lesson groups. A complete entry goes through keepFixed, which clears
 * its unfixed pieces and hands each fixed block to a callback that enters it in the tables. An
 * entry with an unset item is counted and logged instead. The two kinds then part: an incomplete
 * lesson is stripped of its pieces, an incomplete group keeps them but enters nothing.
 */
#include "engine/runs/sakusei_jyunbi.h"

#include <algorithm>
#include <string>

#include "common/globals.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "common/runlog.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// An index outside the table gives an empty name, so a log line can still be put together from a
// bad reference.
template <class Rec>
std::string nameOf(const std::vector<Rec>& tbl, int i) {
  return i >= 0 && i < static_cast<int>(tbl.size()) ? Trim(tbl[i].Name.view()) : std::string();
}

// The log line about the unset items of a lesson or member row: the missing
// items, then the sentence, then the set items as the description.
std::string unsetLine(int cls, int room, int subject, int teach, const std::string& sentence,
                      const std::string& where) {
  const TimetableData& d = gData;
  struct Item {
    int ref;
    const char* label;
    std::string name;
  };
  const Item items[] = {{cls, "クラス", nameOf(d.ClassTbl, cls)},
                        {room, "教室", nameOf(d.RoomTbl, room)},
                        {subject, "科目", nameOf(d.LessonTbl, subject)},
                        {teach, "先生", nameOf(d.TeachTbl, teach)}};
  // With the room unset and the other three set, missing becomes "教室" and desc lists class,
  // subject and teacher joined by "：". The bracket closed at the end is the one the caller opened
  // in sentence.
  std::string missing, desc;
  for (const Item& it : items) {
    if (it.ref == 0) {
      if (!missing.empty()) missing += "、";
      missing += it.label;
    } else {
      if (!desc.empty()) desc += "：";
      desc += std::string(it.label) + "=" + it.name;
    }
  }
  return missing + sentence + where + desc + "）";
}

// Unfixed pieces leave the timetable; each fixed block is entered once.
template <class Rec, class Enter>
void keepFixed(Rec& r, int fixedFrom, Enter enter) {
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  // Holds the id of the block handled last. For a fixed block of pieces 1 and 2, piece 1 enters it
  // and piece 2 finds the same id and is passed over.
  int16_t noted = 0;
  for (int j = 1; j <= n; ++j) {
    if (r.Stat[j] < fixedFrom) {
      r.Day[j] = 0;
      r.Period[j] = 0;
      noted = r.BlockId[j];
    } else if (r.BlockId[j] != noted) {
      enter(static_cast<int16_t>(j), r.Day[j], r.Period[j]);
      noted = r.BlockId[j];
    }
  }
}

void prepareLesson(int i) {
  TimetableData& d = gData;
  JyugyoRec& r = d.JyugyoTbl[i];
  if (r.Class != 0 && r.Room != 0 && r.Lesson != 0 && r.Teach != 0) {
    if (r.KomaCnt > 0) {
      const auto jyu = static_cast<int16_t>(i);
      keepFixed(r, kStatLessonFixed, [jyu](int16_t j, int16_t day, int16_t period) {
        int16_t len = 0;
        subKakuteiGridAddJ(jyu, j, len, day, period);
      });
    }
    if (r.KomaCnt > d.Nissuu && gOpt.ONAJI > 0)
      sLogAdd("授業時数が多いため、配置できない授業があります。配置するためにはオプションを変更してください（" + Str(i) +
              "行目： クラス=" + nameOf(d.ClassTbl, r.Class) + "：教室=" + nameOf(d.RoomTbl, r.Room) +
              "：科目=" + nameOf(d.LessonTbl, r.Lesson) + "：先生=" + nameOf(d.TeachTbl, r.Teach) + "）");
    return;
  }
  ++BasicErrCount;
  sLogAdd(unsetLine(r.Class, r.Room, r.Lesson, r.Teach, "が未設定(空白)の授業があります（", Str(i) + "行目： "));
  // The status is reset as well as the slot, so fixed pieces become ordinary unplaced ones here.
  r.Grid = d.SchoolGrid;
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j) {
    r.Day[j] = 0;
    r.Period[j] = 0;
    r.Stat[j] = kStatLesson;
  }
}

void prepareGroup(int i) {
  SJyugyoRec& g = gData.SJyugyoTbl[i];
  if (g.RowCnt < 1) return;
  const int rows = std::min<int>(g.RowCnt, kMaxSRows);
  bool incomplete = false;
  for (int row = 1; row <= rows; ++row) {
    const SRow& m = g.Rows[row];
    if (m.Class != 0 && m.Room != 0 && m.Lesson != 0 && m.Teach != 0) continue;
    // Counts every incomplete row, while the log gets one line per group: three bad rows add 3 and
    // log only the first.
    ++GroupErrCount;
    if (!incomplete)
      sLogAdd(unsetLine(m.Class, m.Room, m.Lesson, m.Teach, "が未設定(空白)の選択合同展開ＴＴ授業があります（",
                        Trim(g.Name.view()) + "： "));
    incomplete = true;
  }
  if (incomplete || g.KomaCnt <= 0) return;
  const auto sjyu = static_cast<int16_t>(i);
  keepFixed(g, kStatGroupFixed, [sjyu](int16_t j, int16_t day, int16_t period) {
    int16_t len = 0;
    subKakuteiGridAddS(sjyu, j, len, day, period);
  });
}

}  // namespace

void subSakuseiJyunbi() {
  const TimetableData& d = gData;
  BasicErrCount = 0;
  GroupErrCount = 0;
  // Row 0 holds no lesson, so the last usable index is size - 1; an empty table gives -1 and the
  // loop does not run.
  const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int i = 1; i <= lessons; ++i) prepareLesson(i);
  const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int i = 1; i <= groups; ++i) prepareGroup(i);
  DoEvents();
}

}  // namespace hm
