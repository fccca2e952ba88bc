/*
 * Passes every text, the first and later ones alike, through `brokenAtSentences` before `Label`
 * wraps it.
 */
#include "ui/kit/labels/NoteText.h"

#include "ui/kit/PlainText.h"

namespace kestrun {

NoteText::NoteText(std::string_view text)
    : Label(brokenAtSentences(text), TextStyle::callout, Color::secondary, Overflow::wrap) {
    // Opens up the wrapped lines a little.
    setLineSpacing(2);
}

void NoteText::setText(std::string_view text) {
    Label::setText(brokenAtSentences(text));
}

} // namespace kestrun
