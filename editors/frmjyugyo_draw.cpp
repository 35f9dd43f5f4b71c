// The lesson table's paint: the only routine that writes the grid's cells.
// Stale rows (marker cleared or for another lesson) are rewritten whole;
// the others only get their backgrounds refreshed.
#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/komaglyph.h"
#include "editors/frmjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int32_t kWindowBack = static_cast<int32_t>(0x80000005u);  // the system's window background
constexpr int32_t kHighlight = 0xFFFFC0;
constexpr int32_t kPink = 0xFFC0FF;

// A reference inside its master table, else -1: an index outside the table
// is drawn as unset and never read.
template <class Rec>
int refIn(const std::vector<Rec>& tbl, int16_t cnt, int16_t i) {
  return i >= 0 && i <= cnt && i < static_cast<int>(tbl.size()) ? i : -1;
}

struct Ref {
  int idx = -1;        // -1 outside the table
  bool unset = true;   // 0 or outside
  std::string name;
  int32_t color = 0;   // the record's colour (element 0's for 0)
};

template <class Rec>
Ref refOf(const std::vector<Rec>& tbl, int16_t cnt, int16_t i) {
  Ref r;
  r.idx = refIn(tbl, cnt, i);
  r.unset = r.idx <= 0;
  if (r.idx >= 0) {
    r.name = Trim(tbl[r.idx].Name.view());
    r.color = tbl[r.idx].Color;
  } else if (!tbl.empty()) {
    r.color = tbl[0].Color;
  }
  return r;
}

}  // namespace

void frmJyugyo::setCell(int r, int c) {
  grdJyu->setRow(r);
  grdJyu->setCol(c);
}

void frmJyugyo::writeRow(int i, int16_t dup, int hiRow, bool stale) {
  const TimetableData& d = gData;
  const JyugyoRec& rec = d.JyugyoTbl[i];
  const bool hi = i == hiRow;
  const int32_t rowBack = hi ? kHighlight : kWindowBack;
  auto text = [&](const std::string& t) {
    grdJyu->setText(t);
    ++cellWrites_;
  };
  const Ref refs[4] = {refOf(d.TeachTbl, d.TeachCnt, rec.Teach), refOf(d.LessonTbl, d.LessonCnt, rec.Lesson),
                       refOf(d.ClassTbl, d.ClassCnt, rec.Class), refOf(d.RoomTbl, d.RoomCnt, rec.Room)};
  const int32_t switches[4] = {d.UseColorT, d.UseColorL, d.UseColorC, d.UseColorR};

  if (stale) {
    setCell(i, 0);
    text(Str(i));
  }
  setCell(i, kJyuColId);
  if (stale) {
    grdJyu->setCellAlignment(AlignLeftCenter);
    text(Trim(rec.Jid.view()));
  }
  grdJyu->setCellBackColor(rowBack);
  if (stale) {
    // Lesson-ID colour: class, room, subject or teacher colour by the rule.
    static const int kRefOfRule[5] = {-1, 2, 3, 1, 0};
    const int16_t rule = gOpt.JidColorSrc;
    if (rule == 0) grdJyu->setCellForeColor(0);
    else if (rule >= 1 && rule <= 4) grdJyu->setCellForeColor(refs[kRefOfRule[rule]].color);
  }
  for (int k = 0; k < 4; ++k) {
    setCell(i, kJyuColTeach + k);
    grdJyu->setCellBackColor(dup != 0 || refs[k].unset ? kPink : rowBack);
    if (!stale) continue;
    grdJyu->setCellForeColor(switches[k] > 0 && refs[k].idx >= 0 ? refs[k].color : 0);
    text(refs[k].name);
  }
  setCell(i, kJyuColTani);
  if (stale) text(std::to_string(rec.KomaCnt));
  grdJyu->setCellBackColor(rowBack);
  for (int j = 1; j <= kMaxKoma; ++j) {
    setCell(i, kJyuColTani + j);
    const bool cur = hi && kJyuColTani + j == mintCurCol;
    if (cur) mintJyuNo = static_cast<int16_t>(i);
    grdJyu->setCellBackColor(cur ? kHighlight : kWindowBack);
    if (!stale) continue;
    if (const char* g = fKomaGlyph(rec.Stat[j])) text(g);
  }
}

void frmJyugyo::Form_Paint() {
  if (!Visible() || paintFlag_.isSet()) return;
  auto below = [this] { return grdJyu->TopRow() == 1 && grdJyu->Row() > mintDispRows; };
  if (below()) {
    DoEvents();
    if (!below() || paintFlag_.isSet()) return;
  }
  ReentryGuard guard(paintFlag_);
  const bool setBusy = gData.BusyState == kBusyIdle;
  if (setBusy) gData.BusyState = kBusyRun;
  JyuGridMute mute(grdJyu);

  const int c0 = grdJyu->Col();
  int r0 = grdJyu->Row();
  if (mintCurCol <= kJyuColTani) mintCurCol = kJyuColKoma1;
  sMousePtrSET(11);
  int t = grdJyu->TopRow();
  if (t < 1) t = 1;
  // The row the keys moved to stays current, at the view's edge or beyond it
  // before the view has followed: a Down onto the last row shown goes on to
  // that row. Only a scroll by the wheel or the bar that leaves the current
  // row out of the view makes the top row current.
  if (scrollFlag_.isSet() && !grdJyu->RowIsVisible(r0)) r0 = t;
  const int hiRow = r0;

  grdJyu->setRedraw(false);
  const int last = grdJyu->Rows() - 1;
  grdJyu->setTextMatrix(last, 0, "");
  for (int c = 1; c < kJyuCols; ++c) {
    setCell(last, c);
    grdJyu->setCellBackColor(kWindowBack);
    grdJyu->setText("");
    ++cellWrites_;
  }
  const int n = std::min<int>({gData.JyugyoCnt, static_cast<int>(gData.JyugyoTbl.size()) - 1, grdJyu->Rows() - 2});
  dup_.build();
  for (int i = 1; i <= n; ++i)
    writeRow(i, dup_.find(static_cast<int16_t>(i)), hiRow, grdJyu->TextMatrix(i, 0) != Str(i));
  // A name longer than its column's width widens the column.
  sColumnsToTexts(*grdJyu);
  grdJyu->setRedraw(true);
  grdJyu->setCol(c0);

  grdJyu->setRow(r0);
  lblK[1]->setText(QString::fromStdString(Str(gData.JyugyoCnt)));
  if (r0 <= gData.JyugyoCnt) subJCount(static_cast<int16_t>(r0));
  grdJyu->setCol(c0);
  grdJyu->setRow(r0);
  Picture1_Paint();
  const UndoState& u = gUndo;
  Command6->setEnabled(u.ItteDepth > 0);
  Command9->setEnabled(u.ItteRedoDepth != 0 && u.ItteRedoDepth != u.ItteDepth);
  sMousePtrSET(0);
  if (setBusy) gData.BusyState = kBusyIdle;
}

}  // namespace hm
