#include "common/hmewrite.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "common/crlfcut.h"
#include "common/edition.h"
#include "common/globals.h"
#include "common/gridtext.h"
#include "common/helpers.h"
#include "common/hmecommon.h"
#include "common/hmetoken.h"
#include "common/komablock.h"
#include "common/komagrid.h"
#include "common/optset.h"
#include "common/options/optform.h"
#include "common/refresh.h"
#include "common/tannin.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

bool gSaveGuard = false;

class HmeBuilder {
public:
  HmeBuilder(std::string& out, bool forBackup) : out_(out), backup_(forBackup) {}

  int build();
  // Every table holds at least its element 0 and element count.
  bool sized() const;
  // The OPTION: lines alone.
  int option();

private:
  LineOut line() { return LineOut(out_); }
  // Names and lesson IDs: flattened for a save, only trimmed for the backup.
  std::string name(std::string_view s) const { return backup_ ? Trim(s) : sCrLfCut(s); }
  std::string grid(const SlotGrid& g) const { return fGridToStr(g); }

  void header();
  void head();
  void classes();
  void rooms();
  void subjects();
  void teachers();
  int groups();
  int lessons();
  template <class Rec>
  int pieces(const Rec& r);
  int slots(const char* keyword, int16_t cnt, const KomaSlotRows& ks,
            const KomaSlotNoRows& kn);

  std::string& out_;
  bool backup_;
};

void HmeBuilder::header() {
  const LocalDateTime t = Now();
  line().num(2000).num(0).num(0).txt(FormatDate(t.year, t.month, t.day)).txt(FormatTime(t.hour, t.minute, t.second))
      .num(0).end();
  const LocalDateTime after = Now();
  gData.SaveDate = FormatDate(after.year, after.month, after.day);
  gData.SaveTime = FormatTime(after.hour, after.minute, after.second);
}

void HmeBuilder::head() {
  const TimetableData& d = gData;
  line().txt("HEAD:").num(0).end();
  LineOut l2 = line();
  for (int k = 1; k <= 6; ++k) l2.num(d.GakuLevel[k]);
  l2.txt(d.SchoolName).end();
  line().txt(d.JikanwariName).num(d.HiruYasumi).end();
  LineOut l4 = line();
  l4.num(d.Nissuu);
  for (int k = 1; k <= 14; ++k) l4.txt(d.YoubiLabel[k]);
  l4.end();
  LineOut l5 = line();
  l5.num(d.Jigensuu);
  for (int k = 1; k <= 16; ++k) l5.txt(d.JigenLabel[k]);
  l5.end();
  line().txt(grid(d.SchoolGrid)).end();
}

int HmeBuilder::option() {
  const OptionData& o = gOpt;
  if (o.AbcCnt < 0 || o.AbcCnt > kAbcRows) return kErrHmeSubscript;
  line().txt("OPTION:").num(0).end();
  line().num(o.AbcCnt).end();
  for (int r = 0; r <= o.AbcCnt; ++r) {
    const AbcRec& a = o.AbcTbl[r];
    line().num(a.AbcMark).num(a.A).num(a.B).num(a.C).end();
  }
  // 16-bit arithmetic as the file always had it; in range for 0/1 switches.
  const auto yoko = static_cast<int16_t>(o.OPTYOKO + 100 * o.OPTTCLSREN);
  line().num(o.SIKO).num(o.ABC).num(o.ONAJI).num(o.OPTMAX).num(o.OPTREN).num(o.OPTGOZEN).num(yoko).end();
  const auto packed = static_cast<int16_t>(o.AUTONUM * 100 + o.OPTLCNT * 10 + o.OPTTEICOLOR);
  const auto colour = static_cast<int16_t>(o.JidColorSrc * 1000);
  line()
      .num(o.OBIFLG)
      .num(o.OPTRENBRK)
      .num(o.OPTMASKT)
      .txt(grid(o.OptMaskGrid))
      // The tool keeps none of the lesson-ID options.
      .txt(gEdition.tool ? std::string("dummy") : std::to_string(packed))
      .txt(gEdition.tool ? std::string("dummy") : std::to_string(colour))
      .end();
  return 0;
}

