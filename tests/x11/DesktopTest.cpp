#include "support/desktop/Desktop.h"
#include "platform/linux/x11/XcbPointer.h"

namespace kestrun {
namespace {

/// A program that is busy drawing: it reads its events only while the test waits, and what it asks for
/// stays with it until it answers a ping.
class BusyProgram {
public:
    BusyProgram()
        : window_(x_, {.area = {100, 100, 300, 200}}),
          answering_(whileWaiting().connect([this] { answerPings(); })) {
        x_.setNumbers(window_.id(), "WM_PROTOCOLS", "ATOM", {x_.atom("_NET_WM_PING")});
    }

    WindowID id() const { return window_.id(); }

    /// Chooses a size of its own, which it has yet to send.
    void askFor(Size size) {
        const std::uint32_t values[] = {static_cast<std::uint32_t>(size.width),
                                        static_cast<std::uint32_t>(size.height)};
        xcb_configure_window(x_.xcb(), id(), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    }

private:
    void answerPings() {
        while (const auto event = owned(xcb_poll_for_event(x_.xcb()))) {
            auto message = *reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE || message.window == x_.root()) continue;
            message.window = x_.root();
            xcb_send_event(x_.xcb(), false, x_.root(),
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&message));
            xcb_flush(x_.xcb());
        }
    }

    XClient x_;
    TestWindow window_;
    Subscription answering_;
};

TEST(Desktop, APlacedWindowHasNothingOfItsProgramStillOnTheWay) {
    Desktop desktop;
    BusyProgram program;
    // It chose that size before it heard of the new place.
    program.askFor({250, 150});
    desktop.place(program.id(), {400, 300, 600, 500});
    const Rect placed = desktop.frame(program.id());
    EXPECT_EQ(placed.origin(), (Point{400, 300}));

    desktop.awaitProgram(program.id());
    EXPECT_EQ(desktop.frame(program.id()), placed);
}

} // namespace
} // namespace kestrun
