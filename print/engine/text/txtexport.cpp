/*
 * Turns the timetable tables in gData into two text exports with different line layouts. Both
 * entry points copy the preview flag into a local, ask for a path unless it is a preview, build
 * the whole text in memory and then save it in a retry loop. sGakujiOUT sorts the placed pieces
 * into buckets by class, day and period and joins the buckets in output order, while sKantanOUT
 * walks the chosen classes and writes their lessons and group rows directly. Record names are
 * fetched through at and nm, so a reference outside its table becomes an empty text.
 */
#include "print/engine/text/txtexport.h"

#include <algorithm>
#include <vector>

#include "common/filedlg.h"
#include "common/globals.h"
#include "common/komagrid.h"
#include "common/print/pvfile.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnrun.h"
#include "print/engine/text/txtframe.h"

namespace hm {

namespace {

// Declared first in both exports, so its destructor clears the flag on each return path, including
// a cancelled dialog. The flag is still set while the run calls callForms.
class PreviewSpent {
public:
  ~PreviewSpent() { gPrnRun.TextPreview = 0; }
};

// Gives null for an index outside the table, but accepts 0 and returns entry 0. The pointer refers
// into the table itself, so it must not be kept across a change of the table's size.
template <class Rec>
const Rec* at(const std::vector<Rec>& t, int i) {
  return i >= 0 && i < static_cast<int>(t.size()) ? &t[static_cast<std::size_t>(i)] : nullptr;
}

// form 0 takes Name, 1 takes Ryaku1 and any other value takes Ryaku2; callers pass 0 to 2.
template <class Rec>
std::string nm(const std::vector<Rec>& t, int i, int form) {
  const Rec* r = at(t, i);
  if (!r) return "";
  return Trim(form == 0 ? r->Name.view() : form == 1 ? r->Ryaku1.view() : r->Ryaku2.view());
}

// Entry 0 of the list holds the number of entries that follow. It is clamped to what the vector
// really holds: {2, 5, 7} gives 5 and 7, and {9, 5, 7} gives the same two instead of reading past
// the end.
std::vector<int> classList() {
  const std::vector<int16_t>& l = gPrnRun.TargetList[kPrnClass];
  std::vector<int> out;
  const int n = l.empty() ? 0 : std::clamp<int>(l[0], 0, static_cast<int>(l.size()) - 1);
  for (int i = 1; i <= n; ++i) out.push_back(l[static_cast<std::size_t>(i)]);
  return out;
}

// The weekday names of the export: Monday first, whatever the school calls
// its days, again from Monday after Sunday.
std::string weekday(int d) {
  static const char* const kNames[] = {"月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"};
  // A day below 1 gives "", since d - 1 would be negative and index in front of the array. Day 8
  // gives (8 - 1) % 7 = 0, Monday.
  return d >= 1 ? kNames[(d - 1) % 7] : "";
}

// Keeps the last two digits: 7 becomes "007" and then "07", while 123 becomes "00123" and then
// "23".
std::string seq2(int n) {
  const std::string s = "00" + std::to_string(n);
  return s.substr(s.size() - 2);
}

// Counts the pieces that share the block of piece k, k included, wherever they stand in the
// record. With BlockId 1, 1, 2 for pieces 1 to 3, k = 1 gives 2 and k = 3 gives 1. k is not
// checked here, so the caller must keep it within 1..kMaxKoma.
template <class Rec>
int blockLen(const Rec& r, int k) {
  int n = 0;
  for (int j = 1; j <= std::clamp<int>(r.KomaCnt, 0, kMaxKoma); ++j)
    n += r.BlockId[static_cast<std::size_t>(j)] == r.BlockId[static_cast<std::size_t>(k)];
  return n;
}

// Record indexes behind one line. seq is the number appended in field 21: KamokuJun for a lesson,
// RowNo for a group's member row.
struct Refs {
  int cls, room, lesson, teach, seq;
};

// The array index is the field number that GakujiSel and GakujiPos refer to, so moving a text to
// another index changes what a user's saved choice exports. g is null for an ordinary lesson,
// which leaves the group name fields 17 to 19 empty.
std::array<std::string, 22> gakujiFields(int d, int p, const Refs& r, const std::string& id, const SJyugyoRec* g,
                                         int len) {
  const TimetableData& x = gData;
  std::array<std::string, 22> f;
  // Field 2 has to be filled before field 1, which is cut from it.
  f[2] = weekday(d);
  f[1] = Left(f[2], 1);
  f[3] = Trim(x.JigenLabel[static_cast<std::size_t>(p)]);
  f[4] = Trim(id);
  for (int form = 0; form <= 2; ++form) {
    // Each name form fills four neighbouring fields in the order class, room, subject, teacher:
    // form 0 starts at 5, form 1 at 9 and form 2 at 13, ending at 16.
    const int b = 5 + 4 * form;
    f[static_cast<std::size_t>(b)] = nm(x.ClassTbl, r.cls, form);
    f[static_cast<std::size_t>(b + 1)] = nm(x.RoomTbl, r.room, form);
    f[static_cast<std::size_t>(b + 2)] = nm(x.LessonTbl, r.lesson, form);
    f[static_cast<std::size_t>(b + 3)] = nm(x.TeachTbl, r.teach, form);
    if (g) f[static_cast<std::size_t>(17 + form)] = Trim(form == 0 ? g->Name.view() : form == 1 ? g->Ryaku1.view() : g->Ryaku2.view());
  }
  f[20] = std::to_string(len);
  f[21] = nm(x.LessonTbl, r.lesson, 1) + seq2(r.seq);
  return f;
}

// Only the device, disk-not-ready and permission errors get a Retry button. For the others the
// answer can't be Retry, so saveRetry ends after one message.
MsgAnswer gakujiErrBox(int err) {
  const char* text = "保存の作業中にエラーが起きました。エラー原因を取り除いて、保存をやり直してください。";
  MsgButtons buttons = MsgButtons::OK;
  switch (err) {
    case kErrFileNotFound: text = "指定されたファイルが見つかりません。保存をやり直してください。"; break;
    case kErrFileOpen:
      text = "指定されたファイルが使用中か、指定したフォルダが見つかりません。保存をやり直してください。";
      break;
    case kErrDeviceIO: text = "デバイス I/O エラーが起きました。他のディスクを指定して、保存をやり直してください。"; break;
    case kErrDiskFull: text = "ディスクの空き容量が不足しています。保存をやり直してください。"; break;
    case kErrDeviceUnavailable:
    case kErrDiskNotReady:
      text = "ディスクの準備ができていません。";
      buttons = MsgButtons::RetryCancel;
      break;
    case kErrPermission:
      text = "ディスクに書き込みできません。";
      buttons = MsgButtons::RetryCancel;
      break;
    case kErrPathAccess:
    case kErrPathNotFound:
      text = "パスまたはフォルダが無効です。ディスクに書き込みできません。保存をやり直してください。";
      break;
    default: break;
  }
  return MsgBox(text, buttons, MsgIcon::Exclamation, "エラー");
}

// Saves with the retries the export's own box offers; 0 or the error number.
template <class Box>
int saveRetry(const std::string& path, const std::string& text, bool preview, Box box) {
  for (;;) {
    // path is ignored in a preview, where the caller leaves it empty. Each turn of the loop writes
    // the same finished text again.
    const int e = preview ? fPreViewWrite(text) : fWriteTextCp932(path, text);
    if (e == 0) return 0;
    if (box(e) != MsgAnswer::Retry) {
      DoEvents();
      return e;
    }
  }
}

}  // namespace

// A chosen field whose position lies outside 1..GakujiCnt is dropped, and a column that no field
// claims stays empty but keeps its comma. With a count of 3, field 2 at position 1 and field 4 at
// position 3 give "月曜日,,ID". If two fields share a position, the one with the higher number wins.
std::string fGakujiLine(const std::array<std::string, 22>& fields) {
  const OutputState& o = gOut;
  const int count = std::clamp<int>(o.GakujiCnt, 0, kGakujiFields);
  std::vector<std::string> cols(static_cast<std::size_t>(count));
  for (int i = 1; i <= kGakujiFields; ++i) {
    const int q = o.GakujiPos[static_cast<std::size_t>(i)];
    if (o.GakujiSel[static_cast<std::size_t>(i)] != 0 && q >= 1 && q <= count)
      cols[static_cast<std::size_t>(q - 1)] = fields[static_cast<std::size_t>(i)];
  }
  std::string line;
  for (std::size_t c = 0; c < cols.size(); ++c) {
    if (c) line += ',';
    line += cols[c];
  }
  return line + "\r\n";
}

std::string fGakujiText(const std::vector<int>& classes) {
  const TimetableData& x = gData;
  const int D = std::clamp<int>(x.Nissuu, 0, kMaxDays), P = std::clamp<int>(x.Jigensuu, 0, kMaxPeriods);
  // Records start at index 1, so the last usable index is size - 1. An empty table gives -1 and
  // the loop over it doesn't run.
  const int lessons = std::min<int>(x.JyugyoCnt, static_cast<int>(x.JyugyoTbl.size()) - 1);
  const int groups = std::min<int>(x.SJyugyoCnt, static_cast<int>(x.SJyugyoTbl.size()) - 1);
  // The lines of one chosen class at one period: its lessons' pieces in
  // table order, then its member rows' marked pieces. One pass over the
  // tables sorts every piece into its bucket, in the order a walk of the
  // days, periods and classes would meet it.
  int maxClass = 0;
  for (int c : classes) maxClass = std::max(maxClass, c);
  // Marks the chosen classes by record index; -1 means not chosen. A class listed twice shares one
  // set of buckets, and the output loop writes its lines once per listing.
  std::vector<int> place(static_cast<std::size_t>(maxClass) + 1, -1);
  for (std::size_t i = 0; i < classes.size(); ++i)
    if (classes[i] >= 0 && place[static_cast<std::size_t>(classes[i])] < 0) place[static_cast<std::size_t>(classes[i])] = static_cast<int>(i);
  // Row and column 0 are kept unused so that days and periods index directly. With D = 5 and P = 6
  // a class has 6 * 7 = 42 slots, and class 2, day 3, period 4 lands at 2 * 42 + 3 * 7 + 4 = 109.
  const std::size_t slots = static_cast<std::size_t>(D + 1) * static_cast<std::size_t>(P + 1);
  struct Bucket {
    std::string plain, group;
  };
  std::vector<Bucket> buckets(std::max<std::size_t>(1, static_cast<std::size_t>(maxClass + 1) * slots));
  // Null means the piece is not exported: its class isn't chosen, or its day or period lies
  // outside the timetable, as with day 0. Callers must test the result, because the index is
  // computed without any further check.
  auto bucket = [&](int c, int d, int p) -> Bucket* {
    if (c < 0 || c > maxClass || place[static_cast<std::size_t>(c)] < 0 || d < 1 || d > D || p < 1 || p > P) return nullptr;
    return &buckets[static_cast<std::size_t>(c) * slots + static_cast<std::size_t>(d) * static_cast<std::size_t>(P + 1) +
                    static_cast<std::size_t>(p)];
  };
  for (int j = 1; j <= lessons; ++j) {
    const JyugyoRec& l = x.JyugyoTbl[static_cast<std::size_t>(j)];
    for (int k = 1; k <= std::clamp<int>(l.KomaCnt, 0, kMaxKoma); ++k) {
      const int d = l.Day[static_cast<std::size_t>(k)], p = l.Period[static_cast<std::size_t>(k)];
      if (Bucket* b = bucket(l.Class, d, p))
        b->plain += fGakujiLine(gakujiFields(d, p, {l.Class, l.Room, l.Lesson, l.Teach, l.KamokuJun}, l.Jid.str(),
                                             nullptr, blockLen(l, k)));
    }
  }
  for (int g = 1; g <= groups; ++g) {
    const SJyugyoRec& s = x.SJyugyoTbl[static_cast<std::size_t>(g)];
    for (int r = 1; r <= std::clamp<int>(s.RowCnt, 0, kMaxSRows); ++r) {
      const SRow& row = s.Rows[static_cast<std::size_t>(r)];
      for (int k = 1; k <= std::clamp<int>(s.KomaCnt, 0, kMaxKoma); ++k) {
        // A member row takes part only in the pieces marked for it, so a group of three pieces can
        // give a row fewer than three lines.
        if (row.KomaMark.charAt(k) != "○") continue;
        const int d = s.Day[static_cast<std::size_t>(k)], p = s.Period[static_cast<std::size_t>(k)];
        // Group lines go into their own string so that they follow the lessons of the same cell.
        // The block length counts all pieces of the group's block, even those for which this row
        // has no mark.
        if (Bucket* b = bucket(row.Class, d, p))
          b->group += fGakujiLine(gakujiFields(d, p, {row.Class, row.Room, row.Lesson, row.Teach, row.RowNo},
                                               s.TextA[static_cast<std::size_t>(r)].str(), &s, blockLen(s, k)));
      }
    }
  }
  std::string out;
  // The nesting fixes the line order: day, then period, then class in the order of the chosen
  // list.
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p)
      for (int c : classes)
        if (const Bucket* b = bucket(c, d, p)) {
          out += b->plain;
          out += b->group;
        }
  return out;
}

