/*
 * Flattens the X server's keymap into a plain table through xkbcommon, with a row for each scan
 * code that KeyTable gives a key code. The constructor works out the key code, the modifier bits
 * and the typed character of each row, and collects the bits of the lock keys. After that the
 * lookups are linear scans of the table and need neither the server nor xkbcommon. The table isn't
 * updated, so a changed keymap calls for a new object.
 */
#include "platform/linux/input/Keymap.h"

#include "platform/linux/input/KeyTable.h"
#include "platform/linux/input/ModifierKeys.h"

#include <xkbcommon/xkbcommon-x11.h>

#include <algorithm>

namespace kestrun {
namespace {

struct XkbRelease {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

template <typename Value>
using XkbOwned = std::unique_ptr<Value, XkbRelease>;

// X scan codes run from 8 to 255, so each one fits the eight bits of xcb_keycode_t.
constexpr xkb_keycode_t firstScanCode = 8;
constexpr xkb_keycode_t lastScanCode = 255;
// The core protocol has eight modifier bits, while xkbcommon may number virtual modifiers above
// them.
constexpr xkb_mod_mask_t coreModifierBits = 0xff;

xkb_keysym_t symbol(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout,
                    xkb_level_index_t level = 0) {
    const xkb_keysym_t* symbols = nullptr;
    return xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &symbols) > 0 ? symbols[0]
                                                                                      : XKB_KEY_NoSymbol;
}

// One key that gives "a" unshifted is enough, wherever it sits, so AZERTY counts as Latin and a
// Cyrillic layout doesn't.
bool hasLatinLetters(xkb_keymap* keymap, xkb_layout_index_t layout) {
    for (auto key = firstScanCode; key <= lastScanCode; ++key)
        if (symbol(keymap, key, layout) == XKB_KEY_a) return true;
    return false;
}

// The active layout wins if it is Latin, then the lowest-numbered Latin one. With Russian as
// layout 0 and US as 1, an active 0 gives 1. Without a Latin layout the active one stays.
xkb_layout_index_t latinLayout(xkb_keymap* keymap, xkb_layout_index_t active) {
    if (hasLatinLetters(keymap, active)) return active;
    for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts(keymap); ++layout)
        if (hasLatinLetters(keymap, layout)) return layout;
    return active;
}

/// Empty for a dead key and for one that prints nothing.
std::string typedCharacter(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout) {
    // Level 1 is what NumLock selects on the keypad: the key that gives KP_Home at level 0 gives
    // KP_7 there, and so types "7".
    auto keysym = symbol(keymap, key, layout);
    // The keypad is known by its digits, not by what it does while NumLock is off.
    if (keysym >= XKB_KEY_KP_Home && keysym <= XKB_KEY_KP_Delete) keysym = symbol(keymap, key, layout, 1);
    // A keysym without a character, such as a dead key, converts to 0 and is caught together with
    // control characters such as Return and Escape.
    if (const auto codePoint = xkb_keysym_to_utf32(keysym); codePoint < U' ' || codePoint == U'\x7f')
        return {};
    char text[8] = {};
    xkb_keysym_to_utf8(keysym, text, sizeof text);
    return text;
}

/// Which bit stands for Alt, Super or NumLock is up to the keymap, so the key is pressed on a model of it.
std::uint16_t bitsSetBy(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout) {
    const XkbOwned<xkb_state> state(xkb_state_new(keymap));
    // The last argument is the locked layout. A new state starts on layout 0, where the key may do
    // something else.
    xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, layout);
    xkb_state_update_key(state.get(), key, XKB_KEY_DOWN);
    // The effective modifiers include locked ones, so a lock key shows its bit too.
    return xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_EFFECTIVE) & coreModifierBits;
}

} // namespace

std::unique_ptr<Keymap> Keymap::fetch(xcb_connection_t* xcb) {
    const XkbOwned<xkb_context> context(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    const auto device = xkb_x11_get_core_keyboard_device_id(xcb);
    if (!context || device < 0) return nullptr;
    const XkbOwned<xkb_keymap> keymap(
        xkb_x11_keymap_new_from_device(context.get(), xcb, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) return nullptr;
    // The state serves only to tell which layout is active.
    const XkbOwned<xkb_state> state(xkb_x11_state_new_from_device(keymap.get(), xcb, device));
    if (!state) return nullptr;
    return std::make_unique<Keymap>(keymap.get(),
                                    xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE));
}

Keymap::Keymap(xkb_keymap* keymap, std::uint32_t activeLayout) {
    // Only the character comes from this layout; key code and bits follow the active one.
    const auto namingLayout = latinLayout(keymap, activeLayout);
    for (auto key = firstScanCode; key <= lastScanCode; ++key) {
        const char* const name = xkb_keymap_key_get_name(keymap, key);
        if (!name) continue;
        const auto keysym = symbol(keymap, key, activeLayout);
        const auto bits = bitsSetBy(keymap, key, activeLayout);
        // CapsLock needs no case here, since lockMask_ starts out with its bit. This comes before
        // the KeyTable lookup, so a lock key counts even if it gets no row.
        if (keysym == XKB_KEY_Num_Lock || keysym == XKB_KEY_Scroll_Lock) lockMask_ |= bits;
        if (const auto code = KeyTable::keyCode(name, keysym))
            keys_.push_back(
                {static_cast<xcb_keycode_t>(key), *code, bits, typedCharacter(keymap, key, namingLayout)});
    }
}

std::optional<std::int64_t> Keymap::keyCode(std::uint32_t scanCode) const {
    const auto key = std::ranges::find(keys_, scanCode, &Key::scanCode);
    if (key == keys_.end()) return std::nullopt;
    return key->keyCode;
}

std::optional<std::string> Keymap::character(std::int64_t keyCode) const {
    const auto key = std::ranges::find(keys_, keyCode, &Key::keyCode);
    if (key == keys_.end() || key->character.empty()) return std::nullopt;
    return key->character;
}

std::vector<xcb_keycode_t> Keymap::scanCodes(std::int64_t keyCode) const {
    std::vector<xcb_keycode_t> found;
    for (const auto& key : keys_)
        if (key.keyCode == keyCode) found.push_back(key.scanCode);
    return found;
}

// No modifiers give 0, which is a valid mask and differs from none. A key with the right code that
// sets no bit is passed over. With Shift on bit 0x01 and Control on 0x04, both together give 0x05.
std::optional<std::uint16_t> Keymap::mask(Modifiers modifiers) const {
    std::uint16_t bits = 0;
    for (const auto& pair : allModifierKeys) {
        if (!(modifiers.*pair.flag)) continue;
        const auto key =
            std::ranges::find_if(keys_, [&](const Key& k) { return k.mask && pair.contains(k.keyCode); });
        if (key == keys_.end()) return std::nullopt;
        bits |= key->mask;
    }
    return bits;
}

} // namespace kestrun
