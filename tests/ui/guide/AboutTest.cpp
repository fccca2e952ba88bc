#include "core/base/Version.h"
#include "support/ScopedLanguage.h"
#include "support/ui/Snapshot.h"
#include "support/ui/UITest.h"
#include "support/ui/User.h"
#include "support/ui/Widgets.h"
#include "ui/guide/about/AboutController.h"
#include "ui/guide/about/AboutView.h"

#include <gmock/gmock.h>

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
    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_EQ(AboutView::versionLine("2.1", "57"), "バージョン 2.1（57）");
}

TEST_F(About, EachButtonClosesTheWindowBeforeItLeadsOn) {
    std::vector<std::string> opened;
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
