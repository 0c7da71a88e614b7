// The interface to whatever shows the screen and delivers the keys.
#pragma once

#include "console/screen.h"

namespace vk {

// A key as the PC keyboard reports it: a character byte (Esc 27, Enter 13, Backspace 8), or,
// for a key without a character, its scan code with `extended` set.
struct Key {
    int code = 0;  // 1..255
    bool extended = false;
    // A character typed as its picture (a PC glyph whose byte is below 32, such as the heart),
    // which a name may hold; a control key of the same byte is not one.
    bool glyph = false;
    bool operator==(const Key&) const = default;
};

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
