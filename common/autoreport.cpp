/*
 * Builds the text of the timetable status report from gData, gOpt and gStatus. fReportLines
 * gathers the whole set: file lines, setup counts with red flags for what is unset, the mask line,
 * and two status lines, the second from fJyokyo2. It is not a pure read, since it may call
 * sNokoriListSET and it changes gStatus.NokoriHold, so two calls on the same data can differ.
 */
#include "common/autoreport.h"

#include <cstdio>
#include <vector>

#include "common/globals.h"
#include "common/komagrid.h"
#include "platform/text.h"

namespace hm {

namespace {

// The trailing %c catches leftover text: "2024/5/1x" converts four items and is refused. February
// has 29 in the table, so the leap-year test must follow: 1900/2/29 fails, 2000/2/29 passes. The
// outputs may be overwritten even when the result is false.
bool parseDate(const std::string& s, int& y, int& m, int& d) {
  char extra = 0;
  if (std::sscanf(s.c_str(), "%d/%d/%d%c", &y, &m, &d, &extra) != 3) return false;
  if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d > kDays[m - 1]) return false;
  if (m == 2 && d == 29 && !((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return false;
  // The zero date of the classic date type counts as never saved.
  return !(y == 1899 && m == 12 && d == 30);
}

// Seconds are optional: "9:05" converts two items and se stays 0. Text that does not parse or is
// out of range is shown as it stands, only trimmed.
std::string timeText(const std::string& s) {
  int h = 0, mi = 0, se = 0;
  const int n = std::sscanf(s.c_str(), "%d:%d:%d", &h, &mi, &se);
  if (n < 2 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59) return Trim(s);
  return FormatTime(h, mi, se);
}

std::string maskLine() {
  const bool p = gOpt.OptMaskGrid.at(0, 0) != 0;
  const bool t = gOpt.OPTMASKT != 0, c = gOpt.OPTMASKC != 0, s = gOpt.OPTMASKL != 0;
  std::string text;
  if (!c && s) text = "先生マスクと科目マスクが有効";
  else if (!t && !c && !s) text = "設定なし";
  else if (t && !c && !s) text = "先生マスクが有効";
  else if (!t && c && !s) text = "クラスマスクが有効";
  else if (t && c && !s) text = "先生マスクとクラスマスクが有効";
  else if (!t && c && s) text = "科目マスクとクラスマスクが有効";
  else text = "先生マスクと科目マスクとクラスマスクが有効";
  // The "nothing set" text is replaced, not prefixed; otherwise the proposal mask is put in front
  // of the others.
  if (p) text = text == "設定なし" ? "提案マスクが有効" : "提案マスクと" + text;
  return "マスク設定：　" + text;
}

}  // namespace

// Zero gives an empty string, so a label with a count of 0 ends without a number.
std::string fFmtHash(long n) { return n == 0 ? "" : std::to_string(n); }

// Works from the last digit forward, putting a comma before each further group of three: 1234567
// becomes "1,234,567". The sign is added last so that it is never counted as a digit.
std::string fFmtGrouped(long n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  int k = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, ++k) {
    if (k > 0 && k % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
  }
  return n < 0 ? "-" + out : out;
}

// The first matching test decides, so the order matters: missing setup is reported before any
// progress.
std::string fJyokyo2() {
  const TimetableData& d = gData;
  const long b = d.KomaSuu, r = d.NokoriSuu, l = d.NokoriListSuu;
  if (d.Nissuu == 0 || d.Jigensuu == 0) return "状況２:時間割ファイルを開くか新規に作成します";
  std::vector<const char*> missing;
  if (d.ClassCnt <= 0) missing.push_back("クラス");
  if (d.RoomCnt <= 0) missing.push_back("教室");
  if (d.LessonCnt <= 0) missing.push_back("科目");
  if (d.TeachCnt <= 0) missing.push_back("先生");
  if (missing.size() == 4)
    return "状況２:クラス、教室、科目、先生などが未設定です。名称の簡単設定を行うか、個別に登録を行います";
  if (!missing.empty()) {
    std::string s = "状況２:";
    for (std::size_t i = 0; i < missing.size(); ++i) s += (i ? "、" : "") + std::string(missing[i]);
    if (missing.size() > 1) s += "など";
    return s + "が未設定です。 登録を行います";
  }
  if (d.JyugyoCnt <= 0)
    return "状況２:授業が未設定です。授業の簡単設定、授業および選択・合同・展開授業の登録を行います";
  // Equal totals mean that nothing is placed yet.
  if (b == r && b != 0)
    return "状況２:曜日や時限を指定する授業を、確定授業として配置します。また、授業の登録内容をクラス別授業確認などで確"
           "認します";
  // More than half is still left: with b = 100, r = 60 matches (100 < 120), r = 50 does not.
  if (b != 0 && b < 2 * r) return "状況２:授業の登録内容をクラス別授業確認などで確認します。確認後、作成を行います";
  if (l >= 0 && l != r && gStatus.NokoriHold == 0)
    return "状況２:授業や選択・合同・展開・TT授業の登録内容を確認します。確認後、作成を行います";
  // Less than a third is left: with b = 100, r = 30 matches (100 > 90). With r = 40 neither this
  // nor the half test applies, and the plain text at the end is returned.
  if (b > 3 * r && r != 0) return "状況２:オプションを確認しＡＩ手直しを使用して残り駒の駒入れを行います";
  if (r == 0 && b != 0) return "状況２:駒入れ終了。ＡＩ手直しを使って、授業の配置を変更できます";
  return "状況２";
}

std::array<std::string, 3> fReportFileLines() {
  const TimetableData& d = gData;
  std::array<std::string, 3> out;
  out[0] = d.DataFolder.empty() && d.DataName.empty() ? "ファイル名：新規" : "ファイル名：" + d.DataFolder + d.DataName;
  const std::string title = Trim(d.JikanwariName);
  out[1] = title.empty() ? "　時間割名：未設定" : "　時間割名：" + title;
  int y = 0, m = 0, dd = 0;
  out[2] = parseDate(Trim(d.SaveDate), y, m, dd) ? "　保存日付：" + FormatDate(y, m, dd) + "　" + timeText(d.SaveTime)
                                                 : "　保存日付：未保存";
  return out;
}

ReportLines fReportLines(bool jyugyoMenuOn, bool backupRunning) {
  TimetableData& d = gData;
  ReportLines out;
  out.caption = gOpt.gstrOptReg == "4" ? "時間割情報  ★全体オプションを解除中★" : "時間割情報";

  out.label1 = fReportFileLines();

  std::string hint;
  // Only zero or non-zero is tested: once any hint is set, rooms, subjects and teachers cannot
  // replace it. With rooms and teachers missing, the room hint stays.
  int rank = 0;
  if (d.Nissuu != 0 && d.Jigensuu != 0) {
    out.label2[0] = "　基本設定：　" + fFmtHash(d.Nissuu) + "日　×" + fFmtHash(d.Jigensuu) + "時限";
  } else {
    out.label2[0] = "　基本設定：未設定 [ファイル]-[新規]で設定";
    out.label2Red[0] = true;
    hint = "時間割ファイルを開いて読み込むか新規に設定して下さい";
    rank = 10;
  }

  struct Master {
    int16_t count;
    const char* set;
    const char* unit;
    const char* missing;
    const char* hint;
  };
  // The order is fixed: entry i fills label2[i + 1], and the class entry must stay first because
  // index 0 may override the frame hint.
  const Master masters[] = {
      {d.ClassCnt, "クラス設定：　", " クラス", "クラス設定：未設定 登録して下さい",
       "クラス未登録。メニュー[設定と表示]-[クラス]か[設定と表示]-[名称の簡単設定]で登録"},
      {d.RoomCnt, "　教室設定：　", " 教室", "　教室設定：未設定 登録して下さい",
       "教室未登録。メニュー[設定と表示]-[教室]か[設定と表示]-[名称の簡単設定]で登録"},
      {d.LessonCnt, "　科目設定：　", " 科目", "　科目設定：未設定 登録して下さい",
       "科目未登録。メニュー[設定と表示]-[科目]か[設定と表示]-[名称の簡単設定]で登録"},
      {d.TeachCnt, "　先生設定：　", " 人", "　先生設定：未設定 登録して下さい",
       "先生未登録。メニュー[設定と表示]-[先生]か[設定と表示]-[名称の簡単設定]で登録"},
  };
  for (int i = 0; i < 4; ++i) {
    const Master& mm = masters[i];
    if (mm.count > 0) {
      out.label2[i + 1] = mm.set + fFmtHash(mm.count) + mm.unit;
      continue;
    }
    out.label2[i + 1] = mm.missing;
    out.label2Red[i + 1] = true;
    // The class hint outranks the frame hint; the others come only while nothing is hinted.
    if (i == 0 || rank == 0) {
      hint = mm.hint;
      rank = i + 1;
    }
  }

  const bool anyLesson = d.JyugyoCnt > 0 || d.SJyugyoCnt > 0;
  if (anyLesson) {
    out.label2[5] = "　授業: 基本 " + fFmtHash(d.JyugyoCnt) + " +　選択 " + fFmtHash(d.SJyugyoCnt);
  } else {
    out.label2[5] = jyugyoMenuOn ? "　授業:　未設定 登録して下さい" : "　授業:　未設定 ｸﾗｽ等の登録が必須";
    out.label2Red[5] = true;
  }
  out.label2[6] = maskLine();

  out.label3[0] = anyLesson ? "授業駒数: " + fFmtGrouped(d.KomaSuu) + "　(残り駒 " + fFmtGrouped(d.NokoriSuu) + ")"
                            : "　授業が未設定です登録して下さい";

  // d refers to gData itself, so the next test sees whatever this call changed there.
  if (d.NokoriListSuu != d.NokoriSuu) sNokoriListSET();
  if (d.NokoriListSuu >= 0 && d.NokoriListSuu != d.NokoriSuu && gStatus.NokoriHold == 0) {
    out.label3[1] =
        "状況１: 授業または選択授業の不完全なものが残り駒として認識されています。[未設定ﾁｪｯｸ]で確認してください";
  } else {
    // Flips between 0 and 2 on each pass through this branch. fJyokyo2 reads the new value below,
    // so calling it earlier would change its answer.
    gStatus.NokoriHold = gStatus.NokoriHold == 2 ? 0 : 2;
    // One line holds one message: a running backup hides a setup hint, which in turn hides the
    // note about changes.
    if (backupRunning) out.label3[1] = "状況１：自動バックアップ中です";
    else if (!hint.empty()) out.label3[1] = "状況１：" + hint;
    else if (d.DataChanged != 0) out.label3[1] = "状況１：変更がありました";
    else out.label3[1] = "状況１";
  }
  out.label3[2] = fJyokyo2();
  return out;
}

}  // namespace hm
