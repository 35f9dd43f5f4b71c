#pragma once
// The two name set-ups from files, twins on screen: frmSetteiWZ1a from the
// name text files of the name-setup workbook, frmSetteiWZ1b from saved
// timetable files. Each ticked kind (classes, rooms, subjects, teachers) is
// replaced from its file when the window closes with 完了
// (common/names/meisyoread.h, engine/edits/wizards/meisyofin.h).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "common/names/setteiwz.h"
#include "platform/qt/form.h"

namespace hm {

class SetteiWZ1Form : public Form {
  Q_OBJECT
 public:
  // Boxes by index: 0 classes, 1 subjects, 2 teachers, 3 rooms.
  QGroupBox* FClass = nullptr;
  std::array<QCheckBox*, 4> Chk{};  // ChkClass, ChkLesson, ChkTeach, ChkRoom
  QCheckBox* chkRoomOP1 = nullptr;  // 1a only
  std::array<QLineEdit*, 4> TextCSVFile{};
  std::array<QPushButton*, 4> ComCSVFile{};
  QPushButton* ComTUGI2 = nullptr;  // ComTUGI(2) 完 了
  QPushButton* ComMae0 = nullptr;   // ComMae(0) ｷｬﾝｾﾙ
  QLabel* Label1 = nullptr;

  const SetteiWZ1& state() const { return w_; }

  void Chk_Click(int index);
  void ComCSVFile_Click(int index);
  void ComTUGI_Click();
  void ComMae_Click();

 protected:
  // jikan: the set-up from timetable files.
  SetteiWZ1Form(const char* className, bool jikan);
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void gather();
  void TextCSVFile_LostFocus(int index);

  bool jikan_;
  SetteiWZ1 w_;
  bool checking_ = false;
};

class frmSetteiWZ1a : public SetteiWZ1Form {
  Q_OBJECT
 public:
  frmSetteiWZ1a();
};

class frmSetteiWZ1b : public SetteiWZ1Form {
  Q_OBJECT
 public:
  frmSetteiWZ1b();
};

}  // namespace hm
