#pragma once
// The easy setting's pick (授業追加登録 ウイザード) without its windows: the
// classes of the page's grade and their places, the label of the chosen
// teachers and subjects, the units of the rows, the class lists by lesson
// kind, the teachers' shares of the classes, the lesson-group register and
// the grid rows the pick appends to the easy setting's page.
//
// The chosen teachers and subjects are gJunList.JunTea and JunLsn (by order
// number); the chosen classes are their places within the page's grade, in
// order-number order.
//
//   std::vector<int16_t> places = fKPickPlaces(gJunList.KantanGakunen);
//   std::string list = fKPickClassList(kKPickTwo, {1, 2, 3, 4, 5});  // "1-2,3-4,5"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/kantan/kantangrid.h"

namespace hm {

// The lesson kinds of the class step, numbered as its option buttons.
inline constexpr int kKPickTenkai = 0;  // 同時に展開
inline constexpr int kKPickTwo = 1;     // ２クラス同時展開
inline constexpr int kKPickThree = 2;   // ３クラス同時展開
inline constexpr int kKPickTT = 3;      // １クラス単位のＴＴ
inline constexpr int kKPickSingle = 4;  // 単独
inline constexpr int kKPickTwoSex = 5;  // ２クラス同時の男女別展開
inline constexpr int kKPickSmall = 6;   // １クラスを展開しての少人数制授業

// Place of every class within the grade (trimmed grade texts equal): the
// classes of the grade numbered 1, 2, 3... in class order, the others 0.
// Indexed 0..class count (element 0 unused).
std::vector<int16_t> fKPickPlaces(std::string_view grade);

// The unit maximum among the chosen subjects and whether their units differ.
struct KPickUnits {
  int16_t max = 0;
  bool differ = false;
};
KPickUnits fKPickUnits();

// The label of the chosen teachers with their subjects: every teacher with
// the subject of its number, later teachers with the last subject, the last
// teacher with all remaining subjects (" A(X)、B(Y、Z)").
std::string fKPickLabel();

// The class list every row gets for a kind: the places joined by "-" or ","
// as the kind groups them.
std::string fKPickClassList(int kind, const std::vector<int16_t>& places);

// Whether the teachers' shares are asked: 単独, one subject, several
// teachers and several classes.
bool fKPickSharesAsked(int kind, int nT, int nS, int nC);

// The classes dealt to `rows` rows by the shares, places of a row joined by
// ",". A share of 0 gives its row no class and the dealing goes on with the
// next; classes dealt to shares beyond the last row join the last row.
std::vector<std::string> fKPickDeal(const std::vector<int16_t>& places, const std::vector<int16_t>& shares,
                                    int rows);

// The units cell of a row whose subject has `own` units: the unit maximum
// when the units differ, times the number of subjects for 少人数, and "②" or
// "③" when that block length is chosen and the value reaches it.
std::string fKPickUnitsText(int kind, int16_t own, const KPickUnits& u, int nS, int block);

// The message that unifies differing units.
std::string fKPickUnifyMessage(int16_t max);

// Registers a lesson group of the pick in the easy setting's group names;
// an empty name becomes "選択" and the new count. Returns the group number.
int16_t sKPickGroupAdd(std::string& name);

// The grid rows of the pick: one per pairing of a teacher with a subject
// (the larger count of the two), class list `lists[j]` for row j (or
// lists[0] for every row when only one is given).
std::vector<KantanGridRow> fKPickRows(int kind, int block, const KPickUnits& u,
                                      const std::vector<std::string>& lists, const std::string& groupName,
                                      int16_t groupNo);

}  // namespace hm
