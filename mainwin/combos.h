#pragma once
// Filling the name boxes of the windows (combo boxes and list boxes) in one
// uniform way: item i is record i, item 0 "未設定". A name box is refilled
// only when its master list changed since the caller's stamp (a stamp of -1
// always refills). The lists themselves come from common/namelist.h.
#include <cstdint>
#include <string>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace hm {

void sComboLessonSET(QComboBox& box, int16_t& stamp);
void sComboTeachSET(QComboBox& box, int16_t& stamp);
void sComboClassSET(QComboBox& box, int16_t& stamp);
void sComboRoomSET(QComboBox& box, int16_t& stamp);
void sComboLessonSET(QListWidget& box, int16_t& stamp);
void sComboTeachSET(QListWidget& box, int16_t& stamp);
void sComboClassSET(QListWidget& box, int16_t& stamp);
void sComboRoomSET(QListWidget& box, int16_t& stamp);

// Departments, subject groups and school duties, with the tooltip that says
// whether any were registered; the last entry is selected. The box stays
// disabled without records.
void sTeachKaCombo(QComboBox& box);
void sLessonKaCombo(QComboBox& box);
void sTeachKoumuCombo(QComboBox& box);

// The 20 grade names with the given grade selected ("ほか" when none matches).
void sGakunenCombo(QComboBox& box, const std::string& grade);

// The drop-down shows the items, at most 20 lines.
void sComboHeight(QComboBox& box);

// Selects the whole text and gives the box the focus (after a refused entry).
void sTextSelFocus(QLineEdit& box);

}  // namespace hm
