#pragma once
// common/names: the name files and the set-up logic around names, without any
// window.
//
//   nameread.h   readers of the class, subject, room and teacher name files
//   namewrite.h  writers of the same files (text output kinds 32 to 35)
//   nametext.h   line clean-up and splitting, number fields, where the
//                shipped name files are found
//   nameappend.h appending a master record from the blank template
//   jidtable.h   the lesson-ID correspondence file
//   gakuji.h     "gakuji.ini" of the school-administration link
//   namecolor.h  the automatic colouring of classes, rooms, subjects, teachers
//   clsrommake.h generated classes and home rooms, sSpaceCut
//   gakunen.h    grades detected from class names
//   kantanchk.h  checks after the easy settings (references, class split,
//                suspected double registrations)
//   setteiwz.h   the pages of the name set-up wizard and the checks of the
//                set-ups from files
//   meisyoread.h the reading step of the name set-ups and the name import
//
// The sixteen subject-name sets ("小学校.dat" .. "高校英語科.dat") and the
// special-room list "特別教室.dat" live in sets/ and are installed with the
// program; the readers find them in the application folder first.
#include "common/names/clsrommake.h"
#include "common/names/gakuji.h"
#include "common/names/gakunen.h"
#include "common/names/jidtable.h"
#include "common/names/kantanchk.h"
#include "common/names/meisyoread.h"
#include "common/names/namecolor.h"
#include "common/names/nameread.h"
#include "common/names/nametext.h"
#include "common/names/namewrite.h"
#include "common/names/setteiwz.h"
