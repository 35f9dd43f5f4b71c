/*
 * Holds the decisions of a name set-up wizard without touching its window. The load fills one
 * SetteiWZ from stored settings and then from the ini; later each step reads the page's Opt,
 * checks what that option needs, and only then commits it to Src with a summary text. A refusal
 * shows a message, names the control to focus and returns false with Src unchanged. A timetable
 * file accepted on one page is handed on to the pages after it. The set-up from files has its own,
 * smaller struct and check but shares the file messages.
 */
#include "common/names/setteiwz.h"

#include <string>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/names/gakuji.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Only the exact text "1" counts as ticked; the default is turned into text so that it passes the
// same comparison.
bool kntnBool(const std::string& key, int def) { return GetSetting(kAppName, "KNTN", key, std::to_string(def)) == "1"; }

// A stored value that is not numeric counts as 0, like a missing one.
int userInt(const char* key) {
  const std::string v = GetSetting(kAppName, "USER", key, "0");
  return IsNumeric(v) ? static_cast<int>(Val(v)) : 0;
}

void fileEmptyMsg(bool jikan) {
  MsgBox(jikan ? "読み込む時間割ファイルを指定してください。" : "読み込むテキストファイルを指定してください。",
         MsgButtons::OK, MsgIcon::None, "ファイル名が未入力");
}

// A file option's 次へ: the box must name a readable file.
bool filePasses(const std::string& path, bool jikan, WZFocus& focus) {
  // Set before either check, so both refusals carry it. It stays set after a pass too, so it means
  // something only when the result is false.
  focus = jikan ? WZFocus::ComJikanFile : WZFocus::ComCSVFile;
  if (path.empty()) {
    fileEmptyMsg(jikan);
    return false;
  }
  return fSetteiWZFileCHK(path, jikan);
}

// The first character of each ticked style box, as the names will look.
std::string exampleName(ClassAutoPage& p) {
  // Parts are joined in the order of a finished name: grade digit, joiner and class digit ticked
  // give １－１.
  std::string s;
  if (p.NenDigit) s += "１";
  if (p.NenRoman) s += "Ⅰ";
  if (p.Joiner) s += "－";
  if (p.ClsDigit) s += "１";
  if (p.ClsRoman) s += "Ⅰ";
  if (p.ClsAlpha) s += "Ａ";
  return p.HalfWidth ? toNarrow(s) : s;
}

}  // namespace

void sSetteiWZLoad(SetteiWZ& w) {
  w.Src = {3, 3, 3};
  w.Opt = {-1, -1, -1};
  w.LaterMask = 0;
  w.ExitCode = kMeisyoExitOpen;
  // Each level flag weighs in with its years: SYOU and TYUU at 1 give 6 + 3 = 9. With no flag set
  // the sum is 0 and 3 is used.
  int grades =
      6 * userInt("SYOU") + 3 * userInt("TYUU") + 3 * userInt("KOUK") + 2 * userInt("TANK") + 4 * userInt("DAIG");
  if (grades == 0) grades = 3;
  ClassAutoPage& p = w.Page;
  p.Grades = GetSetting(kAppName, "KNTN", "NEN", std::to_string(grades));
  p.Classes = GetSetting(kAppName, "KNTN", "KUM", "10");
  p.NenDigit = kntnBool("NENC0", 1);
  p.NenRoman = kntnBool("NENC1", 0);
  p.ClsDigit = kntnBool("CLSC0", 1);
  p.ClsRoman = kntnBool("CLSC1", 0);
  p.ClsAlpha = kntnBool("CLSC2", 0);
  p.Joiner = kntnBool("HFNC0", 1);
  p.HalfWidth = kntnBool("HFNC1", 0);
  const char* const levelKeys[3] = {"SYOU", "TYUU", "KOUK"};
  // Without a stored tick, the first three sets follow the three level flags and the other
  // thirteen start unticked.
  for (int k = 0; k < 16; ++k)
    w.Kamoku[k] = kntnBool("KAMC" + std::to_string(k), k < 3 ? userInt(levelKeys[k]) == 1 : 0);
  w.Checkroom = true;

  GakujiIniLoad();
  // Outside the automatic mode the options stay at -1 and the sources at 3.
  if (gOut.GakujiAuto != 1) return;
  const GakujiIniRec& g = gOut.GakujiIni;
  if (!g.CLASS.empty()) {
    // Option and source are set together, so the source already holds if the page is never stepped
    // through.
    w.Opt[kWZClass] = w.Src[kWZClass] = 2;
    w.CSVFile[0] = g.CLASS;
  }
  if (!g.ROOM.empty()) {
    w.Checkroom = true;
    // The room file sits at index 3, behind the three page files, and has no option of its own to
    // select.
    w.CSVFile[3] = g.ROOM;
  }
  if (!g.LESSON.empty()) {
    w.Opt[kWZLesson] = w.Src[kWZLesson] = 2;
    w.CSVFile[1] = g.LESSON;
  }
  if (!g.TEACH.empty()) {
    w.Opt[kWZTeach] = w.Src[kWZTeach] = 2;
    w.CSVFile[2] = g.TEACH;
  }
}

