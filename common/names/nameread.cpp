#include "common/names/nameread.h"

#include <vector>

#include "common/globals.h"
#include "common/names/nameappend.h"
#include "common/names/nametext.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace hm {

namespace {

struct ReadTexts {
  const char* openTitle;
  const char* errTitle;
  const char* errText;
};

constexpr ReadTexts kClsTexts = {"クラスファイルオープンエラー", "クラスデータファイル読み込みエラー",
                                 "クラスデータファイルが読み込めません。ファイルの内容が壊れています"};
constexpr ReadTexts kLsnTexts = {"科目ファイルオープンエラー", "科目データファイル読み込みエラー",
                                 "科目データファイルが読み込めません。ファイルの内容が壊れています"};
constexpr ReadTexts kRomTexts = {"教室ファイルオープンエラー", "教室データファイル読み込みエラー",
                                 "教室データファイルが読み込めません。ファイルの内容が壊れています"};
constexpr ReadTexts kTeaTexts = {"ファイルオープンエラー", "データファイル読み込みエラー",
                                 "先生データファイルが読み込めません。ファイルの内容が壊れています"};

// The lines of the file, or false after the open failure's message.
bool readLines(const std::string& path, const ReadTexts& t, std::vector<std::string>& lines) {
  // A byte that is no character reads as the "?" a save writes for it, so
  // that the first save already reads back as it was written.
  std::string text;
  if (fReadTextCp932(path, text) != 0) {
    MsgBox(path + "ファイルが開けません。", MsgButtons::OK, MsgIcon::Critical, t.openTitle);
    return false;
  }
  lines = fTextLines(text);
  return true;
}

enum class ReadEnd { Done, OpenFailed, ReadFailed };

// Runs onLine on the fields of every line that is not empty after the
// clean-up, until one reports a read error (false).
template <class OnLine>
ReadEnd readNameFile(const std::string& path, int maxFields, const ReadTexts& t, OnLine onLine) {
  std::vector<std::string> lines;
  if (!readLines(path, t, lines)) return ReadEnd::OpenFailed;
  for (const std::string& raw : lines) {
    const std::vector<std::string> fields = fNameLineFields(raw, maxFields);
    if (fields.empty()) continue;
    if (!onLine(fields)) return ReadEnd::ReadFailed;
  }
  return ReadEnd::Done;
}

// The read error's message, shown once the tables are whole again.
void readFailed(const ReadTexts& t) { MsgBox(t.errText, MsgButtons::OK, MsgIcon::Critical, t.errTitle); }

std::string gradeField(const std::string& f) { return toWide(Trim(f)); }

// Fields 2..n of a class line (field 1 is the comment, or the name alone);
// false at a colour that is no number.
bool classFields(ClassRec& c, const std::vector<std::string>& f) {
  const std::size_t n = f.size();
  if (n == 1) {
    c.Name = f[0];
    return true;
  }
  c.Comment = f[0];
  c.Name = f[1];
  if (n > 2) c.Ryaku1 = f[2];
  if (n > 3) c.Ryaku2 = f[3];
  if (n > 4) c.Gakunen = gradeField(f[4]);
  if (n > 5) c.Tannin = f[5];
  if (n > 6 && !fNameNumber32(f[6], c.Color)) return false;
  return true;
}

// The room a class line also gives: the class's names, grade and colour, its
// homeroom-teacher text as person in charge.
void roomOfClass(RoomRec& r, const ClassRec& c) {
  r.Comment = c.Comment;
  r.Name = c.Name;
  r.Ryaku1 = c.Ryaku1;
  r.Ryaku2 = c.Ryaku2;
  r.Gakunen = c.Gakunen;
  r.Tantou = c.Tannin;
  r.Color = c.Color;
  r.Syuyou = 1;
  r.Reserved = 0;
}

bool lessonFields(LessonRec& l, const std::vector<std::string>& f) {
  const TimetableData& d = gData;
  const std::size_t n = f.size();
  l.Comment = f[0];
  if (n == 1) {
    l.Name = f[0];
    return true;
  }
  l.Name = f[1];
  if (n > 2) l.Ryaku1 = f[2];
  if (n > 3) l.Ryaku2 = f[3];
  if (n > 4) l.Gakunen = gradeField(f[4]);
  if (n > 5 && !f[5].empty()) {
    // The later room wins between two of the same name; the field is compared
    // as it stands, so a leading blank finds nothing.
    for (int r = d.RoomCnt; r >= 1; --r) {
      if (Trim(d.RoomTbl[r].Name) == f[5]) {
        l.UseRoom = static_cast<int16_t>(r);
        break;
      }
    }
  }
  if (n > 6) l.Extra = f[6];
  if (n > 7 && !fNameNumber32(f[7], l.Color)) return false;
  return true;
}

bool roomFields(RoomRec& r, const std::vector<std::string>& f) {
  const std::size_t n = f.size();
  r.Comment = f[0];
  if (n == 1) {
    r.Name = f[0];
    return true;
  }
  r.Name = f[1];
  if (n > 2) r.Ryaku1 = f[2];
  if (n > 3) r.Ryaku2 = f[3];
  if (n > 4) r.Gakunen = gradeField(f[4]);
  if (n > 5 && !fNameNumber16(f[5], r.Syuyou)) return false;
  if (n > 6) r.Extra = f[6];
  if (n > 7) r.Tantou = f[7];
  if (n > 8 && !fNameNumber32(f[8], r.Color)) return false;
  return true;
}

// A field of attributes holds nothing but the attribute words (the writer
// joins them, a spreadsheet puts one in each field); a memo that merely
// mentions one, such as 非常勤講師の代替, stays a memo.
bool attributeField(const std::string& field) {
  std::string rest = field;
  for (std::string_view word : {"非常勤", "連続可", "休憩不要"}) rest = Replace(rest, word, "");
  if (rest.size() == field.size()) return false;
  return Replace(Replace(rest, " ", ""), "　", "").empty();
}

bool teachFields(TeachRec& t, const std::vector<std::string>& f) {
  const std::size_t n = f.size();
  t.Name = f[0];
  if (n > 1) t.Ryaku1 = f[1];
  if (n > 2) t.Ryaku2 = f[2];
  if (n > 3) t.Comment = f[3];
  if (n > 4) t.Gakunen = gradeField(f[4]);
  if (n > 5) t.HomeClassName = f[5];
  if (n > 6) t.Koumu = f[6];
  for (std::size_t k = 7; k <= 9 && k < n; ++k) {
    const std::string& v = f[k];
    if (attributeField(v)) {
      if (v.find("非常勤") != std::string::npos) t.Hijoukin = "非常勤";
      if (v.find("連続可") != std::string::npos) t.Renzoku = 1;
      if (v.find("休憩不要") != std::string::npos) t.NoBreak = 1;
      continue;
    }
    if (k == 7) t.Memo = v;
    else t.Memo += v;
  }
  if (n > 10 && !fNameNumber32(f[10], t.Color)) return false;
  return true;
}

void sTeachClassLink() {
  TimetableData& d = gData;
  if (d.ClassCnt < 1) return;
  for (int t = 1; t <= d.TeachCnt; ++t) {
    TeachRec& tr = d.TeachTbl[t];
    const std::string want = toNarrow(Trim(tr.HomeClassName));
    for (int c = 1; c <= d.ClassCnt; ++c) {
      if (toNarrow(Trim(d.ClassTbl[c].Name)) != want) continue;
      tr.HomeClass = static_cast<int16_t>(c);
      d.ClassTbl[c].Tannin = Trim(tr.Name);
      break;
    }
  }
}

}  // namespace

