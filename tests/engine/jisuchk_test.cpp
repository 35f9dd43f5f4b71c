/*
 * Tests the class, same-day and teacher hour checks by comparing the log they write, line by line.
 * Small timetables built with lesson() and group() are compared with fixed texts, and random
 * timetables with the log of a plain rescan in namespace ref. Both ways share gData, gOpt, gRun
 * and a single log, so the log must be emptied between two runs. The order of the loops in ref is
 * part of the expected result, because it sets the order of the lines.
 */
#include "engine/checks/hours/jisuchk.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/runui.h"
#include "common/runlog.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

// ---------------------------------------------------------------------------
// A literal rescan of every class, subject, lesson and group, the way the
// checks read in words. The indexed checks must write exactly its log.
namespace ref {

// These texts follow a count written by Str, which puts a blank before the number, so a finished
// line reads 合計が 4時間あります.
const char* kOnaji =
    "時間あります。現在のままでは、「一日に同じ授業を二度しない」オプション設定があるために残り駒になる授業が出ます";
const char* kAbc =
    "時間あります。現在のままでは、「同じ日に授業できない科目がある」のオプション設定があるために残り駒になる授業が出ます";
const char* kTea =
    "時間あります。先生の授業できる日数が少ないため、「一日に同じ授業を二度しない」オプション設定があるために残り駒になる授業が出ます";

template <class Rec>
std::string nm(const std::vector<Rec>& t, int i) {
  // An index outside the table gives an empty name instead of a read past its end, and outer
  // blanks are dropped so that they do not show in the log.
  return i >= 0 && i < static_cast<int>(t.size()) ? Trim(t[i].Name.view()) : "";
}
template <class Rec>
int blocks(const Rec& r) {
  int n = 0;
  // A block counts once, at the piece where id and head agree: ids 1, 1, 3 with heads 1, 2, 3 give
  // two blocks, not three.
  for (int j = 1; j <= r.KomaCnt; ++j) n += r.BlockId[j] == r.BlockHead[j];
  return n;
}
// The mark is looked up by character position, with piece 1 at position 1, and not by byte, as ○
// takes several bytes in UTF-8.
bool mark(const SRow& r, int j) { return r.KomaMark.charAt(j) == "○"; }
int16_t tpd(int s) { return s >= 0 && s < (int)gData.LessonTbl.size() ? gData.LessonTbl[s].TwoPerDay : 0; }
void join(std::string& l, const std::string& x) { l += (l.empty() ? "" : "、") + x; }

void abc();

// Goes through subjects, then classes, and compares the blocks of lessons (bL) and groups (bG)
// with the number of days. ONAJIJS above 0 judges the two apart and 0 adds them. ONAJIJSEN above 0
// judges each group alone and 0 all groups together; a negative value skips the group and combined
// lines.
void cls() {
  const auto& d = gData;
  const auto& o = gOpt;
  if (o.ONAJI == 0 || gRun.DetailCheck == 0) return;
  const int D = d.Nissuu;
  bool hint = false;
  for (int s = 1; s <= d.LessonCnt; ++s)
    for (int c = 1; c <= d.ClassCnt; ++c) {
      const std::string cn = nm(d.ClassTbl, c), sn = nm(d.LessonTbl, s);
      const std::string head = "●クラス（" + cn + "）の科目（" + sn + "）の";
      int bL = 0;
      std::string teachers;
      for (int i = 1; i <= d.JyugyoCnt; ++i) {
        const auto& r = d.JyugyoTbl[i];
        // A lesson without a room or a teacher is left out here, both from the hours and from the
        // list of names.
        if (r.Class == c && r.Lesson == s && r.Room > 0 && r.Teach > 0) {
          bL += blocks(r);
          // One name is added for each lesson, so a teacher with two lessons is listed twice. An
          // empty list later means that the class has no such lesson.
          join(teachers, nm(d.TeachTbl, r.Teach));
        }
      }
      auto L1 = [&](int n) { sLogAdd(head + "先生（" + teachers + "）の授業の合計が" + Str(n) + kOnaji); };
      auto G1 = [&](const std::string& g, int n) {
        sLogAdd(head + "選択合同展開ＴＴ授業（" + g + "）の授業の合計が" + Str(n) + kOnaji);
      };
      auto G2 = [&](const std::string& g, int n) {
        sLogAdd(head + "選択合同展開ＴＴ授業（" + g + "）の授業の合計が" + Str(n) +
                "時間あります。科目のオプション設定があるので一日に２時間まで配置します");
      };
      auto G3 = [&](const std::string& g) {
        sLogAdd(head + "選択合同展開ＴＴ授業（" + g + "）の授業は、科目のオプションにより、一日に２時間配置される可能性があります");
      };
      // Compares the sum with the days and picks the wording by what is there: groups alone,
      // lessons alone or both. Just the mixed form asks for the closing hint, as separating
      // lessons from groups can help only there. With three days, 3 lesson and 2 group blocks give
      // 5 and a mixed line.
      auto comb = [&](int l, int g, const std::string& gl) {
        if (l + g <= D) return;
        if (teachers.empty()) G1(gl, g);
        else if (gl.empty()) L1(l);
        else {
          sLogAdd(head + "先生（" + teachers + "）の授業と選択合同展開ＴＴ授業（" + gl + "）の授業の合計が" + Str(l + g) + kOnaji);
          hint = true;
        }
      };
      if (!teachers.empty() && o.ONAJIJS > 0) {
        if (bL > D) {
          if (d.LessonTbl[s].TwoPerDay == 0) L1(bL);
          else
            sLogAdd(head + "先生（" + teachers + "）の授業の合計が" + Str(bL) +
                    "時間あります。科目のオプションにより、一日に同じ授業を2時間まで配置します");
        }
        // This notice does not need the limit to be passed; two blocks in a three-day week write
        // it too.
        if (d.LessonTbl[s].TwoPerDay > 0)
          sLogAdd(head + "先生（" + teachers + "）の授業は、科目のオプションにより、一日に２時間配置される可能性があります");
      }
      int bG = 0;
      std::string groups;
      bool anyCounted = false, allTwo = true, lessonOnlyDone = false;
      for (int g = 1; g <= d.SJyugyoCnt; ++g) {
        const auto& G = d.SJyugyoTbl[g];
        // tg stays 1 as long as each row's subject allows two hours a day; rows that take no part
        // in the piece are looked at as well.
        int tg = 1, counted = 0;
        for (int j = 1; j <= G.KomaCnt; ++j) {
          // The class and the subject may sit in different rows of the same piece. Class 1 with
          // subject 2 beside class 2 with subject 1 still counts for class 1 and subject 1.
          bool classIn = false, subjIn = false;
          for (int k = 1; k <= G.RowCnt; ++k) {
            const SRow& r = G.Rows[k];
            if (tpd(r.Lesson) == 0) tg = 0;
            if (r.Class == c && mark(r, j) && r.Lesson > 0 && r.Room > 0 && r.Teach > 0) classIn = true;
          }
          if (classIn)
            for (int k = 1; k <= G.RowCnt; ++k) {
              const SRow& r = G.Rows[k];
              if (r.Lesson == s && mark(r, j) && r.Class > 0 && r.Room > 0 && r.Teach > 0) subjIn = true;
            }
          if (classIn && subjIn && G.BlockId[j] == G.BlockHead[j]) ++counted;
        }
        bG += counted;
        if (counted > 0) {
          join(groups, nm(d.SJyugyoTbl, g));
          anyCounted = true;
          if (!tg) allTwo = false;
        }
        // Each group is judged by itself here, so the list and the total are cleared at the end of
        // each round.
        if (o.ONAJIJSEN > 0) {
          if (o.ONAJIJS > 0) {
            if (bG > D) {
              if (tg == 0) G1(groups, bG);
              else G2(groups, bG);
            }
            if (tg == 1 && bG > 1) G3(groups);
          } else if (o.ONAJIJS == 0) {
            if (counted > 0) comb(bL, bG, groups);
            else if (!lessonOnlyDone) {
              // A group without a counted piece adds nothing, so the lesson total alone is
              // examined once and not again for each such group.
              comb(bL, bG, groups);
              lessonOnlyDone = true;
            }
          }
          groups.clear();
          bG = 0;
        }
      }
      if (o.ONAJIJSEN == 0) {
        // Without anyCounted a class with no counted group would pass as two-a-day, because allTwo
        // starts as true.
        const bool two = anyCounted && allTwo;
        if (o.ONAJIJS > 0) {
          if (bG > D) {
            if (!two) G1(groups, bG);
            else G2(groups, bG);
          }
          if (two && (bG > 1 || bL > 1)) G3(groups);
        } else if (o.ONAJIJS == 0) {
          comb(bL, bG, groups);
        }
      }
    }
  // The hint is written once after all classes and subjects, however many mixed lines came before
  // it.
  if (hint) {
    sLogAdd("");
    sLogAdd("オプションの「一日に同じ授業を二度しない」を有効にしたまま、「同じ科目でも授業と選択授業の科目を別の科目とする」にチェックをつけることで残り駒になる授業を減らすことができます");
    sLogAdd("");
  }
  // The same-day rows are part of the class check, so their lines come after its hint.
  if (o.ABC > 0) abc();
}

// For each row of subjects that must not share a day, adds up the hours of a class in those
// subjects and compares the sum with the number of days. Lessons and groups are judged apart or
// together according to ONAJIJS, as in the class check.
void abc() {
  const auto& d = gData;
  const auto& o = gOpt;
  if (o.ABC == 0 || gRun.DetailCheck == 0) return;
  const int D = d.Nissuu;
  const bool g2 = o.GCSFLG2 == 5, g1 = o.GCSFLG == 5;
  bool hint = false;
  for (int s = 1; s <= d.LessonCnt; ++s)
    for (int c = 1; c <= d.ClassCnt; ++c)
      for (int rr = 1; rr <= o.AbcCnt; ++rr) {
        const AbcRec& row = o.AbcTbl[rr];
        const int v[3] = {row.A, row.B, row.C};
        // A negative first subject switches the row off, and a subject that is not in the row has
        // nothing to examine.
        if (row.A < 0 || (s != v[0] && s != v[1] && s != v[2])) continue;
        // A row is handled in the pass of its lowest non-zero subject, so it is not reported again
        // for the others: 2, 1, 0 is examined at subject 1 and passed over at subject 2.
        bool low = true;
        for (int x : v)
          if (x != 0 && s > x) low = false;
        if (!low) continue;
        int bL = 0, bG = 0;
        std::string ll, gl;
        // Names follow the order in the row, not the subject numbers: 2, 1, 0 lists subject 2
        // first.
        for (int x : v) {
          if (x <= 0) continue;
          for (int i = 1; i <= d.JyugyoCnt; ++i) {
            const auto& r = d.JyugyoTbl[i];
            if (r.Class == c && r.Lesson == x && r.Room > 0 && r.Teach > 0) {
              bL += blocks(r);
              join(ll, "先生（" + nm(d.TeachTbl, r.Teach) + "）の科目（" + nm(d.LessonTbl, x) + "）");
            }
          }
        }
        const std::string head = "●クラス（" + nm(d.ClassTbl, c) + "）の";
        if (o.ONAJIJS > 0 && bL > D) {
          sLogAdd(head + ll + "の授業の合計が" + Str(bL) + kAbc);
          hint = true;
        }
        for (int p = 0; p < 3; ++p) {
          const int x = v[p];
          if (x <= 0) continue;
          // For the row's first subject a missing room or teacher is accepted when GCSFLG2 or
          // GCSFLG is 5; the second and third subjects need both.
          auto loose = [&](const SRow& r) { return (r.Room > 0 || g2) && (r.Teach > 0 || g1); };
          auto strict = [&](const SRow& r) { return r.Room > 0 && r.Teach > 0; };
          auto okRT = [&](const SRow& r) { return p == 0 ? loose(r) : strict(r); };
          for (int g = 1; g <= d.SJyugyoCnt; ++g) {
            const auto& G = d.SJyugyoTbl[g];
            int counted = 0;
            for (int j = 1; j <= G.KomaCnt; ++j) {
              if (G.BlockId[j] != G.BlockHead[j]) continue;
              // ex keeps a piece from counting again under a later subject. Four pieces taught
              // with both the first and the second subject count 4 under the first and 0 under the
              // second, not 8 in all.
              bool ct = false, st = false, ex = false;
              for (int k = 1; k <= G.RowCnt; ++k) {
                const SRow& r = G.Rows[k];
                if (!mark(r, j)) continue;
                if (r.Class == c && r.Lesson > 0 && okRT(r)) ct = true;
                if (r.Lesson == x && r.Class > 0 && okRT(r)) st = true;
                if (p == 1 && r.Class > 0 && ((v[0] != 0 && r.Lesson == v[0]) || (v[2] != 0 && r.Lesson == v[2])) &&
                    loose(r))
                  ex = true;
                if (p == 2 && r.Class > 0 && ((v[0] != 0 && r.Lesson == v[0]) || (v[1] != 0 && r.Lesson == v[1])) &&
                    strict(r))
                  ex = true;
              }
              if (ct && st && !ex) ++counted;
            }
            bG += counted;
            if (counted > 0) join(gl, "選択授業（" + nm(d.SJyugyoTbl, g) + "）の科目（" + nm(d.LessonTbl, x) + "）");
          }
        }
        if (o.ONAJIJS > 0) {
          if (bG > D) {
            sLogAdd(head + gl + "の選択合同展開ＴＴ授業の合計が" + Str(bG) + kAbc);
            hint = true;
          }
        } else if (o.ONAJIJS == 0 && bL + bG > D) {
          if (!ll.empty() && !gl.empty())
            sLogAdd("●クラス（" + nm(d.ClassTbl, c) + "）の科目（" + nm(d.LessonTbl, s) + "）の" + ll +
                    "の授業と選択合同展開ＴＴ授業" + gl + "の授業の合計が" + Str(bL + bG) + kAbc);
          else if (!ll.empty()) sLogAdd(head + ll + "の授業の合計が" + Str(bL) + kAbc);
          else sLogAdd(head + gl + "の選択合同展開ＴＴ授業の合計が" + Str(bG) + kAbc);
          // Unlike in the class check, each of the three wordings asks for the hint.
          hint = true;
        }
      }
  if (hint) {
    sLogAdd("");
    sLogAdd("オプションの「同じ日に授業できない科目がある」の科目の設定を変更したり。オプションの「一日に同じ授業を二度しない」を無効にする、「同じ科目でも授業と選択授業の科目を別の科目とする」にチェックをつけることで残り駒になる授業を減らすことができます");
    sLogAdd("");
  }
}

// Compares the hours of each teacher, subject and class with the days on which the teacher can
// teach. The start line is written first, and the end line appears only if the run is not stopped.
void tea() {
  const auto& d = gData;
  const auto& o = gOpt;
  if (o.ONAJI == 0 || gRun.DetailCheck == 0) return;
  const int D = d.Nissuu;
  sLogAdd("先生の授業時数のチェックを開始します");
  for (int t = 1; t <= d.TeachCnt; ++t) {
    const std::string tn = nm(d.TeachTbl, t);
    // The stop request is read before each teacher, so a teacher already begun is finished.
    if (gRun.StopReq == 1) {
      sLogAdd("先生の授業時数の詳細なチェックを中断しました");
      return;
    }
    // w counts days, not periods: a day counts once if at least one of its periods holds 1, 9 or
    // 57.
    int w = 0;
    for (int dd = 1; dd <= D; ++dd) {
      bool ok = false;
      for (int p = 1; p <= d.Jigensuu; ++p) {
        const int v = d.TeachTbl[t].Grid.at(dd, p);
        if (v == 1 || v == 9 || v == 57) ok = true;
      }
      w += ok;
    }
    for (int k = 1; k <= d.LessonCnt; ++k)
      for (int c = 1; c <= d.ClassCnt; ++c) {
        int bL = 0, bG = 0;
        std::string gl;
        for (int i = 1; i <= d.JyugyoCnt; ++i) {
          const auto& r = d.JyugyoTbl[i];
          // The room is not looked at here, in contrast to the class check.
          if (r.Class == c && r.Lesson == k && r.Teach == t) bL += blocks(r);
        }
        for (int g = 1; g <= d.SJyugyoCnt; ++g) {
          const auto& G = d.SJyugyoTbl[g];
          // Class, teacher and subject may come from different rows, even from different pieces,
          // provided each row takes part somewhere. All blocks of the group then count.
          bool hc = false, ht = false, hk = false;
          for (int r = 1; r <= G.RowCnt; ++r) {
            bool part = false;
            for (int j = 1; j <= G.KomaCnt; ++j) part = part || mark(G.Rows[r], j);
            if (!part) continue;
            hc = hc || G.Rows[r].Class == c;
            ht = ht || G.Rows[r].Teach == t;
            hk = hk || G.Rows[r].Lesson == k;
          }
          if (hc && ht && hk) {
            bG += blocks(G);
            join(gl, nm(d.SJyugyoTbl, g));
          }
        }
        const std::string h = "●先生（" + tn + "）の、クラス（" + nm(d.ClassTbl, c);
        const std::string kn = nm(d.LessonTbl, k);
        if (o.ONAJIJS > 0) {
          // D > w limits the line to teachers who are missing at least one day. With three days
          // and one teaching day, two blocks are too many; with three teaching days even four
          // write nothing here.
          if (bL > w && D > w) sLogAdd(h + "）、科目（" + kn + "）の授業の合計が" + Str(bL) + kTea);
          if (bG > w && D > w)
            sLogAdd(h + "）の科目（" + kn + "）の選択合同展開ＴＴ授業（" + gl + "）の授業の合計が" + Str(bG) + kTea);
        } else if (o.ONAJIJS == 0) {
          // Equal hours on both sides are taken as a double entry. This comes before the limit, so
          // 2 and 2 are reported even for a teacher who can teach every day.
          if (bL == bG && bL > 0)
            sLogAdd(h + "）、科目（" + kn + "）が授業と選択合同展開ＴＴ授業の両方に" + Str(bL) +
                    "時間ずつの登録があります。重複の場合は一方を削除して下さい。ＴＴの場合は普通の授業には登録せずに、選択合同展開ＴＴ授業にのみ登録します");
          else if (bL + bG > w && D > w) {
            if (!gl.empty())
              sLogAdd(h + "）の科目（" + kn + "）の授業と選択合同展開ＴＴ授業（" + gl + "）の授業の合計が" + Str(bL + bG) + kTea);
            else sLogAdd(h + "）、科目（" + kn + "）の授業の合計が" + Str(bL) + kTea);
          }
        }
      }
  }
  sLogAdd("");
  sLogAdd("授業時数の詳細なチェックを終了しました");
}

}  // namespace ref

