#pragma once
// The default (Return) and cancel (Esc) button of every window that has one,
// by the window's gallery picture name (the class name; _obi in the band-slide
// tool, _nen in harumonen) and the buttons' captions as the window opens, as
// the opener sets them; a window not listed has neither. The gallery, which
// opens every window of the three programs, checks each against this table,
// and that no window has two buttons of a role (Qt's own default flag, which
// a push button shows as its look, counts as the default role).
#include <QAbstractButton>
#include <QPushButton>
#include <QWidget>
#include <cstring>
#include <string>
#include <vector>

#include "platform/qt/form.h"
#include "platform/qt/window_keys.h"
#include "platform/qt/wrap_button.h"

namespace hm::test {

struct ButtonRoles {
  const char* window;
  const char* def;     // caption of the default button, nullptr for none
  const char* cancel;  // caption of the cancel button, nullptr for none
};

// clang-format off
inline constexpr ButtonRoles kButtonRoles[] = {
    {"fmdcNokoriPrn", "OK", "ﾍﾙﾌﾟ"},
    {"fmdcPrnFrm1", "Ｏ Ｋ", "ｷｬﾝｾﾙ"},
    {"fmdcPrnFrm12", "印  刷", "ｷｬﾝｾﾙ"},
    {"fmdcPrnFrm1_nen", "印刷", nullptr},
    {"fmdcPrnFrm2", "Ｏ Ｋ", "ｷｬﾝｾﾙ"},
    {"fmdcPrnFrm2_nen", "印刷", nullptr},
    {"fmdcPrnFrm3", "Ｏ Ｋ", "ｷｬﾝｾﾙ"},
    {"fmdcPrnFrm3_nen", "印刷", nullptr},
    {"fmdcPrnFrm5", "Ｏ Ｋ", "ｷｬﾝｾﾙ"},
    {"fmdcPrnFrm6", "Ｏ Ｋ", "適用して戻る"},
    {"fmdcPrnFrm6_nen", "印刷", nullptr},
    {"frmAIC", "次へ", "ｷｬﾝｾﾙ"},
    {"frmAIL", "次へ", "ｷｬﾝｾﾙ"},
    {"frmAIR", "完了", "ｷｬﾝｾﾙ"},
    {"frmAIT", "次へ", "ｷｬﾝｾﾙ"},
    {"frmCName", "開　始", nullptr},
    {"frmCSort", nullptr, "ｷｬﾝｾﾙ"},
    {"frmCalChilSet2_nen", "O K", nullptr},
    {"frmCalChilSet_nen", "O K", nullptr},
    {"frmCalSet11_nen", "O K", nullptr},
    {"frmCalSet_nen", "O K", nullptr},
    {"frmClassA", "次頁", nullptr},
    {"frmClassA_obi", "次頁", nullptr},
    {"frmClassJA", "次頁", nullptr},
    {"frmClassJA_obi", "次頁", nullptr},
    {"frmDateSet", "設定終了", nullptr},
    {"frmJClassDSEL", "完 了", "ｷｬﾝｾﾙ"},
    {"frmJClassSEL", nullptr, "ｷｬﾝｾﾙ"},
    {"frmJLessonDSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmJLessonSEL", nullptr, "ｷｬﾝｾﾙ"},
    {"frmJName", "変　更", nullptr},
    {"frmJRoomSEL", nullptr, "ｷｬﾝｾﾙ"},
    {"frmJSNenDSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmJTClassSEL", nullptr, "ｷｬﾝｾﾙ"},
    {"frmJTLessonSEL", nullptr, "ｷｬﾝｾﾙ"},
    {"frmJTeachDSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmJTeachSEL", nullptr, "ｷｬﾝｾﾙ"},
    {"frmJiTeachSEL", "設 定", "ｷｬﾝｾﾙ"},
    {"frmKClassSEL", "完 了", "ｷｬﾝｾﾙ"},
    {"frmKLessonSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmKTeachSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmKikan2_nen", "O K", nullptr},
    {"frmKikan3_nen", "O K", nullptr},
    {"frmKikan4_nen", "O K", nullptr},
    {"frmKikan5_nen", "O K", nullptr},
    {"frmKikan_nen", "O K", nullptr},
    {"frmLSort", nullptr, "ｷｬﾝｾﾙ"},
    {"frmLessonA", "次 頁", nullptr},
    {"frmLessonA_obi", "次頁", nullptr},
    {"frmLessonJA", "次 頁", nullptr},
    {"frmLessonOPTSel", "O　K", nullptr},
    {"frmLessonOPTSet", nullptr, "ｷｬﾝｾﾙ"},
    {"frmMASKLessonSEL", "閉じる", nullptr},
    {"frmMClassSEL", "閉じる", nullptr},
    {"frmMLessonSEL", "開　始", "ｷｬﾝｾﾙ"},
    {"frmMTeachSEL", "閉じる", nullptr},
    {"frmNOKORI", "閉じる", nullptr},
    {"frmOClassSEL", "次　へ", "ｷｬﾝｾﾙ"},
    {"frmOLessonSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmORoomSEL", "完 了", "ｷｬﾝｾﾙ"},
    {"frmOTeachSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmPreView", "前頁", nullptr},
    {"frmRSel", "O　K", nullptr},
    {"frmRSort", nullptr, "ｷｬﾝｾﾙ"},
    {"frmReport_nen", "閉じる", nullptr},
    {"frmRoomA", "次頁", nullptr},
    {"frmRoomA_obi", "次頁", nullptr},
    {"frmRoomJA", "次頁", nullptr},
    {"frmSChoicee", nullptr, "ｷｬﾝｾﾙ"},
    {"frmSClassSEL", "完 了", "ｷｬﾝｾﾙ"},
    {"frmSDelete", nullptr, "ｷｬﾝｾﾙ"},
    {"frmSLessonSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmSName", "次　へ", nullptr},
    {"frmSRoomSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmSSelect", nullptr, "ｷｬﾝｾﾙ"},
    {"frmSSort", nullptr, "ｷｬﾝｾﾙ"},
    {"frmSTChoice", nullptr, "ｷｬﾝｾﾙ"},
    {"frmSTeachSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmSenPrn1_nen", "カレンダ印刷", "ﾍﾙﾌﾟ"},
    {"frmSinki_nen", "Ｏ　Ｋ", nullptr},
    {"frmTClassSEL", "完 了", "ｷｬﾝｾﾙ"},
    {"frmTSLessonSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmTSTeachSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmTSort", nullptr, "ｷｬﾝｾﾙ"},
    {"frmTTeachSEL", "次 へ", "ｷｬﾝｾﾙ"},
    {"frmTeachA", "次 頁", nullptr},
    {"frmTeachA_obi", "次頁", nullptr},
    {"frmTeachJA", "次 頁", nullptr},
    {"frmTeachJA_obi", "次頁", nullptr},
    {"frmTeachKA", "次頁", nullptr},
    {"frmTeachOPTSel", "O　K", nullptr},
    {"frmTeachOPTSet", nullptr, "ｷｬﾝｾﾙ"},
};
// clang-format on

// The window's buttons, without those of a window inside it.
inline std::vector<QAbstractButton*> fWindowButtons(const QWidget* window) {
  std::vector<QAbstractButton*> out;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    const QWidget* owner = nullptr;
    for (const QWidget* p = b->parentWidget(); p && !owner; p = p->parentWidget())
      if (qobject_cast<const Form*>(p) || p->isWindow()) owner = p;
    if (owner == window) out.push_back(b);
  }
  return out;
}

