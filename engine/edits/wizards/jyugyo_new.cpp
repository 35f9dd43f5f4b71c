/*
 * Plans new lessons from the lists in gJunList and appends them to gData. fNewLessonPlan pairs
 * teachers with subjects and gives each pair its classes by the shares, asking fNewLessonRoom for
 * the room. sNewLessonsCreate then takes such a plan, builds a record per entry with fNewLessonRec
 * and rebuilds the derived data once at the end. The two label functions only read the same lists
 * and show which subject and room fall to which teacher.
 */
#include "engine/edits/wizards/jyugyo_new.h"

#include <algorithm>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "platform/forms.h"
#include "platform/text.h"

namespace hm {

bool fSharesAsked(int nT, int nS, int nC) { return nT > 1 && nS == 1 && nC > 1; }

// Returns 0 when no subject is chosen or the chosen numbers lie outside SenJisu.
int fNewLessonMaxUnits() {
  int u = 0;
  for (int j = 1; j <= fJunCount(gJunList.JunLsn); ++j) {
    const int s = fJunItem(gJunList.JunLsn, j);
    if (s >= 0 && s < static_cast<int>(gJunList.SenJisu.size())) u = std::max<int>(u, gJunList.SenJisu[static_cast<std::size_t>(s)]);
  }
  return u;
}

int16_t fNewLessonRoom(int l, int16_t subject, int16_t cls) {
  const TimetableData& d = gData;
  // The order of the tests is the priority: the first one that applies returns. Pair 3 with only
  // two chosen rooms therefore goes on to the subject's own room.
  if (l <= fJunCount(gJunList.JunRom)) return static_cast<int16_t>(fJunItem(gJunList.JunRom, l));
  if (subject >= 1 && subject <= d.LessonCnt && subject < static_cast<int>(d.LessonTbl.size()) &&
      d.LessonTbl[static_cast<std::size_t>(subject)].UseRoom != 0)
    return d.LessonTbl[static_cast<std::size_t>(subject)].UseRoom;
  const std::string cname = fJunName(d.ClassTbl, d.ClassCnt, cls);
  for (int r = 1; r <= d.RoomCnt && r < static_cast<int>(d.RoomTbl.size()); ++r)
    if (fJunName(d.RoomTbl, d.RoomCnt, r) == cname) return static_cast<int16_t>(r);
  // Numbered like the class only when such a room exists.
  return cls >= 1 && cls <= d.RoomCnt ? cls : int16_t{0};
}

std::vector<NewLesson> fNewLessonPlan(const std::vector<int16_t>& shares) {
  std::vector<NewLesson> out;
  const int nT = fJunCount(gJunList.JunTea), nS = fJunCount(gJunList.JunLsn), nC = fJunCount(gJunList.JunCls);
  const int P = std::max(nT, nS);
  if (shares.empty() || nT < 1 || nS < 1) return out;
  // d is the position of the first class of the current share and m the number of that share.
  int d = 1, m = 0;
  for (int l = 1; l <= P; ++l) {
    const auto t = static_cast<int16_t>(fJunItem(gJunList.JunTea, std::min(l, nT)));
    const auto s = static_cast<int16_t>(fJunItem(gJunList.JunLsn, std::min(l, nS)));
    const int16_t u = s >= 0 && s < static_cast<int>(gJunList.SenJisu.size()) ? gJunList.SenJisu[static_cast<std::size_t>(s)] : 0;
    // When there are more pairs than shares, the dealing begins again at the first share and the
    // first class. Shares {2, 1} over three classes give pair 1 classes 1 and 2 and pair 2 class
    // 3, while the single share {3} gives all three classes to each pair.
    if (++m > static_cast<int>(shares.size())) m = 1, d = 1;
    const int share = shares[static_cast<std::size_t>(m - 1)];
    // The test against nC cuts a share that reaches past the chosen classes.
    for (int g = d; g <= d + share - 1 && g <= nC; ++g) {
      const auto c = static_cast<int16_t>(fJunItem(gJunList.JunCls, g));
      out.push_back({t, s, fNewLessonRoom(l, s, c), c, u});
    }
    d += share;
  }
  return out;
}

JyugyoRec fNewLessonRec(const NewLesson& n, int block) {
  const TimetableData& d = gData;
  JyugyoRec j{};
  j.Grid = d.SchoolGrid;
  if (n.Lesson >= 1 && n.Lesson < static_cast<int>(d.LessonTbl.size())) {
    const LessonRec& s = d.LessonTbl[static_cast<std::size_t>(n.Lesson)];
    j.Jid = Trim(s.Name.view());
    j.Jid2 = Trim(s.Ryaku1.view());
    j.JidRyaku = Trim(s.Ryaku2.view());
  }
  j.Class = n.Class;
  j.Room = n.Room;
  j.Lesson = n.Lesson;
  j.Teach = n.Teach;
  // The piece arrays are indexed by i up to u, so the count must not pass kMaxKoma.
  const int u = std::clamp<int>(n.Units, 0, kMaxKoma);
  j.KomaCnt = static_cast<int16_t>(u);
  const int b = block == 2 || block == 3 ? block : 1;
  // Integer division drops the remainder: 5 units in blocks of 2 give 4 pieces in blocks and piece
  // 5 on its own.
  const int inBlocks = b > 1 ? u / b * b : 0;
  for (int i = 1; i <= u; ++i) {
    j.KomaMark.setChar(i, "○");
    j.BlockHead[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    if (i <= inBlocks) {
      const int place = (i - 1) % b;  // 0 first
      // All pieces of a block carry the number of its first piece: in blocks of 2, piece 4 has
      // place 1 and so BlockId 3.
      j.BlockId[static_cast<std::size_t>(i)] = static_cast<int16_t>(i - place);
      j.Stat[static_cast<std::size_t>(i)] =
          kStatLesson + int{place == 0 ? kPlaceFirst : place == b - 1 ? kPlaceLast : kPlaceMiddle};
    } else {
      j.BlockId[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
      j.Stat[static_cast<std::size_t>(i)] = kStatLesson;
    }
  }
  return j;
}

int16_t sNewLessonsCreate(const std::vector<NewLesson>& lessons, int block) {
  TimetableData& d = gData;
  sItteStepOpen();
  if (!d.JyugyoTbl.empty()) {
    d.JyugyoTbl[0].Jid.clear();
    d.JyugyoTbl[0].Jid2.clear();
    d.JyugyoTbl[0].JidRyaku.clear();
  }
  for (const NewLesson& n : lessons) {
    // The undo memory is given the number of the coming record before the count rises and the
    // element is written.
    sItteKiokuJyu(d.JyugyoCnt + 1);
    ++d.JyugyoCnt;
    // The table is kept one element longer than the last lesson needs.
    if (static_cast<int>(d.JyugyoTbl.size()) < d.JyugyoCnt + 2) d.JyugyoTbl.resize(static_cast<std::size_t>(d.JyugyoCnt + 2));
    gJunList.NewTani = n.Units;
    JyugyoRec r = fNewLessonRec(n, block);
    r.No = d.JyugyoCnt;
    d.JyugyoTbl[static_cast<std::size_t>(d.JyugyoCnt)] = r;
    // The windows are told only after the record is stored, with JyugyoCnt already naming it.
    callForms("frmJyugyo", "grdjyu_INS");
  }
  // New lessons are remaining pieces: the slot records and the remaining
  // list must know them before any view draws.
  sKomaGridSET();
  sNokoriListSET();
  sAllFormReDisp();
  return d.JyugyoCnt;
}

std::string fLblTeachSubjects() {
  const TimetableData& d = gData;
  std::string out = " ", subj;
  const int nT = fJunCount(gJunList.JunTea), nS = fJunCount(gJunList.JunLsn);
  for (int k = 1; k <= nT; ++k) {
    // subj keeps its last value once the subjects run out, so later teachers show the last
    // subject. Without any subject the brackets are left out.
    if (k <= nS) subj = fJunName(d.LessonTbl, d.LessonCnt, fJunItem(gJunList.JunLsn, k));
    out += fJunName(d.TeachTbl, d.TeachCnt, fJunItem(gJunList.JunTea, k));
    if (!subj.empty()) out += "(" + subj + ")";
    if (k < nT) out += "、";
  }
  return out;
}

std::string fLblTeachRooms() {
  const TimetableData& d = gData;
  const int nT = fJunCount(gJunList.JunTea), nS = fJunCount(gJunList.JunLsn), nR = fJunCount(gJunList.JunRom);
  std::string out = " ", room;
  int s = 1;
  auto subj = [&](int p) { return fJunName(d.LessonTbl, d.LessonCnt, fJunItem(gJunList.JunLsn, p)); };
  for (int j = 1; j <= nT; ++j) {
    // room also keeps its last value: two teachers with one subject and one room give "
    // T1(S:R1)、T2(S:R1)".
    if (j <= nR) room = ":" + fJunName(d.RoomTbl, d.RoomCnt, fJunItem(gJunList.JunRom, j));
    const std::string t = fJunName(d.TeachTbl, d.TeachCnt, fJunItem(gJunList.JunTea, j));
    if (j < nT) {
      // Each teacher but the last takes one subject; s then moves on until it reaches the last
      // subject, and the last teacher lists all that remain from s.
      out += t + "(" + subj(s) + room + ")、";
    } else if (s < nS) {
      out += t + "(";
      for (int p = s; p <= nS; ++p) out += (p > s ? "、" : "") + subj(p) + room;
      out += ")";
    } else {
      out += t + "(" + subj(s) + room + ")";
    }
    if (s < nS) ++s;
  }
  return out;
}

}  // namespace hm
