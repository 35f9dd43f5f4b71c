/*
 * Runs the HTML page writers as a user would, through prnOutput, and examines the files they leave
 * in a temporary folder. SetUp builds the school, choose() fills the target list and the stored
 * numbers, and run() queues a file name for the save dialog, sets the kind and the frame switch
 * and starts the output. The results are compared with golden files byte by byte or searched as
 * decoded text, and the recorded dialogs and opened windows show how the run ended. Everything
 * passes through globals, so the data, the grid and the choice must be in place before run().
 */
#include "print/engine/html/htmwriters.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/globals.h"
#include "common/komagrid.h"
#include "common/print/prnsettings.h"
#include "platform/files.h"
#include "platform/text.h"
#include "print/engine/prnoutput.h"
#include "print/engine/text/txtframe.h"
#include "tests/common/school_builder.h"
#include "tests/common/work_folder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// Two classes 1-1 and 1-2 of grade 1 in a 5-day, 6-period week: 国語 of 1-1
// with 山田 in 理科室 (ID J1) on Monday and Tuesday period 1, and the group
// 選択A of 1-1 (音楽, 鈴木) and 1-2 (美術, 山田) in 音楽室 on Wednesday
// period 2. Both classes chosen.
class HtmWriterTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    dir = work.root() / "html";
    fs::create_directories(dir);
    b = std::make_unique<SchoolBuilder>(5, 6);
    const char* days[] = {"", "月曜", "火曜", "水曜", "木曜", "金曜"};
    for (int d = 1; d <= 5; ++d) gData.YoubiLabel[static_cast<std::size_t>(d)] = days[d];
    const char* periods[] = {"", "１", "２", "３", "４", "５", "６"};
    for (int p = 1; p <= 6; ++p) gData.JigenLabel[static_cast<std::size_t>(p)] = periods[p];
    c1 = b->addClass();
    c2 = b->addClass();
    const int16_t r1 = b->addRoom(), r2 = b->addRoom();
    const int16_t l1 = b->addSubject(), l2 = b->addSubject(), l3 = b->addSubject();
    t1 = b->addTeacher();
    t2 = b->addTeacher();
    gData.ClassTbl[c1].Name = "1-1";
    gData.ClassTbl[c2].Name = "1-2";
    for (int16_t c : {c1, c2}) gData.ClassTbl[c].Gakunen = "1";
    gData.RoomTbl[r1].Name = "理科室";
    gData.RoomTbl[r2].Name = "音楽室";
    gData.LessonTbl[l1].Name = "国語";
    gData.LessonTbl[l2].Name = "音楽";
    gData.LessonTbl[l3].Name = "美術";
    gData.TeachTbl[t1].Name = "山田";
    gData.TeachTbl[t2].Name = "鈴木";
    // Two pieces of one period each. placeJ takes the lesson, the piece, the day and the period,
    // so piece 1 goes to Monday period 1 and piece 2 to Tuesday period 1.
    const int16_t j = b->addLesson(c1, r1, l1, t1, {1, 1});
    gData.JyugyoTbl[j].Jid = "J1";
    SchoolBuilder::placeJ(j, 1, 1, 1);
    SchoolBuilder::placeJ(j, 2, 2, 1);
    const int16_t g = b->addGroup({{c1, r2, l2, t2, 1u}, {c2, r2, l3, t1, 1u}}, {1});
    gData.SJyugyoTbl[g].Name = "選択A";
    gData.SJyugyoTbl[g].TextA[1] = "S1";
    gData.SJyugyoTbl[g].TextA[2] = "S2";
    SchoolBuilder::placeS(g, 1, 3, 2);
    // The grid is built from the placements, so this has to follow the last placeJ or placeS.
    // Tests that add classes or teachers later call it again before they print.
    sKomaGridSET();
    gPrnSet.Letters = 3;
    gPrnSet.HtmlSize = "+0";
    gPrnSet.HtmlHome = "index.html";
    gPrnSet.Senflg = 1;
    choose(kPrnClass, {c1, c2});
  }
  void TearDown() override {
    // A hook set by a test refers to that test's local variables, so it must be gone before
    // another test saves a file.
    setTxtSaveHook(nullptr);
    PrnEngineTest::TearDown();
  }
  // The target list and the stored numbers of the chosen ones.
  void choose(int ent, std::vector<int16_t> list) {
    // Classes and rooms are numbered 1, 2, 3 in list order through ColorNo; for teachers only the
    // list is set. Entities that are not in the list keep the number they had, so a test that
    // needs one unchosen sets its ColorNo to 0 itself.
    int16_t n = 0;
    for (int16_t e : list) {
      if (ent == kPrnClass) gData.ClassTbl[static_cast<std::size_t>(e)].ColorNo = ++n;
      if (ent == kPrnRoom) gData.RoomTbl[static_cast<std::size_t>(e)].ColorNo = ++n;
    }
    // Element 0 of a target list holds the count and the entities follow it: {1, 2} is stored as
    // {2, 1, 2}, and an empty choice as {0}.
    list.insert(list.begin(), static_cast<int16_t>(list.size()));
    gPrnRun.TargetList[static_cast<std::size_t>(ent)] = list;
  }
  // Runs kind through the dispatcher into file name.
  std::string run(int16_t kind, const std::string& name, bool frame = false) {
    const std::string path = (dir / name).string();
    // The save dialog is answered from this queue, so the path must be in it before prnOutput
    // runs. The name may contain a folder, which the test has to create first.
    dialogs.fileAnswers.push_back(path);
    gPrnSet.PrnBANGO = kind;
    gPrnSet.FRAME = frame ? 1 : 0;
    prnOutput();
    return path;
  }
  static std::string bytes(const std::string& path) {
    std::string s;
    fReadBytes(path, s);
    return s;
  }
  // The pages are written in code page 932 while the literals here are UTF-8, so searches need the
  // decoded text and golden comparisons the raw bytes.
  static std::string text(const std::string& path) { return fromCp932(bytes(path)); }
  // The golden files are compared as bytes, so they must keep their code page 932 text and CR LF
  // line ends. Saving one as UTF-8 or with bare LF makes the comparison fail.
  static std::string golden(const std::string& name) { return bytes(std::string(HM_TEST_DATA) + "/html/" + name); }
  // Counts occurrences that do not overlap. The search moves on by the length of what, so an empty
  // string would never let it end.
  static int count(const std::string& s, const std::string& what) {
    int n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
  }

  ScopedWorkFolder work;
  fs::path dir;
  std::unique_ptr<SchoolBuilder> b;
  int16_t c1 = 0, c2 = 0, t1 = 0, t2 = 0;
};

