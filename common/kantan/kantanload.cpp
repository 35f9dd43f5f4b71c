#include "common/kantan/kantanload.h"

#include <limits>
#include <unordered_map>

#include "common/globals.h"
#include "common/kantan/kantan.h"
#include "common/kantan/kantanrow.h"
#include "common/names/kantanchk.h"
#include "common/names/nameappend.h"
#include "common/names/nametext.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kReadError =
    "授業設定データファイルが読み込めません。ファイルの内容が壊れているか、違う形式のファイルが指定されています";

std::vector<std::string> splitAt(std::string_view s, char sep, std::size_t maxFields) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t e = out.size() + 1 >= maxFields ? std::string_view::npos : s.find(sep, start);
    if (e == std::string_view::npos) {
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, e - start));
    start = e + 1;
  }
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
    s.replace(p, from.size(), to);
  return s;
}

// The names of one kind, indexed once per read: trimmed name and trimmed
// first short name to the first record that has it, as a scan from the first
// record would find it; records the read adds are added to the index.
template <class Rec>
class NameIndex {
public:
  NameIndex(std::vector<Rec>& tbl, int16_t& cnt) : tbl_(tbl), cnt_(cnt) {}

  // The record of an entry: by name, then by first short name; an unknown
  // name is added (0 when the list is full).
  int16_t findOrAdd(const std::string& entry) {
    if (!built_) build();
    if (auto it = byName_.find(entry); it != byName_.end()) return it->second;
    if (auto it = byRyaku_.find(entry); it != byRyaku_.end()) return it->second;
    Rec* r = fNameAppend(tbl_, cnt_);
    if (!r) return 0;
    sNameRecFrame(*r, cnt_);
    r->Name = entry;
    r->Ryaku1 = entry;
    r->Ryaku2 = entry;
    r->Syuyou = 1;
    add(cnt_);
    return cnt_;
  }

private:
  void build() {
    built_ = true;
    const int16_t n = static_cast<int16_t>(std::min<int>(cnt_, static_cast<int>(tbl_.size()) - 1));
    if (cnt_ > n) cnt_ = n;
    for (int16_t i = 1; i <= n; ++i) add(i);
  }
  void add(int16_t i) {
    byName_.emplace(Trim(tbl_[i].Name), i);
    byRyaku_.emplace(Trim(tbl_[i].Ryaku1), i);
  }

  std::vector<Rec>& tbl_;
  int16_t& cnt_;
  bool built_ = false;
  std::unordered_map<std::string, int16_t> byName_, byRyaku_;
};

// What one read keeps between its lines.
struct ReadState {
  NameIndex<LessonRec> lessons{gData.LessonTbl, gData.LessonCnt};
  NameIndex<TeachRec> teachers{gData.TeachTbl, gData.TeachCnt};
  // Group name to its index in KantanSName.
  std::unordered_map<std::string, int16_t> groups;
  // The first row of each grade and group number (grade in the high bits).
  std::unordered_map<uint32_t, std::size_t> firstRowOfGroup;
};

std::vector<std::string> entries(const std::string& field) {
  std::vector<std::string> e = splitAt(field, ',', std::numeric_limits<std::size_t>::max());
  for (std::string& s : e) s = Trim(s);
  return e;
}

uint32_t groupKey(const KantanNRec& r) {
  return static_cast<uint32_t>(static_cast<uint16_t>(r.Gakunen)) << 16 | static_cast<uint16_t>(r.SNo);
}

