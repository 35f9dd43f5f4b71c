#pragma once
// The page pictures of the two previews: a picture box inside a viewport
// frame showing one page of the current print, drawn by the print engine
// on a picture in the printer's coordinates. Both previews redraw on their
// own events and never from a paint of the window system: the picture box
// keeps what was drawn.
#include <QImage>
#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

namespace hm {

// Page `page` of the current kind on a picture of width × height twips
// (the printer's page scaled to it). Sets the run to the preview, the page
// wanted and the footer title; LastPage rises when a further page follows.
QImage fPrnPagePicture(double widthTwips, double heightTwips, int16_t page);

// A control that swallows double-clicks into a callback: the option
// buttons of the print windows are double-clicked as well as clicked.
class DblClickFilter : public QObject {
public:
  DblClickFilter(QWidget* target, std::function<void()> onDbl);

protected:
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  std::function<void()> onDbl_;
};

}  // namespace hm
