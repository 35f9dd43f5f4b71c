/*
 * Shows an off-screen image as a widget, and turns Qt's mouse, key, paint and resize events into
 * calls of optional handlers, with places and sizes given in twips. Drawing goes to the image,
 * whose change hook asks for a repaint; paintEvent then copies the image to the screen. Boxes made
 * at run time live in an array that holds plain pointers, while their parent widget owns them. The
 * start picture is drawn apart from all this, into an image of its own.
 */
#include "platform/qt/picture_box.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/appfont.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/twips.h"

namespace hm {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), ImageSurface(QSize(1, 1)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  // A change drawn outside a paint event shows at the next repaint; inside
  // one (AutoRedraw off) the repaint is already under way.
  changed = [this] {
    if (!inPaint_) update();
  };
}

void PictureBox::setBackColor(int32_t color) {
  BackColor = color;
  Cls();
}

// The box takes the picture's size before it is cleared and drawn on; while it is visible,
// resize() runs the Resize handler at once, so that handler comes before the new picture.
void PictureBox::setPicture(const QImage& picture) {
  if (AutoSize && !picture.isNull()) resize(picture.size());
  Cls();
  PaintPicture(picture, 0, 0);
}

// A negative width or height keeps the present one: Move(0, 0, -1, 300) changes the height alone.
// Left and top have no such value.
void PictureBox::Move(double left, double top, double width, double height) {
  const double w = width < 0 ? Width() : width;
  const double h = height < 0 ? Height() : height;
  Twips::place(this, left, top, w, h);
}

double PictureBox::Left() const { return Twips::fromPixels(x()); }
double PictureBox::Top() const { return Twips::fromPixels(y()); }
double PictureBox::Width() const { return Twips::fromPixels(width()); }
double PictureBox::Height() const { return Twips::fromPixels(height()); }

void PictureBox::paintEvent(QPaintEvent*) {
  if (!AutoRedraw && Paint && !inPaint_) {
    // Keeps the handler's own drawing from asking for another repaint, which would call Paint
    // again without end.
    inPaint_ = true;
    Paint();
    inPaint_ = false;
  }
  QPainter p(this);
  p.drawImage(0, 0, image());
}

void PictureBox::resizeEvent(QResizeEvent*) {
  if (Resize) Resize();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  if (MouseDown)
    MouseDown(mouseButtonCode(e->button()), shiftCode(e->modifiers()), Twips::fromPixelsF(e->position().x()),
              Twips::fromPixelsF(e->position().y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  if (MouseMove)
    MouseMove(mouseButtonsCode(e->buttons()), shiftCode(e->modifiers()), Twips::fromPixelsF(e->position().x()),
              Twips::fromPixelsF(e->position().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  if (MouseUp)
    MouseUp(mouseButtonCode(e->button()), shiftCode(e->modifiers()), Twips::fromPixelsF(e->position().x()),
            Twips::fromPixelsF(e->position().y()));
  // The release that ends a double-click gives no second Click.
  const bool afterDouble = afterDblClick_;
  // Qt sends press, release, double-click, release: the first release gives Click, the second
  // finds the flag set and clears it for the next press.
  afterDblClick_ = false;
  if (Click && e->button() == Qt::LeftButton && !afterDouble && rect().contains(e->position().toPoint())) Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
  afterDblClick_ = true;
  if (DblClick && e->button() == Qt::LeftButton) DblClick();
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
  // Return and Esc go on to the window's buttons unless the box answers keys.
  if (!KeyDown && !KeyPress && fReturnOrEsc(e)) return QWidget::keyPressEvent(e);
  const int code = keyCode(e);
  // What KeyDown leaves in k decides below whether a key without a character goes on to the
  // window: 0 stops it here.
  int k = code;
  if (KeyDown && code != 0) KeyDown(k, shiftCode(e->modifiers()));
  int ascii = keyAscii(e);
  if (KeyPress && ascii != 0) KeyPress(ascii);
  // A key with no character that no handler swallowed goes on to the window
  // (F1 asks for its help there).
  if (ascii == 0 && (!KeyDown || k != 0)) QWidget::keyPressEvent(e);
}

QImage fStartPicture(const QString& text) {
  const QSize size(Twips::toPixels(8256), Twips::toPixels(6060));
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, QColor(224, 240, 255));
  g.setColorAt(1, QColor(160, 200, 240));
  p.fillRect(img.rect(), g);
  p.setPen(QColor(40, 60, 120));
  p.setFont(fJapaneseFont(24));
  p.drawText(img.rect(), Qt::AlignCenter, text);
  return img;
}

// An entry already there is returned whatever its index, and init is not run on it again. A new
// box stays hidden, and is entered only after init has returned.
PictureBox* fPictureArrayItem(PictureArray& arr, QWidget* owner, int index, bool create,
                              const std::function<void(PictureBox&)>& init) {
  auto it = arr.find(index);
  if (it != arr.end()) return it->second;
  if (!create || index < 1) return nullptr;
  auto* t = new PictureBox(owner);
  t->AutoRedraw = true;
  t->hide();
  init(*t);
  arr[index] = t;
  return t;
}

void sPictureArrayUnload(PictureArray& arr, int index) {
  auto it = arr.find(index);
  if (index < 1 || it == arr.end()) return;
  it->second->hide();
  // Freed from the event loop, so a box may be unloaded from its own handler; its index is free at
  // once.
  it->second->deleteLater();
  arr.erase(it);
}

// Entries below 1 stay: 0, 1, 2 leaves 0.
void sPictureArrayUnloadAll(PictureArray& arr) {
  for (auto it = arr.begin(); it != arr.end();) {
    if (it->first < 1) {
      ++it;
      continue;
    }
    it->second->hide();
    it->second->deleteLater();
    it = arr.erase(it);
  }
}

}  // namespace hm