// ---------------------------------------------------------------------------

class JisuChk : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sLogSet("");
    gRun.DetailCheck = 1;
    gOpt.ONAJI = 1;
    gOpt.ONAJIJS = 1;
    gOpt.ONAJIJSEN = 0;
    gOpt.ABC = 0;
    TimetableData& d = gData;
    d.Nissuu = 3;
    d.Jigensuu = 2;
    d.ClassCnt = 1;
    d.ClassTbl.assign(2, ClassRec{});
    d.ClassTbl[1].Name = "1年A組 ";
    d.RoomCnt = 1;
    d.RoomTbl.assign(2, RoomRec{});
    d.RoomTbl[1].Name = "理科室";
    d.LessonCnt = 3;
    d.LessonTbl.assign(4, LessonRec{});
    d.LessonTbl[1].Name = "数学";
    d.LessonTbl[2].Name = "英語";
    d.LessonTbl[3].Name = "国語";
    d.TeachCnt = 2;
    d.TeachTbl.assign(3, TeachRec{});
    d.TeachTbl[1].Name = " 山田";
    d.TeachTbl[2].Name = "佐藤";
    // Both teachers can teach on all three days, so the teacher check has no shortage of days to
    // report until a test takes days away.
    for (int t = 1; t <= 2; ++t)
      for (int dd = 1; dd <= 3; ++dd) d.TeachTbl[t].Grid.at(dd, 1) = 1;
    d.JyugyoTbl.assign(1, JyugyoRec{});
    d.SJyugyoTbl.assign(1, SJyugyoRec{});
  }
  void TearDown() override {
    sLogSet("");
    DataTest::TearDown();
  }

  // A lesson of `blocks` single pieces.
  void lesson(int cls, int subj, int teach, int blocks, int room = 1) {
    JyugyoRec r;
    r.Class = cls, r.Lesson = subj, r.Teach = teach, r.Room = room;
    r.KomaCnt = static_cast<int16_t>(blocks);
    // Equal id and head make each piece its own block, so the number of pieces equals the hours
    // counted.
    for (int j = 1; j <= blocks; ++j) r.BlockId[j] = r.BlockHead[j] = static_cast<int16_t>(j);
    gData.JyugyoTbl.push_back(r);
    // Element 0 is a placeholder and does not count as a lesson.
    gData.JyugyoCnt = static_cast<int16_t>(gData.JyugyoTbl.size() - 1);
  }
  struct Row {
    int cls, subj, teach, room;
  };
  // A group of `blocks` single pieces in which every row takes part.
  void group(const char* name, std::vector<Row> rows, int blocks) {
    SJyugyoRec g;
    g.Name = name;
    g.RowCnt = static_cast<int16_t>(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      // The rows given start at 0 and the stored ones at 1.
      SRow& r = g.Rows[k + 1];
      r.Class = rows[k].cls, r.Lesson = rows[k].subj, r.Teach = rows[k].teach, r.Room = rows[k].room;
      for (int j = 1; j <= blocks; ++j) r.KomaMark.setChar(j, "○");
    }
    g.KomaCnt = static_cast<int16_t>(blocks);
    for (int j = 1; j <= blocks; ++j) g.BlockId[j] = g.BlockHead[j] = static_cast<int16_t>(j);
    gData.SJyugyoTbl.push_back(g);
    gData.SJyugyoCnt = static_cast<int16_t>(gData.SJyugyoTbl.size() - 1);
  }
  HeadlessRunUi ui;
  // Declared after ui because it holds its address; members are destroyed in reverse order, so ui
  // outlives it.
  ScopedRunUi scopedUi{&ui};

  // Splits the log at each CRLF. A blank log line stays as an empty string, but the CRLF that ends
  // the log adds none: a, CRLF, CRLF gives a and one empty line.
  static std::vector<std::string> lines() {
    std::vector<std::string> out;
    const std::string& t = sLogText();
    std::size_t pos = 0;
    while (pos < t.size()) {
      const auto e = t.find("\r\n", pos);
      out.push_back(t.substr(pos, e - pos));
      pos = e == std::string::npos ? t.size() : e + 2;
    }
    return out;
  }
};

