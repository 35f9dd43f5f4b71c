#pragma once
// The creation log: the text the log window shows. The logic appends lines;
// the log window mirrors the text through the hook, and headless runs and tests
// read it back.
#include <functional>
#include <string>

namespace hm {

// Appends one line and its CR LF to the log text.
void sLogAdd(const std::string& line);
// Replaces the whole text (the log window's Text1 = "").
void sLogSet(const std::string& text);
const std::string& sLogText();
// Called after every change with the whole new text.
void setLogHook(std::function<void(const std::string& text)> hook);

}  // namespace hm