// A failing line still leaves a whole record behind: the values every new
// record takes are set whether or not its fields could all be read.

int16_t csvClsNameGET(const std::string& path, int16_t alsoRooms) {
  ScopedCurDir keepDir;
  TimetableData& d = gData;
  const bool rooms = alsoRooms == 1;
  const ReadEnd end = readNameFile(path, 8, kClsTexts, [&](const std::vector<std::string>& f) {
    if (rooms && d.RoomCnt >= INT16_MAX) return false;
    ClassRec* c = fNameAppend(d.ClassTbl, d.ClassCnt);
    if (!c) return false;
    RoomRec* r = rooms ? fNameAppend(d.RoomTbl, d.RoomCnt) : nullptr;
    const bool ok = classFields(*c, f);
    c->Syuyou = 1;
    c->HomeRoom = 0;
    sNameShortDefaults(*c);
    sNameRecFrame(*c, d.ClassCnt);
    if (r) {
      roomOfClass(*r, *c);
      sNameRecFrame(*r, d.RoomCnt);
    }
    return ok;
  });
  if (end == ReadEnd::OpenFailed) return kNameReadOpenFailed;
  sSlotRowsFit(d.KomaSlotC, d.KomaSlotNoC, d.ClassCnt);
  sSlotRowsFit(d.KomaSlotR, d.KomaSlotNoR, d.RoomCnt);
  if (end == ReadEnd::ReadFailed) {
    readFailed(kClsTexts);
    return kNameReadFailed;
  }
  return kNameReadDone;
}

