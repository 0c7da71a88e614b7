#include "console/script_terminal.h"

namespace vk {

ScriptTerminal& ScriptTerminal::type(std::string_view text) {
    for (char c : text) keys_.push_back(Key{static_cast<unsigned char>(c), false});
    return *this;
}

ScriptTerminal& ScriptTerminal::press(int scan_code) {
    keys_.push_back(Key{scan_code, true});
    return *this;
}

ScriptTerminal& ScriptTerminal::key(Key k) {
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
