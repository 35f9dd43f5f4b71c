#pragma once
// The output windows of harumonen: the output choice 印刷対象の選択
// (frmSenPrn1), the choice of classes, teachers and subjects (fmdcPrnFrm2,
// fmdcPrnFrm3, fmdcPrnFrm6: one class) and the print settings 印刷設定
// (fmdcPrnSettei).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/font_dialog.h"
#include "platform/qt/form.h"

namespace hm {
struct DeviceSettings;
}

namespace hm::nen {

class frmSenPrn1 : public Form {
  Q_OBJECT
public:
  frmSenPrn1();
  void comSenakuPrn1_Click(int index);
  QPushButton* comSenakuPrn1[18] = {};

protected:
  void Form_Unload(int& cancel) override;
};

// The ticked entries of one list: classes (2), teachers (3) or subjects (6).
class fmdcPrnFrmSel : public Form {
  Q_OBJECT
public:
  explicit fmdcPrnFrmSel(int which);
  void comSen_Click(int index);
  void comSenPrn1_Click();

  QLabel* Label1;
  QPushButton* comSen[4] = {};
  QPushButton* comSenPrn1 = nullptr;  // 表示頁切替
  std::vector<QCheckBox*> chkSen;     // 1..n
  int n = 0, pages = 1, page = 1, perPage = 20;
  bool confirmed = false;

protected:
  void Form_Unload(int& cancel) override;

private:
  std::vector<int16_t>& flags();
  void showPage(bool on);
  int which_;
  std::vector<int> numbers_;  // the entry number of box i
};

// カレンダ印刷: the months and the characters per day cell.
class fmdcPrnFrm1Nen : public Form {
  Q_OBJECT
public:
  fmdcPrnFrm1Nen();
  void comSen_Click(int index);

  QLabel* Label1;
  QPushButton* comSen[4] = {};
  QRadioButton* optKekaFontPrn[6] = {};
  QCheckBox* chkSen[13] = {};  // 1..12
  bool confirmed = false;

protected:
  void Form_Unload(int& cancel) override;
};

// The widest width a choice window may take, in twips; the windows ask it so
// a test can narrow the screen.
double fNenChoiceMaxWidth();
void sNenChoiceMaxWidthSET(double twips);

class fmdcPrnSetteiNen : public Form {
  Q_OBJECT
public:
  fmdcPrnSetteiNen();
  void comPrnSetFont_Click();
  void comPrnSetPrinter_Click();
  void comPrnSetOK_Click(int index);
  void showPrinter();
  // What the window holds taken and stored, as O K does, the window left
  // open: the main window's close keeps it so.
  void SetteiKeep();

  QPushButton *comPrnSetFont, *comPrnSetPrinter;
  QLabel* lblFontSET[4] = {};
  QComboBox *cmbPrnSet1, *cmbPrnSet3;
  QPushButton* comPrnSetOK[4] = {};

private:
  void takeMargins();
};

// The font dialog of the print settings (platform/qt/font_dialog.h).
using NenFontChoice = FontChoice;
using NenFontDialog = FontDialogFn;
inline NenFontDialog& nenFontDialog() { return fontDialog(); }

// Makes the printer and paper chosen in a print dialog the ones the prints
// draw on (for this process only).
void sNenPrinterTake(const DeviceSettings& dev);

// The name of a paper size code as the print settings show it.
std::string fNenPaperName(int code);

}  // namespace hm::nen
