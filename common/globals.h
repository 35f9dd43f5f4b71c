#pragma once
// The process-wide timetable state, in a few structures with one instance
// each. Every window and module reads and writes them in place:
//
//   gData   the timetable: tables and counts, frame (HeadData), derived slot
//           records, remaining pieces, current file, AppState/BusyState/DataChanged
//   gOpt    placement and display options, option sets, lesson-ID pairs
//   gUndo   undo mode, counters, limits and change stamps
//   gRun    StopReq
//   gUi     view geometry, tile-list and sheet switches, list-editing state,
//           beginner guide queue
//   gOut    print and text-output switches shared with the data
//   gNames  fixed name, colour and label tables
//
// sDataInit (datainit.h) empties gData and resets what belongs with it; the
// option values are loaded at start-up and by the option sets, never reset
// by sDataInit. Default member values are the defaults applied when the
// settings store holds nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/guideflags.h"
#include "common/records.h"

namespace hm {

// Application name under which the settings are kept.
inline constexpr const char* kAppName = "devidada2018";

// ---------------------------------------------------------------------------
struct TimetableData {
  // Record tables: records 1..count are the data; element 0 always exists and
  // is written to the file; the tables hold at least count + 1 elements.
  std::vector<ClassRec> ClassTbl;
  int16_t ClassCnt = 0;
  std::vector<RoomRec> RoomTbl;
  int16_t RoomCnt = 0;
  std::vector<LessonRec> LessonTbl;  // subjects
  int16_t LessonCnt = 0;
  std::vector<TeachRec> TeachTbl;
  int16_t TeachCnt = 0;
  std::vector<JyugyoRec> JyugyoTbl;  // lessons
  int16_t JyugyoCnt = 0;
  std::vector<SJyugyoRec> SJyugyoTbl;  // lesson groups
  int16_t SJyugyoCnt = 0;

  // Templates of new lessons and groups.
  JyugyoRec JyugyoTmpl;
  SJyugyoRec SJyugyoTmpl;

  // Switches 名称にカラーを使用 per kind (carried in element 0's Color in files).
  int32_t UseColorC = 0, UseColorR = 0, UseColorL = 0, UseColorT = 0, UseColorS = 0;

  // HeadData: the frame of the timetable.
  std::array<int16_t, 7> GakuLevel{};  // [1..6]; 6 only carried through the file
  std::string SchoolName;
  std::string JikanwariName;
  int16_t HiruYasumi = 0;  // lunch break after period n, 0 = none
  int16_t Nissuu = 0;      // days 1..12
  std::array<std::string, 15> YoubiLabel;  // [1..14]
  int16_t Jigensuu = 0;    // periods 1..16
  std::array<std::string, 17> JigenLabel;  // [1..16]
  SlotGrid SchoolGrid;     // the school week; template of every new record's Grid
  std::string SaveDate;    // "yyyy/mm/dd"
  std::string SaveTime;    // "hh:mm:ss"

  // The school's own level marks, copied into GakuMark of new records.
  FixStr<6> SchoolGakuMark;

  // Derived slot records per entity, elements 0..count + 1 after a rebuild;
  // element 0 of rooms and teachers collects lessons without room / teacher.
  KomaSlotRows KomaSlotC, KomaSlotR, KomaSlotL, KomaSlotT;
  KomaSlotNoRows KomaSlotNoC, KomaSlotNoR, KomaSlotNoL, KomaSlotNoT;
  // Class, room and teacher slot records as the current file was read.
  KomaSlotRows LoadedSlotC, LoadedSlotR, LoadedSlotT;
  KomaSlotNoRows LoadedSlotNoC, LoadedSlotNoR, LoadedSlotNoT;

  // Piece counts and the remaining-piece list (entries 1..n; Idx of element 0 = n).
  int32_t KomaSuu = 0;
  int32_t NokoriSuu = 0;
  int32_t NokoriListSuu = -1;
  std::vector<NokoriRec> NokoriList;

