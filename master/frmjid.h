#pragma once
// 授業ＩＤの一括設定 (frmJID): chooses the targets, the parts of an ID and
// their order, or the before→after table, and applies them when 設 定 is
// pressed. The rules live in engine/edits/jid/ (jidset.h composes and applies, jiddlg.h
// keeps the order numbers, the character count and the table).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <map>

#include "engine/edits/jid/jiddlg.h"
#include "engine/edits/jid/jidset.h"
#include "platform/qt/form.h"

namespace hm {

class frmJID : public Form {
  Q_OBJECT
 public:
  frmJID();

  // The dialog's state as the engine reads it.
  JidState state() const;
  std::string preview() const { return lblJIGPrV->text().toStdString(); }

  void comSenPrn3_Click(int index);
  void chk_Click(int mode, int k);
  void Option1_Click(int i);
  void letterCheck(int j);

  std::map<int, QPushButton*> comSenPrn3;
  QLabel* lblJIGPrV = nullptr;
  std::map<int, QRadioButton*> Option1;
  QComboBox* comboL = nullptr;
  QLineEdit* TextT = nullptr;
  QGroupBox *FrameJ = nullptr, *FrameS = nullptr, *Frame5 = nullptr;
  std::map<int, QCheckBox*> chkJ, chkS;
  std::map<int, QLabel*> txtJ, txtS;
  // Name-form options: [mode][item][index].
  std::map<int, std::map<int, std::map<int, QRadioButton*>>> Opt;
  QLineEdit *TextJ = nullptr, *TextS = nullptr;
  std::map<int, QLineEdit*> TextLetter;
  QTableWidget* grdAtoB = nullptr;
  QLineEdit *Text1 = nullptr, *Text2 = nullptr;
  QPushButton *ComTuika = nullptr, *ComDel = nullptr, *ComGet = nullptr, *ComPut = nullptr;
  int EndMode = 0;
  int LetterN = 3;

 protected:
  void Form_Unload(int& cancel) override;

 private:
  void design();
  void items(int mode);
  void load();
  void save(const std::string& key, int value);
  void sJIDPreView();
  void sAtoBGridSET();

  int mode_ = 0;
  JidOrder orderJ_{5}, orderS_{6};
  int16_t comboStamp_ = -1;
  bool loading_ = true;
  bool letterGuard_ = false;
};

void sJIDInit();

}  // namespace hm
