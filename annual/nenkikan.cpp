#include "annual/nenkikan.h"

#include "annual/core/nendata.h"
#include "annual/core/nenjisu.h"
#include "annual/core/nenhelp.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"

namespace hm::nen {

namespace {

struct KikanTexts {
  const char *className, *caption, *from, *to, *question, *title;
  int16_t help;
};

const KikanTexts& textsOf(NenKikanKind kind) {
  static const KikanTexts kTexts[5] = {
      {"frmKikan", "計算期間", "計算開始日付", "計算終了日付", "計算期間の設定内容を変更しますか？", "カレンダ設定", 6600},
      {"frmKikan2", "授業実績一括入力", "入力開始日付", "入力終了日付", "指定期間に授業実績データを一括して登録しますか？",
       "授業実績一括入力", 6670},
      {"frmKikan3", "休業一括入力", "休業開始日付", "休業終了日付", "指定期間に休業を一括して設定しますか？", "休業一括入力",
       6662},
      {"frmKikan4", "休業一括解除", "解除開始日付", "解除終了日付",
       "指定期間の休業を一括解除しカレンダーの初期状態にしてよいですか？", "休業一括解除", 6660},
      {"frmKikan5", "授業実績一括解除", "削除開始日付", "削除終了日付",
       "指定期間の授業と行事の実績データを一括して削除しますか？", "授業実績一括削除", 6672},
  };
  return kTexts[static_cast<int>(kind) - 1];
}

}  // namespace

void sNenDayListFill(QComboBox* list, int m) {
  list->clear();
  for (const std::string& t : fNenDayTexts(m)) list->addItem(QString::fromStdString(t));
}

// 計算期間 is a dialog of the main window, shown modally: no command runs
// while the period is being chosen. The range windows are child windows.
frmKikanRange::frmKikanRange(NenKikanKind kind)
    : Form(textsOf(kind).className, kind == NenKikanKind::Calc ? Kind::Dialog : Kind::Child), kind_(kind) {
  const KikanTexts& t = textsOf(kind);
  setCaption(t.caption);
  sHelpTopicSET(this, t.help);
  filling_ = true;
  const double left[2] = {120, 1920};
  for (int k = 0; k < 2; ++k) {
    Label2[k] = label(this, k == 0 ? t.from : t.to, left[k], 120, 1320, 240);
    Label2[k]->setAlignment(Qt::AlignCenter);
    cmbNenGetu[k] = new QComboBox(this);
    Twips::place(cmbNenGetu[k], left[k], 360, 1320, 300);
    hinichi[k] = new QComboBox(this);
    Twips::place(hinichi[k], left[k], 840, 1320, 300);
    Label3[k] = label(this, "－", 1440, k == 0 ? 420 : 900, 480, 240);
    Label3[k]->setAlignment(Qt::AlignCenter);
  }
  ComOkCancel[0] = button(this, "O K", 120, 1320, 1000, 360, QColor());
  ComOkCancel[1] = button(this, "ｷｬﾝｾﾙ", 1200, 1320, 1000, 360, QColor());
  ComOkCancel[2] = button(this, "ヘルプ", 2280, 1320, 1000, 360, QColor());
  setDefaultButton(ComOkCancel[0]);
  for (int i = 0; i < 3; ++i) connect(ComOkCancel[i], &QPushButton::clicked, this, [this, i] { ComOkCancel_Click(i); });

  // Load: the twelve months, April 1 to April 1 or the last range.
  for (int k = 0; k < 2; ++k) {
    cmbNenGetu[k]->setEnabled(false);
    for (int m = 1; m <= 12; ++m) cmbNenGetu[k]->addItem(QString::fromStdString(gNen.head.months[m].label));
    cmbNenGetu[k]->setEnabled(true);
  }
  // The calculation period shows its stored texts; a text that matches no
  // month leaves that side unchosen.
  const NenRange r = kind == NenKikanKind::Calc ? fNenKikanPreset() : fNenRangePreset();
  cmbNenGetu[0]->setCurrentIndex(r.startMonth - 1);
  cmbNenGetu[1]->setCurrentIndex(r.endMonth - 1);
  sNenDayListFill(hinichi[0], r.startMonth);
  sNenDayListFill(hinichi[1], r.endMonth);
  hinichi[0]->setCurrentIndex(r.startDay - 1);
  hinichi[1]->setCurrentIndex(r.endDay - 1);
  for (int k = 0; k < 2; ++k) {
    connect(cmbNenGetu[k], &QComboBox::activated, this, [this, k] { cmbNenGetu_Click(k); });
    connect(cmbNenGetu[k], &QComboBox::currentIndexChanged, this, [this, k] { cmbNenGetu_Click(k); });
    connect(hinichi[k], &QComboBox::currentIndexChanged, this, [this] {
      if (!filling_) changed = true;
    });
  }
  Move(Left(), Top(), 3560, 2220);
  subNenFormCenter(*this);
  filling_ = false;
  changed = false;
}

void frmKikanRange::cmbNenGetu_Click(int index) {
  if (filling_) return;
  filling_ = true;
  sNenDayListFill(hinichi[index], cmbNenGetu[index]->currentIndex() + 1);
  hinichi[index]->setCurrentIndex(index == 0 ? 0 : hinichi[index]->count() - 1);
  filling_ = false;
  changed = true;
}

NenRange frmKikanRange::range() const {
  return {cmbNenGetu[0]->currentIndex() + 1, hinichi[0]->currentIndex() + 1, cmbNenGetu[1]->currentIndex() + 1,
          hinichi[1]->currentIndex() + 1};
}

void frmKikanRange::ComOkCancel_Click(int index) {
  if (index == 2) {
    subNenHelp(textsOf(kind_).help);
    return;
  }
  if (index == 0) {
    for (int k = 0; k < 2; ++k)
      if (cmbNenGetu[k]->currentIndex() < 0 || hinichi[k]->currentIndex() < 0) {
        MsgBox("期間の指定で未入力の部分があります", MsgButtons::OK, MsgIcon::Exclamation, "未入力項目があります");
        return;
      }
  }
  result = index == 0 ? 1 : 2;
  Unload();
}

void frmKikanRange::Form_Unload(int& cancel) {
  const KikanTexts& t = textsOf(kind_);
  const bool calc = kind_ == NenKikanKind::Calc;
  if (result == 0) {
    // Unchanged, the calculation period takes what it shows without asking;
    // the range windows do nothing.
    if (!changed) {
      if (!calc) return;
      result = 1;
    } else {
      result = fNenCloseAsk(t.question, t.title);
      if (result == 0) {
        cancel = 1;
        return;
      }
    }
  }
  if (result != 1) return;
  if (calc) {
    for (int k = 0; k < 2; ++k)
      if (cmbNenGetu[k]->currentIndex() < 0 || hinichi[k]->currentIndex() < 0) return;
    sNenKikanTake(range());
    // 現在の設定状況 lists the period: drawn anew now, not when it is next
    // uncovered (the manager's copy of it under this window is the old one).
    if (Form* report = fFormFind("frmReport")) report->update();
    return;
  }
  // The main close asked meanwhile waits until the calendar that shows the
  // run is open, and asks then.
  const JobUnderWay job;
  sNenKikanRun(kind_, range());
  fFormShow("frmCalSet", false);
}

}  // namespace hm::nen