const std::string kCls = "●クラス（1年A組）の科目（数学）の";

TEST_F(JisuChk, ClassLessonLinesAtTheDayLimit) {
  struct Case {
    int blocks;
    int16_t twoPerDay;
    std::vector<std::string> expect;
  };
  const std::string l3 = kCls + "先生（山田）の授業は、科目のオプションにより、一日に２時間配置される可能性があります";
  // Three blocks just fit the three days. Four are reported, with another wording if the subject
  // allows two a day, and two blocks with that option write the notice alone.
  const Case cases[] = {
      {3, 0, {}},
      {4, 0, {kCls + "先生（山田）の授業の合計が 4" + ref::kOnaji}},
      {4, 1,
       {kCls + "先生（山田）の授業の合計が 4時間あります。科目のオプションにより、一日に同じ授業を2時間まで配置します", l3}},
      {2, 1, {l3}},
  };
  for (const Case& c : cases) {
    // Lessons pile up in gData, so the fixture is rebuilt for each case.
    SetUp();
    gData.LessonTbl[1].TwoPerDay = c.twoPerDay;
    lesson(1, 1, 1, c.blocks);
    lesson(1, 1, 2, 0, 0);  // no room: ignored by the class check
    EXPECT_EQ(fClsJisuCHK(), 0);
    EXPECT_EQ(lines(), c.expect) << c.blocks << " " << c.twoPerDay;
  }
}

