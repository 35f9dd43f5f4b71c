#pragma once
// Enabled states and captions of the main window's pop-up menu items, as the
// list-editing commands set them. The logic keeps them here; the main window
// mirrors every change onto its menus through the hook and takes all of them
// over when it is created.
#include <functional>
#include <string>

namespace hm {

void sPopItemEnable(const std::string& item, bool enabled);
void sPopItemCaption(const std::string& item, const std::string& caption);
bool fPopItemEnabled(const std::string& item);
// "" for an item whose caption was never set here.
std::string fPopItemCaption(const std::string& item);

// Back to the states at program start (貼り付け of the lists and 複写行挿入 /
// 貼り付け of the lesson table and the easy setting disabled, the insert
// items reading "新規挿入", everything else enabled).
void sPopItemsReset();
// Calls fn for every item whose state is kept here.
void sPopItemsEach(const std::function<void(const std::string& item, bool enabled, const std::string& caption)>& fn);

void setPopItemHook(std::function<void(const std::string& item, bool enabled, const std::string& caption)> hook);

}  // namespace hm
