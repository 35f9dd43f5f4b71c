/*
 * Runs a three-page wizard that collects where class, subject and teacher names come from, and has
 * them read in when it closes. All pages are built at the start and showPage reveals one of them.
 * Option clicks write to w_ at once, while gather copies the other inputs there before a check or
 * the unload. ComTUGI_Click lets fSetteiWZNext judge w_, copies the result back to the widgets,
 * and moves on or unloads. The flags loading_ and checking_ keep focus handlers quiet while the
 * code itself sets values or moves the focus.
 */
#include "setup/frmsetteiwz.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>

#include "common/childwin.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/names/meisyoread.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/qt/controls.h"
#include "platform/qt/first_focus.h"
#include "platform/qt/twips.h"
#include "setup/meisyoui.h"

namespace hm {

namespace {

// Both helpers convert as UTF-8, which is what Qt uses for std::string.
QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }

constexpr double kFormWidth = 6120;
constexpr double kFormHeight = 4020;
constexpr double kFrameWidth = 5960;
constexpr double kFrameHeight = 3560;
// Shared by the three pages, so the buttons stay in one place as the pages change.
constexpr double kButtonTop = 3060;

const char* const kJikanTip = "ここをクリックしてから参照ボタンで時間割ファイルを指定";
const char* const kCSVTip = "ここをクリックしてから参照ボタンでテキストファイルを指定";
const char* const kHelpTip = "Ｆ１キーでヘルプ表示";

QPushButton* browseButton(QWidget* parent, double left, double top, const char* tip) {
  auto* b = new QPushButton(QString::fromUtf8("参 照"), parent);
  Twips::place(b, left, top, 840, 330);
  b->setToolTip(QString::fromUtf8(tip));
  return b;
}

QLineEdit* pathBox(QWidget* parent, double top) {
  auto* e = new QLineEdit(parent);
  Twips::place(e, 2520, top, 2360, 300);
  return e;
}

// The text is selected so that typing replaces the rejected entry.
void selFocus(QLineEdit* e) {
  if (!e->text().isEmpty()) e->selectAll();
  e->setFocus();
}

}  // namespace

frmSetteiWZ::frmSetteiWZ() : Form("frmSetteiWZ", Kind::Dialog) {
  // The exit code is looked up when the value is asked for, not when it is published, so the
  // answer follows later changes.
  publishValue(kEntriesAtCloseValue, [this] { return w_.ExitCode == kMeisyoExitOpen ? "1" : "0"; });
  setCaption("簡単設定");
  // The pages must exist before the values are loaded into them. buildTeach comes last because it
  // also connects the buttons and path boxes of the other two pages.
  buildClass();
  buildLesson();
  buildTeach();
  Move(Left(), Top(), kFormWidth, kFormHeight);

  // Taken before sMeisyoOpenUI, so that the closing routine receives the state from before the
  // dialog took over.
  w_.AppStateAtOpen = gData.AppState;
  sFormPosSET(*this);
  sMeisyoOpenUI(*this, true);
  sSetteiWZLoad(w_);
  const ClassAutoPage& p = w_.Page;
  Text1[0]->setText(qs(p.Grades));
  Text1[1]->setText(qs(p.Classes));
  // setChecked does not emit clicked, so filling in the stored choices does not write them back to
  // the settings.
  CheckNen[0]->setChecked(p.NenDigit);
  CheckNen[1]->setChecked(p.NenRoman);
  CheckCLS[0]->setChecked(p.ClsDigit);
  CheckCLS[1]->setChecked(p.ClsRoman);
  CheckCLS[2]->setChecked(p.ClsAlpha);
  Checkh[0]->setChecked(p.Joiner);
  Checkh[1]->setChecked(p.HalfWidth);
  for (int k = 0; k < 16; ++k) CheckKamoku[k]->setChecked(w_.Kamoku[k]);
  Checkroom->setChecked(w_.Checkroom);
  // Indexes 0 to 2 follow the pages; 3 is the room file on the class page.
  for (int i = 0; i < 4; ++i) TextCSVFile[i]->setText(qs(w_.CSVFile[i]));
  // Comes after Checkroom is set, because the room path is enabled according to that box.
  syncOptions();
  showPage(kWZClass);
  sGuideMsgSET(
      kGuideFlgSetteiWZ,
      {std::string("授業を構成する四つの要素、「クラス・教室・科目・先生」を登録します。") + "\r\r" +
           "エクセルで作成したテキストファイルがある場合はテキストファイルからの入力を選びます。",
       std::string("以前の時間割データ（ハルモのルカノ時間割）がある場合は、時間割ファイルからの入力を選びます。") +
           "\r\r" +
           "ファイルの準備が無い場合は、自動生成や用意されている科目名セットを指定するか、ここでは何もしないで個別にク"
           "ラス・教室・科目・先生を登録します。"});
  // Lowered last, so that focus changes during the set-up check nothing.
  loading_ = false;
}

