/*
 * Builds the texts, positions and colours of master tiles from the records in gData, without
 * drawing. fTileZokuRows picks the record, takes the name's colour as the pen and hands a Rows
 * collector to the builder for its kind, which adds rows in drawing order. The builders get lesson
 * hours from the counting functions and format them with fTileTotalA or fTileTotalB. gEdition.tool
 * switches wording and layout, most strongly for subjects and teachers. The slot cells are worked
 * out separately by fTileCell, which lets a piece's state override the record's own code.
 */
#include "engine/checks/jviews/tilezoku.h"

#include "common/edition.h"
#include "common/globals.h"
#include "engine/checks/hours/jcount.h"
#include "platform/color.h"
#include "platform/text.h"

namespace hm {

namespace {

// Colours are 0x00BBGGRR, so red is the low byte.
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBlue = 0xFF0000;

// Records count from 1. An index beyond the stored count or beyond the table gives null, which
// every caller has to handle.
template <class R>
const R* recAt(const std::vector<R>& tbl, int cnt, int i) {
  if (i < 1 || i > cnt || i >= static_cast<int>(tbl.size())) return nullptr;
  return &tbl[i];
}

// Calls f with the record, or null, and the colour switch of its kind. f is instantiated for four
// record types and must return the same type for each, because the function has a single deduced
// return type. Teachers are the default case.
template <class F>
auto withRec(TileKind k, int i, F f) {
  const TimetableData& d = gData;
  switch (k) {
    case TileKind::Class: return f(recAt(d.ClassTbl, d.ClassCnt, i), d.UseColorC);
    case TileKind::Room: return f(recAt(d.RoomTbl, d.RoomCnt, i), d.UseColorR);
    case TileKind::Subject: return f(recAt(d.LessonTbl, d.LessonCnt, i), d.UseColorL);
    default: return f(recAt(d.TeachTbl, d.TeachCnt, i), d.UseColorT);
  }
}

// The homeroom-teacher text in at most three parts; the third keeps the rest.
std::vector<std::string> tanninParts(const std::string& text) {
  static const std::string sep = "、";
  std::vector<std::string> parts;
  std::string rest = Trim(text);
  // Stops after two cuts, so "A、B、C、D" gives "A", "B" and "C、D". The result has at least one part,
  // even for an empty text, so parts[0] can be read without a test.
  while (parts.size() < 2) {
    const auto at = rest.find(sep);
    if (at == std::string::npos) break;
    parts.push_back(rest.substr(0, at));
    // find works in bytes, so the step past the separator must be its byte length, not 1.
    rest = rest.substr(at + sep.size());
  }
  parts.push_back(rest);
  return parts;
}

// Collects the rows of one tile; u scales the positions and pen is the colour of rows that name
// none.
struct Rows {
  double u;
  int32_t pen;
  std::vector<TileRow> out;
  void add(double x, double y, double font, const std::string& text, int32_t color = -1) {
    // Dropping empty texts here lets the builders pass optional fields without testing them. The
    // marker for "use the pen" is negative because 0 is a real colour, black.
    if (text.empty()) return;
    out.push_back({x, y, font, text, color < 0 ? pen : color});
  }
};

void classRows(Rows& r, const ClassRec& c, int i) {
  const double u = r.u;
  r.add(10, 20 * u, 0.7, Trim(c.Ryaku1));
  r.add(50 * u, 20 * u, 0.7, Trim(c.Ryaku2));
  r.add(50 * u, 35 * u, 0.8, Trim(c.Gakunen));
  const std::vector<std::string> parts = tanninParts(c.Tannin);
  // The tool names the homeroom teachers after a caption of their own.
  if (gEdition.tool) r.add(10, 50 * u, 0.5, "担任：");
  const double tx = gEdition.tool ? 30 * u : 10 * u;
  // "未設定" appears only when the whole field is empty. A text that starts with the separator has an
  // empty first part but a second one, so the first line is left out and the second keeps its
  // place.
  r.add(tx, 50 * u, 0.75, parts[0].empty() && parts.size() == 1 ? "未設定" : parts[0]);
  if (parts.size() >= 2) r.add(tx, 65 * u, 0.75, parts[1]);
  if (parts.size() >= 3) r.add(tx, 80 * u, 0.75, parts[2]);
  r.add(10, 95 * u, 0.75, Trim(c.Comment));
  r.add(10, 122 * u, 0.5, "授業時数：");
  int16_t b = 0, g = 0, n = 0, a = 0;
  // n is the number printed; the returned value only chooses the colour through its sign. The
  // other counts are filled in but not shown on this tile.
  const int16_t res = subClsJCount(static_cast<int16_t>(i), b, g, n, a);
  TileRow t = fTileTotalA(n, res, " H", r.pen);
  r.add(45 * u, 115 * u, 1, t.text, t.color);
}

void roomRows(Rows& r, const RoomRec& c, int i) {
  const double u = r.u;
  r.add(10, 20 * u, 0.7, Trim(c.Ryaku1));
  r.add(50 * u, 20 * u, 0.7, Trim(c.Ryaku2));
  r.add(0, 35 * u, 0.7, "同時収容数：");
  r.add(10 * u, 60 * u, 0.7, Str(c.Syuyou));
  r.add(10, 95 * u, 0.7, Trim(c.Comment));
  r.add(10, 122 * u, 0.5, "授業時数：");
  int16_t b = 0, g = 0, n = 0, a = 0;
  const int16_t res = subRomJCount(static_cast<int16_t>(i), b, g, n, a);
  TileRow t = fTileTotalA(n, res, " H", r.pen);
  r.add(45 * u, 115 * u, 1, t.text, t.color);
}

void subjectRows(Rows& r, const LessonRec& l, int i) {
  const TimetableData& d = gData;
  const double u = r.u;
  r.add(10, 20 * u, 0.7, Trim(l.Ryaku1));
  r.add(50 * u, 20 * u, 0.7, Trim(l.Ryaku2));
  r.add(10, 39 * u, 0.5, gEdition.tool ? "使用教室：" : "教室：");
  // The room name starts further right in the tool because its caption is longer. Its colour is
  // passed explicitly: the room's own colour, or black when room colours are off, never the
  // subject's pen.
  const double roomX = gEdition.tool ? 34 * u : 24 * u;
  // A used room that names no room shows the home room; the record is left
  // for the subject sheet to mend, painting only reads.
  if (const RoomRec* room = recAt(d.RoomTbl, d.RoomCnt, l.UseRoom))
    r.add(roomX, 36 * u, 0.7, Trim(room->Name), d.UseColorR >= 1 ? room->Color : 0);
  else
    r.add(roomX, 36 * u, 0.7, "普通教室", 0);
  r.add(10, 52 * u, 0.7, Trim(l.Comment));
  int16_t b = 0, g = 0, n = 0, a = 0;
  // The tool's tile ends inside this block; the rows below it belong to the other edition, with
  // shorter wording and more conditions.
  if (gEdition.tool) {
    // The tool's subject tile: the two conditions it knows, spelt out.
    if (l.NoCount == 1) r.add(10, 69 * u, 0.6, "授業にカウントしない");
    if (l.TwoPerDay == 1) r.add(10, 85 * u, 0.6, "１日に２時限まで配置");
    r.add(10, 122 * u, 0.5, "授業時数：");
    const int16_t res = subLsnJCount(static_cast<int16_t>(i), b, g, n, a);
    TileRow t = fTileTotalA(n, res, " H", r.pen);
    r.add(45 * u, 115 * u, 1, t.text, t.color);
    return;
  }
  if (l.NoCount == 1) r.add(10, 69 * u, 0.7, "ＮＣ");
  if (l.NoRenzoku == 1) r.add(30 * u, 69 * u, 0.7, "連続不可");
  if (l.Gozen == 1) r.add(10, 85 * u, 0.7, " 全午後不可");
  if (l.TwoPerDay == 1) r.add(10, 101 * u, 0.7, "２時限可");
  r.add(10, 122 * u, 0.5, "授業 ");
  const int16_t res = subLsnJCount(static_cast<int16_t>(i), b, g, n, a);
  TileRow t = fTileTotalA(n, res, " h", r.pen);
  r.add(25 * u, 115 * u, 1, t.text, t.color);
}

// Three layouts: the tool's tile, which ignores cond, the attribute view and the condition view.
// The first two return early.
void teacherRows(Rows& r, const TeachRec& t, int i, bool cond) {
  const double u = r.u;
  const bool hijou = Trim(t.Hijoukin) == "非常勤";
  if (gEdition.tool) {
    // The tool's teacher tile: no condition view, the hours under the names.
    r.add(10 * u, 22 * u, 0.7, Trim(t.Ryaku1));
    r.add(10 * u, 38 * u, 0.7, Trim(t.Ryaku2));
    if (hijou) r.add(10 * u, 54 * u, 0.7, "非常勤");
    if (t.Renzoku == 1) r.add(2 * u, 70 * u, 0.7, " 連続可");
    r.add(2 * u, 86 * u, 0.7, Trim(t.Comment));
    r.add(10, 122 * u, 0.5, "授業時数：");
    int16_t b = 0, g = 0, n = 0, a = 0;
    const int16_t res = subTeaJCount(static_cast<int16_t>(i), b, g, n, a);
    TileRow tot = fTileTotalA(n, res, " H", r.pen);
    r.add(45 * u, 115 * u, 1, tot.text, tot.color);
    return;
  }
  // The attribute view shows no lesson hours, so it returns before the count is made.
  if (!cond) {
    r.add(10 * u, 22 * u, 0.7, Trim(t.Ryaku1));
    r.add(10 * u, 38 * u, 0.7, Trim(t.Ryaku2));
    if (hijou) r.add(10 * u, 54 * u, 0.7, "非常勤");
    r.add(2 * u, 69 * u, 0.7, Trim(t.Gakunen));
    const std::string home = Trim(t.HomeClassName);
    r.add(40 * u, 69 * u, 0.7, home.empty() ? "担任なし" : home);
    r.add(2 * u, 86 * u, 0.7, Trim(t.Comment));
    r.add(2 * u, 103 * u, 0.7, Trim(t.Koumu));
    // The memo is passed untrimmed, so its blanks are kept and a memo of blanks alone still makes
    // a row.
    r.add(2 * u, 120 * u, 0.7, t.Memo);
    return;
  }
  if (hijou) r.add(5 * u, 22 * u, 0.7, "非常勤");
  if (t.Renzoku == 1) r.add(5 * u, 40 * u, 0.7, "連続可");
  // "No break needed" wins over the minimum of free hours: with NoBreak 1 and MinFree 2 only
  // "休憩不要" is shown.
  if (t.NoBreak == 1) r.add(5 * u, 58 * u, 0.7, "休憩不要");
  else if (t.MinFree >= 1) r.add(5 * u, 58 * u, 0.7, "１日に " + std::to_string(t.MinFree) + "ｈは空ける");
  if (t.DayMax >= 1) r.add(2 * u, 76 * u, 0.7, "１日 " + std::to_string(t.DayMax) + " ｈまで");
  if (t.NoSameClass == 1) r.add(2 * u, 94 * u, 0.7, "同ｸﾗｽ2度なし");
  r.add(2 * u, 112 * u, 0.5, "授業時数");
  int16_t b = 0, g = 0, n = 0, a = 0;
  const int16_t res = subTeaJCount(static_cast<int16_t>(i), b, g, n, a);
  // Form B also prints how the hours split into b and g, which form A leaves out.
  TileRow tot = fTileTotalB(n, b, g, res, r.pen);
  r.add(6 * u, 120 * u, 0.7, tot.text, tot.color);
}

}  // namespace

int fTileCount(TileKind k) {
  const TimetableData& d = gData;
  switch (k) {
    case TileKind::Class: return d.ClassCnt;
    case TileKind::Room: return d.RoomCnt;
    case TileKind::Subject: return d.LessonCnt;
    default: return d.TeachCnt;
  }
}

std::string fTileName(TileKind k, int i) {
  return withRec(k, i, [](const auto* r, int32_t) { return r ? Trim(r->Name) : std::string(); });
}

int32_t fTileNameColor(TileKind k, int i) {
  // A missing record and a switched-off colour both give 0, black.
  return withRec(k, i, [](const auto* r, int32_t on) { return r && on >= 1 ? r->Color : 0; });
}

std::vector<TileRow> fTileZokuRows(TileKind k, int i, double scale, bool cond) {
  // The pen is settled before any row is added, so rows without a colour of their own match the
  // name. An index outside the records leaves the list empty.
  Rows r{scale, fTileNameColor(k, i), {}};
  const TimetableData& d = gData;
  switch (k) {
    case TileKind::Class:
      if (const ClassRec* c = recAt(d.ClassTbl, d.ClassCnt, i)) classRows(r, *c, i);
      break;
    case TileKind::Room:
      if (const RoomRec* c = recAt(d.RoomTbl, d.RoomCnt, i)) roomRows(r, *c, i);
      break;
    case TileKind::Subject:
      if (const LessonRec* c = recAt(d.LessonTbl, d.LessonCnt, i)) subjectRows(r, *c, i);
      break;
    case TileKind::Teacher:
      if (const TeachRec* c = recAt(d.TeachTbl, d.TeachCnt, i)) teacherRows(r, *c, i, cond);
      break;
  }
  // r.out is a member of a local, which return would copy; the move hands the rows over instead.
  return std::move(r.out);
}

TileRow fTileTotalA(int16_t needed, int16_t result, const char* unit, int32_t pen) {
  TileRow t;
  t.text = Str(needed) + unit;
  // The sign of result decides: fTileTotalA(28, -2, " H", pen) is blue, +2 is red and 0 takes the
  // pen.
  t.color = result > 0 ? kRed : result < 0 ? kBlue : pen;
  return t;
}

TileRow fTileTotalB(int16_t needed, int16_t basic, int16_t group, int16_t result, int32_t pen) {
  TileRow t;
  t.text = std::to_string(needed) + "h (" + std::to_string(basic) + "+" + std::to_string(group) + ")";
  // Below zero stays in the pen colour here, unlike form A.
  t.color = result > 0 ? kRed : pen;
  return t;
}

// The piece's state is asked first, then a blocked state, and the record's own code only if
// neither applies. For a teacher with code 90, state 21 gives 62 and state 0 gives 41. Class and
// room codes of 90, 91 and 99 pass unchanged and so lie outside the strip, while the same values
// as a state give 41 or 49 for them too.
int fTileCell(TileKind k, int code, int stat) {
  int cell = code;
  if (code == 90 || code == 91) cell = k == TileKind::Teacher ? 41 : k == TileKind::Subject ? 33 : code;
  if (code == 99 && (k == TileKind::Teacher || k == TileKind::Subject)) cell = 49;
  if (const int piece = fKomaStatCell(stat); piece >= 0) return piece;
  if (stat == 90 || stat == 91) return k == TileKind::Subject ? 33 : 41;
  if (stat == 99) return 49;
  return cell;
}

// The numbers match the marks that fKakuteiMark and fKakuteiMarkSJ give a record's own placed
// values, so a change here would make tile and window differ for the same state.
int fKomaStatCell(int stat) {
  switch (stat) {
    case 10: return 2;
    case 11: case 12: case 13: return 58;
    case 20: return 6;
    case 21: case 22: case 23: return 62;
    case 30: return 3;
    case 31: case 32: case 33: return 59;
    case 40: return 4;
    case 41: case 42: case 43: return 60;
    default: return -1;
  }
}

}  // namespace hm
