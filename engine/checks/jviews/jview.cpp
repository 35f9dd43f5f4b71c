/*
 * Supplies the per-class, teacher, subject and room lesson views with their lines, counts,
 * colours, texts and stored window sizes. A JKind selects a row of kInfo and, through entityItem,
 * an item code; itemOf and itemName then read the matching reference and name, so one set of
 * functions serves all four kinds. Counts and detail lines both go through the lesson groups first
 * and the plain lessons second. Data comes from gData on each call and nothing is cached here,
 * while the open numbers and the breakdown switch live in gUi.
 */
#include "engine/checks/jviews/jview.h"

#include <algorithm>
#include <cmath>

#include "engine/checks/hours/jcount.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// The rows must stay in the order of JKind, since fJKindInfo uses the enum value as the index.
// Within a row, heads and items belong together by position: "先生", "科目", "教室" goes with codes 4,
// 3, 2.
constexpr JKindInfo kInfo[] = {
    {"frmClassJA", "frmClassJS", "lblClass", "クラス別の授業", "クラスの詳細", " クラス", "CSIZE",
     {"先生", "科目", "教室"}, {4, 3, 2}, kViewC2, kGuideFlgClassJA, kGuideFlgClassJS},
    {"frmTeachJA", "frmTeachJS", "lblTeach", "先生別の授業", "先生の詳細", " 先生", "TSIZE",
     {"科目", "クラス", "教室"}, {3, 1, 2}, kViewT2, kGuideFlgTeachJA, kGuideFlgTeachJS},
    {"frmLessonJA", "frmLessonJS", "lblLesson", "科目別の授業", "科目の詳細", " 科目", "LSIZE",
     {"先生", "クラス", "教室"}, {4, 1, 2}, kViewL2, kGuideFlgLessonJA, kGuideFlgLessonJS},
    {"frmRoomJA", "frmRoomJS", "lblRoom", "教室（施設）別の授業", "教室(施設)の詳細", " 教室", "RSIZE",
     {"先生", "科目", "クラス"}, {4, 3, 1}, kViewR2, kGuideFlgRoomJA, kGuideFlgRoomJS},
};

// Item codes do not follow the enum order: JKind::Teach has the value 1 but code 4, so a cast
// cannot replace this mapping.
int16_t entityItem(JKind kind) {
  switch (kind) {
    case JKind::Class: return 1;
    case JKind::Teach: return 4;
    case JKind::Lesson: return 3;
    case JKind::Room: return 2;
  }
  return 0;
}

// The reference of a lesson or member row under an item code.
template <class R>
int16_t itemOf(const R& r, int16_t item) {
  // Serves both SRow and JyugyoRec, which share these four field names. An unknown code gives 0,
  // which refValid rejects.
  switch (item) {
    case 1: return r.Class;
    case 2: return r.Room;
    case 3: return r.Lesson;
    case 4: return r.Teach;
  }
  return 0;
}

template <class T>
std::string nameIn(const std::vector<T>& tbl, int16_t cnt, int i) {
  // Both limits are needed: the count says which records are in use, the size which ones exist.
  // Anything outside either gives an empty name.
  if (i < 1 || i > cnt || i >= static_cast<int>(tbl.size())) return "";
  return Trim(tbl[i].Name);
}

std::string itemName(int16_t item, int16_t ref) {
  const TimetableData& d = gData;
  switch (item) {
    case 1: return nameIn(d.ClassTbl, d.ClassCnt, ref);
    case 2: return nameIn(d.RoomTbl, d.RoomCnt, ref);
    case 3: return nameIn(d.LessonTbl, d.LessonCnt, ref);
    case 4: return nameIn(d.TeachTbl, d.TeachCnt, ref);
  }
  return "";
}

// Checks against the master count, not the table size; nameIn covers a table shorter than its
// count.
bool refValid(int16_t item, int16_t ref) { return ref >= 1 && ref <= fJItemCount(item); }

// Slot 0 is not counted, so an empty table gives -1 and the loops from 1 do not start.
int lessonCount() { return std::min<int>(gData.JyugyoCnt, static_cast<int>(gData.JyugyoTbl.size()) - 1); }
int groupCount() { return std::min<int>(gData.SJyugyoCnt, static_cast<int>(gData.SJyugyoTbl.size()) - 1); }
// Rows has a fixed limit, so a stored RowCnt outside 0..kMaxSRows is cut before it is used as a
// loop bound.
int rowCount(const SJyugyoRec& s) { return std::clamp<int>(s.RowCnt, 0, kMaxSRows); }

