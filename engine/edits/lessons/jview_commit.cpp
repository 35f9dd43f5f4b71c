/*
 * Commits single cell edits of a lesson list: a new class, room, subject or teacher for a line, or
 * a new piece count for a lesson. A line is a lesson when group is 0, otherwise member row no of
 * that group. Both commits check first, then open an undo step and save the record, and only then
 * write and rebuild the slot tables. They return false, with nothing written, when a check fails.
 */
#include "engine/edits/lessons/jview_commit.h"

#include <algorithm>
#include <vector>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/checks/jviews/jview.h"
#include "engine/edits/lessons/jyugyo_tani.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "platform/forms.h"

namespace hm {

namespace {

bool lessonOk(int16_t jyu) {
  const TimetableData& d = gData;
  return jyu >= 1 && jyu <= d.JyugyoCnt && jyu < static_cast<int>(d.JyugyoTbl.size());
}

bool memberOk(int16_t g, int16_t row) {
  const TimetableData& d = gData;
  if (g < 1 || g > d.SJyugyoCnt || g >= static_cast<int>(d.SJyugyoTbl.size())) return false;
  return row >= 1 && row <= std::min<int>(d.SJyugyoTbl[g].RowCnt, kMaxSRows);
}

template <class R>
int16_t& field(R& r, int16_t item) {
  switch (item) {
    case 1: return r.Class;
    case 2: return r.Room;
    case 3: return r.Lesson;
    default: return r.Teach;
  }
}

// The line's reference holder: the lesson or the member row.
template <class F>
void withLine(int16_t group, int16_t no, F f) {
  // Indexes without a bounds check, so the line must have passed lessonOk or memberOk before.
  if (group != 0) f(gData.SJyugyoTbl[group].Rows[no]);
  else f(gData.JyugyoTbl[no]);
}

void carry(int16_t group, int16_t no, int16_t item, int16_t oldValue, int16_t v) {
  if (group != 0) sSJyuKoumokuCHG(group, item, oldValue, v, no);
  else sJyuKoumokuCHG(no, item, oldValue, v);
  // Written once more after the change routine, so the line ends up with v whatever the routine
  // did to this field.
  withLine(group, no, [&](auto& r) { field(r, item) = v; });
}

}  // namespace

int16_t fJViewItemOf(int16_t group, int16_t no, int16_t item) {
  if (item < 1 || item > 4) return -1;
  if (group != 0 ? !memberOk(group, no) : !lessonOk(no)) return -1;
  int16_t v = 0;
  withLine(group, no, [&](auto& r) { v = field(r, item); });
  return v;
}

int16_t fJViewTaniOf(int16_t jyu) { return lessonOk(jyu) ? gData.JyugyoTbl[jyu].KomaCnt : -1; }

bool sJViewItemCommit(int16_t group, int16_t no, int16_t item, int v) {
  const int16_t cur = fJViewItemOf(group, no, item);
  // An unchanged value leaves here too, before an undo step is opened for it.
  if (cur < 0 || v < 1 || v > fJItemCount(item) || v == cur) return false;
  if (!fEditAllowed()) return false;
  const auto nv = static_cast<int16_t>(v);
  sItteStepOpen();
  if (group != 0) sItteKiokuSJyu(group);
  else sItteKiokuJyu(no);
  carry(group, no, item, cur, nv);
  // A subject with a room of its own pulls the line's room along, inside the same undo step. With
  // UseRoom 5 and a line in room 2, the room goes from 2 to 5; with UseRoom 0 it stays 2.
  if (item == 3) {
    const LessonRec& s = gData.LessonTbl[nv];
    const int16_t room = fJViewItemOf(group, no, 2);
    if (s.UseRoom >= 1 && s.UseRoom <= gData.RoomCnt && room != s.UseRoom) carry(group, no, 2, room, s.UseRoom);
  }
  sKomaGridSET();
  return true;
}

int16_t fJViewTaniRead(int listIndex, std::string_view text) {
  // A list choice may give 0 pieces, while typed or empty text gives at least 1.
  if (listIndex >= 0) return static_cast<int16_t>(std::clamp(listIndex, 0, kMaxKoma));
  if (text.empty()) return 1;
  return std::max<int16_t>(1, fTaniRead(-1, text));
}

bool sJViewTaniCommit(int16_t jyu, int16_t c) {
  if (!lessonOk(jyu) || !fEditAllowed()) return false;
  c = static_cast<int16_t>(std::clamp<int>(c, 0, kMaxKoma));
  JyugyoRec& r = gData.JyugyoTbl[jyu];
  const int oldN = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  std::vector<int16_t> cut;
  // Collects the blocks that lose a piece, before the count changes. Going from 4 pieces with
  // BlockId 1,1,3,3 to 3 pieces puts block 3 in cut; a count that grows leaves cut empty.
  for (int k = c + 1; k <= oldN; ++k) cut.push_back(r.BlockId[k]);
  sItteStepOpen();
  sItteKiokuJyu(jyu);
  sJyuTaniSET(jyu, c);
  for (int j = 1; j <= c && j <= oldN; ++j) {
    if (std::find(cut.begin(), cut.end(), r.BlockId[j]) == cut.end()) continue;
    // What remains of a cut block falls apart into blocks of one piece: in that example piece 3
    // becomes its own block, and pieces 1 and 2 stay joined.
    r.BlockId[j] = r.BlockHead[j] = static_cast<int16_t>(j);
    // Integer division drops the last digit and keeps the tens, so 12 becomes 10.
    r.Stat[j] = static_cast<int16_t>(r.Stat[j] / 10 * 10);
  }
  sKomaGridSET();
  return true;
}

}  // namespace hm
