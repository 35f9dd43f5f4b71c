/*
 * Compares the status report's texts as complete strings, full-width spaces included. fReportLines
 * builds the caption and three groups of labels from the global data and options, while fJyokyo2
 * gives the second situation text alone. The tests therefore set gData and gOpt first, directly or
 * through SchoolBuilder, and ask for the report afterwards.
 */
#include "common/autoreport.h"

#include <gtest/gtest.h>

#include "common/komagrid.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class Report : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // DataTest does not reset gStatus, so without this line values from an earlier test would
    // carry over.
    gStatus = StatusState{};
  }
};

TEST_F(Report, NoTimetableHintsTheClassesAndAsksForAFile) {
  const ReportLines r = fReportLines(false, false);
  EXPECT_EQ(r.caption, "時間割情報");
  EXPECT_EQ(r.label1[0], "ファイル名：新規");
  EXPECT_EQ(r.label1[1], "　時間割名：未設定");
  EXPECT_EQ(r.label1[2], "　保存日付：未保存");
  EXPECT_EQ(r.label2[0], "　基本設定：未設定 [ファイル]-[新規]で設定");
  EXPECT_TRUE(r.label2Red[0]);
  EXPECT_EQ(r.label2[5], "　授業:　未設定 ｸﾗｽ等の登録が必須");
  EXPECT_EQ(r.label2[6], "マスク設定：　設定なし");
  EXPECT_EQ(r.label3[0], "　授業が未設定です登録して下さい");
  EXPECT_EQ(r.label3[1], "状況１：クラス未登録。メニュー[設定と表示]-[クラス]か[設定と表示]-[名称の簡単設定]で登録");
  EXPECT_EQ(r.label3[2], "状況２:時間割ファイルを開くか新規に作成します");
}

TEST_F(Report, CountsFileAndSaveDate) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), rm = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  b.addLesson(c, rm, l, t, {1, 1, 1, 1});
  // Both calls have to follow addLesson: the slot records and piece counts are derived from the
  // lesson rows.
  sKomaGridSET();
  sKomaCount();
  gData.DataFolder = "/data/";
  gData.DataName = "a.hme";
  // The report trims the outer blanks of this name and pads the hour of the save time, so 9:05:00
  // appears as 09:05:00.
  gData.JikanwariName = " 2024年度 ";
  gData.SaveDate = "2024/04/01";
  gData.SaveTime = "9:05:00";
  const ReportLines r = fReportLines(true, false);
  EXPECT_EQ(r.label1[0], "ファイル名：/data/a.hme");
  EXPECT_EQ(r.label1[1], "　時間割名：2024年度");
  EXPECT_EQ(r.label1[2], "　保存日付：2024/04/01　09:05:00");
  EXPECT_EQ(r.label2[0], "　基本設定：　5日　×6時限");
  EXPECT_EQ(r.label2[1], "クラス設定：　1 クラス");
  EXPECT_EQ(r.label2[4], "　先生設定：　1 人");
  EXPECT_EQ(r.label2[5], "　授業: 基本 1 +　選択 ");  // "##" prints nothing for 0
  // The lesson's {1, 1, 1, 1} makes four pieces and none is placed, so the total and the remainder
  // are both 4.
  EXPECT_EQ(r.label3[0], "授業駒数: 4　(残り駒 4)");
  EXPECT_EQ(r.label3[2], "状況２:曜日や時限を指定する授業を、確定授業として配置します。また、授業の登録内容をクラス別授業確認などで確認します");
}

TEST_F(Report, MaskLineNamesTheMasksInForce) {
  struct Case {
    int p, t, c, s;
    const char* text;
  };
  // The names come out in the order 提案, 先生, 科目, クラス, which differs from the field order: c stands
  // before s here, yet the subject mask is named before the class mask.
  const Case cases[] = {
      {0, 0, 0, 1, "先生マスクと科目マスクが有効"},
      {0, 1, 1, 0, "先生マスクとクラスマスクが有効"},
      {0, 0, 1, 1, "科目マスクとクラスマスクが有効"},
      {1, 0, 0, 0, "提案マスクが有効"},
      {1, 1, 1, 1, "提案マスクと先生マスクと科目マスクとクラスマスクが有効"},
  };
  for (const Case& k : cases) {
    gOpt.OptMaskGrid.at(0, 0) = static_cast<int16_t>(k.p);
    gOpt.OPTMASKT = static_cast<int16_t>(k.t);
    gOpt.OPTMASKC = static_cast<int16_t>(k.c);
    gOpt.OPTMASKL = static_cast<int16_t>(k.s);
    EXPECT_EQ(fReportLines(true, false).label2[6], std::string("マスク設定：　") + k.text);
  }
}

TEST_F(Report, SituationTwoFollowsThePlacedShare) {
  SchoolBuilder b(5, 6);
  b.addClass();
  b.addRoom();
  b.addSubject();
  b.addTeacher();
  // With a lesson and one entry in each table, the text depends on the placed share alone.
  gData.JyugyoCnt = 1;
  gData.NokoriListSuu = -1;
  struct Case {
    int blocks, left;
    const char* text;
  };
  // The shares placed are 60, 40, 70 and 100 percent. At 60 the line is the bare heading, at 40 it
  // advises checking and creating, at 70 it points to the options and ＡＩ手直し.
  const Case cases[] = {
      {10, 4, "状況２"},
      {10, 6, "状況２:授業の登録内容をクラス別授業確認などで確認します。確認後、作成を行います"},
      {10, 3, "状況２:オプションを確認しＡＩ手直しを使用して残り駒の駒入れを行います"},
      {10, 0, "状況２:駒入れ終了。ＡＩ手直しを使って、授業の配置を変更できます"},
  };
  for (const Case& k : cases) {
    gData.KomaSuu = k.blocks;
    gData.NokoriSuu = k.left;
    EXPECT_EQ(fJyokyo2(), k.text) << k.blocks << "/" << k.left;
  }
  // The last case left no pieces over, yet the missing rooms and teachers take precedence over the
  // finished text.
  gData.RoomCnt = 0;
  gData.TeachCnt = 0;
  EXPECT_EQ(fJyokyo2(), "状況２:教室、先生などが未設定です。 登録を行います");
}

TEST_F(Report, BackupAndChangesInSituationOne) {
  SchoolBuilder b(5, 6);
  b.addClass();
  b.addRoom();
  b.addSubject();
  b.addTeacher();
  gData.DataChanged = 1;
  EXPECT_EQ(fReportLines(true, false).label3[1], "状況１：変更がありました");
  // DataChanged is still 1, so the backup text wins over the one about changes.
  EXPECT_EQ(fReportLines(true, true).label3[1], "状況１：自動バックアップ中です");
  EXPECT_EQ(fFmtGrouped(1234567), "1,234,567");
  EXPECT_EQ(fFmtHash(0), "");
}

}  // namespace
}  // namespace hm
