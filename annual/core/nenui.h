#pragma once
// What the file operations of harumonen ask of its windows: the progress
// window (its text, animation, hiding and closing), the status window, and
// the file dialogs of the main window. The windows install the hooks; without
// them (tests, tools) each does nothing and a file dialog cancels.
#include <functional>
#include <string>

namespace hm {

struct NenUiHooks {
  std::function<void(const std::string& text)> progressShow;  // 4320 × 1900 twips
  std::function<void(bool reset)> progressStep;
  std::function<void()> progressHide, progressClose;
  // The bar of an output run: started (1000 ms) and shown, or stopped and hidden.
  std::function<void(bool on)> progressBar;
  std::function<void()> statusShow, statusHide;
  // The main window's dialogs: kind 1 chooses a timetable, kind 11 names an
  // annual record to save. "" when cancelled.
  std::function<std::string(int kind)> fileDialog;
};

NenUiHooks& nenUi();

// One step of the progress animation (the first frame again when reset).
void subNenProgress(bool reset = false);

}  // namespace hm
