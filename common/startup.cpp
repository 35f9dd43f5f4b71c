/*
 * Loads the stored settings into the shared globals in layers, where a later read overrides an
 * earlier one. The plain OPTION values come first, then the callback creates the main window, then
 * the remaining values are read, and last the chosen option set is laid over them. Each layer uses
 * the current value as its default for most options, so the order of the reads matters. Two small
 * helpers turn a command line into a path and recognise a file name by its ending.
 */
#include "common/startup.h"

#include <cctype>

#include "common/filedlg.h"
#include "common/globals.h"
#include "common/gridtext.h"
#include "common/optset.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Ties a settings key to the gOpt field it fills, so one loop can load a whole table. A new
// int16_t option needs only a row in the right table.
struct OptKey {
  const char* key;
  int16_t OptionData::*member;
};

// Options read from section OPTION before the main window is created, in order.
constexpr OptKey kOptionKeys[] = {
    {"SIKO", &OptionData::SIKO},           {"ABC", &OptionData::ABC},
    {"NOTNDM", &OptionData::NOTNDM},       {"ONAJI", &OptionData::ONAJI},
    {"ONAJIJS", &OptionData::ONAJIJS},     {"ONAJIJSEN", &OptionData::ONAJIJSEN},
    {"OPTMAX", &OptionData::OPTMAX},       {"OPTREN", &OptionData::OPTREN},
    {"OPTRENBRK", &OptionData::OPTRENBRK}, {"OPTDBLV", &OptionData::OPTDBLV},
    {"OPTGOZEN", &OptionData::OPTGOZEN},   {"OPTYOKO", &OptionData::OPTYOKO},
    {"RENDO", &OptionData::RENDO},         {"AIRENDO", &OptionData::AIRENDO},
    {"OBIFLG", &OptionData::OBIFLG},       {"OSIDASI", &OptionData::OSIDASI},
    {"OSIDASIR", &OptionData::OSIDASIR},   {"TEIAN", &OptionData::TEIAN},
    {"OPTCHOU", &OptionData::OPTCHOU},     {"OPTTRYLIMIT", &OptionData::OPTTRYLIMIT},
    {"TEIANV", &OptionData::TEIANV},       {"SINTYOK", &OptionData::SINTYOK},
    {"OPT1JKN", &OptionData::OPT1JKN},     {"OPT1JKI", &OptionData::OPT1JKI},
    {"JOHOV", &OptionData::JOHOV},         {"NIDOBI", &OptionData::NIDOBI},
    {"OPTTEICOLOR", &OptionData::OPTTEICOLOR}, {"OPTLCNT", &OptionData::OPTLCNT},
    {"SSName", &OptionData::SSName},       {"GUIDEMSG", &OptionData::GUIDEMSG},
    {"GUIDEMSGB", &OptionData::GUIDEMSGB}, {"OPTTCLSREN", &OptionData::OPTTCLSREN},
    {"GCSFLG", &OptionData::GCSFLG},       {"GCSFLG2", &OptionData::GCSFLG2},
    {"GCSFLGS", &OptionData::GCSFLGS},     {"GCSFLGDG", &OptionData::GCSFLGDG},
    {"IDOSEL", &OptionData::IDOSEL},       {"CSv3", &OptionData::CSv3},
    {"SWIDE", &OptionData::SWIDE},         {"OPTMASKC", &OptionData::OPTMASKC},
    {"OPTMASKL", &OptionData::OPTMASKL},
};

// Read after the main window exists.
constexpr OptKey kLateKeys[] = {
    {"TenaVFLGC", &OptionData::TenaVFLGC}, {"TenaVFLGR", &OptionData::TenaVFLGR},
    {"TenaVFLGL", &OptionData::TenaVFLGL}, {"TenaVFLGT", &OptionData::TenaVFLGT},
};

// The current field value is the default. For an option set that is the value just read from
// OPTION, so a set changes only the keys it holds.
void readOpt(const std::string& section, const OptKey& k) {
  int16_t& v = gOpt.*k.member;
  v = GetSettingInt(kAppName, section, k.key, v);
}

