#pragma once
// The folder of the automatic backup, as the display options window sets it
// (自動バックアップ先): the write test filechk and the commit of an edited
// or browsed path.
//
// The test only warns: a path that fails it stays set. It never touches a
// file that is there: it creates a file of a new name of its own in the
// path's folder and removes only that file. An edited path is taken when the
// edit is committed (leaving the box, Enter), not at every keystroke, so no
// half-typed path is stored or probed.
#include <string>

namespace hm {

// The write test on the path in force (SAVEPATH, or its default); shows
// "保存先指定エラー" when no file can be written there. True when one can.
bool filechk();

// The text of the box committed: trimmed; when not empty it becomes the
// in-memory path and is stored under SAVEPATH; the test runs when it differs
// from the in-memory path. Returns the text the box shows then.
std::string sSavePathCommit(const std::string& text);

// 参照: the save dialog of timetable files proposing the box's text; a
// chosen path is taken and stored; the test runs in any case. Returns the
// text the box shows then.
std::string sSavePathBrowse(const std::string& text);

}  // namespace hm
