#pragma once
// fKantanSave(path): writes every easy-setting row as one ".hmx" line, in
// code page 932 with CR LF, through the atomic save, so a failed write leaves
// the previous file whole. 0 on success; else the error number after its
// message (Retry/Cancel for a disk that may come back, else OK).
//
// A call while a write is running (from a message loop turned by the failure
// box) writes nothing and returns kKantanSaveBusy, so a caller never takes it
// for a written file.
#include <string>

#include "platform/files.h"

namespace hm {

inline constexpr int kKantanSaveBusy = kErrFileOpen;

// The file text of the rows.
std::string fKantanText();
int fKantanSave(const std::string& path);

}  // namespace hm
