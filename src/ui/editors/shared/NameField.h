#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

namespace kestrun {

/// Renames a record with every keystroke. The text stays as it was typed, while the name is stored without
/// white space at its ends, and never blank.
class NameField : public QLineEdit {
public:
    NameField(std::string_view placeholder, std::function<void(const std::string&)> onRename);

    /// A name that was changed elsewhere replaces the text, unless the user is typing.
    void setStoredName(const std::string& name);
    /// Puts the stored name back in place of the draft.
    void revert();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void commit();

    std::function<void(const std::string&)> onRename_;
    std::string storedName_;
    bool isComposing_ = false;
};

} // namespace kestrun
