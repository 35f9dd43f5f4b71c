#pragma once
// The list of recently used timetable files, kept in the settings section
// Recent: Num entries (keys "1".."Num", "1" the most recent), at most Max
// (default 12). USER LastFile is the path most recently put on top; the
// start-up dialog offers it as the previous file. The main window mirrors the
// list in its File menu after every change.
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

struct RecentState {
  int16_t RecentNum = 0;
  int16_t RecentMax = 12;
  std::string LastFile;  // in-memory copy of USER LastFile
};
inline RecentState gRecent;

// The stored paths 1..Num (Num also read into gRecent.RecentNum).
std::vector<std::string> fRecentList();
// The stored paths 1..Num of application app's recent list.
std::vector<std::string> fRecentPaths(const std::string& app);
// Puts the path on top of application app's list (Max defaulting to
// defaultMax) as sRecentAdd does; the number of entries after it.
int16_t fRecentPush(const std::string& app, const std::string& path, int16_t defaultMax);

// Puts the path on top: an entry already in the list moves up (exact
// comparison, letter case counts), a new one pushes the others down; when the
// list is full the oldest drops out. An empty path changes nothing.
void sRecentAdd(const std::string& path);
// Asks "<path>を最近扱ったファイルリストから削除しますか" and on Yes removes the
// path; the entries after it move up. Returns true when the list changed.
bool sRecentDel(const std::string& path);

}  // namespace hm
