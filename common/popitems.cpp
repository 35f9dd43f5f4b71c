/*
 * Holds an enabled flag and a caption for each menu item in a single map, created on first use.
 * The setters write the map and then hand the item's full state to the hook, if one is set. A
 * reset replaces the map without calling the hook, so a window already open takes the new states
 * only through sPopItemsEach.
 */
#include "common/popitems.h"

#include <map>

namespace hm {

namespace {

struct ItemState {
  bool enabled = true;
  std::string caption;
};

// An empty caption means that none was set here, not that the item should show no text.
std::map<std::string, ItemState> startStates() {
  std::map<std::string, ItemState> m;
  for (const char* p : {"popC", "popR", "popL", "popT", "popSA"}) {
    m[std::string(p) + "INS"] = {true, "新規挿入"};
    m[std::string(p) + "CUT"] = {true, ""};
    m[std::string(p) + "PASTE"] = {false, ""};
  }
  for (const char* n : {"popJCINS", "popJPASTE", "popKCINS", "popKPASTE"}) m[n] = {false, ""};
  return m;
}

std::map<std::string, ItemState>& states() {
  static std::map<std::string, ItemState> m = startStates();
  return m;
}

std::function<void(const std::string&, bool, const std::string&)>& hook() {
  static std::function<void(const std::string&, bool, const std::string&)> h;
  return h;
}

// Called after the map is written, so the hook gets the new value together with the one left
// unchanged.
void changed(const std::string& item) {
  const ItemState& s = states()[item];
  if (hook()) hook()(item, s.enabled, s.caption);
}

}  // namespace

void sPopItemEnable(const std::string& item, bool enabled) {
  states()[item].enabled = enabled;
  changed(item);
}

void sPopItemCaption(const std::string& item, const std::string& caption) {
  states()[item].caption = caption;
  changed(item);
}

bool fPopItemEnabled(const std::string& item) {
  // Looks up without inserting: an unknown item counts as enabled and does not then turn up in
  // sPopItemsEach.
  auto it = states().find(item);
  return it == states().end() || it->second.enabled;
}

std::string fPopItemCaption(const std::string& item) {
  auto it = states().find(item);
  return it == states().end() ? std::string() : it->second.caption;
}

void sPopItemsReset() { states() = startStates(); }

void sPopItemsEach(const std::function<void(const std::string&, bool, const std::string&)>& fn) {
  for (const auto& [name, s] : states()) fn(name, s.enabled, s.caption);
}

void setPopItemHook(std::function<void(const std::string&, bool, const std::string&)> hook_) {
  hook() = std::move(hook_);
}

}  // namespace hm
