// SPDX-License-Identifier: MIT
// The title screen, the file prompt, the menu and the dispatch to the sub-editors.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"

namespace vk {

// Runs the program from the title screen to the farewell. Returns the farewell line, which the
// caller prints on the normal screen once the terminal has been given back. A file named on the
// command line is opened as if typed at the file prompt, straight to the menu; one that cannot
// be opened leads to the file prompt with the notice that says why.
std::string run_shell(Console& console, const std::optional<std::string>& named = std::nullopt);

// The menu's editors: each letter with its menu text after the "(a)  ".
std::vector<std::pair<char, std::string>> menu_entries();

// The farewell line: "Thanks for using VKEDIT!", three spaces and the contact address.
std::string farewell_line();

}  // namespace vk
