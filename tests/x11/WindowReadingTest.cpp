/*
 * Checks what the platform layer reads from X11 windows: titles, types, frames, stacking and the
 * applications behind them. Windows made by the test carry chosen properties, some of them
 * malformed, while launched programs cover dragging, stacking and switching desktops. The test
 * changes a window through the desktop or its X connection, then reads it through a handle. Where
 * a change takes time to arrive, the expectation is retried until it holds.
 */
#include "support/TempDir.h"
#include "x11/X11Test.h"

#include <clocale>
#include <stdexcept>

namespace kestrun {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

using WindowReading = X11Test;

/// What `xterm -title '日本語のタイトル'` sets, and nothing else: compound text in WM_NAME.
constexpr std::string_view xtermTitle = "\x1b$(BF|K\\8l$N%?%$%H%k";

/// Names the window by WM_NAME alone, as programs that predate _NET_WM_NAME do.
void setLegacyName(const XClient& x, WindowID window, std::string_view type, std::string_view name) {
    x.setText(window, "WM_NAME", type, name);
    // A _NET_WM_NAME left in place would take precedence over WM_NAME. This request is merely
    // queued by xcb, so the sync has to come after it.
    xcb_delete_property(x.xcb(), window, x.atom("_NET_WM_NAME"));
    x.sync();
}

/// A locale that the C library has and Xlib doesn't, as ckb_IQ.UTF-8 is, for the length of a test.
class LocaleUnknownToXlib {
public:
    // The members are ready when this body runs, so LOCPATH already points to the folder. The link
    // gives the C library's own UTF-8 locale a name that Xlib's locale database lacks. If
    // setlocale fails, the exception still destroys the members, which undoes the changes.
    LocaleUnknownToXlib() {
        std::filesystem::create_directory_symlink("/usr/lib/locale/C.utf8",
                                                  folder_.path() / "kestrun_XX.UTF-8");
        if (!std::setlocale(LC_CTYPE, "kestrun_XX.UTF-8")) throw std::runtime_error("can't set the locale");
    }

private:
    // Keeps a copy of the name, because a later setlocale call may overwrite the string that the
    // earlier one returned.
    struct Restored {
        ~Restored() { std::setlocale(LC_CTYPE, name.c_str()); }
        std::string name;
    };