int16_t countOf(int16_t item, int16_t index) {
  // An unset reference of 0 would otherwise match index 0 and be counted as taking part.
  if (index == 0) return 0;
  int n = 0;
  for (int g = 1; g <= groupCount(); ++g) {
    const SJyugyoRec& s = gData.SJyugyoTbl[g];
    for (int r = 1; r <= rowCount(s); ++r)
      if (itemOf(s.Rows[r], item) == index) ++n;
  }
  for (int j = 1; j <= lessonCount(); ++j)
    if (itemOf(gData.JyugyoTbl[j], item) == index) ++n;
  return static_cast<int16_t>(std::min(n, 32767));
}

}  // namespace

const JKindInfo& fJKindInfo(JKind kind) { return kInfo[static_cast<int>(kind)]; }

int16_t fJItemCount(int16_t item) {
  const TimetableData& d = gData;
  switch (item) {
    case 1: return d.ClassCnt;
    case 2: return d.RoomCnt;
    case 3: return d.LessonCnt;
    case 4: return d.TeachCnt;
  }
  return 0;
}

int16_t fJKindCount(JKind kind) { return fJItemCount(entityItem(kind)); }

std::string fJKindName(JKind kind, int index) {
  // Clamping before the narrowing keeps a large index from wrapping onto a real record; 65537
  // would otherwise become 1.
  return itemName(entityItem(kind), static_cast<int16_t>(std::clamp(index, -1, 32767)));
}

// Returns a reference, so callers can set the number as well as read it. The subject case leaves
// the switch and shares the final return, which gives every path a valid target.
int32_t& fJOpenNo(JKind kind) {
  switch (kind) {
    case JKind::Class: return gUi.OpenClassNo;
    case JKind::Teach: return gUi.OpenTeachNo;
    case JKind::Room: return gUi.OpenRoomNo;
    case JKind::Lesson: break;
  }
  return gUi.OpenLessonNo;
}

int16_t fncClsJCount(int16_t cls) { return countOf(1, cls); }
int16_t fncTeaJCount(int16_t tea) { return countOf(4, tea); }
int16_t fncLsnJCount(int16_t lsn) { return countOf(3, lsn); }
int16_t fncRomJCount(int16_t rom) { return countOf(2, rom); }
int16_t fncJCount(JKind kind, int16_t index) { return countOf(entityItem(kind), index); }

// The count routines fill the four load fields through reference arguments and return the balance,
// which goes into result.
JLoad fJLoad(JKind kind, int16_t index) {
  JLoad l;
  switch (kind) {
    case JKind::Class: l.result = subClsJCount(index, l.basic, l.group, l.needed, l.avail); break;
    case JKind::Teach: l.result = subTeaJCount(index, l.basic, l.group, l.needed, l.avail); break;
    case JKind::Lesson: l.result = subLsnJCount(index, l.basic, l.group, l.needed, l.avail); break;
    case JKind::Room: l.result = subRomJCount(index, l.basic, l.group, l.needed, l.avail); break;
  }
  return l;
}

bool fSJyuIncomplete(int16_t g) {
  // A number outside the groups counts as not incomplete, and so does a group without rows.
  if (g < 1 || g > groupCount()) return false;
  const SJyugyoRec& s = gData.SJyugyoTbl[g];
  for (int r = 1; r <= rowCount(s); ++r) {
    const SRow& m = s.Rows[r];
    if (!refValid(1, m.Class) || !refValid(2, m.Room) || !refValid(3, m.Lesson) || !refValid(4, m.Teach))
      return true;
  }
  return false;
}

