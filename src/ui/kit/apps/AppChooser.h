/*
 * A dialog that holds its own list of applications and answers once through a completion, with a
 * bundle identifier or none.
 */
#pragma once

#include "platform/InstalledApplications.h"
#include "ui/kit/windows/Dialog.h"

class QLineEdit;
class QListWidget;

namespace kestrun {

class Button;
class Label;

/// The list of installed applications, narrowed by typing.
class AppChooser final : public Dialog {
public:
    using Completion = std::function<void(std::optional<std::string>)>;

    AppChooser(const UIContext& ui, std::vector<InstalledApplication> applications, Completion completion);

private:
    QWidget* makeSearchField();
    QWidget* makeList();
    void filter();
    bool steerList(const QKeyEvent& event);
    void choose();
    void cancel() override;

    // Sorted in the constructor and not reordered after that: index n belongs to row n of `list_`.
    std::vector<InstalledApplication> applications_;
    Completion completion_;
    // Null until the constructor builds the widgets; `filter` needs all four.
    QLineEdit* search_ = nullptr;
    QListWidget* list_ = nullptr;
    Label* noMatch_ = nullptr;
    Button* chooseButton_ = nullptr;
};

} // namespace kestrun