  // Target selections of the adjustment commands (element 0 = number selected)
  // and the related-information list of the adjustment search.
  std::vector<int16_t> TaisyoSelC, TaisyoSelR, TaisyoSelL, TaisyoSelT;
  std::vector<KanrenRec> KanrenList;

  // Folders and the current file ("" for a new timetable).
  std::string AplPath;     // ends in its separator
  std::string DataFile;    // full path
  std::string DataFolder;  // ends in its separator
  std::string DataName;

  int16_t AppState = kAppNoData;
  int16_t BusyState = kBusyIdle;
  int16_t DataChanged = 0;
};

// ---------------------------------------------------------------------------
// Placement and display options: each a value named by its settings key
// (section OPTION). Where the window shows a check box with a number, the
// sign is the check box and the magnitude the number.
struct OptionData {
  int16_t SIKO = 4;
  int16_t ABC = 0;
  int16_t ONAJI = 1;
  int16_t ONAJIJS = 0;
  int16_t ONAJIJSEN = 0;
  int16_t NOTNDM = 0;
  int16_t OPTMAX = -5;
  int16_t OPTREN = -4;
  int16_t OPTRENBRK = 0;  // stored inverted: 0 = ticked
  int16_t OPT1JKN = 0;
  int16_t OPT1JKI = 1;
  int16_t OPTGOZEN = 0;
  int16_t OPTTCLSREN = 0;
  int16_t OPTYOKO = 0;
  // OPTMASK: the proposal mask. Cells (d>=1, p>=1) above 0 are masked slots;
  // (0,0) is the switch 提案マスクを使用する, (0,1) a copy a creation run restores it from.
  SlotGrid OptMaskGrid;
  int16_t OPTMASKT = 0;
  int16_t SMASK = 0;
  int16_t OBIFLG = -4;
  int16_t NIDOBI = 1;
  int16_t OSIDASI = 1;
  int16_t OSIDASIR = 1;
  int16_t TEIAN = 0;
  int16_t OPTCHOU = 0;
  int16_t OPTTRYLIMIT = 0;

  int16_t OPTDBLV = 0;
  int16_t RENDO = 0;
  int16_t AIRENDO = 1;
  int16_t TEIANV = 1;
  int16_t SINTYOK = 1;
  int16_t JOHOV = 1;
  int16_t OPTTEICOLOR = 0;
  int16_t OPTLCNT = 0;
  int16_t SSName = -1;
  int16_t GUIDEMSG = 0;
  int16_t GUIDEMSGB = 0;
  int16_t TenaVFLGC = 1, TenaVFLGR = 0, TenaVFLGL = 0, TenaVFLGT = 1;
  int16_t SEIGEN = 300;
  int16_t GCSFLG = 0;
  int16_t GCSFLG2 = 0;
  int16_t GCSFLGS = 0;
  int16_t GCSFLGDG = 0;
  int16_t IDOSEL = 0;
  int16_t CSv3 = 0;
  int16_t SWIDE = 0;
  int16_t OPTMASKC = 0;
  int16_t OPTMASKL = 0;

  // Auto-backup (section OPTION).
  int16_t SAVEAUTO = 3;  // minutes, negative = off
  std::string SAVEPATH;

  // Carried by the timetable file only.
  int16_t AUTONUM = 0;
  int16_t JidColorSrc = 0;  // 0 black, 1 class, 2 room, 3 subject, 4 teacher colour
  std::array<AbcRec, kAbcRows + 1> AbcTbl{};
  int16_t AbcCnt = 0;

  // Option sets: "0".."3", "4" = all released.
  std::string gstrOptReg = "0";
  std::string gstrPRVOptReg = "0";
  std::string OptSetTitle;

