/*
 * Turns accepted easy-setting rows into lessons (sKantanJyuSET) and lesson groups (sKantanSJyuSET)
 * appended to the tables in gData. Both go grade by grade, let fKantanClassCHK parse a row's class
 * split into the shared KantanClassBun, map the parsed positions to class indexes with
 * itemClasses, and look for an equal entry before adding one. The answer about duplicates lives in
 * gKantanN.JyufukuAns and so carries over from one to the other. Each ends with a pass over its
 * whole table that puts homeroom teachers in place of 担任.
 */
#include "common/kantan/kantanreg.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/kantan/kantan.h"
#include "common/kantan/kantanrow.h"
#include "common/names/kantanchk.h"
#include "common/runlog.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

// The lesson and group counts are int16_t, so registration stops here rather than overflow.
constexpr int16_t kMaxCount = std::numeric_limits<int16_t>::max();

// Non-negative numbers get a leading space where the minus sign would stand, so 3 is logged as "
// 3".
std::string num(int v) { return v >= 0 ? " " + std::to_string(v) : std::to_string(v); }

std::string className(int16_t i) { return fKantanName(gData.ClassTbl, gData.ClassCnt, i); }
std::string roomName(int16_t i) { return fKantanName(gData.RoomTbl, gData.RoomCnt, i); }
std::string subjectName(int16_t i) { return fKantanName(gData.LessonTbl, gData.LessonCnt, i); }
std::string teacherName(int16_t i) { return fKantanName(gData.TeachTbl, gData.TeachCnt, i); }

// Keeps the units within 0..kMaxKoma, as they become the highest piece index written by setPieces.
int16_t clampTani(int16_t u) { return u < 0 ? 0 : u > kMaxKoma ? static_cast<int16_t>(kMaxKoma) : u; }

// Pieces 1..u, blocks of length b where a whole block fits; base 10 or 30.
template <class Rec>
void setPieces(Rec& r, int16_t u, int16_t b, int16_t base) {
  u = clampTani(u);
  r.KomaCnt = u;
  r.BlockId.fill(0);
  r.BlockHead.fill(0);
  r.Stat.fill(0);
  r.Day.fill(0);
  r.Period.fill(0);
  // 5 units with b = 2 give whole = 4: pieces 1-2 and 3-4 are blocks and piece 5 is single, so
  // BlockId runs 1,1,3,3,5. With b below 2, whole is 0 and the p % b below is never reached, which
  // also keeps b = 0 from dividing.
  const int whole = b >= 2 ? u / b * b : 0;
  for (int p = 1; p <= u; ++p) {
    r.BlockId[p] = static_cast<int16_t>(p);
    r.BlockHead[p] = static_cast<int16_t>(p);
    int place = kPlaceSingle;
    if (p <= whole) {
      const int m = p % b;
      place = m == 1 ? kPlaceFirst : m == 0 ? kPlaceLast : kPlaceMiddle;
      // Pieces after the first take the ID of the piece before, so the block's first number
      // spreads to its end; this relies on p going upwards.
      if (place != kPlaceFirst) r.BlockId[p] = r.BlockId[p - 1];
    }
    r.Stat[p] = static_cast<int16_t>(base + place);
  }
}

// The text has kMaxKoma marks whatever u is: u circles, then full-width blanks.
std::string komaMarks(int16_t u) {
  std::string m;
  for (int j = 1; j <= kMaxKoma; ++j) m += j <= u ? "○" : "　";
  return m;
}

