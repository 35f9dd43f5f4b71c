// The display switches and the commands of the master tile lists.
#include <QPointer>
#include <new>

#include "common/edition.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/names/namecolor.h"
#include "common/options/optmark.h"
#include "common/refresh.h"
#include "common/renumber.h"
#include "common/sheetopen.h"
#include "common/sheetstate.h"
#include "engine/edits/lessons/listedit_cmds.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "master/frmmastera.h"
#include "platform/dialogs.h"
#include "platform/form_loader.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// One row per kind lets the same handlers serve all four lists. A handler reads its row through
// cmd(kind_), so a difference in wording, dialog or routine belongs in the row and not in a new
// branch.
struct KindCmd {
  const char* word;       // "クラス" ...
  const char* ryakKey;    // settings key of the short-name switch
  const char* sort;       // the sort dialog
  void (*renumber)();
  void (*colorAuto)();
  listedit::Master master;
  SheetKind sheet;
  const char* popup;
};

// The rows are function statics, built on the first call and kept, so the returned reference stays
// valid. The default case answers for Teacher, as in the other selectors below.
const KindCmd& cmd(TileKind k) {
  static const KindCmd kC{"クラス", "RyakFLGC", "frmCSort", subClsNoSet, sColorAutoCls, listedit::Master::Class,
                          SheetKind::Class, "popupClass"};
  static const KindCmd kR{"教室", "RyakFLGR", "frmRSort", subRomNoSet, sColorAutoRom, listedit::Master::Room,
                          SheetKind::Room, "popupRoom"};
  static const KindCmd kL{"科目", "RyakFLGL", "frmLSort", subLsnNoSet, sColorAutoLsn, listedit::Master::Subject,
                          SheetKind::Lesson, "popupLesson"};
  static const KindCmd kT{"先生", "RyakFLGT", "frmTSort", subTeaNoSet, sColorAutoTea, listedit::Master::Teacher,
                          SheetKind::Teach, "popupTeach"};
  switch (k) {
    case TileKind::Class: return kC;
    case TileKind::Room: return kR;
    case TileKind::Subject: return kL;
    default: return kT;
  }
}

const char* sheetWindow(SheetKind k) {
  switch (k) {
    case SheetKind::Class: return "frmClassS";
    case SheetKind::Room: return "frmRoomS";
    case SheetKind::Lesson: return "frmLessonS";
    default: return "frmTeachS";
  }
}

// Returns a reference because Check1_Click writes the switch through it.
int16_t& zokuOf(TileKind k) {
  UiState& u = gUi;
  switch (k) {
    case TileKind::Class: return u.ZokuseiC;
    case TileKind::Room: return u.ZokuseiR;
    case TileKind::Subject: return u.ZokuseiL;
    default: return u.ZokuseiT;
  }
}

int16_t& ryakOf(TileKind k) {
  UiState& u = gUi;
  switch (k) {
    case TileKind::Class: return u.RyakFLGC;
    case TileKind::Room: return u.RyakFLGR;
    case TileKind::Subject: return u.RyakFLGL;
    default: return u.RyakFLGT;
  }
}

// These switches are part of the timetable data in gData, while the attribute and short-name
// switches above are in gUi.
int32_t& colorOf(TileKind k) {
  TimetableData& d = gData;
  switch (k) {
    case TileKind::Class: return d.UseColorC;
    case TileKind::Room: return d.UseColorR;
    case TileKind::Subject: return d.UseColorL;
    default: return d.UseColorT;
  }
}

// True when no record of the kind has a colour yet. An empty list also gives true, so Check2_Click
// tests the record count first.
bool everyColorZero(TileKind k) {
  const TimetableData& d = gData;
  auto zero = [](const auto& tbl, int cnt) {
    // Records are numbered from 1, so entry 0 is not looked at. The loop ends at the smaller
    // limit: with a count of 7 and a table of size 5, it checks entries 1 to 4.
    for (int i = 1; i <= cnt && i < static_cast<int>(tbl.size()); ++i)
      if (tbl[i].Color != 0) return false;
    return true;
  };
  switch (k) {
    case TileKind::Class: return zero(d.ClassTbl, d.ClassCnt);
    case TileKind::Room: return zero(d.RoomTbl, d.RoomCnt);
    case TileKind::Subject: return zero(d.LessonTbl, d.LessonCnt);
    default: return zero(d.TeachTbl, d.TeachCnt);
  }
}

