#pragma once
// The text preview file "harumoaiPreView.txt": every text writer in a preview
// writes it, the text-output window reads it, the main window deletes it at
// exit. It lives at one absolute path in the user's own work folder, so a
// file dialog that moves the current folder cannot scatter copies of it, and
// it is written without following a link planted at its name.
#include <string>
#include <string_view>

namespace hm {

inline constexpr const char* kPreViewFile = "harumoaiPreView.txt";

// The full path; "" when the user has no usable work folder.
std::string fPreViewPath();
// Writes utf8 as the preview file (code page 932, replaced whole or not at
// all); 0 or the classic error number (76 without a work folder).
int fPreViewWrite(std::string_view utf8);
// Deletes the preview file, ignoring any failure.
void sPreViewKill();

}  // namespace hm
