#pragma once
// The choice steps of the lesson-group registration chain, frmSTeachSEL,
// frmSLessonSEL, frmSRoomSEL and frmSClassSEL: rows of the ordered check-list
// dialog (editors/frmjsel.h) whose loading, hand-over and closing go to the
// chain's controller (engine/edits/wizards/sname_chain.h). The class step adds its
// lesson-type and block frames here.
namespace hm {

// Registers frmSName and the four steps and installs the chain that shows
// them (the school-event wizard and the entries run it by SNameChain).
void sSNameWindowsInit();

}  // namespace hm
