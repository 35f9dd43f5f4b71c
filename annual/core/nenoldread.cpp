// The old-format timetable (.hmd) read into the old-format tables.
#include <algorithm>
#include <cctype>
#include <memory>
#include <new>

#include "annual/core/nenhelp.h"
#include "annual/core/nenttread.h"
#include "annual/core/nenui.h"
#include "common/hmetoken.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace hm {

namespace {

// Returned when the marker is not 0 or the week has no days or periods; the caller tests only for
// non-zero and shows one message for every failure.
constexpr int kErrOldFormat = 1050;

// Holds everything read until the whole file has been accepted, so a failure halfway leaves the
// tables in gNen untouched. The tables must have their full size before the reader runs, since it
// writes by index.
struct OldRead {
  std::vector<NenMasterRec> cls, subject, teacher;
  std::vector<NenJyugyoRec> groups;
  std::vector<NenKomaRec> koma;
  NenTtWeek week;
  int16_t days = 0, periods = 0;
};

// Reads the sections in file order. That order matters for the checks too: the highest class,
// subject and teacher numbers found on the way limit the references in the groups that follow.
class OldReader {
public:
  OldReader(std::string_view text, OldRead& out) : t_(text), r_(out) {}

  int run() {
    int16_t marker = 0, periods = 0, days = 0, pieces = 0, unplaced = 0;
    HME_TRY(t_.int16(marker));
    HME_TRY(t_.int16(r_.week.made));
    HME_TRY(t_.int16(periods));
    HME_TRY(t_.int16(days));
    HME_TRY(t_.int16(pieces));
    HME_TRY(t_.int16(unplaced));
    HME_TRY(t_.skip(1));
    // All seven counts are read to keep the position in the text, though only 0, 1, 2 and 4 are
    // used.
    int16_t counts[7] = {};
    for (int16_t& c : counts) HME_TRY(t_.int16(c));
    // A slot text describes 12 days of 8 periods; the week never passes them.
    r_.periods = std::min<int16_t>(std::max(r_.periods, periods), 8);
    // The week already in memory is the lower limit: 5 days there and 6 in the file give 6. The
    // test for an empty week comes after this, on the merged values.
    r_.days = std::min<int16_t>(std::max(r_.days, days), 12);
    if (marker != 0 || r_.days <= 0 || r_.periods <= 0) return kErrOldFormat;
    HME_TRY(t_.skip(40));
    // The weekdays of the two halves alternate in the file: day 1, day 7, day 2, day 8 and so on.
    for (int a = 1; a <= 6; ++a) {
      HME_TRY(t_.int16(r_.week.weekday[a]));
      HME_TRY(t_.int16(r_.week.weekday[a + 6]));
    }
    HME_TRY(t_.skip(1));

    r_.week.clsCount = counts[0];
    r_.week.subjectCount = counts[1];
    r_.week.teacherCount = counts[2];
    r_.week.groupCount = counts[4];
    r_.week.unplaced = unplaced;
    // The tables hold records 0 to kNenTtMax, so a larger count has to be refused before the loops
    // index by it.
    for (int16_t c : {counts[0], counts[1], counts[2], counts[4]})
      if (c > kNenTtMax) return kErrHmeSubscript;

    const std::string blankWeek = fncNenSlotPad("", r_.days, r_.periods);
    int16_t maxCls = 0, maxSubject = 0, maxTeacher = 0;
    // Without classes, record 0 still needs a week text, because the slot table of the school week
    // is built from it at the end of the load.
    if (counts[0] < 1) {
      r_.cls[0].slotText = blankWeek;
    } else {
      HME_TRY(masters(r_.cls, counts[0], blankWeek, maxCls, nullptr));
    }
    subNenProgress();
    t_.skipTo("LDATA:");
    HME_TRY(masters(r_.subject, counts[1], blankWeek, maxSubject, &maxCls));
    subNenProgress();
    t_.skipTo("TDATA:");
    HME_TRY(masters(r_.teacher, counts[2], blankWeek, maxTeacher, nullptr));
    subNenProgress();
    t_.skipTo("SDATA:");
    if (counts[4] > 0) HME_TRY(groups(counts[4], maxCls, maxSubject, maxTeacher));
    subNenProgress();
    t_.skipTo("KDATA:");
    // The piece count only tells whether there are any; koma() reads to the end of the text.
    if (pieces > 0) HME_TRY(koma());
    // Element 0 is a placeholder, so pieces count from 1.
    r_.week.komaCount = static_cast<int16_t>(r_.koma.size() - 1);
    subNenProgress();
    return 0;
  }

private:
  // Reads count + 1 records, as record 0 comes first in the file. When maxCls is given, as for
  // subjects, a class reference in second above the highest class number becomes 0.
  int masters(std::vector<NenMasterRec>& table, int16_t count, const std::string& blankWeek, int16_t& maxNumber,
              const int16_t* maxCls) {
    for (int e = 0; e <= count; ++e) {
      NenMasterRec& m = table[e];
      HME_TRY(t_.text(m.name));
      m.name = FixLen(m.name, kNenMemoLen);
      HME_TRY(t_.text(m.slotText));
      if (m.slotText.empty() || m.slotText == std::string(97, ' ')) m.slotText = blankWeek;
      HME_TRY(t_.int16(m.number));
      HME_TRY(t_.int16(m.second));
      HME_TRY(t_.int16(m.third));
      if (maxCls && m.second > *maxCls) m.second = 0;
      maxNumber = std::max(maxNumber, m.number);
    }
    return 0;
  }

