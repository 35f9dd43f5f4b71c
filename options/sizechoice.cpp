/*
 * Builds the framed row of three size buttons and returns pointers to them, keyed by font size;
 * the widgets belong to their Qt parents.
 */
#include "options/sizechoice.h"

#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"

namespace hm {

SizeChoice fSizeChoiceMake(QWidget* parent, std::function<void(int)> picked) {
  SizeChoice c;
  c.Frame4 = new QGroupBox(parent);
  c.Frame4->setFont(fJapaneseFont(6));
  Twips::place(c.Frame4, 120, 310, 2180, 340);
  c.Label2 = new QLabel(QString::fromUtf8("文字サイズ"), c.Frame4);
  c.Label2->setFont(fJapaneseFont(7.2));
  Twips::place(c.Label2, 120, 120, 745, 180);
  const std::pair<int, double> sizes[3] = {{13, 900}, {10, 1320}, {7, 1740}};
  const char* names[3] = {"大", "中", "小"};
  for (int k = 0; k < 3; ++k) {
    auto* o = new QRadioButton(QString::fromUtf8(names[k]), c.Frame4);
    o->setFont(fJapaneseFont(6));
    Twips::place(o, sizes[k].second, 120, 400, 156);
    const int r = sizes[k].first;
    // clicked comes from the user's clicks and not from setChecked, so presetting a size in code
    // does not call picked.
    QObject::connect(o, &QRadioButton::clicked, parent, [picked, r] { picked(r); });
    c.Option4[r] = o;
  }
  return c;
}

}  // namespace hm
