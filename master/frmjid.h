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

#include "common/guideflags.h"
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
  // False when the count was refused (the message was shown).
  bool letterCheck(int j);

  std::map<int, QPushButton*> comSenPrn3;
  QLabel* lblJIGPrV = nullptr;
  std::map<int, QRadioButton*> Option1;
  QComboBox* comboL = nullptr;
  QLineEdit* TextT = nullptr;
  QLabel* LabelT = nullptr;  // 対象授業ID, beside the subject list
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
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void design();
  void items(int mode);
  void load();
  void save(const std::string& key, int value);
  void sJIDPreView();
  void sAtoBGridSET();
  void modeSET();
  void modeSync();

  int mode_ = 0;
  int16_t workSJyuNo_ = 0;
  bool inModeSET_ = false;
  JidOrder orderJ_{5}, orderS_{6};
  int16_t comboStamp_ = -1;
  bool loading_ = true;
  bool letterGuard_ = false;
  bool guideDone_ = false;
};

// The guide it queues once.
inline constexpr const char* kJidGuide =
    "授業ＩＤ欄の内容を編集します。\r\r"
    "上段の設定対象などを指定して、下段の設定項目と設定順を指定したあと、「設定」ボタンで設定します。\r\r"
    "下段の設定項目と設定順が実際に授業ＩＤ欄に入る内容です";

void sJIDInit();

}  // namespace hm