int16_t sGakujiOUT(const std::string& defaultName) {
  PreviewSpent spent;
  ScopedCurDir keepDir;
  const bool preview = gPrnRun.TextPreview == 1;
  static const char* const kNone = "出力項目がひとつも指定されていません";
  if (gOut.GakujiCnt <= 0) {
    if (preview) {
      if (fPreViewWrite(kNone) == 0) callForms(kFrmPrnSettei1, "sPVSet");
    } else {
      MsgBox(kNone, MsgButtons::OK, MsgIcon::Information, "出力設定エラー");
    }
    return 0;
  }
  std::string path;
  if (!preview) {
    path = fFileDlg(-8, defaultName);
    if (path.empty()) return 0;
  }
  // The running numbers live in memory only: number them for field 21.
  if (gOut.GakujiSel[21] != 0) sLessonSeqSET();
  // Has to come after the numbering, because gakujiFields reads KamokuJun while the lines are
  // built.
  const std::string out = fGakujiText(classList());
  const int e = saveRetry(path, out, preview, gakujiErrBox);
  // The error box has already been shown, so the number is just passed on and neither the preview
  // call nor the closing message follows.
  if (e != 0) return static_cast<int16_t>(e);
  DoEvents();
  if (preview) callForms(kFrmPrnSettei1, "sPVSet");
  else MsgBox("学事システム用データを書き出しました", MsgButtons::OK, MsgIcon::None, "学事システム用出力");
  return 0;
}

