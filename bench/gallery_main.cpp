// hm-gallery: developer tool that renders every window the program can open
// by name to PNG files, so that a change to a layout or a face can be looked
// at without clicking through the program. The program starts on a generated
// school, placed, and each window opens as the program opens it (its menu
// command, the window or pop-up menu it comes from), on the school as loaded.
//
//   hm-gallery OUTDIR        writes OUTDIR/<window>.png for each registered
//                            window and OUTDIR/mdi2018.png for the main
//                            window; then the band-slide tool's main window
//                            (mdi2010.png) and windows (<window>_obi.png),
//                            started on the same school; then harumonen's
//                            main window (fmdiNenkan.png) and windows
//                            (<window>_nen.png) on a new record of it;
//                            exits 1 when a window does not open or
//                            its picture is blank (one colour only)
//
// Built with the tests, it lists under each picture the texts the window
// tests' texts-fit check finds cut there, and a cut text fails the run too.
//
// It runs on any Qt platform; the test runs it offscreen. Message boxes
// answer their default button, the settings live in memory for the run, the
// printers are the programs' own and the work folder is a new user's.
// First: the generator has a member named like a keyword macro of Qt.
#include "print/prnwininit.h"
#include "proposals/proposalsinit.h"
#include "bench/school_gen.h"
#include "tests/apps/builder_windows.h"
#ifdef HM_GALLERY_TEXTS_FIT
#include "tests/platform_qt/button_roles.h"
#include "tests/platform_qt/option_order.h"
#include "tests/platform_qt/texts_fit.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "annual/core/nendata.h"
#include "annual/core/nenui.h"
#include "annual/nencalset.h"
#include "annual/nenkikan.h"
#include "bandslide/core/obitool.h"
#include "bandslide/obislidewin.h"
#include "bandslide/obiwin.h"
#include "common/edition.h"
#include "annual/core/nenrecord.h"
#include "annual/fmdinenkan.h"
#include "annual/nenwin.h"
#include "common/datainit.h"
#include "common/globals.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "common/names/namedata.h"
#include "common/names/nametext.h"
#include "print/core/prnsettei.h"
#include "print/core/prnwinstate.h"
#include "common/runlog.h"
#include "common/runui.h"
#include "editors/editorsinit.h"
#include "engine/base/room_push.h"
#include "engine/edits/koma/komaope.h"
#include "engine/edits/koma/tenaosi.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/runs/sakusei.h"
#include "mainwin/formopen.h"
#include "mainwin/mainstart.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "master/frmmastera.h"
#include "platform/dialogs.h"
#include "proposals/frmteian.h"
#include "platform/forms.h"
#include "platform/qt/app_icon.h"
#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_printer.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "options/optionsinit.h"
#include "platform/settings.h"
#include "setup/setupinit.h"
#include "views/viewsinit.h"

