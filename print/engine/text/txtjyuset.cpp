// The lesson settings per teacher, class and lesson group (kinds 1, 2, 3)
// and the remaining pieces (kind 6) as comma-separated text. Full names,
// whatever the text set says, except the remaining pieces' name form.
#include <algorithm>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "engine/checks/hours/jcount.h"
#include "platform/text.h"
#include "print/engine/prncell.h"
#include "print/engine/prnrun.h"
#include "print/engine/text/txtframe.h"
#include "print/engine/text/txtwriters.h"

namespace hm {

namespace {

// Index 0 is accepted and gives the name of entry 0; an index outside the table gives "".
template <class Rec>
std::string fullName(const std::vector<Rec>& tbl, int idx) {
  if (idx < 0 || idx >= static_cast<int>(tbl.size())) return "";
  return Trim(tbl[static_cast<std::size_t>(idx)].Name.view());
}

// The blank in front is part of the text: 3 is written through t() as " 3" in quotes, not as a
// bare number.
std::string count(int n) { return " " + std::to_string(n); }

// Keeps a piece count within the per-piece arrays, which are indexed from 1 to kMaxKoma.
int pieces(int komaCnt) { return std::clamp(komaCnt, 0, kMaxKoma); }

// Block runs among the pieces that take part: a piece whose block differs
// from the last one taken counts one.
template <class Rec, class Take>
int runs(const Rec& r, Take take) {
  // Only neighbours among the taken pieces are compared. With BlockId 1, 1, 2, 2 and pieces 1, 3
  // and 4 taken the result is 2, while blocks 1, 2, 1 count as 3. last starts at 0, so real blocks
  // are expected to have other numbers.
  int n = 0, last = 0;
  for (int j = 1; j <= pieces(r.KomaCnt); ++j) {
    if (!take(j)) continue;
    const int b = r.BlockId[static_cast<std::size_t>(j)];
    if (b != last) {
      ++n;
      last = b;
    }
  }
  return n;
}

bool rowMarked(const SRow& row, int j) { return row.KomaMark.charAt(j) == "○"; }

int rowHours(const SJyugyoRec& g, const SRow& row) {
  int n = 0;
  for (int j = 1; j <= pieces(g.KomaCnt); ++j) n += rowMarked(row, j);
  return n;
}

int rowRuns(const SJyugyoRec& g, const SRow& row) {
  return runs(g, [&](int j) { return rowMarked(row, j); });
}

// Takes lessons and groups alike, as both carry KomaCnt and BlockId.
int allRuns(const auto& r) {
  return runs(r, [](int) { return true; });
}

int rowCount(const SJyugyoRec& g) { return std::clamp<int>(g.RowCnt, 0, kMaxSRows); }

// Entry 0 holds the count of the targets after it, clamped to the real length; an empty vector has
// none.
int targetCount(const std::vector<int16_t>& list) {
  return list.empty() ? 0 : std::clamp<int>(list[0], 0, static_cast<int>(list.size()) - 1);
}

// Kinds 1 and 2: per target its member rows, then its lessons, and the
// periods it needs.
void perEntity(bool teacher) {
  const char* file = teacher ? "先生の授業設定.txt" : "クラスの授業設定.txt";
  const char* title = teacher ? "＜先生毎の授業設定＞" : "＜クラス毎の授業設定＞";
  sTxtRun(file, title, false, [&](TxtOut& o) {
    const TimetableData& d = gData;
    const std::vector<int16_t>& list = gPrnRun.TargetList[teacher ? kPrnTeach : kPrnClass];
    // key and other are generic so that the same code reads lessons and member rows, which share
    // the field names Teach and Class.
    const auto key = [&](const auto& r) { return teacher ? r.Teach : r.Class; };
    // The fourth column: the class on teacher lines, the teacher on class lines.
    const auto other = [&](const auto& r) { return teacher ? fullName(d.ClassTbl, r.Class) : fullName(d.TeachTbl, r.Teach); };
    int hours = 0, total = 0;
    for (int i = 1; i <= targetCount(list); ++i) {
      const int e = list[static_cast<std::size_t>(i)];
      // The total of a target is written when the next one begins, so hours and total carry over
      // from the previous turn. A target with no hours gets no total line here, and its heading is
      // followed directly by the next heading.
      if (hours != 0) {
        o.t("合計時間").n(total).end();
        o.line(" ");
        hours = 0;
      }
      o.t(teacher ? "先生名" : "クラス名").t(" " + (teacher ? fullName(d.TeachTbl, e) : fullName(d.ClassTbl, e))).end();
      o.t("授業ID").t("選択授業名").t("科目").t(teacher ? "クラス名" : "先生名").t("教室名").t("授業時数").t("授業回数").end();
      const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
      for (int g = 1; g <= groups; ++g) {
        const SJyugyoRec& s = d.SJyugyoTbl[static_cast<std::size_t>(g)];
        for (int r = 1; r <= rowCount(s); ++r) {
          const SRow& row = s.Rows[static_cast<std::size_t>(r)];
          // A target that stands in several rows of a group gets a line for each, with the hours
          // of that row's own marks.
          if (key(row) != e) continue;
          const int h = rowHours(s, row);
          o.t(Trim(s.TextA[static_cast<std::size_t>(r)].view())).t(Trim(s.Name.view()));
          o.t(fullName(d.LessonTbl, row.Lesson)).t(other(row)).t(fullName(d.RoomTbl, row.Room));
          o.t(count(h)).t(count(rowRuns(s, row))).end();
          hours += h;
        }
      }
      const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
      for (int j = 1; j <= lessons; ++j) {
        const JyugyoRec& l = d.JyugyoTbl[static_cast<std::size_t>(j)];
        if (key(l) != e) continue;
        const int h = pieces(l.KomaCnt);
        // The empty item fills the group name column, which a lesson doesn't have, so the later
        // columns stay under their headings.
        o.t(Trim(l.Jid.view())).e().t(fullName(d.LessonTbl, l.Lesson)).t(other(l)).t(fullName(d.RoomTbl, l.Room));
        o.t(count(h)).t(count(allRuns(l))).end();
        hours += h;
      }
      // Of the four results only needed is used. The printed total is therefore the figure of the
      // count function, not the sum in hours, which just decides whether a total line is due.
      int16_t basic = 0, group = 0, needed = 0, avail = 0;
      if (teacher) subTeaJCount(static_cast<int16_t>(e), basic, group, needed, avail);
      else subClsJCount(static_cast<int16_t>(e), basic, group, needed, avail);
      total = needed;
    }
    // Closes the last target, whatever its hours. With an empty target list it still writes a
    // total of 0.
    o.t("合計時間").n(total).end();
  });
}

}  // namespace

void csvTeaJYUGYO() { perEntity(true); }
void csvClsJYUGYO() { perEntity(false); }

void csvSenJYUGYO() {
  sTxtRun("選択授業の授業設定.txt", "＜選択授業毎の授業設定＞", false, [](TxtOut& o) {
    const TimetableData& d = gData;
    const std::vector<int16_t>& chosen = gPrnRun.GroupTargetFlags;
    const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
    for (int g = 1; g <= groups; ++g) {
      // Unlike the target lists, this vector is indexed by the group number itself and holds 1 for
      // a chosen group. A group beyond its end counts as not chosen.
      if (g >= static_cast<int>(chosen.size()) || chosen[static_cast<std::size_t>(g)] != 1) continue;
      const SJyugyoRec& s = d.SJyugyoTbl[static_cast<std::size_t>(g)];
      // The heading counts all pieces of the group, the rows below only their marked ones: a group
      // of four pieces can have a row showing " 2".
      o.t("選択授業名").t(" " + Trim(s.Name.view())).t("授業時数").t(count(pieces(s.KomaCnt)));
      o.t("授業回数").t(count(allRuns(s))).end();
      o.t("授業ID").t("科目名").t("先生名").t("クラス名").t("教室名").t("授業時数").t("授業回数").end();
      for (int r = 1; r <= rowCount(s); ++r) {
        const SRow& row = s.Rows[static_cast<std::size_t>(r)];
        o.t(Trim(s.TextA[static_cast<std::size_t>(r)].view())).t(fullName(d.LessonTbl, row.Lesson));
        o.t(fullName(d.TeachTbl, row.Teach)).t(fullName(d.ClassTbl, row.Class)).t(fullName(d.RoomTbl, row.Room));
        o.t(count(rowHours(s, row))).t(count(rowRuns(s, row))).end();
      }
      o.line(" ");
    }
  });
}

void csvNOKORI() {
  sTxtRun("残り駒.txt", "＜残り駒＞", false, [](TxtOut& o) {
    const TimetableData& d = gData;
    o.t("授業ＩＤ").t("選択授業").t("先生名").t("科目名").t("クラス名").t("教室名").end();
    const std::vector<NokoriRec>& list = d.NokoriList;
    // The Idx of entry 0 is the number of remaining pieces, not a record index.
    const int n = list.empty() ? 0 : std::clamp<int>(list[0].Idx, 0, static_cast<int>(list.size()) - 1);
    const int ry = gPrnSet.Ryaku;
    // A name form outside 0..2 skips all piece lines, but the column headings and the total are
    // still written.
    for (int i = 1; i <= n && ry >= 0 && ry <= 2; ++i) {
      const NokoriRec& e = list[static_cast<std::size_t>(i)];
      // Kind 1 points Idx at a group and Row at its member row; any other kind points Idx at a
      // lesson. An entry whose Idx is outside its table is skipped before anything of its line is
      // written.
      if (e.Kind == 1) {
        if (e.Idx < 0 || e.Idx >= static_cast<int>(d.SJyugyoTbl.size())) continue;
        const SJyugyoRec& s = d.SJyugyoTbl[static_cast<std::size_t>(e.Idx)];
        const int row = std::clamp<int>(e.Row, 0, kMaxSRows);
        o.t(Trim(s.TextA[static_cast<std::size_t>(row)].view())).t(Trim(s.Name.view()));
      } else {
        if (e.Idx < 0 || e.Idx >= static_cast<int>(d.JyugyoTbl.size())) continue;
        o.t(Trim(d.JyugyoTbl[static_cast<std::size_t>(e.Idx)].Jid.view())).t(" ");
      }
      // The four names come from the remaining-piece entry itself, not from the lesson or group it
      // points to.
      o.t(fPrnEntityName(kPrnTeach, e.Teach, ry)).t(fPrnEntityName(kPrnLesson, e.Lesson, ry));
      o.t(fPrnEntityName(kPrnClass, e.Class, ry)).t(fPrnEntityName(kPrnRoom, e.Room, ry)).end();
    }
    // The total is taken from NokoriSuu rather than counted here, so entries skipped above don't
    // lower it.
    o.t("残り駒の総合計数").n(static_cast<long>(d.NokoriSuu)).end();
  });
}

}  // namespace hm
