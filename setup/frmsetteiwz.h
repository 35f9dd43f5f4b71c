#pragma once
// The name set-up wizard 簡単設定: three pages (classes, subjects, teachers)
// shown one after another, each choosing where its names come from. The
// choices and checks are common/names/setteiwz.h, the reading
// common/names/meisyoread.h, the closing engine/edits/wizards/meisyofin.h; the window
// mirrors them into its controls.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "common/names/setteiwz.h"
#include "platform/qt/form.h"

namespace hm {

class frmSetteiWZ : public Form {
  Q_OBJECT
 public:
  frmSetteiWZ();

  QGroupBox *FClass = nullptr, *FLesson = nullptr, *FTeach = nullptr;
  std::array<QRadioButton*, 4> OptClass{};
  std::array<QRadioButton*, 4> OptLesson{};
  std::array<QRadioButton*, 4> OptTeach{};  // 1..3
  std::array<QLabel*, 2> Label1{};
  std::array<QLineEdit*, 2> Text1{};
  std::array<QCheckBox*, 2> CheckNen{};
  std::array<QCheckBox*, 3> CheckCLS{};
  std::array<QCheckBox*, 2> Checkh{};
  QCheckBox* Checkroom = nullptr;
  std::array<QCheckBox*, 16> CheckKamoku{};
  std::array<QLineEdit*, 3> TextJikanFile{};
  std::array<QPushButton*, 3> ComJikanFile{};
  std::array<QLineEdit*, 4> TextCSVFile{};
  std::array<QPushButton*, 4> ComCSVFile{};
  std::array<QPushButton*, 3> ComTUGI{};
  std::array<QPushButton*, 3> ComMae{};
  QLabel *LabelClass = nullptr, *LabelLesson = nullptr;

  const SetteiWZ& state() const { return w_; }
  int page() const { return page_; }

  void OptClass_Click(int index);
  void OptLesson_Click(int index);
  void OptTeach_Click(int index);
  void ComTUGI_Click(int index);
  void ComMae_Click(int index);
  void ComJikanFile_Click(int index);
  void ComCSVFile_Click(int index);

 protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildClass();
  void buildLesson();
  void buildTeach();
  void showPage(int page);
  void gather();
  void syncOptions();
  void setSummary(QLabel* l, const std::string& text);
  void countLostFocus(int index);
  void fileLostFocus(QLineEdit* box);
  void focusTo(int page, WZFocus f);

  SetteiWZ w_;
  int page_ = kWZClass;
  bool loading_ = true;
  bool checking_ = false;
};

}  // namespace hm
