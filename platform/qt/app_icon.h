#pragma once
// The programs' own window icons, drawn here: a timetable sheet, with a band
// across it for the band-slide tool and a calendar ring for the annual
// record program. Every window of a program shows its icon, child windows
// included, never the toolkit's.
#include <QIcon>

namespace hm {

enum class AppIconKind { Timetable, BandSlide, Annual };

QIcon fAppIcon(AppIconKind kind);

}  // namespace hm