namespace hm {
namespace {

// A school of a few classes, placed by a creation run, with the pieces of
// its last lessons taken off again so that the remaining-piece views have
// something to show.
void sGallerySchool() {
  gen::sSchoolGen(6, 20261217);
  // The classes carry their grades, as a school's set-up gives them.
  static const char* const kGrades[] = {"中１年", "中２年", "中３年"};
  for (int c = 1; c <= gData.ClassCnt; ++c) {
    ClassRec& r = gData.ClassTbl[static_cast<std::size_t>(c)];
    const std::string_view name = r.Name;
    const int g = name.empty() ? -1 : name[0] - '1';
    if (g >= 0 && g < 3) r.Gakunen = kGrades[g];
  }
  sKomaGridSET();
  {
    HeadlessRunUi ui;
    ScopedRunUi scoped(&ui);
    gOpt.SEIGEN = 5;
    subLHRSet();
    sKouhoWakuSET();
    subSakusei(0);
  }
  for (int16_t j = gData.JyugyoCnt; j > 0 && j > gData.JyugyoCnt - 4; --j) sJyuKomaAllHazusi(j);
  sKomaGridSET();
}

// Starts the program as with the school's file named on its command line,
// in a folder of its own (the print settings' command writes the automatic
// backup there). The windows then show a user's folder, not this machine's.
std::string fSchoolPath(const QString& folder) { return (folder + QStringLiteral("/見本中学校.hme")).toStdString(); }

mdi2018* fGalleryStart(const QString& folder) {
  const std::string path = fSchoolPath(folder);
  if (fDataSave(path) != 0 || !QDir::setCurrent(folder)) return nullptr;
  if (!sMainStart(path) || gData.DataFile.empty()) return nullptr;
  gData.DataFolder = "/home/gakko/";
  gData.DataFile = gData.DataFolder + gData.DataName;
  if (sFormOpen("frmAutoReport")) callForms("frmAutoReport", "Form_Paint");
  sLogSet("時間割の作成を始めました\r\n時間割作成を完了しました\r\n");
  return mdi2018::instance();
}

// The answers of the run: the default button while a window opens; while it
// closes, "no" to a question that would apply the window's setting, as a
// user who only looked at the window answers.
class GalleryDialogs : public ScriptedDialogs {
public:
  bool closing = false;
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    if (closing && req.buttons == MsgButtons::YesNoCancel) {
      shown.push_back({"msgbox", req.text, req.title, req.buttons, req.icon});
      return MsgAnswer::No;
    }
    return ScriptedDialogs::msgBox(req);
  }
};

// Closes every window but the main window and the status window; a window
// that will not close (a selection list asking for a choice) is taken away
// without its closing steps.
void sGalleryWindowsClose(GalleryDialogs& dialogs, const std::string& mainName) {
  dialogs.closing = true;
  // A closing window may bring back the one it was opened from: a few rounds.
  for (int round = 0; round < 3; ++round) {
    bool any = false;
    for (const FormInfo& info : loadedForms()) {
      if (info.className == mainName || info.className == "frmAutoReport") continue;
      any = true;
      if (unloadForm(info.id)) continue;
      for (QWidget* w : QApplication::allWidgets()) {
        auto* f = qobject_cast<Form*>(w);
        if (f && f->isLoaded() && f->formId() == info.id) {
          f->Hide();
          QWidget* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget()) ? f->parentWidget() : f;
          frame->deleteLater();
          break;
        }
      }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!any) break;
  }
  dialogs.closing = false;
}

// True when every pixel of the picture has the same colour.
bool fBlank(const QImage& img) {
  if (img.isNull() || img.width() == 0 || img.height() == 0) return true;
  const QRgb first = img.pixel(0, 0);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != first) return false;
  return true;
}

bool fShot(QWidget* w, const QString& path) {
  QCoreApplication::processEvents();
  const QImage img = w->grab().toImage();
  if (fBlank(img)) {
    std::fprintf(stderr, "blank picture: %s\n", path.toUtf8().constData());
    return false;
  }
  if (!img.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
    return false;
  }
  std::printf("%s %dx%d\n", path.toUtf8().constData(), img.width(), img.height());
#ifdef HM_GALLERY_TEXTS_FIT
  const std::vector<std::string> cuts = test::fTextsCut(w);
  for (const std::string& cut : cuts) std::printf("  cut: %s\n", cut.c_str());
  if (!cuts.empty()) {
    std::fprintf(stderr, "texts cut: %s\n", path.toUtf8().constData());
    return false;
  }
  // The buttons Return and Esc press as the window opens.
  const std::string picture = QFileInfo(path).completeBaseName().toStdString();
  std::printf("  roles: %s %s\n", picture.c_str(), test::fButtonRolesOf(w).c_str());
  if (const std::string wrong = test::fButtonRolesWrong(w, picture); !wrong.empty()) {
    std::fprintf(stderr, "default and cancel buttons: %s: %s\n", path.toUtf8().constData(), wrong.c_str());
    return false;
  }
  // The order Down and Up go through each option group.
  for (const std::vector<QAbstractButton*>& group : test::fOptionGroups(w))
    std::printf("  options: %s\n", test::fCaptions(test::fScreenOrder(group, w)).c_str());
  if (const std::string wrong = test::fOptionOrderWrong(w, picture); !wrong.empty()) {
    std::fprintf(stderr, "option order: %s: %s\n", path.toUtf8().constData(), wrong.c_str());
    return false;
  }
#endif
  return true;
}

// The window being pictured, where a modal window pictures itself.
struct Wanted {
  std::string name;
  QString png;
  bool shot = false;
  bool ok = true;
};
Wanted gWanted;

// Shows a window as the program does. A modal one waits for an answer that
// nobody gives here: it is pictured when it is the one wanted and closed as
// by a user who only looked at it.
bool fGalleryShow(GalleryDialogs& dialogs, const std::string& className, bool modal) {
  QPointer<Form> f = sFormOpen(className);
  if (!f || !modal) return f != nullptr;
  if (className == gWanted.name && !gWanted.shot) {
    gWanted.shot = true;
    gWanted.ok = fShot(f, gWanted.png);
  }
  dialogs.closing = true;
  if (f && !f->Unload() && f) f->Hide();
  dialogs.closing = false;
  return true;
}

