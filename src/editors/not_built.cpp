/*
 * Clears the screen, names the editor that cannot be started and waits for a key.
 */
#include "editors/editors.h"

namespace vk {

void not_built_yet(Console& con, const std::string& what) {
    con.clear_screen();
    con.set_colour(kLightMagenta);
    con.print_at(0, 0, "The " + what + " editor is not built yet. Press any key to return to the menu.");
    con.wait_key();
}

}  // namespace vk
