/*
 * Draws a print page into an image and turns double-clicks on a control into a callback. The
 * drawing works through gPrnRun and leaves it in preview mode, so a caller that needs the former
 * mode has to keep it.
 */
#include "print/prnpicture.h"

#include <QEvent>
#include <QWidget>

#include "platform/printer.h"
#include "platform/qt/qt_print_target.h"
#include "platform/qt/twips.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnrun.h"

namespace hm {

QImage fPrnPagePicture(double widthTwips, double heightTwips, int16_t page) {
  PrintTarget& prn = printers().target();
  // At least one pixel each way, since an image of size zero cannot be painted on.
  const QSize px(std::max(1, Twips::toPixels(widthTwips)), std::max(1, Twips::toPixels(heightTwips)));
  PreviewPrintTarget surface(px, widthTwips, heightTwips, prn.ScaleWidth(), prn.ScaleHeight());
  PrintRunState& r = gPrnRun;
  r.Mode = kPrnToPreview;
  r.WantedPage = page;
  r.PageTitle = fPrnPageTitle();
  prnPreviewPage(surface, page);
  return surface.image();
}

DblClickFilter::DblClickFilter(QWidget* target, std::function<void()> onDbl)
    : QObject(target), onDbl_(std::move(onDbl)) {
  target->installEventFilter(this);
}

bool DblClickFilter::eventFilter(QObject* o, QEvent* e) {
  // Without a callback the double-click goes on to the control as usual.
  if (e->type() == QEvent::MouseButtonDblClick && onDbl_) {
    onDbl_();
    return true;
  }
  return QObject::eventFilter(o, e);
}

}  // namespace hm
