#pragma once
// How an output tells its end, the same in every program: the file writers'
// message for a file that could not be written, and the end of a printed
// document, which reports a printout into a file that could not be saved by
// that message.
#include <string>

#include "platform/dialogs.h"
#include "platform/printer.h"

namespace hm {

// The message of a file error of the text, HTML and PDF outputs (title
// "エラー", exclamation); Retry/Cancel for 68, 70 and 71, OK for the others.
MsgAnswer fTxtErrBox(int err);

// The end of a printed document whose EndDoc gave rc (kPrinterError also for
// a document that failed while it was drawn). 0 shows "印刷が終了しました"; a
// file that could not be saved shows the file writers' message, whose Retry
// saves the same document again; a document that could not be made whole
// shows prnErrMsg. A document that did not end is given up. The result of
// the last try, 0 when printed.
int fPrnEndReport(PrintTarget& t, int rc, const std::string& prnErrMsg);

}  // namespace hm
