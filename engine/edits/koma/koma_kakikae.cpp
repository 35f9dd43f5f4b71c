/*
 * Gives one piece a record of its own and then changes just the values that differ from the
 * choice. The entry point checks the piece, switches options off, opens the undo step and branches
 * by kind to the lesson or the group routine. Both routines edit gData in place. The slot records
 * are rebuilt and the windows redrawn after them, so the screen shows the finished state.
 */
#include "engine/edits/koma/koma_kakikae.h"

#include <algorithm>
#include <string>

#include "common/globals.h"
#include "common/itte.h"
#include "common/jyugyobun.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "engine/edits/koma/jisyu_kantoku.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kBlank = "　";
constexpr const char* kMaru = "○";

// The cut comes after the prefix is added, so a long ID loses its tail and not the prefix. An
// existing prefix is not looked for: rewriting a piece twice puts 変更: in front twice.
std::string henkouId(std::string_view old) { return Left("変更:" + Trim(old), 16); }

void groupPiece(const KomaInfo& q, const KakikaeChoice& to) {
  const auto gi = static_cast<int16_t>(q.Index);
  sItteKiokuSJyu(gi);
  SJyugyoRec& g = gData.SJyugyoTbl[gi];
  const int m = q.SRow;
  // The new row index is not tested here; sKomaKakikae has already refused groups at the row
  // limit.
  const auto r = static_cast<int16_t>(g.RowCnt + 1);
  g.Rows[r] = g.Rows[m];
  g.TextA[r] = henkouId(g.TextA[m].view());
  g.TextB[r] = g.TextB[m];
  g.TextC[r] = g.TextC[m];
  g.RowCnt = r;
  const int n = std::clamp<int>(g.KomaCnt, 0, kMaxKoma);
  // The copied row brings its marks along. They all go blank first, so the new row ends up taking
  // part in one piece.
  for (int j = 1; j <= n; ++j) g.Rows[r].KomaMark.setChar(j, kBlank);
  // The piece that was clicked moves to the new row, whichever piece of its
  // block it is.
  const int piece = q.KomaHead >= 1 && q.KomaHead <= n ? q.KomaHead : q.FirstKoma;
  g.Rows[m].KomaMark.setChar(piece, kBlank);
  g.Rows[r].KomaMark.setChar(piece, kMaru);
  const SRow& row = gData.SJyugyoTbl[gi].Rows[r];
  if (row.Teach != to.Teach) sSJyuKoumokuCHG(gi, kItemTeach, static_cast<int16_t>(q.Teach), to.Teach, r);
  // Read from gData again before each item, because the change just made may have touched the row.
  if (gData.SJyugyoTbl[gi].Rows[r].Lesson != to.Lesson)
    sSJyuKoumokuCHG(gi, kItemSubject, static_cast<int16_t>(q.Lesson), to.Lesson, r);
  if (gData.SJyugyoTbl[gi].Rows[r].Room != to.Room)
    sSJyuKoumokuCHG(gi, kItemRoom, static_cast<int16_t>(q.Room), to.Room, r);
  if (gData.SJyugyoTbl[gi].Rows[r].Class != to.Class)
    sSJyuKoumokuCHG(gi, kItemClass, static_cast<int16_t>(q.Class), to.Class, r);
}

void lessonPiece(const KomaInfo& q, const KakikaeChoice& to) {
  TimetableData& d = gData;
  sItteKiokuJyu(0);
  // Copied into a string before the split and the item changes, since Jid is overwritten at the
  // end from the old text.
  const std::string oldId(d.JyugyoTbl[q.Index].Jid.view());
  int32_t lesson = q.Index;
  int16_t block = q.FirstKoma;
  if (d.JyugyoTbl[q.Index].KomaCnt > 1) fJyugyoBunGroup(lesson, block);
  // Taken from lesson after the split call and not from q.Index, so the changes go to the
  // separated lesson.
  const auto j = static_cast<int16_t>(lesson);
  if (d.JyugyoTbl[j].Teach != to.Teach) sJyuKoumokuCHG(j, kItemTeach, static_cast<int16_t>(q.Teach), to.Teach);
  if (d.JyugyoTbl[j].Lesson != to.Lesson) sJyuKoumokuCHG(j, kItemSubject, static_cast<int16_t>(q.Lesson), to.Lesson);
  if (d.JyugyoTbl[j].Room != to.Room) sJyuKoumokuCHG(j, kItemRoom, static_cast<int16_t>(q.Room), to.Room);
  if (d.JyugyoTbl[j].Class != to.Class) sJyuKoumokuCHG(j, kItemClass, static_cast<int16_t>(q.Class), to.Class);
  d.JyugyoTbl[j].Jid = henkouId(oldId);
}

bool valid(const KomaInfo& q) {
  const TimetableData& d = gData;
  if (q.Kind == 1) {
    if (q.Index < 1 || q.Index > d.JyugyoCnt || q.Index >= static_cast<int>(d.JyugyoTbl.size())) return false;
    return q.FirstKoma >= 1 && q.FirstKoma <= std::min<int>(d.JyugyoTbl[q.Index].KomaCnt, kMaxKoma);
  }
  if (q.Kind != 2 || q.Index < 1 || q.Index > d.SJyugyoCnt || q.Index >= static_cast<int>(d.SJyugyoTbl.size()))
    return false;
  const SJyugyoRec& g = d.SJyugyoTbl[q.Index];
  return q.SRow >= 1 && q.SRow <= std::min<int>(g.RowCnt, kMaxSRows) && q.FirstKoma >= 1 &&
         q.FirstKoma <= std::min<int>(g.KomaCnt, kMaxKoma);
}

}  // namespace

bool fKakikaeSame(const KomaInfo& q, const KakikaeChoice& to) {
  return to.Teach == q.Teach && to.Class == q.Class && to.Lesson == q.Lesson && to.Room == q.Room;
}

KakikaeResult sKomaKakikae(const KomaInfo& grab, const KakikaeChoice& to) {
  const KomaInfo q = grab;
  if (!valid(q)) return KakikaeResult::Invalid;
  JisyuOptionsOff off;
  if (q.Kind == 2 && gData.SJyugyoTbl[q.Index].RowCnt >= kMaxSRowsSplit) {
    MsgBox("これ以上分割できません。処理を中断します", MsgButtons::OK, MsgIcon::Exclamation, "分割可能数を超過しました");
    return KakikaeResult::TooManyRows;
  }
  // Opened after both refusals, so a refused rewrite leaves no empty undo step.
  sItteStepOpen();
  if (q.Kind == 1) lessonPiece(q, to);
  else groupPiece(q, to);
  sKomaGridSET();
  sAllFormReDisp();
  DoEvents();
  return KakikaeResult::Done;
}

}  // namespace hm
