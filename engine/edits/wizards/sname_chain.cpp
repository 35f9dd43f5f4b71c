/*
 * Leads the user through the steps naming, teachers, subjects, rooms and classes and writes the
 * answers into one group record of gData.SJyugyoTbl. fSNameChainRun prepares the record and
 * gSNameReq; fSNameChainSteps shows the window of gSName.Step until it becomes Done. Each step has
 * functions that prepare its choices and a Next function that stores them and sets the following
 * step. gJunList carries the chosen lists from step to step, and fSClassNext completes the record
 * or splits it into several groups. gKeep holds the earlier state, which sSNameCancel can put
 * back.
 */
#include "engine/edits/wizards/sname_chain.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/childwin.h"
#include "common/crlfcut.h"
#include "common/dlgreq.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/names/nameappend.h"
#include "engine/edits/wizards/jyugyo_new.h"
#include "engine/edits/koma/komaope.h"
#include "engine/edits/lessons/sjyugyo_edit.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kEditor = "frmSJyugyo";
constexpr const char* kMaru = "○";
constexpr const char* kAki = "　";
constexpr const char* kKaigi = "会議";
constexpr const char* kKaigiRoom = "会議室";
constexpr const char* kTogether = "同時展開";

// What the chain may change, as it stood before the caller's new group: a
// cancel puts it back whatever the undo memory did.
struct ChainKeep {
  // True while the copy may be put back; keepRestore does nothing without it.
  bool on = false;
  // Set for meetings only, as their steps can append a class, a room and a subject; other modes
  // need no copy of those tables.
  bool masters = false;
  // The group count to return to, which may be one less than the number of groups copied into G.
  int16_t groups = 0;
  std::vector<SJyugyoRec> G;
  int16_t classes = 0, rooms = 0, lessons = 0;
  std::vector<ClassRec> C;
  std::vector<RoomRec> R;
  std::vector<LessonRec> L;
  KomaSlotRows sC, sR, sL;
  KomaSlotNoRows nC, nR, nL;
  SJyugyoRec start;  // the group as the chain found it (short names follow)
};
ChainKeep gKeep;

TimetableData& D() { return gData; }
// Group numbers start at 1. Both the count and the table size are tested, since the table may hold
// more or fewer elements than the count says.
bool validGroup(int g) { return g >= 1 && g <= D().SJyugyoCnt && g < static_cast<int>(D().SJyugyoTbl.size()); }
// Throws when the number lies outside the table, so callers test validGroup first. The reference
// dies when SJyugyoTbl is resized.
SJyugyoRec& G() { return D().SJyugyoTbl.at(static_cast<std::size_t>(gSNameReq.Group)); }
int mode() { return gSNameReq.Mode; }
bool meeting() { return mode() == 8; }
bool event() { return mode() == 9 || mode() == 10; }
// Member rows are 1 to RowCnt, with row 0 as the header; the clamp keeps loops inside Rows even
// for a bad count.
int rowsOf(const SJyugyoRec& g) { return std::clamp<int>(g.RowCnt, 0, kMaxSRows); }

void mainEnable(bool on) {
  for (const FormInfo& f : loadedForms())
    if (f.className == kMainFormName) setFormEnabled(f.id, on);
}

void editorRedraw() {
  callForms(kEditor, "grdSJyu_ALL");
  callForms(kEditor, "Form_Paint");
}

template <class Rec>
std::string nameAt(const std::vector<Rec>& t, int cnt, int i) {
  return i >= 1 && i <= cnt && i < static_cast<int>(t.size()) ? Trim(t[static_cast<std::size_t>(i)].Name.view())
                                                              : std::string();
}

void keepBegin() {
  TimetableData& d = D();
  gKeep = ChainKeep{};
  gKeep.on = true;
  gKeep.masters = meeting();
  gKeep.groups = d.SJyugyoCnt;
  // Mode 0 and meetings run on a group the caller has just appended: the
  // state to return to is the one without it.
  if ((mode() == 0 || meeting()) && gSNameReq.Group == d.SJyugyoCnt && d.SJyugyoCnt >= 1) --gKeep.groups;
  // The table is copied with the new group still in it; the lowered count alone leaves that group
  // out after a restore.
  gKeep.G = d.SJyugyoTbl;
  if (validGroup(gSNameReq.Group)) gKeep.start = G();
  if (gKeep.masters) {
    gKeep.classes = d.ClassCnt;
    gKeep.rooms = d.RoomCnt;
    gKeep.lessons = d.LessonCnt;
    gKeep.C = d.ClassTbl;
    gKeep.R = d.RoomTbl;
    gKeep.L = d.LessonTbl;
    gKeep.sC = d.KomaSlotC, gKeep.sR = d.KomaSlotR, gKeep.sL = d.KomaSlotL;
    gKeep.nC = d.KomaSlotNoC, gKeep.nR = d.KomaSlotNoR, gKeep.nL = d.KomaSlotNoL;
  }
}

void keepRestore() {
  TimetableData& d = D();
  if (!gKeep.on) return;
  d.SJyugyoTbl = gKeep.G;
  d.SJyugyoCnt = gKeep.groups;
  if (gKeep.masters) {
    // The counts are compared before they are put back, because only a table whose count changed
    // gets a new change stamp below.
    const bool classes = d.ClassCnt != gKeep.classes, rooms = d.RoomCnt != gKeep.rooms;
    const bool lessons = d.LessonCnt != gKeep.lessons;
    d.ClassTbl = gKeep.C, d.RoomTbl = gKeep.R, d.LessonTbl = gKeep.L;
    d.ClassCnt = gKeep.classes, d.RoomCnt = gKeep.rooms, d.LessonCnt = gKeep.lessons;
    d.KomaSlotC = gKeep.sC, d.KomaSlotR = gKeep.sR, d.KomaSlotL = gKeep.sL;
    d.KomaSlotNoC = gKeep.nC, d.KomaSlotNoR = gKeep.nR, d.KomaSlotNoL = gKeep.nL;
    if (classes) sHenkouStampUp(gUndo.HenkouStampC);
    if (rooms) sHenkouStampUp(gUndo.HenkouStampR);
    if (lessons) sHenkouStampUp(gUndo.HenkouStampL);
  }
}

