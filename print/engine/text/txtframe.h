#pragma once
// The frame every comma-separated text writer shares (output kinds 1 to 8,
// 10 to 12): where the file goes, how a line is formed, how file errors are
// reported and retried, and how a run ends.
//
// A run goes to the text preview file while gPrnRun.TextPreview is 1, else
// to the file named in the save dialog (mode -8, the writer's default name;
// a cancel ends the run with nothing written or shown). The writer builds the
// whole file in memory, first its title line, and the frame saves it in one
// atomic write: the file is replaced whole or left as it was. A failed save
// shows the message of its error number; Retry saves the same bytes again,
// OK or Cancel end the run. A preview ends by handing the file to the
// text-output window (sPVSet), a real output with "ファイルへの出力が終了しました".
// The preview flag is 0 after every run, however it ends.
//
// Line syntax: items joined by ",", CR LF after the last; a text item in
// double quotes, unchanged (a double quote inside is not doubled, nothing is
// escaped); a number bare; an empty item as nothing between its commas.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/print/prnend.h"
#include "platform/dialogs.h"

namespace hm {

// The lines of one text file, UTF-8 in memory.
class TxtOut {
public:
  TxtOut& t(std::string_view text);  // a text item
  TxtOut& n(long value);             // a number item
  TxtOut& e();                       // an empty item
  void end();                        // ends the line
  // A line of one text item.
  void line(std::string_view text) { t(text).end(); }
  const std::string& str() const { return out_; }

private:
  void sep();
  std::string out_;
  bool open_ = false;
};

// A file error is shown by fTxtErrBox (common/print/prnend.h), which the
// printouts into a file share.

// The save that a run ends in; tests put a scripted one in its place.
using TxtSaveFn = std::function<int(const std::string& path, std::string_view utf8)>;
void setTxtSaveHook(TxtSaveFn save);  // nullptr: the atomic CP932 save

// Saves utf8 at path (the preview file when preview), asking Retry on the
// errors that offer it. True when saved; false after the error was shown.
bool fTxtSaveRetry(const std::string& path, std::string_view utf8, bool preview);

// One run of a writer: title is the first line, body writes the rest.
// cuts: the writer builds cell texts, so the cut width gPrnRun.WrapLetters
// becomes Letters, 6 read as 99 (no cut).
void sTxtRun(const char* defaultName, const char* title, bool cuts, const std::function<void(TxtOut&)>& body);

}  // namespace hm
