#pragma once

#include "platform/linux/x11/X11Property.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrun {

/// Reads text properties as UTF-8 with libX11's converter, the one that every X program uses, so that a name
/// reads as the window manager shows it in whichever of the three text types its client chose: Latin-1
/// STRING, UTF8_STRING, or the COMPOUND_TEXT that older programs write for other scripts.
///
/// The converter needs an Xlib display only to know the types' atoms. This one opens its own and never reads
/// its events: Xlib turns on the keyboard extension for a display that it opens, which changes what key
/// events say, and its error handlers end the program, so neither may touch the connection that grabs keys.
class TextPropertyReader {
public:
    /// Opens its display, as named in DISPLAY. Throws std::runtime_error when it can't.
    TextPropertyReader();
    TextPropertyReader(const TextPropertyReader&) = delete;
    TextPropertyReader& operator=(const TextPropertyReader&) = delete;
    ~TextPropertyReader();

    /// The items of a list of texts, such as the two names of WM_CLASS, each of them valid UTF-8. Absent when
    /// the property is missing, of another type or format, or can't be converted.
    std::optional<std::vector<std::string>> items(const X11Property& property);

    /// A text of one item, such as a name: the first item, or "" when there is none.
    std::optional<std::string> text(const X11Property& property);

private:
    struct Converter;
    std::unique_ptr<Converter> converter_;
};

} // namespace kestrun
