#pragma once

#include <QWidget>

namespace kestrun {

class AppInfo;
class HUDModel;

/// All that the layout panel shows below its top bar. Each section follows the model by itself and redraws
/// only what changed.
class HUDView : public QWidget {
public:
    HUDView(HUDModel& model, const AppInfo& appInfo);
};

} // namespace kestrun
