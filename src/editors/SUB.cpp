#include "editors/editors.h"

namespace vk {

void SUB(Console& con, const std::string&) { not_built_yet(con, "Sub-Unit"); }

}  // namespace vk
