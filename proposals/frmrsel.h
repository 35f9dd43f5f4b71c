#pragma once
// 押し出す授業の指定 (frmRSel): which lesson leaves a full room when an adopted
// proposal step moves a piece into it. One option line per candidate of
// gSearch.RoomPushList; line 1 is chosen at once, and every choice is copied
// over the step at once, so closing without a choice keeps candidate 1.
// Serves the engine as its RoomPushChooser (installed by sProposalsInit).
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "engine/base/room_push.h"
#include "platform/qt/form.h"

namespace hm {

class frmRSel : public Form {
  Q_OBJECT
public:
  frmRSel();

  void Option1_Click(int index);
  void Command1_Click();
  int16_t chosen() const { return chosen_; }

  std::map<int, QRadioButton*> Option1;
  QPushButton* Command1 = nullptr;
  std::map<int, QLabel*> Label1;

protected:
  void Form_Unload(int& cancel) override;

private:
  int16_t chosen_ = 1;
};

// Asks through frmRSel, shown modally.
class RSelChooser : public RoomPushChooser {
public:
  int16_t chooseRoomPush() override;
};

}  // namespace hm
