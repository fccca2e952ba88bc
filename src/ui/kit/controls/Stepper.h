#pragma once

#include <QWidget>

#include <functional>

namespace kestrun {

/// An up and a down arrow that step a number within a range; put a `Label` beside it for the value.
/// `onChange` reports the user's changes only.
class Stepper : public QWidget {
public:
    Stepper(int value, int minimum, int maximum, std::function<void(int)> onChange);

    void setValue(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void step(int by);

    int value_;
    int minimum_;
    int maximum_;
    std::function<void(int)> onChange_;
};

} // namespace kestrun
