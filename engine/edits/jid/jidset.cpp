/*
 * Builds lesson ids from the ticked items of a JidState and writes them to single lessons (the J
 * functions) or to the rows of groups (the S functions). Target decides which records are picked,
 * compose joins the item texts in tick order, and storeJ or storeS writes the result. Texts that
 * span a group are made beforehand by wideTexts and handed to compose. The setters open an undo
 * step before their first write, while the previews compose without writing. Target 5 rewrites the
 * present ids through fAtoBHenkou instead, and 8 and 9 blank them.
 */
#include "engine/edits/jid/jidset.h"

#include <vector>

#include "common/celltext.h"
#include "common/globals.h"
#include "common/crlfcut.h"
#include "common/itte.h"
#include "platform/text.h"

namespace hm {
namespace {

struct Names {
  std::string Name, R1, R2;
};

template <class Rec>
Names namesOf(const std::vector<Rec>& tbl, int i) {
  // A reference outside the table yields three empty names, so the item adds nothing to the id
  // instead of reading past the end.
  if (i < 0 || i >= static_cast<int>(tbl.size())) return {};
  return {tbl[i].Name.str(), tbl[i].Ryaku1.str(), tbl[i].Ryaku2.str()};
}

Names names(int item, int cls, int room, int les, int tea) {
  const TimetableData& d = gData;
  switch (item) {
    case kJidClass: return namesOf(d.ClassTbl, cls);
    case kJidRoom: return namesOf(d.RoomTbl, room);
    case kJidLesson: return namesOf(d.LessonTbl, les);
    case kJidTeach: return namesOf(d.TeachTbl, tea);
    default: return {};
  }
}

// The per-row forms: 0..2 name/short 1/short 2, 3 last two, 4 last one,
// 6 fncMojiLine width 2, 7 first one.
std::string rowForm(const Names& n, int form) {
  std::string t = Trim(n.Name);
  switch (form) {
    case 0: return t;
    case 1: return Trim(n.R1);
    case 2: return Trim(n.R2);
    case 3: return Trim(Right(t, 2));
    case 4: return Right(t, 1);
    case 6: return fncMojiLine(t, 2, 1);
    case 7: return Left(t, 1);
    default: return "";
  }
}

// Gate for compose and wideTexts: a form that the item does not offer adds no text. Forms 11 to 13
// need group, so a single lesson never reaches the wide texts, which are empty there.
bool formAllowed(int item, int form, bool group) {
  switch (item) {
    case kJidClass: return (form >= 0 && form <= 4) || (group && (form == 11 || form == 13));
    case kJidRoom: return (form >= 0 && form <= 3) || form == 6 || (group && (form == 12 || form == 13));
    case kJidLesson:
    case kJidTeach: return (form >= 0 && form <= 2) || form == 6 || form == 7 || (group && (form == 12 || form == 13));
    default: return false;
  }
}

int rowRef(const SRow& r, int item) {
  switch (item) {
    case kJidClass: return r.Class;
    case kJidRoom: return r.Room;
    case kJidLesson: return r.Lesson;
    case kJidTeach: return r.Teach;
    default: return 0;
  }
}

// One pass per dash form, each over the result of the one before. The last form is also the long
// vowel mark, so コーナー becomes コナ.
std::string removeDashes(std::string s) {
  for (const char* dash : {"-", "－", "ー"}) {
    std::string out;
    size_t pos = 0, at;
    std::string_view dv(dash);
    while ((at = s.find(dv, pos)) != std::string::npos) {
      out.append(s, pos, at - pos);
      pos = at + dv.size();
    }
    out.append(s, pos, std::string::npos);
    s = std::move(out);
  }
  return s;
}

// The group-wide text of one item (options 12, 13; 11 for the class).
std::string groupWide(int sj, int item, int form) {
  const SJyugyoRec& g = gData.SJyugyoTbl[sj];
  if (item == kJidClass && form == 11) return fJidClassList(sj);
  std::string out;
  int rows = std::min<int>(g.RowCnt, kMaxSRows);
  for (int k = 1; k <= rows; ++k) {
    int ref = rowRef(g.Rows[k], item);
    // Each distinct reference gives one piece, at its first row: teachers 4, 7, 4 give the pieces
    // of 4 and 7. Rows are compared by number, so two records that share a name both appear.
    bool seen = false;
    for (int j = 1; j < k; ++j) seen = seen || rowRef(g.Rows[j], item) == ref;
    if (seen) continue;
    Names n = names(item, g.Rows[k].Class, g.Rows[k].Room, g.Rows[k].Lesson, g.Rows[k].Teach);
    std::string piece;
    if (form == 13) piece = n.R2;
    else if (item == kJidRoom) piece = fncMojiLine(Trim(removeDashes(n.Name)), 2, 1);
    else piece = fncMojiLine(Trim(n.Name), 2, 1);
    out += Trim(piece);
  }
  return out;
}

bool isGroupWide(int item, int form) { return item <= kJidTeach && form >= 11; }

// The remainder of form by 3 picks the name field. Forms 0 to 2 bring its first n characters to
// length n, and 3 to 5 drop the last n: with form 4 and n 2, a Ryaku1 of ABCDE gives ABC. When n
// or fewer characters are there, fncMojiLine makes the text instead.
std::string groupNamePart(const SJyugyoRec& g, int form, int n) {
  std::string field;
  switch (form % 3) {
    case 0: field = g.Name.str(); break;
    case 1: field = g.Ryaku1.str(); break;
    default: field = g.Ryaku2.str(); break;
  }
  if (form >= 0 && form <= 2) return FixLen(Left(field, n), n);
  if (form >= 3 && form <= 5) {
    int l = Len(Trim(field));
    if (l > n) return Left(field, l - n);
    return fncMojiLine(field, 1, 1);
  }
  return "";
}

struct Ref {
  int cls = 0, room = 0, les = 0, tea = 0;
};

// One composition. wide holds the group-wide texts (group mode only).
std::string compose(const JidState& st, const Ref& r, const SJyugyoRec* g,
                    const std::array<std::string, kJidItems>& wide) {
  bool group = st.Mode != 0;
  int ticked = 0;
  for (int i = 0; i < kJidItems; ++i) ticked += st.Order[i] != 0;
  std::string out;
  // Runs one number past the tick count, so two items with orders 2 and 3 both come out though no
  // item has 1. With orders 1 and 4 the second would be left out.
  for (int s = 1; s <= ticked + 1; ++s) {
    for (int i = 0; i < kJidItems; ++i) {
      if (st.Order[i] != s) continue;
      if (i == kJidText) {
        out += st.Text;
      } else if (i == kJidSName) {
        if (group && g) out += groupNamePart(*g, st.Form[i], st.LetterN);
      } else if (formAllowed(i, st.Form[i], group)) {
        if (isGroupWide(i, st.Form[i])) out += Trim(wide[i]);
        else out += rowForm(names(i, r.cls, r.room, r.les, r.tea), st.Form[i]);
      }
    }
  }
  return out;
}

std::array<std::string, kJidItems> wideTexts(const JidState& st, int sj) {
  std::array<std::string, kJidItems> w;
  for (int i = kJidClass; i <= kJidTeach; ++i)
    if (st.Order[i] != 0 && formAllowed(i, st.Form[i], true) && isGroupWide(i, st.Form[i]))
      w[i] = groupWide(sj, i, st.Form[i]);
  return w;
}

// The three fields get the same text, but the pick tests and the replacement read Jid alone.
void storeJ(JyugyoRec& j, const std::string& composed) {
  std::string t = sCrLfCut(composed);
  j.Jid = t;
  j.Jid2 = t;
  j.JidRyaku = t;
}

void storeS(SJyugyoRec& g, int k, const std::string& composed) {
  std::string t = sCrLfCut(composed);
  g.TextA[k] = t;
  g.TextB[k] = t;
  g.TextC[k] = t;
}

// Has to run before the first store, so that what is recorded is the state before the change.
void openStep(bool group) {
  sItteStepOpen();
  if (group) sItteKiokuSJyu(0);
  else sItteKiokuJyu(0);
}

// Records start at element 1, so the last usable index is the size less one. An empty table gives
// -1 and the loops do not run.
int jyuCount() { return std::min<int>(gData.JyugyoCnt, static_cast<int>(gData.JyugyoTbl.size()) - 1); }
int sjyuCount() { return std::min<int>(gData.SJyugyoCnt, static_cast<int>(gData.SJyugyoTbl.size()) - 1); }

}  // namespace

// Pairs apply in table order, each to the result of the one before: with 1→2 and then 2→3, the
// text 1 ends as 3. Within one pair the inserted text is not searched again, so a→aa comes to an
// end. Without pairs the text returns untrimmed.
std::string fAtoBHenkou(const std::string& text) {
  int n = std::min<int>(gOpt.AtoBMAX, OptionData::kJidPairRows);
  if (n <= 0) return text;
  std::string t = text;
  for (int i = 1; i <= n; ++i) {
    std::string a = Trim(gOpt.JidPair[i][1]);
    std::string b = Trim(gOpt.JidPair[i][2]);
    if (!a.empty()) {
      std::string out;
      size_t pos = 0, at;
      while ((at = t.find(a, pos)) != std::string::npos) {
        out.append(t, pos, at - pos);
        out += b;
        pos = at + a.size();
      }
      out.append(t, pos, std::string::npos);
      t = std::move(out);
    }
    t = Trim(t);
  }
  return t;
}

// The first name goes in whole, later ones as what fncClsTail makes of them with the shared head.
// The head comes from two neighbouring names that differ and is kept once it is not empty. A name
// equal to the one just before is skipped, and a class seen in an earlier row adds no text.
std::string fJidClassList(int sj) {
  const SJyugyoRec& g = gData.SJyugyoTbl[sj];
  std::string result, prev, head;
  int rows = std::min<int>(g.RowCnt, kMaxSRows);
  for (int k = 1; k <= rows; ++k) {
    int c = g.Rows[k].Class;
    Names n = namesOf(gData.ClassTbl, c);
    std::string name = Trim(n.Name);
    if (name == prev) continue;
    if (!prev.empty() && head.empty()) head = fncClsHead(prev, n.Name);
    std::string piece;
    if (result.empty()) {
      piece = name;
    } else {
      piece = fncClsTail(n.Name, head);
      for (int j = 1; j < k; ++j)
        if (g.Rows[j].Class == c) piece.clear();
    }
    prev = name;
    result += Trim(piece);
  }
  return result;
}

void sJIDSetJ(const JidState& st) {
  openStep(false);
  TimetableData& d = gData;
  int cnt = jyuCount();
  std::array<std::string, kJidItems> none;
  if (st.Target == 8 || st.Target == 9) {
    for (int i = 1; i <= cnt; ++i)
      if (st.Target == 9 || i == st.WorkJyuNo) storeJ(d.JyugyoTbl[i], "");
    return;
  }
  std::string wantT = Trim(st.TextT);
  for (int i = 1; i <= cnt; ++i) {
    JyugyoRec& j = d.JyugyoTbl[i];
    if (st.Target == 5) {
      storeJ(j, fAtoBHenkou(j.Jid.str()));
      continue;
    }
    std::string id = Trim(j.Jid.str());
    // Target 0 takes every lesson, 1 those without an id, 2 the one at WorkJyuNo, 3 those whose
    // Lesson is Subject, and 4 those whose id equals TextT, both trimmed.
    bool pick = st.Target == 0 || (st.Target == 1 && id.empty()) || (st.Target == 2 && i == st.WorkJyuNo) ||
                (st.Target == 3 && j.Lesson == st.Subject) || (st.Target == 4 && id == wantT);
    if (pick) storeJ(j, compose(st, {j.Class, j.Room, j.Lesson, j.Teach}, nullptr, none));
  }
}

void sJIDSetS(const JidState& st) {
  openStep(true);
  TimetableData& d = gData;
  int cnt = sjyuCount();
  if (st.Target == 8 || st.Target == 9) {
    // Row 0 holds the group's lesson type: blanking clears the member rows
    // only, all of them.
    for (int s = 1; s <= cnt; ++s) {
      if (st.Target == 8 && s != st.WorkSJyuNo) continue;
      SJyugyoRec& g = d.SJyugyoTbl[s];
      for (int k = 1; k <= std::min<int>(g.RowCnt, kMaxSRows); ++k) storeS(g, k, "");
    }
    return;
  }
  std::string wantT = Trim(st.TextT);
  for (int s = 1; s <= cnt; ++s) {
    SJyugyoRec& g = d.SJyugyoTbl[s];
    if (st.Target == 2 && s != st.WorkSJyuNo) continue;
    // These texts depend on the group and not on the row, so they are made once ahead of the row
    // loop. Target 5 composes nothing and skips the work.
    auto wide = st.Target == 5 ? std::array<std::string, kJidItems>{} : wideTexts(st, s);
    for (int k = 1; k <= std::min<int>(g.RowCnt, kMaxSRows); ++k) {
      const SRow& r = g.Rows[k];
      if (st.Target == 5) {
        storeS(g, k, fAtoBHenkou(g.TextA[k].str()));
        continue;
      }
      std::string id = Trim(g.TextA[k].str());
      // Target 2 has already narrowed the groups above, so here it takes each row of that group.
      // Targets 1, 3 and 4 test row by row, so a group may be changed in part.
      bool pick = st.Target == 0 || st.Target == 2 || (st.Target == 1 && id.empty()) ||
                  (st.Target == 3 && r.Lesson == st.Subject) || (st.Target == 4 && id == wantT);
      if (pick) storeS(g, k, compose(st, {r.Class, r.Room, r.Lesson, r.Teach}, &g, wide));
    }
  }
}

std::string sJIDPreViewJ(const JidState& st) {
  // These targets compose nothing, so there is no sample to show.
  if (st.Target == 5 || st.Target == 8 || st.Target == 9) return "";
  std::array<std::string, kJidItems> none;
  int cnt = jyuCount();
  for (int i = 1; i <= cnt; ++i) {
    const JyugyoRec& j = gData.JyugyoTbl[i];
    if (st.Target == 2 && i != st.WorkJyuNo) continue;
    if (st.Target == 3 && j.Lesson != st.Subject) continue;
    std::string t = compose(st, {j.Class, j.Room, j.Lesson, j.Teach}, nullptr, none);
    if (!t.empty()) return t;
  }
  return "";
}

std::string sJIDPreViewS(const JidState& st) {
  if (st.Target == 5 || st.Target == 8 || st.Target == 9) return "";
  int cnt = sjyuCount();
  for (int s = 1; s <= cnt; ++s) {
    if (st.Target == 2 && s != st.WorkSJyuNo) continue;
    const SJyugyoRec& g = gData.SJyugyoTbl[s];
    auto wide = wideTexts(st, s);
    for (int k = 1; k <= std::min<int>(g.RowCnt, kMaxSRows); ++k) {
      const SRow& r = g.Rows[k];
      if (st.Target == 3 && r.Lesson != st.Subject) continue;
      std::string t = compose(st, {r.Class, r.Room, r.Lesson, r.Teach}, &g, wide);
      // A row that composes to nothing is passed over, and the search goes on through the group's
      // rows and then the next group.
      if (!t.empty()) return t;
    }
  }
  return "";
}

}  // namespace hm