  // Lesson-ID replacement pairs: JidPair[i][1] before, [i][2] after, i = 1..AtoBMAX.
  static constexpr int kJidPairRows = 41;
  int16_t AtoBMAX = 0;
  std::array<std::array<std::string, 3>, kJidPairRows + 1> JidPair;
};

// ---------------------------------------------------------------------------
// The seven undo stacks, in the order of UndoCap.
enum UndoStackKind : int { kUndoOpt, kUndoCls, kUndoRoom, kUndoLes, kUndoTea, kUndoSJyu, kUndoJyu, kUndoKinds };
inline constexpr std::array<int32_t, kUndoKinds> kUndoCapStart = {50, 400, 400, 400, 600, 500, 2500};

struct UndoState {
  int16_t ItteMode = kItteLimited;  // USER ITTE
  int16_t ItteView = kItteViewNone; // OPTION ITTEVIEW
  int32_t ItteStep = 0;
  int32_t ItteDepth = 0;
  int32_t ItteRedoStep = 0;
  int32_t ItteRedoDepth = 0;
  int16_t ItteBusy = 0;
  std::array<int32_t, kUndoKinds> UndoCap = kUndoCapStart;
  // Change stamps of the master lists, compared by the name combo boxes.
  int16_t HenkouStampC = 0, HenkouStampR = 0, HenkouStampL = 0, HenkouStampT = 0;
};

// ---------------------------------------------------------------------------
struct RunState {
  int16_t StopReq = kStopGoOn;
  // 1 while the lesson-hour checks before a run are asked for (set by the
  // pre-run dialog and the lesson-check command).
  int16_t DetailCheck = 0;
};

// ---------------------------------------------------------------------------
// Grid and tile views whose geometry is kept in section SIZE, in key order.
enum ViewKind : int { kViewC, kViewC2, kViewR, kViewL, kViewT, kViewT2, kViewT3, kViewTK, kViewTV, kViewTV3,
                      kViewV, kViewVT, kViewS, kViewL2, kViewR2, kViewKinds };
inline constexpr std::array<const char*, kViewKinds> kViewLetters = {"C",  "C2",  "R", "L",  "T", "T2", "T3",
                                                                     "TK", "TV", "TV3", "V", "VT", "S", "L2", "R2"};
struct ViewGeom {
  int32_t Xp = 0, XF = 0, Yp = 0, YF = 0;  // keys ViewXp<v>, ViewXF<v>, ViewYp<v>, ViewYF<v>
};


struct UiState {
  std::array<ViewGeom, kViewKinds> View{};
  int32_t ViewSXPic = 3980;
  int32_t ViewSYPic = 2720;
  int16_t ViewNFont = 6;
  int16_t SVIEWFLG = 0;
  int16_t FontRatio = 10;
  int16_t FontRatiov2 = 10;

  // Master tile lists: 属性表示 and the short-name-2 switches.
  int16_t ZokuseiC = 0, ZokuseiR = 0, ZokuseiL = 0, ZokuseiT = 0;
  int16_t RyakFLGC = 0, RyakFLGR = 0, RyakFLGL = 0, RyakFLGT = 0;
  // 1 while the tile list of the kind is loaded (the teacher flag also while
  // the bulk teacher-unavailability window is); the sheets repaint their
  // record's tile only then.
  int16_t ClassAOpen = 0, RoomAOpen = 0, LessonAOpen = 0, TeachAOpen = 0;
  // Lesson-group tile list: [1..5] 授業ＩＤ, 先生, 科目, クラス, 教室, [6] 属性表示,
  // [0] how many of 1..5 are shown.
  std::array<int16_t, 7> SentakuAShow{};

  // Detail sheets: grid copy buffer filled (複写) per kind, teacher-sheet click action.
  int16_t SheetCopiedC = 0, SheetCopiedR = 0, SheetCopiedL = 0, SheetCopiedT = 0;
  int16_t TeachSheetAct = 1;  // 1 振替提案 .. 6 先生禁制

  // Pop-up context of list editing, left by the list or grid that opened the
  // menu: the record under the mouse per master list and the group list, the
  // first tile of the page shown, the lesson-table row, and the group shown
  // in the group editor with the member row under the mouse (0 = none). The
  // copy buffers are in tileclip.h.
  int16_t PopClassNo = 0, PopRoomNo = 0, PopSubjectNo = 0, PopTeacherNo = 0, PopGroupNo = 0, PopPageTop = 0;
  int16_t PopLessonRow = 0, PopMemberGroup = 0, PopMemberRow = 0;

