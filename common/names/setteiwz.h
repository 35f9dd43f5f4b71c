#pragma once
// The name set-up wizard frmSetteiWZ without its window: the choices of its
// three pages (classes, subjects, teachers), the remembered settings of
// section KNTN, the checks of the count boxes and of the file boxes, and what
// 次へ and 完了 do on each page. The window mirrors one SetteiWZ into its
// controls and moves the focus where a check sends it.
//
// Sources: 0 generated / subject-name sets, 1 timetable file, 2 text file,
// 3 later. A page's selected option (Opt, -1 none) sets its source when it is
// clicked; 次へ acts on the selected option, so a page left with none keeps
// its source (3 after the load) and an empty summary.
#include <array>
#include <cstdint>
#include <string>

#include "common/guideflags.h"
#include "common/names/clsrommake.h"

namespace hm {

// The sixteen subject-name sets; a set is the file of its name + ".dat".
inline constexpr std::array<const char*, 16> kKamokuSetNames = {
    "小学校",     "中学校",     "高校普通科", "高校農業科", "高校工業科", "高校商業科", "高校水産科", "高校家庭科",
    "高校看護科", "高校情報科", "高校福祉科", "高校理数科", "高校体育科", "高校音楽科", "高校美術科", "高校英語科"};


// Exit codes of the set-up windows: open, 完了, ｷｬﾝｾﾙ, and the answers Yes / No
// of the closing question.
enum MeisyoExit : int16_t {
  kMeisyoExitOpen = 1,
  kMeisyoExitDone = 0,
  kMeisyoExitCancel = 2,
  kMeisyoExitYes = 6,
  kMeisyoExitNo = 7
};

enum SetteiWZPage : int { kWZClass = 0, kWZLesson = 1, kWZTeach = 2 };

struct SetteiWZ {
  std::array<int16_t, 3> Src{3, 3, 3};  // per page
  std::array<int16_t, 3> Opt{-1, -1, -1};
  ClassAutoPage Page;  // count boxes and style boxes
  bool Checkroom = true;
  std::array<bool, 16> Kamoku{};
  std::array<std::string, 3> JikanFile;  // TextJikanFile(0..2)
  std::array<std::string, 4> CSVFile;    // TextCSVFile(0..2) per page, 3 the room file
  std::string LabelClass, LabelLesson;
  int16_t LaterMask = 0;
  int16_t ExitCode = kMeisyoExitOpen;
  int16_t AppStateAtOpen = 0;
};

// Where a refused step sends the focus.
enum class WZFocus { None, Text1Grades, Text1Classes, ComJikanFile, ComCSVFile, CheckKamoku0 };

// The boxes from section KNTN (defaults: the grades of the school levels in
// USER, 3 when none; 10 classes; digit styles with the joiner), every source
// 3 and no option selected; then "gakuji.ini" (GakujiIniLoad) in its
// automatic mode selects the text-file options and fills their boxes.
void sSetteiWZLoad(SetteiWZ& w);

// A style or set box was clicked: its value is remembered under KNTN
// NENC<n>, CLSC<n>, HFNC<n> or KAMC<n>.
void sSetteiWZCheckSave(const char* keyPrefix, int index, bool ticked);

// The count box 0 (grades) or 1 (classes per grade) as it stands: made
// half-width, then a number above 0 and below 25 is remembered (NEN, KUM);
// anything else is said in a message and refused (the class box then says
// "24"). False when refused.
bool fSetteiWZCountCHK(SetteiWZ& w, int index);

// The file check of a page's timetable-file (jikan) or text-file box: false,
// after its message, when the file cannot be read.
bool fSetteiWZFileCHK(const std::string& path, bool jikan);

// 次へ on the class or subject page, 完了 on the teacher page. True when the
// page is passed (on the teacher page: the exit code is then 0); false with
// the focus to move to.
bool fSetteiWZNext(SetteiWZ& w, int page, WZFocus& focus);

// The set-ups from files: the kind switches and path boxes by box index,
// 0 classes, 1 subjects, 2 teachers, 3 rooms.
struct SetteiWZ1 {
  std::array<bool, 4> Kind{};
  bool RoomOP1 = true;  // chkRoomOP1
  std::array<std::string, 4> CSVFile;
  int16_t ExitCode = kMeisyoExitOpen;
  int16_t AppStateAtOpen = 0;
};

// The timetable-file check of the set-up from timetable files (its own
// message); the text-file check is fSetteiWZFileCHK's.
bool fSetteiWZ1FileCHK(const std::string& path, bool jikan);

// 完了 of a set-up from files: the ticked kinds in the order classes,
// subjects, teachers, rooms must name readable files. False (after the
// message) with the box index whose browse button takes the focus; true sets
// the exit code 0.
bool fSetteiWZ1Done(SetteiWZ1& w, bool jikan, int& box);

}  // namespace hm
