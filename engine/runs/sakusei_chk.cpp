/*
 * Looks for teachers, classes and rooms with more lessons than they can take, and ranks lessons
 * and lesson groups for placement. One entry point asks about each kind of overload and can be
 * cancelled; the other only logs them and opens the matching views. The teacher counts come first
 * in both, because they re-create the shared tables in gJun, and the two rankings read the teacher
 * rows filled there.
 */
#include "engine/runs/sakusei_chk.h"

#include <algorithm>
#include <string>

#include "common/globals.h"
#include "common/runlog.h"
#include "common/runui.h"
#include "engine/checks/hours/jcount.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kNoLessons = "授業が登録されていません";

template <class Rec>
void addName(std::string& list, const std::vector<Rec>& tbl, int i) {
  if (!list.empty()) list += ",";
  if (i >= 0 && i < static_cast<int>(tbl.size())) list += Trim(tbl[i].Name.view());
}

bool noLessons() { return gData.JyugyoCnt <= 0 && gData.SJyugyoCnt <= 0; }

// Re-creates the three tables and fills TeaJCnt; returns the names of the
// overloaded teachers.
std::string teacherCounts() {
  const TimetableData& d = gData;
  SakuseiChkState& s = gJun;
  const int tc = std::max<int>(d.TeachCnt, 0);
  // All three tables start again from zeros, so an order built by an earlier check is gone from
  // here on. Two extra rows cover the unused index 0 and leave one spare at the end.
  s.TeaJCnt.assign(tc + 2, {});
  s.JyuJun.assign(std::max<int>(d.JyugyoCnt, 0) + 2, {});
  s.SJyuJun.assign(std::max<int>(d.SJyugyoCnt, 0) + 2, {});
  std::string list;
  for (int t = 1; t <= tc; ++t) {
    int16_t basic = 0, group = 0, needed = 0, avail = 0;
    const int16_t over = subTeaJCount(static_cast<int16_t>(t), basic, group, needed, avail);
    auto& row = s.TeaJCnt[t];
    row[1] = over;
    row[2] = basic;
    row[3] = group;
    row[4] = needed;
    if (over > 0) addName(list, d.TeachTbl, t);
    // The name list has used the full value by now; what stays in the row is that value less the
    // group pieces. An over of 2 with 5 group pieces leaves -3, so this column no longer tells who
    // is overloaded.
    row[1] = static_cast<int16_t>(row[1] - row[3]);
    row[0] = static_cast<int16_t>(t);
  }
  return list;
}

// Counts every class afresh and stores nothing; the callers take an empty list to mean no
// overload.
std::string classList() {
  std::string list;
  for (int c = 1; c <= gData.ClassCnt; ++c) {
    int16_t basic = 0, group = 0, needed = 0, avail = 0;
    if (subClsJCount(static_cast<int16_t>(c), basic, group, needed, avail) > 0) addName(list, gData.ClassTbl, c);
  }
  return list;
}

std::string roomList() {
  std::string list;
  for (int r = 1; r <= gData.RoomCnt; ++r) {
    int16_t basic = 0, group = 0, needed = 0, avail = 0;
    if (subRomJCount(static_cast<int16_t>(r), basic, group, needed, avail) > 0) addName(list, gData.RoomTbl, r);
  }
  return list;
}

const std::array<int16_t, 5>& teaRow(int t) {
  static const std::array<int16_t, 5> kZero{};
  const auto& tbl = gJun.TeaJCnt;
  // A teacher number outside the table reads as a row of zeros and adds nothing to a score. The
  // reference points into the table and holds only until teacherCounts re-creates it.
  return t >= 0 && t < static_cast<int>(tbl.size()) ? tbl[t] : kZero;
}

// An overload question: OK logs the going-on lines, Cancel the stopped lines
// and opens the lesson view. True when the user goes on.
bool ask(const std::string& question, const std::string& goOn, const std::string& stopped, LessonView view) {
  if (MsgBox(question, MsgButtons::OKCancel, MsgIcon::None, "授業チェック") == MsgAnswer::OK) {
    sLogAdd(goOn);
    return true;
  }
  sLogAdd(stopped);
  runUi().sLessonViewShow(view);
  return false;
}

// Group order: member teachers' group pieces and slots needed, the rows and
// pieces, doubled for a group with a consecutive block; most demanding first.
void groupOrder() {
  const TimetableData& d = gData;
  // Bounded by the count and by the table's real size, whose index 0 is unused. The order table
  // was sized from the same count, so index n fits it too.
  const int n = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  if (n < 1) return;
  auto& jun = gJun.SJyuJun;
  for (int g = 1; g <= n; ++g) {
    const SJyugyoRec& r = d.SJyugyoTbl[g];
    int32_t score = 0;
    // A group without rows keeps score 0 and so sorts behind those with a positive score.
    if (r.RowCnt >= 1) {
      const int rows = std::min<int>(r.RowCnt, kMaxSRows);
      for (int row = 1; row <= rows; ++row) {
        const auto& t = teaRow(r.Rows[row].Teach);
        score += t[3] + t[4];
      }
      const int pieces = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
      // One row whose teacher has 4 group pieces and 10 slots needed, with 3 pieces in the group,
      // gives 14 + 2 + 3 = 19, or 38 if a piece continues a block.
      score += 2 * r.RowCnt + r.KomaCnt;
      for (int j = 1; j <= pieces; ++j)
        if (r.BlockId[j] != r.BlockHead[j]) {
          score *= 2;
          // One continuing piece is enough; without the break each further one would double the
          // score again.
          break;
        }
    }
    jun[g] = {static_cast<int16_t>(g), score};
  }
  // A stable sort gives the order of the bubble sort: equal scores keep index order.
  std::stable_sort(jun.begin() + 1, jun.begin() + 1 + n,
                   [](const JunRow& a, const JunRow& b) { return a.Score > b.Score; });
}

