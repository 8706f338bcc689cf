// The class library's key codes and Presentation Manager's virtual key numbers.
#pragma once

#include <cstdint>

// A key in the low byte with flags above it; shortcuts and key events use the same code.
using TKeyCode = std::uint16_t;

// Each flag is a single bit above the low byte, so flags combine with | and are tested with &:
// kbCtrl | kbShift is 0x600, whatever key stands below it.
constexpr TKeyCode kbVK = 0x100;
constexpr TKeyCode kbCtrl = 0x200;
constexpr TKeyCode kbShift = 0x400;
constexpr TKeyCode kbAlt = 0x800;
constexpr TKeyCode kbChar = 0x1000;

// These are bare key numbers that overlap character codes: VK_F1 is 0x20, which is also the space
// character. A key code therefore needs kbVK beside the number to mean the virtual key.
constexpr TKeyCode VK_BREAK = 0x04;
constexpr TKeyCode VK_BACKSPACE = 0x05;
constexpr TKeyCode VK_TAB = 0x06;
constexpr TKeyCode VK_BACKTAB = 0x07;
constexpr TKeyCode VK_NEWLINE = 0x08;
constexpr TKeyCode VK_SHIFT = 0x09;
constexpr TKeyCode VK_CTRL = 0x0A;
constexpr TKeyCode VK_ALT = 0x0B;
constexpr TKeyCode VK_ALTGRAF = 0x0C;
constexpr TKeyCode VK_PAUSE = 0x0D;
constexpr TKeyCode VK_CAPSLOCK = 0x0E;
constexpr TKeyCode VK_ESC = 0x0F;
constexpr TKeyCode VK_SPACE = 0x10;
constexpr TKeyCode VK_PAGEUP = 0x11;
constexpr TKeyCode VK_PAGEDOWN = 0x12;
constexpr TKeyCode VK_END = 0x13;
constexpr TKeyCode VK_HOME = 0x14;
constexpr TKeyCode VK_LEFT = 0x15;
constexpr TKeyCode VK_UP = 0x16;
constexpr TKeyCode VK_RIGHT = 0x17;
constexpr TKeyCode VK_DOWN = 0x18;
constexpr TKeyCode VK_PRINTSCRN = 0x19;
constexpr TKeyCode VK_INSERT = 0x1A;
constexpr TKeyCode VK_DELETE = 0x1B;
constexpr TKeyCode VK_SCRLLOCK = 0x1C;
constexpr TKeyCode VK_NUMLOCK = 0x1D;
constexpr TKeyCode VK_ENTER = 0x1E;
constexpr TKeyCode VK_SYSRQ = 0x1F;
// The function keys run without a gap, so key n is VK_F1 + n - 1; F12 gives 0x20 + 11 = 0x2B.
constexpr TKeyCode VK_F1 = 0x20;
constexpr TKeyCode VK_F2 = 0x21;
constexpr TKeyCode VK_F3 = 0x22;
constexpr TKeyCode VK_F4 = 0x23;
constexpr TKeyCode VK_F5 = 0x24;
constexpr TKeyCode VK_F6 = 0x25;
constexpr TKeyCode VK_F7 = 0x26;
constexpr TKeyCode VK_F8 = 0x27;
constexpr TKeyCode VK_F9 = 0x28;
constexpr TKeyCode VK_F10 = 0x29;
constexpr TKeyCode VK_F11 = 0x2A;
constexpr TKeyCode VK_F12 = 0x2B;

// Complete key code, flag included: 0x100 | 0x20 = 0x120.
constexpr TKeyCode kbF1 = kbVK | VK_F1;
constexpr TKeyCode kbF2 = kbVK | VK_F2;
constexpr TKeyCode kbF3 = kbVK | VK_F3;
