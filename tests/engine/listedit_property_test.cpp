// Seeded random sequences of list edits on every kind: after each command
// every reference names the record it named before (or none), the derived
// records equal a fresh rebuild, and undo and redo of the step give the data
// back byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "platform/text.h"
#include "tests/common/slot_compare.h"
#include "tests/engine/listedit_fixture.h"

namespace hm {
namespace {

// The position in this array is the kind number k that count(), tags and model() share: 0 class, 1
// room, 2 subject (held in LessonTbl), 3 teacher. A changed order here would send a command to one
// table and move the tags of another.
constexpr const char* kPrefixes[] = {"popC", "popR", "popL", "popT"};

class ListEditProperty : public ListEditTest {
protected:
  // Which record a reference should name, told by identity tags: masters are
  // referred to by a tag the model moves as the commands move records; what a
  // record refers to is told by a tag in its content (Comment, the lesson's
  // second ID, the member row's first ID), which copies carry along.
  std::vector<int> tags[4];  // [kind][position], position 0 unused
  // Starts at 1 so that tag 0 stays free to mean "names nothing", as a reference of 0 does.
  int nextTag = 1;
  // Tag of the master last cut or copied, per kind. model() uses it only while the clip is
  // pending, so a value left from an earlier seed is not picked up.
  int clipTag[4] = {};
  std::map<std::string, std::array<int, 4>> wants;  // content tag → master tags named

  static int16_t& count(int k) {
    TimetableData& d = gData;
    return k == 0 ? d.ClassCnt : k == 1 ? d.RoomCnt : k == 2 ? d.LessonCnt : d.TeachCnt;
  }

  // Tags go out position by position across the kinds: with nextTag at 1, class 1 gets 1, room 1
  // gets 2 and room 2 gets 6. The wanted tags are read off the references as school(6) set them,
  // so this has to run before a command moves a record.
  void build() {
    school(6);
    TimetableData& d = gData;
    for (int k = 0; k < 4; ++k) tags[k].assign(7, 0);
    for (int i = 1; i <= 6; ++i)
      for (int k = 0; k < 4; ++k) tags[k][i] = nextTag++;
    auto tagOf = [this](int k, int i) { return i == 0 ? 0 : tags[k][i]; };
    for (int i = 1; i <= 6; ++i) {
      const std::string c = "c" + std::to_string(i);
      d.ClassTbl[i].Comment = c + "C";
      // The slot in the array is the kind referred to, so a class's home room goes in slot 1. The
      // zeros beside it are not compared, because references() asks for a class's room alone.
      wants[c + "C"] = {0, tagOf(1, d.ClassTbl[i].HomeRoom), 0, 0};
      d.LessonTbl[i].Comment = c + "L";
      wants[c + "L"] = {0, tagOf(1, d.LessonTbl[i].UseRoom), 0, 0};
      d.TeachTbl[i].Comment = c + "T";
      wants[c + "T"] = {tagOf(0, d.TeachTbl[i].HomeClass), 0, 0, 0};
    }
    for (int j = 1; j <= d.JyugyoCnt; ++j) {
      JyugyoRec& r = d.JyugyoTbl[j];
      r.Jid2 = "j" + std::to_string(j);
      // Keyed by the trimmed text, since references() trims the field before looking the tag up.
      wants[Trim(r.Jid2)] = {tagOf(0, r.Class), tagOf(1, r.Room), tagOf(2, r.Lesson), tagOf(3, r.Teach)};
    }
    for (int g = 1; g <= d.SJyugyoCnt; ++g)
      for (int m = 1; m <= d.SJyugyoTbl[g].RowCnt; ++m) {
        SRow& r = d.SJyugyoTbl[g].Rows[m];
        const std::string t = "g" + std::to_string(g) + "r" + std::to_string(m);
        d.SJyugyoTbl[g].TextA[m] = t;
        wants[t] = {tagOf(0, r.Class), tagOf(1, r.Room), tagOf(2, r.Lesson), tagOf(3, r.Teach)};
      }
    // Pieces on the grid give cuts and inserts some derived slot records to keep right.
    // sKomaGridSET() comes last so that it sees the pieces already placed.
    SchoolBuilder::placeJ(1, 1, 1, 1);
    SchoolBuilder::placeJ(3, 2, 2, 3, true);
    SchoolBuilder::placeS(1, 1, 4, 1);
    sKomaGridSET();
  }

