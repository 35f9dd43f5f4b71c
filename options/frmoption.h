#pragma once
// The placement option window frmOption (オプション（駒入れ・手直し）): the
// options that steer automatic placement and the proposal search, the
// numbered option sets, and two panels that cover the window while shown:
// the same-day subject table (科目の組合せ設定) and the proposal mask grid
// (提案マスクの設定). Every rule lives in common/options/; the window mirrors
// the state into its controls and reports the user's actions.
//
//   frmoption.cpp       layout, load, check boxes, number boxes, sets, buttons
//   frmoption_abc.cpp   the same-day subject table panel
//   frmoption_mask.cpp  the proposal mask panel
//
// Published procedures: Form_Load (the set switch and the file writer load
// it again), LessonCHG and Picture2_Paint (the refreshes while the subject
// table is shown); value Picture2.Visible.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>

#include "common/options/abctable.h"
#include "common/options/optform.h"
#include "common/options/optmask.h"
#include "common/options/optnumbox.h"
#include "platform/forms.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class DrawSurface;

class frmOption : public Form {
  Q_OBJECT
public:
  // Creating the window runs its load.
  frmOption();

  const OptForm& state() const { return f_; }
  const AbcEdit& abcEdit() const { return abc_; }

  // Public procedures.
  void Form_Load();
  void LessonCHG();
  void Picture2_Paint();

  // Controls, by their names; the check boxes and number boxes indexed by
  // OptCtl and OptBox. Body holds the option controls, the panels cover it.
  QWidget* Body = nullptr;
  QPushButton* Command5 = nullptr;  // 表示＆その他ｵﾌﾟｼｮﾝを開く
  QPushButton* Command3 = nullptr;  // ｷｬﾝﾊﾟｽｾｯﾄｵﾌﾟｼｮﾝを開く
  QPushButton* Command1 = nullptr;  // 閉じる
  QGroupBox* Frame7 = nullptr;
  std::array<QRadioButton*, 5> Option2{};
  std::array<QFrame*, 2> Picture3{};
  std::array<QLabel*, 2> Label1{};
  QGroupBox* Frame1 = nullptr;
  std::map<int, QRadioButton*> Option1;  // 2, 6, 10, 18
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QGroupBox* Frame5 = nullptr;
  QGroupBox* Frame6 = nullptr;
  std::array<QCheckBox*, kOptCheckCount> Check{};
  std::array<QLineEdit*, kOptBoxCount> Text{};
  QPushButton* CommandABC = nullptr;
  QPushButton* CommandMASK = nullptr;
  QPushButton* CommandMASKT = nullptr;
  std::array<QLabel*, 2> Label2{};  // 時間まで
  QLabel* LabelObi = nullptr;       // 時間あける
  QLabel* LabelTry1 = nullptr;      // 約
  QLabel* LabelTry2 = nullptr;      // 秒（5～600秒)

  // The same-day subject table panel.
  QFrame* Picture2 = nullptr;
  QPushButton* Command2 = nullptr;  // 戻 る
  FlexGrid* grdABC = nullptr;
  QComboBox* ComboL = nullptr;
  std::array<QLabel*, 4> LabelABC{};

  // The proposal mask panel.
  QFrame* Picture5 = nullptr;
  PictureBox* Picture1 = nullptr;
  QPushButton* Command4 = nullptr;  // 戻 る
  QLabel* Label3 = nullptr;

  // Event procedures.
  void Check_Click(OptCtl c);
  void Option1_Click(int value);
  void Option2_Click(int index);
  void Option2_DblClick(int index);
  void Text_LostFocus(OptBox b);
  void Text_Esc(OptBox b);
  void Command1_Click();
  void Command3_Click();
  void Command5_Click();
  void CommandABC_Click();
  void CommandMASK_Click();
  void CommandMASKT_Click();
  void grdABC_DblClick();
  void ComboL_Commit();
  void ComboL_Esc();
  void Command2_Click();
  void Picture1_MouseUp(int button, int shift, double x, double y);
  void Command4_Click();

  // The mask grid on any surface (the window's picture or a test's recorder).
  void drawMask(DrawSurface& s);

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildControls();
  void buildAbcPanel();
  void buildMaskPanel();
  void syncControls();  // the state into the controls
  void placePanels();
  void showPanel(QFrame* panel);
  void hidePanel(QFrame* panel);
  void drawMaskSlot(DrawSurface& s, int d, int p);

  OptForm f_;
  AbcEdit abc_;
  OptMaskMetrics metrics_;
  bool checking_ = false;  // a number box is being checked (its message takes the focus)
  ReentryFlag loadFlag_;
};

}  // namespace hm
