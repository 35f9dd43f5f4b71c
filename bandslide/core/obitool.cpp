/*
 * Holds the state around the slide: start values, reading and saving a timetable, which menus are
 * open, and the status texts. sObiEditionSET hooks sDataInitObi into the shared code, and sObiRead
 * runs it again after a failed read. Most functions here meet in gData and gObi, where EditState,
 * fileChanged and readOk decide what is asked, offered or shown. Saving puts the file names into
 * gData before the write and takes them back if it fails.
 */
#include "bandslide/core/obitool.h"

#include <algorithm>

#include "common/autoreport.h"
#include "common/childwin.h"
#include "common/datainit.h"
#include "common/edition.h"
#include "common/filecmd.h"
#include "common/itte.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/hmdread.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "common/recent.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// The tool's colour sequence; its first 17 entries are the grade colours.
constexpr std::array<int32_t, 33> kObiColors = {
    0,
    RGB(0, 128, 255), RGB(255, 0, 128), RGB(0, 128, 0),   RGB(128, 0, 255), RGB(255, 0, 0),  RGB(0, 192, 64),
    RGB(0, 0, 255),   RGB(192, 0, 192), RGB(0, 192, 192), RGB(128, 128, 0), RGB(0, 64, 0),   RGB(192, 0, 64),
    RGB(0, 192, 64),  RGB(255, 128, 0), RGB(0, 128, 0),   RGB(128, 0, 0),   RGB(0, 64, 255), RGB(255, 0, 64),
    RGB(32, 64, 0),   RGB(64, 0, 255),  RGB(64, 0, 0),    RGB(0, 192, 32),  RGB(0, 0, 64),   RGB(64, 0, 64),
    RGB(0, 64, 64),   RGB(64, 64, 0),   RGB(0, 32, 0),    RGB(192, 0, 32),  RGB(0, 192, 32), RGB(255, 64, 0),
    RGB(0, 32, 0),    RGB(32, 0, 0)};

// The character goes through unsigned char because tolower is undefined for negative values, which
// the bytes of Japanese names can be.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// Reads the keys that fObiBoxSET writes; with nothing stored the plan is 5 days of 6 periods from
// band 1. Ranges are not tested here, since sObiPlanSET clamps the shape and checks the start.
void sObiSettingsLoad() {
  ObiSettings& o = gObi.obi;
  o = ObiSettings{};
  o.Start = static_cast<int16_t>(GetSettingInt(kAppName, "OBI", "Start", 1));
  o.Day = static_cast<int16_t>(GetSettingInt(kAppName, "OBI", "Day", 5));
  o.Hour = static_cast<int16_t>(GetSettingInt(kAppName, "OBI", "Hour", 6));
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    o.FD[i] = static_cast<int16_t>(GetSettingInt(kAppName, "OBI", "FD" + n, 0));
    o.FH[i] = static_cast<int16_t>(GetSettingInt(kAppName, "OBI", "FH" + n, 0));
    o.FJ[i] = GetSetting(kAppName, "OBI", "FJ" + n, "");
  }
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    o.GD[i] = static_cast<int16_t>(GetSettingInt(kAppName, "OBI", "GD" + n, 0));
    o.GJ[i] = GetSetting(kAppName, "OBI", "GJ" + n, "");
  }
}

void sDataInitObi() {
  // The shared start values come first, because the lines below replace some of them.
  sDataInitShared();
  NameTables& n = gNames;
  // The tool knows no seventh to ninth grades.
  for (int i = 17; i < static_cast<int>(n.GakunenName.size()); ++i) n.GakunenName[i].clear();
  n.NameColor = kObiColors;
  // Entries up to 16 take the tool's colours and the rest are set to 0.
  for (int i = 0; i < static_cast<int>(n.GakunenColor.size()); ++i) n.GakunenColor[i] = i <= 16 ? kObiColors[i] : 0;
  FixStr<6>& m = gData.SchoolGakuMark;
  // Starts from blanks, so a school type whose setting is not 1 leaves its position empty.
  m = "　　　　　　";
  static const struct { const char* key; int pos; const char* ch; } kMarks[] = {
      {"SYOU", 1, "小"}, {"TYUU", 2, "中"}, {"KOUK", 3, "高"}, {"TANK", 4, "短"}, {"DAIG", 5, "大"}};
  for (const auto& k : kMarks)
    if (GetSettingInt(kAppName, "USER", k.key, 0) == 1) m.setChar(k.pos, k.ch);
  gObi.EditState = 0;
  gObi.fileChanged = false;
  sObiSettingsLoad();
  // A negative count keeps the status texts from comparing the list with the remaining pieces, as
  // they do so only from 0 up.
  gData.NokoriListSuu = -1;
  // No undo history (nothing reads as changed) and no incomplete lessons
  // admitted to the grids.
  gUndo.ItteMode = kItteOff;
  gOpt.GCSFLG = gOpt.GCSFLG2 = 0;
  // The pop-up tile index the lesson lists store before their menu.
  gUi.PopClassNo = 0;
}

