#pragma once
// The HTML timetables of teachers, classes and rooms (print kinds 14, 15,
// 20), run by prnOutput through the kind table: one page with an index of
// anchors (htm…Jikan), or with the frame switch gPrnSet.FRAME on a frameset
// file with a menu page and one page per written entity beside it
// (htm…JikanFrame). Each asks for its file (a teacher writer with no
// teacher chosen asks nothing), builds every file whole in memory, saves it
// atomically in code page 932 with the error boxes and Retry of the text
// writers, and ends with "ファイルへの出力が終了しました" unless a save failed.
//
// Classes and rooms write the entries of their target list whose record was
// chosen at confirmation (a stored order number); teachers every entry.
// Every page declares its code page, and names, labels and IDs are escaped
// where they enter the markup.
#include <string>

namespace hm {

void htmClsJikan();
void htmRomJikan();
void htmTeaJikan();
void htmClsJikanFrame();
void htmRomJikanFrame();
void htmTeaJikanFrame();

// The files of a frameset output, from the path the user chose: the folder
// up to the last "/" or "\" (the current folder when there is none), the
// base name up to the first "." of the file name and the extension after
// its last one (both the whole name when it has no ".").
struct HtmFrameNames {
  std::string folder, base, ext;
  std::string menu() const;          // base + "000." + ext
  std::string page(int n) const;     // base + n in three digits or more + "." + ext
  std::string path(const std::string& name) const;  // folder + "/" + name
};
HtmFrameNames fHtmFrameNames(const std::string& chosen);

}  // namespace hm
