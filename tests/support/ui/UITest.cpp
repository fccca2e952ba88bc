/*
 * Passes the fake desktop's focus requests on to the real Qt windows.
 */
#include "support/ui/UITest.h"

#include <QMenu>

#include <gmock/gmock.h>

namespace kestrun {

UITest::UITest() {
    desktop.ownWindows.onFocus = [](OwnWindows::Handle handle) {
        if (QWidget* window = QWidget::find(handle)) window->activateWindow();
    };
}

UITest::~UITest() {
    Widgets::settle();
}

void UITest::TearDown() {
    // A menu left open would otherwise stay up after its test.
    if (QMenu* menu = Widgets::openMenu()) menu->close();
    EXPECT_THAT(log.errors(), testing::Each(testing::Not(testing::HasSubstr("No symbol is named"))));
}

} // namespace kestrun
