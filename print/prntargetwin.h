#pragma once
// What the print target windows (fmdcPrnFrm, fmdcPrnFrm12, fmdcPrnFrm6)
// share around their check lists: the window sized to its pages with the
// page button, turning the page, the filter combo boxes (a title entry at
// index 1 above the choices) and the check that something is chosen.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/qt/form.h"
#include "print/core/prntarget.h"

namespace hm {

// The check box of one entry: the entity's name, smaller for long names, in
// the record's colour (0x00BBGGRR) when the names of its kind are coloured.
QCheckBox* fPrnNameCheck(QWidget* parent, const std::string& name, double points, bool coloured, int32_t colour);

// Moves the window to its size (to 0, 0 when the size asks for it) and shows
// the page button, at the size's place, only when there is more than one page.
void sPrnTargetPlaceWindow(Form& f, const PrnTargetSize& size, double width, double height, QPushButton* pageButton,
                           double buttonTop, double buttonWidth);

// Whether entry i (from 1) is on page page of perPage entries.
bool fPrnOnPage(int i, int perPage, int page);

// 表示頁切替: the window hidden, the entries of the page shown hidden, the
// next page (after the last the first) shown, the window shown again.
void sPrnTargetNextPage(Form& f, int& page, int pages, const std::function<void(bool on)>& showPage);

// Fills a filter combo box quietly: filler's choices with title inserted at
// index 1 and chosen.
void sPrnFilterComboFill(QComboBox* c, void (*filler)(QComboBox&), const char* title);
// The filler of the grade box (学年指定): every grade, none chosen.
void sPrnGradeCombo(QComboBox& c);
// The choice of a filter combo box, trimmed; none while the box is off or
// shows its title or blank entry.
std::optional<std::string> fPrnFilterEntry(const QComboBox* c);

// Ｏ Ｋ / 適用して戻る with nothing chosen: says so and returns false.
bool chkPrnTargetChosen(bool any);

}  // namespace hm
