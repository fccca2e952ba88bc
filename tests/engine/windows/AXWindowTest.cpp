/*
 * Checks window handles against a simulated desktop. Each test sets fields on a fake window or its
 * application, calls the handle, and compares both the answer and the state left behind. The
 * desktop's running count of writes and its manual clock also expose the cost of a call, such as
 * extra writes or time spent waiting.
 */
#include "support/EngineFixture.h"

namespace kestrun {
namespace {

using AXWindowTest = EngineFixture;

TEST_F(AXWindowTest, OnlyDocumentWindowsAndWindowLikeDialogsAreStandard) {
    struct Case {
        std::string_view subrole;
        bool minimizeButton, resizable, standard;
    };
    // A standard subrole is enough without a button or resizing, a dialog needs both, and another
    // subrole fails even with both.
    for (const auto& each :
         {Case{AX::standardWindowSubrole, false, false, true}, Case{AX::dialogSubrole, true, true, true},
          Case{AX::dialogSubrole, true, false, false}, Case{AX::dialogSubrole, false, true, false},
          Case{AX::otherSubrole, true, true, false}}) {
        auto& window = desktop.addWindow("Editor");
        window.subrole = each.subrole;
        window.hasMinimizeButton = each.minimizeButton;
        window.resizable = each.resizable;
        EXPECT_EQ(window.handle.isStandard(), each.standard)
            << each.subrole << each.minimizeButton << each.resizable;
    }
}

TEST_F(AXWindowTest, AWindowThatIsGoneReadsAsAbsent) {
    auto& window = desktop.addWindow("Editor", {1, 2, 300, 400}, "notes");
    EXPECT_EQ(window.handle.frame(), (Rect{1, 2, 300, 400}));
    EXPECT_EQ(window.handle.title(), "notes");

    desktop.close(window);
    EXPECT_FALSE(window.handle.frame());
    EXPECT_FALSE(window.handle.title());
    EXPECT_FALSE(window.handle.isStandard());
}

TEST_F(AXWindowTest, TheEnhancedInterfaceIsSwitchedOffOnlyAroundTheWrites) {
    auto& window = desktop.addWindow("Editor");
    window.handle.setFrame({10, 20, 300, 200});
    EXPECT_EQ(window.frame, (Rect{10, 20, 300, 200}));
    EXPECT_EQ(desktop.writes, 4);

    desktop.app("Editor").enhancedUserInterface = true;
    window.handle.setFrame({0, 0, 500, 500});
    // The count is never reset, so the second call made 6 writes where the first made 4: the two
    // more switch the flag off and on again.
    EXPECT_EQ(desktop.writes, 4 + 6);
    EXPECT_TRUE(desktop.app("Editor").enhancedUserInterface);
}

TEST_F(AXWindowTest, RestoringWaitsOnlyAsLongAsTheWindowStaysMinimized) {
    struct Case {
        bool minimized;
        int writesToIgnore;
        double wait;
    };
    // An ignored write costs a longer wait, 0.65 instead of 0.15, but no second attempt: the
    // window still counts one write. A window that isn't minimized costs neither time nor a write.
    for (const auto& each : {Case{false, 0, 0}, Case{true, 0, 0.15}, Case{true, 1, 0.65}}) {
        auto& window = desktop.addWindow("Editor");
        window.minimized = each.minimized;
        window.writesToIgnore = each.writesToIgnore;
        const double start = desktop.scheduler.now();
        window.handle.restoreFromMinimized(desktop.scheduler);
        EXPECT_NEAR(desktop.scheduler.now() - start, each.wait, 1e-6);
        EXPECT_EQ(window.writes, each.minimized ? 1 : 0);
    }
}

} // namespace
} // namespace kestrun
