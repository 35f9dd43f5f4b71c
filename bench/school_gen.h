#pragma once
// A seeded generator of realistic lower-secondary schools for the creation
// benchmarks, the harness (hm-harness gen) and the run tests: three grades
// of classes over a week of 6 days, lunch after period 4, one homeroom period
// (SlotCode 57) that the homeroom set-up fixes, and per grade:
//
//   国語 社会 数学 英語   single pieces in the homeroom
//   理科                  singles in the homeroom, grades 2 and 3 also a
//                         two-period lab block in a science room
//   音楽 美術 技術家庭    in their special rooms, art (grade 1) and
//                         technology / home economics as two-period blocks
//                         (rooms of blocks half full at most)
//   保健体育              lesson groups of two classes, two teachers
//                         (男女別展開) in the gym and on the ground
//   選択                  elective groups of three classes (grades 2, 3)
//   総合                  one group per grade, every homeroom teacher
//   道徳 学活             single lessons of the homeroom teacher
//
// Teachers get their classes grade by grade up to a load that leaves room
// for a few unavailable periods each; some part-time teachers of the smaller
// subjects come on four days only. Special rooms and sports grounds are
// sized so that none holds more than two thirds of its periods, and no
// teacher or class has more lessons than periods. The same classes and seed
// give the same school. Fill::Full makes instead a school whose classes have
// a lesson at every period (FullBuilder below). Plain C++ on the global data
// (call sDataInit first, or start from empty globals).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/text.h"

namespace hm::gen {

struct SchoolShape {
  int days = 6;
  int periods = 6;
  int lunch = 4;
  int lhrDay = 5;  // the homeroom period: the last period of this day
};

inline SchoolShape fShapeFor(int classes) {
  SchoolShape s;
  if (classes >= 40) s.periods = 7;
  return s;
}

namespace detail {

inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

template <class Rec>
int16_t append(std::vector<Rec>& tbl, int16_t& cnt, Rec r) {
  ++cnt;
  r.No = cnt;
  if (static_cast<int>(tbl.size()) < cnt + 2) tbl.resize(cnt + 2);
  tbl[cnt] = std::move(r);
  return cnt;
}

// Cuts a record's pieces into blocks of the given lengths, state base + the
// piece's place in its block.
template <class Rec>
void cutBlocks(Rec& r, const std::vector<int>& blocks, int base) {
  int j = 0;
  for (int len : blocks) {
    const int head = j + 1;
    for (int k = 0; k < len && j < kMaxKoma; ++k) {
      ++j;
      r.BlockId[j] = static_cast<int16_t>(head);
      r.BlockHead[j] = static_cast<int16_t>(j);
      r.Stat[j] = static_cast<int16_t>(base + komaPlaceOf(k, len));
    }
  }
  r.KomaCnt = static_cast<int16_t>(j);
}

// A lesson of one class, subject, room and teacher, cut into the given blocks.
inline int16_t addLessonRec(int cls, int subject, int room, int teacher, const std::vector<int>& blocks) {
  JyugyoRec r;
  r.Jid = gData.LessonTbl[subject].Name.view();
  r.Jid2 = r.Jid.view();
  r.JidRyaku = Trim(gData.LessonTbl[subject].Ryaku2.view());
  r.Class = static_cast<int16_t>(cls);
  r.Room = static_cast<int16_t>(room);
  r.Lesson = static_cast<int16_t>(subject);
  r.Teach = static_cast<int16_t>(teacher);
  r.Grid = gData.SchoolGrid;
  cutBlocks(r, blocks, kStatLesson);
  for (int j = 1; j <= r.KomaCnt; ++j) r.KomaMark.setChar(j, "○");
  for (int j = r.KomaCnt + 1; j <= kMaxKoma; ++j) r.KomaMark.setChar(j, "　");
  return append(gData.JyugyoTbl, gData.JyugyoCnt, r);
}

class Builder {
public:
  Builder(int classes, uint64_t seed) : n_(classes), rng_(seed * 0x9E3779B97F4A7C15ULL + 12345) {}

  void build() {
    frame();
    subjects();
    classesAndRooms();
    plan();
    teachers();
    lessons();
    groups();
    unavailable();
    gData.AppState = kAppLoaded;
  }

private:
  enum Subj { kKokugo = 1, kSyakai, kSugaku, kRika, kOngaku, kBijutu, kTaiiku, kGika, kEigo, kDoutoku, kSougou,
              kGakkatu, kSenKoku, kSenSu, kSenEi, kSubjCount = kSenEi };

  // One lesson to be made: class, subject, room, blocks, and the teacher pool it draws from.
  struct Need {
    int cls;
    int subject;
    int room;
    std::vector<int> blocks;
    int pool;  // index into pools_
    int teacher = 0;
    int hours() const {
      int h = 0;
      for (int b : blocks) h += b;
      return h;
    }
  };
  struct Pool {
    std::string name;
    std::vector<int> teachers;
    bool partTime = false;  // the last teacher of the pool comes on four days
  };

