/*
 * Builds the desktop's services in one block and lends them out as references. The services take
 * each other by reference at construction, so the order in which `Services` declares them is the
 * order of their dependencies. Once they exist, the constructor trims what Qt listens to on the
 * root window.
 */
#include "platform/linux/LinuxPlatform.h"

#include "platform/linux/FilePreferences.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/input/X11HotKeys.h"
#include "platform/linux/input/X11InputMonitor.h"
#include "platform/linux/input/X11KeyboardLayout.h"
#include "platform/linux/services/AutostartEntry.h"
#include "platform/linux/services/DesktopShell.h"
#include "platform/linux/services/WindowManagerTiling.h"
#include "platform/linux/windows/X11Accessibility.h"
#include "platform/linux/windows/X11Applications.h"
#include "platform/linux/windows/X11OwnWindows.h"

#include <QGuiApplication>
#include <QScreen>

namespace kestrun {
namespace {

double pixelsPerPoint() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen, a point counts as one pixel.
    return primary ? primary->devicePixelRatio() : 1;
}

/// Qt asks to hear of the pointer entering and leaving the root window, and does nothing with the news. It
/// would wake us whenever the mouse crosses the desktop.
void ignorePointerCrossings(xcb_window_t root) {
    // Null when there is no application object yet or Qt does not run on X11; there is then
    // nothing to trim.
    const auto* toolkit = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!toolkit) return;
    xcb_connection_t* xcb = toolkit->connection();
    const auto attributes =
        owned(xcb_get_window_attributes_reply(xcb, xcb_get_window_attributes(xcb, root), nullptr));
    if (!attributes) return;
    constexpr std::uint32_t crossings = XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
    // Setting a mask replaces this client's whole selection, so it starts from the present one and
    // clears two bits: 0x400030, property changes plus both crossings, becomes 0x400000. An empty
    // mask would cut Qt off from its other root events.
    const std::uint32_t mask = attributes->your_event_mask & ~crossings;
    xcb_change_window_attributes(xcb, root, XCB_CW_EVENT_MASK, &mask);
    // XCB buffers requests, and no reply is awaited here that would push this one out.
    xcb_flush(xcb);
}

} // namespace

// Members are built from top to bottom and destroyed from bottom to top. A new one belongs below
// everything that its initialiser names, or it would be handed a reference to something not yet
// built.
struct LinuxPlatform::Services {
    QtScheduler scheduler;
    FilePreferences preferences;
    DesktopEntries desktopEntries;
    AutostartEntry loginItem;

    X11Connection x11;
    WindowManager windowManager{x11};
    ClientList clients{x11};
    FocusTracker focus{x11, windowManager, clients};
    X11Screens screens{x11, clients, pixelsPerPoint};
    X11Applications applications{clients, focus, desktopEntries};
    X11Accessibility accessibility{x11, windowManager, clients, focus, screens, scheduler};
    X11OwnWindows ownWindows{x11, windowManager, focus};

    X11KeyboardLayout keyboardLayout{x11};
    X11HotKeys hotKeys{x11, keyboardLayout};
    X11InputMonitor input{keyboardLayout, scheduler};
    WindowManagerTiling systemTiling{x11};
    DesktopShell shell{x11};
};

LinuxPlatform::LinuxPlatform() : services_(std::make_unique<Services>()) {
    ignorePointerCrossings(services_->x11.root());
}

// Defined here because `unique_ptr` needs the complete `Services` to delete it, and the header
// only declares that type.
LinuxPlatform::~LinuxPlatform() = default;

bool LinuxPlatform::canOpenDisplay() {
    return X11Connection::canOpenDisplay();
}

Platform LinuxPlatform::platform() {
    // The references hold only while this object lives. The designators have to follow the order
    // of the fields in `Platform`.
    return {.accessibility = services_->accessibility,
            .applications = services_->applications,
            .installedApplications = services_->desktopEntries,
            .screens = services_->screens,
            .hotKeys = services_->hotKeys,
            .input = services_->input,
            .keyboardLayout = services_->keyboardLayout,
            .ownWindows = services_->ownWindows,
            .scheduler = services_->scheduler,
            .preferences = services_->preferences,
            .systemTiling = services_->systemTiling,
            .loginItem = services_->loginItem,
            .shell = services_->shell};
}

} // namespace kestrun
