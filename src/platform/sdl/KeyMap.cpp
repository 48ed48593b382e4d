/*
 * Translates between SDL scancodes and virtual-key codes in both directions.
 * virtualKeyFromScancode is the one source of the mapping: it computes letters and digits and
 * looks the other keys up in Table. scancodesOfVirtualKey inverts it by trying each scancode, so
 * the two directions cannot disagree.
 */
#include "platform/sdl/KeyMap.h"

#include <array>
#include <utility>

#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

// Several scancodes may share a virtual key, but a scancode should stand here once, since the
// search stops at the first match.
constexpr std::array<std::pair<SDL_Scancode, int>, 37> Table{{
    {SDL_SCANCODE_BACKSPACE, vk::Back},   {SDL_SCANCODE_TAB, vk::Tab},
    {SDL_SCANCODE_RETURN, vk::Return},    {SDL_SCANCODE_KP_ENTER, vk::Return},
    {SDL_SCANCODE_LSHIFT, vk::Shift},     {SDL_SCANCODE_RSHIFT, vk::Shift},
    {SDL_SCANCODE_LCTRL, vk::Control},    {SDL_SCANCODE_RCTRL, vk::Control},
    {SDL_SCANCODE_LALT, vk::Menu},        {SDL_SCANCODE_RALT, vk::Menu},
    {SDL_SCANCODE_PAUSE, vk::Pause},      {SDL_SCANCODE_ESCAPE, vk::Escape},
    {SDL_SCANCODE_SPACE, vk::Space},      {SDL_SCANCODE_PAGEUP, vk::Prior},
    {SDL_SCANCODE_PAGEDOWN, vk::Next},    {SDL_SCANCODE_END, vk::End},
    {SDL_SCANCODE_HOME, vk::Home},        {SDL_SCANCODE_LEFT, vk::Left},
    {SDL_SCANCODE_UP, vk::Up},            {SDL_SCANCODE_RIGHT, vk::Right},
    {SDL_SCANCODE_DOWN, vk::Down},        {SDL_SCANCODE_INSERT, vk::Insert},
    {SDL_SCANCODE_DELETE, vk::Delete},    {SDL_SCANCODE_F1, vk::F1},
    {SDL_SCANCODE_F2, vk::F1 + 1},        {SDL_SCANCODE_F3, vk::F1 + 2},
    {SDL_SCANCODE_F4, vk::F1 + 3},        {SDL_SCANCODE_F5, vk::F1 + 4},
    {SDL_SCANCODE_F6, vk::F1 + 5},        {SDL_SCANCODE_F7, vk::F1 + 6},
    {SDL_SCANCODE_F8, vk::F1 + 7},        {SDL_SCANCODE_F9, vk::F1 + 8},
    {SDL_SCANCODE_F10, vk::F1 + 9},       {SDL_SCANCODE_F11, vk::F1 + 10},
    {SDL_SCANCODE_F12, vk::F1 + 11},      {SDL_SCANCODE_0, vk::Digit0},
    {SDL_SCANCODE_KP_0, vk::Digit0},
}};

}  // namespace

int virtualKeyFromScancode(SDL_Scancode scancode) {
    // SDL numbers the letters A..Z and the digits 1..9 consecutively.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return vk::LetterA + (scancode - SDL_SCANCODE_A);
    // SDL places 0 after 9, so zero comes from Table instead. SDL_SCANCODE_3 gives Digit0 + 1 + 2,
    // which is Digit0 + 3.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return vk::Digit0 + 1 + (scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return vk::Digit0 + 1 + (scancode - SDL_SCANCODE_KP_1);
    for (const auto& [code, key] : Table)
        if (code == scancode) return key;
    return 0;
}

std::vector<SDL_Scancode> scancodesOfVirtualKey(int virtualKey) {
    std::vector<SDL_Scancode> codes;
    // Virtual key 0 means "no code"; without the test against it, asking for 0 would return all
    // the unmapped scancodes.
    for (int s = SDL_SCANCODE_UNKNOWN; s < SDL_NUM_SCANCODES; ++s)
        if (virtualKeyFromScancode(static_cast<SDL_Scancode>(s)) == virtualKey && virtualKey != 0)
            codes.push_back(static_cast<SDL_Scancode>(s));
    return codes;
}

}  // namespace blixes

#include "platform/KeyMapping.h"

namespace blixes {

int virtualKeyOfScancode(int scancode) {
    // The plain integer is checked before the cast, so that a number outside SDL's range gives 0
    // like an unmapped key.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return virtualKeyFromScancode(static_cast<SDL_Scancode>(scancode));
}

}  // namespace blixes
