#pragma once
// sGakunenAutoSET: fills the empty grade texts of the classes from the first
// characters of their names, as Japanese schools name classes: a leading
// digit (1組, ２－３, Ⅲ年A組 → that year), or a school-kind or course letter
// followed by the year (M1-2 junior high, H3A / 普2-1 senior high, T1A junior
// college, S2A / 専5-1 special course); any other first character gives
// "ほか". Letter rules need a name of more than two characters and a year
// their school has. Digits count in half-width, full-width and Roman forms.
// Classes with a grade or without a name are left alone; nothing else is
// touched, nothing is marked modified or refreshed.
namespace hm {

void sGakunenAutoSET();

}  // namespace hm
