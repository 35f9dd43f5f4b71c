#pragma once
// The frame every drawing routine follows: page counting, page breaks for
// the printer and the preview, the end of a run and the error tail.
//
//   PrnFrame f(target);                  // PageNo 1, the font size kept
//   if (prnPageSet(target) != 0) return; // the guard gives everything back
//   ... head; for each row: DoEvents, and when the page is full
//   switch (f.pageBreak()) { Stop: goto end; Fail: return; NewPage: head }
//   ... every drawing call through f.step([&] { return target.Print(..); })
//   f.finish();
//
// A routine that ends early (a failed page set-up, Cancel in the error
// tail) leaves by return: the frame's destructor then gives the font size
// back, takes back the hourglass it counted and drops the printer document,
// so that the next run starts a document of its own.
#include <cstdint>
#include <functional>

#include "platform/printer.h"

namespace hm {

// The size of a title line of chars characters: size × 0.8 until chars ×
// size × 20 twips fit 0.8 of width. It never goes below 1 pt, so that a
// target without width cannot keep the shrinking going for ever.
double fPrnTitleShrink(double size, int chars, double width);

class PrnFrame {
public:
  explicit PrnFrame(PrintTarget& target);
  ~PrnFrame();
  PrnFrame(const PrnFrame&) = delete;
  PrnFrame& operator=(const PrnFrame&) = delete;

  bool printing() const;
  // The number a page head prints: the printer's own page when printing,
  // else gPrnRun.PageNo.
  int pageNumber() const;

  // Runs one drawing step. A failure shows the printer error with Retry and
  // Cancel; Retry runs the step again. False after Cancel: end the routine.
  bool step(const std::function<int()>& draw);

  enum class Break { NewPage, Stop, Fail };
  // Before a row or sheet that does not fit. Printing: next page and page
  // set-up (Fail when that failed). Preview: Stop at the wanted page, with
  // LastPage one beyond it, else the picture cleared for the next page.
  // After NewPage the routine prints its page head again.
  Break pageBreak();

  // The end of the run: the memo when CMTFlg is 1 (and memo), the document
  // ended, black, the font size back (unless keepFontSize), and when
  // printing the message "印刷が終了しました" — or, when the document could
  // not be ended, the printer error, or the file error of a printout into a
  // file that could not be saved (Retry saves it again), and the document
  // dropped.
  void finish(bool keepFontSize = false, bool memo = true);

  // The hourglass for the run, taken back before any message and at the end.
  void busy();
  // The error tail offers OK only and ends the routine (no retry).
  void okOnly() { okOnly_ = true; }

private:
  void idle();
  PrintTarget& t_;
  double fontSize_;
  int hourglass_ = 0;
  bool done_ = false;
  bool okOnly_ = false;
};

}  // namespace hm
