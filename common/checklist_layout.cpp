#include "common/checklist_layout.h"

#include "common/checklist.h"

#include <algorithm>
#include <cmath>

namespace hm {

namespace {

constexpr double kFrame = 1668;  // what a window needs besides its columns

int rowsOf(const CheckListStyle& st, int size) { return st.sized ? fCheckListRows(size) : 20; }

}  // namespace

int16_t fCheckListFontSize(const std::string& stored) {
  if (stored == "7") return 7;
  if (stored == "13") return 13;
  return 10;
}

CheckListLayout fCheckListLayout(const CheckListStyle& st, int n, int size, double mainWidth,
                                 double pageSwitchWidth) {
  CheckListLayout L;
  if (!st.sized) size = 10;
  n = std::max(n, 0);
  L.rows = rowsOf(st, size);
  // A column of the window: 1700 × 20 / rows with a size choice, else 1600.
  const double K = st.sized ? 1.0 * 1700 / L.rows * 20 : 1600;
  // The widest window asked for, held to the main window.
  double widthMax = 99999;
  if (widthMax > mainWidth) widthMax = mainWidth - 300;
  L.widthMax = static_cast<int32_t>(std::lround(widthMax));
  const double full = (std::floor(1.0 * n / L.rows) + 1) * K + kFrame;
  if (n < 17) {
    L.width = st.minWidth;
    L.height = st.smallHeight;
  } else {
    L.width = full;
    L.height = st.largeHeight;
  }
  if (L.widthMax > L.width) {
    L.pages = 1;
  } else {
    L.width = std::floor((L.widthMax - kFrame) / 1600) * K + kFrame;
    L.pages = static_cast<int>(std::floor(full / L.width + 1));
    L.toCorner = true;
  }
  L.widthMax = static_cast<int32_t>(std::lround(L.width));
  if (st.sized)
    L.colsPage = static_cast<int>(std::floor((L.widthMax - kFrame) / 1700 * 10 / size));
  else
    L.colsPage = static_cast<int>(std::floor((L.widthMax - kFrame) / 1700)) + 1;
  // A main window too narrow for one whole column still shows one per page.
  L.colsPage = std::max(L.colsPage, 1);
  L.perPage = L.colsPage * L.rows;
  // The page count reckoned from the widths can fall short of the items or
  // exceed them (an empty page); the pages the items fill are the pages.
  L.pages = fCheckListPages(n, L.perPage);
  L.pageSwitch = L.pages >= 2;
  L.pageSwitchLeft = L.widthMax - 200 - pageSwitchWidth;
  if (L.width < st.minWidth) L.width = st.minWidth;
  return L;
}

CheckListItem fCheckListItem(const CheckListStyle& st, const CheckListLayout& L, int size, int i, int nameChars,
                             double templateFont) {
  CheckListItem it;
  if (!st.sized) size = 10;
  const int per = std::max(L.perPage, 1);
  it.page = fCheckListPage(i, per);
  if (st.sized) {
    const int R = L.rows;
    const CheckListCell c = fCheckListCell(i, per, R);
    // The column pitch reckons one row fewer at the small size.
    const int R2 = size == 7 ? R - 1 : R;
    it.top = 1.0 * c.row * 250 / R * 20 + st.top0;
    it.left = 1.0 * c.column * 1700 / R2 * 20 + 700;
    it.fontSize = size * templateFont / 10;
    const CheckListBox box = fCheckListBox(size, st.itemW, st.itemH, st.wideExtra);
    it.height = box.height;
    it.width = box.width;
  } else {
    const CheckListCell c = fCheckListCell(i, per, 20);
    it.top = c.row * 250.0 + st.top0;
    it.left = c.column * 1700.0 + 700;
    it.fontSize = templateFont;
    it.height = 200;
    it.width = st.itemW;
  }
  const CheckListName name = fCheckListName(nameChars);
  it.tip = name.tooltip;
  it.fontSize -= name.shrink;
  return it;
}

}  // namespace hm
