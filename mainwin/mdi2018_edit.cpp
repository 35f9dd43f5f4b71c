// The list-editing pop-up menus and the timetable-level commands of the
// 設定と表示 menu: each item runs its command in the logic (engine/listedit.h,
// common/kantancmd.h); the menus mirror the item states the logic keeps.
#include <string>
#include <vector>

#include "common/kantancmd.h"
#include "common/popitems.h"
#include "engine/edits/lessons/listedit.h"
#include "engine/edits/wizards/sname_chain.h"
#include "mainwin/mdi2018.h"

namespace hm {

// Wires the list-editing pop-up menus and the wizard entries to free functions that do the work.
// Opening a pop-up menu passes its name to sPopMenuOpening, and choosing an item passes the item's
// name to sPopCommand. Enabled states and captions travel the other way, through a hook that
// updates the menu items.
void mdi2018::connectEditCommands() {
  static const char* const kMenus[] = {"popupClass",  "popupRoom",    "popupLesson", "popupTeach",
                                       "popupSentakuA", "popupJyugyo", "popupSJyugyo", "popupKmenu"};
  for (const char* name : kMenus) {
    // Each handler captures its own copy of the name, which outlives the loop.
    const std::string menuName = name;
    menu(menuName).Click = [menuName] { sPopMenuOpening(menuName); };
  }
  // Names are built as prefix plus suffix, such as popC + INS = popCINS: 5 × 6 + 2 × 7 + 7 gives
  // 51 items, and each must exist in the menu tree under exactly that name.
  std::vector<std::string> items;
  for (const char* p : {"popC", "popR", "popL", "popT", "popSA"})
    for (const char* c : {"INS", "CUT", "COPY", "PASTE", "DEL", "OPEN"}) items.push_back(std::string(p) + c);
  for (const char* p : {"popJ", "popSJ"})
    for (const char* c : {"NINS", "CINS", "CUT", "COPY", "PASTE", "DEL", "EDIT"}) items.push_back(std::string(p) + c);
  for (const char* n : {"popKNINS", "popKCINS", "popKCUT", "popKCOPY", "popKPASTE", "popKDEL", "popkbun"})
    items.push_back(n);
  for (const std::string& item : items) menu(item).Click = [item] { sPopCommand(item); };

  // A name without a menu item is passed over, and an empty caption leaves the present one
  // standing.
  auto mirror = [this](const std::string& item, bool enabled, const std::string& caption) {
    if (MenuItem* it = menus().item(item)) {
      it->setEnabled(enabled);
      if (!caption.empty()) it->setCaption(caption);
    }
  };
  // The first pass brings over the states already kept; the hook then carries later changes. It
  // captures this window, so the destructor must clear it.
  sPopItemsEach(mirror);
  setPopItemHook(mirror);

  menu("menuKantan").Click = [] { sKantanWizard("frmSetteiWZ", true); };
  menu("menuKantanE").Click = [] { sKantanWizard("frmSetteiWZ1a", true); };
  menu("menuKantanJK").Click = [] { sKantanWizard("frmSetteiWZ1b", true); };
  menu("menuKantanG").Click = [] { sKantanWizard("frmSetteiWZ3", false); };
  menu("menuKantanJ").Click = [] { sKantanJyugyo(); };
  menu("menuKantanK").Click = [] { fSNameChainRun(SNameEntry::Kaigi); };
  menu("menuKantanT").Click = [] { sKantanTest(); };
  menu("menuKantanN").Click = [] { sKantanNendo(); };
  menu("menuJName").Click = [] { sJNameOpen(true); };
  menu("menuJName2").Click = [] { sJNameOpen(false); };
}

}  // namespace hm
