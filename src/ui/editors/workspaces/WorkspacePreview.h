#pragma once

#include "core/saved/Workspace.h"

#include <QWidget>

namespace kestrun {

class AppInfo;
class Label;

/// A workspace's windows on the main display in miniature, with a count of those on other displays.
class WorkspacePreview : public QWidget {
public:
    explicit WorkspacePreview(const AppInfo& apps);

    void display(const Workspace& workspace);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Rect screenFrame() const;
    void placeNote();

    const AppInfo& apps_;
    std::vector<WorkspaceSlot> mainSlots_;
    Label* note_;
};

} // namespace kestrun
