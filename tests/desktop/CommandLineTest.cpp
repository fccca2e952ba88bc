#include "core/files/Files.h"
#include "core/saved/Rule.h"
#include "core/text/Concat.h"
#include "support/PrintGeometry.h"
#include "support/desktop/Desktop.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/KestrunProcess.h"

namespace kestrun {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Rect leftHalf{8, 8, 948, 1064};
constexpr Rect rightHalf{964, 8, 948, 1064};

TEST(CommandLine, TilesSavesAndRestoresRealWindowsLaunchingWhatIsMissing) {
    Desktop desktop;
    const auto logo = desktop.launch({"xlogo"});
    const auto editor = desktop.launch({"mousepad"});
    desktop.place(logo, {50, 300, 400, 400});
    desktop.place(editor, {1000, 300, 600, 400});
    KestrunProcess kestrun(desktop);

    EXPECT_EQ(kestrun.kstr({"tile", "--all"}).status, 0);
    EXPECT_EQ(desktop.frame(logo), leftHalf);
    EXPECT_EQ(desktop.frame(editor), rightHalf);
    EXPECT_THAT(kestrun.kstr({"windows", "--json"}).output, HasSubstr("org.xfce.mousepad"));
    EXPECT_EQ(kestrun.kstr({"workspace", "save", "Desk"}).status, 0);

    desktop.quit(editor);
    desktop.place(logo, {500, 500, 300, 300});
    const auto restored = kestrun.kstr({"workspace", "restore", "desk"});
    EXPECT_EQ(restored.status, 0) << restored.errors;
    EXPECT_EQ(desktop.frame(logo), leftHalf);
    ASSERT_EQ(desktop.stacking().size(), 2u);
    const auto launched = desktop.stacking()[desktop.stacking()[0] == logo ? 1 : 0];
    EXPECT_EQ(desktop.frame(launched), rightHalf);
}

TEST(CommandLine, URLsReachTheRunningInstanceOrStartOne) {
    Desktop desktop;
    const auto window = desktop.launch({"xlogo"});
    desktop.activate(window);
    KestrunProcess kestrun(desktop, {.arguments = {"kestrun://right"}});
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);

    // The desktop entry that we ship, found as it is once installed.
    desktop.home().write(".local/share/applications/kestrun.desktop",
                         Files::read(KESTRUN_DESKTOP_ENTRY).value());
    ChildProcess::check({"update-desktop-database", desktop.home() / ".local/share/applications"});
    const auto path = concat("PATH=", std::filesystem::path(KestrunProcess::program).parent_path().string(),
                             ":", std::getenv("PATH"));
    const auto opened = ChildProcess::run({"xdg-open", "kestrun://left"}, {path});
    EXPECT_EQ(opened.status, 0) << opened.errors;
    EXPECT_EVENTUALLY(desktop.frame(window), leftHalf);

    EXPECT_EQ(ChildProcess::run({KestrunProcess::program, "-style", "kestrun://nonsense"}).status, 0);
    desktop.waitForRole("toast");
    EXPECT_THAT(kestrun.log(), Not(HasSubstr("kestrun://left")));
}

TEST(Rules, PlaceTheFirstWindowOfAProgram) {
    Desktop desktop;
    const Rule rule{.id = Uuid::random(), .app = "org.xfce.mousepad", .action = PresetCommand::right};
    desktop.home().write(KestrunProcess::dataFolder / "rules.json", Rules::encode({rule}));
    KestrunProcess kestrun(desktop);

    const auto window = desktop.launch({"mousepad"});
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);
}

} // namespace
} // namespace kestrun
