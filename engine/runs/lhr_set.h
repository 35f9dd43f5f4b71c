#pragma once
// Homeroom set-up (subLHRSet): every class gets its homeroom lesson on the
// homeroom periods of the school week (SlotCode 57), as fixed single pieces,
// before anything else is placed. The homeroom subject (LHR in any width or
// case, 学活, がっかつ) and the teacher 担任 are found or created; a class's
// homeroom lesson group is preferred to its homeroom lesson, and a class
// without either gets a new lesson in the room of its own index. Classes
// beyond the number of rooms get none, nor does any class after them.
//
// Calling it twice gives the same result as once; a class whose homeroom
// pieces already stand so is left untouched, tables included. It enters the
// pieces it sets into the occupancy tables (the caller rebuilds when it wants
// the rest in step), refreshes nothing and sets the modified flag when it
// changed something. Called by the run commands inside their undo step and by
// the setup wizards.
namespace hm {

void subLHRSet();

}  // namespace hm
