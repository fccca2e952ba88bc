#pragma once

#include <QWidget>

#include <string_view>

namespace kestrun {

class NoteText;

/// A row of a settings page whose control is a switch, to the right of its title and note.
class SettingToggle : public QWidget {
public:
    SettingToggle(std::string_view title, QWidget* control, std::string_view note = {});

    void setNote(std::string_view note);

private:
    NoteText* note_;
};

} // namespace kestrun