void frmSetteiWZ::buildClass() {
  FClass = new QGroupBox(QString::fromUtf8("クラス（ホームルーム）の設定"), this);
  Twips::place(FClass, 0, 0, kFrameWidth, kFrameHeight);
  FClass->setToolTip(QString::fromUtf8(kHelpTip));
  const char* const opts[4] = {"クラスを自動生成　（学年×学年あたりの最大のクラス数）", "時間割ファイルから読込む",
                               "テキストファイルから読込む", "あとで入力（ここではなにもしない）"};
  const double optTop[4] = {260, 1480, 1860, 2620};
  for (int i = 0; i < 4; ++i) {
    // Qt makes radio buttons with the same parent exclusive. Having the page's frame as parent
    // keeps the choices of the three pages apart.
    OptClass[i] = new QRadioButton(QString::fromUtf8(opts[i]), FClass);
    // Options 1 and 2 end at 2480, just short of the path boxes that begin at 2520.
    Twips::place(OptClass[i], 120, optTop[i], i == 0 ? 5700 : i == 3 ? 5000 : 2360, 280);
    connect(OptClass[i], &QRadioButton::clicked, this, [this, i] { OptClass_Click(i); });
  }
  OptClass[0]->setToolTip(QString::fromUtf8("学年数×クラス数で自動生成"));
  OptClass[1]->setToolTip(QString::fromUtf8(kJikanTip));
  OptClass[2]->setToolTip(QString::fromUtf8(kCSVTip));
  const char* const l1[2] = {"学年", "クラス"};
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(QString::fromUtf8(l1[i]), FClass);
    Twips::place(Label1[i], 400 + 1500 * i, 600, 560, 260);
    Label1[i]->setToolTip(QString::fromUtf8(kHelpTip));
    Text1[i] = new QLineEdit(FClass);
    Twips::place(Text1[i], 980 + 1500 * i, 570, 520, 300);
    // The filter lets these two boxes be checked both when they lose the focus and on Enter.
    Text1[i]->installEventFilter(this);
  }
  Text1[0]->setToolTip(QString::fromUtf8("学年の総数"));
  const char* const nen[2] = {"１，２，３", "Ⅰ，Ⅱ，Ⅲ"};
  for (int i = 0; i < 2; ++i) {
    CheckNen[i] = new QCheckBox(QString::fromUtf8(nen[i]), FClass);
    Twips::place(CheckNen[i], 400 + 1300 * i, 920, 1240, 260);
    // Saved at once on a user's click, so the choice is stored even if the wizard is cancelled
    // later.
    connect(CheckNen[i], &QCheckBox::clicked, this, [i](bool on) { sSetteiWZCheckSave("NENC", i, on); });
  }
  CheckNen[0]->setToolTip(QString::fromUtf8("学年を１，２，３と表記"));
  CheckNen[1]->setToolTip(QString::fromUtf8("学年をⅠ，Ⅱ，Ⅲと表記"));
  const char* const cls[3] = {"１，２，３", "Ⅰ，Ⅱ，Ⅲ", "Ａ，Ｂ，Ｃ"};
  for (int i = 0; i < 3; ++i) {
    CheckCLS[i] = new QCheckBox(QString::fromUtf8(cls[i]), FClass);
    Twips::place(CheckCLS[i], 400 + 1300 * i, 1180, 1240, 260);
    connect(CheckCLS[i], &QCheckBox::clicked, this, [i](bool on) { sSetteiWZCheckSave("CLSC", i, on); });
  }
  const char* const h[2] = {"学年とクラスの間を’-’で結ぶ", "英数字を半角にする"};
  const double hPos[2][2] = {{3000, 920}, {3400, 600}};
  for (int i = 0; i < 2; ++i) {
    Checkh[i] = new QCheckBox(QString::fromUtf8(h[i]), FClass);
    Twips::place(Checkh[i], hPos[i][0], hPos[i][1], 2860, 260);
    Checkh[i]->setToolTip(QString::fromUtf8(kHelpTip));
    connect(Checkh[i], &QCheckBox::clicked, this, [i](bool on) { sSetteiWZCheckSave("HFNC", i, on); });
  }
  TextJikanFile[0] = pathBox(FClass, 1470);
  ComJikanFile[0] = browseButton(FClass, 4980, 1455, "時間割ファイルを参照して指定します");
  TextCSVFile[0] = pathBox(FClass, 1850);
  ComCSVFile[0] = browseButton(FClass, 4980, 1835, "テキストファイルを参照して指定します");
  Checkroom = new QCheckBox(QString::fromUtf8("ﾌｧｲﾙから教室データを読込む"), FClass);
  Twips::place(Checkroom, 360, 2240, 2560, 280);
  connect(Checkroom, &QCheckBox::clicked, this, [this] {
    // Repeats the part of syncOptions that depends on this box, since a click here does not go
    // through an option handler.
    TextCSVFile[3]->setEnabled(Checkroom->isChecked());
    ComCSVFile[3]->setEnabled(Checkroom->isChecked());
  });
  TextCSVFile[3] = pathBox(FClass, 2230);
  // Replaces the place given by pathBox, because the check box reaches to 2920. The right edge
  // stays at 2960 + 1920 = 4880, in line with the other path boxes.
  Twips::place(TextCSVFile[3], 2960, 2230, 1920, 300);
  ComCSVFile[3] = browseButton(FClass, 4980, 2215, "テキストファイルを参照して指定します");
  ComTUGI[0] = new QPushButton(QString::fromUtf8("次 へ"), FClass);
  Twips::place(ComTUGI[0], 4560, kButtonTop, 1200, 380);
  ComMae[0] = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), FClass);
  Twips::place(ComMae[0], 3240, kButtonTop, 1200, 380);
}

