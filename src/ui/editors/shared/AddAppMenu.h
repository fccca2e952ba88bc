#pragma once

#include "core/base/Subscription.h"
#include "ui/kit/UIContext.h"

#include <QMenu>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;

namespace kestrun {

/// Offers the applications that are running when it opens, and the chooser for any other.
class AddAppMenu : public QMenu {
public:
    struct Options {
        std::function<void(const std::string& bundleID)> onChoose;
        /// The applications to leave out, if any.
        std::function<std::vector<std::string>()> excluded;
        /// A disabled item that stands in when there is no candidate, if any.
        std::string noCandidates;
    };

    /// Belongs to `button`, and opens below it when it is clicked.
    AddAppMenu(const UIContext& ui, QAbstractButton* button, Options options);

private:
    void fill();
    void chooseOther();

    UIContext ui_;
    Options options_;
    Subscription chooser_;
};

} // namespace kestrun
