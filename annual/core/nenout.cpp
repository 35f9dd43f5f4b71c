/*
 * Runs one chosen output from the kind number to the printed page or finished file. subNenOutput
 * looks the kind up in the table, asks for the printer where the kind prints, opens the progress
 * window and calls a CSV writer or a registered print writer. A CSV writer gets its path first,
 * then tallies, builds the whole text in memory and writes it in one go. The summary and
 * difference texts read gJisu.JisuIchiranTable, so sNenIchiranFill has to run before them; the
 * class and teacher texts make their tallies entry by entry as they go.
 */
#include "annual/core/nenout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "annual/core/nenjisu.h"
#include "annual/core/nenui.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/text.h"

namespace hm {

namespace {

// A function-local static, so the map exists at the first registration whatever order the
// program's statics are built in.
std::map<int, NenPrintWriter>& printWriters() {
  static std::map<int, NenPrintWriter> w;
  return w;
}

// Names count from 1. Index 0 or one past the end gives the shared empty string, so the returned
// reference is valid either way.
const std::string& nameAt(const std::vector<std::string>& names, int i) {
  static const std::string kNone;
  return i >= 1 && i < static_cast<int>(names.size()) ? names[i] : kNone;
}

// Only the value 1 means chosen, and an entry beyond the end of the flags counts as not chosen.
bool chosen(const std::vector<int16_t>& flags, int i) {
  return i >= 0 && i < static_cast<int>(flags.size()) && flags[i] == 1;
}

void doEvents() {
  if (nenOutHooks().doEvents) nenOutHooks().doEvents();
}

// Every field quoted and written as it stands. A closed line separates the
// fields; an open line ends every field with a comma.
std::string closedLine(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? ",\"" : "\"") + fields[i] + "\"";
  return out + "\r\n";
}
std::string openLine(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& f : fields) out += "\"" + f + "\",";
  return out + "\r\n";
}

// Two commas follow the title, which leaves an empty column before the six period fields. The last
// line holds one empty quoted field and sets the block off from the data.
std::string titleBlock(const std::string& title) {
  const CalcPeriod& k = gNen.head.kikan;
  return "\"" + title + "\",," + closedLine({"計算期間", " ( ", k.StartMonth + "/" + k.StartDay, " から ",
                                              k.EndMonth + "/" + k.EndDay, "まで )"}) +
         "\"\"\r\n";
}

void progressStep() { ++gNenPrn.NenPrnDone; }

// The common start of the four writers: the save dialog, then the probe of
// the file; "" when the output is not to run (cancelled, or refused with
// its message).
std::string startFile(const char* defaultName) {
  const std::string path = subNenFileDlg(19, defaultName);
  if (path.empty()) return "";
  // Probed before any tally is made, so a file that cannot be opened is refused before the long
  // work starts.
  if (fWriteProbe(path) != 0) {
    MsgBox("指定のﾌｧｲﾙはｵｰﾌﾟﾝできません。出力を中止します。他ｱﾌﾟﾘｹｰｼｮﾝで使用中かもしれません", MsgButtons::OK,
           MsgIcon::None, "オープンエラー");
    return "";
  }
  return path;
}

// Writes the whole file at once, so a failure leaves an existing file as it
// was; the end message or the failure.
void finishFile(const std::string& path, const std::string& text) {
  const int err = fWriteTextCp932(path, text);
  // The progress ends before either message box, on success and on failure alike.
  subNenProgressEnd();
  if (err != 0) {
    MsgBox("指定のﾌｧｲﾙはｵｰﾌﾟﾝできません。出力を中止します。他ｱﾌﾟﾘｹｰｼｮﾝで使用中かもしれません", MsgButtons::OK,
           MsgIcon::None, "オープンエラー");
    return;
  }
  MsgBox("CSVﾌｧｲﾙへの出力が終了しました", MsgButtons::OK, MsgIcon::None, "出力終了");
  doEvents();
}

}  // namespace

