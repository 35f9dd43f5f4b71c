#pragma once
// The child-window roads of the road tables (GenRoad), walked in a
// program's main window from the user's child window by RoadRun; Tab out of
// a box and back, and another program's activation and back.
#include "tests/roads/road_spots.h"

namespace hm::test {

// The control Tab gives the keys to from w: the next in the focus chain
// that takes them (shown, enabled, and no part of another control); null
// when none is found.
inline QWidget* roadTabNext(QWidget* w) {
  for (QWidget* n = w ? w->nextInFocusChain() : nullptr; n && n != w; n = n->nextInFocusChain())
    if ((n->focusPolicy() & Qt::TabFocus) && n->isVisible() && n->isEnabled() && !n->focusProxy() &&
        n->window() == w->window())
      return n;
  return nullptr;
}

// Tab out of the box that has the keys (in, else the focused control) and
// back to it, as the user goes: Tab, then the key that leads back from where
// the keys went. That is Shift+Tab; but a box whose leaving gives the keys to
// a control of its choosing just before it in the Tab order (the group
// editor's 略称１ gives them to 略称２) is reached again from there by Tab.
// Either key selects the box's whole text, so the next key replaces it.
// Returns the control Tab left the keys on.
inline QWidget* roadTabOutAndBack(QWidget* in = nullptr) {
  if (!in) in = QApplication::focusWidget();
  if (!in) return nullptr;
  QTest::keyClick(in, Qt::Key_Tab);
  QCoreApplication::processEvents();
  QWidget* out = QApplication::focusWidget();
  const bool sent = out && out != in && roadTabNext(in) != out && roadTabNext(out) == in;
  if (sent) roadKey(Qt::Key_Tab);
  else roadKey(Qt::Key_Backtab, Qt::ShiftModifier);
  return out;
}

enum class GenRoad {
  Maximise,      // the caption's maximise button
  RestoreBar,    // typed in the maximised window, then the menu bar's restore button
  RestoreMenu,   // typed in the maximised window, then the window menu's 元のサイズに戻す
  Minimise,      // the caption's minimise button, then ウィンドウ > the window
  MinimiseMenu,  // the window menu's 最小化, then ウィンドウ > the window
  CtrlF6,        // Ctrl+F6 to the status window (時間割情報) and back
  CtrlTab,       // Ctrl+Tab there and back
  WindowList,    // ウィンドウ > 時間割情報, ウィンドウ > the window
  AltTab,        // another program's window activated, then the program again
  Save,          // ファイル's save: the builder's 上書き保存, the tool's 名前を付けて保存
  Command,       // a plain command: the builder's 情報表示, the tool's マークヘルプ
  CloseCancel,   // the main window's close, キャンセル
  CloseYes,      // the main window's close, はい (保存)
  CloseNo,       // the main window's close, いいえ
  CloseClean,    // the file just saved, the entry, the main window's close, はい
  CloseOpened,   // the file just opened, the entry, the main window's close, はい
  // A window that applies its entries as it closes: its own close box and
  // its question answered.
  OwnCloseYes,
  OwnCloseNo,
  OwnCloseCancel,
  TabOutAndBack,  // Tab out of the box to the window's next control, and back (roadTabOutAndBack)
};

const char* genRoadName(GenRoad r) {
  switch (r) {
    case GenRoad::Maximise: return "Maximise";
    case GenRoad::RestoreBar: return "RestoreByBarButton";
    case GenRoad::RestoreMenu: return "RestoreByWindowMenu";
    case GenRoad::Minimise: return "MinimiseAndBack";
    case GenRoad::MinimiseMenu: return "MinimiseByMenuAndBack";
    case GenRoad::CtrlF6: return "CtrlF6AwayAndBack";
    case GenRoad::CtrlTab: return "CtrlTabAwayAndBack";
    case GenRoad::WindowList: return "WindowMenuAwayAndBack";
    case GenRoad::AltTab: return "AltTabAwayAndBack";
    case GenRoad::Save: return "Save";
    case GenRoad::Command: return "Command";
    case GenRoad::CloseCancel: return "MainCloseCancel";
    case GenRoad::CloseYes: return "MainCloseYes";
    case GenRoad::CloseNo: return "MainCloseNo";
    case GenRoad::CloseClean: return "SavedThenMainCloseYes";
    case GenRoad::CloseOpened: return "OpenedThenMainCloseYes";
    case GenRoad::OwnCloseYes: return "OwnCloseYes";
    case GenRoad::OwnCloseNo: return "OwnCloseNo";
    case GenRoad::OwnCloseCancel: return "OwnCloseCancel";
    case GenRoad::TabOutAndBack: return "TabOutAndBack";
  }
  return "";
}

constexpr GenRoad kGenRoads[] = {GenRoad::Maximise,     GenRoad::RestoreBar, GenRoad::RestoreMenu, GenRoad::Minimise,
                                 GenRoad::MinimiseMenu, GenRoad::CtrlF6,     GenRoad::CtrlTab,     GenRoad::WindowList,
                                 GenRoad::AltTab,
                                 GenRoad::Save,         GenRoad::Command,    GenRoad::CloseCancel, GenRoad::CloseYes,
                                 GenRoad::CloseNo,      GenRoad::CloseClean, GenRoad::CloseOpened, GenRoad::OwnCloseYes,
                                 GenRoad::OwnCloseNo,   GenRoad::OwnCloseCancel, GenRoad::TabOutAndBack};


// Alt+Tab to another program and back, as the window manager does it: a
// window of another program takes the activation, then the user's window
// (back: the program's main window, or its top-level window) has it again.
inline bool roadOtherProgramAndBack(QWidget* back) {
  QWidget elsewhere;
  elsewhere.setWindowTitle(QStringLiteral("another program"));
  elsewhere.resize(240, 120);
  elsewhere.show();
  elsewhere.activateWindow();
  if (!QTest::qWaitForWindowActive(&elsewhere)) return false;
  back->activateWindow();
  return QTest::qWaitForWindowActive(back);
}

// A program's menus the roads use: its save entry (ファイル's), and a
// command (a plain one that opens no window) by its bar menu's key.
struct RoadMenus {
  QString save;
  Qt::Key commandKey;
  QString command;
  const char* commandItem;  // the command's menu item, counted as it runs
};

// A road walked in a program's main window from the user's child window
// (sub) beside another (other): what it did, and what it found wrong.
struct RoadRun {
  MdiForm* main;
  RowBoxes& boxes;
  RoadMenus menus;
  bool closed = false, saved = false, ownClosed = false;
  int ran = 0;
  std::vector<std::string> wrong{};
  void check(bool ok, const std::string& what) {
    if (!ok) wrong.push_back(what);
  }
  void walk(QMdiSubWindow* sub, QMdiSubWindow* other, GenRoad road) {
    const auto windowMenuTo = [](QMdiSubWindow* to) {
      roadKey(Qt::Key_W, Qt::AltModifier);
      // The list shows a caption's "&" as it stands: its entry doubles it.
      QString doubled = to->windowTitle();
      doubled.replace(u'&', QStringLiteral("&&"));
      return roadChoose(to->windowTitle(), doubled);
    };
    switch (road) {
      case GenRoad::Maximise: roadWinState(sub, WinState::Maximised); break;
      case GenRoad::RestoreBar: {
        QWidget* corner = main->menuBar()->cornerWidget(Qt::TopRightCorner);
        check(corner && corner->isVisible(), "the menu bar shows the restore button");
        if (corner)
          QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(corner->width() / 2, corner->height() / 2));
        QCoreApplication::processEvents();
        check(!sub->isMaximized(), "the window is restored");
        break;
      }
      case GenRoad::RestoreMenu:
        sub->showSystemMenu();
        QCoreApplication::processEvents();
        check(roadChoose(QString::fromUtf8("元のサイズに戻す"), "Restore"), "the window menu's 元のサイズに戻す");
        roadMenusClose();
        QCoreApplication::processEvents();
        check(!sub->isMaximized(), "the window is restored");
        break;
      case GenRoad::Minimise:
      case GenRoad::MinimiseMenu:
        roadWinState(sub, road == GenRoad::Minimise ? WinState::Minimised : WinState::MinimisedByMenu);
        check(sub->isMinimized(), "the window is an icon");
        check(windowMenuTo(sub), "ウィンドウ lists the window");
        QCoreApplication::processEvents();
        break;
      case GenRoad::CtrlF6:
      case GenRoad::CtrlTab: {
        const Qt::Key k = road == GenRoad::CtrlF6 ? Qt::Key_F6 : Qt::Key_Tab;
        roadKey(k, Qt::ControlModifier);
        check(main->mdiArea()->activeSubWindow() != sub, "another window takes over");
        // Round the open windows until the user's is in front again.
        for (int i = 0; i < 8 && main->mdiArea()->activeSubWindow() != sub; ++i) roadKey(k, Qt::ControlModifier);
        break;
      }
      case GenRoad::WindowList:
        check(windowMenuTo(other), "ウィンドウ > 時間割情報");
        check(main->mdiArea()->activeSubWindow() == other, "the other window takes over");
        check(windowMenuTo(sub), "ウィンドウ > the window");
        break;
      case GenRoad::AltTab:
        check(roadOtherProgramAndBack(main), "the program has the activation again");
        break;
      case GenRoad::Save:
        roadKey(Qt::Key_F, Qt::AltModifier);
        saved = roadChoose(menus.save);
        // A menu that does not open leaves the bar lit: the user's Escape.
        if (!saved) roadKey(Qt::Key_Escape);
        break;
      case GenRoad::Command:
        main->menus().item(menus.commandItem)->Click = [this] { ++ran; };
        roadKey(menus.commandKey, Qt::AltModifier);
        if (!roadChoose(menus.command)) roadKey(Qt::Key_Escape);
        break;
      case GenRoad::CloseCancel:
      case GenRoad::CloseYes:
      case GenRoad::CloseNo:
      case GenRoad::CloseClean:
      case GenRoad::CloseOpened:
        boxes.answer = road == GenRoad::CloseCancel ? MsgAnswer::Cancel
                       : road == GenRoad::CloseNo   ? MsgAnswer::No
                                                    : MsgAnswer::Yes;
        closed = main->close();
        saved = road == GenRoad::CloseYes;
        break;
      case GenRoad::TabOutAndBack: {
        QWidget* in = QApplication::focusWidget();
        check(roadTabOutAndBack() != in, "Tab takes the keys out of the box");
        break;
      }
      case GenRoad::OwnCloseYes:
      case GenRoad::OwnCloseNo:
      case GenRoad::OwnCloseCancel: {
        boxes.answer = road == GenRoad::OwnCloseYes  ? MsgAnswer::Yes
                       : road == GenRoad::OwnCloseNo ? MsgAnswer::No
                                                     : MsgAnswer::Cancel;
        bool switched = false;
        roadChild(Road::CloseBox, sub->widget(), sub, other, "", false, ownClosed, switched);
        ownClosed = !sub || !sub->isVisible();
        break;
      }
    }
    roadMenusClose();
    QCoreApplication::processEvents();
  }
};

}  // namespace hm::test
