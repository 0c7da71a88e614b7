// SPDX-License-Identifier: MIT
#include "editors/editors.h"
#include "editors/map_view.h"
#include "editors/record_editor.h"

namespace vk {

// Resets state kept outside this function: last find emptied, all map marks shown.
void forget_run_memory() {
    last_find().clear();
    mapview::show_all_marks();
}

}  // namespace vk