  // The record a lesson detail window (frmClassJS, frmTeachJS, frmLessonJS,
  // frmRoomJS) about to be created shows; its opener sets it.
  int32_t OpenClassNo = 0, OpenTeachNo = 0, OpenLessonNo = 0, OpenRoomNo = 0;

  // Hand-over to the lesson dialogs: the last lesson the registration chain
  // created (0 = none; the caller clears it first), and the bulk lesson-ID
  // dialog's kind (0 lessons, 1 lesson groups), current lesson and group.
  int16_t JyuAddRow = 0;
  int16_t JIDKind = 0, JIDJyuNo = 0, JIDSJyuNo = 0;
  // The lesson group last made current by a group command of the group
  // editor (the group deletion dialog opens with it ticked).
  int16_t SJyuCurNo = 0;
  // Font size (7, 10, 13) of the teacher and of the subject check lists,
  // kept as FontRatioT / FontRatioL of section SIZE.
  int16_t FontRatioT = 10, FontRatioL = 10;
  // The option the bulk option windows edit (先生個別オプション 0..5, 科目個別
  // オプション 0..3); kept while the program runs.
  int16_t TeaOptNo = 0, LsnOptNo = 0;

  // Remembered window heights (0 = designed height).
  int32_t TeianHeight = 0, JyugyoHeight = 0, SJyugyoHeight = 0;

  // Beginner guide queue: GuideMsg[1..GuideCnt], GuidePos the entry shown last;
  // GuideFlg one shown-once flag per window that queues a guide.
  std::array<std::string, 12> GuideMsg;
  int16_t GuideCnt = 0;
  int16_t GuidePos = 0;
  std::array<int16_t, kGuideFlags> GuideFlg{};
};

// ---------------------------------------------------------------------------
constexpr int kGakujiFields = 21;

// The files "gakuji.ini" names for the school-administration link.
struct GakujiIniRec {
  std::string CLASS, ROOM, LESSON, TEACH;  // name text files of the set-up
  std::string JKANTAN;                     // easy-setting file of lessons
  std::string GOUT;                        // file receiving the export
};

struct OutputState {
  std::string gstrPrtReg = "0";  // current print settings set
  std::string gstrCSVReg = "0";  // current text-output settings set
  // Shared messages of the print and output code.
  std::string PrnErrMsg, OutEndMsg, FileErrMsg;
  // School-administration export: per field 1..21 its position (0 = not output).
  std::array<int16_t, kGakujiFields + 1> GakujiPos{};
  std::array<int16_t, kGakujiFields + 1> GakujiSel{};
  int16_t GakujiCnt = 0;
  int16_t GakujiRenzoku = 0;
  // Per-teacher slot counts [kind][teacher]: kind 1 counted, 2 NoCount, 0 sum.
  std::array<std::vector<int16_t>, 3> TeachJisu;
  // Paths of "gakuji.ini" (common/names/gakuji.h) and its automatic mode
  // (1 = the set-up windows take the named files by themselves).
  GakujiIniRec GakujiIni;
  int16_t GakujiAuto = 0;
};

// ---------------------------------------------------------------------------
struct NameTables {
  std::array<std::string, 15> YoubiName;
  std::array<std::string, 20> GakunenName;
  std::array<int32_t, 20> GakunenColor{};
  std::array<int32_t, 33> NameColor{};
  std::array<std::string, 27> LabelNum;
  std::array<std::string, 27> LabelRoman;
  std::array<std::string, 27> LabelAlpha;
};

inline TimetableData gData;
inline OptionData gOpt;
inline UndoState gUndo;
inline RunState gRun;
inline UiState gUi;
inline OutputState gOut;
inline NameTables gNames;

}  // namespace hm
