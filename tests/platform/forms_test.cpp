/*
 * Exercises the registry of loaded windows with stub forms, which join it when constructed and
 * leave it when destroyed, so a local's lifetime decides when it counts as loaded. The tests reach
 * windows by id or by class name and run their procedures by name. The registry is shared by the
 * whole process, so a form that outlived its test would show up in the next one.
 */
#include "platform/forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hm {
namespace {

std::vector<std::string> classNames() {
  std::vector<std::string> out;
  for (const FormInfo& f : loadedForms()) out.push_back(f.className);
  return out;
}

TEST(FormRegistryTest, KeepsLoadOrderAndStateAndForgetsUnloaded) {
  // The exact lists and indexes below hold only if no window is loaded yet.
  ASSERT_EQ(loadedFormCount(), 0);
  StubForm mdi("mdi2018");
  // Held by pointer so that it can be unloaded while the windows loaded after it stay.
  auto sheet1 = std::make_unique<StubForm>("frmClassS");
  StubForm hidden("frmCName", false);
  auto sheet2 = std::make_unique<StubForm>("frmClassS");
  EXPECT_EQ(classNames(), (std::vector<std::string>{"mdi2018", "frmClassS", "frmCName", "frmClassS"}));
  EXPECT_FALSE(loadedForms()[2].visible);

  EXPECT_TRUE(setFormEnabled(sheet1->id(), false));
  EXPECT_TRUE(setFormWindowState(sheet2->id(), WindowStateMaximized));
  // In load order sheet1 is index 1 and sheet2 index 3, with frmCName between them.
  const auto forms = loadedForms();
  EXPECT_FALSE(forms[1].enabled);
  EXPECT_EQ(forms[3].windowState, WindowStateMaximized);

  const int goneId = sheet1->id();
  sheet1.reset();
  EXPECT_EQ(classNames(), (std::vector<std::string>{"mdi2018", "frmCName", "frmClassS"}));
  EXPECT_FALSE(isFormLoaded(goneId));
  EXPECT_FALSE(callForm(goneId, "Form_Paint"));
  EXPECT_FALSE(setFormEnabled(goneId, true));
  // Ids are not reused, so a stale id never reaches a newer window.
  StubForm later("frmClassS");
  EXPECT_NE(later.id(), goneId);
}

TEST(FormRegistryTest, CallsProceduresByNameWithArguments) {
  StubForm jyu("frmJyugyo");
  // Once procedures are listed the stub refuses other names; the two frmTenall2 stubs list none
  // and accept Form_Paint.
  jyu.procedures = {"grdJyu_ALL", "Form_DblClick"};
  StubForm a("frmTenall2"), b("frmTenall2");

  EXPECT_TRUE(callForm(jyu.id(), "grdJyu_ALL"));
  EXPECT_FALSE(callForm(jyu.id(), "Form_Paint"));  // no such procedure
  EXPECT_TRUE(callForm(jyu.id(), "Form_DblClick", {int32_t{3}, std::string("x")}));
  EXPECT_EQ(jyu.calls, (std::vector<std::string>{"grdJyu_ALL", "Form_DblClick"}));
  // callArgs runs parallel to calls, so index 1 is the Form_DblClick call; std::get throws if the
  // argument has another type.
  EXPECT_EQ(std::get<int32_t>(jyu.callArgs[1][0]), 3);
  EXPECT_EQ(std::get<std::string>(jyu.callArgs[1][1]), "x");

  EXPECT_EQ(callForms("frmTenall2", "Form_Paint"), 2);
  EXPECT_EQ(a.calls.size(), 1u);
  EXPECT_EQ(b.calls.size(), 1u);
  EXPECT_EQ(callForms("frmNone", "Form_Paint"), 0);
}

TEST(FormRegistryTest, ReadsNamedValues) {
  StubForm sheet("frmClassS");
  sheet.properties["lblClass.Caption"] = "3";
  std::string v;
  EXPECT_TRUE(formProperty(sheet.id(), "lblClass.Caption", v));
  EXPECT_EQ(v, "3");
  EXPECT_FALSE(formProperty(sheet.id(), "lblRoom.Caption", v));
}

TEST(FormRegistryTest, UnloadCanBeRefusedAndAWalkSurvivesUnloads) {
  StubForm mdi("mdi2018");
  StubForm a("frmClassA");
  StubForm dlg("frmCName");
  dlg.refuseUnload = true;
  StubForm b("frmTeachA");
  // The registry shrinks during this loop, and the refusal by frmCName must not keep it from
  // reaching frmTeachA.
  for (const FormInfo& f : loadedForms())
    if (f.className != "mdi2018") unloadForm(f.id);
  EXPECT_FALSE(a.loaded());
  EXPECT_FALSE(b.loaded());
  EXPECT_TRUE(dlg.loaded());
  EXPECT_EQ(loadedFormCount() - 1, 1);
}

// A window whose procedure unloads another window of the same class.
struct UnloadingForm : StubForm {
  // Points at the test's owning pointer, which is still empty when this form is constructed.
  std::unique_ptr<StubForm>* victim;
  explicit UnloadingForm(std::unique_ptr<StubForm>* v) : StubForm("frmClassS"), victim(v) {}
  bool handleCall(const std::string& proc, const FormArgs& args) override {
    victim->reset();
    return StubForm::handleCall(proc, args);
  }
};

TEST(FormRegistryTest, WalkSkipsAWindowUnloadedByAnEarlierProcedure) {
  std::unique_ptr<StubForm> second;
  UnloadingForm first(&second);
  second = std::make_unique<StubForm>("frmClassS");
  // Two windows match at the start, but first destroys second before its turn, so one call is
  // counted.
  EXPECT_EQ(callForms("frmClassS", "Form_Paint"), 1);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(first.calls, std::vector<std::string>{"Form_Paint"});
}

TEST(ReentryGuardTest, SecondEntryReturnsWhileTheFirstRunsAndFlagClearsAfter) {
  ReentryFlag flag;
  int entered = 0;
  std::function<void(int)> procedure = [&](int depth) {
    ReentryGuard guard(flag);
    if (!guard) return;
    ++entered;
    if (depth == 0) procedure(1);  // e.g. a timer tick while a message box is open
  };
  procedure(0);
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(flag.isSet());
  procedure(0);
  EXPECT_EQ(entered, 2);
}

TEST(HelpTest, OpeningTheHelpFileReportsFailure) {
  EXPECT_FALSE(sHelpOpen("devidada2018.hlp", 0));
  EXPECT_FALSE(sHelpOpen("devidada2018.hlp", 12));
}

}  // namespace
}  // namespace hm