void sSetteiWZCheckSave(const char* keyPrefix, int index, bool ticked) {
  SaveSetting(kAppName, "KNTN", keyPrefix + std::to_string(index), ticked ? "1" : "0");
}

bool fSetteiWZCountCHK(SetteiWZ& w, int index) {
  std::string& text = index == 0 ? w.Page.Grades : w.Page.Classes;
  // Narrowed in place, so the box keeps the half-width text even when the count is refused.
  text = toNarrow(text);
  if (!IsNumeric(text)) {
    MsgBox(index == 0 ? "学年数は数字で入力してください" : "学級数は数字で入力してください");
    return false;
  }
  const double v = Val(text);
  // Both bounds are exclusive: 1 and 24 pass, 0 and 25 are refused.
  if (v > 0 && v < 25) {
    SaveSetting(kAppName, "KNTN", index == 0 ? "NEN" : "KUM", text);
    return true;
  }
  if (index == 0) {
    MsgBox("学年数は１～２４で指定してください。自動設定できるのは、１～２４学年までです。");
  } else {
    MsgBox("学級数は１～２４の範囲で指定してください。自動設定できるのは、学年あたり、１～２４学級までです。"
           "\r\n"
           "あとで、「設定と表示」-「クラス」と「教室」で必要な数を追加登録してください。");
    // The call is still refused and nothing is stored; the 24 is remembered when the next check
    // accepts it.
    text = "24";
  }
  return false;
}

bool fSetteiWZFileCHK(const std::string& path, bool jikan) {
  if (fFileUmu(path)) return true;
  MsgBox(jikan ? "指定された時間割データファイルは、存在しないか現在使用できません。参照ボタンを使って、別のファイルを"
                 "指定してください。"
               : "指定されたテキストデータファイルは、存在しないか現在使用できません。参照ボタンを使って、別のファイル"
                 "を指定してください。",
         MsgButtons::OK, MsgIcon::None, "ファイルのエラー");
  return false;
}