// Lesson order: pieces plus the teacher's basic pieces, times one plus the
// pieces that continue a consecutive block; least demanding first.
void lessonOrder() {
  const TimetableData& d = gData;
  const int n = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  if (n < 1) return;
  auto& jun = gJun.JyuJun;
  for (int l = 1; l <= n; ++l) {
    const JyugyoRec& r = d.JyugyoTbl[l];
    int32_t score = 0;
    // A lesson without a teacher keeps score 0 and comes ahead of those with a positive score, as
    // this order is ascending.
    if (r.Teach > 0) {
      const int32_t base = r.KomaCnt + teaRow(r.Teach)[2];
      const int pieces = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
      int32_t follow = 0;
      for (int j = 1; j <= pieces; ++j) follow += r.BlockId[j] != r.BlockHead[j] ? 1 : 0;
      // With 3 pieces and a teacher of 15 basic pieces the base is 18. Single pieces leave it at
      // 18, one double block makes it 36 and one block of three makes it 54.
      score = base * (1 + follow);
    }
    jun[l] = {static_cast<int16_t>(l), score};
  }
  // Starts at index 1 so that the unused row 0 stays in place; equal scores keep the order of
  // their lesson numbers.
  std::stable_sort(jun.begin() + 1, jun.begin() + 1 + n,
                   [](const JunRow& a, const JunRow& b) { return a.Score < b.Score; });
}

}  // namespace

// Returns 0 when nothing is overloaded, 1 when the user accepted every overload found, and 2 at
// the first Cancel. A Cancel skips the remaining questions and the ranking, so the order tables
// then hold only zeros. With no lessons at all it shows a message and returns 0 without touching
// the tables.
int16_t subSakuseiCHK() {
  if (noLessons()) {
    MsgBox(kNoLessons, MsgButtons::OK, MsgIcon::None, "作成チェック");
    return 0;
  }
  int16_t result = 0;
  const std::string teachers = teacherCounts();
  if (!teachers.empty()) {
    const std::string see = std::string(kCrLf) + "先生別授業確認で授業時数をチェックしてください";
    if (!ask("授業の多すぎる先生がいます、処理を継続しますか？　（" + teachers + "）" + see,
             "授業の多すぎる先生がいますが、処理を継続します。（" + teachers + "）" + see,
             "授業の多すぎる先生がいたので、処理を中断しました。（" + teachers + "）" + see, LessonView::Teach))
      return 2;
    result = 1;
  }
  const std::string classes = classList();
  if (!classes.empty()) {
    const std::string see = std::string(kCrLf) + "クラス別授業確認で授業時数をチェックしてください";
    if (!ask("授業の多すぎるクラスがあります、処理を継続しますか？　（" + classes + "）" + see,
             "授業の多すぎるクラスがありますが、処理を継続します。（" + classes + "）" + see,
             "授業の多すぎるクラスがあったので、処理を中断しました。（" + classes + "）" + see, LessonView::Class))
      return 2;
    result = 1;
  }
  const std::string rooms = roomList();
  if (!rooms.empty()) {
    const std::string see = std::string(kCrLf) + "教室別授業確認で授業時数をチェックしてください";
    if (!ask("授業の多すぎる教室があります、処理を継続しますか？　（" + rooms + "）",
             "授業の多すぎる教室がありますが、処理を継続します。（" + rooms + "）" + see,
             "授業の多すぎる教室があったので、処理を中断しました。（" + rooms + "）" + see, LessonView::Room))
      return 2;
    result = 1;
  }
  // Both rankings need the rows teacherCounts filled above and are made only once no question can
  // end the check any more.
  groupOrder();
  lessonOrder();
  return result;
}

// Never asks, so one call can report all three kinds and open several views. 99 tells a timetable
// without lessons apart from a check that found nothing. The order tables are emptied on the way
// and stay at zeros until subSakuseiCHK ranks them again.
int16_t subJyugyoCHK1() {
  if (noLessons()) {
    MsgBox(kNoLessons, MsgButtons::OK, MsgIcon::None, " 授業チェック");
    return 99;
  }
  int16_t result = 0;
  const std::string teachers = teacherCounts();
  if (!teachers.empty()) {
    sLogAdd("授業の多すぎる先生がいます。（" + teachers + "）" + kCrLf +
            "[設定と表示]-[授業の確認]-[先生別授業確認]で授業時数をチェックしてください");
    runUi().sLessonViewShow(LessonView::Teach);
    result = 1;
  }
  const std::string classes = classList();
  if (!classes.empty()) {
    sLogAdd("授業の多すぎるクラスがあります。（" + classes + "）" + kCrLf +
            "[設定と表示]-[授業の確認]-[クラス別授業確認]で授業時数をチェックしてください");
    runUi().sLessonViewShow(LessonView::Class);
    result = 1;
  }
  const std::string rooms = roomList();
  if (!rooms.empty()) {
    sLogAdd("授業の多すぎる教室があります。（" + rooms + "）" + kCrLf +
            "[設定と表示]-[教室]で該当の教室を開き、[教室の詳細設定]で同時収容数をチェックしてください" + kCrLf +
            "[設定と表示]-[授業の確認]-[教室別授業確認]で授業時数をチェックしてください" + kCrLf);
    runUi().sLessonViewShow(LessonView::Room);
    result = 1;
  }
  return result;
}

}  // namespace hm