// The dispatcher goes by kind, the choice window by button. A new row with print false also needs
// its case in subNenOutput; without one it falls through to the lookup of print writers.
const std::vector<NenPrnKindRec>& fNenPrnKinds() {
  static const std::vector<NenPrnKindRec> kKinds = {
      {1, 0, "カレンダ印刷", "カレンダ印刷", "印刷", "fmdcPrnFrm1", "ケ月分", true},
      {2, 1, "クラスの授業実績", "クラスの授業実績印刷", "印刷", "fmdcPrnFrm2", "　クラス", true},
      {3, 2, "クラスのﾌｧｲﾙ出力", "クラスの授業実績ファイル出力", "出力", "fmdcPrnFrm2", "　クラス", false},
      {4, 6, "実績集計一覧表", "授業実績一覧表印刷", "印刷", "fmdcPrnFrm2", "　集計一覧表", true},
      {5, 7, "実績集計一覧のﾌｧｲﾙ出力", "授業実績一覧表ファイル出力", "出力", "fmdcPrnFrm2", "　集計一覧表", false},
      {12, 4, "先生の授業実績", "先生の授業実績印刷", "印刷", "fmdcPrnFrm3", "　先生　", true},
      {13, 5, "先生のﾌｧｲﾙ出力", "先生の授業実績ファイル出力", "出力", "fmdcPrnFrm3", "　先生　", false},
      {14, 16, "実績差分一覧表", "授業実績差分一覧表印刷", "印刷", "fmdcPrnFrm2", "　差分一覧表", true},
      {15, 17, "実績差分一覧のﾌｧｲﾙ出力", "授業実績差分一覧表ファイル出力", "出力", "fmdcPrnFrm2", "　差分一覧表", false},
  };
  return kKinds;
}

const NenPrnKindRec* fNenPrnKindOfButton(int button) {
  for (const NenPrnKindRec& k : fNenPrnKinds())
    if (k.button == button) return &k;
  return nullptr;
}

// Null for an unknown kind, among them the 0 a fresh NenPrnRun starts with; subNenOutput then does
// nothing.
const NenPrnKindRec* fNenPrnKindRecOf(int kind) {
  for (const NenPrnKindRec& k : fNenPrnKinds())
    if (k.kind == kind) return &k;
  return nullptr;
}

// One shared set of hooks. A hook may be unset, and calling an empty std::function throws, so
// callers test it first.
NenOutHooks& nenOutHooks() {
  static NenOutHooks h;
  return h;
}

// A second registration for a kind replaces the first.
void sNenPrintWriterSET(int kind, NenPrintWriter writer) { printWriters()[kind] = std::move(writer); }

void subNenProgressEnd() {
  NenUiHooks& ui = nenUi();
  if (ui.progressBar) ui.progressBar(false);
  if (ui.progressClose) ui.progressClose();
}

void subNenOutput() {
  NenPrnRun& r = gNenPrn;
  const NenPrnKindRec* k = fNenPrnKindRecOf(r.NenPrnKind);
  if (!k) return;
  // A close asked once the printer or the file is given comes after the
  // print or file is whole.
  const JobUnderWay job;
  NenOutHooks& h = nenOutHooks();
  if (k->print) {
    r.NenPrnCancel = 0;
    if (h.printDialog && !h.printDialog()) {
      // The dialog has put the menus back; the output choice stays hidden.
      r.NenPrnCancel = 1;
      return;
    }
  }
  // Reset only after the print dialog is confirmed, so a cancelled print leaves the counts of the
  // run before.
  r.NenPrnDone = 0;
  r.NenPrnUnit.clear();
  NenUiHooks& ui = nenUi();
  if (ui.progressShow) ui.progressShow(r.NenPrnTitle + "です。そのままお待ち下さい。");
  if (ui.progressBar) ui.progressBar(true);
  doEvents();
  // Our print dialog has no print-to-file box, so the class records of kind
  // 2 always print.
  r.NenPrnUnit = k->unit;
  switch (r.NenPrnKind) {
    case 3: csvNenCls(); break;
    case 5: csvNenIchiran(); break;
    case 13: csvNenTea(); break;
    case 15: csvNenHensa(); break;
    default: {
      auto it = printWriters().find(r.NenPrnKind);
      // The writers end the progress themselves, through finishFile or Pen::finish. With no writer
      // registered nobody else would, so it is ended here.
      if (it != printWriters().end() && it->second) it->second();
      else subNenProgressEnd();
      break;
    }
  }
  // Reached after a cancelled save dialog too, so the choice window comes back in that case as
  // well.
  if (ui.progressHide) ui.progressHide();
  doEvents();
  if (h.showChoice) h.showChoice();
}