TEST_F(JisuChk, CombinedLessonsAndGroupsWriteTheHintOnce) {
  // Lessons and groups are added together: 2 + 1 lesson blocks and 2 group blocks give 5 for
  // subject 1, and 4 + 1 give 5 for subject 2.
  gOpt.ONAJIJS = 0;
  lesson(1, 1, 1, 2);
  lesson(1, 1, 2, 1);
  group("選択A", {{1, 1, 2, 1}}, 2);
  gData.LessonTbl[2].Name = "数学";  // a second subject with the same name gives a second line
  lesson(1, 2, 1, 4);
  group("選択B", {{1, 2, 2, 1}}, 1);
  fClsJisuCHK();
  const std::string lg = "●クラス（1年A組）の科目（数学）の先生（山田、佐藤）の授業と選択合同展開ＴＴ授業（選択A）の授業の合計が 5";
  const std::string lg2 = "●クラス（1年A組）の科目（数学）の先生（山田）の授業と選択合同展開ＴＴ授業（選択B）の授業の合計が 5";
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         lg + ref::kOnaji, lg2 + ref::kOnaji, "",
                         "オプションの「一日に同じ授業を二度しない」を有効にしたまま、「同じ科目でも授業と選択授業の科目を別の科目とする」にチェックをつけることで残り駒になる授業を減らすことができます",
                         ""}));
  // The closing blank line makes the log end in two line ends.
  EXPECT_EQ(sLogText().substr(sLogText().size() - 4), "\r\n\r\n");
}

