#pragma once
// The commands behind listedit.h, one per item.
#include <cstdint>

namespace hm::listedit {

enum class Master : int { Class, Room, Subject, Teacher, Group };

void sMasterIns(Master k);
void sMasterCut(Master k);
void sMasterCopy(Master k);
void sMasterPaste(Master k);
void sMasterDel(Master k);
void sMasterOpen(Master k);
// 追加 of a tile list: a last record "新規" (the school week, the school's
// level marks) as one undo step, its tile loaded; returns the new count (the
// count unchanged for groups, which have no 追加 here).
int sMasterAppend(Master k);

void popJNINS();
void popJCINS();
void popJCUT();
void popJCOPY();
void popJPASTE();
void popJDEL();
void popJEDIT();

void popSJNINS();
void popSJCINS();
void popSJCUT();
void popSJCOPY();
void popSJPASTE();
void popSJDEL();
void popSJEDIT();

// The easy-setting grid's items; proc names the wizard's grid procedure(s).
void popKmenu(const char* first, const char* second, bool enableCut);
void popkbun();

}  // namespace hm::listedit
