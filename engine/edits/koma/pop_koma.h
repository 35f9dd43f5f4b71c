#pragma once
// The piece commands of the overview pop-up menus (popITIRAN on a grid cell,
// popITIRANK on the related-information grid, popITIRANN on the remaining
// strip). They act on ClickInfo, the piece under the last mouse press (an
// empty cell names only its row's teacher, class or room, day and period);
// 駒書き換え reads GrabInfo. The main window only wires its menu items to
// them; the windows they open (frmTEIAN, frmJiTeachSEL, frmKMKakikae,
// frmJyugyo, frmSJyugyo) are reached by name and nothing opens until they
// exist.
//
// Common rules:
// - A pop-up piece that names an entity or record beyond its list (a click
//   below the last row) is not used: nothing happens.
// - While a long run is busy the commands that change pieces or write the
//   search tables do nothing (the run owns them while it yields).
// - Masks are tested before anything else, at the piece's day and period, in
//   the order proposal mask, teacher, class, subject, and the first hit is
//   told in a box titled "マスクされています".
// - Then a piece that is not complete (class, subject, teacher unless GCSFLG,
//   room unless GCSFLG2) ends the proposals, the take-off, the fix toggle
//   and the delete without a word.
// - A fixed piece is refused in a box titled "確定授業です" (OK, Cancel).
// Each change is one undo step and ends with every open view refreshed.
//
// The lesson table is positioned through its published procedures
// "grdJyu.Row", "grdJyu.Col", "grdJyu.TopRow" (one number each) and
// "grdJyu.SetFocus"; the group editor through "ComboS.ListIndex".
#include <cstdint>

namespace hm {

// Enabled states of the menus as they open. View kind of the overview grid
// (0 teacher, 1 class, 2 room rows; -1 when it is not open).
int fTenallViewKind();
// popITIRAN: 先生禁制 only while the overview grid shows teacher rows.
bool fPopKinseiEnabled();
// popITIRANK by the related row kind of GrabInfo: every item but 先生禁制
// unless a subject row (3); 先生禁制 only for a teacher row (4).
bool fPopKanrenItemsEnabled();
bool fPopKanrenKinseiEnabled();
// popITIRANN: any of the piece's class, subject, room or teacher set.
bool fPopNokoriEnabled();

// Proposals: mode 1 振替提案, 2 移動提案, 5 駒入れ提案 (a remaining piece).
void sPopTeian(int16_t mode);
void sPopHazusi();   // 駒はずし
void sPopKakutei();  // 確定-通常
void sPopKinsei();   // 先生禁制
void sPopJyugyo();   // 授業設定を開く
void sPopJisyu();    // 自習監督を設定
void sPopKakikae();  // 駒書き換え
void sPopKomaDel();  // この駒を削除
void sPopKanren();   // 関連情報表示

}  // namespace hm