// Clicks the enabled button of a window that shows the text, as a user does.
bool fClick(QWidget* w, const QString& text) {
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (b->text() == text && b->isEnabled()) {
      b->click();
      return true;
    }
  return false;
}

// The menu command that opens a window, where the program opens it from the
// main window's menus: the command's own steps run before the window loads.
const char* fMenuOf(const std::string& name) {
  static const std::map<std::string, const char*> k = {
      {"fmdcPrnSettei", "menuInsatuS"},  {"fmdcPrnSettei1", "menuTEXTS"},     {"fmdcPrnSettei2", "menuhtmlS"},
      {"frmClassA", "menuClass"},        {"frmRoomA", "menuRoom"},            {"frmLessonA", "menuLesson"},
      {"frmTeachA", "menuTeach"},        {"frmClassJA", "menuCJyugyo"},       {"frmRoomJA", "menuRJyugyo"},
      {"frmLessonJA", "menuLJyugyo"},    {"frmTeachJA", "menuTJyugyo"},       {"frmClassJSA", "menuCJyugyoA"},
      {"frmJyugyo", "menuJyugyo"},       {"frmSJyugyo", "menuSjyugyo"},       {"frmSentakuA", "menuSjyugyoA"},
      {"frmOption", "menuOption1"},      {"frmOptionV", "menuOptionV"},       {"frmOptionCS", "menuOptionCS"},
      {"frmColor", "menuColor"},         {"frmTenall2", "menuITIRAN"},        {"frmNOKORI", "menuNOKORIKOMA"},
      {"frmMark", "menuMKHelp"},            
           
      {"frmSetteiWZ", "menuKantan"},     {"frmSetteiWZ1a", "menuKantanE"},    {"frmSetteiWZ1b", "menuKantanJK"},
      {"frmSetteiWZ3", "menuKantanG"},   {"frmSetteiWZ2a", "menuKantanJ"},    {"frmJName", "menuJName2"},
      {"frmsinki", "menuShinki"},
  };
  const auto it = k.find(name);
  return it == k.end() ? nullptr : it->second;
}

// A piece's command from the overview's pop-up menu, after a right click on
// the first class's first placed lesson: the pointer press grabs the piece,
// the menu runs the command with the grab held, the release lets it go.
bool fPiecePopup(mdi2018& main, const char* item) {
  if (QAction* a = main.menu("menuITIRAN").action()) a->trigger();
  bool found = false;
  for (int d = 1; d <= kMaxDays && !found; ++d)
    for (int p = 1; p <= kMaxPeriods && !found; ++p)
      found = sKomaGrab(kRowClass, 1, 0, d, p, 0, true) && GrabInfo.Kind == 1 && GrabInfo.Index != 0;
  if (found) {
    if (main.menu("popITIRAN").Click) main.menu("popITIRAN").Click();
    if (QAction* a = main.menu(item).action()) a->trigger();
  }
  sKomaInfoCLR(GrabInfo);
  QCoreApplication::processEvents();
  return found;
}