TEST_F(HtmWriterTest, GoldenSinglePageAndFrameset) {
  const std::string page = run(15, "ClassJikan.html");
  EXPECT_EQ(bytes(page), golden("ClassJikan.html"));
  EXPECT_EQ(dialogs.shown[0].title, "出力先のHTMLファイル名を指定");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"ファイルへの出力が終了しました"});
  EXPECT_EQ(opened, std::vector<std::string>{kFrmPrnSettei2});
  // Every line ends in CR LF, </html> too.
  const std::string all = text(page);
  // Equal counts mean that no LF stands without a CR before it. The last 9 characters are the 7 of
  // </html> and its CR LF.
  EXPECT_EQ(count(all, "\r\n"), count(all, "\n"));
  EXPECT_EQ(all.substr(all.size() - 9), "</html>\r\n");

  const fs::path sub = dir / "frames";
  fs::create_directories(sub);
  run(15, "frames/ClassJikan.html", true);
  for (const char* f : {"ClassJikan.html", "ClassJikan000.html", "ClassJikan001.html", "ClassJikan002.html"})
    EXPECT_EQ(bytes((sub / f).string()), golden(std::string("frame_") + f)) << f;
  // Two classes make four files: the frameset, the menu 000 and the pages 001 and 002. The exact
  // count also shows that no temporary file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(sub), fs::directory_iterator{}), 4);
}

