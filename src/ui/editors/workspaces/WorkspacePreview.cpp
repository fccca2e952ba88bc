/*
 * Draws the window slots of a workspace, scaled down, into a picture of the screen with a note
 * beside it. display() splits the slots once, into those to draw and a count for the note, and
 * painting works from what it stored. Picture and note both take their place from screenFrame(),
 * so they stay together when the widget is resized.
 */
#include "ui/editors/workspaces/WorkspacePreview.h"

#include "core/text/Concat.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/look/Miniature.h"

#include <QPainter>

namespace kestrun {

namespace {

constexpr double aspectRatio = 1.6;
constexpr double gap = 3;
constexpr double iconSide = 16;
/// A tile shows its icon only when both its sides are longer.
constexpr double iconRoom = 20;
constexpr int noteGap = 8;
constexpr Surface screenLook{6, Color::primary.opacity(0.06), Color::primary.opacity(0.2)};
constexpr Surface tileLook{3, Color::accent.opacity(0.25), Color::accent.opacity(0.8)};

} // namespace

WorkspacePreview::WorkspacePreview(const AppInfo& apps)
    : apps_(apps), note_(new Label("", TextStyle::caption2, Color::secondary)) {
    note_->setParent(this);
}

void WorkspacePreview::display(const Workspace& workspace) {
    mainSlots_ = workspace.slots;
    // erase_if() returns how many it removed: of five slots with two on other screens, three stay
    // to be drawn and `others` is 2.
    const auto others = std::erase_if(
        mainSlots_, [](const WorkspaceSlot& slot) { return slot.screen != Workspace::mainScreen; });
    note_->setText(L(concat("ほかの画面に ", others, " 枚"), concat(others, " on other displays")));
    note_->setVisible(others > 0);
    placeNote();
    update();
}

void WorkspacePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Rect screen = screenFrame();
    Miniature picture(painter, screen);
    picture.screen(screenLook);
    for (const WorkspaceSlot& slot : mainSlots_) {
        // On a hand-edited grid the gaps alone may be wider than the picture.
        const Rect tile = slot.slot.rect(screen, gap).intersection(screen);
        picture.windows({tile}, tileLook);
        if (tile.width <= iconRoom || tile.height <= iconRoom) continue;
        const Rect icon{tile.midX() - iconSide / 2, tile.midY() - iconSide / 2, iconSide, iconSide};
        apps_.icon(slot.app).paint(&painter, toQt(icon.rounded()).toRect());
    }
}

void WorkspacePreview::resizeEvent(QResizeEvent*) {
    placeNote();
}

Rect WorkspacePreview::screenFrame() const {
    // The largest 1.6 : 1 picture that fits: a widget of 200 × 100 gives 160 × 100, while at 120 ×
    // 100 the width is the limit and gives 120 × 75.
    const double across = std::min<double>(height() * aspectRatio, width());
    return {0, 0, across, across / aspectRatio};
}

void WorkspacePreview::placeNote() {
    const Rect screen = screenFrame();
    // The label has to take the size of its new text first, since its height is used to set its
    // bottom level with the picture's.
    note_->adjustSize();
    note_->move(qRound(screen.maxX()) + noteGap, qRound(screen.maxY()) - note_->height());
}

} // namespace kestrun