std::vector<JRow> fJViewRows(JKind kind, int16_t entity, bool multiLine, bool early) {
  // The early form has single lines only, so it overrides the caller's choice before anything
  // depends on it.
  if (early) multiLine = false;
  const JKindInfo& info = fJKindInfo(kind);
  const int16_t own = entityItem(kind);
  std::vector<JRow> rows;
  // Just a size hint: multi-line mode can produce more lines, and the vector then grows.
  rows.reserve(static_cast<size_t>(fncJCount(kind, entity)));
  for (int g = 1; g <= groupCount(); ++g) {
    const SJyugyoRec& s = gData.SJyugyoTbl[g];
    const bool incomplete = !early && fSJyuIncomplete(static_cast<int16_t>(g));
    const int pieces = std::clamp<int>(s.KomaCnt, 0, kMaxKoma);
    // Builds the line of member row k. It captures the current group by reference, so it is used
    // only within this pass of the loop.
    auto member = [&](int k, bool multi) {
      const SRow& m = s.Rows[k];
      JRow row;
      const int marked = kind == JKind::Room && !multi ? 0 : 1;
      row[0] = {Trim(s.TextA[k]), incomplete && marked == 0 ? kJColorPink : kJColorMember};
      row[1] = {Trim(s.Name), incomplete && marked == 1 ? kJColorPink : kJColorMember};
      for (int c = 0; c < 3; ++c) {
        const int16_t item = info.items[c];
        const int16_t ref = itemOf(m, item);
        // A reference beyond its list names no record: an empty cell, never
        // another record's name.
        if (refValid(item, ref)) row[2 + c] = {itemName(item, ref), kJColorName};
        else if (multi) row[2 + c] = {"未設定", kJColorPink};
        else row[2 + c] = {"", kJColorName};
        // Comes after the choice above so that it replaces whichever colour was set there.
        if (early) row[2 + c].back = kJColorGrid;
      }
      int units = 0;
      // Units are the marked pieces of this row, not the group's KomaCnt: 4 pieces with 3 marks
      // show " 3".
      for (int j = 1; j <= pieces; ++j)
        if (m.KomaMark.charAt(j) == "○") ++units;
      row[5] = {Str(units), kJColorGrid};
      row[6] = {Str(k), kJColorGrid};
      // The group number here tells a member line from a lesson line, whose column 7 is empty;
      // column 6 then means a member row rather than a lesson.
      row[7] = {Str(g), kJColorGrid};
      rows.push_back(row);
    };
    for (int r = 1; r <= rowCount(s); ++r) {
      if (itemOf(s.Rows[r], own) != entity) continue;
      if (!multiLine) {
        // An entity in two rows of the group gets two lines, as the search goes on.
        member(r, false);
        continue;
      }
      for (int k = 1; k <= rowCount(s); ++k) member(k, true);
      // The whole group has just been listed; going on would list it again for each further row of
      // the entity.
      break;
    }
  }
  for (int j = 1; j <= lessonCount(); ++j) {
    const JyugyoRec& l = gData.JyugyoTbl[j];
    if (itemOf(l, own) != entity) continue;
    JRow row;
    row[0] = {Trim(l.Jid), kJColorLesson};
    row[1] = {"", kJColorWindow};
    for (int c = 0; c < 3; ++c) {
      const int16_t item = info.items[c];
      const int16_t ref = itemOf(l, item);
      // No validity test is needed for the early form, because itemName gives an empty text for a
      // reference outside the list.
      if (early) row[2 + c] = {itemName(item, ref), kJColorGrid};
      else if (refValid(item, ref)) row[2 + c] = {itemName(item, ref), kJColorName};
      else row[2 + c] = {"未設定", kJColorPink};
    }
    // A lesson has its units stored directly, so no marks are counted here.
    row[5] = {Str(l.KomaCnt), kJColorGrid};
    row[6] = {Str(j), kJColorGrid};
    row[7] = {"", kJColorGrid};
    rows.push_back(row);
  }
  return rows;
}

int16_t fJCellNo(const std::string& text) { return CIntClamp(Val(text)); }

