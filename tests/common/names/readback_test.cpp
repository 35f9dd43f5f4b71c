// What the program writes it reads back. Whole timetables whose names hold
// commas, quotes, markup characters and memos that mention an attribute:
// every name kind exported and imported again keeps every field the file
// carries, and a second export gives the same bytes. The other files the
// program both reads and writes, read from a damaged or unusual file, save
// to a file that reads and saves to the same bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "common/crlfcut.h"
#include "common/hmeread.h"
#include "common/kantan/kantanload.h"
#include "common/kantan/kantansave.h"
#include "common/names/jidtable.h"
#include "common/names/nameread.h"
#include "common/names/namewrite.h"
#include "common/tjunfile.h"
#include "tests/common/kantan/kantan_fixture.h"

namespace hm {
namespace {

std::string fixture(const std::string& name) { return std::string(HM_TEST_DATA) + "/readback/" + name; }

std::string bytesOf(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<int16_t> all(int n) {
  std::vector<int16_t> v{static_cast<int16_t>(n)};
  for (int i = 1; i <= n; ++i) v.push_back(static_cast<int16_t>(i));
  return v;
}

// A text as the name files carry it: on one line, trimmed.
template <class T>
std::string tx(const T& s) {
  return sCrLfCut(Trim(s));
}
std::string nm(long v) { return std::to_string(v); }

// Every field a name file carries, per kind.
using Fields = std::vector<std::string>;
Fields classFields(const ClassRec& c) {
  return {tx(c.Comment), tx(c.Name), tx(c.Ryaku1), tx(c.Ryaku2), tx(c.Gakunen), tx(c.Tannin), nm(c.Color)};
}
Fields roomFields(const RoomRec& r) {
  return {tx(r.Comment), tx(r.Name),  tx(r.Ryaku1), tx(r.Ryaku2), tx(r.Gakunen),
          nm(r.Syuyou), tx(r.Extra), tx(r.Tantou), nm(r.Color)};
}
Fields lessonFields(const LessonRec& l) {
  return {tx(l.Comment), tx(l.Name), tx(l.Ryaku1), tx(l.Ryaku2), tx(l.Gakunen), nm(l.UseRoom), tx(l.Extra), nm(l.Color)};
}
Fields teachFields(const TeachRec& t) {
  return {tx(t.Name),     tx(t.Ryaku1),  tx(t.Ryaku2),   tx(t.Comment),   tx(t.Gakunen),
          tx(t.HomeClassName), nm(t.HomeClass), tx(t.Koumu), tx(t.Hijoukin), tx(t.Memo),
          nm(t.Renzoku),  nm(t.NoBreak), nm(t.Color)};
}

struct Kind {
  const char* name;
  int16_t TimetableData::*count;
  std::function<int(const std::vector<int16_t>&, int16_t&)> write;
  std::function<void(const std::string&)> read;
  std::function<Fields(int)> fields;
};

const Kind kKinds[] = {
    {"classes", &TimetableData::ClassCnt, [](auto& l, auto& pv) { return csvClsName("c", l, pv); },
     [](const std::string& p) { csvClsNameGET(p, 0); }, [](int i) { return classFields(gData.ClassTbl[i]); }},
    {"rooms", &TimetableData::RoomCnt, [](auto& l, auto& pv) { return csvRomName("r", l, pv); },
     [](const std::string& p) { csvRomNameGET(p); }, [](int i) { return roomFields(gData.RoomTbl[i]); }},
    {"subjects", &TimetableData::LessonCnt, [](auto& l, auto& pv) { return csvLsnName("l", l, pv, 0); },
     [](const std::string& p) { csvLsnNameGET(p); }, [](int i) { return lessonFields(gData.LessonTbl[i]); }},
    {"teachers", &TimetableData::TeachCnt, [](auto& l, auto& pv) { return csvTeaName("t", l, pv); },
     [](const std::string& p) { csvTeaNameGET(p); }, [](int i) { return teachFields(gData.TeachTbl[i]); }},
};

class ReadBack : public KantanTest {
protected:
  std::string out(const std::string& name) { return (dir / name).string(); }
  void exportTo(const Kind& k, const std::string& p) {
    dialogs.fileAnswers.push_back(p);
    int16_t preview = 0;
    ASSERT_EQ(k.write(all(gData.*k.count), preview), 0);
  }
};

TEST_F(ReadBack, NameFilesExportAndImportEveryField) {
  for (const char* school :
       {"names_comma_in_text.hme", "names_comma_in_duties.hme", "teacher_memo_word.hme", "hostile_names.hme"}) {
    ASSERT_EQ(fDataLoad(fixture(school)), 0) << school;
    const TimetableData loaded = gData;
    for (const Kind& k : kKinds) {
      SCOPED_TRACE(std::string(school) + " " + k.name);
      gData = loaded;
      const int n = gData.*k.count;
      std::vector<Fields> before;
      for (int i = 1; i <= n; ++i) before.push_back(k.fields(i));
      const std::string first = out("first.txt"), second = out("second.txt");
      exportTo(k, first);
      gData.*k.count = 0;
      dialogs.shown.clear();
      k.read(first);
      EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.at(0).text;
      ASSERT_EQ(gData.*k.count, n);
      for (int i = 1; i <= n; ++i) EXPECT_EQ(k.fields(i), before[i - 1]) << "record " << i;
      exportTo(k, second);
      EXPECT_EQ(bytesOf(second), bytesOf(first));
    }
  }
}

TEST_F(ReadBack, EveryOtherFileIsAFixedPointAfterOneRead) {
  // Grade 1 of this school has four classes: class 9 names none of them.
  std::vector<TJunPair> pairs;
  struct Case {
    const char* file;
    std::function<void(const std::string&)> read, save;
  };
  const Case cases[] = {
      {"cls_grade_invalid_byte.txt",
       [](const std::string& p) {
         gData.ClassCnt = 0;
         csvClsNameGET(p, 0);
       },
       [this](const std::string& p) {
         dialogs.fileAnswers.push_back(p);
         int16_t preview = 0;
         csvClsName("c", all(gData.ClassCnt), preview);
       }},
      {"jid_five_parts.txt",
       [this](const std::string& p) {
         gOpt.AtoBMAX = 0;
         dialogs.fileAnswers.push_back(p);
         JIDTableGET();
       },
       [this](const std::string& p) {
         dialogs.fileAnswers.push_back(p);
         JIDTablePUT();
       }},
      {"tjun_quote_in_name.txt", [&](const std::string& p) { EXPECT_EQ(fTJunRead(p, pairs), 0); },
       [&](const std::string& p) { EXPECT_EQ(fTJunSave(p, pairs), 0); }},
      {"hmx_class_field_invalid.hmx", [](const std::string& p) { sKantanLoad(p); },
       [](const std::string& p) { EXPECT_EQ(fKantanSave(p), 0); }},
      {"hmx_class_item_blank.hmx", [](const std::string& p) { sKantanLoad(p); },
       [](const std::string& p) { EXPECT_EQ(fKantanSave(p), 0); }},
  };
  const TimetableData base = gData;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    gData = base;
    const std::string first = out("first.txt"), second = out("second.txt");
    c.read(fixture(c.file));
    c.save(first);
    c.read(first);
    c.save(second);
    EXPECT_EQ(bytesOf(second), bytesOf(first));
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>(dialogs.messages().size(), "クラス名などのデータを書き出しました"));
  }
}

// The cases above, in what the user sees.
TEST_F(ReadBack, WhatTheUnusualFilesMean) {
  // A byte that is no character is the "?" a save writes, widened as a grade.
  csvClsNameGET(fixture("cls_grade_invalid_byte.txt"), 0);
  EXPECT_EQ(gData.ClassTbl[gData.ClassCnt].Gakunen, "？");

  // Every "=" separates: five IDs become the sixth.
  dialogs.fileAnswers.push_back(fixture("jid_five_parts.txt"));
  JIDTableGET();
  ASSERT_EQ(gOpt.AtoBMAX, 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(gOpt.JidPair[i][1] + "=" + gOpt.JidPair[i][2], std::to_string(i) + "=6");

  // A class split naming no class of the grade keeps its text, marked
  // incomplete; it registers nothing, before and after a save.
  sKantanLoad(fixture("hmx_class_field_invalid.hmx"));
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0].ClassBun, "9");
  EXPECT_EQ(rows()[0].Incomplete, 1);
  const std::vector<KantanNRec> opened = rows();
  ASSERT_EQ(fKantanSave(out("a.hmx")), 0);
  sKantanLoad(out("a.hmx"));
  EXPECT_EQ(rows(), opened);
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace hm