// A new sheet of the kind for record i, in front.
void openNewSheet(SheetKind k, int i) {
  // The window is created by its class name alone, so the kind and record must be set before that.
  sSheetStartSET(k, i);
  QPointer<Form> f = fFormNew(sheetWindow(k));
  // Showing a form runs its handlers, which may unload it. The pointer and the loaded state are
  // therefore tested again before ZOrder.
  if (f && f->isLoaded()) f->Show();
  if (f && f->isLoaded()) f->ZOrder();
}

}  // namespace

// The short-name box is usable only while the attribute view is off. On the teacher list the two
// option buttons are usable only while it is on.
void frmMasterA::Check1_Click() {
  const bool on = Check1->isChecked();
  zokuOf(kind_) = on ? 1 : 0;
  CheckR->setEnabled(!on);
  if (kind_ == TileKind::Teacher) {
    Option1[0]->setEnabled(on);
    Option1[1]->setEnabled(on);
  }
  sAllFormReDisp();
}

void frmMasterA::CheckR_Click() {
  const bool on = CheckR->isChecked();
  ryakOf(kind_) = on ? 1 : 0;
  SaveSetting(kAppName, "SIZE", cmd(kind_).ryakKey, on ? "1" : "0");
  // On the teacher list a change made while the window is not visible is stored and saved but
  // redraws nothing. The other three kinds redraw in either case.
  if (kind_ != TileKind::Teacher || Visible()) sAllFormReDisp();
}

void frmMasterA::Check2_Click() {
  const OptFileWatch mark;
  if (!Check2->isChecked()) {
    // Switching off clears only the use flag. The colours of the records stay, so switching on
    // again shows them without a question.
    colorOf(kind_) = 0;
  } else {
    colorOf(kind_) = 1;
    // The question comes only if there are records and none has a colour. One coloured record out
    // of 30 is enough to skip it, so automatic colouring does not replace colours already chosen.
    // MsgBox must stay last in the condition, or it would appear every time.
    if (fTileCount(kind_) > 0 && everyColorZero(kind_) &&
        MsgBox(std::string(cmd(kind_).word) + "のカラーを自動設定しますか", MsgButtons::YesNo, MsgIcon::Question,
               "カラーの使用") == MsgAnswer::Yes)
      cmd(kind_).colorAuto();
  }
  sAllFormReDisp();
  DoEvents();
}

void frmMasterA::Option1_Click() { Form_Paint(); }

void frmMasterA::Command2_Click() {
  QPointer<frmMasterA> self(this);
  sMousePtrSET(11);
  const int count = listedit::sMasterAppend(cmd(kind_).master);
  if (self) {
    // The page position has to move before Form_Paint, which draws whatever page pg_ describes.
    sTilePageOfNew(pg_, count);
    Form_Paint();
  }
  if (kind_ == TileKind::Class) sClassJRePaint();
  if (kind_ == TileKind::Teacher) sTeachJRePaint();
  sMousePtrSET(0);
  DoEvents();
}

void frmMasterA::Command4_Click() {
  // The sort dialog writes its order as one undo step; a cancelled sort
  // leaves the history and the numbering as they were.
  const int32_t before = gUndo.ItteStep;
  // The comparison below relies on this call returning only after the dialog has finished.
  fFormShow(cmd(kind_).sort, true);
  if (gUndo.ItteStep == before) return;
  // Renumbering comes first and the redraw last, so that the windows draw from the new numbers and
  // the rebuilt grid.
  cmd(kind_).renumber();
  sKomaGridSET();
  sAllFormReDisp();
}

void frmMasterA::Command5_Click() {
  // The dialog is loaded first because the kind's word is passed to it by form id, and it is shown
  // only after it has received that word.
  Form* f = fFormLoad("frmMeisyoAdd");
  if (!f) return;
  callForm(f->formId(), "Meisyou", {std::string(cmd(kind_).word)});
  fFormShow("frmMeisyoAdd", true);
}

