/*
 * Connects popup menu item names with the edits behind them. A table built on first use maps each
 * name to a function, sPopCommand looks the chosen item up and runs it, and sPopMenuOpening sets
 * beforehand which items are enabled, from the clicked row and the clipboard state in gUi and
 * gClip.
 */
#include "engine/edits/lessons/listedit.h"

#include <functional>
#include <map>

#include "common/globals.h"
#include "common/popitems.h"
#include "common/tileclip.h"
#include "engine/edits/lessons/listedit_cmds.h"
#include "platform/runtime.h"

namespace hm {

namespace {

using namespace listedit;

const std::map<std::string, std::function<void()>>& commands() {
  static const std::map<std::string, std::function<void()>> m = [] {
    std::map<std::string, std::function<void()>> c;
    const std::pair<const char*, Master> kinds[] = {{"popC", Master::Class},
                                                    {"popR", Master::Room},
                                                    {"popL", Master::Subject},
                                                    {"popT", Master::Teacher},
                                                    {"popSA", Master::Group}};
    // Each prefix is joined with six suffixes, so "popC" yields popCINS, popCCUT and so on. The
    // lambdas capture kind by value because they run long after the loop variable is gone.
    for (const auto& [p, k] : kinds) {
      const std::string px = p;
      const Master kind = k;
      c[px + "INS"] = [kind] { sMasterIns(kind); };
      c[px + "CUT"] = [kind] { sMasterCut(kind); };
      c[px + "COPY"] = [kind] { sMasterCopy(kind); };
      c[px + "PASTE"] = [kind] { sMasterPaste(kind); };
      c[px + "DEL"] = [kind] { sMasterDel(kind); };
      c[px + "OPEN"] = [kind] { sMasterOpen(kind); };
    }
    c["popJNINS"] = popJNINS;
    c["popJCINS"] = popJCINS;
    c["popJCUT"] = popJCUT;
    c["popJCOPY"] = popJCOPY;
    c["popJPASTE"] = popJPASTE;
    c["popJDEL"] = popJDEL;
    c["popJEDIT"] = popJEDIT;
    c["popSJNINS"] = popSJNINS;
    c["popSJCINS"] = popSJCINS;
    c["popSJCUT"] = popSJCUT;
    c["popSJCOPY"] = popSJCOPY;
    c["popSJPASTE"] = popSJPASTE;
    c["popSJDEL"] = popSJDEL;
    c["popSJEDIT"] = popSJEDIT;
    // These items pass on the names of one or two lesson grid commands; cutting, for example, is
    // given as copy and delete.
    c["popKNINS"] = [] { popKmenu("grdjyu_INS", nullptr, true); };
    c["popKCINS"] = [] { popKmenu("grdjyu_INS", "grdjyu_PASTE", true); };
    c["popKCUT"] = [] { popKmenu("grdjyu_COPY", "grdjyu_DEL", false); };
    c["popKCOPY"] = [] { popKmenu("grdjyu_COPY", nullptr, false); };
    c["popKPASTE"] = [] { popKmenu("grdjyu_PASTE", nullptr, true); };
    c["popKDEL"] = [] { popKmenu("grdjyu_DEL", nullptr, false); };
    c["popkbun"] = popkbun;
    return c;
  }();
  return m;
}

}  // namespace

// False means the name is not in the table and nothing ran, so a caller can tell an unknown item
// from a handled one.
bool sPopCommand(const std::string& item) {
  auto it = commands().find(item);
  if (it == commands().end()) return false;
  it->second();
  return true;
}

void sPopMenuOpening(const std::string& menu) {
  const TimetableData& d = gData;
  if (menu == "popupJyugyo") {
    // A row above the lesson count has no lesson behind it, so there is nothing to delete or cut.
    const bool row = gUi.PopLessonRow <= d.JyugyoCnt;
    sPopItemEnable("popJDEL", row);
    sPopItemEnable("popJCUT", row);
  } else if (menu == "popupSJyugyo") {
    const bool copied = gClip.CopiedRow != 0;
    sPopItemEnable("popSJCINS", copied);
    sPopItemEnable("popSJPASTE", copied);
    const int g = gUi.PopMemberGroup;
    // The group number is checked first, since it then indexes the group table for its row count.
    const bool row = g >= 1 && g <= d.SJyugyoCnt && gUi.PopMemberRow <= d.SJyugyoTbl[g].RowCnt;
    sPopItemEnable("popSJDEL", row);
    sPopItemEnable("popSJCUT", row);
  } else if (menu == "popupKmenu") {
    const bool cut = gClip.CutJ != 0;
    sPopItemEnable("popKPASTE", cut);
    sPopItemEnable("popKCINS", cut);
  } else if (menu == "popupSentakuA") {
    sPopItemEnable("popSAPASTE", gClip.PendingSA != 0);
  } else if (menu == "popupRoom" || menu == "popupLesson" || menu == "popupTeach") {
    DoEvents();
  }
}

}  // namespace hm
