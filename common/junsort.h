#pragma once
// The reordering dialogs of the master lists without their windows: クラスの
// 並べ替え (frmCSort), 教室の並べ替え (frmRSort), 科目の並べ替え (frmLSort)
// and 先生の並べ替え (frmTSort), and 選択合同展開ＴＴ授業の並べ替え (frmSSort)
// with its grade order and automatic orders. Any list that is put in a new order by
// numbered tiles can use it: one tile per record, a name and a number box
// with its position, laid out in columns and pages; a typed number, or a
// click with a move mode (先頭に, 一つ前に, 一つ後ろに, 末尾に), moves one
// record and shifts the others; the name search, the teachers' grade and
// comment orders and the teacher order file (common/tjunfile.h) are moves of
// the same kind.
//
// The dialog keeps the new order privately (Order: the index in the global
// array of the record each tile shows); sJunClose writes it back as one undo
// step, whole records with their old own numbers, unless it was cancelled.
// The opener renumbers afterwards (subClsNoSet ...).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hm {

enum class JunKind { Class, Room, Subject, Teacher, Group };

struct SJyugyoRec;

// Move modes, as the option buttons are numbered.
enum JunMode : int { kJunTop = 0, kJunPrev = 1, kJunNext = 2, kJunLast = 3 };

inline constexpr double kJunPageSwitchW = 1332;

struct JunSort {
  JunKind Kind = JunKind::Class;
  int N = 0;
  std::vector<int16_t> Order;  // [1..N]: record index shown by tile i; [0] = 0
  int Mode = kJunTop;
  int Result = 0;        // 1 終了, 2 ｷｬﾝｾﾙ, 0 the close box (accepts)
  bool Painted = false;  // the first refresh has run (teacher captions are cut after it)
  // Layout: the size choice (classes and rooms keep 10), rows per column,
  // the window and the pages.
  int Ratio = 10, Rows = 20;
  double Width = 0, Height = 0;
  bool ToTopLeft = false;
  int Columns = 1, PerPage = 20, Pages = 0, Page = 1;
  bool PageSwitch = false;
  double PageSwitchLeft = 0;
  // Lesson groups: the grade key and grade rank of the group at each
  // position, kept for the order that stands ([1..N]).
  std::vector<int16_t> GradeKey, GradeRank;
};

// ---- opening, layout, closing ----
// The records in their present order, the size choice of the kind (subjects
// FontRatioL, teachers FontRatioT, stored back so a missing value becomes
// "10"), and the layout for the available width (the main window less 300).
void sJunOpen(JunSort& s, JunKind k, double avail);
// The layout again (a size change, a refresh); the page stays where it can.
void sJunLayout(JunSort& s, double avail);
// A size button: the ratio stored under the kind's key, then the layout.
void sJunRatioSET(JunSort& s, int ratio, double avail);
// Unless cancelled (Result 2): a new undo step with the whole list pushed,
// the data marked changed and records 0..N written back in the new order.
void sJunClose(JunSort& s);

// ---- one tile ----
struct JunTile {
  int page = 1;
  double top = 0, height = 200;
  double checkLeft = 0, checkWidth = 1300, checkHeight = 200, checkPoints = 7.8;
  double boxLeft = 0, boxWidth = 320, boxHeight = 200, boxPoints = 7.8;
  std::string caption;
  std::string tooltip;  // teachers with a long name
  int32_t color = 0;
};
JunTile fJunTile(const JunSort& s, int i);
std::string fJunCaption(const JunSort& s, int i);
// Whole trimmed name of the record shown by tile i.
std::string fJunName(const JunSort& s, int i);

// ---- moves ----
// The number typed into box c corrected: made half-width; empty or above
// the count gives the count; not above 0 (or no number) gives 1.
std::string fJunCorrect(const std::string& text, int count);
// Moves the record of tile c to the position read from text (already
// corrected): rounded halves to even; the records between shift by one.
void sJunIdou(JunSort& s, int c, const std::string& text);
// A number typed into box c and left: corrected, then moved.
void sJunEnter(JunSort& s, int c, const std::string& text);
// A click on tile c's name: the box gets the move mode's number (its own
// position is boxText) and the record moves.
void sJunClick(JunSort& s, int c, const std::string& boxText);

// 検 索: asks for a text; every tile whose caption holds it is clicked in
// turn, from the end when moving back (一つ後ろに, 末尾に). Says so when
// nothing matched. No input box without records.
void sJunSearch(JunSort& s);

// ---- teachers' automatic orders ----
// 学年順: by the grade table, then each run of equal grade text by homeroom
// class, teachers without one last, otherwise in their order.
void sJunGakunen(JunSort& s);
// 科ｺﾒﾝﾄ順: by the department comments as the teacher list first lists them.
void sJunKaComment(JunSort& s);

// ---- lesson groups' orders ----
// The grade key of a group: 0 when none of its classes has a listed grade,
// else 100 × the lowest grade index + the number of further grades.
int16_t fSJyuGradeKey(const SJyugyoRec& g);
// 学年順: by grade key, groups without a listed grade first, equal keys in
// their order.
void sJunSJyuGakunen(JunSort& s);
// 先生順 科目順 クラス順 教室順 (kind 1..4): a bubble sort over fSentakuCmp,
// ties by the own number the groups had at opening.
void sJunSJyuAuto(JunSort& s, int kind);

// The first tile whose caption is the name, both in the teacher order file's
// form (fTJunName: trimmed, a double quote as "＂"); 0 when none.
int fJunFindCaption(const JunSort& s, const std::string& name);

// 順番を保存 / 順番を読込み with a teacher order file (common/tjunfile.h):
// the captions in their order are written (whole teacher names before the
// first refresh, 12 characters after); each pair read moves the first tile
// of that caption to the pair's position, as a typed number does. 0, or the
// error number the user gave up on after the error box.
// afterMove lets the window repaint between the lines read.
int fJunSaveFile(const JunSort& s, const std::string& path);
int fJunLoadFile(JunSort& s, const std::string& path, const std::function<void()>& afterMove = nullptr);

}  // namespace hm