inline std::string fRoleCaption(const QAbstractButton* b) {
  if (!b) return "(none)";
  if (auto* w = qobject_cast<const WrapButton*>(b)) return w->caption().toStdString();
  return b->text().toStdString();
}

// What the window's roles are: "default=… cancel=…".
inline std::string fButtonRolesOf(const QWidget* window) {
  return "default=" + fRoleCaption(fDefaultButton(window)) + " cancel=" + fRoleCaption(fCancelButton(window));
}

// Empty when the window's roles are those of the table, else what differs.
inline std::string fButtonRolesWrong(const QWidget* window, const std::string& name) {
  const char* def = nullptr;
  const char* cancel = nullptr;
  for (const ButtonRoles& r : kButtonRoles)
    if (name == r.window) {
      def = r.def;
      cancel = r.cancel;
    }
  const std::string want =
      std::string("default=") + (def ? def : "(none)") + " cancel=" + (cancel ? cancel : "(none)");
  const std::string have = fButtonRolesOf(window);
  std::string wrong = want == have ? std::string() : "want " + want + ", have " + have;
  std::string defaults, cancels;
  int nDefault = 0, nCancel = 0;
  for (const QAbstractButton* b : fWindowButtons(window)) {
    const auto* pb = qobject_cast<const QPushButton*>(b);
    if (fIsDefaultButton(b) || (pb && pb->isDefault())) {
      ++nDefault;
      defaults += " " + fRoleCaption(b);
    }
    if (fIsCancelButton(b)) {
      ++nCancel;
      cancels += " " + fRoleCaption(b);
    }
  }
  if (nDefault > 1) wrong += (wrong.empty() ? "" : "; ") + std::string("default buttons:") + defaults;
  if (nCancel > 1) wrong += (wrong.empty() ? "" : "; ") + std::string("cancel buttons:") + cancels;
  return wrong;
}

}  // namespace hm::test