// Returns the raw column of the reference group, zeros and repeats included; fSNamePreTicks
// filters them. No reference gives an empty list.
std::vector<int16_t> refItems(SNameList kind) {
  std::vector<int16_t> out;
  const int ref = gSName.RefNo;
  if (!validGroup(ref)) return out;
  const SJyugyoRec& g = D().SJyugyoTbl[static_cast<std::size_t>(ref)];
  for (int r = 1; r <= rowsOf(g); ++r) {
    const SRow& m = g.Rows[static_cast<std::size_t>(r)];
    const int16_t v = kind == SNameList::Teacher ? m.Teach
                      : kind == SNameList::Subject ? m.Lesson
                      : kind == SNameList::Room    ? m.Room
                                                   : m.Class;
    out.push_back(v);
  }
  return out;
}

int countOf(SNameList kind) {
  const TimetableData& d = D();
  switch (kind) {
    case SNameList::Teacher: return d.TeachCnt;
    case SNameList::Subject: return d.LessonCnt;
    case SNameList::Room: return d.RoomCnt;
    default: return d.ClassCnt;
  }
}

// The meeting room: the first room named like the group, 会議 or 会議室.
int16_t kaigiRoomFind() {
  const TimetableData& d = D();
  const std::string n = Trim(G().Name.view());
  for (int i = 1; i <= d.RoomCnt && i < static_cast<int>(d.RoomTbl.size()); ++i) {
    const std::string r = nameAt(d.RoomTbl, d.RoomCnt, i);
    if (r == n || r == kKaigi || r == kKaigiRoom) return static_cast<int16_t>(i);
  }
  return 0;
}

int16_t roomAppend(const std::string& name) {
  TimetableData& d = D();
  RoomRec* r = fNameAppend(d.RoomTbl, d.RoomCnt);
  // A refused append gives 0, which the rest of the chain treats as no room.
  if (!r) return 0;
  const int16_t n = d.RoomCnt;
  sNameRecFrame(*r, n);
  r->Name = name;
  r->Ryaku1 = name;
  r->Ryaku2 = hm::Left(name, 8);
  r->Syuyou = 1;
  // The slot tables must reach index n before the two rows are cleared.
  sSlotRowsFit(d.KomaSlotR, d.KomaSlotNoR, n);
  d.KomaSlotR[static_cast<std::size_t>(n)] = KomaSlotRow{};
  d.KomaSlotNoR[static_cast<std::size_t>(n)] = KomaSlotNoRow{};
  sHenkouStampUp(gUndo.HenkouStampR);
  return n;
}

// The header row's marks copied into member row r.
void marksFromHeader(SJyugyoRec& g, int r) { g.Rows[static_cast<std::size_t>(r)].KomaMark = g.Rows[0].KomaMark; }

// Only raises the row count, up to kMaxSRows; a shorter choice does not shrink the record here.
void rowsAtLeast(SJyugyoRec& g, int n) {
  if (g.RowCnt < n) g.RowCnt = static_cast<int16_t>(std::min(n, kMaxSRows));
}

int16_t jun(const std::vector<SenItem>& l, int j) { return static_cast<int16_t>(fJunItem(l, j)); }

// The room a row without one gets: the subject's room (rule A, B), the room
// named like its class, the room numbered like its class (none when there is
// no such room), for rule B the meeting room instead.
int16_t roomByClass(int16_t cls) {
  const TimetableData& d = D();
  const std::string cn = nameAt(d.ClassTbl, d.ClassCnt, cls);
  // An unnamed class is skipped, otherwise it would match the first unnamed room.
  if (!cn.empty())
    for (int i = 1; i <= d.RoomCnt; ++i)
      if (nameAt(d.RoomTbl, d.RoomCnt, i) == cn) return static_cast<int16_t>(i);
  return 0;
}
void ruleA(SRow& m, bool ruleB) {
  const TimetableData& d = D();
  // A room that the row already has wins over every rule.
  if (m.Room != 0) return;
  if (m.Lesson >= 1 && m.Lesson <= d.LessonCnt) {
    const int16_t u = d.LessonTbl[static_cast<std::size_t>(m.Lesson)].UseRoom;
    // The subject's room counts only if its number lies within the registered rooms; otherwise the
    // search goes on with the class.
    if (u >= 1 && u <= d.RoomCnt) {
      m.Room = u;
      return;
    }
  }
  if (const int16_t r = roomByClass(m.Class)) {
    m.Room = r;
    return;
  }
  // KaigiRoom is set to 0 by sSClassLoad outside meetings, so rule B then leaves the row without a
  // room.
  if (ruleB) m.Room = gSName.KaigiRoom;
  else m.Room = m.Class >= 1 && m.Class <= d.RoomCnt ? m.Class : 0;
}
// Like rule A but without looking at the subject's room, so groups split by class get rooms that
// follow their classes.
void ruleC(SRow& m) {
  if (m.Room != 0) return;
  if (const int16_t r = roomByClass(m.Class)) m.Room = r;
  else m.Room = m.Class >= 1 && m.Class <= D().RoomCnt ? m.Class : 0;
}

// Works from the top down, so a value passes through several empty rows: teachers 4, 0, 0 become
// 4, 4, 4. An empty row 1 takes the header row's value.
void fillDown(SJyugyoRec& g, int N) {
  for (int r = 1; r <= N; ++r) {
    SRow& m = g.Rows[static_cast<std::size_t>(r)];
    const SRow& p = g.Rows[static_cast<std::size_t>(r - 1)];
    if (m.Teach == 0) m.Teach = p.Teach;
    if (m.Lesson == 0) m.Lesson = p.Lesson;
  }
}

// IDMode 0 writes the group name, 1 the name of the row's subject, and any other value keeps the
// existing ID and only trims it. Mode 1 needs the subjects filled in first, which is why fillDown
// runs before it.
void writeIds(SJyugyoRec& g, int N) {
  for (int r = 1; r <= N; ++r) {
    auto& id = g.TextA[static_cast<std::size_t>(r)];
    if (gSName.IDMode == 0) id = Trim(g.Name.view());
    else if (gSName.IDMode == 1) id = nameAt(D().LessonTbl, D().LessonCnt, g.Rows[static_cast<std::size_t>(r)].Lesson);
    else id = Trim(id.view());
  }
}

// Dropping the copy also makes fSNameShortFollow read the live record again.
void finishRun() {
  gKeep = ChainKeep{};
  gSName.Step = SNameStep::Done;
}

}  // namespace

std::string fSNameTypeText(int i) {
  // Position 0 is the blank entry, so position i stands for element i - 1 of kSJyugyoTypes.
  if (i < 1 || i >= kSNameTypeCount) return "";
  return kSJyugyoTypes[i - 1];
}

