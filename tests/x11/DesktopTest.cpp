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

    // What it asks for it has yet to send.
    void askForSize() {
        const std::uint32_t size[] = {250, 150};
        xcb_configure_window(x_.xcb(), id(), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    }
    /// As GNOME Calculator does when it first shows its window.
    void askNotToBeMaximized() {
        xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                           .format = 32,
                                           .window = id(),
                                           .type = x_.atom("_NET_WM_STATE")};
        message.data.data32[1] = x_.atom("_NET_WM_STATE_MAXIMIZED_VERT");
        message.data.data32[2] = x_.atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        message.data.data32[3] = 1;
        send(message);
    }

private:
    void answerPings() {
        while (const auto event = owned(xcb_poll_for_event(x_.xcb()))) {
            auto message = *reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE || message.window == x_.root()) continue;
            message.window = x_.root();
            send(message);
            xcb_flush(x_.xcb());
        }
    }

    void send(const xcb_client_message_event_t& message) {
        xcb_send_event(x_.xcb(), false, x_.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }

    XClient x_;
    TestWindow window_;
    Subscription answering_;
};

// What a program asks for once it has heard of what the desktop did is its answer to it; what it asked for
// before must not arrive later and overtake what the test does next.
TEST(Desktop, WhatAProgramAskedForBeforeAnActCannotOvertakeIt) {
    Desktop desktop;
    struct Case {
        const char* name;
        void (BusyProgram::*ask)();
        std::function<void(WindowID)> act;
    };
    const Case cases[] = {
        {"place", &BusyProgram::askForSize,
         [&](WindowID window) {
             desktop.place(window, {400, 300, 600, 500});
         }},
        {"maximize", &BusyProgram::askNotToBeMaximized, [&](WindowID window) { desktop.maximize(window); }},
    };
    for (const auto& [name, ask, act] : cases) {
        BusyProgram program;
        (program.*ask)();
        act(program.id());
        const Rect done = desktop.frame(program.id());
        const bool isMaximized = desktop.hasState(program.id(), "MAXIMIZED_VERT");

        desktop.awaitProgram(program.id());
        EXPECT_EQ(desktop.frame(program.id()), done) << name;
        EXPECT_EQ(desktop.hasState(program.id(), "MAXIMIZED_VERT"), isMaximized) << name;
    }
}

} // namespace
} // namespace kestrun
