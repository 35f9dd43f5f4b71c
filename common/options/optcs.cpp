/*
 * Keeps the window's check boxes, the options in gOpt and their settings keys in step, driven by
 * the table kDefs. Loading reads the options into the boxes; a click stores the value, recomputes
 * the mask buttons and saves the key. fOptCSv3set reuses that click path when CSv3 no longer
 * agrees with its box.
 */
#include "common/options/optcs.h"

#include <string>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/runui.h"
#include "platform/settings.h"

namespace hm {

namespace {

struct CSDef {
  const char* key;
  int16_t OptionData::*member;
  int16_t on;  // the value a tick writes
};

// Indexed by OptCSCtl, so the rows must stay in that enum's order.
const CSDef kDefs[kOptCSCheckCount] = {
    {"GCSFLG", &OptionData::GCSFLG, 5},     {"GCSFLG2", &OptionData::GCSFLG2, 5},
    {"GCSFLGS", &OptionData::GCSFLGS, 5},   {"OPTMASKC", &OptionData::OPTMASKC, 1},
    {"OPTMASKL", &OptionData::OPTMASKL, 1}, {"GCSFLGDG", &OptionData::GCSFLGDG, 5},
    {"IDOSEL", &OptionData::IDOSEL, 1},     {"CSv3", &OptionData::CSv3, 1},
};

void syncButtons(OptCSForm& f) {
  f.MaskCEnabled = f.Checked[kCSCheckMASKC];
  f.MaskLEnabled = f.Checked[kCSCheckMASKL];
}

}  // namespace

const char* fOptCSCheckKey(OptCSCtl c) { return c >= 0 && c < kOptCSCheckCount ? kDefs[c].key : ""; }

void sOptCSLoad(OptCSForm& f) {
  // The user's values: during a run, those the run holds apart from its own.
  for (int c = 0; c < kOptCSCheckCount; ++c) f.Checked[c] = fOptUserValue(gOpt.*kDefs[c].member) != 0;
  syncButtons(f);
  f.GuideQueued = sGuideMsgSET(kGuideFlgOptionCS, {"キャンパスセット製品だけのオプション条件を指定します。"});
}

bool fOptCSCheckClick(OptCSForm& f, OptCSCtl c, bool ticked) {
  if (c < 0 || c >= kOptCSCheckCount) return false;
  const CSDef& d = kDefs[c];
  int16_t& v = fOptUserValue(gOpt.*d.member);
  const int16_t nv = ticked ? d.on : 0;
  // Compared before v is overwritten: a mask switch stored as 3 that a tick turns into 1 counts as
  // changed, although its box was ticked already.
  const bool changed = v != nv;
  v = nv;
  f.Checked[c] = ticked;
  syncButtons(f);
  SaveSetting(kAppName, "OPTION", d.key, std::to_string(nv));
  return changed && (c == kCSCheckMASKC || c == kCSCheckMASKL);
}

bool fOptCSv3set(OptCSForm& f) {
  const bool ticked = gOpt.CSv3 != 0;
  if (f.Checked[kCSCheckv3] == ticked) return false;
  fOptCSCheckClick(f, kCSCheckv3, ticked);
  return true;
}

}  // namespace hm
