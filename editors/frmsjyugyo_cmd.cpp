// The group editor's command buttons. The group registration, deletion,
// sort, jump and lesson-ID dialogs belong to other windows and are opened
// by class name: while one does not exist its button shows nothing.
#include <QPushButton>
#include <algorithm>

#include "common/dlgreq.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "common/renumber.h"
#include "editors/editor_common.h"
#include "editors/frmsjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/lessons/jyugyo_cmd.h"
#include "engine/edits/lessons/sjyugyo_edit.h"
#include "engine/edits/wizards/sname_chain.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/qt/help_key.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Wires the editor's buttons and carries out their clicks on the current group, whose number is
// mintSJyuNo. A click either calls an edit routine directly or opens another window by class name,
// and the code after the call brings the combo boxes and the member grid back in step with the
// group. Registering, deleting, pasting and sorting finish with sKomaGridSET and sAllFormReDisp.
// Handlers that open windows or pump events compare counts and undo steps, or hold a reentry flag,
// because the data can change while they run.
constexpr const char* kNoGroup = "[新規]ボタンをクリックして、選択科目を登録して下さい";
constexpr const char* kNoGroupTitle = "選択科目が存在しません";

}  // namespace

void frmSJyugyo::buildCommands() {
  Command3[0]->setToolTip(QString::fromUtf8("表示中の選択授業の内容を対話的に変更します"));
  Command3[1]->setToolTip(QString::fromUtf8("新たな選択・合同・展開・ＴＴ授業を追加登録します"));
  Command3[2]->setToolTip(QString::fromUtf8("選択授業を指定して削除します。"));
  Command3[5]->setToolTip(QString::fromUtf8("表示する選択授業を変更します"));
  Command8->setToolTip(QString::fromUtf8("選択・合同・展開・ＴＴ授業を並べ替えます"));
  Command9->setToolTip(QString::fromUtf8("表示中の選択・合同・展開・ＴＴ授業のｶﾗｰを設定（変更）します"));
  Command10->setToolTip(QString::fromUtf8("空欄など未設定項目のある選択・合同・展開・ＴＴ授業をさがします"));
  Command11->setToolTip(QString::fromUtf8("授業ＩＤ欄を自動設定します"));
  // Paste starts disabled; the copy branch of Command3_Click enables it once mSJyuCopy holds a
  // group.
  Command3[4]->setEnabled(false);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  sHelpTopicSET(this, 2440);
  // The index is captured by value, because the loop variable is gone by the time a button is
  // clicked.
  for (int i = 0; i < 6; ++i) connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
  for (int i = 0; i < 2; ++i) connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
  connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
  connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
}

// 閉じる only hides: the current group and the copy stay with the window.
void frmSJyugyo::Command1_Click() {
  // Hiding a widget raises no close event, so the unload work is called by hand.
  int cancel = 0;
  Form_Unload(cancel);
  Hide();
}

void frmSJyugyo::Command2_Click() {
  sHelpDisp(2440);
  DoEvents();
}

void frmSJyugyo::Command5_Click() { fFormShow("frmMark", false); }

// Undo and redo share one routine: the last argument picks the direction, and each button has its
// own flag.
void frmSJyugyo::Command6_Click() { sEditorUndoClick(undoFlag_, false); }

void frmSJyugyo::Command7_Click() { sEditorUndoClick(redoFlag_, true); }

void frmSJyugyo::gridReset() {
  JyuGridMute mute(grdSJyu);
  grdSJyu->setRows(1);
  // A group with 3 members gets 5 rows: the header, the members and one blank row where a
  // double-click appends. Without a group only the header stays.
  grdSJyu->setRows(hasGroup() ? gData.SJyugyoTbl[mintSJyuNo].RowCnt + 2 : 1);
}

// 追加登録: the new group becomes current through its name entry, then the
// registration chain asks for its contents (its cancel undoes the step).
int16_t frmSJyugyo::groupAdd() {
  fSNameChainRun(SNameEntry::EditorAdd);
  return gData.SJyugyoCnt;
}