  void frame() {
    TimetableData& d = gData;
    shape_ = fShapeFor(n_);
    d.SchoolName = "ベンチ中学校";
    d.JikanwariName = "生成時間割";
    d.Nissuu = static_cast<int16_t>(shape_.days);
    d.Jigensuu = static_cast<int16_t>(shape_.periods);
    d.HiruYasumi = static_cast<int16_t>(shape_.lunch);
    static const char* const kDays[] = {"", "月", "火", "水", "木", "金", "土", "日"};
    for (int day = 1; day <= shape_.days; ++day) d.YoubiLabel[day] = kDays[std::min(day, 7)];
    for (int p = 1; p <= shape_.periods; ++p) d.JigenLabel[p] = std::to_string(p);
    d.SchoolGrid.clear();
    for (int day = 1; day <= shape_.days; ++day)
      for (int p = 1; p <= shape_.periods; ++p) d.SchoolGrid.at(day, p) = kSlotLesson;
    d.SchoolGrid.at(shape_.lhrDay, shape_.periods) = kSlotLHR;
    d.ClassTbl.assign(2, {});
    d.RoomTbl.assign(2, {});
    d.LessonTbl.assign(2, {});
    d.TeachTbl.assign(2, {});
    d.JyugyoTbl.assign(2, {});
    d.SJyugyoTbl.assign(2, {});
    d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = d.JyugyoCnt = d.SJyugyoCnt = 0;
    d.RoomTbl[0].Syuyou = 10;
    d.TeachTbl[0].Syuyou = 10;
  }

  int slotCount() const { return shape_.days * shape_.periods; }

  void subjects() {
    static const char* const kNames[] = {"",     "国語", "社会", "数学", "理科", "音楽",     "美術",     "保健体育",
                                         "技術家庭", "英語", "道徳", "総合", "学活", "選択国語", "選択数学", "選択英語"};
    for (int s = 1; s <= kSubjCount; ++s) {
      LessonRec r;
      r.Name = kNames[s];
      r.Ryaku1 = kNames[s];
      r.Ryaku2 = kNames[s];
      r.Syuyou = 1;
      r.Grid = gData.SchoolGrid;
      append(gData.LessonTbl, gData.LessonCnt, r);
    }
  }

  int addRoom(const std::string& name, int cap) {
    RoomRec r;
    r.Name = name;
    r.Ryaku1 = name;
    r.Ryaku2 = name;
    r.Syuyou = static_cast<int16_t>(cap);
    r.Grid = gData.SchoolGrid;
    return append(gData.RoomTbl, gData.RoomCnt, r);
  }

  // Rooms of one kind for `hours` periods a week, two thirds full at most;
  // rooms of two-period blocks half full, as blocks cannot cross the lunch break.
  std::vector<int> specialRooms(const std::string& name, int hours, int cap = 1, bool blocks = false) {
    const int usable = (blocks ? slotCount() / 2 : slotCount() * 2 / 3) * cap;
    const int count = std::max(1, (hours + usable - 1) / usable);
    std::vector<int> rooms;
    for (int i = 1; i <= count; ++i) rooms.push_back(addRoom(count == 1 ? name : name + std::to_string(i), cap));
    return rooms;
  }

  void classesAndRooms() {
    // Grades as even as the count allows, the first grades taking the rest.
    for (int g = 0; g < 3; ++g) gradeSize_[g] = n_ / 3 + (g < n_ % 3 ? 1 : 0);
    int c = 0;
    for (int g = 0; g < 3; ++g)
      for (int k = 1; k <= gradeSize_[g]; ++k) {
        ++c;
        ClassRec r;
        r.Name = std::to_string(g + 1) + "年" + std::to_string(k) + "組";
        r.Ryaku1 = r.Name;
        r.Ryaku2 = std::to_string(g + 1) + "-" + std::to_string(k);
        r.Syuyou = 1;
        r.Grid = gData.SchoolGrid;
        r.HomeRoom = static_cast<int16_t>(c);
        gradeOf_.push_back(g);
        append(gData.ClassTbl, gData.ClassCnt, r);
        // Room c is the homeroom of class c, as the homeroom set-up expects.
        addRoom(std::to_string(g + 1) + "-" + std::to_string(k) + "教室", 1);
      }
    gradeOf_.insert(gradeOf_.begin(), -1);
    const int g1 = gradeSize_[0], g23 = gradeSize_[1] + gradeSize_[2];
    music_ = specialRooms("音楽室", n_);
    art_ = specialRooms("美術室", 2 * g1 + g23, 1, true);
    lab_ = specialRooms("理科室", 2 * g23, 1, true);
    tech_ = specialRooms("技術室", n_ + 1, 1, true);
    home_ = specialRooms("家庭科室", n_ + 1, 1, true);
    const int pairs = (gradeSize_[0] + 1) / 2 + (gradeSize_[1] + 1) / 2 + (gradeSize_[2] + 1) / 2;
    gym_ = specialRooms("体育館", 3 * pairs, 2);
    ground_ = specialRooms("グラウンド", 3 * pairs, 2);
  }

