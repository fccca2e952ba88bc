#pragma once

namespace kestrun {

/// What the layout panel's menu buttons ask the tray menu for.
enum class HUDMenu { groups, workspaces, rules, settings };

} // namespace kestrun