void frmSJyugyo::Command3_Click(int index) {
  DoEvents();
  // One flag serves all six buttons, so while one of them is still working a click on another is
  // dropped too.
  ReentryGuard guard(cmd3Flag_);
  if (!guard) return;
  TimetableData& d = gData;
  // With no current group there is nothing to change, so index 0 turns into index 1 and the click
  // registers a group instead.
  if (index == 0 && mintSJyuNo <= 0) {
    mintSJyuNo = 1;
    index = 1;
  }
  // Set after the fallback above, so it carries 1 rather than 0 in that case.
  gUi.SJyuCurNo = mintSJyuNo;
  switch (index) {
    case 0:
      if (!hasGroup()) break;
      fSNameChainRun(SNameEntry::EditorChange, mintSJyuNo);
      break;
    case 1:
      groupAdd();
      break;
    case 2: {
      // Both values are taken before the dialog opens; afterwards they tell a deletion from a
      // cancel, and subSJyuNoSet needs the old count.
      const int16_t before = d.SJyugyoCnt;
      const int32_t step = gUndo.ItteStep;
      fFormShow("frmSDelete", true);
      // Renumbered only when the dialog deleted something: a cancelled
      // dialog leaves the earlier undo step and the redo history alone.
      if (d.SJyugyoCnt != before || gUndo.ItteStep != step) subSJyuNoSet(before);
      SentakuCHG();
      // If group 5 was current and 4 remain, group 4 becomes current; if none remain the number is
      // 0 and ComboS goes to its entry 0.
      if (mintSJyuNo > d.SJyugyoCnt || mintSJyuNo < 0) mintSJyuNo = d.SJyugyoCnt;
      ComboS->setListIndex(mintSJyuNo);
      gridReset();
      break;
    }
    case 3:
      sMousePtrSET(11);
      if (hasGroup()) {
        mSJyuCopy = d.SJyugyoTbl[mintSJyuNo];
        Command3[4]->setEnabled(true);
      }
      break;
    case 4:
      sMousePtrSET(11);
      if (sSJyuPaste(mintSJyuNo, mSJyuCopy)) {
        ComboN->setListIndex(std::clamp<int>(d.SJyugyoTbl[mintSJyuNo].KomaCnt, 0, kMaxKoma));
        {
          JyuGridMute mute(grdSJyu);
          grdSJyu->setRows(1);
          grdSJyu->setRows(d.SJyugyoTbl[mintSJyuNo].RowCnt + 2);
          // Writing an empty text to column 0 draws a member row again. With 3 members Rows() is 5
          // and i runs from 1 to 3, leaving out the header and the blank last row.
          for (int i = 1; i < grdSJyu->Rows() - 1; ++i) grdSJyu->setTextMatrix(i, 0, "");
          grdSJyu->setCol(kJyuColId);
          if (grdSJyu->Rows() > 1) grdSJyu->setRow(1);
        }
        // Called after the mute's block has closed, so the selection is handled once, with the
        // cursor already in its final cell.
        grdSJyu_SelChange();
      }
      break;
    case 5:
      fFormShow("frmSSelect", false);
      sMousePtrSET(11);
      break;
    default:
      break;
  }
  sKomaGridSET();
  sAllFormReDisp();
  sMousePtrSET(0);
  DoEvents();
}

// Makes g current and brings the chooser, unit count and grid into line. g indexes the table
// unchecked, so it must be an existing group number.
void frmSJyugyo::groupShow(int16_t g) {
  mintSJyuNo = g;
  ComboS->setListIndex(g);
  ComboN->setListIndex(std::clamp<int>(gData.SJyugyoTbl[g].KomaCnt, 0, kMaxKoma));
  grdSJyu_SelChange();
  gridReset();
  Form_Paint();
}

