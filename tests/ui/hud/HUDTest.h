/*
 * Sets up a fixture in which a real HUDController works on fake desktop windows, so that tests can
 * drive the panel as a user would. Window moves and placements run through the real arranger and
 * engine, while what the panel hands to the rest of the program ends up as strings in requests,
 * and reported outcomes in outcomes. Tests call hud.show() before they look for widgets, then
 * compare the model, the fake windows and these two lists.
 */
#pragma once

#include "support/ui/UITest.h"
#include "ui/hud/controller/HUDController.h"

#include <gmock/gmock.h>

namespace kestrun {

/// The layout panel, connected as the program connects it, over three windows. Front first they are Mail's
/// "Inbox" and Editor's "b.txt" and "a.txt". The panel is not open yet.
struct HUDTest : UITest {
    // The right half starts one gap of 8 after the left one ends: 8 + 708 + 8 = 724.
    static constexpr Rect leftHalf{8, 33, 708, 859};
    static constexpr Rect rightHalf{724, 33, 708, 859};

    HUDTest() {
        hud.report = [this](const Arranger::Outcome& outcome) { outcomes.push_back(outcome); };
        hud.showMenu = [this](HUDMenu menu) {
            requests.push_back(menu == HUDMenu::settings ? "settings" : "?");
        };
        hud.connectGroups(engine.groups, request("edit groups"));
        hud.connectWorkspaces(
            engine.workspaces, request("save"),
            [this](const Workspace& workspace) { requests.push_back("restore " + workspace.name); },
            request("manage"));
        hud.connectRules(
            engine.rules,
            [this](const Rule& rule, const AXWindow& window) {
                return engine.ruleEngine.perform(rule, window, true);
            },
            request("edit rules"), [this](bool on) { settings.setRulesEnabled(on); });
    }

    // The name is captured by value, because the callback runs after the argument, often a
    // temporary, is gone.
    std::function<void()> request(const std::string& name) {
        return [this, name] { requests.push_back(name); };
    }

    /// Null while it is hidden.
    static Panel* panel() { return dynamic_cast<Panel*>(Widgets::window("layout-panel")); }
    static QWidget* text(std::string_view text) { return Widgets::withText(panel(), text); }
    static QWidget* tip(std::string_view toolTip) { return Widgets::withHelp(panel(), toolTip); }
    static std::vector<std::string> texts() { return Widgets::texts(panel()); }

    std::vector<int> selection() const {
        std::vector<int> ids;
        for (const auto& row : model.selected()) ids.push_back(row.id);
        return ids;
    }

    // The first id replaces the selection and later ones extend it: {0, 1} calls select(0, false),
    // then select(1, true). An empty list leaves the selection as it was.
    void select(const std::vector<int>& ids) {
        for (const int id : ids) model.select(id, id != ids.front());
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> found;
        for (const auto& row : model.windows()) found.push_back(row.title);
        return found;
    }

    // Windows added later stand further in front, so the panel lists Inbox as 0, b as 1 and a as
    // 2.
    FakeWindow& a = desktop.addWindow("Editor", {100, 100, 600, 400}, "a.txt");
    FakeWindow& b = desktop.addWindow("Editor", {200, 150, 600, 400}, "b.txt");
    FakeWindow& inbox = desktop.addWindow("Mail", {300, 200, 600, 400}, "Inbox");

    std::vector<Arranger::Outcome> outcomes;
    /// What the panel asked the rest of the program for.
    std::vector<std::string> requests;
    HUDController hud{ui, arranger, settings};
    HUDModel& model = hud.model();
};

} // namespace kestrun