TEST_F(JisuChk, GroupPieceCountsWhenClassAndSubjectSitInDifferentRows) {
  // Class 1 takes part with subject 2; subject 1 is taught to another class
  // in the same piece. Group pieces alone, two a day not allowed.
  gData.ClassCnt = 2;
  gData.ClassTbl.resize(3);
  gData.ClassTbl[2].Name = "1年B組";
  group("選択A", {{1, 2, 1, 1}, {2, 1, 2, 1}}, 4);
  fClsJisuCHK();
  const auto out = lines();
  ASSERT_FALSE(out.empty());
  // Other pairs of class and subject write lines too; this pair comes first because the subject is
  // the outer loop and the class the inner one.
  EXPECT_EQ(out[0], kCls + "選択合同展開ＴＴ授業（選択A）の授業の合計が 4" + ref::kOnaji);
}

TEST_F(JisuChk, SameDayRowLines) {
  gOpt.ABC = 1;
  gOpt.AbcCnt = 3;
  gOpt.AbcTbl[1] = {0, 2, 1, 0};   // two subjects: examined in the pass of subject 1
  gOpt.AbcTbl[2] = {0, -1, 2, 3};  // switched off
  gOpt.AbcTbl[3] = {0, 3, 3, 0};
  lesson(1, 1, 1, 2);
  lesson(1, 2, 2, 2);
  // A group piece taught with subjects 1 and 2 of row 1 counts once.
  group("選択A", {{1, 1, 1, 1}, {1, 2, 2, 1}}, 4);
  fAbcJisuCHK();
  // The lessons give 2 + 2 = 4 over three days, and English comes first because row 1 names
  // subject 2 before subject 1.
  const std::string a1 = "●クラス（1年A組）の先生（佐藤）の科目（英語）、先生（山田）の科目（数学）の授業の合計が 4" + std::string(ref::kAbc);
  const std::string a2 = "●クラス（1年A組）の選択授業（選択A）の科目（英語）の選択合同展開ＴＴ授業の合計が 4" + std::string(ref::kAbc);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         a1, a2, "",
                         "オプションの「同じ日に授業できない科目がある」の科目の設定を変更したり。オプションの「一日に同じ授業を二度しない」を無効にする、「同じ科目でも授業と選択授業の科目を別の科目とする」にチェックをつけることで残り駒になる授業を減らすことができます",
                         ""}));
}

