#pragma once
// Closing or enabling the child windows before a command replaces the data or
// starts a run. Each walks the loaded windows (platform/forms.h) in load order,
// leaves the main window (mdi2018, or mdi2010 of the band-slide tool) alone, yields after each window, and returns
// the number of loaded windows minus one, so 0 means only the main window is
// left. A window whose own close handling refuses stays and is counted.
#include <string>

namespace hm {

inline constexpr const char* kMainFormName = "mdi2018";
inline constexpr const char* kToolMainFormName = "mdi2010";

int subFormsEnabled(bool enabled);
// The status window (frmAutoReport) closes last, and only once every other
// window has closed.
int subFormsUnload();
// As subFormsUnload, but the overview grid stays (in the normal window state)
// while it is shown live during runs (SINTYOK 1).
int subFormsUnloadSakusei();
// Every window except the main window, the status window and the named one.
int subFormsUnloadExcept(const std::string& keep);
// True when a window other than the main window and the status window is
// still loaded: one whose own close handling refused.
bool fChildWindowsStay();
// A window whose entries take effect only as it closes (its close asks
// whether to apply them) or by its own button publishes this value, "1"
// while it holds such entries. The main window's close box closes these
// windows first, each through its own close handling and question, where
// every other window ends with the process.
inline constexpr const char* kEntriesAtCloseValue = "EntriesAtClose";
// Closes those windows in load order; false when one kept itself open (its
// question answered キャンセル), the others after it left open.
bool fEntryFormsUnload();
// Only hidden windows, except the main window, the status window and the named one.
int subFormsUnloadHidden(const std::string& keep);
void subNokoriPrnUnload();
void subPrnSetteiTUnload();

}  // namespace hm
