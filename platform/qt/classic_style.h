#pragma once
// The look of the window substitutes: Qt's Fusion style with the measures of
// the classic controls the twip layouts were drawn for. A check box's or
// option button's caption starts 17 px from its left edge (a 13 px indicator
// and a 4 px gap), so a caption laid out beside its indicator keeps its room;
// one laid out lower than its indicator grows down to hold it whole.
class QStyle;

namespace hm {

// The style, for a widget or the application.
QStyle* fClassicStyle();
// Sets it as the application's style (once).
void sAppStyleSET();

}  // namespace hm