void readOptionSet() {
  // Set "2" is read from section OPTION2.
  const std::string section = "OPTION" + gOpt.gstrOptReg;
  for (const char* key : kOptSetKeys) {
    const std::string_view name(key);
    if (name == "NOTNDM") continue;  // a set never brings its own
    if (name == "OPTMASK") {
      // The present mask is turned into its text form to serve as the default, so a set without
      // OPTMASK gets the same mask back.
      const std::string def = fMaskToSetting(gOpt.OptMaskGrid);
      gOpt.OptMaskGrid = fSettingToMask(GetSetting(kAppName, section, "OPTMASK", def));
      continue;
    }
    // Keys are looked up in kOptionKeys only; a set key without a row there is passed over
    // silently, apart from the masks handled separately.
    for (const OptKey& k : kOptionKeys)
      if (name == k.key) readOpt(section, k);
  }
  // OPTMASKT and SMASK are read after the main window in OPTION; in a set
  // they are among the set's keys.
  gOpt.OPTMASKT = GetSettingInt(kAppName, section, "OPTMASKT", gOpt.OPTMASKT);
  gOpt.SMASK = GetSettingInt(kAppName, section, "SMASK", gOpt.SMASK);
}

}  // namespace

void sSettingsLoad(const std::function<void()>& mainWindowLoad) {
  gOut.gstrPrtReg = GetSetting(kAppName, "USER", "gstrPrtReg", "0");
  gOut.gstrCSVReg = GetSetting(kAppName, "USER", "gstrCSVReg", "0");
  gUndo.ItteMode = GetSettingInt(kAppName, "USER", "ITTE", gUndo.ItteMode);
  gUndo.ItteView = GetSettingInt(kAppName, "OPTION", "ITTEVIEW", gUndo.ItteView);
  gOpt.SAVEAUTO = GetSettingInt(kAppName, "OPTION", "SAVEAUTO", gOpt.SAVEAUTO);
  gOpt.SAVEPATH = GetSetting(kAppName, "OPTION", "SAVEPATH",
                             GetSetting(kAppName, "USER", "AplPath", "./") + "自動バックアップ.hme");
  for (const OptKey& k : kOptionKeys) readOpt("OPTION", k);

  // The tile list of lesson groups starts with every item shown.
  for (int i = 1; i <= 6; ++i) gUi.SentakuAShow[i] = 1;
  gUi.SentakuAShow[0] = 5;

  // During this call gOpt already holds the kOptionKeys values, but the masks, SEIGEN, the lunch
  // period and the option set are not read yet. The callback may be empty.
  if (mainWindowLoad) mainWindowLoad();

  for (const OptKey& k : kLateKeys) readOpt("OPTION", k);
  gOpt.OptMaskGrid = fSettingToMask(GetSetting(kAppName, "OPTION", "OPTMASK", "0"));
  gOpt.OPTMASKT = GetSettingInt(kAppName, "OPTION", "OPTMASKT", gOpt.OPTMASKT);
  gOpt.SMASK = GetSettingInt(kAppName, "OPTION", "SMASK", gOpt.SMASK);
  gOpt.SEIGEN = GetSettingInt(kAppName, "OPTION", "SEIGEN", gOpt.SEIGEN);
  gData.HiruYasumi = GetSettingInt(kAppName, "USER", "HIRUYASUMI", 4);
  // The lunch break must have a period after it: a break after period 4 stays with 5 periods and
  // becomes 0 with 4.
  if (gData.HiruYasumi >= gData.Jigensuu) gData.HiruYasumi = 0;
  gData.AplPath = fWithSep(GetSetting(kAppName, "USER", "AplPath", fCurDir()));
  gOpt.gstrOptReg = GetSetting(kAppName, "USER", "gstrOptReg", "0");

  // The replacement must come before readOptionSet, which builds its section name from gstrOptReg.
  // Storing it lets the next start find the replaced choice.
  if (gOpt.gstrOptReg == "4") {
    gOpt.gstrOptReg = GetSetting(kAppName, "USER", "gstrPRVOptReg", "0");
    SaveSetting(kAppName, "USER", "gstrOptReg", gOpt.gstrOptReg);
  }
  // "0" stands for the plain OPTION section, which is already loaded. A set comes last so that its
  // values win.
  if (gOpt.gstrOptReg != "0") readOptionSet();
}

std::string fStartPath(const std::string& commandLine) {
  std::string p = Trim(commandLine);
  // Each quote is handled by itself, so a path quoted at one end only also works. A lone quote
  // becomes a blank and ends as an empty path; the empty tests protect front() and back().
  if (!p.empty() && p.front() == '"') p.front() = ' ';
  if (!p.empty() && p.back() == '"') p.pop_back();
  return Trim(p);
}

bool fIsHmeName(const std::string& name) {
  // No dot is required: "plan.HME" and "xhme" both pass. The cast to unsigned char is needed
  // because tolower is undefined for negative char values, which multibyte names can contain.
  std::string t = Right(Trim(name), 3);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t == "hme";
}

}  // namespace hm
