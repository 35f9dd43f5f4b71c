/*
 * Keeps the log text and one hook in function-local statics; each append or replacement hands the
 * hook the whole text, and with no hook set only the text changes.
 */
#include "common/runlog.h"

namespace hm {

namespace {

std::string& text() {
  static std::string t;
  return t;
}

std::function<void(const std::string&)>& hook() {
  static std::function<void(const std::string&)> h;
  return h;
}

}  // namespace

void sLogAdd(const std::string& line) {
  text() += line;
  text() += "\r\n";
  if (hook()) hook()(text());
}

void sLogSet(const std::string& t) {
  text() = t;
  if (hook()) hook()(text());
}

const std::string& sLogText() { return text(); }

void setLogHook(std::function<void(const std::string& text)> h) { hook() = std::move(h); }

}  // namespace hm
