// SPDX-License-Identifier: MIT
// A terminal for tests: keys come from a list.
#pragma once

#include <deque>
#include <initializer_list>
#include <string_view>

#include "console/terminal.h"

namespace vk {

// Thrown when an editor asks for a key after the script has run out.
struct ScriptEnded {};

// The keys come one at a time, each typed when the program waits for it, so the screen is drawn
// before every key; or, typed ahead, all of them are pending from the start, as when keys come
// faster than the screen is drawn (a key held down, a paste). Either way an entry takes the keys
// that follow it in the script: they are meant for it.
class ScriptTerminal : public Terminal {
public:
    ScriptTerminal() = default;

    ScriptTerminal& typed_ahead(bool ahead = true) {
        ahead_ = ahead;
        return *this;
    }

    // Typed characters; "\r" is Enter, "\x1b" Esc, "\b" Backspace.
    ScriptTerminal& type(std::string_view text);
    // Text as a real terminal sends it (UTF-8 bytes, say), taken character by character as the
    // real terminal takes it: its PC byte, its nearest form, or refused.
    ScriptTerminal& type_sent(std::string_view bytes);
    // A key without a character, by its scan code.
    ScriptTerminal& press(int scan_code);
    ScriptTerminal& key(const Key& k);

    Key wait_key(const Screen& screen) override;
    bool key_pending() override { return ahead_ && !keys_.empty(); }
    Key poll_key() override;
    void drop_pending() override {}

    size_t keys_left() const { return keys_.size(); }

private:
    std::deque<Key> keys_;
    bool ahead_ = false;
};

}  // namespace vk
