#pragma once
// The row-edit dialogs (行編集): 授業の先生設定 (frmOTeachSEL), 授業の科目設定
// (frmOLessonSEL), 授業のクラス設定 (frmOClassSEL) and 授業の教室設定
// (frmORoomSEL). Each lists every teacher, subject, class or room as one
// option button, the row's present one chosen; closing applies the choice
// to the row and, after 次へ, opens the next dialog from inside the closing.
// The teacher and subject dialogs offer three font sizes, saved at once.
//
// One class serves the four dialogs; step 0..3 picks teacher, subject,
// class or room (engine/edits/lessons/gyo_edit.h).
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <vector>

#include "common/checklist_layout.h"
#include "platform/qt/form.h"

namespace hm {

class frmOSel : public Form {
  Q_OBJECT
public:
  explicit frmOSel(int step);

  void comSenPrn1_Click(int index);
  void Command1_Click();
  void Option4_Click(int size);

  // How the dialog closes: 1 apply and go on, 2 cancel, 11 apply and end.
  // Kept per dialog from one opening to the next.
  static inline std::array<int16_t, 4> mintEndCode{};

  std::array<QPushButton*, 5> comSenPrn1{};  // 0 次へ/完了, 1 ｷｬﾝｾﾙ, 2 行編集　終了, 4 表示頁切替
  QPushButton* Command1 = nullptr;           // ﾍﾙﾌﾟ
  std::vector<QRadioButton*> chkSenPrn1;     // 0 the template, 1..n the items
  QGroupBox* Frame4 = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QRadioButton*, 14> Option4{};   // by size: 13 大, 10 中, 7 小

  const CheckListLayout& layout() const { return layout_; }
  int page() const { return page_; }

protected:
  void Form_Unload(int& cancel) override;

private:
  bool sized() const { return step_ < 2; }
  int16_t fontSize() const;
  void relayout(bool keepPage);
  void placeItem(int i);
  void closeWith(int16_t code);

  int step_;
  CheckListStyle style_;
  CheckListLayout layout_;
  int page_ = 1;
  bool byButton_ = false;
  std::vector<int32_t> colors_;
  QButtonGroup* items_ = nullptr;
};

}  // namespace hm
