#pragma once
// The HTML output window HTML出力設定 & 出力 (fmdcPrnSettei2): the page kind
// (teachers, classes, rooms), the items of a cell per kind numbered in the
// order of ticking, the font size, the name form, the letters, frames,
// elective details and the class-list compression, dates in the day headers
// and the home page; "HTML 出力" goes on to the target window of the kind,
// whose confirmation runs the HTML writers (print/engine/html). Every
// control edits the shared print set; the frame switch and the elective
// settings are stored at once, the rest when the window unloads.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/qt/form.h"

namespace hm {

class fmdcPrnSettei2 : public Form {
  Q_OBJECT
public:
  fmdcPrnSettei2();

  void Option2_Click(int kind);  // 14, 15, 20
  void Optsize_Click(int i);
  void Option1_Click(int i);
  void optLetter_Click(int i);
  // family: 0 teachers, 1 classes, 2 rooms; item 0..3
  void chkItem_Click(int family, int item);
  void chksen_Click();
  void ChkScls_Click();
  void CheckFRAME_Click();
  void CheckDATE_Click();
  void CommandDate_Click();
  void comPrnSetOK_Click(int index);

  QGroupBox *Frame2, *Frame3, *Frame4, *Frame6, *Frame7, *Frame1;
  std::array<QGroupBox*, 3> itemFrame{};  // 先生の出力, クラスの出力, 教室の出力
  std::array<QRadioButton*, 21> Option2{};  // 14, 15, 20
  std::array<QRadioButton*, 7> Optsize{};
  std::array<QRadioButton*, 3> Option1{};
  std::array<QRadioButton*, 7> optLetter{};  // 1..6
  QCheckBox *CheckFRAME, *chksen, *ChkScls, *CheckDATE;
  QPushButton* CommandDate;
  QLineEdit* Text1;
  // chkTea, chkCls, chkRom and their labels txtTea, txtCls, txtRom.
  std::array<std::array<QCheckBox*, 4>, 3> chkItem{};
  std::array<std::array<QLabel*, 4>, 3> txtItem{};
  std::array<QPushButton*, 3> comPrnSetOK{};
  int pressed = 0;  // 2 after "HTML 出力"
  // Writes the home page and the sets, as the close does.
  void SetteiKeep();

protected:
  void Form_Unload(int& cancel) override;

private:
  void build();
  void Form_Load();
  void showNumbers(int family);
  void unloadProcedure();
  // The values of the set this window shows, as the set holds them (after a
  // change in the print settings window): nothing stored changes.
  void showShared();
  // The print settings window follows a change made here; held while the
  // window loads, which tells it once.
  void sharedChanged();
  bool loading_ = false;
};

}  // namespace hm