void frmSetteiWZ::buildLesson() {
  FLesson = new QGroupBox(QString::fromUtf8("科目（教科）の設定"), this);
  Twips::place(FLesson, 0, 0, kFrameWidth, kFrameHeight);
  FLesson->setToolTip(QString::fromUtf8(kHelpTip));
  const char* const opts[4] = {"科目名セット（指導要領準拠）を読込む", "時間割ファイルから読込む",
                               "テキストファイルから読込む", "あとで入力（ここではなにもしない）"};
  const double optTop[4] = {260, 1740, 2120, 2500};
  // The numbers mean the same as on the class page: 1 timetable file, 2 text file, 3 enter later.
  // Only 0 differs, choosing ready-made subject sets here.
  for (int i = 0; i < 4; ++i) {
    OptLesson[i] = new QRadioButton(QString::fromUtf8(opts[i]), FLesson);
    Twips::place(OptLesson[i], 120, optTop[i], i == 0 ? 5700 : i == 3 ? 5000 : 2360, 280);
    connect(OptLesson[i], &QRadioButton::clicked, this, [this, i] { OptLesson_Click(i); });
  }
  OptLesson[0]->setToolTip(QString::fromUtf8("チェックで指示された科目名セットを読み込みます"));
  OptLesson[1]->setToolTip(QString::fromUtf8(kJikanTip));
  OptLesson[2]->setToolTip(QString::fromUtf8(kCSVTip));
  for (int k = 0; k < 16; ++k) {
    CheckKamoku[k] = new QCheckBox(QString::fromUtf8(kKamokuSetNames[k]), FLesson);
    // Four boxes to a row: k = 6 is in column 2 of row 1, at left 3160 and top 850.
    Twips::place(CheckKamoku[k], 400 + 1380 * (k % 4), 580 + 270 * (k / 4), 1340, 260);
    CheckKamoku[k]->setToolTip(k == 0 ? QString::fromUtf8("小学校の漢字とひらがなの科目名セット")
                                      : QString::fromUtf8(kKamokuSetNames[k]) + QString::fromUtf8("の科目名セット"));
    // The position k is also the key of the saved choice and the index into w_.Kamoku, so
    // reordering the names would change what a stored choice selects.
    connect(CheckKamoku[k], &QCheckBox::clicked, this, [k](bool on) { sSetteiWZCheckSave("KAMC", k, on); });
  }
  TextJikanFile[1] = pathBox(FLesson, 1730);
  ComJikanFile[1] = browseButton(FLesson, 4980, 1715, "時間割ファイルを参照して指定します");
  TextCSVFile[1] = pathBox(FLesson, 2110);
  ComCSVFile[1] = browseButton(FLesson, 4980, 2095, "テキストファイルを参照して指定します");
  ComTUGI[1] = new QPushButton(QString::fromUtf8("次 へ"), FLesson);
  Twips::place(ComTUGI[1], 4560, kButtonTop, 1200, 380);
  ComMae[1] = new QPushButton(QString::fromUtf8("戻 る"), FLesson);
  Twips::place(ComMae[1], 3240, kButtonTop, 1200, 380);
}

