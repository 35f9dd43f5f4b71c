#pragma once
// What harumonen's window tests share: the program's tables and services as
// it starts them, a record of 2024 on golden.hme, and the end of a test.
#include <QPointer>
#include <filesystem>
#include <functional>
#include <string>

#include "annual/core/nendata.h"
#include "annual/core/nenttread.h"
#include "annual/fmdinenkan.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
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

// A new record of 2024 on golden.hme, taken by 新規作成's O K.
inline bool nenNewRecord(fmdiNenkan& main) {
  main.fmdiFileItem_Click(0);
  auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  if (!s) return false;
  s->txtNendo->setText(QStringLiteral("2024"));
  s->txtJikanFile->setText(QString::fromStdString(nenGolden()));
  s->ComOkCan[0]->click();
  return true;
}

// The same record saved once as path by 名前を付けて保存.
inline bool nenNewRecordSaved(fmdiNenkan& main, ScriptedDialogs& dialogs, const std::string& path) {
  if (!nenNewRecord(main)) return false;
  dialogs.fileAnswers = {path};
  main.fmdiFileItem_Click(3);
  return std::filesystem::exists(path);
}

// Every window the test left closed, the main window gone, the services unset.
inline void nenTestEnd(QPointer<fmdiNenkan>& main) { test::sMainWindowTestEnd("fmdiNenkan", main.data()); }

}  // namespace hm::nen