  // Moves the tags as a master command moves the records.
  void model(int k, const std::string& op, int sel, bool pending) {
    // With tags {0,a,b,c}, CUT at 2 stores b and leaves {0,a,c}; a pending INS at 1 then gives
    // {0,b,a,c}. The clip tag has to be stored before the erase. After COPY and a pending INS the
    // same tag stands at two positions, and check() accepts a reference to either. A PASTE that is
    // not pending moves no tag, because the record written over keeps its own identity.
    std::vector<int>& t = tags[k];
    if (op == "INS") t.insert(t.begin() + sel, pending ? clipTag[k] : nextTag++);
    if (op == "CUT" || op == "COPY") clipTag[k] = t[sel];
    if (op == "CUT" || op == "DEL") t.erase(t.begin() + sel);
    if (op == "PASTE" && pending) t[sel] = clipTag[k];
  }

  // A reference r of kind k made from content tag `tag` field k.
  std::string check(const std::string& where, const std::string& tag, int k, int r) const {
    // None is accepted whatever was wanted, because the record named may be deleted or
    // overwritten. A row without a known tag, such as a newly inserted one, has nothing to compare
    // with and passes too.
    if (r == 0 || tag.empty()) return "";
    auto it = wants.find(tag);
    if (it == wants.end()) return "";
    // Has to come before the lookup below, which would otherwise index outside tags[k].
    if (r < 0 || r > count(k)) return where + " names " + std::to_string(r) + " beyond the count";
    if (tags[k][r] != it->second[k])
      return where + " (" + tag + ") names tag " + std::to_string(tags[k][r]) + ", wanted " +
             std::to_string(it->second[k]);
    return "";
  }

  std::string references() const {
    const TimetableData& d = gData;
    std::string e;
    // Keeps the first mismatch and ignores later ones, so an empty result means that no reference
    // failed.
    auto add = [&e](std::string s) {
      if (e.empty()) e = std::move(s);
    };
    for (int j = 1; j <= d.JyugyoCnt; ++j) {
      const JyugyoRec& r = d.JyugyoTbl[j];
      const std::string t = Trim(r.Jid2);
      // Same order as the kind numbers, so that index k fits both the reference and the wanted
      // tag.
      const int refs[] = {r.Class, r.Room, r.Lesson, r.Teach};
      for (int k = 0; k < 4; ++k) add(check("lesson " + std::to_string(j), t, k, refs[k]));
    }
    for (int g = 1; g <= d.SJyugyoCnt; ++g)
      for (int m = 1; m <= d.SJyugyoTbl[g].RowCnt; ++m) {
        const SRow& r = d.SJyugyoTbl[g].Rows[m];
        const std::string t = Trim(d.SJyugyoTbl[g].TextA[m]);
        const int refs[] = {r.Class, r.Room, r.Lesson, r.Teach};
        for (int k = 0; k < 4; ++k) add(check("member row", t, k, refs[k]));
      }
    // The copy buffers: what a paste would write names what it named when
    // copied, or none.
    const TileClipSet& c = gClip;
    auto rowRefs = [&](const std::string& where, const std::string& t, const auto& r) {
      const int refs[] = {r.Class, r.Room, r.Lesson, r.Teach};
      for (int k = 0; k < 4; ++k) add(check(where, t, k, refs[k]));
    };
    rowRefs("lesson clip", Trim(c.J.Jid2), c.J);
    rowRefs("member-row clip", Trim(c.RowId), c.Row);
    for (int m = 1; m <= std::min<int>(c.SA.RowCnt, kMaxSRows); ++m)
      rowRefs("group clip row", Trim(c.SA.TextA[m]), c.SA.Rows[m]);
    add(check("class clip", c.C.Rec.Comment, 1, c.C.Rec.HomeRoom));
    add(check("subject clip", c.L.Rec.Comment, 1, c.L.Rec.UseRoom));
    add(check("teacher clip", c.T.Rec.Comment, 0, c.T.Rec.HomeClass));
    for (int i = 1; i <= d.ClassCnt; ++i) add(check("class", d.ClassTbl[i].Comment, 1, d.ClassTbl[i].HomeRoom));
    for (int i = 1; i <= d.LessonCnt; ++i) add(check("subject", d.LessonTbl[i].Comment, 1, d.LessonTbl[i].UseRoom));
    for (int i = 1; i <= d.TeachCnt; ++i) add(check("teacher", d.TeachTbl[i].Comment, 0, d.TeachTbl[i].HomeClass));
    return e;
  }

