#pragma once
// The detail sheets クラスの詳細 (frmClassS), 科目の詳細 (frmLessonS), 先生の
// 詳細 (frmTeachS) and 教室(施設)の詳細 (frmRoomS): one window class, one window
// per record, found again by the record index in
// its hidden label (lblClass, lblLesson, LblTeach, lblRoom: " 5"). Upper part with the names and
// attributes, the week grid with its day and period headers, the settings
// frame (legend and grid tools) and the adjust frame (all-pieces commands and
// undo buttons). The rules live in engine/edits/sheets/sheet_edit, the drawing in
// master/sheetdraw.
//
// Published: Form_Paint, Picture1_Paint, Form_DblClick, Text1UpDate (class),
// and "<label>.Caption" as a value and as a procedure taking the new index.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>

#include "engine/edits/sheets/sheet_edit.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class frmSheetS : public Form {
  Q_OBJECT
public:
  explicit frmSheetS(SheetKind kind);
  ~frmSheetS() override;

  SheetKind kind() const { return kind_; }
  int recNo() const { return iRecNo; }
  const SheetGeom& geom() const { return geom_; }

  void Form_Paint();
  void Picture1_Paint();
  void PicY_Paint();
  void PicJ_Paint();
  void Form_DblClick();
  void Text1UpDate();
  void Command1_Click();
  void Command2_Click();
  void comMODE_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command3_Click(int index);
  void Command7_Click(int index);
  void Command9_Click();
  void Command10_Click();
  void Picture1_MouseDown(int button, double x, double y);
  void Picture1_MouseMove(double x, double y);
  void Picture1_MouseUp(int button, double x, double y);
  void PicY_MouseDown(double x);
  void PicY_MouseUp(int button, double x);
  void PicJ_MouseDown(double y);
  void PicJ_MouseUp(int button, double y);
  void txtName_LostFocus(int index);
  void Text1_LostFocus(int index);
  void Option2_Click(int index);
  void Check1_Click(int index);
  void CheckJIKAN_Click();
  void TextDAY_LostFocus();
  void CheckNJKN_Click();
  void Text1JKN_LostFocus(bool zeroOk);
  void CheckONAJ_Click();
  void sNokoriGridDisp();
  void sNokoriColWSave();
  void NokoriZoom_Click(int index);
  void NokoriReset_Click();
  void grdNokori_DblClick();
  bool Text2_LostFocus();
  void Combo2_Click();
  void OptGaku_Click(int index);
  void Check_Click(int which);
  void Combo1_Click();

  QPushButton *Command1 = nullptr, *Command4 = nullptr, *Command5 = nullptr, *comMODE = nullptr,
              *Command2 = nullptr, *Command6 = nullptr, *Command9 = nullptr, *Command10 = nullptr;
  std::array<QPushButton*, 5> Command3{};  // 複写 貼付 全禁制 全解除 2・4を禁制に
  std::array<QPushButton*, 7> Command7{};  // [3..6] 確定授業へ 通常授業へ 駒はずし 駒入れ
  std::array<QLineEdit*, 3> txtName{};
  std::array<QLineEdit*, 4> Text1{};       // [0] 担任 (class) / 校務 (teacher), [2] 科・ｺﾒﾝﾄ, [3] メモ (teacher)
  std::array<QLabel*, 8> Label1{};
  std::array<QRadioButton*, 7> Option2{};  // teacher: [1..6] 振替提案 … 先生禁制
  std::array<QRadioButton*, 6> OptGaku{};
  std::array<QCheckBox*, 5> Check{};       // [1..4] subject conditions
  // Teacher conditions.
  std::array<QCheckBox*, 3> Check1{};      // 非常勤 連続可 休憩不要
  QCheckBox *CheckJIKAN = nullptr, *CheckNJKN = nullptr, *CheckONAJ = nullptr;
  QLineEdit *TextDAY = nullptr, *Text1JKN = nullptr;
  QLabel *LabelDAY = nullptr, *LabelJKN = nullptr;
  FlexGrid* grdNokori = nullptr;               // the teacher's remaining pieces (adjust mode)
  std::array<QPushButton*, 2> NokoriZoom{};    // 縮小 拡大
  QPushButton* NokoriReset = nullptr;          // 文字と幅を戻す
  QLabel* Label3 = nullptr;                    // 残り駒の表示
  QLineEdit* Text2 = nullptr;                  // room: 同時収容数
  std::vector<NokoriRec> TeaNokori;
  QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
  QLabel* lblIndex = nullptr;  // lblClass / lblLesson, never visible
  PictureBox *Picture1 = nullptr, *PicY = nullptr, *PicJ = nullptr, *Picture3 = nullptr;
  std::map<int, PictureBox*> Picture2;  // legend, by image cell
  std::map<int, QLabel*> Label2;

  int16_t HoverNo = 0, HoverKind = 0;
  int KakusuFLG = 0, TenaosiFLG = 0;

protected:
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void design();
  void designTeach();
  void load();
  void setIndex(int rec);
  void upperPart(bool shown);
  // Another open sheet of the kind showing rec comes to the front and this
  // one closes: true.
  bool handOver(int rec);
  void fillColour();
  void fillUsedRooms();
  void fillTeachConditions();
  bool lineClick(bool dayLine, int button, double pos);
  // The box has the focus and holds the shown record's entry, which a
  // refresh leaves as the user is typing it.
  bool typing(const QLineEdit* box) const;
  // Fills the box from the record unless the user is typing in it or it
  // holds that text already.
  void refill(QLineEdit* box, const QString& text);

  // The band-slide tool's edition: a sheet that shows a record and stores
  // nothing but the subject's no-count flag.
  void toolEdition();
  void toolLock();
  const char* modeCaption() const;

  SheetKind kind_;
  bool tool_ = false;
  // The tool's second tick of the subject sheet, which stores nothing: as
  // the user left it on this record (-1: the record's own value), so that a
  // refresh (a maximise, a restore) shows it still.
  int toolTick2_ = -1;
  int iRecNo = 0;
  int boxesRec_ = 0;  // the record the upper boxes were filled from
  double CellFont = 9;
  int HeadDownFLG = 0, GridDownFLG = 0;
  SheetGeom geom_;
  bool painting_ = false, moving_ = false, undoBusy_ = false, picking_ = false;
  int16_t rendoC_ = -1, rendoL_ = -1, rendoR_ = -1;
};

// Registers frmClassS, frmLessonS, frmTeachS and frmRoomS with the window opener and
// installs the teacher sheets' opener of the logic (subTeachSOpen).
void sSheetInit();

}  // namespace hm
