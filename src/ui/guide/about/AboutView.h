#pragma once

#include <QWidget>

#include <functional>

namespace kestrun {

/// What the program is, and the ways on to the manual and the welcome guide.
class AboutView : public QWidget {
public:
    AboutView(std::function<void()> onOpenManual, std::function<void()> onShowOnboarding);

    /// "Version 2.1 (57)". Either may be empty.
    static std::string versionLine(std::string_view version, std::string_view build);
};

} // namespace kestrun