int16_t csvLsnNameGET(const std::string& path) {
  ScopedCurDir keepDir;
  TimetableData& d = gData;
  const ReadEnd end = readNameFile(path, 8, kLsnTexts, [&](const std::vector<std::string>& f) {
    LessonRec* l = fNameAppend(d.LessonTbl, d.LessonCnt);
    if (!l) return false;
    const bool ok = lessonFields(*l, f);
    l->Syuyou = 1;
    sNameShortDefaults(*l);
    sNameRecFrame(*l, d.LessonCnt);
    return ok;
  });
  if (end == ReadEnd::OpenFailed) return kNameReadOpenFailed;
  sSlotRowsFit(d.KomaSlotL, d.KomaSlotNoL, d.LessonCnt);
  if (end == ReadEnd::ReadFailed) {
    readFailed(kLsnTexts);
    return kNameReadFailed;
  }
  return kNameReadDone;
}

int16_t csvRomNameGET(const std::string& path) {
  ScopedCurDir keepDir;
  TimetableData& d = gData;
  const ReadEnd end = readNameFile(path, 9, kRomTexts, [&](const std::vector<std::string>& f) {
    RoomRec* r = fNameAppend(d.RoomTbl, d.RoomCnt);
    if (!r) return false;
    r->Syuyou = 1;
    const bool ok = roomFields(*r, f);
    sNameShortDefaults(*r);
    sNameRecFrame(*r, d.RoomCnt);
    return ok;
  });
  if (end == ReadEnd::OpenFailed) return kNameReadOpenFailed;
  sSlotRowsFit(d.KomaSlotR, d.KomaSlotNoR, d.RoomCnt);
  if (end == ReadEnd::ReadFailed) {
    readFailed(kRomTexts);
    return kNameReadFailed;
  }
  return kNameReadDone;
}

int16_t csvTeaNameGET(const std::string& path) {
  ScopedCurDir keepDir;
  TimetableData& d = gData;
  const ReadEnd end = readNameFile(path, 0, kTeaTexts, [&](const std::vector<std::string>& f) {
    TeachRec* t = fNameAppend(d.TeachTbl, d.TeachCnt);
    if (!t) return false;
    const bool ok = teachFields(*t, f);
    t->Syuyou = 1;
    sNameShortDefaults(*t);
    sNameRecFrame(*t, d.TeachCnt);
    return ok;
  });
  if (end == ReadEnd::OpenFailed) return kNameReadOpenFailed;
  sSlotRowsFit(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt);
  if (end == ReadEnd::ReadFailed) {
    readFailed(kTeaTexts);
    return kNameReadFailed;
  }
  sTeachClassLink();
  return kNameReadDone;
}

}  // namespace hm
