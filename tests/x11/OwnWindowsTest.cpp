/*
 * Checks how the application's own Qt windows borrow and return the keyboard, and how the
 * compositor is followed. The OurWindows fixture opens two terminals and activates one; show()
 * then maps a panel over it, and the tests ask the X server, the window manager and the platform
 * separately who is in front, since these may rightly differ. The Compositing tests kill the
 * window manager and play the compositor themselves by owning its selection.
 */
#include "platform/OwnWindows.h"

#include "x11/X11Test.h"

#include <QRasterWindow>

namespace kestrun {
namespace {

constexpr Qt::WindowFlags managedPanel = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
// The window manager does not manage a window with this hint, so it cannot hand over the keyboard
// for it. The tests run with both kinds of panel because focus takes a different way for each.
constexpr Qt::WindowFlags bypassingPanel = managedPanel | Qt::BypassWindowManagerHint;

struct OurWindows : X11Test {
    OurWindows() {
        // Reaches from 100 to 1000 across and from 100 to 800 down, so it surrounds the panels
        // that show() puts at 300, 300. The point 400, 400 therefore hits the panel, or this
        // window where the panel is hidden or lets clicks through.
        desktop.place(userWindow, {100, 100, 900, 700});
        desktop.activate(userWindow);
    }

    WindowID show(QWindow& window, Qt::WindowFlags flags) {
        // The flags come before winId(), which creates the native window. Asking for the id before
        // show() lets the role be in place when the window appears.
        window.setFlags(flags);
        window.setGeometry(300, 300, 400, 300);
        ownWindows.setRole(window.winId(), "panel");
        window.show();
        return static_cast<WindowID>(window.winId());
    }

