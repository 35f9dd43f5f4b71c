#include "common/startup.h"

#include <gtest/gtest.h>

#include "common/filedlg.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class Startup : public DataTest {};

TEST_F(Startup, MissingKeysGiveTheDefaultsAndTheMainWindowComesMidway) {
  gOpt.SIKO = 0;  // as it was before: a fresh start keeps the default
  gOpt = OptionData{};
  bool loadedMain = false;
  int16_t tenaAtLoad = -1;
  put("OPTION", "TenaVFLGC", "0");
  sSettingsLoad([&] {
    loadedMain = true;
    tenaAtLoad = gOpt.TenaVFLGC;  // not read yet when the main window loads
  });
  EXPECT_TRUE(loadedMain);
  EXPECT_EQ(tenaAtLoad, 1);
  EXPECT_EQ(gOpt.TenaVFLGC, 0);
  EXPECT_EQ(gUndo.ItteMode, 2);
  EXPECT_EQ(gUndo.ItteView, 0);
  EXPECT_EQ(gOpt.SAVEAUTO, 3);
  EXPECT_EQ(gOpt.SEIGEN, 300);
  EXPECT_EQ(gOpt.SAVEPATH, "./自動バックアップ.hme");
  EXPECT_EQ(gData.AplPath, fWithSep(fCurDir()));
  EXPECT_EQ(gData.HiruYasumi, 0);  // no timetable yet: not below Jigensuu 0
  EXPECT_EQ(gUi.SentakuAShow[0], 5);
  EXPECT_EQ(settings.size(), 1u);  // start-up only reads
}

TEST_F(Startup, StoredValuesAreReadAndBadNumbersLeaveTheValue) {
  put("USER", "ITTE", "0");
  put("OPTION", "SIKO", "abc");
  put("OPTION", "GUIDEMSGB", "1");
  put("USER", "AplPath", "/opt/hm");
  put("USER", "HIRUYASUMI", "-1");
  put("OPTION", "SAVEPATH", "/var/bk.hme");
  sSettingsLoad();
  EXPECT_EQ(gUndo.ItteMode, 0);
  EXPECT_EQ(gOpt.SIKO, OptionData{}.SIKO);
  EXPECT_EQ(gOpt.GUIDEMSGB, 1);
  EXPECT_EQ(gData.AplPath, "/opt/hm/");
  EXPECT_EQ(gData.HiruYasumi, -1);
  EXPECT_EQ(gOpt.SAVEPATH, "/var/bk.hme");
}

TEST_F(Startup, ReleasedOptionSetFallsBackToThePreviousSet) {
  put("USER", "gstrOptReg", "4");
  put("USER", "gstrPRVOptReg", "2");
  put("OPTION", "SIKO", "3");
  put("OPTION", "NOTNDM", "1");
  put("OPTION2", "SIKO", "6");
  put("OPTION2", "NOTNDM", "0");
  put("OPTION2", "SMASK", "1");
  sSettingsLoad();
  EXPECT_EQ(gOpt.gstrOptReg, "2");
  EXPECT_EQ(get("USER", "gstrOptReg"), "2");
  EXPECT_EQ(gOpt.SIKO, 6);
  EXPECT_EQ(gOpt.NOTNDM, 1);  // never taken from a set at start-up
  EXPECT_EQ(gOpt.SMASK, 1);
  EXPECT_EQ(gOpt.ONAJI, OptionData{}.ONAJI);  // missing in the set: the value just loaded
}

TEST_F(Startup, CommandLinePathAndFileNames) {
  EXPECT_EQ(fStartPath("  \"/a b/c.hme\" "), "/a b/c.hme");
  EXPECT_EQ(fStartPath("/x.hme"), "/x.hme");
  EXPECT_EQ(fStartPath(""), "");
  EXPECT_TRUE(fIsHmeName("a.HME "));
  EXPECT_FALSE(fIsHmeName("a.hmd"));
}

}  // namespace
}  // namespace hm
