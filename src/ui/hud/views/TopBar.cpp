/*
 * Builds the strip at the top of the panel and links its controls to the model. Clicks go straight
 * to the model, and its changes come back through one subscription that renews the title and the
 * check box.
 */
#include "ui/hud/views/TopBar.h"

#include "ui/hud/model/HUDModel.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/controls/CheckBox.h"
#include "ui/kit/controls/IconButton.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/windows/PanelDragHandle.h"

namespace kestrun {

TopBar::TopBar(HUDModel& model) {
    auto* title = new Label("", TextStyle::headline);
    auto* keepOpen = new CheckBox(L("開いたままにする", "Keep open"), model.keepOpen(),
                                  [&model](bool on) { model.setKeepOpen(on); });
    setHelp(keepOpen, L("操作したあとや、ほかの場所をクリックしたあとも閉じない（Esc か × で閉じる）",
                        "Stay open after an action or a click elsewhere (close with Esc or ×)"));
    auto* settings =
        new IconButton("gearshape", L("設定", "Settings"), [&model] { model.onMenu(HUDMenu::settings); });
    auto* close = new IconButton("xmark.circle.fill", L("閉じる", "Close"), [&model] { model.onClose(); });

    // The two icon buttons have a row of their own without spacing, so they sit closer together
    // than the rest.
    auto* row = Stack::row(8, {new SymbolView("display", 18), title, Stack::spacer(), keepOpen,
                               Stack::row(0, {settings, close})});
    auto* strip = new PanelDragHandle(row, [&model] { model.onResetPosition(); });
    setHelp(strip,
            L("ドラッグで移動（ダブルクリックで中央に戻す）", "Drag to move (double-click to recenter)"));
    setLayout(Stack::column(0, {strip}));

    // The captured widgets are children of this one. The subscription is a member, so it is
    // destroyed before QWidget deletes them.
    changes_ = model.changed.follow([&model, title, keepOpen] {
        // The app's name stands in while the model has no screen.
        title->setText(model.screen() ? model.screen()->name : "Kestrun");
        keepOpen->setChecked(model.keepOpen());
    });
}

} // namespace kestrun