// Opens a window the way the program opens it: by its menu command, a print
// target from the print settings with a report kind chosen that prints on it,
// any other window by its name. Returns the window when it is open.
Form* fGalleryOpen(mdi2018& main, const std::string& name) {
  if (const char* item = fMenuOf(name)) {
    if (QAction* a = main.menu(item).action()) a->trigger();
    QCoreApplication::processEvents();
    return fFormFind(name);
  }
  // A sheet of one class's (room's, subject's, teacher's) lessons opens from
  // its list by a double click on the first.
  static const std::map<std::string, std::string> kSheets = {
      {"frmClassJS", "frmClassJA"}, {"frmRoomJS", "frmRoomJA"}, {"frmLessonJS", "frmLessonJA"}, {"frmTeachJS", "frmTeachJA"}};
  if (const auto sheet = kSheets.find(name); sheet != kSheets.end()) {
    if (QAction* a = main.menu(fMenuOf(sheet->second)).action()) a->trigger();
    callForms(sheet->second, "Picture1_DblClick", {1});
    QCoreApplication::processEvents();
    return fFormFind(name);
  }
  // The piece's related information (as tiles, or from there as a list), its
  // proposals and its rewrite.
  static const std::map<std::string, const char*> kPieceCommands = {
      {"frmJohoV", "pop1Kanren"}, {"frmTenav3", "pop1Kanren"}, {"frmTEIAN", "pop1Huri"}, {"frmKMKakikae", "pop1Kakikae"}};
  if (const auto piece = kPieceCommands.find(name); piece != kPieceCommands.end()) {
    fPiecePopup(main, piece->second);
    if (Form* tiles = fFormFind("frmJohoV"); tiles && name == "frmTenav3") fClick(tiles, QStringLiteral("一覧表示へ"));
    QCoreApplication::processEvents();
    return fFormFind(name);
  }
  // The exam timetable: its command opens the basic settings, whose 終了
  // applies them and opens the grades' overview. Its 次 へ asks for the exam
  // subjects first and opens the first grade's sheet; closing it goes on to
  // the teachers.
  if (name == "frmTestV" || name == "frmTTeachSEL" || name == "frmClassT") {
    if (QAction* a = main.menu("menuKantanT").action()) a->trigger();
    if (Form* basics = fFormFind("frmsinki")) fClick(basics, QStringLiteral("終　了"));
    QCoreApplication::processEvents();
    if (QPointer<Form> overview = fFormFind("frmTestV")) {
      if (name == "frmClassT") fClick(overview, QStringLiteral("次 へ"));
      if (name == "frmTTeachSEL") overview->Unload();
    }
    QCoreApplication::processEvents();
    return fFormFind(name);
  }
  // The proposals' chain view opens beside the move proposals once a slot is
  // clicked whose lesson the piece may push out: the slots are clicked in
  // turn until it shows.
  if (name == "frmTeianV") {
    fPiecePopup(main, "pop1ido");
    QCoreApplication::processEvents();
    QPointer<frmTEIAN> teian = static_cast<frmTEIAN*>(fFormFind("frmTEIAN"));
    for (int d = 1; teian && d <= gData.Nissuu; ++d)
      for (int p = 1; teian && p <= gData.Jigensuu; ++p) {
        if (Form* v = fFormFind(name); v && v->isVisible()) return v;
        const double x = (d - 0.5) * teian->Picture1->ScaleWidth() / gData.Nissuu;
        const double y = (p - 0.5) * teian->Picture1->ScaleHeight() / gData.Jigensuu;
        teian->Picture1_MouseDown(1, 0, x, y);
        if (teian) teian->Picture1_MouseUp(1, 0, x, y);
      }
    return fFormFind(name);
  }
  // The choice of the lesson that leaves a full room, asked when a moved piece
  // goes into a room slot of two or more seats that two or more lessons fill.
  // The school's run left no such slot, so the second of two lesson groups
  // with a member in the same two-seat room is laid over the first's first
  // piece (the school is put back after each window). The dialog waits for
  // its answer: it is pictured and closed from the loop it waits in.
  if (name == "frmRSel") {
    const auto placedIn = [](const SJyugyoRec& g, int room) {
      bool uses = false;
      for (int i = 1; i <= g.RowCnt; ++i) uses = uses || g.Rows[static_cast<std::size_t>(i)].Room == room;
      return uses && g.KomaCnt >= 1 && g.Day[1] >= 1 && g.Stat[1] >= 30 && g.Stat[1] <= 33;
    };
    for (int r = 1; r <= gData.RoomCnt; ++r) {
      if (gData.RoomTbl[static_cast<std::size_t>(r)].Syuyou < 2) continue;
      std::vector<std::size_t> groups;
      for (int g = 1; g <= gData.SJyugyoCnt && groups.size() < 2; ++g)
        if (placedIn(gData.SJyugyoTbl[static_cast<std::size_t>(g)], r)) groups.push_back(static_cast<std::size_t>(g));
      if (groups.size() < 2) continue;
      const SJyugyoRec& first = gData.SJyugyoTbl[groups[0]];
      SJyugyoRec& second = gData.SJyugyoTbl[groups[1]];
      second.Day[1] = first.Day[1];
      second.Period[1] = first.Period[1];
      second.Stat[1] = first.Stat[1];
      sKomaGridSET();
      KomaNode step;
      step.Room = static_cast<int16_t>(r);
      step.Day = first.Day[1];
      step.Period = first.Period[1];
      step.RoomCap = gData.RoomTbl[static_cast<std::size_t>(r)].Syuyou;
      QTimer::singleShot(0, [] {
        QPointer<Form> f = fFormFind("frmRSel");
        if (!f || !f->isVisible() || gWanted.shot) return;
        gWanted.shot = true;
        gWanted.ok = fShot(f, gWanted.png);
        if (f) f->Unload();
      });
      sOsidasiRoomSEL(step, 1, {});
      break;
    }
    return nullptr;
  }
  // A window opened by a button of another: the overview's auxiliary grid,
  // the class list's import of names from a file.
  static const std::map<std::string, std::pair<const char*, const char*>> kButtons = {
      {"frmTenav2", {"frmTenall2", "補助一覧表示"}}, {"frmMeisyoAdd", {"frmClassA", "ﾌｧｲﾙから追加取込"}}};
  if (const auto via = kButtons.find(name); via != kButtons.end()) {
    if (QAction* a = main.menu(fMenuOf(via->second.first)).action()) a->trigger();
    if (Form* from = fFormFind(via->second.first)) fClick(from, QString::fromUtf8(via->second.second));
    QCoreApplication::processEvents();
    return fFormFind(name);
  }
  // The print preview: the class timetables, every class chosen, ＯＫ.
  const bool preview = name == "frmPreView";
  for (const PrnKindButton& b : fPrnKindButtons()) {
    if (preview ? b.kind != 5 : name != b.target) continue;
    if (QAction* a = main.menu("menuInsatuS").action()) a->trigger();
    QPointer<Form> settings = fFormFind("fmdcPrnSettei");
    if (!settings || !fClick(settings, QString::fromUtf8(b.caption)) || !settings ||
        !fClick(settings, QStringLiteral("対象の選択とプレビュー＆印刷")))
      return nullptr;
    QCoreApplication::processEvents();
    if (Form* targets = fFormFind(b.target); targets && preview) {
      fClick(targets, QStringLiteral("全選択"));
      fClick(targets, QString::fromUtf8(kTaisyoOKPrint));
      QCoreApplication::processEvents();
    }
    return fFormFind(name);
  }
  QPointer<Form> f = fFormLoad(name);
  if (f) f->Show();
  return f;
}