void dayWarning(const KantanNRec& r) {
  const int d = gData.Nissuu;
  const int u = clampTani(r.Tani);
  if (u <= d) return;
  const int b = r.BlockLen < 1 ? 1 : r.BlockLen;
  const bool two = r.Lesson >= 1 && r.Lesson <= gData.LessonCnt && r.Lesson < static_cast<int>(gData.LessonTbl.size()) &&
                   gData.LessonTbl[r.Lesson].TwoPerDay != 0;
  const std::string s = subjectName(r.Lesson);
  if (b >= 2 || two) {
    // Adding 0.7 before rounding down counts a begun block of 2 or 3 as one more time: on 5 days,
    // 11 units with b = 2 give 5.5 + 0.7, so 6, and warn, while 10 units give 5 and do not.
    if (std::floor(static_cast<double>(u) / b + 0.7) > d)
      sLogAdd("●注意●：" + s +
              "の授業が、日数より多い回数登録されています。登録内容を確認して、複数の科目に分割するなどの対策を行ってください。"
              "このままでは解消できない残り駒が発生します。");
  } else {
    sLogAdd("●注意●：" + s +
            "の授業が、日数より多い回数登録されています。科目の個別オプションで、一日に２単位まで配置するように指定するなど"
            "対策を行ってください。このままでは解消できない残り駒が発生します。");
  }
}

// Asks the duplicate question once per closing; true when the easy-setting
// one is to be registered as well.
bool registerDuplicate(const std::string& question, const std::string& logYes, const std::string& logNo) {
  int16_t& ans = gKantanN.JyufukuAns;
  // 0 means not asked yet, 1 keeps just the existing entry, 2 registers the new one as well. Later
  // duplicates follow the stored answer without a box or this log line.
  if (ans == 0) {
    ans = MsgBox(question, MsgButtons::YesNo, MsgIcon::None, "授業の重複があります") == MsgAnswer::Yes ? 1 : 2;
    sLogAdd(ans == 1 ? logYes : logNo);
  }
  return ans == 2;
}

// This text and the next differ only in のこして against 残して; lessons and groups use them in different
// places, so merging them changes what is shown or logged.
constexpr const char* kLogKeepLesson =
    "がすでに登録されています。はいで元の授業をのこして、授業の簡単設定分の登録は行いません。いいえで元の授業を残して、"
    "さらに授業の簡単設定分の登録を行います。";
constexpr const char* kLogKeepLessonNo =
    "がすでに登録されています。はいで元の授業を残して、授業の簡単設定分の登録は行いません。いいえで元の授業を残して、"
    "さらに授業の簡単設定分の登録を行います。";

// A duplicate's question or log line: what is duplicated, the text and the answer.
std::string dupText(const char* what, const char* text, const char* answer = "") {
  std::string s = what;
  s.append(text).append(answer);
  return s;
}

// The first teacher named like the class's homeroom teacher, else t.
int16_t tanninOf(int16_t t, int16_t cls) {
  const TimetableData& d = gData;
  // Any other teacher, or a class index outside the table, passes through unchanged, so the call
  // can be made on every row.
  if (teacherName(t) != "担任" || cls < 1 || cls > d.ClassCnt || cls >= static_cast<int>(d.ClassTbl.size())) return t;
  const std::string want = Trim(d.ClassTbl[cls].Tannin);
  for (int16_t i = 1; i <= d.TeachCnt && i < static_cast<int>(d.TeachTbl.size()); ++i)
    if (Trim(d.TeachTbl[i].Name) == want) return i;
  return t;
}

// The classes of the parsed item f: positions naming no class are left out.
std::vector<int16_t> itemClasses(const std::vector<KantanClassItem>& bun, int f, const std::vector<int16_t>& classes) {
  std::vector<int16_t> out;
  if (f < 1 || f >= static_cast<int>(bun.size())) return out;
  // Element 0 of an item is its number of parts, and the parts are positions in the grade's class
  // list, counted from 1. With classes {4, 5, 6}, an item holding 2, 1, 3 gives {4, 6}.
  const int parts = std::min<int>(bun[f][0], kMaxKoma);
  for (int k = 1; k <= parts; ++k) {
    const int p = bun[f][k];
    if (p >= 1 && p <= static_cast<int>(classes.size())) out.push_back(classes[p - 1]);
  }
  return out;
}

// Element 0 of the first entry holds the number of items; the items themselves start at 1.
int itemCount(const std::vector<KantanClassItem>& bun) { return bun.empty() ? 0 : bun[0][0]; }

