// harumonen's rows of the table of storing boxes against the roads that end
// an entry's stay (the builder's rows are in tests/rules): the toolbar's
// 上書き保存 with 年間実績の設定 open and a year it would refuse in 年度, and with
// 授業実績の入力 open after the day window stored a memo into it. Each row has
// its own main window and record: the year, checked only when the dialog
// takes its settings, stops nothing; a stored memo is in the written file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <functional>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenfile.h"
#include "annual/core/nenttread.h"
#include "annual/fmdinenkan.h"
#include "annual/nencalset.h"
#include "annual/nenday2.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm::nen {
namespace {

namespace fs = std::filesystem;

struct NenRow {
  const char* name;
  std::function<void(class NenLeaveFirst&)> run;
};

class NenLeaveFirst : public ::testing::TestWithParam<NenRow> {
protected:
  void SetUp() override {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char name[] = "test_annual";
      static char* argv[] = {name, nullptr};
      new HmApplication(argc, argv);
      sAppFontSET();
      sAppStyleSET();
    }
    gNen = NenData{};
    gNenTt = NenTtData{};
    setSettingsStore(&settings);
    setDialogService(&dlg);
    setDoEventsHook([] { sMessageLoopTurn(); });
    sNenWinInit();
    subNenTableInit();
    fs::create_directories(dir);
    main = new fmdiNenkan("");
    main->Show();
    // A record of 2024 on golden.hme, saved once.
    main->fmdiFileItem_Click(0);
    auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
    ASSERT_TRUE(s);
    s->txtNendo->setText(QStringLiteral("2024"));
    s->txtJikanFile->setText(QString::fromStdString(std::string(HM_TEST_DATA) + "/golden.hme"));
    s->ComOkCan[0]->click();
    dlg.fileAnswers = {path()};
    main->fmdiFileItem_Click(3);
    ASSERT_TRUE(fs::exists(path()));
    dlg.shown.clear();
  }
  void TearDown() override {
    for (const FormInfo& f : loadedForms())
      if (f.className != "fmdiNenkan") unloadForm(f.id);
    delete main.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setDoEventsHook(nullptr);
    setDialogService(nullptr);
    setSettingsStore(nullptr);
    while (hourglassDepth() > 0) hourglassOff();
    fs::remove_all(dir);
  }

public:
  std::string path() const { return (dir / "year.hmj").string(); }
  // A click into a box and its text typed over.
  static void typeInto(QLineEdit* box, const char* text) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(text));
  }
  // The toolbar's 上書き保存 pressed: the toolbar takes no focus.
  void toolbarSave() {
    auto* bar = main->findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    QWidget* button = bar->widgetForAction(main->toolButton("save"));
    ASSERT_TRUE(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  MemorySettingsStore settings;
  ScriptedDialogs dlg;
  QPointer<fmdiNenkan> main;
  fs::path dir = fs::temp_directory_path() / ("nenleave_" + std::to_string(::getpid()));
};

TEST_P(NenLeaveFirst, TheEntryIsStoredOrRefusedBeforeTheRoadGoesOn) { GetParam().run(*this); }

const NenRow kRows[] = {
    // "abc" in 年度 of a new record's settings: the year is checked only
    // when the dialog takes its settings, so leaving the box checks nothing.
    // The toolbar's save writes the record in memory under a name asked for
    // (新規作成 emptied the file name), says nothing of the year, and the
    // dialog stays open with the entry as typed.
    {"SettingsYear_ToolbarSave",
     [](NenLeaveFirst& t) {
       t.dlg.msgAnswers = {MsgAnswer::No};
       t.main->fmdiFileItem_Click(0);
       auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
       ASSERT_TRUE(s && s->isVisible());
       t.dlg.shown.clear();
       fs::remove(t.path());
       t.typeInto(s->txtNendo, "abc");
       t.dlg.fileAnswers = {t.path()};
       t.toolbarSave();
       EXPECT_EQ(t.dlg.messages(), std::vector<std::string>{});
       EXPECT_TRUE(t.dlg.fileAnswers.empty()) << "the save dialog asked for a name";
       EXPECT_TRUE(fs::exists(t.path())) << "the record is written";
       ASSERT_TRUE(fFormFind("frmSinki"));
       EXPECT_EQ(s->txtNendo->text(), QStringLiteral("abc"));
     }},
    // The day window's memo stored into 授業実績の入力 by its O K, the
    // month calendar still open: the toolbar's save writes the memo.
    {"DayMemo_ToolbarSave",
     [](NenLeaveFirst& t) {
       t.main->fmdiJissekiItem_Click(11);
       auto* view = qobject_cast<frmCalSet*>(fFormFind("frmCalSet"));
       ASSERT_TRUE(view && view->isVisible());
       const int d = fNenDayIndex(2024, {2024, 5, 13});
       bool typed = false;
       // The day window is modal: the user's steps run inside its loop.
       QTimer::singleShot(0, [&] {
         auto* day = qobject_cast<frmCalChilSet2*>(fFormFind("frmCalChilSet2"));
         if (!day) return;
         NenLeaveFirst::typeInto(day->txtGyoji, "m8");
         QTest::mouseClick(day->ComOkCancel[0], Qt::LeftButton);
         typed = true;
       });
       view->dayPrepare(d, gNen.calendarWork[d].weekday);
       fFormShow("frmCalChilSet2", true);
       ASSERT_TRUE(typed);
       ASSERT_TRUE(view->isVisible());
       ASSERT_EQ(Trim(gNen.calendarWork[d].memo), "m8") << "the day window stored it into the calendar";
       t.dlg.shown.clear();
       t.toolbarSave();
       EXPECT_TRUE(t.dlg.messages().empty());
       gNen.calendar[d].memo.clear();
       gNen.st.workPath = t.path();
       subNenFileRead();
       EXPECT_EQ(Trim(gNen.calendar[d].memo), "m8") << "the file holds the memo";
     }},
};

INSTANTIATE_TEST_SUITE_P(Annual, NenLeaveFirst, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<NenRow>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace hm::nen
