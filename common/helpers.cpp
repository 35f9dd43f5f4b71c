/*
 * Gathers small services shared by the windows: showing the pointer, opening help, taking paths
 * apart, queueing the beginner guide and counting teacher hours. The guide keeps its state in gUi:
 * sGuideMsgSET tests the shown-once flag and fills the queue, and a later sGuideMsgDisp shows the
 * queued texts box by box and clears the count. sTeachJisuCount walks the teacher slot records of
 * gData, asks prnKomaCountKind how a slot counts and writes the sums to gOut.TeachJisu.
 */
#include "common/helpers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/globals.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {
// The hook is a static inside the function, so it is constructed at first use and can be set even
// from code that runs before main.
std::function<void(int)>& pointerHook() {
  static std::function<void(int)> hook;
  return hook;
}
}  // namespace

void setMousePointerHook(std::function<void(int pointer)> hook) { pointerHook() = std::move(hook); }

void sMousePtrShow(int16_t pointer) {
  if (pointerHook()) pointerHook()(pointer);
}

bool fHelpFileOpen(const std::string& app, const std::string& file, int16_t topic) {
  std::string path = GetSetting(app, "USER", "AplPath", "./");
  if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += "/";
  return sHelpOpen(path + file, topic);
}

void sHelpFileOpen(const std::string& app, const std::string& file, int16_t topic) {
  if (!fHelpFileOpen(app, file, topic))
    MsgBox("ヘルプを開くことができません", MsgButtons::OK, MsgIcon::Information, "WindowsHelp Error");
}

void sMousePtrSET(int16_t pointer) {
  if (pointer == 11) {
    hourglassOn();
  } else if (pointer == 0) {
    if (hourglassDepth() > 0) hourglassOff();
  } else {
    sMousePtrShow(pointer);
  }
}

bool fFileUmu(const std::string& path) {
  std::string p = fQuoteCut(path);
  if (!p.empty() && (p.back() == '\\' || p.back() == '/')) p.pop_back();
  if (p.empty() || !fFileExists(p)) return false;
  std::ifstream in(p, std::ios::binary);
  return in.is_open();
}

void sFolderFileGet(const std::string& path, std::string& folder, std::string& name) {
  const auto sep = path.find_last_of("\\/");
  const auto colon = path.rfind(':');
  // A ":" wins when it stands after the last separator: "C:plan.hme" splits into "C:" and
  // "plan.hme", while "C:\a\plan.hme" splits at its last "\" into "C:\a" and "plan.hme".
  const bool colonLater = colon != std::string::npos && (sep == std::string::npos || colon > sep);
  const auto pos = colonLater ? colon : sep;
  if (pos == std::string::npos) {
    std::error_code ec;
    folder = std::filesystem::current_path(ec).string();
    name = path;
    return;
  }
  name = path.substr(pos + 1);
  folder = colonLater ? path.substr(0, pos + 1) : path.substr(0, pos);
}

std::string fQuoteCut(std::string_view text) {
  std::string t = Trim(text);
  // The size test keeps a lone quote from being taken as both the opening and the closing mark.
  // Blanks inside the quotes stay.
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
  return t;
}

// ---------------------------------------------------------------------------
// Beginner guide

bool sGuideMsgSET(int flag, const std::vector<std::string>& texts) {
  UiState& u = gUi;
  if (flag < 0 || flag >= kGuideFlags || u.GuideFlg[flag] != 0) return false;
  sGuideMsgQueue(texts);
  u.GuideFlg[flag] = 1;
  return true;
}

void sGuideMsgQueue(const std::vector<std::string>& texts) {
  UiState& u = gUi;
  // Element 0 of GuideMsg is left unused, so there is room for its size less one; texts beyond
  // that are dropped. The loop below also empties the elements after the last text, so nothing of
  // an earlier guide stays behind.
  const int n = std::min<int>(static_cast<int>(texts.size()), static_cast<int>(u.GuideMsg.size()) - 1);
  for (int i = 1; i < static_cast<int>(u.GuideMsg.size()); ++i) u.GuideMsg[i] = i <= n ? texts[i - 1] : "";
  u.GuideCnt = static_cast<int16_t>(n);
  u.GuidePos = 0;
}