// Pictures the window a road opened, unless it pictured itself while it
// showed (a modal one); false when it did not open or shows nothing.
bool fWantedShot(Form* f) {
  bool ok = gWanted.ok;
  if (!gWanted.shot) {
    if (!f || !f->isVisible()) {
      std::fprintf(stderr, "does not open: %s\n", gWanted.name.c_str());
      ok = false;
    } else {
      ok = fShot(f, gWanted.png);
    }
  }
  gWanted = Wanted{};
  return ok;
}

// Chooses a menu entry as a user does; an entry that is disabled does nothing.
void fMenuChoose(const Menus& menus, const std::string& name, int index = -1) {
  MenuItem* item = index < 0 ? menus.item(name) : menus.array(name)->item(index);
  if (item && item->action()) item->action()->trigger();
  QCoreApplication::processEvents();
}

using ShowHook = std::function<bool(const std::string& className, bool modal)>;

// harumoai_OB: the band-slide tool started by its own start procedure with
// the school's file on its command line. Its main window and status window
// are pictured as they come up, its settings and the slide plan open from
// its File menu, the band picker by a double click on a cell of the plan,
// its views of the timetable from its menu 内容表示.
bool fObiGallery(GalleryDialogs& dialogs, const QDir& out, const std::string& school, const ShowHook& hook) {
  QApplication::setWindowIcon(fAppIcon(AppIconKind::BandSlide));
  obi::sObiWinInit();
  setFormShowHook(hook);  // in place of the program's own, which waits in a modal window
  obi::Main("\"" + school + "\"");
  QPointer<obi::mdi2010> main = obi::mdi2010::instance();
  if (!main || !gObi.readOk) {
    std::fprintf(stderr, "the band-slide tool does not open the school\n");
    return false;
  }
  gData.DataFolder = "/home/gakko/";
  gData.DataFile = gData.DataFolder + gData.DataName;
  callForms("frmAutoReport", "Form_Paint");
  const auto png = [&out](const std::string& name) {
    return out.filePath(QString::fromStdString(name) + QStringLiteral("_obi.png"));
  };
  bool ok = fShot(main, out.filePath(QStringLiteral("mdi2010.png")));
  gWanted = Wanted{"frmAutoReport", png("frmAutoReport")};
  ok = fWantedShot(fFormFind("frmAutoReport")) && ok;
  const TimetableData loaded = gData;
  // The settings and the slide plan from the File menu, the band picker from
  // the plan, the print settings; the views of the loaded timetable from
  // 内容表示, which sets its entries as it opens.
  static const std::pair<const char*, const char*> kRoads[] = {
      {"frmMOption", "menuketuO"},    {"frmsasikae", "menuSASIKAE"},   {"frmDayHourSet", "menuSASIKAE"},
      {"fmdcPrnSettei", "menuInsatuS"}, {"frmClassA", "menuClass"},      {"frmRoomA", "menuRoom"},
      {"frmLessonA", "menuLesson"},   {"frmTeachA", "menuTeach"},       {"frmTenall2", "menuITIRAN"},
      {"frmJyugyo", "menuJyugyo"},    {"frmSJyugyo", "menuSjyugyo"},   {"frmClassJA", "menuCJyugyo"},
      {"frmTeachJA", "menuTJyugyo"},  {"frmMark", "menuMKHelp"}};
  for (const auto& [window, item] : kRoads) {
    const std::string name = window;
    gWanted = Wanted{name, png(name)};
    if (MenuItem* view = main->menus().item("menuSettei"); view && view->Click) view->Click();
    fMenuChoose(main->menus(), item);
    // The picker is modal: it is pictured and left by its キャンセル from
    // the loop it waits in. A fixed cell refuses it: the cells are tried in
    // turn until it shows.
    QPointer<obi::frmsasikae> plan = qobject_cast<obi::frmsasikae*>(fFormFind("frmsasikae"));
    for (int d = 1; name == "frmDayHourSet" && plan && !gWanted.shot && d <= plan->plan.D; ++d)
      for (int p = 1; plan && !gWanted.shot && p <= plan->plan.H; ++p) {
        plan->surfaceDown(plan->Picture1, (d - 0.5) * plan->colPitch, (p - 0.5) * plan->rowPitch);
        plan->surfaceUp(plan->Picture1, (d - 0.5) * plan->colPitch, (p - 0.5) * plan->rowPitch);
        QTimer::singleShot(0, [] {
          QPointer<Form> f = fFormFind("frmDayHourSet");
          if (!f || !f->isVisible() || gWanted.shot) return;
          gWanted.shot = true;
          gWanted.ok = fShot(f, gWanted.png);
          if (f) fClick(f, QStringLiteral("キャンセル"));
        });
        if (plan) plan->Picture1_DblClick();
      }
    if (!fWantedShot(name == "frmDayHourSet" ? nullptr : fFormFind(name))) ok = false;
    sGalleryWindowsClose(dialogs, "mdi2010");
    gData = loaded;
  }
  for (const FormInfo& f : loadedForms())
    if (f.className != "mdi2010") unloadForm(f.id);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete main.data();
  gEdition = Edition{};
  return ok;
}

