#pragma once
// How an output tells its begin and end, the same in every program: the file
// writers' message for a file that could not be written, the begin of a
// printed document, and its end; a printout into a file that could not be
// begun or saved is reported by that message.
#include <string>

#include "platform/dialogs.h"
#include "platform/printer.h"

namespace hm {

// The message of a file error of the text, HTML and PDF outputs (title
// "エラー", exclamation); Retry/Cancel for 68, 70 and 71, OK for the others.
MsgAnswer fTxtErrBox(int err);

// Begins the document of a print by printing one blank. A printout into a
// file whose folder does not take it is told by the file writers' message,
// whose Retry tries the folder again. 0 once begun; otherwise the failure:
// kPrinterError, for the caller to report, the file error already told, or
// kPrintCancelled when the user declined the file (nothing to tell).
int fPrnBegin(PrintTarget& t);

// The end of a printed document whose EndDoc gave rc (kPrinterError also for
// a document that failed while it was drawn). 0 shows "印刷が終了しました"; a
// file that could not be saved shows the file writers' message, whose Retry
// saves the same document again; a document that could not be made whole
// shows prnErrMsg; a document whose file the user declined (kPrintCancelled)
// ends without a message. A document that did not end is given up. The result
// of the last try, 0 when printed.
int fPrnEndReport(PrintTarget& t, int rc, const std::string& prnErrMsg);

}  // namespace hm
