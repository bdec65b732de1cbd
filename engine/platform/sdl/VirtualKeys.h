#pragma once

#include <SDL.h>
#include <cstdint>

// Windows virtual-key codes, which the game's key events carry.
inline constexpr uint8_t kVkBack = 0x08;
inline constexpr uint8_t kVkTab = 0x09;
inline constexpr uint8_t kVkReturn = 0x0D;
inline constexpr uint8_t kVkMenu = 0x12; // either Alt key
inline constexpr uint8_t kVkEscape = 0x1B;
inline constexpr uint8_t kVkF1 = 0x70;
inline constexpr uint8_t kVkF10 = 0x79;

// The virtual-key code of a key; 0 for keys that have none. Letter keys go by the layout's
// letter, every other key by its place on the keyboard; the keypad's keys are digits while Num
// Lock is on and the navigation keys while it is off.
uint8_t VirtualKeyCode(const SDL_Keysym& key);

// 'A' to 'Z' for a letter key, else 0. Layouts whose letter keys make other scripts' letters
// count them by their place on the keyboard.
uint8_t LetterOf(const SDL_Keysym& key);