  int groups(int16_t count, int16_t maxCls, int16_t maxSubject, int16_t maxTeacher) {
    for (int e = 0; e <= count; ++e) {
      NenJyugyoRec& g = r_.groups[e];
      HME_TRY(t_.text(g.name));
      g.name = FixLen(g.name, kNenMemoLen);
      HME_TRY(t_.text(g.slotText));
      HME_TRY(t_.int16(g.number));
      HME_TRY(t_.int16(g.blockLen));
      HME_TRY(t_.int16(g.third));
      HME_TRY(t_.int16(g.memberCount));
      // Checked before the member loop, which indexes by this count.
      if (g.memberCount < 0 || g.memberCount > 30) return kErrHmeSubscript;
      // The first slot of every placed block; the slots inside a block are
      // not looked at.
      int k = 0;
      const int n = std::min(Len(g.slotText), kNenSlotMax);
      for (int pos = 1; pos <= n;) {
        if (Mid(g.slotText, pos, 1) != "S") {
          ++pos;
          continue;
        }
        // A block length below 1 would keep pos where it is and the loop would never end. With
        // length 2, an "S" at 9 is stored as slot 9 and the search goes on at 11.
        if (++k > 30 || g.blockLen < 1) return kErrHmeSubscript;
        g.pieceSlots[k] = static_cast<int16_t>(pos);
        pos += g.blockLen;
      }
      for (int m = 1; m <= g.memberCount; ++m) {
        HME_TRY(t_.int16(g.memberCls[m]));
        HME_TRY(t_.int16(g.memberSubject[m]));
        HME_TRY(t_.int16(g.memberTeacher[m]));
        // A reference above the highest number read becomes 0, so it points to no entry beyond the
        // file's own.
        if (g.memberCls[m] > maxCls) g.memberCls[m] = 0;
        if (g.memberSubject[m] > maxSubject) g.memberSubject[m] = 0;
        if (g.memberTeacher[m] > maxTeacher) g.memberTeacher[m] = 0;
      }
    }
    return 0;
  }

  // One piece a line to the end of the file; a line without class, subject
  // or teacher is overwritten by the next.
  int koma() {
    NenKomaRec k;
    while (!t_.restIsBlank()) {
      HME_TRY(t_.int16(k.kind));
      HME_TRY(t_.int32(k.groupRef));
      HME_TRY(t_.int16(k.n1));
      HME_TRY(t_.int16(k.n2));
      HME_TRY(t_.int16(k.cls));
      HME_TRY(t_.int16(k.subject));
      HME_TRY(t_.int16(k.teacher));
      HME_TRY(t_.int16(k.slot));
      if (k.cls != 0 && k.subject != 0 && k.teacher != 0) {
        // Keeps the highest piece index within 32767, as komaCount is 16-bit.
        if (r_.koma.size() > 32767) return kErrHmeSubscript;
        r_.koma.push_back(k);
      }
    }
    return 0;
  }

  HmeTokenizer t_;
  OldRead& r_;
};

void oldLoadFailed() {
  if (nenUi().progressHide) nenUi().progressHide();
  MsgBox("データファイルが読み込めません．時間割データ以外のファイルを指定したか、ファイルの内容が壊れています",
         MsgButtons::OK, MsgIcon::Critical, "時間割ファイル読み込みエラー");
  // An empty working path is how callers learn that nothing was loaded.
  gNen.st.workPath = "";
}

}  // namespace

// Chooses the reader by the file name: ".hme" goes to the current-format loader, anything else is
// read as the old format.
void subNenJikanOldLoad() {
  const std::string path = gNen.st.workPath;
  std::string lower = path.size() >= 4 ? path.substr(path.size() - 4) : "";
  // The cast is needed because tolower is undefined for negative values, which the bytes of
  // Japanese names can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == ".hme") {
    subNenTableInit();
    gNen.week.format = NenTtFormat::Current;
    fncNenJikanLoad(path);
    return;
  }

  std::string text;
  if (fReadTextCp932(path, text) != 0) {
    oldLoadFailed();
    return;
  }
  auto read = std::make_unique<OldRead>();
  int err = 0;
  try {
    read->cls.assign(kNenTtMax + 1, NenMasterRec{});
    read->subject.assign(kNenTtMax + 1, NenMasterRec{});
    read->teacher.assign(kNenTtMax + 1, NenMasterRec{});
    read->groups.assign(kNenTtMax + 1, NenJyugyoRec{});
    read->koma.assign(1, NenKomaRec{});
    // The present week goes in first, since the reader only ever widens it, up to its limits.
    read->days = gNen.head.days;
    read->periods = gNen.head.periods;
    err = OldReader(text, *read).run();
  } catch (const std::bad_alloc&) {
    err = kErrOutOfMemory;
  }
  // Last way out before gNen changes; the steps below replace the tables without any further
  // check.
  if (err != 0) {
    oldLoadFailed();
    return;
  }

  subNenTableInit();
  NenData& n = gNen;
  n.ttCls = std::move(read->cls);
  n.ttSubject = std::move(read->subject);
  n.ttTeacher = std::move(read->teacher);
  n.ttGroups = std::move(read->groups);
  n.koma = std::move(read->koma);
  // The week is assigned as a whole, which would overwrite the slot table with the reader's
  // unfilled one, so it is put aside and restored.
  const NenSlotTable keepSlots = n.week.slotTable;
  n.week = read->week;
  n.week.slotTable = keepSlots;
  n.week.format = NenTtFormat::Old;
  n.head.days = read->days;
  n.head.periods = read->periods;
  const std::string& school = n.ttCls[0].slotText;
  // Comes last because it reads class record 0 from the table just moved in. Day 2, period 1 is
  // character 9, and a "1" there makes it a lesson frame.
  sNenSlotTableSET([&](int d, int p) { return Mid(school, (d - 1) * 8 + p, 1) == "1"; });
}

}  // namespace hm
