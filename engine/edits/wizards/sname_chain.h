#pragma once
// engine/edits/wizards/ owns the step wizards and chains without windows:
// the new-lesson wizard, the easy setting's pick, the lesson deletion, the
// lesson-group registration chain, the school-event wizard, name set-up ends.
//
// The lesson-group registration chain (選択・合同・展開・TT授業, 会議, 行事)
// without its windows: the naming step (frmSName), the teachers
// (frmSTeachSEL), the subjects (frmSLessonSEL), optionally the rooms
// (frmSRoomSEL) and the classes (frmSClassSEL). The chain works in place on
// group gSNameReq.Group; each step writes its part when it closes, the class
// step finishes the group (type, blocks, member rows, split groups, IDs).
//
// The controller owns the order and the skip rules (events skip the subject
// step; the room step only when asked for), the moment of every write and
// the cancel. A run:
//   fSNameChainSteps(ui)   shows step after step through ui; each window
//                          loads with its fS…Load, and closes with the
//                          step's …Next or with sSNameCancel
// A cancel, whatever the undo memory, leaves every record the chain may
// touch (the groups; for meetings also classes, subjects and rooms) as it
// was before the caller appended its new group: with the memory on it undoes
// the caller's step, and then puts back the chain's own copy.
//
// The entries (会議の簡単設定, the group editor's 変更 and 追加登録, the tile
// list's 追加) prepare the record and run the chain: fSNameChainRun.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/junlist.h"
#include "engine/edits/wizards/gyoji.h"

namespace hm {

enum class SNameStep : int16_t { Naming, Teacher, Subject, Room, Class, Done };

// The chain's own words besides gSNameReq (names, units, group, mode, result).
struct SNameChainState {
  int16_t RefNo = 0;         // reference group, 0 (or −1) none
  int16_t IDMode = 0;        // lesson IDs: 0 group name, 1 subject name, 2 kept
  int16_t KaigiNoCount = 0;  // meetings: ticked subjects are not counted (kept between runs)
  int16_t KaigiClass = 0, KaigiRoom = 0;
  SNameStep Step = SNameStep::Done;
  bool Cancelled = false;    // the last run ended by a cancel (also where Result stays 0)
};
inline SNameChainState gSName;

inline constexpr int kSNameMaxChoice = 50;

// The type lists: the naming step's (… 13 行事, 14 その他) and the class
// step's (… 13 その他, 14 行事); entry 0 is blank.
inline constexpr int kSNameTypeCount = 15;
std::string fSNameTypeText(int i);
std::string fSClassTypeText(int i);
// The unit combo: "未設定", then " 1" … "32".
std::vector<std::string> fSNameUnitList();

// ---- naming step ----
struct SNameView {
  std::string caption, heading, nameLabel;
  std::string name, ryaku1, ryaku2;
  std::vector<std::pair<std::string, int16_t>> refList;  // text, group index
  int refPos = 0;
  bool refChecked = false, refEnabled = false;
  int typePos = 1;
  int unitsPos = 0;
  bool kaigiVisible = false;
  int16_t kaigiValue = 0;
};
// Load: RefNo 0, the lists, the mode's texts and presets (change mode
// applies the group itself as reference).
SNameView fSNameLoad();
// A reference applied from list position pos (−1: a typed text that matches
// nothing, which changes nothing); the type position to select (−1 none).
int fSNameRefApply(int pos);
// Check1 ticked with list position pos: the position now selected (and
// applied): "参照しない" becomes the group count − 1.
int fSNameCheck1(int pos);
// Leaving the name box: whether short name 1 and 2 follow the name (blank or
// equal to it in the record as the chain found it).
std::pair<bool, bool> fSNameShortFollow();
// The type list's text written into the three ID texts of the header row.
void sSNameTypeWrite(const std::string& text);
// The close box: asks "続いて先生の設定を行いますか". 0 stay open, 1 cancel,
// 2 go on.
int fSNameCloseAsk();

struct SNameAnswer {
  std::string name, ryaku1, ryaku2;
  int unitsPos = -1;        // −1: a text was typed
  std::string unitsText;
  bool refChecked = false;
  int refPos = 0;           // −1: typed, matching nothing
  int idMode = 0;
  std::string typeText;
  bool kaigi = false;       // ChkKaigi
};
// 次 へ (or Yes to the close box): writes names, units, pieces and marks.
void sSNameNext(const SNameAnswer& a);

// ---- choice steps ----
enum class SNameList { Teacher, Subject, Room, Class };
// The items ticked at load, in order (meeting subject/room/class first, then
// the reference group's rows). The subject and class steps find or create
// their meeting records first (fSLessonLoad, fSClassLoad).
std::vector<int16_t> fSNamePreTicks(SNameList kind);
// Meeting records the subject and class steps find or create at load.
void sSLessonLoad();
void sSRoomLoad();
void sSClassLoad();
// Caption of a step by mode.
std::string fSNameStepCaption(SNameList kind);
// 次 へ / 完 了 checks: the message to show, empty when accepted.
std::string fSNameRefusal(SNameList kind, int ticked);

// Teacher step closes forward.
void sSTeachNext(const JunModel& m);
// Subject step: after every change (list and row count), the label.
void sSLessonChanged(const JunModel& m);
std::string fSLessonLabel();
void sSLessonNext(const JunModel& m, bool roomNext);
// Room step.
void sSRoomChanged(const JunModel& m);
void sSRoomNext(const JunModel& m);
std::string fSRoomLabel();  // also the class step's label

// Class step: the type option preset at load (0, 3, 6 or 9) and the type
// list position, and what the options select in the list.
std::pair<int, int> fSClassTypePreset();
int fSClassOptionType(int option);
struct SClassAnswer {
  int option = 0;           // Option1 index 0, 1, 2, 3, 5, 6 or 9
  std::string typeText;     // the type list's text (option 9)
  int block = 1;            // 1, 2 or 3
};
// 完 了: false (with its message) when 少人数 would give more than 32 pieces;
// nothing is written then.
bool fSClassNext(const JunModel& m, const SClassAnswer& a);
// The class step's type list text written into the first ID text.
void sSClassTypeWrite(const std::string& text);

// Cancel at the current step (after the window's confirmation).
void sSNameCancel();

// ---- running ----
// Shows one step's window modally; false when it could not be shown.
class SNameStepUi {
public:
  virtual ~SNameStepUi() = default;
  virtual bool sShowStep(SNameStep step) = 0;
};
// Runs the chain over gSNameReq; false when a window was missing (the chain
// is then cancelled).
bool fSNameChainSteps(SNameStepUi& ui);

// The chain behind SNameChain (the school-event wizard and the entries).
class SNameChainSteps : public SNameChain {
public:
  explicit SNameChainSteps(SNameStepUi& ui) : ui_(ui) {}
  bool runSNameChain() override { return fSNameChainSteps(ui_); }

private:
  SNameStepUi& ui_;
};

enum class SNameEntry : int16_t {
  EditorChange,  // 変更 of group `group`
  EditorAdd,     // 追加登録 (also 次へ past the last group)
  TileAdd,       // the tile list's 追加
  Kaigi,         // 会議の簡単設定
};
// Prepares the record (undo step, snapshots, the new group) and runs the
// chain. Returns 0 when the chain finished, 1 when it was cancelled (the
// step is in gSNameReq.Result: 1 naming, 2 teachers, 4 classes, 0 subjects or
// rooms), −1 when the entry refused. The caller refreshes
// its own window afterwards; the editor entries rebuild the slot records and
// refresh every view.
int16_t fSNameChainRun(SNameEntry entry, int16_t group = 0);

}  // namespace hm
