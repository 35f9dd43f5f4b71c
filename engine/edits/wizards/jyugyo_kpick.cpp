/*
 * Turns the choices held in gJunList into the texts and grid rows of a pick. Places from
 * fKPickPlaces are joined by kind in fKPickClassList or dealt by shares in fKPickDeal, and such
 * texts can serve as the lists of fKPickRows, which also takes the result of fKPickUnits and a
 * group number as sKPickGroupAdd returns it. Only sKPickGroupAdd changes shared data; the others
 * read gJunList and gData.
 */
#include "engine/edits/wizards/jyugyo_kpick.h"

#include <algorithm>

#include "common/globals.h"
#include "common/junlist.h"
#include "common/kantan/kantan.h"
#include "engine/edits/wizards/jyugyo_new.h"
#include "platform/text.h"

namespace hm {

namespace {

// A subject number outside SenJisu counts as 0 units, so callers need no range check of their own.
int16_t unitsOf(int subject) {
  const std::vector<int16_t>& u = gJunList.SenJisu;
  return subject >= 0 && subject < static_cast<int>(u.size()) ? u[static_cast<std::size_t>(subject)] : int16_t{0};
}

}  // namespace

std::vector<int16_t> fKPickPlaces(std::string_view grade) {
  const TimetableData& d = gData;
  // The bound respects both the count and the table size, so ClassTbl[i] exists for i up to n; an
  // empty table gives n = 0.
  const int n = std::clamp<int>(d.ClassCnt, 0, std::max(0, static_cast<int>(d.ClassTbl.size()) - 1));
  std::vector<int16_t> out(static_cast<std::size_t>(n + 1), 0);
  const std::string g = Trim(grade);
  int16_t place = 0;
  // Classes of grades 1, 1, 2, 1 asked for grade 1 give {0, 1, 2, 0, 3}.
  for (int i = 1; i <= n; ++i)
    if (Trim(d.ClassTbl[static_cast<std::size_t>(i)].Gakunen) == g) out[static_cast<std::size_t>(i)] = ++place;
  return out;
}

KPickUnits fKPickUnits() {
  KPickUnits u;
  const int nS = fJunCount(gJunList.JunLsn);
  if (nS < 1) return u;
  // Starting from the first subject instead of 0 keeps the first comparison from reporting a
  // difference: 3 and 3 stay equal, 2 and 3 set differ with max 3.
  u.max = unitsOf(fJunItem(gJunList.JunLsn, 1));
  for (int j = 1; j <= nS; ++j) {
    const int16_t v = unitsOf(fJunItem(gJunList.JunLsn, j));
    if (v != u.max) u.differ = true;
    u.max = std::max(u.max, v);
  }
  return u;
}

std::string fKPickLabel() {
  const TimetableData& d = gData;
  const int nT = fJunCount(gJunList.JunTea), nS = fJunCount(gJunList.JunLsn);
  auto subj = [&](int p) { return fJunName(d.LessonTbl, d.LessonCnt, fJunItem(gJunList.JunLsn, p)); };
  std::string out = " ";
  for (int j = 1; j <= nT; ++j) {
    out += fJunName(d.TeachTbl, d.TeachCnt, fJunItem(gJunList.JunTea, j)) + "(";
    if (j == nT && nT < nS) {
      for (int p = nT; p <= nS; ++p) out += (p > nT ? "、" : "") + subj(p);
    } else {
      out += subj(std::min(j, nS));
    }
    out += ")";
    if (j < nT) out += "、";
  }
  return out;
}

std::string fKPickClassList(int kind, const std::vector<int16_t>& places) {
  std::string out;
  for (std::size_t k = 0; k < places.size(); ++k) {
    const int j = static_cast<int>(k) + 1;
    // The separator is written before place j, so a remainder of 1 means that j opens a new group.
    // Five places of kKPickThree give "1-2-3,4-5".
    if (j >= 2) {
      switch (kind) {
        case kKPickTenkai: out += "-"; break;
        case kKPickTwo:
        case kKPickTwoSex: out += j % 2 == 1 ? "," : "-"; break;
        case kKPickThree: out += j % 3 == 1 ? "," : "-"; break;
        default: out += ","; break;
      }
    }
    out += std::to_string(places[k]);
  }
  return out;
}

bool fKPickSharesAsked(int kind, int nT, int nS, int nC) { return kind == kKPickSingle && nS == 1 && nT > 1 && nC > 1; }

std::vector<std::string> fKPickDeal(const std::vector<int16_t>& places, const std::vector<int16_t>& shares,
                                    int rows) {
  std::vector<std::string> out(static_cast<std::size_t>(std::max(rows, 1)));
  std::size_t pos = 0;
  for (std::size_t k = 0; k < shares.size() && pos < places.size(); ++k) {
    // Shares {2, 1, 2} over places 1 to 5 and two rows give "1,2" and "3,4,5". Places beyond the
    // sum of the shares are not dealt at all.
    std::string& row = out[std::min(k, out.size() - 1)];
    for (int x = 0; x < shares[k] && pos < places.size(); ++x) {
      if (!row.empty()) row += ",";
      row += std::to_string(places[pos++]);
    }
  }
  return out;
}

std::string fKPickUnitsText(int kind, int16_t own, const KPickUnits& u, int nS, int block) {
  // With own 2, a differing maximum of 3, kKPickSmall and two subjects the value is 6, and block 2
  // makes it "6②". A value below the block length stays unmarked.
  int v = u.differ ? u.max : own;
  if (kind == kKPickSmall) v *= nS;
  std::string t = std::to_string(v);
  if (block == 2 && v >= 2) t += "②";
  else if (block == 3 && v >= 3) t += "③";
  return t;
}

std::string fKPickUnifyMessage(int16_t max) {
  return "科目別の単位数は" + std::to_string(max) + " に統一されます。\r\r" +
         "単位を科目別に設定する場合は、授業の簡単設定を終わった後で、選択・合同・展開・ＴＴ授業で内容を変更してください。";
}

int16_t sKPickGroupAdd(std::string& name) {
  std::vector<std::string>& names = gKantanN.KantanSName;
  // Element 0 is a filler, so the size before the push is the number of the new group. The first
  // group registered in an empty list gets 1, and a blank name becomes "選択1", which the caller
  // also sees through the reference.
  if (names.empty()) names.emplace_back();
  const auto count = static_cast<int16_t>(names.size());  // the new count
  if (Trim(name).empty()) name = "選択" + std::to_string(count);
  names.push_back(Trim(name));
  return count;
}

std::vector<KantanGridRow> fKPickRows(int kind, int block, const KPickUnits& u,
                                      const std::vector<std::string>& lists, const std::string& groupName,
                                      int16_t groupNo) {
  const TimetableData& d = gData;
  const int nT = fJunCount(gJunList.JunTea), nS = fJunCount(gJunList.JunLsn);
  const int R = std::max(nT, nS);
  std::vector<KantanGridRow> out;
  if (nT < 1 || nS < 1) return out;
  for (int j = 1; j <= R; ++j) {
    // The shorter list repeats its last entry: two teachers with one subject give two rows with
    // the same subject.
    const int t = fJunItem(gJunList.JunTea, std::min(j, nT));
    const int s = fJunItem(gJunList.JunLsn, std::min(j, nS));
    KantanGridRow r;
    r[0] = fJunName(d.LessonTbl, d.LessonCnt, s);
    r[1] = std::to_string(s);
    r[2] = fJunName(d.TeachTbl, d.TeachCnt, t);
    r[3] = std::to_string(t);
    r[4] = fKPickUnitsText(kind, unitsOf(s), u, nS, block);
    r[5] = groupName;
    r[6] = std::to_string(groupNo);
    // With several lists a row past their end gets an empty class cell, and so does each row when
    // no list is given.
    const std::size_t li = lists.size() > 1 ? static_cast<std::size_t>(j - 1) : 0;
    r[7] = li < lists.size() ? Trim(lists[li]) : std::string{};
    r[8] = r[0];
    out.push_back(r);
  }
  return out;
}

}  // namespace hm
