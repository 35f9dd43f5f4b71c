#pragma once
// Scripted dialogs that say, as each message and save dialog comes up, what
// it is (`at`), so that a test can read what stands under it or hand the
// program what the user does next (a close typed right after the file name).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"

namespace hm::test {

class WatchedDialogs : public ScriptedDialogs {
public:
  std::function<void(const std::string&)> at;
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    if (at) at(req.text);
    return ScriptedDialogs::msgBox(req);
  }
  std::string fileDialog(const FileDialogRequest& req) override {
    if (at) at("the save dialog");
    return ScriptedDialogs::fileDialog(req);
  }
  // What the user does right after the file name (a close typed ahead) runs
  // in the save dialog's last loop turn; each message is noted in `seen`
  // with what `state` tells as it comes up.
  void afterTheName(std::function<void()> then, std::function<std::string()> state) {
    at = [this, then = std::move(then), state = std::move(state)](const std::string& what) {
      if (what == "the save dialog") then();
      else seen.push_back(what + ": " + state());
    };
  }
  std::vector<std::string> seen;
};

}  // namespace hm::test
