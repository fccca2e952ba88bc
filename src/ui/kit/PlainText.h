#pragma once

#include <QString>

#include <string>
#include <string_view>

class QWidget;

/// Window titles and names come from outside, and Qt would read markup and mnemonics into them.
/// The kit's own controls already show every text as it is.
namespace kestrun::PlainText {

/// With tabs and line breaks turned into spaces.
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
