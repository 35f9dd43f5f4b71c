#pragma once
// The control band of the two auxiliary grid windows, 補助一覧表示
// (frmTenav2) and 関連情報の一覧表示 (frmTenav3): the shown items, the text
// size, the rows (拡大 / 縮小 and the slider), the cell width (|<< / >>|),
// 全体表示 and 横幅一杯, the scroll bars, the layout pass and the sizes kept
// in the window's settings section. Each window builds the controls where
// its own layout has them and keeps what is its own (designs and list kind,
// the undo buttons, the pointer over the grid); the band works on the
// window's controls through references, so it sees them once they are built.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"
#include "platform/qt/picture_box.h"
#include "views/grids/tenall.h"
#include "views/grids/tenall_layout.h"

namespace hm {

// Forgets the grabbed piece (a window losing the focus, a window closing).
void sTenavForgetGrab();
// A grid window lost the focus: the grabbed piece is forgotten, unless it is
// being dragged. Another window can take the focus in the middle of a drag
// (a window of its own, the desktop's); the drag then keeps its piece until
// the release, which drops it (with the drop's own messages) or lets it go.
void sTenavLostFocus();
// Esc during a run asks the run to stop.
void sTenavEscStop(int keyAscii);
// A grid window's guide on opening: text becomes the one message of the
// beginner guide queue, shown at once.
void sTenavGuideShow(const std::string& text);

class TenavBand {
 public:
  struct Controls {
    Form& form;
    TenallGrid& grid;
    PictureBox*& Pic1;
    QSlider*& Slider1;
    QScrollBar*& Vbar;
    QScrollBar*& Hbar;
    std::array<QPushButton*, 2>& Command1;  // 拡大, 縮小
    std::array<QPushButton*, 2>& Command2;  // |<<, >>|
    QPushButton*& Command7;                 // 全体表示 / 部分表示
    std::array<QCheckBox*, 4>& Check1;
    std::map<int, QRadioButton*>& Option4;  // 12 大, 10 中, 7 小
  };
  // section: the window's settings section of the moment; relayout and
  // repaint: the window's Form_Resize and Form_Paint.
  TenavBand(Controls c, TenallVars& v, std::function<std::string()> section, std::function<void()> relayout,
            std::function<void()> repaint);

  // ---- the opening ----
  // The shown items from the section (先生名 and 科目名 where none is stored).
  void readChecks(const std::string& sec);
  // The stored cell height, when the section holds a number.
  std::optional<int32_t> storedYdiff(const std::string& sec) const;
  // The text size option of ratio ticked without its click.
  void showFontRatio(int ratio);
  // The grid, bars and slider of the opening geometry; the bars and the
  // slider are off while they are set.
  void placeOpening(const TenallGeom& g, int vbarMax, int vbarLarge, int sliderValue);
  // A window opened during a run: the whole list when every row is shown.
  void wholeWhileRunning(int rows);

  // ---- the layout pass ----
  void enableScrollers(bool on);
  // Holds the window to its least size and lays the grid out for rows rows
  // under rule; the bars' maxima are set quietly when quietBars, otherwise a
  // maximum below a bar's value moves it and its change redraws. False when
  // nothing was laid out (minimized, or no item shown).
  bool layoutPass(int rows, const GridLayoutRule& rule, bool quietBars);

  // ---- sizes kept in the section ----
  // Writes YMAX, XMAX, Hiritu, the window size and the cell sizes when any
  // of them changed since the last write.
  void saveSizes();
  // The next saveSizes writes whatever it holds.
  void forgetSaved() { savedSizes_.clear(); }
  void saveYoko();

  // ---- the controls ----
  // Keeps at least one item shown.
  void Check1_Click(int index);
  void setCheck1(int index, int value);
  // The text size, kept under sizeSection.
  void Option4_Click(int ratio, const std::string& sizeSection);
  // 拡大 (index 0) shows one row less, 縮小 one more.
  void Command1_Click(int index);
  void Slider1_Change();
  // >>| (1) widens the cells, |<< (0) narrows them, each to the next width
  // that shows another column count. narrowStops: |<< goes off at the
  // narrowest width or when more than 8 columns a day would show.
  void Command2_Click(int index, bool narrowStops);
  void Command7_Click(int rows);
  void Command9_Click();
  // Once the run is over the window takes input again; every tick repaints.
  void Timer1_Timer(FormTimer& timer);
  // Redraws the cells from column firstCol on after a scroll, with the drop
  // marks of the grabbed piece when marks.
  void scrollRedraw(int firstCol, bool marks);

 private:
  Controls c_;
  TenallVars& v_;
  std::function<std::string()> section_;
  std::function<void()> relayout_, repaint_;
  std::string savedSizes_;
};

}  // namespace hm
