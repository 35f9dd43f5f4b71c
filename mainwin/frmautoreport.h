#pragma once
// The status window 時間割情報: what the open timetable holds and what to do
// next, and the program's heartbeat (Timer1, every 1.5 s), which advances the
// tick counters the searches measure time in, recounts the pieces, repaints,
// shows queued beginner guide messages and looks after the main window while
// the proposal window is open.
#include <QGroupBox>
#include <QLabel>
#include <array>

#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"

namespace hm {

class frmAutoReport : public Form {
  Q_OBJECT
public:
  frmAutoReport();

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  std::array<QLabel*, 3> Label1{};
  std::array<QLabel*, 7> Label2{};
  std::array<QLabel*, 3> Label3{};
  FormTimer Timer1;

  void Form_Paint();
  void Timer1_Timer();

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;

private:
  // The file line shortened in the middle to the label's width; the whole
  // path is its tooltip.
  void showFileLine();
  void showMaskLine();
  QString fileLine_;
  QString maskLine_;
};

}  // namespace hm
