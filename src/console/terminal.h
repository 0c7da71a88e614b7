// SPDX-License-Identifier: MIT
// The interface to whatever shows the screen and delivers the keys.
#pragma once

#include <string>

#include "console/screen.h"

namespace vk {

// A key as the PC keyboard reports it: a character byte (Esc 27, Enter 13, Backspace 8), or,
// for a key without a character, its scan code with `extended` set.
struct Key {
    Key() = default;
    // cppcheck-suppress noExplicitConstructor ; a key code is a key: key(13), Key k = 27
    Key(int key_code, bool is_extended = false, bool is_glyph = false)
        : code(key_code), extended(is_extended), glyph(is_glyph) {}

    int code = 0;  // 1..255
    bool extended = false;
    // A character typed as its picture (a PC glyph whose byte is below 32, such as the heart),
    // which a name may hold; a control key of the same byte is not one.
    bool glyph = false;
    // A typed character: the bytes the terminal sent for it, in the locale's encoding, which is
    // what a file name is made of.
    std::string sent;
    // A typed character the PC set lacks has code 0, so that key loops pass it by; an entry stores
    // this, its nearest form (one or more bytes), or refuses the character when this is empty.
    std::string nearest;
    // Keys are the same key by what they do; the bytes sent and the near form are not compared.
    bool operator==(const Key& other) const {
        return code == other.code && extended == other.extended && glyph == other.glyph;
    }
    // A typed character that the PC set does not hold as it is.
    bool foreign() const { return code == 0 && !extended && !sent.empty(); }
};

// Codes of keys the editors tell apart beyond the ones console.h names. Tab is a character; the
// others are scan codes, Shift+Tab's the PC's own. Shift with a cursor key has no code of its own
// on the PC, which reports the cursor key's code and the Shift state apart; here each has a code
// that no PC key sends.
inline constexpr int kKeyTab = 9;
inline constexpr int kScanHome = 71;
inline constexpr int kScanPageUp = 73;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanPageDown = 81;
inline constexpr int kScanShiftTab = 15;
inline constexpr int kScanShiftUp = 208;
inline constexpr int kScanShiftDown = 209;
inline constexpr int kScanShiftLeft = 210;
inline constexpr int kScanShiftRight = 211;

class Terminal {
public:
    virtual ~Terminal() = default;
    // Shows the screen (if anything changed) and blocks until a key arrives.
    virtual Key wait_key(const Screen& screen) = 0;
    // True when a key is already waiting; never blocks.
    virtual bool key_pending() = 0;
    // The next waiting key without showing anything; code 0 when none is waiting.
    virtual Key poll_key() = 0;
    // Drops every key typed but not yet read.
    virtual void drop_pending() = 0;
};

}  // namespace vk