void frmSetteiWZ::buildTeach() {
  FTeach = new QGroupBox(QString::fromUtf8("先生の設定"), this);
  Twips::place(FTeach, 0, 0, kFrameWidth, kFrameHeight);
  FTeach->setToolTip(QString::fromUtf8(kHelpTip));
  // Both summaries start empty. ComTUGI_Click fills them when the class and subject pages pass.
  LabelClass = new QLabel(FTeach);
  Twips::place(LabelClass, 240, 300, 5560, 260);
  LabelLesson = new QLabel(FTeach);
  Twips::place(LabelLesson, 240, 620, 5560, 260);
  const char* const opts[4] = {"", "時間割ファイルから読込む", "テキストファイルから読込む",
                               "あとで入力（ここではなにもしない）"};
  const double optTop[4] = {0, 1200, 1580, 1960};
  // Teachers have no automatic source, so slot 0 stays null and the other numbers keep their
  // meaning from the earlier pages. Loops over OptTeach have to start at 1.
  for (int i = 1; i < 4; ++i) {
    OptTeach[i] = new QRadioButton(QString::fromUtf8(opts[i]), FTeach);
    Twips::place(OptTeach[i], 120, optTop[i], i == 3 ? 5000 : 2360, 280);
    connect(OptTeach[i], &QRadioButton::clicked, this, [this, i] { OptTeach_Click(i); });
  }
  OptTeach[1]->setToolTip(QString::fromUtf8(kJikanTip));
  OptTeach[2]->setToolTip(QString::fromUtf8(kCSVTip));
  TextJikanFile[2] = pathBox(FTeach, 1190);
  ComJikanFile[2] = browseButton(FTeach, 4980, 1175, "時間割ファイルを参照して指定します");
  TextCSVFile[2] = pathBox(FTeach, 1570);
  ComCSVFile[2] = browseButton(FTeach, 4980, 1555, "テキストファイルを参照して指定します");
  ComTUGI[2] = new QPushButton(QString::fromUtf8("完 了"), FTeach);
  Twips::place(ComTUGI[2], 4560, kButtonTop, 1200, 380);
  ComTUGI[2]->setToolTip(QString::fromUtf8("簡単設定を終了します"));
  ComMae[2] = new QPushButton(QString::fromUtf8("戻 る"), FTeach);
  Twips::place(ComMae[2], 3240, kButtonTop, 1200, 380);
  ComMae[2]->setToolTip(QString::fromUtf8("科目の設定に戻ります"));

  for (int i = 0; i < 3; ++i) {
    connect(ComTUGI[i], &QPushButton::clicked, this, [this, i] { ComTUGI_Click(i); });
    connect(ComMae[i], &QPushButton::clicked, this, [this, i] { ComMae_Click(i); });
    connect(ComJikanFile[i], &QPushButton::clicked, this, [this, i] { ComJikanFile_Click(i); });
    TextJikanFile[i]->installEventFilter(this);
  }
  // One more than in the loop above, because the room file adds a fourth text path.
  for (int i = 0; i < 4; ++i) {
    connect(ComCSVFile[i], &QPushButton::clicked, this, [this, i] { ComCSVFile_Click(i); });
    TextCSVFile[i]->installEventFilter(this);
  }
}

