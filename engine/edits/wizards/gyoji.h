#pragma once
// The school-event wizard 行事の簡単設定 without its window: the periods
// marked as event (行事) or lesson cut (授業カット), the choice between a new
// event and one registered before, and the registration.
//
// A registration is one undo step (lessons, lesson groups, classes, teachers
// and, when one is added, subjects; the school week of the frame has no undo):
// the event subject is found by name or appended, a lesson group of type 行事
// is appended (or the chosen one taken), the lesson-group registration chain
// lets the user check the names and choose the teachers and classes, and then
//   - every piece of a chosen class or teacher in a marked period comes off,
//     fixed pieces and whole consecutive blocks included (groups of type 行事
//     never);
//   - the event's pieces are written day by day, fixed, consecutive event
//     periods of a day forming one block;
//   - event periods open in the school week and for the chosen classes and
//     teachers; cut periods close (classes: no lesson, teachers: forbidden).
// A cancel in the chain leaves the data and the undo counters as they were.
#include <cstdint>
#include <string>
#include <vector>

#include "common/dlgreq.h"
#include "common/guideflags.h"
#include "common/records.h"

namespace hm {

enum GyojiMarkValue : int16_t { kGyojiNormal = 0, kGyojiEvent = 1, kGyojiCut = 2 };

// The wizard's state.
struct GyojiForm {
  SlotGrid Mark;            // GyojiMark: per day and period 0 normal, 1 event, 2 cut
  int16_t GyojiNo = 0;      // the event group chosen for 変更・修正, 0 = none
  bool Modify = false;      // 変更・修正 chosen (else 新規登録)
  std::string Name = "新規行事";  // the event name as typed (Text1)
  // ComboS: "参照しない", then the groups at their index.
  std::vector<std::string> ComboList;
  int16_t ComboPos = 0;
};

// Fills the group list; GyojiNo becomes the last group of type 行事. While
// the chain is set up for a new group (mode 0) the last group is left out.
void sGyojiComboSET(GyojiForm& f);
// The group at list position pos chosen: refused with a message (and the
// position back to GyojiNo) when it is not of type 行事. Returns true when
// taken.
bool fGyojiComboPick(GyojiForm& f, int pos);

// A click on a cell cycles normal → event → cut → normal.
void sGyojiCellClick(GyojiForm& f, int day, int period);
// A whole day or period line: the first marked cell decides (none → event,
// event → cut, cut → normal).
void sGyojiDaySET(GyojiForm& f, int day);
void sGyojiJigenSET(GyojiForm& f, int period);
// 全解除.
void sGyojiAllClear(GyojiForm& f);

// Queues the beginner guide once; true when it was queued (the caller shows
// the status window).
bool fGyojiGuide();

enum class GyojiResult { Stopped, Cancelled, Done };
// 指定の行事を設定する. Stopped: a message stopped it, nothing changed.
// Done: the event group is in f.GyojiNo's place when modifying, else the
// last group.
GyojiResult fGyojiTouroku(GyojiForm& f);

// The lesson-group registration chain (its first window frmSName), run modal
// on gSNameReq; it writes the group's member rows and leaves the teachers and
// classes chosen ticked in gChkList. Without one installed the chain's window is
// shown by name; when that window is not there the registration is
// cancelled as if the user had.
class SNameChain {
public:
  virtual ~SNameChain() = default;
  // False when the chain could not be shown.
  virtual bool runSNameChain() = 0;
};
void setSNameChain(SNameChain* chain);
// Runs the installed chain, or else shows the chain's window by name, modal,
// on gSNameReq. False when neither could be shown.
bool fSNameChainRun();
// The chain installed, null when none.
SNameChain* fSNameChain();

// Test stand-in. With cancel set it does what the chain's cancel does (Result
// 2, the caller's undo step undone); otherwise it sets the group's number of
// pieces as the naming step does, ticks the given teachers and classes and
// writes one member row per chosen teacher and class.
class ScriptedSNameChain : public SNameChain {
public:
  bool cancel = false;
  bool missing = false;  // as if the chain's window were not built
  std::vector<int16_t> teachers, classes;
  std::vector<SNameReq> seen;  // the inputs of every run
  bool runSNameChain() override;
};

class ScopedSNameChain {
public:
  explicit ScopedSNameChain(SNameChain* chain);
  ~ScopedSNameChain();
  ScopedSNameChain(const ScopedSNameChain&) = delete;
  ScopedSNameChain& operator=(const ScopedSNameChain&) = delete;

private:
  SNameChain* prev_;
};

}  // namespace hm
