#pragma once
// 駒書き換え (frmKMKakikae): a placed piece gets another teacher, subject,
// class or room (engine/edits/koma/koma_kakikae.h). Modal; the choice is carried
// out when the dialog closes, through 駒書き換えを実行 or the close box's
// question. Opened by name from the grid views' pop-up on the grabbed piece.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "engine/base/komainfo.h"
#include "platform/qt/form.h"

namespace hm {

class frmKMKakikae : public Form {
  Q_OBJECT
public:
  frmKMKakikae();

  void Command1_Click(int index);

  std::map<int, QLabel*> Label;
  std::map<int, QLabel*> Label1;
  std::map<int, QLabel*> Label2;
  QComboBox* comboT = nullptr;
  QComboBox* comboL = nullptr;
  QComboBox* comboC = nullptr;
  QComboBox* comboR = nullptr;
  std::map<int, QPushButton*> Command1;

protected:
  void Form_Unload(int& cancel) override;

private:
  KomaInfo grab_;
  int closeKind_ = 0;  // 0 not chosen, 1 cancel, 2 rewrite
  int16_t stampT_ = -1, stampL_ = -1, stampC_ = -1, stampR_ = -1;
};

}  // namespace hm
