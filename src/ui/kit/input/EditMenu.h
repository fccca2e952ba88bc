#pragma once

namespace kestrun::EditMenu {

/// Makes Undo, Redo, Cut, Copy, Paste and Select All work in every text field with Super as with Ctrl, and
/// puts them in the field's context menu in the program's language. Call once, at launch.
void install();

} // namespace kestrun::EditMenu
