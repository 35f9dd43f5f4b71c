#pragma once
// "gakuji.ini" in the application folder: the files a school-administration
// system hands over for the set-up (class, room, subject and teacher name
// files, an easy-setting file of lessons), the file that receives the
// timetable export, and whether the set-up windows take them by themselves.
//
// GakujiIniLoad reads it into gOut.GakujiIni and gOut.GakujiAuto and writes it
// back in normal form: "INIT=AUTO" first, then KEY=value for each non-empty
// value in the order CLASS, ROOM, LESSON, TEACH, JKANTAN, GOUT.
//   - A line counts when, after tabs and quote marks became blanks, it holds
//     exactly one "="; key and value are trimmed; only the listed spellings
//     of a key are known (Class yes, cLASS no); the later taken line wins.
//   - A path is taken as given when that file exists, else in the
//     application folder when it exists there, else the key keeps its value;
//     the rewritten file still carries such a line's value for its key unless
//     another line of that key was taken.
//   - Before reading: ROOM "特別教室.dat", GOUT "時間割data.txt", the others
//     empty; GakujiAuto is 1 while a JKANTAN path is stored (the Open command
//     stores one), and a line with the key INIT switches it on. A file that
//     exists replaces the stored JKANTAN path (empty when it names none).
//   - No file: nothing is shown and nothing is created. A failed rewrite is
//     shown in a critical box. The current folder is the same afterwards.
namespace hm {

void GakujiIniLoad();

}  // namespace hm
