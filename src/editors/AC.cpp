#include "editors/editors.h"

namespace vk {

void AC(Console& con, const std::string&) { not_built_yet(con, "Aircraft"); }

}  // namespace vk
