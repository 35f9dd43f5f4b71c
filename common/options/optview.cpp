/*
 * Keeps the controls in OptVForm in step with gOpt and gUndo.ItteView. Loading copies options to
 * controls through the kFlags table, with sync helpers for values that hold more than on or off. A
 * click goes the other way: it updates the form and the option, then writes the key, and its
 * result tells the caller whether to redraw. Several options keep their kind as a magnitude and
 * their on/off state as the sign, so switching one off does not lose the kind.
 */
#include "common/options/optview.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/options/optmark.h"
#include "platform/settings.h"

namespace hm {

namespace {

// The plain flags: 1 ticked, 0 not. In the order of OptVCtl; null for the
// boxes with rules of their own.
struct FlagDef {
  const char* key;
  int16_t OptionData::*member;
};

// Indexed directly by OptVCtl, so a new control needs its row at the same position. A row with a
// null member also needs its own case in fOptVCheckClick.
const FlagDef kFlags[kOptVCheckCount] = {
    {"RENDO", &OptionData::RENDO},        {"TEIANV", &OptionData::TEIANV},
    {"TenaVFLGT", &OptionData::TenaVFLGT}, {"TenaVFLGC", &OptionData::TenaVFLGC},
    {"TenaVFLGR", &OptionData::TenaVFLGR}, {"TenaVFLGL", &OptionData::TenaVFLGL},
    {"OPTTEICOLOR", &OptionData::OPTTEICOLOR},
    {"ITTEVIEW", nullptr},                 {"ITTEVIEW", nullptr},
    {"JOHOV", &OptionData::JOHOV},
    {"OPTLCNT", &OptionData::OPTLCNT},     {"OPTDBLV", &OptionData::OPTDBLV},
    {"SSName", nullptr},
    {"SINTYOK", nullptr},                  {"AIRENDO", &OptionData::AIRENDO},
    {"", &OptionData::AUTONUM},            {"GUIDEMSG", nullptr},
    {"GUIDEMSGB", nullptr},
};

void save(const char* key, int v) { SaveSetting(kAppName, "OPTION", key, std::to_string(v)); }

// The cap matters for -32768, whose magnitude does not fit in int16_t.
int mag(int v) { return std::min(std::abs(v), 32767); }

void enableKinds(OptVForm& f) {
  for (OptVCtl c : {kVCheck1T, kVCheck1C, kVCheck1R, kVCheck1L}) f.Enabled[c] = f.Checked[kVCheckTEIANV];
}

// The live-grid buttons from SINTYOK.
void syncSintyok(OptVForm& f) {
  // SINTYOK 1 selects button 1 and 2 selects button 0. At zero or below, the buttons are disabled
  // but the last selection stays.
  const int v = gOpt.SINTYOK;
  f.Checked[kVCheckSINTYOK] = v >= 1;
  f.Option2Enabled = v >= 1;
  if (v >= 1) f.Option2 = v == 1 ? 1 : 0;
}

// The name kind buttons from SSName; a kind outside 1..3 selects none.
void syncSSName(OptVForm& f) {
  const int v = gOpt.SSName;
  f.Checked[kVCheckSSName] = v > 0;
  f.Option3Enabled = v > 0;
  // A negative value still selects its kind: -2 shows button 2 selected but disabled.
  const int k = mag(v);
  if (v != 0) f.Option3 = k >= 1 && k <= 3 ? k : 0;
}

// A new ItteView: the value, the key, and whether it changed.
bool itteViewClick(OptVForm& f, OptVCtl c, bool ticked) {
  int16_t v;
  // Unticking CheckItteVA disables CheckItteV but leaves its tick, so ticking the first again
  // brings back kItteViewLast rather than kItteViewAll.
  if (c == kVCheckItteVA) {
    f.Checked[kVCheckItteVA] = ticked;
    f.Enabled[kVCheckItteV] = ticked;
    v = !ticked ? kItteViewNone : f.Checked[kVCheckItteV] ? kItteViewLast : kItteViewAll;
  } else {
    f.Checked[kVCheckItteV] = ticked;
    v = ticked ? kItteViewLast : kItteViewAll;
  }
  const bool changed = v != gUndo.ItteView;
  gUndo.ItteView = v;
  save("ITTEVIEW", v);
  return changed;
}

}  // namespace

const char* fOptVCheckKey(OptVCtl c) { return c >= 0 && c < kOptVCheckCount ? kFlags[c].key : ""; }

void sOptVItteViewSET(OptVForm& f) {
  const int v = gUndo.ItteView;
  f.Checked[kVCheckItteVA] = v == kItteViewAll || v == kItteViewLast;
  f.Checked[kVCheckItteV] = v == kItteViewLast;
  f.Enabled[kVCheckItteV] = f.Checked[kVCheckItteVA];
}

void sOptVLoad(OptVForm& f) {
  const OptionData& o = gOpt;
  for (int c = 0; c < kOptVCheckCount; ++c)
    if (kFlags[c].member) f.Checked[c] = o.*kFlags[c].member > 0;
  // Both guide boxes have null members in kFlags, so the loop above skips them. enableKinds must
  // also come after that loop, as it reads the TEIANV tick.
  f.Checked[kVCheckGuide] = o.GUIDEMSG > 0;
  f.Checked[kVCheckGuideB] = o.GUIDEMSGB > 0;
  enableKinds(f);
  syncSintyok(f);
  sOptVItteViewSET(f);
  syncSSName(f);
  f.GuideQueued = sGuideMsgSET(kGuideFlgOptionV, {"表示などの動作についてのオプション条件を指定します"});
}

bool fOptVCheckClick(OptVForm& f, OptVCtl c, bool ticked) {
  if (c < 0 || c >= kOptVCheckCount) return false;
  const OptFileWatch mark;
  OptionData& o = gOpt;
  switch (c) {
    case kVCheckItteVA:
    case kVCheckItteV: return itteViewClick(f, c, ticked);
    case kVCheckSINTYOK: {
      int v = o.SINTYOK;
      // Zero has no sign to carry the off state, so it becomes kind 1 first. A stored 2 goes to -2
      // and back to 2, while a stored 5 becomes 1 or -1.
      if (v == 0 || mag(v) > 2) v = 1;
      o.SINTYOK = static_cast<int16_t>(ticked ? mag(v) : -mag(v));
      syncSintyok(f);
      save("SINTYOK", o.SINTYOK);
      return false;
    }
    case kVCheckSSName: {
      // A kind this window never writes comes back as the subject name.
      int k = mag(o.SSName);
      if (k < 1 || k > 3) k = 1;
      o.SSName = static_cast<int16_t>(ticked ? k : -k);
      syncSSName(f);
      save("SSName", o.SSName);
      return true;
    }
    case kVCheckGuideB:
      f.Checked[kVCheckGuideB] = ticked;
      // The two guide boxes exclude each other: ticking one clears the other and writes that key
      // as 0 too. Unticking leaves the other alone, so both may be off.
      if (ticked) {
        sGuideFlgClear();
        o.GUIDEMSGB = 1;
        f.Checked[kVCheckGuide] = false;
        o.GUIDEMSG = 0;
        save("GUIDEMSG", 0);
      } else {
        o.GUIDEMSGB = 0;
      }
      save("GUIDEMSGB", o.GUIDEMSGB);
      return false;
    case kVCheckGuide:
      f.Checked[kVCheckGuide] = ticked;
      if (ticked) {
        o.GUIDEMSG = 1;
        f.Checked[kVCheckGuideB] = false;
        o.GUIDEMSGB = 0;
        save("GUIDEMSGB", 0);
      } else {
        o.GUIDEMSG = 0;
      }
      save("GUIDEMSG", o.GUIDEMSG);
      return false;
    default: break;
  }
  f.Checked[c] = ticked;
  // The member is never null here, because each control with a null row has returned from its own
  // case above.
  o.*kFlags[c].member = ticked ? 1 : 0;
  if (c != kVCheckAutoNum) save(kFlags[c].key, ticked ? 1 : 0);
  if (c == kVCheckTEIANV) enableKinds(f);
  return c == kVCheckRY || c == kVCheckLCNT || c == kVCheckDBL;
}

// Relies on the buttons being disabled while SSName is off: k is stored positive, which switches
// the option on without touching the check box.
void sOptVOption3Click(OptVForm& f, int k) {
  if (k < 1 || k > 3) return;
  gOpt.SSName = static_cast<int16_t>(k);
  f.Option3 = k;
  save("SSName", k);
}

void sOptVOption2Click(OptVForm& f, int index) {
  if (gOpt.SINTYOK <= 0 || index < 0 || index > 1) return;
  // No key is written here, but a later click on the SINTYOK check box stores the kind chosen.
  gOpt.SINTYOK = static_cast<int16_t>(index == 1 ? 1 : 2);
  f.Option2 = index;
}

}  // namespace hm