void sObiEditionSET() {
  // The lambdas capture nothing and work on the globals, so they stay valid however long the hooks
  // are kept.
  gEdition.tool = true;
  gEdition.dataInit = [] { sDataInitObi(); };
  gEdition.fileChanged = [] { gObi.fileChanged = true; };
}

std::string fObiCaption() { return kObiCaptionPrefix + gData.DataName; }

// Removes one quote at each end and trims again, so a quoted path with spaces inside comes out
// whole. A lone quote gives an empty path.
std::string fObiCommandPath(const std::string& commandLine) {
  std::string p = Trim(commandLine);
  if (p.empty()) return p;
  if (p.front() == '"') p.front() = ' ';
  if (!p.empty() && p.back() == '"') p.pop_back();
  return Trim(p);
}

// The length test comes first because the subtraction would wrap around for names shorter than
// four characters.
bool fObiIsHme(const std::string& name) { return name.size() >= 4 && lower(name.substr(name.size() - 4)) == ".hme"; }

int sObiRead(const std::string& folder, const std::string& name) {
  TimetableData& d = gData;
  d.DataFolder = folder;
  d.DataName = name;
  d.DataFile = folder + name;
  int rc = 0;
  if (fObiIsHme(name)) {
    rc = fDataLoad(folder + name);
  } else {
    rc = fOldDataLoad(folder + name, "HCLTSJ");
    if (rc == 0) {
      // The name changes only after a successful read, so that a later save proposes the new
      // format's name.
      d.DataName = fHmdToHme(name);
      d.DataFile = folder + d.DataName;
      MsgBox("このデータを新たに保存する際には、新しいファイル形式で保存されます。", MsgButtons::OK, MsgIcon::None,
             "確認");
    }
  }
  gObi.readOk = rc == 0;
  if (rc != 0) {
    // What a failed read left half-done is not offered for sliding or
    // saving: the data are empty again.
    sDataInitObi();
    d.DataFolder = folder;
    d.DataName = name;
    d.DataFile = folder + name;
  }
  // Tests the name passed in, since DataName may already carry the new ending. It has to follow
  // the reset above, which would clear the mark.
  if (!fObiIsHme(name)) gObi.EditState = 1;
  return rc;
}

bool fObiChanged() { return gObi.EditState != 0 || gObi.fileChanged; }

// True means the calling command may go on: nothing had changed, the user declined to save, or the
// save succeeded.
bool fObiSaveQuestion(const char* title, bool withCancel) {
  if (!fObiChanged()) return true;
  const MsgAnswer a = MsgBox("現在の編集内容をファイルに保存しますか", withCancel ? MsgButtons::YesNoCancel : MsgButtons::YesNo,
                             MsgIcon::None, title);
  if (a == MsgAnswer::Cancel) return false;
  if (a != MsgAnswer::Yes) return true;
  // A Save As cancelled or failed keeps the slid timetable: the command stops.
  return sObiSaveAs();
}

bool sObiSaveAs(const std::string& proposed) {
  ObiToolState& o = gObi;
  // The dialogs and DoEvents below can let another command in while a save is running; the second
  // call returns at once without saving.
  if (o.guardSave) return false;
  // A close asked once the name is given comes after the write.
  const JobUnderWay job;
  o.guardSave = true;
  hourglassOn();
  subFormsUnload();
  TimetableData& d = gData;
  bool written = false;
  if (d.ClassCnt == 0 && d.RoomCnt == 0 && d.LessonCnt == 0 && d.TeachCnt == 0) {
    MsgBox("保存すべきデータがありません。クラス、教室、科目、先生などの設定を行ってください。", MsgButtons::OK,
           MsgIcon::Exclamation, "harumoai_OB");
  } else {
    // The old names are kept because gData takes the new ones before the write; a failed write
    // puts all three back.
    const std::string folder = d.DataFolder, name = d.DataName, file = d.DataFile;
    const std::string path = fFileDlg(-2, proposed.empty() ? d.DataName : proposed);
    if (!path.empty()) {
      d.DataFolder = gDlg.DlgFolder;
      d.DataName = gDlg.DlgName;
      d.DataFile = path;
      DoEvents();
      if (fDataSave(path) != 0) {
        d.DataFolder = folder;
        d.DataName = name;
        d.DataFile = file;
      } else {
        // Reached only when the write returned 0, so the changed flag and the recent list are left
        // alone after a failure.
        o.EditState = 2;
        o.fileChanged = false;
        fRecentPush(kAppName, path, 12);
        written = true;
      }
    }
  }
  // Every path past the guard comes through here, including a cancelled dialog; otherwise the
  // pointer would stay busy and later saves would be turned away.
  hourglassOff();
  o.guardSave = false;
  return written;
}

