#pragma once

#include "platform/linux/clients/ClientList.h"

namespace kestrun {

/// The window that a press at this pixel would act on: a client window where there is one, otherwise whatever
/// lies on top, such as a menu. Windows that let clicks through don't count.
std::optional<xcb_window_t> hitTest(X11Connection& x11, ClientList& clients, Point pixel);

} // namespace kestrun
