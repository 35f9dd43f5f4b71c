#pragma once
// カラー自動設定 (frmColor): the name-colour switches of classes, rooms,
// subjects, teachers and lesson groups, the colour source of lesson IDs, and
// per kind 自動設定 (the automatic colouring rule) and 全クリア (every colour
// 0), each one undo step, after which the kind's tile list is shown.
// Published procedure: Form_Paint.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/qt/form.h"

namespace hm {

class frmColor : public Form {
  Q_OBJECT
public:
  frmColor();

  void Form_Paint();
  // Box 1..5: classes, rooms, subjects, teachers, lesson groups.
  void Check_Click(int box);
  void Option1_Click(int index);
  // Kind 1..5 as the boxes; index 0 自動設定, 1 全クリア.
  void Command_Click(int kind, int index);
  void Command0_Click();

  std::array<QGroupBox*, 6> Frame{};        // 1..5 the kinds, 0 授業ID
  std::array<QCheckBox*, 6> Check{};        // Check1..Check5
  std::array<std::array<QPushButton*, 2>, 6> Command{};  // Command1(0)..Command5(1)
  std::array<QRadioButton*, 5> Option1{};
  QPushButton* Command0 = nullptr;
};

}  // namespace hm
