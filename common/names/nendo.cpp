#include "common/names/nendo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/names/gakunen.h"
#include "common/names/nameappend.h"
#include "common/renumber.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kTitle = "年度変更（持ち上がり）の設定";
constexpr const char* kTitleGrade = "学年が未設定";
constexpr int kTopGrade = 15;  // 短２年: the highest grade that moves
constexpr int kOther = 16;     // ほか

// Position 1..16 of a grade text in the grade-name table, 0 for none.
int gradeIndex(const std::string& grade) {
  const std::string g = Trim(grade);
  for (int i = 1; i <= kOther; ++i)
    if (g == gNames.GakunenName[i]) return i;
  return 0;
}

bool moves(int j) { return j >= 1 && j <= kTopGrade; }

struct Survey {
  int top = 0;        // highest grade index below 16, 0 = none
  int topCount = 0;   // classes of that grade
  int lowest = kTopGrade;
  std::string pattern;  // name of the first class of the lowest grade
};

Survey survey(bool withPattern) {
  const TimetableData& d = gData;
  Survey s;
  for (int k = 1; k <= d.ClassCnt; ++k) {
    const int j = gradeIndex(d.ClassTbl[k].Gakunen);
    if (!moves(j)) continue;
    if (j > s.top) s.top = j, s.topCount = 0;
    if (j == s.top) ++s.topCount;
    if (j < s.lowest) s.lowest = j;
  }
  if (withPattern && s.lowest < kTopGrade)
    for (int k = 1; k <= d.ClassCnt; ++k)
      if (gradeIndex(d.ClassTbl[k].Gakunen) == s.lowest) {
        s.pattern = Trim(d.ClassTbl[k].Name);
        break;
      }
  return s;
}

bool noGrade(const Survey& s) { return s.lowest == kTopGrade && s.top == 0; }