TEST_F(JisuChk, TeacherLines) {
  // Teacher 1 can teach on one day only.
  gData.TeachTbl[1].Grid.clear();
  // The single usable period leaves one teaching day, so the two lesson blocks are one too many.
  gData.TeachTbl[1].Grid.at(2, 2) = kSlotLHR;
  lesson(1, 1, 1, 2, 0);  // the room does not matter here
  const std::string head = "●先生（山田）の、クラス（1年A組）、科目（数学）";
  EXPECT_EQ(fTeaJisuCHK(), 0);
  EXPECT_EQ(lines(), (std::vector<std::string>{"先生の授業時数のチェックを開始します",
                                               head + "の授業の合計が 2" + ref::kTea, "",
                                               "授業時数の詳細なチェックを終了しました"}));
  // The label still names the last teacher after the check has ended.
  EXPECT_EQ(ui.fRunLabel(), "佐藤先生の授業時数のチェックをしています");

  // The same hours as a lesson and as a group: registered twice.
  sLogSet("");
  gOpt.ONAJIJS = 0;
  group("TT数学", {{1, 1, 1, 1}, {1, 1, 2, 1}}, 2);
  fTeaJisuCHK();
  EXPECT_EQ(lines()[1], head + "が授業と選択合同展開ＴＴ授業の両方に 2時間ずつの登録があります。重複の場合は一方を削除して下さい。ＴＴの場合は普通の授業には登録せずに、選択合同展開ＴＴ授業にのみ登録します");
  // Teacher 2 also has the group's two hours but can teach on three days, so the log holds one
  // finding between the start line and the two closing lines.
  EXPECT_EQ(lines().size(), 4u);
}

