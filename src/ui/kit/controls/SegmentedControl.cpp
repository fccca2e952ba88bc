/*
 * Draws a row of checkable segments on a shared track, of which at most one is chosen. A button
 * group holds the choice: the user's toggles go through it to the callback, while `setSelected`
 * changes the same buttons with the group silenced. Each segment restyles itself on its own
 * `toggled` signal, so its look follows the choice whichever way it changed.
 */
#include "ui/kit/controls/SegmentedControl.h"

#include "ui/kit/controls/Clickable.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/theme/ControlLook.h"

#include <QButtonGroup>
#include <QPainter>

namespace kestrun {

namespace {

// The gap between the segments, and between them and the track's edge.
constexpr int inset = 2;

// One choice of the row. It has no action of its own; the group listens to its checked state
// instead.
class Segment final : public Clickable {
public:
    explicit Segment(std::string_view title) : Clickable({}), title_(new Label(title, TextStyle::callout)) {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        // With the inset above and below, the whole control comes to `ControlLook::height`.
        setFixedHeight(ControlLook::height - 2 * inset);
        title_->setAlignment(Qt::AlignHCenter);
        title_->setMinimumWidth(std::max(20, title_->sizeHint().width()));
        setLayout(Stack::row(0, {title_}));
        setContentsMargins(11, 0, 11, 0);
        connect(this, &QAbstractButton::toggled, this, [this] { refresh(); });
        refresh();
    }

private:
    // Keeps the corners parallel to the track's: its radius is `ControlLook::radius + 1`, and 2
    // further in that leaves `ControlLook::radius - 1`.
    static constexpr double radius = ControlLook::radius - 1;

    void refresh() {
        const Surface rest{radius, isChecked() ? Color::accent : Color::clear};
        // A checked segment gets the same surface twice, so the faint second one appears only on
        // those not chosen.
        setSurfaces(rest, isChecked() ? rest : Surface{radius, Color::primary.opacity(0.07)});
        title_->setColor(isChecked() ? Color::white : Color::primary);
    }

    void paintEvent(QPaintEvent* event) override {
        Clickable::paintEvent(event);
        QPainter painter(this);
        // Painted after the base class, so that the ring lies on top of the surface.
        ControlLook::paintFocusRing(painter, rect(), radius, ControlLook::stateOf(*this));
    }

    Label* title_;
};

} // namespace

SegmentedControl::SegmentedControl(const std::vector<std::string>& titles, int selected,
                                   std::function<void(int)> onChange)
    : segments_(new QButtonGroup(this)) {
    auto* row = Stack::row(inset);
    for (const std::string& title : titles) {
        auto* segment = new Segment(title);
        // Ids count from 0 in the order of `titles`, as the segment isn't in the row yet.
        segments_->addButton(segment, row->count());
        row->addWidget(segment);
    }
    setLayout(row);
    setContentsMargins(QMargins() + inset);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSelected(selected);
    // Moving from segment 0 to 2 toggles both, 0 off and 2 on; only the one turned on is reported.
    // A click on the chosen segment toggles nothing.
    connect(segments_, &QButtonGroup::idToggled, this,
            [onChange = std::move(onChange)](int index, bool isOn) {
                if (isOn) onChange(index);
            });
}

int SegmentedControl::selected() const {
    // -1 when no segment is checked.
    return segments_->checkedId();
}

void SegmentedControl::setSelected(int index) {
    // Blocks the group's signals but not the segments' own, so `onChange` isn't called and each
    // segment still refreshes its colours.
    const QSignalBlocker silence(segments_);
    // An exclusive group refuses to have nothing chosen.
    segments_->setExclusive(false);
    // Visits every segment, since without exclusivity checking one no longer unchecks the others.
    // No id is -1, so that index clears them all.
    for (QAbstractButton* segment : segments_->buttons())
        segment->setChecked(segments_->id(segment) == index);
    // Must be back on before the user clicks, or several segments could be chosen at once.
    segments_->setExclusive(true);
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    Surface{ControlLook::radius + 1, Color::primary.opacity(0.08)}.paint(painter, rect());
}

} // namespace kestrun
