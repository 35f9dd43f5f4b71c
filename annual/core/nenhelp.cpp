/*
 * Keeps small pieces of shared interface state and turns slot codes and slot texts into labels or
 * complete texts. The functions hardly depend on each other, but several read or write gNen: the
 * progress frame, the weekdays and shape of the school week, the print settings. A slot code
 * numbers the frames of the week day by day, eight to a day, and the day label, the period label
 * and fncNenSlotPad all rest on that numbering. Each subNenPointer(11) needs a subNenPointer(0) on
 * every way out of the caller, or the hourglass stays.
 */
#include "annual/core/nenhelp.h"

#include <fstream>

#include "annual/core/nendata.h"
#include "annual/core/nenui.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

NenUiHooks& nenUi() {
  static NenUiHooks hooks;
  return hooks;
}

void subNenProgress(bool reset) {
  int16_t& frame = gNen.st.progressFrame;
  if (reset) frame = 0;
  // The frame runs from 1 to 5 and round again: a reset gives 0 % 5 + 1 = 1, and so does a step
  // from 5.
  frame = static_cast<int16_t>(frame % 5 + 1);
  if (nenUi().progressStep) nenUi().progressStep(reset);
}

int fNenCloseAsk(const std::string& question, const std::string& title) {
  // キャンセル throws nothing away: the user goes on with the entries.
  switch (MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::None, title)) {
    case MsgAnswer::Yes: return 1;
    case MsgAnswer::No: return 2;
    default: return 0;
  }
}

void subNenPointer(int16_t code) {
  // The count is the platform's hourglass depth, which the shared failure
  // dialogues of the file readers lower too.
  if (code == 11) {
    hourglassOn();
  } else if (code == 0) {
    hourglassOff();
  } else {
    // A one-off pointer leaves the depth as it is, so the next 11 or 0 replaces it with what the
    // depth calls for.
    sMousePtrShow(code);
    return;
  }
  // With nested callers a depth of 2 falls to 1 and the hourglass stays until the outermost caller
  // lowers it.
  sMousePtrShow(hourglassDepth() > 0 ? 11 : 0);
}

bool fncNenFileExist(std::string_view path) {
  std::string p(path);
  if (!p.empty() && (p.back() == '\\' || p.back() == '/')) p.pop_back();
  if (!fFileExists(p)) return false;
  std::ifstream in(p, std::ios::binary);
  return in.is_open();
}

std::string subNenFileDlg(int16_t kind, const std::string& fileName) {
  if (kind != 19) return "";
  FileDialogRequest req;
  req.save = true;
  req.title = "出力先のファイル名を指定（入力）";
  req.fileName = fileName;
  req.defaultExt = "txt";
  req.filter = "テキスト(CSV)形式データ (*.txt)|*.txt";
  req.overwritePrompt = true;
  return dialogs().fileDialog(req);
}

void subNenHelp(int16_t topic) { sHelpFileOpen("harumoai2010", "harumonen.hlp", topic); }

std::string fncNenYoubiName(int slotCode) {
  static const char* const kNames[7] = {"月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"};
  // Eight codes make a day: code 8 gives 7 / 8 + 1 = 1, code 9 gives 2. Codes below 1 are sent to
  // day 0 explicitly, because integer division truncates towards zero and would turn code 0 into
  // day 1.
  const int t = (slotCode - 1 >= 0 ? (slotCode - 1) / 8 : -1) + 1;
  if (t < 1 || t > 12) return "   ";
  const int w = gNen.week.weekday[t];
  if (w < 0 || w > 6) return "   ";
  // Counts the days up to t that share its weekday, so the first Monday keeps its plain name even
  // when another follows.
  int n = 0;
  for (int i = 1; i <= t; ++i)
    if (gNen.week.weekday[i] == w) ++n;
  if (n > 1) return Left(kNames[w], 2) + "(" + std::to_string(n) + ")";
  return kNames[w];
}

