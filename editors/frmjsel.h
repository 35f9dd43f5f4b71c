#pragma once
// The ordered check-list dialogs of three chains of steps. The new-lesson
// wizard (授業の新規登録): 授業の先生設定 (frmJTeachSEL), 授業の科目設定
// (frmJLessonSEL), 授業の教室設定 (frmJRoomSEL) and 授業のクラス設定
// (frmJClassSEL). The easy setting's pick (授業追加登録 ウイザード):
// frmKTeachSEL, frmKLessonSEL and frmKClassSEL, which appends rows to the
// easy setting's page. The lesson deletion (授業削除): frmJTeachDSEL,
// frmJLessonDSEL and frmJClassDSEL. One class serves every step; what
// differs (chain, kind, caption, buttons, filters, size key, limit, help
// context, the texts) is a row of kJSelStep. The ticks and numbers live in
// a JunModel (common/junlist.h); the lessons are made by jyugyo_new.h,
// deleted by jyugyo_jdel.h, the easy setting's rows come from jyugyo_kpick.h.
//
// Each step's closing runs however it closes: after ｷｬﾝｾﾙ it ends the chain;
// otherwise it refuses while nothing is ticked, hides, hands over into the
// kind's result list and shows the next step modally from inside the closing.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/checklist_layout.h"
#include "common/junlist.h"
#include "platform/qt/form.h"

namespace hm {

enum class JSelKind { Teacher, Subject, Room, Class };
// New lessons; the easy setting's pick; lesson deletion (lists by index,
// only items of existing lessons tickable, no limit).
enum class JSelChain { New, Kantan, Delete };

struct JSelStep {
  const char* form;
  const char* caption;
  JSelKind kind;
  const char* okCaption;   // 次 へ or 完 了
  bool search;             // 検 索
  bool gradeFilter;        // Combo2
  bool teachFilters;       // Combo1 (department), Combo3 (duties)
  const char* sizeKey;     // FontRatioT / FontRatioL, nullptr without sizes
  int limit;               // most items 次 へ accepts (0 none)
  int help;
  const char* tooMany;
  const char* searchAsk;   // prompt of 検 索
  const char* searchTitle;
  const char* searchMiss;  // after "[answer"
  const char* all;         // tooltips of 全選択 and 全解除
  const char* none;
  JSelChain chain = JSelChain::New;
  const char* next = nullptr;    // the step shown after this one
  const char* frame1 = nullptr;  // caption of the chosen-so-far frame
  const char* okTip = nullptr;   // tooltip of the forward button
  int handCap = 32;              // most items handed on (0 none)
  // The unit-count chain of registered lessons (授業の単位数一括変更): no
  // number boxes, rows only of entities that lessons use, the subject step
  // asks a new count, the class step rewrites the lessons (sJyuJisuApply).
  bool bulk = false;
  const char* cancelAsk = nullptr;    // ｷｬﾝｾﾙ's question, nullptr: the chain's
  const char* cancelTitle = nullptr;
  const char* unitsPrompt = nullptr;  // the units question, nullptr: the wizard's
  const char* instruction = nullptr;  // Label1, beside the size buttons
};
inline constexpr int kJSelSteps = 16;
extern const JSelStep kJSelStep[kJSelSteps];

class frmJSel;
// A chain of its own (the lesson-group chain, rows 12 to 15) drives its rows
// through these: load after the items are made (extra controls, pre-ticks),
// changed after every tick, untick or typed number, close when the dialog
// closes (forward after the checks; false keeps it open).
struct JSelHooks {
  std::function<void(frmJSel&)> load;
  std::function<void(frmJSel&)> changed;
  std::function<bool(frmJSel&, bool forward)> close;
};
void setJSelHooks(int step, JSelHooks hooks);

// The chain from the lesson table's 追加登録.
void sJyugyoNewWizard();
// The chain from the lesson table's 授業削除 (the table renumbers after it).
void sJyugyoDeleteWizard();
// The chain from the easy setting's 授業追加登録 ウイザード for the page of
// grade `grade`: the units list is sized to the subjects, keeping its values.
void sKantanPickWizard(const std::string& grade);

// The last count the bulk subject step accepted, kept for the run.
inline int16_t gJTLastJisu = 0;

class frmJSel : public Form {
  Q_OBJECT
public:
  explicit frmJSel(int step);

  void comSenPrn1_Click(int index);
  void Command6_Click();      // 検 索
  void Combo2_Click();        // the grade filter
  void Combo1_Click();        // departments
  void Combo3_Click();        // duties
  void Option4_Click(int size);
  void chkSenPrn1_Click(int i);
  void txtSenPrin_GotFocus(int i);
  void txtSenPrin_LostFocus(int i);
  void Option1_Click(int kind);

  // 1 after the forward button, 2 after a confirmed cancel.
  static inline std::array<int16_t, kJSelSteps> EndMode{};

  const JunModel& model() const { return model_; }
  const CheckListLayout& layout() const { return layout_; }
  int page() const { return page_; }

  std::array<QPushButton*, 6> comSenPrn1{};  // 次へ/完了, ｷｬﾝｾﾙ, 全選択, 全解除, 表示頁切替, 変更分
  QPushButton* Command1 = nullptr;           // ﾍﾙﾌﾟ
  QPushButton* Command6 = nullptr;           // 検 索
  QComboBox* Combo2 = nullptr;
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo3 = nullptr;
  QCheckBox* Check1 = nullptr;               // subject step: the room step next
  QGroupBox* Frame1 = nullptr;
  QLabel* LblTeach = nullptr;
  QLabel* Label1 = nullptr;                  // the bulk subject step's instruction
  std::array<QRadioButton*, 3> Option2{};    // class step: block sizes 1, 2, 3
  std::array<QRadioButton*, 7> Option1{};    // easy-setting class step: lesson kinds
  QGroupBox* Frame2 = nullptr;               // holds Option1; its title names the group
  std::array<QRadioButton*, 14> Option4{};   // sizes 7, 10, 13
  std::vector<QCheckBox*> chkSenPrn1;        // 1..n
  std::vector<QLineEdit*> txtSenPrin;        // 1..n

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  const JSelStep& st() const { return kJSelStep[step_]; }
  const JSelHooks* hooks() const;
  int16_t fontSize() const;
  void relayout(bool keepPage);
  void placeItem(int i);
  void showItem(int i);        // check and number from the model
  void afterChange();          // the hand-over while open and the label
  bool unitsAsk(int i);        // subject step: the units of item i
  void handOver();
  void closeForward();
  void filterClick(QComboBox* box, const char* title, const std::vector<std::string>& texts, bool enabledOnly);
  void afterCancel();
  void kantanFinish();
  void deleteFinish();
  int block() const;
  QPushButton* button(const char* caption, double l, double t, double w, double h);
  // The unit-count chain: availability and block lengths at load, the
  // rewrite of the lessons at the class step's closing.
  void bulkLoad();
  void bulkApply();
  bool fCancelAsked() const;

  int step_;
  JunModel model_;
  CheckListLayout layout_;
  int page_ = 1;
  bool busy_ = false;          // the model sets boxes: no handler runs
  bool byForward_ = false;
  std::vector<std::string> names_;
  std::vector<std::string> grades_, depts_, duties_;
  std::vector<int16_t> places_;  // easy-setting class step: place in the grade
};

}  // namespace hm