void HmeBuilder::classes() {
  TimetableData& d = gData;
  d.ClassTbl[0].Color = d.UseColorC;
  line().txt("CLASS:").num(d.ClassCnt).end();
  for (int i = 0; i <= d.ClassCnt; ++i) {
    ClassRec& r = d.ClassTbl[i];
    sClassMaskSET(r);
    sGridColorSET(r.Grid, r.Color, r.ColorNo);
    line().num(r.No).txt(name(r.Name)).txt(name(r.Ryaku1)).txt(name(r.Ryaku2)).txt(r.GakuMark).end();
    line().num(r.HomeRoom).num(r.Syuyou).txt(r.Gakunen).txt(r.Comment).txt(r.Tannin).end();
    line().num(r.SheetMode).txt(grid(r.Grid)).end();
  }
}

void HmeBuilder::rooms() {
  TimetableData& d = gData;
  d.RoomTbl[0].Color = d.UseColorR;
  line().txt("ROOM:").num(d.RoomCnt).end();
  for (int i = 0; i <= d.RoomCnt; ++i) {
    RoomRec& r = d.RoomTbl[i];
    sGridColorSET(r.Grid, r.Color, r.ColorNo);
    line().num(r.No).txt(name(r.Name)).txt(name(r.Ryaku1)).txt(name(r.Ryaku2)).txt(r.GakuMark).end();
    line().num(r.Reserved).num(r.Syuyou).txt(r.Gakunen).txt(r.Comment).txt(r.Tantou).end();
    line().num(r.SheetMode).txt(grid(r.Grid)).end();
  }
}

void HmeBuilder::subjects() {
  TimetableData& d = gData;
  d.LessonTbl[0].Color = d.UseColorL;
  line().txt("LESSON:").num(d.LessonCnt).end();
  for (int i = 0; i <= d.LessonCnt; ++i) {
    LessonRec& r = d.LessonTbl[i];
    sGridColorSET(r.Grid, r.Color, r.ColorNo);
    sLessonFlagSET(r);
    line().num(r.No).txt(name(r.Name)).txt(name(r.Ryaku1)).txt(name(r.Ryaku2)).txt(r.GakuMark).end();
    line().num(r.UseRoom).num(r.Syuyou).txt(r.Gakunen).txt(r.Comment).txt(r.Extra).end();
    line().num(r.SheetMode).txt(grid(r.Grid)).end();
  }
}

// NoBreak, NoSameClass and MinFree in four characters, then the memo. MinFree
// keeps its sign within its two characters: a value of -10 or below becomes
// "-9" (still an unticked option) instead of losing its minus sign, one of
// 100 or more becomes "99".
std::string packTeacher(const TeachRec& r) {
  std::string s;
  s += static_cast<char>('0' + (r.NoBreak >= 0 && r.NoBreak <= 9 ? r.NoBreak : r.NoBreak > 9 ? 9 : 0));
  s += r.NoSameClass == 1 ? '1' : '0';
  const int mf = r.MinFree < -9 ? -9 : r.MinFree > 99 ? 99 : r.MinFree;
  const std::string digits = "0" + std::to_string(mf);
  s += digits.substr(digits.size() - 2);
  s += r.Memo;
  return s;
}

void HmeBuilder::teachers() {
  TimetableData& d = gData;
  d.TeachTbl[0].Color = d.UseColorT;
  line().txt("TEACH:").num(d.TeachCnt).end();
  for (int i = 0; i <= d.TeachCnt; ++i) {
    TeachRec& r = d.TeachTbl[i];
    sGridColorSET(r.Grid, r.Color, r.ColorNo);
    line().num(r.No).txt(name(r.Name)).txt(name(r.Ryaku1)).txt(name(r.Ryaku2)).txt(r.GakuMark).end();
    line()
        .num(r.HomeClass)
        .num(r.Syuyou)
        .txt(r.Gakunen)
        .txt(r.Comment)
        .txt(r.HomeClassName)
        .txt(r.Koumu)
        .txt(r.Hijoukin)
        .txt(gEdition.tool ? r.Packed : packTeacher(r))
        .end();
    line().num(r.Renzoku).num(r.DayMax).num(r.Mask).num(r.SheetMode).txt(grid(r.Grid)).end();
  }
}

