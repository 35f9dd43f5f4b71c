/*
 * Turns the master tables in gData and the grade names in gNames into list entries, single names,
 * colours and box widths. It keeps no state of its own, so a call reflects the tables as they
 * stand at that moment. The list functions choose a table by kind and hand it to one of two
 * file-local templates, which walk the records from 1; the single-record lookups check the index
 * against the table size instead.
 */
#include "common/namelist.h"

#include <algorithm>

#include "common/edition.h"
#include "common/globals.h"
#include "platform/text.h"

namespace hm {

namespace {

template <class Rec>
std::vector<std::string> names(const std::vector<Rec>& tbl, int16_t cnt, int& longest) {
  std::vector<std::string> out{"未設定"};
  longest = 0;
  // Element 0 is no record, so the last usable index is size - 1. A count of 5 over a table of 4
  // elements lists records 1 to 3, and an empty table gives n = -1 and skips the loop.
  const int n = std::min<int>(cnt, static_cast<int>(tbl.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    out.push_back(Trim(tbl[i].Name.view()));
    longest = std::max(longest, Len(out.back()));
  }
  return out;
}

// Record 1 goes in untested, and the duplicate search starts behind the leading entry. Texts "",
// "A", "", "A", "B" therefore give "", "", "A", "B".
template <class Rec, class Field>
std::vector<std::string> distinct(const std::vector<Rec>& tbl, int16_t cnt, Field field) {
  std::vector<std::string> out{""};
  const int n = std::min<int>(cnt, static_cast<int>(tbl.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    std::string t = Trim(field(tbl[i]));
    if (i == 1) {
      out.push_back(t);
      continue;
    }
    if (t.empty() || std::find(out.begin() + 1, out.end(), t) != out.end()) continue;
    out.push_back(t);
  }
  return out;
}

}  // namespace

int16_t fHenkouStamp(NameKind kind) {
  switch (kind) {
    case NameKind::Class: return gUndo.HenkouStampC;
    case NameKind::Room: return gUndo.HenkouStampR;
    case NameKind::Lesson: return gUndo.HenkouStampL;
    case NameKind::Teach: return gUndo.HenkouStampT;
  }
  return 0;
}

std::vector<std::string> fNameListItems(NameKind kind, int& longest) {
  switch (kind) {
    case NameKind::Class: return names(gData.ClassTbl, gData.ClassCnt, longest);
    case NameKind::Room: return names(gData.RoomTbl, gData.RoomCnt, longest);
    case NameKind::Lesson: return names(gData.LessonTbl, gData.LessonCnt, longest);
    case NameKind::Teach: return names(gData.TeachTbl, gData.TeachCnt, longest);
  }
  longest = 0;
  return {"未設定"};
}

// Up to 7 characters fit the designed width; 10 characters give 3 * 140 + 1500 = 1920.
int fNameListWidth(int longest) { return longest > 7 ? (longest - 7) * 140 + 1500 : -1; }

std::vector<std::string> fDistinctItems(DistinctKind kind) {
  switch (kind) {
    case DistinctKind::TeachComment:
      return distinct(gData.TeachTbl, gData.TeachCnt, [](const TeachRec& r) { return r.Comment; });
    case DistinctKind::LessonComment:
      return distinct(gData.LessonTbl, gData.LessonCnt, [](const LessonRec& r) { return r.Comment; });
    case DistinctKind::TeachKoumu:
      return distinct(gData.TeachTbl, gData.TeachCnt, [](const TeachRec& r) { return r.Koumu; });
  }
  return {""};
}

std::string fDistinctTip(DistinctKind kind, int n) {
  if (kind == DistinctKind::TeachKoumu)
    return n == 1 ? "校務の登録がありませんでした" : "登録されている校務にチェックをつけます";
  return n == 1 ? "科コメントの登録がありませんでした" : "登録されている科コメントにチェックをつけます";
}

std::vector<std::string> fGakunenItems() {
  // The tool's list ends with "ほか": it knows no seventh to ninth grades.
  const auto& n = gNames.GakunenName;
  return std::vector<std::string>(n.begin(), gEdition.tool ? n.begin() + 17 : n.end());
}

// The search starts at 1, so entry 0 is never the answer. The fallback 16 is also the last index
// of the tool's shortened list of 17.
int fGakunenIndex(const std::string& grade) {
  const auto& items = gNames.GakunenName;
  for (int i = 1; i < static_cast<int>(items.size()); ++i)
    if (items[i] == grade) return i;
  return 16;
}

int fComboLines(int itemCount) { return std::min(itemCount + 1, 20); }

// The 21 blanks go on before the cut, so any length up to 21 is filled even for an empty text.
std::string fZenPad(const std::string& text, int length) {
  std::string t = text;
  for (int i = 0; i < 21; ++i) t += "　";
  return toWide(Left(t, length));
}

std::string fMasterName(int kind, int idx) {
  const TimetableData& d = gData;
  // The bound is the table size, not the record count, and index 0 passes and reads element 0.
  auto name = [idx](const auto& tbl) -> std::string {
    return idx >= 0 && idx < static_cast<int>(tbl.size()) ? Trim(tbl[idx].Name) : std::string();
  };
  switch (kind) {
    case 1: return name(d.ClassTbl);
    case 2: return name(d.RoomTbl);
    case 3: return name(d.LessonTbl);
    case 4: return name(d.TeachTbl);
    case 5: return name(d.SJyugyoTbl);
    default: return "";
  }
}

int32_t fNameColor(int kind, int idx) {
  const TimetableData& d = gData;
  auto color = [idx](int32_t on, const auto& tbl) -> int32_t {
    return on > 0 && idx >= 0 && idx < static_cast<int>(tbl.size()) ? tbl[idx].Color : 0;
  };
  switch (kind) {
    case 1: return color(d.UseColorC, d.ClassTbl);
    case 2: return color(d.UseColorR, d.RoomTbl);
    case 3: return color(d.UseColorL, d.LessonTbl);
    case 4: return color(d.UseColorT, d.TeachTbl);
    case 5: return color(d.UseColorS, d.SJyugyoTbl);
    default: return 0;
  }
}

}  // namespace hm
