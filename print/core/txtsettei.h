#pragma once
// The text-output window テキスト出力 ＆ 設定 (fmdcPrnSettei1) without its
// widgets: the output kinds with their target windows, what each kind
// enables, the corrected kind of a load or set switch, the preview frame's
// size, the targets of a preview run, the text the preview shows, and the
// leading character a user may type. The window edits gTxtSet in place.
#include <cstdint>
#include <string>
#include <vector>

#include "common/print/prnsettings.h"

namespace hm {

// One option of the frame 出力する形式の選択.
struct TxtKind {
  int16_t kind;
  const char* caption;
  int top;             // twips in the frame
  const char* taisyo;  // caption of the target window; null: none (kind 6)
  const char* target;  // class name of the target window
};
const std::vector<TxtKind>& fTxtKinds();
const TxtKind* fTxtKind(int16_t kind);
// Below 1 reads as 1, a kind outside the table (9 too) as 5.
int16_t fTxtKindAtLoad(int16_t kind);

// The enabling by kind. items: the item frames in family order (teacher,
// class, room, subject; print/core/prnsettei's PrnFamily).
struct TxtEnable {
  bool items[4] = {};
  bool optSen = false, optSenM = true, checkSuchi = true;
  bool chkTate = false, checkPrnALL = false;
  bool common = false;  // CheckMoji, ChkNaname, CheckDATE, Frame6, Frame7
  bool optionMoji = false, commandDate = false;
  bool gakuji = false;  // 学事ｼｽﾃﾑ用の出力設定
};
TxtEnable fTxtEnable(int16_t kind, bool tate, int16_t senflg, bool moji, bool date);

// The preview frame and the preview text box for a window of outerW ×
// outerH twips; frameH the frame's height now.
struct TxtPreviewBox {
  double frameW = 0, frameH = 0, previewW = 0, previewH = 0;
};
inline constexpr double kTxtPreviewTop = 5880;
TxtPreviewBox fTxtPreviewBox(double outerW, double outerH, double frameH);

// A preview run's targets: every entity of the kind's list in index order
// (kind 3: every lesson group; kind 34 with the lesson-group names).
void sTxtPreviewTargets(int16_t kind);

// The text of Preview: CR before every line of the preview file, or CR and
// a hint when it is missing or unreadable.
std::string fTxtPreviewText();

// The cell items of a family (PrnFamily order) in the text set.
ItemOrder& fTxtItems(int family);

// The set switch: the active text set saved, gstrCSVReg set and stored,
// set n loaded (a set never saved keeps the kind active before) with its
// export field choice, the kind corrected.
void sTxtSetSwitch(int set);
// The rename prompt for the active text set; the name is stored in every
// case; true when the answer changed it.
bool sTxtSetRename();
// The trimmed stored name of text set n, "" when it is empty or the
// button's own caption.
std::string fTxtSetName(int set);

// A typed leading character: empty, or with a comma or a double quote, is
// not taken.
bool fTxtLeadAccepted(const std::string& answer);
// The caption of the third leading-character option for a typed text.
std::string fTxtLeadCaption(const std::string& lead);

}  // namespace hm
