/*
 * Follows a manager window through its life by means of a small Editor with one text field. show()
 * builds the content and places the window, or leaves an open one where it is; closing discards
 * it, so that the next show() starts afresh. However the window is closed, windowWillClose must
 * run once.
 */
#include "ui/kit/windows/ManagerController.h"

#include "support/ui/UITest.h"
#include "ui/kit/layout/Stack.h"

#include <QLineEdit>

namespace kestrun {
namespace {

class Editor final : public ManagerController {
public:
    explicit Editor(const UIContext& ui) : ManagerController(ui, "editor") {}

    int closings = 0;
    std::string committed;
    QLineEdit* field = nullptr;

private:
    ManagerChrome* makeRootView() override {
        field = new QLineEdit;
        // Qt emits editingFinished on Return or when the field loses focus, so committed stays
        // empty while text is merely being typed.
        QObject::connect(field, &QLineEdit::editingFinished,
                         [this] { committed = field->text().toStdString(); });
        return new ManagerChrome("Editor", "book", closeAction(), {700, 470},
                                 Stack::widget(Stack::row(0, {field})));
    }

    void windowWillClose() override { ++closings; }
};

struct ManagerWindow : UITest {
    Editor editor{ui};
};

TEST_F(ManagerWindow, OpensCentredStaysWhereItIsLeftAndIsRebuiltAfterClosing) {
    const Rect centred{300, 180.5, 840, 564};
    editor.show();
    EXPECT_EQ(editor.window()->frame(), centred);

    // Dragging the title by 40 moves x from 300 to 340, and showing the open window again must not
    // centre it.
    User::drag(Widgets::withText(editor.window(), "Editor"), {5, 5}, {45, 5});
    editor.show();
    EXPECT_EQ(editor.window()->frame().x, 340);

    User::key(editor.window(), Qt::Key_Escape);
    EXPECT_EQ(editor.window(), nullptr);
    editor.show();
    EXPECT_EQ(editor.window()->frame(), centred);
}

TEST_F(ManagerWindow, ShrinksToTheVisibleFrameOfASmallDisplay) {
    // 1200 by 900 pixels at 1.5 pixels a point, less a dock of 36 pixels along the bottom.
    desktop.screens.set({{"scaled", {0, 0, 800, 600}, {0, 0, 800, 576}}, FakeScreens::secondary()});
    desktop.screens.mouse = {400, 300};
    editor.show();
    // The usual 840 by 564 is too wide for 800 but not too high for 576, so only the width
    // shrinks, and (576 - 564) / 2 = 6 centres it.
    EXPECT_EQ(editor.window()->frame(), (Rect{0, 6, 800, 564}));

    desktop.screens.set({{"scaled", {0, 0, 800, 600}, {0, 24, 800, 552.5}}, FakeScreens::secondary()});
    editor.close();
    editor.show();
    // The visible height of 552.5 is now too small. The window takes 552, rounded down so that it
    // does not reach past the visible frame.
    EXPECT_EQ(editor.window()->frame(), (Rect{0, 24, 800, 552}));
    Widgets::settle();
    EXPECT_TRUE(Widgets::isWithinWindow(Widgets::withHelp(editor.window(), "Close (Esc)")));
}

// The text is never confirmed with Return, so closing itself has to finish the edit while the
// field still exists.
TEST_F(ManagerWindow, ClosingCommitsTheTextBeingEdited) {
    editor.show();
    User::click(editor.field);
    User::type(editor.field, "draft");
    User::click(Widgets::withHelp(editor.window(), "Close (Esc)"));
    EXPECT_EQ(editor.committed, "draft");
    EXPECT_EQ(Widgets::window("editor"), nullptr);
    // Closing a window that is already closed must not count again.
    editor.close();
    EXPECT_EQ(editor.closings, 1);
}

TEST_F(ManagerWindow, TheWindowManagerCanCloseIt) {
    editor.show();
    // Closes the window itself rather than going through the controller, which must still notice
    // and let go of it.
    editor.window()->close();
    EXPECT_EQ(editor.window(), nullptr);
    EXPECT_EQ(editor.closings, 1);
}

} // namespace
} // namespace kestrun