// The answer as a number of new classes; false when it is not a whole number
// the lists can take.
bool readCount(const std::string& answer, int limit, int& n) {
  const std::string t = Trim(toNarrow(answer));
  std::size_t i = t.size() > 0 && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  const bool negative = i == 1 && t[0] == '-';
  if (i == t.size()) return false;
  for (std::size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  const std::string digits = t.substr(i);
  const std::size_t nz = std::min(digits.find_first_not_of('0'), digits.size());
  if (negative || nz == digits.size()) {
    n = 0;
    return true;
  }
  if (digits.size() - nz > 9) return false;
  const long v = std::stol(digits.substr(nz));
  if (v > limit) return false;
  n = static_cast<int>(v);
  return true;
}

// Cuts the name pattern at its last separator: the prefix of the new names
// and of their short names 2.
void prefixes(const std::string& pattern, std::string& prefix, std::string& shortPrefix) {
  static const std::array<std::string_view, 5> kSep = {"-", "－", "ー", "の", "年"};
  const std::string pat = pattern.empty() ? "１－" : pattern;
  prefix = pat;
  shortPrefix.clear();
  for (int p = Len(pat); p >= 1; --p) {
    const std::string c = Mid(pat, p, 1);
    if (std::find(kSep.begin(), kSep.end(), c) == kSep.end()) continue;
    prefix = Left(pat, p);
    shortPrefix = p > 1 ? Left(pat, p - 1) : c;
    return;
  }
}

template <class Rec>
void moveUp(Rec& r, int j) {
  r.Gakunen = gNames.GakunenName[j + 1];
  r.Name = fGakunenUpStr(r.Name.str());
  r.Ryaku1 = fGakunenUpStr(r.Ryaku1.str());
  r.Ryaku2 = fGakunenUpStr(r.Ryaku2.str());
}

// Removes the records whose trimmed name is empty, from the last to the
// first, with their derived slot records.
template <class Rec>
bool removeEmpty(std::vector<Rec>& tbl, int16_t& cnt, KomaSlotRows& slot,
                 KomaSlotNoRows& slotNo) {
  bool any = false;
  for (int k = cnt; k >= 1; --k) {
    if (Trim(tbl[k].Name) == "") {
      tbl.erase(tbl.begin() + k);
      if (k < static_cast<int>(slot.size())) slot.erase(slot.begin() + k);
      if (k < static_cast<int>(slotNo.size())) slotNo.erase(slotNo.begin() + k);
      --cnt;
      any = true;
    }
    DoEvents();
  }
  if (static_cast<int>(tbl.size()) < cnt + 1) tbl.resize(cnt + 1);
  return any;
}

// Puts n new records of the lowest grade first, v = n down to 1 each at
// position 1, so that they stand in the order 1..n. Each carries as own
// number the count it made, which no other record carries, so that the
// renumbering that follows gives the references of the others their shift.
template <class Rec>
void createFirst(std::vector<Rec>& tbl, int16_t& cnt, KomaSlotRows& slot,
                 KomaSlotNoRows& slotNo, int n, const std::string& grade, const std::string& prefix,
                 const std::string& shortPrefix) {
  tbl.reserve(tbl.size() + n);
  for (int v = n; v >= 1; --v) {
    Rec r{};
    ++cnt;
    sNameRecFrame(r, cnt);
    r.Syuyou = 1;
    r.Gakunen = grade;
    const std::string num = std::to_string(v);
    const std::string name = Trim(Left(prefix + toWide(num), 16));
    r.Name = name;
    r.Ryaku1 = toNarrow(name);
    r.Ryaku2 = Left(toNarrow(shortPrefix + num), 8);
    tbl.insert(tbl.begin() + 1, r);
    if (slot.size() >= 1) slot.insert(slot.begin() + 1, KomaSlotRow{});
    if (slotNo.size() >= 1) slotNo.insert(slotNo.begin() + 1, KomaSlotNoRow{});
    DoEvents();
  }
}

// What a stop before the first change puts back: the grades a detection
// filled in.
struct GradeKeep {
  std::vector<std::string> grades;
  GradeKeep() {
    const TimetableData& d = gData;
    for (int k = 0; k <= d.ClassCnt; ++k) grades.push_back(d.ClassTbl[k].Gakunen);
  }
  void restore() const {
    for (std::size_t k = 0; k < grades.size() && k < gData.ClassTbl.size(); ++k)
      gData.ClassTbl[k].Gakunen = grades[k];
  }
};

}  // namespace

std::string fGakunenUpStr(const std::string& s) {
  static constexpr std::array<std::string_view, 10> kHalf = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  static constexpr std::array<std::string_view, 10> kWide = {"０", "１", "２", "３", "４",
                                                             "５", "６", "７", "８", "９"};
  static constexpr std::array<std::string_view, 11> kRoman = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ",
                                                              "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
  const int n = Len(s);
  for (int i = 1; i <= n; ++i) {
    const std::string c = Mid(s, i, 1);
    std::string_view next;
    for (int y = 1; y <= 9 && next.empty(); ++y) {
      if (c == kHalf[y]) next = kHalf[(y + 1) % 10];
      else if (c == kWide[y]) next = kWide[(y + 1) % 10];
      else if (c == kRoman[y]) next = kRoman[y + 1];
    }
    if (!next.empty()) return Left(s, i - 1) + std::string(next) + Mid(s, i + 1);
  }
  return s;
}

