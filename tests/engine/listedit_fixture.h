#pragma once
// Fixture of the list-editing tests: a loaded school of five classes, rooms,
// subjects and teachers, one lesson per class k naming room, subject and
// teacher k, two lesson groups, the undo history on, the copy buffers and the
// pop-up item states back to their start, a fixed clock for the file text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/datainit.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/popitems.h"
#include "common/tileclip.h"
#include "engine/edits/lessons/listedit.h"
#include "platform/runtime.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {

class ListEditTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    setClockOverride([] { return LocalDateTime{2026, 4, 1, 9, 0, 0}; }, [] { return 0.0; });
    sDataInit();
    sItteInit();
    gClip = TileClipSet{};
    sPopItemsReset();
    gData.AppState = kAppLoaded;
    gUndo.ItteMode = kItteUnlimited;
  }
  void TearDown() override {
    sItteInit();
    gClip = TileClipSet{};
    sPopItemsReset();
    clearClockOverride();
    DataTest::TearDown();
  }

  void school(int masters = 5) {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < masters; ++i) b.addClass(), b.addRoom(), b.addSubject(), b.addTeacher();
    TimetableData& d = gData;
    for (int16_t k = 1; k <= masters; ++k) {
      d.ClassTbl[k].Name = "組" + std::to_string(k);
      d.RoomTbl[k].Name = "室" + std::to_string(k);
      d.LessonTbl[k].Name = "科" + std::to_string(k);
      d.TeachTbl[k].Name = "師" + std::to_string(k);
      b.addLesson(k, k, k, k, {1, 1});
      d.JyugyoTbl[k].Jid = "J" + std::to_string(k);
      d.ClassTbl[k].HomeRoom = k;
      d.LessonTbl[k].UseRoom = k;
      d.TeachTbl[k].HomeClass = k;
    }
    b.addGroup({{1, 1, 1, 1, 3u}, {2, 2, 2, 2, 3u}}, {2});
    b.addGroup({{3, 3, 3, 3, 1u}}, {1});
    d.SJyugyoTbl[1].TextA[1] = "ID1";
    d.SJyugyoTbl[1].TextB[1] = "IDb";
    sKomaGridSET();
  }

  // Runs a pop-up item with its context set as the list or grid would.
  static void pop(const std::string& item, int16_t sel, int16_t row = 0) {
    UiState& u = gUi;
    if (item.rfind("popSJ", 0) == 0) {
      u.PopMemberGroup = sel;
      u.PopMemberRow = row;
    } else if (item.rfind("popSA", 0) == 0) {
      u.PopGroupNo = sel;
    } else if (item.rfind("popJ", 0) == 0) {
      u.PopLessonRow = sel;
    } else if (item.rfind("popC", 0) == 0) {
      u.PopClassNo = sel;
    } else if (item.rfind("popR", 0) == 0) {
      u.PopRoomNo = sel;
    } else if (item.rfind("popL", 0) == 0) {
      u.PopSubjectNo = sel;
    } else if (item.rfind("popT", 0) == 0) {
      u.PopTeacherNo = sel;
    }
    ASSERT_TRUE(sPopCommand(item)) << item;
  }

  static std::vector<int> lessonClasses() {
    std::vector<int> v;
    for (int j = 1; j <= gData.JyugyoCnt; ++j) v.push_back(gData.JyugyoTbl[j].Class);
    return v;
  }

  // The timetable file's text of the data in memory.
  static std::string fileText() { return fHmeDataText(); }
};

}  // namespace hm