TEST_F(JisuChk, TeacherCheckStopsBeforeTheFirstTeacher) {
  // Set before the call, so the check stops at teacher 1. No end line is written, and the request
  // is still set afterwards for the caller to see.
  gRun.StopReq = kStopRequested;
  fTeaJisuCHK();
  EXPECT_EQ(lines(), (std::vector<std::string>{"先生の授業時数のチェックを開始します",
                                               "先生の授業時数の詳細なチェックを中断しました"}));
  EXPECT_EQ(ui.fRunLabel(), "山田チェックを中断しました");
  EXPECT_EQ(gRun.StopReq, kStopRequested);
}

TEST_F(JisuChk, NothingWithoutDetailCheckOrOnaji) {
  // Nine blocks in three days would be reported, so an empty log shows that the switches work.
  lesson(1, 1, 1, 9);
  gOpt.ABC = 1;
  gOpt.AbcCnt = 1;
  gOpt.AbcTbl[1] = {0, 1, 2, 0};
  gRun.DetailCheck = 0;
  fClsJisuCHK();
  fTeaJisuCHK();
  fAbcJisuCHK();
  gRun.DetailCheck = 1;
  gOpt.ONAJI = 0;
  fClsJisuCHK();
  fTeaJisuCHK();
  EXPECT_EQ(sLogText(), "");
}

// ---------------------------------------------------------------------------
// Random timetables under every option combination: the indexed checks write
// the literal rescan's log, line for line.

