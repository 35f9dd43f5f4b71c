#include "bandslide/obiwin.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>

#include "bandslide/core/obitool.h"
#include "bandslide/obislidewin.h"
#include "common/childwin.h"
#include "common/filedlg.h"
#include "common/runui.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/print/prnsettings.h"
#include "common/sheetstate.h"
#include "print/engine/prnrun.h"
#include "common/recent.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "editors/frmjyugyo.h"
#include "editors/frmsjyugyo.h"
#include "master/frmmastera.h"
#include "options/frmaichoice.h"
#include "print/prnwininit.h"
#include "views/grids/frmmark.h"
#include "views/grids/frmtenall2.h"
#include "views/lessons/jtiles.h"
#include "views/viewsutil.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm::obi {

namespace {

mdi2010* g_main = nullptr;

// The kind of a command that replaces, saves or ends the timetable or changes
// the slide's settings (MenuItem::Kind); 0 for the others.
constexpr int kObiCmdEdits = 1;

constexpr int kVersionMajor = 1, kVersionMinor = 0, kVersionRevision = 0;

std::string versionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

std::string twipsText(double v) { return std::to_string(std::lround(v)); }

// Shows a window by class name, in front and in the normal state.
void showWindow(const char* name) {
  if (Form* f = fFormLoad(name)) {
    f->Show();
    f->ZOrder();
    f->setWindowState(WindowStateNormal);
  }
}

}  // namespace

mdi2010::mdi2010() : MdiForm("mdi2010") {
  g_main = this;
  setCaption("ハルモのルカノ時間割  帯スライドツール");
  mdiArea()->setBackground(QColor(64, 128, 64));
  buildMenus();

  // Load.
  subRecentLoad();
  double top = GetSettingLong(kAppName, "Rect", "top", 0);
  double left = GetSettingLong(kAppName, "Rect", "left", 0);
  // Negative places count as 0; a window at 0, 0 is centred.
  if (top < 0) top = 0;
  if (left < 0) left = 0;
  Move(left, top, GetSettingLong(kAppName, "Rect", "width", 8840), GetSettingLong(kAppName, "Rect", "height", 6804));
  int state = GetSettingInt(kAppName, "Rect", "state", 0);
  if (top == 0 && left == 0) sFormPosSET(*this);
  if (state == WindowStateMinimized) state = WindowStateNormal;
  setWindowState(state);
  subMenuSET();
}

mdi2010::~mdi2010() {
  setEditGate(nullptr);
  if (g_main == this) g_main = nullptr;
}

mdi2010* mdi2010::instance() { return g_main; }