void frmSetteiWZ::showPage(int page) {
  page_ = page;
  QGroupBox* const frames[3] = {FClass, FLesson, FTeach};
  for (int i = 0; i < 3; ++i) {
    frames[i]->setVisible(i == page);
    // The hidden pages are disabled too, so their controls cannot take part while another page is
    // showing.
    frames[i]->setEnabled(i == page);
  }
  // The button that left the page had the focus and went with its frame.
  QWidget* f = focusWidget();
  // A focus that is already on a visible control of the new page is kept; otherwise a first
  // control is chosen.
  if (!f || !frames[page]->isAncestorOf(f) || !f->isVisible()) sFirstFocusSET(frames[page]);
}

// Leaves w_.Opt alone, because the option handlers write it as soon as a button is clicked.
void frmSetteiWZ::gather() {
  ClassAutoPage& p = w_.Page;
  p.Grades = ss(Text1[0]->text());
  p.Classes = ss(Text1[1]->text());
  p.NenDigit = CheckNen[0]->isChecked();
  p.NenRoman = CheckNen[1]->isChecked();
  p.ClsDigit = CheckCLS[0]->isChecked();
  p.ClsRoman = CheckCLS[1]->isChecked();
  p.ClsAlpha = CheckCLS[2]->isChecked();
  p.Joiner = Checkh[0]->isChecked();
  p.HalfWidth = Checkh[1]->isChecked();
  w_.Checkroom = Checkroom->isChecked();
  for (int k = 0; k < 16; ++k) w_.Kamoku[k] = CheckKamoku[k]->isChecked();
  for (int i = 0; i < 3; ++i) w_.JikanFile[i] = ss(TextJikanFile[i]->text());
  for (int i = 0; i < 4; ++i) w_.CSVFile[i] = ss(TextCSVFile[i]->text());
}

// The options as selected, and the inputs each of them enables.
void frmSetteiWZ::syncOptions() {
  // The buttons are set from w_.Opt, not the other way round, so a choice changed by code shows up
  // as soon as this runs.
  for (int i = 0; i < 4; ++i) setRadio(OptClass[i], w_.Opt[kWZClass] == i);
  for (int i = 0; i < 4; ++i) setRadio(OptLesson[i], w_.Opt[kWZLesson] == i);
  for (int i = 1; i < 4; ++i) setRadio(OptTeach[i], w_.Opt[kWZTeach] == i);
  const int c = w_.Opt[kWZClass];
  for (QWidget* x : {static_cast<QWidget*>(Text1[0]), static_cast<QWidget*>(Text1[1])}) x->setEnabled(c == 0);
  for (auto* x : CheckNen) x->setEnabled(c == 0);
  for (auto* x : CheckCLS) x->setEnabled(c == 0);
  for (auto* x : Checkh) x->setEnabled(c == 0);
  TextJikanFile[0]->setEnabled(c == 1);
  ComJikanFile[0]->setEnabled(c == 1);
  TextCSVFile[0]->setEnabled(c == 2);
  ComCSVFile[0]->setEnabled(c == 2);
  Checkroom->setEnabled(c == 2);
  // The room path needs both the text file option and its own check box. Choosing another option
  // greys it out but keeps the tick.
  TextCSVFile[3]->setEnabled(c == 2 && Checkroom->isChecked());
  ComCSVFile[3]->setEnabled(c == 2 && Checkroom->isChecked());
  const int l = w_.Opt[kWZLesson];
  for (auto* x : CheckKamoku) x->setEnabled(l == 0);
  TextJikanFile[1]->setEnabled(l == 1);
  ComJikanFile[1]->setEnabled(l == 1);
  TextCSVFile[1]->setEnabled(l == 2);
  ComCSVFile[1]->setEnabled(l == 2);
  const int t = w_.Opt[kWZTeach];
  TextJikanFile[2]->setEnabled(t == 1);
  ComJikanFile[2]->setEnabled(t == 1);
  TextCSVFile[2]->setEnabled(t == 2);
  ComCSVFile[2]->setEnabled(t == 2);
}

