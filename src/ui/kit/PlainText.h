#pragma once

#include <QString>

#include <string>
#include <string_view>

class QWidget;

/// Window titles and names come from outside, and Qt would read markup and mnemonics into them, and turn
/// our words round at their direction controls. The kit's own controls show every text through here, so
/// each of those controls is a space wherever a name is shown; only a field where it is edited has it as
/// stored.
namespace kestrun::PlainText {

/// With a space for each direction control (`withoutDirectionControls`); line breaks stay.
QString shown(std::string_view text);

/// `shown`, with tabs and line breaks turned into spaces too.
QString singleLine(std::string_view text);

/// For a menu item, a `QPushButton` or a `QCheckBox`: one line in which "&" stays an ampersand.
QString title(std::string_view text);

/// For `setToolTip`; empty for an empty text.
QString toolTip(std::string_view text);

} // namespace kestrun::PlainText

namespace kestrun {

/// Gives the widget a plain-text tooltip, which is also its description for screen readers.
void setHelp(QWidget* widget, std::string_view text);

/// The text with a line break after each Japanese full stop, unless a closing bracket follows.
std::string brokenAtSentences(std::string_view text);

} // namespace kestrun
