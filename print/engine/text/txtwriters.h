#pragma once
// The comma-separated text writers of the output kinds, run by prnOutput
// through the kind table (the text values in force, gPrnRun's target lists
// filled). Each follows the frame of txtframe.h.
//
//   1, 2, 3   lesson settings per teacher, class, lesson group
//   4, 5, 10  timetable sheets of teachers, classes, rooms
//   6         the remaining pieces, in the list's current order
//   7, 8, 11  lists of teachers, classes, rooms: periods across (…List),
//   12        subjects                           periods down (…ListTate) or
//                                                all details (…ListAll)
namespace hm {

void csvTeaJYUGYO();
void csvClsJYUGYO();
void csvSenJYUGYO();
void csvTeaJikan();
void csvClsJikan();
void csvRomJikan();
void csvNOKORI();
void csvTeaList();
void csvClsList();
void csvRomList();
void csvLsnList();
void csvTeaListTate();
void csvClsListTate();
void csvRomListTate();
void csvLsnListTate();
void csvTeaListAll();
void csvClsListAll();
void csvRomListAll();
void csvLsnListAll();

}  // namespace hm