  int pick(const std::vector<int>& rooms, int i) const { return rooms[static_cast<std::size_t>(i) % rooms.size()]; }

  int pool(const std::string& name, bool partTime = false) {
    pools_.push_back({name, {}, partTime});
    return static_cast<int>(pools_.size()) - 1;
  }

  // The lessons each class needs, with the pool its teacher comes from.
  void plan() {
    const int kKoku = pool("国語"), kSya = pool("社会"), kSu = pool("数学"), kRi = pool("理科"), kOn = pool("音楽", true),
              kBi = pool("美術", true), kGi = pool("技術", true), kKa = pool("家庭", true), kEi = pool("英語");
    for (int c = 1; c <= n_; ++c) {
      const int g = gradeOf_[c];
      const int hr = c;
      auto singles = [](int k) { return std::vector<int>(static_cast<std::size_t>(k), 1); };
      needs_.push_back({c, kKokugo, hr, singles(g == 2 ? 4 : 5), kKoku});
      needs_.push_back({c, kSyakai, hr, singles(g == 2 ? 4 : 3), kSya});
      needs_.push_back({c, kSugaku, hr, singles(4), kSu});
      needs_.push_back({c, kEigo, hr, singles(5), kEi});
      if (g == 0) {
        needs_.push_back({c, kRika, hr, singles(3), kRi});
      } else {
        needs_.push_back({c, kRika, hr, singles(2), kRi});
        needs_.push_back({c, kRika, pick(lab_, c), {2}, kRi});
      }
      needs_.push_back({c, kOngaku, pick(music_, c), singles(1), kOn});
      needs_.push_back({c, kBijutu, pick(art_, c), g == 0 ? std::vector<int>{2} : singles(1), kBi});
      const bool tech = c % 2 == 1;
      needs_.push_back({c, kGika, tech ? pick(tech_, c) : pick(home_, c), g == 2 ? singles(1) : std::vector<int>{2},
                        tech ? kGi : kKa});
    }
    coreKoku_ = kKoku, coreSya_ = kSya, coreSu_ = kSu, coreRi_ = kRi, coreEi_ = kEi;
  }

  int addTeacher(const std::string& name, bool partTime) {
    TeachRec r;
    r.Name = name;
    r.Ryaku1 = name;
    r.Ryaku2 = name;
    r.Syuyou = 1;
    r.Grid = gData.SchoolGrid;
    if (partTime) r.Hijoukin = "非常勤";
    const int t = append(gData.TeachTbl, gData.TeachCnt, r);
    load_.resize(t + 1, 0);
    partTime_.resize(t + 1, false);
    partTime_[t] = partTime;
    return t;
  }

  // Each pool has teachers for about 20 periods each; the last teacher of a
  // pool of the smaller subjects is part-time. Lessons go to the teacher with
  // the most periods left, so a part-time teacher takes a smaller share.
  void teachers() {
    const int target = slotCount() * 5 / 9;  // 20 of 36: room for the homeroom lessons and free periods
    for (std::size_t p = 0; p < pools_.size(); ++p) {
      int total = 0;
      for (const Need& nd : needs_)
        if (nd.pool == static_cast<int>(p)) total += nd.hours();
      if (total == 0) continue;
      const int count = std::max(1, (total + target - 1) / target);
      for (int i = 1; i <= count; ++i) {
        const bool part = pools_[p].partTime && i == count && count > 1;
        pools_[p].teachers.push_back(addTeacher(pools_[p].name + twoDigits(i), part));
      }
      // Each lesson goes to the least loaded teacher of its pool; the lab
      // block of a class goes with the teacher of its science singles.
      for (Need& nd : needs_) {
        if (nd.pool != static_cast<int>(p)) continue;
        int t = 0;
        if (nd.subject == kRika && lastRika_ == nd.cls) {
          t = lastRikaTeacher_;
        } else {
          for (int cand : pools_[p].teachers)
            if (t == 0 || capacityLeft(cand) > capacityLeft(t)) t = cand;
        }
        if (nd.subject == kRika) lastRika_ = nd.cls, lastRikaTeacher_ = t;
        nd.teacher = t;
        load_[t] += nd.hours();
      }
    }
    // PE teachers for the class pairs: two per pair.
    const int pairs = (gradeSize_[0] + 1) / 2 + (gradeSize_[1] + 1) / 2 + (gradeSize_[2] + 1) / 2;
    const int pe = std::max(2, (pairs * 3 * 2 + target - 1) / target);
    for (int i = 1; i <= pe; ++i) peTeachers_.push_back(addTeacher("保健体育" + twoDigits(i), false));
    // Homeroom teachers: the least loaded core teachers, one class each.
    std::vector<int> core;
    for (int p : {coreKoku_, coreSya_, coreSu_, coreRi_, coreEi_})
      core.insert(core.end(), pools_[p].teachers.begin(), pools_[p].teachers.end());
    homeroom_.assign(n_ + 1, 0);
    for (int c = 1; c <= n_; ++c) {
      std::stable_sort(core.begin(), core.end(), [this](int a, int b) { return load_[a] < load_[b]; });
      int t = 0;
      for (int cand : core)
        if (gData.TeachTbl[cand].HomeClass == 0) {
          t = cand;
          break;
        }
      if (t == 0) t = addTeacher("担任" + twoDigits(c), false);  // more classes than core teachers
      gData.TeachTbl[t].HomeClass = static_cast<int16_t>(c);
      homeroom_[c] = t;
      load_[t] += 4;  // 道徳, 学活, 総合 x 2
    }
  }

