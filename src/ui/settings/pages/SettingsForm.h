#pragma once

#include "core/base/EnumTable.h"
#include "core/base/Signal.h"
#include "ui/kit/layout/Stack.h"
#include "ui/settings/Binding.h"

#include <QWidget>

#include <algorithm>

namespace kestrun {

/// A column of rows, and the maker of their controls. These follow their values in place: nothing is rebuilt
/// under the user's hand.
class SettingsForm : public QWidget {
public:
    /// One value out of a list, by its place in the list; -1 for a value that isn't on it.
    struct Choice {
        std::function<std::vector<std::string>()> titles;
        Binding<int> index;
    };

    static constexpr int rowSpacing = 18;

    /// `changed` says that any value may be different.
    explicit SettingsForm(const Signal<>& changed) : changed_(changed) {}

    /// Gives the form itself.
    QWidget* withRows(const std::vector<Stack::Item>& rows);

    /// Runs `update` now, and again after each change.
    void follow(const std::function<void()>& update);

    QWidget* toggle(const Binding<bool>& isOn);
    QWidget* checkBox(std::string_view title, const Binding<bool>& isOn);
    QWidget* popUp(const Choice& choice);
    QWidget* segments(const Choice& choice);
    QWidget* radioGroup(const Choice& choice);

    /// From 0 to 1.
    QWidget* slider(const Binding<double>& value);

    /// `values` gives the list as it is now, and `title` names one of its entries.
    template <typename Value, typename Values, typename Title>
    static Choice choice(const Binding<Value>& value, Values values, Title title) {
        const auto titles = [=] {
            std::vector<std::string> all;
            for (const auto& entry : values()) all.push_back(title(entry));
            return all;
        };
        const auto index = [=] {
            const auto list = values();
            const auto found = std::ranges::find(list, value.get());
            return found == list.end() ? -1 : static_cast<int>(found - list.begin());
        };
        const auto choose = [=](int chosen) {
            const auto list = values();
            const auto place = static_cast<std::size_t>(chosen);
            if (place < list.size() && chosen != index()) value.set(list[place]);
        };
        return {titles, {index, choose}};
    }

    template <TabledEnum Enum>
    static Choice choice(const Binding<Enum>& value) {
        return choice(value, allCases<Enum>, titleOf<Enum>);
    }

private:
    const Signal<>& changed_;
    std::vector<Subscription> followers_;
};

} // namespace kestrun
