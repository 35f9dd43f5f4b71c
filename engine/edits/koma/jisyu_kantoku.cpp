#include "engine/edits/koma/jisyu_kantoku.h"

#include <algorithm>
#include <string>

#include "common/globals.h"
#include "common/itte.h"
#include "common/jyugyobun.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "common/refresh.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kBlank = "　";
constexpr const char* kMaru = "○";
constexpr const char* kHoPrefix = "補:";

bool inWeek(int day, int period) { return day >= 1 && day <= kMaxDays && period >= 1 && period <= kMaxPeriods; }

template <class Rec>
bool validIndex(int i, int count, const std::vector<Rec>& tbl) {
  return i >= 1 && i <= count && i < static_cast<int>(tbl.size());
}

// The request names something this procedure can work on.
bool requestValid(const JisyuReqRec& q) {
  const TimetableData& d = gData;
  if (q.Kind == 0) return inWeek(q.Day, q.Period) && validIndex(q.Class, d.ClassCnt, d.ClassTbl);
  if (q.Kind == 1) {
    if (!validIndex(q.Index, d.JyugyoCnt, d.JyugyoTbl)) return false;
    const JyugyoRec& r = d.JyugyoTbl[q.Index];
    return q.FirstKoma >= 1 && q.FirstKoma <= std::min<int>(r.KomaCnt, kMaxKoma);
  }
  if (!validIndex(q.Index, d.SJyugyoCnt, d.SJyugyoTbl)) return false;
  const SJyugyoRec& g = d.SJyugyoTbl[q.Index];
  return q.SRow >= 1 && q.SRow <= std::min<int>(g.RowCnt, kMaxSRows) && q.FirstKoma >= 1 &&
         q.FirstKoma <= std::min<int>(g.KomaCnt, kMaxKoma);
}

// The first subject named 補充 or 自習監督; 0 when there is none.
int16_t fJisyuSubject() {
  const TimetableData& d = gData;
  const int n = std::min<int>(d.LessonCnt, static_cast<int>(d.LessonTbl.size()) - 1);
  for (int s = 1; s <= n; ++s) {
    const std::string name = Trim(d.LessonTbl[s].Name.view());
    if (name == kJisyuSubjectAlt || name == kJisyuSubject) return static_cast<int16_t>(s);
  }
  return 0;
}

// Appends the subject 自習監督 as a new subject is made. Pushed as a subject
// about to be added, so that undoing the supervision takes it away again.
int16_t appendJisyuSubject() {
  TimetableData& d = gData;
  sItteKiokuLes(d.LessonCnt + 1);
  const int16_t s = ++d.LessonCnt;
  if (static_cast<int>(d.LessonTbl.size()) < s + 2) d.LessonTbl.resize(s + 2);
  LessonRec rec;
  rec.No = s;
  rec.Name = kJisyuSubject;
  rec.Ryaku1 = "自習";
  rec.Ryaku2 = "自";
  rec.GakuMark = d.SchoolGakuMark;
  rec.Syuyou = 1;
  rec.Grid = d.SchoolGrid;
  d.LessonTbl[s] = rec;
  if (static_cast<int>(d.KomaSlotL.size()) < s + 2) d.KomaSlotL.resize(s + 2);
  if (static_cast<int>(d.KomaSlotNoL.size()) < s + 2) d.KomaSlotNoL.resize(s + 2);
  return s;
}

void emptyCell(const JisyuReqRec& q) {
  TimetableData& d = gData;
  sItteKiokuJyu(0);
  int16_t subject = fJisyuSubject();
  if (subject == 0) subject = appendJisyuSubject();
  // Also remembered as a lesson about to be added: with no lesson yet, the
  // push of all lessons remembers nothing and undo would keep the new one.
  sItteKiokuJyu(d.JyugyoCnt + 1);
  const int16_t n = ++d.JyugyoCnt;
  if (static_cast<int>(d.JyugyoTbl.size()) < n + 2) d.JyugyoTbl.resize(n + 2);
  JyugyoRec r = d.JyugyoTmpl;
  r.No = n;
  r.Jid = kJisyuSubjectAlt;
  r.Class = q.Class;
  r.Room = q.Room != 0 ? q.Room : fClassNameRoom(q.Class);
  r.Lesson = subject;
  r.Teach = q.Kantoku;
  r.Grid = d.SchoolGrid;
  r.KomaCnt = 1;
  r.KomaMark.setChar(1, kMaru);
  r.Day[1] = q.Day;
  r.Period[1] = q.Period;
  r.BlockId[1] = 1;
  r.BlockHead[1] = 1;
  r.Stat[1] = kStatLesson;
  d.JyugyoTbl[n] = r;
}