TEST_F(HtmWriterTest, WidthsIndexesAndClosingIndex) {
  // W is 90 ÷ days: 18 for five days, 12 for seven.
  EXPECT_NE(text(run(15, "w5.html")).find("<td width=\"18%\"><font size=\"+0\"><center>月曜</center>"), std::string::npos);
  gData.Nissuu = 7;
  EXPECT_NE(text(run(15, "w7.html")).find("<td width=\"12%\">"), std::string::npos);
  // Back to five days, so that the pages below have their usual columns.
  gData.Nissuu = 5;

  // 12 classes of grade 1 and 3 of grade 2: paragraphs of 10, 2 and 3 links.
  std::vector<int16_t> list;
  for (int i = 0; i < 15; ++i) {
    // The first two entries reuse the classes 1 and 2 from SetUp, and only the other 13 are added.
    // The teachers further down are made up the same way.
    const int16_t c = i < 2 ? static_cast<int16_t>(i + 1) : b->addClass();
    gData.ClassTbl[c].Name = "C" + std::to_string(i);
    gData.ClassTbl[c].Gakunen = i < 12 ? "1" : "2";
    list.push_back(c);
  }
  sKomaGridSET();
  choose(kPrnClass, list);
  const std::string cls = text(run(15, "index.html"));
  // Returns the number of links in each <p> block that starts between from and to. A block ends at
  // the next <p> line or the next <br> line, whichever comes first. If neither follows, end is
  // npos and substr runs to the end of the text; npos is also what stops the loop, being larger
  // than to.
  auto paragraphs = [](const std::string& s, std::size_t from, std::size_t to) {
    std::vector<int> out;
    for (std::size_t at = s.find("<p>\r\n", from); at < to; at = s.find("<p>\r\n", at + 1)) {
      const std::size_t end = std::min(s.find("<p>\r\n", at + 1), s.find("<br>\r\n", at));
      out.push_back(count(s.substr(at, end - at), "<A href=\"#"));
    }
    return out;
  };
  const std::size_t opening = cls.find("戻る</A><br>");
  // The opening index lies between the back link and the heading of the first class. Without this
  // bound the closing index, which has the same form, would be counted as well.
  const std::size_t firstHeading = cls.find("<p><A NAME=\"C0\"");
  EXPECT_EQ(paragraphs(cls, opening, firstHeading), (std::vector<int>{10, 2, 3}));
  // The closing index after more than ten entities.
  const std::size_t closing = cls.rfind("<br><p>\r\n");
  // Steps over the 9 characters of the <br><p> line itself, since its <p> would otherwise be
  // counted as one more paragraph before the 10, 2 and 3.
  EXPECT_EQ(paragraphs(cls, closing + 9, cls.size()), (std::vector<int>{10, 2, 3}));

  // 25 teachers: 10, <p>, 10, <p>, 5, no break before the first.
  std::vector<int16_t> teachers;
  for (int i = 0; i < 25; ++i) {
    const int16_t t = i < 2 ? static_cast<int16_t>(i + 1) : b->addTeacher();
    gData.TeachTbl[t].Name = "T" + std::to_string(i);
    teachers.push_back(t);
  }
  sKomaGridSET();
  choose(kPrnTeach, teachers);
  const std::string tea = text(run(14, "teachers.html"));
  EXPECT_NE(tea.find("戻る</A><br><A href=\"#T0\">"), std::string::npos);
  // The first ten links have no <p> before them, so the search starts at the tenth, T9. It then
  // finds the paragraph of T10 to T19 and the one of T20 to T24.
  EXPECT_EQ(paragraphs(tea, tea.find("#T9"), tea.find("<p><A NAME=\"T0\"")), (std::vector<int>{10, 5}));

  // A closing index for 11 entities, none for 10.
  teachers.resize(11);
  choose(kPrnTeach, teachers);
  std::string eleven = text(run(14, "eleven.html"));
  // One link to T0 is in the opening index and one in the closing index. The closing quote in the
  // search text keeps longer names from matching.
  EXPECT_EQ(count(eleven, "<A href=\"#T0\">"), 2);
  teachers.resize(10);
  choose(kPrnTeach, teachers);
  EXPECT_EQ(count(text(run(14, "ten.html")), "<A href=\"#T0\">"), 1);
  // No teacher: no dialog, no file, no message.
  choose(kPrnTeach, {});
  // The dialogs of the earlier runs are still recorded and would hide the result. prnOutput is
  // called directly because run() would queue a file answer that no dialog takes.
  dialogs.shown.clear();
  dialogs.fileAnswers.clear();
  gPrnSet.PrnBANGO = 14;
  prnOutput();
  EXPECT_TRUE(dialogs.shown.empty());
}

