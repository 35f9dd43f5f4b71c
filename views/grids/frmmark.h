#pragma once
// The mark legend マークヘルプ: one row per cell of the icon strip that the
// grid views draw, with its caption and tooltips. The main window's entry
// menuMKHelp carries a check mark while it is open.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class frmMark : public Form {
  Q_OBJECT
public:
  frmMark();

  // The legend, loaded when it is not there yet, shown and in front.
  static frmMark* open();

  void Picture2_Paint(int index);
  void Command1_Click();

  std::map<int, PictureBox*> Picture2;  // index = the strip cell shown
  std::map<int, QLabel*> Label1;
  QPushButton* Command1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;

protected:
  void Form_Unload(int& cancel) override;
};

}  // namespace hm