void randomData(std::mt19937& rng) {
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  TimetableData& d = gData;
  d.Nissuu = static_cast<int16_t>(rnd(1, 5));
  d.Jigensuu = static_cast<int16_t>(rnd(1, 4));
  d.ClassCnt = static_cast<int16_t>(rnd(1, 4));
  d.LessonCnt = static_cast<int16_t>(rnd(1, 5));
  d.TeachCnt = static_cast<int16_t>(rnd(1, 5));
  d.RoomCnt = 2;
  // Two more than the count: the unused element 0 and a spare one past the last record.
  d.ClassTbl.assign(d.ClassCnt + 2, ClassRec{});
  d.LessonTbl.assign(d.LessonCnt + 2, LessonRec{});
  d.TeachTbl.assign(d.TeachCnt + 2, TeachRec{});
  d.RoomTbl.assign(4, RoomRec{});
  for (int i = 1; i <= d.ClassCnt; ++i) d.ClassTbl[i].Name = "C" + std::to_string(i);
  for (int i = 1; i <= d.LessonCnt; ++i) {
    d.LessonTbl[i].Name = "S" + std::to_string(i);
    d.LessonTbl[i].TwoPerDay = static_cast<int16_t>(rnd(0, 3) == 0);
  }
  for (int i = 1; i <= d.TeachCnt; ++i) {
    d.TeachTbl[i].Name = "T" + std::to_string(i);
    for (int dd = 1; dd <= d.Nissuu; ++dd)
      for (int p = 1; p <= d.Jigensuu; ++p) {
        // The rescan takes 1, 9 and 57 as teaching periods and 0 and 90 as not, so the number of
        // teaching days varies.
        const int v[] = {0, 1, 9, 57, 90};
        d.TeachTbl[i].Grid.at(dd, p) = static_cast<int16_t>(v[rnd(0, 4)]);
      }
  }
  auto pieces = [&](auto& r) {
    r.KomaCnt = static_cast<int16_t>(rnd(0, 7));
    for (int j = 1; j <= r.KomaCnt; ++j) {
      r.BlockHead[j] = static_cast<int16_t>(j);
      // About one piece in three joins the block before it by copying its id, while its head stays
      // j. Ids 1, 1, 1 with heads 1, 2, 3 thus make one block.
      r.BlockId[j] = static_cast<int16_t>(j > 1 && rnd(0, 2) == 0 ? r.BlockId[j - 1] : j);
    }
  };
  d.JyugyoCnt = static_cast<int16_t>(rnd(0, 25));
  d.JyugyoTbl.assign(d.JyugyoCnt + 2, JyugyoRec{});
  for (int i = 1; i <= d.JyugyoCnt; ++i) {
    JyugyoRec& r = d.JyugyoTbl[i];
    // Zero is drawn as well, as a missing reference, so the conditions on class, subject, teacher
    // and room are all exercised.
    r.Class = static_cast<int16_t>(rnd(0, d.ClassCnt));
    r.Lesson = static_cast<int16_t>(rnd(0, d.LessonCnt));
    r.Teach = static_cast<int16_t>(rnd(0, d.TeachCnt));
    r.Room = static_cast<int16_t>(rnd(0, 2));
    pieces(r);
  }
  d.SJyugyoCnt = static_cast<int16_t>(rnd(0, 6));
  d.SJyugyoTbl.assign(d.SJyugyoCnt + 2, SJyugyoRec{});
  for (int g = 1; g <= d.SJyugyoCnt; ++g) {
    SJyugyoRec& r = d.SJyugyoTbl[g];
    r.Name = "G" + std::to_string(g);
    pieces(r);
    r.RowCnt = static_cast<int16_t>(rnd(0, 4));
    for (int k = 1; k <= r.RowCnt; ++k) {
      SRow& row = r.Rows[k];
      row.Class = static_cast<int16_t>(rnd(0, d.ClassCnt));
      row.Lesson = static_cast<int16_t>(rnd(0, d.LessonCnt));
      row.Teach = static_cast<int16_t>(rnd(0, d.TeachCnt));
      row.Room = static_cast<int16_t>(rnd(0, 2));
      // Marks are also set one place past the last piece; a check that read that far would differ
      // from the rescan.
      for (int j = 1; j <= r.KomaCnt + 1; ++j)
        if (rnd(0, 2) > 0) row.KomaMark.setChar(j, "○");
    }
  }
  gOpt.AbcCnt = static_cast<int16_t>(rnd(0, 4));
  for (int r = 1; r <= gOpt.AbcCnt; ++r)
    gOpt.AbcTbl[r] = {0, static_cast<int16_t>(rnd(-1, d.LessonCnt)), static_cast<int16_t>(rnd(0, d.LessonCnt)),
                      static_cast<int16_t>(rnd(0, d.LessonCnt))};
  // Either 0 or 5, the value at which the same-day check accepts a missing teacher or room.
  gOpt.GCSFLG = static_cast<int16_t>(rnd(0, 1) * 5);
  gOpt.GCSFLG2 = static_cast<int16_t>(rnd(0, 1) * 5);
}

TEST_F(JisuChk, IndexedChecksWriteTheLiteralRescansLog) {
  // The fixed seed repeats the same data on each run with one standard library; another library
  // may map the numbers to ranges differently.
  std::mt19937 rng(20180401);
  int nonEmpty = 0;
  for (int round = 0; round < 150; ++round) {
    randomData(rng);
    // -1 is included because the checks tell apart above zero, zero and below zero.
    for (int js = -1; js <= 1; ++js)
      for (int jsen = -1; jsen <= 1; ++jsen) {
        gOpt.ONAJIJS = static_cast<int16_t>(js);
        gOpt.ONAJIJSEN = static_cast<int16_t>(jsen);
        gOpt.ABC = 1;
        sLogSet("");
        // ABC is 1, so this call also writes the same-day lines, just as fClsJisuCHK has to do.
        ref::cls();
        ref::tea();
        const std::string want = sLogText();
        sLogSet("");
        fClsJisuCHK();
        fTeaJisuCHK();
        // The first difference ends the test, since later rounds would repeat it; the printed
        // round and options are enough to find the case.
        ASSERT_EQ(sLogText(), want) << "round " << round << " ONAJIJS " << js << " ONAJIJSEN " << jsen;
        // Findings begin with ●, which the start and end lines do not have, so this counts the
        // logs with something to compare.
        nonEmpty += want.find("●") != std::string::npos;
      }
  }
  EXPECT_GT(nonEmpty, 100);  // the data reach the findings, not only the frame lines
}

}  // namespace
}  // namespace hm
