#pragma once
// The loaded windows as the logic sees them, without knowing any window class.
//
// Every window registers itself on load with its class name ("frmJyugyo",
// "mdi2018", ...) and unregisters on unload; the registry keeps them in load
// order, which is the order the refreshes and the close-all commands walk.
// The logic calls a window's public procedures by name ("Form_Paint",
// "grdJyu_ALL", ...) and reads a few named values ("lblClass.Caption",
// "Picture2.Visible"). Windows are addressed by an id that stays valid only
// while the window is loaded, so a walk over a snapshot survives a procedure
// that unloads windows on the way.
//
// Also here: the re-entry flag that event procedures keep against being
// started again while they yield, and the help viewer, which this platform
// does not have.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace hm {

using FormArg = std::variant<int32_t, double, std::string>;
using FormArgs = std::vector<FormArg>;

// The first argument of a published call as a whole number: 0 when there is
// none or it is no number.
int32_t fFormArgInt(const FormArgs& a);

// Window states as the windows report and store them.
enum : int { WindowStateNormal = 0, WindowStateMinimized = 1, WindowStateMaximized = 2 };

// What a loaded window offers the registry. The Qt windows implement it; tests
// use StubForm.
class FormHandle {
public:
  virtual ~FormHandle() = default;
  virtual std::string handleClassName() const = 0;
  virtual bool handleEnabled() const = 0;
  virtual void handleSetEnabled(bool enabled) = 0;
  virtual bool handleVisible() const = 0;
  virtual int handleWindowState() const = 0;
  virtual void handleSetWindowState(int state) = 0;
  // Brings the window to the front.
  virtual void handleZOrder() = 0;
  // Closes the window through its own close handling; false when it refused.
  virtual bool handleUnload() = 0;
  // Runs a public procedure; false when the window has none of that name.
  virtual bool handleCall(const std::string& proc, const FormArgs& args) = 0;
  // Reads a named value; false when the window has none of that name.
  virtual bool handleProperty(const std::string& name, std::string& value) const = 0;
};

struct FormInfo {
  int id = 0;
  std::string className;
  bool enabled = true;
  bool visible = false;
  int windowState = WindowStateNormal;
};

// Registration, done by the windows themselves (and StubForm).
int registerForm(FormHandle* form);  // returns the window's id
void unregisterForm(FormHandle* form);

// The loaded windows in load order.
std::vector<FormInfo> loadedForms();
int loadedFormCount();
bool isFormLoaded(int id);

// Each returns false when the window is no longer loaded (or, for callForm
// and formProperty, has no such procedure or value; for unloadForm, refused).
bool callForm(int id, const std::string& proc, const FormArgs& args = {});
bool formProperty(int id, const std::string& name, std::string& value);
bool setFormEnabled(int id, bool enabled);
bool setFormWindowState(int id, int state);
bool formZOrder(int id);
bool unloadForm(int id);

// Calls the procedure on every loaded window of the class, in load order;
// returns how many windows ran it.
int callForms(const std::string& className, const std::string& proc, const FormArgs& args = {});

// Shows a window by class name, loading it first when needed: modeless (in
// front, normal state) or modal (returns when it has closed). The windows
// layer installs the way to create windows; without it, or for a window that
// is not built, nothing shows and the result is false, so a command goes on
// without the window.
bool fFormShow(const std::string& className, bool modal);
void setFormShowHook(std::function<bool(const std::string& className, bool modal)> hook);

// The gate of a command that rewrites the tables, or of a window that edits
// them, asked by every road that reaches them: the menus (through their
// entries' kinds), a double click, Return or Space that opens an editor, a
// view's own commit into a record, a detail sheet's opening. The program sets
// what it answers (the builder's main window: while a run holds the tables,
// false after the busy message); with none set, or when it says yes, true.
// A road that is refused does nothing more.
bool fEditAllowed();
void setEditGate(std::function<bool()> gate);

// Shows a further window of the class, modeless, in front and in the normal
// state, also while others of the class are open: the windows of which
// several may be open at once (the detail sheets). Installed by the windows
// layer like the show above; without it, or for a window not built, false.
bool fFormShowNew(const std::string& className);
void setFormShowNewHook(std::function<bool(const std::string& className)> hook);

