#pragma once

#include <QSplitter>

namespace kestrun {

/// A sidebar, a hairline by which its width may be changed, and a pane that fills the rest.
class ListDetailFrame : public QSplitter {
public:
    struct Metrics {
        int sidebarMinimum = 0;
        int sidebarIdeal = 0;
        int sidebarMaximum = 0;
        int detailMinimum = 0;
        /// On either side of the hairline.
        int gap = 4;
    };

    explicit ListDetailFrame(const Metrics& metrics);

    /// Call once.
    void setSidebar(QLayout* content);
    /// Takes over `content`. The former one goes on return to the event loop, so its handlers may call this.
    void setDetail(QWidget* content);

protected:
    QSplitterHandle* createHandle() override;

private:
    QWidget* sidebar_;
    QWidget* detail_;
};

} // namespace kestrun