namespace {

// The place of a class among the classes of its grade, in table order.
int gradeNumber(int cls) {
  // Counts the classes of the same Gakunen up to and including cls. With grades 1, 1, 2, 2 for
  // classes 1 to 4, class 4 gets 2. Index 0 or one outside the table gives 0.
  const TimetableData& x = gData;
  const ClassRec* c = at(x.ClassTbl, cls);
  if (!c || cls < 1) return 0;
  int n = 0;
  for (int i = 1; i <= std::min<int>(cls, static_cast<int>(x.ClassTbl.size()) - 1); ++i)
    n += x.ClassTbl[static_cast<std::size_t>(i)].Gakunen == c->Gakunen;
  return n;
}

// A piece whose BlockHead equals its BlockId starts a new run; any other piece lengthens the
// current one. BlockHead 1, 2, 3 with BlockId 1, 1, 3 gives runs of 1, 2, 1 and so the result 2. A
// record without pieces gives 0.
template <class Rec>
int longestRun(const Rec& r) {
  int run = 0, best = 0;
  for (int j = 1; j <= std::clamp<int>(r.KomaCnt, 0, kMaxKoma); ++j) {
    const auto u = static_cast<std::size_t>(j);
    run = r.BlockHead[u] == r.BlockId[u] ? 1 : run + 1;
    best = std::max(best, run);
  }
  return best;
}

}  // namespace

