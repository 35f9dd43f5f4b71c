#pragma once
// Scripted dialogs that say, as each message and save dialog comes up, what
// it is (`at`), so that a test can read what stands under it or hand the
// program what the user does next (a close typed right after the file name).
#include <functional>
#include <string>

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
};

}  // namespace hm::test
