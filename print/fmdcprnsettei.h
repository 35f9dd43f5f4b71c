#pragma once
// 印刷設定 (fmdcPrnSettei): the print kind, the active one of six setting
// sets, what each cell prints and how, with a live preview of page 1 and
// the hand-over to the target window of the kind. The rules are
// print/core/prnsettei; this window shows the print globals and passes
// the user's changes on. It refreshes (Form_Paint) when it loads, at a set
// switch and when asked by name; the live preview (PicPreView_Paint) after
// every change and when asked by name, never from a paint event.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"
#include "print/core/prnsettei.h"

namespace hm {

class fmdcPrnSettei : public Form {
  Q_OBJECT
public:
  fmdcPrnSettei();

  // The public refresh and live preview.
  void Form_Paint();
  void PicPreView_Paint();

  // Event procedures (public for the tests).
  void optSenakuPrn1_Click(int kind);
  void optSenakuPrn1_DblClick(int kind);
  void Option2_Click(int set);
  void Option2_DblClick(int set);
  void cmbPrnSet1_Click();
  void cmbPrnSet1_LostFocus();
  void cmbPrnSet3_Click();
  void cmbPrnSet3_LostFocus();
  void comPrnSetPrinter_Click();
  void comPrnSetFont_Click();
  void comPrnSetOK_Click(int index);
  void chkItem_Click(int family, int item);
  void Check_Click(QCheckBox* box);
  void TextLetter_LostFocus();
  void TextKeiMulti_LostFocus();
  void CheckZoom_Click();
  void Command1_Click(int index);
  void Command2_Click(int index);

  // Controls, by their names.
  QGroupBox *setti, *Frame1, *Frame2, *Frame16, *Frame13, *Frame7, *Frame3, *Frame11, *Frame15, *Frame12;
  QGroupBox *Frame4, *Frame5, *Frame8, *Frame9;
  std::array<QRadioButton*, 6> Option2{};
  std::array<QRadioButton*, 57> optSenakuPrn1{};  // by kind; null where no kind
  QPushButton *comPrnSetFont, *comPrnSetPrinter;
  std::array<QLabel*, 4> lblFontSET{};
  QLabel* Label1;
  QCheckBox *CheckSIZE, *chkHaBaSize;
  std::array<QRadioButton*, 9> Option3{};  // 1, 4, 6, 8
  QComboBox *cmbPrnSet1, *cmbPrnSet3;
  std::array<QPushButton*, 6> comPrnSetOK{};  // 0, 1, 4, 5
  std::array<std::array<QCheckBox*, 4>, 4> chkItem{};   // [family][item]: chkTea, chkCls, chkRom, chkLsn
  std::array<std::array<QLabel*, 4>, 4> txtItem{};
  std::array<QRadioButton*, 3> Option1{}, OptionKei{};
  std::array<QRadioButton*, 2> OptSen{}, OptsenM{};
  QLineEdit *TextLetter, *TextKeiMulti;
  QCheckBox *ChkScls, *CheckKaku, *CheckPrnALL, *CheckItte, *ChkNaname, *ChkTate, *CheckKeiN, *CheckKeiL, *CheckLCNT;
  QCheckBox* CheckZoom;
  std::array<QPushButton*, 7> Command1{};  // 4, 5, 6
  std::array<QPushButton*, 3> Command2{};  // 1, 2
  QLabel* Label9;
  QWidget* Frame6;      // the viewport
  PictureBox* PicPreView;
  QScrollBar *VBar, *HBar;
  QWidget* Picture1;

  bool loadedFlag() const { return loaded_; }

  // The band-slide tool's edition (fmdcprnsettei_tool.cpp): its two
  // lesson-group boxes, the page-frame boxes of the title and memo settings
  // and the arrows that move the enlarged live view.
  QCheckBox *ChkSenSmall = nullptr, *ChkSenMei = nullptr;
  QCheckBox *CheckNNoPrint = nullptr, *CheckNNoPrintN = nullptr, *CheckNNoPrintP = nullptr, *CheckNNoPrintT = nullptr;
  QCheckBox *ChkCMT = nullptr, *CheckDATE = nullptr;
  QLineEdit* TextCMT = nullptr;
  QPushButton* CommandDate = nullptr;
  std::array<QPushButton*, 4> CommandMove{};  // ∧ ∨ ＜ ＞
  void ChkSen_Click();
  void FrameBox_Click(QCheckBox* box);
  void TextCMT_LostFocus();
  void CommandDate_Click();
  void CommandMove_Click(int dir);

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void build();
  void buildOptions();
  void buildPreview();
  void Form_Load();
  void sPrnEnableSET();
  void kindTake();
  void sKoumokuNarabi(int family);
  void showSetNames();
  void pageButtons();
  void drawPage();
  void placeSurface(double left, double top);
  void setBars();
  void numberLeave(QObject* box);
  // The values this window shares with the HTML output window, as the set
  // holds them; with typed kept, an entry being typed in 最長 n 文字まで
  // stays unless the letters changed elsewhere.
  void showShared(bool typedKept);
  // The other windows that show them follow a change made here.
  void sharedChanged();

  const bool tool_;
  void applyToolEdition();
  void toolPaint();
  void toolEnable(const PrnEnable& e);

  bool loaded_ = false;
  bool inPaint_ = false;
  bool checking_ = false;  // a combo's leaving is being handled
  int topIndex_ = -1, leftIndex_ = -1;
  int16_t lettersShown_ = 0;
  QButtonGroup *kindGroup_, *setGroup_;
};

}  // namespace hm
