#pragma once

#include "ui/kit/layout/Stack.h"

#include <QWidget>

namespace kestrun {

class NoteText;

/// A row of a settings page: a title, under it a control, and under that a note.
class SettingItem : public QWidget {
public:
    SettingItem(std::string_view title, const Stack::Item& control, std::string_view note = {});

    /// An empty note takes no room.
    void setNote(std::string_view note);

private:
    NoteText* note_;
};

} // namespace kestrun
