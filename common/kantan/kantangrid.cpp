/*
 * Turns the class table and the easy-setting rows into page counts, captions, grid texts and class
 * splits for one grade at a time. fKantanPageStep and fKantanCaption work on the counts taken by
 * fKantanPages, which go stale when classes or their grades change. fKantanPageRows also writes to
 * gKantanN while reading it. Class splits pass through fKantanClassCHK, which edits the text in
 * place.
 */
#include "common/kantan/kantangrid.h"

#include "common/globals.h"
#include "common/kantan/kantan.h"
#include "common/kantan/kantanrow.h"
#include "common/names/kantanchk.h"
#include "platform/text.h"

namespace hm {

namespace {

// An empty text gives one empty piece, and a trailing comma an empty last one, so there is at
// least one piece.
std::vector<std::string> splitComma(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t k = s.find(',', start);
    out.push_back(s.substr(start, k == std::string::npos ? std::string::npos : k - start));
    if (k == std::string::npos) break;
    start = k + 1;
  }
  return out;
}

}  // namespace

KantanPages fKantanPages() {
  KantanPages p;
  const TimetableData& d = gData;
  for (int16_t i = 1; i <= d.ClassCnt && i < static_cast<int>(d.ClassTbl.size()); ++i) {
    const std::string g = Trim(d.ClassTbl[i].Gakunen);
    if (g.empty()) {
      ++p.Count[0];
      ++p.Count[16];
      continue;
    }
    // Grades 17 to 19 are counted too, though First and Last below look at 1 to 16; a grade name
    // not in the list counts nowhere.
    for (int k = 1; k <= 19; ++k)
      if (gNames.GakunenName[k] == g) {
        ++p.Count[k];
        break;
      }
  }
  for (int16_t k = 1; k <= kKantanLastPage; ++k)
    if (p.Count[k] > 0) {
      if (p.First == 0) p.First = k;
      p.Last = k;
    }
  return p;
}

int16_t fKantanPageStep(const KantanPages& p, int16_t page, int step) {
  if (step > 0) {
    for (int16_t k = page + 1; k <= p.Last; ++k)
      if (p.Count[k] > 0) return k;
  } else {
    for (int16_t k = page - 1; k >= 0; --k)
      if (p.Count[k] > 0) return k;
  }
  return page;
}

int16_t fKantanNCHK(int16_t g) {
  // Group number and lesson ID play no part, and a grade without rows passes as complete.
  for (const KantanNRec& r : gKantanN.KantanN)
    if (r.Gakunen == g && (r.ClassBun.empty() || r.Lesson == 0 || r.Teach == 0 || r.Tani == 0)) return 1;
  return 0;
}

std::string fKantanLabel(int16_t g) {
  std::string s;
  int n = 0;
  for (int16_t c : fKantanGradeClasses(g)) {
    const std::string name = Trim(gData.ClassTbl[c].Name);
    s += ++n == 1 ? " " + gNames.GakunenName[g] + "　1=" + name : "、" + std::to_string(n) + "=" + name;
  }
  return s;
}

std::string fKantanCaption(const KantanPages& p, int16_t page) {
  // With no class graded, every class counts on 16, so First and Last are both 16; with no classes
  // both are 0.
  if (p.First == p.Last) return "簡単授業設定　全てのクラス（学年の設定がありません）";
  const std::string g = page >= 0 && page <= 19 ? gNames.GakunenName[page] : std::string();
  return "簡単授業設定（" + g + "）";
}

std::vector<KantanGridRow> fKantanPageRows(int16_t g) {
  std::vector<KantanGridRow> out;
  const TimetableData& d = gData;
  KantanSetting& k = gKantanN;
  for (KantanNRec& r : k.KantanN) {
    if (r.Gakunen != g) continue;
    KantanGridRow row;
    row[0] = fKantanName(d.LessonTbl, d.LessonCnt, r.Lesson);
    row[1] = std::to_string(r.Lesson);
    row[2] = fKantanName(d.TeachTbl, d.TeachCnt, r.Teach);
    row[3] = std::to_string(r.Teach);
    std::string units = std::to_string(r.Tani);
    // The ② test comes first, on text or BlockLen: 4 units as "4③" with BlockLen 2 become "4②".
    // Without a mark or block length the row stays untouched.
    const bool two = r.TaniText.find("②") != std::string::npos || r.BlockLen == 2;
    const bool three = !two && (r.TaniText.find("③") != std::string::npos || r.BlockLen == 3);
    if (two || three) {
      units += two ? "②" : "③";
      r.BlockLen = two ? 2 : 3;
      r.TaniText = units;
    }
    row[4] = units;
    // A number outside the group names shows an empty name, while column 6 keeps the number.
    row[5] = r.SNo >= 0 && r.SNo < static_cast<int>(k.KantanSName.size()) ? Trim(k.KantanSName[r.SNo]) : "";
    row[6] = std::to_string(r.SNo);
    row[7] = Trim(r.ClassBun);
    row[8] = Trim(r.Jid);
    out.push_back(std::move(row));
  }
  return out;
}

bool fKantanCellPink(int col, const std::string& text) {
  if (text.empty()) return col == 0 || col == 2 || col == 4 || col == 7;
  return col == 4 && text == "0";
}

std::string fKantanDefaultClass(int16_t g, int16_t join) {
  std::string s = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16";
  fKantanClassCHK(s, g, join);
  return s;
}

std::string fKantanClassTyped(const std::string& typed, int16_t g, int16_t join) {
  std::string s = toNarrow(Trim(typed));
  fKantanClassCHK(s, g, join);
  return s;
}

std::vector<std::string> fKantanTaniItems() {
  std::vector<std::string> v{"未設定"};
  for (int k = 1; k <= kMaxKoma; ++k) {
    v.push_back(std::to_string(k));
    // The marked forms shift what follows: counted from 0, entry 4 is "3", so a position in the
    // box is no unit number.
    if (k >= 2 && k <= 4) v.push_back(std::to_string(k) + (k == 3 ? "③" : "②"));
  }
  return v;
}

std::vector<std::string> fKantanBunGroups(const std::string& classBun, const std::string& answer) {
  std::vector<int> counts;
  for (const std::string& a : splitComma(answer)) {
    int16_t n = 0;
    if (IsNumeric(a) && CInt(Val(a), n) && n >= 1) counts.push_back(n);
  }
  // The wrap below divides by the size of counts, so it must not be empty from here on.
  if (counts.empty()) return {classBun};
  std::vector<std::string> out;
  std::string cur;
  int inGroup = 0;
  std::size_t ci = 0;
  // "1,2,3,4,5" with the answer "1,2" gives "1", "2,3", "4" and the short rest "5".
  for (const std::string& part : splitComma(classBun)) {
    cur += (inGroup > 0 ? "," : "") + part;
    if (++inGroup == counts[ci]) {
      out.push_back(cur);
      cur.clear();
      inGroup = 0;
      ci = (ci + 1) % counts.size();
    }
  }
  if (inGroup > 0) out.push_back(cur);
  return out;
}

}  // namespace hm