// Coloured headings: the class heading runs on into the " " line, the
// teacher and room headings end their line; the teacher menu starts with
// the TOP anchor and keeps its title, back link and first link on one line.
TEST_F(HtmWriterTest, ColouredHeadingsAndTheTeacherMenu) {
  gData.UseColorC = gData.UseColorT = 1;
  // The low byte is red, so 0x0000FF has to appear as #FF0000 in the page.
  gData.ClassTbl[c1].Color = 0x0000FF;
  gData.TeachTbl[t1].Color = 0x00FF00;
  choose(kPrnClass, {c1});
  EXPECT_NE(text(run(15, "c.html"))
                .find("<p><A NAME=\"1-1\">クラス：　<font color=\"#FF0000\">1-1</font></A> 　<A href=\"#TOP\">TOPへ</A><br>　 \r\n"),
            std::string::npos);
  choose(kPrnTeach, {t1});
  EXPECT_NE(text(run(14, "t.html"))
                .find("<p><A NAME=\"山田\">先生：　<font color=\"#00FF00\">山田</font></A> 　<A href=\"#TOP\">TOPへ</A><br>\r\n \r\n"),
            std::string::npos);
  fs::create_directories(dir / "tf");
  run(14, "tf/t.html", true);
  const std::string menu = text((dir / "tf" / "t000.html").string());
  EXPECT_NE(menu.find("<font size=\"+0\">\r\n<A NAME=\"TOP\"></A>\r\n<p>＜先生の授業時間割＞<br></p>　<A href=\"index.html\"target=\"_top\">"
                      "戻る</A><br><p><A href=\"t001.html\" target=\"mainA\">山田</A><br>\r\n"),
            std::string::npos);
  // A page of a frameset holds one teacher, so its heading has neither the anchor nor the TOP link
  // of the single page.
  EXPECT_NE(text((dir / "tf" / "t001.html").string()).find("<p>先生：　<font color=\"#00FF00\">山田</font><br>\r\n \r\n"),
            std::string::npos);
}

TEST_F(HtmWriterTest, FramesetFileNames) {
  struct Case {
    const char* chosen;
    const char* menu;
    const char* page1;
  };
  // The stem ends at the first dot and the extension starts at the last: t.2024.htm gives
  // t000.htm. A name without a dot serves as both, jikan000.jikan. Slash and backslash both end
  // the folder part.
  for (const Case& c : {Case{"/x/t.2024.htm", "t000.htm", "t001.htm"}, Case{"/x/jikan", "jikan000.jikan", "jikan001.jikan"},
                        Case{"C:\\w\\a.html", "a000.html", "a001.html"}}) {
    const HtmFrameNames n = fHtmFrameNames(c.chosen);
    EXPECT_EQ(n.menu(), c.menu) << c.chosen;
    EXPECT_EQ(n.page(1), c.page1) << c.chosen;
  }
  EXPECT_EQ(fHtmFrameNames("/x/t.2024.htm").path("t000.htm"), "/x/t000.htm");
  EXPECT_EQ(fHtmFrameNames("C:\\w\\a.html").folder, "C:\\w");
  EXPECT_EQ(fHtmFrameNames("a.html").page(10), "a010.html");
  // Page numbers are filled up to three digits but not cut to three, so page 1000 gets four.
  EXPECT_EQ(fHtmFrameNames("a.html").page(1000), "a1000.html");

  // Chosen flags 1, 0, 1: pages 001 and 002 only, all beside the chosen file.
  const int16_t c3 = b->addClass();
  gData.ClassTbl[c3].Name = "1-3";
  sKomaGridSET();
  choose(kPrnClass, {c1, c2, c3});
  // Class 2 stays in the target list but loses its number, and the number decides. Pages count
  // only the chosen classes, so 1-3, third in the list, gets page 002.
  gData.ClassTbl[c2].ColorNo = 0;
  const fs::path sub = dir / "t";
  fs::create_directories(sub);
  run(15, "t/t.2024.htm", true);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(sub)) names.push_back(e.path().filename().string());
  // A directory iterator gives the files in no fixed order, so they are sorted before the
  // comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"t.2024.htm", "t000.htm", "t001.htm", "t002.htm"}));
  const std::string menu = text((sub / "t000.htm").string());
  EXPECT_NE(menu.find("<A href=\"t002.htm\" target=\"mainA\">1-3</A><br>"), std::string::npos);
  EXPECT_NE(text((sub / "t.2024.htm").string()).find("src=\"t001.htm\"scrolling="), std::string::npos);
}

