// SPDX-License-Identifier: MIT
#include "console/script_terminal.h"

#include <utility>

#include "console/typed_text.h"

namespace vk {

// Fills a queue of keys from chained script calls and hands them out from the front, in the order
// they were added. On an empty queue wait_key throws ScriptEnded, while poll_key returns a key of
// code 0.
ScriptTerminal& ScriptTerminal::type(std::string_view text) {
    for (char c : text) {
        Key k{static_cast<unsigned char>(c), false};
        if (k.code >= 32) k.sent.assign(1, c);
        keys_.push_back(std::move(k));
    }
    return *this;
}

ScriptTerminal& ScriptTerminal::type_sent(std::string_view bytes) {
    while (!bytes.empty()) {
        size_t len = first_character_length(bytes);
        // A sequence cut off at the end becomes one key; a length of 0 would remove nothing and
        // the loop would not end.
        if (len == 0) len = bytes.size();
        const std::string_view one = bytes.substr(0, len);
        bytes.remove_prefix(len);
        // Control bytes go through type, which leaves glyph and sent unset, so "\r" stays the
        // Enter key, code 13.
        if (len == 1 && static_cast<unsigned char>(one[0]) < 32) type(one);
        else keys_.push_back(typed_key(one));
    }
    return *this;
}

ScriptTerminal& ScriptTerminal::press(int scan_code) {
    keys_.push_back(Key{scan_code, true});
    return *this;
}

ScriptTerminal& ScriptTerminal::key(const Key& k) {
    keys_.push_back(k);
    return *this;
}

Key ScriptTerminal::wait_key(const Screen&) {
    if (keys_.empty()) throw ScriptEnded{};
    Key k = keys_.front();
    keys_.pop_front();
    return k;
}

Key ScriptTerminal::poll_key() {
    if (keys_.empty()) return Key{};
    Key k = keys_.front();
    keys_.pop_front();
    return k;
}

}  // namespace vk
