#pragma once
// The text-output window テキスト出力 ＆ 設定 (fmdcPrnSettei1): one of six
// named text-output sets edited in place (kind, cell items and their order,
// names, letters, the leading character, dates, lesson groups), a preview
// made by the kind's real writer, and the way on to the kind's target
// window. The rules are print/core/txtsettei and the item rules of
// print/core/prnsettei.
//
// The preview is refreshed on load, at a set switch, by its button and by
// an explicit refresh (Form_Paint); never from a paint of the window system,
// which writes no file or setting and opens no window.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/qt/form.h"

namespace hm {

class fmdcPrnSettei1 : public Form {
  Q_OBJECT
public:
  fmdcPrnSettei1();

  void Form_Paint();  // the refresh
  void sPVSet();
  void Option2_Click(int set);
  void Option2_DblClick(int set);
  void Option3_Click(int kind);
  void chkItem_Click(int family, int item);
  void CheckMoji_Click();
  void OptionMoji_MouseUp(int i);
  void CheckDATE_Click();
  void CommandDate_Click();
  void OptSen_Click(int i);
  void Command1_Click();
  void comPrnSetOK_Click(int index);

  QGroupBox *setti, *Frame7, *Frame2, *Frame1, *Frame6, *Frame15, *Frame10, *Frame3;
  std::array<QGroupBox*, 4> itemFrame{};  // by family: Frame4, Frame5, Frame8, Frame9
  std::array<QRadioButton*, 6> Option2{};
  std::array<QRadioButton*, 38> Option3{};
  std::array<QRadioButton*, 3> Option1{};
  std::array<QRadioButton*, 7> optLetter{};
  QCheckBox *CheckMoji, *ChkTate, *CheckPrnALL, *ChkNaname, *CheckDATE, *CheckSuchi, *ChkScls;
  std::array<QRadioButton*, 3> OptionMoji{};
  std::array<QRadioButton*, 2> OptSen{}, OptsenM{};
  QPushButton *CommandDate, *Command1;
  std::array<QPushButton*, 5> comPrnSetOK{};
  QLabel* Label1;
  QPlainTextEdit* Preview;
  std::array<std::array<QLabel*, 4>, 4> txtItem{};
  std::array<std::array<QCheckBox*, 4>, 4> chkItem{};
  int closeIndex = 1;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;

private:
  void build();
  void Form_Load();
  void sKindEnable();
  void sChkNarabi(int family);
  void unloadProcedure();
};

}  // namespace hm