std::string fSClassTypeText(int i) {
  // The class step lists entries 13 and 14 in the opposite order, so a position of this step must
  // be read with this function and not with fSNameTypeText.
  if (i == 13) return fSNameTypeText(14);
  if (i == 14) return fSNameTypeText(13);
  return fSNameTypeText(i);
}

std::vector<std::string> fSNameUnitList() {
  // With the unset entry at the front, the list position equals the number of units.
  std::vector<std::string> out{"未設定"};
  for (int i = 1; i <= kMaxKoma; ++i) out.push_back(Str(i));
  return out;
}

// ---------------------------------------------------------------- naming --

SNameView fSNameLoad() {
  const TimetableData& d = D();
  SNameView v;
  // Loading also resets shared state: the reference is dropped here, and the new and change modes
  // clear KaigiNoCount.
  gSName.RefNo = 0;
  // The steps are modal over the whole program, which keeps the main window
  // out of reach; disabling it would disable the dialogs it owns as well.
  v.name = gSNameReq.Name;
  v.ryaku1 = gSNameReq.Ryaku1;
  v.ryaku2 = gSNameReq.Ryaku2;
  v.refList.emplace_back("参照しない", 0);
  // In mode 0 the last group is the one being registered, so it is not offered as its own
  // reference.
  const int last = d.SJyugyoCnt - (mode() == 0 ? 1 : 0);
  for (int i = 1; i <= last && i < static_cast<int>(d.SJyugyoTbl.size()); ++i)
    v.refList.emplace_back(Trim(d.SJyugyoTbl[static_cast<std::size_t>(i)].Name.view()), static_cast<int16_t>(i));
  v.unitsPos = std::clamp<int>(gSNameReq.Tani, 0, kMaxKoma);
  v.nameLabel = "選択授業名";
  auto pick = [&](int group) {
    // The list holds at least the entry for no reference, so the upper bound is never negative.
    v.refPos = std::clamp(group, 0, static_cast<int>(v.refList.size()) - 1);
    fSNameRefApply(v.refPos);
  };
  switch (mode()) {
    case 1: {
      v.caption = "変更";
      v.heading = "選択・合同・展開授業の内容を変更します";
      gSName.KaigiNoCount = 0;
      v.refChecked = v.refEnabled = true;
      pick(gSNameReq.Group);
      const std::string type = validGroup(gSNameReq.Group) ? Trim(G().TextA[0].view()) : "";
      v.typePos = 1;
      // The search starts at 0, whose text is empty, so a group without a type text selects the
      // blank entry. A text that is not in the list leaves position 1.
      for (int i = 0; i < kSNameTypeCount; ++i)
        if (fSNameTypeText(i) == type) {
          v.typePos = i;
          break;
        }
      break;
    }
    case 8:
      v.caption = "会議";
      v.heading = "会議を新たに登録します";
      v.nameLabel = "　会議名";
      v.kaigiVisible = true;
      pick(gSNameReq.Group);
      v.typePos = 11;
      break;
    case 9:
    case 10:
      v.caption = mode() == 9 ? "行事の登録" : "行事の修正";
      v.heading = mode() == 9 ? "行事を選択授業として新規登録します" : "選択授業として登録してある行事を修正します";
      v.nameLabel = "　行事名";
      pick(d.SJyugyoCnt);
      v.typePos = 13;
      break;
    default:
      v.caption = "新規";
      v.heading = "選択・合同・展開授業を新たに登録します";
      gSName.KaigiNoCount = 0;
      v.typePos = 1;
      break;
  }
  v.kaigiValue = gSName.KaigiNoCount;
  return v;
}

int fSNameRefApply(int pos) {
  const TimetableData& d = D();
  const int last = d.SJyugyoCnt - (mode() == 0 ? 1 : 0);
  // A refused position returns -1 and leaves the earlier reference in force.
  if (pos < 0 || pos > last) return -1;
  gSName.RefNo = static_cast<int16_t>(pos);
  const std::string type =
      pos < static_cast<int>(d.SJyugyoTbl.size()) ? Trim(d.SJyugyoTbl[static_cast<std::size_t>(pos)].TextA[0].view()) : "";
  // Here the search starts at 1, so a blank or unknown type text yields 1.
  for (int i = 1; i < kSNameTypeCount; ++i)
    if (fSNameTypeText(i) == type) return i;
  return 1;
}

int fSNameCheck1(int pos) {
  const int last = D().SJyugyoCnt - (mode() == 0 ? 1 : 0);
  // Ticking the reference box with nothing selected proposes the group before the last. In mode 0
  // with five groups that is 4; with only the new group present it stays 0, no reference.
  if (pos == 0) pos = std::clamp(D().SJyugyoCnt - 1, 0, std::max(last, 0));
  fSNameRefApply(pos);
  return pos;
}

std::pair<bool, bool> fSNameShortFollow() {
  // The copy from the start of the chain is used because sSNameNext overwrites the names in the
  // live record. A short name follows the name if it was empty or equal to it.
  const SJyugyoRec& s = gKeep.on ? gKeep.start : G();
  const std::string name = Trim(s.Name.view());
  const std::string r1 = Trim(s.Ryaku1.view()), r2 = Trim(s.Ryaku2.view());
  return {r1.empty() || r1 == name, r2.empty() || r2 == name};
}

void sSNameTypeWrite(const std::string& text) {
  if (!validGroup(gSNameReq.Group)) return;
  SJyugyoRec& g = G();
  g.TextA[0] = text;
  g.TextB[0] = text;
  g.TextC[0] = text;
}

int fSNameCloseAsk() {
  // The numbers returned are 2 for going on to the teachers, 1 for not going on and 0 for staying.
  switch (MsgBox("続いて先生の設定を行いますか", MsgButtons::YesNoCancel, MsgIcon::None, "選択授業の設定")) {
    case MsgAnswer::Yes: return 2;
    case MsgAnswer::No: return 1;
    default: return 0;
  }
}