void mdi2010::buildMenus() {
  Menus& m = menus();
  MenuItem* file = m.addMenu("menuFile", "ファイル(&F)");
  m.addItem(file, "menuOpen", "開く");
  m.addItem(file, "menuSaveAs", "名前を付けて保存");
  m.addItem(file, "menuBar4", "-");
  m.addItem(file, "menuketuO", "帯スライドの設定");
  m.addItem(file, "menuSASIKAE", "帯スライドの実行と保存");
  m.addItem(file, "menuBar7", "-");
  m.addItem(file, "menuInsatuS", "印刷設定 ＆ プレビュー ＆ 印刷");
  MenuArray* recent = m.addArray(file, "menuRecent");
  recent->Load(0)->setCaption("-");
  recent->Click = [this](int i) { menuRecent_Click(i); };
  m.addItem(file, "menuEnd", "終了");
  m["menuOpen"].Click = [this] { menuOpen_Click(); };
  m["menuSaveAs"].Click = [this] { menuSaveAs_Click(); };
  m["menuketuO"].Click = [] {
    showWindow("frmMOption");
    DoEvents();
  };
  m["menuSASIKAE"].Click = [] {
    showWindow("frmsasikae");
    DoEvents();
  };
  m["menuInsatuS"].Click = [] {
    gPrnRun.Mode = kPrnToPrinter;
    showWindow("fmdcPrnSettei");
  };
  m["menuEnd"].Click = [this] { menuEnd_Click(); };

  MenuItem* view = m.addMenu("menuSettei", "内容表示(&E)");
  view->Click = [this] { menuSettei_Click(); };
  struct Tile {
    const char *item, *caption, *window, *kind;
  };
  static const Tile kTiles[] = {{"menuClass", "クラス", "frmClassA", "C"},
                                {"menuRoom", "教室", "frmRoomA", "R"},
                                {"menuLesson", "科目", "frmLessonA", "L"},
                                {"menuTeach", "先生", "frmTeachA", "T"}};
  for (const Tile& t : kTiles) {
    m.addItem(view, t.item, t.caption);
    m[t.item].Click = [t] {
      sSyousaiModeSET(11, t.kind);
      showWindow(t.window);
      DoEvents();
    };
  }
  m.addItem(view, "menuBar3", "-");
  m.addItem(view, "menuITIRAN", "一覧表示");
  m["menuITIRAN"].Click = [] { showWindow("frmTenall2"); };
  m.addItem(view, "menuBar5", "-");
  static const std::pair<const char*, const char*> kViews[] = {{"menuJyugyo", "frmJyugyo"},
                                                               {"menuSjyugyo", "frmSJyugyo"},
                                                               {"menuCJyugyo", "frmClassJA"},
                                                               {"menuTJyugyo", "frmTeachJA"}};
  m.addItem(view, "menuJyugyo", "授業");
  m.addItem(view, "menuSjyugyo", "選択・合同・展開･TT授業");
  m.addItem(view, "menuBar6", "-");
  m.addItem(view, "menuCJyugyo", "クラス別授業確認");
  m.addItem(view, "menuTJyugyo", "先生別授業確認");
  for (const auto& [item, window] : kViews) {
    const char* w = window;
    m[item].Click = [w] {
      showWindow(w);
      DoEvents();
    };
  }
  m.addItem(view, "menuBar", "-");
  m.addItem(view, "menuView", "情報表示");
  m["menuView"].Click = [this] { menuView_Click(); };
  m.addItem(view, "menuMKHelp", "マークヘルプ");
  m["menuMKHelp"].Click = [this] {
    hourglassOn();
    if (menu("menuMKHelp").Checked()) {
      menu("menuMKHelp").setChecked(false);
      if (Form* f = fFormFind("frmMark")) f->Unload();
    } else {
      menu("menuMKHelp").setChecked(true);
      if (Form* f = fFormLoad("frmMark")) f->Show();
    }
    hourglassOff();
  };

  MenuItem* window = m.addMenu("window", "ウィンドウ(&W)");
  MenuArray* w = m.addArray(window, "windowitem");
  w->Load(0)->setCaption("重ねて表示");
  w->Load(1)->setCaption("並べて表示");
  w->Load(2)->setCaption("アイコンの整列");
  w->Click = [this](int i) {
    Arrange(i);
    DoEvents();
  };
  window->setWindowList(mdiArea());

  MenuItem* help = m.addMenu("menuHelpA", "ヘルプ(&H)");
  help->Click = [this] { menuHelpA_Click(); };
  m.addItem(help, "menuHelp", "ヘルプの表示(&H)");
  m.addItem(help, "menuVER", "バージョン");
  m["menuHelp"].Click = [] { sHelpDisp(3100); };
  m["menuVER"].Click = [] {
    MsgBox("現在のバージョン　V " + versionText() + "　", MsgButtons::OK, MsgIcon::Information, "バージョン情報");
  };

  // The pop-up of the per-class and per-teacher lesson lists.
  MenuItem* pop = m.addMenu("popupClassJ", "popup7");
  pop->setVisible(false);
  MenuArray* jm = m.addArray(pop, "menuClassJM");
  static const char* const kPop[] = {"", "クラス", "先生", "授業", "選択授業", "詳細", "詳細"};
  for (int i = 1; i <= 6; ++i) jm->Load(i)->setCaption(kPop[i]);
  jm->Click = [this](int i) { menuClassJM_Click(i); };

  // While the slide is under way, the commands that replace, save or end the
  // timetable or change the slide's settings are refused with the busy
  // message, as the builder refuses them during a run; the views (the
  // tool's lists and lesson tables only show), prints and help run.
  for (const char* n : {"menuOpen", "menuSaveAs", "menuketuO", "menuSASIKAE", "menuEnd"}) m[n].setKind(kObiCmdEdits);
  recent->setKind(kObiCmdEdits);
  m.setGate([](MenuItem& item) { return item.Kind() != kObiCmdEdits || fEditAllowed(); });
  setEditGate([] {
    if (!gObi.sliding) return true;
    sBusyMessage();
    return false;
  });
}

