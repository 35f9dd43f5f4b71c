/*
 * Rewrites a grabbed block of a lesson or group with sKomaKakikae and checks what becomes of the
 * record. A lesson with several blocks loses the grabbed one to a new lesson, while a lesson of
 * one block is changed in place. In a group, the clicked period moves to a new row, up to 40 rows.
 * The fixture builds the school, and the derived records are rebuilt after placing and before the
 * rewrite.
 */
#include "engine/edits/koma/koma_kakikae.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "engine/edits/koma/jisyu_kantoku.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class Kakikae : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    gUndo.ItteMode = 1;
    week(5, 6);
    c = addClass();
    r = addRoom();
    l = addSubject();
    t = addTeacher();
    t2 = addTeacher();
  }
  // The grab of lesson j's piece koma.
  static KomaInfo grabJ(int j, int koma) {
    const JyugyoRec& rec = gData.JyugyoTbl[j];
    KomaInfo k;
    k.Kind = 1;
    k.Index = j;
    // BlockId holds the number of the block's first piece. With blocks of 2 and 1, grabbing piece
    // 2 gives FirstKoma 1 and KomaHead 2.
    k.FirstKoma = rec.BlockId[koma];
    k.KomaHead = static_cast<int16_t>(koma);
    k.Day = rec.Day[koma];
    k.Period = rec.Period[koma];
    k.Teach = rec.Teach;
    k.Class = rec.Class;
    k.Lesson = rec.Lesson;
    k.Room = rec.Room;
    return k;
  }
  int c = 0, r = 0, l = 0, t = 0, t2 = 0;
};

TEST_F(Kakikae, SameValuesSplitTheBlockOffWithAChangedId) {
  const int j = addJyugyo(c, r, l, t, {2, 1});
  gData.JyugyoTbl[j].Jid = "1A国";
  placeJ(j, 1, 1, 1);
  placeJ(j, 3, 2, 1);
  rebuild();
  const KomaInfo g = grabJ(j, 2);
  // The order here is teacher, subject, room, class, the reverse of addJyugyo's. The values share
  // one type, so a swap would still compile.
  const KakikaeChoice same{static_cast<int16_t>(t), static_cast<int16_t>(l), static_cast<int16_t>(r),
                           static_cast<int16_t>(c)};
  EXPECT_TRUE(fKakikaeSame(g, same));
  ASSERT_EQ(sKomaKakikae(g, same), KakikaeResult::Done);
  ASSERT_EQ(gData.JyugyoCnt, 2);
  const JyugyoRec& split = gData.JyugyoTbl[2];
  EXPECT_EQ(Trim(split.Jid.view()), "変更:1A国");
  // Piece 2 was grabbed, but its whole block of two moves, leaving the original with one piece.
  EXPECT_EQ(split.KomaCnt, 2);
  EXPECT_EQ(gData.JyugyoTbl[1].KomaCnt, 1);
  EXPECT_EQ(Trim(gData.JyugyoTbl[1].Jid.view()), "1A国");

  // A lesson of one block is rewritten in place, with another teacher; the
  // ID stays within 16 characters however often it is rewritten.
  gData.JyugyoTbl[2].Jid = "あいうえおかきくけこさしすせそ";
  const KomaInfo g2 = grabJ(2, 1);
  const KakikaeChoice other{static_cast<int16_t>(t2), static_cast<int16_t>(l), static_cast<int16_t>(r),
                            static_cast<int16_t>(c)};
  ASSERT_EQ(sKomaKakikae(g2, other), KakikaeResult::Done);
  EXPECT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(gData.JyugyoTbl[2].Teach, t2);
  // The prefix takes 3 of the 16 characters, so 13 of the 15 old ones remain and the last two are
  // cut.
  EXPECT_EQ(Trim(gData.JyugyoTbl[2].Jid.view()), "変更:あいうえおかきくけこさしす");
  // Options are back; one undo takes the rewrite back.
  EXPECT_EQ(gOpt.OPTMAX, OptionData{}.OPTMAX);
  sItteModosu();
  EXPECT_EQ(gData.JyugyoTbl[2].Teach, t);
}

TEST_F(Kakikae, AGroupPieceGetsItsOwnRowUpTo40Rows) {
  ScriptedDialogs dlg;
  // Takes a pointer to dlg, which is declared first and so outlives it.
  ScopedDialogService ds(&dlg);
  const int g = addGroup({row(c, r, l, t, {1, 2})}, {2});
  placeS(g, 1, 1, 1);
  rebuild();
  SJyugyoRec& rec = gData.SJyugyoTbl[g];
  rec.TextA[1] = "選A";
  KomaInfo k;
  k.Kind = 2;
  k.Index = g;
  k.SRow = 1;
  k.FirstKoma = 1;
  k.KomaHead = 2;  // the second period of the block was clicked
  k.Teach = t;
  k.Class = c;
  k.Lesson = l;
  k.Room = r;
  const KakikaeChoice same{static_cast<int16_t>(t), static_cast<int16_t>(l), static_cast<int16_t>(r),
                           static_cast<int16_t>(c)};
  ASSERT_EQ(sKomaKakikae(k, same), KakikaeResult::Done);
  const SJyugyoRec& after = gData.SJyugyoTbl[g];
  ASSERT_EQ(after.RowCnt, 2);
  EXPECT_EQ(Trim(after.TextA[2].view()), "変更:選A");
  // Unlike a lesson's block, the two periods are separated: row 1 keeps the first and the new row
  // takes the clicked second.
  EXPECT_EQ(after.Rows[1].KomaMark.charAt(1), "○");
  EXPECT_EQ(after.Rows[1].KomaMark.charAt(2), "　");
  EXPECT_EQ(after.Rows[2].KomaMark.charAt(1), "　");
  EXPECT_EQ(after.Rows[2].KomaMark.charAt(2), "○");

  // 39 rows take one more; at 40 the rewrite is refused and nothing changes.
  for (int m = 3; m <= 39; ++m) gData.SJyugyoTbl[g].Rows[m] = gData.SJyugyoTbl[g].Rows[1];
  gData.SJyugyoTbl[g].RowCnt = 39;
  EXPECT_EQ(sKomaKakikae(k, same), KakikaeResult::Done);
  EXPECT_EQ(gData.SJyugyoTbl[g].RowCnt, 40);
  // The refusal must come before an undo step is opened, or the next undo would take back nothing.
  const int32_t step = gUndo.ItteStep;
  EXPECT_EQ(sKomaKakikae(k, same), KakikaeResult::TooManyRows);
  EXPECT_EQ(gData.SJyugyoTbl[g].RowCnt, 40);
  EXPECT_EQ(gUndo.ItteStep, step);
  // One message in total also shows that the two successful rewrites raised none.
  EXPECT_EQ(dlg.messages(), (std::vector<std::string>{"これ以上分割できません。処理を中断します"}));
}

}  // namespace
}  // namespace hm
