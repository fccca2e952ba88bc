/*
 * Checks the About window: how its version line is put together, what its buttons do, and that its
 * text fits. One test also ties the window to the README, whose table of on-screen words is parsed
 * here and must explain the terms that the window shows.
 */
#include "core/base/Version.h"
#include "support/ScopedLanguage.h"
#include "support/ui/Snapshot.h"
#include "support/ui/UITest.h"
#include "support/ui/User.h"
#include "support/ui/Widgets.h"
#include "ui/guide/about/AboutController.h"
#include "ui/guide/about/AboutView.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace kestrun {
namespace {

using namespace testing;

struct About : UITest {
    AboutController about{ui};
};

TEST_F(About, TheVersionLineLeavesOutWhatIsMissing) {
    EXPECT_EQ(AboutView::versionLine("2.1", "57"), "Version 2.1 (57)");
    EXPECT_EQ(AboutView::versionLine("2.1", ""), "Version 2.1");
    EXPECT_EQ(AboutView::versionLine("", "57"), "Version — (57)");
    // Applies until the end of the scope, so the English lines have to be checked before it.
    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_EQ(AboutView::versionLine("2.1", "57"), "バージョン 2.1（57）");
}

/// The first column of the README's table of the words on screen.
std::vector<std::string> wordsExplainedInTheReadme() {
    std::ifstream readme(KESTRUN_README);
    std::vector<std::string> words;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);) {
        // Any second-level heading ends the section unless it is the wanted one.
        if (line.starts_with("## ")) inSection = line == "## The words on screen";
        if (!inSection || !line.starts_with("| ")) continue;
        // Cuts out the first cell. In "| Foo, Bar | text" the search finds index 10, and 10 - 2 =
        // 8 characters from index 2 are "Foo, Bar".
        std::stringstream said(line.substr(2, line.find(" |", 2) - 2));
        // The comparison yields 0 or 1, which drops the single space after a comma. Heading rows
        // of the table are collected too, which does no harm because the test only asks whether a
        // word is contained.
        for (std::string word; std::getline(said, word, ',');) words.push_back(word.substr(word[0] == ' '));
    }
    return words;
}

TEST_F(About, TheReadmeSaysWhatTheMacWordsOfItsWindowsMeanHere) {
    about.show();
    const auto shown = Widgets::texts(about.window());
    const auto explained = wordsExplainedInTheReadme();
    for (const char* word : {"macOS 14 or later", "Accessibility access"}) {
        EXPECT_THAT(shown, Contains(HasSubstr(word)));
        EXPECT_THAT(explained, Contains(word));
    }
    // The settings window's words, whose tests are elsewhere.
    for (const char* word : {"your Mac", "Launch at Login", "Reduce Transparency"})
        EXPECT_THAT(explained, Contains(word));
}

TEST_F(About, EachButtonClosesTheWindowBeforeItLeadsOn) {
    std::vector<std::string> opened;
    // Looks at the window at the moment of the call, so a button that led on before closing would
    // record "too early".
    about.onOpenManual = [&] { opened.emplace_back(about.window() ? "too early" : "manual"); };
    about.onShowOnboarding = [&] { opened.emplace_back(about.window() ? "too early" : "guide"); };
    for (const char* button : {"Open Manual", "Show Welcome Guide"}) {
        about.show();
        User::click(Widgets::withText(about.window(), button));
    }
    EXPECT_THAT(opened, ElementsAre("manual", "guide"));
}

TEST_F(About, ShowsTheProgramsVersionAndCutsNothingOff) {
    snapshot("about", [&] {
        about.close();
        about.show();
        EXPECT_THAT(Widgets::texts(about.window()), Contains(HasSubstr(std::string(programVersion()))));
        EXPECT_THAT(Widgets::cutOffTexts(about.window()), IsEmpty());
        return about.window();
    });
}

} // namespace
} // namespace kestrun
