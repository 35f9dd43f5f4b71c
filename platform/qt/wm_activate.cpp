#include "platform/qt/wm_activate.h"

#include <QGuiApplication>
#include <QWindow>
#include <utility>

#if HM_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace hm {

namespace {
ManagerActivation gScriptedManager;
}  // namespace

void sManagerActivationSET(ManagerActivation ask) { gScriptedManager = std::move(ask); }

#if HM_HAVE_XCB
namespace {

// _NET_ACTIVE_WINDOW's atom as the application's connection knows it, asked
// of the server once per connection rather than at every top-level close;
// forgotten with the application, which owns the connection.
struct KnownAtom {
  xcb_connection_t* connection = nullptr;
  xcb_atom_t atom = XCB_ATOM_NONE;
};
KnownAtom gActiveWindowAtom;

// XCB_ATOM_NONE while the server knows no such name: asked again the next
// time then, as a manager started later names it.
xcb_atom_t fActiveWindowAtom(xcb_connection_t* c) {
  KnownAtom& k = gActiveWindowAtom;
  if (c == k.connection && k.atom != XCB_ATOM_NONE) return k.atom;
  if (c != k.connection) QObject::connect(qApp, &QObject::destroyed, [] { gActiveWindowAtom = {}; });
  static const char kName[] = "_NET_ACTIVE_WINDOW";
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
  k = {c, r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE)};
  std::free(r);
  return k.atom;
}

}  // namespace
#endif

bool sAskManagerActivation(const QWidget* window, unsigned long userTime) {
  if (gScriptedManager) return gScriptedManager(window, userTime);
#if HM_HAVE_XCB
  // (Qt's offscreen platform offers the X interface too, with no connection
  // where there is no display)
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->windowHandle()) return false;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return false;
  const auto id = static_cast<xcb_window_t>(window->windowHandle()->winId());
  const xcb_atom_t atom = fActiveWindowAtom(c);
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
  const bool asked = atom != XCB_ATOM_NONE && tree;
  if (asked) {
    // _NET_ACTIVE_WINDOW as an application asks it (source 1), with the
    // user's time and no window of ours active now.
    xcb_client_message_event_t m;
    std::memset(&m, 0, sizeof m);
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = id;
    m.type = atom;
    m.data.data32[0] = 1;
    m.data.data32[1] = static_cast<uint32_t>(userTime);
    m.data.data32[2] = XCB_NONE;
    xcb_send_event(c, 0, tree->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
  }
  std::free(tree);
  return asked;
#else
  (void)window;
  (void)userTime;
  return false;
#endif
}

}  // namespace hm