// The sign is taken apart from the digits, since -5 / 10 is 0 and would lose it: -5 gives "-0.5",
// and 0 gives "+0".
std::string fNenCsvPlus(long tenths) {
  // The shortest decimal text: 12 hours "+12", 12.5 "+12.5".
  const long a = std::labs(tenths);
  std::string t = std::to_string(a / 10);
  if (a % 10 != 0) t += "." + std::to_string(a % 10);
  return (tenths < 0 ? "-" : "+") + t;
}

std::string fNenCsvDiff(double d) {
  // Rounded to one decimal, halves away from zero as the number format does.
  const double r = std::round(std::fabs(d) * 10) / 10;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f", r);
  // The sign looks at the rounded value, so -0.04 becomes "+0.0" and not "-0.0".
  return std::string(d < 0 && r != 0 ? "-" : "+") + buf;
}

// Callers run subKikanIndex first. The table is cleared before filling, so nothing of an earlier
// choice stays in it.
int sNenIchiranFill() {
  subNenJisuIchiranClear();
  const int classes = gNen.names.clsCount;
  int n = 0;
  for (int c = 1; c <= classes; ++c) {
    if (!chosen(gNen.st.NenSelCls, c)) continue;
    subNenJisuIchiran(c);
    progressStep();
    ++n;
  }
  return n;
}

std::vector<float> fNenIchiranAverages() {
  const auto& t = gJisu.JisuIchiranTable;
  const int subjects = gNen.names.subjectCount, classes = gNen.names.clsCount;
  // Sized past the last subject, so avg[s] exists for each s up to the subject count; a row
  // without a name or hours keeps 0.
  std::vector<float> avg(std::max(subjects, 0) + 2, 0.0f);
  for (int s = 0; s <= subjects && s < static_cast<int>(t.size()); ++s) {
    if (t[s][0].name.empty()) continue;
    float sum = 0.0f;
    int n = 0;
    for (int k = 1; k <= classes && k < static_cast<int>(t[s].size()); ++k)
      if (t[s][k].hours > 0) {
        // Hours are tenths. Classes with 120, 0 and 95 add up to 21.5 over two classes, an average
        // of 10.75. Each step is held to float, as the subtraction in fNenCsvIchiranText is.
        sum = static_cast<float>(sum + static_cast<float>(t[s][k].hours) / 10.0f);
        ++n;
      }
    if (n > 0) avg[s] = sum / static_cast<float>(n);
  }
  return avg;
}

// The table is indexed by subject, then class, while the file has a line per class, so the outer
// loop runs over the second index. Column 0 supplies the heading line.
std::string fNenCsvIchiranText(bool hensa) {
  const auto& t = gJisu.JisuIchiranTable;
  const int subjects = gNen.names.subjectCount, classes = gNen.names.clsCount;
  const std::vector<float> avg = hensa ? fNenIchiranAverages() : std::vector<float>(subjects + 1, 0.0f);
  // With an average of 10.75, 120 tenths give 12.0 - 10.75 = 1.25, written "+1.3", and 95 tenths
  // give "-1.3".
  auto number = [&](int s, int hours) {
    if (!hensa) return fNenCsvPlus(hours);
    const float d = static_cast<float>(hours) / 10.0f - avg[s];
    return fNenCsvDiff(d);
  };
  std::string out = titleBlock(hensa ? "＜年間授業実績一覧表(偏差)＞" : "＜年間授業実績一覧表＞");
  for (int k = 0; k <= classes && !t.empty() && k < static_cast<int>(t[0].size()); ++k) {
    if (t[0][k].name.empty()) continue;
    std::vector<std::string> fields;
    if (k == 0) {
      fields = {"　", " 合 計 "};
      for (int s = 1; s <= subjects && s < static_cast<int>(t.size()); ++s)
        if (!t[s][0].name.empty()) fields.push_back(t[s][0].name);
    } else {
      fields = {t[0][k].name, number(0, t[0][k].hours)};
      // Skips the same nameless subjects as the heading line does; if the two tests differed,
      // figures would stand under the wrong subject.
      for (int s = 1; s <= subjects && s < static_cast<int>(t.size()); ++s)
        if (!t[s][0].name.empty()) fields.push_back(number(s, t[s][k].hours));
    }
    out += openLine(fields);
  }
  return out;
}