bool fSetteiWZNext(SetteiWZ& w, int page, WZFocus& focus) {
  focus = WZFocus::None;
  const int opt = w.Opt[page];
  if (page == kWZClass) {
    switch (opt) {
      case 0: {
        // The boxes are checked when they lose the focus, which a click on
        // 次へ need not have caused: a refused count never reaches the names.
        for (int i = 0; i < 2; ++i) {
          if (!fSetteiWZCountCHK(w, i)) {
            focus = i == 0 ? WZFocus::Text1Grades : WZFocus::Text1Classes;
            return false;
          }
        }
        ClassAutoPage& p = w.Page;
        // A name needs a grade part and a class part. When a group has no style ticked, its digit
        // style is switched on and saved, as if it had been clicked.
        if (!p.NenDigit && !p.NenRoman) {
          p.NenDigit = true;
          sSetteiWZCheckSave("NENC", 0, true);
        }
        if (!p.ClsDigit && !p.ClsRoman && !p.ClsAlpha) {
          p.ClsDigit = true;
          sSetteiWZCheckSave("CLSC", 0, true);
        }
        w.LabelClass = "クラスの設定：クラスを自動設定（例：" + exampleName(p) + ")";
        break;
      }
      case 1:
        if (!filePasses(w.JikanFile[0], true, focus)) return false;
        // The subject page is preset to the same source. Only empty path boxes are filled, so a
        // file already chosen there is kept.
        w.Opt[kWZLesson] = w.Src[kWZLesson] = 1;
        if (w.JikanFile[1].empty()) w.JikanFile[1] = w.JikanFile[0];
        if (w.JikanFile[2].empty()) w.JikanFile[2] = w.JikanFile[0];
        w.LabelClass = "クラスの設定：時間割ファイルから読込む（" + w.JikanFile[0] + ")";
        break;
      case 2:
        if (!filePasses(w.CSVFile[0], false, focus)) return false;
        w.LabelClass = "クラスの設定：テキストファイルから読込む（" + w.CSVFile[0] + ")";
        break;
      case 3:
        w.LabelClass = "クラスの設定：あとで入力する（ここではなにもしない)";
        break;
      // With no option selected the page passes, but its source and summary stay untouched.
      default:
        return true;
    }
    w.Src[kWZClass] = static_cast<int16_t>(opt);
    return true;
  }
  if (page == kWZLesson) {
    switch (opt) {
      case 0: {
        std::string sets;
        for (int k = 0; k < 16; ++k)
          if (w.Kamoku[k]) sets += (sets.empty() ? "" : "、") + std::string(kKamokuSetNames[k]);
        if (sets.empty()) {
          MsgBox("読み込む科目名セットをクリックして、チェックをつけてください。", MsgButtons::OK, MsgIcon::None,
                 "ファイル名が未入力");
          focus = WZFocus::CheckKamoku0;
          return false;
        }
        w.LabelLesson = "科目の設定：科目名セットを読込む（" + sets + ")";
        break;
      }
      case 1:
        if (!filePasses(w.JikanFile[1], true, focus)) return false;
        // Continues the chain to the teacher page under the same rule: the path is copied only
        // into an empty box.
        w.Opt[kWZTeach] = w.Src[kWZTeach] = 1;
        if (w.JikanFile[2].empty()) w.JikanFile[2] = w.JikanFile[1];
        w.LabelLesson = "科目の設定：時間割ファイルから読込む（" + w.JikanFile[1] + ")";
        break;
      case 2:
        if (!filePasses(w.CSVFile[1], false, focus)) return false;
        w.LabelLesson = "科目の設定：テキストファイルから読込む（" + w.CSVFile[1] + ")";
        break;
      case 3:
        w.LabelLesson = "科目の設定：あとで入力する（ここではなにもしない)";
        break;
      default:
        return true;
    }
    w.Src[kWZLesson] = static_cast<int16_t>(opt);
    return true;
  }
  // The teacher page has no option 0 and no summary. Options outside 1 to 3 pass unchecked and
  // keep the source.
  if (opt == 1 && !filePasses(w.JikanFile[2], true, focus)) return false;
  if (opt == 2 && !filePasses(w.CSVFile[2], false, focus)) return false;
  if (opt >= 1 && opt <= 3) w.Src[kWZTeach] = static_cast<int16_t>(opt);
  w.ExitCode = kMeisyoExitDone;
  return true;
}

bool fSetteiWZ1FileCHK(const std::string& path, bool jikan) {
  if (!jikan) return fSetteiWZFileCHK(path, false);
  if (fFileUmu(path)) return true;
  MsgBox(
      "指定された時間割ファイルは、存在しないか現在使用できません。参照ボタンを使って、別のファイルを指定してください"
      "。",
      MsgButtons::OK, MsgIcon::None, "ファイルのエラー");
  return false;
}

bool fSetteiWZ1Done(SetteiWZ1& w, bool jikan, int& box) {
  // Unticked kinds are skipped, whatever their path. The box index is set before the checks so
  // that a refusal points at the right one; with nothing ticked the set-up passes.
  for (int i : {0, 1, 2, 3}) {
    if (!w.Kind[i]) continue;
    box = i;
    if (w.CSVFile[i].empty()) {
      fileEmptyMsg(false);
      return false;
    }
    if (!fSetteiWZ1FileCHK(w.CSVFile[i], jikan)) return false;
  }
  w.ExitCode = kMeisyoExitDone;
  return true;
}

}  // namespace hm
