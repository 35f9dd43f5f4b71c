#pragma once
// engine/edits/sheets/ owns what the detail sheets do without their windows:
// their frame, grid, clicks, tools, fields and conditions, and which sheets
// a double-click on the overview grid or its strips opens.
//
// The detail sheets of classes and subjects (frmClassS, frmLessonS) without
// their windows: the sizes of their frame, the geometry of the week grid, the
// clicks on the grid and on its day and period headers, the grid tools, the
// commands on all pieces of the record, the name and attribute fields, the
// subject's conditions and used room, and the grid's tooltip. The windows in
// master/ call these and draw what they give.
//
// Every edit is one undo step (sItteStepOpen, then the push of each record
// about to change); a field whose new value equals the stored one opens
// none. A position outside the days × periods of the week changes nothing.
// The record's tile is repainted while its tile list is open; wider
// refreshes are said per procedure.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/sheetopen.h"

namespace hm {

// The frame of one kind of sheet, in twips.
struct SheetFrame {
  int32_t gridMinW, gridMinH;    // a stored grid size below these at opening ...
  int32_t gridOpenW, gridOpenH;  // ... is replaced by these
  double addW;                   // window width = grid width + addW
  double addHidden, addShown;    // window height = grid height + these (upper part hidden / shown)
  double gridTopShown, headTopShown, gridTopHidden, headTopHidden;  // Picture1 and PicJ, PicY
  double minWinH;                // a lower window height is raised to this
  double divX, divY;             // CellFont divisors at a resize
  double imageX, imageY;         // image factors of the grid cells
};
const SheetFrame& fSheetFrame(SheetKind k);

// The record a new sheet shows: the kind's start index (SheetClassNo,
// SheetLessonNo ...) held to 1..count; 0 when the kind has no record.
int fSheetOpenIndex(SheetKind k);
// The shared grid size (ViewSXPic, ViewSYPic) as a new sheet of the kind
// takes it; the replacement is stored back.
void sSheetGridAtOpen(SheetKind k, int32_t& width, int32_t& height);
// Font size of the grid texts: W / 20 / divX / days, or when smaller
// (H − 40) / 20 / divY / periods.
double fSheetCellFont(double w, double h, int days, int periods, double divX, double divY);

// Records of the sheets' kinds.
int fSheetCount(SheetKind k);
SlotGrid* fSheetGrid(SheetKind k, int rec);  // null outside 1..count
int16_t* fSheetMode(SheetKind k, int rec);   // SheetMode; null outside 1..count
std::string fSheetName(SheetKind k, int rec);
int32_t fSheetColor(SheetKind k, int rec);
bool fSheetColorOn(SheetKind k);  // the kind's name-colour switch
// The slot records of the record at (day, period); null outside.
const KomaSlot* fSheetSlot(SheetKind k, int rec, int day, int period);
const KomaSlotNo* fSheetSlotNo(SheetKind k, int rec, int day, int period);

// Geometry of the week grid W × H twips, days × periods (rounded half to even).
struct SheetGeom {
  int32_t ColW = 0, RowH = 0, KomaW = 0, KomaH = 0;
};
SheetGeom fSheetGeom(SheetKind k, double w, double h, int days, int periods);
// The slot under (x, y) of the grid; false outside the days × periods or
// before the grid was measured.
bool fSheetSlotAt(const SheetGeom& g, double x, double y, int days, int periods, int& day, int& period);
// The day (period) under a header position: ((pos − 1) / (extent / n))
// rounded down, plus 1; 0 outside 1..n and for a position outside 1..extent.
int fSheetHeadIndex(double pos, double extent, int n);

// Images of the icon strip: the record's own value in settings mode (subject
// 90 and 91 → 33, 99 → 49), and in adjust mode the first piece's KomaStat
// (0 = none: the settings image; class 90/91 → 41, subject → 33, 99 → 49).
int fSheetSetCell(SheetKind k, int value);
int fSheetAdjustCell(SheetKind k, int stat, int value);

// Settings-mode click on a slot (one undo step, also when nothing changes).
// Teacher: 90/91 takes the school week's value; a free slot becomes 90; an
// occupied one asks "この時間に配置されている授業を残り駒にして禁制時間にしますか？"
// (OK takes its pieces off). Class: 授業なし takes the school week's value; 授業あり becomes 0, after
// "この時間に配置されている授業を残り駒にして変更しますか？" (OK takes every
// piece there off) when pieces stand there. Subject: 90/91 becomes the school
// week's value, anything else 90; pieces stay. Returns the slot's new image,
// -1 outside the week.
int sSheetSlotClick(SheetKind k, int rec, int day, int period);
// Adjust-mode click: the teachers of the pieces at the slot get their sheets
// (subTeachSOpen), after "クリックした授業の先生ウインドウを開きますか？"
// unless RENDO is 1. An empty slot does nothing.
void sSheetTeachOpen(SheetKind k, int rec, int day, int period);
// The tooltip of a slot: the first piece's teacher, subject or class, room,
// and "、ほか n" for more. On the class sheet the piece is kept in hoverNo and
// hoverKind (1 lesson, 2 group); an empty slot keeps them.
std::string fSheetTipText(SheetKind k, int rec, int day, int period, int16_t& hoverNo, int16_t& hoverKind);

// Header click on day (dayLine) or period index: one undo step; the line is
// reset to the school week when it is switched off anywhere (class: differs
// from the school week; subject: holds 90), else switched off: class 0 with
// normal pieces taken off, subject 90 with pieces kept; cells whose first
// piece is fixed stay. False (nothing) for an index outside the week.
bool sSheetLineClick(SheetKind k, int rec, bool dayLine, int index);

// Grid tools: 0 複写 (no undo step), 1 貼付 (the message "複写が行われて
// いません" without a copy; false then), 2 全禁制, 3 全解除, 4 2・4を禁制に.
bool sSheetGridTool(SheetKind k, int rec, int tool);

// Commands on all pieces of the record's lessons and lesson groups: 3 確定
// 授業へ, 4 通常授業へ, 5 駒はずし, 6 駒入れ (a continue run titled name +
// "の"); one undo step of every lesson and group, then the slot records are
// rebuilt and every view refreshed. Refused with "駒入れの作業中は他の操作を
// 行わないでください" while a long run or a list painting is busy: false.
bool sSheetAllKoma(SheetKind k, int rec, int index);
// Undo and redo of the sheets' buttons; nothing while BusyState is above 0.
void sSheetUndo(bool redo);

// Leaving name box index (0 name, 1 short name 1, 2 short name 2); boxes are
// the three boxes' texts and get the stored values back. A changed name
// renews short names still unset, "新規" or equal to the old name, and on the
// class sheet the homeroom class texts of the teachers that held the old
// name.
void sSheetNameLeave(SheetKind k, int rec, int index, std::array<std::string, 3>& boxes);
// Leaving a text box, stored as typed: index 2 the comment (class), the
// subject group (subject) or the department (teacher); teacher index 0 the
// duties, 3 the memo.
void sSheetTextLeave(SheetKind k, int rec, const std::string& text, int index = 2);
void sSheetGradeSet(SheetKind k, int rec, const std::string& grade);
// School level 0..5 (小 中 高 専 大 他): always one undo step.
void sSheetLevelSet(SheetKind k, int rec, int level);
// The level a marks text selects: the first position holding its letter, else 5.
int fSheetLevel(const FixStr<6>& marks);
// カラー設定: the colour dialog on black; OK with another colour stores it;
// Cancel changes nothing. True when the colour changed.
bool sSheetColorPick(SheetKind k, int rec);

// Adjust-mode click on the teacher sheet's slot: the mask refusals ("提案
// マスクが有効なため、提案できません", teacher, class, subject), then by the chosen
// operation (gUi.TeachSheetAct 1 振替提案 … 6 先生禁制) and the first piece:
// a proposal request (TeianMode and gSearch.TeianKoma: the block's first
// piece, the clicked piece, the block length, the slot), 駒はずし, 確定-通常,
// or the refusal messages; 先生禁制 on an empty slot toggles it (one step).
enum class TeachClick { None, Refused, Toggled, Changed, Proposal };
TeachClick sTeachSheetAdjustClick(int rec, int day, int period);

// Teacher conditions, each one undo step. Flags 0 非常勤, 1 連続可, 2 休憩不要
// (ticking it switches the minimum of free periods off as a second step).
void sTeachFlagSet(int rec, int which, bool on);
// 個別に一日の授業時間を制限する: on takes the magnitude (a limit of 0 the
// global OPTMAX's), off keeps it negative.
void sTeachDayMaxCheck(int rec, bool on);
// The typed daily limit (full-width digits taken): "数字で入力してください" or
// "時限数は１～一日の時限数までの範囲で指定してください" refuse it (false);
// 1..periods is stored rounded half to even, an unchanged one opens no step.
bool sTeachDayMaxText(int rec, std::string& text);
// 最低空き時間: on clears 休憩不要 (a second step when it was ticked), 0 becomes 1.
void sTeachMinFreeCheck(int rec, bool on);
// The typed minimum: "半角数字で入力してください" or "時限数は１日の時限数より
// 少ない範囲で指定してください" refuse it; 1 (0 with zeroOk) .. periods − 1 is
// stored, a changed value as one undo step.
bool sTeachMinFreeText(int rec, std::string& text, bool zeroOk);
void sTeachOnajiSet(int rec, bool on);
// The homeroom class (0 担任なし): one undo step of the teacher and both
// classes, the classes' homeroom-teacher texts rebuilt, then the question
// about the homeroom-type lessons (Yes: sTanninJyugyoCHG); every view refreshed.
void sTeachHomeroomSet(int rec, int16_t cls);
// The homeroom class the list shows: re-derived from the stored name (the
// last class so named wins); an index beyond the classes reads 0.
int16_t fTeachHomeroom(int rec);

// The teacher's remaining pieces as the sheet lists them: the entries of the
// global remaining-piece list (rebuilt when it is empty) whose teacher is
// the teacher, in list order, at most 32.
std::vector<NokoriRec> sTeaNokoriSET(int teacher);
// Columns 0..8 of row r: row number, lesson ID or group name, "選択", block
// length as "２連", class, room, subject, teacher, "".
std::array<std::string, 9> fNokoriRowTexts(const NokoriRec& e, int r);
// The remaining grid's zoom: font size 3..15 one step smaller or larger, and
// a column width scaled to it (rounded half to even).
int fNokoriZoomSize(int size, bool larger);
int32_t fNokoriZoomWidth(double width, int newSize, int oldSize);
// The default widths of columns 0..7 and font size (文字と幅を戻す).
inline constexpr std::array<int32_t, 8> kNokoriColW = {0, 820, 380, 380, 780, 660, 780, 0};
inline constexpr int16_t kNokoriFont = 6;
// A double click on a remaining piece: "…先生には残り駒がありません" for an
// empty list, the teacher-mask refusal, else the put-in proposal request
// (TeianMode 5, the slot 0, 0).
TeachClick sTeaNokoriPick(int teacher, const std::vector<NokoriRec>& list, int row);
// While RENDO is 1, the first open class sheet and room sheet show the class
// and room of the piece under the mouse (state 11: adjust mode, upper part
// hidden); no sheet is opened.
void sRendoDisp(int16_t cls, int16_t subject, int16_t room);
// The class, subject and room of the first piece at a teacher's slot (0s for
// none): a lesson's own, of a group the teacher's member row in the piece
// (ownRow), else member row 1.
void fTeachPieceItems(int rec, int day, int period, bool ownRow, int16_t& cls, int16_t& subject, int16_t& room);

// The room's capacity 同時収容数 as typed (full-width digits taken): 1..10
// after rounding half to even, else "同時収容数は１～１０で指定してください。…"
// or "同時収容数は数字で入力してください" (false); a changed value is one step.
bool sRoomCapacityText(int rec, std::string& text);

// Subject conditions 1 ノーカウント, 2 ２時限可, 3 連続不可, 4 午前: one undo step,
// then every view is refreshed.
void sLessonCondSet(int rec, int which, int16_t value);
// The band-slide tool's no-count tick: the flag alone, at once, with no undo
// step, no EditState and no redraw of other windows; the file holds the flag,
// so a change marks the timetable changed (the close asks before it is lost).
void sLessonNoCountPut(int rec, bool on);
int16_t fLessonCond(int rec, int which);
// The used room (0 普通教室): a changed room is one undo step; with lessons or
// groups in the data "既に登録済みの授業も使用教室を変更しますか？" Yes carries it
// into them (sLessonUseRoomCHG) and refreshes every view.
void sLessonUseRoomSet(int rec, int16_t room);

}  // namespace hm