TEST_F(HtmWriterTest, DiskFullKeepsTheOldPageAndShowsNoEnd) {
  const std::string path = (dir / "full.html").string();
  { std::ofstream(path) << "old"; }
  {
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit tight = old;
    // Only the soft limit goes down to 64 bytes; the hard limit stays, so the old value can be set
    // again afterwards.
    tight.rlim_cur = 64;
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it turns
    // into a failed write that the program can report. The limit holds for the whole process, so
    // it covers just this one run, and the checks wait until it is lifted.
    const auto prev = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    run(15, "full.html");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, prev);
  }
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"ディスクの空き容量が不足しています。"});
  EXPECT_EQ(dialogs.shown.back().title, "エラー");
  // The failed run must leave the earlier page as it was, neither emptied nor cut at 64 bytes.
  EXPECT_EQ(bytes(path), "old");
  EXPECT_EQ(opened, std::vector<std::string>{kFrmPrnSettei2});

  // Refused once, Retry: the frameset's pages as an untroubled run writes them.
  int calls = 0;
  // The second save is refused with a permission error and the others write normally. Retry makes
  // the third call, which succeeds, so exactly one error message comes before the closing one.
  setTxtSaveHook([&](const std::string& p, std::string_view utf8) {
    return ++calls == 2 ? int{kErrPermission} : fWriteTextCp932(p, utf8);
  });
  // The messages of the disk-full run are still recorded and would otherwise stand in front of
  // those expected below.
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::Retry};
  const fs::path sub = dir / "retry";
  fs::create_directories(sub);
  run(15, "retry/ClassJikan.html", true);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"ディスクに書き込みできません。", "ファイルへの出力が終了しました"}));
  EXPECT_EQ(bytes((sub / "ClassJikan000.html").string()), golden("frame_ClassJikan000.html"));
}

// The pages read by a standard HTML parser: the table's rows and cells, one
// anchor per entity, every #NAME and frame source resolving, and names with
// & < > " coming back as written.
TEST_F(HtmWriterTest, PythonParsesThePages) {
  if (std::system("python3 -c 'import html.parser' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  gData.ClassTbl[c2].Name = "A&<\">";
  const std::string page = run(15, "p.html");
  const fs::path sub = dir / "f";
  fs::create_directories(sub);
  const std::string frames = run(15, "f/p.html", true);
  const std::string script = (dir / "check.py").string();
  // The stream is a temporary that closes at the end of this statement, so the script is complete
  // on disk before python3 starts. It expects tables of 7 rows with 6 cells: a heading row and six
  // periods, each with a label and five days. The single page has one such table per class, and a
  // frameset page has one.
  std::ofstream(script) << R"(import sys, os
from html.parser import HTMLParser
class P(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tables, self.names, self.hrefs, self.srcs, self.text = [], [], [], [], ''
        self.row = None
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == 'table': self.tables.append([])
        elif tag == 'tr': self.tables[-1].append(0)
        elif tag == 'td': self.tables[-1][-1] += 1
        elif tag == 'a' and 'name' in a: self.names.append(a['name'])
        elif tag == 'a' and 'href' in a: self.hrefs.append(a['href'])
        elif tag == 'frame': self.srcs.append(a['src'])
    def handle_data(self, d): self.text += d
def parse(path):
    p = P()
    with open(path, encoding='cp932', newline='') as f: p.feed(f.read())
    return p
single = parse(sys.argv[1])
assert len(single.tables) == 2, single.tables
for t in single.tables: assert t == [6] * 7, t
assert single.names == ['TOP', '1-1', 'A&<">'], single.names
for h in single.hrefs:
    if h.startswith('#'): assert h[1:] in single.names, h
assert 'A&<">' in single.text
frameset = parse(sys.argv[2])
folder = os.path.dirname(sys.argv[2])
assert len(frameset.srcs) == 2
for s in frameset.srcs: assert os.path.exists(os.path.join(folder, s)), s
menu = parse(os.path.join(folder, frameset.srcs[0]))
pages = [h for h in menu.hrefs if h != 'index.html']
assert len(pages) == 2, menu.hrefs
for h in pages: assert os.path.exists(os.path.join(folder, h)), h
page2 = parse(os.path.join(folder, pages[1]))
assert page2.tables == [[6] * 7] and 'A&<">' in page2.text
print('ok')
)";
  // A failed assert ends the script with a nonzero status, so 0 means that all its checks passed.
  // The first argument is the single page and the second the frameset, whose folder the script
  // uses to find the other pages.
  EXPECT_EQ(std::system(("python3 " + script + " " + page + " " + frames).c_str()), 0);
}

}  // namespace
}  // namespace hm
