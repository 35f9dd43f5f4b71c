#pragma once
// harumonen's main window: the file commands of the annual record, the
// recent-file list, the menus of the record's windows and the toolbar.
#include <QToolBar>
#include <string>

#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"

class QAction;

namespace hm::nen {

class fmdiNenkan : public MdiForm {
  Q_OBJECT
public:
  explicit fmdiNenkan(const std::string& commandLine);
  ~fmdiNenkan() override;
  static fmdiNenkan* instance();

  MenuItem& menu(const std::string& name) const { return menus()[name]; }
  QAction* toolButton(const std::string& key) const;

  void fmdiFileItem_Click(int index);
  void menuRecent_Click(int index);
  void mdiFileNew();
  void menuStart();
  void mdiMenuLoaded();
  void mdiMenuSave();
  void mdiMenuLock();
  void mdiMenuRestore();
  void subNenRecentLoad();
  void subNenRecentAdd(const std::string& path);
  bool fncNenkanOpen();
  void fmdiJissekiItem_Click(int index);
  void fmdiSyukeiItem_Click(int index);
  // The caption for the record file name ("" gives the plain caption).
  void captionSET(const std::string& recordFile);

  int calendarMode = 0;

protected:
  void MDIForm_Unload(int& cancel) override;

private:
  void buildMenus();
  void btnnew();
  // The save question; false when the command must stop (Cancel, or a Yes
  // whose save did not write).
  bool saveQuestion(bool exiting, bool fromFileMenu);
  void savedTo(bool written);
  void jikanChange();
  void setRecordMenus(bool on);

  QToolBar* tbrTool = nullptr;
  bool openBusy_ = false, recentBusy_ = false;
  bool memory_[4] = {true, false, false, false};
};

}  // namespace hm::nen
