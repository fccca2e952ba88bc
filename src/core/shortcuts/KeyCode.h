/*
 * Names the numbers that `KeyCombo::keyCode` holds and that the default shortcuts are built from.
 * No two constants share a number, and none is also in `KeyCombo::functionKeyCodes`, so a code
 * identifies one key. The numbers follow no alphabetical or numerical order, so a code has to be
 * taken by name and not calculated from a character.
 */
#pragma once

#include <cstdint>

namespace kestrun {

/// Kestrun's virtual key codes. Each stands for a position on the keyboard and is named after the US layout.
/// They are stored in settings.json, so they never change. F1 to F20 are `KeyCombo::functionKeyCodes`.
namespace KeyCode {

// Letters
inline constexpr std::int64_t a = 0;
// Next to `a` at 0 this is 11 and `c` is 8, so adding a letter's offset to `a` gives some other
// key: `a` + 1 is `s`.
inline constexpr std::int64_t b = 11;
inline constexpr std::int64_t c = 8;
inline constexpr std::int64_t d = 2;
inline constexpr std::int64_t e = 14;
inline constexpr std::int64_t f = 3;
inline constexpr std::int64_t g = 5;
inline constexpr std::int64_t h = 4;
inline constexpr std::int64_t i = 34;
inline constexpr std::int64_t j = 38;
inline constexpr std::int64_t k = 40;
inline constexpr std::int64_t l = 37;
inline constexpr std::int64_t m = 46;
inline constexpr std::int64_t n = 45;
inline constexpr std::int64_t o = 31;
inline constexpr std::int64_t p = 35;
inline constexpr std::int64_t q = 12;
inline constexpr std::int64_t r = 15;
inline constexpr std::int64_t s = 1;
inline constexpr std::int64_t t = 17;
inline constexpr std::int64_t u = 32;
inline constexpr std::int64_t v = 9;
inline constexpr std::int64_t w = 13;
inline constexpr std::int64_t x = 7;
inline constexpr std::int64_t y = 16;
inline constexpr std::int64_t z = 6;

// The digit row
inline constexpr std::int64_t digit0 = 29;
// The digits are out of sequence as well: 5 is 23 but 6 is 22, and 9 at 25 comes before 7 at 26.
inline constexpr std::int64_t digit1 = 18;
inline constexpr std::int64_t digit2 = 19;
inline constexpr std::int64_t digit3 = 20;
inline constexpr std::int64_t digit4 = 21;
inline constexpr std::int64_t digit5 = 23;
inline constexpr std::int64_t digit6 = 22;
inline constexpr std::int64_t digit7 = 26;
inline constexpr std::int64_t digit8 = 28;
inline constexpr std::int64_t digit9 = 25;

// Punctuation
inline constexpr std::int64_t grave = 50;
inline constexpr std::int64_t minus = 27;
inline constexpr std::int64_t equal = 24;
inline constexpr std::int64_t leftBracket = 33;
inline constexpr std::int64_t rightBracket = 30;
inline constexpr std::int64_t backslash = 42;
inline constexpr std::int64_t semicolon = 41;
inline constexpr std::int64_t quote = 39;
inline constexpr std::int64_t comma = 43;
inline constexpr std::int64_t period = 47;
inline constexpr std::int64_t slash = 44;

// Editing and navigation
inline constexpr std::int64_t returnKey = 36;
inline constexpr std::int64_t tab = 48;
inline constexpr std::int64_t space = 49;
inline constexpr std::int64_t backspace = 51;
inline constexpr std::int64_t escape = 53;
// The codes from here to `pageDown` are interleaved with function keys: 118, 120 and 122 are F4,
// F2 and F1. A range test from 114 to 121 would take in two of them.
inline constexpr std::int64_t insert = 114;
inline constexpr std::int64_t forwardDelete = 117;
inline constexpr std::int64_t home = 115;
inline constexpr std::int64_t end = 119;
inline constexpr std::int64_t pageUp = 116;
inline constexpr std::int64_t pageDown = 121;
// The arrows run on from 123 to 126 in the order left, right, down, up.
inline constexpr std::int64_t leftArrow = 123;
inline constexpr std::int64_t rightArrow = 124;
inline constexpr std::int64_t downArrow = 125;
inline constexpr std::int64_t upArrow = 126;

// Modifiers
inline constexpr std::int64_t command = 55;
inline constexpr std::int64_t shift = 56;
inline constexpr std::int64_t option = 58;
inline constexpr std::int64_t control = 59;
// Right command comes just before the left one, 54 and 55, whereas the other right-hand codes are
// above their left-hand ones.
inline constexpr std::int64_t rightCommand = 54;
inline constexpr std::int64_t rightShift = 60;
inline constexpr std::int64_t rightOption = 61;
inline constexpr std::int64_t rightControl = 62;
inline constexpr std::int64_t capsLock = 57;

// The keypad
inline constexpr std::int64_t keypad0 = 82;
inline constexpr std::int64_t keypad1 = 83;
inline constexpr std::int64_t keypad2 = 84;
inline constexpr std::int64_t keypad3 = 85;
inline constexpr std::int64_t keypad4 = 86;
inline constexpr std::int64_t keypad5 = 87;
inline constexpr std::int64_t keypad6 = 88;
inline constexpr std::int64_t keypad7 = 89;
// The run breaks here: 82 to 89 are the digits 0 to 7, but 90 is F20, so 8 is 91 and not 90.
inline constexpr std::int64_t keypad8 = 91;
inline constexpr std::int64_t keypad9 = 92;
inline constexpr std::int64_t keypadDecimal = 65;
inline constexpr std::int64_t keypadMultiply = 67;
inline constexpr std::int64_t keypadPlus = 69;
inline constexpr std::int64_t keypadClear = 71;
inline constexpr std::int64_t keypadDivide = 75;
inline constexpr std::int64_t keypadEnter = 76;
inline constexpr std::int64_t keypadMinus = 78;
inline constexpr std::int64_t keypadEquals = 81;

// Keys of ISO and Japanese keyboards
inline constexpr std::int64_t isoSection = 10;
inline constexpr std::int64_t yen = 93;
inline constexpr std::int64_t underscore = 94;
inline constexpr std::int64_t keypadComma = 95;
// This and `kana` lie among function keys: 101, 103 and 105 are F9, F11 and F13.
inline constexpr std::int64_t eisu = 102;
inline constexpr std::int64_t kana = 104;

} // namespace KeyCode

} // namespace kestrun