// Screen size in twips, for centring windows. The Qt side installs the real
// screen; without it a 1024 x 768 screen at 96 dpi is assumed.
struct ScreenTwips {
  int width = 15360;
  int height = 11520;
};
ScreenTwips screenTwips();
void setScreenTwips(ScreenTwips size);

// Test stand-in for a window: records the procedures called on it, answers
// values from a table and can refuse to unload. Registers in its constructor,
// unregisters in its destructor (or when unloaded).
class StubForm : public FormHandle {
public:
  explicit StubForm(std::string className, bool visible = true);
  ~StubForm() override;
  StubForm(const StubForm&) = delete;
  StubForm& operator=(const StubForm&) = delete;

  int id() const { return id_; }
  bool loaded() const { return id_ != 0; }

  std::string className;
  bool enabled = true;
  bool visible = true;
  int windowState = WindowStateNormal;
  bool refuseUnload = false;
  int zOrderCount = 0;
  // When not empty, only these procedures exist; otherwise every name does.
  std::vector<std::string> procedures;
  std::map<std::string, std::string> properties;
  std::vector<std::string> calls;  // procedure names in call order
  std::vector<FormArgs> callArgs;

  std::string handleClassName() const override { return className; }
  bool handleEnabled() const override { return enabled; }
  void handleSetEnabled(bool e) override { enabled = e; }
  bool handleVisible() const override { return visible; }
  int handleWindowState() const override { return windowState; }
  void handleSetWindowState(int s) override { windowState = s; }
  void handleZOrder() override { ++zOrderCount; }
  bool handleUnload() override;
  bool handleCall(const std::string& proc, const FormArgs& args) override;
  bool handleProperty(const std::string& name, std::string& value) const override;

private:
  int id_ = 0;
};

// Re-entry flag of an event procedure that yields to the message loop (a
// DoEvents, a modal message box) and may be started again meanwhile, for
// example by a timer tick. The procedure keeps the flag (a member or a
// static) and opens a guard first:
//     ReentryGuard guard(busyFlag_);
//     if (!guard) return;
// The guard sets the flag and clears it when the procedure returns by any way.
class ReentryFlag {
public:
  bool isSet() const { return set_; }

private:
  friend class ReentryGuard;
  bool set_ = false;
};

class ReentryGuard {
public:
  explicit ReentryGuard(ReentryFlag& flag) : flag_(flag), entered_(!flag.set_) {
    if (entered_) flag_.set_ = true;
  }
  ~ReentryGuard() {
    if (entered_) flag_.set_ = false;
  }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;
  // False when the procedure is already running: return at once.
  explicit operator bool() const { return entered_; }

private:
  ReentryFlag& flag_;
  bool entered_;
};

// A job the user asked for that turns the message loop as it goes (a print,
// an output, a save, the road of a window's button): a close the user asks
// meanwhile of a window that was open before the job began (the main window
// among them) would take the job's windows away under it, or ask about
// saving before the save asked for is written. Such a close waits: the
// platform refuses it and asks it again, as the window system would, once
// the last job has ended. The job holds one for its whole length:
//     const JobUnderWay job;
// Windows the job opens itself (its modal windows) close as ever.
class JobUnderWay {
public:
  JobUnderWay();
  ~JobUnderWay();
  JobUnderWay(const JobUnderWay&) = delete;
  JobUnderWay& operator=(const JobUnderWay&) = delete;
};
// Whether a close asked of the loaded window of this id waits for a job.
bool fJobHoldsForm(int formId);
// Called once the last job under way has ended.
void setJobEndedHook(std::function<void()> hook);

// Opens a help file at a topic (0 = contents). There is no viewer for the
// classic help files on this platform, so without a viewer hook it reports
// failure and the caller decides whether to say so.
bool sHelpOpen(const std::string& file, int topic);
// Installs the viewer that sHelpOpen asks (nullptr: none); tests record the
// requests through it.
void setHelpOpenHook(std::function<bool(const std::string& file, int topic)> hook);

}  // namespace hm
