/*
 * Drives the layout panel with keys, clicks and drags, and checks where windows land and who has
 * the keyboard afterwards. The fixture opens three windows; start() then launches Kestrun with the
 * chosen settings and opens the panel, whose window the click positions are counted from. Much
 * depends on whether the panel stays open after use, so tests set that at the start. Focus passes
 * between window manager, X server and Kestrun, so a test waits for it before it sends keys, and
 * asks the tool for a status where Kestrun has to have caught up.
 */
#include "support/PrintGeometry.h"
#include "support/desktop/Desktop.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/Input.h"
#include "support/desktop/KestrunProcess.h"
#include "support/desktop/TestWindow.h"
#include "support/desktop/WindowManagerProcess.h"

#include <algorithm>

namespace kestrun {
namespace {

using testing::ElementsAre;

// Two halves with gaps of 8 fill the screen: 8 + 948 + 8 + 948 + 8 = 1920.
constexpr Rect leftHalf{8, 8, 948, 1064};
constexpr Rect rightHalf{964, 8, 948, 1064};

/// Three windows of one application, each from a process of its own, clear of the panel; front first they are
/// `first`, `second` and `third`.
struct LayoutPanel : testing::Test {
    void start(bool keepOpen = true, std::vector<PlacementFavorite> favorites = {}) {
        auto settings = KestrunProcess::usualSettings();
        settings.panelKeepOpen = keepOpen;
        settings.favorites = std::move(favorites);
        kestrun.emplace(desktop, KestrunProcess::Options{.settings = settings});
        open();
    }

    WindowID launch(double x) {
        const auto window = desktop.launch({"xlogo"});
        desktop.place(window, {x, 780, 300, 200});
        desktop.activate(window);
        return window;
    }

    void open() {
        Input::key("ctrl+alt+space");
        panel = desktop.waitForRole("layout-panel");
        waitUntil("the panel has the keyboard", [&] { return hasKeyboard(panel); });
        // The window manager may have been quicker than Kestrun, whose own request must not come after a
        // click.
        kestrun->kstr({"status"});
    }

    // The window manager's active window and the server's input focus can change at different
    // moments, so both have to agree.
    bool hasKeyboard(WindowID window) const {
        return desktop.activeWindow() == window && desktop.x().inputFocus() == window;
    }

    bool isOpen() const { return desktop.shows("layout-panel"); }

    /// Menus and tooltips among them.
    long viewableWindows() const {
        return std::ranges::count_if(desktop.x().children(desktop.x().root()),
                                     [&](WindowID window) { return desktop.x().isViewable(window); });
    }

    bool showsTooltip() const {
        const auto tooltip = desktop.x().atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
        const auto windows = desktop.x().children(desktop.x().root());
        // A window may name several types, so the tooltip type is looked for anywhere in its list.
        return std::ranges::any_of(windows, [&](WindowID window) {
            const auto types = desktop.x().numbers(window, "_NET_WM_WINDOW_TYPE");
            return desktop.x().isViewable(window) && std::ranges::find(types, tooltip) != types.end();
        });
    }

    // The panel itself is left out, so that the order can be compared with the listed windows
    // alone.
    std::vector<WindowID> stacking() const {
        auto windows = desktop.stacking();
        std::erase(windows, panel);
        return windows;
    }

    /// All the application's windows go into the range, in reading order.
    void expectRangeIsTiled() {
        // The drag spans 800 by 600 pixels. With gaps of 8, two windows share the upper row, 8 +
        // 388 + 8 + 388 + 8 = 800, and the third gets the whole lower one, 784 wide. Two rows of
        // 288 make up the 600.
        const WindowID selector = desktop.waitForRole("range-selector");
        EXPECT_EVENTUALLY(isOpen(), false);
        waitUntil("the selector has the keyboard", [&] { return desktop.x().inputFocus() == selector; });
        kestrun->kstr({"status"});
        Input::drag({200, 100}, {1000, 700});
        EXPECT_EVENTUALLY(desktop.frame(third), Rect{208, 108, 388, 288});
        EXPECT_EVENTUALLY(desktop.frame(second), Rect{604, 108, 388, 288});
        EXPECT_EVENTUALLY(desktop.frame(first), Rect{208, 404, 784, 288});
        EXPECT_EVENTUALLY(hasKeyboard(first), true);
    }