void frmSetteiWZ::OptClass_Click(int index) {
  w_.Opt[kWZClass] = w_.Src[kWZClass] = static_cast<int16_t>(index);
  // Must precede the focus changes, since a disabled Qt widget does not take the focus and the
  // chosen option's inputs may still be disabled.
  syncOptions();
  if (loading_) return;
  if (index == 0)
    Text1[0]->setFocus();
  else if (index == 1)
    ComJikanFile[0]->setFocus();
  else if (index == 2)
    ComCSVFile[0]->setFocus();
  else
    ComTUGI[0]->setFocus();
}

void frmSetteiWZ::OptLesson_Click(int index) {
  // Opt and Src are set together on each click, so a new choice replaces whatever either of them
  // held.
  w_.Opt[kWZLesson] = w_.Src[kWZLesson] = static_cast<int16_t>(index);
  syncOptions();
  if (loading_) return;
  if (index == 0)
    CheckKamoku[0]->setFocus();
  else if (index == 1)
    ComJikanFile[1]->setFocus();
  else if (index == 2)
    ComCSVFile[1]->setFocus();
  else
    ComTUGI[1]->setFocus();
}

void frmSetteiWZ::OptTeach_Click(int index) {
  w_.Opt[kWZTeach] = w_.Src[kWZTeach] = static_cast<int16_t>(index);
  syncOptions();
  if (loading_) return;
  // No case for 0, as this page has no such button.
  if (index == 1)
    ComJikanFile[2]->setFocus();
  else if (index == 2)
    ComCSVFile[2]->setFocus();
  else
    ComTUGI[2]->setFocus();
}

void frmSetteiWZ::setSummary(QLabel* l, const std::string& text) {
  // A path can be longer than the page is wide.
  const QString t = qs(text);
  // Cutting out the middle keeps the start of the text and the file name at its end readable.
  l->setText(QFontMetrics(l->font()).elidedText(t, Qt::ElideMiddle, l->contentsRect().width()));
  // The full text becomes a tool tip only when it was shortened; otherwise an old tip is cleared.
  l->setToolTip(l->text() == t ? QString() : t);
}

// The page number matters only for the browse buttons, which exist once per page. None leaves the
// focus where it is.
void frmSetteiWZ::focusTo(int page, WZFocus f) {
  switch (f) {
    case WZFocus::Text1Grades:
      selFocus(Text1[0]);
      break;
    case WZFocus::Text1Classes:
      selFocus(Text1[1]);
      break;
    case WZFocus::ComJikanFile:
      ComJikanFile[page]->setFocus();
      break;
    case WZFocus::ComCSVFile:
      ComCSVFile[page]->setFocus();
      break;
    case WZFocus::CheckKamoku0:
      CheckKamoku[0]->setFocus();
      break;
    case WZFocus::None:
      break;
  }
}

void frmSetteiWZ::ComTUGI_Click(int index) {
  // The check reads w_ and not the widgets, so the current input has to be copied there first.
  gather();
  // Messages shown during the check take the focus away from the boxes. The flag stops that from
  // starting the lost-focus checks.
  checking_ = true;
  WZFocus focus = WZFocus::None;
  const bool passed = fSetteiWZNext(w_, index, focus);
  checking_ = false;
  const ClassAutoPage& p = w_.Page;
  // The check may have altered the entries, so the widgets are set from w_ again whether it passed
  // or not.
  Text1[0]->setText(qs(p.Grades));
  Text1[1]->setText(qs(p.Classes));
  CheckNen[0]->setChecked(p.NenDigit);
  CheckCLS[0]->setChecked(p.ClsDigit);
  for (int i = 0; i < 3; ++i) TextJikanFile[i]->setText(qs(w_.JikanFile[i]));
  syncOptions();
  // The page stays open, and the check's answer says which control needs attention.
  if (!passed) {
    focusTo(index, focus);
    return;
  }
  // Each summary is written as its page is left, ready for display on the teacher page.
  if (index == kWZClass) setSummary(LabelClass, w_.LabelClass);
  if (index == kWZLesson) setSummary(LabelLesson, w_.LabelLesson);
  // Passing pages 0 and 1 leads to the next one. Passing page 2 closes the wizard, and Form_Unload
  // takes over.
  if (index < kWZTeach)
    showPage(index + 1);
  else
    Unload();
}