  void lessons() {
    for (const Need& nd : needs_) addLessonRec(nd.cls, nd.subject, nd.room, nd.teacher, nd.blocks);
    for (int c = 1; c <= n_; ++c) {
      addLessonRec(c, kDoutoku, c, homeroom_[c], {1});
      addLessonRec(c, kGakkatu, c, homeroom_[c], {1});
    }
  }

  struct Row {
    int cls, room, subject, teacher;
  };
  void addGroup(const std::string& name, const char* type, const std::vector<Row>& rows,
                const std::vector<int>& blocks) {
    SJyugyoRec g;
    g.Name = name;
    g.Ryaku1 = name;
    g.Ryaku2 = name;
    g.TextA[0] = type;
    g.Grid = gData.SchoolGrid;
    cutBlocks(g, blocks, kStatGroup);
    g.RowCnt = static_cast<int16_t>(std::min<std::size_t>(rows.size(), kMaxSRows));
    for (int k = 1; k <= g.RowCnt; ++k) {
      const Row& m = rows[static_cast<std::size_t>(k - 1)];
      SRow& s = g.Rows[k];
      s.Class = static_cast<int16_t>(m.cls);
      s.Room = static_cast<int16_t>(m.room);
      s.Lesson = static_cast<int16_t>(m.subject);
      s.Teach = static_cast<int16_t>(m.teacher);
      for (int j = 1; j <= kMaxKoma; ++j) s.KomaMark.setChar(j, j <= g.KomaCnt ? "○" : "　");
    }
    append(gData.SJyugyoTbl, gData.SJyugyoCnt, g);
  }

  // Periods a teacher can still take: a part-time teacher comes on four days.
  int capacityLeft(int t) const {
    const int days = partTime_[t] ? shape_.days - 2 : shape_.days;
    return days * shape_.periods - load_[t];
  }

  int leastLoaded(const std::vector<int>& ts, int except = 0) {
    int best = 0;
    for (int t : ts)
      if (t != except && (best == 0 || capacityLeft(t) > capacityLeft(best))) best = t;
    return best;
  }

  void groups() {
    int first = 1;
    int pair = 0;
    for (int g = 0; g < 3; ++g) {
      const int size = gradeSize_[g];
      const std::string grade = std::to_string(g + 1) + "年";
      // Physical education, two classes at a time, boys and girls apart.
      for (int k = 0; k < size; k += 2) {
        const int a = first + k, b = std::min(first + k + 1, first + size - 1);
        const int t1 = leastLoaded(peTeachers_), t2 = leastLoaded(peTeachers_, t1);
        std::vector<Row> rows{{a, pick(gym_, pair), kTaiiku, t1}};
        if (b != a) rows.push_back({b, pick(ground_, pair), kTaiiku, t2});
        else rows.push_back({a, pick(ground_, pair), kTaiiku, t2});
        load_[t1] += 3;
        load_[t2] += 3;
        addGroup(grade + "体育" + std::to_string(k / 2 + 1), "男女別展開", rows, {1, 1, 1});
        ++pair;
      }
      // Integrated studies: the whole grade with its homeroom teachers.
      std::vector<Row> all;
      for (int k = 0; k < size; ++k) all.push_back({first + k, first + k, kSougou, homeroom_[first + k]});
      if (!all.empty()) addGroup(grade + "総合", "総合", all, {1, 1});
      // Electives of grades 2 and 3: three classes into three courses.
      if (g >= 1) {
        const int pieces = g == 1 ? 1 : 2;
        const int subj[] = {kSenKoku, kSenSu, kSenEi};
        const int pools[] = {coreKoku_, coreSu_, coreEi_};
        for (int k = 0; k < size; k += 3) {
          std::vector<Row> rows;
          for (int m = 0; m < 3 && k + m < size; ++m) {
            const int t = leastLoaded(pools_[pools[m]].teachers);
            load_[t] += pieces;
            rows.push_back({first + k + m, first + k + m, subj[m], t});
          }
          addGroup(grade + "選択" + std::to_string(k / 3 + 1), "選択", rows, std::vector<int>(pieces, 1));
        }
      }
      first += size;
    }
  }

