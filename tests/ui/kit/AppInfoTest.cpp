/*
 * Checks how applications get their names and icons, which of them are offered as candidates, and
 * how the chooser picks one. The chooser reports through a callback into chosen, where an empty
 * optional stands for a cancelled choice.
 */
#include "support/ui/UITest.h"

namespace kestrun {
namespace {

struct AppInfos : UITest {
    QWidget* choose() {
        open = appInfo.chooseApplication(ui, nullptr, [this](auto bundleID) { chosen.push_back(bundleID); });
        return Widgets::window("app-chooser");
    }

    std::vector<std::optional<std::string>> chosen;
    Subscription open;
};

// A running application's name wins over the installed one's, and an identifier known to neither
// is returned unchanged.
TEST_F(AppInfos, NamesComeFromTheRunningThenTheInstalledApplication) {
    desktop.installed.add("Editor");
    EXPECT_EQ(appInfo.name("org.example.Editor"), "Editor");
    desktop.addApp("Running Editor", "org.example.Editor");
    EXPECT_EQ(appInfo.name("org.example.Editor"), "Running Editor");
    EXPECT_EQ(appInfo.name("org.example.Gone"), "org.example.Gone");
}

TEST_F(AppInfos, AnIconThatCannotBeFoundIsTheGenericOne) {
    desktop.installed.applications = {{"file", "File", "/no/such/file.png"},
                                      {"theme", "Theme", "no-such-icon"}};
    const QImage generic = appInfo.icon("unknown").pixmap(32).toImage();
    // The generic icon must really paint something; if it were blank, the comparisons below would
    // also pass for icons that are blank.
    EXPECT_EQ(generic.pixelColor(16, 16).alpha(), 255);
    for (const char* bundleID : {"file", "theme"})
        EXPECT_EQ(appInfo.icon(bundleID).pixmap(32).toImage(), generic);
}

// Left out are the second "two", the app without an identifier, the member passed in, the one that
// is not regular and our own. Order ignores case and compares numbers by value, so "app 2"
// precedes "App 10". An app without a name goes by its identifier.
TEST_F(AppInfos, CandidatesAreTheOtherRegularApplicationsOnceEachInNaturalOrder) {
    desktop.addApp("App 10", "ten");
    desktop.addApp("app 2", "two");
    desktop.addApp("Second instance", "two");
    desktop.addApp(std::nullopt, "nameless");
    desktop.addApp("No identifier", std::nullopt);
    desktop.addApp("Member", "member");
    desktop.addApp("Dock", "dock").isRegular = false;
    desktop.ownApp();
    EXPECT_EQ(appInfo.runningCandidates({"member"}),
              (std::vector<AppCandidate>{{"two", "app 2"}, {"ten", "App 10"}, {"nameless", "nameless"}}));
}

TEST_F(AppInfos, TheChooserNarrowsByTypingAndIsSteeredByTheArrows) {
    for (const char* name : {"Terminal", "Browser", "Text Editor", "Tetris", "Files"})
        desktop.installed.add(name);
    snapshot("app-chooser", [&] { return choose(); });

    QWidget* chooser = choose();
    // Leaves Terminal, Tetris and Text Editor in that order, whatever the case typed, so one step
    // down reaches Tetris.
    User::type(chooser, "TE");
    User::key(chooser, Qt::Key_Down);
    User::key(chooser, Qt::Key_Return);

    chooser = choose();
    User::type(chooser, "nothing like it");
    // With no match Return chooses nothing and the chooser stays open. Only Escape then answers,
    // so chosen gets two entries and not three.
    User::key(chooser, Qt::Key_Return);
    User::key(chooser, Qt::Key_Escape);
    EXPECT_EQ(chosen, (std::vector<std::optional<std::string>>{"org.example.Tetris", std::nullopt}));
}

} // namespace
} // namespace kestrun