void sSNameNext(const SNameAnswer& a) {
  if (!validGroup(gSNameReq.Group)) {
    sSNameCancel();
    return;
  }
  sSNameTypeWrite(a.typeText);
  // The pieces are reset while KomaCnt still holds the old count; after the new count is written,
  // a shorter group would leave its last pieces out.
  if (G().KomaCnt > 0) {
    sSJKomaReset(gSNameReq.Group, 1, G().KomaCnt);
    editorRedraw();
  }
  SJyugyoRec& g = G();
  gSNameReq.Name = fQuoteReplace(a.name);
  gSNameReq.Ryaku1 = fQuoteReplace(a.ryaku1);
  gSNameReq.Ryaku2 = fQuoteReplace(a.ryaku2);
  int units = a.unitsPos;
  // A position outside the list means that the user typed the count.
  if (units < 0 || units > kMaxKoma) {
    // A typed count: a whole number 1..32, else the count the step opened with.
    const std::string t = Trim(toNarrow(a.unitsText));
    units = gSNameReq.Tani;
    // At most two digits reach stoi, so it cannot overflow. "35" passes this test but fails the
    // range test, and the opening count stays.
    if (!t.empty() && t.size() <= 2 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const int v = std::stoi(t);
      if (v >= 1 && v <= kMaxKoma) units = v;
    }
  }
  gSNameReq.Tani = static_cast<int16_t>(std::clamp(units, 0, kMaxKoma));
  const int u = gSNameReq.Tani;
  g.Name = gSNameReq.Name;
  g.Ryaku1 = gSNameReq.Ryaku1;
  g.Ryaku2 = gSNameReq.Ryaku2;
  g.KomaCnt = gSNameReq.Tani;
  // Pieces up to the new count become single blocks and keep a status they already have; those
  // above it are cleared entirely. A change from 5 to 3 units thus wipes pieces 4 and 5.
  for (int j = 1; j <= kMaxKoma; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (j <= u) {
      if (g.Stat[k] == 0) g.Stat[k] = kStatGroup;
      g.BlockId[k] = static_cast<int16_t>(j);
      g.BlockHead[k] = static_cast<int16_t>(j);
    } else {
      g.Stat[k] = g.Day[k] = g.Period[k] = g.BlockId[k] = g.BlockHead[k] = 0;
    }
    // Only the header row is marked here; the later steps copy its marks into the member rows they
    // fill.
    g.Rows[0].KomaMark.setChar(j, j <= u ? kMaru : kAki);
  }
  // Without the tick the reference is cleared, so the following steps get no ticks from another
  // group.
  gSName.RefNo = a.refChecked ? static_cast<int16_t>(a.refPos) : 0;
  gSName.IDMode = static_cast<int16_t>(a.idMode >= 0 && a.idMode <= 2 ? a.idMode : 0);
  if (meeting()) gSName.KaigiNoCount = a.kaigi ? 1 : 0;
  // The editor (loaded hidden for this when it is closed) lists the name.
  callForms(kEditor, "SentakuCHG2");
  callForms(kEditor, "ComboS.ListIndex", {static_cast<int32_t>(gSNameReq.Group)});
  // The changed step is the sign of a decision: fSNameChainSteps takes an unchanged step as a
  // cancel.
  gSName.Step = SNameStep::Teacher;
}

// ---------------------------------------------------------- choice steps --

std::string fSNameStepCaption(SNameList kind) {
  switch (kind) {
    case SNameList::Teacher:
      return meeting() ? "会議に加わる先生の設定" : event() ? "行事に加わる先生の設定" : "選択・合同・展開授業の先生設定";
    case SNameList::Subject: return meeting() ? "会議の科目設定" : "選択・合同・展開・TT授業の科目設定";
    case SNameList::Room: return meeting() ? "会議の教室設定" : "選択・合同・展開・TT授業の教室設定";
    default: return meeting() ? "会議のクラス設定" : event() ? "行事のクラスを設定" : "選択・合同・展開授業のクラス設定";
  }
}

std::string fSNameRefusal(SNameList kind, int ticked) {
  // An empty result means that the choice is accepted: 1 to kSNameMaxChoice ticks.
  if (ticked == 0) return "何も選択されていません。対象のチェックボックスをクリックして選択してください。";
  if (ticked <= kSNameMaxChoice) return "";
  switch (kind) {
    case SNameList::Teacher:
      return "選択されている先生の数が多すぎます。一つの選択授業には５０人以下を目安にして選択してください。";
    case SNameList::Class:
      return "選択されているクラスの数が多すぎます。一つの選択授業には５０以下を目安にして選択してください。";
    default: return "選択されている科目の数が多すぎます。一つの選択授業には５０以下を目安にして選択してください。";
  }
}

void sSLessonLoad() {
  if (!meeting() || !validGroup(gSNameReq.Group)) return;
  TimetableData& d = D();
  const std::string n = Trim(G().Name.view());
  // The room is settled before the subject, because a new subject record stores its number in
  // UseRoom.
  int16_t room = kaigiRoomFind();
  int16_t subj = 0;
  // The search ends at the first subject named like the group, so coming back to this step does
  // not add a second one.
  for (int i = 1; i <= d.LessonCnt && !subj; ++i)
    if (nameAt(d.LessonTbl, d.LessonCnt, i) == n) subj = static_cast<int16_t>(i);
  if (room == 0) {
    room = roomAppend(kKaigiRoom);
    callForms(kEditor, "Form_Paint");
  }
  if (subj == 0) {
    if (LessonRec* l = fNameAppend(d.LessonTbl, d.LessonCnt)) {
      subj = d.LessonCnt;
      sNameRecFrame(*l, subj);
      l->Name = n;
      l->Ryaku1 = n;
      l->Ryaku2 = hm::Left(n, 8);
      l->Syuyou = 1;
      l->UseRoom = room;
      // The slot rows of the new subject must exist and be empty before anything reads them by its
      // number.
      sSlotRowsFit(d.KomaSlotL, d.KomaSlotNoL, subj);
      d.KomaSlotL[static_cast<std::size_t>(subj)] = KomaSlotRow{};
      d.KomaSlotNoL[static_cast<std::size_t>(subj)] = KomaSlotNoRow{};
      sHenkouStampUp(gUndo.HenkouStampL);
      callForms(kEditor, "Form_Paint");
    }
  }
  gSName.KaigiRoom = room;
}

void sSRoomLoad() {
  // This step only looks the room up and adds none; 0 leaves it without a tick.
  if (meeting() && validGroup(gSNameReq.Group)) gSName.KaigiRoom = kaigiRoomFind();
}

