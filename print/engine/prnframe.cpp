/*
 * Keeps the state of one print or preview run: page number, font size, hourglass and whether the
 * document was ended. Drawing goes through step, pages turn in pageBreak, and finish closes the
 * run; without finish the destructor cleans up.
 */
#include "print/engine/prnframe.h"

#include "common/globals.h"
#include "common/print/prnend.h"
#include "common/print/prnsettings.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnpageset.h"
#include "print/engine/prnrun.h"

namespace hm {

// Size 20 with 30 characters and width 10000 needs 12000 against a limit of 8000, then 9600 at
// size 16, and stops at 12.8 with 7680.
double fPrnTitleShrink(double size, int chars, double width) {
  while (chars * size * 20 > 0.8 * width && size * 0.8 >= 1) size *= 0.8;
  return size;
}

PrnFrame::PrnFrame(PrintTarget& target) : t_(target), fontSize_(target.FontSize) { gPrnRun.PageNo = 1; }

PrnFrame::~PrnFrame() {
  if (done_) return;
  t_.FontSize = fontSize_;
  idle();
  if (printing()) t_.Abort();
}

bool PrnFrame::printing() const { return gPrnRun.Mode == kPrnToPrinter; }

int PrnFrame::pageNumber() const { return printing() ? t_.Page() : gPrnRun.PageNo; }

void PrnFrame::busy() {
  hourglassOn();
  ++hourglass_;
}

void PrnFrame::idle() {
  for (; hourglass_ > 0; --hourglass_) hourglassOff();
}

// draw may run several times, so it must be repeatable from the state a failed attempt leaves.
bool PrnFrame::step(const std::function<int()>& draw) {
  for (;;) {
    if (draw() == 0) return true;
    // idle sets the count to 0, so it is remembered here to give Retry the same hourglass level
    // again.
    const int held = hourglass_;
    idle();
    if (okOnly_) {
      DoEvents();
      MsgBox(gOut.PrnErrMsg, MsgButtons::OK, MsgIcon::None, "プリンタエラー");
      return false;
    }
    const MsgAnswer a = MsgBox(gOut.PrnErrMsg, MsgButtons::RetryCancel, MsgIcon::None, "プリンタエラー");
    if (a != MsgAnswer::Retry) return false;
    for (int i = 0; i < held; ++i) busy();
  }
}

PrnFrame::Break PrnFrame::pageBreak() {
  PrintRunState& r = gPrnRun;
  if (printing()) {
    ++r.PageNo;
    if (!step([&] { return t_.NewPage(); })) return Break::Fail;
    if (prnPageSet(t_) != 0) return Break::Fail;
    return Break::NewPage;
  }
  // With WantedPage 3, pages 1 and 2 are drawn and wiped, and page 3 stays with LastPage 4.
  if (r.PageNo == r.WantedPage) {
    r.LastPage = static_cast<int16_t>(r.PageNo + 1);
    return Break::Stop;
  }
  ++r.PageNo;
  t_.Cls();
  return Break::NewPage;
}

void PrnFrame::finish(bool keepFontSize, bool memo) {
  const PrintSettings& p = gPrnSet;
  if (memo && p.CMTFlg == 1) {
    if (!step([&] { return t_.Print(""); })) return;
    if (!step([&] { return t_.Print(p.CMTTEXT); })) return;
  }
  const int rc = prnEndDoc(t_);
  // Set even when ending failed: fPrnEndReport deals with that error, and the destructor must not
  // act on the document again.
  done_ = true;
  t_.ForeColor = 0;
  if (!keepFontSize) t_.FontSize = fontSize_;
  idle();
  if (printing()) fPrnEndReport(t_, rc, gOut.PrnErrMsg);
  DoEvents();
}

}  // namespace hm