void NendoCHG() {
  TimetableData& d = gData;
  if (d.ClassCnt < 1) {
    MsgBox("年度変更するクラスが登録されていません", MsgButtons::OK, MsgIcon::Exclamation, kTitle);
    return;
  }
  const GradeKeep keep;
  Survey s = survey(true);
  if (noGrade(s)) {
    if (MsgBox("クラスに学年が登録されていません。学年を自動判別してよろしいですか？", MsgButtons::OKCancel,
               MsgIcon::None, kTitleGrade) == MsgAnswer::Cancel)
      return;
    sGakunenAutoSET();
    s = survey(false);
    if (noGrade(s)) {
      MsgBox("学年を自動判別できませんでした。クラスに学年を登録してから年度変更を行ってください。", MsgButtons::OK,
             MsgIcon::Exclamation, kTitleGrade);
      keep.restore();
      return;
    }
  }
  const auto& G = gNames.GakunenName;
  const std::string prompt = "年度変更（持ち上がり）の処理を行います。一手戻しの記憶はクリアされます。"
                             "\r\n" +
                             G[s.top] + "を削除し、一学年持ち上がります。新" + G[s.lowest] + "のクラス数を入力してください。";
  // Counts are 16-bit: the new classes and rooms must fit beside the others.
  const int limit = std::numeric_limits<int16_t>::max() - std::max<int>(d.ClassCnt, d.RoomCnt);
  int n = 0;
  for (;;) {
    const std::string answer = InputBox(prompt, "年度変更（クラス数の入力）", Str(s.topCount));
    if (answer.empty()) {
      keep.restore();
      return;
    }
    if (readCount(answer, limit, n)) break;
    MsgBox("新しいクラス数は登録できる範囲の数字で入力してください", MsgButtons::OK, MsgIcon::Exclamation,
           "入力エラー");
  }

  sItteKiokuClear();

  // Classes: the top grade leaves (empty name), the others move up; the old
  // and new names let the teachers follow their homeroom class.
  std::vector<std::string> oldName(d.ClassCnt + 1), newName(d.ClassCnt + 1);
  for (int k = 1; k <= d.ClassCnt; ++k) {
    ClassRec& c = d.ClassTbl[k];
    const int j = gradeIndex(c.Gakunen);
    if (!moves(j)) continue;
    oldName[k] = c.Name.str();
    if (j == s.top) {
      c.Name = "";
    } else {
      moveUp(c, j);
      newName[k] = c.Name.str();
    }
  }
  for (int k = 1; k <= d.RoomCnt; ++k) {
    RoomRec& r = d.RoomTbl[k];
    const int j = gradeIndex(r.Gakunen);
    if (!moves(j)) continue;
    if (j == s.top) r.Name = "";
    else moveUp(r, j);
  }
  for (int t = 1; t <= d.TeachCnt; ++t) {
    TeachRec& tr = d.TeachTbl[t];
    const int j = gradeIndex(tr.Gakunen);
    if (moves(j)) tr.Gakunen = j == s.top ? G[s.lowest] : G[j + 1];
    const std::string home = Trim(tr.HomeClassName);
    if (home.empty()) continue;
    for (int k = 1; k <= d.ClassCnt; ++k)
      if (Trim(oldName[k]) == home) {
        tr.HomeClassName = Trim(newName[k]);
        break;
      }
  }

  // One renumbering per kind gives the references what one after every
  // position would: the own numbers of the records left are all distinct.
  const bool hadRooms = d.RoomCnt >= 1;
  removeEmpty(d.ClassTbl, d.ClassCnt, d.KomaSlotC, d.KomaSlotNoC);
  subClsNoSet();
  removeEmpty(d.RoomTbl, d.RoomCnt, d.KomaSlotR, d.KomaSlotNoR);
  if (hadRooms) subRomNoSet();
  if (n <= 0) return;

  std::string prefix, shortPrefix;
  prefixes(s.pattern, prefix, shortPrefix);
  const std::string& grade = G[s.lowest];
  createFirst(d.ClassTbl, d.ClassCnt, d.KomaSlotC, d.KomaSlotNoC, n, grade, prefix, shortPrefix);
  subClsNoSet();
  createFirst(d.RoomTbl, d.RoomCnt, d.KomaSlotR, d.KomaSlotNoR, n, grade, prefix, shortPrefix);
  subRomNoSet();

  if (MsgBox("あらたに授業を登録しなおす必要があります。\r\n現在登録されている授業を削除しますか？", MsgButtons::YesNo,
             MsgIcon::None, kTitle) == MsgAnswer::Yes) {
    d.JyugyoCnt = 0;
    d.SJyugyoCnt = 0;
  }
  sMousePtrSET(0);
  MsgBox("年度変更（持ち上がり）の設定を終わりました。", MsgButtons::OK, MsgIcon::None, kTitle);
}

}  // namespace hm
