#pragma once
// Fixture of the set-up window tests: the main window's fixture (offscreen
// Qt, reset globals, in-memory settings, scripted dialogs) with the set-up
// windows registered and their shared state reset.
#include <QTest>
#include <filesystem>
#include <unistd.h>

#include "common/datainit.h"
#include "common/filecmd.h"
#include "common/kantan/kantan.h"
#include "common/tileclip.h"
#include "common/obino.h"
#include "common/shiken.h"
#include "mainwin/formopen.h"
#include "common/names/nameappend.h"
#include "common/names/nameread.h"
#include "common/names/nametext.h"
#include "platform/text.h"
#include "platform/files.h"
#include "setup/frmmeisyoadd.h"
#include "setup/frmsetteiwz.h"
#include "setup/frmsetteiwz1.h"
#include "setup/frmsetteiwz2.h"
#include "setup/frmsetteiwzs.h"
#include "setup/frmsinki.h"
#include "setup/setupinit.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/setup/shiken_driver.h"

namespace hm::test {

class SetupTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The exam check lists run modally, also from a closing at tear-down.
    driver = std::make_unique<ShikenDriver>();
    resetSetup();
    sSetupInit();
    sDataInit();
    savedNameDir = NameDataDir;
    NameDataDir = std::string(HM_TEST_DATA) + "/../../common/names/sets/";
    dir = std::filesystem::temp_directory_path() / ("hm_setup_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    WindowTest::TearDown();
    driver.reset();
    resetSetup();
    NameDataDir = savedNameDir;
    std::filesystem::remove_all(dir);
  }
  // A name text file of the lines, in the program's code page.
  std::string textFile(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    const std::string p = (dir / name).string();
    EXPECT_EQ(fWriteTextCp932(p, text), 0);
    return p;
  }
  std::string teacherFile(const std::vector<std::string>& lines) { return textFile("t.txt", lines); }
  static void resetSetup() {
    gKantanN = KantanSetting{};
    gClip = TileClipSet{};
    gFileCmd = FileCmdState{};
    gShiken = ShikenState{};
    gObiTable = ObiTable{};
  }
  // Classes 1-1..1-n1 of １年 and 2-1..2-n2 of ２年 with rooms of their
  // names, three subjects and three teachers.
  static void school(int n1 = 5, int n2 = 2) {
    TimetableData& d = gData;
    auto cls = [&](const std::string& name, const char* grade) {
      ClassRec& c = *fNameAppend(d.ClassTbl, d.ClassCnt);
      c.Name = name;
      c.Gakunen = grade;
      fNameAppend(d.RoomTbl, d.RoomCnt)->Name = name;
    };
    for (int i = 1; i <= n1; ++i) cls("1-" + std::to_string(i), "１年");
    for (int i = 1; i <= n2; ++i) cls("2-" + std::to_string(i), "２年");
    for (const char* s : {"国語", "数学", "英語"}) fNameAppend(d.LessonTbl, d.LessonCnt)->Name = s;
    for (const char* t : {"先生Ａ", "先生Ｂ", "先生Ｃ"}) fNameAppend(d.TeachTbl, d.TeachCnt)->Name = t;
    sSlotRowsFit(d.KomaSlotC, d.KomaSlotNoC, d.ClassCnt);
    sSlotRowsFit(d.KomaSlotR, d.KomaSlotNoR, d.RoomCnt);
    sSlotRowsFit(d.KomaSlotL, d.KomaSlotNoL, d.LessonCnt);
    sSlotRowsFit(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt);
    d.AppState = kAppLoaded;
  }
  std::filesystem::path dir;
  std::string savedNameDir;
  std::unique_ptr<ShikenDriver> driver;

  template <class W>
  W* find(const std::string& name) {
    return qobject_cast<W*>(fFormFind(name));
  }
  // Types a text into a box and presses Enter.
  static void enter(QWidget* box, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(box);
    e->setFocus();
    e->setText(text);  // as typed: key clicks carry ASCII only
    QTest::keyClick(e, Qt::Key_Return);
  }
};

}  // namespace hm::test
