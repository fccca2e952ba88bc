#pragma once

#include "core/base/Subscription.h"
#include "ui/kit/UIContext.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace kestrun {

/// A question with buttons. The program goes on running while it is open.
struct Alert {
    struct Answer {
        /// An index into `buttons`.
        std::size_t button = 0;
        bool isSuppressed = false;
    };

    std::string message;
    std::string note;
    /// The first is the default, which Return presses; Esc presses the last.
    std::vector<std::string> buttons;
    /// Shown under the note and taken over by the alert; still alive while the completion runs. Its first
    /// text field gets the keyboard, with its text selected.
    QWidget* accessory = nullptr;
    /// The title of a check box such as "Don't ask again".
    std::optional<std::string> suppressionTitle;
    /// A window of ours that takes no input until the alert is answered.
    QWidget* owner = nullptr;

    /// The alert closes, then `completion` runs once. Dropping the result closes it without an answer.
    Subscription present(const UIContext& ui, std::function<void(Answer)> completion) const;
};

} // namespace kestrun
