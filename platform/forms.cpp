/*
 * Keeps the list of loaded windows and passes calls made by id or class name on to them, next to
 * hooks through which outside code supplies showing, edit gating and help. The list holds plain
 * pointers that it does not own, so a window must unregister before it is destroyed. The shared
 * state sits in function-local statics without locks, which makes this code for one thread. Jobs
 * tell older windows from newer ones by id alone, which works because ids rise in load order.
 */
#include "platform/forms.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text.h"

namespace hm {

int32_t fFormArgInt(const FormArgs& a) {
  if (a.empty()) return 0;
  if (std::holds_alternative<int32_t>(a[0])) return std::get<int32_t>(a[0]);
  // lround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  if (std::holds_alternative<double>(a[0])) return static_cast<int32_t>(std::lround(std::get<double>(a[0])));
  return static_cast<int32_t>(std::lround(Val(std::get<std::string>(a[0]))));
}
namespace {

struct Entry {
  int id;
  FormHandle* form;
};

struct Registry {
  std::vector<Entry> entries;  // load order
  // Only counts up from 1, so 0 is free to mean no window, and the id of an unloaded window is not
  // handed to a later one.
  int nextId = 1;
  ScreenTwips screen;
};

Registry& registry() {
  static Registry r;
  return r;
}

FormHandle* find(int id) {
  for (const Entry& e : registry().entries)
    if (e.id == id) return e.form;
  return nullptr;
}

}  // namespace

int registerForm(FormHandle* form) {
  Registry& r = registry();
  // A window registered again keeps its first id and its place in the load order.
  for (const Entry& e : r.entries)
    if (e.form == form) return e.id;
  const int id = r.nextId++;
  r.entries.push_back({id, form});
  return id;
}

void unregisterForm(FormHandle* form) {
  auto& v = registry().entries;
  v.erase(std::remove_if(v.begin(), v.end(), [form](const Entry& e) { return e.form == form; }), v.end());
}

std::vector<FormInfo> loadedForms() {
  std::vector<FormInfo> out;
  out.reserve(registry().entries.size());
  // This walks the live list, so the getters called here must not register or unregister a window.
  for (const Entry& e : registry().entries) {
    FormInfo info;
    info.id = e.id;
    info.className = e.form->handleClassName();
    info.enabled = e.form->handleEnabled();
    info.visible = e.form->handleVisible();
    info.windowState = e.form->handleWindowState();
    out.push_back(std::move(info));
  }
  return out;
}

int loadedFormCount() { return static_cast<int>(registry().entries.size()); }

bool isFormLoaded(int id) { return find(id) != nullptr; }

bool callForm(int id, const std::string& proc, const FormArgs& args) {
  FormHandle* f = find(id);
  return f && f->handleCall(proc, args);
}

bool formProperty(int id, const std::string& name, std::string& value) {
  const FormHandle* f = find(id);
  return f && f->handleProperty(name, value);
}

bool setFormEnabled(int id, bool enabled) {
  FormHandle* f = find(id);
  if (!f) return false;
  f->handleSetEnabled(enabled);
  return true;
}

bool setFormWindowState(int id, int state) {
  FormHandle* f = find(id);
  if (!f) return false;
  f->handleSetWindowState(state);
  return true;
}

bool formZOrder(int id) {
  FormHandle* f = find(id);
  if (!f) return false;
  f->handleZOrder();
  return true;
}

bool unloadForm(int id) {
  FormHandle* f = find(id);
  return f && f->handleUnload();
}

// With windows 1, 2 and 3 of the class, where the procedure on 1 unloads 2, the call for 2 finds
// no entry, 3 still runs and the result is 2. A window loaded on the way is not called.
int callForms(const std::string& className, const std::string& proc, const FormArgs& args) {
  int n = 0;
  // A procedure may load or unload windows; walk a snapshot of the ids.
  for (const FormInfo& info : loadedForms())
    if (info.className == className && callForm(info.id, proc, args)) ++n;
  return n;
}

namespace {
std::function<bool(const std::string&, bool)>& showHook() {
  static std::function<bool(const std::string&, bool)> h;
  return h;
}
}  // namespace

bool fFormShow(const std::string& className, bool modal) {
  // Calls a copy, so the running function stays alive even if the hook is replaced during a modal
  // show.
  auto hook = showHook();
  return hook && hook(className, modal);
}

void setFormShowHook(std::function<bool(const std::string& className, bool modal)> hook) {
  showHook() = std::move(hook);
}

namespace {
std::function<bool()>& editGate() {
  static std::function<bool()> gate;
  return gate;
}
}  // namespace

bool fEditAllowed() {
  const auto gate = editGate();
  return !gate || gate();
}
void setEditGate(std::function<bool()> gate) { editGate() = std::move(gate); }

namespace {
std::function<bool(const std::string&)>& showNewHook() {
  static std::function<bool(const std::string&)> h;
  return h;
}
}  // namespace

bool fFormShowNew(const std::string& className) {
  auto hook = showNewHook();
  return hook && hook(className);
}

void setFormShowNewHook(std::function<bool(const std::string& className)> hook) {
  showNewHook() = std::move(hook);
}

ScreenTwips screenTwips() { return registry().screen; }
void setScreenTwips(ScreenTwips size) { registry().screen = size; }

StubForm::StubForm(std::string name, bool vis) : className(std::move(name)), visible(vis) {
  id_ = registerForm(this);
}

StubForm::~StubForm() {
  if (id_ != 0) unregisterForm(this);
}

bool StubForm::handleUnload() {
  if (refuseUnload) return false;
  unregisterForm(this);
  id_ = 0;
  visible = false;
  return true;
}

bool StubForm::handleCall(const std::string& proc, const FormArgs& args) {
  if (!procedures.empty() && std::find(procedures.begin(), procedures.end(), proc) == procedures.end())
    return false;
  // Both lists grow together, so the same index in each is the same call; a refused name enters
  // neither.
  calls.push_back(proc);
  callArgs.push_back(args);
  return true;
}

bool StubForm::handleProperty(const std::string& name, std::string& value) const {
  auto it = properties.find(name);
  if (it == properties.end()) return false;
  value = it->second;
  return true;
}

namespace {
// The jobs under way and the first window id given out after the outermost
// began.
struct Jobs {
  int depth = 0;
  int firstNewId = 0;
  std::function<void()> ended;
};
Jobs& jobs() {
  static Jobs j;
  return j;
}
}  // namespace

JobUnderWay::JobUnderWay() {
  Jobs& j = jobs();
  // Only the outermost job sets the mark. If it starts with nextId at 5, windows 1 to 4 are held;
  // a nested job begun after window 5 opens leaves the mark at 5, so 5 can still close.
  if (j.depth++ == 0) j.firstNewId = registry().nextId;
}

JobUnderWay::~JobUnderWay() {
  Jobs& j = jobs();
  // The depth is already 0 when the hook runs, so fJobHoldsForm answers false inside it and a
  // waiting close can go through. An exception leaving the hook would end the program, as this is
  // a destructor.
  if (--j.depth == 0 && j.ended) j.ended();
}

bool fJobHoldsForm(int formId) {
  const Jobs& j = jobs();
  return j.depth > 0 && formId != 0 && formId < j.firstNewId;
}

void setJobEndedHook(std::function<void()> hook) { jobs().ended = std::move(hook); }

namespace {
std::function<bool(const std::string&, int)>& helpHook() {
  static std::function<bool(const std::string&, int)> hook;
  return hook;
}
}  // namespace

bool sHelpOpen(const std::string& file, int topic) { return helpHook() ? helpHook()(file, topic) : false; }

// There is one slot and no getter, so a new hook drops the previous one for good.
void setHelpOpenHook(std::function<bool(const std::string& file, int topic)> hook) { helpHook() = std::move(hook); }

}  // namespace hm