void sSClassLoad() {
  // Both are cleared before the mode test, so numbers from an earlier meeting cannot reach an
  // ordinary group.
  gSName.KaigiClass = gSName.KaigiRoom = 0;
  if (!meeting() || !validGroup(gSNameReq.Group)) return;
  TimetableData& d = D();
  const std::string n = Trim(G().Name.view());
  for (int i = 1; i <= d.ClassCnt && !gSName.KaigiClass; ++i) {
    const std::string c = nameAt(d.ClassTbl, d.ClassCnt, i);
    if (c == n || c == kKaigi || c == kKaigiRoom) gSName.KaigiClass = static_cast<int16_t>(i);
  }
  gSName.KaigiRoom = kaigiRoomFind();
  // If the append is refused, KaigiClass stays 0 and fSNamePreTicks adds no tick for it.
  if (gSName.KaigiClass == 0) {
    if (ClassRec* c = fNameAppend(d.ClassTbl, d.ClassCnt)) {
      const int16_t k = d.ClassCnt;
      sNameRecFrame(*c, k);
      c->Name = n;
      c->Ryaku1 = n;
      c->Ryaku2 = hm::Left(n, 8);
      c->Syuyou = 1;
      sSlotRowsFit(d.KomaSlotC, d.KomaSlotNoC, k);
      d.KomaSlotC[static_cast<std::size_t>(k)] = KomaSlotRow{};
      d.KomaSlotNoC[static_cast<std::size_t>(k)] = KomaSlotNoRow{};
      sHenkouStampUp(gUndo.HenkouStampC);
      gSName.KaigiClass = k;
    }
  }
  // A room missing at this point is made under the group's name, whereas the subject step uses
  // 会議室.
  if (gSName.KaigiRoom == 0) gSName.KaigiRoom = roomAppend(n);
  callForms(kEditor, "Form_Paint");
}

