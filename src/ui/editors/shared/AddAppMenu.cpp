/*
 * Pops up a list of applications under a button and passes the chosen bundle ID to onChoose. The
 * entries are rebuilt at each click, so they reflect what is running at that moment, and a last
 * entry leads to a chooser for applications not listed.
 */
#include "ui/editors/shared/AddAppMenu.h"

#include "core/text/Localization.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/controls/Menus.h"

#include <QAbstractButton>

namespace kestrun {

AddAppMenu::AddAppMenu(const UIContext& ui, QAbstractButton* button, Options options)
    : QMenu(button), ui_(ui), options_(std::move(options)) {
    // Otherwise Qt would hide the separator when no item stands above it.
    setSeparatorsCollapsible(false);
    // A push button's own menu would run an event loop of its own, in which the button may be deleted.
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        fill();
        popup(button->mapToGlobal(QPoint(0, button->height())));
    });
}

void AddAppMenu::fill() {
    clear();
    const auto candidates =
        ui_.appInfo.runningCandidates(options_.excluded ? options_.excluded() : std::vector<std::string>{});
    if (candidates.empty() && !options_.noCandidates.empty()) Menus::add(*this, options_.noCandidates, {});
    for (const AppCandidate& app : candidates)
        Menus::add(*this, app.name, [this, app] { options_.onChoose(app.bundleID); });
    addSeparator();
    Menus::add(*this, L("その他のアプリ…", "Other App…"), [this] { chooseOther(); });
}

void AddAppMenu::chooseOther() {
    // Keeping the result in chooser_ ties the request to this menu, whose members the callback
    // uses.
    chooser_ = ui_.appInfo.chooseApplication(ui_, parentWidget(),
                                             [this](const std::optional<std::string>& bundleID) {
                                                 // No bundle ID means that nothing was chosen, so the
                                                 // owner is not called.
                                                 if (bundleID) options_.onChoose(*bundleID);
                                             });
}

} // namespace kestrun
