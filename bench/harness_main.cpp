// hm-harness: headless developer tool that runs the program's file
// procedures on files from the command line, without windows. Every message
// box answers its default button (its text goes to stderr); the settings
// live in memory for the run. Each command prints one JSON line and exits 0
// on success.
//
//   hm-harness roundtrip IN OUT.hme       read IN with the timetable reader
//                                          (an IN not ending in "hme", in any
//                                          case, with the older-format reader),
//                                          write it to OUT with the writer
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/datainit.h"
#include "common/globals.h"
#include "common/hmdread.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace hm {
namespace {

using Args = std::vector<std::string>;

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

std::string counts() {
  const TimetableData& d = gData;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "\"classes\":%d,\"rooms\":%d,\"subjects\":%d,\"teachers\":%d,\"groups\":%d,\"lessons\":%d",
                d.ClassCnt, d.RoomCnt, d.LessonCnt, d.TeachCnt, d.SJyugyoCnt, d.JyugyoCnt);
  return buf;
}

// The program opens a file with the current reader when its name ends in
// "hme" (any case), else with the older-format reader.
bool isCurrentFormat(const std::string& path) {
  std::string tail = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == "hme";
}

int cmdRoundtrip(const Args& a) {
  if (a.size() != 2) {
    std::fprintf(stderr, "usage: hm-harness roundtrip IN.hme|IN.hmd OUT.hme\n");
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  const int load = isCurrentFormat(a[0]) ? fDataLoad(a[0]) : fOldDataLoad(a[0], "HCLTSJ");
  const double loadMs = msSince(t0);
  int save = -1;
  double saveMs = 0;
  if (load == 0) {
    t0 = std::chrono::steady_clock::now();
    save = fDataSave(a[1]);
    saveMs = msSince(t0);
  }
  std::printf("{\"command\":\"roundtrip\",\"load\":%d,\"save\":%d,%s,\"load_ms\":%.2f,\"save_ms\":%.2f}\n", load, save,
              counts().c_str(), loadMs, saveMs);
  return load == 0 && save == 0 ? 0 : 1;
}

const std::map<std::string, std::function<int(const Args&)>>& commands() {
  static const std::map<std::string, std::function<int(const Args&)>> table = {
      {"roundtrip", cmdRoundtrip},
  };
  return table;
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
  using namespace hm;
  if (argc < 2 || !commands().count(argv[1])) {
    std::fprintf(stderr, "usage: hm-harness COMMAND ARGS...\ncommands:");
    for (const auto& [name, fn] : commands()) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  MemorySettingsStore settings;
  setSettingsStore(&settings);
  ScriptedDialogs dialogs;
  ScopedDialogService scoped(&dialogs);
  sDataInit();
  sItteInit();
  const int rc = commands().at(argv[1])(Args(argv + 2, argv + argc));
  // The messages the program showed, for the developer.
  for (const auto& m : dialogs.shown) std::fprintf(stderr, "[%s] %s\n", m.title.c_str(), m.text.c_str());
  setSettingsStore(nullptr);
  return rc;
}
