/*
 * Edits lesson settings one page at a time in a grid with cell editors laid over it, while the
 * settings themselves live in the global gKantanN. The grid is a copy of the current page:
 * Form_Paint fills it from fKantanPageRows and sUpdateKantanN writes it back through
 * sKantanPageStore. Handlers that turn the page, save or start the wizard therefore close the open
 * editor with commitOpen first, then store, then go on. Closing goes through Form_Unload, with
 * gKantanN.EndMode already telling which way the user left. Other windows reach the form through
 * the entries it publishes by name.
 */
#include "setup/frmsetteiwz2.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "common/childwin.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/junlist.h"
#include "common/kantan/kantan.h"
#include "common/kantan/kantanload.h"
#include "common/kantan/kantanpage.h"
#include "common/kantan/kantansave.h"
#include "common/filecmd.h"
#include "common/filedlg.h"
#include "common/names/gakuji.h"
#include "common/names/gakunen.h"
#include "common/names/kantanchk.h"
#include "common/names/nameappend.h"
#include "common/popitems.h"
#include "engine/runs/kantan_end.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/wrap_button.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "setup/meisyoui.h"

namespace hm {

namespace {

constexpr int kHelpTopic = 1710;

// The three number columns (1, 3 and 6) have width 0 below: out of sight, but they carry the keys
// that sUpdateKantanN reads back. Column positions here, in the paint loop and in sUpdateKantanN
// must stay in step.
constexpr const char* kHeads[kKantanCols] = {"科目",   "科目の番号", "先生",      "先生の番号", "単位数",
                                             "選択･合同展開･TT", "選択の番号", "クラス分け", "授業ＩＤ"};
// The header "単位数" needs 615, a little more than the layout's 600.
constexpr double kWidths[kKantanCols] = {1000, 0, 1000, 0, 615, 1550, 0, 2050, 1000};
constexpr int kAligns[kKantanCols] = {AlignLeftCenter, AlignLeftCenter, AlignLeftCenter, AlignLeftCenter,
                                      AlignRightCenter, AlignLeftCenter, AlignLeftCenter, AlignLeftCenter,
                                      AlignLeftCenter};

QPushButton* button(QWidget* parent, const char* caption, double l, double t, double w, double h,
                    const char* tip, bool wraps = false) {
  auto* b = wraps ? new WrapButton(QString::fromUtf8(caption), parent) : new QPushButton(QString::fromUtf8(caption), parent);
  b->setFont(fJapaneseFont(7.8));
  Twips::place(b, l, t, w, h);
  if (tip) b->setToolTip(QString::fromUtf8(tip));
  return b;
}

// Whole days from the file's local date to today's.
long daysSince(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  const LocalDateTime now = Now();
  auto days = [](int y, int m, int d) {
    // Days from civil, proleptic Gregorian.
    y -= m <= 2;
    // The year is counted from March, so a leap day falls at its end. The -399 makes the division
    // round down for years below zero, where C++ would round towards zero.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // 1 March gives (153 * 0 + 2) / 5 + 1 - 1 = 0, the first day of the counted year; 1 January
    // gives (153 * 10 + 2) / 5 + 0 = 306.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 Gregorian years. The result has no particular day zero,
    // which is enough because only the difference of two results is used.
    return era * 146097 + doe;
  };
  // tm counts years from 1900 and months from 0. Clock time plays no part: a file written late
  // yesterday is one day old just after midnight, and one dated ahead gives a negative number.
  return days(now.year, now.month, now.day) - days(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

}  // namespace

frmSetteiWZ2::frmSetteiWZ2() : Form("frmSetteiWZ2", Kind::Dialog) {
  publishValue(kEntriesAtCloseValue, [] { return gKantanN.EndMode == 1 ? "1" : "0"; });
  setCaption("簡単授業設定");
  setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  buildControls();
  publish("grdjyu_INS", [this] { grdjyu_INS(); });
  publish("grdjyu_DEL", [this] { grdjyu_DEL(); });
  publish("grdjyu_PASTE", [this] { grdjyu_PASTE(); });
  publish("grdjyu_COPY", [this] { grdjyu_COPY(); });
  publish("grdjyu_BUN", [this](const FormArgs& a) {
    // With no argument, or a first one that is not a string, the call goes on with an empty
    // string.
    const std::string* s = a.empty() ? nullptr : std::get_if<std::string>(&a[0]);
    grdjyu_BUN(s ? *s : std::string());
  });
  publish("sUpdateKantanN", [this] { sUpdateKantanN(); });
  publish("ComboN_LostFocus", [this] { ComboN_LostFocus(); });
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("textID_LostFocus", [this] { textID_LostFocus(); });
  publish("TextName_LostFocus", [this] { TextName_LostFocus(); });
  publish("Hide", [this] { Hide(); });
  publish("sKantanPickRow", [this](const FormArgs& a) {
    KantanGridRow row;
    // Missing arguments and ones that are not strings leave their cell empty; those beyond the
    // row's width are dropped.
    for (std::size_t c = 0; c < row.size() && c < a.size(); ++c)
      if (const std::string* t = std::get_if<std::string>(&a[c])) row[c] = *t;
    sKantanPickRow(row);
  });

  // ---- load ----
  TimetableData& d = gData;
  KantanSetting& k = gKantanN;
  stampL_ = stampT_ = -1;
  // Cleared ahead of the file loading further down, because the notice near the end of this
  // constructor tests both counts.
  k.KantanTanninCnt = 0;
  k.KantanDummyCnt = 0;
  KantanClassBun.assign(1, KantanClassItem{});

  Move(Left(), Top(), 7620, 5020);
  sFormPosOverMain(*this);
  d.BusyState = kBusyRun;
  k.Changed = 0;
  page_ = 0;
  sKantanClear();
  k.FileName.clear();
  // What a discard puts back: noted by the command that led here, or now
  // when the setting follows a name set-up.
  if (!k.Keep.Kept) sKantanKeepStart();
  k.StartAppState = d.AppState;

  sPopItemEnable("popKPASTE", false);
  sPopItemEnable("popKCINS", false);
  sMainEnabled(false);
  setEnabled(true);
  if (Form* s = fFormFind("frmAutoReport")) s->Hide();
  // The value for a window that is just open. ComTugi_Click changes it to 0 and ComMAE_Click to 2
  // before they unload, so a close from the title bar still finds 1.
  k.EndMode = 1;

  pages_ = fKantanPages();
  if (pages_.Count[0] > 0) {
    if (gOpt.GUIDEMSG != 1)
      MsgBox("クラスの詳細設定で学年が指定されていないクラスがあります。クラス名から学年を自動設定します。"
             "自動設定で正しく設定されない場合は、授業の簡単設定をキャンセルして、全クラスの学年設定を行ってください。",
             MsgButtons::OK, MsgIcon::Exclamation, "学年が未設定");
    // Filling in grades changes the user's data, so ｷｬﾝｾﾙ has to ask before dropping it even if no
    // lesson is touched.
    k.Changed = 1;
    sGakunenAutoSET();
    // Counted again because classes that now have a grade leave entry 0 for their own page. Those
    // still in entry 0 bring the second message and keep page 0 in use.
    pages_ = fKantanPages();
    if (pages_.Count[0] > 0)
      MsgBox("自動設定で学年を判定できないクラスがあります。", MsgButtons::OK, MsgIcon::None, "自動判定できませんでした");
  }

  grdJyu->setEnabled(false);
  grdJyu->setRows(2);
  grdJyu->setCols(kKantanCols);
  grdJyu->setFixedRows(1);
  grdJyu->setFixedCols(0);
  for (int c = 0; c < kKantanCols; ++c) {
    grdJyu->setTextMatrix(0, c, kHeads[c]);
    grdJyu->setColWidth(c, kWidths[c]);
    grdJyu->setColAlignment(c, kAligns[c]);
  }

  combosFill(true);
  // Stops at the lowest page that has classes. With classes left in entry 0 that is page 0; if
  // nothing is counted anywhere, page_ stays at 0 as set above.
  for (int16_t g = 0; g <= kKantanLastPage; ++g)
    if (pages_.Count[g] > 0) {
      page_ = g;
      break;
    }
  labelSet();

  ComboN->setEnabled(false);
  ComboN->clear();
  for (const std::string& t : fKantanTaniItems()) ComboN->AddItem(t);
  ComboN->setEnabled(true);
  sComboHeight(*ComboN);
  TextName->setTextU8("");

  // A file chosen with 開く is the administration system's file of lessons
  // for this opening, and read whatever its age: the user asked for it.
  const std::string handed = std::exchange(gFileCmd.KantanFile, std::string());
  // The exchange above has emptied the command's slot, so a path handed over serves this one
  // opening and is not read again at the next.
  if (!handed.empty()) gOut.GakujiIni.JKANTAN = handed;
  GakujiIniLoad();
  const std::string auto_ = gOut.GakujiIni.JKANTAN;
  // fFileTime fills this in for the automatic file, which is read only when no file was handed
  // over, GakujiAuto is 1 and its date is less than 14 days back: 13 days old is read, 14 is not.
  std::time_t t{};
  if (!handed.empty()) {
    sKantanLoad(handed);
    combosFill(false);
  } else if (gOut.GakujiAuto == 1 && !Trim(auto_).empty() && fFileTime(auto_, t) && daysSince(t) < 14) {
    sKantanLoad(auto_);
    combosFill(false);
  }
  Form_Resize();
  Form_Paint();
  // The window opens with the keys on its grid, where Enter and Space open a
  // cell's editor; the first button in the Tab order is ｷｬﾝｾﾙ.
  grdJyu->setFocus();

  if (k.KantanTanninCnt > 0 || k.KantanDummyCnt > 0) {
    const std::string who = k.KantanTanninCnt > 0 && k.KantanDummyCnt > 0 ? "担任とダミー"
                            : k.KantanTanninCnt > 0                          ? "担任"
                                                                             : "ダミー";
    MsgBox(who + "の部分には、簡単設定のあとで授業の設定や選択授業の設定を使って、実際に授業する先生を設定してください。",
           MsgButtons::OK, MsgIcon::Information, "注意");
  }
  // The guide is queued at step 0 only; moving on to 1 keeps later openings from showing it again
  // while the step stands.
  if (k.KantanGuideStep == 0) {
    sGuideMsgQueue({std::string("授業を構成する四つの要素、「クラス・教室・科目・先生」を登録したあとに授業と選択・合同・展開・ＴＴ授業を登録します。") +
                    "\r\r" + "エクセルで作成したテキストファイルがある場合は「簡単設定を読込」ボタンをクリックして読み込みます。" +
                    "\r\r" + "「授業追加登録ウイザード」ボタンから、学年単位に授業を登録します。" + "\r\r" +
                    "明細行をダブルクリックして修正出来ます。"});
    fFormShow("frmAutoReport", false);
    k.KantanGuideStep = 1;
  }
}

void frmSetteiWZ2::buildControls() {
  ComMAE = button(this, "ｷｬﾝｾﾙ", 60, 60, 720, 540, nullptr);
  ComTugi = button(this, "次へ", 780, 60, 720, 540, nullptr);
  // The tall buttons wrap their captions themselves.
  Command5 = button(this, "授業追加登録   ウイザード", 1560, 60, 1260, 540, "このボタンから授業を登録してください", true);
  Command3 = button(this, "科目追加", 2880, 60, 960, 270, "授業の登録に必要な科目を追加登録します");
  Command4 = button(this, "先生追加", 2880, 330, 960, 270, "授業の登録に必要な先生を追加登録します");
  Command2 = button(this, "ヘルプ", 4020, 60, 720, 540, "ヘルプを開きます");
  Command1 = button(this, "簡単設定を保存", 4800, 60, 900, 540, "現在の簡単設定を保存します", true);
  Command6 = button(this, "簡単設定を読込", 5760, 60, 900, 540,
                    "エクセルマクロで作成した簡単設定や保存してある簡単設定を読み込みます", true);
  Label1 = new QLabel(this);
  Twips::place(Label1, 60, 660, 6132, 380);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grdJyu = new FlexGrid(this);
  Twips::place(grdJyu, 20, 1080, 7500, 3420);

  // Qt stacks later children above earlier ones, so editors made after the grid lie over it when
  // shown. They start hidden, and their positions here are only placeholders with the right size.
  comboL = new CellCombo(this);
  comboT = new CellCombo(this);
  ComboN = new CellCombo(this);
  ComboN->setEditable(true);
  for (CellCombo* b : {comboL, comboT}) Twips::place(b, 0, 0, 1452, 276);
  Twips::place(ComboN, 0, 0, 732, 276);
  TextName = new CellText(this);
  textClass = new CellText(this);
  textID = new CellText(this);
  Twips::place(TextName, 0, 0, 1550, 264);
  Twips::place(textClass, 0, 0, 2300, 264);
  Twips::place(textID, 0, 0, 1550, 264);
  for (QWidget* w : {static_cast<QWidget*>(comboL), static_cast<QWidget*>(comboT), static_cast<QWidget*>(ComboN),
                     static_cast<QWidget*>(TextName), static_cast<QWidget*>(textClass), static_cast<QWidget*>(textID)})
    w->hide();

  connect(ComMAE, &QPushButton::clicked, this, [this] { ComMAE_Click(); });
  connect(ComTugi, &QPushButton::clicked, this, [this] { ComTugi_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  sHelpTopicSET(this, kHelpTopic);
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

  grdJyu->DblClick = [this] { grdJyu_DblClick(); };
  grdJyu->KeyPress = [this](int& key) { grdJyu_KeyPress(key); };
  grdJyu->MouseUp = [this](int b, int s, double x, double y) { grdJyu_MouseUp(b, s, x, y); };
  grdJyu->Scroll = [this] { grdJyu_Scroll(); };
  comboL->KeyPress = [this](int& key) { comboL_KeyPress(key); };
  comboL->LostFocus = [this] { comboL_LostFocus(); };
  comboT->KeyPress = [this](int& key) { comboT_KeyPress(key); };
  comboT->LostFocus = [this] { comboT_LostFocus(); };
  ComboN->KeyPress = [this](int& key) { ComboN_KeyPress(key); };
  ComboN->LostFocus = [this] { ComboN_LostFocus(); };
  // The boxes lie over the next column: a choice in a list is taken as
  // Enter takes it, which closes the box.
  for (CellCombo* b : {comboL, comboT, ComboN}) b->EnterOnChoice = true;
  TextName->KeyPress = [this](int& key) { TextName_KeyPress(key); };
  TextName->LostFocus = [this] { TextName_LostFocus(); };
  textClass->KeyPress = [this](int& key) { textClass_KeyPress(key); };
  textClass->LostFocus = [this] { textClass_LostFocus(); };
  textID->KeyPress = [this](int& key) { textID_KeyPress(key); };
  textID->LostFocus = [this] { textID_LostFocus(); };
  for (CellCombo* b : {comboL, comboT, ComboN}) b->Grid = grdJyu;
  for (CellText* b : {TextName, textClass, textID}) b->Grid = grdJyu;
}

// Opening the window and adding a subject or teacher pass true to force a refill. After a file
// load or the wizard, false leaves it to the stamps whether the lists are filled again.
void frmSetteiWZ2::combosFill(bool always) {
  // A fresh stamp refills whatever the lists' stamps say.
  if (always) stampL_ = stampT_ = -1;
  sComboLessonSET(*comboL, stampL_);
  sComboTeachSET(*comboT, stampT_);
}

void frmSetteiWZ2::labelSet() { Label1->setText(QString::fromStdString(fKantanLabel(page_))); }

void frmSetteiWZ2::Form_Resize() {
  // The null test covers a resize that comes before buildControls has made the grid.
  if (WindowState() == WindowStateMinimized || !grdJyu) return;
  const double w = Width(), h = Height();
  // Width and height are set separately, each only while the result stays above zero. A form of
  // 7620 by 5020 gives a grid of 7500 by 3420, the size buildControls starts with.
  if (w > 140) grdJyu->resize(Twips::toPixels(w - 120), grdJyu->height());
  if (h > 1600) grdJyu->resize(grdJyu->width(), Twips::toPixels(h - 1600));
}

// ---------------------------------------------------------------------------
// The page

void frmSetteiWZ2::Form_Paint() {
  // DoEvents at the end can deliver another paint request while this one is still running; the
  // guard makes that inner call return at once instead of rebuilding the grid under the outer one.
  ReentryGuard guard(paintFlag_);
  if (!guard) return;
  // Page 0 counts as first whatever pages_.First says, the same test ComMAE_Click makes, so the
  // caption ｷｬﾝｾﾙ and the button's action agree.
  const bool first = page_ == pages_.First || page_ == 0;
  ComMAE->setText(QString::fromUtf8(first ? "ｷｬﾝｾﾙ" : "戻る"));
  ComTugi->setText(QString::fromUtf8(page_ == pages_.Last ? "完了" : "次へ"));
  grdJyu->hide();
  grdJyu->setEnabled(false);
  grdJyu->setRedraw(false);
  grdJyu->setRows(1);
  setCaption(fKantanCaption(pages_, page_));
  const std::vector<KantanGridRow> rows = fKantanPageRows(page_);
  // One heading row, the lessons, and one blank row at the end. Three lessons make 5 rows: lessons
  // in 1 to 3, row 4 blank. An empty page still has row 1 for the setRow below.
  grdJyu->setRows(static_cast<int>(rows.size()) + 2);
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int c = 0; c < kKantanCols; ++c) {
      const bool pinkable = c == 0 || c == 2 || c == 4 || c == 7;
      cellSet(static_cast<int>(i) + 1, c, rows[i][c], pinkable);
    }
  grdJyu->setRow(1);
  grdJyu->setCol(0);
  grdJyu->setRedraw(true);
  grdJyu->show();
  grdJyu->setEnabled(true);
  DoEvents();
}

void frmSetteiWZ2::sUpdateKantanN() {
  grdJyu->setEnabled(false);
  std::vector<KantanPageRow> rows;
  // Stops before the trailing blank row that Form_Paint adds: with 5 rows, 1 to 3 are read.
  // Anything that inserts or deletes rows must keep that last row, or the last lesson is not
  // stored.
  for (int r = 1; r <= grdJyu->Rows() - 2; ++r) {
    KantanPageRow p;
    // Subject, teacher and selection are stored by the hidden numbers; the names shown in columns
    // 0, 2 and 5 are not read. An editor that changes a name must change the number beside it too.
    p.Lesson = CIntClamp(Val(cell(r, 1)));
    p.Teach = CIntClamp(Val(cell(r, 3)));
    p.TaniText = cell(r, 4);
    p.SNo = CIntClamp(Val(cell(r, 6)));
    p.ClassBun = cell(r, 7);
    p.Jid = cell(r, 8);
    rows.push_back(std::move(p));
  }
  sKantanPageStore(page_, rows);
  grdJyu->setEnabled(true);
}

void frmSetteiWZ2::ComTugi_Click() {
  if (!commitOpen()) return;
  // Stored before the check, since fKantanNCHK is given only the page number and cannot see what
  // is still in the grid.
  sUpdateKantanN();
  if (fKantanNCHK(page_) != 0 &&
      MsgBox(std::string("未入力の項目があります。正しく処理できない可能性があります。") + "\r\r" +
                 "そのまま先に進みますか？",
             MsgButtons::YesNo, MsgIcon::Exclamation, "入力エラー") == MsgAnswer::No)
    return;
  if (page_ == pages_.Last) {
    // Must be set before Unload(), which leads to Form_Unload and the closing work there.
    gKantanN.EndMode = 0;
    Unload();
    return;
  }
  page_ = fKantanPageStep(pages_, page_, 1);
  labelSet();
  Form_Paint();
}

void frmSetteiWZ2::ComMAE_Click() {
  if (!commitOpen()) return;
  sUpdateKantanN();
  // On later pages the button goes one page back, and unlike 次へ it does so without checking for
  // missing entries. Only on the first page does it cancel the whole setting.
  if (page_ != pages_.First && page_ != 0) {
    page_ = fKantanPageStep(pages_, page_, -1);
    labelSet();
    Form_Paint();
    return;
  }
  // With nothing changed the window closes without a question.
  if (gKantanN.Changed == 1 &&
      MsgBox("変更を無効にしてよろしいですか", MsgButtons::YesNo, MsgIcon::Question, "確認") == MsgAnswer::No)
    return;
  gKantanN.EndMode = 2;
  Unload();
}

void frmSetteiWZ2::Form_Unload(int& cancel) {
  // If an open editor refuses its entry, fKantanEnd is not run at all; a refusal from either one
  // keeps the window open.
  if (!commitOpen() || !fKantanEnd()) cancel = 1;
}

// ---------------------------------------------------------------------------
// Buttons

void frmSetteiWZ2::Command1_Click() {
  if (!commitOpen()) return;
  sUpdateKantanN();
  KantanSetting& k = gKantanN;
  // A close asked once the file name is given comes after the write.
  const JobUnderWay job;
  const std::string path = fFileDlg(-4, k.FileName);
  if (path.empty()) return;
  k.FileName = path;
  // 0 means the file was written. After a failed write Changed stays as it was, so leaving with
  // ｷｬﾝｾﾙ still asks, and the recent file is not replaced.
  if (fKantanSave(path) == 0) {
    k.Changed = 0;
    SaveSetting(kAppName, "Recent", "JFile", path);
  }
}

void frmSetteiWZ2::Command6_Click() {
  if (!commitOpen()) return;
  KantanSetting& k = gKantanN;
  // Starts from the file last saved or loaded here, or from a pattern in the program's folder when
  // none is remembered.
  const std::string start = GetSetting(kAppName, "Recent", "JFile", gData.AplPath + "*.hmx");
  const std::string path = fFileDlg(4, start);
  k.FileName = path;
  if (path.empty()) return;
  sKantanLoad(path);
  SaveSetting(kAppName, "Recent", "JFile", path);
  // The lists come before the repaint, in case the loaded file has brought new subjects or
  // teachers with it.
  combosFill(false);
  Form_Paint();
}

void frmSetteiWZ2::Command2_Click() { sHelpDisp(kHelpTopic); }

namespace {

// A subject or teacher added by name: the blank record with the school's
// frame, the names cut to their fields, one lesson at a time.
template <class Rec>
bool fMasterAdd(std::vector<Rec>& tbl, int16_t& cnt, const std::string& name) {
  // Null means no record could be added. Nothing is written then, and masterAdd returns before it
  // touches the slot tables or the lists.
  Rec* r = fNameAppend(tbl, cnt);
  if (!r) return false;
  sNameRecFrame(*r, cnt);
  r->Name = Left(name, 16);
  r->Ryaku1 = Left(name, 16);
  r->Ryaku2 = Left(name, 8);
  r->Syuyou = 1;
  return true;
}

}  // namespace

void frmSetteiWZ2::Command3_Click() { masterAdd(true); }

void frmSetteiWZ2::Command4_Click() { masterAdd(false); }

void frmSetteiWZ2::masterAdd(bool subject) {
  // The lists behind the cell editors are refilled below, so an editor still open is closed first.
  if (!commitOpen()) return;
  const char* kind = subject ? "科目" : "先生";
  const std::string a = InputBox(std::string(kind) + "を追加します。追加登録する" + kind + "名を入力してください",
                                 std::string(kind) + "の追加", "");
  if (a.empty()) return;
  TimetableData& d = gData;
  if (subject) {
    if (!fMasterAdd(d.LessonTbl, d.LessonCnt, a)) return;
    // The slot tables are fitted to the new count straight after the record is added, so the new
    // subject has its rows before anything else uses it. The teacher branch does the same.
    sSlotRowsFit(d.KomaSlotL, d.KomaSlotNoL, d.LessonCnt);
  } else {
    if (!fMasterAdd(d.TeachTbl, d.TeachCnt, a)) return;
    sSlotRowsFit(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt);
  }
  combosFill(true);
  if (gOpt.GUIDEMSG != 1)
    MsgBox(std::string(kind) + "を追加しました。" + kind + "欄をダブルクリックして" + kind + "を設定してください",
           MsgButtons::OK, MsgIcon::None, std::string(kind) + "の追加");
}

void frmSetteiWZ2::Command5_Click() {
  // Held until the handler ends, so a second start while the pick dialog is up returns at once.
  ReentryGuard guard(wizardFlag_);
  if (!guard) return;
  if (!commitOpen()) return;
  sUpdateKantanN();
  // The pick dialogs take the grade and append rows to this grid
  // (sKantanPickRow); they store the page themselves before they close.
  sKantanPickPrepare(gNames.GakunenName[static_cast<std::size_t>(page_)]);
  // Counted after the page is stored, as storing can itself change the number of entries; a
  // difference afterwards then comes from the wizard.
  const std::size_t rowsBefore = gKantanN.KantanN.size();
  fFormShow("frmKTeachSEL", true);
  // Rows the wizard added are changes like any row operation: without the
  // flag, ｷｬﾝｾﾙ dropped them unasked and 完了 did not offer to save them.
  if (gKantanN.KantanN.size() != rowsBefore) gKantanN.Changed = 1;
  combosFill(false);
  // Draws the page again from the stored settings, so the grid shows the rows as they were stored,
  // including those the wizard added.
  Form_Paint();
  sMousePtrSET(0);
}

}  // namespace hm