    // The positions below are counted from the panel's corner, which is read again at each call
    // and so follows a panel that has moved.
    Point inPanel(double x, double y) const { return desktop.frame(panel).offsetBy(x, y).origin(); }
    Point row(int index) const { return inPanel(150, 91 + 28 * index); }
    // Gives the middle of a cell in the grid pad: cell(2, 1) is 367 + 184 = 551 across and 177 +
    // 85 = 262 down.
    Point cell(int col, int row) const { return inPanel(367 + 92 * col, 177 + 85 * row); }
    Point firstFavorite() const { return inPanel(870, 178); }
    Point everythingHere() const { return inPanel(350, 445); }
    Point gear() const { return inPanel(988, 26); }
    Point groupsTab() const { return inPanel(913, 69); }
    Point editGroups() const { return inPanel(774, 539); }

    /// Waits for the window that a click in the panel opened to have the keyboard, and closes it with Esc.
    void closeWithEscape(std::string_view role) {
        const WindowID window = desktop.waitForRole(role);
        waitUntil("the window has the keyboard", [&] { return hasKeyboard(window); });
        Input::key("Escape");
        EXPECT_EVENTUALLY(desktop.shows(role), false);
    }

    Desktop desktop;
    // Members are made in this order: the desktop first, as launch() needs it, then the windows
    // from back to front. Each is activated as it opens, so `first` ends up in front. Changing the
    // order would change the rows of the list.
    WindowID third = launch(50);
    WindowID second = launch(400);
    WindowID first = launch(750);
    std::optional<KestrunProcess> kestrun;
    WindowID panel = XCB_NONE;
};

TEST_F(LayoutPanel, PlacesByKeyAndGivesTheKeyboardBack) {
    start();
    Input::key("a");
    EXPECT_EVENTUALLY(desktop.frame(first), leftHalf);
    // Moves the selection to the next row, so the second key places another window than the first
    // did.
    Input::key("Down");
    Input::key("d");
    EXPECT_EVENTUALLY(desktop.frame(second), rightHalf);

    // The user's program is still the front one for every other way of asking.
    kestrun->kstr({"maximize"});
    EXPECT_EVENTUALLY(desktop.frame(first), Rect{8, 8, 1904, 1064});

    Input::key("Escape");
    EXPECT_EVENTUALLY(isOpen(), false);
    EXPECT_EVENTUALLY(hasKeyboard(first), true);

    open();
    // The shortcut that opens the panel also closes it, and the keyboard has to go back as it does
    // after Esc.
    Input::key("ctrl+alt+space");
    EXPECT_EVENTUALLY(isOpen(), false);
    EXPECT_EVENTUALLY(hasKeyboard(first), true);
}

TEST_F(LayoutPanel, AsksForTheBlurBehindItOnlyWhereTheDesktopBlurs) {
    constexpr std::string_view blur = "_KDE_NET_WM_BLUR_BEHIND_REGION";
    const XClient& x = desktop.x();
    const auto offered = [&] { return desktop.hasCompositor() && !x.text(x.root(), blur).empty(); };
    // The test desktop turns KWin's blur on, which KWin leaves off where it renders in software.
    if (WindowManagerProcess::name() == "kwin") waitUntil("KWin offers its blur", offered);
    start();
    if (!offered()) {
        // Where no blur is offered, the panel must not set the property at all.
        EXPECT_THAT(x.numbers(panel, blur), testing::IsEmpty());
        return;
    }
    // Row by row around the rounded corners, and all of the panel between them.
    EXPECT_EVENTUALLY(x.numbers(panel, blur).size() % 4 == 0 && x.numbers(panel, blur).size() > 4, true);
    const auto region = x.numbers(panel, blur);
    std::uint32_t right = 0, bottom = 0;
    // Finds how far the rectangles reach: 0, 10, 300, 40 reaches 300 to the right and 50 down. The
    // furthest edges have to be those of the panel.
    for (std::size_t at = 0; at + 3 < region.size(); at += 4) {
        right = std::max(right, region[at] + region[at + 2]);
        bottom = std::max(bottom, region[at + 1] + region[at + 3]);
    }
    EXPECT_EQ((Size{double(right), double(bottom)}), x.area(panel).size());
}

TEST_F(LayoutPanel, PlacesByGridPad) {
    start();
    Input::click(row(2));
    // Dragged backwards, from the upper right cell to the lower one on its left. The two cells are
    // opposite corners, and the order in which they are touched must not matter.
    Input::drag(cell(3, 0), cell(2, 1));
    EXPECT_EVENTUALLY(desktop.frame(third), rightHalf);
}

TEST_F(LayoutPanel, FavoriteIsRenamedAndUsedWithoutKeepOpen) {
    start(false, {{Uuid::random(), "Old", GridSlot{{2, 1}, {0, 0}, {0, 0}}}});
    // The number of windows before the click; the menu is noticed as one more.
    const auto withoutMenu = viewableWindows();
    Input::click(firstFavorite(), Input::Button::right);
    waitUntil("the menu opens", [&] { return viewableWindows() > withoutMenu; });
    Input::key("Down");
    Input::key("Return");
    Input::type("wide");
    Input::key("Return");
    EXPECT_EVENTUALLY(kestrun->storedSettings().favorites.at(0).name, std::string("wide"));
    // Renaming is no placement, so it must leave the panel open even without keepOpen. Using the
    // favorite, below, does close it.
    ASSERT_TRUE(isOpen());

    Input::click(firstFavorite());
    EXPECT_EVENTUALLY(desktop.frame(first), leftHalf);
    EXPECT_EVENTUALLY(isOpen(), false);
    EXPECT_EVENTUALLY(hasKeyboard(first), true);
}

TEST_F(LayoutPanel, ClickElsewhereHidesItWithoutKeepOpen) {
    start(false);
    Input::moveTo(everythingHere());
    waitUntil("the tooltip shows", [&] { return showsTooltip(); });
    kestrun->kstr({"status"}); // Kestrun has seen what the tooltip did to the focus, if anything.
    ASSERT_TRUE(isOpen());
    ASSERT_TRUE(hasKeyboard(panel));

    // This point lies inside `third`, which covers 50 to 350 across and 780 to 980 down. The
    // window that was clicked gets the keyboard, not the one that had it before the panel.
    Input::click({200, 900});
    EXPECT_EVENTUALLY(isOpen(), false);
    EXPECT_EVENTUALLY(hasKeyboard(third), true);
}

TEST_F(LayoutPanel, TakesTheKeyboardBackFromTheWindowsItOpensWithKeepOpen) {
    start();
    Input::click(gear());
    closeWithEscape("settings");
    EXPECT_EVENTUALLY(hasKeyboard(panel), true);
    // The arrow and the letter are sent without a click into the panel, so they work only if it
    // really took the keyboard back.
    Input::key("Down");
    Input::key("a");
    EXPECT_EVENTUALLY(desktop.frame(second), leftHalf);

    Input::click(groupsTab());
    Input::click(editGroups());
    closeWithEscape("group-editor");
    EXPECT_EVENTUALLY(hasKeyboard(panel), true);
    Input::key("d");
    EXPECT_EVENTUALLY(desktop.frame(second), rightHalf);
}

TEST_F(LayoutPanel, SettingsGivesTheKeyboardToTheProgramWithoutKeepOpen) {
    start(false);
    Input::click(gear());
    EXPECT_EVENTUALLY(isOpen(), false);
    closeWithEscape("settings");
    EXPECT_EVENTUALLY(hasKeyboard(first), true);
}

TEST_F(LayoutPanel, WindowThatClosedWhileListedGivesFeedbackAndAFreshList) {
    start();
    // The tray notice would otherwise pass for the toast about the closed window.
    kestrun->waitOutTrayNotice();
    desktop.quit(first);
    Input::key("a");
    desktop.waitForRole("toast");
    ASSERT_TRUE(hasKeyboard(panel));

    // With `first` gone the list has moved up, and its top row is now `second`.
    Input::click(row(0));
    Input::key("a");
    EXPECT_EVENTUALLY(desktop.frame(second), leftHalf);
}

TEST_F(LayoutPanel, HandsTheKeyboardToTheRangeSelector) {
    start();
    // Selects `second`, yet the range has to take in all three windows of the application.
    Input::key("Down");
    Input::key("r");
    expectRangeIsTiled();
}

TEST_F(LayoutPanel, MakesWayForTheRangeShortcutWithoutKeepOpen) {
    start(false);
    Input::key("ctrl+alt+r");
    expectRangeIsTiled();
}

TEST_F(LayoutPanel, MakesWayForTheMiniPaletteWithoutKeepOpen) {
    start(false);
    Input::moveTo({960, 900});
    Input::key("ctrl+alt+p");
    const WindowID palette = desktop.waitForRole("mini-palette");
    EXPECT_EVENTUALLY(isOpen(), false);
    kestrun->kstr({"status"});
    EXPECT_EVENTUALLY(hasKeyboard(palette), true);
    Input::key("Escape");
    EXPECT_EVENTUALLY(hasKeyboard(first), true);
}

TEST_F(LayoutPanel, ListFollowsTheFocusToAnotherMonitor) {
    desktop.setMonitors({{"left", {0, 0, 1200, 1080}}, {"right", {1200, 0, 720, 1080}}});
    desktop.place(third, {1400, 780, 300, 200});
    Input::moveTo({100, 100});
    start();
    // A click on `third`, which lies on the right monitor, moves the focus there while the panel
    // stays where it is.
    Input::click({1550, 900});
    waitUntil("the window has the keyboard", [&] { return hasKeyboard(third); });
    Input::click(inPanel(150, 340));
    waitUntil("the panel has it again", [&] { return hasKeyboard(panel); });
    Input::key("s");
    // The window fills the right monitor and not the panel's own: 1200 + 8 = 1208 from the left,
    // and 720 - 16 = 704 wide.
    EXPECT_EVENTUALLY(desktop.frame(third), Rect{1208, 8, 704, 1064});
}

TEST_F(LayoutPanel, KeepsTheKeyboardAndTheSelectionAfterBringingAWindowBack) {
    desktop.minimize(second);
    start();
    // Minimised windows are listed last.
    Input::click(row(1));
    Input::keyDown("ctrl");
    Input::click(row(2));
    Input::keyUp("ctrl");
    Input::key("1");
    EXPECT_EVENTUALLY(desktop.frame(third), leftHalf);
    ASSERT_EVENTUALLY(desktop.frame(second), rightHalf);

    // The window that came back is in front now, so the same two windows are listed in the other order.
    Input::key("1");
    EXPECT_EVENTUALLY(desktop.frame(second), leftHalf);
    EXPECT_EVENTUALLY(desktop.frame(third), rightHalf);
    EXPECT_EVENTUALLY(hasKeyboard(panel), true);
    Input::key("Escape");
    EXPECT_EVENTUALLY(isOpen(), false);
    // The window was brought back and moved, and its program has to be running still.
    EXPECT_EQ(desktop.process(second).exitStatus(), std::nullopt);
}

TEST_F(LayoutPanel, DraggingARowRestacksAndReturnRaises) {
    start();
    Input::drag(row(2), row(0));
    EXPECT_EVENTUALLY(stacking(), ElementsAre(third, first, second));
    ASSERT_EVENTUALLY(hasKeyboard(panel), true);

    // The list now begins with `third`, so two steps down lead to `second`.
    Input::key("Down");
    Input::key("Down");
    Input::key("Return");
    EXPECT_EVENTUALLY(isOpen(), false);
    EXPECT_EVENTUALLY(hasKeyboard(second), true);
    EXPECT_EVENTUALLY(stacking(), ElementsAre(second, third, first));
}

TEST_F(LayoutPanel, RestacksAWindowBetweenTwoOfAnotherProgram) {
    const TestWindow back(desktop.x(), {.area = {1100, 780, 200, 200}});
    const TestWindow front(desktop.x(), {.area = {1350, 780, 200, 200}});
    desktop.activate(front.id());
    start(false);
    // The rows are `front`, `back`, `first`, `second`, `third`. This selects `back`, and two steps
    // down take it past `first` and `second`, between two windows of the other program.
    Input::click(row(1));
    Input::key("alt+Down");
    Input::key("alt+Down");
    const auto order = ElementsAre(front.id(), first, second, back.id(), third);
    ASSERT_EVENTUALLY(stacking(), order);
    ASSERT_EVENTUALLY(hasKeyboard(panel), true);
    // Looked at once more after the panel has the keyboard again, as taking the focus back must
    // not disturb the new order.
    EXPECT_THAT(stacking(), order);
}

} // namespace
} // namespace kestrun
