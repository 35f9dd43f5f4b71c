/*
 * Loads gakuji.ini into gOut.GakujiIni and writes the file back with uniform key spellings. Each
 * line is split at its "=", keyOf identifies the key, and valueOf finds the field it fills. A
 * value is taken only when a file is found for it; otherwise it is set aside for the rewrite. When
 * the file cannot be read, the defaults set at the start stand and nothing is written.
 */
#include "common/names/gakuji.h"

#include <array>
#include <string>
#include <string_view>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/names/nameappend.h"
#include "common/names/nametext.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace hm {

namespace {

// kNoKey must stay last because it also sizes the taken array in GakujiIniLoad. A new key needs an
// entry in kKeys and a case in valueOf.
enum GakujiKey { kInit, kClass, kRoom, kLesson, kTeach, kJkantan, kGout, kNoKey };

struct KeyDef {
  GakujiKey key;
  std::string_view upper;  // the written spelling
  std::array<std::string_view, 4> spellings;
};

constexpr std::array<KeyDef, 7> kKeys = {{
    {kInit, "INIT", {"init", "Init", "INIT", ""}},
    {kClass, "CLASS", {"class", "Class", "CLASS", ""}},
    {kRoom, "ROOM", {"room", "Room", "ROOM", ""}},
    {kLesson, "LESSON", {"lesson", "Lesson", "LESSON", ""}},
    {kTeach, "TEACH", {"teach", "Teach", "TEACH", ""}},
    {kJkantan, "JKANTAN", {"jkantan", "Jkantan", "JKantan", "JKANTAN"}},
    {kGout, "GOUT", {"gout", "Gout", "GOut", "GOUT"}},
}};

// Only the listed spellings match, so "iNit" is no key.
GakujiKey keyOf(std::string_view k) {
  if (k.empty()) return kNoKey;
  for (const KeyDef& d : kKeys)
    for (std::string_view s : d.spellings)
      if (s == k) return d.key;
  return kNoKey;
}

// Gives nullptr for kInit and kNoKey, so callers must sort those out before dereferencing.
std::string* valueOf(GakujiIniRec& g, GakujiKey k) {
  switch (k) {
    case kClass: return &g.CLASS;
    case kRoom: return &g.ROOM;
    case kLesson: return &g.LESSON;
    case kTeach: return &g.TEACH;
    case kJkantan: return &g.JKANTAN;
    case kGout: return &g.GOUT;
    default: return nullptr;
  }
}

}  // namespace

void GakujiIniLoad() {
  ScopedCurDir keepDir;
  OutputState& o = gOut;
  GakujiIniRec& g = o.GakujiIni;
  g.CLASS.clear();
  g.LESSON.clear();
  g.TEACH.clear();
  g.ROOM = "特別教室.dat";
  g.GOUT = "時間割data.txt";
  // JKANTAN still holds its earlier value here and is cleared only once the file has been read.
  o.GakujiAuto = g.JKANTAN.empty() ? 0 : 1;

  const std::string apl = gData.AplPath;
  const std::string path = apl + "gakuji.ini";
  // A byte that is no character reads as the "?" the rewrite below puts out.
  std::string text;
  if (fReadTextCp932(path, text) != 0) return;
  g.JKANTAN.clear();

  // What the rewrite keeps for a key none of whose lines was taken: the value
  // of its last line, so that a path to a file not made yet survives.
  GakujiIniRec kept;
  std::array<bool, kNoKey> taken{};
  for (const std::string& raw : fTextLines(text)) {
    const std::string line = fBlankMarks(raw, {"\t", "\"", "“", "”"});
    const std::size_t eq = line.find('=');
    // Exactly one "=" is required; a path that contains another makes the line ignored.
    if (eq == std::string::npos || line.find('=', eq + 1) != std::string::npos) continue;
    const GakujiKey key = keyOf(Trim(std::string_view(line).substr(0, eq)));
    if (key == kNoKey) continue;
    if (key == kInit) {
      o.GakujiAuto = 1;
      continue;
    }
    const std::string value = Trim(std::string_view(line).substr(eq + 1));
    // The value is tried as written, then under the application folder. Of several lines for one
    // key the last that resolves wins.
    std::string* slot = valueOf(g, key);
    if (fFileUmu(value)) *slot = value;
    else if (fFileUmu(apl + value)) *slot = apl + value;
    else {
      *valueOf(kept, key) = value;
      continue;
    }
    taken[key] = true;
  }

  // Since this line is always written, the next load that reads the file sets GakujiAuto to 1.
  std::string out = "INIT=AUTO\r\n";
  for (const KeyDef& d : kKeys) {
    if (d.key == kInit) continue;
    // With GOUT naming a file that does not exist, memory keeps the default while the file keeps
    // the written name.
    const std::string& v = taken[d.key] || valueOf(kept, d.key)->empty() ? *valueOf(g, d.key) : *valueOf(kept, d.key);
    if (!v.empty()) out += std::string(d.upper) + "=" + v + "\r\n";
  }
  if (fWriteTextCp932(path, out) != 0) {
    MsgBox(path + "ファイルが開けません。ファイルの内容が壊れています", MsgButtons::OK, MsgIcon::Critical,
           "学事システム出力設定ファイル読み込みエラー");
    return;
  }
  sSlotRowsFit(gData.KomaSlotR, gData.KomaSlotNoR, gData.RoomCnt);
}

}  // namespace hm