std::vector<int16_t> fSNamePreTicks(SNameList kind) {
  std::vector<int16_t> out;
  const int cnt = countOf(kind);
  auto add = [&](int16_t v) {
    // Zeros, numbers beyond the table and repeats are dropped while the order is kept: reference
    // rows 3, 0, 3, 5 give ticks 3, 5.
    if (v >= 1 && v <= cnt && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  };
  if (meeting()) {
    if (kind == SNameList::Subject && validGroup(gSNameReq.Group)) {
      const std::string n = Trim(G().Name.view());
      for (int i = 1; i <= cnt; ++i)
        if (nameAt(D().LessonTbl, D().LessonCnt, i) == n) {
          add(static_cast<int16_t>(i));
          break;
        }
    }
    if (kind == SNameList::Room) add(gSName.KaigiRoom);
    if (kind == SNameList::Class) add(gSName.KaigiClass);
  }
  // The meeting's own entry is added first, so it comes before those of the reference group.
  for (int16_t v : refItems(kind)) add(v);
  return out;
}

void sSTeachNext(const JunModel& m) {
  gJunList.JunTea = m.fHandOver(kSNameMaxChoice);
  const int n = fJunCount(gJunList.JunTea);
  // The teacher count starts JunRows afresh; the later steps only raise it, so in the end it is
  // the largest of the lists.
  gJunList.JunRows = static_cast<int16_t>(n);
  // The ticks are stored by teacher number, so element 0 is a filler and the size is one more than
  // the count.
  gChkList.TeachChk.assign(static_cast<std::size_t>(m.count()) + 1, JunRec{});
  for (int i = 1; i <= m.count(); ++i) gChkList.TeachChk[static_cast<std::size_t>(i)].Chk = m.ticked(i) ? 1 : 0;
  SJyugyoRec& g = G();
  rowsAtLeast(g, n);
  for (int r = 1; r <= rowsOf(g); ++r) {
    SRow& row = g.Rows[static_cast<std::size_t>(r)];
    // Rows beyond the choice lose their teacher. Those still in use at the end get the one above
    // from fillDown in fSClassNext.
    if (r > n) {
      row.Teach = 0;
    } else {
      row.Teach = jun(gJunList.JunTea, r);
      marksFromHeader(g, r);
    }
  }
  editorRedraw();
  // Events have neither subject nor room step and go straight to the classes.
  gSName.Step = event() ? SNameStep::Class : SNameStep::Subject;
}

void sSLessonChanged(const JunModel& m) {
  gJunList.JunLsn = m.fHandOver(0);
  const int n = m.MaxJun();
  // Runs while the user is still ticking. Removing a tick does not lower JunRows, and a choice
  // above the limit leaves it as it is.
  if (n <= kSNameMaxChoice && n > gJunList.JunRows) gJunList.JunRows = static_cast<int16_t>(n);
}

std::string fSLessonLabel() {
  const TimetableData& d = D();
  const int nT = fJunCount(gJunList.JunTea), nS = fJunCount(gJunList.JunLsn);
  std::string out = " ", subj;
  // Teacher A with subjects X and Y gives " A(X)、(Y)": rows without a teacher show only their
  // subject, and rows without a subject of their own repeat the last one.
  for (int i = 1; i <= gJunList.JunRows; ++i) {
    if (i <= nS) subj = nameAt(d.LessonTbl, d.LessonCnt, jun(gJunList.JunLsn, i));
    if (i > 1) out += "、";
    if (i <= nT) out += nameAt(d.TeachTbl, d.TeachCnt, jun(gJunList.JunTea, i));
    if (!subj.empty()) out += "(" + subj + ")";
  }
  return out;
}

void sSLessonNext(const JunModel& m, bool roomNext) {
  TimetableData& d = D();
  // The flag is only ever set here, never cleared, and it goes to the subject record itself, so it
  // holds beyond this group.
  if (gSName.KaigiNoCount != 0)
    for (int i = 1; i <= m.count() && i <= d.LessonCnt; ++i)
      if (m.ticked(i)) d.LessonTbl[static_cast<std::size_t>(i)].NoCount = 1;
  gJunList.JunLsn = m.fHandOver(kSNameMaxChoice);
  const int n = fJunCount(gJunList.JunLsn);
  if (n > gJunList.JunRows) gJunList.JunRows = static_cast<int16_t>(n);
  SJyugyoRec& g = G();
  rowsAtLeast(g, n);
  for (int r = 1; r <= rowsOf(g); ++r) {
    SRow& row = g.Rows[static_cast<std::size_t>(r)];
    if (r <= n) {
      row.Lesson = jun(gJunList.JunLsn, r);
      marksFromHeader(g, r);
    } else {
      // Going down the rows, this repeats the last chosen subject to the end. With nothing chosen,
      // row 1 takes the header row's value.
      row.Lesson = g.Rows[static_cast<std::size_t>(r - 1)].Lesson;
    }
  }
  editorRedraw();
  if (roomNext) {
    gSName.Step = SNameStep::Room;
  } else {
    // Skipping the room step replaces the room list, so rooms of an earlier run do not count; the
    // class step then finds rooms by its rules.
    gJunList.JunRom = fJunEmpty(d.RoomCnt);
    gSName.Step = SNameStep::Class;
  }
}

void sSRoomChanged(const JunModel& m) {
  gJunList.JunRom = m.fHandOver(0);
  const int n = m.MaxJun();
  if (n <= kSNameMaxChoice && n > gJunList.JunRows) gJunList.JunRows = static_cast<int16_t>(n);
}

std::string fSRoomLabel() { return fLblTeachRooms(); }

void sSRoomNext(const JunModel& m) {
  gJunList.JunRom = m.fHandOver(kSNameMaxChoice);
  const int n = fJunCount(gJunList.JunRom);
  if (n > gJunList.JunRows) gJunList.JunRows = static_cast<int16_t>(n);
  SJyugyoRec& g = G();
  rowsAtLeast(g, n);
  for (int r = 1; r <= rowsOf(g); ++r) {
    SRow& row = g.Rows[static_cast<std::size_t>(r)];
    if (r <= n) {
      row.Room = jun(gJunList.JunRom, r);
      // The row may be new, added by rowsAtLeast just above, so it needs the header's marks as
      // well.
      marksFromHeader(g, r);
    } else {
      row.Room = g.Rows[static_cast<std::size_t>(r - 1)].Room;
    }
  }
  editorRedraw();
  gSName.Step = SNameStep::Class;
}

std::pair<int, int> fSClassTypePreset() {
  // The pair is the option button and the type position. Only a new group derives them from its
  // type text; the other modes open with 0 and 1.
  if (mode() != 0 || !validGroup(gSNameReq.Group)) return {0, 1};
  const std::string t = Trim(G().TextA[0].view());
  int pos = -1;
  // The whole list is searched without stopping, so the last match counts.
  for (int i = 1; i < kSNameTypeCount; ++i)
    if (fSClassTypeText(i) == t) pos = i;
  if (pos < 0) return {0, 14};
  if (t == "ＴＴ(ﾁｰﾑﾃｨｰﾁﾝｸﾞ)") return {3, pos};
  if (t == "少人数指導") return {6, pos};
  if (t == "研修" || t == "行事") return {9, pos};
  return {0, pos};
}

int fSClassOptionType(int option) {
  switch (option) {
    case 0:
    case 1:
    case 2: return 1;
    case 3: return 3;
    case 5: return 2;
    case 6: return 4;
    // Other options, such as 9 with its free type text, have no fixed type position.
    default: return -1;
  }
}

void sSClassTypeWrite(const std::string& text) {
  // Writes TextA alone, while sSNameTypeWrite sets all three header texts.
  if (validGroup(gSNameReq.Group)) G().TextA[0] = text;
}

bool fSClassNext(const JunModel& m, const SClassAnswer& a) {
  TimetableData& d = D();
  const int teachers = fJunCount(gJunList.JunTea);
  const int16_t eg = gSNameReq.Group;
  if (!validGroup(eg)) {
    sSNameCancel();
    return true;
  }
  // Small groups need the units once per teacher: 8 units with 5 teachers make 40 pieces and are
  // refused. Nothing has been written yet, so the step can simply stay open.
  if (a.option == 6 && G().KomaCnt * std::max(teachers, 1) > kMaxKoma) {
    MsgBox("単位数と先生の数の積が３２を超えるため登録できません。", MsgButtons::OK, MsgIcon::Exclamation,
           "選択授業の設定");
    return false;
  }
  gChkList.ClassChk.assign(static_cast<std::size_t>(m.count()) + 1, JunRec{});
  for (int i = 1; i <= m.count(); ++i) gChkList.ClassChk[static_cast<std::size_t>(i)].Chk = m.ticked(i) ? 1 : 0;
  std::string T;
  switch (a.option) {
    case 6: T = "少人数指導"; break;
    case 5: T = "男女別展開"; break;
    case 3: T = "ＴＴ(ﾁｰﾑﾃｨｰﾁﾝｸﾞ)"; break;
    case 9: T = a.typeText; break;
    default: T = kTogether; break;
  }
  // A meeting keeps its own type whatever option was chosen.
  if (meeting()) T = kKaigi;
  gJunList.JunCls = m.fHandOver(kSNameMaxChoice);
  const int n = fJunCount(gJunList.JunCls);
  if (n > gJunList.JunRows) gJunList.JunRows = static_cast<int16_t>(n);
  const int b = a.block == 3 ? 3 : a.block == 2 ? 2 : 1;
  SJyugyoRec& g = G();
  if (a.option == 6) {
    // 2 units with 3 teachers become 6 pieces. The loop below marks the header row too, so that
    // later copies by marksFromHeader include the added pieces.
    g.KomaCnt = static_cast<int16_t>(g.KomaCnt * teachers);
    const int top = std::max<int>(rowsOf(g), gJunList.JunRows);
    for (int r = 0; r <= std::min(top, kMaxSRows); ++r)
      for (int j = 1; j <= g.KomaCnt; ++j) g.Rows[static_cast<std::size_t>(r)].KomaMark.setChar(j, kMaru);
  }
  const int K = std::clamp<int>(g.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= K; ++j) {
    const auto k = static_cast<std::size_t>(j);
    g.BlockId[k] = g.BlockHead[k] = static_cast<int16_t>(j);
    // Earlier day and period placings are dropped, since the blocks are laid out anew.
    g.Day[k] = g.Period[k] = 0;
    // Only whole blocks are joined: 7 pieces in blocks of 3 give blocks 1 to 3 and 4 to 6, and
    // piece 7 stays single.
    if (b > 1 && j <= b * (K / b)) {
      const int pos = j % b;
      if (pos == 1) {
        g.Stat[k] = static_cast<int16_t>(int{kStatGroup} + int{kPlaceFirst});
      } else {
        g.Stat[k] = static_cast<int16_t>(int{kStatGroup} + (pos == 0 ? int{kPlaceLast} : int{kPlaceMiddle}));
        // Taking the number from the piece before passes the first piece's number through the
        // block: pieces 4, 5 and 6 all get BlockId 4.
        g.BlockId[k] = g.BlockId[k - 1];
      }
    } else {
      g.Stat[k] = kStatGroup;
    }
  }
  auto cls = [&](int p) { return jun(gJunList.JunCls, p); };
  // How the chosen classes form groups: 0 one group, else classes per group.
  int per = 0;
  // Splitting needs a new group that is also the last one, because the copies are written to the
  // numbers right after it and would overwrite existing groups.
  if (mode() == 0 && eg == d.SJyugyoCnt) {
    if ((a.option == 3 || a.option == 6) && n >= 2) per = 1;
    else if ((a.option == 1 || a.option == 5) && n >= 3) per = 2;
    else if (a.option == 2 && n >= 2) per = 3;
  }
  if (per == 0) {
    int N = std::max<int>(rowsOf(g), n);
    for (int r = 1; r <= N; ++r) {
      SRow& row = g.Rows[static_cast<std::size_t>(r)];
      if (r > n) {
        // The class is cleared first; the second loop then refills those rows that JunRows keeps
        // in use.
        row.Class = 0;
        continue;
      }
      row.Class = cls(r);
      // The meeting room is set before rule A, which leaves a row that has a room alone.
      if (meeting() && row.Class == gSName.KaigiClass) row.Room = gSName.KaigiRoom;
      ruleA(row, false);
      marksFromHeader(g, r);
    }
    N = std::clamp<int>(gJunList.JunRows, 0, kMaxSRows);
    // When teachers, subjects or rooms outnumber the classes, the remaining rows repeat the last
    // class, and rule B finds their rooms.
    for (int r = n + 1; r <= N; ++r) {
      SRow& row = g.Rows[static_cast<std::size_t>(r)];
      row.Class = g.Rows[static_cast<std::size_t>(r - 1)].Class;
      ruleA(row, true);
    }
    fillDown(g, N);
    // The row count becomes the largest number of choices, so surplus rows of a changed group fall
    // out of use.
    g.RowCnt = static_cast<int16_t>(N);
    g.TextA[0] = T;
    writeIds(g, N);
  } else {
    // The number of groups, rounded up: 5 classes give 5 groups singly, 3 in pairs and 2 in
    // threes.
    const int h = per == 1 ? n : per == 2 ? (n + 1) / 2 : (n % 3 > 0 ? n / 3 + 1 : n / 3);
    if (per > 1) rowsAtLeast(g, per);
    const int N = rowsOf(g);
    // A full copy is needed because the resize below may move the table and leave g dangling.
    const SJyugyoRec base = g;
    // The group count is stored in 16 bits, hence the cap; groups beyond it are not created.
    const int newCnt = std::min<int>(d.SJyugyoCnt + h - 1, 32767);
    if (static_cast<int>(d.SJyugyoTbl.size()) < newCnt + 1) d.SJyugyoTbl.resize(static_cast<std::size_t>(newCnt) + 1);
    for (int k = 1; eg + k <= newCnt; ++k) {
      d.SJyugyoTbl[static_cast<std::size_t>(eg + k)] = base;
      d.SJyugyoTbl[static_cast<std::size_t>(eg + k)].No = static_cast<int16_t>(eg + k);
    }
    d.SJyugyoCnt = static_cast<int16_t>(newCnt);
    for (int k = 0; eg + k <= newCnt; ++k) {
      SJyugyoRec& s = d.SJyugyoTbl[static_cast<std::size_t>(eg + k)];
      // A name "選択" split three ways becomes "選択1", "選択2" and "選択3". The first group is renamed as
      // well.
      if (gOpt.AUTONUM == 0) s.Name = Trim(s.Name.view()) + std::to_string(k + 1);
      for (int r = 1; r <= per && r <= N; ++r) {
        SRow& row = s.Rows[static_cast<std::size_t>(r)];
        // In pairs, group k = 1 takes classes 3 and 4. With 5 classes the third group finds only
        // class 5, and its second row repeats it.
        const int p = per * k + r;
        if (p <= n) {
          row.Class = cls(p);
          ruleC(row);
        } else {
          const SRow& prev = s.Rows[static_cast<std::size_t>(r - 1)];
          row.Class = prev.Class;
          if (row.Room == 0) row.Room = prev.Room;
        }
        marksFromHeader(s, r);
      }
      // Rows beyond the group's classes, needed for further teachers or subjects, take the class
      // above and its room if they have none.
      for (int r = per + 1; r <= N; ++r) {
        SRow& row = s.Rows[static_cast<std::size_t>(r)];
        const SRow& prev = s.Rows[static_cast<std::size_t>(r - 1)];
        row.Class = prev.Class;
        if (row.Room == 0) row.Room = prev.Room;
      }
      fillDown(s, N);
      s.TextA[0] = T;
      writeIds(s, N);
    }
    callForms(kEditor, "SentakuCHG2");
  }
  editorRedraw();
  mainEnable(true);
  // For events the tick lists stay filled, so they can still be read after the chain ends.
  if (!event()) gChkList.ClassChk.clear();
  if (!event()) gChkList.TeachChk.clear();
  if (meeting())
    MsgBox("会議を登録しました。会議の曜日と時間を指定する場合は、選択授業のウインドウで確定授業として配置します",
           MsgButtons::OK, MsgIcon::None, "登録終了");
  gSName.Step = SNameStep::Done;
  return true;
}

void sSNameCancel() {
  const SNameStep at = gSName.Step;
  // The code tells where the chain stopped. The subject and room steps have none and keep the
  // earlier value, which fSNameChainSteps turns into 1 if it is 0.
  gSNameReq.Result = at == SNameStep::Naming ? 1 : at == SNameStep::Teacher ? 2 : at == SNameStep::Class ? 4
                                                                                                         : gSNameReq.Result;
  const bool memory = gUndo.ItteMode != kItteOff;
  if (memory) sItteModosu();
  // An event's caller takes its own group back; with the memory on the
  // undo did everything.
  if (!event() || !memory) keepRestore();
  // The slot records are derived from the tables, so they are rebuilt only after the undo and the
  // restore.
  sKomaGridSET();
  gChkList = JunLists{};
  editorRedraw();
  callForms(kEditor, "SentakuCHG2");
  mainEnable(true);
  gSName.Step = SNameStep::Done;
  gSName.Cancelled = true;
  // The copy is only switched off here; finishRun releases it when the loop has ended.
  gKeep.on = false;
}

// ---------------------------------------------------------------- running --

bool fSNameChainSteps(SNameStepUi& ui) {
  if (!validGroup(gSNameReq.Group)) return false;
  // The copy must be made before the first window, since loading a step can already append
  // records.
  keepBegin();
  gSName.Cancelled = false;
  gSName.Step = SNameStep::Naming;
  gJunList.JunRows = 0;
  while (gSName.Step != SNameStep::Done) {
    const SNameStep at = gSName.Step;
    const bool ok = ui.sShowStep(at);
    if (!ok && at == SNameStep::Naming) {
      // Nothing shown, nothing written: the caller takes its step back.
      finishRun();
      mainEnable(true);
      return false;
    }
    // A window that could not be shown or closed without a decision ends
    // the chain as a cancel would.
    if (!ok || gSName.Step == at) {
      // The step is put back to the one that was shown, because sSNameCancel derives the result
      // code from it.
      gSName.Step = at;
      sSNameCancel();
      if (gSNameReq.Result == 0) gSNameReq.Result = 1;
    }
  }
  mainEnable(true);
  // A cancel has already rebuilt the slot records, so only a completed run needs it here.
  if (gSNameReq.Result == 0) sKomaGridSET();
  finishRun();
  return true;
}

int16_t fSNameChainRun(SNameEntry entry, int16_t group) {
  TimetableData& d = D();
  SNameChain* chain = fSNameChain();
  auto append = [&](const std::string& stem) {
    d.DataChanged = 1;
    // The undo memory is given the new number before the count rises.
    sItteKiokuSJyu(d.SJyugyoCnt + 1);
    const int16_t n = ++d.SJyugyoCnt;
    if (static_cast<int>(d.SJyugyoTbl.size()) < n + 1) d.SJyugyoTbl.resize(static_cast<std::size_t>(n) + 1);
    SJyugyoRec g = d.SJyugyoTmpl;
    g.No = n;
    // The template supplies everything else; number, school week, names and the first piece are
    // set for this record.
    g.Grid = d.SchoolGrid;
    const std::string name = stem + std::to_string(n);
    g.Name = name;
    g.Ryaku1 = "";
    g.Ryaku2 = "";
    for (int r : {0, 1}) g.TextA[static_cast<std::size_t>(r)] = g.TextB[static_cast<std::size_t>(r)] =
        g.TextC[static_cast<std::size_t>(r)] = "";
    g.KomaCnt = 1;
    g.Stat[1] = kStatGroup;
    g.BlockId[1] = 1;
    g.BlockHead[1] = 1;
    d.SJyugyoTbl[static_cast<std::size_t>(n)] = g;
    return n;
  };
  auto fromRecord = [&](int16_t g, int16_t m) {
    // Leaves gSNameReq.Tani alone; the callers set the units in their own way.
    const SJyugyoRec& s = d.SJyugyoTbl[static_cast<std::size_t>(g)];
    gSNameReq.Name = Trim(s.Name.view());
    gSNameReq.Ryaku1 = Trim(s.Ryaku1.view());
    gSNameReq.Ryaku2 = Trim(s.Ryaku2.view());
    gSNameReq.Group = g;
    gSNameReq.Mode = m;
  };
  switch (entry) {
    case SNameEntry::Kaigi: {
      if (d.ClassCnt < 1) {
        MsgBox("簡単設定でクラスなどを登録してから使用してください", MsgButtons::OK, MsgIcon::Information,
               "クラス未登録");
        return -1;
      }
      if (MsgBox("会議を選択授業として登録します", MsgButtons::OKCancel, MsgIcon::None, "確認") != MsgAnswer::OK)
        return -1;
      // The step is opened and the tables are remembered before the append, because the meeting
      // steps may also add a class, a room and a subject.
      sItteStepOpen();
      sItteKiokuCls(0);
      sItteKiokuLes(0);
      sItteKiokuTea(0);
      sItteKiokuRoom(0);
      sItteKiokuJyu(0);
      sItteKiokuSJyu(0);
      fFormShow(kEditor, false);
      DoEvents();
      const int16_t n = append("会議");
      callForms(kEditor, "ComboS_AddItem", {Trim(d.SJyugyoTbl[static_cast<std::size_t>(n)].Name.view()),
                                            static_cast<int32_t>(n)});
      callForms(kEditor, "ComboS.ListIndex", {static_cast<int32_t>(n)});
      gSNameReq = {kKaigi, kKaigi, kKaigi, 1, n, 8};
      break;
    }
    case SNameEntry::EditorChange:
      // Without a group to change, the request becomes a new registration.
      if (!validGroup(group)) return fSNameChainRun(SNameEntry::EditorAdd);
      sItteStepOpen();
      d.DataChanged = 1;
      sItteKiokuSJyu(group);
      fromRecord(group, 1);
      gSNameReq.Tani = d.SJyugyoTbl[static_cast<std::size_t>(group)].KomaCnt;
      break;
    case SNameEntry::TileAdd:
    case SNameEntry::EditorAdd: {
      const int16_t n = sSJyuAdd();
      if (entry == SNameEntry::TileAdd) {
        // The tile list leaves the short names to the naming step.
        d.SJyugyoTbl[static_cast<std::size_t>(n)].Ryaku1 = "";
        d.SJyugyoTbl[static_cast<std::size_t>(n)].Ryaku2 = "";
      } else {
        callForms(kEditor, "ComboS_AddItem", {Trim(d.SJyugyoTbl[static_cast<std::size_t>(n)].Name.view()),
                                            static_cast<int32_t>(n)});
        callForms(kEditor, "ComboS.ListIndex", {static_cast<int32_t>(n)});
      }
      // The unit count of the previous request is offered again; a value outside 1 to kMaxKoma
      // gives 4.
      const int16_t keepUnits = gSNameReq.Tani;
      fromRecord(n, 0);
      gSNameReq.Tani = keepUnits >= 1 && keepUnits <= kMaxKoma ? keepUnits : 4;
      break;
    }
  }
  gSNameReq.Result = 0;
  gSName.Cancelled = false;
  // A change appends no group, so its count is already the earlier one; the other entries have
  // added exactly one by now.
  const int16_t groupsBefore = static_cast<int16_t>(d.SJyugyoCnt - (entry == SNameEntry::EditorChange ? 0 : 1));
  // Without an installed chain its first window is shown by name.
  const bool shown = fSNameChainRun();
  // Without an installed chain the result code alone tells of a cancel.
  if (!chain && gSNameReq.Result != 0) gSName.Cancelled = true;
  if (!shown) {
    // No chain window: the registration is taken back as a cancel would.
    gSNameReq.Result = 1;
    gSName.Cancelled = true;
    // With the undo memory off nothing was remembered, so the group is dropped by setting the
    // count back.
    if (gUndo.ItteMode != kItteOff) sItteModosu();
    else d.SJyugyoCnt = groupsBefore;
    sKomaGridSET();
    callForms(kEditor, "SentakuCHG2");
  }
  DoEvents();
  // 1 stands for cancelled and 0 for completed; -1 is returned above when a meeting is not
  // started.
  return gSName.Cancelled ? 1 : 0;
}

}  // namespace hm