int16_t usedRoom(int16_t lesson) {
  const TimetableData& d = gData;
  if (lesson < 1 || lesson > d.LessonCnt || lesson >= static_cast<int>(d.LessonTbl.size())) return 0;
  const int16_t used = d.LessonTbl[lesson].UseRoom;
  return used >= 1 && used <= d.RoomCnt ? used : 0;
}

}  // namespace

int16_t fKantanRoomOf(int16_t lesson, int16_t cls) {
  const TimetableData& d = gData;
  // usedRoom gives 0 for an unknown subject or a room number outside the list, and the search then
  // goes on by class name.
  if (const int16_t used = usedRoom(lesson)) return used;
  const std::string want = className(cls);
  for (int16_t i = 1; i <= d.RoomCnt && i < static_cast<int>(d.RoomTbl.size()); ++i)
    if (Trim(d.RoomTbl[i].Name) == want) return i;
  return cls >= 1 && cls <= d.RoomCnt ? cls : 0;
}

void sKantanJyuSET() {
  TimetableData& d = gData;
  for (int16_t g = 0; g <= 16; ++g) {
    const std::vector<int16_t> classes = fKantanGradeClasses(g);
    if (classes.empty()) continue;
    for (KantanNRec& r : gKantanN.KantanN) {
      if (r.Gakunen != g || r.SNo != 0) continue;
      // 9 means that the split names no class of the grade, so the row registers nothing.
      if (fKantanClassCHK(r.ClassBun, g, 0) == 9) continue;
      // Taken right after the check that fills KantanClassBun, so this row works on its own copy.
      const std::vector<KantanClassItem> bun = KantanClassBun;
      for (int f = 1; f <= itemCount(bun); ++f) {
        const std::vector<int16_t> cls = itemClasses(bun, f, classes);
        if (cls.empty()) continue;
        // A lesson record has one class, so an item with several gives a lesson to its first class
        // alone.
        const int16_t c = cls.front();
        const int16_t room = fKantanRoomOf(r.Lesson, c);
        bool exists = false;
        // JyugyoCnt grows during the run, so a row repeating one just registered also counts as a
        // duplicate.
        for (int16_t i = 1; i <= d.JyugyoCnt && i < static_cast<int>(d.JyugyoTbl.size()); ++i) {
          const JyugyoRec& j = d.JyugyoTbl[i];
          if (j.Class == c && j.Room == room && j.Lesson == r.Lesson && j.Teach == r.Teach) {
            exists = true;
            break;
          }
        }
        const std::string names = className(c) + "、" + roomName(room) + "、" + subjectName(r.Lesson) + "、" +
                                  teacherName(r.Teach);
        if (exists) {
          const char* what = "同じ内容の授業";
          if (!registerDuplicate(dupText(what, kLogKeepLesson), dupText(what, kLogKeepLesson, "（はい）"),
                                 dupText(what, kLogKeepLessonNo, "（いいえ）")))
            continue;
          sLogAdd("簡単設定と登録済み授業の重複：" + names);
        }
        if (d.JyugyoCnt >= kMaxCount) return;
        const int16_t tani = clampTani(r.Tani);
        sLogAdd("授業を登録：" + names + "、" + num(tani) + "単位");
        const int16_t n = ++d.JyugyoCnt;
        // Records are numbered from 1 and slot 0 is skipped, so number n needs n + 1 entries.
        if (static_cast<int>(d.JyugyoTbl.size()) < n + 1) d.JyugyoTbl.resize(static_cast<std::size_t>(n) + 1);
        // Starting from the template gives the fields not set below their values.
        JyugyoRec j = d.JyugyoTmpl;
        j.No = n;
        j.Grid = d.SchoolGrid;
        const std::string id = Trim(r.Jid);
        j.Jid = id;
        j.Jid2 = id;
        j.JidRyaku = id;
        j.Class = c;
        j.Room = room;
        j.Lesson = r.Lesson;
        j.Teach = r.Teach;
        j.KomaMark = komaMarks(tani);
        setPieces(j, tani, r.BlockLen, kStatLesson);
        d.JyugyoTbl[n] = j;
        dayWarning(r);
      }
    }
  }
  // Covers lessons that were there before as well. A teacher number beyond the list is cleared to
  // 0 before the homeroom lookup.
  for (int16_t i = 1; i <= d.JyugyoCnt && i < static_cast<int>(d.JyugyoTbl.size()); ++i) {
    JyugyoRec& j = d.JyugyoTbl[i];
    if (j.Teach > d.TeachCnt) j.Teach = 0;
    j.Teach = tanninOf(j.Teach, j.Class);
  }
}

