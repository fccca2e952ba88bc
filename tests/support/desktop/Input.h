#pragma once

#include "core/geometry/Rect.h"

#include <string>

/// The keyboard and the mouse of the current `Desktop`. Keys have xdotool's names ("ctrl+alt+Left",
/// "Escape"), and points are root pixels.
namespace kestrun::Input {

enum class Button { left = 1, middle, right, wheelUp, wheelDown };

void key(const std::string& keys);
void keyDown(const std::string& keys);
void keyUp(const std::string& keys);
void type(const std::string& text);

void moveTo(Point point);
/// Moves there in small steps, as a hand does; window managers ignore a drag that is a single jump.
void glideTo(Point point);
void press(Button button = Button::left);
void release(Button button = Button::left);
void click(Point point, Button button = Button::left);
void drag(Point from, Point to);

} // namespace kestrun::Input