std::string fncNenJigenName(int slotCode) {
  static const char* const kNames[8] = {"８時限", "１時限", "２時限", "３時限", "４時限", "５時限", "６時限", "７時限"};
  const int r = slotCode % 8;  // keeps the sign of the code
  return r < 0 ? "－時限" : kNames[r];
}

std::string fncNenMojiLine(std::string_view text, double width, int n) {
  const std::string t = Trim(text);
  if (t.empty()) return "";
  int line = 1;
  std::string current;
  float used = 0;
  const int count = Len(t);
  for (int i = 1; i <= count; ++i) {
    const std::string ch = Mid(t, i, 1);
    if (ch == std::string(1, '\0')) continue;
    // Ends the current line: true when it was the wanted one, which the caller then returns, else
    // the next line starts empty.
    auto close = [&] {
      if (line == n) return true;
      ++line;
      current.clear();
      used = 0;
      return false;
    };
    if (LenB(ch) == 1) {
      current += ch;
      used += 0.5f;
    } else {
      // A full-width character that would pass the width moves to the next line whole: at width 3
      // with 2.5 used, 3.5 is too much, so the line closes first.
      if (used + 1 > width && close()) return current;
      current += ch;
      used += 1;
    }
    if (used >= width && close()) return current;
  }
  return line == n ? current : "";
}

std::string fncNenSlotPad(std::string_view text) { return fncNenSlotPad(text, gNen.head.days, gNen.head.periods); }

std::string fncNenSlotPad(std::string_view text, int days, int periods) {
  std::string s = FixLen(text, kNenSlotMax);
  std::string out;
  out.reserve(kNenSlotMax);
  for (int i = 1; i <= 12; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const std::string ch = Mid(s, (i - 1) * 8 + j, 1);
      // A blank is judged by its frame: in a week of 5 days and 6 periods, position 7 (day 1,
      // period 7) becomes "0" and position 9 (day 2, period 1) becomes "1".
      if (ch == "0" || ch == "1") out += ch;
      else out += (i > days || j > periods) ? "0" : "1";
    }
  }
  return out;
}

void subNenSettingLoad() {
  NenPrintFont& f = gNen.st.font;
  // A freshly built font supplies the fallbacks, so a setting that was not stored gets the default
  // of the structure.
  const NenPrintFont def;
  f.name = GetSetting(kNenAppName, "print", "FontName", def.name);
  f.size = GetSettingInt(kNenAppName, "Print", "FontSize", def.size);
  f.bold = GetSettingBool(kNenAppName, "Print", "FontBold", def.bold);
  f.italic = GetSettingBool(kNenAppName, "Print", "FontItalic", def.italic);
  f.strike = GetSettingBool(kNenAppName, "Print", "FontStrike", def.strike);
  f.underline = GetSettingBool(kNenAppName, "Print", "FontLine", def.underline);
  f.yOffset = GetSettingInt(kNenAppName, "Print", "YOffset", def.yOffset);
  f.xOffset = GetSettingInt(kNenAppName, "Print", "XOffset", def.xOffset);
  gNen.st.obiDefault = GetSettingInt(kNenAppName, "Print", "Obiflg", 0);
}

void subNenSettingSave() {
  const NenPrintFont& f = gNen.st.font;
  SaveSetting(kNenAppName, "print", "FontName", f.name);
  SaveSettingInt(kNenAppName, "Print", "FontSize", f.size);
  SaveSettingBool(kNenAppName, "Print", "FontBold", f.bold);
  SaveSettingBool(kNenAppName, "Print", "FontItalic", f.italic);
  SaveSettingBool(kNenAppName, "Print", "FontStrike", f.strike);
  SaveSettingBool(kNenAppName, "Print", "FontLine", f.underline);
  SaveSettingInt(kNenAppName, "Print", "YOffset", f.yOffset);
  SaveSettingInt(kNenAppName, "Print", "XOffset", f.xOffset);
}

}  // namespace hm