void lessonPiece(const JisyuReqRec& q) {
  TimetableData& d = gData;
  sItteKiokuJyu(0);
  int16_t len = 0;
  subKomaGridDelJ(q.Index, q.FirstKoma, len, q.Day, q.Period);
  const std::string oldId = Trim(d.JyugyoTbl[q.Index].Jid.view());
  int32_t lesson = q.Index;
  int16_t block = q.FirstKoma;
  // A block that is the whole lesson is not split: the lesson itself changes.
  if (d.JyugyoTbl[q.Index].KomaCnt > 1) fJyugyoBunGroup(lesson, block);
  sJyuKoumokuCHG(static_cast<int16_t>(lesson), kItemTeach, q.Teach, q.Kantoku);
  d.JyugyoTbl[lesson].Jid = kHoPrefix + oldId;
}

void groupPiece(const JisyuReqRec& q) {
  SJyugyoRec& g = gData.SJyugyoTbl[q.Index];
  sItteKiokuSJyu(q.Index);
  const int m = q.SRow;
  const auto r = static_cast<int16_t>(g.RowCnt + 1);
  g.Rows[r] = g.Rows[m];
  g.TextA[r] = g.TextA[m];
  g.TextB[r] = g.TextB[m];
  g.TextC[r] = g.TextC[m];
  g.RowCnt = r;
  // The new row takes over every piece of the clicked block, so that the
  // supervisor has the whole block and the clicked row none of it.
  const int n = std::clamp<int>(g.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j) g.Rows[r].KomaMark.setChar(j, kBlank);
  for (int j = 1; j <= n; ++j) {
    if (g.BlockId[j] != g.BlockId[q.FirstKoma]) continue;
    g.Rows[r].KomaMark.setChar(j, kMaru);
    g.Rows[m].KomaMark.setChar(j, kBlank);
  }
  sSJyuKoumokuCHG(q.Index, kItemTeach, q.Teach, q.Kantoku, r);
  g.TextA[r] = kHoPrefix + Trim(g.TextA[m].view());
}

}  // namespace

void sJisyuKantokuSET() {
  const JisyuReqRec q = JisyuReq;
  if (!requestValid(q)) {
    JisyuReq = {};
    return;
  }
  // Refused before the undo step opens, so that nothing at all changes.
  if (q.Kind != 0 && q.Kind != 1 && gData.SJyugyoTbl[q.Index].RowCnt >= kMaxSRowsSplit) {
    MsgBox("これ以上分割できません。処理を中断します", MsgButtons::OK, MsgIcon::Exclamation, "分割可能数を超過しました");
    JisyuReq = {};
    return;
  }
  sItteStepOpen();
  if (q.Kind == 0) emptyCell(q);
  else if (q.Kind == 1) lessonPiece(q);
  else groupPiece(q);
  JisyuReq = {};
  sKomaGridSET();
  sAllFormReDisp();
  DoEvents();
}

JisyuOptionsOff::JisyuOptionsOff() {
  OptionData& o = gOpt;
  abc_ = o.ABC;
  mask_ = o.OptMaskGrid.at(0, 0);
  maskT_ = o.OPTMASKT;
  onaji_ = o.ONAJI;
  max_ = o.OPTMAX;
  ren_ = o.OPTREN;
  jkn_ = o.OPT1JKN;
  o.ABC = o.OPTMASKT = o.ONAJI = o.OPTMAX = o.OPTREN = o.OPT1JKN = 0;
  o.OptMaskGrid.at(0, 0) = 0;
}

JisyuOptionsOff::~JisyuOptionsOff() {
  OptionData& o = gOpt;
  o.ABC = abc_;
  o.OptMaskGrid.at(0, 0) = mask_;
  o.OPTMASKT = maskT_;
  o.ONAJI = onaji_;
  o.OPTMAX = max_;
  o.OPTREN = ren_;
  o.OPT1JKN = jkn_;
}

}  // namespace hm