void sGuideMsgDisp() {
  // The status window's timer keeps ticking while a guide box is open.
  static ReentryFlag showing;
  ReentryGuard guard(showing);
  if (!guard) return;
  UiState& u = gUi;
  const int16_t last = static_cast<int16_t>(u.GuideMsg.size() - 1);
  while (true) {
    if (u.GuideCnt <= 0) return;
    if (u.GuideCnt > last) u.GuideCnt = last;
    // With three texts GuidePos runs 0, 1, 2, 3: the first two boxes announce a continuation, the
    // third ends the loop. A position outside the queue starts again at 1.
    u.GuidePos = (u.GuidePos >= u.GuideCnt || u.GuidePos < 0) ? 1 : static_cast<int16_t>(u.GuidePos + 1);
    const std::string& msg = u.GuideMsg[u.GuidePos];
    if (msg.empty()) {
      MsgBox("情報表示を確認して下さい", MsgButtons::OK, MsgIcon::None, "ガイドメッセージ");
      return;
    }
    if (u.GuidePos < u.GuideCnt) {
      MsgBox(msg + "\r\r" + "メッセージの続きが有ります", MsgButtons::OK, MsgIcon::None, "ガイドメッセージ(続きあり)");
      continue;
    }
    MsgBox(msg + "\r\r" +
               "ガイドメッセージが不要な場合は、[設定と表示]-[オプション]-[表示＆その他オプション］で、"
               "「初心者用ガイドメッセージを表示する」のチェックを外します",
           MsgButtons::OK, MsgIcon::None, "ガイドメッセージ");
    u.GuideCnt = 0;
    return;
  }
}

void sGuideFlgClear() { gUi.GuideFlg.fill(0); }

// ---------------------------------------------------------------------------
// Teacher hours

int16_t prnKomaCountKind(const KomaSlot& slot, const KomaSlotNo& slotNo, int teacher) {
  const TimetableData& d = gData;
  if (slot.SlotCnt <= 0) return 0;
  const int idx = slot.SlotIdx[1];
  int subject = 0;
  // States below 30 mark lessons, indexed in JyugyoTbl; the others mark groups in SJyugyoTbl. An
  // index outside its table, or a group with no row of this teacher, leaves subject 0, so record 0
  // of LessonTbl decides.
  if (slotNo.SlotStat[1] < 30) {
    if (idx >= 0 && idx < static_cast<int>(d.JyugyoTbl.size())) subject = d.JyugyoTbl[idx].Lesson;
  } else if (idx >= 0 && idx < static_cast<int>(d.SJyugyoTbl.size())) {
    const SJyugyoRec& g = d.SJyugyoTbl[idx];
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    for (int r = 1; r <= rows; ++r)
      if (g.Rows[r].Teach == teacher) {
        subject = g.Rows[r].Lesson;
        break;
      }
  }
  if (subject >= 0 && subject < static_cast<int>(d.LessonTbl.size()) && d.LessonTbl[subject].NoCount != 0) return 2;
  return 1;
}

void sTeachJisuCount() {
  const TimetableData& d = gData;
  const int n = std::max<int>(d.TeachCnt, 0) + 2;
  // The rows are sized and zeroed before the early return, so they hold TeachCnt + 2 zeros even
  // when there is no timetable to count.
  for (auto& row : gOut.TeachJisu) row.assign(n, 0);
  if (d.TeachCnt <= 0 || d.Nissuu <= 0 || d.Jigensuu <= 0) return;
  const int days = std::min<int>(d.Nissuu, kMaxDays);
  const int periods = std::min<int>(d.Jigensuu, kMaxPeriods);
  const int teachers = std::min<int>({d.TeachCnt, static_cast<int>(d.KomaSlotT.size()) - 1,
                                      static_cast<int>(d.KomaSlotNoT.size()) - 1});
  for (int t = 1; t <= teachers; ++t)
    for (int day = 1; day <= days; ++day)
      for (int p = 1; p <= periods; ++p) {
        const int s = slotIndex(day, p);
        const int k = prnKomaCountKind(d.KomaSlotT[t][s], d.KomaSlotNoT[t][s], t);
        // The kind doubles as the row index: a counted slot adds one to its own row and one to the
        // sum in row 0.
        if (k == 1 || (k == 2 && gOpt.OPTLCNT == 0)) {
          ++gOut.TeachJisu[k][t];
          ++gOut.TeachJisu[0][t];
        }
      }
}

}  // namespace hm
