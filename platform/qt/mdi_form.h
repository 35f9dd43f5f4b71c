#pragma once
// The main window: a multiple-document frame whose child windows (Form of
// kind Child) live in its client area. There is one per process; child
// windows created while it exists go into it. It registers under its class
// name like every window, first in load order.
#include <QMainWindow>
#include <string>

#include "platform/forms.h"
#include "platform/qt/form.h"
#include "platform/qt/normal_rect.h"

class QMdiArea;

namespace hm {

class Menus;

class MdiForm : public QMainWindow, public FormHandle, public FormTable {
  Q_OBJECT
public:
  explicit MdiForm(const std::string& className);
  ~MdiForm() override;

  static MdiForm* instance();
  QMdiArea* mdiArea() const { return area_; }
  Menus& menus() const { return *menus_; }

  const std::string& ClassName() const { return className_; }
  int formId() const { return id_; }
  bool isLoaded() const { return id_ != 0; }

  std::string Caption() const;
  void setCaption(const std::string& caption);

  // The whole window in twips. While the window is maximised or minimised,
  // and on its way back from there until it stands at it, they give its
  // normal rectangle, the one it is put back at.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  // A size larger than the screen's available area is cut to it. A
  // maximised or minimised window takes the rectangle when it is next normal.
  void Move(double left, double top, double width = -1, double height = -1);
  double ScaleWidth() const;   // the client area of the child windows
  double ScaleHeight() const;

  int WindowState() const;
  void setWindowState(int state);
  bool Visible() const { return isVisible(); }
  void Show() { show(); }
  // Shows the window and waits, a moment at most, until the window system
  // has given it the activation. A window shown right after it (a start-up
  // window) then comes over the active window and takes the activation;
  // shown while the manager was still handing it to this one, it came now
  // and then without it, the keys with no control of either window. False
  // when the window was closed meanwhile (the user closed the program as it
  // came up): its close has run, and nothing is to come after it.
  bool ShowActive();
  void Hide() { hide(); }
  bool Unload() { return !isLoaded() || close(); }
  void ZOrder();

  // 0 cascade, 1 tile horizontally, 2 line up the minimised windows.
  void Arrange(int how);
  // The child window in front, or null.
  Form* ActiveForm() const;

  // FormHandle
  std::string handleClassName() const override { return className_; }
  bool handleEnabled() const override { return isEnabled(); }
  void handleSetEnabled(bool on) override { setEnabled(on); }
  bool handleVisible() const override { return isVisible(); }
  int handleWindowState() const override { return WindowState(); }
  void handleSetWindowState(int state) override { setWindowState(state); }
  void handleZOrder() override { ZOrder(); }
  bool handleUnload() override { return Unload(); }
  bool handleCall(const std::string& proc, const FormArgs& args) override { return call(proc, args); }
  bool handleProperty(const std::string& name, std::string& v) const override { return value(name, v); }

protected:
  // Set cancel to a value other than 0 to keep the program running.
  virtual void MDIForm_Unload(int& cancel) { (void)cancel; }
  virtual void MDIForm_Resize() {}
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  friend class MdiFormWatch;
  QRect wholeRect() const;
  bool normalNow() const;
  bool framedNow() const;
  void normalPlace(const QRect& to);
  void normalWait();
  void normalShown();
  void normalStateChanged();
  void normalSettled();

  std::string className_;
  // The whole rectangle of the window in the normal state, in pixels.
  NormalRect normal_;
  int id_ = 0;
  QMdiArea* area_;
  Menus* menus_;
};

// The size of what holds a window, in twips, for centring it there: the
// client area of the main window for a child window in it, the screen for a
// top-level window.
ScreenTwips fHolderTwips(const Form& form);

}  // namespace hm
