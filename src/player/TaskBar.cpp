#include "TaskBar.h"

#include <QGuiApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_intern_atom_cookie_t demande_atom(xcb_connection_t* connection, const char* name) {
  return xcb_intern_atom(connection, 0, std::strlen(name), name);
}

xcb_atom_t atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return result;
}

}  // namespace

void keepOutOfTaskBar(QWidget* window) {
  if (!window || QGuiApplication::platformName() != u"xcb") return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  // Both names are asked at once: one wait for the display server, not two.
  const xcb_intern_atom_cookie_t stateCookie = demande_atom(connection, "_NET_WM_STATE");
  const xcb_intern_atom_cookie_t skipCookie = demande_atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  const xcb_atom_t state = atom(connection, stateCookie);
  const xcb_atom_t skip = atom(connection, skipCookie);
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;
  if (!window->isVisible()) {
    // A window not yet shown carries the state itself; the toolkit keeps it when it maps the
    // window and adds its own (full screen).
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
  } else {
    // A shown window asks the window manager.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = state;
    event.data.data32[0] = 1;  // add
    event.data.data32[1] = skip;
    event.data.data32[3] = 1;  // asked by an application
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
  }
  xcb_flush(connection);
}

#else

void keepOutOfTaskBar(QWidget*) {}

#endif