template <class Rec>
int HmeBuilder::pieces(const Rec& r) {
  if (r.KomaCnt > kMaxKoma) return kErrHmeSubscript;
  line().num(r.KomaCnt).end();
  for (int j = 1; j <= r.KomaCnt; ++j)
    line().num(r.Day[j]).num(r.Period[j]).num(r.Stat[j]).num(r.BlockId[j]).num(r.BlockHead[j]).end();
  return 0;
}

int HmeBuilder::groups() {
  TimetableData& d = gData;
  d.SJyugyoTbl[0].Color = d.UseColorS;
  line().txt("SJYUGYO:").num(d.SJyugyoCnt).end();
  std::string joined;
  for (int i = 0; i <= d.SJyugyoCnt; ++i) {
    SJyugyoRec& r = d.SJyugyoTbl[i];
    if (r.RowCnt > kMaxSRows) return kErrHmeSubscript;
    sGridColorSET(r.Grid, r.Color, r.ColorNo);
    line().num(r.No).txt(name(r.Name)).txt(name(r.Ryaku1)).txt(name(r.Ryaku2)).end();
    line().num(r.Spare).txt(grid(r.Grid)).end();
    line().num(r.RowCnt).end();
    for (int k = 0; k <= r.RowCnt; ++k) {
      const SRow& w = r.Rows[k];
      // Only the trailing blanks go, so that texts B and C keep their places
      // when text A is blank.
      joined.assign(r.TextA[k].view());
      joined.append(r.TextB[k].view());
      joined.append(r.TextC[k].view());
      line().num(w.Class).num(w.Lesson).num(w.Room).num(w.Teach).txt(w.KomaMark).txt(RTrim(joined)).end();
    }
    if (int e = pieces(r)) return e;
  }
  return 0;
}

int HmeBuilder::lessons() {
  const TimetableData& d = gData;
  line().txt("JUGYO:").num(d.JyugyoCnt).end();
  for (int i = 0; i <= d.JyugyoCnt; ++i) {
    const JyugyoRec& r = d.JyugyoTbl[i];
    line().num(r.No).txt(name(r.Jid)).txt(name(r.Jid2)).txt(name(r.JidRyaku)).end();
    line().num(r.Spare).txt(grid(r.Grid)).end();
    line().num(r.Class).num(r.Lesson).num(r.Room).num(r.Teach).txt(r.KomaMark).end();
    if (int e = pieces(r)) return e;
  }
  return 0;
}

int HmeBuilder::slots(const char* keyword, int16_t cnt, const KomaSlotRows& ks,
                      const KomaSlotNoRows& kn) {
  const TimetableData& d = gData;
  if (d.Nissuu > kMaxDays || d.Jigensuu > kMaxPeriods) return kErrHmeSubscript;
  if (cnt >= 0 && (ks.size() <= static_cast<std::size_t>(cnt) || kn.size() <= static_cast<std::size_t>(cnt)))
    return kErrHmeSubscript;
  line().txt(keyword).num(cnt).end();
  for (int i = 0; i <= cnt; ++i)
    for (int day = 0; day <= d.Nissuu; ++day)
      for (int p = 0; p <= d.Jigensuu; ++p) {
        const KomaSlot& s = ks[i][slotIndex(day, p)];
        const KomaSlotNo& n = kn[i][slotIndex(day, p)];
        if (s.SlotCnt < 0 || s.SlotCnt > kSlotEntries) return kErrHmeSubscript;
        line().num(s.SlotCnt).end();
        // Entry 0 carries element 0 of each array: SlotCnt again and the
        // otherwise unused SlotHead[0].
        line().num(s.SlotCnt).num(s.SlotHead[0]).num(n.FirstKoma[0]).num(n.SlotStat[0]).end();
        for (int e = 1; e <= s.SlotCnt; ++e)
          line().num(s.SlotIdx[e]).num(s.SlotHead[e]).num(n.FirstKoma[e]).num(n.SlotStat[e]).end();
        LineOut last = line();
        last.num(n.SlotFileInt);
        for (uint8_t b : n.SlotFileByte) last.num(b);
        last.end();
      }
  return 0;
}

