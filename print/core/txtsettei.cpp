/*
 * Holds the rules of the text-output window apart from its widgets. A table of output kinds drives
 * the lookup and the correction of a stored kind, and the enabling rules and preview targets
 * switch on the same kind numbers. Preview targets go into the shared gPrnRun, and the preview
 * text is read back from the work file a run leaves. The set functions work on gTxtSet and the
 * stored settings, with gOut.gstrCSVReg naming the active set.
 */
#include "print/core/txtsettei.h"

#include <algorithm>

#include "common/datainit.h"
#include "common/globals.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "common/print/pvfile.h"
#include "platform/files.h"
#include "platform/text.h"
#include "print/engine/prnrun.h"

namespace hm {

// Entries are found by their kind number, not by position: the numbers have gaps. The table is
// static, so pointers from fTxtKind stay valid for the whole run.
const std::vector<TxtKind>& fTxtKinds() {
  static const std::vector<TxtKind> k = {
      {1, "先生授業設定出力", 2520, "先生授業設定出力", "fmdcPrnFrm1"},
      {2, "クラス授業設定出力", 2760, "クラス授業設定出力", "fmdcPrnFrm2"},
      {3, "選択授業設定出力", 3000, "選択授業設定出力", "fmdcPrnFrm3"},
      {4, "先生時間割出力", 900, "先生時間割出力", "fmdcPrnFrm1"},
      {5, "クラス時間割出力", 360, "クラス時間割出力", "fmdcPrnFrm2"},
      {6, "残り駒出力", 3480, nullptr, "fmdcNokoriPrn"},
      {7, "先生一覧出力", 1140, "先生一覧出力", "fmdcPrnFrm1"},
      {8, "クラス一覧出力", 600, "クラス一覧出力", "fmdcPrnFrm2"},
      {10, "教室時間割出力", 1440, "教室時間割出力", "fmdcPrnFrm5"},
      {11, "教室一覧出力", 1680, "教室一覧出力", "fmdcPrnFrm5"},
      {12, "科目一覧出力", 1980, "科目一覧出力", "fmdcPrnFrm6"},
      {32, "クラス名出力", 3960, "クラス名出力", "fmdcPrnFrm2"},
      {33, "教室名出力", 4220, "教室名出力", "fmdcPrnFrm5"},
      {34, "科目名出力", 4480, "科目名出力", "fmdcPrnFrm6"},
      {35, "先生名出力", 4740, "先生名出力", "fmdcPrnFrm1"},
      {36, "授業簡単設定出力", 3240, " 授業設定出力", "fmdcPrnFrm2"},
      {37, "学事システム用出力", 5200, "学事システム用出力", "fmdcPrnFrm2"},
  };
  return k;
}

const TxtKind* fTxtKind(int16_t kind) {
  for (const TxtKind& k : fTxtKinds())
    if (k.kind == kind) return &k;
  return nullptr;
}

int16_t fTxtKindAtLoad(int16_t kind) {
  if (kind < 1) return 1;
  return fTxtKind(kind) ? kind : int16_t{5};
}

// Kinds that are neither sheets nor lists, such as 1 or 37, keep the item frames and the common
// options off. optSenM is left at its default for every kind.
TxtEnable fTxtEnable(int16_t kind, bool tate, int16_t senflg, bool moji, bool date) {
  TxtEnable e;
  const bool sheets = kind == 4 || kind == 5 || kind == 10;
  const bool lists = kind == 7 || kind == 8 || kind == 11 || kind == 12;
  if (sheets || lists) {
    e.items[0] = kind == 4 || kind == 7;
    e.items[1] = kind == 5 || kind == 8;
    e.items[2] = kind == 10 || kind == 11;
    e.items[3] = kind == 12;
    e.optSen = true;
    e.common = true;
    e.optionMoji = moji;
    e.commandDate = date;
  }
  e.chkTate = lists;
  e.checkPrnALL = lists && !tate;
  e.checkSuchi = senflg != 1;
  e.gakuji = kind == 37;
  return e;
}

TxtPreviewBox fTxtPreviewBox(double outerW, double outerH, double frameH) {
  TxtPreviewBox b;
  // Heights between 5280 and 6200 get the minimum frame of 1000. Otherwise the frame takes what is
  // left below its top: 8000 gives 1520, and a preview of 1140. When nothing is left, the current
  // height is kept, but at least 1000.
  if (outerH < 6200 && outerH > kTxtPreviewTop - 600) {
    b.frameH = 1000;
  } else {
    const double d = outerH - kTxtPreviewTop - 600;
    b.frameH = std::max(d >= 0 ? d : frameH, 1000.0);
  }
  b.frameW = outerW < 800 ? 600 : outerW - 600;
  b.previewH = b.frameH - 380;
  b.previewW = b.frameW - 360;
  return b;
}

namespace {

// Builds a target list with its count in element 0: 3 gives 3, 1, 2, 3. A negative count gives the
// single element 0.
std::vector<int16_t> everyOne(int n) {
  n = std::max(0, n);
  std::vector<int16_t> l(static_cast<std::size_t>(n) + 1);
  l[0] = static_cast<int16_t>(n);
  for (int i = 1; i <= n; ++i) l[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
  return l;
}

}  // namespace

void sTxtPreviewTargets(int16_t kind) {
  const TimetableData& d = gData;
  PrintRunState& r = gPrnRun;
  switch (kind) {
    case 1: case 4: case 7: case 35: r.TargetList[kPrnTeach] = everyOne(d.TeachCnt); break;
    case 2: case 5: case 8: case 32: case 36: case 37: r.TargetList[kPrnClass] = everyOne(d.ClassCnt); break;
    case 10: case 11: case 33: r.TargetList[kPrnRoom] = everyOne(d.RoomCnt); break;
    case 12: case 34:
      r.TargetList[kPrnLesson] = everyOne(d.LessonCnt);
      if (kind == 34) r.ElectiveNames = 1;
      break;
    // Lesson groups use a flag per group instead of a list of numbers. The vector only grows, so
    // flags beyond n keep their old values; element 0 holds the count.
    case 3: {
      const int n = std::max<int>(0, d.SJyugyoCnt);
      std::vector<int16_t>& g = r.GroupTargetFlags;
      g.resize(std::max<std::size_t>(g.size(), static_cast<std::size_t>(n) + 1), 0);
      for (int i = 1; i <= n; ++i) g[static_cast<std::size_t>(i)] = 1;
      g[0] = static_cast<int16_t>(n);
      break;
    }
    default: break;
  }
}

std::string fTxtPreviewText() {
  const std::string path = fPreViewPath();
  std::string bytes;
  const int e = path.empty() ? int{kErrFileNotFound} : fReadBytes(path, bytes);
  if (e == kErrFileNotFound)
    return "\rプレビューするには、オプションを設定してから「現在の設定でプレビューを表示(更新)」のボタンをクリックします";
  if (e != 0) return "\rプレビューの処理でエラーが発生しました。管理者権限が無いか、作業用ファイルの利用が制限されています";
  const std::string text = fromCp932(bytes);
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    out += "\r" + text.substr(at, end - at);
    at = end;
    // CR LF counts as one break, and a lone CR or LF also ends a line. A break at the very end
    // adds no empty line.
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  }
  return out;
}

ItemOrder& fTxtItems(int family) {
  TextSettings& t = gTxtSet;
  switch (family) {
    case 0: return t.TCFlg;
    case 1: return t.CCFlg;
    case 2: return t.RCFlg;
    default: return t.LCFlg;
  }
}

void sTxtSetSwitch(int set) {
  // Saving comes first, while gstrCSVReg still names the set being left; after the change the
  // edits would go to the new set.
  prnSetteiSave();
  gOut.gstrCSVReg = std::to_string(std::clamp(set, 0, 5));
  SaveSetting(kAppName, "USER", "gstrCSVReg", gOut.gstrCSVReg);
  prnSetteiLoad(false);
  // The export fields belong to the set: a switch that kept the old set's
  // fields would export and save them under the new one.
  sGakujiChoiceLoad();
  // Must follow the load, since CSVBANGO belongs to the set just read.
  gPrnSet.PrnBANGO = fTxtKindAtLoad(gTxtSet.CSVBANGO);
}

bool sTxtSetRename() {
  TextSettings& t = gTxtSet;
  const std::string answer = Trim(InputBox("六文字以下で出力設定名を入力してください", "出力設定名変更", t.SetteiName));
  // Any answer that is not blank counts as a change, even the name already in place; a blank one
  // keeps the old name.
  const bool changed = !answer.empty();
  if (changed) t.SetteiName = answer;
  SaveSetting(kAppName, "CSVOUT" + gOut.gstrCSVReg, "SetteiName", t.SetteiName);
  return changed;
}

std::string fTxtSetName(int set) {
  const std::string name = Trim(GetSetting(kAppName, "CSVOUT" + std::to_string(set), "SetteiName", ""));
  // Sets count from 0 but captions from 1, so 出力設定1 stored for set 0 reads as no name.
  return name == "出力設定" + std::to_string(set + 1) ? "" : name;
}

bool fTxtLeadAccepted(const std::string& answer) {
  return !answer.empty() && answer.find(',') == std::string::npos && answer.find('"') == std::string::npos;
}

std::string fTxtLeadCaption(const std::string& lead) { return "他(指定文字：" + lead + " )"; }

}  // namespace hm
