#pragma once
// A window of the program. Child windows live in the main window (MdiForm)
// when there is one; dialogs are top-level and may be shown modal. Each
// window registers itself under its class name on creation (its load), so
// the logic can reach it through platform/forms.h, and publishes its public
// procedures and a few values by name for that. Sizes and positions are in
// twips; the window state is 0 normal, 1 minimised, 2 maximised.
//
// Windows are created with new and delete themselves when unloaded; keep a
// QPointer, or ask isLoaded(), to know whether one is still there.
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "platform/forms.h"
#include "platform/qt/focus_back.h"
#include "platform/qt/frame_size.h"

class QMdiArea;
class QMdiSubWindow;

namespace hm {

// The main window's client area, where the child windows made while it is
// there go, and over whose window the dialogs stand. The main window
// (MdiForm, which lies above the windows) hands it here as it is made and
// takes it back as it goes.
void sChildAreaSET(QMdiArea* area);

// The keys every window answers (sWindowKeysSET, window_keys), which lie
// above the windows: they hand their setting up here before main runs, and
// every window, the main window too, sets them up as it is made
// (sWindowKeysUp), so that the windows depend on nothing above them.
void sWindowKeysWaySET(void (*way)());
void sWindowKeysUp();

// The procedures and values a window publishes by name.
class FormTable {
public:
  void publish(const std::string& proc, std::function<void()> fn);
  void publish(const std::string& proc, std::function<void(const FormArgs&)> fn);
  void publishValue(const std::string& name, std::function<std::string()> fn);
  bool call(const std::string& proc, const FormArgs& args) const;
  bool value(const std::string& name, std::string& out) const;

private:
  std::map<std::string, std::function<void(const FormArgs&)>> procs_;
  std::map<std::string, std::function<std::string()>> values_;
};

class Form : public QWidget, public FormHandle, public FormTable {
  Q_OBJECT
public:
  enum class Kind { Child, Dialog };
  explicit Form(const std::string& className, Kind kind = Kind::Child);
  ~Form() override;

  const std::string& ClassName() const { return className_; }
  int formId() const { return id_; }
  bool isLoaded() const { return id_ != 0; }
  // True while the window runs its unload handler: it still answers calls,
  // but a request to open the window makes a new one.
  bool isClosing() const { return closing_; }
  Kind kind() const { return kind_; }

  std::string Caption() const;
  void setCaption(const std::string& caption);

  // The whole window (frame included), in twips; a child window's position
  // is inside the main window's client area.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);
  void Move(double left, double top, double width = -1, double height = -1);
  // The whole size of a child window in the normal state: its own while it is
  // normal, the one it goes back to while it is maximised or minimised (the
  // size a window stores for its next opening).
  double NormalWidth() const;
  double NormalHeight() const;
  // The inner area, in twips.
  double ScaleWidth() const;
  double ScaleHeight() const;
  // What the frame (borders, title bar) adds to the inner area, in twips. A
  // child window knows it from its creation, before its inner area is laid
  // out; a top-level window once the window manager has framed it.
  double FrameWidth() const;
  double FrameHeight() const;

  int WindowState() const;
  void setWindowState(int state);
  bool Visible() const;
  // The window's own enabled state, as the program set it. Qt's isEnabled()
  // also reads false for every child window while only the main window is
  // disabled (as it is while a step chain or a choice window holds the
  // user), which a window's own state does not follow.
  bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

  // Shows the window; modal runs the message loop until the window is
  // hidden or unloaded (dialogs only).
  void Show(bool modal = false);
  void Hide();
  // Closes the window through Form_Unload; false when that cancelled.
  bool Unload();
  // Brings the window to the front.
  void ZOrder();
  // A window without control box: a caption, and no window menu, minimise,
  // maximise or close box; the program closes it.
  void noControlBox();

  // A double click with the left button on the window's own area: its
  // background, or a disabled control, which passes the pointer on to the
  // window. An enabled control keeps its double clicks.
  std::function<void()> DblClick;

  // FormHandle
  std::string handleClassName() const override { return className_; }
  bool handleEnabled() const override { return isEnabled(); }
  void handleSetEnabled(bool on) override { setEnabled(on); }
  bool handleVisible() const override { return Visible(); }
  int handleWindowState() const override { return WindowState(); }
  void handleSetWindowState(int state) override { setWindowState(state); }
  void handleZOrder() override { ZOrder(); }
  bool handleUnload() override { return Unload(); }
  bool handleCall(const std::string& proc, const FormArgs& args) override { return call(proc, args); }
  bool handleProperty(const std::string& name, std::string& v) const override { return value(name, v); }

signals:
  void unloaded();
  void hidden();

protected:
  // Set cancel to a value other than 0 to keep the window open.
  virtual void Form_Unload(int& cancel) { (void)cancel; }
  // The inner area changed size, or the window was minimised or restored.
  virtual void Form_Resize() {}

  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  QWidget* frame() const;

  std::string className_;
  Kind kind_;
  int id_ = 0;
  bool closing_ = false;
  // The close comes from Unload(), the program's own.
  bool byCode_ = false;
  QMdiSubWindow* sub_ = nullptr;
  FrameSize frameSize_;
  // A child window's size when it was last in the normal state, in pixels.
  QSize normalSize_;
  // The control of the window that had the focus last: the one to have it
  // back when the window is enabled again.
  QPointer<QWidget> lastFocus_;
  QMetaObject::Connection focusWatch_;
};

}  // namespace hm
