#pragma once
// Opening the detail sheets of classes, rooms, teachers and subjects from
// the grid views, the remaining-piece lists and the tile lists. Several sheets of one kind may be open;
// each publishes its record index as the value "<label>.Caption" (lblClass,
// lblRoom, LblTeach, lblLesson: the number with a leading blank) and a procedure of the
// same name that takes a new index, and redraws on "Form_Paint". An open
// sheet is pointed at the new record instead of a second one being opened,
// and further sheets of the kind that already show that record are closed, so
// a record is shown once. A new sheet takes its record from SheetClassNo,
// SheetRoomNo or SheetTeachNo (sheetstate.h) when it loads.
//
// state is the sheet state (SheetMode) written into the record before its
// sheet shows it: units 1 adjustment mode, tens 1 upper part hidden; a
// negative state writes none. A record outside its table gets no state.
#include <cstdint>

namespace hm {

enum class SheetKind { Class, Room, Teach, Lesson };

// Points the first open sheet of the kind at record x (state written, normal
// window state, label, Form_Paint; brought to the front as well when front)
// and closes the later ones that show x. False when no sheet of the kind is
// open.
bool fSheetRetarget(SheetKind kind, int x, int16_t state, bool front);

// A new sheet for record x: the start index, the state, then the sheet opened
// in front. A sheet that cannot be created for want of resources is asked for
// again after "メモリが不足しています", a few times at most. None opens when
// the edit gate (fEditAllowed, platform/forms.h) refuses it.
void sSheetNew(SheetKind kind, int x, int16_t state);

// The record a new sheet of the kind takes when it loads (SheetClassNo ...).
void sSheetStartSET(SheetKind kind, int x);

// The first open sheet of the kind that shows record x: normal window state
// and in front. False when none shows x.
bool fSheetBringUp(SheetKind kind, int x);

// Every open sheet of the kind that shows record x comes to the front.
void sSheetsFront(SheetKind kind, int x);

// The record an open sheet shows (its label read as a number); -1 when the
// window shows none.
int fSheetShown(int formId, SheetKind kind);

}  // namespace hm
