/*
 * Maps reason codes and piece states to texts, picture cells and drop actions through fixed
 * switches. The push-out codes change their tip and mark with the proposal mode, and 27 also with
 * OSIDASI. Tip and drop texts fall back to one shared table, and the printed reason falls back to
 * the tip, so a wording changed lower down shows in the views above it. The texts are literals, so
 * the returned views stay valid.
 */
#include "engine/checks/slot/riyu_codes.h"

#include "common/globals.h"

namespace hm {

namespace {

// Modes 2 and 5 may push pieces out; in other modes 20, 22 and 24 are shown as occupied.
bool pushMode(int teianMode) { return teianMode == 2 || teianMode == 5; }
bool osidasiOn() { return gOpt.OSIDASI > 0; }

// Texts both views share.
std::string_view commonText(int code) {
  switch (code) {
    case 10: return "先生の禁制時間です";
    case 11: return "科目の禁制時間です";
    case 21: return "使用する教室に空きがありません";
    case 30: return "すでに同じ授業がこの日にあります";
    case 31: return "同じ日に授業できない科目があるで指定された科目があります";
    case 32: return "指定された授業時数の制限を越えます";
    case 33: return "指定された連続する授業時数の制限を越えます";
    case 34: return "帯(スライド)指定の授業間隔が確保できません";
    case 35: return "指定された１日の空き時間が確保できません";
    case 99: return "ここには授業が入りません";
    default: return {};
  }
}

}  // namespace

std::string_view fRiyuTipText(int code, int teianMode) {
  switch (code) {
    case 0: return "クリックすると提案内容を表示します";
    case 20:
    case 22:
      return pushMode(teianMode) ? "現在入っている他の授業を押し出します" : "他の授業があり、この授業を振替できません";
    case 24:
      return pushMode(teianMode) ? "使用する教室に現在入っている他の授業を押し出します"
                                 : "他の授業があり、この授業を振替できません";
    case 25: return "確定授業があります";
    case 27:
      // The push is offered only while OSIDASI is off: in mode 2 with OSIDASI 1 the tip merely
      // says that a group lesson is there.
      return pushMode(teianMode) && !osidasiOn() ? "現在入っている他の選択授業を押し出します" : "選択授業があります";
    case 36: return "この科目はこの日に２時間配置済みです";
    case 37: return "この科目は１日以上の間隔を確保するためここには配置出来ません";
    case 38: return "同じクラスの授業が連続するためここには配置できません";
    case 39: return "この日に同じクラスの授業があるためここには配置できません";
    case 40: return "二単位のうち一つは午前に配置しなければなりません";
    case 42: return "同じ教科の授業が連続するのでここには配置できません";
    case 62: return "もとの授業です";
    case 63: return "もとの授業と同じ授業です";
    default: return commonText(code);
  }
}

// Units 1 to 3 of a tens group fold into one cell: 21, 22 and 23 all give 62, while 20 has its own
// cell 6.
int fBackCell(int state) {
  switch (state) {
    case 10: return 2;
    case 11: case 12: case 13: return 58;
    case 20: return 6;
    case 21: case 22: case 23: return 62;
    case 30: return 3;
    case 31: case 32: case 33: return 59;
    case 40: return 4;
    case 41: case 42: case 43: return 60;
    case 90: case 91: return 41;
    case 99: return 49;
    default: return state;  // 0, 1, 9, 17, 57 are their own cells
  }
}

// Code 22 gives 18 in mode 2 and 26 in mode 1. OSIDASI is an argument here but read from the
// options by the tip text, so the two must agree or mark and tip for 27 differ.
int fTeianMark(int code, int teianMode, int osidasi) {
  const bool push = pushMode(teianMode);
  switch (code) {
    case 0: return 10;
    case 10: case 11: return 33;
    case 20: case 22: return push ? 18 : 26;
    case 21: return 25;
    case 24: return push ? 22 : 25;
    case 25: return 6;
    case 27: return push && osidasi == 0 ? 18 : 3;
    case 30: case 31: case 32: case 33: case 36: case 37: case 38: case 39: case 40: case 42: return 34;
    case 35: return 35;
    case 51: case 52: case 53: case 54: return 24;
    case 62: case 63: return 5;
    case 98: case 99: return 0;
    default: return code;
  }
}

std::string_view fRiyuDispText(int code) {
  switch (code) {
    case 34: return "帯(スライド)指定で指定された授業間隔が確保できません";
    case 35: return "オプションで指定された１日の空き時間が確保できません";
    case 38: return "同じクラスの授業が連続するためここには配置出来ません";
    case 0: case 20: case 22: case 24: case 27: return {};
    // The fixed mode 2 has no effect, since the codes whose tip depends on the mode have already
    // returned empty.
    default: return fRiyuTipText(code, 2);
  }
}

RiyuDrop fRiyuDropAction(int code) {
  switch (code) {
    case 0:
    case 20:
    case 22:
    case 24:
    case 62:
    case 63:
      return RiyuDrop::Place;
    case 25: return RiyuDrop::AskKakutei;
    case 27: return osidasiOn() ? RiyuDrop::Refuse : RiyuDrop::Place;
    // Unlisted codes refuse, 98 and 99 among them, so a new code places nothing until it is added
    // above.
    default: return RiyuDrop::Refuse;
  }
}

std::string_view fRiyuDropText(int code) {
  switch (code) {
    case 25:
      return "確定授業があります。ここに確定授業として重複配置しますか？　"
             "確定授業として重複配置すると同時展開と同様に扱われます。";
    // Empty when the drop goes ahead; this must stay in step with fRiyuDropAction.
    case 27: return osidasiOn() ? "選択授業があります" : "";
    case 38: return "同じクラスの授業が連続します";
    case 39: return "同じクラスの授業がすでにあります";
    case 40: return "２単位のうち一つは午前に配置しなければなりません";
    case 42: return "同じ教科が連続するのでこの時間には配置できません";
    case 51: return "提案マスクされています";
    case 52: return "先生マスクされています";
    case 53: return "クラスマスクされています";
    case 54: return "科目マスクされています";
    default: return commonText(code);
  }
}

}  // namespace hm
