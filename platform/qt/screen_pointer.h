#pragma once
// The screen's mouse pointer as the logic sets it, over every window of the
// program: 0 the plain pointer, 11 the hourglass, 99 the pointer of a long
// proposal search. Any other kind leaves the pointer as it is.
namespace hm {

void sScreenPointerSET(int pointer);

}  // namespace hm
