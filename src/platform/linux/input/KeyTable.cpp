#include "platform/linux/input/KeyTable.h"

#include "core/shortcuts/KeyCode.h"
#include "core/shortcuts/KeyCombo.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace kestrun::KeyTable {
namespace {

using namespace KeyCode;

constexpr std::int64_t functionKey(std::size_t number) {
    return KeyCombo::functionKeyCodes[number - 1];
}

constexpr std::pair<std::int64_t, std::uint32_t> byFunction[] = {
    {returnKey, XKB_KEY_Return},    {tab, XKB_KEY_Tab},
    {backspace, XKB_KEY_BackSpace}, {escape, XKB_KEY_Escape},
    {insert, XKB_KEY_Insert},       {forwardDelete, XKB_KEY_Delete},
    {home, XKB_KEY_Home},           {end, XKB_KEY_End},
    {pageUp, XKB_KEY_Page_Up},      {pageDown, XKB_KEY_Page_Down},
    {leftArrow, XKB_KEY_Left},      {rightArrow, XKB_KEY_Right},
    {downArrow, XKB_KEY_Down},      {upArrow, XKB_KEY_Up},
    {command, XKB_KEY_Super_L},     {rightCommand, XKB_KEY_Super_R},
    {option, XKB_KEY_Alt_L},        {rightOption, XKB_KEY_Alt_R},
    {option, XKB_KEY_Meta_L},       {rightOption, XKB_KEY_Meta_R},
    {control, XKB_KEY_Control_L},   {rightControl, XKB_KEY_Control_R},
    {shift, XKB_KEY_Shift_L},       {rightShift, XKB_KEY_Shift_R},
    {capsLock, XKB_KEY_Caps_Lock},
};

constexpr std::pair<std::int64_t, std::string_view> byPosition[] = {
    {grave, "TLDE"},
    {digit1, "AE01"},
    {digit2, "AE02"},
    {digit3, "AE03"},
    {digit4, "AE04"},
    {digit5, "AE05"},
    {digit6, "AE06"},
    {digit7, "AE07"},
    {digit8, "AE08"},
    {digit9, "AE09"},
    {digit0, "AE10"},
    {minus, "AE11"},
    {equal, "AE12"},
    {yen, "AE13"},
    {q, "AD01"},
    {w, "AD02"},
    {e, "AD03"},
    {r, "AD04"},
    {t, "AD05"},
    {y, "AD06"},
    {u, "AD07"},
    {i, "AD08"},
    {o, "AD09"},
    {p, "AD10"},
    {leftBracket, "AD11"},
    {rightBracket, "AD12"},
    {backslash, "BKSL"},
    {a, "AC01"},
    {s, "AC02"},
    {d, "AC03"},
    {f, "AC04"},
    {g, "AC05"},
    {h, "AC06"},
    {j, "AC07"},
    {k, "AC08"},
    {l, "AC09"},
    {semicolon, "AC10"},
    {quote, "AC11"},
    {isoSection, "LSGT"},
    {z, "AB01"},
    {x, "AB02"},
    {c, "AB03"},
    {v, "AB04"},
    {b, "AB05"},
    {n, "AB06"},
    {m, "AB07"},
    {comma, "AB08"},
    {period, "AB09"},
    {slash, "AB10"},
    {underscore, "AB11"},
    {space, "SPCE"},
    {keypad0, "KP0"},
    {keypad1, "KP1"},
    {keypad2, "KP2"},
    {keypad3, "KP3"},
    {keypad4, "KP4"},
    {keypad5, "KP5"},
    {keypad6, "KP6"},
    {keypad7, "KP7"},
    {keypad8, "KP8"},
    {keypad9, "KP9"},
    {keypadDecimal, "KPDL"},
    {keypadMultiply, "KPMU"},
    {keypadPlus, "KPAD"},
    {keypadClear, "NMLK"},
    {keypadDivide, "KPDV"},
    {keypadEnter, "KPEN"},
    {keypadMinus, "KPSU"},
    {keypadEquals, "KPEQ"},
    {keypadComma, "JPCM"},
    {eisu, "MUHE"},
    {kana, "HENK"},
    {functionKey(1), "FK01"},
    {functionKey(2), "FK02"},
    {functionKey(3), "FK03"},
    {functionKey(4), "FK04"},
    {functionKey(5), "FK05"},
    {functionKey(6), "FK06"},
    {functionKey(7), "FK07"},
    {functionKey(8), "FK08"},
    {functionKey(9), "FK09"},
    {functionKey(10), "FK10"},
    {functionKey(11), "FK11"},
    {functionKey(12), "FK12"},
    {functionKey(13), "FK13"},
    {functionKey(14), "FK14"},
    {functionKey(15), "FK15"},
    {functionKey(16), "FK16"},
    {functionKey(17), "FK17"},
    {functionKey(18), "FK18"},
    {functionKey(19), "FK19"},
    {functionKey(20), "FK20"},
};

} // namespace

std::optional<std::int64_t> keyCode(std::string_view name, std::uint32_t keysym) {
    for (const auto& [code, function] : byFunction)
        if (function == keysym) return code;
    for (const auto& [code, position] : byPosition)
        if (position == name) return code;
    return std::nullopt;
}

} // namespace kestrun::KeyTable