int16_t sKantanOUT(const std::string& defaultName) {
  PreviewSpent spent;
  ScopedCurDir keepDir;
  const bool preview = gPrnRun.TextPreview == 1;
  std::string path;
  if (!preview) {
    path = fFileDlg(-4, defaultName);
    if (path.empty()) return 0;
  }
  const TimetableData& x = gData;
  bool colons = false;
  // A ":" inside a text would start a new field for the reader.
  const auto tx = [&](std::string_view s) {
    std::string t = Trim(s);
    // colons is captured by reference, so one replacement anywhere is enough for the notice, which
    // is shown once after all lines are built.
    if (t.find(':') != std::string::npos) {
      colons = true;
      t = Replace(t, ":", "：");
    }
    return t;
  };
  const int lessons = std::min<int>(x.JyugyoCnt, static_cast<int>(x.JyugyoTbl.size()) - 1);
  const int groups = std::min<int>(x.SJyugyoCnt, static_cast<int>(x.SJyugyoTbl.size()) - 1);
  std::vector<std::string> groupName(static_cast<std::size_t>(std::max(groups, 0)) + 1);
  // Groups of equal name are told apart by the number of earlier ones: three groups "A" become
  // "A", "A1" and "A2". All groups are counted, chosen classes or not, so a group's suffix doesn't
  // depend on the selection.
  for (int h = 1; h <= groups; ++h) {
    const std::string name = Trim(x.SJyugyoTbl[static_cast<std::size_t>(h)].Name.view());
    int j = 0;
    for (int o = 1; o < h; ++o) j += Trim(x.SJyugyoTbl[static_cast<std::size_t>(o)].Name.view()) == name;
    groupName[static_cast<std::size_t>(h)] = j > 0 ? name + std::to_string(j) : name;
  }
  std::string out;
  for (int c : classList()) {
    const ClassRec* cr = at(x.ClassTbl, c);
    const std::string grade = cr ? cr->Gakunen : "";
    const int number = gradeNumber(c);
    for (int j = 1; j <= lessons; ++j) {
      const JyugyoRec& l = x.JyugyoTbl[static_cast<std::size_t>(j)];
      if (l.Class != c) continue;
      const int run = longestRun(l);
      // The piece count followed by a mark for the longest run: four pieces with a longest run of
      // 2 give "4②", and four single pieces give "4".
      const std::string units = std::to_string(std::clamp<int>(l.KomaCnt, 0, kMaxKoma)) + (run == 2 ? "②" : run >= 3 ? "③" : "");
      // The doubled colon is the empty group field of an ordinary lesson; it keeps the class
      // number and the ID in the same places as on group lines.
      out += tx(grade) + ":" + tx(nm(x.LessonTbl, l.Lesson, 0)) + ":" + tx(nm(x.TeachTbl, l.Teach, 0)) + ":" + units +
             "::" + std::to_string(number) + ":" + tx(l.Jid.view()) + "\r\n";
    }
    for (int h = 1; h <= groups; ++h) {
      const SJyugyoRec& s = x.SJyugyoTbl[static_cast<std::size_t>(h)];
      const int rows = std::clamp<int>(s.RowCnt, 0, kMaxSRows);
      std::string nums;
      for (int v = 1; v <= rows; ++v) {
        const ClassRec* o = at(x.ClassTbl, s.Rows[static_cast<std::size_t>(v)].Class);
        if (!o || o->Gakunen != grade) continue;
        nums += std::to_string(gradeNumber(s.Rows[static_cast<std::size_t>(v)].Class));
        if (v != rows) nums += "-";
      }
      // The dash is added after each matching row except the last row of the group, so one is left
      // over when that last row belongs to another grade. Rows of grades 1, 1, 2 seen from grade 1
      // give "1-2-", trimmed to "1-2".
      if (!nums.empty() && nums.back() == '-') nums.pop_back();
      const int run = longestRun(s);
      const std::string units = std::to_string(std::clamp<int>(s.KomaCnt, 0, kMaxKoma)) + (run == 2 ? "②" : run == 3 ? "③" : "");
      // A class standing in several member rows gets a line for each. units and nums describe the
      // whole group and are the same on all of them.
      for (int r = 1; r <= rows; ++r) {
        const SRow& row = s.Rows[static_cast<std::size_t>(r)];
        if (row.Class != c) continue;
        out += tx(grade) + ":" + tx(nm(x.LessonTbl, row.Lesson, 0)) + ":" + tx(nm(x.TeachTbl, row.Teach, 0)) + ":" +
               units + ":" + tx(groupName[static_cast<std::size_t>(h)]) + ":" + nums + ":" +
               tx(s.TextA[static_cast<std::size_t>(r)].view()) + "\r\n";
      }
    }
  }
  if (colons)
    MsgBox("名前に含まれる半角の「:」を全角の「：」に置き換えて書き出しました。", MsgButtons::OK, MsgIcon::None,
           "授業簡単設定出力");
  // fTxtSaveRetry has already shown the error, so the run just ends.
  if (!fTxtSaveRetry(path, out, preview)) return 0;
  DoEvents();
  if (preview) callForms(kFrmPrnSettei1, "sPVSet");
  return 0;
}

}  // namespace hm