  // A few unavailable periods per teacher where the load leaves room; the
  // part-time teachers do not come on two days. Never the homeroom period
  // of a homeroom teacher.
  void unavailable() {
    std::uniform_int_distribution<int> day(1, shape_.days), period(1, shape_.periods), few(0, 4);
    TimetableData& d = gData;
    for (int t = 1; t <= d.TeachCnt; ++t) {
      SlotGrid& grid = d.TeachTbl[t].Grid;
      int free = slotCount();
      if (partTime_[t]) {
        const int d1 = day(rng_);
        int d2 = day(rng_);
        if (d2 == d1) d2 = d1 % shape_.days + 1;
        for (int dd : {d1, d2})
          for (int p = 1; p <= shape_.periods; ++p) {
            grid.at(dd, p) = kSlotForbidden;
            --free;
          }
      }
      const int k = few(rng_);
      for (int i = 0; i < k; ++i) {
        const int dd = day(rng_), p = period(rng_);
        if (grid.at(dd, p) == kSlotForbidden) continue;
        if (d.TeachTbl[t].HomeClass > 0 && d.SchoolGrid.at(dd, p) == kSlotLHR) continue;
        // Keep a sixth of the periods free beyond the load.
        if (free - 1 < load_[t] + slotCount() / 6) break;
        grid.at(dd, p) = kSlotForbidden;
        --free;
      }
    }
  }

  int n_;
  std::mt19937_64 rng_;
  SchoolShape shape_;
  int gradeSize_[3] = {0, 0, 0};
  std::vector<int> gradeOf_;
  std::vector<int> music_, art_, lab_, tech_, home_, gym_, ground_;
  std::vector<Pool> pools_;
  std::vector<Need> needs_;
  std::vector<int> load_;
  std::vector<bool> partTime_;
  std::vector<int> peTeachers_;
  std::vector<int> homeroom_;
  int coreKoku_ = 0, coreSya_ = 0, coreSu_ = 0, coreRi_ = 0, coreEi_ = 0;
  int lastRika_ = 0, lastRikaTeacher_ = 0;
};

// A school whose classes are full: every period of the week holds a lesson.
// The week is built first, a clash-free assignment of every class's lessons
// to teachers and periods, and the lessons are read off it, so a complete
// timetable exists by construction. 5 days x 7 periods, lunch after period 4,
// the homeroom period last on Friday; every class has 国語 5, 社会 4, 数学 4,
// 理科 4, 英語 5, 音楽 2, 美術 2, 保健体育 3, 技術家庭 2, 道徳 1 and 総合 2
// periods and 学活 on the homeroom period. Special subjects are taught in
// their teacher's own room, so rooms never clash either. An art or technology
// lesson whose two periods the week puts side by side within a half-day
// becomes a two-period block. Every teacher is unavailable at all but two to
// four of the periods the week leaves free, so the schools are tight.
class FullBuilder {
public:
  FullBuilder(int classes, uint64_t seed) : n_(classes), rng_(seed * 0x9E3779B97F4A7C15ULL + 777) {}

  void build() {
    frame();
    subjects();
    rooms();
    teachersAndLessons();
    colourWeek();
    mapColoursToSlots();
    records();
    unavailable();
    gData.AppState = kAppLoaded;
  }

private:
  static constexpr int kDays = 5, kPeriods = 7, kLunch = 4, kHours = kDays * kPeriods - 1;
  enum Subj { kKokugo = 1, kSyakai, kSugaku, kRika, kOngaku, kBijutu, kTaiiku, kGika, kEigo, kDoutoku, kSougou,
              kGakkatu, kSubjCount = kGakkatu };
  static constexpr int kSubjHours[] = {0, 5, 4, 4, 4, 2, 2, 3, 2, 5, 1, 2};  // 34 a class besides 学活

  struct Lesson {
    int cls, subject, room, teacher;
    std::vector<int> colours;  // the week's periods of the lesson, as colours 0..kHours-1
  };