    OwnWindows& ownWindows = platform.ownWindows;
    // Members are initialised in the order of their declaration, so this terminal is launched
    // first, and both exist when the constructor's body places and activates userWindow.
    const WindowID otherWindow = desktop.launch({"xterm"});
    const WindowID userWindow = desktop.launch({"xterm"});
};

TEST_F(OurWindows, APanelBorrowsTheKeyboardAndLeavesTheFrontApplicationAlone) {
    const Pid user = desktop.process(userWindow).pid();
    // Several checks of frontPid() below do not wait, so the front application must have settled
    // before the first panel opens.
    ASSERT_EVENTUALLY(frontPid(), user);
    for (const auto flags : {managedPanel, bypassingPanel}) {
        QRasterWindow panel;
        panel.setFlags(flags);
        const auto nonActivating = ownWindows.makeNonActivating(panel.winId());
        // The second opening reuses the same native window and the same nonActivating handle, so
        // one registration has to outlast a hide.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(testing::Message() << "flags " << flags.toInt() << ", opening " << opening);
            const WindowID window = show(panel, flags);
            ownWindows.focus(window);
            ASSERT_EVENTUALLY(panel.isActive(), true);
            EXPECT_EQ(desktop.findByRole("panel"), window);
            EXPECT_EQ(frontPid(), user);
            // The window under the point belongs to this process although the front application is
            // still the terminal.
            EXPECT_EQ(accessibility.pid(accessibility.windowAt({400, 400}).value()), getpid());

            panel.hide();
            EXPECT_EQ(frontPid(), user);
            ASSERT_EVENTUALLY(desktop.x().inputFocus(), userWindow);
            EXPECT_EVENTUALLY(desktop.activeWindow(), userWindow);
            // Without this wait, the next opening could find the panel still active from the last
            // one and pass before focus() had worked.
            ASSERT_EVENTUALLY(panel.isActive(), false);
        }
    }
}

TEST_F(OurWindows, AWindowRaisedAsThePanelHidesKeepsTheKeyboard) {
    QRasterWindow panel;
    const WindowID window = show(panel, managedPanel);
    const auto nonActivating = ownWindows.makeNonActivating(window);
    ownWindows.focus(window);
    ASSERT_EVENTUALLY(desktop.activeWindow(), window);

    panel.hide();
    // Follows the hide without a wait, so returning the keyboard to userWindow competes with this
    // raise, and the raise has to win.
    handle(otherWindow).raise();
    // The raised window comes first, so the list runs from top to bottom; the hidden panel is no
    // longer in it.
    ASSERT_EVENTUALLY(desktop.stacking(), testing::ElementsAre(otherWindow, userWindow));
    EXPECT_EVENTUALLY(desktop.activeWindow(), otherWindow);
    EXPECT_EVENTUALLY(frontPid(), desktop.process(otherWindow).pid());
}

TEST_F(OurWindows, APanelGivesTheKeyboardBackToThePanelItTookItFromWhileThatIsShown) {
    const Pid user = desktop.process(userWindow).pid();
    // The three loops give eight cases: two kinds of lender, two kinds of borrower, and a lender
    // that stays or goes.
    for (const auto lenderFlags : {managedPanel, bypassingPanel}) {
        QRasterWindow lender;
        const WindowID lent = show(lender, lenderFlags);
        const auto lending = ownWindows.makeNonActivating(lent);
        for (const auto flags : {managedPanel, bypassingPanel}) {
            for (const bool lenderStays : {true, false}) {
                SCOPED_TRACE(testing::Message() << "lender " << lenderFlags.toInt() << ", borrower "
                                                << flags.toInt() << ", lender stays " << lenderStays);
                // A round in which the lender left has hidden it. It is shown again as the same
                // native window, so lent and lending remain in use.
                if (!lender.isVisible()) show(lender, lenderFlags);
                ownWindows.focus(lent);
                ASSERT_EVENTUALLY(lender.isActive(), true);
                QRasterWindow borrower;
                const WindowID borrowed = show(borrower, flags);
                const auto borrowing = ownWindows.makeNonActivating(borrowed);
                ownWindows.focus(borrowed);
                ASSERT_EVENTUALLY(borrower.isActive(), true);

                // The lender goes first, so that it is already hidden when the borrower looks for
                // an owner. The keyboard then has to pass on to userWindow.
                if (!lenderStays) lender.hide();
                borrower.hide();
                const WindowID owner = lenderStays ? lent : userWindow;
                ASSERT_EVENTUALLY(desktop.x().inputFocus(), owner);
                // The window manager knows nothing of a panel that bypasses it.
                if (owner != lent || lenderFlags == managedPanel) {
                    EXPECT_EVENTUALLY(desktop.activeWindow(), owner);
                }
                EXPECT_EQ(frontPid(), user);
            }
        }
    }
}

TEST_F(OurWindows, AClickThroughWindowHidesNothing) {
    QRasterWindow overlay;
    show(overlay, bypassingPanel | Qt::WindowTransparentForInput);
    // Before the overlay is there, the check below would pass without proving anything.
    desktop.waitForRole("panel");
    EXPECT_EQ(accessibility.windowAt({400, 400}), Element::window(userWindow));
}

TEST_F(OurWindows, APanelJoinsAllDesktops) {
    QRasterWindow panel;
    const WindowID window = show(panel, managedPanel);
    ownWindows.joinAllDesktops(window);
    // In the window manager specification this value of the property stands for all desktops.
    EXPECT_EVENTUALLY(desktop.x().numbers(window, "_NET_WM_DESKTOP"), testing::ElementsAre(0xffffffff));
}

using Compositing = X11Test;

TEST_F(Compositing, IsFollowedAsItComesAndGoes) {
    // The window manager may or may not be a compositor itself, so only agreement between both
    // sides is asked for.
    EXPECT_EVENTUALLY(platform.ownWindows.hasCompositor() == desktop.hasCompositor(), true);
    desktop.windowManager().kill();
    ASSERT_EVENTUALLY(platform.ownWindows.hasCompositor(), false);

    std::vector<bool> heard;
    const auto watching = platform.ownWindows.compositorChanged.connect(
        [&] { heard.push_back(platform.ownWindows.hasCompositor()); });
    // Held in an optional so that the test can end this client on its own. The server then
    // destroys its window and with it the ownership of the selection.
    std::optional<XClient> compositor(std::in_place);
    const WindowID owner = xcb_generate_id(compositor->xcb());
    xcb_create_window(compositor->xcb(), 0, owner, compositor->root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, 0, 0, nullptr);
    // Owning this selection is how a compositor for screen 0 makes itself known; the window needs
    // no content and is not mapped.
    xcb_set_selection_owner(compositor->xcb(), owner, compositor->atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    compositor->sync();
    ASSERT_EVENTUALLY(heard, testing::ElementsAre(true));
    compositor.reset();
    EXPECT_EVENTUALLY(heard, testing::ElementsAre(true, false));
}

TEST_F(Compositing, OffersTheBlurWhileACompositorAnnouncesItAndSetsTheRegionsAskedFor) {
    desktop.windowManager().kill();
    ASSERT_EVENTUALLY(platform.ownWindows.hasCompositor(), false);
    constexpr std::string_view blur = "_KDE_NET_WM_BLUR_BEHIND_REGION";
    const XClient& x = desktop.x();
    std::vector<bool> heard;
    const auto watching = platform.ownWindows.compositorChanged.connect(
        [&] { heard.push_back(platform.ownWindows.blursBehind()); });

    // An announcement left behind by a compositor that is gone offers nothing.
    x.setText(x.root(), blur, blur, std::string(1, '\0'));
    XClient compositor;
    const WindowID owner = xcb_generate_id(compositor.xcb());
    xcb_create_window(compositor.xcb(), 0, owner, compositor.root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, 0, 0, nullptr);
    xcb_set_selection_owner(compositor.xcb(), owner, compositor.atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    compositor.sync();
    // One notice in all: the announcement made before the compositor came gave none, but it counts
    // as soon as there is an owner.
    ASSERT_EVENTUALLY(heard, testing::ElementsAre(true));

    // Pairs of property type and expected offer. The content that counts under the property's own
    // type offers nothing as STRING, and "deleted" follows the accepted case so that an offer has
    // to be withdrawn.
    const std::pair<std::string_view, bool> announcements[] = {
        {"STRING", false}, {"", false}, {blur, true}, {"deleted", false}};
    for (const auto& [type, offered] : announcements) {
        SCOPED_TRACE(type);
        if (type == "deleted")
            xcb_delete_property(x.xcb(), x.root(), x.atom(blur));
        else
            x.setText(x.root(), blur, type.empty() ? blur : type, type.empty() ? "" : std::string(1, '\0'));
        x.sync();
        EXPECT_EVENTUALLY(platform.ownWindows.blursBehind(), offered);
    }

    QRasterWindow panel;
    const WindowID window = static_cast<WindowID>(panel.winId());
    const std::array<Rect, 2> region{Rect{0, 2, 30, 26}, Rect{2, 0, 26, 30}};
    platform.ownWindows.setBlurRegion(window, region);
    // The rectangles are written one after the other as x, y, width and height, so two of them
    // make eight numbers.
    EXPECT_EVENTUALLY(x.numbers(window, blur), testing::ElementsAre(0, 2, 30, 26, 2, 0, 26, 30));
    platform.ownWindows.setBlurRegion(window, {});
    EXPECT_EVENTUALLY(x.numbers(window, blur), testing::IsEmpty());
}

} // namespace
} // namespace kestrun