bool HmeBuilder::sized() const {
  const TimetableData& d = gData;
  auto fits = [](const auto& tbl, int16_t cnt) { return cnt >= 0 && tbl.size() > static_cast<std::size_t>(cnt); };
  return fits(d.ClassTbl, d.ClassCnt) && fits(d.RoomTbl, d.RoomCnt) && fits(d.LessonTbl, d.LessonCnt) &&
         fits(d.TeachTbl, d.TeachCnt) && fits(d.SJyugyoTbl, d.SJyugyoCnt) && fits(d.JyugyoTbl, d.JyugyoCnt);
}

int HmeBuilder::build() {
  TimetableData& d = gData;
  if (!sized()) return kErrHmeSubscript;

  // A rough size: the slot records make up most of a file.
  const std::size_t slotsPerEntity = static_cast<std::size_t>(d.Nissuu + 1) * (d.Jigensuu + 1);
  const std::size_t entities = d.ClassCnt + d.RoomCnt + d.LessonCnt + d.TeachCnt + 4;
  out_.reserve(entities * (slotsPerEntity * 24 + 600) + (d.JyugyoCnt + 1) * 700 + (d.SJyugyoCnt + 1) * 2000);

  header();
  head();
  if (int e = option()) return e;
  classes();
  rooms();
  subjects();
  teachers();
  if (int e = groups()) return e;
  if (int e = lessons()) return e;
  if (int e = slots("J-CLASS:", d.ClassCnt, d.KomaSlotC, d.KomaSlotNoC)) return e;
  if (int e = slots("J-Room:", d.RoomCnt, d.KomaSlotR, d.KomaSlotNoR)) return e;
  if (int e = slots("J-Lesson:", d.LessonCnt, d.KomaSlotL, d.KomaSlotNoL)) return e;
  return slots("J-Teach:", d.TeachCnt, d.KomaSlotT, d.KomaSlotNoT);
}

// ---------------------------------------------------------------------------
// What the reader derives or repairs, done before a save, so that the file
// saved is what reopening it gives back: the texts derived from other
// records, the names as they are written, the references and pieces the
// reader would drop, and the block rules of the pieces. A save changes the
// data in memory only where reopening the file would.

template <class Rec>
void blankElementZero(std::vector<Rec>& tbl) {
  tbl[0].Name.clear();
  tbl[0].Ryaku1.clear();
  tbl[0].Ryaku2.clear();
}

template <class Rec>
void flattenAndNumber(std::vector<Rec>& tbl, int16_t cnt) {
  for (int i = 0; i <= cnt; ++i) {
    sHmeFlattenNames(tbl[i]);
    // A negative own number is no number a file can carry.
    if (tbl[i].No < 0) tbl[i].No = static_cast<int16_t>(i);
    fHmeOwnNumberFix(tbl, i);
  }
  blankElementZero(tbl);
}

// A reference outside its table becomes 0; true when the record's pieces
// come off the timetable for it (as the reader takes them off).
bool refDrops(int16_t& ref, int16_t cnt, bool required) {
  if (ref < 0 || ref > cnt) ref = 0;
  return ref == 0 && required;
}

template <class Rec>
bool piecesOff(Rec& r) {
  bool changed = false;
  for (int j = 1; j <= std::min<int>(r.KomaCnt, kMaxKoma); ++j)
    if (r.Day[j] != 0 || r.Period[j] != 0) {
      r.Day[j] = r.Period[j] = 0;
      changed = true;
    }
  return changed;
}

// True when the last sSaveNormalise took pieces off or repaired them.
bool gSaveRebuilt = false;