void frmSJyugyo::Command4_Click(int index) {
  DoEvents();
  if (mintSJyuNo <= 0) {
    MsgBox(tool_ ? "選択科目が登録されていません" : kNoGroup, MsgButtons::OK, MsgIcon::None, kNoGroupTitle);
    return;
  }
  ReentryGuard guard(cmd4Flag_);
  if (!guard) return;
  const int16_t n = gData.SJyugyoCnt;
  if (index == 0) {
    // In a list of 5, group 3 moves on to 4, while group 5 has no successor and leads to one of
    // the questions below.
    if (mintSJyuNo < n) {
      groupShow(static_cast<int16_t>(mintSJyuNo + 1));
    } else if (tool_) {
      // The tool registers nothing: it offers to go round to the first.
      if (MsgBox("次はありません。先頭に移動しますか？", MsgButtons::OKCancel, MsgIcon::None, "次の選択科目") ==
          MsgAnswer::OK)
        groupShow(1);
    } else if (MsgBox("次はありません。新しい選択科目を登録しますか？", MsgButtons::OKCancel, MsgIcon::None,
                      "次の選択科目") == MsgAnswer::OK) {
      groupAdd();
      sKomaGridSET();
      sAllFormReDisp();
      DoEvents();
    }
  } else if (mintSJyuNo > 1) {
    groupShow(static_cast<int16_t>(mintSJyuNo - 1));
  } else if (n >= 1 && MsgBox("前はありません。末尾に移動しますか？", MsgButtons::OKCancel, MsgIcon::None,
                              "前の選択科目") == MsgAnswer::OK) {
    // Stepping back from group 1 wraps round to the last group once the user agrees.
    groupShow(n);
  }
}

void frmSJyugyo::Command8_Click() {
  // The step number is compared after the dialog to see whether a sort was really recorded.
  const int32_t step = gUndo.ItteStep;
  fFormShow("frmSSort", true);
  // A cancelled sort withdrew its step: nothing to renumber.
  if (gUndo.ItteStep != step) subSJyuNoSet(gData.SJyugyoCnt);
  SentakuCHG();
  sKomaGridSET();
  sAllFormReDisp();
}

void frmSJyugyo::Command9_Click() {
  if (!hasGroup()) return;
  // The dialog works on a local copy, so cancelling leaves the group's colour as it was.
  int32_t color = gData.SJyugyoTbl[mintSJyuNo].Color;
  if (dialogs().colorDialog(color)) sSJyuColorSET(mintSJyuNo, color);
  DoEvents();
}

void frmSJyugyo::Command10_Click() {
  if (!hasGroup()) return;
  // A result of 0 means that no incomplete group was found, and only then is the message shown.
  if (const int16_t g = fSJyuIncompleteFind(mintSJyuNo)) {
    ComboS->setListIndex(g);
    return;
  }
  MsgBox("未設定項目などのエラーは見つかりませんでした。授業時数の過少や超過など設定エラーはこのチェックでは発見できません。"
         "クラス別授業確認などで確認してください。",
         MsgButtons::OK, MsgIcon::None, "未設定項目チェック");
}

void frmSJyugyo::Command11_Click() {
  // The window is opened by name and takes no arguments, so the kind and the group number are put
  // in gUi first.
  gUi.JIDKind = 1;
  gUi.JIDSJyuNo = mintSJyuNo;
  fFormShow("frmJID", true);
  DoEvents();
}

void frmSJyugyo::Command12_Click() {
  // Restored first, so that the size set below applies to the normal window.
  if (WindowState() == WindowStateMaximized) setWindowState(WindowStateNormal);
  setWidth(kJyuFormWidth);
  setHeight(gUi.SJyugyoHeight > 0 ? gUi.SJyugyoHeight : 5700);
  // Columns 0 to 6 have widths of their own; from column 7 on they share one unit width.
  for (int c = 0; c < kJyuCols; ++c) grdSJyu->setColWidth(c, c <= 6 ? kSJyuColWidths[c] : kJyuUnitColWidth);
}

}  // namespace hm
