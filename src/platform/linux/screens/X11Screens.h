#pragma once

#include "platform/Screens.h"
#include "platform/linux/clients/ClientList.h"
#include "platform/linux/screens/CoordinateSpace.h"
#include "platform/linux/screens/Monitor.h"

namespace kestrun {

/// The RandR monitors, less what docks reserve on each.
class X11Screens final : public Screens {
public:
    /// The toolkit's scale factor is the one that our own windows are drawn with, so it defines the point.
    X11Screens(X11Connection& x11, ClientList& clients, std::function<double()> pixelsPerPoint);

    std::vector<Screen> all() override;
    Point mouseLocation() override;

    CoordinateSpace coordinateSpace();

private:
    void notice(const xcb_generic_event_t& event);
    void announceChange();
    void refreshMonitors();
    std::vector<Rect> readWorkAreas();
    Rect usableArea(const Monitor& monitor) const;

    X11Connection& x11_;
    ClientList& clients_;
    std::function<double()> pixelsPerPoint_;
    std::optional<int> screenChangeEventType_;

    Size rootSize_;
    std::vector<Monitor> monitors_;
    std::vector<Monitor> announcedMonitors_;
    /// What the window manager itself says is free, where it says so for each monitor.
    std::vector<Rect> workAreas_;
    bool areMonitorsStale_ = true;
    bool areWorkAreasStale_ = true;

    Subscription noticing_;
    Subscription announcing_;
};

} // namespace kestrun