// harumonen: its start-up dialog as the program starts; a new record on a
// timetable file, as the new-record dialog builds it; then each window by
// its menu command, the output choice's buttons, or a click on a day of the
// month view. Each opens on the record as it was built.
bool fNenGallery(GalleryDialogs& dialogs, const QDir& out, const std::string& school, const ShowHook& hook) {
  QApplication::setWindowIcon(fAppIcon(AppIconKind::Annual));
  // Some windows share class names with the builder's: they register only now.
  nen::sNenWinInit();
  setFormShowHook(hook);
  const auto png = [&out](const std::string& name) {
    return out.filePath(QString::fromStdString(name) + QStringLiteral("_nen.png"));
  };
  gWanted = Wanted{"frmKidou", png("frmKidou")};
  nen::Main("");
  QPointer<nen::fmdiNenkan> main = nen::fmdiNenkan::instance();
  if (!main) return false;
  bool ok = fWantedShot(fFormFind("frmKidou"));
  sGalleryWindowsClose(dialogs, "fmdiNenkan");
  sNenSinkiBuild(2024, school, false);
  // The windows show the timetable file's path: a user's, not this machine's.
  gNen.head.ttPath = gNen.st.loadedTimetable = gNen.st.workPath = "/home/gakko/見本中学校.hme";
  nen::subNenMenuEnable();
  main->setCaption(std::string(kNenCaption) + " (新規)");
  if (Form* r = fFormLoad("frmReport")) r->Show();
  // The year's lessons entered in one step (授業実績一括入力, April to
  // March), so that the day windows and the tallies show them.
  fMenuChoose(main->menus(), "fmdiJissekiItem", 12);
  if (auto* range = qobject_cast<nen::frmKikanRange*>(fFormFind("frmKikan2"))) {
    range->cmbNenGetu[1]->setCurrentIndex(11);
    fClick(range, QStringLiteral("O K"));
  }
  sGalleryWindowsClose(dialogs, "fmdiNenkan");
  if (Form* r = fFormLoad("frmReport")) r->Show();
  if (!fShot(main, out.filePath(QStringLiteral("fmdiNenkan.png")))) ok = false;
  gWanted = Wanted{"frmReport", png("frmReport")};
  if (!fWantedShot(fFormFind("frmReport"))) ok = false;

  const Menus& m = main->menus();
  const auto output = [&m](const char* button) {
    return [&m, button] {
      fMenuChoose(m, "fmdiFileItem", 5);
      if (Form* choice = fFormFind("frmSenPrn1")) fClick(choice, QString::fromUtf8(button));
      QCoreApplication::processEvents();
    };
  };
  struct Road {
    std::string picture, window;
    std::function<void()> open;
  };
  const Road roads[] = {
      // The progress window as a file's reading shows it.
      {"frmMsg", "frmMsg", [] { nenUi().progressShow(gNen.head.ttPath + "を読み込み中です"); }},
      // 新規作成 after a record the user does not save.
      {"frmSinki", "frmSinki",
       [&] {
         dialogs.closing = true;
         fMenuChoose(m, "fmdiFileItem", 0);
         dialogs.closing = false;
       }},
      {"frmCalSet", "frmCalSet", [&m] { fMenuChoose(m, "fmdiJissekiItem", 0); }},
      {"frmCalSet11", "frmCalSet", [&m] { fMenuChoose(m, "fmdiJissekiItem", 11); }},
      {"frmCalChilSet", "frmCalChilSet", [&m] { fMenuChoose(m, "fmdiJissekiItem", 3); }},
      // One day's record: a click on the Monday of the second week.
      {"frmCalChilSet2", "frmCalChilSet2",
       [&m] {
         fMenuChoose(m, "fmdiJissekiItem", 11);
         if (auto* view = qobject_cast<nen::frmCalSet*>(fFormFind("frmCalSet")))
           view->picCalender->MouseDown(1, 0, 500, 420 + 700 + 350);
       }},
      {"frmKikan", "frmKikan", [&m] { fMenuChoose(m, "fmdiSyukeiItem", 0); }},
      {"frmKikan3", "frmKikan3", [&m] { fMenuChoose(m, "fmdiJissekiItem", 1); }},
      {"frmKikan4", "frmKikan4", [&m] { fMenuChoose(m, "fmdiJissekiItem", 2); }},
      {"frmKikan2", "frmKikan2", [&m] { fMenuChoose(m, "fmdiJissekiItem", 12); }},
      {"frmKikan5", "frmKikan5", [&m] { fMenuChoose(m, "fmdiJissekiItem", 13); }},
      {"frmJyuDilgClass", "frmJyuDilgClass", [&m] { fMenuChoose(m, "fmdiSyukeiItem", 10); }},
      {"frmJyuDilgClassA", "frmJyuDilgClassA", [&m] { fMenuChoose(m, "fmdiSyukeiItem", 12); }},
      {"frmJyuDilgTea", "frmJyuDilgTea", [&m] { fMenuChoose(m, "fmdiSyukeiItem", 20); }},
      {"frmJyuDilgTeaA", "frmJyuDilgTeaA", [&m] { fMenuChoose(m, "fmdiSyukeiItem", 22); }},
      {"frmJisuSum", "frmJisuSum", [&m] { fMenuChoose(m, "fmdiSyukeiItem", 30); }},
      {"frmSenPrn1", "frmSenPrn1", [&m] { fMenuChoose(m, "fmdiFileItem", 5); }},
      {"fmdcPrnFrm1", "fmdcPrnFrm1", output("カレンダ印刷")},
      {"fmdcPrnFrm2", "fmdcPrnFrm2", output("クラスの授業実績")},
      {"fmdcPrnFrm3", "fmdcPrnFrm3", output("先生の授業実績")},
      // The subjects follow the classes of the summary table.
      {"fmdcPrnFrm6", "fmdcPrnFrm6",
       [output] {
         output("実績集計一覧表")();
         if (Form* classes = fFormFind("fmdcPrnFrm2")) {
           fClick(classes, QStringLiteral("全選択"));
           fClick(classes, QStringLiteral("印刷"));
         }
         QCoreApplication::processEvents();
       }},
      {"fmdcPrnSettei", "fmdcPrnSettei", [&m] { fMenuChoose(m, "fmdiFileItem", 4); }},
  };
  const NenData record = gNen;
  for (const Road& road : roads) {
    gWanted = Wanted{road.window, png(road.picture)};
    road.open();
    if (!fWantedShot(fFormFind(road.window))) ok = false;
    sGalleryWindowsClose(dialogs, "fmdiNenkan");
    gNen = record;
  }
  for (const FormInfo& f : loadedForms())
    if (f.className != "fmdiNenkan") unloadForm(f.id);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete main.data();
  return ok;
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
  using namespace hm;
  static constexpr const char* kUsage =
      "usage: hm-gallery OUTDIR\n"
      "renders every window of the programs on a generated school to OUTDIR/NAME.png\n";
  // Asked before Qt starts, so that it needs no display.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // A new user's work folder: the windows show nothing that an earlier run on
  // this machine left there (the text output's last preview).
  const QTemporaryDir work;
  if (work.isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(work.path()));
  QApplication app(argc, argv);
  // Qt has taken its own options (-platform and the like) out of argv; any
  // other option is no folder to write into.
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const QDir out(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 2;
  }
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(fAppIcon(AppIconKind::Timetable));
  NameDataDir = fNameDataDirFind(QCoreApplication::applicationDirPath().toStdString());
  sAppFontSET();
  sAppStyleSET();
  sQtJapaneseLoad(app);
  MemorySettingsStore settings;
  setSettingsStore(&settings);
  // The programs' own printers: the machine's, or the PDF printer where it
  // has none (the print settings show it).
  QtPrinters printers;
  setPrinterService(&printers);
  GalleryDialogs dialogs;
  ScopedDialogService scopedDialogs(&dialogs);
  setDoEventsHook([] { QCoreApplication::processEvents(); });
  test::sBuilderWinInit();
  gOpt.GUIDEMSG = 1;  // the overview grid's opening tip goes to the queue, not a box
  const auto galleryHook = [&dialogs](const std::string& className, bool modal) {
    return fGalleryShow(dialogs, className, modal);
  };
  setFormShowHook(galleryHook);

  // The empty data and the name tables of the start-up, then the school.
  sDataInit();
  sGallerySchool();
  const QTemporaryDir folder;
  QPointer<mdi2018> main = folder.isValid() ? fGalleryStart(folder.path()) : nullptr;
  if (!main) {
    std::fprintf(stderr, "cannot open the gallery's school\n");
    return 1;
  }
  main->resize(1280, 900);

  bool ok = fShot(main, out.filePath(QStringLiteral("mdi2018.png")));
  // Each window opens on the school as it was loaded: what a window or its
  // closing changed (the set-up wizards replace the names, the new-timetable
  // form empties the data) is put back before the next.
  const TimetableData school = gData;
  const OptionData options = gOpt;
  for (const std::string& name : fFormFactoryNames()) {
    gWanted = Wanted{name, out.filePath(QString::fromStdString(name) + QStringLiteral(".png"))};
    QPointer<Form> f = fGalleryOpen(*main, name);
    if (!gWanted.shot) {
      if (!f || !f->isVisible()) {
        std::fprintf(stderr, "does not open: %s\n", name.c_str());
        ok = false;
      } else if (!fShot(f, gWanted.png)) {
        ok = false;
      }
    } else if (!gWanted.ok) {
      ok = false;
    }
    gWanted = Wanted{};
    sGalleryWindowsClose(dialogs, "mdi2018");
    gData = school;
    gOpt = options;
    sKomaGridSET();
    main->setEnabled(true);
  }

  for (const FormInfo& f : loadedForms())
    if (f.className != "mdi2018") unloadForm(f.id);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete main.data();

  if (!fObiGallery(dialogs, out, fSchoolPath(folder.path()), galleryHook)) ok = false;
  if (!fNenGallery(dialogs, out, fSchoolPath(folder.path()), galleryHook)) ok = false;
  setDoEventsHook(nullptr);
  setPrinterService(nullptr);
  setSettingsStore(nullptr);
  return ok ? 0 : 1;
}