void frmMasterA::Command6_Click() {
  // A second click while a search is still running, for example with its input box open, returns
  // at once.
  ReentryGuard guard(searchFlag_);
  if (!guard) return;
  QPointer<frmMasterA> self(this);
  const std::string w = cmd(kind_).word;
  const SheetKind sheet = cmd(kind_).sheet;
  const int count = fTileCount(kind_);
  try {
    if (count > 0) {
      const std::string answer =
          InputBox("検索する" + w + "名称を入力してください\r\r名称に検索文字列が含まれる" + w +
                       "の詳細設定ウインドウを開きます",
                   w + "名称の検索");
      // An empty answer is Cancel; one of blanks alone is contained in
      // every name and opens the sheets in index order.
      const std::string key = Trim(answer);
      if (!answer.empty()) {
        bool found = false;
        // Opens a new sheet for each match until it meets one whose sheet is already open, brings
        // that one forward and stops. With matches 2, 5 and 9 and only sheet 5 open, it opens 2,
        // raises 5 and leaves 9 alone. The count is read afresh in each round.
        for (int i = 1; i <= fTileCount(kind_); ++i) {
          if (fTileName(kind_, i).find(key) == std::string::npos) continue;
          found = true;
          if (self) setWindowState(WindowStateNormal);
          if (fSheetBringUp(sheet, i)) break;
          openNewSheet(sheet, i);
        }
        if (!found)
          MsgBox("[" + answer + "]を含む" + w + "が見つかりませんでした", MsgButtons::OK, MsgIcon::Critical,
                 w + "名称の検索");
      }
    }
  } catch (const std::bad_alloc&) {
    MsgBox("メモリまたはディスク容量が不足してきました", MsgButtons::OK, MsgIcon::None, "システムリソース不足");
  }
  DoEvents();
}

void frmMasterA::Command7_Click() {
  // The class and room lists match neither test and only redraw.
  if (kind_ == TileKind::Subject) fFormShow("frmLessonOPTSel", false);
  if (kind_ == TileKind::Teacher) fFormShow("frmTeachOPTSel", false);
  sAllFormReDisp();
}

void frmMasterA::Picture1_DblClick(int index) {
  ReentryGuard guard(openFlag_);
  if (!guard) return;
  const SheetKind sheet = cmd(kind_).sheet;
  try {
    setWindowState(WindowStateNormal);
    // An open sheet of the record is reused; a new one is made only if there is none to bring up.
    if (!fSheetBringUp(sheet, index)) openNewSheet(sheet, index);
  } catch (const std::bad_alloc&) {
    // Only the teacher list tells; the others give up quietly.
    if (kind_ == TileKind::Teacher)
      MsgBox("メモリまたはディスク容量が不足してきました", MsgButtons::OK, MsgIcon::None, "システムリソース不足");
  }
  DoEvents();
}

void frmMasterA::Picture1_MouseUp(int index, int button) {
  if (gEdition.tool) {
    // The tool opens the sheet on a left or middle release; the right one
    // has no menu to open.
    if (button == 1 || button == 4) Picture1_DblClick(index);
    return;
  }
  if (button != 2) return;
  // PopupMenu receives only the menu, so the record number and the first tile of the page are left
  // in gUi before it opens.
  UiState& u = gUi;
  const auto i = static_cast<int16_t>(index);
  switch (kind_) {
    case TileKind::Class: u.PopClassNo = i; break;
    case TileKind::Room: u.PopRoomNo = i; break;
    case TileKind::Subject: u.PopSubjectNo = i; break;
    case TileKind::Teacher: u.PopTeacherNo = i; break;
  }
  u.PopPageTop = static_cast<int16_t>(pg_.TopTile);
  // Without a main window, or without a menu of that name, the click opens nothing.
  if (mdi2018* m = mdi2018::instance())
    if (MenuItem* pop = m->menus().item(cmd(kind_).popup)) m->menus().PopupMenu(pop);
}

}  // namespace hm
