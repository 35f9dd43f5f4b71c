#pragma once
// The progress window of long operations: phase label, animation, countdown
// of the time limit, progress bar and the stop button 中 断. Opening it marks
// the program busy; closing it (by the caller or by the end of the countdown)
// asks the operation to stop and clears the busy mark. The stop button, and
// Esc while busy, set StopReq.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/picture_clip.h"

namespace hm {

class frmMsg : public Form {
  Q_OBJECT
public:
  frmMsg();

  QLabel* lblMessage;
  PictureBox* Pict1;
  std::array<PictureClip, 2> PicClipm;
  QLabel* Label1;
  QPushButton* comCHUDAN;
  PictureBox* picBox;
  FormTimer Timer1;  // progress display
  FormTimer Timer2;  // countdown of a run
  FormTimer Timer3;  // animation
  FormTimer Timer4;  // countdown of the red-piece sweep

  void Timer1_Timer();
  void Timer2_Timer();  // also Timer4
  void Timer3_Timer();
  void comCHUDAN_Click();

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void countdownTick(FormTimer& timer);
  int frame_ = 0;
};

// The log window: the text of the creation log, closed with 閉じる.
class fmLOG : public Form {
  Q_OBJECT
public:
  fmLOG();

  QPushButton* Command1 = nullptr;
  QPlainTextEdit* Text1 = nullptr;

  // Shows the log text (the hook of runlog.h calls it).
  void showText(const std::string& text);

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace hm