void sSaveNormalise() {
  TimetableData& d = gData;
  const OptionData& o = gOpt;
  flattenAndNumber(d.ClassTbl, d.ClassCnt);
  flattenAndNumber(d.RoomTbl, d.RoomCnt);
  flattenAndNumber(d.LessonTbl, d.LessonCnt);
  flattenAndNumber(d.TeachTbl, d.TeachCnt);
  for (int i = 0; i <= d.ClassCnt; ++i)
    if (d.ClassTbl[i].HomeRoom < 0 || d.ClassTbl[i].HomeRoom > d.RoomCnt) d.ClassTbl[i].HomeRoom = 0;
  for (int i = 0; i <= d.LessonCnt; ++i)
    if (d.LessonTbl[i].UseRoom > d.RoomCnt) d.LessonTbl[i].UseRoom = 0;
  d.RoomTbl[0].Syuyou = o.GCSFLG2 > 0 ? 10 : 1;
  for (int i = 0; i <= d.TeachCnt; ++i) {
    TeachRec& t = d.TeachTbl[i];
    if (t.Syuyou == 0) t.Syuyou = 1;
    if (t.HomeClass >= 1 && t.HomeClass <= d.ClassCnt) {
      t.HomeClassName = Trim(d.ClassTbl[t.HomeClass].Name.view());
    } else {
      t.HomeClass = 0;
      t.HomeClassName.clear();
    }
  }
  d.TeachTbl[0].Syuyou = o.GCSFLG > 0 ? 10 : 1;
  if (d.ClassCnt > 0 && d.TeachCnt > 0)
    for (int16_t c = 1; c <= d.ClassCnt; ++c) sTanninStrSET(c);
  for (int r = 0; r <= std::clamp<int>(o.AbcCnt, 0, kAbcRows); ++r) {
    AbcRec& a = gOpt.AbcTbl[r];
    if (std::abs(static_cast<int>(a.A)) > d.LessonCnt) a.A = 0;
    if (a.B < 0 || a.B > d.LessonCnt) a.B = 0;
    if (a.C < 0 || a.C > d.LessonCnt) a.C = 0;
  }

  bool rebuild = false;
  std::string joined;
  for (int i = 0; i <= d.SJyugyoCnt; ++i) {
    SJyugyoRec& g = d.SJyugyoTbl[i];
    sHmeFlattenNames(g);
    if (Trim(g.Ryaku1).empty()) g.Ryaku1 = gEdition.tool ? Left(g.Name.view(), kToolRyaku1) : g.Name.view();
    if (Trim(g.Ryaku2).empty()) g.Ryaku2 = gEdition.tool ? Left(g.Name.view(), kToolRyaku2) : g.Name.view();
    bool drop = false;
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    for (int k = 0; k <= rows; ++k) {
      if (k >= 1) {
        SRow& w = g.Rows[k];
        drop = refDrops(w.Class, d.ClassCnt, true) || drop;
        drop = refDrops(w.Room, d.RoomCnt, o.GCSFLG2 <= 0) || drop;
        drop = refDrops(w.Lesson, d.LessonCnt, true) || drop;
        drop = refDrops(w.Teach, d.TeachCnt, o.GCSFLG <= 0) || drop;
      }
      joined.assign(g.TextA[k].view());
      joined.append(g.TextB[k].view());
      joined.append(g.TextC[k].view());
      sHmeRowTextSplit(RTrim(joined), g, k);
    }
    if (Trim(g.TextA[0]).empty() && !gEdition.tool) {
      const char* type = fHmeGroupType(Trim(g.Name));
      g.TextA[0] = type;
      g.TextB[0] = type;
      g.TextC[0] = type;
    }
    // Element 0 is no group of its own: nothing to rebuild for it.
    if (drop) rebuild = (piecesOff(g) && i >= 1) || rebuild;
    if (i >= 1) rebuild = fKomaBlockRepair(g) || rebuild;
  }
  blankElementZero(d.SJyugyoTbl);

  for (int i = 0; i <= d.JyugyoCnt; ++i) {
    JyugyoRec& r = d.JyugyoTbl[i];
    r.Jid = sCrLfCut(r.Jid.view());
    r.Jid2 = sCrLfCut(r.Jid2.view());
    r.JidRyaku = sCrLfCut(r.JidRyaku.view());
    if (i == 0) {
      // Element 0 has no references, so the reader takes its pieces off.
      piecesOff(r);
      continue;
    }
    bool drop = refDrops(r.Class, d.ClassCnt, true);
    drop = refDrops(r.Room, d.RoomCnt, o.GCSFLG2 <= 0) || drop;
    drop = refDrops(r.Lesson, d.LessonCnt, true) || drop;
    drop = refDrops(r.Teach, d.TeachCnt, o.GCSFLG <= 0) || drop;
    if (drop) rebuild = piecesOff(r) || rebuild;
    rebuild = fKomaBlockRepair(r) || rebuild;
  }
  JyugyoRec& z = d.JyugyoTbl[0];
  z.Jid.clear();
  z.Jid2.clear();
  z.JidRyaku.clear();
  z.Class = z.Room = z.Lesson = z.Teach = 0;
  // The slot records the file carries follow the pieces written.
  if (rebuild) sKomaGridSET();
  gSaveRebuilt = rebuild;
}

