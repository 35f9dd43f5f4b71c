#pragma once
// Refresh of the open views. No window watches the data: every edit ends by
// calling one of these after the records changed and the derived slot records
// were rebuilt. They reach the windows through the registry of loaded windows
// (platform/forms.h), by class name and procedure name, in load order; every
// window of a class is visited.
//
//   sAllFormReDisp        every open view (hourglass on meanwhile, no yield)
//   sOtherFormReDisp      every open view whose class differs from the caller's
//                         (guarded against re-entry; yields at its end)
//   sFormEnable           enabled state of every other window (guarded; yields)
//   sOptionCSv3Call       frmOptionCS shows the current CSv3
//   sJyugyoViewRePaint    the views that show one lesson's class, room,
//                         subject or teacher
//   sTeachJRePaint        the lesson views per teacher (after edits of the
//   sClassJRePaint        teacher list), per class (after edits of the class list)
#include <string>

#include "common/records.h"

namespace hm {

void sAllFormReDisp();
void sOtherFormReDisp(const std::string& callerClass);
void sFormEnable(const std::string& windowClass, bool enabled);
void sOptionCSv3Call();
void sJyugyoViewRePaint(const JyugyoRec& lesson);
void sTeachJRePaint();
void sClassJRePaint();

}  // namespace hm