ObiMenus fObiMenus(int16_t appState) {
  ObiMenus m;
  const bool loaded = appState == kAppLoaded;
  m.saveAs = m.print = m.view = m.window = loaded;
  // A slide sets EditState to 1 and a save sets it to 2, so both close the slide command until it
  // is back at 0.
  m.slide = loaded && gObi.EditState < 1;
  // A failed read leaves nothing to save or slide.
  if (!gObi.readOk) m.saveAs = m.slide = false;
  return m;
}

std::string fObiJoukyou2() {
  const TimetableData& d = gData;
  const long t = d.KomaSuu, r = d.NokoriSuu, l = d.NokoriListSuu;
  if (gObi.EditState >= 1) return "状況２： 帯スライドを実行しました";
  if (d.Nissuu == 0 || d.Jigensuu == 0) return "状況２： 時間割ファイルを開いてください";
  if (d.ClassCnt <= 0 || d.RoomCnt <= 0 || d.LessonCnt <= 0 || d.TeachCnt <= 0)
    return "状況２： 登録が不完全な時間割データです";
  if (d.JyugyoCnt <= 0) return "状況２： 授業が未設定です。";
  // The first test that fits decides, so the order counts. With 100 pieces in all, 60 remaining
  // meets the second test (100 < 120) and 20 the last (100 > 60); 40 meets neither and, unless the
  // list test applies, gives the bare label.
  if (t == r && t != 0) return "状況２： 帯スライドを行えます";
  if (t < 2 * r && t != 0) return "状況２： 帯スライドを行えますす";
  if (l >= 0 && l != r && gObi.statusAlt == 0) return "状況２： 帯スライドを行えます";
  if (t > 3 * r) return "状況２： 帯スライドを行えます";
  return "状況２";
}

ObiReportLines fObiReportLines() {
  const TimetableData& d = gData;
  ObiReportLines out;
  out.label1 = fReportFileLines();
  out.label2[0] = d.Nissuu != 0 && d.Jigensuu != 0
                      ? "　基本設定：　" + fFmtHash(d.Nissuu) + "日　×" + fFmtHash(d.Jigensuu) + "時限"
                      : "　基本設定：未設定";
  out.label2[1] = d.ClassCnt != 0 ? "クラス設定：　" + fFmtHash(d.ClassCnt) + " クラス" : "クラス設定：未設定";
  out.label2[2] = d.RoomCnt != 0 ? "　教室設定：　" + fFmtHash(d.RoomCnt) + " 教室" : "　教室設定：未設定";
  out.label2[3] = d.LessonCnt != 0 ? "　科目設定：　" + fFmtHash(d.LessonCnt) + " 科目" : "　科目設定：未設定";
  out.label2[4] = d.TeachCnt != 0 ? "　先生設定：　" + fFmtHash(d.TeachCnt) + " 人" : "　先生設定：未設定";
  // Either kind of lesson is enough, so a timetable with only group lessons still shows its piece
  // counts.
  const bool any = d.JyugyoCnt != 0 || d.SJyugyoCnt != 0;
  out.label2[5] = any ? "　授業: 基本 " + fFmtHash(d.JyugyoCnt) + " +　選択 " + fFmtHash(d.SJyugyoCnt) : "　授業:　未設定";
  out.label3[0] = any ? "授業駒数: " + fFmtGrouped(d.KomaSuu) + "　(残り駒 " + fFmtGrouped(d.NokoriSuu) + ")"
                      : "　授業が未設定です";
  const long l = d.NokoriListSuu, r = d.NokoriSuu;
  if (l >= 0 && l != r && gObi.statusAlt == 0) {
    out.label3[1] = "状況１: 授業または選択授業の不完全なものが残り駒として認識されています";
  } else {
    // Building the lines changes state: each pass through this branch flips statusAlt between 0
    // and 2.
    gObi.statusAlt = gObi.statusAlt != 2 ? 2 : 0;
    if (gObi.EditState == 0 || gObi.EditState == 2) out.label3[1] = "状況１";
    else if (!gObi.ActionText.empty()) out.label3[1] = "状況１： " + gObi.ActionText;
    else out.label3[1] = "状況１： 変更がありました";
  }
  // Comes last because fObiJoukyou2 reads statusAlt as the branch above has just left it.
  out.label3[2] = fObiJoukyou2();
  return out;
}

}  // namespace hm