std::string fNenCsvClsText() {
  std::string out = titleBlock("＜クラスの年間授業実績＞");
  const auto& l = gNen.names;
  bool first = true;
  // The total of the class before is written only after subNenJisuCls has run for the next one, so
  // it is kept here and not read back from gJisu.
  int total = 0;
  for (int c = 1; c <= l.clsCount; ++c) {
    if (!chosen(gNen.st.NenSelCls, c)) continue;
    subNenJisuCls(c);
    if (!first) {
      out += closedLine({"合計時間", fNenFmtTenths(total)}) + closedLine({" "});
      doEvents();
    }
    first = false;
    out += closedLine({"クラス名", Trim(nameAt(l.cls, c))});
    out += closedLine({"科目名", "先生名", "授業実績時数", "授業時数/35h"});
    for (int k = 1; k <= gJisu.JisuClsCount; ++k) {
      const JisuClsRow& r = gJisu.JisuClsList[k];
      out += closedLine({Trim(r.subjectName), Trim(r.teacherName), fNenFmtTenths(r.sum), fNenFmtPer35(r.sum)});
    }
    // Row 0 of the list holds the total; the subject rows start at 1.
    total = gJisu.JisuClsList[0].sum;
    progressStep();
  }
  // Closes the last class. With no class chosen the file still gets this line, with a total of 0.
  return out + closedLine({"合計時間", fNenFmtTenths(total)});
}

// Built like fNenCsvClsText, with the class name in place of the teacher name and the total again
// written one entry late.
std::string fNenCsvTeaText() {
  std::string out = titleBlock("＜先生の年間授業実績＞");
  const auto& l = gNen.names;
  bool first = true;
  int total = 0;
  for (int p = 1; p <= l.teacherCount; ++p) {
    if (!chosen(gNen.st.NenSelTea, p)) continue;
    subNenJisuTea(p);
    if (!first) {
      out += closedLine({"合計時間", fNenFmtTenths(total)}) + closedLine({" "});
      doEvents();
    }
    first = false;
    out += closedLine({"先生名", Trim(nameAt(l.teacher, p))});
    out += closedLine({"科目名", "クラス名", "授業実績時数", "授業時数/35h"});
    for (int k = 1; k <= gJisu.JisuTeaCount; ++k) {
      const JisuTeaRow& r = gJisu.JisuTeaList[k];
      out += closedLine({Trim(r.subjectName), Trim(r.clsName), fNenFmtTenths(r.sum), fNenFmtPer35(r.sum)});
    }
    total = gJisu.JisuTeaList[0].sum;
    progressStep();
  }
  return out + closedLine({"合計時間", fNenFmtTenths(total)});
}

void csvNenIchiran() {
  const std::string path = startFile("時数集計一覧表.txt");
  if (path.empty()) return;
  // The pointer is put back to 0 before finishFile, so it is already restored when the message box
  // opens.
  subNenPointer(11);
  subKikanIndex();
  sNenIchiranFill();
  const std::string text = fNenCsvIchiranText(false);
  subNenPointer(0);
  finishFile(path, text);
}

void csvNenHensa() {
  const std::string path = startFile("時数集計一覧表(偏差).txt");
  if (path.empty()) return;
  subNenPointer(11);
  subKikanIndex();
  sNenIchiranFill();
  // The averages come from the table just filled, so they cover the chosen classes only.
  const std::string text = fNenCsvIchiranText(true);
  subNenPointer(0);
  finishFile(path, text);
}

void csvNenCls() {
  const std::string path = startFile("クラスの時数.txt");
  if (path.empty()) return;
  subKikanIndex();
  subNenPointer(11);
  // No table is filled beforehand: the text builder tallies each class itself and needs only the
  // period index set above.
  const std::string text = fNenCsvClsText();
  subNenPointer(0);
  finishFile(path, text);
}

void csvNenTea() {
  const std::string path = startFile("先生の時数.txt");
  if (path.empty()) return;
  subKikanIndex();
  subNenPointer(11);
  const std::string text = fNenCsvTeaText();
  subNenPointer(0);
  finishFile(path, text);
}

}  // namespace hm