void frmSetteiWZ::ComMae_Click(int index) {
  // On the first page this button cancels the wizard. On the others it goes back one page, where
  // the entries are still in their widgets.
  if (index == 0) {
    w_.ExitCode = kMeisyoExitCancel;
    Unload();
    return;
  }
  showPage(index - 1);
}

void frmSetteiWZ::ComJikanFile_Click(int index) {
  const std::string path = fFileDlg(3, ss(TextJikanFile[index]->text()));
  // An empty result keeps the current path.
  if (!path.empty()) TextJikanFile[index]->setText(qs(path));
}

// Also serves the room file, with index 3.
void frmSetteiWZ::ComCSVFile_Click(int index) {
  const std::string path = fFileDlg(8, ss(TextCSVFile[index]->text()));
  if (!path.empty()) TextCSVFile[index]->setText(qs(path));
}

void frmSetteiWZ::countLostFocus(int index) {
  // Choosing another source disables the box and can take its focus; its number then no longer
  // counts and is not checked.
  if (checking_ || loading_ || !Text1[index]->isEnabled()) return;
  checking_ = true;
  gather();
  const bool ok = fSetteiWZCountCHK(w_, index);
  // Written back even when the check fails, so the box shows the value held in w_.
  Text1[index]->setText(qs(index == 0 ? w_.Page.Grades : w_.Page.Classes));
  // Done while checking_ is still set, so that moving the focus back does not start another check.
  if (!ok) selFocus(Text1[index]);
  checking_ = false;
}

void frmSetteiWZ::fileLostFocus(QLineEdit* box) {
  if (checking_ || loading_) return;
  // Only a move to 次へ / 完了 checks the file: browsing or going back does not.
  QWidget* to = QApplication::focusWidget();
  if (to != ComTUGI[0] && to != ComTUGI[1] && to != ComTUGI[2]) return;
  // The room path, index 3, matches none of these and passes through without a check here.
  for (int i = 0; i < 3; ++i) {
    const bool jikan = box == TextJikanFile[i];
    if (!jikan && box != TextCSVFile[i]) continue;
    // A path is checked only if its kind is the selected source of its page: 1 for a timetable
    // file, 2 for a text file.
    if (w_.Opt[i] != (jikan ? 1 : 2)) return;
    checking_ = true;
    if (!fSetteiWZFileCHK(ss(box->text()), jikan)) selFocus(box);
    checking_ = false;
    return;
  }
}

bool frmSetteiWZ::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 2; ++i) {
    if (watched != Text1[i]) continue;
    if (event->type() == QEvent::FocusOut) {
      countLostFocus(i);
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        countLostFocus(i);
        // Enter is used up by the check and goes no further, so it cannot act on the dialog as
        // well.
        return true;
      }
    }
  }
  if (event->type() == QEvent::FocusOut)
    if (auto* e = qobject_cast<QLineEdit*>(watched); e && e != Text1[0] && e != Text1[1]) fileLostFocus(e);
  return Form::eventFilter(watched, event);
}

void frmSetteiWZ::Form_Resize() {
  if (WindowState() != WindowStateNormal) return;
  // Holds the window at its fixed size. The comparison ends the cycle, because the resize caused
  // by Move finds the right size and does nothing.
  if (Width() != kFormWidth || Height() != kFormHeight) Move(Left(), Top(), kFormWidth, kFormHeight);
}

void frmSetteiWZ::Form_Unload(int& cancel) {
  // The wizard can be closed from any page, with input that no check has copied to w_ yet.
  gather();
  MeisyoFin f;
  f.Kind = MeisyoSetUp::Wizard;
  // A pointer, so that the closing routine works on the live exit code, the same one the published
  // value reads.
  f.ExitCode = &w_.ExitCode;
  f.AppStateAtOpen = w_.AppStateAtOpen;
  f.Read = [this] { subMeisyoSETWZ(w_); };
  // A function and not a copy, so the mask is taken as it stands when asked for, including changes
  // made to w_ by Read.
  f.LaterMask = [this] { return w_.LaterMask; };
  sMeisyoUnloadUI(*this, f, cancel);
}

}  // namespace hm
