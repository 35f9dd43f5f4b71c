#pragma once
// The print target windows of one list: teachers 先生 (fmdcPrnFrm1), classes
// (fmdcPrnFrm2) and rooms (fmdcPrnFrm5). One check box and one number box
// per entity, numbered in the order of ticking; the choice starts from the
// remembered numbers and, confirmed, is remembered again and handed to the
// dispatcher (Ｏ Ｋ / 出力 / HTMLへ) or kept for the window that opened it
// (適用して戻る). The rules are common/prnjun and print/core/prntarget.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <vector>

#include "common/prnjun.h"
#include "platform/qt/form.h"
#include "print/core/prntarget.h"

namespace hm {

class fmdcPrnFrm : public Form {
  Q_OBJECT
public:
  // which: 1 teachers, 2 classes, 5 rooms.
  explicit fmdcPrnFrm(int which);

  void comSenPrn_Click(int index);
  void chkSen_Click(int i);
  void txtSen_GotFocus(int i, bool byTab);
  void txtSen_LostFocus(int i);
  void Combo_Click(int combo);  // 1 department, 2 grade, 3 duties
  void Command3_Click(int index);
  void Command4_Click(int index);
  void Command2_Click();

  std::array<QPushButton*, 7> comSenPrn{};
  QPushButton *Command1 = nullptr, *Command2 = nullptr;
  std::array<QPushButton*, 2> Command3{}, Command4{};
  QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
  std::vector<QCheckBox*> chkSen;  // 1..n
  std::vector<QLineEdit*> txtSen;  // 1..n
  PrnJunModel model;
  PrnTargetSize size;
  int page = 1;
  int result = 2;

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void showNumber(int i);
  void showNumbers();
  void setTick(int i, bool on);
  void showPage(bool on);
  void gapWarning();
  int which_;
  int entity_;
  bool inFocus_ = false, inLeave_ = false, inFile_ = false;
  // The output the window was opened for: its kind and way are shared with
  // the print settings window, whose live preview sets its own beside an
  // output of the HTML window; the confirmation starts the one opened for.
  int16_t outKind_ = 0, outMode_ = 0, outText_ = 0;
};

// The class-and-teacher target window (fmdcPrnFrm12) of the class-and-
// teacher list: the classes in columns of six above the teachers in columns
// of twelve, each list numbered on its own, the teachers shown after the
// highest class number, so that the classes always come first.
class fmdcPrnFrm12 : public Form {
  Q_OBJECT
public:
  fmdcPrnFrm12();

  void comSenPrn1_Click(int index);
  void chkSenPrn2_Click(int i);  // class i
  void chkSenPrn1_Click(int i);  // teacher i
  // list 2 the classes, 1 the teachers
  void txtSen_GotFocus(int list, int i, bool byTab);
  void txtSen_LostFocus(int list, int i);
  void Combo_Click(int combo);  // 1 department comment, 2 grade
  void Command2_Click();

  std::array<QPushButton*, 7> comSenPrn1{};
  QPushButton *Command1 = nullptr, *Command2 = nullptr;
  QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
  QLabel* Label1 = nullptr;
  std::vector<QCheckBox*> chkSenPrn2, chkSenPrn1;    // 1..n
  std::vector<QLineEdit*> txtSenPrin2, txtSenPrin1;  // 1..n
  PrnJunModel cls, tea;
  PrnTargetSize size;
  int page = 1;
  int result = 2;

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void showNumbers();
  void showPage(bool on);
  void tick(int list, int i);
  bool inFocus_[3] = {}, inLeave_[3] = {};
};

// The widest a target window may be, in twips (the main window's inside);
// tests set it.
double fPrnTargetMaxWidth();
void sPrnTargetMaxWidthSET(double twips);

}  // namespace hm