JTileLook fJTileLook(JKind kind, const JLoad& l, int days, int periods, bool early) {
  JTileLook look;
  if (early) {
    // Class, teacher and room turn pink on any excess, but only a class turns blue on a shortage;
    // a subject keeps the default grey.
    if (kind != JKind::Lesson && l.result > 0) look.back = 0xCCCCFF;
    else if (kind == JKind::Class && l.result < 0) look.back = 0xFFCCCC;
    return look;
  }
  switch (kind) {
    case JKind::Class:
      if (l.result > 0) {
        look.back = 0xCCCCFF;
        look.tip = "授業時数が多すぎます。授業時数を減らしてください。ﾀﾞﾌﾞﾙｸﾘｯｸで授業内容を詳細表示します。";
      } else if (l.result < 0) {
        look.back = 0xFFCCCC;
        look.tip = "授業時数が少なく、クラスに空き時間が生じます。ﾀﾞﾌﾞﾙｸﾘｯｸで授業内容を詳細表示します。";
      } else {
        look.tip = "ﾀﾞﾌﾞﾙｸﾘｯｸで授業内容を詳細表示、右クリックでメニュー選択";
      }
      break;
    case JKind::Teach: {
      // The tests run from worst to mildest, so an overload is not reported as merely tight. With
      // 5 days, needed 21 of 25 and result -4 gives the tight tip, while needed 18 and result -7
      // gives the plain one.
      if (l.needed > l.avail)
        look.tip = "割り当てされている授業時数が多すぎます。オプションを変更するか授業時数を減らしてください。";
      else if (l.needed >= l.avail - 1 || l.result > -days)
        look.tip = "余裕が少なく残り駒が発生する可能性があります。ﾀﾞﾌﾞﾙｸﾘｯｸで授業内容を詳細表示します";
      else
        look.tip = "ﾀﾞﾌﾞﾙｸﾘｯｸで授業内容を詳細表示、右クリックでメニュー選択";
      const double perDay = periods > 0 ? static_cast<double>(l.needed) / periods : 0;
      // Colour is decided apart from the tip. With 5 days and 6 periods, needed 21 and result -4
      // allows floor(3.5 + 0.9) = 4 and is pink; needed 9 and result -3 allows only 2, so the tile
      // stays grey despite its tight tip.
      const bool pink = l.result > -days && -l.result <= static_cast<int>(std::floor(perDay + 0.9));
      look.back = pink ? 0xCCCCFF : 0xE0E0E0;
      break;
    }
    case JKind::Room:
      if (l.result >= 1) {
        look.back = 0xCCCCFF;
        look.tip = "授業時数が多すぎます。授業時数を減らすか同時収容数を増加してください。ﾀﾞﾌﾞﾙｸﾘｯｸで授業内容を詳細表示します。";
      } else {
        look.tip = "ﾀﾞﾌﾞﾙｸﾘｯｸで授業内容を詳細表示、右クリックでメニュー選択";
      }
      break;
    // Subjects have no limit to compare here, so the default colour and empty tip stand.
    case JKind::Lesson: break;
  }
  return look;
}

// Str adds a leading blank to the number, so the text has two blanks before it and two after.
std::string fJTileTotal(int needed) { return "合計: " + Str(needed) + " " + " 時間"; }
std::string fJDetailTotal(int needed) { return "合計 " + Str(needed) + " 時間"; }

int32_t fJDetailTotalColor(JKind kind, int result) {
  if (kind == JKind::Lesson) return -1;
  if (result > 0) return 0x0000FF;
  // A teacher's negative result gets no blue, unlike a class or room.
  if (result < 0 && (kind == JKind::Class || kind == JKind::Room)) return 0xFF0000;
  return -1;
}

JDetailSize fJDetailSizeLoad(JKind kind, int32_t currentHeight) {
  const std::string sec = fJKindInfo(kind).sizeSection;
  JDetailSize s;
  s.width = GetSettingLong(kAppName, sec, "MeW", 5860);
  if (s.width < 5860) s.width = 5860;
  s.height = GetSettingLong(kAppName, sec, "MeH", currentHeight);
  // Also applies when nothing is stored and currentHeight is used. Heights from 4000 to 4719 are
  // kept, so 4720 is a replacement value and not the minimum.
  if (s.height < 4000) s.height = 4720;
  for (int c = 0; c < 8; ++c) {
    const std::string key = std::string("COLW0") + static_cast<char>('0' + c);
    // Columns 6 and 7 hold the index numbers read back by the program and default to width 0; a
    // negative stored width also becomes 0.
    s.colW[c] = std::max<int32_t>(0, GetSettingLong(kAppName, sec, key, c < 6 ? 900 : 0));
  }
  return s;
}

void sJDetailSizeSave(JKind kind, const JDetailSize& s) {
  const std::string sec = fJKindInfo(kind).sizeSection;
  SaveSettingInt(kAppName, sec, "MeW", s.width);
  SaveSettingInt(kAppName, sec, "MeH", s.height);
  for (int c = 0; c < 8; ++c) {
    // The key must be formed exactly as in fJDetailSizeLoad: COLW00 to COLW07.
    const std::string key = std::string("COLW0") + static_cast<char>('0' + c);
    // Writing 0 for the two index columns keeps them closed at the next load, whatever width they
    // had on screen.
    SaveSettingInt(kAppName, sec, key, c < 6 ? s.colW[c] : 0);
  }
}