void mdi2010::subRecentLoad() {
  MenuArray& recent = *menus().array("menuRecent");
  const std::vector<std::string> paths = fRecentPaths(kAppName);
  for (std::size_t k = 0; k < paths.size(); ++k) recent.Load(static_cast<int>(k) + 1)->setCaption(paths[k]);
}

void mdi2010::subMenuSET() {
  const ObiMenus s = fObiMenus(gData.AppState);
  menu("menuSaveAs").setEnabled(s.saveAs);
  menu("menuInsatuS").setEnabled(s.print);
  menu("menuketuO").setEnabled(s.slide);
  menu("menuSASIKAE").setEnabled(s.slide);
  menu("menuSettei").setEnabled(s.view);
  menu("window").setEnabled(s.window);
}

void mdi2010::menuSettei_Click() {
  const TimetableData& d = gData;
  const bool on = d.ClassCnt != 0 && d.TeachCnt != 0 && d.LessonCnt != 0 && d.RoomCnt != 0;
  for (const char* n : {"menuITIRAN", "menuJyugyo", "menuSjyugyo", "menuCJyugyo", "menuTJyugyo"})
    menu(n).setEnabled(on);
  menu("menuView").setChecked(gObi.statusOn);
  if (gObi.statusOn) gData.BusyState = kBusyIdle;
}

void mdi2010::showStatus() {
  if (Form* f = fFormLoad("frmAutoReport")) {
    f->Show();
    callForms("frmAutoReport", "Form_Paint");
  }
}

void mdi2010::afterRead() {
  gData.AppState = kAppLoaded;
  subMenuSET();
  showStatus();
}

void mdi2010::menuOpen_Click() {
  ObiToolState& o = gObi;
  if (o.guardOpen) return;
  o.guardOpen = true;
  hourglassOn();
  if (!fObiSaveQuestion("保存の確認", false)) {
    hourglassOff();
    o.guardOpen = false;
    return;
  }
  subFormsUnload();
  const std::string path = fFileDlg(3, "");
  if (path.empty()) {
    hourglassOff();
    o.guardOpen = false;
    return;
  }
  const std::string folder = gDlg.DlgFolder, name = gDlg.DlgName;
  hourglassOn();
  DoEvents();
  sDataInitObi();
  setCaption(kObiCaptionPrefix);
  if (sObiRead(folder, name) == 0) {
    fRecentPush(kAppName, folder + name, 12);
    subRecentLoad();
    setCaption(fObiCaption());
  }
  hourglassOff();
  afterRead();
  hourglassOff();
  o.guardOpen = false;
  DoEvents();
}

void mdi2010::menuRecent_Click(int index) {
  ObiToolState& o = gObi;
  if (o.guardRecent) return;
  o.guardRecent = true;
  hourglassOn();
  subFormsUnload();
  const std::string path = GetSetting(kAppName, "Recent", std::to_string(index), "");
  if (fObiSaveQuestion("保存の確認", false) && !path.empty()) {
    std::string folder, name;
    sPathDivide(path, folder, name);
    sDataInitObi();
    const int rc = sObiRead(folder, name);
    setCaption(rc == 0 ? fObiCaption() : std::string(kObiCaptionPrefix));
    afterRead();
  }
  hourglassOff();
  o.guardRecent = false;
  DoEvents();
}

bool mdi2010::menuSaveAs_Click(const std::string& proposed) {
  const bool written = sObiSaveAs(proposed);
  if (written) {
    setCaption(fObiCaption());
    subRecentLoad();
  }
  showStatus();
  DoEvents();
  return written;
}

void mdi2010::menuEnd_Click() {
  if (subFormsUnload() == 0) close();
}

void mdi2010::menuView_Click() {
  hourglassOn();
  if (menu("menuView").Checked()) {
    menu("menuView").setChecked(false);
    gObi.statusOn = false;
    if (Form* f = fFormFind("frmAutoReport")) f->Unload();
  } else {
    menu("menuView").setChecked(true);
    gObi.statusOn = true;
    showStatus();
  }
  hourglassOff();
  DoEvents();
}

void mdi2010::menuHelpA_Click() { menu("menuVER").setCaption("バージョン　V " + versionText()); }

