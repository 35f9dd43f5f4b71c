#include "common/names/namewrite.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "common/crlfcut.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/names/nametext.h"
#include "common/print/pvfile.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace hm {

namespace {

struct WriteTexts {
  const char* openTitle;
  const char* errTitle;
  const char* errText;
  const char* doneTitle;
  const char* doneText;
};

constexpr WriteTexts kClsTexts = {"クラスファイルオープンエラー", "クラスデータファイル書き込みエラー",
                                  "クラスデータファイルが書き込めません。", "クラス名出力",
                                  "クラス名などのデータを書き出しました"};
constexpr WriteTexts kRomTexts = {"教室ファイルオープンエラー", "教室データファイル書き込みエラー",
                                  "教室データファイルが書き込めません。", "教室名出力",
                                  "教室名などのデータを書き出しました"};
constexpr WriteTexts kLsnTexts = {"科目ファイルオープンエラー", "科目データファイル書き込みエラー",
                                  "科目データファイルが書き込めません。", "科目名出力",
                                  "科目名などのデータを書き出しました"};
constexpr WriteTexts kTeaTexts = {"先生ファイルオープンエラー", "先生データファイル書き込みエラー",
                                  "先生データファイルが書き込めません。", "先生名出力",
                                  "先生名などのデータを書き出しました"};

// A text field: trimmed, kept on its line (a line break inside a name would
// otherwise read back as a second record) and quoted when it holds a comma or
// a quote (which would otherwise cut it or read back as a blank).
std::string tx(std::string_view s) { return fNameFieldText(sCrLfCut(s)); }
std::string nm(long v) { return std::to_string(v); }

void addLine(std::string& out, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += ',';
    out += f;
    first = false;
  }
  out += "\r\n";
}

// Calls each(index) for the entries of the ordered list that name a record.
void forList(const std::vector<int16_t>& list, int count, const std::function<void(int)>& each) {
  if (list.empty()) return;
  const int n = std::clamp<int>(list[0], 0, static_cast<int>(list.size()) - 1);
  for (int i = 1; i <= n; ++i)
    if (list[i] >= 1 && list[i] <= count) each(list[i]);
}

// Writes text to the preview file or the chosen file and reports the outcome.
int writeNameFile(const std::string& defaultName, int16_t& preview, const WriteTexts& t,
                  const std::function<std::string()>& build) {
  ScopedCurDir keepDir;
  std::string path;
  const bool pv = preview == 1;
  preview = 0;
  if (pv) {
    path = fPreViewPath();
  } else {
    path = fFileDlg(-8, defaultName);
    if (path.empty()) return -1;
  }
  const int e = pv ? fPreViewWrite(build()) : fWriteTextCp932(path, build());
  if (e != 0) {
    // The atomic save either replaces the file or leaves it alone: a failure
    // while writing reads as the write error, any other as the open error.
    if (e == kErrDiskFull || e == kErrDeviceIO)
      MsgBox(t.errText, MsgButtons::OK, MsgIcon::Critical, t.errTitle);
    else
      MsgBox(path + "ファイルが開けません。", MsgButtons::OK, MsgIcon::Critical, t.openTitle);
    return e;
  }
  if (!pv) MsgBox(t.doneText, MsgButtons::OK, MsgIcon::None, t.doneTitle);
  return 0;
}

}  // namespace

const char* fNameOutFile(int kind) {
  static const char* const kFiles[] = {"クラス名出力.txt", "教室名出力.txt", "科目名出力.txt", "先生名出力.txt"};
  return kind >= 32 && kind <= 35 ? kFiles[kind - 32] : "";
}

int csvClsName(const std::string& defaultName, const std::vector<int16_t>& list, int16_t& preview) {
  return writeNameFile(defaultName, preview, kClsTexts, [&] {
    std::string out;
    forList(list, gData.ClassCnt, [&](int i) {
      const ClassRec& c = gData.ClassTbl[i];
      addLine(out, {tx(c.Comment), tx(c.Name), tx(c.Ryaku1), tx(c.Ryaku2), tx(c.Gakunen), tx(c.Tannin), nm(c.Color)});
    });
    return out;
  });
}

int csvRomName(const std::string& defaultName, const std::vector<int16_t>& list, int16_t& preview) {
  return writeNameFile(defaultName, preview, kRomTexts, [&] {
    std::string out;
    forList(list, gData.RoomCnt, [&](int i) {
      const RoomRec& r = gData.RoomTbl[i];
      // Spare text before person in charge: the order the room reader takes them in.
      addLine(out, {tx(r.Comment), tx(r.Name), tx(r.Ryaku1), tx(r.Ryaku2), tx(r.Gakunen), nm(r.Syuyou), tx(r.Extra),
                    tx(r.Tantou), nm(r.Color)});
    });
    return out;
  });
}

int csvLsnName(const std::string& defaultName, const std::vector<int16_t>& list, int16_t& preview,
               int16_t elective) {
  return writeNameFile(defaultName, preview, kLsnTexts, [&] {
    const TimetableData& d = gData;
    std::string out;
    forList(list, d.LessonCnt, [&](int i) {
      const LessonRec& l = d.LessonTbl[i];
      const std::string room = l.UseRoom >= 1 && l.UseRoom <= d.RoomCnt ? tx(d.RoomTbl[l.UseRoom].Name) : "";
      addLine(out, {tx(l.Comment), tx(l.Name), tx(l.Ryaku1), tx(l.Ryaku2), tx(l.Gakunen), room, tx(l.Extra),
                    nm(l.Color), ""});
    });
    if (elective == 1) {
      for (int g = 1; g <= d.SJyugyoCnt; ++g) {
        const SJyugyoRec& s = d.SJyugyoTbl[g];
        addLine(out, {"", tx(s.Name), tx(s.Ryaku1), tx(s.Ryaku2), "", "", "", nm(s.Color), ""});
      }
    }
    return out;
  });
}

int csvTeaName(const std::string& defaultName, const std::vector<int16_t>& list, int16_t& preview) {
  return writeNameFile(defaultName, preview, kTeaTexts, [&] {
    std::string out;
    forList(list, gData.TeachCnt, [&](int i) {
      const TeachRec& t = gData.TeachTbl[i];
      std::string kinmu = tx(t.Hijoukin);
      if (kinmu == "常勤") kinmu.clear();
      std::string attr;
      if (t.Hijoukin == "非常勤") attr += "非常勤";
      if (t.Renzoku == 1) attr += "連続可";
      if (t.NoBreak == 1) attr += "休憩不要";
      addLine(out, {tx(t.Name), tx(t.Ryaku1), tx(t.Ryaku2), tx(t.Comment), tx(t.Gakunen), tx(t.HomeClassName),
                    tx(t.Koumu), kinmu, tx(t.Memo), attr, nm(t.Color), tx(t.Memo)});
    });
    return out;
  });
}

}  // namespace hm
