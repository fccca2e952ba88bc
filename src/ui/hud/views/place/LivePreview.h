#pragma once

#include <QWidget>

namespace kestrun {

class HUDModel;

/// A miniature of the display, with the frames that the control under the pointer would give.
class LivePreview : public QWidget {
public:
    explicit LivePreview(const HUDModel& model) : model_(model) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const HUDModel& model_;
};

} // namespace kestrun
