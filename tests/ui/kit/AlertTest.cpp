/*
 * Checks how alerts answer, take text and block their owner, and that the permission prompt stays
 * single. Presenting returns a Subscription that keeps the alert open: an answer closes it and
 * calls back with the button's index, while dropping the subscription closes it without any
 * answer.
 */
#include "ui/kit/windows/Alert.h"

#include "support/ui/UITest.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/windows/Panel.h"
#include "ui/kit/windows/PermissionPrompt.h"

#include <QLineEdit>

namespace kestrun {
namespace {

struct Alerts : UITest {
    // Keeps the subscription in a member, since a local one would end the alert before the test
    // could use it.
    QWidget* ask() {
        open = alert.present(ui, [this](Alert::Answer answer) { answers.push_back(answer); });
        return Widgets::window("alert");
    }

    Alert alert{.message = "Sure?", .buttons = {"Yes", "Maybe", "No"}, .suppressionTitle = "Don't ask"};
    std::vector<Alert::Answer> answers;
    Subscription open;
};

// With three buttons Return gives 0 and Esc gives 2. The box ticked in the last alert must show up
// in that answer only.
TEST_F(Alerts, ReturnIsTheFirstButtonAndEscTheLast) {
    User::key(ask(), Qt::Key_Return);
    User::key(ask(), Qt::Key_Escape);
    QWidget* window = ask();
    User::click(Widgets::withText(window, "Don't ask"), {}, QPoint(8, 8));
    User::click(Widgets::withText(window, "Maybe"));

    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].button, 0u);
    EXPECT_EQ(answers[1].button, 2u);
    EXPECT_FALSE(answers[1].isSuppressed);
    EXPECT_EQ(answers[2].button, 1u);
    EXPECT_TRUE(answers[2].isSuppressed);
    EXPECT_EQ(Widgets::window("alert"), nullptr);
}

TEST_F(Alerts, TypingReplacesTheAccessorysText) {
    auto* field = new QLineEdit("Suggestion");
    alert.accessory = field;
    QString name;
    // Typing starts without a click in the field, so it must have the focus already, and its text
    // must give way: "Mine", not "SuggestionMine".
    open = alert.present(ui, [&](Alert::Answer) { name = field->text(); });
    User::type(Widgets::window("alert"), "Mine");
    User::key(Widgets::window("alert"), Qt::Key_Return);
    EXPECT_EQ(name, "Mine");
}

TEST_F(Alerts, BlockTheirOwnerUntilTheyGo) {
    int clicks = 0;
    auto* button = new Button("Behind", [&] { ++clicks; });
    const auto owner = makePanel(ui, Panel::Options{"owner"});
    owner->setLayout(Stack::row(0, {button}));
    owner->present();
    alert.owner = button;
    ask();
    // The owner's button lies behind the open alert, so the click must not reach it.
    User::click(button);
    EXPECT_EQ(clicks, 0);

    open.reset();
    EXPECT_EQ(Widgets::window("alert"), nullptr);
    EXPECT_TRUE(answers.empty());
    User::click(button);
    EXPECT_EQ(clicks, 1);

    User::key(ask(), Qt::Key_Return);
    // The owner has to get the keyboard back once the alert is answered.
    EXPECT_TRUE(owner->isKey());
}

TEST_F(Alerts, ThePermissionPromptIsNeverShownTwiceAtOnce) {
    PermissionPrompt prompt(ui);
    snapshot("permission-prompt", [&] {
        prompt.close();
        prompt.show();
        return Widgets::window("alert");
    });
    // The snapshot left the prompt open, so this is a second request. A single Return then leaves
    // no alert, which shows that no other was stacked on it.
    prompt.show();
    User::key(Widgets::window("alert"), Qt::Key_Return);
    EXPECT_EQ(Widgets::window("alert"), nullptr);
    prompt.show();
    EXPECT_NE(Widgets::window("alert"), nullptr);
}

} // namespace
} // namespace kestrun