  int draw(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

  void frame() {
    TimetableData& d = gData;
    d.SchoolName = "ベンチ中学校";
    d.JikanwariName = "生成時間割（満杯）";
    d.Nissuu = kDays;
    d.Jigensuu = kPeriods;
    d.HiruYasumi = kLunch;
    static const char* const kDayNames[] = {"", "月", "火", "水", "木", "金"};
    for (int day = 1; day <= kDays; ++day) d.YoubiLabel[day] = kDayNames[day];
    for (int p = 1; p <= kPeriods; ++p) d.JigenLabel[p] = std::to_string(p);
    d.SchoolGrid.clear();
    for (int day = 1; day <= kDays; ++day)
      for (int p = 1; p <= kPeriods; ++p) d.SchoolGrid.at(day, p) = kSlotLesson;
    d.SchoolGrid.at(kDays, kPeriods) = kSlotLHR;
    d.ClassTbl.assign(2, {});
    d.RoomTbl.assign(2, {});
    d.LessonTbl.assign(2, {});
    d.TeachTbl.assign(2, {});
    d.JyugyoTbl.assign(2, {});
    d.SJyugyoTbl.assign(2, {});
    d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = d.JyugyoCnt = d.SJyugyoCnt = 0;
    d.RoomTbl[0].Syuyou = 10;
    d.TeachTbl[0].Syuyou = 10;
  }

  template <class Rec>
  static Rec named(const std::string& name) {
    Rec r;
    r.Name = name;
    r.Ryaku1 = name;
    r.Ryaku2 = name;
    r.Syuyou = 1;
    r.Grid = gData.SchoolGrid;
    return r;
  }

  void subjects() {
    static const char* const kNames[] = {"",     "国語", "社会", "数学", "理科", "音楽", "美術",
                                         "保健体育", "技術家庭", "英語", "道徳", "総合", "学活"};
    for (int s = 1; s <= kSubjCount; ++s) append(gData.LessonTbl, gData.LessonCnt, named<LessonRec>(kNames[s]));
  }

  // Room c is the homeroom of class c, as the homeroom set-up expects.
  void rooms() {
    for (int c = 1; c <= n_; ++c) {
      const int grade = (c - 1) * 3 / n_ + 1;
      ClassRec r = named<ClassRec>(std::to_string(grade) + "年" + std::to_string(c) + "組");
      r.HomeRoom = static_cast<int16_t>(c);
      append(gData.ClassTbl, gData.ClassCnt, r);
      append(gData.RoomTbl, gData.RoomCnt, named<RoomRec>(std::to_string(c) + "組教室"));
    }
  }

  static bool ownRoom(int subject) {
    return subject == kOngaku || subject == kBijutu || subject == kTaiiku || subject == kGika;
  }

  int addTeacher(const std::string& name, const std::string& room) {
    const int t = append(gData.TeachTbl, gData.TeachCnt, named<TeachRec>(name));
    load_.resize(t + 1, 0);
    room_.resize(t + 1, 0);
    if (!room.empty()) room_[t] = append(gData.RoomTbl, gData.RoomCnt, named<RoomRec>(room));
    return t;
  }

  // Teachers of a subject for about 28 of the 34 periods each, each lesson to
  // the least loaded; homeroom teachers from the core subjects, one class each.
  void teachersAndLessons() {
    static const char* const kRooms[] = {"", "", "", "", "", "音楽室", "美術室", "体育館", "技術室", "", "", "", ""};
    for (int s = kKokugo; s <= kEigo; ++s) {
      const int total = n_ * kSubjHours[s];
      const int count = std::max(1, (total + 27) / 28);
      std::vector<int> pool;
      for (int i = 1; i <= count; ++i) {
        const std::string name(gData.LessonTbl[s].Name.view());
        pool.push_back(addTeacher(name + twoDigits(i), ownRoom(s) ? kRooms[s] + std::to_string(i) : ""));
      }
      for (int c = 1; c <= n_; ++c) {
        int t = pool[0];
        for (int cand : pool)
          if (load_[cand] < load_[t]) t = cand;
        load_[t] += kSubjHours[s];
        lessons_.push_back({c, s, ownRoom(s) ? room_[t] : c, t, {}});
      }
      if (s <= kRika || s == kEigo) core_.insert(core_.end(), pool.begin(), pool.end());
    }
    homeroom_.assign(n_ + 1, 0);
    for (int c = 1; c <= n_; ++c) {
      int t = 0;
      for (int cand : core_)
        if (gData.TeachTbl[cand].HomeClass == 0 && (t == 0 || load_[cand] < load_[t])) t = cand;
      if (t == 0) t = addTeacher("担任" + twoDigits(c), "");  // more classes than core teachers
      gData.TeachTbl[t].HomeClass = static_cast<int16_t>(c);
      homeroom_[c] = t;
      load_[t] += kSubjHours[kDoutoku] + kSubjHours[kSougou];
      lessons_.push_back({c, kDoutoku, c, t, {}});
      lessons_.push_back({c, kSougou, c, t, {}});
    }
  }

  // Every period of a lesson is an edge between its class and its teacher;
  // colouring the edges with kHours colours so that no class and no teacher
  // has a colour twice gives the week. Every class has exactly kHours edges
  // and no teacher more, so the alternating-path method always succeeds.
  void colourWeek() {
    struct Edge {
      int lesson, cls, teacher, colour = -1;
    };
    std::vector<Edge> edges;
    for (int i = 0; i < static_cast<int>(lessons_.size()); ++i)
      for (int h = 0; h < kSubjHours[lessons_[i].subject]; ++h)
        edges.push_back({i, lessons_[i].cls, lessons_[i].teacher});
    for (int i = static_cast<int>(edges.size()) - 1; i > 0; --i) std::swap(edges[i], edges[draw(i + 1)]);
    std::vector<std::array<int, kHours>> atC(n_ + 1), atT(load_.size());
    for (auto& a : atC) a.fill(-1);
    for (auto& a : atT) a.fill(-1);
    const auto freeIn = [](const std::array<int, kHours>& at) {
      for (int k = 0; k < kHours; ++k)
        if (at[k] < 0) return k;
      return -1;
    };
    std::vector<int> path;
    for (int e = 0; e < static_cast<int>(edges.size()); ++e) {
      const int c = edges[e].cls, t = edges[e].teacher;
      const int a = freeIn(atC[c]), b = freeIn(atT[t]);
      if (atT[t][a] >= 0) {
        // Swap a and b along the path from the teacher that starts with a.
        path.clear();
        int x = t, colour = a;
        bool teacherSide = true;
        for (;;) {
          const int next = teacherSide ? atT[x][colour] : atC[x][colour];
          if (next < 0) break;
          path.push_back(next);
          x = teacherSide ? edges[next].cls : edges[next].teacher;
          teacherSide = !teacherSide;
          colour = colour == a ? b : a;
        }
        for (int p : path) atC[edges[p].cls][edges[p].colour] = atT[edges[p].teacher][edges[p].colour] = -1;
        for (int p : path) {
          edges[p].colour = edges[p].colour == a ? b : a;
          atC[edges[p].cls][edges[p].colour] = atT[edges[p].teacher][edges[p].colour] = p;
        }
      }
      edges[e].colour = a;
      atC[c][a] = atT[t][a] = e;
    }
    for (const Edge& e : edges) lessons_[e.lesson].colours.push_back(e.colour);
  }

  // Colours to periods: the two colours of some art and technology lessons
  // go to two neighbouring periods of one half-day; the rest at random.
  void mapColoursToSlots() {
    std::vector<std::pair<int, int>> pairs, singles;
    for (int d = 1; d <= kDays; ++d) {
      pairs.push_back({slotIndex(d, 1), slotIndex(d, 2)});
      pairs.push_back({slotIndex(d, 3), slotIndex(d, 4)});
      pairs.push_back({slotIndex(d, 5), slotIndex(d, 6)});
      if (d < kDays) singles.push_back({slotIndex(d, 7), 0});
    }
    for (int i = static_cast<int>(pairs.size()) - 1; i > 0; --i) std::swap(pairs[i], pairs[draw(i + 1)]);
    slotOf_.assign(kHours, -1);
    std::size_t used = 0;
    for (const Lesson& l : lessons_) {
      if ((l.subject != kBijutu && l.subject != kGika) || used == pairs.size()) continue;
      if (slotOf_[l.colours[0]] >= 0 || slotOf_[l.colours[1]] >= 0 || draw(3) == 0) continue;
      slotOf_[l.colours[0]] = pairs[used].first;
      slotOf_[l.colours[1]] = pairs[used].second;
      ++used;
    }
    std::vector<int> rest;
    for (std::size_t i = used; i < pairs.size(); ++i) rest.insert(rest.end(), {pairs[i].first, pairs[i].second});
    for (const auto& s : singles) rest.push_back(s.first);
    for (int i = static_cast<int>(rest.size()) - 1; i > 0; --i) std::swap(rest[i], rest[draw(i + 1)]);
    std::size_t next = 0;
    for (int& s : slotOf_)
      if (s < 0) s = rest[next++];
  }

  static bool neighbours(int a, int b) {
    const int da = a % kGridDays, pa = a / kGridDays, db = b % kGridDays, pb = b / kGridDays;
    const int lo = std::min(pa, pb);
    return da == db && std::abs(pa - pb) == 1 && lo != kLunch;
  }

  void records() {
    for (int c = 1; c <= n_; ++c)
      for (const Lesson& l : lessons_) {
        if (l.cls != c) continue;
        std::vector<int> blocks(l.colours.size(), 1);
        if ((l.subject == kBijutu || l.subject == kGika) &&
            neighbours(slotOf_[l.colours[0]], slotOf_[l.colours[1]]))
          blocks = {2};
        addLessonRec(c, l.subject, l.room, l.teacher, blocks);
        for (int k : l.colours) busy_.push_back({l.teacher, slotOf_[k]});
      }
    for (int c = 1; c <= n_; ++c) addLessonRec(c, kGakkatu, c, homeroom_[c], {1});
  }

  // A teacher's free periods become unavailable but for two to four.
  void unavailable() {
    TimetableData& d = gData;
    for (int t = 1; t <= d.TeachCnt; ++t) {
      std::vector<int> free;
      for (int day = 1; day <= kDays; ++day)
        for (int p = 1; p <= kPeriods; ++p) {
          const int s = slotIndex(day, p);
          if (d.SchoolGrid.at(day, p) != kSlotLesson) continue;
          if (std::find(busy_.begin(), busy_.end(), std::pair<int, int>{t, s}) == busy_.end()) free.push_back(s);
        }
      const int k = std::max(0, static_cast<int>(free.size()) - 2 - draw(3));
      for (int i = 0; i < k; ++i) {
        const int j = i + draw(static_cast<int>(free.size()) - i);
        std::swap(free[i], free[j]);
        d.TeachTbl[t].Grid.at(free[i] % kGridDays, free[i] / kGridDays) = kSlotForbidden;
      }
    }
  }

  int n_;
  std::mt19937_64 rng_;
  std::vector<Lesson> lessons_;
  std::vector<int> load_, room_, core_, homeroom_;
  std::vector<int> slotOf_;                  // colour -> slot index
  std::vector<std::pair<int, int>> busy_;    // (teacher, slot) of the week
};

}  // namespace detail

// How full the classes of a generated school are: about five free periods
// a class, or every period a lesson.
enum class Fill { Loose, Full };

// Replaces the timetable in memory by a generated school of `classes`
// classes (3 to 120).
inline void sSchoolGen(int classes, uint64_t seed, Fill fill = Fill::Loose) {
  if (fill == Fill::Full) {
    detail::FullBuilder b(std::clamp(classes, 3, 120), seed);
    b.build();
    return;
  }
  detail::Builder b(std::clamp(classes, 3, 120), seed);
  b.build();
}

// Places the blocks of the generated lessons and lesson groups first-fit
// (day by day, period by period) where every class, teacher and room of
// the block is still free, in the records only; the caller rebuilds the
// slot records (sKomaGridSET). Blocks that find no room stay unplaced.
// For the prints and outputs, which want a week that looks lived in.
inline void sSchoolPlaceFirstFit() {
  TimetableData& d = gData;
  const int days = d.Nissuu, periods = d.Jigensuu;
  std::vector<SlotGrid> c(d.ClassTbl.size()), t(d.TeachTbl.size()), r(d.RoomTbl.size());
  const auto slotFree = [&](const std::vector<std::array<int, 3>>& who, int day, int p) {
    if (d.SchoolGrid.at(day, p) <= 0) return false;
    for (const auto& [cls, tea, room] : who)
      if ((cls > 0 && c[cls].at(day, p)) || (tea > 0 && t[tea].at(day, p)) || (room > 0 && r[room].at(day, p)))
        return false;
    return true;
  };
  const auto take = [&](const std::vector<std::array<int, 3>>& who, int day, int p) {
    for (const auto& [cls, tea, room] : who) {
      if (cls > 0) c[cls].at(day, p) = 1;
      if (tea > 0) t[tea].at(day, p) = 1;
      if (room > 0) r[room].at(day, p) = 1;
    }
  };
  // Puts every block of rec for the members who; base the state of a piece.
  const auto placeAll = [&](auto& rec, const std::vector<std::array<int, 3>>& who, int base) {
    for (int j = 1; j <= rec.KomaCnt; ++j) {
      if (rec.BlockId[j] != j) continue;
      int len = 0;
      while (j + len <= rec.KomaCnt && rec.BlockId[j + len] == j) ++len;
      bool done = false;
      for (int day = 1; day <= days && !done; ++day) {
        bool used = false;  // one block of a lesson a day
        for (int k = 1; k < j && !used; ++k) used = rec.Day[k] == day;
        if (used) continue;
        for (int p = 1; p + len - 1 <= periods && !done; ++p) {
          bool ok = true;
          for (int k = 0; k < len && ok; ++k) ok = slotFree(who, day, p + k);
          if (!ok) continue;
          for (int k = 0; k < len; ++k) {
            take(who, day, p + k);
            rec.Day[j + k] = static_cast<int16_t>(day);
            rec.Period[j + k] = static_cast<int16_t>(p + k);
            rec.Stat[j + k] = static_cast<int16_t>(base + komaPlaceOf(k, len));
          }
          done = true;
        }
      }
    }
  };
  for (int g = 1; g <= d.SJyugyoCnt; ++g) {
    SJyugyoRec& rec = d.SJyugyoTbl[g];
    std::vector<std::array<int, 3>> who;
    for (int k = 1; k <= rec.RowCnt; ++k) who.push_back({rec.Rows[k].Class, rec.Rows[k].Teach, rec.Rows[k].Room});
    placeAll(rec, who, kStatGroup);
  }
  for (int j = 1; j <= d.JyugyoCnt; ++j) {
    JyugyoRec& rec = d.JyugyoTbl[j];
    placeAll(rec, {{rec.Class, rec.Teach, rec.Room}}, kStatLesson);
  }
}

}  // namespace hm::gen
