#pragma once
// The picture box: a control that the windows draw on in twips (see
// DrawSurface) and that turns mouse and key input into the classic event
// procedures with twips coordinates. Everything drawn goes into a backing
// image, so a repaint by the window system shows it again without running the
// drawing code; with AutoRedraw off the Paint event runs first on every
// repaint, for windows that draw from their paint procedure.
#include <QWidget>
#include <functional>
#include <map>

#include "platform/qt/image_surface.h"

namespace hm {

class PictureBox : public QWidget, public ImageSurface {
  Q_OBJECT
public:
  explicit PictureBox(QWidget* parent = nullptr);

  bool AutoRedraw = false;
  // Clears to BackColor when set, as the classic control does.
  void setBackColor(int32_t color);
  // Clears and shows the picture at the top left in its own size; with
  // AutoSize the box takes the picture's size.
  bool AutoSize = false;
  void setPicture(const QImage& picture);

  // Places and sizes the box inside its parent, in twips.
  void Move(double left, double top, double width = -1, double height = -1);
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;

  // Event procedures; x and y in twips.
  std::function<void()> Paint;
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void()> Resize;

protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  QSize wantedSize() const override { return size(); }

private:
  bool inPaint_ = false;
  bool afterDblClick_ = false;
};

// A control array of picture boxes by index; element 0 is the design's
// template and is never unloaded.
using PictureArray = std::map<int, PictureBox*>;
// Element index: the loaded box, or with create (index >= 1) a new hidden
// box with its own backing image, set up by init; nullptr otherwise.
PictureBox* fPictureArrayItem(PictureArray& arr, QWidget* owner, int index, bool create,
                              const std::function<void(PictureBox&)>& init);
// Hides and frees element index (>= 1) when it is loaded.
void sPictureArrayUnload(PictureArray& arr, int index);
// Unloads every element but the template.
void sPictureArrayUnloadAll(PictureArray& arr);

// The picture of the programs' start-up dialogs: the text in large letters
// on a calm field, 8256 × 6060 twips.
QImage fStartPicture(const QString& text);

}  // namespace hm