void sJViewFlagSET(bool multiLine) {
  // The running value and the stored one are set together, so open views and the next start agree.
  gUi.SVIEWFLG = multiLine ? 1 : 0;
  SaveSetting(kAppName, "OPTION", "SVIEWFLG", multiLine ? "1" : "0");
}

// Each kind has its own text because the colours differ: blue is explained for classes only, and
// subjects mention no colour. The final return covers a value outside the enum.
std::string fJTileGuide(JKind kind) {
  const std::string p = "\r\r";
  switch (kind) {
    case JKind::Class:
      return std::string("登録されている授業や選択・合同・展開・ＴＴ授業の合計時数を一覧出来ます。") + p +
             "背景の色が水色は「不足」、ピンク色は「過剰」を示します。" + p +
             "名称をダブルクリックして詳細ウインドウを開き内訳の明細を確認し、修正する個所をダブルクリックして授業の修正を行います。" +
             p + "「不足」か「過剰」がある場合は、詳細表示で内容を確認するほかに、先性別や科目別の授業確認でも内容を確認し、必要な修正を行います";
    case JKind::Teach:
      return std::string("登録されている授業や選択・合同・展開・ＴＴ授業の合計時数を一覧出来ます。") + p +
             "背景の色がピンク色は「過剰」を示します。割り当て授業の内容を確認して、必要があれば先生の個別オプションの「非常勤」「連続可」「休憩不要」にチェックを入れて授業の連続などを許容してください。" +
             p + "名称をダブルクリックして詳細ウインドウを開き内訳の明細を確認し修正を行います";
    case JKind::Lesson:
      return std::string("科目別に、登録されている授業や選択・合同・展開・ＴＴ授業の合計時数を一覧出来ます。") + p +
             "名称をダブルクリックして詳細ウインドウを開き登録内容を確認し修正を行います";
    case JKind::Room:
      return std::string("登録されている授業や選択・合同・展開・ＴＴ授業の合計時数を一覧出来ます。") + p +
             "背景の色がピンク色は授業の「過剰」を示します。授業の登録内容を確認し、同時収容数を増やすかいくつかの授業を他の教室に変更します。" +
             p + "名称をダブルクリックして詳細ウインドウを開き内訳の明細を確認し編集を行います";
  }
  return "";
}

// Follows the same pattern as fJTileGuide, with two paragraphs for each kind.
std::string fJDetailGuide(JKind kind) {
  const std::string p = "\r\r";
  switch (kind) {
    case JKind::Class:
      return std::string("クラスに登録されている授業時数と選択・合同・展開・ＴＴ授業時数の明細をクラス単位に表示します。") + p +
             "明細行をダブルクリックしてコンボボックスから授業の設定を修正したり、授業や選択・合同・展開・ＴＴ授業のウインドウを開いて授業内容を確認し修正できます";
    case JKind::Teach:
      return std::string("受け持ちの授業や選択・合同・展開・ＴＴ授業時数の明細を表示します。") + p +
             "明細行をダブルクリックしてコンボボックスから修正したり、授業や選択・合同・展開・ＴＴ授業のウインドウを開いて明細を確認し編集できます";
    case JKind::Lesson:
      return std::string("科目の授業や選択・合同・展開・ＴＴ授業に登録されている時数の明細を表示します。") + p +
             "明細行をダブルクリックしてコンボボックスから修正したり、授業や選択・合同・展開・ＴＴ授業のウインドウを開いて登録内容を確認し修正できます";
    case JKind::Room:
      return std::string("教室を使用する授業や選択・合同・展開・ＴＴ授業時数の明細を表示します。") + p +
             "明細行をダブルクリックしてコンボボックスから修正したり、授業や選択・合同・展開・ＴＴ授業のウインドウを開いて明細を確認し修正できます";
  }
  return "";
}

std::vector<std::string> fJRoomOverGuide() {
  const std::string p = "\r\r";
  // Two separate entries, each with its own two paragraphs: the first is about reducing units, the
  // second about raising the room's capacity.
  return {std::string("教室を使用する授業や選択・合同・展開・ＴＴ授業の時数が収容可能な時数を超えています。") + p +
              "明細行をダブルクリックしてコンボボックスから単位数を修正したり、授業や選択・合同・展開・ＴＴ授業のウインドウを開いて明細を確認し修正できます。",
          std::string("教室の詳細設定を開いて「同時収容数」を増やして、収容可能な時数を大きくすることもできます。") + p +
              "現在の登録内容を確認してから必要な対応を行ってください。"};
}

}  // namespace hm