// Appends the rows of one line; false for a line that is no easy-setting line.
bool readLine(ReadState& rs, const std::string& raw) {
  KantanSetting& k = gKantanN;
  std::string line = fBlankMarks(raw, {"\t", "\"", "\u201C", "\u201D"});
  line = replaceAll(line, "、", ",");
  std::vector<std::string> f = splitAt(line, ':', 7);
  if (f.size() < 3) return false;
  for (std::string& s : f) s = Trim(s);
  f.resize(7);

  const std::vector<std::string> subj = entries(f[1]), teach = entries(f[2]);
  const std::size_t n = std::max<std::size_t>({subj.size(), teach.size(), 1});
  if (k.KantanN.size() + n > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) return false;
  const std::size_t first = k.KantanN.size();
  k.KantanN.resize(first + n, KantanNRec{0, 0, 0, 0, "０", 0, 0, "", "", 0});
  auto row = [&](std::size_t i) -> KantanNRec& { return k.KantanN[first + i]; };

  bool gradeKnown = true;
  const int16_t grade = fKantanGrade(f[0], gradeKnown);
  const int16_t c = static_cast<int16_t>(fKantanGradeClasses(grade).size());
  for (std::size_t i = 0; i < n; ++i) row(i).Gakunen = grade;

  if (!f[1].empty()) {
    int16_t prev = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (i < subj.size()) prev = subj[i].empty() ? 0 : rs.lessons.findOrAdd(subj[i]);
      row(i).Lesson = prev;
    }
  }
  if (!f[2].empty()) {
    int16_t prev = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (i < teach.size()) {
        const std::string& t = teach[i];
        if (t == "担任") {
          ++k.KantanTanninCnt;
        } else if (t == "ダミー") {
          ++k.KantanDummyCnt;
        }
        prev = t.empty() ? 0 : rs.teachers.findOrAdd(t);
      }
      row(i).Teach = prev;
    }
  }
  if (!f[3].empty()) {
    std::string text;
    const int16_t tani = fKantanTani(f[3], text);
    for (std::size_t i = 0; i < n; ++i) {
      row(i).Tani = tani;
      row(i).TaniText = text;
    }
  }

  std::string groupSplit;
  if (!f[4].empty()) {
    for (std::size_t i = 0; i < n; ++i) {
      KantanNRec& r = row(i);
      const auto known = rs.groups.find(f[4]);
      if (known == rs.groups.end()) {
        const std::size_t idx = k.KantanSName.size();
        if (idx > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
          k.KantanN.resize(first);
          return false;
        }
        k.KantanSName.push_back(f[4]);
        rs.groups.emplace(f[4], static_cast<int16_t>(idx));
        r.SNo = static_cast<int16_t>(idx);
        rs.firstRowOfGroup.emplace(groupKey(r), first + i);
        continue;
      }
      r.SNo = known->second;
      // The first earlier row of the same grade and group gives its units and split.
      const auto [it, isFirst] = rs.firstRowOfGroup.emplace(groupKey(r), first + i);
      if (!isFirst) {
        const KantanNRec& o = k.KantanN[it->second];
        r.Tani = o.Tani;
        r.TaniText = o.TaniText;
        groupSplit = o.ClassBun;
      }
    }
  }

  std::string all;
  for (int p = 1; p <= c; ++p) all += (p > 1 ? "," : "") + std::to_string(p);
  for (std::size_t i = 0; i < n; ++i) {
    KantanNRec& r = row(i);
    if (r.SNo != 0 && !groupSplit.empty()) {
      r.ClassBun = groupSplit;
    } else if (!f[5].empty()) {
      r.ClassBun = f[5];
    }
    if (r.ClassBun.empty()) r.ClassBun = all;
    r.Jid = !f[6].empty() ? f[6] : r.Lesson > 0 ? Trim(gData.LessonTbl[r.Lesson].Name) : std::string();
    // A split that names no class of the grade keeps its text, so that a save
    // writes it back rather than the empty field that means every class; the
    // row is incomplete and registers nothing.
    const std::string given = r.ClassBun;
    const bool noClass = fKantanClassCHK(r.ClassBun, grade, r.SNo != 0 ? 1 : 0) == 9;
    if (noClass) r.ClassBun = given;
    r.Incomplete = noClass || (grade == 0 && !gradeKnown) || r.Lesson == 0 || r.Teach == 0 || r.Tani == 0;
  }
  return true;
}

}  // namespace

void sKantanLoad(const std::string& path) {
  ScopedCurDir keepDir;
  KantanSetting& k = gKantanN;
  sKantanClear();
  k.KantanTanninCnt = 0;
  k.KantanDummyCnt = 0;
  std::string text;
  const int err = fReadTextCp932(path, text);
  if (err != 0) {
    MsgBox(path + "ファイルが開けません。", MsgButtons::OK, MsgIcon::Critical, "ファイルオープンエラー");
    return;
  }
  ReadState rs;
  bool broken = false;
  for (const std::string& line : fTextLines(text)) {
    if (!readLine(rs, line)) {
      broken = true;
      break;
    }
  }
  // The slot records of the subjects and teachers added grow once per read
  // (a row is some 20 KB: grown name by name, a large file took seconds),
  // and before the message, whose wait lets windows draw from them.
  TimetableData& d = gData;
  sSlotRowsFit(d.KomaSlotL, d.KomaSlotNoL, d.LessonCnt);
  sSlotRowsFit(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt);
  if (broken) MsgBox(kReadError, MsgButtons::OK, MsgIcon::Critical, "ファイル読み込みエラー");
}

}  // namespace hm
