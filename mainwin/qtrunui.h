#pragma once
// The run interface (common/runui.h) over the progress window frmMsg and the
// log window fmLOG, and the registration of the main window's own windows.
#include <string>

#include "common/runui.h"

namespace hm {

class QtRunUi : public RunUi {
public:
  void sRunWinOpen(const std::string& msgCaption, const std::string& logCaption, const std::string& label) override;
  void sRunLabel(const std::string& text) override;
  const std::string& fRunLabel() const override { return label_; }
  void sRunClockStart(RunClock clock) override;
  void sRunClockStop() override;
  void sRunWinClose() override;
  void sRunWinHide() override;
  int16_t fRunTimeAsk(const std::string& target) override;
  int16_t fRunSubjectAsk() override;
  void sRunPicText(const std::string& text) override;
  void sLessonViewShow(LessonView view) override;
  bool fInfoViewOn() const override;
  void sInfoViewShow() override;
  void sLiveViewShow(bool classList) override;

private:
  std::string label_;
};

// Registers the factories of frmMsg, fmLOG, frmAutoReport, frmKidouCS,
// frmCName and frmJName, lets the logic show windows by name,
// installs QtRunUi and connects the creation log to fmLOG. Called once by the
// program (and by the window tests).
void sMainwinInit();

}  // namespace hm
