/*
 * Loads the placement options into the window's boxes and stores clicks back, with the table
 * kChecks telling how an option is read, written and refreshed. Several options keep a number and
 * their on/off state in one value: the sign is the switch, the size the number. An ordinary click
 * changes the option, then the tick, saves the key and finally recomputes the enabled states,
 * which depend on the ticks. The band timetable goes through obiTick and obiUntick instead,
 * because it overrides other options; the load applies obiTick again while the band is on.
 */
#include "common/options/optform.h"

#include <algorithm>
#include <cstdlib>

#include "common/globals.h"
#include "common/gridtext.h"
#include "common/helpers.h"
#include "common/options/optmark.h"
#include "common/runui.h"
#include "platform/settings.h"

namespace hm {

namespace {

// How a click stores the option.
enum class Form { Flag, Inverted, Switch, Mask, Band };
// How the load ticks the box.
enum class Tick { Value, NonZero, Positive, BelowOne, MaskActive };

struct CheckDef {
  const char* key;
  int16_t OptionData::*member;  // null for CheckMASK
  Form form;
  Tick load;
  bool views;  // refresh the other views after a click
};

// In the order of OptCtl.
const CheckDef kChecks[kOptCheckCount] = {
    {"ONAJI", &OptionData::ONAJI, Form::Flag, Tick::NonZero, true},             // CheckNIDO
    {"ONAJIJS", &OptionData::ONAJIJS, Form::Flag, Tick::Value, true},           // CheckNIDOJS
    {"ONAJIJSEN", &OptionData::ONAJIJSEN, Form::Flag, Tick::Value, true},       // CheckNIDOSEN
    {"ABC", &OptionData::ABC, Form::Flag, Tick::Value, true},                   // CheckABC
    {"NOTNDM", &OptionData::NOTNDM, Form::Flag, Tick::Value, true},             // CheckNoTndm
    {"OPTMAX", &OptionData::OPTMAX, Form::Switch, Tick::Positive, true},        // CheckJIKAN
    {"OPTREN", &OptionData::OPTREN, Form::Switch, Tick::Positive, true},        // CheckREN
    {"OPTRENBRK", &OptionData::OPTRENBRK, Form::Inverted, Tick::BelowOne, true},  // CheckRENBRK
    {"OPT1JKN", &OptionData::OPT1JKN, Form::Switch, Tick::Positive, true},      // Check1Jikan
    {"OPT1JKI", &OptionData::OPT1JKI, Form::Flag, Tick::Value, true},           // Check1JKin
    {"OPTGOZEN", &OptionData::OPTGOZEN, Form::Flag, Tick::Value, false},        // CheckGOZEN
    {"OPTTCLSREN", &OptionData::OPTTCLSREN, Form::Flag, Tick::NonZero, false},  // CheckCLREN
    {"OPTYOKO", &OptionData::OPTYOKO, Form::Flag, Tick::Value, false},          // CheckNARABI
    {"OPTMASK", nullptr, Form::Mask, Tick::MaskActive, true},                   // CheckMASK
    {"OPTMASKT", &OptionData::OPTMASKT, Form::Flag, Tick::Value, true},         // CheckMASKT
    {"SMASK", &OptionData::SMASK, Form::Flag, Tick::Positive, false},           // CheckSMASK
    {"OBIFLG", &OptionData::OBIFLG, Form::Band, Tick::Positive, true},          // CheckObi
    {"NIDOBI", &OptionData::NIDOBI, Form::Flag, Tick::Value, true},             // CheckNIDOBI
    {"OSIDASI", &OptionData::OSIDASI, Form::Flag, Tick::Value, false},          // CheckOSIDASI
    {"OSIDASIR", &OptionData::OSIDASIR, Form::Flag, Tick::Value, false},        // CheckOSIDASIRoom
    {"TEIAN", &OptionData::TEIAN, Form::Flag, Tick::Value, false},              // CheckTEIAN
    {"OPTCHOU", &OptionData::OPTCHOU, Form::Flag, Tick::NonZero, false},        // CheckChoukou
    {"OPTTRYLIMIT", &OptionData::OPTTRYLIMIT, Form::Switch, Tick::Positive, false},  // CheckTryLIMIT
};

// Widening to int first lets abs handle -32768; the result 32768 is cut to 32767 so that it fits
// again.
int16_t mag(int16_t v) { return static_cast<int16_t>(std::min(std::abs(static_cast<int>(v)), 32767)); }

// The user's values: during a run, those the run holds apart from its own.
int16_t& value(OptCtl c) { return fOptUserValue(gOpt.*kChecks[c].member); }
// Cell (0, 0) of the mask grid is no lesson slot but the mask's on/off switch; days and periods
// start at 1.
int16_t& maskInForce() { return fOptUserValue(gOpt.OptMaskGrid.at(0, 0)); }

void saveKey(OptCtl c) {
  const CheckDef& d = kChecks[c];
  if (d.member) {
    SaveSetting(kAppName, "OPTION", d.key, std::to_string(value(c)));
  } else {
    // The user's switch goes into a copy, so that saving during a run does not alter the grid the
    // run works with.
    SlotGrid mask = gOpt.OptMaskGrid;
    mask.at(0, 0) = maskInForce();
    SaveSetting(kAppName, "OPTION", d.key, fMaskToSetting(mask));
  }
}

void saveOption(const char* key, int16_t v) { SaveSetting(kAppName, "OPTION", key, std::to_string(v)); }

// The on/off state of the option, as the load would tick its box; a plain
// flag counts as on when not 0.
bool isOn(OptCtl c) {
  const CheckDef& d = kChecks[c];
  // Must come before value(c): CheckMASK has no member pointer to follow.
  if (d.load == Tick::MaskActive) return maskInForce() != 0;
  const int16_t v = value(c);
  switch (d.load) {
    case Tick::Value:
    case Tick::NonZero: return v != 0;
    case Tick::Positive: return v > 0;
    case Tick::BelowOne: return v < 1;
    case Tick::MaskActive: break;
  }
  return false;
}

// The box as the load sets it. A plain value other than 0 or 1 leaves the box
// as it was.
void loadTick(OptForm& f, OptCtl c) {
  const CheckDef& d = kChecks[c];
  if (d.load == Tick::Value) {
    const int16_t v = value(c);
    if (v == 0 || v == 1) f.Checked[c] = v == 1;
    return;
  }
  f.Checked[c] = isOn(c);
}

// Tick of the band timetable: it replaces the class and teacher conditions.
// The same-day rule is suspended by its sign, so a second tick (every load
// with the band on applies this again) leaves it suspended. True when the
// band was off before.
bool obiTick(OptForm& f) {
  OptionData& o = gOpt;
  const bool wasOff = o.OBIFLG < 0;
  o.OBIFLG = mag(o.OBIFLG);
  // These three are overwritten with 0, so obiUntick cannot bring them back; they have to be
  // ticked again.
  for (OptCtl c : {kCheckCLREN, kCheckNoTndm, kCheckABC}) {
    value(c) = 0;
    f.Checked[c] = false;
    saveKey(c);
  }
  // An ONAJI of 1 becomes -1 and still loads as ticked, its test being NonZero; obiUntick turns it
  // back to 1.
  o.ONAJI = static_cast<int16_t>(-mag(o.ONAJI));
  f.Checked[kCheckObi] = true;
  sOptEnableRule(f);
  saveKey(kCheckObi);
  return wasOff;
}

void obiUntick(OptForm& f) {
  OptionData& o = gOpt;
  o.OBIFLG = static_cast<int16_t>(-mag(o.OBIFLG));
  o.ONAJI = mag(o.ONAJI);
  f.Checked[kCheckNIDO] = o.ONAJI != 0;
  f.Checked[kCheckObi] = false;
  sOptEnableRule(f);
  saveKey(kCheckObi);
}

}  // namespace

const char* fOptCheckKey(OptCtl c) { return c >= 0 && c < kOptCheckCount ? kChecks[c].key : ""; }

// Reads only the ticks and HiruYasumi, so it must run again after a change to Checked. CheckObi
// itself is not touched, which leaves the band free to be switched off.
void sOptEnableRule(OptForm& f) {
  const auto& k = f.Checked;
  auto& e = f.Enabled;
  const bool off = !k[kCheckObi];
  for (OptCtl c : {kCheckNIDO, kCheckABC, kCheckNoTndm, kCheckJIKAN, kCheckREN, kCheck1Jikan, kCheckCLREN,
                   kCheckNARABI, kLabel2_0, kLabel2_1})
    e[c] = off;
  e[kCheckNIDOJS] = e[kCheckNIDOSEN] = off && k[kCheckNIDO];
  e[kCommandABC] = k[kCheckABC];
  e[kTextDAY] = off && k[kCheckJIKAN];
  e[kTextRen] = off && k[kCheckREN];
  e[kCheckRENBRK] = off && k[kCheckREN] && gData.HiruYasumi > 0;
  e[kText1JKN] = e[kCheck1JKin] = e[kCheckGOZEN] = off && k[kCheck1Jikan];
  e[kTextObi] = e[kCheckNIDOBI] = !off;
  e[kCommandMASK] = k[kCheckMASK];
  e[kCommandMASKT] = k[kCheckMASKT];
}

void sOptFormLoad(OptForm& f) {
  OptionData& o = gOpt;
  o.gstrOptReg = GetSetting(kAppName, "USER", "gstrOptReg", "0");
  // Anything but a single digit 0 to 4 selects set 0, so "7" and "12" both do; gstrOptReg keeps
  // the text as read.
  const int set = o.gstrOptReg.size() == 1 && o.gstrOptReg[0] >= '0' && o.gstrOptReg[0] <= '4'
                      ? o.gstrOptReg[0] - '0'
                      : 0;
  f.SetMarked = static_cast<int16_t>(set);
  const char* const defaults[4] = {"", "オプション１", "オプション２", "オプション３"};
  for (int i = 1; i <= 3; ++i)
    f.SetCaption[i] = GetSetting(kAppName, "OPTION" + std::to_string(i), "SetteiName", defaults[i]);

  const int16_t siko = fOptUserValue(o.SIKO);
  // Rounds up to the next button, with 18 as the last: 7 shows as 10 and 11 as 18. SIKO itself is
  // not changed by this.
  f.Siko = siko <= 2 ? 2 : siko <= 6 ? 6 : siko <= 10 ? 10 : 18;

  // Zero carries no sign and would put 0 in the number box below; -1 means off with the number 1.
  if (o.OPT1JKN == 0) o.OPT1JKN = -1;
  for (int c = 0; c < kOptCheckCount; ++c) loadTick(f, static_cast<OptCtl>(c));
  // The boxes show the number even when the switch is off: an OPTMAX of -4 shows 4.
  f.BoxText[kText1JKN - kText1JKN] = std::to_string(mag(o.OPT1JKN));
  f.BoxText[kTextDAY - kText1JKN] = std::to_string(mag(o.OPTMAX));
  f.BoxText[kTextRen - kText1JKN] = std::to_string(mag(o.OPTREN));
  f.BoxText[kTextObi - kText1JKN] = std::to_string(mag(o.OBIFLG));
  if (o.OPTTRYLIMIT > 0) f.BoxText[kTextTRY - kText1JKN] = std::to_string(o.OPTTRYLIMIT);
  sOptEnableRule(f);
  // Runs after the ticks are loaded, since obiTick clears three of them and recomputes the enabled
  // states.
  if (o.OBIFLG > 0) obiTick(f);
  for (OptCtl c : {kCheckTEIAN, kCheckChoukou, kCheckTryLIMIT, kTextTRY}) f.Enabled[c] = true;

  f.GuideQueued = sGuideMsgSET(
      kGuideFlgOption,
      {"授業を操作する際などのオプション条件を指定します。"
       "\r\r"
       "オプションはいつでも変更出来、変更後の動作に対して有効になります。"
       "オプションの変更が原因で、既に配置されている授業が残り駒にされることはありません"});
}

bool fOptCheckClick(OptForm& f, OptCtl c, bool ticked) {
  if (c < 0 || c >= kOptCheckCount) return false;
  // Takes its snapshot before anything is changed and compares in its destructor, so the early
  // returns of the band are covered too.
  const OptFileWatch mark;
  const CheckDef& d = kChecks[c];
  if (d.form == Form::Band) {
    if (ticked) return obiTick(f);
    obiUntick(f);
    return true;
  }
  // Read before the new value is stored; the return compares the two states, so a flag going from
  // 2 to 1 asks for no refresh.
  const bool before = isOn(c);
  switch (d.form) {
    case Form::Flag: value(c) = ticked ? 1 : 0; break;
    case Form::Inverted: value(c) = ticked ? 0 : 1; break;
    case Form::Switch: {
      int16_t& v = value(c);
      // Unticking 4 stores -4 and ticking again restores 4. An option at 0 would stay off, which
      // is why REN gets the number 3 below.
      v = ticked ? mag(v) : static_cast<int16_t>(-mag(v));
      if (c == kCheckREN && ticked && v == 0) {
        v = 3;
        f.BoxText[kTextRen - kText1JKN] = "3";
      }
      if (c == kCheckTryLIMIT) {
        // The sign is already gone here, so -4 has become 4 and is raised to 30, while -6 comes
        // back as 6.
        if (ticked && v <= 5) v = 30;
        f.BoxText[kTextTRY - kText1JKN] = std::to_string(mag(v));
      }
      break;
    }
    case Form::Mask: {
      const int16_t flag = ticked ? 1 : 0;
      maskInForce() = flag;
      gOpt.OptMaskGrid.at(0, 1) = flag;
      break;
    }
    case Form::Band: break;
  }
  f.Checked[c] = ticked;
  saveKey(c);
  sOptEnableRule(f);
  return d.views && before != isOn(c);
}

void sOptSikoClick(OptForm& f, int16_t v) {
  if (std::find(kSikoButtons.begin(), kSikoButtons.end(), v) == kSikoButtons.end()) return;
  const OptFileWatch mark;
  f.Siko = v;
  fOptUserValue(gOpt.SIKO) = v;
  saveOption("SIKO", v);
}

}  // namespace hm
