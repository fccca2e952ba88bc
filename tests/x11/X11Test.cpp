/*
 * Sets up the fixture for tests on a private desktop: the scale factor is set before the Qt
 * application starts, and Qt's events are processed whenever a test waits.
 */
#include "x11/X11Test.h"

#include <QGuiApplication>

namespace kestrun {
namespace {

// The arguments are static because QGuiApplication keeps referring to them after its constructor
// returns.
std::unique_ptr<QGuiApplication> makeApplication() {
    static int count = 1;
    static char name[] = "kestrun";
    static char* arguments[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(count, arguments);
}

} // namespace

X11Test::X11Test(const char* scaleFactor)
    : scaleFactor_("QT_SCALE_FACTOR", scaleFactor), application_(makeApplication()),
      turningLoop_(whileWaiting().connect([] { QGuiApplication::processEvents(); })) {}

// Defined here because the unique_ptr needs the complete QGuiApplication, which the header only
// declares.
X11Test::~X11Test() = default;

AXWindow X11Test::handle(WindowID window) {
    const auto element = Element::window(window);
    return {accessibility, element, accessibility.pid(element).value_or(0)};
}

Arranger::Outcome X11Test::place(WindowID window, const Rect& frame) {
    return engine.arranger.applyFrames({{handle(window), frame}});
}

std::optional<Pid> X11Test::frontPid() {
    const auto front = applications.frontmost();
    return front ? std::optional(front->pid) : std::nullopt;
}

} // namespace kestrun
