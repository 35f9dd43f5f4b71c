#pragma once
// Small procedures every window calls: the nested hourglass pointer, the
// file-exists test, splitting a path, removing quotes, the beginner guide
// queue and the per-teacher lesson counts of the teacher prints.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace hm {

// 11 raises the hourglass count, 0 lowers it (never below 0); the pointer is
// the hourglass while the count is above 0. Any other value sets that pointer
// at once through the pointer hook and leaves the count alone.
void sMousePtrSET(int16_t pointer);
void setMousePointerHook(std::function<void(int pointer)> hook);
// Shows a pointer through the pointer hook without touching the count.
void sMousePtrShow(int16_t pointer);

// Opens the help file `file` in the folder kept as USER/AplPath of
// application `app` at a topic (0 = contents); true when a viewer shows it.
bool fHelpFileOpen(const std::string& app, const std::string& file, int16_t topic);
// As fHelpFileOpen; when no viewer can show it, says so in a message box.
void sHelpFileOpen(const std::string& app, const std::string& file, int16_t topic);

// True when the file can be opened for reading (quotes and one trailing
// separator removed first); a folder is not a file. Never fails.
bool fFileUmu(const std::string& path);

// Splits a path at its last "\", "/" or, when later, ":". The folder is the
// text before the separator without it, but includes a ":" ("C:"). Without
// any separator the folder is the process's current folder and the name the
// whole path.
void sFolderFileGet(const std::string& path, std::string& folder, std::string& name);

// The text trimmed and without one pair of enclosing double quotes.
std::string fQuoteCut(std::string_view text);

// Beginner guide. A window whose shown-once flag (0..50) is still 0 queues its
// texts with sGuideMsgSET, which sets the flag and returns true; the caller
// then makes the status window visible, whose heartbeat calls sGuideMsgDisp.
bool sGuideMsgSET(int flag, const std::vector<std::string>& texts);
// Queues the texts whatever the shown-once flags say (a guide that is given
// at every use).
void sGuideMsgQueue(const std::vector<std::string>& texts);
void sGuideMsgDisp();
void sGuideFlgClear();

// How one teacher slot counts towards the teacher's hours, by its first
// entry: 0 empty, 2 when the subject (for a group: of the first member row of
// that teacher) is marked NoCount, else 1.
int16_t prnKomaCountKind(const KomaSlot& slot, const KomaSlotNo& slotNo, int teacher);

// Fills gOut.TeachJisu [0..2][0..TeachCnt + 1] from the teacher slot records:
// row 1 counted slots, row 2 slots of NoCount subjects (not while OPTLCNT is
// set), row 0 their sum.
void sTeachJisuCount();

}  // namespace hm
