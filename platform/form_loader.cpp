/*
 * Finds the first loaded window of a class in the registry, or runs the loader stored under that
 * class name, and then calls the procedure through the id that results.
 */
#include "platform/form_loader.h"

#include <map>

namespace hm {

namespace {

std::map<std::string, std::function<int()>>& loaders() {
  static std::map<std::string, std::function<int()>> l;
  return l;
}

}  // namespace

void setFormLoader(const std::string& className, std::function<int()> load) {
  loaders()[className] = std::move(load);
}

int fFormLoadedId(const std::string& className) {
  for (const FormInfo& f : loadedForms())
    if (f.className == className) return f.id;
  auto it = loaders().find(className);
  // An empty function stored for a class counts as no loader, since calling one would throw
  // std::bad_function_call.
  if (it == loaders().end() || !it->second) return 0;
  return it->second();
}

bool callFormLoading(const std::string& className, const std::string& proc, const FormArgs& args) {
  const int id = fFormLoadedId(className);
  return id != 0 && callForm(id, proc, args);
}

namespace {
bool gShowNoMemory = false;
}  // namespace

bool fFormShowNoMemory() { return gShowNoMemory; }
void sFormShowNoMemorySET(bool noMemory) { gShowNoMemory = noMemory; }

}  // namespace hm