// The release-all set is a state of the options window, not something to
// keep in a file: the set in use before it comes back and is what is written.
void restorePreviousOptionSet() {
  MsgBox("オプションの「全解除」の指定が外されます。必要な場合は「全解除」を再指定してください。", MsgButtons::OK,
         MsgIcon::Information, "オプションが変更されます");
  gOpt.gstrOptReg = GetSetting(kAppName, "USER", "gstrPRVOptReg", "0");
  SaveSetting(kAppName, "USER", "gstrOptReg", gOpt.gstrOptReg);
  sOptSetLoad();
  // The option window is loaded hidden when it is not open. Without any
  // (the headless programs) its load still puts the set's options in the
  // form the window would (the band option's effects, OPT1JKN).
  if (!callFormLoading("frmOption", "Form_Load")) {
    OptForm hidden;
    sOptFormLoad(hidden);
  }
  sAllFormReDisp();
}

}  // namespace

int fHmeText(bool forBackup, std::string& text) {
  text.clear();
  HmeBuilder b(text, forBackup);
  // The backup runs on a timer while the user works: it writes the data as
  // they stand and changes nothing (the reader repairs its copy on reading).
  if (!forBackup && b.sized()) sSaveNormalise();
  return b.build();
}

std::string fHmeOptionText() {
  std::string text;
  HmeBuilder(text, false).option();
  // The blank teacher and room switches travel in the file as the 収容 of
  // teacher 0 and room 0 (sSaveNormalise).
  text += gOpt.GCSFLG > 0 ? "T10" : "T1";
  text += gOpt.GCSFLG2 > 0 ? "R10" : "R1";
  // The colour switches travel as the Color of each table's element 0, and
  // an automatic colouring changes the records' own colours.
  const TimetableData& d = gData;
  const auto colours = [&text](const char* tag, int32_t use, const auto& tbl, int cnt) {
    text += tag + std::to_string(use);
    for (int i = 1; i <= cnt && i < static_cast<int>(tbl.size()); ++i)
      text += ',' + std::to_string(tbl[i].Color) + ':' + std::to_string(tbl[i].ColorNo);
  };
  colours("C", d.UseColorC, d.ClassTbl, d.ClassCnt);
  colours("R", d.UseColorR, d.RoomTbl, d.RoomCnt);
  colours("L", d.UseColorL, d.LessonTbl, d.LessonCnt);
  colours("T", d.UseColorT, d.TeachTbl, d.TeachCnt);
  colours("S", d.UseColorS, d.SJyugyoTbl, d.SJyugyoCnt);
  return text;
}

bool fDataSaveBusy() { return gSaveGuard; }

int fDataSave(const std::string& path) {
  if (gSaveGuard) return 1;
  gSaveGuard = true;
  if (gOpt.gstrOptReg == "4" && !gEdition.tool) restorePreviousOptionSet();

  std::string text;
  gSaveRebuilt = false;
  const int built = fHmeText(false, text);
  // Pieces the save took off or repaired show as they now are.
  if (gSaveRebuilt) sAllFormReDisp();
  const int err = fHmeWriteRetry(path, text, built, fHmeSaveFailText, "エラー");
  if (err != 0) {
    gSaveGuard = false;
    return err;
  }
  gData.DataChanged = 0;
  gSaveGuard = false;
  return 0;
}

}  // namespace hm