    // Declared first and so destroyed last: the folder exists for as long as LOCPATH names it.
    TempDir folder_;
    // Restored once the C library no longer looks in the folder.
    Restored previous_{std::setlocale(LC_CTYPE, nullptr)};
    ScopedVariable path_{"LOCPATH", folder_.path().c_str()};
};

TEST_F(WindowReading, OnlyWindowsThatTheUserArrangesAreStandard) {
    const TestWindow main(desktop.x(), {.title = "Résumé 日本語"});
    EXPECT_TRUE(handle(main.id()).isStandard());
    EXPECT_EQ(handle(main.id()).title(), "Résumé 日本語");

    // The last entry has no type: being transient with a fixed size, its minimum equal to its
    // maximum, must be enough to rule it out.
    const TestWindow::Options others[] = {
        TestWindow::topDock({0, 0, 1920, 30}),
        {.type = "UTILITY"},
        {.type = "DIALOG",
         .minimumSize = Size{300, 200},
         .maximumSize = Size{300, 200},
         .transientFor = main.id()},
        {.minimumSize = Size{300, 200}, .maximumSize = Size{300, 200}, .transientFor = main.id()},
    };
    // The temporary window lives until isStandard() has answered, and is gone before the next
    // round.
    for (const auto& options : others)
        EXPECT_FALSE(handle(TestWindow(desktop.x(), options).id()).isStandard()) << options.type;

    desktop.x().setText(main.id(), "_NET_WM_NAME", "UTF8_STRING", "Renamed");
    desktop.addState(main.id(), "FULLSCREEN");
    EXPECT_EVENTUALLY(handle(main.id()).title(), "Renamed");
    EXPECT_TRUE(handle(main.id()).isFullScreen());
}

TEST_F(WindowReading, TitlesReadAlikeInEachTextType) {
    const TestWindow window(desktop.x(), {});
    // The sv suffix keeps the bytes after a NUL, which "first\0second" needs to arrive whole. In
    // the second row, ESC ( B returns to ASCII; without it, the "!" would count as the first half
    // of a two-byte character.
    for (const auto& [type, name, title] : {
             std::tuple{"COMPOUND_TEXT", xtermTitle, "日本語のタイトル"},
             // Compound text starts out with ASCII on the left and Latin-1 on the right.
             {"COMPOUND_TEXT", "R\xe9sum\xe9 \x1b$(BF|K\\8l\x1b(B!"sv, "Résumé 日本語!"},
             {"STRING", "R\xe9sum\xe9"sv, "Résumé"},
             {"UTF8_STRING", "Résumé 日本語"sv, "Résumé 日本語"},
             // A text property may hold a list, and a name is its first item.
             {"STRING", "first\0second"sv, "first"},
             {"UTF8_STRING", "a\xff!"sv, "a\uFFFD!"},
         }) {
        setLegacyName(desktop.x(), window.id(), type, name);
        EXPECT_EVENTUALLY(handle(window.id()).title(), title) << type;
    }

    // WM_CLASS holds two strings, each ended by a NUL: the instance, then the class. The
    // identifier comes from the second, so the split has to work on compound text too.
    desktop.x().setText(window.id(), "WM_CLASS", "COMPOUND_TEXT", "nihongo\0\x1b$(BF|K\\8l\0"sv);
    EXPECT_EVENTUALLY(applications.running().at(0).bundleID, "日本語");
}

TEST_F(WindowReading, CompoundTextReadsInALocaleThatXlibDoesNotKnow) {
    const TestWindow window(desktop.x(), {});
    // Declared after the window, so the old locale is back before the window and the fixture are
    // torn down.
    const LocaleUnknownToXlib locale;
    setLegacyName(desktop.x(), window.id(), "COMPOUND_TEXT", xtermTitle);
    EXPECT_EVENTUALLY(handle(window.id()).title(), "日本語のタイトル");
    setLegacyName(desktop.x(), window.id(), "STRING", "R\xe9sum\xe9");
    EXPECT_EVENTUALLY(handle(window.id()).title(), "Résumé");
}

TEST_F(WindowReading, AWindowThatVanishesBetweenTwoCallsIsAbsent) {
    // Held in an optional so that the window can be destroyed in mid-test while its handle lives
    // on.
    std::optional<TestWindow> window(std::in_place, desktop.x(), TestWindow::Options{});
    const AXWindow gone = handle(window->id());
    ASSERT_TRUE(gone.frame());
    gone.setFrame({10, 10, 500, 500});
    window.reset();

    // Once the frame is known to be gone, the checks below need no waiting.
    EXPECT_EVENTUALLY(gone.frame(), std::nullopt);
    EXPECT_EQ(gone.title(), std::nullopt);
    EXPECT_EQ(accessibility.pid(gone.element()), std::nullopt);
    EXPECT_FALSE(gone.isStandard());
    gone.raise();
    EXPECT_THAT(applications.running(), IsEmpty());
}

TEST_F(WindowReading, MalformedPropertiesAreAbsent) {
    const TestWindow window(desktop.x(), {});
    // Taken while the properties are still valid, as the measure for the frames read below.
    const Rect frame = desktop.frame(window.id());
    // Frozen, because this is not about what the window manager makes of them.
    desktop.windowManager().freeze();
    const XClient& x = desktop.x();
    x.setNumbers(window.id(), "_NET_WM_NAME", "UTF8_STRING", {1, 2, 3});
    x.setNumbers(window.id(), "WM_CLASS", "CARDINAL", {7});
    // The flags claim that all hints are present, but the data end at the minimum width. A reader
    // that goes by the flags alone would run past the six values.
    x.setNumbers(window.id(), "WM_NORMAL_HINTS", "WM_SIZE_HINTS", {0xffffffff, 0, 0, 0, 0, 0xffffffff});
    // A partial strut has twelve numbers. If these two counted, 500 pixels at the left would be
    // missing from the visible frame checked below.
    x.setNumbers(window.id(), "_NET_WM_STRUT_PARTIAL", "CARDINAL", {500, 500});
    x.setText(window.id(), "_NET_WM_WINDOW_TYPE", "ATOM", "dock");
    x.setText(window.id(), "_NET_WM_STATE", "STRING", "hidden");
    // The first list has two numbers instead of four; the second has the right length but an
    // impossible left extent. Neither may shift the frame.
    for (const XClient::Numbers& shadow : {XClient::Numbers{20, 20}, {0xffffffff, 5, 5, 5}}) {
        x.setNumbers(window.id(), "_GTK_FRAME_EXTENTS", "CARDINAL", shadow);
        EXPECT_EQ(handle(window.id()).frame(), frame);
    }
    EXPECT_EQ(handle(window.id()).title(), std::nullopt);
    EXPECT_TRUE(handle(window.id()).isStandard());
    EXPECT_EQ(applications.running().at(0).bundleID, std::nullopt);
    EXPECT_EQ(platform.screens.all().at(0).visibleFrame, (Rect{0, 0, 1920, 1080}));

    // The literal is split because "b" is a hex digit and would otherwise become part of the
    // escape.
    x.setText(window.id(), "_NET_WM_NAME", "UTF8_STRING",
              "a\xff"
              "b");
    EXPECT_EVENTUALLY(handle(window.id()).title(), "a\uFFFDb");
}

TEST_F(WindowReading, WindowsOnAnotherDesktopAreAbsentWhileTheirApplicationRuns) {
    const AXWindow window = handle(desktop.launch({"xlogo"}));
    desktop.switchToDesktop(1);
    EXPECT_EQ(window.frame(), std::nullopt);
    EXPECT_THAT(engine.arranger.windows().windows(window.pid(), true), IsEmpty());
    EXPECT_EQ(frontPid(), std::nullopt);
    EXPECT_TRUE(applications.withPid(window.pid()));

    desktop.switchToDesktop(0);
    // The window that comes back must equal the handle taken before the switch.
    EXPECT_EVENTUALLY(engine.arranger.windows().windows(window.pid(), false), ElementsAre(window));
}

TEST_F(WindowReading, ThePositionIsLiveWhileTheUserDrags) {
    const WindowID window = desktop.launch({"xlogo"});
    desktop.place(window, {300, 300, 600, 400});
    ASSERT_EQ(handle(window).frame(), (Rect{300, 300, 600, 400}));
    const Point grip = desktop.titleBar(window);
    EXPECT_EQ(accessibility.windowAt(grip), Element::window(window));

    desktop.startDragging(window);
    Input::glideTo({grip.x + 200, grip.y + 100});
    // The drag leads from x = 300 towards 500, so 400 is halfway and leaves room for a window
    // manager that lags. The handle is read with the button still down.
    ASSERT_EVENTUALLY(desktop.frame(window).x, testing::Gt(400));
    EXPECT_GT(handle(window).frame()->x, 400);
    Input::release();
}

TEST_F(WindowReading, TheWindowAtAPointIsTheFrontOneResizeBordersIncluded) {
    const WindowID back = desktop.launch({"xlogo"});
    const WindowID front = desktop.launch({"gnome-calculator"});
    ASSERT_EQ(place(back, {100, 100, 700, 700}), arranged(1));
    ASSERT_EQ(place(front, {500, 200, 700, 700}), arranged(1));
    // A window manager that keeps a new window from stealing the focus may open it behind the others.
    handle(front).raise();
    ASSERT_EVENTUALLY(desktop.stacking().front(), front);

    // The back window spans x from 100 to 800 and the front one from 500 to 1200, so 600 lies in
    // both and 1500 in neither.
    EXPECT_EQ(accessibility.windowAt({600, 500}), Element::window(front));
    EXPECT_EQ(accessibility.windowAt({1500, 500}), std::nullopt);
    EXPECT_EQ(accessibility.windowAt({100, 500}), Element::window(back));
    // A shadow is wider than the border in it, and the rest of it lets clicks through.
    EXPECT_EVENTUALLY(accessibility.windowAt({470, 500}), Element::window(back));
    // The property is set by windows that draw their own shadow. At 497, three pixels outside the
    // frame, the resize border should take the click; at 470 it is the shadow.
    if (!desktop.x().numbers(front, "_GTK_FRAME_EXTENTS").empty()) {
        EXPECT_EVENTUALLY(accessibility.windowAt({497, 500}), Element::window(front));
    }
    // These put a border of their own outside the frame.
    if (const auto name = WindowManagerProcess::name();
        name == "metacity" || name == "mutter" || name == "kwin") {
        EXPECT_EQ(accessibility.windowAt({98, 500}), Element::window(back));
    }

    // The same point as before now gives the other window, so stacking decides and not the order
    // of creation.
    handle(back).raise();
    EXPECT_EVENTUALLY(accessibility.windowAt({600, 500}), Element::window(back));
}

} // namespace
} // namespace kestrun
