#include "editors/editors.h"

namespace vk {

void AG(Console& con, const std::string&) { not_built_yet(con, "Air Unit"); }

}  // namespace vk
