#include "ui/kit/windows/Toast.h"

#include "support/ui/UITest.h"

namespace kestrun {
namespace {

struct Toasts : UITest {
    static Panel* shown() { return static_cast<Panel*>(Widgets::window("toast")); }

    Toast toast{ui};
};

TEST_F(Toasts, SitAboveTheBottomOfTheirScreenAndTakeNoInput) {
    desktop.screens.addSecondary();
    desktop.screens.mouse = {2000, 10};
    toast.show("Here");
    EXPECT_EQ(shown()->frame().midX(), 2400);
    EXPECT_EQ(shown()->frame().maxY(), 1000);
    const double oneLine = shown()->frame().height;

    toast.show("Two\nlines", std::nullopt, Toast::brief);
    EXPECT_EQ(shown()->frame().midX(), 720);
    EXPECT_EQ(shown()->frame().maxY(), 820);
    EXPECT_EQ(shown()->frame().height - 28, 2 * (oneLine - 28));
    EXPECT_TRUE(shown()->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_EQ(desktop.ownWindows.focused, 0u);
}

TEST_F(Toasts, ANewMessageReplacesTheOldAndStaysItsOwnTime) {
    toast.show("First", 2);
    desktop.advance(1.5);
    toast.show("<b>Second</b>", 3);
    desktop.advance(2.9);
    EXPECT_EQ(Widgets::texts(shown()), std::vector<std::string>{"<b>Second</b>"});
    desktop.advance(0.1);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(Toasts, AMessageWiderThanTheScreenWraps) {
    toast.show(std::string(400, 'w'));
    EXPECT_LE(shown()->frame().width, 1440);
    EXPECT_GT(shown()->frame().height, 80);
}

} // namespace
} // namespace kestrun
