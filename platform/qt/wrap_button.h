#pragma once
// A push button that wraps its own caption onto further lines where the
// caption does not fit its width (at blanks first, else between characters),
// centred in the button: the tall buttons whose captions are longer than the
// button is wide. The caption is the button's own, not the one-line text of
// QPushButton (which stays empty).
#include <QPushButton>
#include <QString>

namespace hm {

class WrapButton : public QPushButton {
  Q_OBJECT
public:
  WrapButton(const QString& caption, QWidget* parent);
  const QString& caption() const { return caption_; }
  // The caption's area, and the size the wrapped caption needs in it.
  QRect captionRect() const;
  QSize captionNeeds() const;
  // The caption with a line break at each blank where the line is full; a
  // part wider than a line is wrapped inside itself when drawn.
  QString laidOutCaption() const;

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  QString caption_;
};

}  // namespace hm
