#include "common/names/gakuji.h"

#include <gtest/gtest.h>

#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

class Gakuji : public NamesTest {
protected:
  std::string ini() const { return gData.AplPath + "gakuji.ini"; }
  void load(const std::vector<std::string>& text) {
    file("apl/gakuji.ini", text);
    GakujiIniLoad();
  }
  const GakujiIniRec& g() const { return gOut.GakujiIni; }
};

TEST_F(Gakuji, NoFileKeepsTheDefaultsAndCreatesNothing) {
  gOut.GakujiIni.JKANTAN = "/x/y.hmx";  // stored by the Open command
  GakujiIniLoad();
  EXPECT_EQ(g().ROOM, "特別教室.dat");
  EXPECT_EQ(g().GOUT, "時間割data.txt");
  EXPECT_EQ(g().CLASS + g().LESSON + g().TEACH, "");
  EXPECT_EQ(g().JKANTAN, "/x/y.hmx");
  EXPECT_EQ(gOut.GakujiAuto, 1);
  EXPECT_FALSE(fFileExists(ini()));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Gakuji, EmptyFileIsRewrittenWithTheDefaults) {
  gOut.GakujiIni.JKANTAN = "/x/y.hmx";
  load({});
  EXPECT_EQ(g().JKANTAN, "");  // the file names none
  EXPECT_EQ(gOut.GakujiAuto, 1);
  EXPECT_EQ(lines(ini()), (std::vector<std::string>{"INIT=AUTO", "ROOM=特別教室.dat", "GOUT=時間割data.txt"}));
}

TEST_F(Gakuji, KeysPathsAndTheRewrittenForm) {
  file("apl/クラス.txt", {"1-1"});
  const std::string lesson = file("科目.txt", {"国語"});
  const std::string teach = file("先生.txt", {"山田"});
  const std::string gout = (dir / "out" / "時間割.txt").string();  // not made yet
  load({
      "Init=auto",
      "Class=クラス.txt",
      "cLASS=" + teach,               // not a spelling of CLASS
      "Lesson = \"" + lesson + "\"",  // quotes and blanks go
      "teach=" + teach + "=x",        // two equals signs
      "TEACH\t=\t“" + teach + "”",
      "ROOM=なし.dat",                 // missing: the default stays
      "GOut=" + gout,
      "OTHER=1",
  });
  EXPECT_EQ(gOut.GakujiAuto, 1);
  EXPECT_EQ(g().CLASS, gData.AplPath + "クラス.txt");
  EXPECT_EQ(g().LESSON, lesson);
  EXPECT_EQ(g().TEACH, teach);
  EXPECT_EQ(g().ROOM, "特別教室.dat");
  EXPECT_EQ(g().GOUT, "時間割data.txt");  // its file does not exist yet: not taken ...
  EXPECT_TRUE(dialogs.shown.empty());
  // ... but the rewrite keeps what the lines said.
  EXPECT_EQ(lines(ini()), (std::vector<std::string>{"INIT=AUTO", "CLASS=" + gData.AplPath + "クラス.txt",
                                                    "ROOM=なし.dat", "LESSON=" + lesson, "TEACH=" + teach,
                                                    "GOUT=" + gout}));
  // Read again, the rewritten file gives the same values.
  const GakujiIniRec first = g();
  GakujiIniLoad();
  EXPECT_EQ(g().CLASS, first.CLASS);
  EXPECT_EQ(g().GOUT, first.GOUT);
  EXPECT_EQ(lines(ini()).back(), "GOUT=" + gout);
}

TEST_F(Gakuji, LaterTakenLineWinsAndJkantanIsRead) {
  const std::string a = file("a.txt", {"x"}), b = file("b.txt", {"y"}), x = file("k.hmx", {""});
  load({"CLASS=" + a, "CLASS=" + b, "CLASS=missing.txt", "JKantan=" + x});
  EXPECT_EQ(g().CLASS, b);
  EXPECT_EQ(g().JKANTAN, x);
  EXPECT_EQ(gOut.GakujiAuto, 0);  // no INIT line, no stored path
  EXPECT_EQ(lines(ini())[1], "CLASS=" + b);
}

}  // namespace
}  // namespace hm
