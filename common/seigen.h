#pragma once
// The time limit of a creation run as the pre-run dialog takes it: the text
// typed is made half-width, checked and, when it is a number from 5 to 32000,
// rounded (halves to the even number) into SEIGEN and stored at once in the
// settings (OPTION SEIGEN). A refused entry says why in a message box
// titled "入力エラー" and leaves SEIGEN as it was.
#include <string>

namespace hm {

// text is rewritten half-width. True when the limit was taken.
bool fSeigenSET(std::string& text);

}  // namespace hm
