/*
 * Builds the class-by-subject table of registered periods from the global data and turns its cells
 * into text and colours. For each class, fClassJSATable first adds the marked pieces of the groups
 * the class takes part in, then appends its plain lessons. The cells keep these parts apart as
 * numbers, and fClassJSACellText joins them when a cell is shown. All lists are 1-based with an
 * unused slot 0.
 */
#include "engine/checks/jviews/hours_table.h"

#include <algorithm>

#include "common/globals.h"
#include "engine/checks/hours/jcount.h"
#include "platform/text.h"

namespace hm {

namespace {

bool inRange(int16_t ref, int16_t count) { return ref >= 1 && ref <= count; }

// Marks beyond KomaCnt are ignored, and the clamp keeps a stored KomaCnt outside 0..kMaxKoma from
// widening the loop.
int markedPieces(const SJyugyoRec& g, int row) {
  const int pieces = std::clamp<int>(g.KomaCnt, 0, kMaxKoma);
  int n = 0;
  for (int j = 1; j <= pieces; ++j)
    if (g.Rows[row].KomaMark.charAt(j) == "○") ++n;
  return n;
}

}  // namespace

ClassJSATable fClassJSATable() {
  const TimetableData& d = gData;
  // Each count is held to the last index of its vector, so a count larger than its table cannot
  // lead past the end. An empty vector gives -1, for which the max calls below still leave slot 0.
  const int classes = std::min<int>(d.ClassCnt, static_cast<int>(d.ClassTbl.size()) - 1);
  const int subjects = std::min<int>(d.LessonCnt, static_cast<int>(d.LessonTbl.size()) - 1);
  const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  ClassJSATable t;
  t.subjects.assign(static_cast<size_t>(std::max(subjects, 0)) + 1, "");
  t.counted.assign(t.subjects.size(), false);
  for (int s = 1; s <= subjects; ++s) t.subjects[s] = Trim(d.LessonTbl[s].Name);
  t.rows.resize(static_cast<size_t>(std::max(classes, 0)) + 1);
  std::vector<int16_t> groupMax(t.subjects.size());
  for (int c = 1; c <= classes; ++c) {
    ClassJSARow& row = t.rows[c];
    row.name = Trim(d.ClassTbl[c].Name);
    int16_t basic = 0, group = 0, avail = 0;
    row.result = subClsJCount(static_cast<int16_t>(c), basic, group, row.needed, avail);
    row.cells.resize(t.subjects.size());
    for (int g = 1; g <= groups; ++g) {
      const SJyugyoRec& sg = d.SJyugyoTbl[g];
      const int rowCnt = std::clamp<int>(sg.RowCnt, 0, kMaxSRows);
      bool takesPart = false;
      for (int r = 1; r <= rowCnt && !takesPart; ++r) takesPart = sg.Rows[r].Class == c;
      if (!takesPart) continue;
      // The buffer is reused for every group; without clearing it, the maxima of an earlier group
      // would be added again under this group's name.
      std::fill(groupMax.begin(), groupMax.end(), 0);
      const std::string name = Trim(sg.Name);
      // Once the class takes part, every member row's subject shows in its
      // row, up to the first row that lacks a teacher, subject or room.
      for (int r = 1; r <= rowCnt; ++r) {
        const SRow& m = sg.Rows[r];
        if (!inRange(m.Teach, d.TeachCnt) || !inRange(m.Lesson, d.LessonCnt) || !inRange(m.Room, d.RoomCnt)) break;
        // LessonCnt can exceed the names at hand, and row.cells ends at subjects.
        if (m.Lesson > subjects) break;
        ClassJSACell& cell = row.cells[m.Lesson];
        cell.tinted = true;
        cell.touchedBy = name;
        const int e = markedPieces(sg, r);
        if (e > 0) {
          t.counted[m.Lesson] = true;
          // Within a group the largest row counts, not the sum: rows of 2 and 3 marks for one
          // subject give 3, and another group with 1 brings the cell to 4.
          groupMax[m.Lesson] = std::max<int16_t>(groupMax[m.Lesson], static_cast<int16_t>(e));
        }
      }
      for (int s = 1; s <= subjects; ++s) {
        if (groupMax[s] < 1) continue;
        ClassJSACell& cell = row.cells[s];
        // The sum is formed as int and capped, so it cannot wrap to a negative int16_t.
        cell.group = static_cast<int16_t>(std::min(32767, cell.group + groupMax[s]));
        cell.groupNames += " " + name;
      }
    }
    for (int j = 1; j <= lessons; ++j) {
      const JyugyoRec& l = d.JyugyoTbl[j];
      if (l.Class != c || !inRange(l.Teach, d.TeachCnt) || !inRange(l.Lesson, d.LessonCnt) ||
          !inRange(l.Room, d.RoomCnt) || l.KomaCnt < 1 || l.Lesson > subjects)
        continue;
      t.counted[l.Lesson] = true;
      row.cells[l.Lesson].lessons.push_back(l.KomaCnt);
    }
  }
  return t;
}

std::string fClassJSACellText(const ClassJSACell& cell) {
  long lessonSum = 0;
  for (int16_t p : cell.lessons) lessonSum += p;
  // Without marked group pieces the cell shows the lesson sum alone, or else the group that
  // touched it; an untouched cell stays empty.
  if (cell.group < 1) {
    if (!cell.lessons.empty()) return Str(lessonSum);
    return cell.touchedBy;
  }
  // Group 3 with lessons 2 and then 4 gives " 9 ( 4 +  2 +  G1)"; the blank before G1 comes from
  // groupNames.
  std::string text = Str(cell.group + lessonSum) + " (";
  // The latest lesson first, as each one was put in front of the others.
  for (auto it = cell.lessons.rbegin(); it != cell.lessons.rend(); ++it) text += Str(*it) + " + ";
  return text + cell.groupNames + ")";
}

int32_t fClassJSATotalColor(int16_t result) {
  if (result > 0) return 0x0000FF;
  if (result < 0) return 0xFF0000;
  return -1;
}

std::string fClassJSAGuide() {
  return std::string("登録されている授業や選択・合同・展開・ＴＴ授業の時数を全クラス一覧出来ます。過不足の表示はありません。") +
         "\r\r" + "標示されている行をダブルクリックして、クラスの詳細ウインドウを開き内訳を確認して修正を行います" + "\r\r" +
         "授業が正しく登録されていたら、「作成と手直し」－「時間割の作成（駒入れ）」を行って駒入れを始めます";
}

}  // namespace hm
