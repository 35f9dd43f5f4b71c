#pragma once
// What harumonen's window tests share: the program's tables and services as
// it starts them, a record of 2024 on golden.hme (with days entered), the PDF
// printer, and the end of a test.
#include <QDialog>
#include <QPointer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "annual/core/nendata.h"
#include "annual/core/nencalendar.h"
#include "annual/core/nenrange.h"
#include "annual/core/nenttread.h"
#include "annual/fmdinenkan.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "tests/platform_qt/main_window_again.h"
#include "tests/platform_qt/qt_app.h"

namespace hm::nen {

inline std::string nenGolden() { return std::string(HM_TEST_DATA) + "/golden.hme"; }

// The application, harumonen's tables as the program starts them, and the
// test's settings, dialogs and turn of the loop.
inline void nenTestBegin(SettingsStore* settings, DialogService* dialogs,
                         std::function<void()> turn = [] { sMessageLoopTurn(); }) {
  test::ensureProgramApp();
  gNen = NenData{};
  gNenTt = NenTtData{};
  setSettingsStore(settings);
  setDialogService(dialogs);
  setDoEventsHook(std::move(turn));
  sNenWinInit();
  subNenTableInit();
}

// 2024 on golden.hme (or another school) typed into the new-record dialog,
// taken by its O K.
inline void nenSinkiTake(frmSinki& s, const std::string& school = nenGolden()) {
  s.txtNendo->setText(QStringLiteral("2024"));
  s.txtJikanFile->setText(QString::fromStdString(school));
  s.ComOkCan[0]->click();
}

// A new record of 2024 on golden.hme (or another school), taken by 新規作成's O K.
inline bool nenNewRecord(fmdiNenkan& main, const std::string& school = nenGolden()) {
  main.fmdiFileItem_Click(0);
  auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  if (!s) return false;
  nenSinkiTake(*s, school);
  return true;
}

// The same record whose days in r have their lessons entered.
inline bool nenNewRecordEntered(fmdiNenkan& main, NenRange r, const std::string& school = nenGolden()) {
  if (!nenNewRecord(main, school)) return false;
  sNenKikanRun(NenKikanKind::Input, r);
  return true;
}

// The record open saved as path by 名前を付けて保存.
inline bool nenRecordSaved(fmdiNenkan& main, ScriptedDialogs& dialogs, const std::string& path) {
  dialogs.fileAnswers = {path};
  main.fmdiFileItem_Click(3);
  return std::filesystem::exists(path);
}

// The same record saved once as path by 名前を付けて保存.
inline bool nenNewRecordSaved(fmdiNenkan& main, ScriptedDialogs& dialogs, const std::string& path) {
  return nenNewRecord(main) && nenRecordSaved(main, dialogs, path);
}

// Day d of the record closed for a holiday of the school's own, as the
// calendar's day setting closes it: no period, the day a holiday, named
// memo; the lessons entered on it stay.
inline void nenDayClosed(int d, const char* memo) {
  NenDayRec& day = gNen.calendar[static_cast<std::size_t>(d)];
  const int periods = std::clamp<int>(gNen.head.periods, 0, 8);
  for (int p = 1; p <= periods; ++p) day.status[static_cast<std::size_t>(p)] = kNenStatNone;
  std::array<int16_t, 9> status{};
  day.status[0] = static_cast<int16_t>(fNenDayStatusOf(status, periods, day.weekday));
  day.memo = FixLen(memo, kNenMemoLen);
}

// The PDF printer as the current one, its print dialog taken by OK as it
// comes up: the programs' printer while the object lives.
class NenPdfPrinter {
public:
  NenPdfPrinter() {
    ready_ = prn_.setCurrent(kPdfPrinterName);
    prn_.dialogHook = [](QDialog& d) {
      d.accept();
      return true;
    };
    setPrinterService(&prn_);
  }
  ~NenPdfPrinter() { setPrinterService(nullptr); }
  NenPdfPrinter(const NenPdfPrinter&) = delete;
  NenPdfPrinter& operator=(const NenPdfPrinter&) = delete;
  bool ready() const { return ready_; }

private:
  QtPrinters prn_;
  bool ready_ = false;
};

// Every window the test left closed, the main window gone, the services unset.
inline void nenTestEnd(QPointer<fmdiNenkan>& main) { test::sMainWindowTestEnd("fmdiNenkan", main.data()); }

}  // namespace hm::nen
