// The title screen, the file prompt, the menu and the dispatch to the sub-editors.
#pragma once

#include "console/console.h"

namespace vk {

// Runs the program from the title screen to the farewell. Returns the farewell line, which the
// caller prints on the normal screen once the terminal has been given back.
std::string run_shell(Console& console);

// The farewell line: "Thanks for using VKEDIT!", three spaces and the contact address.
std::string farewell_line();

}  // namespace vk