void sKantanSJyuSET() {
  TimetableData& d = gData;
  const KantanSetting& k = gKantanN;
  const bool autoNum = gOpt.AUTONUM != 0;
  for (int16_t g = 0; g <= 16; ++g) {
    const std::vector<int16_t> classes = fKantanGradeClasses(g);
    if (classes.empty()) continue;
    // Group 0 means no group; those rows belong to sKantanJyuSET.
    for (int16_t sn = 1; sn < static_cast<int>(k.KantanSName.size()); ++sn) {
      const std::string& gname = k.KantanSName[sn];
      // t collects the member rows of one group in one grade; further down it is copied once per
      // class item, with classes and rooms filled in there.
      SJyugyoRec t = d.SJyugyoTmpl;
      t.Grid = d.SchoolGrid;
      t.RowCnt = 0;
      t.KomaCnt = 0;
      // For grade １年, group "A" and item 2, the name becomes "１年A2" and Ryaku2 "A2"; with AUTONUM
      // set, both stay "A".
      const std::string full = autoNum ? gname : gNames.GakunenName[g] + gname;
      t.Name = full;
      t.Ryaku1 = full;
      t.Ryaku2 = gname;
      int16_t parse = 9;
      std::vector<KantanClassItem> bun;
      std::string marks = komaMarks(0);
      for (KantanNRec& r : gKantanN.KantanN) {
        if (r.Gakunen != g || r.SNo != sn) continue;
        // The first member with units sets the units, blocks, marks and class split for the group.
        // A member with 0 units leaves KomaCnt at 0, so the next one sets them again.
        if (t.KomaCnt == 0) {
          parse = fKantanClassCHK(r.ClassBun, g, 1);
          bun = KantanClassBun;
          marks = komaMarks(clampTani(r.Tani));
          t.Rows[0].KomaMark = marks;
          setPieces(t, r.Tani, r.BlockLen, kStatGroup);
        }
        if (t.RowCnt < kKantanSRowsMax) {
          ++t.RowCnt;
        } else {
          const std::string msg = Trim(t.Name) + "は、明細行の数が４０を超えています。設定を確認して下さい。";
          sLogAdd("選択合同展開ＴＴ授業エラー：" + msg);
          MsgBox(msg, MsgButtons::OK, MsgIcon::Critical, "選択合同展開ＴＴ授業の設定エラー");
        }
        SRow& m = t.Rows[t.RowCnt];
        m = SRow{};
        m.KomaMark = marks;
        m.Lesson = r.Lesson;
        m.Teach = r.Teach;
        // Provisional: the class is not known yet, and the final room is set per class item below.
        m.Room = usedRoom(r.Lesson);
        t.TextA[t.RowCnt] = r.Jid;
        dayWarning(r);
      }
      // Either the grade has no rows of this group, or its split names no class.
      if (t.RowCnt == 0 || parse == 9) continue;
      for (int f = 1; f <= itemCount(bun); ++f) {
        const std::vector<int16_t> cls = itemClasses(bun, f, classes);
        if (cls.empty()) continue;
        // Member j gets the j-th class, and members past the end share the last: classes {4, 5}
        // with three rows give 4, 5, 5. cls must not be empty here, or the index would wrap.
        auto classOf = [&](int j) { return cls[std::min<std::size_t>(static_cast<std::size_t>(j), cls.size()) - 1]; };
        int16_t dupOf = 0;
        for (int16_t e = 1; e <= d.SJyugyoCnt && e < static_cast<int>(d.SJyugyoTbl.size()) && dupOf == 0; ++e) {
          const SJyugyoRec& o = d.SJyugyoTbl[e];
          if (o.RowCnt < 1) continue;
          bool same = true;
          for (int j = 1; j <= std::min<int>(o.RowCnt, kMaxSRows) && same; ++j) {
            const SRow& tm = t.Rows[j];
            const int16_t c = classOf(j);
            // The room is worked out as for a new group, because the rows of t hold no more than
            // the subject's used room.
            same = o.Rows[j].Class == c && o.Rows[j].Room == fKantanRoomOf(tm.Lesson, c) &&
                   o.Rows[j].Lesson == tm.Lesson && o.Rows[j].Teach == tm.Teach;
          }
          if (same) dupOf = e;
        }
        const std::string suffix = autoNum ? std::string() : std::to_string(f);
        if (dupOf != 0) {
          const char* what = "同じ内容の選択合同展開ＴＴ授業";
          if (!registerDuplicate(dupText(what, kLogKeepLessonNo), dupText(what, kLogKeepLesson, "（はい）"),
                                 dupText(what, kLogKeepLesson, "（いいえ）")))
            continue;
          sLogAdd("簡単設定と登録済み選択合同展開ＴＴ授業の重複：選択授業名（" + Trim(d.SJyugyoTbl[dupOf].Name) +
                  "）と選択授業名（" + Trim(t.Name) + std::to_string(f) + "）");
        }
        if (d.SJyugyoCnt >= kMaxCount) return;
        const int16_t n = ++d.SJyugyoCnt;
        if (static_cast<int>(d.SJyugyoTbl.size()) < n + 1) d.SJyugyoTbl.resize(static_cast<std::size_t>(n) + 1);
        SJyugyoRec s = t;
        s.No = n;
        s.Name = Trim(t.Name) + suffix;
        s.Ryaku1 = Trim(t.Ryaku1) + suffix;
        s.Ryaku2 = Trim(t.Ryaku2) + suffix;
        sLogAdd("選択合同展開ＴＴ授業を登録：" + Trim(s.Name) + "、" + num(s.KomaCnt) + "単位");
        const int kc = static_cast<int>(cls.size());
        // An item with more classes than members repeats the last member: one row for classes {4,
        // 5, 6} becomes three rows with the same subject and teacher.
        if (kc > s.RowCnt) {
          for (int j = s.RowCnt + 1; j <= kc; ++j) {
            s.Rows[j] = SRow{};
            s.Rows[j].Lesson = s.Rows[j - 1].Lesson;
            s.Rows[j].Teach = s.Rows[j - 1].Teach;
            s.Rows[j].KomaMark = marks;
            s.TextA[j] = "";
          }
          s.RowCnt = static_cast<int16_t>(kc);
        }
        // Runs after the rows are filled up, so the added ones get their class and room too.
        for (int j = 1; j <= s.RowCnt; ++j) {
          s.Rows[j].Class = classOf(j);
          s.Rows[j].Room = fKantanRoomOf(s.Rows[j].Lesson, s.Rows[j].Class);
        }
        d.SJyugyoTbl[n] = s;
      }
    }
  }
  // Existing groups are included, and each member row is looked up by its own class.
  for (int16_t i = 1; i <= d.SJyugyoCnt && i < static_cast<int>(d.SJyugyoTbl.size()); ++i) {
    SJyugyoRec& s = d.SJyugyoTbl[i];
    for (int j = 1; j <= std::min<int>(s.RowCnt, kMaxSRows); ++j) s.Rows[j].Teach = tanninOf(s.Rows[j].Teach, s.Rows[j].Class);
  }
}

}  // namespace hm
