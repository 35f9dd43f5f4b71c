#include "common/optset.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/globals.h"
#include "common/gridtext.h"
#include "common/runui.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace hm {

namespace {

// The numeric member of a set key; nullptr for OPTMASK.
int16_t* optValue(OptionData& o, std::string_view key) {
  struct Entry {
    const char* key;
    int16_t OptionData::*member;
  };
  static const Entry kEntries[] = {
      {"SIKO", &OptionData::SIKO},         {"ONAJI", &OptionData::ONAJI},
      {"ONAJIJS", &OptionData::ONAJIJS},   {"ONAJIJSEN", &OptionData::ONAJIJSEN},
      {"ABC", &OptionData::ABC},           {"NOTNDM", &OptionData::NOTNDM},
      {"OPTMAX", &OptionData::OPTMAX},     {"OPTREN", &OptionData::OPTREN},
      {"OPTRENBRK", &OptionData::OPTRENBRK}, {"OPT1JKN", &OptionData::OPT1JKN},
      {"OPT1JKI", &OptionData::OPT1JKI},   {"OPTGOZEN", &OptionData::OPTGOZEN},
      {"OPTTCLSREN", &OptionData::OPTTCLSREN}, {"OPTYOKO", &OptionData::OPTYOKO},
      {"OPTMASKT", &OptionData::OPTMASKT}, {"SMASK", &OptionData::SMASK},
      {"OBIFLG", &OptionData::OBIFLG},     {"NIDOBI", &OptionData::NIDOBI},
      {"OSIDASI", &OptionData::OSIDASI},   {"OSIDASIR", &OptionData::OSIDASIR},
      {"TEIAN", &OptionData::TEIAN},       {"OPTCHOU", &OptionData::OPTCHOU},
      {"OPTTRYLIMIT", &OptionData::OPTTRYLIMIT},
  };
  // The user's values: during a run, those the run holds apart from its own.
  for (const Entry& e : kEntries)
    if (key == e.key) return &fOptUserValue(o.*e.member);
  return nullptr;
}

// The proposal masks as the user has them (the switch in force held apart
// during a run).
SlotGrid userMask() {
  SlotGrid m = gOpt.OptMaskGrid;
  m.at(0, 0) = fOptUserValue(gOpt.OptMaskGrid.at(0, 0));
  return m;
}

void userMaskSET(const SlotGrid& m) {
  int16_t& inForce = gOpt.OptMaskGrid.at(0, 0);
  int16_t& user = fOptUserValue(inForce);
  const int16_t run = inForce;
  gOpt.OptMaskGrid = m;
  if (&user != &inForce) {
    user = m.at(0, 0);
    inForce = run;
  }
}

std::string setSection() { return "OPTION" + gOpt.gstrOptReg; }

void saveKey(const std::string& section, const char* key) {
  if (int16_t* v = optValue(gOpt, key)) SaveSetting(kAppName, section, key, std::to_string(*v));
  else SaveSetting(kAppName, section, key, fMaskToSetting(userMask()));
}

int16_t readKey(const std::string& section, const char* key, int16_t inForce) {
  return GetSettingInt(kAppName, section, key, inForce);
}

int16_t switchedOff(int16_t v) { return static_cast<int16_t>(-std::abs(static_cast<int>(v))); }

}  // namespace

void sOptSetSave() {
  const std::string sec = setSection();
  for (const char* key : kOptSetKeys) saveKey(sec, key);
}

void sOptSetLoad() {
  // The release-all is a state of the current run only: loading it again
  // (after a file read, say) releases what is in force and writes nothing to
  // OPTION, so that the next start, which falls back to the set before it,
  // does not find released options there.
  if (gOpt.gstrOptReg == "4") {
    sOptZenKaijo();
    return;
  }
  const std::string sec = setSection();
  for (const char* key : kOptSetKeys) {
    if (int16_t* v = optValue(gOpt, key)) *v = readKey(sec, key, *v);
    else userMaskSET(fSettingToMask(GetSetting(kAppName, sec, key, "0")));
  }
  gOpt.OptSetTitle = GetSetting(kAppName, sec, "SetteiName", "");
  // NOTNDM in OPTION keeps what its own check box stored last.
  for (const char* key : kOptSetKeys)
    if (std::string_view(key) != "NOTNDM") saveKey("OPTION", key);
}

void sOptZenKaijo() {
  OptionData& o = gOpt;
  const std::string sec = setSection();
  int16_t& siko = fOptUserValue(o.SIKO);
  siko = readKey(sec, "SIKO", siko);
  for (int16_t* v : {&o.OPTMAX, &o.OPTREN, &o.OPT1JKN, &o.OPT1JKI, &o.OBIFLG}) *v = switchedOff(*v);
  for (int16_t* v : {&o.ONAJI, &o.ONAJIJS, &o.ONAJIJSEN, &o.ABC, &o.NOTNDM, &o.OPTRENBRK, &o.OPTGOZEN,
                     &o.OPTTCLSREN, &o.OPTYOKO, &o.OPTMASKT, &o.SMASK, &o.NIDOBI})
    fOptUserValue(*v) = 0;
  userMaskSET(SlotGrid{});
  o.OSIDASI = readKey(sec, "OSIDASI", o.OSIDASI);
  o.OSIDASIR = readKey(sec, "OSIDASIR", o.OSIDASIR);
  o.TEIAN = readKey(sec, "TEIAN", o.TEIAN);
  o.OPTCHOU = readKey(sec, "OPTCHOU", o.OPTCHOU);
  o.OPTTRYLIMIT = readKey(sec, "OPTTRYLIMIT", o.OPTTRYLIMIT);
  o.OptSetTitle = GetSetting(kAppName, sec, "SetteiName", "全解除");
}

void sJIDOptLoad() {
  OptionData& o = gOpt;
  // A count edited by hand beyond the table is held to the table's rows.
  o.AtoBMAX = static_cast<int16_t>(
      std::clamp<int>(GetSettingInt(kAppName, "OPTJID", "AtoBMAX", 0), 0, OptionData::kJidPairRows));
  for (auto& row : o.JidPair) row.fill("");
  for (int i = 1; i <= o.AtoBMAX; ++i) {
    o.JidPair[i][1] = GetSetting(kAppName, "OPTJID", "strA" + std::to_string(i), "");
    o.JidPair[i][2] = GetSetting(kAppName, "OPTJID", "strB" + std::to_string(i), "");
  }
  DoEvents();
}

void sJIDOptSave() {
  OptionData& o = gOpt;
  const int n = std::clamp<int>(o.AtoBMAX, 0, OptionData::kJidPairRows);
  SaveSetting(kAppName, "OPTJID", "AtoBMAX", std::to_string(n));
  for (int i = 1; i <= n; ++i) {
    SaveSetting(kAppName, "OPTJID", "strA" + std::to_string(i), o.JidPair[i][1]);
    SaveSetting(kAppName, "OPTJID", "strB" + std::to_string(i), o.JidPair[i][2]);
  }
}

}  // namespace hm