void mdi2010::menuClassJM_Click(int index) {
  // The tile the lesson list stored before it showed the menu.
  const FormArgs at{static_cast<int32_t>(gUi.PopClassNo)};
  switch (index) {
    case 1: callForms("frmClassA", "Picture1_DblClick", at); break;
    case 2: callForms("frmTeachA", "Picture1_DblClick", at); break;
    case 3: showWindow("frmJyugyo"); break;
    case 4: showWindow("frmSJyugyo"); break;
    case 5: callForms("frmClassJA", "Picture1_DblClick", at); break;
    case 6: callForms("frmTeachJA", "Picture1_DblClick", at); break;
    default: break;
  }
  DoEvents();
}

void mdi2010::MDIForm_Unload(int& cancel) {
  // A close during the slide would save or drop a timetable half slid.
  if (!fEditAllowed()) {
    cancel = 1;
    return;
  }
  if (fObiChanged() && !fObiSaveQuestion("終了の確認", true)) {
    // Cancel, or a Save As that did not write: the program stays.
    cancel = 1;
    menu("menuView").setChecked(true);
    gObi.statusOn = true;
    showStatus();
    return;
  }
  int state = WindowState();
  if (state == WindowStateMinimized) {
    setWindowState(WindowStateNormal);
    state = WindowStateNormal;
  }
  SaveSetting(kAppName, "Rect", "state", state == WindowStateMaximized ? "2" : "0");
  if (state == WindowStateMaximized) setWindowState(WindowStateNormal);
  SaveSetting(kAppName, "Rect", "top", twipsText(Top()));
  SaveSetting(kAppName, "Rect", "left", twipsText(Left()));
  SaveSetting(kAppName, "Rect", "height", twipsText(Height()));
  SaveSetting(kAppName, "Rect", "width", twipsText(Width()));
  // 終了 closes 印刷設定 itself first; the close box leaves it open.
  prnSetteiOpenSave();
  Hide();
  DoEvents();
  if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

// ---------------------------------------------------------------------------
// 時間割情報

frmAutoReportObi::frmAutoReportObi() : Form("frmAutoReport"), Timer1(this, 3000, false) {
  setCaption("時間割情報");
  Frame1 = new QGroupBox(this);
  Twips::place(Frame1, 0, 0, 5532, 972);
  static const char* const k1[] = {"ファイル名", "時間割名", "前回保存日時"};
  for (int i = 0; i < 3; ++i) Label1[i] = label(Frame1, k1[i], 120, 160 + 240 * i, 5200, 240);
  Frame2 = new QGroupBox(this);
  Twips::place(Frame2, 0, 960, 2766, 1932);
  static const char* const k2[] = {"基本設定", "クラス設定", "教室設定", "科目設定", "先生設定", "授業設定"};
  for (int i = 0; i < 6; ++i) Label2[i] = label(Frame2, k2[i], 120, 160 + 240 * i, 2586, 240);
  Frame3 = new QGroupBox(this);
  Twips::place(Frame3, 2766, 960, 2766, 1932);
  Label3[0] = label(Frame3, "残り駒数/駒数", 120, 220, 2586, 240);
  Label3[1] = label(Frame3, "状況１", 120, 540, 2586, 540);
  Label3[2] = label(Frame3, "状況２", 120, 1120, 2586, 540);
  Label3[1]->setWordWrap(true);
  Label3[2]->setWordWrap(true);
  Label3[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label3[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Timer1.Timer = [this] { Timer1_Timer(); };
  publish("Form_Paint", [this] { Form_Paint(); });

  // Load.
  Move(0, 0, 5628, 3276);
  if (mdi2010* m = mdi2010::instance()) m->menu("menuView").setChecked(true);
  gObi.statusOn = true;
  Timer1.setEnabled(true);
  Form_Resize();
  Form_Paint();
}

void frmAutoReportObi::Form_Paint() {
  // The counts of the data shown, also right after an open (the tick would
  // bring them only seconds later); a run keeps its own.
  if (gData.BusyState != kBusyRun) sKomaCount();
  const ObiReportLines l = fObiReportLines();
  for (int i = 0; i < 3; ++i) Label1[i]->setText(QString::fromStdString(l.label1[i]));
  for (int i = 0; i < 6; ++i) Label2[i]->setText(QString::fromStdString(l.label2[i]));
  for (int i = 0; i < 3; ++i) Label3[i]->setText(QString::fromStdString(l.label3[i]));
  DoEvents();
}

void frmAutoReportObi::Timer1_Timer() {
  if (isVisible() && gData.BusyState != kBusyRun) {
    Form_Paint();  // recounts
    return;
  }
  DoEvents();
}

void frmAutoReportObi::Form_Resize() {
  if (!Frame3) return;
  const double w = Width();
  Twips::place(Frame1, 0, 0, w - 96, 972);
  // Labels keep their tops and heights; only their widths follow.
  for (QLabel* l : Label1) l->resize(Twips::toPixels(w - 336), l->height());
  const double half = (w - 96) / 2;
  Twips::place(Frame2, 0, 960, half, 1932);
  for (QLabel* l : Label2) l->resize(Twips::toPixels(half - 180), l->height());
  Twips::place(Frame3, half + 6, 960, half, 1932);
  for (QLabel* l : Label3) l->resize(Twips::toPixels(half - 180), l->height());
}

void frmAutoReportObi::Form_Unload(int& cancel) {
  (void)cancel;
  Timer1.setEnabled(false);
  if (mdi2010* m = mdi2010::instance()) m->menu("menuView").setChecked(false);
  gObi.statusOn = false;
}

// ---------------------------------------------------------------------------

void sObiWinInit() {
  // The tool's registry holds the windows its commands open, no more: a
  // window of the builder that the tool's editions never open (the sorts,
  // the lesson-group picks, 授業ＩＤ設定, the colours, the text output and
  // the title windows of the prints, the remaining-piece print, the teacher
  // and room choices) has no factory here, so that no call by name brings
  // it up in the tool.
  // The builder's tile lists and detail sheets, in the tool's edition by
  // the edition descriptor.
  sMasterViewInit();
  // The per-class and per-teacher lesson views and their detail windows.
  setFormFactory("frmClassJA", [] { return static_cast<Form*>(new frmClassJA); });
  setFormFactory("frmTeachJA", [] { return static_cast<Form*>(new frmTeachJA); });
  setFormFactory("frmClassJS", [] { return static_cast<Form*>(new frmClassJS); });
  setFormFactory("frmTeachJS", [] { return static_cast<Form*>(new frmTeachJS); });
  setViewOpener([](const std::string& className) { sFormOpen(className); });
  // The print settings, targets, dates and preview; windows the logic
  // opens by name (the print targets) open through the window registry.
  sPrnTargetInit();
  sFormShowHookSET();
  // The subject and class choice of the class-and-teacher target window.
  for (int step : {kChainLesson, kChainClass})
    setFormFactory(fChainStepDef(step).form, [step] { return static_cast<Form*>(new frmAIChoice(step)); });
  // The lesson tables, as views.
  setFormFactory("frmJyugyo", [] { return static_cast<Form*>(new frmJyugyo); });
  setFormFactory("frmSJyugyo", [] { return static_cast<Form*>(new frmSJyugyo); });
  // The list display and its mark legend.
  setFormFactory("frmTenall2", [] { return static_cast<Form*>(new frmTenall2); });
  setFormFactory("frmMark", [] { return static_cast<Form*>(new frmMark); });
  setFormFactory("frmAutoReport", [] { return static_cast<Form*>(new frmAutoReportObi); });
  sObiSlideWinInit();
}

bool Main(const std::string& commandLine) {
  sObiEditionSET();
  hourglassOn();
  gPrnRun.Mode = kPrnToPrinter;
  sDataInitObi();
  DoEvents();
  // Deleted with its close.
  QPointer<mdi2010> main = new mdi2010;
  main->setAttribute(Qt::WA_DeleteOnClose);
  const std::string path = fObiCommandPath(commandLine);
  if (!path.empty() && fFileUmu(path)) {
    std::string folder, name;
    sPathDivide(path, folder, name);
    hourglassOn();
    const int rc = sObiRead(folder, name);
    main->setCaption(rc == 0 ? fObiCaption() : std::string(kObiCaptionPrefix));
    hourglassOff();
    gData.AppState = kAppLoaded;
    main->showStatus();
    main->subMenuSET();
  }
  main->show();
  prnSetteiLoad(false);
  DoEvents();
  hourglassOff();
  return main && main->isLoaded();
}

}  // namespace hm::obi
