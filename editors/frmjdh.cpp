/*
 * Shows the school week as a picture in which clicks mark day-period slots, then deletes the
 * lessons there or, with haz_ set, takes them off their slots. Each mode has its own grid in
 * Marks, which the picture reads and Picture1_MouseUp changes. Command4_Click hands the grid to
 * the matching bulk step, refreshes the displays and closes the window. Painting and hit test use
 * the same picture size and the same clamped counts, so the slot hit is the one drawn there.
 */
#include "editors/frmjdh.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/globals.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "engine/edits/lessons/sjyu_bulk.h"
#include "mainwin/mdi2018.h"
#include "mainwin/formpos.h"
#include "platform/qt/appfont.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {

// The strip cell of a marked day-period.
constexpr int kMarkedCell = 5;

void enableMain() {
  if (mdi2018* m = mdi2018::instance()) m->setEnabled(true);
}

// The week picture: one strip cell per day-period, marked ones crossed.
class MarkPicture : public QWidget {
 public:
  // marks is kept by reference, so a changed mark needs only a repaint to show; the grid must
  // outlive the picture.
  MarkPicture(QWidget* parent, const SlotGrid& marks, frmJDH* owner) : QWidget(parent), marks_(marks), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const TimetableData& d = gData;
    // Keeps the loops inside the grids' range; with 0 days or periods only the background is
    // painted. Picture1_MouseUp must clamp alike.
    const int days = std::clamp<int>(d.Nissuu, 0, kMaxDays), periods = std::clamp<int>(d.Jigensuu, 0, kMaxPeriods);
    for (int day = 1; day <= days; ++day)
      for (int per = 1; per <= periods; ++per) {
        const JdhCell c = fJdhCell(width(), height(), days, periods, day, per);
        const QRectF r(c.left, c.top, c.width, c.height);
        const bool marked = marks_.at(day, per) != 0;
        // A value outside 0 to 63 is drawn as the nearer end: 70 as 63.
        const int code = std::clamp<int>(d.SchoolGrid.at(day, per), 0, 63);
        p.drawImage(r, fPicClip1().GraphicCell(marked ? kMarkedCell : code));
        if (marked) {
          p.setPen(QPen(QColor(255, 0, 0)));
          p.drawLine(r.topLeft(), r.bottomRight());
          p.drawLine(r.topRight(), r.bottomLeft());
        }
      }
  }
  // Position and picture size are both in pixels here, as the hit test in the owner needs them.
  void mouseReleaseEvent(QMouseEvent* e) override {
    owner_->Picture1_MouseUp(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
  }

 private:
  const SlotGrid& marks_;
  frmJDH* owner_;
};

}  // namespace

frmJDH::frmJDH(bool haz) : Form(haz ? "frmJDHHaz" : "frmJDHDel", Kind::Dialog), haz_(haz) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption(haz ? "指定の時限・曜日の授業を駒はずし" : "指定の時限・曜日の全授業削除");
  Move(Left(), Top(), 5100, haz ? 5800 : 5400);
  sFormPosOverMain(*this);
  Picture5 = new QFrame(this);
  Picture5->setGeometry(0, 0, Twips::toPixels(5100), Twips::toPixels(haz ? 5800 : 5400));
  Command4 = new QPushButton(QString::fromUtf8(haz ? "指定の授業を駒はずし" : "指定の授業を削除"), Picture5);
  Twips::place(Command4, 240, 120, 2052, 372);
  Command1 = new QPushButton(QString::fromUtf8("キャンセル"), Picture5);
  Twips::place(Command1, 2520, 120, 1332, 372);
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  const double picTop = haz ? 1020 : 720;
  // The box exists in this mode only, so ChkMask may be read only where haz_ is set, as
  // Command4_Click does.
  if (haz) {
    ChkMask = new QCheckBox(QString::fromUtf8("マスクによる保護を有効にする"), Picture5);
    Twips::place(ChkMask, 360, 620, 3855, 280);
  }
  Picture1 = new MarkPicture(Picture5, Marks[haz ? 1 : 0], this);
  Twips::place(Picture1, 240, picTop, 4090, 2890);
  const char* texts[3] = {
      haz ? "指定された時間の授業は確定授業も駒はずしします" : "指定された時間の授業は確定授業も削除します。",
      haz ? "授業を駒はずしする時間をクリックして指定して下さい。" : "授業を削除する時間をクリックして指定して下さい。",
      "指定された時間を含む連続授業は駒ずしします"};
  // Below the picture: the instruction first, then the notes.
  const int order[3] = {1, 0, 2};
  // The labels follow the picture at steps of 300. Deleting puts two at 720 + 2890 + 120 = 3730
  // and 4030; the other mode, its picture 300 lower, puts three at 4030, 4330 and 4630.
  double top = picTop + 2890 + 120;
  for (int i : order) {
    if (i == 2 && !haz) continue;
    Label3[i] = new QLabel(QString::fromUtf8(texts[i]), Picture5);
    // The longest note needs 8 points to stay on one line in the window.
    Label3[i]->setFont(fJapaneseFont(8));
    Twips::place(Label3[i], 240, top, 4620, 240);
    top += 300;
  }
}

void frmJDH::Picture1_MouseUp(int x, int y) {
  const TimetableData& d = gData;
  const std::array<int, 2> hit = fJdhHit(Picture1->width(), Picture1->height(), std::clamp<int>(d.Nissuu, 0, kMaxDays),
                                         std::clamp<int>(d.Jigensuu, 0, kMaxPeriods), x, y);
  // A day of 0 means the point lies on no slot; indexing starts at 1.
  if (hit[0] == 0) return;
  int16_t& m = Marks[haz_ ? 1 : 0].at(hit[0], hit[1]);
  m = m == 0 ? 1 : 0;
  Picture1->update();
}

void frmJDH::Command4_Click() {
  if (haz_)
    sJDHHaz(Marks[1], ChkMask->isChecked());
  else
    sJDHDel(Marks[0]);
  // The bulk step has changed the lessons by now, so the refreshes have to come after it.
  sKomaGridSET();
  sOtherFormReDisp(ClassName());
  Unload();
}

void frmJDH::Command1_Click() { Unload(); }

// The main window is enabled here and not in the button handlers, which both just call Unload.
void frmJDH::Form_Unload(int&) {
  enableMain();
  DoEvents();
}

}  // namespace hm
