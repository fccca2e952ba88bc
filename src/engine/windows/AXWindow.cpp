/*
 * Reads and writes window attributes through the accessibility interface, with no copy kept
 * between calls. An attribute that can't be read comes back empty, which the yes-or-no questions
 * turn into false. Frames are written in one batch, during which the enhanced interface of the
 * applications concerned is switched off. Restoring a window polls its minimised state for a
 * limited time, while unminimize only sends the request.
 */
#include "engine/windows/AXWindow.h"

#include "platform/Accessibility.h"
#include "platform/Scheduler.h"

#include <set>

namespace kestrun {

namespace {

constexpr int restoreChecks = 10;
constexpr double restoreCheckInterval = 0.05;
/// A window is still animating for a moment after it has stopped being minimised.
constexpr double restoreSettleTime = 0.15;

} // namespace

std::optional<Rect> AXWindow::frame() const {
    const auto position = accessibility_->value(element_, AX::position);
    if (!position) return std::nullopt;
    const auto size = accessibility_->value(element_, AX::size);
    if (!size) return std::nullopt;
    return Rect::from(*position, *size);
}

std::optional<Size> AXWindow::minimumSize() const {
    return accessibility_->value(element_, AX::minimumSize);
}

std::optional<std::string> AXWindow::title() const {
    return accessibility_->value(element_, AX::title);
}

bool AXWindow::isMinimized() const {
    // An empty value is not equal to true, so a window that doesn't answer counts as not
    // minimised.
    return accessibility_->value(element_, AX::minimized) == true;
}

bool AXWindow::isFullScreen() const {
    return accessibility_->value(element_, AX::fullScreen) == true;
}

bool AXWindow::isStandard() const {
    if (accessibility_->value(element_, AX::role) != AX::windowRole) return false;
    const auto subrole = accessibility_->value(element_, AX::subrole);
    if (subrole == AX::standardWindowSubrole) return true;
    // A dialog must have both a minimise button and a settable size; a document window passes
    // above without either check.
    return subrole == AX::dialogSubrole && accessibility_->value(element_, AX::minimizeButton) &&
           accessibility_->isSizeSettable(element_);
}

void AXWindow::setFrame(const Rect& frame) const {
    setFrames({{*this, frame}});
}

void AXWindow::setFrames(const std::vector<WindowFrame>& frames) {
    if (frames.empty()) return;
    // The first window's interface serves the whole batch, so all windows in it must share the
    // same one.
    Accessibility& accessibility = *frames.front().window.accessibility_;

    // The enhanced interface animates every write, and the next one would interrupt the animation.
    std::set<Element> enhanced;
    // The set holds each application once, however many of its windows are in the batch.
    for (const auto& each : frames) enhanced.insert(Element::application(each.window.pid_));
    std::erase_if(enhanced,
                  [&](Element app) { return accessibility.value(app, AX::enhancedUserInterface) != true; });

    for (const Element app : enhanced) accessibility.setValue(app, AX::enhancedUserInterface, false);
    for (const auto& [window, frame] : frames) {
        // Some applications clamp the size to the old position, so both are written twice.
        for (int pass = 0; pass < 2; ++pass) {
            accessibility.setValue(window.element_, AX::size, frame.size());
            accessibility.setValue(window.element_, AX::position, frame.origin());
        }
    }
    // Only the applications that had it on are in the set, so those that had it off are left
    // alone.
    for (const Element app : enhanced) accessibility.setValue(app, AX::enhancedUserInterface, true);
}

void AXWindow::raise() const {
    accessibility_->raise(element_);
}

void AXWindow::unminimize(std::vector<AXWindow> windows) {
    std::erase_if(windows, [](const AXWindow& window) { return !window.isMinimized(); });
    for (const auto& window : windows) window.accessibility_->setValue(window.element_, AX::minimized, false);
}

void AXWindow::restoreFromMinimized(Scheduler& scheduler) const {
    if (!isMinimized()) return;
    accessibility_->setValue(element_, AX::minimized, false);
    // Ten checks of 0.05 s and the settling time of 0.15 s make at most 0.65 s of sleep. A window
    // that is back at the fourth check has cost three sleeps, 0.15 s, and the remaining checks no
    // longer sleep.
    for (int check = 0; check < restoreChecks; ++check)
        if (isMinimized()) scheduler.sleep(restoreCheckInterval);
    scheduler.sleep(restoreSettleTime);
}

std::vector<WindowFrame> paired(const std::vector<AXWindow>& windows, const std::vector<Rect>& frames) {
    std::vector<WindowFrame> pairs;
    // Three windows and two frames give two pairs; the third window is left out.
    for (std::size_t i = 0; i < std::min(windows.size(), frames.size()); ++i)
        pairs.push_back({windows[i], frames[i]});
    return pairs;
}

} // namespace kestrun