  // One random command; returns its name, "" when none applied.
  std::string step(std::mt19937& rng) {
    const TimetableData& d = gData;
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // 0 to 3 are the master kinds, with the area doubling as k; 4 is whole groups, 5 lesson rows
    // and 6 the member rows of a group.
    const int area = pick(0, 6);
    if (area < 4) {
      static const char* const kOps[] = {"INS", "CUT", "COPY", "PASTE", "DEL"};
      const std::string op = kOps[pick(0, 4)];
      const std::string item = std::string(kPrefixes[area]) + op;
      const int n = count(area);
      // Inserts stop at 12 records so that the tables stay small; the other commands need at least
      // one record to act on.
      if (op == "INS" ? n >= 12 : n < 1) return "";
      if (!fPopItemEnabled(item)) return "";
      const int sel = op == "INS" ? pick(1, n + 1) : pick(1, n);
      // Read before pop(), since a pending insert or paste uses the clip up, and model() must know
      // whether the old record or a new one went in.
      const bool pending = area == 0 ? gClip.C.Pending : area == 1 ? gClip.R.Pending
                                                                   : area == 2 ? gClip.L.Pending : gClip.T.Pending;
      pop(item, static_cast<int16_t>(sel));
      model(area, op, sel, pending != 0);
      return item + " " + std::to_string(sel);
    }
    if (area == 4) {
      static const char* const kOps[] = {"INS", "CUT", "COPY", "PASTE", "DEL"};
      const std::string item = std::string("popSA") + kOps[pick(0, 4)];
      const bool ins = item == "popSAINS";
      if (ins ? d.SJyugyoCnt >= 8 : d.SJyugyoCnt < 1) return "";
      // Opening the menu brings the item states up to date, so it has to come before the question
      // whether the item is enabled.
      sPopMenuOpening("popupSentakuA");
      if (!fPopItemEnabled(item)) return "";
      const int sel = ins ? pick(1, d.SJyugyoCnt + 1) : pick(1, d.SJyugyoCnt);
      pop(item, static_cast<int16_t>(sel));
      return item + " " + std::to_string(sel);
    }
    static const char* const kRowOps[] = {"NINS", "CINS", "CUT", "COPY", "PASTE", "DEL"};
    const std::string op = kRowOps[pick(0, 5)];
    if (area == 5) {
      if (d.JyugyoCnt >= 14 && (op == "NINS" || op == "CINS")) return "";
      const int sel = pick(1, d.JyugyoCnt + 1);
      // The row goes in before the menu opens, as the item states are worked out at the opening.
      // Row JyugyoCnt + 1 is the empty last row; copying that one only brings up a message, so it
      // is skipped below.
      gUi.PopLessonRow = static_cast<int16_t>(sel);
      sPopMenuOpening("popupJyugyo");
      if (!fPopItemEnabled("popJ" + op) || (op == "COPY" && sel > d.JyugyoCnt)) return "";
      pop("popJ" + op, static_cast<int16_t>(sel));
      return "popJ" + op + " " + std::to_string(sel);
    }
    if (d.SJyugyoCnt < 1) return "";
    const int g = pick(1, d.SJyugyoCnt);
    const int m = pick(1, d.SJyugyoTbl[g].RowCnt + 1);
    gUi.PopMemberGroup = static_cast<int16_t>(g);
    gUi.PopMemberRow = static_cast<int16_t>(m);
    sPopMenuOpening("popupSJyugyo");
    if (!fPopItemEnabled("popSJ" + op)) return "";
    pop("popSJ" + op, static_cast<int16_t>(g), static_cast<int16_t>(m));
    return "popSJ" + op + " " + std::to_string(g) + "/" + std::to_string(m);
  }
};

// Each seed starts from fresh data, clip, menu state and tags, then runs up to 80 commands.
// References are checked before the derived records, and both before undo.
TEST_F(ListEditProperty, ReferencesDerivedRecordsAndUndoHold) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    sDataInit();
    sItteInit();
    gClip = TileClipSet{};
    sPopItemsReset();
    wants.clear();
    nextTag = 1;
    build();
    std::mt19937 rng(seed);
    for (int i = 0; i < 80; ++i) {
      const std::string before = fileText();
      const int32_t stepBefore = gUndo.ItteStep;
      const std::string cmd = step(rng);
      if (cmd.empty()) continue;
      SCOPED_TRACE(cmd);
      ASSERT_EQ(references(), "");
      ASSERT_EQ(diffAgainstRebuild(false), "");
      // A command that recorded no step, such as a copy, has nothing to take back.
      if (gUndo.ItteStep == stepBefore) continue;
      const std::string after = fileText();
      sItteModosu();
      ASSERT_EQ(fileText(), before) << "undo";
      // The redo also puts the data back where the tags already are, so the model needs no
      // rollback in this test.
      sItteModosiUndo();
      ASSERT_EQ(fileText(), after) << "redo";
    }
  }
}

