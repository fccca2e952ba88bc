#pragma once

#include "ui/kit/labels/Label.h"

namespace kestrun {

/// An explanation: small, secondary, wrapping, each Japanese sentence on a line of its own.
class NoteText : public Label {
public:
    explicit NoteText(std::string_view text);

    void setText(std::string_view text) override;
};

} // namespace kestrun