// Copies and cuts, undo and redo, reading files and pasting, in any order:
// whatever the copy buffers hold names the records it named when it was
// copied, or none, and so does every pasted row.
TEST_F(ListEditProperty, CopyBuffersFollowUndoRedoAndFileReads) {
  using Tags = std::array<std::vector<int>, 4>;
  // Only the positions are saved. clipTag and wants stay out because the model lets neither an
  // undo nor a file read change what was copied or what a content tag refers to.
  auto current = [this] { return Tags{tags[0], tags[1], tags[2], tags[3]}; };
  auto restore = [this](const Tags& t) {
    for (int k = 0; k < 4; ++k) tags[k] = t[k];
  };
  const std::string dir = ::testing::TempDir();
  for (unsigned seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    sDataInit();
    gUndo.ItteMode = kItteOff;  // no step of the seed before
    sItteKiokuClear();
    gUndo.ItteMode = kItteUnlimited;
    gClip = TileClipSet{};
    sPopItemsReset();
    wants.clear();
    nextTag = 1;
    build();
    std::mt19937 rng(seed);
    // Tags before each recorded step, and tags left by each undo, with the newest at the back. An
    // undo or redo pushes the present tags on one stack and takes its result from the other.
    std::vector<Tags> undone, done;        // the model's side of the history
    std::vector<std::pair<std::string, Tags>> files;
    std::string trail;
    for (int i = 0; i < 160; ++i) {
      const int32_t stepBefore = gUndo.ItteStep;
      const Tags before = current();
      // Out of 100 rolls, 14 undo, 8 redo, 4 save and 5 read; the rest are edits. While no file is
      // saved yet, the rolls meant for reading become edits as well.
      const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
      std::string cmd;
      if (roll < 14) {
        cmd = "undo";
        sItteModosu();
        // With nothing left to undo the step number stays put, and so must the model. If it does
        // fall, the model must know of a step to take back.
        if (gUndo.ItteStep < stepBefore) {
          ASSERT_FALSE(done.empty()) << trail;
          undone.push_back(before);
          restore(done.back());
          done.pop_back();
        }
      } else if (roll < 22) {
        cmd = "redo";
        sItteModosiUndo();
        if (gUndo.ItteStep > stepBefore) {
          ASSERT_FALSE(undone.empty()) << trail;
          done.push_back(before);
          restore(undone.back());
          undone.pop_back();
        }
      } else if (roll < 26) {
        const std::string path = dir + "clipprop" + std::to_string(seed) + "_" + std::to_string(files.size()) + ".hme";
        cmd = "save " + path;
        ASSERT_EQ(fDataSave(path), 0);
        // Saving moves no record, so the tags from before it describe the file's contents.
        files.emplace_back(path, before);
      } else if (roll < 31 && !files.empty()) {
        const auto& f = files[std::uniform_int_distribution<std::size_t>(0, files.size() - 1)(rng)];
        cmd = "read " + f.first;
        ASSERT_EQ(fDataLoad(f.first), 0);
        restore(f.second);
        // A read ends the history. If an undo could still reach behind it, the check for an empty
        // stack above would fail.
        done.clear();
        undone.clear();
      } else {
        cmd = step(rng);
        if (gUndo.ItteStep > stepBefore) {
          // One command may record one step at most, or the stacks would no longer match the undo
          // history. A new step also ends the redo side.
          ASSERT_EQ(gUndo.ItteStep, stepBefore + 1) << cmd;
          done.push_back(before);
          undone.clear();
        }
      }
      if (cmd.empty()) continue;
      trail += cmd + "; ";
      ASSERT_EQ(references(), "") << trail;
    }
    for (const auto& f : files) std::remove(f.first.c_str());
  }
}

}  // namespace
}  // namespace hm
